// The DXF work file "tempDXF.$$$": one fixed-column record per line, arc and text of a
// plot on the device "DXF", kept open as file number 8 until the plot closes and then
// converted into the drawing file.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace cadexport {

inline constexpr int DXF_WORK_FILE_NUMBER = 8;
inline constexpr const char* DXF_WORK_FILE = "tempDXF.$$$";
inline constexpr std::string_view DXF_WORK_END = "END ***** ";
// The longest line the reader takes: 92 columns and a drawing's text, which comes from
// data set fields of at most 16,384 bytes.
inline constexpr std::size_t DXF_WORK_LINE_BYTES = 65536;

// Record writers: millimetres, degrees, style, colour (pen) and text as the plot got them.
// DXF_LINE adds the current common::PEN_GROUP as the width code.
void DXF_LINE(float x1, float y1, float x2, float y2, int style, int colour);
void DXF_CIRCLE(float x, float y, float radius, float start, float end, int style, int colour);
void DXF_CHAR(float x, float y, float height, float width, int code, int colour,
              const std::string& text);

// The record fields: "  ##.######^^^^" and " ####".
std::string work_real(float value);
std::string work_integer(int value);

// The plot's steps: open creates the work file anew as file 8; close writes the
// closing line record and the terminator line and closes it; remove deletes it (a
// symbolic link of that name is removed, never followed).
void open_dxf_work_file();
void close_dxf_work_file();
void remove_dxf_work_file();

// The whole work file, opened without following a symbolic link.
std::string load_dxf_work_file();

// The work file line by line, piece by piece, so converting a plot of any size takes the
// same memory. Opened, without following a symbolic link, on construction; a missing file
// is a failure, and so is a line longer than DXF_WORK_LINE_BYTES. Lines end at CR LF, LF
// or CR.
class DxfWorkReader {
public:
    DxfWorkReader();
    // The next line without its end, valid until the next call; false at the end.
    bool next_line(std::string_view& line);

private:
    platform::TextFile file_;
    std::string line_;
};

// One record read back by its columns.
struct DxfWorkRecord {
    enum class Kind { other, line, circle, text, end };
    Kind kind = Kind::other;
    float real[5] = {0, 0, 0, 0, 0};   // fields at columns 6, 21, 36, 51, 66
    int integer[3] = {0, 0, 0};        // fields at columns 81, 86, 91
    std::string_view text;             // column 93 to the end of a text record
};
// Only the fields its kind uses are read.
DxfWorkRecord read_dxf_work_record(std::string_view line);

}  // namespace cadexport
