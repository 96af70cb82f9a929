// The assembler host over generated fitted projects: a synthetic project of N atoms is generated and
// fitted by the single-command flow (untimed; the package ::zentor::legacy_fitter from bin/../lib), then
// zen_asm_host_assemble runs on it (timed). 1e4, 1e5 and 1e6 atoms by default.
//   bench_assemble [--atoms N[,N...]] [--quick] [benchmark flags]
// --quick leaves out sizes above 1e5. Prints configuration-bit writes per second for each size and the
// growth of the assembly time from each size to the next (1e5 -> 1e6 is the one to watch: linear growth
// is 10).
#include "compframe/cmp_synthetic_project.h"
#include "hosts/zen_asm_host.h"
#include "msgcore/msg_post.h"

#include <benchmark/benchmark.h>
#include <tcl.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct SIZE_RESULT {
    double seconds = 0;
    double bits = 0;
};

std::map<unsigned long, SIZE_RESULT> s_results;

// Generates and fits a project of `atoms` atoms in `folder`; false with *error set when a step fails.
bool make_fitted_project(const fs::path& folder, unsigned long atoms, std::string* error) {
    if (!cmp_write_synthetic_project(folder.string(), atoms, 1, error))
        return false;
    const fs::path library = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib";
    Tcl_Interp* interp = Tcl_CreateInterp();
    bool ok = Tcl_Init(interp) == TCL_OK;
    // Each command is a list of words, so the folder name is never parsed as Tcl.
    const std::vector<std::vector<std::string>> commands = {
        {"lappend", "auto_path", library.string()},
        {"package", "require", "::zentor::legacy_fitter"},
        {"::zentor::host::open_project", folder.string()},
        {"::zentor::legacy_fitter::run_legacy_fitter_flow"}};
    for (std::size_t i = 0; ok && i < commands.size(); ++i) {
        Tcl_Obj* command = Tcl_NewListObj(0, nullptr);
        Tcl_IncrRefCount(command);
        for (const std::string& word : commands[i])
            Tcl_ListObjAppendElement(interp, command, Tcl_NewStringObj(word.c_str(), -1));
        ok = Tcl_EvalObjEx(interp, command, TCL_EVAL_GLOBAL) == TCL_OK;
        Tcl_DecrRefCount(command);
        if (!ok)
            *error = "fitting " + std::to_string(atoms) + " atoms: " + commands[i].front() + ": " +
                     Tcl_GetStringResult(interp);
    }
    if (!ok)
        *error = error->empty() ? std::string("Tcl_Init failed") : *error;
    Tcl_DeleteInterp(interp);
    return ok;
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
        const auto start = std::chrono::steady_clock::now();
        const ZEN_ASM_HOST_RESULT run = zen_asm_host_assemble(folder.string());
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!run.ok) {
            state.SkipWithError(("assembling " + std::to_string(atoms) + " atoms: " + run.error).c_str());
            break;
        }
        result.bits = static_cast<double>(run.bits_written);
        state.SetIterationTime(result.seconds);
    }
    fs::remove_all(folder, ignored);
    if (result.seconds <= 0)
        return;
    s_results[atoms] = result;
    state.counters["bit_writes"] = result.bits;
    state.counters["bit_writes_per_s"] = result.bits / result.seconds;
    state.counters["s_per_atom"] = result.seconds / static_cast<double>(atoms);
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
    for (auto larger = s_results.begin(); larger != s_results.end(); ++larger) {
        if (larger == s_results.begin())
            continue;
        const auto smaller = std::prev(larger);
        std::printf("growth %lu -> %lu atoms: assembly time x%.2f, bit writes per second x%.2f\n",
                    smaller->first, larger->first, larger->second.seconds / smaller->second.seconds,
                    (larger->second.bits / larger->second.seconds) /
                        (smaller->second.bits / smaller->second.seconds));
    }
}

} // namespace

int main(int argc, char** argv) {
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
