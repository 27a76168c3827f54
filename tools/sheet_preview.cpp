// Writes the data sheet and the calculation sheet of a sample logging into a folder and
// prints both there as PDF files (no printer is asked for):
//   CUPS_SERVER=/nonexistent build/src/sheet_preview /tmp/sheets/
#include <cmath>
#include <cstdio>
#include <string>

#include "logging/calculation_sheet.h"
#include "logging/data_sheet.h"
#include "platform/printer.h"
#include "preview_main.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sheet_preview FOLDER/\n");
        return 2;
    }
    const std::string folder = argv[1];
    logging::LOGGING_DATA_SET ds;
    ds.FILE_NAME = "SAMPLE";
    ds.SURVEY_NAME = "○○地区 地下水流動調査";
    ds.BOREHOLE_NAME = "No.3 観測孔";
    ds.DRILLED_LENGTH = 30;
    ds.LOGGING_WATER_LEVEL = 2.4f;
    ds.FIRST_DEPTH = 3;
    ds.LAST_DEPTH = 22.5f;
    ds.DEPTH_PITCH = 0.5f;
    ds.DEPTH_POINTS = 40;
    ds.TIME_COUNT = ds.TIME_CAPTION_COUNT = 5;
    ds.PIPE_DIAMETER = 4;
    ds.HYDRAULIC_GRADIENT = 1;
    ds.FLOW_METHOD = 2;
    const int minutes[] = {0, 10, 20, 30, 60, 90};
    for (int k = 0; k <= 5; ++k) ds.TIME_CAPTIONS[k] = std::to_string(minutes[k]);
    ds.REPORT_DAYS = 3;
    const char* dates[] = {"", "8/5", "8/6", "8/7"};
    const float boring[] = {0, 12, 24, 30}, after[] = {0, 3.1f, 999, 2.6f}, before[] = {0, 2.8f, 2.5f, 2.4f};
    for (int d = 1; d <= 3; ++d) {
        ds.REPORT_DATES[d] = dates[d];
        ds.REPORT_BORING_DEPTHS[d] = boring[d];
        ds.REPORT_CASING_DEPTHS[d] = 3;
        ds.REPORT_LEVELS_AFTER[d] = after[d];
        ds.REPORT_LEVELS_BEFORE[d] = before[d];
    }
    const double volume = 3.14159265 * 50 * 4;  // cc in 0.5 m of a 4 cm pipe
    for (int i = 1; i <= ds.DEPTH_POINTS; ++i) {
        // Index 1 is the deepest point, as the resistivity screen stores it.
        ds.DEPTHS[i] = ds.LAST_DEPTH - 0.5f * static_cast<float>(i - 1);
        const float rho0 = 8.2f + 0.1f * static_cast<float>(i % 4), rhow = 34 + static_cast<float>(i % 5);
        ds.BG_VALUES[i] = rhow;
        ds.READINGS[i][0] = rho0;
        const double q = 2 + 6 * std::exp(-std::pow((i - 14) / 5.0, 2)) + 3 * std::exp(-std::pow((i - 31) / 3.0, 2));
        for (int k = 1; k <= 5; ++k) {
            const double s = 1 - std::exp(-q * minutes[k] / volume);
            ds.READINGS[i][k] = static_cast<float>(std::round(rho0 / (1 - s * (1 - rho0 / rhow)) * 100) / 100);
        }
        ds.FLOWS[i] = static_cast<float>(q);
        ds.PERMEABILITIES[i] = static_cast<float>(q / 60 / 200 / 0.01 / 100);
    }
    return preview_main([&] {
        platform::set_pdf_folder(folder);
        logging::K_PRNOUT(folder, ds);
        logging::K_PRNOT2(folder, ds);
        logging::TAV_PRN(folder, ds.FILE_NAME);
    });
}
