#include "plot/stroke_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "support/screen_support.h"

using namespace plot;

namespace {

std::string hex(std::string_view s) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Arrays filled with a value no glyph holds, to see which elements a lookup writes.
struct Arrays {
    static constexpr float sentinel = -7.5f;
    StrokeArray xa, ya, xb, yb;
    Arrays() { fill(sentinel); }
    void fill(float v) { xa.fill(v), ya.fill(v), xb.fill(v), yb.fill(v); }
    int look_up(std::string_view c) {
        int n = 99;
        NUMBECTOR(c, n, xa, ya, xb, yb);
        return n;
    }
    Stroke stroke(int k) const { return {xa[k], ya[k], xb[k], yb[k]}; }
};

bool same_bits(const Stroke& a, const Stroke& b) {
    return std::bit_cast<std::uint32_t>(a.xa) == std::bit_cast<std::uint32_t>(b.xa) &&
           std::bit_cast<std::uint32_t>(a.ya) == std::bit_cast<std::uint32_t>(b.ya) &&
           std::bit_cast<std::uint32_t>(a.xb) == std::bit_cast<std::uint32_t>(b.xb) &&
           std::bit_cast<std::uint32_t>(a.yb) == std::bit_cast<std::uint32_t>(b.yb);
}

std::string show(const Stroke& s) {
    return "(" + std::to_string(s.xa) + ", " + std::to_string(s.ya) + ")-(" + std::to_string(s.xb) +
           ", " + std::to_string(s.yb) + ")";
}

void expect_glyph(std::string_view label, const std::vector<Stroke>& expected) {
    SCOPED_TRACE(hex(label));
    Arrays a;
    ASSERT_EQ(a.look_up(label), static_cast<int>(expected.size()));
    for (std::size_t k = 1; k <= expected.size(); ++k)
        EXPECT_TRUE(same_bits(a.stroke(static_cast<int>(k)), expected[k - 1]))
            << "stroke " << k << ": " << show(a.stroke(static_cast<int>(k))) << " expected "
            << show(expected[k - 1]);
}

struct Entry {
    const char* label;
    const char* second;  // "" when the glyph has one label
    int count;
};

// The table in lookup order with the stroke counts of the glyph list.
const Entry entries[] = {
    {"＋", "+", 2}, {"＝", "=", 2}, {"×", "*", 2}, {"-", "－", 1}, {"/", "／", 1}, {"・", "･", 6},
    {":", "：", 12}, {".", "", 6}, {"(", "（", 3}, {")", "）", 3}, {"<", "＜", 2}, {">", "＞", 2},
    {"’", "'", 1},
    {"0", "", 8}, {"1", "", 3}, {"2", "", 14}, {"3", "", 18}, {"4", "", 3}, {"5", "", 15},
    {"6", "", 23}, {"7", "", 5}, {"8", "", 23}, {"9", "", 22},
    {"A", "", 5}, {"B", "", 14}, {"C", "", 12}, {"D", "", 10}, {"E", "", 7}, {"F", "", 6},
    {"G", "", 14}, {"H", "", 7}, {"I", "", 3}, {"J", "", 6}, {"K", "", 7}, {"L", "", 4},
    {"M", "", 8}, {"N", "", 6}, {"O", "", 16}, {"P", "", 9}, {"Q", "", 22}, {"R", "", 11},
    {"S", "", 17}, {"T", "", 5}, {"U", "", 11}, {"V", "", 6}, {"W", "", 7}, {"X", "", 6},
    {"Y", "", 6}, {"Z", "", 5},
    {"a", "", 12}, {"b", "", 9}, {"c", "", 7}, {"d", "", 11}, {"e", "", 9}, {"f", "", 6},
    {"g", "", 13}, {"h", "", 8}, {"i", "", 4}, {"j", "", 6}, {"k", "", 7}, {"l", "", 3},
    {"m", "", 13}, {"n", "", 8}, {"o", "", 8}, {"p", "", 10}, {"q", "", 11}, {"r", "", 7},
    {"s", "", 15}, {"t", "", 5}, {"u", "", 9}, {"v", "", 4}, {"w", "", 6}, {"x", "", 6},
    {"y", "", 7}, {"z", "", 7},
    {"断", "", 17}, {"面", "", 11}, {"図", "", 16}, {"有", "", 9}, {"抗", "", 12}, {"抵", "", 17},
    {"効", "", 15}, {"力", "", 8}, {"α", "", 11}, {"β", "", 15}, {"δ", "", 13}, {"す", "", 17},
    {"べ", "", 7}, {"り", "", 14}, {"地", "", 14}, {"表", "", 15}, {"ア", "", 8}, {"ン", "", 6},
    {"カ", "", 9}, {"ー", "", 4},
};

}  // namespace

TEST(StrokeFont, TableHoldsEveryGlyphInOrderWithItsStrokeCount) {
    auto table = glyph_table();
    ASSERT_EQ(table.size(), std::size(entries));
    int strokes = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(hex(entries[i].label));
        EXPECT_EQ(table[i].label, entries[i].label);
        EXPECT_EQ(table[i].second_label, entries[i].second);
        EXPECT_EQ(static_cast<int>(table[i].strokes.size()), entries[i].count);
        strokes += static_cast<int>(table[i].strokes.size());
        Arrays a;
        EXPECT_EQ(a.look_up(entries[i].label), entries[i].count);
        if (*entries[i].second) {
            Arrays b;
            EXPECT_EQ(b.look_up(entries[i].second), entries[i].count);
            EXPECT_EQ(a.xa, b.xa);
            EXPECT_EQ(a.ya, b.ya);
            EXPECT_EQ(a.xb, b.xb);
            EXPECT_EQ(a.yb, b.yb);
        }
    }
    EXPECT_EQ(strokes, 856);
}

TEST(StrokeFont, LabelsAreOneCp932CharacterWithTheListedBytes) {
    const std::pair<const char*, const char*> bytes[] = {
        {"＋", "81 7B"}, {"＝", "81 81"}, {"×", "81 7E"}, {"－", "81 7C"}, {"／", "81 5E"},
        {"・", "81 45"}, {"･", "A5"},    {"：", "81 46"}, {"（", "81 69"}, {"）", "81 6A"},
        {"＜", "81 83"}, {"＞", "81 84"}, {"’", "81 66"}, {"'", "27"},    {"断", "92 66"},
        {"面", "96 CA"}, {"図", "90 7D"}, {"有", "97 4C"}, {"抗", "8D 52"}, {"抵", "92 EF"},
        {"効", "8C F8"}, {"力", "97 CD"}, {"α", "83 BF"}, {"β", "83 C0"}, {"δ", "83 C2"},
        {"す", "82 B7"}, {"べ", "82 D7"}, {"り", "82 E8"}, {"地", "92 6E"}, {"表", "95 5C"},
        {"ア", "83 41"}, {"ン", "83 93"}, {"カ", "83 4A"}, {"ー", "81 5B"},
    };
    for (auto [label, expected] : bytes) EXPECT_EQ(hex(label), expected);
    std::set<std::string_view> seen;
    for (const Glyph& g : glyph_table())
        for (std::string_view l : {g.label, g.second_label}) {
            if (l.empty()) continue;
            EXPECT_TRUE(seen.insert(l).second) << hex(l);
            const bool lead = (static_cast<unsigned char>(l[0]) >= 0x81 && static_cast<unsigned char>(l[0]) <= 0x9F) ||
                              static_cast<unsigned char>(l[0]) >= 0xE0;
            EXPECT_EQ(l.size(), lead ? 2u : 1u) << hex(l);
        }
    EXPECT_EQ(seen.size(), 107u);
}

TEST(StrokeFont, EveryStrokeLiesInTheGlyphCellAndHasLength) {
    float max_x = 0, max_y = 0;
    for (const Glyph& g : glyph_table())
        for (const Stroke& s : g.strokes) {
            SCOPED_TRACE(hex(g.label) + " " + show(s));
            for (float x : {s.xa, s.xb}) EXPECT_TRUE(x >= 0 && x <= 8.516251f);
            for (float y : {s.ya, s.yb}) EXPECT_TRUE(y >= 0 && y <= 5.625f);
            EXPECT_FALSE(s.xa == s.xb && s.ya == s.yb);
            max_x = std::max({max_x, s.xa, s.xb});
            max_y = std::max({max_y, s.ya, s.yb});
        }
    EXPECT_EQ(max_x, 8.516251f);  // 面, the full-width characters reach one and a half places
    EXPECT_EQ(max_y, 5.625f);
}

TEST(StrokeFont, SampleGlyphsStrokeByStroke) {
    expect_glyph("(", {{2.7f, 5.3f, 1.8f, 4.5f}, {1.8f, 4.5f, 1.8f, 1.125f}, {1.8f, 1.125f, 2.7f, 0.37f}});
    expect_glyph("4", {{3.133f, 5.25f, 0.855f, 1.5f}, {0.855f, 1.5f, 3.6675f, 1.5f}, {3.133f, 5.25f, 3.133f, 0.375f}});
    expect_glyph("E", {{1.13f, 5.25f, 1.13f, 0.75f},
                       {1.13f, 5.25f, 3.42f, 5.25f},
                       {3.42f, 5.25f, 3.42f, 4.5f},
                       {1.13f, 3.f, 2.84f, 3.f},
                       {2.84f, 3.375f, 2.84f, 2.625f},
                       {1.13f, 0.75f, 3.42f, 0.75f},
                       {3.42f, 0.75f, 3.42f, 1.5f}});
    expect_glyph("R", {{1.16f, 5.25f, 1.16f, 0.75f},
                       {0.849375f, 0.75f, 1.411875f, 0.75f},
                       {0.883125f, 5.25f, 2.851875f, 5.25f},
                       {2.851875f, 5.25f, 3.411562f, 4.875f},
                       {3.411562f, 4.875f, 3.69f, 4.5f},
                       {3.69f, 4.5f, 3.684375f, 3.75f},
                       {3.684375f, 3.75f, 3.400312f, 3.375f},
                       {3.400312f, 3.375f, 2.835f, 3.f},
                       {2.835f, 3.f, 1.1475f, 3.f},
                       {1.99125f, 3.f, 3.661875f, 0.75f},
                       {3.661875f, 0.75f, 3.943125f, 0.75f}});
    expect_glyph("i", {{2.289375f, 5.25f, 2.28375f, 4.5f},
                       {1.994063f, 3.375f, 2.27f, 3.375f},
                       {2.27f, 3.375f, 2.27f, 0.75f},
                       {1.974375f, 0.75f, 2.536875f, 0.75f}});
    expect_glyph("断", {{0.64125f, 5.25f, 0.568125f, 0.375f},   {0.568125f, 0.375f, 4.505625f, 0.375f},
                        {2.829375f, 1.125f, 2.89125f, 5.25f},   {1.760625f, 4.875f, 1.755f, 4.5f},
                        {4.010625f, 4.875f, 4.005f, 4.5f},      {3.988125f, 3.375f, 1.175625f, 3.375f},
                        {1.1475f, 1.5f, 1.715625f, 1.875f},     {1.715625f, 1.875f, 2.8575f, 3.f},
                        {2.8575f, 3.f, 3.965625f, 1.875f},      {3.965625f, 1.875f, 4.5225f, 1.5f},
                        {4.5f, 0.f, 5.068125f, 0.375f},         {5.068125f, 0.375f, 5.641875f, 1.125f},
                        {5.641875f, 1.125f, 5.703751f, 5.25f},  {5.703751f, 5.25f, 6.828751f, 5.25f},
                        {6.828751f, 5.25f, 7.959374f, 5.625f},  {5.675625f, 3.375f, 8.488125f, 3.375f},
                        {7.363125f, 3.375f, 7.3125f, 0.f}});
    expect_glyph("べ", {{0.6075f, 3.f, 1.164375f, 2.625f},
                        {1.164375f, 2.625f, 3.436875f, 4.125f},
                        {3.436875f, 4.125f, 3.999375f, 4.125f},
                        {3.999375f, 4.125f, 7.329375f, 1.125f},
                        {7.329375f, 1.125f, 7.891875f, 1.125f},
                        {6.811874f, 4.125f, 6.255f, 4.5f},
                        {7.948125f, 4.875f, 7.391251f, 5.25f}});
    // The values off the design grid are other floats than the tidy ones.
    EXPECT_NE(std::bit_cast<std::uint32_t>(1.994063f), std::bit_cast<std::uint32_t>(1.9940625f));
    EXPECT_NE(std::bit_cast<std::uint32_t>(7.959374f), std::bit_cast<std::uint32_t>(7.959375f));
}

TEST(StrokeFont, GlyphsThatShareStrokesAgree) {
    auto strokes = [](std::string_view c) {
        Arrays a;
        int n = a.look_up(c);
        std::vector<Stroke> out;
        for (int k = 1; k <= n; ++k) out.push_back(a.stroke(k));
        return out;
    };
    auto expect_same = [](const std::vector<Stroke>& a, int from_a, const std::vector<Stroke>& b, int from_b, int n) {
        for (int k = 0; k < n; ++k)
            EXPECT_TRUE(same_bits(a[from_a - 1 + k], b[from_b - 1 + k])) << k;
    };
    auto o = strokes("O"), q = strokes("Q"), c = strokes("c"), e = strokes("e"), v = strokes("v"), y = strokes("y");
    expect_same(q, 1, o, 1, 16);
    EXPECT_EQ(o.back().xb, o.front().xa);
    EXPECT_EQ(o.back().yb, o.front().ya);
    expect_same(e, 3, c, 1, 6);
    expect_same(y, 1, v, 1, 2);
    expect_same(y, 3, v, 4, 1);
    expect_same(strokes("."), 1, strokes(":"), 1, 6);
    expect_same(strokes("'"), 1, strokes("1"), 1, 1);
    auto delta = strokes("δ");
    EXPECT_EQ(delta[7].xb, 5.11875f);  // the bowl closes between strokes 8 and 9
    EXPECT_EQ(delta[8].xa, 5.11875f);
    auto eight = strokes("8");  // both bowls close on the waist bar
    EXPECT_TRUE(same_bits(eight[11], {2.835f, 3.f, 1.71f, 3.f}));
    EXPECT_EQ(eight.back().xb, 2.835f);
    EXPECT_EQ(eight.front().xa, 1.71f);
}

TEST(StrokeFont, CharacterWithoutGlyphGivesNoStrokesAndLeavesTheArrays) {
    const char* none[] = {"",   " ",  "　", "12",  "断面", "断 ", " 断", "\x92", "\x66\x92", "．", "＊",
                          "%",  "％", "Ａ", "ａ",  "６",   "ｱ",   "ﾝ",   "ｶ",    "ｰ",        "一", "すべ",
                          "\\", "\"", "#",  "E+", "ﾞ"};
    for (const char* c : none) {
        SCOPED_TRACE(hex(c));
        Arrays a;
        EXPECT_EQ(a.look_up(c), 0);
        for (int k = 0; k <= 30; ++k)
            EXPECT_TRUE(a.xa[k] == Arrays::sentinel && a.ya[k] == Arrays::sentinel &&
                        a.xb[k] == Arrays::sentinel && a.yb[k] == Arrays::sentinel);
    }
}

TEST(StrokeFont, LookupWritesOnlyIndicesOneToCount) {
    Arrays a;
    ASSERT_EQ(a.look_up("6"), 23);
    for (int k = 24; k <= 30; ++k) EXPECT_EQ(a.xa[k], Arrays::sentinel);
    EXPECT_EQ(a.xa[0], Arrays::sentinel);
    const Stroke sixth_of_six = a.stroke(6);
    ASSERT_EQ(a.look_up("7"), 5);
    EXPECT_TRUE(same_bits(a.stroke(1), {0.883125f, 5.25f, 3.695625f, 5.25f}));
    EXPECT_TRUE(same_bits(a.stroke(6), sixth_of_six));  // the earlier glyph stays above the count
    EXPECT_EQ(a.look_up("ｶ"), 0);
    EXPECT_TRUE(same_bits(a.stroke(1), {0.883125f, 5.25f, 3.695625f, 5.25f}));
    EXPECT_EQ(a.xa[0], Arrays::sentinel);
}

// Draws every glyph into the graphics layer, one place per glyph with its 6 x 6 unit square,
// and saves the sheet to $TAVRO_STROKE_FONT_SHEET when that names a file.
TEST(StrokeFont, SheetOfAllGlyphs) {
    testing_support::fresh_screen();
    auto& screen = platform::screen();
    constexpr double unit = 7.5, cell_w = 100, cell_h = 74, left = 14, top = 10;
    int i = 0;
    for (const Glyph& g : glyph_table()) {
        const double x0 = left + (i % 10) * cell_w, base = top + (i / 10) * cell_h + 6 * unit + 8;
        screen.box(x0, base - 6 * unit, x0 + 6 * unit, base, 1);
        for (const Stroke& s : g.strokes)
            screen.line(x0 + s.xa * unit, base - s.ya * unit, x0 + s.xb * unit, base - s.yb * unit, 15);
        ++i;
    }
    i = 0;
    for (const Glyph& g : glyph_table()) {
        SCOPED_TRACE(hex(g.label));
        const int x0 = static_cast<int>(left + (i % 10) * cell_w), y0 = static_cast<int>(top + (i / 10) * cell_h);
        int lit = 0;
        for (int y = y0; y < y0 + cell_h; ++y)
            for (int x = x0; x < x0 + cell_w; ++x) lit += screen.graphics().colour_at(x, y) == 15;
        EXPECT_GT(lit, 0);
        ++i;
    }
    if (const char* file = std::getenv("TAVRO_STROKE_FONT_SHEET"); file && *file) screen.save_png(file);
}
