// The three steps after synthesis on one generated project: the single-command fit, the assembly and the
// block netlist (import, both writers), each in a process of its own, so that the peak each reports (the
// child's VmHWM) is that step's alone; then the block netlist's JSON file read back (as zen_blocknet
// --read reads it) in a process of its own. The project of N atoms is generated untimed; 1e6 atoms by
// default.
// With --lut-port1 the generated logic cells take their second data input on port 1 (zen_gen_project's
// -lut-port1).
//   bench_block_flow [--atoms N[,N...]] [--lut-port1] [benchmark flags]
// Prints each step's wall time, CPU time (user and system) and peak, then the block netlist's time
// against the fit's and its peak, and the read's peak against the size of the file it read. At most one
// 1e6 run at a time: at 1e6 the fit and the assembly peak near 1 GB, the block netlist near 3 GB and the
// read near 5.1 GB (its file is 3.7 GB).
#include "compframe/cmp_synthetic_project.h"
#include "hosts/zen_asm_host.h"
#include "hosts/zen_blocknet_project.h"

#include "bsg_json_file_export.h"
#include "bsg_netlist_export.h"
#include "msgcore/msg_post.h"

#include "bench_child.h"
#include "bench_cli.h"
#include "bench_fit.h"

#include <benchmark/benchmark.h>
#include <tcl.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const ONE_STEP_SWITCH = "--one-step";
const char* const STEPS[] = {"fit", "assembly", "block netlist", "netlist read"};
constexpr int STEP_COUNT = 4;

struct STEP_RESULT {
    double seconds = 0;
    double cpu_seconds = 0;
    double peak_bytes = 0;
};

std::map<unsigned long, std::vector<STEP_RESULT>> s_results;
std::map<unsigned long, double> s_json_bytes;
std::string s_self;
bool s_lut_port1 = false;

// The block netlist's JSON file in the project's output folder ("" when there is none).
fs::path json_file(const fs::path& folder) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "output", ec)) {
        const std::string name = entry.path().filename().string();
        const std::string suffix = zen_blocknet_json_name("");
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            return entry.path();
    }
    return fs::path();
}

// The child's side, argument "<step>:<folder>": runs the step without a console and writes "<seconds>
// <CPU seconds> <peak bytes>" to the result descriptor, or "error <text>" when the step failed.
int run_one_step(const char* argument, const char* fd_text) {
    const int fd = std::atoi(fd_text);
    const int step = std::atoi(argument);
    const char* colon = std::strchr(argument, ':');
    const std::string folder = colon != nullptr ? colon + 1 : "";
    MSG_LOG::set_console(nullptr);
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    if (step == 0) {
        error = zen_bench_fit_project(folder);
    } else if (step == 1) {
        const ZEN_ASM_HOST_RESULT run = zen_asm_host_assemble(folder);
        error = run.ok ? "" : run.error;
    } else if (step == 2) {
        const ZEN_BLOCKNET_PROJECT_RESULT run = zen_blocknet_from_project(folder, false);
        error = run.ok ? "" : run.error;
    } else {
        BSG_NETLIST netlist;
        error = bsg_read_netlist_json_file(json_file(folder).string(), netlist);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::ostringstream out;
    if (error.empty())
        out << seconds << ' ' << zen_bench_cpu_seconds() << ' ' << zen_bench_peak_rss_bytes();
    else
        out << "error " << error;
    const std::string text = out.str();
    return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && error.empty() ? 0 : 1;
}

bool step_in_child(int step, const fs::path& folder, STEP_RESULT* result, std::string* error) {
    std::string text;
    int status = 0;
    if (!zen_bench_run_child(s_self, ONE_STEP_SWITCH, std::to_string(step) + ":" + folder.string(), &text,
                             &status, error))
        return false;
    if (text.compare(0, 6, "error ") == 0) {
        *error = std::string(STEPS[step]) + ": " + text.substr(6);
        return false;
    }
    std::istringstream in(text);
    if (!(in >> result->seconds >> result->cpu_seconds >> result->peak_bytes) || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        *error = std::string(STEPS[step]) + " ended without a result (" +
                 (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                      : "exit code " + std::to_string(WEXITSTATUS(status))) +
                 ")";
        return false;
    }
    return true;
}

void bench_block_flow(benchmark::State& state) {
    const unsigned long atoms = static_cast<unsigned long>(state.range(0));
    const fs::path folder = fs::temp_directory_path() / ("zen_block_flow_bench_" + std::to_string(::getpid()));
    std::vector<STEP_RESULT> results(STEP_COUNT);
    std::string error;
    for (auto _ : state) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        bool ok = cmp_write_synthetic_project(folder.string(), atoms, 1, &error, 0, 0, 0, 0, s_lut_port1);
        for (int step = 0; ok && step < STEP_COUNT; ++step) {
            if (step == STEP_COUNT - 1) {
                std::error_code ec;
                s_json_bytes[atoms] = static_cast<double>(fs::file_size(json_file(folder), ec));
            }
            ok = step_in_child(step, folder, &results[static_cast<std::size_t>(step)], &error);
        }
        fs::remove_all(folder, ignored);
        if (!ok) {
            state.SkipWithError(error.c_str());
            return;
        }
        double total = 0;
        for (int step = 0; step < STEP_COUNT - 1; ++step)
            total += results[static_cast<std::size_t>(step)].seconds;
        state.SetIterationTime(total);
    }
    s_results[atoms] = results;
    const char* const KEYS[] = {"fit", "asm", "blocknet", "read"};
    for (int step = 0; step < STEP_COUNT; ++step) {
        const STEP_RESULT& result = results[static_cast<std::size_t>(step)];
        state.counters[std::string(KEYS[step]) + "_s"] = result.seconds;
        state.counters[std::string(KEYS[step]) + "_MiB"] = result.peak_bytes / (1024.0 * 1024.0);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], ONE_STEP_SWITCH) == 0) {
        Tcl_FindExecutable(argv[0]);
        return run_one_step(argv[2], argv[3]);
    }
    const ZEN_CLI_PROGRAM program(
        "bench_block_flow", "bench_block_flow [--atoms N[,N...]] [--lut-port1] [benchmark flags]",
        "The fit, the assembly and the block netlist of a generated design, each step's time and peak.",
        {{"--atoms", "N[,N...]", "the project sizes in atoms"},
         {"--lut-port1", "", "the logic cells take their second data input on port 1"}},
        ZEN_BENCH_EXIT_CODES);
    if (int code = 0; zen_bench_standard_options(program, argc, argv, &code))
        return code;
    s_self = argv[0];
    s_lut_port1 = zen_bench_take_switch(argc, argv, "--lut-port1");
    std::vector<unsigned long> sizes;
    if (!zen_bench_take_sizes("bench_block_flow", &argc, argv, &sizes, {1000000}))
        return 2;
    for (unsigned long atoms : sizes)
        benchmark::RegisterBenchmark("bench_block_flow", bench_block_flow)
            ->Arg(static_cast<long>(atoms))
            ->ArgName("atoms")
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [atoms, results] : s_results) {
        std::printf("%lu atoms%s:\n", atoms, s_lut_port1 ? ", logic cells fed on port 1" : "");
        for (int step = 0; step < STEP_COUNT; ++step) {
            const STEP_RESULT& result = results[static_cast<std::size_t>(step)];
            std::printf("  %-14s wall %8.3f s  CPU %8.3f s  peak %9.1f MiB (%.3e bytes)\n", STEPS[step],
                        result.seconds, result.cpu_seconds, result.peak_bytes / (1024.0 * 1024.0),
                        result.peak_bytes);
        }
        std::printf("  block netlist against the fit: time %.2f, peak %.2f GB\n",
                    results[2].seconds / results[0].seconds, results[2].peak_bytes / 1e9);
        const double json_bytes = s_json_bytes[atoms];
        std::printf("  netlist read against its file (%.3e bytes): peak %.2f times the file\n", json_bytes,
                    json_bytes > 0 ? results[3].peak_bytes / json_bytes : 0.0);
    }
    return 0;
}
