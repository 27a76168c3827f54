// The settings files of the start folder, whatever they hold.
#include "fuzz_support.h"
#include "toolkit/settings_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz_support::as_text(data, size);
    fuzz_support::write_file(toolkit::FONT_COVER_AREA_FILE, text);
    fuzz_support::write_file(toolkit::DATA_FOLDER_FILE, text);
    fuzz_support::refusal_allowed([] {
        int area = 0;
        toolkit::read_font_cover_area(area);
        if (area != 0 && area != 1 && area != 2) std::abort();
        fuzz_support::note(area);
    });
    fuzz_support::refusal_allowed([] {
        std::string folder;
        fuzz_support::note(toolkit::read_data_folder(folder));
        fuzz_support::note(folder);
    });
    return 0;
}
