#include "shell/logging_entry.h"

#include "logging/analysis_driver.h"

namespace shell {

LoggingEntry built_in_logging_entry() {
    return {
        [](const std::string& title, const std::string& folder, std::string& chosen) {
            logging::pick_logging_file(logging::analysis_steps(), title, folder, chosen);
        },
        [](const std::string& folder, int mode, std::string& name, std::string& key) {
            logging::MAIN_TAVRO(folder, mode, name, key);
        },
    };
}

LoggingEntry& logging_entry() {
    static LoggingEntry entry = built_in_logging_entry();
    return entry;
}

}  // namespace shell
