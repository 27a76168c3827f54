// Editing one line of text in place, at the text cursor.
#pragma once

#include <string>

namespace toolkit {

// Edits `text` in a field of `width` cells starting at the text cursor, the longest text
// being width - 1 bytes. Lowers the caller's width by one on every call. Ends with the
// name of the ending key ("UP", "DOWN", "SUP", "SDOWN", "F1".."F12", "RET", "ESC"), or
// "-2" at once when the field would pass column 79.
void INP_EDT(std::string& text, int& width, int unused, std::string& key);

// True for the keys that end a line or cell edit.
bool is_ending_key(const std::string& key);

}  // namespace toolkit
