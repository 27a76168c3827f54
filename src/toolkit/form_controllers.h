// The form controllers: one screen of line and choice items, drawn and then edited one item
// after another until Esc or a function key whose exit flag is -1. Function key Fn reads
// exit flag n mod 10 by the last digit of its name: F10 flag 0, F11 flag 1, F12 flag 2.
// The values and chosen numbers are stored in the caller's arrays as each item ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/form_items_data.h"

namespace toolkit {

// Three guide lines, the same for every item, on rows 18 to 20.
void INP_SLM2(int count, const std::vector<int>& exit_flags, int colour, const std::vector<std::string>& labels,
              const std::vector<std::string>& formats, std::vector<std::string>& values, std::vector<int>& choices,
              const std::vector<int>& label_columns, const std::vector<int>& label_rows,
              const std::vector<int>& field_columns, const std::vector<int>& field_rows, const std::string& title,
              const std::string& guide1, const std::string& guide2, const std::string& guide3,
              const std::vector<std::string>& captions, std::string& key);

// Help lines 1 to 3 of the current item on rows 18 to 20.
void INP_SLM3(int count, const std::vector<int>& exit_flags, int colour, const std::vector<std::string>& labels,
              const std::vector<std::string>& formats, std::vector<std::string>& values, std::vector<int>& choices,
              const std::vector<int>& label_columns, const std::vector<int>& label_rows,
              const std::vector<int>& field_columns, const std::vector<int>& field_rows, const std::string& title,
              const HelpLines& help, const std::vector<std::string>& captions, std::string& key);

// Help lines 1 to 4 of the current item on rows 17 to 20.
void INP_SLM4(int count, const std::vector<int>& exit_flags, int colour, const std::vector<std::string>& labels,
              const std::vector<std::string>& formats, std::vector<std::string>& values, std::vector<int>& choices,
              const std::vector<int>& label_columns, const std::vector<int>& label_rows,
              const std::vector<int>& field_columns, const std::vector<int>& field_rows, const std::string& title,
              const HelpLines& help, const std::vector<std::string>& captions, std::string& key);

// The same controllers over a form description.
void INP_SLM2(FORM_ITEMS& form, const std::vector<int>& exit_flags, int colour, const std::string& title,
              const std::string& guide1, const std::string& guide2, const std::string& guide3,
              const std::vector<std::string>& captions, std::string& key);
void INP_SLM3(FORM_ITEMS& form, const std::vector<int>& exit_flags, int colour, const std::string& title,
              const std::vector<std::string>& captions, std::string& key);
void INP_SLM4(FORM_ITEMS& form, const std::vector<int>& exit_flags, int colour, const std::string& title,
              const std::vector<std::string>& captions, std::string& key);

// The form of INP_SLM3 that only Esc and the function keys named in `exit_keys` ("F1", ...)
// end, whatever their last digit, with `figure` drawn after the title, before the items.
void run_figure_form(FORM_ITEMS& form, const std::vector<std::string>& exit_keys, int colour,
                     const std::string& title, const std::vector<std::string>& captions,
                     const std::function<void()>& figure, std::string& key);

// The question a screen asks after its form returned "F2": on a cleared screen, in colour 6,
// "破棄してもよいですか？＜Yes／No＞"; true for Y or y (discard), false for N or n; other
// keys are ignored. The question stays on the screen.
bool ask_discard();

}  // namespace toolkit
