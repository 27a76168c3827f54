// The columnar section of the first drawing: the borehole log file (".BOR", written by
// another tool into the data folder) whose identifier matches the data set's name, drawn
// as layer patterns, edge strips and geology names beside the depth scale.
#pragma once

#include <string>

namespace logging {

// Where the section goes on the sheet: column edges and the depth scale, in millimetres.
struct ColumnarLayout {
    float pattern_left = 6, pattern_right = 14;
    float geology_left = 14, geology_right = 22;
    float depth_top_y = 171;  // y of depth 0
    float mm_per_metre = 0;
};

// The first .BOR file of the folder whose identifier field, upper-cased, equals the name
// trimmed and upper-cased: BOR_SERCH2 compares the second identifier, BOR_SERCH4 the
// first, BOR_SERCH3 the fourth. BOR_SERCH1 compares the third by its prefix rule and
// upper-cases the caller's name in place. found_file is a base name, valid when found is 1.
// Files that cannot be read, or end before the identifiers, are passed over.
void BOR_SERCH1(const std::string& folder, std::string& name, std::string& found_file, int& found);
void BOR_SERCH2(const std::string& folder, const std::string& name, std::string& found_file, int& found);
void BOR_SERCH3(const std::string& folder, const std::string& name, std::string& found_file, int& found);
void BOR_SERCH4(const std::string& folder, const std::string& name, std::string& found_file, int& found);

// Draws the section of the data set named file_name, when a .BOR file matches it. A
// damaged file draws what it holds up to its first missing or unreadable field.
void DRAW_COLUMNAR_SECTION(const std::string& folder, const std::string& file_name, const ColumnarLayout& layout);

}  // namespace logging
