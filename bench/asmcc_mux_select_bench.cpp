// Setting groups selecting bits for every atom: 100 groups of one block kind, each resolving the atom's
// block (the chip model is asked once per atom) and writing one setting through mux_select, over 1e4 to
// 1e6 atoms. Reports bit writes per second.
#include "asmcc_chip_model_export.h"
#include "asmcc_model_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "bitsbase/asmdb_arch_group.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const auto LAB = ASMDB_ARCH_GROUP_BLOCK_TYPE(18);
constexpr int NUM_GROUPS = 100;

// The atom's block index is its location gid.
class GID_CHIP_MODEL : public ASMCC_CHIP_MODEL {
public:
    void get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override {
        *index = static_cast<long32>(atom->get_location_index());
        *type = LAB;
    }
};

class BENCH_GROUP : public ASM_ARCH_GROUP {
public:
    BENCH_GROUP(const ASMDB_ARCH_GROUP_BASE* db, ulong32 setting) : ASM_ARCH_GROUP(db), m_setting(setting) {}

    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        long32 index;
        ASMDB_ARCH_GROUP_BLOCK_TYPE type;
        resolve_index(atom, &index, &type);
        if (index != -1)
            mux_select(static_cast<ulong32>(index), (m_setting + atom->get_id()) % 32, streams);
    }

private:
    ulong32 m_setting;
};

class NO_PREPROCESSING : public ASM_ATOM_PREPROCESSOR {
public:
    NO_PREPROCESSING() : ASM_ATOM_PREPROCESSOR(0) {}

protected:
    void pre_process_atom_impl(CDB_ATOM_NODE*) override {}
};

const CDB_ATOM_NETLIST& netlist_of(std::size_t n) {
    static std::map<std::size_t, std::unique_ptr<CDB_ATOM_NETLIST>> s_netlists;
    std::unique_ptr<CDB_ATOM_NETLIST>& netlist = s_netlists[n];
    if (!netlist) {
        netlist = std::make_unique<CDB_ATOM_NETLIST>();
        CDB_ATOM_NETLIST_BUILDER builder(*netlist);
        for (std::size_t i = 0; i < n; ++i)
            builder.set_location(builder.add_atom(1, std::string()), static_cast<ulong32>(i));
    }
    return *netlist;
}

void bench_mux_select(benchmark::State& state) {
    const CDB_ATOM_NETLIST& netlist = netlist_of(static_cast<std::size_t>(state.range(0)));
    GID_CHIP_MODEL chip_model;
    ASM_MODEL::register_chip_model(&chip_model);
    std::vector<std::unique_ptr<ASMDB_ARCH_GROUP_BASE>> databases;
    std::vector<std::unique_ptr<BENCH_GROUP>> groups;
    for (int g = 0; g < NUM_GROUPS; ++g) {
        databases.push_back(std::make_unique<ASMDB_ARCH_GROUP_BASE>(ASMDB_ARCH_GROUP_TYPE(3000 + g), LAB));
        databases.back()->set_bit_layout(static_cast<ulong32>(g) * 64, 32);
        groups.push_back(std::make_unique<BENCH_GROUP>(databases.back().get(), static_cast<ulong32>(g)));
    }
    NO_PREPROCESSING preprocessor;
    ASMDB_SETTING_STREAMS streams;
    int64_t writes = 0;

    for (auto _ : state) {
        for (CDB_ATOM_NODE* atom : netlist.get_node_list()) {
            preprocessor.pre_process_atom(atom);
            for (auto& group : groups)
                group->process_atom(atom, streams);
            // The host applies each atom's bits; keep the streams small.
            writes += static_cast<int64_t>(streams.get_bit_settings().size());
            streams.get_bit_settings().clear();
        }
    }
    ASM_MODEL::unregister_chip_model();
    state.counters["writes_per_second"] =
        benchmark::Counter(static_cast<double>(writes), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(writes);
}

} // namespace

BENCHMARK(bench_mux_select)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

ZEN_BENCH_MAIN("bench_asmcc_mux_select", "Setting groups selecting bits for every atom.")
