// The flow calculation of a full table: 600 depth points with 7 logging times, methods 1
// and 2, both result tables written to a scratch folder. The user waits for it between the data
// sheet and the calculation sheet; it must stay well under 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "logging/flow_calculation.h"
#include "platform/screen.h"
#include "support/logging_sample.h"

namespace {

void BM_FlowCalculation(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "tavro-flow-bench";
    std::filesystem::create_directories(folder);
    const std::string name = folder.string() + "/";
    logging::LOGGING_DATA_SET ds =
        testing_support::logging_sample({.times = 7, .points = 600, .pitch = 0.25f, .drilled_length = 160});
    ds.FLOW_METHOD = static_cast<int>(state.range(0));
    platform::use_headless();
    for (auto _ : state) {
        logging::QCALC_1(name, ds);
        benchmark::DoNotOptimize(ds.MAX_FLOW);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FlowCalculation)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
