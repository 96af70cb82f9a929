// The DSP models of one compilation: construction of the MAC model, the atom phase (a multiplier and an
// output-only 18 x 18 mac_out per block) and the end of the phase (the MAC model's, then the setting group
// of every one of the 171 DSP setting types 2030 to 2200 walking the blocks), at 100, 1,000 and 5,000 DSP
// blocks, on a family whose block models are made at construction (Grendal, 42) and on one whose models
// come with their block's first atom (RLX, 31). The end of the phase should grow linearly in blocks. A
// type whose group stops on the family's models (its look-up is not the family's) is left out of the walk
// and named in the run's label.
//   bench_dsp_models [benchmark flags]
#include "asmcc_const_cache_export.h"
#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "asmmac_export.h"
#include "asmmac_factory_export.h"
#include "bitsbase/asmdb_arch_group.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_dirt.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_device_data.h"
#include "devicebase/dev_die_info.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_mac_util.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long32 kBlockY = 10;

DB_INPUT_PORT_TYPE P(int n) {
    return static_cast<DB_INPUT_PORT_TYPE>(n);
}

// A device of `blocks` DSP blocks in a column each (X = 10 + 3k), the DSP constants of the Grendal and RLX
// blocks, and per block one multiplier on row 0 feeding an output-only mac_out.
struct DESIGN {
    DESIGN(int family, ulong32 blocks) : family(family), rlx(family == 31) {
        data = std::make_shared<DEV_DEVICE_DATA>(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(family), "DSPBENCH");
        for (int element : {262, 282, 300})
            data->add_element(DEV_ELEMENT_ENUM(element)).set_int_data(1, 1);
        ulong32 gid = 1000;
        // What the device proxy reads besides the DSP blocks.
        for (int element : {7, 15, 50, 163, 190, 227, 259, 260, 261, 398, 508, 509, 597}) {
            DEV_ELEMENT_DESC& desc = data->add_element(DEV_ELEMENT_ENUM(element));
            desc.set_int_data(1, 1);
            desc.set_int_data(13, 12);
            data->add_gid(gid++, DEV_ELEMENT_ENUM(element));
        }
        data->m_basic.set_int_data(23, 10);
        for (ulong32 k = 0; k < blocks; ++k)
            block_gids.push_back(place(gid++, 262, x_of(k), kBlockY, 0));
        basic = std::make_unique<DEV_BASIC_INFO>(DEV_FAMILY_ENUM(family), data->m_device, DEV_PART_INVALID, data);
        std::string values;
        const std::map<int, int> constants = {{187, 4}, {188, 4}, {189, 4}, {190, 4}, {191, 4}, {192, 4},
                                              {194, 2}, {195, 4}, {196, 4}, {197, 4}, {198, 4}, {199, 2},
                                              {200, 2}, {201, 2}, {202, 0}, {203, 4}, {204, 0}, {205, 4},
                                              {206, 0}, {207, 18}, {208, 2}, {209, 2}};
        for (const auto& c : constants)
            values += std::string(values.empty() ? "" : ",") + "{\"type\": " + std::to_string(c.first) +
                      ", \"integers\": [" + std::to_string(c.second) + "]}";
        std::string error;
        dirt = ASMDB_DIRT::from_json_text(
            "{\"type\": 1, \"children\": [{\"type\": 57, \"children\": [{\"type\": 27, \"children\": [" + values +
                "]}]}]}",
            &error);
        for (ulong32 k = 0; k < blocks; ++k) {
            CDB_ATOM_NODE* mult = atoms.add_atom(12, "m" + std::to_string(k));
            CDB_ATOM_NODE* out = atoms.add_atom(13, "o" + std::to_string(k));
            // Grendal: the mult on row 0 at Y + 3, Z 0; the mac_out of index 0 at Y + 2, Z 2. RLX: the mult
            // at Y + 4, the mac_out at the block's place (and placed on the block).
            re.add_node(12, place(gid++, 300, x_of(k), kBlockY + (rlx ? 4 : 3), 0), mult);
            re.add_node(13, place(gid++, 300, x_of(k), kBlockY + (rlx ? 0 : 2), rlx ? 0 : 2), out);
            if (rlx) {
                out->set_location(block_gids[k], DEV_ELEMENT_ENUM(262));
                CGA_SETTING_STORE::get().set_int(out->get_id(), 191, 0); // the RLX mac_out's integer 191
            }
            CUT_MAC_UTIL::set_base_width(mult, 18);
            CUT_MAC_UTIL::set_mode(out, CUT_MAC_MODE_OUTPUT_ONLY);
            for (int port : {169, 170}) {
                mult->set_port_answer(P(port), CDB_ATOM_PORT_FLOAT_INVERTS, true);
                atoms.tie_gnd(mult, P(port), CDB_NET_NO_LITERAL_INDEX);
            }
            CDB_ATOM_ITERM* iterm = atoms.connect(mult, DB_OUTPUT_PORT_TYPE(3), 0, out, P(12), 0);
            re.connect(mult->get_routing_element(), out->get_routing_element(), iterm->get_port_index());
            order.push_back(mult);
            order.push_back(out);
        }
        die = std::make_unique<DEV_DIE_INFO>(data);
        proxy = std::make_unique<ASM_DDB_PROXY>(basic.get(), die.get(), nullptr, nullptr, DEV_SPEED_ENUM(6));
    }

    static long32 x_of(ulong32 k) { return 10 + 3 * static_cast<long32>(k); }

    ulong32 place(ulong32 gid, int element, long32 x, long32 y, long32 z) {
        DEV_GID_RECORD* record = data->add_gid(gid, DEV_ELEMENT_ENUM(element));
        record->location[DEV_LOCATION_X] = x;
        record->location[DEV_LOCATION_Y] = y;
        record->location[DEV_LOCATION_Z] = z;
        return gid;
    }

    void enter() {
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(family));
        ASM_MODEL::register_ddb_proxy(proxy.get());
        ASM_MODEL::register_const_cache(new ASM_CONST_CACHE(basic.get(), dirt.get()));
        ASM_MODEL::register_re_proxy(DEV_FAMILY_ENUM(family), die.get());
        ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(family));
    }
    void leave() {
        ASM_MODEL::unregister_const_cache();
        ASM_MODEL::unregister_re_proxy();
        ASM_MODEL::unregister_cga_interface();
        ASM_MODEL::register_ddb_proxy(nullptr);
    }

    // The atom phase: every atom through the MAC model, the RLX mac_outs with their block's index.
    void atom_phase(ASM_MAC_MODEL& mac, ASMDB_SETTING_STREAMS& streams) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (rlx)
                ASM_MODEL::s_fx_index = static_cast<long32>(i / 2);
            mac.process_atom(order[i], streams);
        }
    }

    int family;
    bool rlx;
    std::shared_ptr<DEV_DEVICE_DATA> data;
    std::unique_ptr<DEV_BASIC_INFO> basic;
    std::unique_ptr<DEV_DIE_INFO> die;
    std::unique_ptr<ASM_DDB_PROXY> proxy;
    std::unique_ptr<ASMDB_DIRT> dirt;
    std::vector<ulong32> block_gids;
    CDB_ATOM_NETLIST atom_netlist;
    CDB_ATOM_NETLIST_BUILDER atoms{atom_netlist};
    CDB_RE_NETLIST re_netlist;
    CDB_RE_NETLIST_BUILDER re{re_netlist};
    std::vector<CDB_ATOM_NODE*> order;
};

DESIGN& design(int family, ulong32 blocks) {
    static std::map<std::pair<int, ulong32>, std::unique_ptr<DESIGN>> s_designs;
    std::unique_ptr<DESIGN>& d = s_designs[{family, blocks}];
    if (!d)
        d = std::make_unique<DESIGN>(family, blocks);
    return *d;
}

enum PHASE { CONSTRUCTION, ATOMS, END_OF_PHASE };

constexpr int kFirstType = 2030;
constexpr int kLastType = 2200;

// A database group that counts the settings written instead of keeping their bits: the walk measures the
// DSP module's own work.
class COUNTING_ARCH_GROUP : public ASMDB_ARCH_GROUP_BASE {
public:
    explicit COUNTING_ARCH_GROUP(int type)
        : ASMDB_ARCH_GROUP_BASE(ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(41), 0) {}
    void select(ulong32, ulong32, ASMDB_SETTING_STREAMS&) const override { ++writes; }
    mutable std::size_t writes = 0;
};

// The setting groups of every DSP type (arch-group index 0, block type 41) over one MAC model, with the
// types whose group stopped on a first walk left out.
struct WALK {
    WALK(const ASM_MAC_MODEL& mac, ASMDB_SETTING_STREAMS& streams) {
        for (int type = kFirstType; type <= kLastType; ++type) {
            auto arch = std::make_unique<COUNTING_ARCH_GROUP>(type);
            std::unique_ptr<ASM_ARCH_GROUP> group(asmmac_search_for_arch_groups(arch.get(), nullptr, nullptr, &mac));
            if (group == nullptr) {
                skipped += " " + std::to_string(type) + " (no group)";
                continue;
            }
            try {
                group->process_end_of_phase(streams);
            } catch (const MSG_INTERNAL_ERROR_EXCEPTION& error) {
                skipped += " " + std::to_string(type) + " (" + error.text() + ")";
                continue;
            }
            arch_groups.push_back(std::move(arch));
            groups.push_back(std::move(group));
        }
    }
    void run(ASMDB_SETTING_STREAMS& streams) const {
        for (const auto& group : groups)
            group->process_end_of_phase(streams);
    }
    std::vector<std::unique_ptr<COUNTING_ARCH_GROUP>> arch_groups;
    std::vector<std::unique_ptr<ASM_ARCH_GROUP>> groups;
    std::string skipped;
};

void run(benchmark::State& state, PHASE phase) {
    const int family = static_cast<int>(state.range(0));
    const ulong32 blocks = static_cast<ulong32>(state.range(1));
    DESIGN& d = design(family, blocks);
    d.enter();
    std::string label;
    std::size_t types = 0;
    try {
        for (auto _ : state) {
            // Only the phase measured runs with the clock on; the model's destruction is outside all three.
            // The construction case builds and drops the model alone: the phases after it are the other
            // cases' work, and repeated for every construction they would take the whole run. Each pass
            // writes into streams of its own, so that a long run does not pile up settings.
            state.PauseTiming();
            auto streams = std::make_unique<ASMDB_SETTING_STREAMS>();
            if (phase == CONSTRUCTION)
                state.ResumeTiming();
            auto mac = std::make_unique<ASM_MAC_MODEL>();
            if (phase == CONSTRUCTION) {
                state.PauseTiming();
                mac.reset();
                streams.reset();
                state.ResumeTiming();
                continue;
            }
            if (phase == ATOMS)
                state.ResumeTiming();
            d.atom_phase(*mac, *streams);
            if (phase == ATOMS)
                state.PauseTiming();
            std::unique_ptr<WALK> walk;
            if (phase == END_OF_PHASE) {
                mac->process_end_of_phase(*streams);
                walk = std::make_unique<WALK>(*mac, *streams);
                label = walk->skipped.empty() ? "every type walked" : "left out:" + walk->skipped;
                types = walk->groups.size();
                state.ResumeTiming();
            }
            mac->process_end_of_phase(*streams);
            if (walk)
                walk->run(*streams);
            if (phase == END_OF_PHASE)
                state.PauseTiming();
            walk.reset();
            mac.reset();
            streams.reset();
            state.ResumeTiming();
        }
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& error) {
        state.SkipWithError(error.what());
    }
    d.leave();
    state.counters["blocks"] = static_cast<double>(blocks);
    if (phase == END_OF_PHASE) {
        state.counters["types"] = static_cast<double>(types);
        state.SetLabel(label);
    }
}

void args(benchmark::internal::Benchmark* b) {
    for (int family : {42, 31})
        for (int blocks : {100, 1000, 5000})
            b->Args({family, blocks});
    b->ArgNames({"family", "blocks"})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(run, construction, CONSTRUCTION)->Apply(args);
BENCHMARK_CAPTURE(run, atom_phase, ATOMS)->Apply(args);
BENCHMARK_CAPTURE(run, end_of_phase, END_OF_PHASE)->Apply(args);

ZEN_BENCH_MAIN("bench_dsp_models", "The DSP models of one compilation.")
