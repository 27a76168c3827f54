#include "platform/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/failure.h"

namespace platform {

namespace {

constexpr unsigned char u(char c) { return static_cast<unsigned char>(c); }

bool is_trail_byte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

std::string convert(std::string_view in, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) fail(std::string("text conversion unavailable: ") + from);
    std::unique_ptr<void, int (*)(iconv_t)> guard(cd, iconv_close);
    std::string out(in.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    char* dst = out.data();
    std::size_t dst_left = out.size();
    while (src_left > 0) {
        if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) {
                std::size_t used = out.size() - dst_left;
                out.resize(out.size() * 2);
                dst = out.data() + used;
                dst_left = out.size() - used;
                continue;
            }
            fail(std::string("text does not convert from ") + from + " to " + to + " at byte " +
                 std::to_string(in.size() - src_left + 1));
        }
    }
    out.resize(out.size() - dst_left);
    return out;
}

// Unicode of every CP932 code: single bytes at [b], double bytes at [lead << 8 | trail].
const std::vector<char32_t>& unicode_table() {
    static const std::vector<char32_t> table = [] {
        std::vector<char32_t> t(0x10000, 0xFFFD);
        iconv_t cd = iconv_open("UTF-32LE", "CP932");
        auto one = [&](const char* bytes, std::size_t n) -> char32_t {
            char* src = const_cast<char*>(bytes);
            std::size_t src_left = n;
            char32_t out[4] = {};
            char* dst = reinterpret_cast<char*>(out);
            std::size_t dst_left = sizeof out;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1) ||
                dst_left != sizeof out - 4)
                return 0xFFFD;
            return out[0];
        };
        for (int b = 0; b < 0x100; ++b) {
            if (is_lead_byte(static_cast<unsigned char>(b))) continue;
            char c = static_cast<char>(b);
            t[b] = one(&c, 1);
        }
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!is_lead_byte(static_cast<unsigned char>(lead))) continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (trail == 0x7F) continue;
                char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                t[lead << 8 | trail] = one(pair, 2);
            }
        }
        iconv_close(cd);
        return t;
    }();
    return table;
}

// Each character that has a half-width form, by its Unicode, with that form's bytes.
const std::unordered_map<char32_t, std::string>& half_width_forms() {
    static const std::unordered_map<char32_t, std::string> forms = [] {
        std::unordered_map<char32_t, std::string> by_unicode;
        for (char32_t c = 0xFF01; c <= 0xFF5E; ++c) by_unicode[c] = std::string(1, static_cast<char>(c - 0xFF01 + 0x21));
        by_unicode[0x3000] = " ";
        // Katakana U+30A1.. in order; "" where no half-width form exists.
        static const char* const kana[] = {
            "\xA7", "\xB1", "\xA8", "\xB2", "\xA9", "\xB3", "\xAA", "\xB4", "\xAB", "\xB5",          // ァ..オ
            "\xB6", "\xB6\xDE", "\xB7", "\xB7\xDE", "\xB8", "\xB8\xDE", "\xB9", "\xB9\xDE", "\xBA", "\xBA\xDE",
            "\xBB", "\xBB\xDE", "\xBC", "\xBC\xDE", "\xBD", "\xBD\xDE", "\xBE", "\xBE\xDE", "\xBF", "\xBF\xDE",
            "\xC0", "\xC0\xDE", "\xC1", "\xC1\xDE", "\xAF", "\xC2", "\xC2\xDE", "\xC3", "\xC3\xDE", "\xC4", "\xC4\xDE",
            "\xC5", "\xC6", "\xC7", "\xC8", "\xC9",
            "\xCA", "\xCA\xDE", "\xCA\xDF", "\xCB", "\xCB\xDE", "\xCB\xDF", "\xCC", "\xCC\xDE", "\xCC\xDF",
            "\xCD", "\xCD\xDE", "\xCD\xDF", "\xCE", "\xCE\xDE", "\xCE\xDF",
            "\xCF", "\xD0", "\xD1", "\xD2", "\xD3",
            "\xAC", "\xD4", "\xAD", "\xD5", "\xAE", "\xD6",
            "\xD7", "\xD8", "\xD9", "\xDA", "\xDB",
            "", "\xDC", "", "", "\xA6", "\xDD", "\xB3\xDE", "", "",                                   // ヮ..ヶ
        };
        static_assert(sizeof kana / sizeof kana[0] == 0x30F6 - 0x30A1 + 1);
        for (char32_t c = 0x30A1; c <= 0x30F6; ++c)
            if (*kana[c - 0x30A1]) by_unicode[c] = kana[c - 0x30A1];
        by_unicode[0x3001] = "\xA4";  // 、
        by_unicode[0x3002] = "\xA1";  // 。
        by_unicode[0x300C] = "\xA2";  // 「
        by_unicode[0x300D] = "\xA3";  // 」
        by_unicode[0x30FB] = "\xA5";  // ・
        by_unicode[0x30FC] = "\xB0";  // ー
        by_unicode[0x309B] = "\xDE";  // ゛
        by_unicode[0x309C] = "\xDF";  // ゜
        return by_unicode;
    }();
    return forms;
}

// Full-width character (as its CP932 code) to its half-width bytes.
const std::unordered_map<unsigned, std::string>& half_width_table() {
    static const std::unordered_map<unsigned, std::string> table = [] {
        const auto& by_unicode = half_width_forms();
        std::unordered_map<unsigned, std::string> t;
        const auto& uni = unicode_table();
        // Every double-byte code: "＂" and "＇" lie among the extension codes only.
        for (unsigned code = 0x8140; code <= 0xFCFC; ++code) {
            auto it = by_unicode.find(uni[code]);
            if (it != by_unicode.end()) t.emplace(code, it->second);
        }
        return t;
    }();
    return table;
}

// Half-width bytes (a katakana with its voicing mark as one key) to the CP932 code that
// CP932 itself gives the full-width character: "＂" and "＇" are FA57 and FA56.
const std::unordered_map<std::string, std::string>& full_width_table() {
    static const std::unordered_map<std::string, std::string> table = [] {
        std::unordered_map<std::string, std::string> t;
        for (const auto& [c, half] : half_width_forms()) {
            const char32_t one[1] = {c};
            t.emplace(half, convert(std::string_view(reinterpret_cast<const char*>(one), sizeof one), "CP932",
                                    "UTF-32LE"));
        }
        return t;
    }();
    return table;
}

bool is_blank_at(std::string_view s, std::size_t i) {
    if (s[i] == ' ') return true;
    return i + 1 < s.size() && u(s[i]) == 0x81 && u(s[i + 1]) == 0x40;
}

}  // namespace

std::size_t char_size_at(std::string_view s, std::size_t i) {
    if (i < s.size() && is_lead_byte(u(s[i])) && i + 1 < s.size()) return 2;
    return 1;
}

std::string left(std::string_view s, long n) {
    if (n <= 0) return {};
    return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string right(std::string_view s, long n) {
    if (n <= 0) return {};
    auto k = std::min(s.size(), static_cast<std::size_t>(n));
    return std::string(s.substr(s.size() - k));
}

std::string mid(std::string_view s, long start, long n) {
    if (start < 1 || static_cast<std::size_t>(start) > s.size() || n == 0) return {};
    auto from = static_cast<std::size_t>(start - 1);
    return std::string(n < 0 ? s.substr(from) : s.substr(from, static_cast<std::size_t>(n)));
}

long instr(long start, std::string_view s, std::string_view what) {
    if (start < 1) start = 1;
    if (static_cast<std::size_t>(start) > s.size() + 1) return 0;
    auto pos = s.find(what, static_cast<std::size_t>(start - 1));
    return pos == std::string_view::npos ? 0 : static_cast<long>(pos + 1);
}

std::size_t char_length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += char_size_at(s, i)) ++n;
    return n;
}

std::string char_mid(std::string_view s, long start, long n) {
    if (start < 1 || n == 0) return {};
    std::size_t i = 0;
    for (long c = 1; c < start && i < s.size(); ++c) i += char_size_at(s, i);
    std::size_t j = i;
    for (long c = 0; (n < 0 || c < n) && j < s.size(); ++c) j += char_size_at(s, j);
    return std::string(s.substr(i, j - i));
}

std::string left_whole(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t k = char_size_at(s, i);
        if (i + k > n) break;
        i += k;
    }
    return std::string(s.substr(0, i));
}

std::string fit_width(std::string_view s, std::size_t width) {
    std::string out = left_whole(s, width);
    out.resize(width, ' ');
    return out;
}

std::string trim_left(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && is_blank_at(s, i)) i += s[i] == ' ' ? 1 : 2;
    return std::string(s.substr(i));
}

std::string trim_right(std::string_view s) {
    // Walk forward so that a trail byte 0x40 after a lead 0x81 is recognised for what it is.
    std::size_t end = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t k = char_size_at(s, i);
        if (!is_blank_at(s, i)) end = i + k;
        i += k;
    }
    return std::string(s.substr(0, end));
}

std::string trim(std::string_view s) { return trim_left(trim_right(s)); }

std::string upper_ascii(std::string_view s) {
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); i += char_size_at(out, i))
        if (out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 'a' + 'A');
    return out;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && upper_ascii(a) == upper_ascii(b);
}

std::string to_half_width(std::string_view s) {
    const auto& table = half_width_table();
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t k = char_size_at(s, i);
        if (k == 2) {
            auto it = table.find(static_cast<unsigned>(u(s[i]) << 8 | u(s[i + 1])));
            if (it != table.end()) {
                out += it->second;
                i += 2;
                continue;
            }
        }
        out.append(s.substr(i, k));
        i += k;
    }
    return out;
}

std::string to_full_width(std::string_view s) {
    const auto& table = full_width_table();
    std::string out;
    out.reserve(s.size() * 2);
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t k = char_size_at(s, i);
        if (k == 1) {
            // A voiced katakana first, so that its mark does not stand alone.
            if (i + 1 < s.size() && (u(s[i + 1]) == 0xDE || u(s[i + 1]) == 0xDF)) {
                auto it = table.find(std::string(s.substr(i, 2)));
                if (it != table.end()) {
                    out += it->second;
                    i += 2;
                    continue;
                }
            }
            auto it = table.find(std::string(s.substr(i, 1)));
            if (it != table.end()) {
                out += it->second;
                ++i;
                continue;
            }
        }
        out.append(s.substr(i, k));
        i += k;
    }
    return out;
}

std::string cp932_to_utf8(std::string_view s) { return convert(s, "UTF-8", "CP932"); }

std::string utf8_to_cp932(std::string_view s) { return convert(s, "CP932", "UTF-8"); }

std::string utf8_to_cp932_lossy(std::string_view utf8, std::string_view missing, bool* all) {
    std::string out;
    if (all) *all = true;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = u(utf8[i]);
        const std::size_t n = std::min<std::size_t>(lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4,
                                                    utf8.size() - i);
        try {
            out += utf8_to_cp932(utf8.substr(i, n));
        } catch (const Failure&) {
            out += missing;
            if (all) *all = false;
        }
        i += n;
    }
    return out;
}

char32_t decode_char(std::string_view s, std::size_t& i) {
    const auto& table = unicode_table();
    std::size_t k = char_size_at(s, i);
    unsigned code = k == 2 ? (u(s[i]) << 8 | u(s[i + 1])) : u(s[i]);
    if (k == 2 && !is_trail_byte(u(s[i + 1]))) {
        i += 1;
        return 0xFFFD;
    }
    i += k;
    return table[code];
}

}  // namespace platform
