// The Sundra V SERDES load-enable clock select: which group instance the SERDES container's name picks,
// the DQS block that serves the SERDES, and the clock pair read from the DQS-logic taps named on the
// paths into the SERDES clock inputs (block-connection names of the current device).
#include "dqs_fixture.h"

#include "devicebase/dev_database.h"
#include "devicectl/dmgr_utility.h"
#include "routenet/cdb_re_netlist_builder.h"

#include <string>
#include <vector>

namespace {

using namespace dqs_test;

inline ASM_ARCH_GROUP* pellixv(const ASMDB_ARCH_GROUP_BASE* g) {
    return asmio_search_for_sundrav_dqs_arch_groups(g, nullptr, nullptr, false);
}

// Fixed-function block 3 stands for I/O block 7; every atom lies in container gid 900.
class SERDES_CHIP_MODEL : public ASMCC_CHIP_MODEL {
public:
    long32 convert_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE from,
                         ASMDB_ARCH_GROUP_BLOCK_TYPE to) const override {
        return index == 3 && from == B(355) && to == B(134) ? 7 : -1;
    }
    unsigned int get_container_device_gid(unsigned int, DEV_ELEMENT_ENUM element, int, bool) const override {
        return element == m_element ? 900u : DEV_ILLEGAL_GLOBAL_ID;
    }
    DEV_ELEMENT_ENUM m_element = DEV_ELEMENT_ENUM(1112);
};

// A SERDES atom of `type` in a container (element 1112 for the SERDES, 163 for the deserialiser) named
// `container`. Its DQS block is 2: I/O block 7 for the SERDES, GPIO 5 through block 472 for the
// deserialiser.
struct SERDES {
    BENCH bench{8};
    SERDES_CHIP_MODEL chip_model;
    CDB_RE_NETLIST routing;
    CDB_RE_NETLIST_BUILDER rb{routing};
    CDB_ATOM_NODE* atom = nullptr;
    CDB_RE_NODE* atom_re = nullptr;

    SERDES(int type, const std::string& container, int user_family = 8, int container_element = 1112) {
        bench.device.gid(900, container_element)->data.set_string_data(1, container);
        chip_model.m_element = DEV_ELEMENT_ENUM(container_element);
        bench.start(user_family);
        ASM_MODEL::register_chip_model(&chip_model);
        bench.model->conversion(134, 52, 7, 2);
        bench.model->conversion(134, 472, 5, 6);
        bench.model->conversion(472, 52, 6, 2);
        INDEX_RESET::reset();
        ASM_MODEL::s_fx_index = 3;
        ASM_MODEL::s_gpio_index = 5;
        atom = bench.atom(type, 1112);
        atom_re = rb.add_node(50, 500, atom);
    }
    ~SERDES() {
        ASM_MODEL::unregister_chip_model();
        DMGR_UTILITY::destroy_device();
    }

    // Drives the input from an atom of `driver_type` over DQS-logic taps of those names and a plain
    // routing node; inputs are driven in the order of their places.
    void drive(int port, std::vector<std::string> taps, int driver_type = T_LCELL) {
        CDB_ATOM_NODE* driver = bench.atom(driver_type, 7);
        bench.atoms.builder().connect(driver, DB_OUTPUT_PORT_TYPE(9), 0, atom, DB_INPUT_PORT_TYPE(port), 0);
        std::vector<CDB_RE_NODE*> path{rb.add_node(50, m_next_gid++, driver)};
        for (const std::string& tap : taps) {
            m_taps.push_back({m_next_gid, tap});
            path.push_back(rb.add_node(775, m_next_gid++));
        }
        path.push_back(rb.add_node(1, m_next_gid++));
        rb.connect_chain(path);
        rb.connect(path.back(), atom_re, m_places++);
    }

    // The current device holds the taps' block-connection names.
    void make_current() {
        DEV_DATABASE_BUILDER builder(true);
        builder.add_family(DEV_FAMILY_ENUM(8), "F8");
        DEV_DEVICE_DATA& data = builder.add_device(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(8), "D7");
        data.add_element(DEV_ELEMENT_ENUM(1700));
        ulong32 index = 0;
        for (const TAP& tap : m_taps) {
            data.add_gid(tap.gid, DEV_ELEMENT_ENUM(1700))->location[DEV_LOCATION_INDEX] =
                static_cast<long32>(index);
            data.m_blc.push_back(DEV_BLC_RECORD{DEV_ELEMENT_ENUM(1700), index++, DEV_ELEMENT_ENUM(40), "in",
                                                tap.name + "[0]"});
        }
        builder.add_part(DEV_PART_ENUM(1), "P7", DEV_DEVICE_ENUM(7));
        EXPECT_TRUE(DMGR_UTILITY::create_device(DEV_PART_ENUM(1)));
    }

    std::string run(FACTORY factory, int type, long32 index) {
        return bench.run(bench.group(factory, type, 52, index), atom);
    }

private:
    struct TAP {
        ulong32 gid;
        std::string name;
    };
    std::vector<TAP> m_taps;
    ulong32 m_next_gid = 501;
    unsigned m_places = 0;
};

const int T_SERDES = 811, T_USERDES = 812, T_PLL_LVDS_OUTPUT = 802;

TEST_F(DQS_TEST, SerdesContainerNamePicksTheGroupInstance) {
    // Receiver: dpaa / dpac take index 3, dpab / dpad index 1; transmitter: index 2 and 0. The
    // double-rate taps give 1.
    const struct {
        bool receiver;
        const char* container;
        int type;
        long32 index;
    } rows[] = {
        {true, "dpaa", 2702, 3},  {true, "dpab", 2702, 1},  {true, "dpac", 2703, 3},
        {true, "dpad", 2703, 1},  {false, "dpaa", 2702, 2}, {false, "dpab", 2702, 0},
        {false, "dpac", 2703, 2}, {false, "dpad", 2703, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.receiver ? "rx " : "tx ") + row.container);
        SERDES s(T_SERDES, row.container);
        (row.receiver ? ASM_MODEL::s_rx_index : ASM_MODEL::s_tx_index) = 0;
        s.drive(row.receiver ? 3378 : 3372, {"DQ_CLK_X"});
        s.drive(row.receiver ? 3367 : 3366, {"DQS_2X_CLK_X"});
        s.make_current();
        for (int type : {2702, 2703})
            for (long32 index : {0, 1, 2, 3}) {
                const bool selected = type == row.type && index == row.index;
                EXPECT_EQ(s.run(&sundrav, type, index),
                          selected ? std::to_string(type) + "/" + std::to_string(index) + " select(2, 1)\n"
                                   : "")
                    << type << "/" << index;
            }
    }
    SERDES unknown(T_SERDES, "dpae");
    ASM_MODEL::s_rx_index = 0;
    unknown.drive(3378, {"DQ_CLK_X"});
    unknown.drive(3367, {"DQS_2X_CLK_X"});
    unknown.make_current();
    EXPECT_INTERNAL_ERROR(unknown.run(&sundrav, 2702, 3), "unknow dpa icd string", TAG);
}

TEST_F(DQS_TEST, SerdesClockPairFromTheNamedTaps) {
    const struct {
        std::vector<std::string> a, b; // taps on the paths into 3378 and 3367
        const char* expected;
        const char* error;
    } rows[] = {
        {{"SEQ_HR_CLK_X"}, {"DQS_CLK_X"}, "2702/3 select(2, 0)\n", nullptr},
        {{"DQ_CLK_X"}, {"DQS_2X_CLK_X"}, "2702/3 select(2, 1)\n", nullptr},
        // A tap of another name is no tap.
        {{"DQ_CLK_Y", "SEQ_HR_CLK_X"}, {"DQS_CLK_X"}, "2702/3 select(2, 0)\n", nullptr},
        {{"DQ_CLK_X"}, {"DQS_CLK_X", "DQS_2X_CLK_X"}, nullptr, "found_dqs_clk ^ found_dqs2x_clk"},
        {{"DQ_CLK_X"}, {}, nullptr, "found_dqs_clk ^ found_dqs2x_clk"},
        {{}, {"DQS_CLK_X"}, nullptr, "found_hr_clk ^ found_dq_clk"},
        {{"SEQ_HR_CLK_X", "DQ_CLK_X"}, {"DQS_CLK_X"}, nullptr, "found_hr_clk ^ found_dq_clk"},
        {{"SEQ_HR_CLK_X"}, {"DQS_2X_CLK_X"}, nullptr, "found_dqs2x_clk == found_dq_clk"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected != nullptr ? row.expected : row.error);
        SERDES s(T_SERDES, "dpaa");
        ASM_MODEL::s_rx_index = 0;
        s.drive(3378, row.a);
        s.drive(3367, row.b);
        s.make_current();
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(s.run(&sundrav, 2702, 3), row.error, TAG);
        else
            EXPECT_EQ(s.run(&sundrav, 2702, 3), row.expected);
    }
}

TEST_F(DQS_TEST, SerdesReceiverNeedsBothClockInputs) {
    {
        SERDES s(T_SERDES, "dpaa");
        ASM_MODEL::s_rx_index = 0;
        s.drive(3378, {"DQ_CLK_X"});
        s.make_current();
        EXPECT_INTERNAL_ERROR(s.run(&sundrav, 2702, 3), "cdb_is_connected(atom_iterm)", TAG);
    }
    // Without its first clock input, or without a receive index, the receiver writes nothing.
    {
        SERDES s(T_SERDES, "dpaa");
        ASM_MODEL::s_rx_index = 0;
        s.drive(3367, {"DQS_2X_CLK_X"});
        s.make_current();
        EXPECT_EQ(s.run(&sundrav, 2702, 3), "");
    }
    {
        SERDES s(T_SERDES, "dpaa");
        s.drive(3378, {"DQ_CLK_X"});
        s.drive(3367, {"DQS_2X_CLK_X"});
        s.make_current();
        EXPECT_EQ(s.run(&sundrav, 2702, 3), "");
    }
}

TEST_F(DQS_TEST, DeserialiserSelectOnlyOutsideTheSundraUserFamily) {
    // An input FIFO deserialiser clocked by a PLL LVDS output, in a container whose name holds "io_c2":
    // index 2 of type 2703 writes, in the second user family only.
    const struct {
        const char* container;
        int type;
        long32 index;
    } rows[] = {
        {"lvds_io_a1", 2702, 3}, {"lvds_io_a3", 2702, 2}, {"lvds_io_b0", 2702, 1}, {"lvds_io_b2", 2702, 0},
        {"lvds_io_c1", 2703, 3}, {"lvds_io_c2", 2703, 2}, {"lvds_io_d1", 2703, 1}, {"lvds_io_d3", 2703, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.container);
        SERDES s(T_USERDES, row.container, 17, 163);
        s.drive(6858, {"DQ_CLK_X"});
        s.drive(6864, {"DQS_2X_CLK_X"}, T_PLL_LVDS_OUTPUT);
        s.make_current();
        EXPECT_EQ(s.run(&pellixv, row.type, row.index),
                  std::to_string(row.type) + "/" + std::to_string(row.index) + " select(2, 1)\n");
        EXPECT_EQ(s.run(&pellixv, row.type == 2702 ? 2703 : 2702, row.index), "");
        EXPECT_EQ(s.run(&pellixv, row.type, (row.index + 1) % 4), "");
        EXPECT_EQ(s.run(&sundrav, row.type, row.index), "");
    }
    // A clock from a plain cell writes nothing; a container name of no I/O pair stops the run.
    {
        SERDES plain(T_USERDES, "lvds_io_c2", 17, 163);
        plain.drive(6858, {"DQ_CLK_X"});
        plain.drive(6864, {"DQS_2X_CLK_X"});
        plain.make_current();
        EXPECT_EQ(plain.run(&pellixv, 2703, 2), "");
    }
    SERDES unknown(T_USERDES, "lvds_io_e0", 17, 163);
    unknown.drive(6858, {"DQ_CLK_X"});
    unknown.drive(6864, {"DQS_2X_CLK_X"}, T_PLL_LVDS_OUTPUT);
    unknown.make_current();
    EXPECT_INTERNAL_ERROR(unknown.run(&pellixv, 2703, 2), "unknow io icd string", TAG);
}

} // namespace
