// The conversion of the DXF work file into the DXF drawing file at the close of a plot.
#pragma once

#include <string_view>

namespace cadexport {

// Shown on a cleared screen while the conversion runs (text colour 6, row 2, column 2).
inline constexpr std::string_view DXF_CHANGE_MESSAGE = "  DXF CHANGE  >>> ";

// Reads "tempDXF.$$$" and writes DRAW_FOLDER + DRAW_NAME + ".dxf" complete: the head,
// runs of connected lines as polylines, arcs and texts, and the end, all into one
// temporary file that replaces the old drawing when complete. A DRAW_NAME that is not a
// plain file name is refused before anything is written; a failure leaves the old
// drawing as it was.
void AUTOCAD_CHANGE();

}  // namespace cadexport
