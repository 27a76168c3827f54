// Writing the data sheet and the calculation sheet of a full resistivity table, as every
// analysis run does before its drawings.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "logging/calculation_sheet.h"
#include "logging/data_sheet.h"
#include "support/logging_sample.h"

namespace {

logging::LOGGING_DATA_SET full_table(int points) {
    return testing_support::logging_sample({.times = 7, .points = points, .pitch = 0.25f, .drilled_length = 160});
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
    const auto ds = full_table(static_cast<int>(state.range(0)));
    Folder folder;
    for (auto _ : state) logging::K_PRNOUT(folder.path, ds);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DataSheet)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_CalculationSheet(benchmark::State& state) {
    const auto ds = full_table(static_cast<int>(state.range(0)));
    Folder folder;
    for (auto _ : state) logging::K_PRNOT2(folder.path, ds);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CalculationSheet)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
