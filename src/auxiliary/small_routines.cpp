#include "auxiliary/small_routines.h"

#include <cmath>
#include <vector>

#include "common/globals.h"
#include "platform/cp932.h"
#include "platform/file_system.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "toolkit/folder_picker.h"
#include "toolkit/key_decoder.h"

namespace auxiliary {
namespace {

float truncate_decimals(float x, double factor) {
    return float(std::floor(double(x) * factor) / factor);
}

constexpr const char* KEY_WAIT_PROMPT = "[ <Enter>EXIT <F1>COPY ]";

// The longest line of any text file the program writes (a drawing's text in the plot
// spool, its quotes doubled), with room to spare.
constexpr std::size_t COPY_LINE_BYTES = 65536;

void show_key_wait_prompt() {
    platform::Screen& s = platform::screen();
    s.color(2);
    s.locate(0, 0, false);
    s.print(std::string(24, ' '));
    s.locate(0, 0, false);
    s.print(KEY_WAIT_PROMPT);
}

// Steps 3 to 6 of both key waits: Enter leaves, F1 prints and leaves, others are ignored.
void wait_enter_or_copy(bool inverted) {
    platform::Screen& s = platform::screen();
    for (;;) {
        std::string key = toolkit::wait_raw_key();
        toolkit::INP_V(key);
        if (key == "RET") break;
        if (key == "F1") {
            s.locate(0, 0, false);
            s.print(std::string(27, ' '));
            s.hard_copy(inverted);
            break;
        }
    }
    s.cls();
}

}  // namespace

float D_CH1(float x) { return truncate_decimals(x, 10); }
float D_CH2(float x) { return truncate_decimals(x, 100); }
float D_CH3(float x) { return truncate_decimals(x, 1000); }
float D_CH4(float x) { return truncate_decimals(x, 10000); }

void WINZOOM() {
    platform::Screen& s = platform::screen();
    int w = 100, h = 100;
    platform::WindowSize size;
    do {
        w += 20;
        h += 20;
        size = {w > 1020 ? 1028 : w, h > 760 ? 768 : h};
        s.resize_window(size);
    } while (size.width < 1028);
    s.refresh();
}

std::string P_INTC(float x) {
    const int sign_base = x < 0 ? 32 : 48;
    const double a = std::fabs(std::floor(double(x)));
    if (a > 65535) return std::string(1, char(sign_base));
    const long n = long(a);
    std::string codes;
    if (n >= 1024) {
        const long t = n / 16;
        codes += char(64 + t / 64);
        codes += char(64 + t % 64);
    } else if (n >= 16) {
        codes += char(64 + n / 16);
    }
    codes += char(sign_base + n % 16);
    return codes;
}

void FCOPY(const std::string& source, const std::string& destination) {
    platform::TextFile in(source, platform::FileMode::input, COPY_LINE_BYTES);
    platform::TextFile out(destination, platform::FileMode::create_new);
    while (!in.at_end()) out.print_line(in.line_input());
    out.complete();
}

void INKEYQ() {
    show_key_wait_prompt();
    if (common::PLOT_DEV != "CONS:") return;
    wait_enter_or_copy(common::HARDCOPY_SWITCH != "NO");
}

void INKEYQ2() {
    show_key_wait_prompt();
    wait_enter_or_copy(true);
}

void REPLACE(std::string& text, const std::string& find, const std::string& replacement) {
    if (find.empty()) return;
    std::size_t p = 0;  // byte offset where the next search starts, on a character boundary
    while (p < text.size()) {
        std::size_t hit = std::string::npos;
        for (std::size_t i = p; i + find.size() <= text.size(); i += platform::char_size_at(text, i))
            if (text.compare(i, find.size(), find) == 0) {
                hit = i;
                break;
            }
        if (hit == std::string::npos) break;
        text.replace(hit, find.size(), replacement);
        p = hit + replacement.size();
    }
}

void DR_DFFERENCE(const std::string& path, int& found) {
    const std::string folder = platform::current_folder() + platform::PATH_SEP;
    std::vector<std::string> names;
    int count = 0;
    toolkit::FOLDER_INP(folder, names, count);
    found = 0;
    const std::string wanted = platform::upper_ascii(path);
    for (int i = 1; i <= count && i <= 1000; ++i)
        if (platform::upper_ascii(folder + names[i] + platform::PATH_SEP) == wanted) {
            found = 1;
            return;
        }
}

}  // namespace auxiliary
