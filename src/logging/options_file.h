// The logging options file "TAVRO.OP" of a data folder: output method, company name,
// company information and depth pitch of the last completed run, which a new or
// imported data set starts with. Four comma-separated lines: three quoted texts and
// the pitch as plain number text without a blank (".25").
#pragma once

#include <string>

#include "logging/data_set.h"

namespace logging {

inline const std::string LOGGING_OPTIONS_FILE = "TAVRO.OP";
inline const std::string DEFAULT_OUTPUT_METHOD = "CONS:";
inline const std::string DEFAULT_COMPANY_NAME = "（有）タルボキネトリクス";
inline const std::string DEFAULT_COMPANY_INFO = "Ｅ－ｍａｉｌ：info@example.com";
inline constexpr float DEFAULT_DEPTH_PITCH = 0.25f;

// OUTPUT_METHOD, COMPANY_NAME, COMPANY_INFO and DEPTH_PITCH take the defaults.
void set_default_logging_options(LOGGING_DATA_SET& ds);

// The four options from folder + "TAVRO.OP". False, with ds unchanged, when the file is
// missing, ends early, or its pitch is not a positive number.
bool read_logging_options(const std::string& folder, LOGGING_DATA_SET& ds);

// Writes the four options of ds as the folder's "TAVRO.OP", replacing it whole.
void write_logging_options(const std::string& folder, const LOGGING_DATA_SET& ds);

// The options a run starts with: read from the file, or the defaults, written as the
// file when it was missing or unreadable.
void load_logging_options(const std::string& folder, LOGGING_DATA_SET& ds);

}  // namespace logging
