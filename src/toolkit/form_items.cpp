#include "toolkit/form_items.h"

#include "platform/cp932.h"
#include "platform/number_text.h"
#include "platform/palette.h"
#include "platform/screen.h"
#include "toolkit/grid_limits.h"
#include "toolkit/key_decoder.h"
#include "toolkit/line_editor.h"

namespace toolkit {

namespace {

namespace text = platform::text_colour;
constexpr int text_value_colour = text::cyan, plain = text::white, current = text::reversed(text::white);

// The geometry a pattern gives a line item.
struct LineGeometry {
    int width;                  // blanks of the empty field, and the editor's width
    std::string empty_pattern;  // shows an empty numeric value as blanks
};

LineGeometry geometry(const std::string& pattern) {
    const int n = static_cast<int>(pattern.size());
    if (n <= 3) return {5, "&   &"};
    return {n, "&" + std::string(static_cast<std::size_t>(n - 2), ' ') + "&"};
}

bool is_text_item(const std::string& pattern) { return pattern.find('&') != std::string::npos; }

// Prints along one row from a column; what would pass column 79 is left off, so that an
// item never spills into the row below.
class RowWriter {
public:
    RowWriter(int column, int row) : column_(column), row_(row) {}
    void put(int colour, const std::string& text) {
        auto& s = platform::screen();
        if (column_ < 80) {
            s.locate(column_, row_, false);
            s.color(colour);
            s.print(platform::left_whole(text, static_cast<std::size_t>(80 - column_)), false);
        } else {
            s.color(colour);
        }
        column_ += static_cast<int>(text.size());
    }

private:
    int column_, row_;
};

// The label, marked "☆" while its item is current.
void draw_label(int colour, const std::string& label, int label_column, int label_row, bool is_current) {
    RowWriter w(label_column - 1, label_row - 1);
    if (is_current) w.put(current, "☆" + label);
    else w.put(colour, "  " + label);
}

// "［", the value through its pattern, "］".
void draw_line_field(int colour, const std::string& pattern, const std::string& value, int field_column,
                     int field_row) {
    RowWriter w(field_column - 1, field_row - 1);
    w.put(colour, "［");
    if (is_text_item(pattern)) w.put(text_value_colour, platform::picture(pattern, value));
    else if (!value.empty()) w.put(plain, number_text_picture(pattern, value));
    else w.put(plain, platform::picture(geometry(pattern).empty_pattern, std::string()));
    w.put(colour, "］");
}

void draw_choice_field(int colour, const std::vector<Choice>& choices, int chosen, int field_column,
                       int field_row) {
    std::string shown;
    for (const auto& c : choices) shown += " " + c.text;
    RowWriter w(field_column - 1, field_row - 1);
    w.put(colour, "［");
    w.put(plain, shown);
    w.put(colour, "］");
    // A list without any choice marks nothing.
    if (chosen >= 1 && chosen <= static_cast<int>(choices.size())) {
        const Choice& c = choices[static_cast<std::size_t>(chosen - 1)];
        RowWriter(field_column - 1 + c.start + 2, field_row - 1).put(current, c.text);
    }
}

void bring_into_range(int& chosen, std::size_t count) {
    if (chosen < 1 || chosen > static_cast<int>(count)) chosen = 1;
}

}  // namespace

std::vector<Choice> split_choices(const std::string& choice_list) {
    std::vector<Choice> out;
    std::size_t from = 0;
    while (from < choice_list.size()) {
        std::size_t end = choice_list.find('$', from);
        if (end == std::string::npos) break;
        out.push_back({choice_list.substr(from, end - from), static_cast<int>(from) + 1});
        from = end + 1;
    }
    return out;
}

void INP_L2(int colour, const std::string& label, const std::string& pattern, std::string& value,
            int label_column, int label_row, int field_column, int field_row, std::string& key) {
    auto& s = platform::screen();
    const LineGeometry g = geometry(pattern);
    value = platform::trim_left(value);
    draw_label(colour, label, label_column, label_row, true);
    RowWriter(field_column - 1, field_row - 1)
        .put(colour, "［" + std::string(static_cast<std::size_t>(g.width), ' ') + "］");

    // Each "-2" narrows the field by one cell until it fits on the row.
    int width = g.width;
    std::string k;
    do {
        s.locate(field_column + 1, field_row - 1, false);
        INP_EDT(value, width, 0, k);
    } while (!is_ending_key(k));

    draw_label(colour, label, label_column, label_row, false);
    draw_line_field(colour, pattern, value, field_column, field_row);
    key = k;
    s.color(plain);
}

void INP_L3(int colour, const std::string& label, const std::string& pattern, const std::string& value,
            int label_column, int label_row, int field_column, int field_row, const std::string&) {
    draw_label(colour, label, label_column, label_row, false);
    draw_line_field(colour, pattern, value, field_column, field_row);
}

void INP_S2(int colour, const std::string& label, const std::string& choice_list, int& chosen,
            int label_column, int label_row, int field_column, int field_row, std::string& key) {
    auto& s = platform::screen();
    const std::vector<Choice> choices = split_choices(choice_list);
    const int count = static_cast<int>(choices.size());
    bring_into_range(chosen, choices.size());

    auto draw_current = [&] {
        draw_label(colour, label, label_column, label_row, true);
        draw_choice_field(colour, choices, chosen, field_column, field_row);
    };
    draw_current();
    std::string k;
    for (;;) {
        k = wait_raw_key();
        INP_V(k);
        if (is_ending_key(k)) break;
        // Other keys leave the item as it is, without a redraw.
        if (count > 0 && k == "RIGHT") {
            chosen = chosen >= count ? 1 : chosen + 1;
            draw_current();
        } else if (count > 0 && k == "LEFT") {
            chosen = chosen <= 1 ? count : chosen - 1;
            draw_current();
        }
    }
    draw_label(colour, label, label_column, label_row, false);
    draw_choice_field(colour, choices, chosen, field_column, field_row);
    key = k;
    s.color(plain);
}

void INP_S3(int colour, const std::string& label, const std::string& choice_list, int& chosen,
            int label_column, int label_row, int field_column, int field_row, const std::string&) {
    const std::vector<Choice> choices = split_choices(choice_list);
    bring_into_range(chosen, choices.size());
    draw_label(colour, label, label_column, label_row, false);
    draw_choice_field(colour, choices, chosen, field_column, field_row);
}

}  // namespace toolkit
