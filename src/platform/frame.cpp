#include "platform/frame.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <system_error>

#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/glyphs.h"
#include "platform/os_calls.h"

namespace platform {

CellSize cell_size_for(int font_cover_area) {
    return font_cover_area == 2 ? CellSize{10, 22} : CellSize{8, 18};
}

namespace {

void fill(Frame& f, int x, int y, int w, int h, std::uint32_t colour) {
    int x1 = std::min(x + w, Frame::width), y1 = std::min(y + h, Frame::height);
    for (int py = std::max(y, 0); py < y1; ++py)
        std::fill(f.pixels.begin() + std::ptrdiff_t(py) * Frame::width + std::max(x, 0),
                  f.pixels.begin() + std::ptrdiff_t(py) * Frame::width + x1, colour);
}

}  // namespace

void compose(const GraphicsLayer& graphics, const TextScreen& text, CellSize cell, Frame& out) {
    if (graphics.blank()) {
        std::fill(out.pixels.begin(), out.pixels.end(), pack(graphics_palette[0]));
    } else {
        const std::uint32_t* src = graphics.pixels();
        const int stride = graphics.stride();
        for (int y = 0; y < Frame::height; ++y) {
            const std::uint32_t* s = src + std::ptrdiff_t(y) * stride;
            std::uint32_t* d = out.pixels.data() + std::ptrdiff_t(y) * Frame::width;
            for (int x = 0; x < Frame::width; ++x) d[x] = s[x] & 0xFFFFFF;
        }
    }

    // The 16-px glyph sits centred in the cell.
    const int glyph_top = (cell.height - 16) / 2;
    for (int row = 0; row < TextScreen::rows; ++row) {
        for (int col = 0; col < TextScreen::columns; ++col) {
            const Cell& c = text.cell(col, row);
            if (c.part == CellPart::trail) continue;
            int cells = 1;
            char bytes[2] = {char(c.byte), 0};
            std::size_t len = 1;
            if (c.part == CellPart::lead && col + 1 < TextScreen::columns) {
                bytes[1] = char(text.cell(col + 1, row).byte);
                len = 2;
                cells = 2;
            }
            bool reverse = c.colour >= 8;
            if (!reverse && len == 1 && c.byte == ' ') continue;
            int x = col * cell.width, y = row * cell.height, w = cells * cell.width;
            std::uint32_t fg = pack(text_palette[c.colour & 7]);
            if (reverse) {
                fill(out, x, y, w, cell.height, fg);
                fg = pack(text_palette[0]);
            }
            std::size_t i = 0;
            ScreenChar ch = screen_char(std::string_view(bytes, len), i);
            int gx = x + (w - ch.width) / 2 + ch.x_offset;
            blit_glyph(out.pixels.data(), Frame::width, Frame::width, Frame::height, gx, y + glyph_top, *ch.glyph,
                       ch.width - ch.x_offset, fg);
        }
    }

    if (text.caret_shown()) {
        int c = text.colour() & 7;
        std::uint32_t colour = pack(text_palette[c == 0 ? 7 : c]);
        fill(out, text.cursor_column() * cell.width, (text.cursor_row() + 1) * cell.height - 2, cell.width, 2, colour);
    }
}

void write_png(const Frame& frame, int width, int height, const std::filesystem::path& file) {
    width = std::clamp(width, 1, Frame::width);
    height = std::clamp(height, 1, Frame::height);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    const int stride = cairo_image_surface_get_stride(s) / 4;
    auto* dst = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    for (int y = 0; y < height; ++y)
        std::memcpy(dst + std::ptrdiff_t(y) * stride, frame.pixels.data() + std::ptrdiff_t(y) * Frame::width,
                    std::size_t(width) * 4);
    cairo_surface_mark_dirty(s);
    std::filesystem::path temp = file;
    temp += ".tmp";
    cairo_status_t status = cairo_surface_write_to_png(s, temp.c_str());
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        fail("画像ファイルに書き込めません：" + from_os_name(file.string()) + "（" + cairo_status_to_string(status) + "）");
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        const int error = ec.value();
        std::filesystem::remove(temp, ec);
        fail("画像ファイルに書き込めません：" + from_os_name(file.string()) + "（" + os_reason(error) + "）");
    }
}

}  // namespace platform
