// What the logging data files have in common: where a data set's file lies in the data
// folder, which names may become file names, and how a file that cannot be taken is refused.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace logging {

inline constexpr int INTEGER_MIN = -32768;  // an INTEGER field of a file
inline constexpr int INTEGER_MAX = 32767;

// The picture of the header screen's file-name item. Its line editor keeps one byte less
// than the picture is wide, and the picker takes every name that fits.
inline constexpr std::string_view FILE_NAME_PICTURE = "  &          &";
inline constexpr std::size_t MAX_FILE_NAME_BYTES = FILE_NAME_PICTURE.size() - 1;

// Longest lines the data file readers take; a longer line is refused before it is read,
// so a file no reader could take never fills the memory. A .TVN line holds at most its ten
// header items: about 320 bytes of texts the header screen holds, 4096 leave room for
// other tools. A .TVZ line holds at most two such items of an import (the survey name) or
// one of a .TVZ, and "TAVRO.OP" a .TVZ's company line.
inline constexpr std::size_t IMPORT_LINE_BYTES = 4096;
inline constexpr std::size_t NATIVE_LINE_BYTES = 16384;

// folder + the entry listed for base name + "." + extension, the one spelt exactly so
// preferred, else one that differs only in letter case; "" when none is listed.
std::string listed_data_file(const std::string& folder, const std::string& base_name,
                             const std::string& extension);

// Refuses, with platform::Failure, a base name that must not become part of a path.
void require_plain_base_name(const std::string& base_name);

// The file a data set of that base name is read from: the listed entry, else the name
// as given (which then fails to open). The base name must be plain.
std::string data_file_to_read(const std::string& folder, const std::string& base_name,
                              const std::string& extension);

// Opens `path` with lines of at most max_line bytes and lets `read` take what it wants.
// Any failure is thrown again saying that the file was refused.
void read_data_file(const std::string& path, std::size_t max_line,
                    const std::function<void(platform::TextFile&)>& read);

// Refuses the open input file: names it, the line last read and the reason.
[[noreturn]] void refuse_line(const platform::TextFile& in, const std::string& reason);

// A whole number of a count field in lowest..highest, else the line is refused.
int count_in_range(const platform::TextFile& in, const std::string& text, const std::string& label, int lowest,
                   int highest);
// A report-day count: as count_in_range up to the header screen's limit, and above it
// refused as the header screen refuses it.
int report_day_count(const platform::TextFile& in, const std::string& text);
// The number of a field that must hold one, else the line is refused.
float number_in_field(const platform::TextFile& in, const std::string& text, const std::string& label);

}  // namespace logging
