// The logging analysis driver: one run over one logging data set, from the options file
// and loading through the four input screens to saving, sheets, tables, the calculation
// and the two drawings. Every step it calls is a member of AnalysisSteps, so the run can
// be put together from the program's own steps or from stand-ins in tests; a step the
// run needs but does not have ends the run with a failure saying so.
#pragma once

#include <functional>
#include <string>

#include "logging/analysis_drawing.h"
#include "logging/data_set.h"

namespace logging {

struct AnalysisSteps {
    // Title, data folder, chosen file name with its extension ("" for none).
    using Picker = std::function<void(const std::string& title, const std::string& folder, std::string& chosen)>;
    // Data folder and the data set; FILE_NAME names the files.
    using FileStep = std::function<void(const std::string& folder, LOGGING_DATA_SET& ds)>;
    using Screen = std::function<void(const std::string& folder, LOGGING_DATA_SET& ds, std::string& key)>;
    using Sheet = std::function<void(const std::string& folder, const LOGGING_DATA_SET& ds)>;
    using SheetPrinting = std::function<void(const std::string& folder, const std::string& name)>;
    using Layout = std::function<DrawingContext(const LOGGING_DATA_SET& ds)>;
    using Composition = std::function<void(const std::string& folder, const LOGGING_DATA_SET& ds, DrawingContext& ctx)>;
    using SpoolPrinting = std::function<void(const std::string& folder, const std::string& spool_name,
                                             const std::string& ignored, int orientation, int dialog_switch)>;

    Picker FSELECT_TAV;
    FileStep K_FILEIN;          // reads the import file name + ".TVN"
    FileStep K_FILEIN2;         // reads the data file name + ".TVZ"
    FileStep K_FILEOUT;         // writes the ".TVZ", then deletes the ".TVN"
    Screen TAVRIN_INPUT1;       // header
    Screen TAVRIN_INPUT2;       // logging times
    Screen TAVRIN_INPUT3;       // resistivity table
    Screen TAVRIN_INPUT4;       // daily report
    Sheet K_PRNOUT;             // data sheet
    FileStep QCALC_1;           // results and both CSV tables
    Sheet K_PRNOT2;             // calculation sheet
    SheetPrinting TAV_PRN;      // both sheets on the printer
    Layout first_drawing_layout;
    Composition draw_first_drawing;
    Layout enlarged_drawing_layout;
    Composition draw_enlarged_drawing;
    SpoolPrinting GRAPHIC_OUTX; // the spool file of one drawing on the printer
};

// The steps built into the program; those not built in yet are empty.
AnalysisSteps built_in_analysis_steps();

// The steps the program's runs use: built_in_analysis_steps() unless replaced.
AnalysisSteps& analysis_steps();

// analysis_steps() back to the built-in steps, and the printing layer's start values.
void restore_start_values();

inline const std::string DRAWING_AUTHOR = "Talvoq";
inline constexpr int ENLARGED_DRAWING_NUMBER = 6;

// One run. mode: 0 new data set, 1 import file name + ".TVN", 2 data file name + ".TVZ",
// any other value loads nothing. name is the data set's FILE_NAME when the run returns.
// key: "F1" when the user left from the header screen, "F2" when the data were discarded,
// otherwise the key that ended the last screen shown.
void MAIN_TAVRO(const AnalysisSteps& steps, const std::string& folder, int mode, std::string& name,
                std::string& key);
// The same with analysis_steps().
void MAIN_TAVRO(const std::string& folder, int mode, std::string& name, std::string& key);

// The logging file picker of the steps, for the main menu.
void pick_logging_file(const AnalysisSteps& steps, const std::string& title, const std::string& folder,
                       std::string& chosen);

}  // namespace logging
