// Shows the four logging input screens with a sample data set on the headless screen
// (small screen area) and saves each as a PNG: `input_screens_preview DIR` writes
// logging-header.png, logging-times.png, logging-resistivity.png and logging-report.png.
#include <cstdio>
#include <functional>
#include <string>

#include "common/globals.h"
#include "logging/data_set.h"
#include "logging/header_screen.h"
#include "logging/report_screen.h"
#include "logging/resistivity_screen.h"
#include "logging/times_screen.h"
#include "platform/failure.h"
#include "platform/headless_backend.h"
#include "platform/screen.h"
#include "preview_main.h"

namespace {

logging::LOGGING_DATA_SET sample() {
    logging::LOGGING_DATA_SET ds;
    ds.FILE_NAME = "BH-1";
    ds.BOREHOLE_NAME = "No.1";
    ds.SURVEY_NAME = "地下水検層調査";
    ds.MEASURER_NAME = "山田";
    ds.COMPANY_NAME = "地質調査株式会社";
    ds.COMPANY_INFO = "東京都 03-0000-0000";
    ds.LOGGING_DATE = "2024/ 7/ 5";
    ds.HYDRAULIC_GRADIENT = 1;
    ds.DRILLED_LENGTH = 30;
    ds.LOGGING_WATER_LEVEL = 2.5f;
    ds.FIRST_DEPTH = 3;
    ds.LAST_DEPTH = 8;
    ds.TIME_COUNT = 4;
    ds.DEPTH_POINTS = 11;
    ds.REPORT_DAYS = 3;
    ds.PIPE_DIAMETER = 4;
    ds.PLOT_BOTTOM = 30;
    ds.COLOUR_MODE = 1;
    ds.OUTPUT_FORM = 1;
    ds.OUTPUT_METHOD = "PRINTER";
    ds.DEPTH_PITCH = 0.5f;
    const char* times[] = {"", "5", "15", "30", "60"};
    for (int k = 1; k <= 4; ++k) ds.TIME_CAPTIONS[static_cast<std::size_t>(k)] = times[k];
    for (int e = 1; e <= 11; ++e) {
        const auto i = static_cast<std::size_t>(e);
        if (e <= 4) continue;  // rows not entered yet show their computed depths
        ds.DEPTHS[i] = 3 + 0.5f * static_cast<float>(11 - e);
        ds.BG_VALUES[i] = 12.5f + static_cast<float>(e % 3);
        for (int k = 0; k <= 4; ++k) ds.READINGS[i][static_cast<std::size_t>(k)] = 2.0f + 2.2f * static_cast<float>(k) + 0.1f * static_cast<float>(e);
    }
    const char* dates[] = {"", "7/1", "7/2", "7/4"};
    for (int d = 1; d <= 3; ++d) {
        const auto i = static_cast<std::size_t>(d);
        ds.REPORT_DATES[i] = dates[d];
        ds.REPORT_BORING_DEPTHS[i] = 10.0f * static_cast<float>(d);
        ds.REPORT_CASING_DEPTHS[i] = 8.0f * static_cast<float>(d);
        ds.REPORT_LEVELS_AFTER[i] = d == 1 ? 999 : 2.4f + 0.1f * static_cast<float>(d);
        ds.REPORT_LEVELS_BEFORE[i] = 2.3f + 0.1f * static_cast<float>(d);
    }
    return ds;
}

// Runs a screen until its keys are used up and saves what it shows.
void snapshot(const std::string& file, const std::string& keys, const std::function<void()>& screen) {
    common::FONT_COVER_AREA = 1;
    auto& backend = platform::use_headless();
    platform::screen().set_cell_size(1);
    backend.script(keys);
    try {
        screen();
    } catch (const platform::Failure&) {  // the script ran out while the screen waits
    }
    platform::screen().save_png(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: input_screens_preview DIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    auto ds = sample();
    std::string key;
    return preview_main([&] {
        snapshot(dir + "logging-header.png", "{ENTER}{ENTER}",
                 [&] { logging::TAVRIN_INPUT1("/home/user/tavro/SITE-A/", ds, key); });
        snapshot(dir + "logging-times.png", "{ENTER}", [&] { logging::TAVRIN_INPUT2("", ds, key); });
        snapshot(dir + "logging-resistivity.png", "{ENTER}", [&] { logging::TAVRIN_INPUT3("", ds, key); });
        snapshot(dir + "logging-report.png", "{ENTER}", [&] { logging::TAVRIN_INPUT4("", ds, key); });
    });
}
