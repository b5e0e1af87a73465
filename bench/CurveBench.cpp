// A part's curves: a 1000-point sweep of one catalogue entry, with its three
// limits, against the same number of plain evaluations (the floor: a sweep
// is an evaluation per point). Target: well under 5 ms a sweep.
#include "core/catalogue/Catalogue.h"
#include "core/engine/Curve.h"
#include "core/engine/Evaluation.h"

#include <benchmark/benchmark.h>

namespace {

using namespace dorvanta;

constexpr std::size_t kPoints = 1000;

// KELD106*035#0300 or the first entry; a supply above its test surge, so
// that both surge limits are searched for.
const TPartNoRecord& Part() {
    const auto catalogue = BuiltInCatalogue();
    for (const TPartNoRecord& entry : catalogue) {
        if (entry.PartNumber.view() == "KELD106*035#0300") {
            return entry;
        }
    }
    return catalogue.front();
}

constexpr TCircuit kCircuit{.Rs = 0.1L, .Rl = 0.01L, .Imax = 100, .Va = 20};

void BM_SweepPart(benchmark::State& state) {
    const TPartNoRecord& entry = Part();
    for (auto _ : state) {
        auto curve = SweepPart(entry, kCircuit, kPoints);
        benchmark::DoNotOptimize(curve);
    }
}
BENCHMARK(BM_SweepPart)->Unit(benchmark::kMillisecond);

void BM_EvaluationsOfASweep(benchmark::State& state) {
    const TPartNoRecord& entry = Part();
    TVstupniUdaje data;
    SetCircuit(data, kCircuit);
    TPartNoInfo candidate;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) {
            data.Va = CurveVoltage(entry.RatedVoltage.value(), i, kPoints);
            benchmark::DoNotOptimize(EvaluatePart(entry, candidate, data));
        }
    }
}
BENCHMARK(BM_EvaluationsOfASweep)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
