// The graph spool file "GRAPH.$$$": a drawing on the device "PRINTER", in plot
// millimetres, for the printing subsystem. A header line, then records of five CR LF
// lines and twelve comma-separated fields:
//   "kind" / x1,y1,x2,y2 / radius,colour,pitch,height / "text" / style,pen width
// A double quote inside a text is written doubled and a control character as a blank,
// so every record keeps its five lines and reads back as it was written.
//
// While a plot writes it, the file stays open as file number 9. Whatever reads, deletes
// or replaces the file first calls flush_spool_file(); the spool reader does so itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plot {

inline constexpr const char* GRAPH_SPOOL_FILE = "GRAPH.$$$";
inline constexpr int SPOOL_FILE_NUMBER = 9;
inline constexpr std::string_view SPOOL_HEADER = " ***  temporay  graph  file *** ";
// The longest line the reader takes: a drawing's texts come from data set fields of at
// most 16,384 bytes, which a text line holds twice over even with every quote doubled.
inline constexpr std::size_t SPOOL_LINE_BYTES = 65536;

struct GRAPH_SPOOL_RECORD {
    std::string SPOOL_KIND;  // "L", "B", "B2", "C", "M", "PC", "LP", "P"
    float SPOOL_X1 = 0, SPOOL_Y1 = 0, SPOOL_X2 = 0, SPOOL_Y2 = 0;
    float SPOOL_RADIUS = 0;
    int SPOOL_COLOUR = 0;  // the preview colour, not the pen
    float SPOOL_PITCH = 0, SPOOL_HEIGHT = 0;
    std::string SPOOL_TEXT;
    int SPOOL_STYLE = 0;
    float SPOOL_PEN_WIDTH = 0;

    bool operator==(const GRAPH_SPOOL_RECORD&) const = default;
};

// A record of `kind` with its two points; every other field 0 or empty.
GRAPH_SPOOL_RECORD spool_record(std::string kind, float x1 = 0, float y1 = 0, float x2 = 0, float y2 = 0);

// The five lines of a record, without line ends.
std::vector<std::string> spool_lines(const GRAPH_SPOOL_RECORD& record);

// Creates the spool file anew holding only its header line.
void create_spool_file();
// Appends one record to the spool file, opening it for appending when it is not open
// yet. Only the printer device (plot_device.h) writes records.
void append_spool_record(const GRAPH_SPOOL_RECORD& record);
// Writes what is buffered and closes the spool file when it is open; the next record
// opens it again. The plot's close and the cleanup after a failure call it too.
void flush_spool_file();

// Reading the spool back: open_spool_input flushes the writer, opens `path` for input as
// file `number` and skips the header line; read_spool_record reads the next record and
// returns false at the end of the file. The caller closes the file. A record that is
// not five lines of the right fields is a failure naming the file and line.
void open_spool_input(int number, const std::string& path = GRAPH_SPOOL_FILE);
bool read_spool_record(int number, GRAPH_SPOOL_RECORD& record);

}  // namespace plot
