// The printer set-up and print dialogs: a form with the destination (a printer of this
// machine or a PDF file), the paper and the orientation. Esc accepts. F2 drops the changes:
// in the set-up dialog the printing goes on with the settings as they were, so its key
// and the guide row say so; in the print dialog nothing is printed.
#pragma once

#include "platform/printer.h"

namespace toolkit {

// Shows the dialog on a cleared screen; true when accepted (settings changed), false when
// cancelled (settings as they were).
bool printer_dialog(platform::PrinterSettings& settings, platform::PrinterDialogKind kind);

// Makes every print job of the program ask through printer_dialog.
void install_printer_dialog();

}  // namespace toolkit
