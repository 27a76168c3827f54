// The columnar section of the borehole in the pattern and geology columns of the first
// drawing, from the borehole log file in the data folder. Called by the frame step.
#pragma once

#include <string>

#include "logging/analysis_drawing.h"
#include "logging/data_set.h"

namespace logging {

void draw_columnar_section(const std::string& folder, const LOGGING_DATA_SET& ds, DrawingContext& ctx);

}  // namespace logging
