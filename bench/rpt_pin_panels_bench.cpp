// The pin panels (input, output and bidirectional pin tables, delay chain summary, pad-to-core fan-out) on
// generated designs of 1e4, 1e5 and 1e6 atoms, one atom in twenty a placed pin. Prints the time per atom,
// which stays flat when every panel is linear in the netlist (a quadratic walk shows as a rising figure).
#include "rpt_collector.h"
#include "rpt_manager.h"

#include "atomnet/cdb_atom_netlist_builder.h"
#include "compframe/cmp_test_project.h"
#include "devicebase/dev_database.h"
#include "devicectl/dmgr_utility.h"
#include "netutil/cut_atom_util.h"
#include "standin/standin_reset.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr DEV_FAMILY_ENUM FAMILY = static_cast<DEV_FAMILY_ENUM>(20);
constexpr DEV_PART_ENUM PART = static_cast<DEV_PART_ENUM>(1);
constexpr int IO_ELEMENT = 163;
constexpr ulong32 PAD_GID = 100000;
constexpr long PIN_EVERY = 20;

// A device with one placed pad per pin of the design, and the flags of most pin-table columns and of the
// delay-chain panels.
void build_device(long pins) {
    DEV_DATABASE_BUILDER builder(true);
    builder.add_family(FAMILY, "Benchfam");
    builder.add_text(DEV_TEXT_KIND::PACKAGE, 1, "FBGA");
    builder.add_text(DEV_TEXT_KIND::IO_STANDARD, 5, "3.3-V LVCMOS");
    DEV_DEVICE_DATA& device = builder.add_device(static_cast<DEV_DEVICE_ENUM>(1), FAMILY, "B1");
    for (int flag : {10, 11, 12, 13, 14, 15, 16, 18, 20, 21, 28, 29, 53})
        device.m_basic.set_bool_data(flag, true);
    DEV_ELEMENT_DESC& io = device.add_element(static_cast<DEV_ELEMENT_ENUM>(IO_ELEMENT));
    io.add_location_enum(DEV_LOCATION_X);
    io.add_location_enum(DEV_LOCATION_Y);
    device.add_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(5)).set_int_data(23, 10);
    device.m_has_die = true;
    DEV_PACKAGE_RECORD& package = device.add_package(static_cast<DEV_PACKAGE_ENUM>(1));
    for (long i = 0; i < pins; ++i) {
        DEV_GID_RECORD* gid =
            device.add_gid(PAD_GID + static_cast<ulong32>(i), static_cast<DEV_ELEMENT_ENUM>(IO_ELEMENT));
        gid->location[DEV_LOCATION_X] = static_cast<long32>(i % 100);
        gid->location[DEV_LOCATION_Y] = static_cast<long32>(i / 100);
        DEV_PAD_RECORD& pad = device.add_pad();
        pad.gid = gid->gid;
        pad.data.set_int_data(2, static_cast<long32>(i % 8));
        package.pins.push_back({"P" + std::to_string(i), {pad.id}, {}});
    }
    builder.add_part(PART, "BP1", static_cast<DEV_DEVICE_ENUM>(1)).package = static_cast<DEV_PACKAGE_ENUM>(1);
    CUT_ATOM_IO::set_max_pad_to_core_delay_chains(FAMILY, 2);
}

// n atoms: every twentieth a pin (input, output and bidirectional in turn, each driving or driven by the
// logic next to it), the rest a chain of logic cells.
void build_design(CMP_TEST_PROJECT& project, long n) {
    CDB_ATOM_NETLIST_BUILDER& b = project.builder();
    CDB_ATOM_NODE* previous = nullptr;
    long pins = 0;
    for (long i = 0; i < n; ++i) {
        CDB_ATOM_NODE* atom = nullptr;
        if (i % PIN_EVERY == 0) {
            const auto direction = static_cast<CDB_ATOM_NETLIST_BUILDER::PIN_DIRECTION>(pins % 3);
            const std::string name = "p" + std::to_string(i);
            atom = b.add_pin(5, name, direction, "top|" + name);
            b.set_location(atom, PAD_GID + static_cast<ulong32>(pins), IO_ELEMENT);
            atom->set_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(5));
            ++pins;
            if (direction == CDB_ATOM_NETLIST_BUILDER::PIN_OUTPUT) {
                if (previous != nullptr)
                    b.connect(previous, DB_COMB_OUT, 0, atom, DB_DATA_IN, 0)->set_delay_chain(8, 0, 1);
                previous = nullptr;
                continue;
            }
            CUT_ATOM_IO::pin_data(atom).delay_chain_kinds = {8};
            previous = atom;
            continue;
        }
        atom = b.add_atom(2, "l" + std::to_string(i));
        if (previous != nullptr)
            b.connect(previous, DB_COMB_OUT, 0, atom, DB_INPUT_PORT_TYPE(0), 0)->set_delay_chain(8, 0, 1);
        previous = atom;
    }
}

void bench_pin_panels(benchmark::State& state) {
    const long atoms = state.range(0);
    build_device((atoms + PIN_EVERY - 1) / PIN_EVERY);
    auto project = std::make_unique<CMP_TEST_PROJECT>(FAMILY, "AUTO");
    build_design(*project, atoms);
    if (!DMGR_UTILITY::create_device(PART)) {
        state.SkipWithError("no device");
        return;
    }
    RPT_DEVICE_INFO info;
    info.set_families(FAMILY, FAMILY);

    long long rows = 0;
    for (auto _ : state) {
        RPT_COLLECTOR collector(&project->facade(), &info);
        for (RDB_OBJECT* (RPT_COLLECTOR::*collect)() :
             {&RPT_COLLECTOR::collect_input_pin_table, &RPT_COLLECTOR::collect_output_pin_table,
              &RPT_COLLECTOR::collect_bidir_pin_table, &RPT_COLLECTOR::collect_delay_chain_table,
              &RPT_COLLECTOR::collect_pad_to_core_fanout_table}) {
            std::unique_ptr<RDB_OBJECT> panel((collector.*collect)());
            if (auto* table = dynamic_cast<RDB_TABLE_OBJECT*>(panel.get()))
                rows += table->get_number_of_rows();
        }
    }
    state.counters["rows_per_run"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
    state.counters["per_atom"] =
        benchmark::Counter(static_cast<double>(atoms) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    project.reset();
    standin_reset_all();
}

BENCHMARK(bench_pin_panels)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

ZEN_BENCH_MAIN("bench_rpt_pin_panels",
               "The pin panels (input, output and bidirectional pin tables, delay chain summary, pad-to-core "
               "fan-out) on generated designs of 1e4, 1e5 and 1e6 atoms, one atom in twenty a placed pin.")
