#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

#include "platform/cp932.h"
#include "platform/failure.h"

namespace platform {

namespace {

constexpr int single_digits = 6;
constexpr int double_digits = 15;

// A positive decimal d[0].d[1]...d[n-1] x 10^exp without trailing zeros; n == 0 is zero.
struct Decimal {
    char d[40];
    int n = 0;
    int exp = 0;
};

void strip_zeros(Decimal& x) {
    while (x.n > 0 && x.d[x.n - 1] == '0') --x.n;
    if (x.n == 0) x.exp = 0;
}

// Reads the "d.ddde+XX" text of std::to_chars in scientific form.
void parse_scientific(const char* first, const char* last, Decimal& x) {
    x.n = 0;
    const char* p = first;
    for (; p < last && *p != 'e'; ++p)
        if (*p != '.' && x.n < static_cast<int>(sizeof x.d)) x.d[x.n++] = *p;
    int e = 0;
    bool negative = false;
    if (p < last) ++p;
    if (p < last && (*p == '+' || *p == '-')) negative = *p++ == '-';
    for (; p < last; ++p) e = e * 10 + (*p - '0');
    x.exp = negative ? -e : e;
    strip_zeros(x);
}

// Keeps `keep` significant digits, rounding half away from zero on the decimal digits.
void round_digits(Decimal& x, int keep) {
    if (keep >= x.n) return;
    if (keep < 0) { x.n = 0; x.exp = 0; return; }
    const bool up = x.d[keep] >= '5';
    x.n = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && x.d[i] == '9') x.d[i--] = '0';
        if (i >= 0) {
            ++x.d[i];
        } else {
            x.d[0] = '1';
            x.n = 1;
            ++x.exp;
        }
    }
    strip_zeros(x);
}

// True when 2 * a * 10^s is an odd integer: a lies exactly halfway between two
// neighbours at the digit of weight 10^-s. a is positive and finite.
bool is_exact_half(double a, int s) {
    int e2 = 0;
    const double f = std::frexp(a, &e2);
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    int k = e2 - 53;
    while ((m & 1) == 0) { m >>= 1; ++k; }
    if (k != -(s + 1)) return false;
    if (s >= 0) return true;
    std::uint64_t five = 1;
    for (int t = 0; t < -s; ++t) {
        if (five > m / 5) return false;
        five *= 5;
    }
    return m % five == 0;
}

// The exact binary value a (> 0, finite) rounded half away from zero to `digits`
// significant digits, as many as a Decimal holds; a wider picture shows zeros beyond
// them. to_chars rounds exact ties to even, so ties are redone here.
Decimal exact_rounded(double a, int digits) {
    constexpr int most = sizeof Decimal::d;
    digits = std::min(digits, most);
    char buf[most + 8];  // "d." + one digit more than kept (for a tie) + "e-324"
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, digits - 1);
    Decimal x;
    parse_scientific(buf, r.ptr, x);
    if (is_exact_half(a, digits - 1 - x.exp)) {
        // With one digit more the tie is printed exactly, ending in 5.
        r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, digits);
        parse_scientific(buf, r.ptr, x);
        round_digits(x, digits);
    }
    return x;
}

// Reads the "ddd.ddd" text of std::to_chars in fixed form. Digits beyond the capacity
// are dropped: no picture is that wide.
void parse_fixed(const char* first, const char* last, Decimal& x) {
    x.n = 0;
    x.exp = 0;
    const long int_len = std::find(first, last, '.') - first;
    long pos = 0;  // digits seen, the point not counted
    bool significant = false;
    for (const char* p = first; p < last; ++p) {
        if (*p == '.') continue;
        if (!significant && *p == '0') {
            ++pos;
            continue;
        }
        if (!significant) {
            significant = true;
            x.exp = static_cast<int>(pos < int_len ? int_len - 1 - pos : int_len - pos - 1);
        }
        if (x.n < static_cast<int>(sizeof x.d)) x.d[x.n++] = *p;
        ++pos;
    }
    strip_zeros(x);
}

// The exact binary value a (>= 0, finite) rounded half away from zero to `decimals`
// places after the point; to_chars rounds exact ties to even, so ties are redone here.
Decimal exact_fixed(double a, int decimals) {
    Decimal x;
    if (a == 0) return x;
    char small[400];
    std::string large;
    char* buf = small;
    std::size_t size = sizeof small;
    if (static_cast<std::size_t>(decimals) + 330 > size) {
        large.resize(static_cast<std::size_t>(decimals) + 330);
        buf = large.data();
        size = large.size();
    }
    auto r = std::to_chars(buf, buf + size, a, std::chars_format::fixed, decimals);
    parse_fixed(buf, r.ptr, x);
    if (is_exact_half(a, decimals)) {
        r = std::to_chars(buf, buf + size, a, std::chars_format::fixed, decimals + 1);
        parse_fixed(buf, r.ptr, x);
        round_digits(x, x.exp + 1 + decimals);
    }
    return x;
}

// A small text built in place, so plain number text needs no heap memory of its own.
class Buffer {
public:
    void push(char c) { b_[n_++] = c; }
    void append(const char* first, const char* last) { while (first != last) push(*first++); }
    void fill(std::size_t count, char c) { while (count-- > 0) push(c); }
    std::string str() const { return std::string(b_, n_); }
private:
    char b_[48];
    std::size_t n_ = 0;
};

template <class Out>
void append_exponent(Out& out, char letter, int e, int min_digits) {
    char buf[8];
    auto r = std::to_chars(buf, buf + sizeof buf, e < 0 ? -e : e);
    const char sign = e < 0 ? '-' : '+';
    if constexpr (std::is_same_v<Out, std::string>) {
        out += letter;
        out += sign;
        for (int len = static_cast<int>(r.ptr - buf); len < min_digits; ++len) out += '0';
        out.append(buf, r.ptr);
    } else {
        out.push(letter);
        out.push(sign);
        for (int len = static_cast<int>(r.ptr - buf); len < min_digits; ++len) out.push('0');
        out.append(buf, r.ptr);
    }
}

void check_finite(double v) {
    if (!std::isfinite(v)) fail(OVERFLOW_MESSAGE);
}

std::string plain_text(double v, int digits, char letter, int exp_digits) {
    check_finite(v);
    if (v == 0) return " 0";
    Buffer out;
    out.push(v < 0 ? '-' : ' ');
    const Decimal x = exact_rounded(std::fabs(v), digits);
    const int e = x.exp;
    if (e >= 0 && e < digits) {
        for (int i = 0; i <= e; ++i) out.push(i < x.n ? x.d[i] : '0');
        if (x.n > e + 1) {
            out.push('.');
            out.append(x.d + e + 1, x.d + x.n);
        }
    } else if (e < 0 && -e - 1 + x.n <= digits) {
        out.push('.');
        out.fill(static_cast<std::size_t>(-e - 1), '0');
        out.append(x.d, x.d + x.n);
    } else {
        out.push(x.d[0]);
        if (x.n > 1) {
            out.push('.');
            out.append(x.d + 1, x.d + x.n);
        }
        append_exponent(out, letter, e, exp_digits);
    }
    return out.str();
}

// ---- Pictures -------------------------------------------------------------------

// One piece of a picture: literal bytes, a numeric field or an "&...&" text field.
struct Piece {
    enum Kind { literal, number, text } kind = literal;
    std::size_t begin = 0, end = 0;  // literal bytes of the pattern
    int int_positions = 0;           // "#" and "," before the point
    int decimals = 0;                // "#" after the point
    bool point = false;
    bool grouping = false;
    bool exponent = false;
    std::size_t width = 0;           // text field
};

bool is_hash(std::string_view p, std::size_t i) { return i < p.size() && p[i] == '#'; }

// Reads the field starting at i (a "#", or a "." before a "#"), leaving i after it.
Piece read_number_field(std::string_view p, std::size_t& i) {
    Piece f;
    f.kind = Piece::number;
    while (i < p.size()) {
        if (p[i] == '#') {
            ++f.int_positions;
        } else if (p[i] == ',' && f.int_positions > 0 && is_hash(p, i + 1)) {
            ++f.int_positions;
            f.grouping = true;
        } else {
            break;
        }
        ++i;
    }
    if (i < p.size() && p[i] == '.') {
        f.point = true;
        ++i;
        while (is_hash(p, i)) {
            ++f.decimals;
            ++i;
        }
    }
    if (p.substr(i, 4) == "^^^^") {
        f.exponent = true;
        i += 4;
    }
    return f;
}

std::vector<Piece> parse_picture(std::string_view p) {
    std::vector<Piece> pieces;
    std::size_t i = 0, literal_start = 0;
    auto flush_literal = [&](std::size_t end) {
        if (end > literal_start) pieces.push_back({Piece::literal, literal_start, end});
    };
    while (i < p.size()) {
        const char c = p[i];
        if (c == '#' || (c == '.' && is_hash(p, i + 1))) {
            flush_literal(i);
            pieces.push_back(read_number_field(p, i));
            literal_start = i;
        } else if (c == '&') {
            std::size_t j = i + 1;
            while (j < p.size() && p[j] == ' ') ++j;
            if (j < p.size() && p[j] == '&') {
                flush_literal(i);
                Piece f;
                f.kind = Piece::text;
                f.width = j + 1 - i;
                pieces.push_back(f);
                i = j + 1;
                literal_start = i;
            } else {
                ++i;
            }
        } else {
            i += char_size_at(p, i);
        }
    }
    flush_literal(p.size());
    return pieces;
}

// A parsed picture, kept for the next calls with the same pattern: a drawing or a sheet
// formats every record through the same few patterns.
struct ParsedPicture {
    std::string pattern;
    std::vector<Piece> pieces;
    bool has_field = false;
};

const ParsedPicture& parsed_picture(std::string_view pattern) {
    constexpr std::size_t slots = 8;
    thread_local ParsedPicture cache[slots];
    thread_local std::size_t next_slot = 0;
    for (const ParsedPicture& p : cache)
        if (!p.pieces.empty() && p.pattern == pattern) return p;
    ParsedPicture& p = cache[next_slot];
    next_slot = (next_slot + 1) % slots;
    p.pattern.assign(pattern);
    p.pieces = parse_picture(pattern);
    p.has_field = false;
    for (const Piece& piece : p.pieces) p.has_field = p.has_field || piece.kind != Piece::literal;
    return p;
}

template <class T>
std::string plain_of(T v) {
    if constexpr (std::is_same_v<T, float>) return single_text(v);
    else return double_text(v);
}

template <class T>
void format_fixed(std::string& out, const Piece& f, T v) {
    const Decimal x = exact_fixed(std::fabs(v), f.decimals);
    const bool negative = v < 0 && x.n > 0;

    char int_digits[420];  // a DOUBLE's integer digits with separators
    int int_len = 0;
    for (int i = 0; i <= x.exp && x.n > 0; ++i) {
        if (f.grouping && i > 0 && (x.exp + 1 - i) % 3 == 0) int_digits[int_len++] = ',';
        int_digits[int_len++] = i < x.n ? x.d[i] : '0';
    }
    int used = int_len + (negative ? 1 : 0);
    const bool zero_before_point = int_len == 0 && used + 1 <= f.int_positions;
    if (zero_before_point) ++used;
    if (used > f.int_positions) {
        out += '%';
        out += plain_of(v);
        return;
    }
    out.append(static_cast<std::size_t>(f.int_positions - used), ' ');
    if (negative) out += '-';
    if (zero_before_point) out += '0';
    out.append(int_digits, int_digits + int_len);
    if (f.point) {
        out += '.';
        for (int j = 1; j <= f.decimals; ++j) {
            const int i = x.n > 0 ? x.exp + j : -1;
            out += i >= 0 && i < x.n ? x.d[i] : '0';
        }
    }
}

template <class T>
void format_exponent(std::string& out, const Piece& f, T v) {
    const int before = f.int_positions > 0 ? f.int_positions - 1 : 0;  // the first "#" holds the sign
    const int digits = before + f.decimals;
    Decimal x;
    if (digits > 0 && v != 0) x = exact_rounded(std::fabs(v), digits);
    const bool negative = v < 0 && x.n > 0;
    if (digits == 0 || (negative && f.int_positions == 0)) {
        out += '%';
        out += plain_of(v);
        return;
    }
    const int shown_exp = x.n > 0 ? x.exp - before + 1 : 0;
    if (shown_exp >= 100 || shown_exp <= -100) out += '%';
    if (f.int_positions > 0) out += negative ? '-' : ' ';
    for (int i = 0; i < digits; ++i) {
        if (i == before) out += '.';
        out += i < x.n ? x.d[i] : '0';
    }
    if (f.point && f.decimals == 0) out += '.';
    append_exponent(out, std::is_same_v<T, float> ? 'E' : 'D', shown_exp, 2);
}

template <class T>
void format_number(std::string& out, const Piece& f, T v) {
    check_finite(v);
    if (f.exponent) format_exponent(out, f, v);
    else format_fixed(out, f, v);
}

void format_value(std::string& out, const Piece& f, const PictureValue& value) {
    if (f.kind == Piece::text) {
        const auto* s = std::get_if<std::string>(&value);
        if (!s) fail(TYPE_MISMATCH_MESSAGE);
        out += fit_width(*s, f.width);
    } else if (const auto* s = std::get_if<float>(&value)) {
        format_number(out, f, *s);
    } else if (const auto* d = std::get_if<double>(&value)) {
        format_number(out, f, *d);
    } else {
        fail(TYPE_MISMATCH_MESSAGE);
    }
}

std::string plain_value(const PictureValue& value) {
    if (const auto* s = std::get_if<float>(&value)) return single_text(*s);
    if (const auto* d = std::get_if<double>(&value)) return double_text(*d);
    return std::get<std::string>(value);
}

// ---- Text to number -------------------------------------------------------------

struct Scanned {
    bool found = false;
    bool negative = false;
    std::size_t mantissa_begin = 0, mantissa_end = 0;  // digits and point
    std::size_t exp_begin = 0, exp_end = 0;            // sign and digits after the letter
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

Scanned scan_number(std::string_view s) {
    Scanned r;
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) r.negative = s[i++] == '-';
    r.mantissa_begin = i;
    bool digit = false, point = false;
    for (; i < s.size(); ++i) {
        if (is_digit(s[i])) digit = true;
        else if (s[i] == '.' && !point) point = true;
        else break;
    }
    r.mantissa_end = r.exp_begin = r.exp_end = i;
    r.found = digit;
    if (!digit) return r;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && is_digit(s[j])) {
            while (j < s.size() && is_digit(s[j])) ++j;
            r.exp_begin = i + 1;
            r.exp_end = j;
        }
    }
    return r;
}

// Decimal exponent of the leading digit, enough to tell an overflow from an underflow.
long magnitude(std::string_view s, const Scanned& r) {
    long integer_digits = 0, zeros_after_point = 0;
    bool point = false, nonzero = false;
    for (std::size_t i = r.mantissa_begin; i < r.mantissa_end && !(point && nonzero); ++i) {
        if (s[i] == '.') point = true;
        else if (s[i] != '0' || nonzero) { nonzero = true; if (!point) ++integer_digits; }
        else if (point) ++zeros_after_point;
    }
    long e = 0;
    for (std::size_t i = r.exp_begin; i < r.exp_end; ++i)
        if (is_digit(s[i]) && e < 100000000) e = e * 10 + (s[i] - '0');
    if (r.exp_end > r.exp_begin && s[r.exp_begin] == '-') e = -e;
    return (integer_digits > 0 ? integer_digits - 1 : -zeros_after_point - 1) + e;
}

// The largest value as the plain number text writes it, read back at a wider precision.
template <class T>
long double largest_written() {
    static const long double limit = [] {
        const std::string t = std::is_same_v<T, float> ? single_text(std::numeric_limits<float>::max())
                                                       : double_text(std::numeric_limits<double>::max());
        std::string e = t.substr(1);
        for (char& c : e)
            if (c == 'D') c = 'e';
        long double v = 0;
        std::from_chars(e.data(), e.data() + e.size(), v);
        return v;
    }();
    return limit;
}

template <class T>
std::optional<T> read_number(std::string_view s) {
    const Scanned r = scan_number(s);
    if (!r.found) return T(0);
    // The mantissa and the exponent, with "D" read as "e".
    const std::size_t mantissa = r.mantissa_end - r.mantissa_begin;
    const std::size_t exponent = r.exp_end - r.exp_begin;
    char small[64];
    std::string large;
    char* text = small;
    if (mantissa + exponent + 1 > sizeof small) {
        large.resize(mantissa + exponent + 1);
        text = large.data();
    }
    std::memcpy(text, s.data() + r.mantissa_begin, mantissa);
    std::size_t len = mantissa;
    if (exponent > 0) {
        text[len++] = 'e';
        std::memcpy(text + len, s.data() + r.exp_begin, exponent);
        len += exponent;
    }
    T v = 0;
    const auto res = std::from_chars(text, text + len, v);
    if (res.ec == std::errc::result_out_of_range || !std::isfinite(v)) {
        if (magnitude(s, r) > 0) {
            // The largest values are written rounded up past the type's range; such a
            // text still reads back as the largest value.
            long double wide = 0;
            const auto w = std::from_chars(text, text + len, wide);
            if (w.ec != std::errc() || wide > largest_written<T>()) return std::nullopt;
            v = std::numeric_limits<T>::max();
        } else {
            v = 0;
        }
    }
    return r.negative ? -v : v;
}

}  // namespace

std::string single_text(float v) { return plain_text(v, single_digits, 'E', 2); }

std::string double_text(double v) { return plain_text(v, double_digits, 'D', 3); }

std::string integer_text(long long v) {
    char buf[24];
    buf[0] = v < 0 ? '-' : ' ';
    const unsigned long long magnitude =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    const auto r = std::to_chars(buf + 1, buf + sizeof buf, magnitude);
    return std::string(buf, r.ptr);
}

namespace {

std::string format_picture(std::string_view pattern, const PictureValue* values, std::size_t count) {
    std::string out;
    if (pattern.empty()) {
        for (std::size_t k = 0; k < count; ++k) out += plain_value(values[k]);
        return out;
    }
    const ParsedPicture& parsed = parsed_picture(pattern);
    if (pattern.size() + 8 > out.capacity()) out.reserve(pattern.size() + 8);
    std::size_t next = 0;
    // Without values left the picture stops at its next field.
    do {
        for (const Piece& p : parsed.pieces) {
            if (p.kind == Piece::literal) {
                out.append(pattern.substr(p.begin, p.end - p.begin));
            } else {
                if (next == count) return out;
                format_value(out, p, values[next++]);
            }
        }
    } while (parsed.has_field && next < count);
    return out;
}

}  // namespace

std::string picture(std::string_view pattern, const std::vector<PictureValue>& values) {
    return format_picture(pattern, values.data(), values.size());
}

std::string picture(std::string_view pattern, float v) {
    const PictureValue value{v};
    return format_picture(pattern, &value, 1);
}
std::string picture(std::string_view pattern, double v) {
    const PictureValue value{v};
    return format_picture(pattern, &value, 1);
}
std::string picture(std::string_view pattern, int v) { return picture(pattern, static_cast<double>(v)); }
std::string picture(std::string_view pattern, const std::string& text) {
    const PictureValue value{text};
    return format_picture(pattern, &value, 1);
}

namespace {

template <class T>
T in_range(std::optional<T> v) {
    if (!v) fail(OVERFLOW_MESSAGE);
    return *v;
}

}  // namespace

double val(std::string_view s) { return in_range(read_number<double>(s)); }

float val_single(std::string_view s) { return in_range(read_number<float>(s)); }

std::optional<double> try_val(std::string_view s) { return read_number<double>(s); }

std::optional<float> try_val_single(std::string_view s) { return read_number<float>(s); }

std::optional<int> try_val_integer(std::string_view s) {
    const std::optional<double> v = read_number<double>(s);
    return v ? try_to_integer(*v) : std::nullopt;
}

bool starts_with_number(std::string_view s) { return scan_number(s).found; }

std::optional<int> try_to_integer(double v) {
    const double n = std::nearbyint(v);  // the default rounding mode: halves to even
    if (!(n >= -32768 && n <= 32767)) return std::nullopt;
    return static_cast<int>(n);
}

int to_integer(double v) { return in_range(try_to_integer(v)); }

}  // namespace platform