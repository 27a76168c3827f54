// The end of a DXF drawing file: the ENTITIES section closed, the OBJECTS section,
// "EOF" and a comment trailer with the drawing's identity.
#pragma once

#include <string>
#include <vector>

namespace cadexport {

inline constexpr int DXF_END_LINE_COUNT = 99;

// The 99 lines, without line ends.
std::vector<std::string> dxf_end_lines(const std::string& title, const std::string& date,
                                       const std::string& note, const std::string& author);

// Writes them to the open file `number`.
void print_dxf_end(int number, const std::string& title, const std::string& date, const std::string& note,
                   const std::string& author);

// Appends them to DRAW_FOLDER + DRAW_NAME + ".dxf" (file number 8, opened and closed here).
void AUTOCAD_DXF_END(const std::string& title, const std::string& date, const std::string& note,
                     const std::string& author);

}  // namespace cadexport
