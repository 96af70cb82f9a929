// The assembler host over generated fitted projects: a synthetic project of N atoms is generated and
// fitted by the single-command flow (untimed; the package ::zentor::legacy_fitter from bin/../lib), then
// zen_asm_host_assemble runs on it in a process of its own (the program runs itself with --one-assembly),
// so the peak memory it reports (the child's VmHWM) is the assembly's alone. 1e4, 1e5 and 1e6 atoms by
// default.
//   bench_assemble [--atoms N[,N...]] [--quick] [benchmark flags]
// --quick leaves out sizes above 1e5. Prints, for each size, the host's whole time split into its steps
// (load, models, phases, image: the host's own step timings, ZEN_ASM_HOST_RESULT::steps), the bit writes
// per second (every bit setting the setting groups wrote, over the whole time) and the peak memory, then
// the growth of the assembly time from each size to the next (1e5 -> 1e6 is the one to watch: linear
// growth is 10).
#include "compframe/cmp_synthetic_project.h"
#include "hosts/zen_asm_host.h"
#include "msgcore/msg_post.h"

#include "bench_child.h"
#include "bench_fit.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>
#include <tcl.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

namespace fs = std::filesystem;

const char* const ONE_ASSEMBLY_SWITCH = "--one-assembly";
const char* const STEP_NAMES[] = {"load", "models", "phases", "image"};

struct SIZE_RESULT {
    double seconds = 0;                  // the sum of the host's steps
    std::map<std::string, double> steps; // seconds per step
    double bit_settings = 0;
    double peak_bytes = 0;
};

std::map<unsigned long, SIZE_RESULT> s_results;
std::string s_self;

// Generates and fits a project of `atoms` atoms in `folder`; false with *error set when a step fails.
bool make_fitted_project(const fs::path& folder, unsigned long atoms, std::string* error) {
    if (!cmp_write_synthetic_project(folder.string(), atoms, 1, error))
        return false;
    const std::string failed = zen_bench_fit_project(folder.string());
    if (!failed.empty())
        *error = "fitting " + std::to_string(atoms) + " atoms: " + failed;
    return failed.empty();
}

// The child's side: assembles the folder without a console and writes "<bit settings> <peak bytes>" and
// "<step> <seconds>" per step to the result descriptor, or "error <text>" when the run failed.
int run_one_assembly(const char* folder, const char* fd_text) {
    const int fd = std::atoi(fd_text);
    MSG_LOG::set_console(nullptr);
    const ZEN_ASM_HOST_RESULT run = zen_asm_host_assemble(folder);
    std::ostringstream out;
    if (run.ok) {
        out << run.bit_settings << ' ' << zen_bench_peak_rss_bytes() << '\n';
        for (const ZEN_ASM_HOST_STEP& step : run.steps)
            out << step.name << ' ' << step.seconds << '\n';
    } else {
        out << "error " << run.error;
    }
    const std::string text = out.str();
    return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && run.ok ? 0 : 1;
}

// Runs the program again to assemble the folder and reads what it reports; false with *error set when
// the child could not run or the assembly failed.
bool assemble_in_child(const fs::path& folder, SIZE_RESULT* result, std::string* error) {
    const std::string folder_text = folder.string();
    std::string text;
    int status = 0;
    if (!zen_bench_run_child(s_self, ONE_ASSEMBLY_SWITCH, folder_text, &text, &status, error))
        return false;
    if (text.compare(0, 6, "error ") == 0) {
        *error = text.substr(6);
        return false;
    }
    std::istringstream in(text);
    if (!(in >> result->bit_settings >> result->peak_bytes)) {
        *error = "the assembly ended without a result (" +
                 (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                      : "exit code " + std::to_string(WEXITSTATUS(status))) +
                 ")";
        return false;
    }
    std::string name;
    double seconds = 0;
    while (in >> name >> seconds) {
        result->steps[name] = seconds;
        result->seconds += seconds;
    }
    return true;
}

void bench_assemble(benchmark::State& state) {
    const auto atoms = static_cast<unsigned long>(state.range(0));
    const fs::path folder = fs::temp_directory_path() / ("zen_assemble_bench_" + std::to_string(::getpid()) +
                                                         "_" + std::to_string(atoms));
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    std::string error;
    if (!make_fitted_project(folder, atoms, &error)) {
        fs::remove_all(folder, ignored);
        state.SkipWithError(error.c_str());
        return;
    }
    SIZE_RESULT result;
    for (auto _ : state) {
        result = SIZE_RESULT();
        if (!assemble_in_child(folder, &result, &error)) {
            state.SkipWithError(("assembling " + std::to_string(atoms) + " atoms: " + error).c_str());
            break;
        }
        state.SetIterationTime(result.seconds);
    }
    fs::remove_all(folder, ignored);
    if (result.seconds <= 0)
        return;
    s_results[atoms] = result;
    for (const char* step : STEP_NAMES)
        state.counters[std::string(step) + "_s"] = result.steps[step];
    state.counters["bit_writes"] = result.bit_settings;
    state.counters["bit_writes_per_s"] = result.bit_settings / result.seconds;
    state.counters["s_per_atom"] = result.seconds / static_cast<double>(atoms);
    state.counters["peak_MiB"] = result.peak_bytes / (1024.0 * 1024.0);
}

// The sizes of --atoms and --quick (both removed from the arguments); false with a message for a bad value.
bool take_sizes(int* argc, char** argv, std::vector<unsigned long>* sizes) {
    int kept = 1;
    bool quick = false;
    for (int i = 1; i < *argc; ++i) {
        const std::string arg = argv[i];
        std::string value;
        if (arg == "--quick") {
            quick = true;
            continue;
        }
        if (arg == "--atoms" && i + 1 < *argc)
            value = argv[++i];
        else if (arg.compare(0, 8, "--atoms=") == 0)
            value = arg.substr(8);
        else if (arg == "--atoms")
            value.clear();
        else {
            argv[kept++] = argv[i];
            continue;
        }
        std::istringstream list(value);
        std::string item;
        while (std::getline(list, item, ',')) {
            char* end = nullptr;
            const double n = std::strtod(item.c_str(), &end);
            if (item.empty() || *end != '\0' || !(n >= 1 && n <= 1e9) || n != std::floor(n)) {
                std::fprintf(stderr,
                             "bench_assemble: --atoms needs whole atom counts from 1 to 1e9, not \"%s\"\n",
                             item.c_str());
                return false;
            }
            sizes->push_back(static_cast<unsigned long>(n));
        }
        if (value.empty()) {
            std::fprintf(stderr, "bench_assemble: --atoms needs a value\n");
            return false;
        }
    }
    *argc = kept;
    argv[kept] = nullptr;
    if (sizes->empty())
        *sizes = {10000, 100000, 1000000};
    if (quick)
        sizes->erase(std::remove_if(sizes->begin(), sizes->end(), [](unsigned long n) { return n > 100000; }),
                     sizes->end());
    std::sort(sizes->begin(), sizes->end());
    sizes->erase(std::unique(sizes->begin(), sizes->end()), sizes->end());
    return true;
}

void print_growth() {
    for (const auto& [atoms, result] : s_results) {
        std::printf("size %lu atoms: assembly %.3f s (", atoms, result.seconds);
        for (const char* step : STEP_NAMES)
            std::printf("%s%s %.3f s", step == STEP_NAMES[0] ? "" : ", ", step, result.steps.at(step));
        std::printf("), %.3g bit writes per second, peak %.1f MiB\n", result.bit_settings / result.seconds,
                    result.peak_bytes / (1024.0 * 1024.0));
    }
    for (auto larger = s_results.begin(); larger != s_results.end(); ++larger) {
        if (larger == s_results.begin())
            continue;
        const auto smaller = std::prev(larger);
        std::printf("growth %lu -> %lu atoms: assembly time x%.2f, bit writes per second x%.2f\n",
                    smaller->first, larger->first, larger->second.seconds / smaller->second.seconds,
                    (larger->second.bit_settings / larger->second.seconds) /
                        (smaller->second.bit_settings / smaller->second.seconds));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], ONE_ASSEMBLY_SWITCH) == 0)
        return run_one_assembly(argv[2], argv[3]);
    const ZEN_CLI_PROGRAM program("bench_assemble",
                                  "bench_assemble [--atoms N[,N...]] [--quick] [benchmark flags]",
                                  "The assembler host over generated fitted projects.",
                                  {{"--atoms", "N[,N...]", "the project sizes in atoms"},
                                   {"--quick", "", "leaves out sizes above 1e5"}},
                                  ZEN_BENCH_EXIT_CODES);
    if (int code = 0; zen_bench_standard_options(program, argc, argv, &code))
        return code;
    s_self = argv[0];
    Tcl_FindExecutable(argv[0]);
    std::vector<unsigned long> sizes;
    if (!take_sizes(&argc, argv, &sizes))
        return 2;
    MSG_LOG::set_console(nullptr);
    for (unsigned long atoms : sizes)
        benchmark::RegisterBenchmark("bench_assemble", bench_assemble)
            ->Arg(static_cast<int64_t>(atoms))
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    print_growth();
    benchmark::Shutdown();
    return 0;
}
