// The entity writers of the DXF drawing file: each appends one entity to the open
// file number 8 under the next handle (DXF_HANDLE + 1).
#pragma once

#include <string>
#include <vector>

namespace cadexport {

inline constexpr int DXF_FILE_NUMBER = 8;

// An LWPOLYLINE of the points at indexes 1..count of x and y (index 0 is not read).
// count beyond the arrays is a Failure.
void AUTOCAD_LINE(int style, int colour, int count, const std::vector<float>& x,
                  const std::vector<float>& y, int width);
// An ARC; angles in degrees, a full circle 0..360 is written as 0..359.99.
void AUTOCAD_CIRCLE(float x, float y, float radius, float start, float end, int style,
                    int colour);
// A TEXT on layer "LAY08"; the fifth argument is not used.
void AUTOCAD_CHAR(float x, float y, float height, float width, int unused, int colour,
                  const std::string& text);

}  // namespace cadexport
