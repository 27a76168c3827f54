#include "toolkit/field_splitter.h"

#include "platform/cp932.h"

namespace toolkit {

void MCOUNTER(const std::string& text, const std::string& separator, int& count, std::vector<std::string>& fields) {
    const char sep = separator.empty() ? '\0' : separator[0];
    int n = 0;
    std::size_t start = 0;
    auto emit = [&](std::size_t end) {
        ++n;
        if (fields.size() <= static_cast<std::size_t>(n)) fields.resize(static_cast<std::size_t>(n) + 1);
        fields[static_cast<std::size_t>(n)] = platform::trim(std::string_view(text).substr(start, end - start));
    };
    for (std::size_t i = 0; i < text.size();) {
        std::size_t k = platform::char_size_at(text, i);
        if (k == 1 && !separator.empty() && text[i] == sep) {
            emit(i);
            start = i + 1;
        }
        i += k;
    }
    emit(text.size());
    count = n;
}

}  // namespace toolkit
