// Illustration figures: lists of one-line records, each a drawing element (line, box,
// hatched box, circle, arc, marker, screen text, number) of 16 fields ended by "\", drawn
// on the screen preview only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace auxiliary {

// Entries 1, 2, ... hold records up to the first empty one; entry 0 is never read.
using RecordList = std::vector<std::string>;

// The lists of the figure forms: entries 0 to 2000, all empty.
constexpr int record_list_top = 2000;
RecordList new_record_list();

// A figure file fills at most this many entries, so that an empty entry always follows.
constexpr int figure_file_records = record_list_top - 1;

// The fields of a record, split at every "\" that is a character of its own (a trail byte
// 0x5C of a double-byte character is not). Text after the last "\" is one more field.
std::vector<std::string> record_fields(std::string_view record);

// Splits a record into its 16 typed fields; a missing field reads as empty, that is 0.
// Colour and line style are rounded half to even and held to the 16-bit range.
void DATAC_CHANGER(const std::string& record, std::string& kind, int& colour, int& line_style, std::string& text,
                   float& number, float& x1, float& y1, float& x2, float& y2, float& spare1, float& spare2,
                   float& cx, float& cy, float& r, float& start_angle, float& end_angle);

// Draws the list's records in order at plot point (x * scale + x_origin, y * scale + y_origin)
// on the screen only: PLOT_DEV becomes "" and stays so. A "Box2" hatches the box between its
// two corners. After "Moji" records the window's text colour is that of the last one.
void OUTDATA(float scale, float x_origin, float y_origin, const RecordList& list);

// Reads a figure file line by line into entries 1, 2, ... (at most figure_file_records);
// the entry after the last line read is emptied. A file that cannot be read is a failure.
void read_figure_file(const std::string& path, RecordList& list);

// Draws a figure file at `scale` (1.23 times that on the large screen), its origin moved by
// (x_shift, y_shift) times that scale. An empty path draws nothing.
void draw_figure_file(const std::string& path, float scale, float x_shift, float y_shift);

// Draws the figure files in entries 1..30 at full size; empty entries are skipped.
void draw_figure_files(const std::vector<std::string>& paths);

}  // namespace auxiliary
