// Reading a large resistivity table back field by field, as the data files are read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/number_text.h"
#include "platform/text_file.h"

namespace {

const char* const kPath = "/tmp/tavro-bench-fields.txt";

void write_table(int rows) {
    platform::open_file(1, kPath, platform::FileMode::output);
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < 10; ++c) line += platform::picture(" ####.##", static_cast<float>((r % 30000) * 0.25 + c));
        platform::print_line(1, line);
    }
    platform::close_file(1);
}

void BM_ReadNumericFields(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    write_table(rows);
    for (auto _ : state) {
        platform::open_file(1, kPath, platform::FileMode::input);
        float sum = 0;
        for (int i = 0; i < rows * 10; ++i) sum += platform::input_single(1);
        platform::close_file(1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * rows * 10);
    std::filesystem::remove(kPath);
}
BENCHMARK(BM_ReadNumericFields)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
