// The hard-block import at size: listed flows over 1e3 and 1e4 block-configuration instances (UIDs) of
// ten atoms each, and the commit of the recipes they leave (eleven operations a block: 1.1e5 for 1e4
// UIDs). Prints the UIDs (and operations) per second; the cost must grow linearly with the UIDs.
//
// The project is made in memory once per size: logic cells on SU900F1760C6, ten in each of the first
// LABs, one la_lab block per LAB in its block configuration model. Each run imports the atom netlist
// into a new block netlist outside the timing.
#include "bsg_netlist_export.h"
#include "bsgi_atom_importer_export.h"
#include "bsgi_block_import_export.h"
#include "bsgi_compiler_proxy_export.h"
#include "bsgi_flow_tracker_export.h"

#include "compframe/cmp_project.h"
#include "devicectl/dmgr_utility.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_section.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr long LAB_COLUMNS = 400, CELLS = 10, FIRST_GID = 1000000, LAB_COUNT = 400 * 300;

std::string project_text(long uids) {
    std::ostringstream atoms, blocks;
    for (long k = 0; k < uids; ++k) {
        const long x = 1 + k % LAB_COLUMNS, y = 1 + k / LAB_COLUMNS;
        for (long j = 0; j < CELLS; ++j) {
            const long id = 1 + k * CELLS + j;
            atoms << (id == 1 ? "" : ",") << "{\"id\": " << id
                  << ", \"type\": \"CDB_ATOM_LCELL_COMB\", \"name\": \"c" << id << "\", \"hpath\": \"top|c"
                  << id << "\", \"location\": " << FIRST_GID + LAB_COUNT + k * CELLS + j
                  << ", \"element\": 7}";
        }
        blocks << (k == 0 ? "" : ",") << "{\"path\": \"lab_x" << x << "_y" << y
               << "\", \"type\": \"la_lab\", \"location\": [" << x << ", " << y << ", -1]}";
    }
    return R"J({"format": 1, "revision": "r", "chip": {"name": "chip", "family": "Sundra V",
        "device": "SU900F1760C6"}, "atoms": [)J" +
           atoms.str() + R"J(], "block_configuration": {"device": "su10", "intents": [{"type": "la_lab",
        "ports": [{"name": "frzlogic", "type": "input"}]}], "blocks": [)J" +
           blocks.str() + "]}}";
}

// The project of the size last asked for, open for the importer.
struct PROJECT {
    explicit PROJECT(long uids) {
        folder = (std::filesystem::temp_directory_path() / ("bench_block_import_" + std::to_string(getpid())))
                     .string();
        std::string error;
        project = cmp_open_project_text(project_text(uids), "", folder, &error);
        if (!project || !DMGR_UTILITY::create_device(project->get_assigned_part()))
            throw std::runtime_error("cannot open the project: " + error);
        project->get_cap()->set_compile_status(14);
        HDB_NAME_MGR::init(project->get_cap());
        bsgi_init_project();
    }
    ~PROJECT() {
        bsgi_unload_project();
        HDB_NAME_MGR::uninit();
        project.reset();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    std::unique_ptr<CMP_PROJECT> project;
};

// The open project, closed before main returns: closed at exit, it would outlive the statics of the
// libraries that a second size's project first made (and which are gone by then).
long s_uids = -1;
std::unique_ptr<PROJECT> s_project;

PROJECT& project_of(long uids) {
    if (s_uids != uids) {
        s_project.reset();
        s_project = std::make_unique<PROJECT>(uids);
        s_uids = uids;
        BSGI_FLOW_TRACKER& tracker = BSGI_FLOW_TRACKER::get_instance();
        if (tracker.get_all_flows().empty())
            tracker.add_flow("la_lab");
    }
    return *s_project;
}

void BM_listed_flows(benchmark::State& state) {
    const long uids = static_cast<long>(state.range(0));
    project_of(uids);
    std::ostringstream sink;
    std::streambuf* out = std::cout.rdbuf(sink.rdbuf());
    for (auto _ : state) {
        state.PauseTiming();
        auto netlist = std::make_unique<BSG_NETLIST>();
        bsgi_import_atom_netlist(netlist.get());
        sink.str("");
        state.ResumeTiming();
        bsgi_run_listed_flows(netlist.get());
        state.PauseTiming();
        netlist.reset();
        state.ResumeTiming();
    }
    std::cout.rdbuf(out);
    state.SetItemsProcessed(state.iterations() * uids);
    state.counters["uids"] = static_cast<double>(uids);
}

void BM_commit_recipes(benchmark::State& state) {
    const long uids = static_cast<long>(state.range(0));
    project_of(uids);
    std::ostringstream sink;
    std::streambuf* out = std::cout.rdbuf(sink.rdbuf());
    std::size_t operations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto netlist = std::make_unique<BSG_NETLIST>();
        bsgi_import_atom_netlist(netlist.get());
        sink.str("");
        bsgi_run_listed_flows(netlist.get());
        operations = static_cast<std::size_t>(uids) * (CELLS + 1);
        state.ResumeTiming();
        netlist->commit_recipes_to_netlist();
        state.PauseTiming();
        netlist.reset();
        state.ResumeTiming();
    }
    std::cout.rdbuf(out);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(operations));
    state.counters["operations"] = static_cast<double>(operations);
}

BENCHMARK(BM_listed_flows)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_commit_recipes)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const int code = zen_bench_main("bench_block_import", "The hard-block import at size.", argc, argv);
    s_project.reset();
    return code;
}
