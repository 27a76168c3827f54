// One complete logging run without screens: 600 depth points by 7 times, saved, both
// sheets, calculation and tables, both drawings to DXF, all by the program's own steps;
// the screens are stand-ins that give the data set and go on.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <unistd.h>

#include "logging/analysis_driver.h"
#include "platform/screen.h"
#include "support/logging_sample.h"

namespace {

using logging::AnalysisSteps;
using logging::LOGGING_DATA_SET;

constexpr int POINTS = 600;
constexpr int TIMES = 7;

// 0 to 149.75 m, all of it plotted.
LOGGING_DATA_SET bench_data_set() {
    testing_support::LoggingSampleShape shape;
    shape.times = TIMES;
    shape.points = POINTS;
    shape.first_depth = 0;
    shape.pitch = 0.25f;
    shape.drilled_length = 150;
    shape.method = "DXF";
    LOGGING_DATA_SET ds = testing_support::logging_sample(shape);
    ds.PLOT_TOP = 0;
    ds.PLOT_BOTTOM = 150;
    return ds;
}

AnalysisSteps bench_steps() {
    AnalysisSteps steps = logging::built_in_analysis_steps();
    steps.TAVRIN_INPUT1 = [](const std::string&, LOGGING_DATA_SET& ds, std::string& key) {
        ds = bench_data_set();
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
