#include "cadexport/drawing_text.h"

#include "platform/failure.h"
#include "platform/file_system.h"

namespace cadexport {

std::string blank_controls(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return out;
}

std::string drawing_path(const std::string& folder, const std::string& name,
                         std::string_view extension) {
    if (!platform::is_plain_file_name(name))
        platform::fail("図面の名前にファイル名に使えない文字があります：\"" + name + "\"");
    return folder + name + std::string(extension);
}

}  // namespace cadexport
