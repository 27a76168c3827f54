#include "toolkit/form_controllers.h"

#include <algorithm>

#include "common/globals.h"
#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "toolkit/form_items.h"
#include "toolkit/key_decoder.h"
#include "toolkit/screen_frames.h"

namespace toolkit {

namespace {

enum class Panel { guide_lines, three_help_lines, four_help_lines };

constexpr int help_column = 19;

struct Form {
    int count;
    const std::vector<int>& exit_flags;
    int colour;
    const std::vector<std::string>& labels;
    const std::vector<std::string>& formats;
    std::vector<std::string>& values;
    std::vector<int>& choices;
    const std::vector<int>& label_columns;
    const std::vector<int>& label_rows;
    const std::vector<int>& field_columns;
    const std::vector<int>& field_rows;
    const std::string& title;
};

int first_help_row(Panel panel) { return panel == Panel::four_help_lines ? 17 : 18; }
int help_line_count(Panel panel) { return panel == Panel::four_help_lines ? 4 : 3; }

template <class T>
void require(const std::vector<T>& array, std::size_t highest, const char* what) {
    if (array.size() <= highest) platform::fail(std::string("form: too few ") + what);
}

void check(const Form& f, Panel panel, const HelpLines* help, bool by_exit_flags) {
    if (f.count < 1) platform::fail("form without items");
    const auto n = static_cast<std::size_t>(f.count);
    require(f.labels, n, "labels");
    require(f.formats, n, "formats");
    require(f.values, n, "values");
    require(f.choices, n, "chosen numbers");
    require(f.label_columns, n, "label columns");
    require(f.label_rows, n, "label rows");
    require(f.field_columns, n, "field columns");
    require(f.field_rows, n, "field rows");
    if (by_exit_flags) require(f.exit_flags, 9, "exit flags");
    if (help) {
        require(*help, n, "help lines");
        for (std::size_t k = 1; k <= n; ++k)
            require((*help)[k], static_cast<std::size_t>(help_line_count(panel)), "help lines");
    }
}

// Blank from the help column to the screen's right edge.
void clear_help_rows(Panel panel) {
    auto& s = platform::screen();
    for (int r = first_help_row(panel); r <= 20; ++r) {
        s.locate(help_column, r, false);
        s.print(std::string(80 - help_column, ' '), false);
    }
}

void print_help_lines(Panel panel, const std::vector<std::string>& lines) {
    auto& s = platform::screen();
    for (int i = 1; i <= help_line_count(panel); ++i) {
        s.locate(help_column, first_help_row(panel) + i - 1, false);
        s.print(platform::left_whole(lines[static_cast<std::size_t>(i)], 80 - help_column), true);
    }
}

bool ends_form(const std::string& key, const std::vector<int>& exit_flags) {
    if (key == "ESC") return true;
    if (key.size() >= 2 && key[0] == 'F') {
        const auto j = static_cast<std::size_t>(key.back() - '0');
        return exit_flags[j] == -1;
    }
    return false;
}

// Keys that end a form besides "ESC": by exit flag, or the listed function keys only.
struct Exits {
    const std::vector<int>* flags = nullptr;
    const std::vector<std::string>* keys = nullptr;

    bool end(const std::string& key) const {
        if (flags) return ends_form(key, *flags);
        return key == "ESC" || std::find(keys->begin(), keys->end(), key) != keys->end();
    }
};

void run_form(Form& f, Panel panel, const HelpLines* help, const std::string* guide,
              const std::vector<std::string>& captions, std::string& key, const Exits& exits,
              const std::function<void()>& figure = {}) {
    check(f, panel, help, exits.flags != nullptr);
    auto& s = platform::screen();
    COVERSCREEN();
    KEY_DEF(panel == Panel::four_help_lines ? 2 : 1, captions);

    s.locate(common::FONT_COVER_AREA == 2 ? 8 : 15, 1, false);
    s.color(4);
    s.print("【", false);
    s.color(7);
    s.print(" " + f.title, false);
    s.color(4);
    s.print(" 】", true);
    if (figure) figure();
    s.color(7);

    if (panel == Panel::guide_lines) {
        for (int i = 0; i < 3; ++i) {
            s.locate(help_column, 18 + i, false);
            s.print(platform::left_whole(guide[i], 80 - help_column), true);
        }
    }

    auto draw_help = [&](int k) {
        if (!help) return;
        if (panel == Panel::three_help_lines) clear_help_rows(panel);
        print_help_lines(panel, (*help)[static_cast<std::size_t>(k)]);
    };

    for (int k = 1; k <= f.count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (f.choices[i] == 0) f.choices[i] = 1;
        s.color(7);
        draw_help(k);
        if (f.formats[i].empty()) {
            int chosen = f.choices[i];  // an out-of-range number is drawn as 1 but kept
            INP_S3(f.colour, f.labels[i], f.values[i], chosen, f.label_columns[i], f.label_rows[i],
                   f.field_columns[i], f.field_rows[i]);
        } else {
            INP_L3(f.colour, f.labels[i], f.formats[i], f.values[i], f.label_columns[i], f.label_rows[i],
                   f.field_columns[i], f.field_rows[i]);
        }
    }

    for (int k = 1;;) {
        const auto i = static_cast<std::size_t>(k);
        s.color(7);
        if (help) {
            clear_help_rows(panel);
            print_help_lines(panel, (*help)[i]);
        }
        if (f.formats[i].empty()) {
            int chosen = f.choices[i];
            INP_S2(f.colour, f.labels[i], f.values[i], chosen, f.label_columns[i], f.label_rows[i],
                   f.field_columns[i], f.field_rows[i], key);
            f.choices[i] = chosen;
        } else {
            std::string value = f.values[i];
            INP_L2(f.colour, f.labels[i], f.formats[i], value, f.label_columns[i], f.label_rows[i],
                   f.field_columns[i], f.field_rows[i], key);
            f.values[i] = value;
        }
        if (exits.end(key)) return;
        if (key == "RET" || key == "DOWN" || key == "SDOWN") ++k;
        else if (key == "UP" || key == "SUP") --k;
        if (k < 1) k = f.count;
        if (k > f.count) k = 1;
    }
}

}  // namespace

void INP_SLM2(int count, const std::vector<int>& exit_flags, int colour, const std::vector<std::string>& labels,
              const std::vector<std::string>& formats, std::vector<std::string>& values, std::vector<int>& choices,
              const std::vector<int>& label_columns, const std::vector<int>& label_rows,
              const std::vector<int>& field_columns, const std::vector<int>& field_rows, const std::string& title,
              const std::string& guide1, const std::string& guide2, const std::string& guide3,
              const std::vector<std::string>& captions, std::string& key) {
    Form f{count,        exit_flags, colour,        labels,     formats,    values,
           choices,      label_columns, label_rows, field_columns, field_rows, title};
    const std::string guide[3] = {guide1, guide2, guide3};
    run_form(f, Panel::guide_lines, nullptr, guide, captions, key, Exits{&exit_flags});
}

void INP_SLM3(int count, const std::vector<int>& exit_flags, int colour, const std::vector<std::string>& labels,
              const std::vector<std::string>& formats, std::vector<std::string>& values, std::vector<int>& choices,
              const std::vector<int>& label_columns, const std::vector<int>& label_rows,
              const std::vector<int>& field_columns, const std::vector<int>& field_rows, const std::string& title,
              const HelpLines& help, const std::vector<std::string>& captions, std::string& key) {
    Form f{count,        exit_flags, colour,        labels,     formats,    values,
           choices,      label_columns, label_rows, field_columns, field_rows, title};
    run_form(f, Panel::three_help_lines, &help, nullptr, captions, key, Exits{&exit_flags});
}

void INP_SLM4(int count, const std::vector<int>& exit_flags, int colour, const std::vector<std::string>& labels,
              const std::vector<std::string>& formats, std::vector<std::string>& values, std::vector<int>& choices,
              const std::vector<int>& label_columns, const std::vector<int>& label_rows,
              const std::vector<int>& field_columns, const std::vector<int>& field_rows, const std::string& title,
              const HelpLines& help, const std::vector<std::string>& captions, std::string& key) {
    Form f{count,        exit_flags, colour,        labels,     formats,    values,
           choices,      label_columns, label_rows, field_columns, field_rows, title};
    run_form(f, Panel::four_help_lines, &help, nullptr, captions, key, Exits{&exit_flags});
}

void INP_SLM2(FORM_ITEMS& form, const std::vector<int>& exit_flags, int colour, const std::string& title,
              const std::string& guide1, const std::string& guide2, const std::string& guide3,
              const std::vector<std::string>& captions, std::string& key) {
    INP_SLM2(form.count(), exit_flags, colour, form.labels, form.formats, form.values, form.choices,
             form.label_columns, form.label_rows, form.field_columns, form.field_rows, title, guide1, guide2,
             guide3, captions, key);
}

void INP_SLM3(FORM_ITEMS& form, const std::vector<int>& exit_flags, int colour, const std::string& title,
              const std::vector<std::string>& captions, std::string& key) {
    INP_SLM3(form.count(), exit_flags, colour, form.labels, form.formats, form.values, form.choices,
             form.label_columns, form.label_rows, form.field_columns, form.field_rows, title, form.help,
             captions, key);
}

void INP_SLM4(FORM_ITEMS& form, const std::vector<int>& exit_flags, int colour, const std::string& title,
              const std::vector<std::string>& captions, std::string& key) {
    INP_SLM4(form.count(), exit_flags, colour, form.labels, form.formats, form.values, form.choices,
             form.label_columns, form.label_rows, form.field_columns, form.field_rows, title, form.help,
             captions, key);
}

void run_figure_form(FORM_ITEMS& form, const std::vector<std::string>& exit_keys, int colour,
                     const std::string& title, const std::vector<std::string>& captions,
                     const std::function<void()>& figure, std::string& key) {
    static const std::vector<int> no_flags;
    Form f{form.count(),       no_flags,         colour,          form.labels,     form.formats,
           form.values,        form.choices,     form.label_columns, form.label_rows, form.field_columns,
           form.field_rows,    title};
    run_form(f, Panel::three_help_lines, &form.help, nullptr, captions, key, Exits{nullptr, &exit_keys}, figure);
}

bool ask_discard() {
    auto& s = platform::screen();
    s.cls();
    s.color(6);
    s.print("", true);
    s.print("破棄してもよいですか？＜Yes／No＞", true);
    for (;;) {
        const std::string k = wait_raw_key();
        if (k == "Y" || k == "y") return true;
        if (k == "N" || k == "n") return false;
    }
}

}  // namespace toolkit
