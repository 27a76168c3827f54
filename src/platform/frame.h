// The window's image: the graphics layer with the text cells drawn over it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/graphics_layer.h"
#include "platform/palette.h"
#include "platform/prefaulted.h"
#include "platform/text_screen.h"

namespace platform {

// Character cell in pixels: 8 x 18 for the small screen area, 10 x 22 for the large one.
struct CellSize {
    int width = 8;
    int height = 18;
};
CellSize cell_size_for(int font_cover_area);  // 2 large, any other value small

struct Frame {
    static constexpr int width = GraphicsLayer::width;
    static constexpr int height = GraphicsLayer::height;
    using Pixels = std::vector<std::uint32_t, PrefaultedAllocator<std::uint32_t>>;
    Pixels pixels = Pixels(std::size_t(width) * height);  // 0x00RRGGBB
    Rgb at(int x, int y) const { return unpack(pixels[std::size_t(y) * width + x]); }
};

// Plain cells (colour 0..7) show their glyph over the graphics; reverse cells (8..15)
// fill the cell with colour - 8 and show the glyph in black. The caret, when shown, is
// an underline at the bottom of the cursor's cell.
void compose(const GraphicsLayer& graphics, const TextScreen& text, CellSize cell, Frame& out);

// The top-left width x height part of the frame as a PNG file, written to a temporary
// file and renamed over the target. Throws platform::Failure.
void write_png(const Frame& frame, int width, int height, const std::filesystem::path& file);

}  // namespace platform
