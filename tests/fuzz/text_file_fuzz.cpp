// Numbered text files read by lines, fields and numbers, as the data files are.
#include <string>

#include "fuzz_support.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzz_support::as_text(data, size);
    // The first byte chooses how the rest is read.
    const unsigned choice = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    if (!text.empty()) text.remove_prefix(1);
    fuzz_support::write_file("in.txt", text);
    fuzz_support::refusal_allowed([&] {
        platform::open_file(1, "in.txt", platform::FileMode::input);
        for (int k = 0; k < 10000 && !platform::at_end(1); ++k) {
            switch ((choice + static_cast<unsigned>(k) * (choice >> 4)) % 5) {
            case 0: fuzz_support::note(platform::line_input(1)); break;
            case 1: fuzz_support::note(platform::input_text(1)); break;
            case 2: fuzz_support::note(platform::input_number(1)); break;
            case 3: fuzz_support::note(platform::input_single(1)); break;
            default: fuzz_support::note(platform::input_integer(1)); break;
            }
            fuzz_support::note(platform::line_number(1));
        }
    });
    return 0;
}
