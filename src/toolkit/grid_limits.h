// The scale and the value limit of a grid column's print format.
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

// Scale: 10 to the number of characters after the first "."; limit: 10 to the number of
// characters before it less one, or, without a ".", 10 to the length less one. The
// format is trimmed first; every other character counts.
void INP_FORMXX(const std::string& format, float& scale, float& limit);

// True when the number that `text` converts to reaches `limit` in magnitude, taken in
// single precision; a number too large for single precision reaches every limit.
bool reaches_limit(std::string_view text, float limit);

// The number of a cell or item text through its numeric pattern. A text too large even to
// convert shows as any number too wide for its field ("%" and the text), so that the screen
// still opens and the caller gets to check the value.
std::string number_text_picture(const std::string& pattern, const std::string& text);

}  // namespace toolkit
