// The standard options of the benchmark programs, as the host programs answer them: --version prints the
// product's version, --help (or -h) the program's own usage and options, a word on the benchmark
// library's flags and the exit codes; both exit 0 before anything runs. Other words are left to the
// program and the library.
#pragma once

#include "hosts/zen_cli.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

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
