// The device resource guide's FXLE estimate of LUT functions: distinct six-input functions (each one a
// decision diagram, its exhaustive reordering over 720 orders and the FXLE cover) at 10, 100 and 1,000
// functions, and the cache answering the same functions again. A design costs one estimate per distinct
// function, so the first should grow linearly in functions and the second cost a look-up each.
//   bench_drg_lutmask [benchmark flags]
#include "rpt_drg.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

std::vector<CDB_LUTMASK> functions(int count) {
    std::mt19937_64 random(42);
    std::vector<CDB_LUTMASK> masks;
    for (int k = 0; k < count; ++k)
        masks.emplace_back(6, random());
    return masks;
}

void BM_DistinctFunctions(benchmark::State& state) {
    const std::vector<CDB_LUTMASK> masks = functions(static_cast<int>(state.range(0)));
    long long fxles = 0;
    for (auto _ : state) {
        RPT_LUTMASK_FXLE_COST_TABLE table;
        for (const CDB_LUTMASK& mask : masks)
            fxles += table.get_fxle_count_estimate_from_lutmask(mask, 2);
    }
    benchmark::DoNotOptimize(fxles);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DistinctFunctions)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CachedFunctions(benchmark::State& state) {
    const std::vector<CDB_LUTMASK> masks = functions(static_cast<int>(state.range(0)));
    RPT_LUTMASK_FXLE_COST_TABLE table;
    for (const CDB_LUTMASK& mask : masks)
        table.get_fxle_count_estimate_from_lutmask(mask, 2);
    long long fxles = 0;
    for (auto _ : state)
        for (const CDB_LUTMASK& mask : masks)
            fxles += table.get_fxle_count_estimate_from_lutmask(mask, 2);
    benchmark::DoNotOptimize(fxles);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CachedFunctions)->Arg(10)->Arg(1000);

} // namespace

ZEN_BENCH_MAIN("bench_drg_lutmask", "The device resource guide's FXLE estimate of LUT functions.")
