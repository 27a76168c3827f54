// Number text read from files and pictures: what the writer writes, the reader reads.
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "platform/number_text.h"

using fuzz_support::refusal_allowed;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz_support::as_text(data, size);
    platform::starts_with_number(text);
    refusal_allowed([&] {
        const double d = platform::val(text);
        const std::string written = platform::double_text(d);
        if (platform::double_text(platform::val(written)) != written) std::abort();
        fuzz_support::note(written);
    });
    refusal_allowed([&] {
        const float f = platform::val_single(text);
        const std::string written = platform::single_text(f);
        if (platform::single_text(platform::val_single(written)) != written) std::abort();
        fuzz_support::note(written);
    });
    // The first line is a picture, the rest its values.
    const std::size_t end = text.find('\n');
    const std::string_view pattern = text.substr(0, end);
    const std::string_view rest = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    refusal_allowed([&] {
        const double d = platform::val(rest);
        fuzz_support::note(platform::picture(pattern, d));
        fuzz_support::note(platform::picture(pattern, static_cast<float>(d)));
        fuzz_support::note(platform::picture(pattern, std::string(rest)));
        fuzz_support::note(platform::picture(pattern, {d, std::string(rest), static_cast<float>(d)}));
    });
    return 0;
}
