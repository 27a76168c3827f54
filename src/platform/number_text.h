// Numbers as text: the plain number text of every file and screen, number pictures
// ("#", ".", ",", "^^^^", "&...&" and literal text), and text-to-number conversion.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// Plain number text: " 5", "-2.5", " .25", " 1E+06" (6 significant digits for SINGLE),
// " 1D+016" (15 for DOUBLE), integers in full. Zero, -0 included, is " 0". The exact
// binary value is rounded half away from zero. Infinity or NaN throws Failure(OVERFLOW_MESSAGE).
std::string single_text(float v);
std::string double_text(double v);
std::string integer_text(long long v);

// One value handed to a picture: a SINGLE, a DOUBLE or a text for an "&...&" field.
using PictureValue = std::variant<float, double, std::string>;

// Formats the values through the picture, field by field; the picture is used again
// from its start when values remain, and output stops at the first field left without a
// value. Literal text is written as it stands, also after the last field. A number too
// wide for its field gives "%" + its plain number text. Numbers round half away from zero
// on their exact binary value (2.675f, 2.67499995..., with "#.##" is "2.67"; 2.125 is
// "2.13"). An empty pattern gives
// the plain number text. A number for a text field, or a text for a numeric field,
// throws Failure(TYPE_MISMATCH_MESSAGE); infinity or NaN throws Failure(OVERFLOW_MESSAGE).
std::string picture(std::string_view pattern, const std::vector<PictureValue>& values);
std::string picture(std::string_view pattern, float v);
std::string picture(std::string_view pattern, double v);
std::string picture(std::string_view pattern, int v);  // an INTEGER, formatted as a DOUBLE
std::string picture(std::string_view pattern, const std::string& text);

// Text to number: leading blanks skipped, stops at the first character that cannot
// continue the number; no number gives 0. "D" and "E" exponents are both read. The
// decimal text is rounded once, to DOUBLE or to SINGLE; beyond their range it throws
// Failure(OVERFLOW_MESSAGE).
double val(std::string_view s);
float val_single(std::string_view s);

// The same conversions where a number out of range is an answer, not a failure: nothing
// where val or val_single would throw. Text without a number still reads as 0.
std::optional<double> try_val(std::string_view s);
std::optional<float> try_val_single(std::string_view s);
// to_integer(val(s)), nothing where either would throw.
std::optional<int> try_val_integer(std::string_view s);

// True when s, after leading blanks, starts with a number (val would read something).
bool starts_with_number(std::string_view s);

// An INTEGER from a number: the nearest integer, halves to even (2.5 gives 2, 7.5 gives 8).
// Outside -32768..32767, and for NaN, throws Failure(OVERFLOW_MESSAGE).
int to_integer(double v);
std::optional<int> try_to_integer(double v);  // nothing where to_integer would throw

}  // namespace platform