// The picker of a logging file of the data folder: import files (".TVN") first, then
// native data files (".TVZ"), each group sorted by name without regard to case.
#pragma once

#include <string>

namespace logging {

// Lists the folder's logging files and gives the picked one as base name + ".TVN" or
// ".TVZ" (upper case, whatever the case on disk), or "" for a row after the files and
// when the folder holds none (after the no-file screen). Entries with an empty base name
// and entries that are no plain files are not listed. A base name that cannot become a
// data set's name (longer than the header screen's file-name item holds, not a plain name,
// or with a blank at either end) is refused with a message, and the table comes back on a
// cleared screen.
void FSELECT_TAV(const std::string& title, const std::string& folder, std::string& chosen);

}  // namespace logging
