// Printing a text file as a paginated listing: a title at the top right, double rules
// above and below a fixed number of lines in a fixed-pitch font, and the page number.
// The page geometry follows from the one font size given.
#pragma once

#include <string>

#include "platform/printer.h"

namespace printing {

// The height in mm of a font size in points, an inch taken as 25 mm.
float font_height(int font_size);

// Page geometry for a font size in points and a left rule end x0 in 0.1 mm.
struct SheetGeometry {
    float h = 0;       // font_height of the size
    int lines = 0;     // file lines per page (n)
    int margin = 0;    // blanks before every line (m)
    int columns = 0;   // half-width characters up to the right rule end, less 2 (c)
    int footer = 0;    // blanks that start the footer (f)
};
// A font size below 1 is a failure; n >= 1, m >= 0 and f >= 0 whatever the size.
SheetGeometry sheet_geometry(int font_size, int x0);

// Prints folder + file_name, one job named "PRINT"; an empty printer name is the default
// printer. An empty file gives a document without pages, which submits no job. Where the
// printout went is in the result.
platform::PrintResult PRINTER_OUT0(const std::string& folder, const std::string& file_name, const std::string& title,
                                   const std::string& printer_name, int font_size);
// The same without a title, with the rules from x 180 and the file name in the footer.
platform::PrintResult PRINTER_OUT1(const std::string& folder, const std::string& file_name,
                                   const std::string& printer_name, int font_size);

}  // namespace printing
