// What every input screen shares: F1 "前頁" goes back, F2 "破棄" discards after a question,
// Esc "次頁" goes on; an input the screen refuses is explained on a cleared screen and the
// form comes back with everything typed kept.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {

// Exit flags under which F1 and F2 end a form or grid.
std::vector<int> page_exit_flags();

// Key captions 1 "前頁", 2 "破棄" and 11 "次頁" (the Esc box); the others empty.
std::vector<std::string> page_captions();

// Shows the form (`show` clears the screen, runs the form or grid and sets the key) until it
// ends with a key other than "F2", or the discard question is answered Y. Gives false, with
// the key "F2", after a confirmed discard; N brings the form back as it was left.
// Closing the window on the form acts as F2; Y then ends the program (WindowClosed), and a
// second close, also one during the question, ends it at once.
bool run_page(const std::function<void(std::string& key)>& show, std::string& key);

// A refusal: cleared screen, colour 7, two empty lines, the message lines (the last one
// ends in "<hit anykey!!>"); waits for any key.
void refuse(const std::vector<std::string>& lines);

// The loop of an input screen: run_page, then `accept` with the ending key gives the lines
// of a refusal (the form comes back after it) or none, which ends the screen. Gives the
// ending key, "F2" after a confirmed discard. A close during a refusal asks as on the form.
std::string run_input_screen(const std::function<void(std::string& key)>& show,
                             const std::function<std::vector<std::string>(const std::string& key)>& accept);

// The text a numeric item or cell is filled with: it reads back as the same SINGLE and,
// leading blank aside, holds at most `longest` bytes. The plain number text where that does,
// else the shortest fixed-point digits, else the shortest exponent form; none when nothing
// that short reads back exactly.
std::optional<std::string> exact_number_text(float v, std::size_t longest = 64);

// The text of at most `longest` bytes (leading blank aside) whose value lies nearest to v.
std::string nearest_number_text(float v, std::size_t longest);

}  // namespace toolkit
