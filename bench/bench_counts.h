// A size option of the benchmarks that Google Benchmark's own flags do not give: "--<flag> N[,N...]" (or
// "--<flag>=N,..."), whole counts from 1 to a maximum, taken out of the arguments before the library reads
// them. Smoke runs use it to run a benchmark at a small size.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// The counts given with --<flag> (none when absent), in the order given; false with a message on standard
// error for a bad or missing value.
inline bool zen_bench_take_counts(int* argc, char** argv, const char* program, const std::string& flag,
                                  double most, std::vector<long>* counts) {
    const std::string option = "--" + flag;
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        const std::string arg = argv[i];
        std::string value;
        if (arg == option && i + 1 < *argc)
            value = argv[++i];
        else if (arg.compare(0, option.size() + 1, option + "=") == 0)
            value = arg.substr(option.size() + 1);
        else if (arg != option) {
            argv[kept++] = argv[i];
            continue;
        }
        if (value.empty()) {
            std::fprintf(stderr, "%s: %s needs a value\n", program, option.c_str());
            return false;
        }
        std::istringstream list(value);
        std::string item;
        while (std::getline(list, item, ',')) {
            char* end = nullptr;
            const double n = std::strtod(item.c_str(), &end);
            if (item.empty() || *end != '\0' || !(n >= 1 && n <= most) || n != std::floor(n)) {
                std::fprintf(stderr, "%s: %s needs whole counts from 1 to %.0f, not \"%s\"\n", program,
                             option.c_str(), most, item.c_str());
                return false;
            }
            counts->push_back(static_cast<long>(n));
        }
    }
    *argc = kept;
    argv[kept] = nullptr;
    return true;
}

// The one count given with --<flag>, kept in *count when given; false with a message for a bad value or
// for more than one count.
inline bool zen_bench_take_one_count(int* argc, char** argv, const char* program, const std::string& flag,
                                     double most, int* count) {
    std::vector<long> counts;
    if (!zen_bench_take_counts(argc, argv, program, flag, most, &counts))
        return false;
    if (counts.size() > 1) {
        std::fprintf(stderr, "%s: --%s takes one count\n", program, flag.c_str());
        return false;
    }
    if (!counts.empty())
        *count = static_cast<int>(counts.front());
    return true;
}

// Runs the registered benchmarks with the library's own flags; 1 for an argument nobody reads.
inline int zen_bench_run(int* argc, char** argv) {
    benchmark::Initialize(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(*argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
