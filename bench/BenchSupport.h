#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace zirkota::bench {

// Every operator new of the program so far. The benchmark binary replaces the
// global allocation functions to count them.
std::uint64_t AllocationCount();

// Counts the allocations made while a benchmark loop runs and reports them per
// iteration, so that a frame that allocates shows up in the table.
class AllocationProbe {
  public:
    AllocationProbe() : start_(AllocationCount()) {}
    // `excluded`: allocations of work done outside the measured part of the loop.
    void Report(benchmark::State& state, std::uint64_t excluded = 0) const {
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(AllocationCount() - start_ - excluded),
                               benchmark::Counter::kAvgIterations);
    }

  private:
    std::uint64_t start_;
};

}  // namespace zirkota::bench
