// The standard options of the benchmark programs, as the host programs answer them: --version prints the
// product's version, --help (or -h) the program's own usage and options, a word on the benchmark
// library's flags and the exit codes; both exit 0 before anything runs. Other words are left to the
// program and the library.
#pragma once

#include "hosts/zen_cli.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

constexpr const char* ZEN_BENCH_EXIT_CODES = "  0  the benchmarks ran\n"
                                             "  1  an argument that neither the program nor the benchmark "
                                             "library reads\n"
                                             "  2  a wrong value of the program's own options\n";

// True, with *exit_code 0, when main should return at once (after --help or --version).
inline bool zen_bench_standard_options(const ZEN_CLI_PROGRAM& program, int argc, char** argv,
                                       int* exit_code) {
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i] != nullptr ? argv[i] : "";
        if (word == "--help" || word == "-h") {
            std::string help = zen_cli_help(program);
            const std::size_t codes = help.find("\nExit codes:");
            help.insert(codes == std::string::npos ? help.size() : codes + 1,
                        "The benchmark library's own flags are taken too (--benchmark_filter=<regex>,\n"
                        "--benchmark_repetitions=<n>, --benchmark_format=<console|json|csv>, ...);\n"
                        "--benchmark_list_tests lists the benchmarks.\n\n");
            std::fputs(help.c_str(), stdout);
            *exit_code = 0;
            return true;
        }
        version = version || word == "--version";
    }
    if (version) {
        std::fputs(zen_cli_version(program).c_str(), stdout);
        *exit_code = 0;
        return true;
    }
    return false;
}

// The whole main of a benchmark program without options of its own: the standard options, then the
// registered benchmarks with the library's flags (1 for an argument nobody reads).
inline int zen_bench_main(const char* name, const char* summary, int argc, char** argv) {
    const std::string synopsis = std::string(name) + " [benchmark flags]";
    const ZEN_CLI_PROGRAM program(name, synopsis.c_str(), summary, {}, ZEN_BENCH_EXIT_CODES);
    if (int code = 0; zen_bench_standard_options(program, argc, argv, &code))
        return code;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#define ZEN_BENCH_MAIN(name, summary)                                                                        \
    int main(int argc, char** argv) {                                                                        \
        return zen_bench_main(name, summary, argc, argv);                                                    \
    }

// Whether the switch `flag` stands among the arguments; every copy of it is removed from them.
inline bool zen_bench_take_switch(int& argc, char** argv, const char* flag) {
    bool found = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], flag) == 0)
            found = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[kept] = nullptr;
    return found;
}

// The sizes of --atoms N[,N...] or --atoms=N[,N...] (removed from the arguments), sorted and each once, or
// the defaults; false with a message naming the program for a bad value.
inline bool zen_bench_take_sizes(const char* program, int* argc, char** argv, std::vector<unsigned long>* sizes,
                                 const std::vector<unsigned long>& defaults) {
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        if (arg == "--atoms") {
            if (i + 1 == *argc) {
                std::fprintf(stderr, "%s: --atoms needs a value\n", program);
                return false;
            }
            value = argv[++i];
        } else if (arg.compare(0, 8, "--atoms=") == 0)
            value = arg.substr(8);
        else {
            argv[kept++] = argv[i];
            continue;
        }
        if (value.empty()) {
            std::fprintf(stderr, "%s: --atoms needs a value\n", program);
            return false;
        }
        std::istringstream list(value);
        std::string item;
        while (std::getline(list, item, ',')) {
            // Whole numbers, written out or as 1e5.
            char* end = nullptr;
            double n = std::strtod(item.c_str(), &end);
            if (item.empty() || *end != '\0' || !(n >= 1 && n <= 1e9) || n != std::floor(n)) {
                std::fprintf(stderr, "%s: --atoms needs whole atom counts from 1 to 1e9, not \"%s\"\n", program,
                             item.c_str());
                return false;
            }
            sizes->push_back(static_cast<unsigned long>(n));
        }
    }
    *argc = kept;
    argv[kept] = nullptr;
    if (sizes->empty())
        *sizes = defaults;
    std::sort(sizes->begin(), sizes->end());
    sizes->erase(std::unique(sizes->begin(), sizes->end()), sizes->end());
    return true;
}
