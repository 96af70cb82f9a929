// The I/O setting groups' atom phase: about 300 groups of the general factory (base family 14) over 1e5
// atoms of 20,000 I/O blocks (pad, buffers, output and input registers) and logic cells outside them.
// Prints the writes per second and the share of (group, atom) calls that end without a write.
//   bench_asmio_atoms [--blocks N] [benchmark flags]
// --blocks sets the number of I/O blocks, at most the default (five atoms each, and a logic cell per four
// blocks); the smoke run takes a small one.
#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "asmio_export.h"
#include "asmio_pin_model_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_die.h"
#include "bitsbase/asmdb_dirt.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_pad_info.h"
#include "msgcore/msg_internal_error.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"

#include "bench_counts.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kFamily = 14;
int s_blocks = 20000;
constexpr int kBlockType = 5;
constexpr int kGroupTarget = 300;

// An arch group that only counts the writes.
class COUNTING_GROUP : public ASMDB_ARCH_GROUP_BASE {
public:
    COUNTING_GROUP(int type, long32 index, ulong32* writes)
        : ASMDB_ARCH_GROUP_BASE(ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(kBlockType), index),
          m_writes(writes) {}
    void select(ulong32, ulong32, ASMDB_SETTING_STREAMS&) const override { ++*m_writes; }
    void select_by_enum_value(ulong32, unsigned int, ASMDB_SETTING_STREAMS&) const override { ++*m_writes; }

private:
    ulong32* m_writes;
};

enum : ulong32 {
    kPadGid = 100000,
    kObufGid = 1,
    kIbufGid,
    kOutRegGid,
    kInRegGid,
    kCoreGid,
    kLabLineGid,
    kFastGid,
    kAtomReGid = 200
};

struct DESIGN {
    std::shared_ptr<DEV_DEVICE_DATA> data =
        std::make_shared<DEV_DEVICE_DATA>(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(kFamily), "BIG");
    std::unique_ptr<DEV_BASIC_INFO> basic;
    std::unique_ptr<DEV_DIE_INFO> die_info;
    std::unique_ptr<DEV_PAD_INFO> pads;
    std::unique_ptr<ASM_DDB_PROXY> proxy;
    ASMDB_DIRT dirt{ASMDB_DIRT_TYPE(1), ASMDB_DIRT::INNER};
    ASMDB_DIE die;
    CDB_CHIP_DB_ENTRY chip;
    CDB_ATOM_NETLIST netlist;
    CDB_RE_NETLIST routing;
    std::unique_ptr<ASMIO_MODULAR_IO_PIN_MODEL> model;
    // The atoms in phase order, with the block index of each (-1: a logic cell outside every block).
    std::vector<CDB_ATOM_NODE*> atoms;
    std::vector<long32> block_of;
    ulong32 writes = 0;
    std::vector<std::unique_ptr<COUNTING_GROUP>> arch_groups;
    std::vector<std::unique_ptr<ASM_ARCH_GROUP>> groups;

    DESIGN() {
        for (int element : {7, 15, 50, 163, 227, 250, 251, 259, 260, 261, 508, 509, 597}) {
            DEV_ELEMENT_DESC& desc = data->add_element(DEV_ELEMENT_ENUM(element));
            desc.set_int_data(1, 10);
        }
        data->m_basic.set_int_data(23, 10);
        data->m_basic.set_int_data(28, 8);
        data->m_basic.set_int_data(29, 8);
        const struct {
            ulong32 gid;
            int element;
        } parts[] = {{kObufGid, 600}, {kIbufGid, 599},     {kOutRegGid, 607}, {kInRegGid, 606},
                     {kCoreGid, 7},   {kLabLineGid, 9000}, {kFastGid, 9000}};
        for (const auto& part : parts) {
            if (data->find_element(part.element) == nullptr)
                data->add_element(DEV_ELEMENT_ENUM(part.element));
            DEV_GID_RECORD* record = data->add_gid(part.gid, DEV_ELEMENT_ENUM(part.element));
            record->data.set_int_data(0, 1);
            // The mux indexes of the two routing sources.
            if (part.gid == kLabLineGid || part.gid == kFastGid)
                record->location[DEV_LOCATION_INDEX] = part.gid == kLabLineGid ? 6 : 2;
        }
        data->add_element(DEV_ELEMENT_ENUM(602));
        data->add_element(DEV_ELEMENT_ENUM(50));
        ASMDB_DIRT* cache =
            dirt.add_child(std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(23), ASMDB_DIRT::INNER));
        ASMDB_DIRT* io = cache->add_child(
            std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(24), ASMDB_DIRT::INTEGER, kBlockType));
        for (int b = 0; b < s_blocks; ++b) {
            const ulong32 gid = kPadGid + static_cast<ulong32>(b);
            data->add_gid(gid, DEV_ELEMENT_ENUM(602))->data.set_int_data(0, 1);
            DEV_PAD_RECORD& pad = data->add_pad();
            pad.gid = gid;
            pad.data.set_int_data(0, static_cast<long32>(gid));
            pad.data.set_bool_data(0, true);
            io->add_integer(static_cast<long32>(gid));
        }
        basic = std::make_unique<DEV_BASIC_INFO>(DEV_FAMILY_ENUM(kFamily), data->m_device, DEV_PART_INVALID,
                                                 data);
        die_info = std::make_unique<DEV_DIE_INFO>(data);
        pads = std::make_unique<DEV_PAD_INFO>(data, nullptr);
        proxy = std::make_unique<ASM_DDB_PROXY>(basic.get(), die_info.get(), pads.get(), nullptr,
                                                DEV_SPEED_ENUM(6));
        chip.set_base_family_enum(DEV_FAMILY_ENUM(kFamily));
        chip.set_user_family_enum(DEV_FAMILY_ENUM(kFamily));
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(kFamily));
        ASM_MODEL::register_user_family(DEV_FAMILY_ENUM(kFamily));
        ASM_MODEL::register_ddb_proxy(proxy.get());
        ASM_MODEL::register_asmdb_dirt(&dirt);
        ASM_MODEL::register_asmdb_die(&die);
        ASM_MODEL::register_chip(&chip);
        ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(kFamily));
        ASM_MODEL::register_re_proxy(DEV_FAMILY_ENUM(kFamily), die_info.get());
        build_atoms();
        model = std::make_unique<ASMIO_MODULAR_IO_PIN_MODEL>(&chip, nullptr, pads.get());
        ASMDB_SETTING_STREAMS streams;
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            if (block_of[i] == -1)
                continue;
            at(i);
            model->process_atom(atoms[i], streams);
        }
        build_groups();
    }

    // The current-atom statics of atom i, as the host's preprocessor sets them.
    void at(std::size_t i) const {
        ASM_MODEL::s_hio_index = block_of[i];
        ASM_MODEL::s_atom_asm_index = -1;
        ASM_MODEL::s_atom_block_type = BLOCK_NO_TYPE;
    }

    void build_atoms() {
        CDB_ATOM_NETLIST_BUILDER b(netlist);
        CDB_RE_NETLIST_BUILDER rb(routing);
        CGA_SETTING_STORE& store = CGA_SETTING_STORE::get();
        CDB_RE_NODE* lab_line = rb.add_node(191, kLabLineGid);
        CDB_RE_NODE* fast = rb.add_node(217, kFastGid);
        CDB_ATOM_NODE* core = b.add_atom(2, "core");
        b.set_location(core, kCoreGid, 7);
        ulong32 re_gid = kAtomReGid;
        unsigned short core_out = 0;
        // Drives an input from the core through a routing source.
        auto drive = [&](CDB_ATOM_NODE* atom, int port, CDB_RE_NODE* source) {
            CDB_ATOM_ITERM* iterm =
                b.connect(core, DB_OUTPUT_PORT_TYPE(9), core_out++, atom, DB_INPUT_PORT_TYPE(port), 0);
            if (atom->get_routing_element() == nullptr)
                rb.add_node(50, re_gid++, atom);
            rb.connect(source, atom->get_routing_element(), iterm->get_port_index());
        };
        auto add = [&](int type, ulong32 gid, int element, long32 block) {
            CDB_ATOM_NODE* atom = b.add_atom(type, "a" + std::to_string(atoms.size()));
            b.set_location(atom, gid, element);
            atoms.push_back(atom);
            block_of.push_back(block);
            return atom;
        };
        for (long32 blk = 0; blk < s_blocks; ++blk) {
            CDB_ATOM_NODE* pad = add(4, kPadGid + static_cast<ulong32>(blk), 602, blk);
            const unsigned id = pad->get_id();
            store.set_bool(id, 18, false);
            for (int setting : {12,  13,  14,  15,  17,  18,  144, 145, 146, 147, 150,
                                151, 152, 153, 294, 296, 299, 300, 301, 303, 305, 306})
                store.set_uint(id, setting, 1);
            store.set_uint(id, 16, 0);
            store.set_uint(id, 148, 0);
            CDB_ATOM_NODE* obuf = add(7, kObufGid, 600, blk);
            drive(obuf, 9, lab_line);
            add(6, kIbufGid, 599, blk);
            CDB_ATOM_NODE* out = add(31, kOutRegGid, 607, blk);
            out->set_mode(395);
            store.set_enum(out->get_id(), 71, 395);
            drive(out, 7, fast);
            drive(out, 8, lab_line);
            CDB_ATOM_NODE* in = add(31, kInRegGid, 606, blk);
            in->set_mode(394);
            store.set_enum(in->get_id(), 71, 394);
            drive(in, 7, fast);
            if (blk % 4 == 0)
                add(2, kCoreGid, 7, -1);
        }
    }

    // Every group the general factory builds for base family 14, for the database indexes -1 to 3 of each
    // type, that runs clean over the first block; up to the target count.
    void build_groups() {
        for (int type = 147; type <= 3197 && static_cast<int>(groups.size()) < kGroupTarget; ++type) {
            for (long32 index = -1; index <= 3 && static_cast<int>(groups.size()) < kGroupTarget; ++index) {
                auto arch_group = std::make_unique<COUNTING_GROUP>(type, index, &writes);
                std::unique_ptr<ASM_ARCH_GROUP> group;
                try {
                    group.reset(asmio_search_for_mio_arch_groups(arch_group.get(), &chip, nullptr));
                    if (group == nullptr || group->query_atom() != 1)
                        continue;
                    ASMDB_SETTING_STREAMS streams;
                    for (std::size_t i = 0; i < 6; ++i) {
                        at(i);
                        group->process_atom(atoms[i], streams);
                    }
                } catch (const MSG_INTERNAL_ERROR_EXCEPTION&) {
                    continue;
                }
                arch_groups.push_back(std::move(arch_group));
                groups.push_back(std::move(group));
            }
        }
    }
};

DESIGN& design() {
    static DESIGN d;
    return d;
}

void BM_IoGroupsAtomPhase(benchmark::State& state) {
    DESIGN& d = design();
    ASMDB_SETTING_STREAMS streams;
    double calls = 0;
    double written_calls = 0;
    ulong32 writes = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < d.atoms.size(); ++i) {
            for (const std::unique_ptr<ASM_ARCH_GROUP>& group : d.groups) {
                d.at(i);
                const ulong32 before = d.writes;
                group->process_atom(d.atoms[i], streams);
                written_calls += d.writes != before ? 1 : 0;
            }
            calls += static_cast<double>(d.groups.size());
        }
        writes += d.writes;
        d.writes = 0;
    }
    state.counters["groups"] = static_cast<double>(d.groups.size());
    state.counters["atoms"] = static_cast<double>(d.atoms.size());
    state.counters["writes_per_s"] =
        benchmark::Counter(static_cast<double>(writes), benchmark::Counter::kIsRate);
    state.counters["early_exit_share"] = calls > 0 ? (calls - written_calls) / calls : 0;
}
BENCHMARK(BM_IoGroupsAtomPhase)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const ZEN_CLI_PROGRAM program(
        "bench_asmio_atoms", "bench_asmio_atoms [--blocks N] [benchmark flags]",
        "The I/O setting groups' atom phase.",
        {{"--blocks", "N", "the number of I/O blocks, at most 20,000 (the default)"}}, ZEN_BENCH_EXIT_CODES);
    if (int code = 0; zen_bench_standard_options(program, argc, argv, &code))
        return code;
    if (!zen_bench_take_one_count(&argc, argv, "bench_asmio_atoms", "blocks", 20000, &s_blocks))
        return 2;
    return zen_bench_run(&argc, argv);
}
