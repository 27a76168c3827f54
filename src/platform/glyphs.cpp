#include "platform/glyphs.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bitset>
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

// The hex file is mapped, not parsed: its lines are sorted by code point, so a glyph is
// found by binary search and decoded the first time it is shown. A screen needs a few
// hundred of the font's 57,000 glyphs, and start-up should not wait for the rest.
class Font {
public:
    Font() {
        int fd = ::open(unifont_path, O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size <= 0) {
            if (fd >= 0) ::close(fd);
            fail(std::string("画面フォントを読めません: ") + unifont_path);
        }
        void* map = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (map == MAP_FAILED) fail(std::string("画面フォントを読めません: ") + unifont_path);
        data_ = std::string_view(static_cast<const char*>(map), std::size_t(st.st_size));
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font() { ::munmap(const_cast<char*>(data_.data()), data_.size()); }

    const Glyph& glyph(char32_t code) {
        std::unique_ptr<Block>& block = blocks_[code >> 8];
        if (!block) block = std::make_unique<Block>();
        const unsigned i = code & 0xFF;
        if (!block->decoded[i]) {
            block->decoded[i] = true;
            // Control characters show nothing, as on a text screen.
            if (code >= 0x20 && code != 0x7F) decode(find_line(code), block->glyphs[i]);
        }
        return block->glyphs[i];
    }

private:
    struct Block {
        std::array<Glyph, 256> glyphs{};
        std::bitset<256> decoded;
    };

    static constexpr unsigned no_code = 0xFFFFFFFFu;

    std::size_t line_start_from(std::size_t pos) const {
        if (pos == 0) return 0;
        std::size_t nl = data_.find('\n', pos - 1);
        return nl == std::string_view::npos ? data_.size() : nl + 1;
    }

    unsigned code_at(std::size_t line) const {
        unsigned code = 0;
        std::size_t i = line;
        for (; i < data_.size() && data_[i] != ':'; ++i) {
            int v = hex_value(data_[i]);
            if (v < 0 || i - line >= 6) return no_code;
            code = code * 16 + unsigned(v);
        }
        return i < data_.size() && i > line ? code : no_code;
    }

    // The line of `code`, or npos.
    std::size_t find_line(char32_t code) const {
        std::size_t lo = 0, hi = data_.size();  // lo is always a line start
        while (lo < hi) {
            std::size_t mid = line_start_from(lo + (hi - lo) / 2);
            if (mid >= hi) mid = lo;
            const unsigned c = code_at(mid);
            if (c == code) return mid;
            if (c < code) lo = line_start_from(mid + 1);
            else hi = mid;
        }
        return std::string_view::npos;
    }

    void decode(std::size_t line, Glyph& out) const {
        if (line == std::string_view::npos) return;
        std::size_t colon = data_.find(':', line), end = data_.find('\n', line);
        if (end == std::string_view::npos) end = data_.size();
        std::string_view digits = data_.substr(colon + 1, end - colon - 1);
        while (!digits.empty() && (digits.back() == '\r' || digits.back() == ' ')) digits.remove_suffix(1);
        if (digits.size() != 32 && digits.size() != 64) return;
        Glyph g;
        g.width = digits.size() == 32 ? 8 : 16;
        const char* p = digits.data();
        const int per_row = g.width / 4;
        for (int r = 0; r < 16; ++r) {
            unsigned bits = 0;
            for (int k = 0; k < per_row; ++k) {
                int v = hex_value(*p++);
                if (v < 0) return;
                bits = bits * 16 + unsigned(v);
            }
            g.rows[r] = std::uint16_t(g.width == 8 ? bits << 8 : bits);
        }
        out = g;
    }

    std::string_view data_;
    std::array<std::unique_ptr<Block>, 256> blocks_{};
};

Font& font() {
    static Font f;
    return f;
}

}  // namespace

const Glyph& glyph_for(char32_t code_point) {
    static const Glyph blank{};
    if (code_point >= 0x10000) return blank;
    return font().glyph(code_point);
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
