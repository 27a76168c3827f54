// The XDF drawing file: a tagged text file for the CAD program of that format, written
// element by element while a plot on the device "XDF" is open (file number 8).
#pragma once

#include <string>

namespace cadexport {

inline constexpr int XDF_FILE_NUMBER = 8;

// Creates folder + name + ".xdf" anew with its header and leaves it open as file 8.
// The header is the portrait variant when common::PLOT_AXIS is "Y" or "C".
void ITSCADINIT(const std::string& folder, const std::string& name, const std::string& title,
                const std::string& date, const std::string& note, const std::string& author);
// Writes "[END]" and closes file 8; only then does the file replace an older one.
void ITSCADEND();

// One element each, in XDF sheet units; angles in degrees; pen 0..7 (0 counts as 7).
void ILINE(float x1, float y1, float x2, float y2, int style, int pen);
void ICIRCLE(float x, float y, float radius, float start, float end, int style, int pen);
// A width of 0 or below makes the text vertical.
void IMOJI(float x, float y, float height, float width, int pen, const std::string& text);

// Plot millimetres to XDF units: the smaller of 360 / (x2 - x1) and 250 / (y2 - y1).
void IRATIO(float x1, float y1, float x2, float y2, float& ratio);
// One plot point to XDF sheet coordinates, by common::PLOT_AXIS.
void ICHANGE(float offx, float offy, float ratio, float x, float y, float& X, float& Y);

}  // namespace cadexport
