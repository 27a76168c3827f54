// The description of one form as its caller owns it: parallel arrays indexed by item from 1
// (element 0 unused), and the help lines of each item, indexed by item and then by line from 1.
#pragma once

#include <string>
#include <vector>

namespace toolkit {

using HelpLines = std::vector<std::vector<std::string>>;

struct FORM_ITEMS {
    std::vector<std::string> labels{""}, formats{""}, values{""};
    std::vector<int> choices{0};
    std::vector<int> label_columns{0}, label_rows{0}, field_columns{0}, field_rows{0};
    HelpLines help{{}};

    int count() const { return static_cast<int>(labels.size()) - 1; }

    // Adds a line item (a non-empty pattern) and gives its number.
    int add_line(const std::string& label, const std::string& pattern, const std::string& value,
                 int label_column, int label_row, int field_column, int field_row,
                 std::vector<std::string> help_lines = {}) {
        return add(label, pattern, value, 0, label_column, label_row, field_column, field_row,
                   std::move(help_lines));
    }

    // Adds a choice item: a list of choices each ended by "$", and the chosen number.
    int add_choice(const std::string& label, const std::string& choice_list, int chosen, int label_column,
                   int label_row, int field_column, int field_row, std::vector<std::string> help_lines = {}) {
        return add(label, "", choice_list, chosen, label_column, label_row, field_column, field_row,
                   std::move(help_lines));
    }

private:
    int add(const std::string& label, const std::string& format, const std::string& value, int chosen,
            int label_column, int label_row, int field_column, int field_row, std::vector<std::string> lines) {
        labels.push_back(label);
        formats.push_back(format);
        values.push_back(value);
        choices.push_back(chosen);
        label_columns.push_back(label_column);
        label_rows.push_back(label_row);
        field_columns.push_back(field_column);
        field_rows.push_back(field_row);
        // Lines 1 to 4 always exist, so that either help-line controller can run the form.
        lines.insert(lines.begin(), std::string());
        if (lines.size() < 5) lines.resize(5);
        help.push_back(std::move(lines));
        return count();
    }
};

}  // namespace toolkit
