#include "logging/analysis_driver.h"

namespace logging {

AnalysisSteps built_in_analysis_steps() {
    AnalysisSteps steps;
    return steps;
}

AnalysisSteps& analysis_steps() {
    static AnalysisSteps steps = built_in_analysis_steps();
    return steps;
}

}  // namespace logging
