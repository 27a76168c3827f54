// Writing the data sheet and the calculation sheet of a full resistivity table, as every
// analysis run does before its drawings.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "logging/calculation_sheet.h"
#include "logging/data_sheet.h"

namespace {

logging::LOGGING_DATA_SET full_table(int points, int times) {
    logging::LOGGING_DATA_SET ds;
    ds.FILE_NAME = "BENCH";
    ds.SURVEY_NAME = "地下水流動調査";
    ds.BOREHOLE_NAME = "BH-1";
    ds.DEPTH_POINTS = points;
    ds.TIME_COUNT = ds.TIME_CAPTION_COUNT = times;
    ds.REPORT_DAYS = 10;
    for (int k = 1; k <= times; ++k) ds.TIME_CAPTIONS[k] = std::to_string(10 * k);
    for (int d = 1; d <= 10; ++d) ds.REPORT_DATES[d] = "8/" + std::to_string(d);
    for (int i = 1; i <= points; ++i) {
        ds.DEPTHS[i] = 0.25f * static_cast<float>(i);
        ds.BG_VALUES[i] = 40.3f;
        for (int k = 0; k <= times; ++k) ds.READINGS[i][k] = 10.7f + 3.1f * static_cast<float>(k);
        ds.FLOWS[i] = 12.3f * static_cast<float>(i % 17);
        ds.PERMEABILITIES[i] = 1.7e-5f * static_cast<float>(i % 9);
    }
    return ds;
}

struct Folder {
    std::string path;
    Folder() {
        char name[] = "/tmp/tavro-bench-sheets-XXXXXX";
        path = std::string(::mkdtemp(name)) + "/";
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

void BM_DataSheet(benchmark::State& state) {
    const auto ds = full_table(static_cast<int>(state.range(0)), 7);
    Folder folder;
    for (auto _ : state) logging::K_PRNOUT(folder.path, ds);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DataSheet)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_CalculationSheet(benchmark::State& state) {
    const auto ds = full_table(static_cast<int>(state.range(0)), 7);
    Folder folder;
    for (auto _ : state) logging::K_PRNOT2(folder.path, ds);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CalculationSheet)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
