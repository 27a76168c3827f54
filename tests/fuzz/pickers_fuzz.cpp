// The data-file pickers read a title, a date and a time from each file they list.
#include <filesystem>

#include "fuzz_support.h"
#include "platform/screen.h"
#include "toolkit/data_file_pickers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directory("D");
    fuzz_support::write_file("D/a.TVZ", fuzz_support::as_text(data, size));
    std::string name;
    fuzz_support::script_keys("{ENTER}");
    fuzz_support::refusal_allowed([&] { toolkit::FSELECT("t", "D/", "TVZ", name); });
    fuzz_support::note(name);
    fuzz_support::note(platform::screen().text().row_text(2));
    fuzz_support::script_keys("{ENTER}");
    fuzz_support::refusal_allowed([&] { toolkit::FSELECT02("t", "D/", "TVZ", name); });
    fuzz_support::note(name);
    fuzz_support::note(platform::screen().text().row_text(2));
    return 0;
}
