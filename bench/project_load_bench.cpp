// Opening generated projects of 1e4, 1e5 and 1e6 atoms (read, check and install); the generation is not
// timed. Prints atoms per second, which stays about the same across the sizes when loading is linear.
#include "compframe/cmp_project.h"
#include "compframe/cmp_synthetic_project.h"
#include "standin/standin_reset.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace {

// The project of n atoms, generated on first use into the temporary directory.
const std::string& project_of(long n) {
    static std::map<long, std::string> s_folders;
    std::string& folder = s_folders[n];
    if (folder.empty()) {
        folder = (std::filesystem::temp_directory_path() / ("zen_project_load_bench_" + std::to_string(n)))
                     .string();
        std::string error;
        if (!cmp_write_synthetic_project(folder, static_cast<unsigned long>(n), 1, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
    }
    return folder;
}

void bench_open_project(benchmark::State& state) {
    const long atoms = state.range(0);
    const std::string& folder = project_of(atoms);
    for (auto _ : state) {
        std::string error;
        std::unique_ptr<CMP_PROJECT> project = cmp_open_project(folder, &error);
        if (!project) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(project.get());
        state.PauseTiming();
        project.reset();
        standin_reset_all();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * atoms);
    state.counters["atoms_per_second"] =
        benchmark::Counter(static_cast<double>(atoms), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(bench_open_project)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Removes the generated folders after the run.
struct CLEAN_UP {
    ~CLEAN_UP() {
        std::error_code ignored;
        for (long n : {10000L, 100000L, 1000000L})
            std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                            ("zen_project_load_bench_" + std::to_string(n)),
                                        ignored);
    }
} s_clean_up;

} // namespace

BENCHMARK_MAIN();
