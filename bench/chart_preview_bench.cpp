// Chart previews drawn one after another in one process, as a day of analysis runs
// draws them: the process must not grow with the number of previews (goal: a peak
// under 64 MB for 100 previews of 10,000 lines each).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "common/globals.h"
#include "platform/screen.h"
#include "plot/device.h"
#include "plot/primitives.h"

namespace {

double peak_megabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void draw_chart(int lines) {
    plot::P_OPEN("CONS:");
    plot::P_INIT("A4");
    plot::PP_CHANGEXY(2);
    for (int i = 0; i < lines; ++i) {
        const float y = 21 + float(i % 1500) * 0.1f;
        plot::P_LINE(30, y, 30 + float(i % 235), y + 0.05f, i % 7, i % 8);
    }
    plot::P_CLOSE();
}

void BM_HundredChartPreviews(benchmark::State& state) {
    platform::use_headless();
    platform::screen().graphics().set_logging(false);  // as in the window
    for (auto _ : state)
        for (int chart = 0; chart < 100; ++chart) draw_chart(10000);
    state.counters["peak_MB"] = peak_megabytes();
    common::PLOT_DEV.clear();
}
BENCHMARK(BM_HundredChartPreviews)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
