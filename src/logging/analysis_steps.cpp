#include "logging/analysis_driver.h"
#include "logging/flow_calculation.h"
#include "logging/header_screen.h"
#include "logging/report_screen.h"
#include "logging/resistivity_screen.h"
#include "logging/times_screen.h"

namespace logging {

AnalysisSteps built_in_analysis_steps() {
    AnalysisSteps steps;
    steps.TAVRIN_INPUT1 = TAVRIN_INPUT1;
    steps.TAVRIN_INPUT2 = TAVRIN_INPUT2;
    steps.TAVRIN_INPUT3 = TAVRIN_INPUT3;
    steps.TAVRIN_INPUT4 = TAVRIN_INPUT4;
    steps.QCALC_1 = QCALC_1;
    return steps;
}

AnalysisSteps& analysis_steps() {
    static AnalysisSteps steps = built_in_analysis_steps();
    return steps;
}

}  // namespace logging
