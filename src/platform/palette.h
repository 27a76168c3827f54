// The two colour tables of the window: graphics colours 0..15 of the pixel layer, and
// text colours 0..7 (8..15 being the same in reverse video). They are different tables.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr std::uint32_t pack(Rgb c) { return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b; }
constexpr Rgb unpack(std::uint32_t p) {
    return Rgb{std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
}

constexpr std::array<Rgb, 16> graphics_palette = {{
    {0, 0, 0},       {128, 128, 128}, {0, 0, 128},   {0, 0, 255},
    {128, 0, 0},     {255, 0, 0},     {128, 0, 128}, {255, 0, 255},
    {0, 128, 0},     {0, 255, 0},     {0, 128, 128}, {0, 255, 255},
    {128, 128, 0},   {255, 255, 0},   {192, 192, 192}, {255, 255, 255},
}};

// black, blue, red, magenta, green, cyan, yellow, white
constexpr std::array<Rgb, 8> text_palette = {{
    {0, 0, 0},     {0, 0, 255},   {255, 0, 0},   {255, 0, 255},
    {0, 255, 0},   {0, 255, 255}, {255, 255, 0}, {255, 255, 255},
}};

// The graphics colours by name: indices of graphics_palette.
namespace graphics_colour {
inline constexpr int black = 0, grey = 1, navy = 2, blue = 3, maroon = 4, red = 5, purple = 6, magenta = 7,
                     green = 8, lime = 9, teal = 10, cyan = 11, olive = 12, yellow = 13, silver = 14, white = 15;
}  // namespace graphics_colour

// The text colours by name: indices of text_palette; reversed(c) is c in reverse video.
namespace text_colour {
inline constexpr int black = 0, blue = 1, red = 2, magenta = 3, green = 4, cyan = 5, yellow = 6, white = 7;
constexpr int reversed(int colour) { return colour + 8; }
}  // namespace text_colour

}  // namespace platform
