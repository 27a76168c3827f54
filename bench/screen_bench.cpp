// A full-screen redraw: 80 x 24 cells of double-byte characters, some in reverse video,
// over a graphics layer full of lines, boxes and arcs. Must stay well under 2 ms.
#include <benchmark/benchmark.h>

#include "platform/cp932.h"
#include "platform/frame.h"
#include "platform/screen.h"

namespace {

void fill_screen(platform::Screen& s) {
    for (int i = 0; i < 400; ++i) {
        s.line(i * 2.5, 0, 1027 - i * 2.5, 767, i % 16, i % 5);
        s.box(i, i / 2.0, 1027 - i, 767 - i / 2.0, (i + 3) % 16);
        s.circle(514, 384, i, (i + 7) % 16, 1, (i % 10) / 10.0, ((i + 5) % 10) / 10.0);
    }
    s.filled_box(100, 100, 600, 400, 2);
    const char* text = "地下水検層解析ＴＡＶＲＯ─○→×①表示";
    std::string row;
    while (row.size() < 80) row += text;
    for (int r = 0; r < 24; ++r) {
        s.locate(0, r, false);
        s.color(r % 16);
        s.print(platform::left_whole(row.substr((r * 2) % 20), 80), false);
    }
}

void BM_FullScreenRedraw(benchmark::State& state) {
    platform::use_headless();
    platform::Screen& s = platform::screen();
    s.set_cell_size(int(state.range(0)));
    fill_screen(s);
    platform::Frame frame;
    for (auto _ : state) {
        platform::compose(s.graphics(), s.text(), s.cell_size(), frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_FullScreenRedraw)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
