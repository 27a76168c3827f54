// Converting a DXF work file of 1,000,000 line records and 100,000 texts into a drawing,
// once, as the first conversion of a fresh process: records per second and the process's
// peak memory (which also covers writing the work file).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

#include "cadexport/dxf_convert.h"
#include "cadexport/dxf_work_file.h"
#include "common/globals.h"

namespace {

constexpr int LINES = 1000000;
constexpr int TEXTS = 100000;

// Chart-like runs: ten connected segments per curve, a text after each run.
void write_work_file() {
    cadexport::open_dxf_work_file();
    float x = 6, y = 21;
    for (int k = 0; k < LINES; ++k) {
        const int run = k / 10;
        if (k % 10 == 0) x = 6 + static_cast<float>(run % 280), y = 21;
        const float nx = x + 0.37f, ny = y + 1.3f * static_cast<float>(k % 7);
        cadexport::DXF_LINE(x, y, nx, ny, run % 3, run % 8);
        x = nx, y = ny;
        if (k % 10 == 9 && run < TEXTS) cadexport::DXF_CHAR(x, y, 2.5f, 1.5f, 1, 7, "地下水 12.5");
    }
    cadexport::close_dxf_work_file();
}

void BM_DxfConvert(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("tavro-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    common::DRAW_FOLDER = folder.string() + "/";
    common::DRAW_NAME = "bench";
    write_work_file();
    for (auto _ : state) cadexport::AUTOCAD_CHANGE();
    state.counters["records_per_second"] =
        benchmark::Counter(static_cast<double>(LINES + TEXTS), benchmark::Counter::kIsIterationInvariantRate);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DxfConvert)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
