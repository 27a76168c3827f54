// Text operations on CP932 (Shift-JIS) byte strings.
// Lengths, cuts and searches count bytes; the char_ functions count characters,
// a double-byte character (lead byte 0x81-0x9F or 0xE0-0xFC, then its trail byte)
// being one. A lone lead byte at the end of a text counts as one character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

constexpr bool is_lead_byte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Byte length of the character starting at s[i]: 2 for a lead byte followed by a trail byte, else 1.
std::size_t char_size_at(std::string_view s, std::size_t i);

// Substrings and search by byte counts, positions from 1; a count or position out of range
// is clamped, never undefined.
std::string left(std::string_view s, long n);
std::string right(std::string_view s, long n);
std::string mid(std::string_view s, long start, long n = -1);   // start counts from 1
long instr(long start, std::string_view s, std::string_view what);  // 1-based, 0 when absent

// Character-counting forms.
std::size_t char_length(std::string_view s);
std::string char_mid(std::string_view s, long start, long n = -1);  // start counts from 1

// Longest prefix of at most n bytes that ends on a character boundary.
std::string left_whole(std::string_view s, std::size_t n);
// s cut to exactly `width` bytes, padded with blanks; a double-byte character the cut
// would split is left out and a blank takes its place.
std::string fit_width(std::string_view s, std::size_t width);

// Removes the ASCII blank and the ideographic blank "　" (81 40) at the ends.
std::string trim(std::string_view s);
std::string trim_left(std::string_view s);
std::string trim_right(std::string_view s);

// a-z to A-Z on single-byte characters only; trail bytes stay as they are.
std::string upper_ascii(std::string_view s);
// Case-insensitive (ASCII letters of single-byte characters) equality.
bool equal_ignoring_case(std::string_view a, std::string_view b);

// Full-width ASCII forms to ASCII, katakana and their marks to half-width katakana
// (a voiced or semi-voiced katakana becomes base letter + DE / DF); everything else stays.
std::string to_half_width(std::string_view s);
// The other way: ASCII and half-width katakana to their full-width CP932 forms, a katakana
// followed by DE / DF becoming one voiced character where one exists; everything else stays.
std::string to_full_width(std::string_view s);

// Edge conversions. They throw platform::Failure on text that does not convert.
std::string cp932_to_utf8(std::string_view s);
std::string utf8_to_cp932(std::string_view s);
// Character by character, each one CP932 lacks (or a broken byte) becoming `missing`;
// `all`, when given, tells whether every character converted. Never throws.
std::string utf8_to_cp932_lossy(std::string_view utf8, std::string_view missing, bool* all = nullptr);

}  // namespace platform

namespace platform {

// The Unicode code point of the character at s[i] (advancing i past it), or U+FFFD
// for bytes that are no CP932 character. Table-driven: cheap enough for every redraw.
char32_t decode_char(std::string_view s, std::size_t& i);

}  // namespace platform
