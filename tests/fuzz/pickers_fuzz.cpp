// The data-file pickers read a title, a date and a time from each file they list.
#include <filesystem>

#include "fuzz_support.h"
#include "support/screen_support.h"
#include "toolkit/data_file_pickers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::enter_scratch_folder();
    std::filesystem::create_directory("D");
    fuzz_support::write_file("D/a.TVZ", fuzz_support::as_text(data, size));
    std::string name;
    testing_support::fresh_screen("{ENTER}");
    fuzz_support::refusal_allowed([&] { toolkit::FSELECT("t", "D/", "TVZ", name); });
    testing_support::fresh_screen("{ENTER}");
    fuzz_support::refusal_allowed([&] { toolkit::FSELECT02("t", "D/", "TVZ", name); });
    return 0;
}
