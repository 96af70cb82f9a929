// Each of the three signal panels (control signals, global signals, non-global high fan-out) on generated
// designs of 1e4, 1e5 and 1e6 atoms. Prints the time per atom, which stays about flat when the panels are
// linear in the design.
//
// The design: a global clock pin and a reset pin feed every register; each logic cell feeds two
// registers, one of them behind a router-created wire, so fan-out walks look through wires.
#include "rpt_collector.h"
#include "rpt_manager.h"

#include "atomnet/cdb_atom_netlist_builder.h"
#include "compframe/cmp_test_project.h"
#include "devicectl/dmgr_utility.h"
#include "hierbase/hdb_instance_name.h"
#include "msgcore/msg_post.h"
#include "standin/standin_reset.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr DEV_FAMILY_ENUM FAMILY = static_cast<DEV_FAMILY_ENUM>(8);
constexpr int PIN = 5, LCELL_COMB = 2, LCELL_FF = 3, WIRE = 28;
constexpr auto IN = [](int port) { return static_cast<DB_INPUT_PORT_TYPE>(port); };
constexpr auto OUT = [](int port) { return static_cast<DB_OUTPUT_PORT_TYPE>(port); };

// About n atoms: per group of five, one logic cell, one wire and three registers.
void build_design(CMP_TEST_PROJECT& project, long n) {
    CDB_ATOM_NETLIST_BUILDER& b = project.builder();
    CDB_ATOM_NODE* clk = b.add_pin(PIN, "clk", CDB_ATOM_NETLIST_BUILDER::PIN_INPUT, "top|clk");
    clk->set_instance_name(hdb_make_instance_name("top|clk"));
    CDB_ATOM_NODE* rst = b.add_pin(PIN, "rst", CDB_ATOM_NETLIST_BUILDER::PIN_INPUT, "top|rst");
    rst->set_instance_name(hdb_make_instance_name("top|rst"));
    CDB_ATOM_NODE* previous = clk;
    for (long i = 0; i + 5 <= n; i += 5) {
        const std::string tag = std::to_string(i);
        CDB_ATOM_NODE* comb = b.add_atom(LCELL_COMB, "c" + tag);
        CDB_ATOM_NODE* wire = b.add_atom(WIRE, "w" + tag);
        b.connect(previous, OUT(i == 0 ? 3 : 10), 0, comb, IN(0), 0);
        b.connect(comb, OUT(9), 0, wire, IN(0), 0);
        for (int r = 0; r < 3; ++r) {
            CDB_ATOM_NODE* reg = b.add_atom(LCELL_FF, "r" + tag + "_" + std::to_string(r));
            b.connect(r == 0 ? wire : comb, OUT(9), 0, reg, IN(19), 0);
            b.connect(clk, OUT(3), 0, reg, IN(7), 0)->set_global(true, 4);
            b.connect(rst, OUT(3), 0, reg, IN(6), 0);
            previous = reg;
        }
    }
}

// One panel's collector.
using PANEL = RDB_TABLE_OBJECT* (RPT_COLLECTOR::*)();

void bench_panel(benchmark::State& state, PANEL panel) {
    const long atoms = state.range(0);
    std::ostringstream sink;
    std::ostream* console = MSG_LOG::console();
    MSG_LOG::set_console(&sink);
    auto project = std::make_unique<CMP_TEST_PROJECT>(FAMILY);
    build_design(*project, atoms);
    if (!DMGR_UTILITY::create_typical_device(FAMILY)) {
        state.SkipWithError("no device for the family");
        return;
    }
    RPT_DEVICE_INFO info;
    info.set_families(FAMILY, FAMILY);
    auto collector = std::make_unique<RPT_COLLECTOR>(&project->facade(), &info);

    for (auto _ : state) {
        RDB_TABLE_OBJECT* table = ((*collector).*panel)();
        benchmark::DoNotOptimize(table);
        delete table;
    }
    state.counters["atoms"] = static_cast<double>(atoms);
    state.counters["per_atom"] =
        benchmark::Counter(static_cast<double>(atoms),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    collector.reset();
    project.reset();
    standin_reset_all();
    MSG_LOG::set_console(console);
}

void bench_control_signals(benchmark::State& state) {
    bench_panel(state, &RPT_COLLECTOR::collect_control_signal_table);
}
void bench_global_signals(benchmark::State& state) {
    bench_panel(state, &RPT_COLLECTOR::collect_global_signal_table);
}
void bench_high_fanout(benchmark::State& state) {
    bench_panel(state, &RPT_COLLECTOR::collect_fanout_table);
}

BENCHMARK(bench_control_signals)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(bench_global_signals)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(bench_high_fanout)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

ZEN_BENCH_MAIN("bench_rpt_signal_panels",
               "Each of the three signal panels (control signals, global signals, "
               "non-global high fan-out) on generated designs of 1e4, 1e5 and 1e6 atoms.")
