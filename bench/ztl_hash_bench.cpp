// ZTL_HASH against std::unordered_map: inserting and finding string keys, 1e3 to 1e6 of them. Each runs
// five times unless --benchmark_repetitions says otherwise; the ratios printed at the end compare the
// medians of the repetitions.
#include "ztl_hash_sys.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

const std::vector<std::string>& keys_of(std::size_t n) {
    static std::map<std::size_t, std::vector<std::string>> s_keys;
    std::vector<std::string>& keys = s_keys[n];
    if (keys.empty())
        for (std::size_t i = 0; i < n; ++i)
            keys.push_back("top|block_" + std::to_string(i * 7919 % (n * 3 + 1)) + "|net_" +
                           std::to_string(i));
    return keys;
}

template <typename MAP> void insert_all(MAP& map, const std::vector<std::string>& keys) {
    int i = 0;
    for (const std::string& key : keys)
        map[key] = i++;
}

template <typename MAP> void bench_insert(benchmark::State& state) {
    const auto& keys = keys_of(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        MAP map;
        insert_all(map, keys);
        benchmark::DoNotOptimize(map.size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

bool contains(const ZTL_HASH<std::string, int>& map, const std::string& key) {
    return map.contains(key);
}
bool contains(const std::unordered_map<std::string, int>& map, const std::string& key) {
    return map.find(key) != map.end();
}

template <typename MAP> void bench_find(benchmark::State& state) {
    const auto& keys = keys_of(static_cast<std::size_t>(state.range(0)));
    MAP map;
    insert_all(map, keys);
    for (auto _ : state) {
        std::size_t found = 0;
        for (const std::string& key : keys)
            found += contains(map, key) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

using ZTL_MAP = ZTL_HASH<std::string, int>;
using STD_MAP = std::unordered_map<std::string, int>;

void BM_ZtlHashInsert(benchmark::State& state) {
    bench_insert<ZTL_MAP>(state);
}
void BM_StdUnorderedMapInsert(benchmark::State& state) {
    bench_insert<STD_MAP>(state);
}
void BM_ZtlHashFind(benchmark::State& state) {
    bench_find<ZTL_MAP>(state);
}
void BM_StdUnorderedMapFind(benchmark::State& state) {
    bench_find<STD_MAP>(state);
}

BENCHMARK(BM_ZtlHashInsert)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StdUnorderedMapInsert)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZtlHashFind)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StdUnorderedMapFind)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMicrosecond);

// The middle value of the times, the mean of the two middle ones for an even count; 0 for none.
double median_of(std::vector<double> times) {
    if (times.empty())
        return 0;
    std::size_t mid = times.size() / 2;
    std::nth_element(times.begin(), times.begin() + mid, times.end());
    if (times.size() % 2 == 1)
        return times[mid];
    double upper = times[mid];
    return (*std::max_element(times.begin(), times.begin() + mid) + upper) / 2;
}

// Prints the runs as usual and keeps the time of each repetition, for the ratios at the end. When only
// the aggregates are reported, the median aggregate stands in for the repetitions.
class RATIO_REPORTER : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            std::string key = run.run_name.function_name + "/" + run.run_name.args;
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_repetitions[key].push_back(run.GetAdjustedRealTime());
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_reported_median[key] = run.GetAdjustedRealTime();
        }
    }

    void print_ratios() const {
        for (const char* op : {"Insert", "Find"})
            for (int n = 1000; n <= 1000000; n *= 10) {
                double ztl = median(std::string("BM_ZtlHash") + op + "/" + std::to_string(n));
                double std_map = median(std::string("BM_StdUnorderedMap") + op + "/" + std::to_string(n));
                if (ztl <= 0 || std_map <= 0)
                    continue;
                std::printf("ratio ZTL_HASH / std::unordered_map (median), %s %d keys: %.2f\n", op, n,
                            ztl / std_map);
            }
    }

private:
    double median(const std::string& key) const {
        auto times = m_repetitions.find(key);
        if (times != m_repetitions.end())
            return median_of(times->second);
        auto reported = m_reported_median.find(key);
        return reported == m_reported_median.end() ? 0 : reported->second;
    }

    std::map<std::string, std::vector<double>> m_repetitions;
    std::map<std::string, double> m_reported_median;
};

} // namespace

int main(int argc, char** argv) {
    const ZEN_CLI_PROGRAM program("bench_ztl_hash", "bench_ztl_hash [benchmark flags]",
                                  "ZTL_HASH against std::unordered_map.", {}, ZEN_BENCH_EXIT_CODES);
    if (int code = 0; zen_bench_standard_options(program, argc, argv, &code))
        return code;
    std::vector<char*> args(argv, argv + argc);
    static char s_repetitions[] = "--benchmark_repetitions=5";
    if (std::none_of(args.begin(), args.end(),
                     [](const char* arg) { return std::strncmp(arg, "--benchmark_repetitions", 23) == 0; }))
        args.insert(args.begin() + 1, s_repetitions);
    args.push_back(nullptr);
    argc = static_cast<int>(args.size()) - 1;
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}
