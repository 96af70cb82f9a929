// The resource usage summary (both forms) and the interconnect panels (register cascade chains,
// interconnect and other-routing usage, logic-cell interconnections) on placed and routed designs of
// 1e5 and 1e6 atoms on the Sundra V SU900 die. Prints the time per atom, which stays about flat when the
// summary and the routing walks are linear in the design.
//
// The design: per pair, a logic cell feeding a register; every register is clocked from one pin and
// feeds the next pair's logic cell. Every atom has its routing element and every connection runs
// through one interconnect routing element of its own.
//   bench_rpt_usage_summary [--atoms N[,N...]] [benchmark flags]
#include "rpt_collector.h"
#include "rpt_manager.h"

#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomnet/cdb_atom_node.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_test_project.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "msgcore/msg_post.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"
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
constexpr int INTERCONNECT_TYPES[2] = {900, 901};
constexpr auto IN = [](int port) { return static_cast<DB_INPUT_PORT_TYPE>(port); };
constexpr auto OUT = [](int port) { return static_cast<DB_OUTPUT_PORT_TYPE>(port); };

// Routes the connection from src's output to dst's input place through an interconnect element.
void route(CDB_RE_NETLIST_BUILDER& r, CDB_ATOM_NODE* src, CDB_ATOM_NODE* dst, unsigned place, long n) {
    CDB_RE_NODE* wire = r.add_node(INTERCONNECT_TYPES[n % 2], ZEN_ALL_ONES);
    r.connect(src->get_routing_element(), wire);
    r.connect(wire, dst->get_routing_element(), place);
}

bool build_design(CMP_TEST_PROJECT& project, long n) {
    const DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
    CDB_RE_NETLIST* routing = project.chip_entry().get_re_netlist();
    if (routing == nullptr)
        return false;
    CDB_RE_NETLIST_BUILDER r(*routing);
    CDB_ATOM_NETLIST_BUILDER& b = project.builder();
    CDB_ATOM_NODE* clk = b.add_pin(PIN, "clk", CDB_ATOM_NETLIST_BUILDER::PIN_INPUT, "top|clk");
    r.add_node(163, ZEN_ALL_ONES, clk);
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
            r.add_node(DEV_ELEMENT_LE, gid, atom);
        }
        route(r, previous, comb, 0, i);
        route(r, comb, reg, 0, i + 1);
        route(r, clk, reg, 1, i);
        previous = reg;
    }
    return true;
}

void bench_usage_summary(benchmark::State& state) {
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
    long rows = 0;
    for (auto _ : state) {
        RPT_COLLECTOR collector(&project->facade(), &info);
        for (RDB_TABLE_OBJECT* table :
             {collector.collect_resource_usage_summary(false), collector.collect_resource_usage_summary(true),
              collector.collect_register_cascade_chains_table(),
              collector.collect_interconnect_usage_summary_table(),
              collector.collect_other_routing_usage_summary_table(),
              collector.collect_lc_interconnection_table()}) {
            rows += table != nullptr ? table->get_number_of_rows() : 0;
            delete table;
        }
    }
    if (rows == 0)
        state.SkipWithError("no table was built");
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
        "bench_rpt_usage_summary", "bench_rpt_usage_summary [--atoms N[,N...]] [benchmark flags]",
        "The resource usage summary (both forms) and the interconnect panels (register cascade chains, "
        "interconnect and other-routing usage, logic-cell interconnections) on placed and routed designs of "
        "1e5 and 1e6 atoms on the Sundra V SU900 die.",
        {{"--atoms", "N[,N...]", "the design sizes in atoms"}}, ZEN_BENCH_EXIT_CODES);
    if (int code = 0; zen_bench_standard_options(program, argc, argv, &code))
        return code;
    std::vector<long> sizes;
    if (!zen_bench_take_counts(&argc, argv, "bench_rpt_usage_summary", "atoms", 1e7, &sizes))
        return 2;
    if (sizes.empty())
        sizes = {100000, 1000000};
    auto* bench = benchmark::RegisterBenchmark("bench_usage_summary", bench_usage_summary);
    for (long atoms : sizes)
        bench->Arg(atoms);
    bench->Unit(benchmark::kMillisecond);
    return zen_bench_run(&argc, argv);
}
