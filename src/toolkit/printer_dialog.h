// The printer set-up and print dialogs: a form with the destination (a printer of this
// machine or a PDF file), the paper and the orientation. Esc accepts, F2 cancels.
#pragma once

#include "platform/printer.h"

namespace toolkit {

// Shows the dialog on a cleared screen; true when accepted (settings changed), false when
// cancelled (settings as they were).
bool printer_dialog(platform::PrinterSettings& settings, platform::PrinterDialogKind kind);

// Makes every print job of the program ask through printer_dialog.
void install_printer_dialog();

}  // namespace toolkit
