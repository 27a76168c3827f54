// A data sheet or result table writes tens of thousands of numbers; a million must stay
// well under a second.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/number_text.h"

namespace {

constexpr int count = 1000000;

const std::vector<float>& values() {
    static const std::vector<float> v = [] {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> depth(-100.0f, 9999.0f);
        std::vector<float> out(count);
        for (float& f : out) f = depth(random);
        return out;
    }();
    return v;
}

const std::vector<std::string>& fields() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> out;
        out.reserve(count);
        for (float f : values()) out.push_back(platform::picture(" ####.##", f));
        return out;
    }();
    return v;
}

void BM_SingleTextMillion(benchmark::State& state) {
    const auto& v = values();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (float f : v) bytes += platform::single_text(f).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_SingleTextMillion)->Unit(benchmark::kMillisecond);

void BM_PictureMillion(benchmark::State& state) {
    const auto& v = values();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (float f : v) bytes += platform::picture(" ####.##", f).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_PictureMillion)->Unit(benchmark::kMillisecond);

void BM_ValMillion(benchmark::State& state) {
    const auto& t = fields();
    for (auto _ : state) {
        double sum = 0;
        for (const auto& s : t) sum += platform::val(s);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ValMillion)->Unit(benchmark::kMillisecond);

}  // namespace
