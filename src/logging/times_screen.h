// The logging-times screen: the minutes of each logging time after 0 minutes.
#pragma once

#include <string>
#include <vector>

#include "logging/data_set.h"
#include "toolkit/form_items_data.h"

namespace logging {

// One item per logging time 1..TIME_COUNT, holding its caption as stored.
toolkit::FORM_ITEMS times_form(const LOGGING_DATA_SET& ds);

// Stores the items' trimmed texts as captions in item order and checks them on the way:
// each present, without a double quote, and above the one before (the first above 0).
// The pass stops at the first fault and gives its message; none when every time passed.
std::vector<std::string> write_back_times(const toolkit::FORM_ITEMS& form, LOGGING_DATA_SET& ds);

// Shows the times until they pass or the user discards; "F1" goes back after its pass
// whatever it found. Returns at once, key unchanged, without logging times.
void TAVRIN_INPUT2(const std::string& folder, LOGGING_DATA_SET& ds, std::string& key);

}  // namespace logging
