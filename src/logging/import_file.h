// The import file of another logging tool, folder + FILE_NAME + ".TVN": a table turned on
// its side (R rows of N columns: a count line, R caption lines, R x N value lines) and
// ten header items.
#pragma once

#include <string>

#include "logging/data_set.h"

namespace logging {

// Reads the file into the data set and shows each header item on the text screen as it
// is read. Every time caption is taken in half width. Counts beyond the data set's
// bounds, a non-number where a number stands and a file that ends early are refused with
// platform::Failure naming file and line; the data set is then unchanged.
void K_FILEIN(const std::string& folder, LOGGING_DATA_SET& ds);

}  // namespace logging
