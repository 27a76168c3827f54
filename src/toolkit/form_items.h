// The items of a form: a line item, whose value is typed into a bracketed field and shown
// through a print pattern, and a choice item, one of "$"-ended choices shown side by side.
// Positions are counted from 1; colour is the form colour of labels and brackets.
#pragma once

#include <string>
#include <vector>

namespace toolkit {

// Edits a line item until an ending key ("RET", "DOWN", "SDOWN", "UP", "SUP", "ESC",
// "F1".."F12"); the value loses its leading blanks, also in the caller's variable.
void INP_L2(int colour, const std::string& label, const std::string& pattern, std::string& value,
            int label_column, int label_row, int field_column, int field_row, std::string& key);

// Moves the chosen number with "RIGHT" and "LEFT" until an ending key; a chosen number out
// of range becomes 1.
void INP_S2(int colour, const std::string& label, const std::string& choice_list, int& chosen,
            int label_column, int label_row, int field_column, int field_row, std::string& key);

// Draw the items as not current. The ninth parameter is not used.
void INP_L3(int colour, const std::string& label, const std::string& pattern, const std::string& value,
            int label_column, int label_row, int field_column, int field_row,
            const std::string& unused = {});
void INP_S3(int colour, const std::string& label, const std::string& choice_list, int& chosen,
            int label_column, int label_row, int field_column, int field_row,
            const std::string& unused = {});

// One choice of a list and the byte, counted from 1, at which it begins.
struct Choice {
    std::string text;
    int start;
};

// The choices of a list, each ended by "$"; text after the last "$" is none.
std::vector<Choice> split_choices(const std::string& choice_list);

}  // namespace toolkit
