// The generic DQS bus walks: from the strobe of a DQS delay chain over the raw-data node and the local
// bus to the bus-mode node and its multiplexers; the bus mode and the local bus side written at the DQS
// block of each multiplexer's pin, which the pin's bank orientation decides.
#include "dqs_fixture.h"

#include "routenet/cdb_re_netlist_builder.h"

#include <vector>

namespace {

using namespace dqs_test;

// The routing a strobe takes: the types of the raw-data node, the local bus node and the bus-mode node,
// and of the multiplexers the bus-mode node feeds.
struct SHAPE {
    int raw = 229, local = 302, bus = 305, mux = 310;
    bool split = false; // the strobe also reaches a second raw-data node
};

// A DQS delay chain at DQS block 0 (HIO block 4) of base family `family`. Multiplexer i (gid 70 + i)
// sits at (20 + i, 5); its DQS pin (gid 10 + i, DQS block i + 1) at (20 + i, 5, 31) carries the
// auxiliary function name aux[i] (an empty name: the pad is no DQS pad).
struct GENERIC_BUS {
    BENCH bench;
    CDB_RE_NETLIST routing;
    CDB_RE_NETLIST_BUILDER rb{routing};
    CDB_ATOM_NODE* chain = nullptr;

    GENERIC_BUS(const SHAPE& shape, const std::vector<const char*>& aux, int family = 14) : bench(family) {
        DEVICE& d = bench.device;
        d.element(602);
        for (size_t i = 0; i < aux.size(); ++i) {
            const long32 x = 20 + static_cast<long32>(i);
            DEV_GID_RECORD* mux = d.gid(70 + i, 383);
            mux->location[DEV_LOCATION_X] = x;
            mux->location[DEV_LOCATION_Y] = 5;
            DEV_GID_RECORD* pin = d.gid(10 + i, 602);
            pin->location[DEV_LOCATION_X] = x;
            pin->location[DEV_LOCATION_Y] = 5;
            pin->location[DEV_LOCATION_Z] = family == 31 ? 1 : 31;
            DEV_PAD_RECORD& pad = d.pad(10 + i);
            pad.data.set_bool_data(24, *aux[i] != '\0');
            pad.data.set_string_data(6, aux[i]);
        }
        std::vector<ulong32> pads;
        for (size_t i = 0; i < aux.size(); ++i)
            pads.push_back(10 + i);
        d.io_table(134, pads);
        bench.start();
        for (size_t i = 0; i < aux.size(); ++i) {
            bench.model->advanced(10 + i, static_cast<ulong32>(i + 1));
            bench.model->conversion(52, 55, static_cast<long32>(i + 1), static_cast<long32>(i + 11));
        }
        bench.model->conversion(52, 5, 0, 4);
        INDEX_RESET::reset();
        ASM_MODEL::s_dqs_index = 0;

        chain = bench.atom(CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN, 627);
        bench.use(chain, 5, 4);
        CDB_ATOM_NODE* sink = bench.atom(T_LCELL, 7);
        bench.atoms.builder().connect(chain, DB_OUTPUT_PORT_TYPE(260), 0, sink, DB_INPUT_PORT_TYPE(1), 0);
        CDB_RE_NODE* chain_re = rb.add_node(50, 600, chain);
        std::vector<CDB_RE_NODE*> path{chain_re, rb.add_node(shape.raw, 601), rb.add_node(shape.local, 602),
                                       rb.add_node(shape.bus, 60)};
        rb.connect_chain(path);
        if (shape.split)
            rb.connect(chain_re, rb.add_node(229, 605), 0);
        for (size_t i = 0; i < aux.size(); ++i)
            rb.connect(path.back(), rb.add_node(shape.mux, 70 + i), 0);
    }

    std::string run(int type, int block_type = 52, long32 index = -1) {
        return bench.run(bench.group(&generic, type, block_type, index), chain);
    }
};

SHAPE bus(int bus_type) {
    SHAPE shape;
    shape.bus = bus_type;
    shape.mux = bus_type == 314 || bus_type == 315 || bus_type == 316 || bus_type == 569 ? 317 : 310;
    return shape;
}

TEST_F(DQS_TEST, GenericBusModeByBusNodeType) {
    // Both pins face orientation 0: the local select A serves the DQS bus there, B the complementary bus.
    const struct {
        int bus_type;
        const char* mode_a; // type 441, the DQS bus
        const char* mode_b; // type 442, the complementary bus
        const char* local_a;
        const char* local_b;
    } rows[] = {
        {303, "441/-1 select(1, 0)\n441/-1 select(2, 0)\n", "", "412/-1 select(1, 0)\n412/-1 select(2, 0)\n",
         ""},
        {305, "441/-1 select(1, 1)\n441/-1 select(2, 1)\n", "", "412/-1 select(1, 1)\n412/-1 select(2, 1)\n",
         ""},
        {307, "441/-1 select(1, 2)\n441/-1 select(2, 2)\n", "", "412/-1 select(1, 2)\n412/-1 select(2, 2)\n",
         ""},
        {309, "441/-1 select(1, 3)\n441/-1 select(2, 3)\n", "", "412/-1 select(1, 3)\n412/-1 select(2, 3)\n",
         ""},
        {314, "", "442/-1 select(1, 1)\n442/-1 select(2, 1)\n", "",
         "413/-1 select(1, 1)\n413/-1 select(2, 1)\n"},
        {315, "", "442/-1 select(1, 2)\n442/-1 select(2, 2)\n", "",
         "413/-1 select(1, 2)\n413/-1 select(2, 2)\n"},
        {316, "", "442/-1 select(1, 3)\n442/-1 select(2, 3)\n", "",
         "413/-1 select(1, 3)\n413/-1 select(2, 3)\n"},
        // The widest mode is known to the bus select only.
        {568, "441/-1 select(1, 4)\n441/-1 select(2, 4)\n", "", nullptr, nullptr},
        {569, "", "442/-1 select(1, 4)\n442/-1 select(2, 4)\n", nullptr, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bus_type);
        GENERIC_BUS b(bus(row.bus_type), {"DQS1L1", "DQS3B3"});
        EXPECT_EQ(b.run(441), row.mode_a);
        EXPECT_EQ(b.run(442), row.mode_b);
        if (row.local_a == nullptr) {
            EXPECT_INTERNAL_ERROR(b.run(412), "unknown DQSBUS fanout", TAG);
            continue;
        }
        EXPECT_EQ(b.run(412), row.local_a);
        EXPECT_EQ(b.run(413), row.local_b);
    }
}

TEST_F(DQS_TEST, GenericLocalBusSideFollowsEachPinsBankOrientation) {
    // Pin 1 faces orientation 0, pin 2 orientation 1: on the DQS bus A serves pin 1 and B pin 2; the
    // complementary bus swaps them. The clock-divider bus select writes the side for every multiplexer.
    GENERIC_BUS dqs(bus(307), {"DQS6T8", "DQS7R5"});
    EXPECT_EQ(dqs.run(412), "412/-1 select(1, 2)\n");
    EXPECT_EQ(dqs.run(413), "413/-1 select(2, 2)\n");
    GENERIC_BUS ndqs(bus(315), {"DQS6T8", "DQS7R5"});
    EXPECT_EQ(ndqs.run(412), "412/-1 select(2, 2)\n");
    EXPECT_EQ(ndqs.run(413), "413/-1 select(1, 2)\n");
    // A pin whose bank number is none of the eight stops the walk.
    GENERIC_BUS bad(bus(307), {"DQS1L1", "DQS9T9"});
    EXPECT_INTERNAL_ERROR(bad.run(413), "bad I/O bank found", TAG);
}

TEST_F(DQS_TEST, GenericLocalBusOfPadsAtSubLocationOne) {
    // Families that keep the DQS pad at sub-location 1 write at the pin's block-55 index.
    GENERIC_BUS b(bus(305), {"DQS1L1", "DQS2R2"}, 31);
    EXPECT_EQ(b.run(412), "412/-1 select(11, 1)\n");
    EXPECT_EQ(b.run(413), "413/-1 select(12, 1)\n");
    // Pads at sub-location 31 are not found there.
    GENERIC_BUS other(bus(305), {"DQS1L1"}, 14);
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(31));
    EXPECT_INTERNAL_ERROR(other.run(412), "error locating DQS pin in MIO_DQS_LOCAL_DQS_BUS_SELECT archgroup",
                          TAG);
}

TEST_F(DQS_TEST, GenericBusWalkRefusesEveryOtherRoutingShape) {
    const char* const wrong_mux =
        "is_ndqs ? (re_type == CDB_RE_NDQS_LOCAL_BUS_MUX_ENUM) : (re_type == CDB_RE_DQS_LOCAL_BUS_MUX_ENUM)";
    SHAPE raw, local, mode, dqs_mux, ndqs_mux, split;
    raw.raw = 302;
    local.local = 229;
    mode.bus = 304;
    dqs_mux.mux = 317;
    ndqs_mux.bus = 315;
    ndqs_mux.mux = 310;
    split.split = true;
    const struct {
        const char* name;
        SHAPE shape;
        const char* error;
    } rows[] = {
        {"raw data node", raw, "re_type == CDB_RE_IO_RAWDATAIN_ENUM"},
        {"local bus node", local, "re_type == CDB_RE_DQS_LOCAL_BUS_ENUM"},
        {"bus-mode node", mode, "unknown DQSBUS fanout"},
        {"DQS bus into a complementary multiplexer", dqs_mux, wrong_mux},
        {"complementary bus into a DQS multiplexer", ndqs_mux, wrong_mux},
        {"two fan-outs of the strobe", split, "re_oterm->has_fanout_exactly(1)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (int type : {441, 412}) {
            GENERIC_BUS b(row.shape, {"DQS1L1"});
            EXPECT_INTERNAL_ERROR(b.run(type), row.error, TAG);
        }
    }
}

TEST_F(DQS_TEST, GenericBusPinMustBeAFoundDqsPad) {
    // No pad at the multiplexer's place.
    {
        GENERIC_BUS b(bus(305), {"DQS1L1"});
        const_cast<DEV_GID_RECORD*>(b.bench.device.data().find_gid(10))->location[DEV_LOCATION_Y] = 6;
        EXPECT_INTERNAL_ERROR(b.run(441), "error locating DQS pin in MIO_DQS_BUS_MODE_SELECT archgroup", TAG);
        EXPECT_INTERNAL_ERROR(b.run(412), "error locating DQS pin in MIO_DQS_LOCAL_DQS_BUS_SELECT archgroup",
                              TAG);
    }
    // A pad that is no DQS pad, and a DQS pad the pin model holds in no DQS block.
    {
        GENERIC_BUS b(bus(305), {"DQS1L1", ""});
        EXPECT_INTERNAL_ERROR(b.run(441),
                              "pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_DQS_PAD) && "
                              "pad->get_bool_data(DEV_PAD_BOOL_IS_DQS_PAD)",
                              TAG);
    }
    {
        GENERIC_BUS b(bus(305), {"DQS1L1"});
        b.bench.model->advanced(10, ZEN_ALL_ONES);
        EXPECT_INTERNAL_ERROR(b.run(412), "new_dqs_index != -1", TAG);
    }
}

TEST_F(DQS_TEST, GenericBusDriversAreTheFreeChainAndTheEnable) {
    // A chain whose I/O block uses the T7 delay or the DQS enable is not a bus driver.
    for (int usage : {11, 12}) {
        SCOPED_TRACE(usage);
        GENERIC_BUS b(bus(305), {"DQS1L1"});
        CDB_ATOM_NODE* user = usage == 11 ? b.bench.atom(T_DELAY_CHAIN, 630, 446)
                                          : b.bench.atom(CDB_ATOM_IO_KIND_DQS_ENABLE, 628);
        b.bench.use(user, 5, 4);
        EXPECT_EQ(b.run(441), "");
        EXPECT_EQ(b.run(412), "");
    }
    // An unconnected strobe writes nothing; so does an unset DQS index.
    GENERIC_BUS b(bus(305), {"DQS1L1"});
    ASM_MODEL::s_dqs_index = -1;
    EXPECT_EQ(b.run(441), "");
    EXPECT_EQ(b.run(412), "");
}

} // namespace
