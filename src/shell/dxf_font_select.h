// The font selection screen of the DXF text style, on the form engine; cadexport holds
// what it shows and stores.
#pragma once

#include <string>

namespace shell {

// Shows the choice for `font` and stores the chosen font name in it, however the form
// was ended.
void DXF_FONTSELECT(std::string& font);

}  // namespace shell
