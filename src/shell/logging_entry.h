// The two entries of the logging analysis that the main menu calls; tests put their own
// in place.
#pragma once

#include <functional>
#include <string>

namespace shell {

struct LoggingEntry {
    // Title, data folder, chosen file name with its extension ("" for none).
    std::function<void(const std::string&, const std::string&, std::string&)> FSELECT_TAV;
    // Data folder, mode (0 new, 1 TVN import, 2 TVZ data), base name, ending key.
    std::function<void(const std::string&, int, std::string&, std::string&)> MAIN_TAVRO;
};

// What the main menu calls; the analysis with its program-wide steps until replaced.
LoggingEntry& logging_entry();
LoggingEntry built_in_logging_entry();

}  // namespace shell
