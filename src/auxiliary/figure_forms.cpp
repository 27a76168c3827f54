#include "auxiliary/figure_forms.h"

#include "auxiliary/captions.h"
#include "auxiliary/figures.h"
#include "auxiliary/illustration.h"
#include "common/globals.h"
#include "platform/failure.h"
#include "platform/number_text.h"
#include "plot/primitives.h"
#include "plot/single.h"
#include "plot/spline.h"
#include "toolkit/form_controllers.h"

namespace auxiliary {

namespace {

constexpr int item_colour = 7;

std::vector<std::string> captions(bool with_f3) {
    std::vector<std::string> c = page_captions();
    if (with_f3) c[3] = "改線";
    return c;
}

void check_count(const toolkit::FORM_ITEMS& form, int most, const char* name) {
    if (form.count() < 1 || form.count() > most)
        platform::fail(std::string(name) + ": 項目数 " + std::to_string(form.count()) + " は 1～" +
                       std::to_string(most) + " の範囲外です");
}

void place(toolkit::FORM_ITEMS& form, int k, int label_column, int label_row, int field_column, int field_row) {
    const auto i = static_cast<std::size_t>(k);
    form.label_columns[i] = label_column;
    form.label_rows[i] = label_row;
    form.field_columns[i] = field_column;
    form.field_rows[i] = field_row;
}

float item_number(const toolkit::FORM_ITEMS& form, int k) {
    const auto i = static_cast<std::size_t>(k);
    return i < form.values.size() ? platform::val_single(form.values[i]) : 0.f;
}

// The rectangle of items 3..6 with its mesh and level line, in graph values.
void draw_rectangle(const toolkit::FORM_ITEMS& form, float x_min, float x_max, float y_min, float y_max) {
    const GraphBox b = graph_box();
    const float k = fitted_scale(b, x_min, x_max, y_min, y_max);
    if (k <= 0) return;
    const float a = item_number(form, 3), right = item_number(form, 4), c = item_number(form, 5),
                d = item_number(form, 6), e = item_number(form, 7), f = item_number(form, 8),
                g = item_number(form, 9);
    auto X = [&](float v) { float out; plot::GR_HEN(k, x_min, b.left, v, out); return out; };
    auto Y = [&](float v) { float out; plot::GR_HEN(k, y_min, b.bottom, v, out); return out; };
    plot::P_BOX(X(a), Y(c), X(right), Y(d), 0, 4);
    plot::P_LINE(b.left, Y(g), b.right, Y(g), 1, 4);
    for (int i = 1; i <= 500; ++i) {
        const float xv = plot::single_of(a + double(i) * e);
        if (xv >= right) break;
        plot::P_LINE(X(xv), Y(c), X(xv), Y(d), 0, 4);
    }
    for (int i = 1; i <= 500; ++i) {
        const float yv = plot::single_of(c + double(i) * f);
        if (yv >= d) break;
        plot::P_LINE(X(a), Y(yv), X(right), Y(yv), 0, 4);
    }
}

void graph_form(bool with_rectangle, const std::vector<std::string>& files, float x_min, float x_max, float y_min,
                float y_max, toolkit::FORM_ITEMS& form, const std::string& title, std::string& key) {
    auto figure = [&] {
        common::PLOT_DEV = "";
        draw_fitted_graph(x_min, x_max, y_min, y_max);
        if (with_rectangle) draw_rectangle(form, x_min, x_max, y_min, y_max);
        draw_figure_files(files);
    };
    toolkit::run_figure_form(form, {"F1", "F2", "F3"}, item_colour, title, captions(true), figure, key);
}

}  // namespace

void INP_SLM5(const std::string& figure_file, toolkit::FORM_ITEMS& form, const std::string& title, float scale,
              float x_shift, float y_shift, std::string& key) {
    check_count(form, 8, "INP_SLM5");
    for (int i = 1; i <= form.count(); ++i) place(form, i, 50, 2 * i + 2, 52, 2 * i + 3);
    auto figure = [&] { draw_figure_file(figure_file, scale, x_shift, y_shift); };
    toolkit::run_figure_form(form, {"F1", "F2"}, item_colour, title, captions(false), figure, key);
}

void INP_SLM8(int layout, int figure_number, toolkit::FORM_ITEMS& form, const std::string& title, float,
              float, float, std::string& key) {
    check_count(form, 9, "INP_SLM8");
    for (int i = 1; i <= form.count(); ++i) {
        if (layout == 1) place(form, i, 50, 2 * i, 52, 2 * i + 1);
        else place(form, i, 50, 2 * i, 66, 2 * i);
    }
    auto figure = [&] {
        static void (*const fill[])(RecordList&) = {INDATA_1, INDATA_2, INDATA_3, INDATA_4};
        // An empty list is drawn too: the screen becomes the plot device either way.
        RecordList list = new_record_list();
        if (figure_number >= 1 && figure_number <= 4) fill[figure_number - 1](list);
        OUTDATA(0.86f, 2, 40, list);
    };
    toolkit::run_figure_form(form, {"F1", "F2"}, item_colour, title, captions(false), figure, key);
}

void INP_SLM6(const std::vector<std::string>& figure_files, float x_min, float x_max, float y_min, float y_max,
              toolkit::FORM_ITEMS& form, const std::string& title, std::string& key) {
    check_count(form, 8, "INP_SLM6");
    for (int i = 1; i <= form.count(); ++i) place(form, i, 58, 2 * i + 2, 60, 2 * i + 3);
    graph_form(false, figure_files, x_min, x_max, y_min, y_max, form, title, key);
}

void INP_SLM7(const std::vector<std::string>& figure_files, float x_min, float x_max, float y_min, float y_max,
              toolkit::FORM_ITEMS& form, const std::string& title, std::string& key) {
    check_count(form, 12, "INP_SLM7");
    static constexpr int rows[] = {4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17};
    const bool large = common::FONT_COVER_AREA == 2;
    for (int i = 1; i <= form.count(); ++i) {
        const int row = rows[i - 1];
        place(form, i, large ? 56 : 57, row, large ? 69 : 70, row);
    }
    graph_form(true, figure_files, x_min, x_max, y_min, y_max, form, title, key);
}

}  // namespace auxiliary
