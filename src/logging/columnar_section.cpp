#include "logging/columnar_section.h"

namespace logging {

// The borehole log file search and the section patterns are not drawn yet: the pattern
// and geology columns stay empty.
void draw_columnar_section(const std::string&, const LOGGING_DATA_SET&, DrawingContext&) {}

}  // namespace logging
