// The one failure type of the program: a file or numeric failure that would otherwise
// end the program with the runtime's error message ("file not found", "overflow", ...)
// is thrown as this and caught by the main menu, which shows it and carries on.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Message text is CP932, like every string of the program.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& message);

// A field from a file or a user as a message quotes it: at most MESSAGE_FIELD_BYTES, cut on a
// character boundary and ending in "…" when cut, so that a long field never pushes the file
// name and the reason off the screen.
inline constexpr std::size_t MESSAGE_FIELD_BYTES = 40;
std::string message_field(std::string_view field);

// The numeric failures: a number beyond the range of its type; a number where text
// belongs, or text where a number belongs.
inline constexpr const char* OVERFLOW_MESSAGE = "数値が大きすぎます（オーバーフロー）";
inline constexpr const char* TYPE_MISMATCH_MESSAGE = "数値と文字列の型が合いません";

}  // namespace platform
