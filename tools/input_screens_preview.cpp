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
#include "support/logging_sample.h"

namespace {

// The shared sample, 3 to 8 m in 11 points, with its four shallowest rows not entered yet:
// they show their computed depths.
logging::LOGGING_DATA_SET sample() {
    testing_support::LoggingSampleShape shape;
    shape.times = 4;
    shape.points = 11;
    shape.first_depth = 3;
    shape.pitch = 0.5f;
    shape.method = "PRINTER";
    logging::LOGGING_DATA_SET ds = testing_support::logging_sample(shape);
    for (std::size_t i = 1; i <= 4; ++i) {
        ds.DEPTHS[i] = 0;
        ds.BG_VALUES[i] = 0;
        ds.READINGS[i] = {};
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
    return preview_main(argc, argv, [&] {
        snapshot(dir + "logging-header.png", "{ENTER}{ENTER}",
                 [&] { logging::TAVRIN_INPUT1("/home/user/tavro/SITE-A/", ds, key); });
        snapshot(dir + "logging-times.png", "{ENTER}", [&] { logging::TAVRIN_INPUT2("", ds, key); });
        snapshot(dir + "logging-resistivity.png", "{ENTER}", [&] { logging::TAVRIN_INPUT3("", ds, key); });
        snapshot(dir + "logging-report.png", "{ENTER}", [&] { logging::TAVRIN_INPUT4("", ds, key); });
    });
}
