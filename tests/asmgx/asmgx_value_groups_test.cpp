// The value groups' rules (PCS run length, alignment, bit strings, bonding and its errata warning, the
// central dividers, PLL codes, hard-IP BARs), the netlist groups (bonded master, connections) and the
// subspace writes of MZX quad members.
#include "asmgx_groups_fixture.h"
#include "atomtext/astr_text.h"

#include "asmcc_bitfield.h"
#include "atomnet/cdb_atom_node.h"

#include <memory>
#include <sstream>
#include <stdexcept>

using namespace zen_test;

namespace {

constexpr int T_HIP_ATOM = 154, T_CMU_ATOM = 156, T_PLL_ATOM = 155;
using WRITES = std::vector<std::pair<ulong32, ulong32>>;

class ASMGX_VALUE_GROUPS_TEST : public ASMGX_GROUPS_TEST {};

TEST_F(ASMGX_VALUE_GROUPS_TEST, RunLengthInStepsOfTheChannelsResolution) {
    open_plain(50);
    struct CASE {
        ulong32 run_length;
        long long written; // -1: the text
        const char* text;
    };
    const CASE cases[] = {{4, 1, nullptr},
                          {124, 31, nullptr},
                          {128, 0, nullptr},
                          {130, -1, "HSSI RX run length setting is not a multiple of modal resolution"},
                          {132, -1, "HSSI RX run length setting is greater than maximum threshold"},
                          {0, -1, "HSSI RX run length setting is less than minimum requirement"}};
    int n = 0;
    for (const CASE& c : cases) {
        // Width 16, single width, 8B/10B off: steps of 4, at most 32 of them.
        CDB_ATOM_NODE* pcs = atom_at(T_RX_PCS, "pcs" + std::to_string(n++), 2, 218);
        settings.set_uint(pcs->get_id(), 40, c.run_length);
        settings.set_uint(pcs->get_id(), 38, 16);
        settings.set_bool(pcs->get_id(), 54, true);
        settings.set_bool(pcs->get_id(), 181, false);
        settings.set_enum(pcs->get_id(), 53, 0);
        if (c.text == nullptr)
            EXPECT_EQ(run(1240, 218, pcs), (WRITES{{2, static_cast<ulong32>(c.written)}})) << c.run_length;
        else
            EXPECT_INTERNAL_ERROR(run(1240, 218, pcs), c.text, "ASMGX");
    }
}

TEST_F(ASMGX_VALUE_GROUPS_TEST, AlignmentPatternTwentyBitsPerIndexAndBitStringsOfZerosAndOnesOnly) {
    open_plain(50);
    CDB_ATOM_NODE* pcs = atom_at(T_RX_PCS, "pcs", 0, 218);
    settings.set_string(pcs->get_id(), 0, "1" + std::string(23, '0'));
    settings.set_uint(pcs->get_id(), 41, 24);
    EXPECT_EQ(run(1248, 218, pcs, 0), (WRITES{{0, 0}}));
    EXPECT_EQ(run(1248, 218, pcs, 1), (WRITES{{0, 8}}));
    settings.set_string(pcs->get_id(), 11, "10x1");
    EXPECT_INTERNAL_ERROR(run(1086, 218, pcs), "(temp_char == '0') || (temp_char == '1')", "ASMGX");
    settings.set_string(pcs->get_id(), 11, "");
    EXPECT_EQ(run(1086, 218, pcs), (WRITES{{0, 0}}));
    // A transmitter block type has none of the receiver's rows.
    CDB_ATOM_NODE* tx = atom_at(T_TX_PCS, "tx", 0, 219);
    EXPECT_INTERNAL_ERROR(run(1086, 219, tx), "unknown arch_type for GX_PCS_CGA_STRING archgroup", "ASMGX");
}

TEST_F(ASMGX_VALUE_GROUPS_TEST, CmuDividerNinesStandForOneInTheSharedFamiliesOnly) {
    for (const auto& expected : {std::make_pair(32, 0u), std::make_pair(6, 9998u)}) {
        open_plain(expected.first);
        CDB_ATOM_NODE* cmu = atom_at(T_CMU_ATOM, "cmu" + std::to_string(expected.first), 0, 69);
        ASM_MODEL::s_gx_cmu_index = 0; // family 6 takes the CMU's index from the current atom
        settings.set_uint(cmu->get_id(), 73, 9999);
        EXPECT_EQ(run(1088, 69, cmu), (WRITES{{0, expected.second}})) << expected.first;
        ASM_MODEL::s_gx_cmu_index = -1;
        release_context();
    }
}

// A project's value that the group's field cannot hold is refused naming the atom and the setting (with
// the setting the rule made of it, where that differs), before anything is written.
TEST_F(ASMGX_VALUE_GROUPS_TEST, AValueTheFieldCannotHoldIsRefusedByNameInsteadOfStoppingTheWrite) {
    struct CASE {
        int family;
        ulong32 value;
        const char* rest;
    };
    for (const CASE& c :
         {CASE{32, 300, "300, whose setting 299"}, CASE{6, 9999, "9999, whose setting 9998"}}) {
        open_plain(c.family);
        CDB_ATOM_NODE* cmu = atom_at(T_CMU_ATOM, "cmu" + std::to_string(c.family), 0, 69);
        ASM_MODEL::s_gx_cmu_index = 0;
        settings.set_uint(cmu->get_id(), 73, c.value);
        const std::size_t before = streams.get_bit_settings().size();
        try {
            run(1088, 69, cmu, -1, 8);
            ADD_FAILURE() << c.value << " was written into eight bits";
        } catch (const std::runtime_error& refusal) {
            EXPECT_EQ(std::string(refusal.what()),
                      "transceiver atom \"" + cmu->get_name() + "\" (id " + std::to_string(cmu->get_id()) +
                          "): " + astr_get_setting_name(CGA_KIND_UINT, 73) + " is " + c.rest +
                          " its configuration bits cannot hold");
        }
        EXPECT_EQ(streams.get_bit_settings().size(), before);
        ASM_MODEL::s_gx_cmu_index = -1;
        release_context();
    }
}

TEST_F(ASMGX_VALUE_GROUPS_TEST, PllCodesFollowTheFamilysCodeTables) {
    for (const auto& expected : {std::make_pair(32, 15u), std::make_pair(42, 7u)}) {
        open_plain(expected.first);
        CDB_ATOM_NODE* pll = atom_at(T_PLL_ATOM, "pll" + std::to_string(expected.first), 1, 234);
        settings.set_int(pll->get_id(), 317, 80);
        EXPECT_EQ(run(1617, 234, pll), (WRITES{{1, expected.second}})) << expected.first;
        settings.set_int(pll->get_id(), 320, 20);
        if (expected.first == 32) {
            // The revised codes take no 20: the atom is refused by name.
            try {
                run(1130, 234, pll);
                ADD_FAILURE() << "a regulator setting of 20 was written with the revised codes";
            } catch (const std::runtime_error& refusal) {
                EXPECT_NE(std::string(refusal.what()).find("\"" + pll->get_name() + "\" (id "), std::string::npos);
                EXPECT_NE(std::string(refusal.what()).find("CGA_INT_VOLTAGE_REGULATOR is 20"), std::string::npos)
                    << refusal.what();
            }
        } else
            EXPECT_EQ(run(1130, 234, pll), (WRITES{{1, 4}}));
        // A missing setting is a failed read, not a default.
        EXPECT_INTERNAL_ERROR(run(1108, 234, pll), "Illegal HSSI atom state", "ASMGX");
        release_context();
    }
}

TEST_F(ASMGX_VALUE_GROUPS_TEST, BarMasksOfA32BitBarAndOfA64BitPairAndNoHardIpWriteOutsideItsBlockOrString) {
    open_plain(50);
    CDB_ATOM_NODE* hip = atom_at(T_HIP_ATOM, "hip", 0, 228);
    settings.set_uint(hip->get_id(), 232, 12);
    settings.set_bool(hip->get_id(), 306, false);
    EXPECT_EQ(run(1600, 228, hip, 0), (WRITES{{0, 0x0FFFFF00u}}));
    // BARs 0 and 1 as one 64-bit BAR of 2^34 bytes: BAR 1 carries address bits 32 to 63.
    settings.set_uint(hip->get_id(), 232, 34);
    settings.set_bool(hip->get_id(), 306, true);
    WRITES upper;
    for (int type : {1600, 1599, 1598, 1601})
        for (const auto& write : run(type, 228, hip, 1))
            upper.push_back(write);
    EXPECT_EQ(upper, (WRITES{{0, 0xFFFFFFFu}, {0, 0}, {0, 2}, {0, 1}}));
    EXPECT_EQ(run(1600, 228, hip, 0), (WRITES{{0, 0}}));
    EXPECT_INTERNAL_ERROR(run(1600, 228, hip, 6), "Unexpected HIP BAR", "ASMGX");
    // The enum group reports a failed read in the transceiver text.
    EXPECT_INTERNAL_ERROR(run(1465, 228, hip), "Illegal HSSI atom state", "ASMGX");
    // A hard-IP atom that is not the group's block type is written nowhere (not at index -1).
    EXPECT_EQ(run(1600, 229, hip, 0), WRITES{});
    // The RAM self-test string: a "1" at the group index writes 1, another length nothing, and an index
    // past the 75 characters is a fault, not a read beyond the string.
    settings.set_string(hip->get_id(), 17, "01" + std::string(73, '0'));
    EXPECT_EQ(run(1592, 228, hip, 1), (WRITES{{0, 1}}));
    EXPECT_EQ(run(1592, 228, hip, 0), WRITES{});
    EXPECT_INTERNAL_ERROR(run(1592, 228, hip, 75), "bist_index < 75", "ASMGX");
    settings.set_string(hip->get_id(), 17, "01");
    EXPECT_EQ(run(1592, 228, hip, 1), WRITES{});
}

TEST_F(ASMGX_VALUE_GROUPS_TEST, CmuClockedConnectionNeedsTheCmuOutputOfItsUsage) {
    open_plain(50);
    CDB_ATOM_NODE* pcs = atom_at(T_RX_PCS, "pcs", 1, 218);
    CDB_ATOM_NODE* cmu = atom_at(T_CMU_ATOM, "cmu", 0, 69);
    EXPECT_EQ(run(1203, 218, pcs), (WRITES{{1, 0}})); // input 473 absent
    atoms.connect(cmu, DB_OUTPUT_PORT_TYPE(226), 0, pcs, DB_INPUT_PORT_TYPE(473), 0);
    EXPECT_INTERNAL_ERROR(run(1203, 218, pcs), "oterm->get_any_usage_as() == cmu_output_port_type", "ASMGX");
    CDB_ATOM_NODE* pcs2 = atom_at(T_RX_PCS, "pcs2", 2, 218);
    atoms.connect(cmu, DB_OUTPUT_PORT_TYPE(227), 1, pcs2, DB_INPUT_PORT_TYPE(473), 0);
    EXPECT_EQ(run(1203, 218, pcs2), (WRITES{{2, 0}}));
    atoms.tie_vcc(cmu, DB_INPUT_PORT_TYPE(250), 1);
    EXPECT_EQ(run(1203, 218, pcs2), (WRITES{{2, 1}}));
}

// The MZX model on a die built in memory: quads of four channels, each with a CMU.
class ASMGX_MZX_GROUPS_TEST : public ASMGX_GROUPS_TEST {
protected:
    void build(int quad_count, bool last_has_cmu = true) {
        std::vector<bool> with_cmu(static_cast<std::size_t>(quad_count), true);
        with_cmu.back() = last_has_cmu;
        make_xcvr_die(50, with_cmu, 4);
        open_xcvr(50);
        asmgx_begin_assembly();
        mzx = std::make_unique<ASMGX_MZX_MODEL>();
        for (std::size_t q = 0; q < quads.size() && with_cmu[q]; ++q) {
            cmus.push_back(place(T_CMU, "cmu" + std::to_string(q), quads[q].cmu));
            mzx->process_atom(cmus.back(), streams);
        }
    }
    void TearDown() override {
        czar.reset();
        mzx.reset();
        ASMGX_GROUPS_TEST::TearDown();
    }
    CDB_ATOM_NODE* rx_pcs(std::size_t quad, int channel) {
        return place(T_RX_PCS, "rx" + std::to_string(quad) + std::to_string(channel),
                     quads[quad].channels[static_cast<std::size_t>(channel)].rx_pcs);
    }
    std::unique_ptr<ASMGX_MZX_MODEL> mzx;
    std::unique_ptr<ASMGX_SUBSPACE_CZAR_MZX> czar;
    std::vector<CDB_ATOM_NODE*> cmus;
};

TEST_F(ASMGX_MZX_GROUPS_TEST, Gen2X8ChannelsWriteOneAndTheErrataWarningIsPostedOncePerRun) {
    build(1);
    record(quads[0].gid)->data.set_int_data(16, 1);
    settings.set_enum(cmus[0]->get_id(), 47, 0);
    CDB_ATOM_NODE* hip = atoms.add_atom(T_HIP_ATOM, "hip");
    settings.set_uint(hip->get_id(), 165, 8);
    std::vector<CDB_ATOM_NODE*> channels;
    for (int c = 0; c < 2; ++c) {
        channels.push_back(rx_pcs(0, c));
        settings.set_enum(channels.back()->get_id(), 63, 1);
        atoms.connect(channels.back(), DB_OUTPUT_PORT_TYPE(838), 0, hip, DB_INPUT_PORT_TYPE(884),
                      static_cast<unsigned short>(c));
    }
    take_posts();
    for (int runs = 0; runs < 2; ++runs) {
        asmgx_begin_assembly();
        EXPECT_EQ(run(1081, 218, channels[0]), (WRITES{{0, 1}}));
        EXPECT_EQ(run(1081, 218, channels[1]), (WRITES{{1, 1}}));
        const std::vector<MSG_LOG_ENTRY> posts = take_posts();
        ASSERT_EQ(posts.size(), 1u) << runs;
        EXPECT_EQ(posts[0].id, 116000u);
    }
    // Without the quad's marker the channel is bonded like any other: the quad's mode.
    record(quads[0].gid)->data.set_int_data(16, -1);
    EXPECT_EQ(run(1081, 218, channels[0]), (WRITES{{0, 0}}));
}

// A project may leave a channel's quad without a CMU; the groups that need one refuse the atom by name
// (a refusal the host shows in one line) rather than stop with an internal error.
TEST_F(ASMGX_MZX_GROUPS_TEST, AChannelOfAQuadWithoutACmuHasNoCmuAtomAndItsBondingModeIsRefusedByName) {
    build(2, false);
    CDB_ATOM_NODE* lone = rx_pcs(1, 0);
    EXPECT_EQ(mzx->get_corresponding_cmu_atom(lone), nullptr);
    EXPECT_EQ(mzx->get_corresponding_cmu_atom(rx_pcs(0, 1)), cmus[0]);
    settings.set_enum(lone->get_id(), 63, 2);
    try {
        run(1081, 218, lone);
        ADD_FAILURE() << "the channel without a CMU was written";
    } catch (const std::runtime_error& refusal) {
        EXPECT_EQ(std::string(refusal.what()),
                  "transceiver atom \"" + lone->get_name() + "\" (id " + std::to_string(lone->get_id()) +
                      "): its quad holds no CMU atom, which the channel's settings need");
    }
}

TEST_F(ASMGX_MZX_GROUPS_TEST, BondedMasterAboveWritesOneBelowZeroAndTwoConnectionsStop) {
    build(2);
    // The CMU whose PCS drives the phase-compensation FIFOs: quad 1's, in driver mode.
    settings.set_enum(cmus[1]->get_id(), 47, 2);
    const auto bond = [&](std::size_t slave_quad, int slave_channel, std::size_t master_quad,
                          int master_channel, unsigned short literal) {
        CDB_ATOM_NODE* slave = rx_pcs(slave_quad, slave_channel);
        CDB_ATOM_NODE* master = rx_pcs(master_quad, master_channel);
        settings.set_int(slave->get_id(), 303, 0);
        atoms.connect(cmus[slave_quad], DB_OUTPUT_PORT_TYPE(227), literal, slave, DB_INPUT_PORT_TYPE(600), 0);
        atoms.connect(master, DB_OUTPUT_PORT_TYPE(20), 0, slave, DB_INPUT_PORT_TYPE(875), 0);
        atoms.connect(cmus[1], DB_OUTPUT_PORT_TYPE(226), 3, master, DB_INPUT_PORT_TYPE(473), 0);
    };
    settings.set_enum(cmus[0]->get_id(), 47, 1);
    settings.set_enum(cmus[0]->get_id(), 110, 0);
    bond(0, 3, 1, 0, 0); // quad 0's channel 3 mastered by quad 1's channel 0, one quad up
    EXPECT_EQ(run(2439, 69, cmus[0], 0), (WRITES{{0, 1}}));
    bond(0, 0, 1, 3, 1);
    EXPECT_INTERNAL_ERROR(run(2439, 69, cmus[0], 0), "found_pcs_slave_atom == NULL", "ASMGX");
}

TEST_F(ASMGX_MZX_GROUPS_TEST, BondedMasterBelowWritesZero) {
    build(2);
    settings.set_enum(cmus[0]->get_id(), 47, 2);
    settings.set_enum(cmus[1]->get_id(), 47, 1);
    settings.set_enum(cmus[1]->get_id(), 110, 0);
    CDB_ATOM_NODE* slave = rx_pcs(1, 0);
    CDB_ATOM_NODE* master = rx_pcs(0, 3);
    settings.set_int(slave->get_id(), 303, 1);
    atoms.connect(cmus[1], DB_OUTPUT_PORT_TYPE(227), 2, slave, DB_INPUT_PORT_TYPE(600), 0);
    atoms.connect(master, DB_OUTPUT_PORT_TYPE(20), 0, slave, DB_INPUT_PORT_TYPE(875), 1);
    atoms.connect(cmus[0], DB_OUTPUT_PORT_TYPE(226), 0, master, DB_INPUT_PORT_TYPE(473), 0);
    EXPECT_EQ(run(2439, 69, cmus[1], 0), (WRITES{{1, 0}}));
}

TEST_F(ASMGX_MZX_GROUPS_TEST, QuadMembersOfMzxWriteTheirQuadsSubspaceAndNotTheImage) {
    build(1);
    czar = std::make_unique<ASMGX_SUBSPACE_CZAR_MZX>();
    czar->process_atom(cmus[0], streams);
    CDB_ATOM_NODE* pcs = rx_pcs(0, 1);
    settings.set_bool(pcs->get_id(), 166, true);
    // The receiver PCS's bool 1080 at page 0, register 2: channel 1 is bit 1 of the register.
    ASMDB_ARCH_GROUP_BASE db_group(ASMDB_ARCH_GROUP_TYPE(1080), ASMDB_ARCH_GROUP_BLOCK_TYPE(218));
    db_group.set_bit_layout(0xA0000000u + 32, 1, true);
    std::unique_ptr<ASM_ARCH_GROUP> group(asmgx_search_for_arch_groups(&db_group, nullptr, nullptr));
    ASSERT_NE(group, nullptr);
    ASMDB_SETTING_STREAMS image;
    group->process_atom(pcs, image);
    EXPECT_TRUE(image.get_bit_settings().empty());
    std::ostringstream os;
    czar->print(&os, nullptr, 0, ASMDB_ARCH_GROUP_BLOCK_TYPE(66));
    EXPECT_NE(os.str().find("0000000000000010\t// 0, 2\n"), std::string::npos) << os.str();
}

} // namespace
