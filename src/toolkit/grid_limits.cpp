#include "toolkit/grid_limits.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "platform/cp932.h"
#include "platform/number_text.h"

namespace toolkit {

void INP_FORMXX(const std::string& format, float& scale, float& limit) {
    const std::string f = platform::trim(format);
    const long n = static_cast<long>(platform::char_length(f));
    long d = 0, position = 0;
    for (std::size_t i = 0; i < f.size(); i += platform::char_size_at(f, i)) {
        ++position;
        if (f[i] == '.') {
            d = position;
            break;
        }
    }
    if (d > 0) {
        scale = static_cast<float>(std::pow(10.0, static_cast<double>(n - d)));
        limit = static_cast<float>(std::pow(10.0, static_cast<double>(d - 2)));
    } else {
        scale = 1;
        limit = static_cast<float>(std::pow(10.0, static_cast<double>(n - 1)));
    }
}

bool reaches_limit(std::string_view text, float limit) {
    const std::optional<float> v = platform::try_val_single(text);
    return !v || std::fabs(*v) >= limit;
}

std::string number_text_picture(const std::string& pattern, const std::string& text) {
    if (const std::optional<double> v = platform::try_val(text)) return platform::picture(pattern, *v);
    const std::string number = platform::trim(text);
    return "%" + std::string(number.starts_with('-') ? "" : " ") + number;
}

}  // namespace toolkit
