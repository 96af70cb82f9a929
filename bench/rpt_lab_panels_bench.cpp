// The LAB charts (logic elements, LAB-wide signals, signals sourced and sourced out, distinct inputs per
// LAB) and the fractional resource usage summary with its ALM block, on placed designs of 1e5 and 1e6
// atoms on the Sundra V SU900 die. Each iteration starts from a new collector, so it builds the LAB list
// too. Prints the time per atom, which stays about flat when the panels are linear in the design.
//
// The design: per pair, a logic cell feeding a register; every register is clocked from one pin and
// feeds the next pair's logic cell. The logic fills the die's LABs in order.
//   bench_rpt_lab_panels [--atoms N[,N...]] [benchmark flags]
#include "rpt_collector.h"
#include "rpt_manager.h"

#include "atomnet/cdb_atom_netlist_builder.h"
#include "compframe/cmp_test_project.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "msgcore/msg_post.h"
#include "standin/standin_reset.h"

#include "bench_counts.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr DEV_FAMILY_ENUM FAMILY = static_cast<DEV_FAMILY_ENUM>(8);
constexpr int PIN = 5, LCELL_COMB = 2, LCELL_FF = 3;
constexpr auto IN = [](int port) { return static_cast<DB_INPUT_PORT_TYPE>(port); };
constexpr auto OUT = [](int port) { return static_cast<DB_OUTPUT_PORT_TYPE>(port); };

bool build_design(CMP_TEST_PROJECT& project, long n) {
    const DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
    CDB_ATOM_NETLIST_BUILDER& b = project.builder();
    CDB_ATOM_NODE* clk = b.add_pin(PIN, "clk", CDB_ATOM_NETLIST_BUILDER::PIN_INPUT, "top|clk");
    CDB_ATOM_NODE* previous = clk;
    ulong32 site = 0;
    for (long i = 0; i + 2 <= n; i += 2) {
        const std::string tag = std::to_string(i);
        CDB_ATOM_NODE* comb = b.add_atom(LCELL_COMB, "c" + tag);
        CDB_ATOM_NODE* reg = b.add_atom(LCELL_FF, "r" + tag);
        b.connect(previous, OUT(i == 0 ? 3 : 10), 0, comb, IN(0), 0);
        b.connect(comb, OUT(9), 0, reg, IN(19), 0);
        b.connect(clk, OUT(3), 0, reg, IN(7), 0);
        for (CDB_ATOM_NODE* atom : {comb, reg}) {
            const ulong32 gid = die->get_global_id(DEV_ELEMENT_LE, site++);
            if (gid == DEV_ILLEGAL_GLOBAL_ID)
                return false;
            b.set_location(atom, gid, DEV_ELEMENT_LE);
        }
        previous = reg;
    }
    return true;
}

void bench_lab_panels(benchmark::State& state) {
    const long atoms = state.range(0);
    std::ostringstream sink;
    std::ostream* console = MSG_LOG::console();
    MSG_LOG::set_console(&sink);
    auto project = std::make_unique<CMP_TEST_PROJECT>(FAMILY);
    if (!DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("SU900F1760C6")) ||
        !build_design(*project, atoms)) {
        state.SkipWithError("no SU900 logic array for the design");
        return;
    }
    RPT_DEVICE_INFO info;
    info.set_families(FAMILY, FAMILY);
    long charts = 0;
    for (auto _ : state) {
        RPT_COLLECTOR collector(&project->facade(), &info);
        for (RDB_CHART_TABLE_OBJECT* chart :
             {collector.collect_le_per_lab_chart(), collector.collect_lab_wide_signals_chart(),
              collector.collect_lab_signals_sourced_chart(),
              collector.collect_lab_signals_sourced_out_chart(),
              collector.collect_lab_distinct_inputs_chart()}) {
            charts += chart != nullptr ? 1 : 0;
            delete chart;
        }
        RDB_TABLE_OBJECT* summary = collector.collect_resource_usage_summary(true);
        benchmark::DoNotOptimize(summary);
        delete summary;
    }
    if (charts == 0)
        state.SkipWithError("no LAB chart was built");
    state.counters["atoms"] = static_cast<double>(atoms);
    state.counters["per_atom"] =
        benchmark::Counter(static_cast<double>(atoms),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    project.reset();
    standin_reset_all();
    MSG_LOG::set_console(console);
}

} // namespace

int main(int argc, char** argv) {
    const ZEN_CLI_PROGRAM program(
        "bench_rpt_lab_panels", "bench_rpt_lab_panels [--atoms N[,N...]] [benchmark flags]",
        "The LAB charts (logic elements, LAB-wide signals, signals sourced and sourced out, distinct inputs "
        "per LAB) and the fractional resource usage summary with its ALM block, on placed designs of 1e5 and "
        "1e6 atoms on the Sundra V SU900 die.",
        {{"--atoms", "N[,N...]", "the design sizes in atoms"}}, ZEN_BENCH_EXIT_CODES);
    if (int code = 0; zen_bench_standard_options(program, argc, argv, &code))
        return code;
    std::vector<long> sizes;
    if (!zen_bench_take_counts(&argc, argv, "bench_rpt_lab_panels", "atoms", 1e7, &sizes))
        return 2;
    if (sizes.empty())
        sizes = {100000, 1000000};
    auto* bench = benchmark::RegisterBenchmark("bench_lab_panels", bench_lab_panels);
    for (long atoms : sizes)
        bench->Arg(atoms);
    bench->Unit(benchmark::kMillisecond);
    return zen_bench_run(&argc, argv);
}
