#include "platform/start_values.h"

#include "platform/abandon.h"
#include "platform/file_system.h"
#include "platform/os_calls.h"
#include "platform/printer.h"
#include "platform/sdl_backend.h"
#include "platform/stop_signals.h"
#include "platform/text_file.h"

namespace platform {

void restore_start_values() {
    os() = real_os_calls();
    abandon_all_files();
    forget_holds();
    for (int n = 1; n <= 16; ++n) dir_close(n);
    set_printer_dialog({});
    set_pdf_folder("");
    forget_stop_signal();
    set_start_command(default_start_command);
}

}  // namespace platform
