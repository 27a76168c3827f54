#include "printing/cost_table_printing.h"

#include "platform/cp932.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "printing/print_surface.h"
#include "printing/printout_notice.h"

namespace printing {
namespace {

constexpr double X0 = 245;

void text_at(PrintSurface& s, double x, double y, double points, const std::string& text) {
    s.font_size(points);
    s.move_to(x, y);
    s.print_text(text);
}

std::string number_cell(const char* pattern, const std::string& text) {
    return platform::picture(pattern, platform::val(text));
}

void draw_table(PrintSurface& s, double y0, const COST_TABLE& t) {
    s.pen_width(5);
    s.line(X0, y0, X0 + 1650, y0, 0);
    s.line(X0 + 1650, y0, X0 + 1650, y0 + 1100, 0);
    s.line(X0 + 1650, y0 + 1100, X0, y0 + 1100, 0);
    s.line(X0, y0 + 1100, X0, y0, 0);
    s.pen_width(3);
    for (double dx : {250, 540, 640, 790, 940, 1120}) s.line(X0 + dx, y0 + 260, X0 + dx, y0 + 1100, 0);
    for (int i = 1; i <= 14; ++i) s.line(X0, y0 + 200 + 60 * i, X0 + 1650, y0 + 200 + 60 * i, 0);

    text_at(s, X0 + 1270, y0 + 10, 9, "＜条件＞");
    const std::pair<double, const char*> headings[] = {
        {10, "  名  　称"}, {260, "  　規　　格"}, {550, "単位"}, {650, " 数　量"},
        {800, " 単　価"},   {950, " 金　 額"},     {1130, "    　　摘　　　　要"}};
    for (const auto& [dx, heading] : headings) text_at(s, X0 + dx, y0 + 280, 10, heading);
    text_at(s, X0 + 420, y0 + 110, 12, t.title);
    text_at(s, X0 + 10, y0 + 110, 10, t.heading);
    for (int c = 1; c <= 4; ++c) text_at(s, X0 + 1270, y0 + 20 + 50 * c, 8, t.conditions[std::size_t(c)]);

    s.pen_width(1);
    for (std::size_t i = 1; i <= 13 && !t.names[i].empty(); ++i) {
        const double y = y0 + 200 + 60 * double(i);
        text_at(s, X0 + 10, y + 80, 10, t.names[i]);
        text_at(s, X0 + 260, y + 83, 7, t.standards[i]);
        text_at(s, X0 + (platform::char_length(t.units[i]) == 1 ? 570 : 550), y + 80, 9, t.units[i]);
        text_at(s, X0 + 650, y + 80, 9, number_cell("#,###.##", t.quantities[i]));
        text_at(s, X0 + 792, y + 80, 9, number_cell("#,###,###", t.unit_prices[i]));
        text_at(s, X0 + 950, y + 80, 9, number_cell("##,###,###", t.amounts[i]));
        text_at(s, X0 + 1125, y + 83, 7, t.remarks[i]);
    }
}

}  // namespace

void PRINTER_OUT2(const std::string& printer_name, std::string& font_name, int upper_only, int page_number,
                  const COST_TABLE& upper, const COST_TABLE& lower) {
    platform::screen().print(platform::picture(" デ－タリード　＆　プリント中  (###)", page_number));
    if (font_name.empty()) font_name = "ＭＳ ゴシック";
    std::unique_ptr<PrintJob> job = new_print_job();
    job->select_printer(printer_name);
    job->start_doc("PRINT");
    job->scale_mode(2);
    job->font_name(font_name);
    job->start_page();
    draw_table(*job, 250, upper);
    if (upper_only != 1) draw_table(*job, 1550, lower);
    job->pen_width(2);
    text_at(*job, 1000, 2800, 10, " - " + std::to_string(page_number) + " -");
    job->end_page();
    announce_printout(job->end_doc());
}

}  // namespace printing
