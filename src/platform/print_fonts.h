// The fonts the sheets and drawings name, on this machine: the Gothic and Mincho
// faces of the Japanese office fonts map to IPA Gothic and IPA Mincho, both fixed pitch
// with half-width characters exactly half as wide as full-width ones.
#pragma once

#include <string>

namespace platform {

// Font family for a font name (CP932, with or without ".ttf", any letter case).
// Unknown names get the Gothic family, so text still lines up.
std::string print_font_family(const std::string& cp932_name);

}  // namespace platform
