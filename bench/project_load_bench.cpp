// Opening generated projects of 1e4, 1e5 and 1e6 atoms (read, check and install; the generation is not
// timed), side by side with each JSON parser the loader can read through:
//   former     the loader before it read from events (a tree per element, the whole design read first)
//   sax        the JSON library's event interface (the wording parser)
//   reader     the fast event reader, on the loading thread
//   ondemand   an on-demand parser walked into the same events (built for x86-64 with AVX2, as that
//              parser's on-demand form runs only with the instructions the program is built for)
//   pipelined  the fast event reader on a thread of its own, its events building the netlists on the
//              loading thread meanwhile
//   staged     the loader's: the fast event reader on a thread of its own, the atoms and connections read
//              from its events on a second, the netlist built from them on the loading thread
// Prints atoms per second per parser and size, by wall time and by the process's CPU time (user and system),
// then each parser's speed against the former loader's by both. The projects live in folders of this
// process's own, so that runs beside each other do not remove each other's files.
//   bench_project_load [--atoms N[,N...]] [benchmark flags]
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_stream.h"
#include "compframe/cmp_synthetic_project.h"
#include "standin/standin_reset.h"

#include "bench_counts.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace od = simdjson::ondemand;

bool walk(od::value value, CMP_JSON_EVENTS& events) {
    od::json_type type;
    if (value.type().get(type))
        return false;
    switch (type) {
    case od::json_type::object: {
        od::object object;
        if (value.get_object().get(object))
            return false;
        events.on_start_object();
        for (auto field : object) {
            std::string_view key;
            od::value member;
            if (field.unescaped_key().get(key))
                return false;
            events.on_key(key);
            if (field.value().get(member) || !walk(member, events))
                return false;
        }
        events.on_end_object();
        return true;
    }
    case od::json_type::array: {
        od::array array;
        if (value.get_array().get(array))
            return false;
        events.on_start_array();
        for (auto item : array) {
            od::value element;
            if (item.get(element) || !walk(element, events))
                return false;
        }
        events.on_end_array();
        return true;
    }
    case od::json_type::number: {
        od::number_type kind;
        if (value.get_number_type().get(kind))
            return false;
        if (kind == od::number_type::signed_integer) {
            int64_t number;
            if (value.get_int64().get(number))
                return false;
            if (number >= 0)
                events.on_unsigned(static_cast<unsigned long long>(number));
            else
                events.on_signed(number);
        } else if (kind == od::number_type::unsigned_integer) {
            uint64_t number;
            if (value.get_uint64().get(number))
                return false;
            events.on_unsigned(number);
        } else {
            double number;
            if (value.get_double().get(number))
                return false;
            events.on_float(number);
        }
        return true;
    }
    case od::json_type::string: {
        std::string_view text;
        if (value.get_string().get(text))
            return false;
        events.on_string(text);
        return true;
    }
    case od::json_type::boolean: {
        bool flag;
        if (value.get_bool().get(flag))
            return false;
        events.on_bool(flag);
        return true;
    }
    case od::json_type::null:
        events.on_null();
        return true;
    }
    return false;
}

// A file whose top is not an object or an array is left to the wording parser.
bool parse_on_demand(std::string_view text, CMP_JSON_EVENTS& events) {
    static od::parser s_parser;
    simdjson::padded_string padded(text);
    od::document document;
    od::value root;
    return !s_parser.iterate(padded).get(document) && !document.get_value().get(root) && walk(root, events);
}

struct PARSER {
    const char* name;
    CMP_JSON_PARSER parse;
};
bool parse_pipelined(std::string_view text, CMP_JSON_EVENTS& events) {
    return cmp_parse_json_pipelined(text, events);
}

// "staged" has no parser of its own: it is the loader as it opens a project.
constexpr int STAGED = 5;
const PARSER s_parsers[] = {
    {"former", nullptr},           {"sax", cmp_parse_json_worded}, {"reader", cmp_parse_json_fast},
    {"ondemand", parse_on_demand}, {"pipelined", parse_pipelined}, {"staged", nullptr},
};

// Atoms per second by (atoms, parser), of wall time and of CPU time.
std::map<std::pair<long, int>, double> s_rates;
std::map<std::pair<long, int>, double> s_cpu_rates;

// The CPU time this process has taken so far (user and system), in seconds.
double cpu_seconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::filesystem::path folder_of(long n) {
    return std::filesystem::temp_directory_path() /
           ("zen_project_load_bench_" + std::to_string(::getpid()) + "_" + std::to_string(n));
}

// The generated projects by size (removed after the run).
std::map<long, std::string> s_folders;

// The project of n atoms, generated on first use into the temporary directory.
const std::string& project_of(long n) {
    std::string& folder = s_folders[n];
    if (folder.empty()) {
        folder = folder_of(n).string();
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
    const PARSER& parser = s_parsers[state.range(1)];
    state.SetLabel(parser.name);
    const std::string& folder = project_of(atoms);
    double seconds = 0, cpu = 0;
    for (auto _ : state) {
        std::string error;
        auto start = std::chrono::steady_clock::now();
        const double cpu_start = cpu_seconds();
        std::unique_ptr<CMP_PROJECT> project = state.range(1) == STAGED
                                                   ? cmp_open_project(folder, &error)
                                                   : cmp_open_project_parsed_by(folder, parser.parse, &error);
        cpu += cpu_seconds() - cpu_start;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
    const double loaded = static_cast<double>(atoms) * static_cast<double>(state.iterations());
    if (seconds > 0)
        s_rates[{atoms, static_cast<int>(state.range(1))}] = loaded / seconds;
    if (cpu > 0)
        s_cpu_rates[{atoms, static_cast<int>(state.range(1))}] = loaded / cpu;
    state.SetItemsProcessed(state.iterations() * atoms);
    state.counters["atoms_per_second"] =
        benchmark::Counter(static_cast<double>(atoms), benchmark::Counter::kIsIterationInvariantRate);
}

// Removes the generated folders after the run.
struct CLEAN_UP {
    ~CLEAN_UP() {
        std::error_code ignored;
        for (const auto& entry : s_folders)
            std::filesystem::remove_all(entry.second, ignored);
    }
} s_clean_up;

} // namespace

int main(int argc, char** argv) {
    const ZEN_CLI_PROGRAM program(
        "bench_project_load", "bench_project_load [--atoms N[,N...]] [benchmark flags]",
        "Opening generated projects of 1e4, 1e5 and 1e6 atoms (read, check and install; the generation is "
        "not timed), side by side with each JSON parser the loader can read through.",
        {{"--atoms", "N[,N...]", "the project sizes in atoms (1e4, 1e5 and 1e6 by default)"}},
        ZEN_BENCH_EXIT_CODES);
    if (int code = 0; zen_bench_standard_options(program, argc, argv, &code))
        return code;
    std::vector<long> sizes;
    if (!zen_bench_take_counts(&argc, argv, "bench_project_load", "atoms", 1e7, &sizes))
        return 2;
    if (sizes.empty())
        sizes = {10000, 100000, 1000000};
    benchmark::RegisterBenchmark("bench_open_project", bench_open_project)
        ->ArgNames({"atoms", "parser"})
        ->ArgsProduct({std::vector<int64_t>(sizes.begin(), sizes.end()), {0, 1, 2, 3, 4, STAGED}})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [key, rate] : s_rates) {
        auto former = s_rates.find({key.first, 0});
        auto cpu = s_cpu_rates.find(key);
        auto former_cpu = s_cpu_rates.find({key.first, 0});
        std::printf("load %ld atoms, %-8s %10.0f atoms/s wall", key.first, s_parsers[key.second].name, rate);
        if (cpu != s_cpu_rates.end())
            std::printf(", %10.0f atoms/s CPU", cpu->second);
        if (former != s_rates.end() && former->second > 0)
            std::printf(", %.2f x the former loader (wall)", rate / former->second);
        if (cpu != s_cpu_rates.end() && former_cpu != s_cpu_rates.end())
            std::printf(", %.2f x (CPU)", cpu->second / former_cpu->second);
        std::printf("\n");
    }
    return 0;
}
