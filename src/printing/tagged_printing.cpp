#include "printing/tagged_printing.h"

#include <cmath>
#include <vector>

#include "platform/cp932.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "printing/print_surface.h"
#include "printing/printout_notice.h"
#include "printing/text_sheet_printing.h"

namespace printing {
namespace {

constexpr float X0 = 300, Y0 = 220;
// A tag and the text of one printed line, which a page shows some hundred columns of.
constexpr std::size_t TAGGED_LINE_BYTES = 4096;

std::vector<std::string> file_lines(const std::string& path) {
    std::vector<std::string> lines;
    platform::TextFile in(path, platform::FileMode::input, TAGGED_LINE_BYTES);
    while (!in.at_end()) lines.push_back(in.line_input());
    return lines;
}

std::string tag_of(const std::string& line) { return platform::char_mid(line, 1, 3); }
// From the sixth character on; a shorter line has no text.
std::string text_of(const std::string& line) { return platform::char_mid(line, 6); }

bool has_rule_characters(const std::vector<std::string>& lines, std::size_t i) {
    return i < lines.size() && lines[i].find("───") != std::string::npos;
}

// The lines to print: a page start followed by a heading block of six lines whose fifth
// and sixth hold "───" gets one drawn rule in place of the block.
std::vector<std::string> print_list(const std::vector<std::string>& lines) {
    std::vector<std::string> list;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        list.push_back(lines[i]);
        if (tag_of(lines[i]) == "PGS" && has_rule_characters(lines, i + 5) && has_rule_characters(lines, i + 6)) {
            list.push_back("LIN     ");
            i += 6;
        }
    }
    return list;
}

class TaggedPage {
public:
    TaggedPage(PrintJob& job, float h, float rule_length, int footer_line)
        : job_(job), h_(h), rule_length_(rule_length), footer_line_(footer_line) {}

    // A line one unit long in colour 15 leaves the current position where the text goes.
    void text(float x, float y, const std::string& s) {
        ensure_page();
        job_.move_to(x, y);
        job_.print_text(s);
    }
    void rule(float y) {
        ensure_page();
        job_.line(X0, y, X0 + rule_length_, y, 0);
    }
    void start_page(const std::string& heading) {
        job_.start_page();
        open_ = true;
        job_.pen_width(3);
        text(X0 + 1, Y0 - 30 * h_, heading);
    }
    void rule_below(int k) { rule(Y0 + 10 * h_ * float(k) + 5 * h_); }
    void footer_and_end(const std::string& number_text) {
        const double v = platform::try_val(number_text).value_or(0);
        text(X0 + rule_length_ / 2 - 50 + 1, Y0 + 10 * h_ * float(footer_line_ + 10) + 5 * h_ + 10 * h_,
             "- " + std::to_string(static_cast<long long>(std::nearbyint(v))) + " -");
        job_.end_page();
        open_ = false;
    }

private:
    // Drawing outside a page starts one, as a printer does.
    void ensure_page() {
        if (!open_) {
            job_.start_page();
            open_ = true;
            job_.pen_width(3);
        }
    }
    PrintJob& job_;
    float h_, rule_length_;
    int footer_line_;
    bool open_ = false;
};

}  // namespace

void PRINTER_OUT3(const std::string& folder, const std::string& file_name, const std::string& printer_name,
                  const std::string& page_heading, const std::string& caption, float rule_length, int footer_line,
                  int font_size) {
    const std::vector<std::string> lines = file_lines(folder + file_name);

    std::unique_ptr<PrintJob> job = new_print_job();
    job->select_printer(printer_name);
    job->start_doc("PRINT");
    job->scale_mode(2);
    job->font_name("ＭＳ ゴシック");
    job->font_size(font_size);
    const float h = font_height(font_size);
    TaggedPage page(*job, h, rule_length, footer_line);
    enum class State { st, ed, error } state = State::st;
    int k = 0;
    for (const std::string& entry : print_list(lines)) {
        const std::string tag = tag_of(entry);
        if (tag == "PGS") {
            if (state == State::st) {
                page.start_page(text_of(page_heading));
                state = State::ed;
            } else {
                state = State::error;
            }
        } else if (tag == "CAP") {
            page.rule(Y0 + 5 * h);
            page.text(X0 + 1, Y0 - 10 * h, text_of(caption));
        } else if (tag == "DAT") {
            ++k;
            page.text(X0 + 1, Y0 + 10 * h * float(k), text_of(entry));
        } else if (tag == "LIN") {
            if (state == State::ed) page.rule_below(++k);
            else state = State::ed;
        } else if (tag == "PGE") {
            if (state == State::ed) {
                page.rule_below(++k);
                page.footer_and_end(text_of(entry));
                k = 0;
                state = State::st;
            }
        } else if (tag == "DTE") {
            page.rule_below(++k);
            page.footer_and_end(text_of(entry));
            break;
        }
    }
    announce_printout(job->end_doc());
}

}  // namespace printing
