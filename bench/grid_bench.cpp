// Moving the cursor over the 600-row resistivity table: every key runs one pass of the
// grid (all shown rows printed again, the cell editor opened), and the window's image is
// composed before each key is read, as the real window does. Must stay well under 5 ms a key.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "common/globals.h"
#include "platform/headless_backend.h"
#include "platform/screen.h"
#include "toolkit/string_grid.h"

namespace {

// Headless, but composing a frame whenever the screen changed, like the SDL window.
class ComposingBackend : public platform::HeadlessBackend {
public:
    bool shows_frames() const override { return true; }
};

void BM_GridCursorMoves(benchmark::State& state) {
    const int area = static_cast<int>(state.range(0));
    const int rows = 600, columns = 9;
    std::vector<std::string> headers{""}, formats{"", " ####.## "};
    for (int k = 2; k <= columns; ++k) formats.push_back(" ###.## ");
    for (int k = 1; k <= columns; ++k) headers.push_back("R" + std::to_string(k));
    toolkit::GridCells<std::string> cells(rows + 1, std::vector<std::string>(columns + 1));
    for (int r = 1; r <= rows; ++r)
        for (int k = 1; k <= columns; ++k) cells[r][k] = std::to_string(r % 97) + ".25";

    // Down the table a page and a row at a time, across rows, and back up.
    std::string keys;
    int count = 0;
    for (int i = 0; i < 60; ++i, ++count) keys += "{PGDN}";
    for (int i = 0; i < 60; ++i, ++count) keys += i % 2 ? "{RIGHT}" : "{UP}";
    for (int i = 0; i < 60; ++i, ++count) keys += i % 3 ? "{LEFT}" : "{DOWN}";
    for (int i = 0; i < 20; ++i, ++count) keys += "{PGUP}";
    keys += "{ESC}";
    ++count;

    for (auto _ : state) {
        state.PauseTiming();
        common::FONT_COVER_AREA = area;
        platform::use_headless();
        platform::screen().replace_backend(std::make_unique<ComposingBackend>());
        platform::screen().set_cell_size(area);
        platform::headless().script(keys);
        int direction = 0, first = 1, visible = 10;
        std::vector<std::string> captions(12);
        std::string key;
        state.ResumeTiming();
        toolkit::INP_COLUM002(direction, 6, 3, first, columns, visible, rows, 2, {0, -1, -1}, "比抵抗", "", "", "",
                              headers, formats, cells, captions, key);
        benchmark::DoNotOptimize(key);
    }
    state.counters["per_key"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GridCursorMoves)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
