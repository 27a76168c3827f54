#include "toolkit/key_decoder.h"

#include <array>
#include <utility>

#include "common/globals.h"
#include "platform/palette.h"
#include "platform/screen.h"

namespace toolkit {

namespace {

// F1..F12 deliver these codes once programmed.
constexpr std::array<char, 12> function_key_codes = {1, 2, 25, 6, 7, 16, 17, 22, 23, 24, 5, 4};

// In the order the decoder tests them.
constexpr std::array<std::pair<char, const char*>, 26> decoding_table = {{
    {30, "UP"},  {31, "DOWN"}, {20, "SUP"},  {19, "SDOWN"}, {1, "F1"},    {2, "F2"},   {25, "F3"},
    {6, "F4"},   {7, "F5"},    {16, "F6"},   {17, "F7"},    {22, "F8"},   {23, "F9"},  {24, "F10"},
    {5, "F11"},  {4, "F12"},   {13, "RET"},  {27, "ESC"},   {29, "LEFT"}, {28, "RIGHT"},
    {18, "INS"}, {127, "DEL"}, {8, "BS"},    {9, "TAB"},    {11, "HCLR"}, {21, "HELP"},
}};

constexpr int black = platform::graphics_colour::black;
constexpr int yellow = platform::graphics_colour::yellow;

const std::string& caption(const std::vector<std::string>& captions, std::size_t i) {
    static const std::string none;
    return i < captions.size() ? captions[i] : none;
}

void draw_guide_bar(int mode, const std::vector<std::string>& captions) {
    auto& s = platform::screen();
    const bool large = common::FONT_COVER_AREA == 2;
    s.scale_mode(0);

    const int pitch = large ? 66 : 56, box_width = large ? 52 : 48;
    const int group_start[3] = {large ? 83 : 38, large ? 368 : 280, large ? 653 : 522};
    const int top = large ? 469 : 396;
    for (int i = 1; i <= 10; ++i) {
        int group = i <= 4 ? 0 : i <= 8 ? 1 : 2;
        int first = group == 0 ? 1 : group == 1 ? 5 : 9;
        int x = group_start[group] + pitch * (i - first);
        s.filled_box(x, top, x + box_width, top + 18, yellow);
        s.graphic_text(x + 2, top + 1, caption(captions, static_cast<std::size_t>(i)), black);
    }

    const int x0 = large ? 83 : 38;
    const int esc_top = large ? 443 : 370;
    s.filled_box(x0, esc_top, x0 + 97, esc_top + 17, yellow);
    s.graphic_text(x0 + 2, esc_top + 1, " ESC /" + caption(captions, 11), black);

    // Base line b of the panel; the callers print their help lines from row 18 (mode 1),
    // 17 (mode 2) or 16 (mode 3) to row 20.
    int b, bottom;
    if (mode == 1) {
        b = large ? 469 : 396;
        bottom = b - 9;
    } else if (mode == 3) {
        // Large cells: raised by one 22-pixel row over mode 2, so that row 16 is framed too.
        b = large ? 428 : 358;
        bottom = large ? 460 : b + 21;
    } else {
        b = large ? 450 : 377;
        bottom = b + 10;
    }
    const int right = large ? 771 : 626;
    s.filled_box(x0, b - 79, x0 + 102, b - 57, yellow);
    s.box(x0 + 102, b - 79, right, bottom, yellow);
    s.graphic_text(x0 - 2, b - 77, "《 解  説 》", black);
}

}  // namespace

void INP_V(std::string& key) {
    if (key.size() != 1) return;
    for (const auto& [code, name] : decoding_table) {
        if (key[0] == code) {
            key = name;
            if (key == "F11") platform::screen().hard_copy();
            return;
        }
    }
}

void KEY_DEF(int mode, const std::vector<std::string>& captions) {
    auto& s = platform::screen();
    for (int n = 1; n <= 12; ++n) s.set_key(n, std::string(1, function_key_codes[static_cast<std::size_t>(n - 1)]));
    if (mode != 0) draw_guide_bar(mode, captions);
}

std::string wait_raw_key() {
    for (;;) {
        std::string key = platform::screen().poll_key();
        if (!key.empty()) return key;
    }
}

}  // namespace toolkit
