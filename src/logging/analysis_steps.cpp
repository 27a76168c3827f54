#include "logging/analysis_driver.h"
#include "logging/analysis_drawing.h"
#include "logging/calculation_sheet.h"
#include "logging/data_sheet.h"
#include "logging/flow_calculation.h"
#include "logging/header_screen.h"
#include "logging/import_file.h"
#include "logging/logging_file_picker.h"
#include "logging/native_file.h"
#include "logging/report_screen.h"
#include "logging/resistivity_screen.h"
#include "logging/times_screen.h"
#include "printing/print_surface.h"
#include "printing/spool_printing.h"

namespace logging {

AnalysisSteps built_in_analysis_steps() {
    AnalysisSteps steps;
    steps.FSELECT_TAV = FSELECT_TAV;
    steps.K_FILEIN = K_FILEIN;
    steps.K_FILEIN2 = K_FILEIN2;
    steps.K_FILEOUT = K_FILEOUT;
    steps.TAVRIN_INPUT1 = TAVRIN_INPUT1;
    steps.TAVRIN_INPUT2 = TAVRIN_INPUT2;
    steps.TAVRIN_INPUT3 = TAVRIN_INPUT3;
    steps.TAVRIN_INPUT4 = TAVRIN_INPUT4;
    steps.K_PRNOUT = K_PRNOUT;
    steps.QCALC_1 = QCALC_1;
    steps.K_PRNOT2 = K_PRNOT2;
    steps.TAV_PRN = TAV_PRN;
    steps.first_drawing_layout = first_drawing_layout;
    steps.draw_first_drawing = draw_first_drawing;
    steps.enlarged_drawing_layout = enlarged_drawing_layout;
    steps.draw_enlarged_drawing = draw_enlarged_drawing;
    steps.GRAPHIC_OUTX = printing::GRAPHIC_OUTX;
    return steps;
}

AnalysisSteps& analysis_steps() {
    static AnalysisSteps steps = built_in_analysis_steps();
    return steps;
}

void restore_start_values() {
    printing::restore_start_values();
    analysis_steps() = built_in_analysis_steps();
}

}  // namespace logging
