// The graph spool file "GRAPH.$$$": a drawing on the device "PRINTER", in plot
// millimetres, for the printing subsystem. A header line, then records of five CR LF
// lines and twelve comma-separated fields:
//   "kind" / x1,y1,x2,y2 / radius,colour,size,height / "text" / style,weight
// A double quote inside a text is written doubled, so the record stays aligned.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plot {

inline constexpr const char* GRAPH_SPOOL_FILE = "GRAPH.$$$";
inline constexpr int SPOOL_FILE_NUMBER = 9;
inline constexpr std::string_view SPOOL_HEADER = " ***  temporay  graph  file *** ";

struct SpoolRecord {
    std::string kind;  // "L", "B", "B2", "C", "M", "PC", "LP", "P"
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float radius = 0;
    int colour = 0;  // the preview colour, not the pen
    float size = 0, height = 0;
    std::string text;
    int style = 0;
    float weight = 0;
};

// The five lines of a record, without line ends.
std::vector<std::string> spool_lines(const SpoolRecord& record);

// Creates the spool file anew holding only its header line.
void create_spool_file();
// Writes one record to the open file `number`.
void write_spool_record(int number, const SpoolRecord& record);
// Opens the spool file for appending as file 9, writes one record, closes it. Callers
// write only while common::PLOT_DEV is "PRINTER".
void append_spool_record(const SpoolRecord& record);

}  // namespace plot
