#include "platform/print_fonts.h"

#include "platform/cp932.h"

namespace platform {

std::string print_font_family(const std::string& cp932_name) {
    std::string name = upper_ascii(to_half_width(trim(cp932_name)));
    for (const char* mincho : {"明朝", "MINCHO"})
        if (name.find(mincho) != std::string::npos) return "IPAMincho";
    return "IPAGothic";
}

}  // namespace platform
