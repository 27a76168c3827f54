// The fixed head of every DXF drawing file (AutoCAD release 14, CP932, CR LF):
// HEADER, CLASSES, TABLES and BLOCKS, ending with the ENTITIES section left open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cadexport {

// Handle of the last entity written; the head resets it so entities start at hex 100.
inline int DXF_HANDLE = 0;

// DXF_HANDLE and everything below cadexport at their program-start values.
void restore_start_values();

inline constexpr int DXF_HEAD_LINE_COUNT = 1684;

// Names the entity and end writers must repeat exactly as the head declares them.
inline constexpr std::string_view DXF_POLYLINE_TYPE = "LWPOLYLINE";
inline constexpr std::string_view DXF_POLYLINE_SUBCLASS = "AcDbPolyline";
inline constexpr std::string_view DXF_MLINE_STYLE = "STANDARD";

// Head lines 1..1684 as element 0..1683, without line ends; the text style's font
// file is dxf_font as it stands.
std::vector<std::string> dxf_head_lines(const std::string& dxf_font);

// Resets DXF_HANDLE, defaults an empty common::DXF_FONT and common::DRAW_NAME, and
// writes the head to a new file DRAW_FOLDER + DRAW_NAME + ".dxf" as file number 8.
void AUTOCAD_DXF_HEADER();

// The two steps of AUTOCAD_DXF_HEADER, for a drawing written as one file: the resets and
// defaults, then the head written to the open file `number`.
void start_dxf_head();
void print_dxf_head(int number);

}  // namespace cadexport
