#include "printing/text_sheet_printing.h"

#include <algorithm>
#include <cmath>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/text_file.h"

namespace printing {

namespace {

// The sheets' lines are under 200 bytes, and a page shows some 1,100 columns at the
// smallest font: a longer line is no sheet.
constexpr std::size_t SHEET_LINE_BYTES = 4096;
constexpr double rule_right = 1900;
constexpr double title_x = 1700, title_y = 125;
constexpr double top_rules[] = {160, 170};
constexpr double bottom_rules[] = {2622, 2632};
constexpr double rule_pen = 3;
const std::string font = "ＭＳ ゴシック";
// Names the file in the footer of the listing without a title; 17 columns.
const std::string file_label = "ファイル名：     ";

struct Listing {
    bool titled = true;
    std::string title;
    int x0 = 100;
    int extra_blanks = 7;    // after the margin, before each file line
    std::string footer_text; // between the footer indent and the page number
};

void rules(platform::PrinterObject& p, const double (&ys)[2], int x0) {
    for (double y : ys) p.line(x0, y, rule_right, y, 0);
}

platform::PrintResult print_listing(const std::string& path, const std::string& printer_name, int font_size,
                                    const Listing& listing) {
    const SheetGeometry g = sheet_geometry(font_size, listing.x0);
    platform::PrinterObject printer;
    // Before the document: nothing is printed of a file that cannot be opened.
    platform::TextFile file(path, platform::FileMode::input, SHEET_LINE_BYTES);
    printer.select_printer(printer_name);
    printer.start_doc("PRINT");
    printer.scale_mode(2);
    printer.font_name(font);
    printer.font_size(font_size);

    const std::string line_indent(static_cast<std::size_t>(g.margin + listing.extra_blanks), ' ');
    const std::string footer_indent(static_cast<std::size_t>(g.footer), ' ');
    long count = 0;
    int page = 0;
    bool page_open = false;
    auto close_page = [&] {
        ++page;
        rules(printer, bottom_rules, listing.x0);
        printer.print_text("");
        printer.print_text(footer_indent + listing.footer_text + "- " + std::to_string(page) + " -");
        printer.end_page();
        page_open = false;
    };
    while (!file.at_end()) {
        if (!page_open) {
            printer.start_page();
            if (listing.titled) {
                printer.pen_width(1);
                printer.line(title_x, title_y, title_x, title_y, 0);
                printer.pen_width(rule_pen);
                printer.print_text(listing.title);
            } else {
                printer.pen_width(rule_pen);
            }
            rules(printer, top_rules, listing.x0);
            printer.print_text("");
            page_open = true;
        }
        ++count;
        printer.print_text(line_indent + file.line_input());
        if (count % g.lines == 0) close_page();
    }
    if (page_open) close_page();
    return printer.end_doc();
}

}  // namespace

float font_height(int font_size) { return static_cast<float>(font_size) * 25.0f / 72.0f; }

SheetGeometry sheet_geometry(int font_size, int x0) {
    if (font_size < 1) platform::fail("font size out of range: " + std::to_string(font_size));
    SheetGeometry g;
    g.h = font_height(font_size);
    const double h = g.h;
    // Beyond the sizes the page was laid out for, the counts are kept usable.
    g.lines = std::max(1, static_cast<int>(std::floor(2452 / h / 10.5)) - 1);
    g.margin = std::max(0, 2 + static_cast<int>(std::floor(x0 / h / 5)));
    g.columns = static_cast<int>(std::floor(1900 / h / 5)) - 2;
    g.footer = std::max(0, static_cast<int>(std::floor((g.columns - g.margin) / 2.0)) - 13);
    return g;
}

platform::PrintResult PRINTER_OUT0(const std::string& folder, const std::string& file_name, const std::string& title,
                                   const std::string& printer_name, int font_size) {
    Listing listing;
    listing.title = title;
    listing.footer_text = std::string(20, ' ');
    return print_listing(folder + file_name, printer_name, font_size, listing);
}

platform::PrintResult PRINTER_OUT1(const std::string& folder, const std::string& file_name,
                                   const std::string& printer_name, int font_size) {
    Listing listing;
    listing.titled = false;
    listing.x0 = 180;
    listing.extra_blanks = 0;
    listing.footer_text = file_label + file_name + "     ";
    return print_listing(folder + file_name, printer_name, font_size, listing);
}

}  // namespace printing
