// The main job end to end: generating a project of N atoms, opening it and running the single-command
// fitter flow with its report, as scripts/fit_sample.tcl does: the package ::zentor::legacy_fitter comes
// from the library folder next to the program's (bin/../lib). 1e4, 1e5 and 1e6 atoms by default.
//   bench_fit_flow [--atoms N[,N...]] [--lut-port1] [benchmark flags]
// With --lut-port1 the design's logic cells take their second data input on port 1 (zen_gen_project's
// -lut-port1 design).
// Each size runs in a process of its own (the program runs itself with --one-size), so the peak memory
// it reports (the child's VmHWM) is that size's alone. Prints the wall time, the CPU time (user and system)
// and the peak bytes per atom of each size, then the ratios of both times and of peak memory between each
// size and the next smaller one run. On a machine that others load, the CPU times are the ones to compare.
#include "compframe/cmp_synthetic_project.h"
#include "msgcore/msg_post.h"

#include "bench_child.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>
#include <tcl.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const ONE_SIZE_SWITCH = "--one-size";

// Runs one Tcl command given as its words (so a folder name is never parsed as Tcl); false with *error set
// to the command's error text when it fails.
bool run_command(Tcl_Interp* interp, const std::vector<std::string>& words, std::string* error) {
    Tcl_Obj* command = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(command);
    for (const std::string& word : words)
        Tcl_ListObjAppendElement(interp, command, Tcl_NewStringObj(word.c_str(), -1));
    bool ok = Tcl_EvalObjEx(interp, command, TCL_EVAL_GLOBAL) == TCL_OK;
    Tcl_DecrRefCount(command);
    if (!ok) {
        *error = words.front() + " failed";
        std::string text = Tcl_GetStringResult(interp);
        if (!text.empty())
            *error += ": " + text;
    }
    return ok;
}

// The first error the flow posted, in its console form; empty when it posted none.
std::string first_posted_error() {
    for (const MSG_LOG_ENTRY& entry : MSG_LOG::posts())
        if (entry.type == MSG_POST_TYPE_ERROR) {
            std::string text = msg_format_for_console(entry);
            return text.substr(0, text.find('\n'));
        }
    return "";
}

// Generates, opens and fits a project of the given atoms in a fresh folder, which is removed after;
// the seconds taken, of wall time and of CPU time. False with *error set when a step failed.
bool run_flow(unsigned long atoms, bool lut_port1, double* seconds, double* cpu, std::string* error) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zen_fit_flow_bench_" + std::to_string(::getpid()));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    auto start = std::chrono::steady_clock::now();
    const double cpu_start = zen_bench_cpu_seconds();
    bool ok = cmp_write_synthetic_project(folder.string(), atoms, 1, error, 0, 0, 0, 0, lut_port1);
    if (ok) {
        std::filesystem::path library =
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib";
        Tcl_Interp* interp = Tcl_CreateInterp();
        ok = Tcl_Init(interp) == TCL_OK;
        if (!ok)
            *error = std::string("Tcl_Init failed: ") + Tcl_GetStringResult(interp);
        ok = ok && run_command(interp, {"lappend", "auto_path", library.string()}, error) &&
             run_command(interp, {"package", "require", "::zentor::legacy_fitter"}, error) &&
             run_command(interp, {"::zentor::host::open_project", folder.string()}, error) &&
             run_command(interp, {"::zentor::legacy_fitter::run_legacy_fitter_flow"}, error);
        if (!ok && !first_posted_error().empty())
            *error += ": " + first_posted_error();
        Tcl_DeleteInterp(interp);
    }
    *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    *cpu = zen_bench_cpu_seconds() - cpu_start;
    std::filesystem::remove_all(folder, ignored);
    return ok;
}

// The child's side: runs one size ("<atoms>", or "<atoms>,port1" for the port-1 design) without a console
// and writes "<seconds> <peak bytes> <CPU seconds>" to the result descriptor, followed by "\n<error>"
// when the run failed.
int run_one_size(const char* atoms_text, const char* fd_text) {
    int fd = std::atoi(fd_text);
    char* rest = nullptr;
    unsigned long atoms = std::strtoul(atoms_text, &rest, 10);
    const bool lut_port1 = std::strcmp(rest, ",port1") == 0;
    MSG_LOG::set_console(nullptr);
    double seconds = 0, cpu = 0;
    std::string error;
    bool ok = run_flow(atoms, lut_port1, &seconds, &cpu, &error);
    std::ostringstream result;
    result << seconds << ' ' << zen_bench_peak_rss_bytes() << ' ' << cpu;
    if (!ok)
        result << '\n' << error;
    std::string text = result.str();
    return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ok ? 0 : 1;
}

// How a child ended, for messages: "exit code N" or "signal N".
std::string describe_status(int status) {
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status));
    return "exit code " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : status);
}

struct SIZE_RESULT {
    double seconds = 0;
    double peak_bytes = 0;
    double cpu_seconds = 0;
};

std::map<unsigned long, SIZE_RESULT> s_results;
std::string s_self;
bool s_lut_port1 = false;

// Runs the program again for one size and reads what it reports; false with *error set when the child
// could not run or failed.
bool measure_in_child(unsigned long atoms, SIZE_RESULT* result, std::string* error) {
    const std::string atoms_text = std::to_string(atoms);
    std::string text;
    int status = 0;
    if (!zen_bench_run_child(s_self, ONE_SIZE_SWITCH, atoms_text + (s_lut_port1 ? ",port1" : ""), &text,
                             &status, error))
        return false;
    std::istringstream in(text);
    if (!(in >> result->seconds >> result->peak_bytes >> result->cpu_seconds)) {
        *error =
            "the run of " + atoms_text + " atoms ended without a result (" + describe_status(status) + ")";
        return false;
    }
    std::string failure;
    std::getline(in, failure);
    std::getline(in, failure, '\0');
    if (!failure.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ostringstream text_out;
        text_out << (failure.empty() ? "the run failed (" + describe_status(status) + ")" : failure)
                 << " (after " << result->seconds << " s, peak " << result->peak_bytes / (1024.0 * 1024.0)
                 << " MiB)";
        *error = text_out.str();
        return false;
    }
    return true;
}

void bench_fit_flow(benchmark::State& state) {
    const unsigned long atoms = static_cast<unsigned long>(state.range(0));
    SIZE_RESULT result;
    for (auto _ : state) {
        std::string error;
        if (!measure_in_child(atoms, &result, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(result.seconds);
    }
    s_results[atoms] = result;
    state.counters["s_per_atom"] = result.seconds / static_cast<double>(atoms);
    state.counters["cpu_s"] = result.cpu_seconds;
    state.counters["cpu_s_per_atom"] = result.cpu_seconds / static_cast<double>(atoms);
    state.counters["bytes_per_atom"] = result.peak_bytes / static_cast<double>(atoms);
    state.counters["peak_MiB"] = result.peak_bytes / (1024.0 * 1024.0);
}

void print_ratios() {
    for (const auto& [atoms, result] : s_results)
        std::printf("size %lu atoms: wall %.2f s, CPU %.2f s, peak %.1f MiB\n", atoms, result.seconds,
                    result.cpu_seconds, result.peak_bytes / (1024.0 * 1024.0));
    for (auto larger = s_results.begin(); larger != s_results.end(); ++larger) {
        if (larger == s_results.begin())
            continue;
        auto smaller = std::prev(larger);
        if (smaller->second.seconds <= 0 || smaller->second.peak_bytes <= 0 ||
            smaller->second.cpu_seconds <= 0)
            continue;
        std::printf("ratio %lu / %lu atoms: time %.2f (wall), %.2f (CPU), peak memory %.2f\n", larger->first,
                    smaller->first, larger->second.seconds / smaller->second.seconds,
                    larger->second.cpu_seconds / smaller->second.cpu_seconds,
                    larger->second.peak_bytes / smaller->second.peak_bytes);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], ONE_SIZE_SWITCH) == 0) {
        Tcl_FindExecutable(argv[0]);
        return run_one_size(argv[2], argv[3]);
    }
    const ZEN_CLI_PROGRAM program(
        "bench_fit_flow", "bench_fit_flow [--atoms N[,N...]] [--lut-port1] [benchmark flags]",
        "The main job end to end.",
        {{"--atoms", "N[,N...]", "the project sizes in atoms"},
         {"--lut-port1", "", "the design whose logic cells take their second data input on port 1"}},
        ZEN_BENCH_EXIT_CODES);
    if (int code = 0; zen_bench_standard_options(program, argc, argv, &code))
        return code;
    s_self = argv[0];
    s_lut_port1 = zen_bench_take_switch(argc, argv, "--lut-port1");
    std::vector<unsigned long> sizes;
    if (!zen_bench_take_sizes("bench_fit_flow", &argc, argv, &sizes, {10000, 100000, 1000000}))
        return 2;
    for (unsigned long atoms : sizes)
        benchmark::RegisterBenchmark("bench_fit_flow", bench_fit_flow)
            ->Arg(static_cast<int64_t>(atoms))
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    print_ratios();
    benchmark::Shutdown();
    return 0;
}
