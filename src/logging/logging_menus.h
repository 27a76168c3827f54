// The logging menu and its loop: existing data, new data, data folder, return. The same
// entries as the main menu without its options; an alternative entry into the analysis.
#pragma once

#include <functional>
#include <string>

namespace logging {

// One analysis run: data folder, mode (0 new, 1 import file, 2 native file), base name,
// ending key.
using AnalysisRun = std::function<void(const std::string&, int, std::string&, std::string&)>;

// Shows the logging menu once; choice is 1..4.
void INPUT_TAVRO_MENU(int& choice);

// Runs the logging menu until item 4, or until item 1 gives no file. The folder is read
// from DRIVE.OP at entry and replaced (and DRIVE.OP rewritten) when the user picks
// another; a DRIVE.OP that is missing or names no data folder is a failure. `run` is the
// analysis.
void MENUMAIN_TAVRO(std::string& folder, const AnalysisRun& run);

}  // namespace logging
