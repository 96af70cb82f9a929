// The PLL model's atom phase on Sundra V: the clock-source records filed for the clock buffers and clock
// selects (each input driven through a routing path of 4 to 32 elements that ends in a run of two
// clock-buffer cluster elements) and for the LVDS consumers (SERDES DPA blocks clocked by PLL LVDS
// outputs over an IM system clock and a DPA clock line), at 1,000 and 10,000 clock buffers and selects
// with 1,000 LVDS consumers. Throughput is given in records filed per second.
//   bench_pll_model [benchmark flags]
#include "asmcc_chip_model_export.h"
#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "asmpll_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_device.h"
#include "devicectl/dmgr_utility.h"
#include "msgcore/msg_internal_error.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int FAMILY_SUNDRA_V = 8;
constexpr int T_LCELL = 2;
constexpr int T_CLKBUF = 14;
constexpr int T_CLKSEL = 15;
constexpr int T_SUNDRAV_PLL_LVDS = 801;
constexpr int T_SUNDRAV_SERDES_DPA = 811;
// Die elements: the places of the atoms, the plain routing elements, the clock-buffer cluster routing
// elements (795), the IM system clocks (816) and the DPA clock lines (635).
constexpr int ELEMENT_SITE = 5000;
constexpr int ELEMENT_PLAIN_RE = 5001;
constexpr int RE_CLUSTER = 795;
constexpr int RE_IM_SYSCLK = 816;
constexpr int RE_DPA_CLOCK_LINE = 635;
constexpr int PORT_CLOCK = 69;
constexpr int PORT_DPA_LVDS_CLOCK = 3366;
constexpr ulong32 LVDS_CONSUMERS = 1000;

// The model, with the number of records it filed.
class COUNTING_MODEL : public ASMPLL_28NM_SUNDRAV_MODEL {
public:
    std::size_t records() const {
        std::size_t n = 0;
        for (const auto& info : m_clkbuf_atom_info_map)
            n += info.second->ag_settings.size();
        return n;
    }
};

class CHIP_MODEL : public ASMCC_CHIP_MODEL {};

struct DESIGN {
    DESIGN(ulong32 buffers, ulong32 path) {
        DEV_DATABASE_BUILDER db(true);
        db.add_family(DEV_FAMILY_ENUM(FAMILY_SUNDRA_V), "BENCH");
        data = &db.add_device(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(FAMILY_SUNDRA_V), "PLLBENCH");
        for (int element : {227, 1021, 811, ELEMENT_SITE, ELEMENT_PLAIN_RE, RE_CLUSTER, RE_IM_SYSCLK,
                            RE_DPA_CLOCK_LINE})
            data->add_element(DEV_ELEMENT_ENUM(element));
        data->m_basic.set_int_data(23, 10);
        // The block-connection names, by the element and its index within its block.
        const struct {
            int element;
            ulong32 index;
            const char* name;
        } NAMES[] = {{RE_CLUSTER, 0, "GCLKMUXSEL0_RE[1]"},
                     {RE_CLUSTER, 1, "GCLK_IQCLKMUXSEL_2_RE[3]"},
                     {RE_IM_SYSCLK, 0, "LVDS_CLK0[0]"},
                     {RE_DPA_CLOCK_LINE, 0, "LVDSCLKLINE_I[0]"}};
        for (const auto& n : NAMES)
            data->m_blc.push_back(
                DEV_BLC_RECORD{DEV_ELEMENT_ENUM(n.element), n.index, DEV_ELEMENT_ENUM(40), "in", n.name});

        // Clock buffers and selects alternate; each input climbs path - 2 plain elements, then the run
        // of two cluster elements, then reaches its source's own element, which ends the walk.
        for (ulong32 k = 0; k < buffers; ++k) {
            CDB_ATOM_NODE* sink = atom(k % 2 == 0 ? T_CLKBUF : T_CLKSEL, 5, 1);
            std::vector<CDB_RE_NODE*> nodes;
            for (ulong32 i = 0; i + 2 < path; ++i)
                nodes.push_back(re(ELEMENT_PLAIN_RE, 2, 0));
            nodes.push_back(re(RE_CLUSTER, RE_CLUSTER, 1));
            nodes.push_back(re(RE_CLUSTER, RE_CLUSTER, 0));
            drive(atom(T_LCELL, 1, 1), sink, PORT_CLOCK, 0, nodes);
        }
        // Each LVDS consumer (column 0) has a PLL LVDS output of its own in column 5.
        for (ulong32 k = 0; k < LVDS_CONSUMERS; ++k) {
            CDB_ATOM_NODE* consumer = atom(T_SUNDRAV_SERDES_DPA, 0, 1);
            drive(atom(T_SUNDRAV_PLL_LVDS, 5, 0), consumer, PORT_DPA_LVDS_CLOCK, 0,
                  {re(RE_IM_SYSCLK, RE_IM_SYSCLK, 0), re(RE_DPA_CLOCK_LINE, RE_DPA_CLOCK_LINE, 0)});
        }
        db.add_part(DEV_PART_ENUM(1), "PLLBENCHPART", DEV_DEVICE_ENUM(7));
    }

    ulong32 place(int element, long32 x, long32 y, long32 index = 0) {
        const ulong32 gid = next_gid++;
        DEV_GID_RECORD* record = data->add_gid(gid, DEV_ELEMENT_ENUM(element));
        record->location[DEV_LOCATION_X] = x;
        record->location[DEV_LOCATION_Y] = y;
        record->location[DEV_LOCATION_Z] = 0;
        record->location[DEV_LOCATION_INDEX] = index;
        return gid;
    }
    CDB_RE_NODE* re(int element, int re_type, long32 index) {
        return routing.add_node(re_type, place(element, 0, 0, index));
    }
    CDB_ATOM_NODE* atom(int type, long32 x, long32 y) {
        const ulong32 gid = place(ELEMENT_SITE, x, y);
        CDB_ATOM_NODE* node = atoms.add_atom(type, "a" + std::to_string(gid), "top|a" + std::to_string(gid));
        atoms.set_location(node, gid, ELEMENT_SITE);
        routing.add_node(1, gid, node);
        order.push_back(node);
        return node;
    }
    // Drives the input from the source's output 0 through the path (the element nearest the input
    // first).
    void drive(CDB_ATOM_NODE* src, CDB_ATOM_NODE* dst, int port, unsigned short literal,
               const std::vector<CDB_RE_NODE*>& path) {
        CDB_ATOM_ITERM* iterm = atoms.connect(src, DB_OUTPUT_PORT_TYPE(22), 0, dst, DB_INPUT_PORT_TYPE(port), literal);
        CDB_RE_NODE* below = dst->get_routing_element();
        unsigned place_in = iterm->get_port_index();
        for (CDB_RE_NODE* node : path) {
            routing.connect(node, below, place_in);
            below = node;
            place_in = 0;
        }
        routing.connect(src->get_routing_element(), below, place_in, DB_OUTPUT_PORT_TYPE(22));
    }

    // Makes the device current and fills the shared context.
    bool enter() {
        if (!DMGR_UTILITY::create_device(DEV_PART_ENUM(1)))
            return false;
        DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
        proxy = std::make_unique<ASM_DDB_PROXY>(device->get_basic_info(), device->get_die_info(), nullptr, nullptr,
                                                DEV_SPEED_ENUM(6));
        ASM_MODEL::register_ddb_proxy(proxy.get());
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(FAMILY_SUNDRA_V));
        ASM_MODEL::register_user_family(DEV_FAMILY_ENUM(FAMILY_SUNDRA_V));
        ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(FAMILY_SUNDRA_V));
        chip_model = std::make_unique<CHIP_MODEL>();
        ASM_MODEL::register_chip_model(chip_model.get());
        return true;
    }
    void leave() {
        ASM_MODEL::register_asmpll_model(nullptr);
        ASM_MODEL::unregister_chip_model();
        ASM_MODEL::unregister_cga_interface();
        ASM_MODEL::register_ddb_proxy(nullptr);
        chip_model.reset();
        proxy.reset();
        DMGR_UTILITY::destroy_device();
    }

    DEV_DEVICE_DATA* data = nullptr;
    ulong32 next_gid = 100;
    CDB_ATOM_NETLIST atom_netlist;
    CDB_ATOM_NETLIST_BUILDER atoms{atom_netlist};
    CDB_RE_NETLIST routing_netlist;
    CDB_RE_NETLIST_BUILDER routing{routing_netlist};
    std::vector<CDB_ATOM_NODE*> order;
    std::unique_ptr<ASM_DDB_PROXY> proxy;
    std::unique_ptr<CHIP_MODEL> chip_model;
};

void atom_phase(benchmark::State& state) {
    const ulong32 buffers = static_cast<ulong32>(state.range(0));
    const ulong32 path = static_cast<ulong32>(state.range(1));
    DESIGN design(buffers, path);
    if (!design.enter()) {
        state.SkipWithError("the benchmark's device could not be made current");
        return;
    }
    ASMDB_SETTING_STREAMS streams;
    std::size_t records = 0;
    try {
        for (auto _ : state) {
            state.PauseTiming();
            auto model = std::make_unique<COUNTING_MODEL>();
            state.ResumeTiming();
            for (CDB_ATOM_NODE* atom : design.order)
                model->process_atom(atom, streams);
            state.PauseTiming();
            records = model->records();
            model.reset();
            state.ResumeTiming();
        }
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& error) {
        state.SkipWithError(error.what());
    }
    design.leave();
    // Every buffer and select files its two cluster elements, every LVDS output its consumer's clock.
    if (records < 2 * buffers + LVDS_CONSUMERS)
        state.SkipWithError(("only " + std::to_string(records) + " records were filed").c_str());
    state.counters["records"] = static_cast<double>(records);
    state.counters["records_per_second"] =
        benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(atom_phase)
    ->Args({1000, 4})
    ->Args({10000, 4})
    ->Args({10000, 16})
    ->Args({10000, 32})
    ->ArgNames({"buffers", "path"})
    ->Unit(benchmark::kMillisecond);

ZEN_BENCH_MAIN("bench_pll_model", "The PLL model's atom phase on Sundra V.")
