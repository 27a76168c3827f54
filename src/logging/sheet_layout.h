// What the data sheet and the calculation sheet share: their head lines, and the table
// laid out in two halves side by side with its own page counting.
#pragma once

#include <functional>
#include <string>

#include "logging/data_set.h"
#include "platform/text_file.h"

namespace logging {

// Lines after which both sheets count their pages: the text-sheet printer puts 95 lines
// on a page at 7 points.
inline constexpr int SHEET_PAGE_LINES = 95;

std::string repeated(const std::string& s, int times);

// Opens a sheet for output and writes the ten head lines both sheets share. Counts the
// arrays cannot hold are refused before anything is written.
platform::TextFile open_sheet(const std::string& path, const std::string& title, const LOGGING_DATA_SET& ds);

struct SheetTable {
    int points = 0;            // P
    int short_limit = 0;       // longest table of the short layout, in depth points
    int count = 0;             // the sheet's line count before the first table line
    std::string heading;       // written again at each page break, with the rule
    std::string rule;
    std::string gap;           // between the left and the right entry
    std::function<std::string(int)> entry;  // entry of a depth index 1..P
    std::function<std::string()> dash_entry;
};

// Writes the table lines and the closing rule to an open output file.
void write_sheet_table(platform::TextFile& file, const SheetTable& table);

}  // namespace logging
