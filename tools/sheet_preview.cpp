// Writes the data sheet and the calculation sheet of a sample logging into a folder, made
// when missing, and prints both there as PDF files (no printer is asked for):
//   CUPS_SERVER=/nonexistent build/src/sheet_preview /tmp/sheets/
#include <cstdio>
#include <filesystem>
#include <string>

#include "logging/calculation_sheet.h"
#include "logging/data_sheet.h"
#include "logging/flow_calculation.h"
#include "platform/printer.h"
#include "preview_main.h"
#include "support/logging_sample.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sheet_preview FOLDER/\n");
        return 2;
    }
    // Made when missing; the sheets' file names are appended to it.
    std::string folder = argv[1];
    if (folder.back() != '/') folder += '/';
    testing_support::LoggingSampleShape shape;
    shape.times = 5;
    shape.points = 40;
    shape.first_depth = 3;
    logging::LOGGING_DATA_SET ds = testing_support::logging_sample(shape);
    // The sheets show what the calculation makes of the readings.
    logging::store_flows(logging::calculate_flows(ds, 0, [](const std::string&, bool) {}), ds);
    return preview_main(argc, argv, [&] {
        std::filesystem::create_directories(folder);
        platform::set_pdf_folder(folder);
        logging::K_PRNOUT(folder, ds);
        logging::K_PRNOT2(folder, ds);
        logging::TAV_PRN(folder, ds.FILE_NAME);
    });
}
