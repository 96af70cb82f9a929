// Heap bytes per atom of the atom netlist, by structure, on a netlist shaped as the generated designs are
// (names "n<id>", paths "top|b<id / 1000>|n<id>", 2.3 inputs per atom driven by earlier atoms' outputs):
//   atoms        the nodes with their names, paths and bits, and the netlist's lists and id index
//   terms        the input and output terms of the connections and the outputs' fan-out lists
//   settings     one enum setting on every atom, in the setting store
//   names        the instance name of every atom's path (the hierarchy database's, not the netlist's)
// Measured as the growth of the heap in use (mallinfo2: small and mapped blocks) while each part is built.
#include "atomnet/cdb_atom_netlist.h"
#include "atomsettings/cga_interface.h"
#include "hierbase/hdb_instance_name.h"
#include "standin/standin_reset.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <random>
#include <string>

namespace {

double heap_in_use() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd); // small blocks and mapped ones
}

void bench_atom_netlist_bytes(benchmark::State& state) {
    const auto atoms = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        standin_reset_all();
        std::mt19937 random(1);
        double start = heap_in_use();
        auto netlist = std::make_unique<CDB_ATOM_NETLIST>();
        CDB_ATOM_NODE::reset_next_id(1);
        for (unsigned i = 0; i < atoms; ++i) {
            std::string name = "n" + std::to_string(i + 1);
            auto* node = new CDB_ATOM_NODE(static_cast<CDB_ATOM_TYPE>(i % 2 == 0 ? 2 : 3), name,
                                           "top|b" + std::to_string(i / 1000) + "|" + name);
            netlist->add_node(node);
        }
        double after_atoms = heap_in_use();
        const auto& nodes = netlist->get_node_list();
        for (unsigned i = 1; i < atoms; ++i) {
            int inputs = i % 10 < 3 ? 3 : 2;
            for (int k = 0; k < inputs - (i % 10 == 9 ? 1 : 0); ++k) {
                CDB_ATOM_NODE* source = nodes[random() % i];
                nodes[i]->add_input_term(static_cast<DB_INPUT_PORT_TYPE>(k), 0)->set_source(
                    source->add_output_term(static_cast<DB_OUTPUT_PORT_TYPE>(9), 0));
            }
        }
        double after_terms = heap_in_use();
        for (CDB_ATOM_NODE* node : nodes)
            CGA_SETTING_STORE::get().set_enum(node->get_id(), 15, 7);
        double after_settings = heap_in_use();
        for (CDB_ATOM_NODE* node : nodes)
            node->set_instance_name(hdb_make_instance_name(node->get_string_hpath()));
        double after_names = heap_in_use();
        state.counters["atoms"] = (after_atoms - start) / atoms;
        state.counters["terms"] = (after_terms - after_atoms) / atoms;
        state.counters["settings"] = (after_settings - after_terms) / atoms;
        state.counters["names"] = (after_names - after_settings) / atoms;
        state.counters["netlist"] = (after_settings - start) / atoms;
        netlist.reset();
        standin_reset_all();
    }
}

BENCHMARK(bench_atom_netlist_bytes)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

ZEN_BENCH_MAIN("bench_atom_netlist_bytes",
               "Heap bytes per atom of the atom netlist, by structure, on a netlist "
               "shaped as the generated designs are (names \"n<id>\", paths \"top|b<id / "
               "1000>|n<id>\", 2.3 inputs per atom driven by earlier atoms' outputs).")
