#pragma once

#include <algorithm>

#include <benchmark/benchmark.h>

#include "figures.h"

namespace bench {

/// Runs `measured` once and `reference` `repeats` times in a row, in turns, so that both meet the same load,
/// and reports the ratio of the best processor time of the one to the best of the other per run. Enough
/// repeats make a turn of the reference last about as long as one of the measured: a much shorter turn would
/// more often slip in between two other programs, and find the caches as it left them.
void compare(benchmark::State& state, const char* ratioName, auto measured, auto reference, int repeats = 1) {
    const auto secondsOf = [](auto work, int times) {
        const double start = secondsOn(CLOCK_THREAD_CPUTIME_ID);
        for (int time = 0; time < times; ++time) {
            benchmark::DoNotOptimize(work());
        }
        return secondsOn(CLOCK_THREAD_CPUTIME_ID) - start;
    };
    double bestMeasured = secondsOf(measured, 1);
    double bestReference = secondsOf(reference, repeats);
    for ([[maybe_unused]] auto _ : state) {
        const double seconds = secondsOf(measured, 1);
        state.SetIterationTime(seconds);
        bestMeasured = std::min(bestMeasured, seconds);
        bestReference = std::min(bestReference, secondsOf(reference, repeats));
    }
    state.counters[ratioName] = bestMeasured / (bestReference / repeats);
}

inline void inMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace bench
