#include "shell/start_up.h"

#include <string>

#include "common/globals.h"
#include "logging/analysis_driver.h"
#include "platform/abandon.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/screen.h"
#include "shell/logging_entry.h"
#include "shell/main_menu.h"
#include "shell/messages.h"
#include "shell/screen_area_form.h"
#include "toolkit/printer_dialog.h"
#include "toolkit/settings_files.h"

namespace shell {

void FOCOVERINITIAL() {
    auto& s = platform::screen();
    s.grow_window();
    s.cls();
    int area = 1;
    if (!toolkit::read_font_cover_area(area)) {
        area = 1;
        toolkit::write_font_cover_area(area);
    }
    common::FONT_COVER_AREA = area;
    apply_font_cover_area();
}

void restore_start_values() {
    logging::restore_start_values();
    logging_entry() = built_in_logging_entry();
}

void compose_program() {
    restore_start_values();
    toolkit::install_printer_dialog();
}

namespace {

int start_and_run() {
    try {
        platform::current_folder();  // a working folder the program cannot name ends it before anything is written
        platform::remove_stale_temporaries("");  // what killed runs left; the plot's work files are written here
        FOCOVERINITIAL();
        auto& s = platform::screen();
        s.cls();
        s.color(6);
        common::CHAR_SCALE = 26;
        common::SCREEN_BASE = 500;
        common::DXF_FONT = "MS Mincho.ttf";
        std::string folder;
        if (!toolkit::read_data_folder(folder)) {
            folder.clear();
            if (!pick_data_folder(folder)) return 0;
            toolkit::write_data_folder(folder);
        }
        set_data_folder(folder);
        platform::remove_stale_temporaries(platform::resolve_os_path(folder));
    } catch (const platform::Failure& failure) {
        platform::abandon_run();
        show_failure(failure.what());
        return 1;
    }
    MENUMAIN_TAVRO2(common::DATA_FOLDER);
    return 0;
}

}  // namespace

int run_program() {
    // No half-written or temporary file stays behind.
    try {
        return start_and_run();
    } catch (const platform::WindowClosed&) {
        platform::abandon_run();
        return 0;
    } catch (const platform::Stopped& stopped) {
        platform::abandon_run();
        return stopped.signal_number() == 0 ? 0 : 128 + stopped.signal_number();
    }
}

}  // namespace shell
