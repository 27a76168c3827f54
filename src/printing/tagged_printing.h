// Printing a text file whose lines carry a three-letter tag: page starts and ends,
// captions, data lines and rules. Rules are drawn, not printed; each page gets the
// caller's heading and a page number between dashes.
#pragma once

#include <string>

namespace printing {

// Prints folder + file_name; heading and caption are printed from their sixth character.
// rule_length in 0.1 mm; the footer's top lies footer_line + 11.5 lines below the top line.
void PRINTER_OUT3(const std::string& folder, const std::string& file_name, const std::string& printer_name,
                  const std::string& page_heading, const std::string& caption, float rule_length, int footer_line,
                  int font_size);

}  // namespace printing
