// Keys as the screens see them: raw key codes become key names, and the function keys
// are programmed with the codes the decoder knows, with the guide bar drawn for forms.
#pragma once

#include <string>
#include <vector>

namespace toolkit {

// Replaces a key code by its name ("UP", "RET", "F3", ...); any other text stays.
// "F11" also makes a hard copy of the window.
void INP_V(std::string& key);

// Programs F1..F12; in modes other than 0 also draws the guide bar with captions 1..10
// (function keys) and 11 (the Esc box) and the frame of the explanation panel.
void KEY_DEF(int mode, const std::vector<std::string>& captions);

// Polls until a key arrives and gives its raw byte.
std::string wait_raw_key();

}  // namespace toolkit
