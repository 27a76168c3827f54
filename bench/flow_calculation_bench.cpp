// The flow calculation of a full table: 600 depth points with 7 logging times, method 1,
// both result tables written to a scratch folder. The user waits for it between the data
// sheet and the calculation sheet; it must stay well under 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "logging/flow_calculation.h"
#include "platform/screen.h"

namespace {

logging::LOGGING_DATA_SET full_table(int method) {
    logging::LOGGING_DATA_SET ds;
    ds.FILE_NAME = "BENCH";
    ds.FLOW_METHOD = method;
    ds.PIPE_DIAMETER = 4;
    ds.HYDRAULIC_GRADIENT = 1;
    ds.DEPTH_PITCH = 0.25f;
    ds.TIME_COUNT = 7;
    ds.TIME_CAPTION_COUNT = 7;
    const char* captions[] = {"", "5", "10", "15", "20", "30", "45", "60"};
    for (int k = 1; k <= 7; ++k) ds.TIME_CAPTIONS[k] = captions[k];
    ds.DEPTH_POINTS = 600;
    for (int d = 1; d <= 600; ++d) {
        ds.DEPTHS[d] = 150.0f - 0.25f * static_cast<float>(d - 1);
        ds.BG_VALUES[d] = 30 + static_cast<float>(d % 17);
        ds.READINGS[d][0] = 2 + static_cast<float>(d % 5) * 0.5f;
        for (int k = 1; k <= 7; ++k)
            ds.READINGS[d][k] = ds.READINGS[d][0] + static_cast<float>(k) * (1 + static_cast<float>(d % 7));
    }
    return ds;
}

void BM_FlowCalculation(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "tavro-flow-bench";
    std::filesystem::create_directories(folder);
    const std::string name = folder.string() + "/";
    logging::LOGGING_DATA_SET ds = full_table(static_cast<int>(state.range(0)));
    platform::use_headless();
    for (auto _ : state) {
        logging::QCALC_1(name, ds);
        benchmark::DoNotOptimize(ds.MAX_FLOW);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FlowCalculation)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
