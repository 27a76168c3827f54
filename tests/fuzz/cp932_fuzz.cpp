// CP932 text from files and names from disk: splitting, cutting, trimming, converting.
#include <string>

#include "fuzz_support.h"
#include "platform/cp932.h"
#include "platform/file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz_support::as_text(data, size);
    const long n = static_cast<long>(size % 17) - 3;
    platform::left(text, n);
    platform::right(text, n);
    platform::mid(text, n, n + 2);
    platform::instr(n, text, text.substr(0, size / 3));
    platform::char_length(text);
    platform::char_mid(text, n, 5);
    platform::left_whole(text, static_cast<std::size_t>(size % 23));
    platform::fit_width(text, static_cast<std::size_t>(size % 29));
    platform::trim(text);
    platform::upper_ascii(text);
    platform::equal_ignoring_case(text, platform::upper_ascii(text));
    platform::to_half_width(text);
    for (std::size_t i = 0; i < text.size();) platform::decode_char(text, i);
    fuzz_support::refusal_allowed([&] { platform::cp932_to_utf8(text); });
    fuzz_support::refusal_allowed([&] { platform::utf8_to_cp932(text); });
    // Names as the OS gives them, and as the program hands them back.
    fuzz_support::refusal_allowed([&] { platform::os_path(platform::from_os_name(std::string(text))); });
    fuzz_support::refusal_allowed([&] { platform::from_os_name(platform::os_path(std::string(text))); });
    platform::is_plain_file_name(text);
    return 0;
}
