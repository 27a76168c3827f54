// Writing a printer plot's spool file: 100,000 records, as a large chart on the printer
// device writes them, then the flush a printout makes before reading. The second run
// closes the file after every record, as a writer that reopens it for each one would.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "plot/spool.h"

namespace {

void spool_records(benchmark::State& state, bool close_each) {
    const int records = static_cast<int>(state.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tavro-bench-spool";
    std::filesystem::create_directories(folder);
    const std::filesystem::path back = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    for (auto _ : state) {
        plot::create_spool_file();
        for (int i = 0; i < records; ++i) {
            const float x = static_cast<float>(i % 2770) * 0.1f, y = static_cast<float>(i % 1900) * 0.1f;
            plot::append_spool_record(plot::spool_record(i % 50 == 0 ? "M" : "L", x, y, x + 1.25f, y - 0.5f));
            if (close_each) plot::flush_spool_file();
        }
        plot::flush_spool_file();
    }
    state.SetItemsProcessed(state.iterations() * records);
    std::filesystem::current_path(back);
    std::filesystem::remove_all(folder);
}
void BM_SpoolRecordsKeptOpen(benchmark::State& state) { spool_records(state, false); }
void BM_SpoolRecordsClosedEach(benchmark::State& state) { spool_records(state, true); }
BENCHMARK(BM_SpoolRecordsKeptOpen)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpoolRecordsClosedEach)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
