// Bitmap glyphs of GNU Unifont JP: 8 x 16 for half-width, 16 x 16 for full-width forms.
// Loaded once from the hex file and kept for the life of the program.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

struct Glyph {
    int width = 8;                        // 8 or 16 pixels
    std::array<std::uint16_t, 16> rows{};  // bit 15 is the leftmost pixel
};

inline constexpr const char* unifont_path = "/usr/share/unifont/unifont_jp.hex";

// The glyph of a code point; a blank 8-px glyph where the font has none and for controls.
// The first call loads the font and throws platform::Failure when it cannot.
const Glyph& glyph_for(char32_t code_point);

// A CP932 character as the screen shows it: its width comes from the byte count (16 px for
// a double-byte character, 8 for one byte), never from the font; a narrower glyph is
// centred by `x_offset`. A lone lead byte or a control byte shows blank.
struct ScreenChar {
    const Glyph* glyph;
    int width;
    int x_offset;
};
ScreenChar screen_char(std::string_view s, std::size_t& i);

// Sets the glyph's pixels, clipped to `clip_width` and to the image, each glyph pixel
// becoming a scale_x x scale_y block. Pixels are 0x00RRGGBB.
void blit_glyph(std::uint32_t* pixels, int stride, int image_width, int image_height, int x, int y,
                const Glyph& glyph, int clip_width, std::uint32_t colour, double scale_x = 1,
                double scale_y = 1);

}  // namespace platform
