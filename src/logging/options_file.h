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

// How much of "TAVRO.OP" could be read.
enum class OptionsRead {
    none,           // missing, or it ends before its three texts: ds is unchanged
    without_pitch,  // the three texts are taken; the pitch is missing or not a positive number
    whole,
};

// The options from folder + "TAVRO.OP". Lines that are empty or hold only blanks and tabs
// are passed over before the pitch, so a hand-edited file still reads.
OptionsRead read_logging_options(const std::string& folder, LOGGING_DATA_SET& ds);

// Writes the four options of ds as the folder's "TAVRO.OP", replacing it whole.
void write_logging_options(const std::string& folder, const LOGGING_DATA_SET& ds);

// The options a run starts with: those the file holds, the defaults for the rest. Unless
// it was read whole, the file is written anew with them, keeping the texts it held.
void load_logging_options(const std::string& folder, LOGGING_DATA_SET& ds);

}  // namespace logging
