#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>

#include "platform/cp932.h"
#include "platform/failure.h"

using namespace platform;

namespace {

// Failure messages and outputs are CP932; show them readably.
std::string shown(const std::string& s) {
    try {
        return cp932_to_utf8(s);
    } catch (const Failure&) {
        return s;
    }
}

}  // namespace

TEST(PlainNumberText, Single) {
    struct Case { float v; const char* text; } cases[] = {
        {0.5f, " .5"},
        {-2.5f, "-2.5"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {5.0f, " 5"},
        {0.1f, " .1"},
        {0.3f, " .3"},
        {12.345f, " 12.345"},
        {100000.0f, " 100000"},
        {123456.7f, " 123457"},
        {999999.4f, " 999999"},
        {999999.5f, " 1E+06"},       // rounding carries into a seventh digit
        {1000000.0f, " 1E+06"},
        {1e9f, " 1E+09"},
        {1234567.0f, " 1.23457E+06"},
        {1234565.0f, " 1.23457E+06"},  // exact tie: away from zero, not to even
        {-1234565.0f, "-1.23457E+06"},
        {1234575.0f, " 1.23458E+06"},
        {9.9999996f, " 10"},
        {0.000123f, " .000123"},
        {0.000001f, " .000001"},
        {0.0000001f, " 1E-07"},
        {0.0001234f, " 1.234E-04"},
        {0.0123456f, " 1.23456E-02"},  // seven digits after the point
        {-0.0001234f, "-1.234E-04"},
        {3.4e38f, " 3.4E+38"},
        {1e-40f, " 9.99995E-41"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(single_text(c.v), c.text);
    }
}

TEST(PlainNumberText, Double) {
    struct Case { double v; const char* text; } cases[] = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {0.5, " .5"},
        {-2.5, "-2.5"},
        {0.1, " .1"},
        {0.1 + 0.2, " .3"},
        {1.0 / 3.0, " .333333333333333"},
        {2.0 / 3.0, " .666666666666667"},
        {0.00001, " .00001"},
        {123456789012345.0, " 123456789012345"},
        {123456789012345.5, " 123456789012346"},
        {1e15, " 1D+015"},
        {1e16, " 1D+016"},
        {1234567890123445.0, " 1.23456789012345D+015"},  // exact tie, away from zero
        {-1e-300, "-1D-300"},
        {1.5e-7, " .00000015"},
        {1.5e-14, " .000000000000015"},
        {1.5e-15, " 1.5D-015"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(double_text(c.v), c.text);
    }
}

TEST(PlainNumberText, Integer) {
    EXPECT_EQ(integer_text(0), " 0");
    EXPECT_EQ(integer_text(5), " 5");
    EXPECT_EQ(integer_text(-32768), "-32768");
    EXPECT_EQ(integer_text(LLONG_MIN), "-9223372036854775808");
}

TEST(PlainNumberText, InfinityAndNanAreOverflow) {
    EXPECT_THROW(single_text(std::numeric_limits<float>::infinity()), Failure);
    EXPECT_THROW(double_text(-std::numeric_limits<double>::infinity()), Failure);
    EXPECT_THROW(double_text(std::nan("")), Failure);
    try {
        single_text(std::numeric_limits<float>::quiet_NaN());
    } catch (const Failure& f) {
        EXPECT_STREQ(f.what(), OVERFLOW_MESSAGE);
    }
}

// The exact binary value, printed in full by glibc and rounded half away from zero by
// hand, must read back as the same number as the plain text.
double exact_rounded_oracle(double v, int digits) {
    static char buf[1200];
    std::snprintf(buf, sizeof buf, "%.*e", 800, std::fabs(v));
    std::string mantissa;
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    const int e = std::atoi(p + 1);
    std::string kept = mantissa.substr(0, digits);
    int exp = e;
    if (mantissa[digits] >= '5') {
        int i = digits - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0) ++kept[i];
        else { kept.insert(kept.begin(), '1'); kept.pop_back(); ++exp; }
    }
    const double r = std::strtod((kept.substr(0, 1) + "." + kept.substr(1) + "e" + std::to_string(exp)).c_str(), nullptr);
    return v < 0 ? -r : r;
}

TEST(PlainNumberText, AgreesWithExactRoundingOnManyValues) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 40000; ++i) {
        // Random finite floats of every magnitude, and integers ending in 5 (exact ties).
        float f;
        if (i % 2 == 0) {
            const std::uint32_t b = bits(random);
            std::memcpy(&f, &b, sizeof f);
            if (!std::isfinite(f) || f == 0) continue;
        } else {
            f = static_cast<float>(1000000 + (bits(random) % 1600000) * 10 + 5);
        }
        const std::string text = single_text(f);
        ASSERT_EQ(val(text), exact_rounded_oracle(f, 6)) << text << " from " << f;
    }
    std::uniform_int_distribution<std::uint64_t> bits64;
    for (int i = 0; i < 4000; ++i) {
        double d;
        if (i % 2 == 0) {
            const std::uint64_t b = bits64(random);
            std::memcpy(&d, &b, sizeof d);
            if (!std::isfinite(d) || d == 0) continue;
        } else {
            d = static_cast<double>(100000000000000ULL + (bits64(random) % 800000000000000ULL) * 10 + 5);
        }
        const std::string text = double_text(d);
        ASSERT_EQ(val(text), exact_rounded_oracle(d, 15)) << text;
    }
}

TEST(Picture, NumericFields) {
    struct Case { const char* pattern; float v; const char* text; } cases[] = {
        {"###", 5, "  5"},
        {"###", -12, "-12"},
        {"###", 1234, "% 1234"},
        {"###", -123, "%-123"},
        {"####", 10000, "% 10000"},
        {"###", 0.4f, "  0"},
        {"", 5, " 5"},
        {"", -0.25f, "-.25"},
        {"##.##", 0.5f, " 0.50"},
        {"#.##", 0.5f, "0.50"},
        {"#.##", -0.5f, "-.50"},       // the sign takes the only integer position
        {"##.##", -0.5f, "-0.50"},
        {".##", 0.5f, ".50"},
        {".##", 1.5f, "% 1.5"},
        {"#.##", 2.675f, "2.67"},      // the exact value is 2.67499995...
        {"#.##", 2.125f, "2.13"},      // an exact tie goes away from zero
        {"##.##", -2.125f, "-2.13"},
        {"#.##", 1.005f, "1.00"},      // 1.00499999...
        {" ####.##", 2.5f, "    2.50"},
        {" ####.##", 0.125f, "    0.13"},
        {"###", 0.5f, "  1"},
        {"###", 1.5f, "  2"},
        {"###", 2.5f, "  3"},
        {"###", 0.49999997f, "  0"},
        {"#.##", -0.0f, "0.00"},
        {"#.##", -0.004f, "0.00"},     // rounds to zero: no sign
        {"#.##", 9.996f, "% 9.996"},   // the carry makes it too wide
        {" ###.## ", 12.345f, "  12.35 "},
        {" ### ", -2.5f, "  -3 "},
        {" ####.##", 1234.56f, " 1234.56"},
        {" ####.##", -123.45f, " -123.45"},
        {" ####.##", -1234.5f, " %-1234.5"},
        {" ####.##", 0, "    0.00"},
        {"#,###.##", 1234.5f, "1,234.50"},
        {"#,###.##", 123, "  123.00"},
        {"#,###,###", 1234567, "1,234,567"},
        {"#,###,###", 56000, "   56,000"},
        {"##,###,###", 1234567, " 1,234,567"},
        {"#,###.##", 1234.565f, "1,234.56"},  // 1234.56494...
        {"##,###", 1234567, "% 1.23457E+06"},
        {"#,###", -1234, "%-1234"},
        {"##.######", 0.0001234f, " 0.000123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " with " + single_text(c.v));
        EXPECT_EQ(picture(c.pattern, c.v), c.text);
    }
}

// Fixed pictures round the exact binary value: glibc prints it in full, and the digits
// are rounded half away from zero by hand.
std::string fixed_oracle(double v, int decimals) {
    static char buf[1200];
    std::snprintf(buf, sizeof buf, "%.*f", 400, std::fabs(v));
    std::string s = buf;
    const std::size_t point = s.find('.');
    std::string digits = s.substr(0, point) + s.substr(point + 1, static_cast<std::size_t>(decimals));
    if (s[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) ++digits[static_cast<std::size_t>(i)];
        else digits.insert(digits.begin(), '1');
    }
    std::string out = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    while (out.size() > 1 && out[0] == '0') out.erase(0, 1);
    out += "." + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    if (v < 0 && out.find_first_not_of("0.") != std::string::npos) out.insert(out.begin(), '-');
    return out;
}

TEST(Picture, FixedFieldsAgreeWithExactRounding) {
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> cents(-9999999, 9999999);
    std::uniform_int_distribution<int> eighths(-80000, 80000);
    for (int i = 0; i < 20000; ++i) {
        // Two-decimal values as typed, and multiples of 1/8 (exact ties at two places).
        const float f = i % 2 == 0 ? static_cast<float>(cents(random)) / 1000.0f
                                   : static_cast<float>(eighths(random)) / 8.0f;
        const std::string text = picture("#########.##", f);
        ASSERT_EQ(platform::trim(text), fixed_oracle(f, 2)) << "from " << single_text(f);
        ASSERT_EQ(platform::trim(picture("#########.##", static_cast<double>(f) / 3)),
                  fixed_oracle(static_cast<double>(f) / 3, 2));
    }
}

TEST(Picture, ExponentFields) {
    struct Case { std::string pattern; PictureValue v; std::string text; } cases[] = {
        {"##.######^^^^", 123.4567f, " 1.234567E+02"},
        {"##.######^^^^", 0.0f, " 0.000000E+00"},
        {"  ##.######^^^^", -0.0f, "   0.000000E+00"},
        {"  ##.######^^^^", 12345665.0f, "   1.234567E+07"},
        {"  ##.######^^^^", 210.123456f, "   2.101235E+02"},
        {"  ##.######^^^^", 9.9999999f, "   1.000000E+01"},
        {"  ##.######^^^^", -1.5f, "  -1.500000E+00"},
        {"##.#^^^^", 0.000123f, " 1.2E-04"},
        {"##.#^^^^", -0.000123f, "-1.2E-04"},
        {"##.#^^^^", 0.0f, " 0.0E+00"},
        {"##.#^^^^", 9.96e-5f, " 1.0E-04"},  // the carry moves the exponent
        {"##.#^^^^", 123.4567, " 1.2D+02"},
        {"##.#^^^^", 0.125f, " 1.3E-01"},   // an exact tie goes away from zero
        {"##.##^^^^", 2.675f, " 2.67E+00"},
        {"##.#^^^^", 1e-200, "% 1.0D-200"},
        {"###.##^^^^", 123.4567f, " 12.35E+01"},
        {"##.#^^^^  ", 5.0f, " 5.0E+00  "},
        // Wider than the digits kept: the 40th is rounded, zeros follow.
        {std::string(61, '#') + "^^^^", 1.0f, " 1" + std::string(59, '0') + "E-59"},
        {std::string(61, '#') + "^^^^", std::ldexp(1.0f, -87),
         " 6462348535570528709932880406796584793483" + std::string(20, '0') + "E-86"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(picture(c.pattern, {c.v}), c.text);
    }
}

TEST(Picture, TextFieldsAndLiterals) {
    struct Case { const char* pattern; std::vector<PictureValue> values; std::string text; } cases[] = {
        {"&  &", {std::string("AB表")}, "AB表"},
        {"& &", {std::string("AB表")}, "AB "},   // never split: the cut character becomes a blank
        {"&  &", {std::string("A")}, "A   "},
        {" &  &|", {std::string("xyz")}, " xyz |"},
        {"&&", {std::string("abc")}, "ab"},
        {"a & b", {}, "a & b"},
        {"・調　 査　 名：&                             &",
         {std::string("地下水調査")},
         "・調　 査　 名：地下水調査" + std::string(21, ' ')},
        {"・検層時 水位 ：GL-###.## m", {3.5f}, "・検層時 水位 ：GL-  3.50 m"},
        {"####分", {30.0f}, "  30分"},
        {"(#)試錐日報データ(GL-m)", {1.0f}, "(1)試錐日報データ(GL-m)"},
        {"・測 定 間 隔 ：　 ###.## m (流動区間長)", {0.5f}, "・測 定 間 隔 ：　   0.50 m (流動区間長)"},
        {"  ###/###  ####.##  ####.##         -------         ####.## ",
         {4.0f, 15.0f, 12.5f, 3.0f, -1.25f},
         "    4/ 15    12.50     3.00         -------           -1.25 "},
        {" ###.## , ###.## , ###.### , ", {1.0f, 2.5f, 1234.5f},
         "   1.00 ,   2.50 , % 1234.5 , "},
        // More values than fields: the picture starts again.
        {" ###.## , ", {1.0f, 2.5f, 3.0f}, "   1.00 ,    2.50 ,    3.00 , "},
        // Fewer: output stops at the first field without a value.
        {"##|##|", {1.0f}, " 1|"},
        {"&  & ##.#", {std::string("ab"), 1.25f, std::string("cd"), -3.0f}, "ab    1.3cd   -3.0"},
        {"", {1.0f, -2.0}, " 1-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.pattern));
        EXPECT_EQ(shown(picture(c.pattern, c.values)), shown(c.text));
    }
    EXPECT_EQ(picture("##", 7), " 7");
    EXPECT_EQ(picture("[&   &]", std::string("ok")), "[ok   ]");
}

TEST(Picture, WrongKindsAndNonFiniteValuesFail) {
    EXPECT_THROW(picture("&  &", 5.0f), Failure);
    EXPECT_THROW(picture("###", std::string("abc")), Failure);
    EXPECT_THROW(picture("###", std::numeric_limits<float>::infinity()), Failure);
    try {
        picture("&  &", 1.0);
        FAIL();
    } catch (const Failure& f) {
        EXPECT_STREQ(f.what(), TYPE_MISMATCH_MESSAGE);
    }
}

TEST(Val, ReadsTheLeadingNumber) {
    struct Case { const char* text; double v; } cases[] = {
        {"12 34", 12},
        {"1.5E+02x", 150},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"- 5", 0},
        {"-.5", -0.5},
        {"   42", 42},
        {"+7", 7},
        {"12abc", 12},
        {" 1 5", 1},
        {"1,5", 1},
        {"1:5", 1},
        {"1.2.3", 1.2},
        {"1e", 1},
        {"1E+", 1},
        {"2.5d-3", 0.0025},
        {"1D+016", 1e16},
        {"-1.25e2", -125},
        {"5.", 5},
        {"0.1", 0.1},
        {"1e-400", 0},
        {"0.00000000000000000000000000000000000000000000000000000000000000000001", 1e-68},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(val(c.text), c.v);
    }
}

TEST(Val, SingleRoundsOnceAndOverflowFails) {
    EXPECT_EQ(val_single("999.99999"), 1000.0f);
    EXPECT_EQ(val_single("0.1"), 0.1f);
    EXPECT_EQ(val_single(" 1.23457E+06"), 1234570.0f);
    EXPECT_EQ(val_single("1E-50"), 0.0f);
    EXPECT_THROW(val_single("1E+39"), Failure);
    EXPECT_THROW(val_single("-400000000000000000000000000000000000000"), Failure);
    EXPECT_THROW(val("1D+400"), Failure);
}

TEST(Val, LargestValuesReadBackAsWritten) {
    const double doubles[] = {std::numeric_limits<double>::max(), std::nextafter(std::numeric_limits<double>::max(), 0.0),
                              1.797693134862315e308, std::numeric_limits<double>::lowest()};
    for (double d : doubles) {
        const std::string text = double_text(d);
        SCOPED_TRACE(text);
        EXPECT_EQ(double_text(val(text)), text);
    }
    EXPECT_EQ(double_text(std::numeric_limits<double>::max()), " 1.79769313486232D+308");
    EXPECT_EQ(val(" 1.79769313486232D+308"), std::numeric_limits<double>::max());
    EXPECT_EQ(val("-1.79769313486232D+308"), std::numeric_limits<double>::lowest());
    const float f = std::numeric_limits<float>::max();
    EXPECT_EQ(val_single(single_text(f)), 3.40282e38f);
    EXPECT_EQ(val_single(single_text(-f)), -3.40282e38f);
    // Just past what the writer can write is still an overflow.
    EXPECT_THROW(val("1.79769313486233D+308"), Failure);
    EXPECT_THROW(val("1.8D+308"), Failure);
    EXPECT_THROW(val_single("3.40283E+38"), Failure);
}

TEST(Picture, PatternsUsedInTurnGiveTheirOwnText) {
    // More patterns than a cache holds, used in turn, each giving its own text.
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 12; ++k) {
            const std::string pattern = "#" + std::string(static_cast<std::size_t>(k), '#') + ".#";
            const std::string text = picture(pattern, 1.25f);
            ASSERT_EQ(text.size(), pattern.size());
            EXPECT_EQ(text.substr(text.size() - 3), "1.3") << pattern;
        }
    }
}

TEST(Integer, RoundsHalvesToEvenWithinSixteenBits) {
    const struct { double in; int out; } cases[] = {
        {2.5, 2}, {7.5, 8}, {-2.5, -2}, {3.5, 4}, {2.4999, 2}, {2.5001, 3}, {-0.5, 0},
        {32767.4, 32767}, {-32768.5, -32768}, {0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(to_integer(c.in), c.out);
    }
    for (double v : {32767.5, -32768.6, 40000.0, 1e300, std::nan("")}) {
        SCOPED_TRACE(v);
        EXPECT_THROW(to_integer(v), Failure);
    }
}

// The non-throwing conversions give nothing exactly where the throwing ones fail, and
// the same value everywhere else.
TEST(Val, TryGivesNothingWhereValFails) {
    const std::optional<double> none;
    const struct Case {
        const char* text;
        std::optional<double> as_double;
        std::optional<float> as_single;
        std::optional<int> as_integer;
    } cases[] = {
        {"12 34", 12, 12.0f, 12},
        {"abc", 0, 0.0f, 0},
        {"", 0, 0.0f, 0},
        {"2.5", 2.5, 2.5f, 2},
        {"-0.1", -0.1, -0.1f, 0},
        {"1e-400", 0, 0.0f, 0},
        {"32767.4", 32767.4, 32767.4f, 32767},
        {"32767.5", 32767.5, 32767.5f, std::nullopt},
        {"-32768.5", -32768.5, -32768.5f, -32768},
        {"1E+39", 1e39, std::nullopt, std::nullopt},
        {"-400000000000000000000000000000000000000", -4e38, std::nullopt, std::nullopt},
        {" 3.40282E+38", 3.40282e38, 3.40282e38f, std::nullopt},
        {"3.40283E+38", 3.40283e38, std::nullopt, std::nullopt},
        {" 1.79769313486232D+308", std::numeric_limits<double>::max(), std::nullopt, std::nullopt},
        {"1.79769313486233D+308", none, std::nullopt, std::nullopt},
        {"1D+400", none, std::nullopt, std::nullopt},
        {"-1D+400", none, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(try_val(c.text), c.as_double);
        EXPECT_EQ(try_val_single(c.text), c.as_single);
        EXPECT_EQ(try_val_integer(c.text), c.as_integer);
        if (c.as_double) EXPECT_EQ(val(c.text), *c.as_double);
        else EXPECT_THROW(val(c.text), Failure);
        if (c.as_single) EXPECT_EQ(val_single(c.text), *c.as_single);
        else EXPECT_THROW(val_single(c.text), Failure);
        if (c.as_integer) EXPECT_EQ(to_integer(val(c.text)), *c.as_integer);
        else EXPECT_THROW(to_integer(val(c.text)), Failure);
    }
    EXPECT_EQ(try_to_integer(std::nan("")), std::nullopt);
    EXPECT_EQ(try_to_integer(-32768.4), -32768);
}

TEST(Val, StartsWithNumber) {
    EXPECT_TRUE(starts_with_number(" 5"));
    EXPECT_TRUE(starts_with_number(".5"));
    EXPECT_TRUE(starts_with_number("-.5x"));
    EXPECT_FALSE(starts_with_number("."));
    EXPECT_FALSE(starts_with_number("-"));
    EXPECT_FALSE(starts_with_number("E5"));
    EXPECT_FALSE(starts_with_number(""));
    EXPECT_FALSE(starts_with_number("abc"));
}
