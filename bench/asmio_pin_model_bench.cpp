// The I/O pin model on a large part: construction with about 2,000 I/Os and 200 DQS blocks (base family
// 48, whose maps come from the database's relations), and the atom phase over 1e5 I/O atoms.
#include "asmcc_proxy_export.h"
#include "asmio_pin_model_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "bitsbase/asmdb_die.h"
#include "bitsbase/asmdb_dirt.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_pad_info.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kGpios = 2000;
constexpr int kDqs = 200;
constexpr int kAtoms = 100000;

struct PART {
    std::shared_ptr<DEV_DEVICE_DATA> data =
        std::make_shared<DEV_DEVICE_DATA>(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(48), "BIG");
    std::unique_ptr<DEV_BASIC_INFO> basic;
    std::unique_ptr<DEV_DIE_INFO> die_info;
    std::unique_ptr<DEV_PAD_INFO> pads;
    std::unique_ptr<ASM_DDB_PROXY> proxy;
    ASMDB_DIRT dirt{ASMDB_DIRT_TYPE(1), ASMDB_DIRT::INNER};
    ASMDB_DIE die;
    CDB_CHIP_DB_ENTRY chip;

    PART() {
        for (int element : {227, 743, 1675}) {
            DEV_ELEMENT_DESC& desc = data->add_element(DEV_ELEMENT_ENUM(element));
            desc.set_int_data(1, 10);
        }
        data->m_basic.set_int_data(23, 10);
        data->add_element(DEV_ELEMENT_ENUM(602));
        data->add_element(DEV_ELEMENT_ENUM(599));
        ASMDB_DIRT* cache = dirt.add_child(std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(23), ASMDB_DIRT::INNER));
        ASMDB_DIRT* gpio = cache->add_child(std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(24), ASMDB_DIRT::INTEGER, 134));
        ASMDB_DIRT* dqs = cache->add_child(std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(24), ASMDB_DIRT::INTEGER, 52));
        for (int g = 0; g < kGpios; ++g) {
            const ulong32 gid = 10000 + g;
            data->add_gid(gid, DEV_ELEMENT_ENUM(602))->data.set_int_data(0, 1);
            DEV_PAD_RECORD& pad = data->add_pad();
            pad.gid = gid;
            pad.data.set_bool_data(0, true);
            gpio->add_integer(static_cast<long32>(gid));
            die.add_index_relation("gpio_to_io_4iomodule", g, g / 4);
            die.add_index_relation("gpio_to_group_index", g, g % 4);
            die.add_index_relation("gpio_to_ir_ioregdqs12_block_index", g, g / 10);
            die.add_index_relation("gpio_to_ir_ioregdqs12_group_index", g, g % 10);
            die.add_index_relation("gpio_to_dqs_index", g, g / 10);
        }
        for (int d = 0; d < kDqs; ++d) {
            dqs->add_integer(50000 + d);
            for (const char* relation : {"dqs_to_gpio_reverse_index", "dqs_to_ir_ioregdqs12_index",
                                         "dqs_to_ir_lvl_top_index", "dqs_to_dqs_sub_index", "dqs_to_dev_io_index"})
                die.add_index_relation(relation, d, d * 10);
        }
        data->add_gid(90000, DEV_ELEMENT_ENUM(599))->data.set_int_data(0, 1);
        basic = std::make_unique<DEV_BASIC_INFO>(DEV_FAMILY_ENUM(48), data->m_device, DEV_PART_INVALID, data);
        die_info = std::make_unique<DEV_DIE_INFO>(data);
        pads = std::make_unique<DEV_PAD_INFO>(data, nullptr);
        proxy = std::make_unique<ASM_DDB_PROXY>(basic.get(), die_info.get(), pads.get(), nullptr, DEV_SPEED_ENUM(6));
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(48));
        ASM_MODEL::register_ddb_proxy(proxy.get());
        ASM_MODEL::register_asmdb_dirt(&dirt);
        ASM_MODEL::register_asmdb_die(&die);
        ASM_MODEL::register_chip(&chip);
    }
};

PART& part() {
    static PART p;
    return p;
}

void BM_PinModelConstruction(benchmark::State& state) {
    PART& p = part();
    for (auto _ : state) {
        ASMIO_MODULAR_IO_PIN_MODEL model(&p.chip, nullptr, p.pads.get());
        benchmark::DoNotOptimize(&model);
    }
    state.counters["io"] = kGpios;
}
BENCHMARK(BM_PinModelConstruction)->Unit(benchmark::kMillisecond);

void BM_PinModelAtomPhase(benchmark::State& state) {
    PART& p = part();
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER builder(netlist);
    std::vector<CDB_ATOM_NODE*> atoms;
    for (int i = 0; i < kAtoms; ++i) {
        CDB_ATOM_NODE* atom = builder.add_atom(6, "ibuf" + std::to_string(i));
        builder.set_location(atom, 90000, 599);
        atoms.push_back(atom);
    }
    ASMDB_SETTING_STREAMS streams;
    for (auto _ : state) {
        ASMIO_MODULAR_IO_PIN_MODEL model(&p.chip, nullptr, p.pads.get());
        for (int i = 0; i < kAtoms; ++i) {
            ASM_MODEL::s_gpio_index = i % kGpios;
            model.process_atom(atoms[i], streams);
        }
        benchmark::DoNotOptimize(&model);
    }
    ASM_MODEL::s_gpio_index = -1;
    state.counters["per_atom"] =
        benchmark::Counter(static_cast<double>(kAtoms), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_PinModelAtomPhase)->Unit(benchmark::kMillisecond);

} // namespace

ZEN_BENCH_MAIN("bench_asmio_pin_model", "The I/O pin model on a large part.")
