// The local DQS buses of VL5 and Sundra V: the walk from the strobe to the bus multiplexers, the
// selections written at the DQS block of each multiplexer's pin, and the VL5 bus-multiplexer completion,
// which gives bits only to the multiplexers the routed netlist holds.
#include "dqs_fixture.h"

#include "asmcc_chip_model_export.h"
#include "devicebase/dev_database.h"
#include "devicectl/dmgr_utility.h"
#include "msgcore/msg_post.h"
#include "routenet/cdb_re_netlist_builder.h"
#include "settingsfile/cfg_settings.h"

namespace {

using namespace dqs_test;

// The DQS logic block of a bus multiplexer: multiplexer gid 70 + i lies in DQS logic 80 + i.
class BUS_CHIP_MODEL : public ASMCC_CHIP_MODEL {
public:
    unsigned int get_local_dqs_logic_container_gid(unsigned int gid) const override { return gid + 10; }
    unsigned int get_local_element_container_gid(unsigned int gid, DEV_ELEMENT_ENUM) const override {
        return gid + 10;
    }
};

// A DQS delay chain at DQS block 0 whose strobe reaches `muxes` multiplexers through a bus-mode node of
// device element `bus_element`.
struct BUS {
    BENCH bench;
    BUS_CHIP_MODEL chip_model;
    CDB_RE_NETLIST routing;
    CDB_RE_NETLIST_BUILDER rb{routing};
    CDB_ATOM_NODE* chain = nullptr;

    BUS(int bus_type, int muxes, int bus_element = 378, int family = 48, int mux_type = 310) : bench(family, 410) {
        DEVICE& d = bench.device;
        d.element(602);
        d.element(835);
        d.data().add_element(DEV_ELEMENT_ENUM(378)).set_string_data(0, "BUSMODE2");
        d.data().add_element(DEV_ELEMENT_ENUM(380)).set_string_data(0, "BUSMODE");
        d.data().add_element(DEV_ELEMENT_ENUM(383)).set_string_data(0, "BUSMUX");
        for (int i = 0; i < muxes; ++i) {
            d.gid(70 + i, 383);
            d.gid(80 + i, 835);
            DEV_PAD_RECORD& pad = d.pad(10 + i);
            pad.data.set_bool_data(24, true);
        }
        d.gid(60, bus_element);
        std::vector<ulong32> pads;
        for (int i = 0; i < muxes; ++i)
            pads.push_back(10 + i);
        d.io_table(134, pads);
        bench.start(family == 8 ? 8 : -1);
        ASM_MODEL::register_chip_model(&chip_model);
        for (int i = 0; i < muxes; ++i) {
            bench.model->conversion(52, 62, i, i);
            bench.model->advanced(10 + i, static_cast<ulong32>(i));
            bench.model->conversion(52, 281, i, i);
        }
        bench.model->conversion(52, 5, 0, 4);
        INDEX_RESET::reset();
        ASM_MODEL::s_dqs_index = 0;

        chain = bench.atom(CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN, 627);
        bench.use(chain, 5, 4);
        CDB_ATOM_NODE* control = bench.atom(CDB_ATOM_IO_KIND_DQS_ENABLE_CTRL, 629);
        bench.use(control, 5, 4);
        CDB_ATOM_NODE* sink = bench.atom(T_LCELL, 7);
        bench.atoms.builder().connect(chain, DB_OUTPUT_PORT_TYPE(260), 0, sink, DB_INPUT_PORT_TYPE(1), 0);
        CDB_RE_NODE* chain_re = rb.add_node(50, 600, chain);
        std::vector<CDB_RE_NODE*> path{chain_re, rb.add_node(756, 601), rb.add_node(773, 602), rb.add_node(775, 603),
                                       rb.add_node(302, 604), rb.add_node(bus_type, 60)};
        rb.connect_chain(path);
        for (int i = 0; i < muxes; ++i)
            rb.connect(path.back(), rb.add_node(mux_type, 70 + i), 0);
    }
    ~BUS() { ASM_MODEL::unregister_chip_model(); }
};

TEST_F(DQS_TEST, Vl5LocalBusSelectsAtEachMultiplexersDqsBlock) {
    cfg_set_value("asm_do_dqs_bus_hack", "off");
    BUS bus(305, 3); // select 2 of the DQS bus
    ASM_ARCH_GROUP* own = bus.bench.group(&vl5, 509);
    EXPECT_EQ(bus.bench.run(own, bus.chain), "509/-1 select(0, 1)\n509/-1 select(1, 0)\n509/-1 select(2, 0)\n");
    ASM_ARCH_GROUP* a2 = bus.bench.group(&vl5, 414, 52, 1);
    EXPECT_EQ(bus.bench.run(a2, bus.chain), "414/1 select(1, 2)\n");
    // The B2 select serves the complementary bus only.
    EXPECT_EQ(bus.bench.run(bus.bench.group(&vl5, 415, 52, 1), bus.chain), "");
    EXPECT_EQ(bus.bench.run(bus.bench.group(&vl5, 508), bus.chain),
              "508/-1 select(0, 1)\n508/-1 select(1, 1)\n508/-1 select(2, 1)\n");
    cfg_set_value("asm_do_dqs_bus_hack", "on");
}

TEST_F(DQS_TEST, Vl5LocalBusRefusesAnUnknownBusMode) {
    cfg_set_value("asm_do_dqs_bus_hack", "off");
    BUS bus(568, 1);
    EXPECT_INTERNAL_ERROR(bus.bench.run(bus.bench.group(&vl5, 509), bus.chain), "unknown DQSBUS fanout", TAG);
    cfg_set_value("asm_do_dqs_bus_hack", "on");
}

// A current device of enum 410 whose part has trait 13: the completion applies.
struct HACK_DEVICE {
    DEV_DATABASE_BUILDER builder{true};
    std::shared_ptr<const DEV_DEVICE_DATA> data;
    std::unique_ptr<DEV_BASIC_INFO> basic;
    std::unique_ptr<ASM_DDB_PROXY> proxy;
    const ASM_DDB_PROXY* plain = nullptr;
    explicit HACK_DEVICE(BUS& bus) {
        builder.add_family(DEV_FAMILY_ENUM(14), "F14");
        builder.add_device(DEV_DEVICE_ENUM(410), DEV_FAMILY_ENUM(14), "D410");
        builder.add_part(DEV_PART_ENUM(3), "P410", DEV_DEVICE_ENUM(410)).traits.insert(13);
        EXPECT_TRUE(DMGR_UTILITY::create_device(DEV_PART_ENUM(3)));
        data = std::shared_ptr<const DEV_DEVICE_DATA>(std::shared_ptr<void>(), &bus.bench.device.data());
        basic = std::make_unique<DEV_BASIC_INFO>(DEV_FAMILY_ENUM(14), DEV_DEVICE_ENUM(410), DEV_PART_ENUM(3), data);
        plain = ASM_MODEL::s_ddb_proxy;
        proxy = std::make_unique<ASM_DDB_PROXY>(basic.get(), plain->get_die_info(), plain->get_pad_info(),
                                                plain->get_pkg_info(), DEV_SPEED_ENUM(6));
        ASM_MODEL::register_ddb_proxy(proxy.get());
    }
    ~HACK_DEVICE() {
        ASM_MODEL::register_ddb_proxy(plain);
        DMGR_UTILITY::destroy_device();
    }
};

TEST_F(DQS_TEST, Vl5BusCompletionWritesOnlyTheRoutedMultiplexers) {
    // The bus-mode element of four multiplexers with two routed: the two others get no bits.
    BUS bus(305, 2, 380);
    HACK_DEVICE hack(bus);
    ASM_ARCH_GROUP* a2 = bus.bench.group(&vl5, 414, 52, 0);
    EXPECT_EQ(bus.bench.run(a2, bus.chain), "414/0 select(0, 2)\n");
    ASM_ARCH_GROUP* own = bus.bench.group(&vl5, 509);
    EXPECT_EQ(bus.bench.run(own, bus.chain), "509/-1 select(0, 1)\n509/-1 select(1, 0)\n");
    std::string lines;
    for (const MSG_DEBUG_LINE& line : MSG_LOG::debug_lines())
        if (line.tag == "ASMIO")
            lines += line.text + "\n";
    EXPECT_NE(lines.find("asm_do_dqs_bus_hack: found usage of node BUSMODE:"), std::string::npos) << lines;
    EXPECT_NE(lines.find("\tasm_do_dqs_bus_hack: node already had fanout BUSMUX:"), std::string::npos) << lines;
}

TEST_F(DQS_TEST, Vl5BusCompletionRefusesMoreMultiplexersThanTheElementHas) {
    BUS bus(305, 3, 378);
    HACK_DEVICE hack(bus);
    EXPECT_INTERNAL_ERROR(bus.bench.run(bus.bench.group(&vl5, 509), bus.chain),
                          "found_fanout_gid_vec.size() < expcected_mux_fanout", TAG);
}

TEST_F(DQS_TEST, SundraLocalBusLineGivesTheValue) {
    const struct {
        int bus_type, mux_type;
        const char* expected;
        const char* error;
    } rows[] = {
        {305, 310, "2647/-1 select(0, 1)\n2647/-1 select(1, 1)\n", nullptr},
        {307, 310, "2647/-1 select(0, 2)\n2647/-1 select(1, 2)\n", nullptr},
        {316, 317, "2647/-1 select(0, 3)\n2647/-1 select(1, 3)\n", nullptr},
        {315, 310, "", "is_ndqs ? (re_type == CDB_RE_NDQS_LOCAL_BUS_MUX_ENUM) : (re_type == CDB_RE_DQS_LOCAL_BUS_MUX_ENUM)"},
        {303, 310, "", "unknown DQSBUS fanout"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bus_type);
        BUS bus(row.bus_type, 2, 378, 8, row.mux_type);
        ASM_ARCH_GROUP* group = bus.bench.group(&sundrav, 2647);
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(bus.bench.run(group, bus.chain), row.error, TAG);
        else
            EXPECT_EQ(bus.bench.run(group, bus.chain), row.expected);
    }
}

} // namespace
