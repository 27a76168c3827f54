// The header screen: the first input screen of a logging run, one form of 22 items.
#pragma once

#include <string>
#include <vector>

#include "logging/data_set.h"
#include "toolkit/form_items_data.h"

namespace logging {

// The header form as the data set fills it. An item whose stored value no text of its field
// reads back as exactly holds the nearest value that fits, and `refusals` gets the message
// that says so, to be shown before the form.
toolkit::FORM_ITEMS header_form(const LOGGING_DATA_SET& ds, const std::string& folder,
                                std::vector<std::vector<std::string>>& refusals);

// Writes every item into the data set. A number the data set cannot hold (a count outside
// the 16-bit range, a value beyond SINGLE) leaves its field as it was and gives the lines
// of its refusal; otherwise none.
std::vector<std::string> write_back_header(const toolkit::FORM_ITEMS& form, LOGGING_DATA_SET& ds);

// The message lines of the first check the written-back header fails, or none.
std::vector<std::string> check_header(const LOGGING_DATA_SET& ds);

// The depth pitch that |first - last| / points gives: 0.5, 0.75 or 1 for ratios up to
// those (each bound 1e-6 higher, so rounding never drops a ratio into the bucket below),
// 0.25 for every other ratio.
float header_pitch(float first, float last, int points);

// Shows the header until it is accepted or discarded; key "F2" after a discard, else the
// key that ended the form. The pitch is set after the checks, except under output form 4.
void TAVRIN_INPUT1(const std::string& folder, LOGGING_DATA_SET& ds, std::string& key);

}  // namespace logging
