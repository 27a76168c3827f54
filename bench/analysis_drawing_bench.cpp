// Both analysis drawings of a data set of 600 depth points and 7 logging times, written
// as DXF drawing files from the plot through the converter.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "platform/screen.h"
#include "support/logging_sample.h"

namespace {

void BM_AnalysisDrawingsToDxf(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("tavro-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    platform::use_headless();
    testing_support::LoggingSampleShape shape;
    shape.output_form = 1;
    shape.times = 7;
    shape.points = 600;
    shape.first_depth = 0.25f;
    shape.pitch = 0.25f;
    shape.drilled_length = 150;
    shape.method = "DXF";
    auto ds = testing_support::logging_sample(shape);
    ds.PLOT_TOP = 0;
    ds.PLOT_BOTTOM = 150;
    for (auto _ : state) {
        testing_support::framed_drawing(ds, false, "DXF");
        testing_support::framed_drawing(ds, true, "DXF");
        platform::screen().graphics().clear_log();
    }
    state.counters["bytes_per_pair"] = benchmark::Counter(
        static_cast<double>(std::filesystem::file_size("BH-1_Tavro1.dxf") + std::filesystem::file_size("BH-1_Tavro6.dxf")));
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AnalysisDrawingsToDxf)->Unit(benchmark::kMillisecond);

}  // namespace
