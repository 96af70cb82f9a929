// The memory content writers over 1e3 RAM blocks: the content of every block (a 256 x 16 medium-block
// RAM, 4096 content bits) written into the setting streams; prints content bits per second.
//   bench_ram_content [--blocks N] [benchmark flags]
// --blocks sets the number of RAM blocks, at most the default; the smoke run takes a small one.
#include "asmcc_const_cache_export.h"
#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "asmram_content_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_dirt.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_device_data.h"
#include "devicebase/dev_die_info.h"
#include "netutil/cut_ram_util.h"

#include "bench_counts.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

int s_blocks = 1000;
constexpr ulong32 kDepth = 256;
constexpr ulong32 kWidth = 16;

// A block-type model whose data-out map is the identity.
struct MAP_MODEL : ASM_RAM_MODEL_BASE {
    MAP_MODEL() : ASM_RAM_MODEL_BASE(ASMDB_ARCH_GROUP_BLOCK_TYPE(39)) {
        for (ulong32 i = 0; i < kWidth; ++i)
            map.push_back(static_cast<long32>(i));
    }
    const std::vector<long32>& get_data_out_physical_to_logical_map(ulong32, PORT_NAME) const override {
        return map;
    }
    std::vector<long32> map;
};

struct DESIGN {
    std::shared_ptr<DEV_DEVICE_DATA> data =
        std::make_shared<DEV_DEVICE_DATA>(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(56), "BIG");
    std::unique_ptr<DEV_BASIC_INFO> basic;
    std::unique_ptr<DEV_DIE_INFO> die;
    std::unique_ptr<ASM_DDB_PROXY> proxy;
    std::unique_ptr<ASMDB_DIRT> dirt;
    CDB_ATOM_NETLIST netlist;
    std::vector<CDB_ATOM_NODE*> rams;

    DESIGN() {
        // The proxy reads the descriptors of the block kinds it counts; only the medium blocks have
        // instances.
        for (int element : {7, 15, 50, 163, 190, 227, 259, 260, 261, 398, 508, 509, 597}) {
            DEV_ELEMENT_DESC& desc = data->add_element(DEV_ELEMENT_ENUM(element));
            desc.set_int_data(1, 1);
            desc.set_int_data(13, 12);
        }
        for (int i = 0; i < s_blocks; ++i)
            data->add_gid(3000 + static_cast<ulong32>(i), DEV_ELEMENT_ENUM(260));
        data->m_basic.set_int_data(23, 10);
        basic = std::make_unique<DEV_BASIC_INFO>(DEV_FAMILY_ENUM(56), data->m_device, DEV_PART_INVALID, data);
        die = std::make_unique<DEV_DIE_INFO>(data);
        proxy = std::make_unique<ASM_DDB_PROXY>(basic.get(), die.get(), nullptr, nullptr, DEV_SPEED_ENUM(6));
        std::string error;
        dirt = ASMDB_DIRT::from_json_text(R"({"type": 1, "children": [{"type": 59, "children": [{"type": 27,
            "children": [{"type": 213, "integers": [128]}, {"type": 220, "integers": [36]},
                         {"type": 221, "integers": [36]}]}]}]})",
                                          &error);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(56));
        ASM_MODEL::register_ddb_proxy(proxy.get());
        ASM_MODEL::register_const_cache(new ASM_CONST_CACHE(basic.get(), dirt.get()));
        ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(56));
        CDB_ATOM_NETLIST_BUILDER atoms(netlist);
        CUT_RAM_MODE rom;
        rom.set(CDB_RAM_FLAG_ENUM(1));
        ZTL_BOOL_VECTOR content;
        content.resize(kDepth * kWidth);
        for (unsigned i = 0; i < content.size(); i += 3)
            content.set(i);
        for (int i = 0; i < s_blocks; ++i) {
            CDB_ATOM_NODE* ram = atoms.add_atom(10, "ram" + std::to_string(i), "top|ram" + std::to_string(i));
            CUT_RAM_UTIL::set_ram_mode(ram, 0, rom);
            CUT_RAM_UTIL::set_port_range(ram, 0, 0, kDepth - 1, kWidth);
            CUT_RAM_UTIL::set_address_width(ram, 0, 8);
            CUT_RAM_UTIL::set_data_width_mode(ram, 0, static_cast<int>(kWidth));
            // The used address lines of a 16-bit word: 0 to 6, then past the four column selects.
            for (int line = 0; line < 8; ++line)
                CUT_RAM_UTIL::set_logical_index(ram, DB_INPUT_PORT_TYPE(107),
                                                static_cast<unsigned short>(line <= 6 ? line : line + 4),
                                                line);
            CUT_RAM_UTIL::set_content(ram, content);
            rams.push_back(ram);
        }
    }
    ~DESIGN() {
        ASM_MODEL::unregister_cga_interface();
        ASM_MODEL::unregister_const_cache();
        ASM_MODEL::register_ddb_proxy(nullptr);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(0));
    }
};

void BM_WriteContentOfRamBlocks(benchmark::State& state) {
    DESIGN design;
    MAP_MODEL model;
    ASMDB_ARCH_GROUP_BASE group(ASMDB_ARCH_GROUP_TYPE(645), ASMDB_ARCH_GROUP_BLOCK_TYPE(39), -1);
    group.set_bit_layout(0, 4608);
    const FIO_PATH path(".");
    ASM_RAM_CONTENT_KRN_MEAB writer(&group, &model, &path);
    std::uint64_t bits = 0;
    for (auto _ : state) {
        ASMDB_SETTING_STREAMS streams;
        for (int i = 0; i < s_blocks; ++i) {
            ASM_MODEL::s_eab_index_meab = i;
            writer.process_atom(design.rams[static_cast<std::size_t>(i)], streams);
        }
        bits += streams.get_bit_settings().size();
        benchmark::DoNotOptimize(streams.get_bit_settings().data());
    }
    ASM_MODEL::s_eab_index_meab = -1;
    state.counters["content_bits_per_second"] =
        benchmark::Counter(static_cast<double>(bits), benchmark::Counter::kIsRate);
    state.counters["content_bits_per_run"] =
        static_cast<double>(bits) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_WriteContentOfRamBlocks)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const ZEN_CLI_PROGRAM program(
        "bench_ram_content", "bench_ram_content [--blocks N] [benchmark flags]",
        "The memory content writers over 1e3 RAM blocks.",
        {{"--blocks", "N", "the number of RAM blocks, at most 1,000 (the default)"}}, ZEN_BENCH_EXIT_CODES);
    if (int code = 0; zen_bench_standard_options(program, argc, argv, &code))
        return code;
    if (!zen_bench_take_one_count(&argc, argv, "bench_ram_content", "blocks", 1000, &s_blocks))
        return 2;
    return zen_bench_run(&argc, argv);
}
