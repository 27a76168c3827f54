#include "platform/glyphs.h"

#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp932.h"
#include "platform/failure.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Basic Multilingual Plane only: every CP932 character lies in it.
struct Font {
    std::vector<Glyph> glyphs = std::vector<Glyph>(0x10000);
};

bool parse_line(std::string_view line, Font& font) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    auto colon = line.find(':');
    if (colon == std::string::npos || colon > 4) return false;  // beyond the BMP or malformed
    unsigned code = 0;
    for (std::size_t i = 0; i < colon; ++i) {
        int v = hex_value(line[i]);
        if (v < 0) return false;
        code = code * 16 + unsigned(v);
    }
    std::size_t digits = line.size() - colon - 1;
    if (digits != 32 && digits != 64) return false;
    Glyph g;
    g.width = digits == 32 ? 8 : 16;
    const char* p = line.data() + colon + 1;
    int per_row = g.width / 4;
    for (int r = 0; r < 16; ++r) {
        unsigned bits = 0;
        for (int k = 0; k < per_row; ++k) {
            int v = hex_value(*p++);
            if (v < 0) return false;
            bits = bits * 16 + unsigned(v);
        }
        g.rows[r] = std::uint16_t(g.width == 8 ? bits << 8 : bits);
    }
    font.glyphs[code] = g;
    return true;
}

std::unique_ptr<Font> load_font() {
    std::ifstream in(unifont_path);
    if (!in) fail(std::string("cannot read the screen font ") + unifont_path);
    auto font = std::make_unique<Font>();
    std::string line;
    while (std::getline(in, line)) parse_line(line, *font);
    // Control characters show nothing, as on a text screen.
    for (char32_t c = 0; c < 0x20; ++c) font->glyphs[c] = Glyph{};
    font->glyphs[0x7F] = Glyph{};
    return font;
}

const Font& font() {
    static const std::unique_ptr<Font> f = load_font();
    return *f;
}

}  // namespace

const Glyph& glyph_for(char32_t code_point) {
    static const Glyph blank{};
    if (code_point >= 0x10000) return blank;
    return font().glyphs[code_point];
}

ScreenChar screen_char(std::string_view s, std::size_t& i) {
    static const Glyph blank{};
    std::size_t n = char_size_at(s, i);
    auto first = static_cast<unsigned char>(s[i]);
    if (n == 1 && is_lead_byte(first)) {
        ++i;
        return {&blank, 8, 0};
    }
    const Glyph& g = glyph_for(decode_char(s, i));
    if (n == 2) return {&g, 16, g.width == 8 ? 4 : 0};
    return {&g, 8, 0};
}

void blit_glyph(std::uint32_t* pixels, int stride, int image_width, int image_height, int x, int y,
                const Glyph& glyph, int clip_width, std::uint32_t colour, double scale_x,
                double scale_y) {
    int w = std::min(glyph.width, clip_width);
    if (scale_x == 1 && scale_y == 1) {
        if (x >= 0 && y >= 0 && x + w <= image_width && y + 16 <= image_height) {
            for (int r = 0; r < 16; ++r) {
                std::uint16_t bits = glyph.rows[r];
                if (!bits) continue;
                std::uint32_t* row = pixels + std::ptrdiff_t(y + r) * stride + x;
                for (int c = 0; c < w; ++c)
                    if (bits & (0x8000u >> c)) row[c] = colour;
            }
            return;
        }
    }
    for (int r = 0; r < 16; ++r) {
        std::uint16_t bits = glyph.rows[r];
        if (!bits) continue;
        int y0 = y + int(std::floor(r * scale_y)), y1 = y + int(std::floor((r + 1) * scale_y));
        for (int c = 0; c < w; ++c) {
            if (!(bits & (0x8000u >> c))) continue;
            int x0 = x + int(std::floor(c * scale_x)), x1 = x + int(std::floor((c + 1) * scale_x));
            for (int py = std::max(y0, 0); py < std::min(y1, image_height); ++py)
                for (int px = std::max(x0, 0); px < std::min(x1, image_width); ++px)
                    pixels[std::ptrdiff_t(py) * stride + px] = colour;
        }
    }
}

}  // namespace platform
