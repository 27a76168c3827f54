// One complete logging run without screens: 600 depth points by 7 times, saved, both
// sheets, calculation and tables, both drawings to DXF, all by the program's own steps;
// the screens are stand-ins that give the data set and go on.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <unistd.h>

#include "logging/analysis_driver.h"
#include "platform/screen.h"

namespace {

using logging::AnalysisSteps;
using logging::LOGGING_DATA_SET;

constexpr int POINTS = 600;
constexpr int TIMES = 7;

void type_data_set(LOGGING_DATA_SET& ds) {
    ds.FILE_NAME = "BENCH";
    ds.BOREHOLE_NAME = "No.1";
    ds.SURVEY_NAME = "地下水検層";
    ds.LOGGING_DATE = "2026/12/12";
    ds.OUTPUT_METHOD = "DXF";
    ds.OUTPUT_FORM = 1;
    ds.COLOUR_MODE = 1;
    ds.FLOW_METHOD = 2;
    ds.HYDRAULIC_GRADIENT = 1;
    ds.DRILLED_LENGTH = 150;
    ds.LOGGING_WATER_LEVEL = 2.5f;
    ds.FIRST_DEPTH = 0;
    ds.LAST_DEPTH = 149.75f;
    ds.DEPTH_PITCH = 0.25f;
    ds.DEPTH_POINTS = POINTS;
    ds.TIME_COUNT = TIMES;
    ds.PLOT_TOP = 0;
    ds.PLOT_BOTTOM = 150;
    ds.REPORT_DAYS = 3;
    for (int k = 1; k <= TIMES; ++k) ds.TIME_CAPTIONS[static_cast<std::size_t>(k)] = std::to_string(5 * k);
    for (int i = 1; i <= POINTS; ++i) {
        const auto u = static_cast<std::size_t>(i);
        ds.DEPTHS[u] = 0.25f * static_cast<float>(POINTS - i);
        ds.BG_VALUES[u] = 12;
        for (int k = 0; k <= TIMES; ++k)
            ds.READINGS[u][static_cast<std::size_t>(k)] = 2 + static_cast<float>(k) * (1 + static_cast<float>(i % 9));
    }
    for (int d = 1; d <= 3; ++d) {
        const auto u = static_cast<std::size_t>(d);
        ds.REPORT_DATES[u] = "7/" + std::to_string(d);
        ds.REPORT_BORING_DEPTHS[u] = 50.0f * static_cast<float>(d);
        ds.REPORT_CASING_DEPTHS[u] = 10;
        ds.REPORT_LEVELS_AFTER[u] = 3;
        ds.REPORT_LEVELS_BEFORE[u] = 2.8f;
    }
}

AnalysisSteps bench_steps() {
    AnalysisSteps steps = logging::built_in_analysis_steps();
    steps.TAVRIN_INPUT1 = [](const std::string&, LOGGING_DATA_SET& ds, std::string& key) {
        type_data_set(ds);
        key = "ESC";
    };
    const auto forward = [](const std::string&, LOGGING_DATA_SET&, std::string& key) { key = "ESC"; };
    steps.TAVRIN_INPUT2 = steps.TAVRIN_INPUT3 = steps.TAVRIN_INPUT4 = forward;
    return steps;
}

void BM_AnalysisRun(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("tavro-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "DATA");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const std::string data = folder.string() + "/DATA/";
    const AnalysisSteps steps = bench_steps();
    // As in the program's window: no record of the graphics operations is kept.
    platform::screen().graphics().set_logging(false);
    for (auto _ : state) {
        std::string name, key;
        logging::MAIN_TAVRO(steps, data, 0, name, key);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AnalysisRun)->Unit(benchmark::kMillisecond);

}  // namespace
