// Automatic part selection over a family of 20 parts (one per device, 10,000 to 200,000 logic elements)
// on designs of 1e4 and 1e5 atoms that fit only a device about 10% larger than their logic, so that the
// smaller candidates are all tested and rejected. Prints the time per tested candidate device, which stays
// about proportional to the design size when each candidate's checks are linear in the atoms.
#include "mpp_dev_selector.h"

#include "atomnet/cdb_atom_netlist_builder.h"
#include "compframe/cmp_test_project.h"
#include "devicebase/dev_database.h"
#include "hierbase/hdb_section.h"
#include "msgcore/msg_post.h"
#include "standin/standin_reset.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr DEV_FAMILY_ENUM FAMILY = static_cast<DEV_FAMILY_ENUM>(20);
constexpr int PART_COUNT = 20;

void build_family() {
    DEV_DATABASE_BUILDER builder(true);
    builder.add_family(FAMILY, "Benchfam");
    builder.add_text(DEV_TEXT_KIND::PACKAGE, 1, "FBGA");
    builder.add_text(DEV_TEXT_KIND::IO_STANDARD, 5, "3.3-V LVCMOS");
    for (int i = 1; i <= PART_COUNT; ++i) {
        DEV_DEVICE_DATA& device =
            builder.add_device(static_cast<DEV_DEVICE_ENUM>(i), FAMILY, "B" + std::to_string(i));
        device.add_element(static_cast<DEV_ELEMENT_ENUM>(7)).set_int_data(2, 10000 * i);
        device.add_element(static_cast<DEV_ELEMENT_ENUM>(163)).set_int_data(2, 400 * i);
        DEV_ELEMENT_DESC& ram = device.add_element(static_cast<DEV_ELEMENT_ENUM>(260));
        ram.set_int_data(2, 100 * i);
        ram.set_int_data(7, 4);
        device.add_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(5));
        device.m_has_pads = true;
        device.add_package(static_cast<DEV_PACKAGE_ENUM>(1));
        DEV_PART_RECORD& part = builder.add_part(static_cast<DEV_PART_ENUM>(i), "BP" + std::to_string(i),
                                                 static_cast<DEV_DEVICE_ENUM>(i));
        part.lcells = 10000 * i;
        part.io = 400 * i;
        part.package = static_cast<DEV_PACKAGE_ENUM>(1);
    }
}

// n atoms: 4% pins, 1% RAMs, the rest logic cells, each driven by the one before.
void build_design(CMP_TEST_PROJECT& project, long n) {
    CDB_ATOM_NETLIST_BUILDER& b = project.builder();
    CDB_ATOM_NODE* previous = nullptr;
    for (long i = 0; i < n; ++i) {
        const std::string name = "a" + std::to_string(i);
        CDB_ATOM_NODE* atom = nullptr;
        if (i % 25 == 0)
            atom = b.add_pin(5, name,
                             i % 50 == 0 ? CDB_ATOM_NETLIST_BUILDER::PIN_INPUT
                                         : CDB_ATOM_NETLIST_BUILDER::PIN_OUTPUT);
        else if (i % 100 == 1)
            atom = b.add_atom(10, name);
        else
            atom = b.add_atom(2, name);
        if (previous != nullptr)
            b.connect(previous, DB_DATA_OUT, 0, atom, DB_INPUT_PORT_TYPE(0), 0);
        previous = atom;
    }
}

void bench_auto_select(benchmark::State& state) {
    const long atoms = state.range(0);
    std::ostringstream sink;
    std::ostream* console = MSG_LOG::console();
    MSG_LOG::set_console(&sink);
    build_family();
    auto project = std::make_unique<CMP_TEST_PROJECT>(FAMILY, "AUTO");
    project->cap().add_section(static_cast<ACF_SECTION_TYPE_ENUM>(12), "Default");
    build_design(*project, atoms);
    // Smaller devices fail (the logic elements fit only at 90% of a device), so the chosen part's index is
    // the number of candidates tested.
    const int expected = MPP_DEV_SELECTOR(&project->facade()).select_part(false);
    if (expected <= 1 || expected >= PART_COUNT) {
        state.SkipWithError("the design does not exercise the candidates");
        return;
    }
    MSG_LOG::clear();

    long long candidates = 0;
    for (auto _ : state) {
        MPP_DEV_SELECTOR selector(&project->facade());
        const DEV_PART_ENUM part = selector.select_part(false);
        if (part != static_cast<DEV_PART_ENUM>(expected)) {
            state.SkipWithError("unexpected part");
            break;
        }
        candidates += expected;
        state.PauseTiming();
        MSG_LOG::clear();
        state.ResumeTiming();
    }
    state.counters["candidates"] = static_cast<double>(expected);
    state.counters["per_candidate"] = benchmark::Counter(
        static_cast<double>(candidates), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["atoms_per_second"] = benchmark::Counter(
        static_cast<double>(atoms) * static_cast<double>(candidates), benchmark::Counter::kIsRate);
    project.reset();
    standin_reset_all();
    MSG_LOG::set_console(console);
}

BENCHMARK(bench_auto_select)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

ZEN_BENCH_MAIN(
    "bench_mpp_select",
    "Automatic part selection over a family of 20 parts (one per device, 10,000 to 200,000 logic "
    "elements) on designs of 1e4 and 1e5 atoms that fit only a device about 10% larger than their logic, "
    "so that the smaller candidates are all tested and rejected.")
