// Numbered text files read by lines, fields and numbers, as the data files are.
#include <string>

#include "fuzz_support.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::enter_scratch_folder();
    std::string_view text = fuzz_support::as_text(data, size);
    // The first byte chooses how the rest is read.
    const unsigned choice = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    if (!text.empty()) text.remove_prefix(1);
    fuzz_support::write_file("in.txt", text);
    fuzz_support::refusal_allowed([&] {
        platform::open_file(1, "in.txt", platform::FileMode::input);
        for (int k = 0; k < 10000 && !platform::at_end(1); ++k) {
            switch ((choice + static_cast<unsigned>(k) * (choice >> 4)) % 5) {
            case 0: platform::line_input(1); break;
            case 1: platform::input_text(1); break;
            case 2: platform::input_number(1); break;
            case 3: platform::input_single(1); break;
            default: platform::input_integer(1); break;
            }
            platform::line_number(1);
        }
    });
    platform::close_file(1);
    return 0;
}
