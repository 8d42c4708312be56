// Entry texts to numbers and ratios to display texts: what GO does once.
#include <string_view>

#include "BenchSupport.h"
#include "model/EntryConversion.h"
#include "model/RatioFormat.h"

namespace zirkota::bench {
namespace {

constexpr std::string_view kIntegerTexts[] = {"3", "  -2147483648", "$7FFFFFFF", "12x"};
constexpr std::string_view kRealTexts[] = {"80", "-12.5e-3", "1.7976931348623157e308", "8,0"};
constexpr double kRatios[] = {3.0, -0.03125, 4.0, 1e40};

void BM_ParseIntegerEntry(benchmark::State& state) {
    const std::string_view text = kIntegerTexts[state.range(0)];
    for (auto _ : state) {
        std::string_view input = text;
        benchmark::DoNotOptimize(input);
        IntegerEntry entry = ParseIntegerEntry(input);
        benchmark::DoNotOptimize(entry);
    }
    state.SetLabel(std::string(text));
}
BENCHMARK(BM_ParseIntegerEntry)->DenseRange(0, 3);

void BM_ParseRealEntry(benchmark::State& state) {
    const std::string_view text = kRealTexts[state.range(0)];
    for (auto _ : state) {
        std::string_view input = text;
        benchmark::DoNotOptimize(input);
        RealEntry entry = ParseRealEntry(input);
        benchmark::DoNotOptimize(entry);
    }
    state.SetLabel(std::string(text));
}
BENCHMARK(BM_ParseRealEntry)->DenseRange(0, 3);

void BM_FormatRatio(benchmark::State& state) {
    // Read through a volatile so the compiler cannot fold the call: the
    // library's DoNotOptimize mishandles a double held in a register.
    volatile double ratio = kRatios[state.range(0)];
    std::string text;
    for (auto _ : state) {
        text = FormatRatio(ratio);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetLabel(text);
}
BENCHMARK(BM_FormatRatio)->DenseRange(0, 3);

}  // namespace
}  // namespace zirkota::bench
