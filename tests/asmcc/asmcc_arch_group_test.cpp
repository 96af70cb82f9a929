#include "asmcc_model_export.h"

#include "asmcc_bitfield.h"
#include "asmcc_caddy_export.h"
#include "asmcc_chip_model_export.h"
#include "asmcc_context_fixture.h"
#include "asmcc_subspace_export.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_arch_group.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

const char* const TAG = "ASMCC";
const auto LAB = ASMDB_ARCH_GROUP_BLOCK_TYPE(18);
const auto MLAB = ASMDB_ARCH_GROUP_BLOCK_TYPE(20);
const auto HIO = ASMDB_ARCH_GROUP_BLOCK_TYPE(5);
const auto GROUP_TYPE = ASMDB_ARCH_GROUP_TYPE(500);

using asmcc_test::CONTEXT_TEST;
using asmcc_test::RESETTER;

// A setting group whose protected operations are open to the test.
class TEST_GROUP : public ASM_ARCH_GROUP {
public:
    using ASM_ARCH_GROUP::ASM_ARCH_GROUP;
    using ASM_ARCH_GROUP::force_all_bits_to_zero;
    using ASM_ARCH_GROUP::get_block_type;
    using ASM_ARCH_GROUP::mux_select;
    using ASM_ARCH_GROUP::mux_select_cga_enum;
    using ASM_ARCH_GROUP::mux_select_for_sof_data_with_optional_bcm_netlist_data;
    using ASM_ARCH_GROUP::resolve_atom_output_port_range;
    using ASM_ARCH_GROUP::resolve_index;
    using ASM_ARCH_GROUP::resolve_io_index_for_block;
    using ASM_ARCH_GROUP::resolve_lcell_index_for_use;
    using ASM_ARCH_GROUP::resolve_pll_index_for_block;
};

// Records what the selection asks of the subspace manager; moves the bits out of the streams.
class RECORDING_CZAR : public ASMCC_SUBSPACE_CZAR {
public:
    std::vector<std::string> calls;
    std::vector<DB_BIT_SETTING> received;

    void set_bits(ulong32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE type,
                  std::vector<DB_BIT_SETTING>& bits) override {
        calls.push_back("set_bits(" + std::to_string(index) + ", " + std::to_string(type) + ", " +
                        std::to_string(bits.size()) + ")");
        received.insert(received.end(), bits.begin(), bits.end());
        bits.clear();
    }
    ulong32 get_subspace_index(ulong32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE type) override {
        calls.push_back("get_subspace_index(" + std::to_string(index) + ", " + std::to_string(type) + ")");
        return index + 100;
    }
    void print(std::ostream*, std::vector<std::string>*, ulong32,
               ASMDB_ARCH_GROUP_BLOCK_TYPE) const override {}
    void initialize_subspaces(const ASMDB_DIE*) override {}
    unsigned int get_gid_for_subspace(ASMDB_ARCH_GROUP_BLOCK_TYPE, ulong32) const override { return 0; }
};

// A shack whose caddies the test places.
class TEST_SHACK : public ASMCC_CADDY_SHACK_BASE {
public:
    void process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&) override {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS&) override {}

    ASMCC_ATOM_CADDY* add_caddy(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index, ulong32 num_bits,
                                CDB_ATOM_NODE* atom) {
        std::vector<DB_BIT_SETTING> none;
        CADDY_MAP*& caddies = m_block_caddy_map[type];
        if (caddies == nullptr)
            caddies = new CADDY_MAP;
        return (*caddies)[index] = new ASMCC_ATOM_CADDY(num_bits, false, atom, index, none);
    }
};

// A database group whose structured-ASIC selection writes no bit, and whose plain selection also
// writes one record of each block-level kind.
class QUIET_FIXARA_GROUP : public ASMDB_RECORDING_ARCH_GROUP {
public:
    using ASMDB_RECORDING_ARCH_GROUP::ASMDB_RECORDING_ARCH_GROUP;

    void fixara_select(ulong32, ulong32, ASMDB_SETTING_STREAMS&) const override {}
    void select(ulong32 index, ulong32 value, ASMDB_SETTING_STREAMS& streams) const override {
        ASMDB_RECORDING_ARCH_GROUP::select(index, value, streams);
        streams.get_block_bit_settings().push_back({value, 1, false});
        ASMDB_BLOCK_SIGNAL_SETTING signal;
        signal.dest_signal_portname = "d[7]";
        signal.block_index = index;
        streams.get_block_signal_settings().push_back(signal);
        ASMDB_BLOCK_PARAMETER_SETTING parameter;
        parameter.value = value;
        streams.get_block_parameter_settings().push_back(parameter);
    }
};

// Answers the atom form of the block look-up from a table and counts the questions.
class COUNTING_CHIP_MODEL : public ASMCC_CHIP_MODEL {
public:
    std::map<unsigned, std::pair<long32, ASMDB_ARCH_GROUP_BLOCK_TYPE>> blocks;
    mutable int questions = 0;

    void get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override {
        ++questions;
        auto found = blocks.find(atom->get_id());
        *index = found == blocks.end() ? -1 : found->second.first;
        *type = found == blocks.end() ? BLOCK_NO_TYPE : found->second.second;
    }
};

class ARCH_GROUP_TEST : public CONTEXT_TEST {
protected:
    std::vector<ASMDB_SELECT_RECORD> log;
    ASMDB_RECORDING_ARCH_GROUP db{GROUP_TYPE, LAB, -1, &log};

    std::string records() {
        std::string text = asmdb_to_string(log);
        log.clear();
        return text;
    }
};

using CALL = std::function<void(const TEST_GROUP&, ASMDB_SETTING_STREAMS&)>;

} // namespace

TEST_F(ARCH_GROUP_TEST, BlockTypeIsTheExplicitOneElseTheDatabaseGroups) {
    EXPECT_EQ(TEST_GROUP(&db).get_block_type(), LAB);
    EXPECT_EQ(TEST_GROUP(&db, MLAB).get_block_type(), MLAB);
    TEST_GROUP copy(TEST_GROUP(&db, MLAB));
    EXPECT_EQ(copy.get_block_type(), MLAB);
}

TEST_F(ARCH_GROUP_TEST, OrdinaryRoadWritesStraightThroughTheDatabase) {
    db.set_enum_name("fast", 6);
    db.set_bit_layout(1000, 4);
    const struct {
        CALL call;
        std::string record;
        std::vector<DB_BIT_SETTING> bits;
    } cases[] = {
        {[](const TEST_GROUP& g, ASMDB_SETTING_STREAMS& s) { g.mux_select(3, 2, s); },
         "500/-1 select(3, 2)\n",
         {{1014, 1}}},
        {[](const TEST_GROUP& g, ASMDB_SETTING_STREAMS& s) { g.mux_select(3, 2, false, s); },
         "500/-1 select_with_flag(3, 2, 0)\n",
         {{1014, 0}}},
        {[](const TEST_GROUP& g, ASMDB_SETTING_STREAMS& s) {
             std::vector<unsigned int> values{1, 0, 5};
             g.mux_select(1, values, s);
         },
         "500/-1 select_vector(1, [1,0,5])\n",
         {{1004, 1}, {1005, 0}, {1006, 1}}},
        {[](const TEST_GROUP& g, ASMDB_SETTING_STREAMS& s) { g.mux_select_cga_enum(2, 3u, s); },
         "500/-1 select_by_enum_value(2, 3)\n",
         {{1011, 1}}},
        {[](const TEST_GROUP& g, ASMDB_SETTING_STREAMS& s) {
             g.mux_select_cga_enum(0, std::string("fast"), s);
         },
         "500/-1 select_by_enum_name(0, \"fast\")\n",
         {{1006, 1}}},
        {[](const TEST_GROUP& g, ASMDB_SETTING_STREAMS& s) { g.force_all_bits_to_zero(1, s); },
         "500/-1 force_all_bits_to_zero(1)\n",
         {{1004, 0}, {1005, 0}, {1006, 0}, {1007, 0}}},
    };
    db.set_bit_layout(1000, 4);
    db.set_setting_bit(0, 6, 1006);
    TEST_GROUP group(&db, MLAB);
    for (const auto& c : cases) {
        ASMDB_SETTING_STREAMS streams;
        c.call(group, streams);
        EXPECT_EQ(records(), c.record);
        EXPECT_EQ(streams.get_bit_settings(), c.bits) << c.record;
    }
}

TEST_F(ARCH_GROUP_TEST, SubspaceRoadSelectsAtTheSubspaceIndexAndHandsTheBitsOver) {
    RECORDING_CZAR czar;
    ASM_MODEL::register_subspace_czar(&czar);
    // The group's own block type is not the one the subspace is keyed by.
    TEST_GROUP group(&db, MLAB);
    group.set_in_subspace();
    ASMDB_SETTING_STREAMS streams;
    group.mux_select(3, 2, streams);

    EXPECT_EQ(records(), "500/-1 select(103, 2)\n");
    EXPECT_EQ(czar.calls, (std::vector<std::string>{"get_subspace_index(3, 18)", "set_bits(3, 18, 1)"}));
    EXPECT_EQ(czar.received, (std::vector<DB_BIT_SETTING>{db.get_setting_bit(103, 2)}));
    EXPECT_TRUE(streams.get_bit_settings().empty());
}

TEST_F(ARCH_GROUP_TEST, SubspaceGroupsAndTheStructuredAsicModeRefuseTheOtherForms) {
    const struct {
        CALL call;
        std::string subspace_text;
        std::string fixara_text; // empty: the form works in the structured-ASIC mode
    } cases[] = {
        {[](const TEST_GROUP& g, ASMDB_SETTING_STREAMS& s) { g.mux_select(0, 1, true, s); },
         "Not implemented", ""},
        {[](const TEST_GROUP& g, ASMDB_SETTING_STREAMS& s) {
             std::vector<unsigned int> values{1};
             g.mux_select(0, values, s);
         },
         "Not implemented", "Not implemented"},
        {[](const TEST_GROUP& g, ASMDB_SETTING_STREAMS& s) { g.mux_select_cga_enum(0, 1u, s); },
         "!m_is_subspace_group", "!s_is_fixara_mode"},
        {[](const TEST_GROUP& g, ASMDB_SETTING_STREAMS& s) { g.mux_select_cga_enum(0, std::string("x"), s); },
         "!m_is_subspace_group", "!s_is_fixara_mode"},
        {[](const TEST_GROUP& g, ASMDB_SETTING_STREAMS& s) { g.force_all_bits_to_zero(0, s); },
         "Not implemented", "Not implemented"},
        {[](const TEST_GROUP& g, ASMDB_SETTING_STREAMS& s) {
             g.mux_select_for_sof_data_with_optional_bcm_netlist_data(0, 1, s);
         },
         "!m_is_subspace_group", "!s_is_fixara_mode"},
    };
    RECORDING_CZAR czar;
    ASM_MODEL::register_subspace_czar(&czar);
    TEST_GROUP subspace_group(&db);
    subspace_group.set_in_subspace();
    TEST_GROUP plain_group(&db);
    for (const auto& c : cases) {
        ASMDB_SETTING_STREAMS streams;
        // The subspace test comes first, also in the structured-ASIC mode.
        for (bool fixara : {false, true}) {
            ASM_MODEL::set_fixara_mode(fixara);
            EXPECT_INTERNAL_ERROR(c.call(subspace_group, streams), c.subspace_text, TAG);
        }
        if (!c.fixara_text.empty()) {
            EXPECT_INTERNAL_ERROR(c.call(plain_group, streams), c.fixara_text, TAG);
        }
        ASM_MODEL::set_fixara_mode(false);
    }
    EXPECT_EQ(records(), "");
    EXPECT_TRUE(czar.calls.empty());
}

TEST_F(ARCH_GROUP_TEST, StructuredAsicRoadHandsTheBitsToTheCaddyOfTheDatabaseBlockType) {
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NODE* bcm = CDB_ATOM_NETLIST_BUILDER(netlist).add_atom(27, "bcm");
    TEST_SHACK shack;
    EXPECT_EQ(ASM_MODEL::s_caddy_shack, &shack);
    ASMCC_ATOM_CADDY* caddy = shack.add_caddy(LAB, 3, 64, bcm);
    ASM_MODEL::set_fixara_mode(true);

    TEST_GROUP group(&db, MLAB);
    ASMDB_SETTING_STREAMS streams;
    group.mux_select(3, 5, streams);
    group.mux_select(3, 9, true, streams);
    group.mux_select(3, 10, false, streams);

    EXPECT_EQ(records(), "500/-1 fixara_select(3, 5)\n500/-1 fixara_select_with_flag(3, 9, 1)\n"
                         "500/-1 fixara_select_with_flag(3, 10, 0)\n");
    EXPECT_TRUE(streams.get_bit_settings().empty());
    for (int bit = 0; bit < 64; ++bit)
        EXPECT_EQ(caddy->get_bitfield()->get_bit(bit), bit == 5 || bit == 9) << bit;

    // A block without a caddy stops the run: the hand-over is not quiet.
    EXPECT_INTERNAL_ERROR(group.mux_select(4, 5, streams), "Block not found: BLOCK_TYPE_18", TAG);
    ASMDB_RECORDING_ARCH_GROUP other_db(GROUP_TYPE, HIO);
    EXPECT_INTERNAL_ERROR(TEST_GROUP(&other_db).mux_select(3, 5, streams),
                          "Block type not found: BLOCK_TYPE_5", TAG);
}

TEST_F(ARCH_GROUP_TEST, StructuredAsicSelectionWithoutBitsAsksNoCaddy) {
    TEST_SHACK shack; // holds no caddy: any hand-over would stop the run
    ASM_MODEL::set_fixara_mode(true);
    QUIET_FIXARA_GROUP quiet_db(GROUP_TYPE, LAB);
    ASMDB_SETTING_STREAMS streams;
    TEST_GROUP(&quiet_db).mux_select(3, 5, streams);
    EXPECT_TRUE(streams.get_bit_settings().empty());
}

// The phase's streams are shared by every group: a subspace or structured-ASIC selection hands over only
// the bits it produced.
TEST_F(ARCH_GROUP_TEST, HandOverLeavesOtherGroupsBitsInTheStreams) {
    const DB_BIT_SETTING earlier{4242, 1};
    RECORDING_CZAR czar;
    ASM_MODEL::register_subspace_czar(&czar);
    TEST_GROUP subspace_group(&db);
    subspace_group.set_in_subspace();
    ASMDB_SETTING_STREAMS streams;
    streams.get_bit_settings().push_back(earlier);
    subspace_group.mux_select(3, 2, streams);
    EXPECT_EQ(czar.received, (std::vector<DB_BIT_SETTING>{db.get_setting_bit(103, 2)}));
    EXPECT_EQ(streams.get_bit_settings(), (std::vector<DB_BIT_SETTING>{earlier}));

    CDB_ATOM_NETLIST netlist;
    TEST_SHACK shack;
    ASMCC_ATOM_CADDY* caddy =
        shack.add_caddy(LAB, 3, 64, CDB_ATOM_NETLIST_BUILDER(netlist).add_atom(27, "bcm"));
    ASM_MODEL::set_fixara_mode(true);
    TEST_GROUP group(&db);
    group.mux_select(3, 5, streams);
    EXPECT_TRUE(caddy->get_bitfield()->get_bit(5));
    EXPECT_EQ(streams.get_bit_settings(), (std::vector<DB_BIT_SETTING>{earlier}));
    // A selection that produces nothing hands nothing over, whatever the streams already hold.
    QUIET_FIXARA_GROUP quiet_db(GROUP_TYPE, HIO);
    TEST_GROUP(&quiet_db).mux_select(3, 5, streams);
    EXPECT_EQ(streams.get_bit_settings(), (std::vector<DB_BIT_SETTING>{earlier}));
}

TEST_F(ARCH_GROUP_TEST, SofSelectionAppendsFreshRecordsMarkedAsConfigurationData) {
    QUIET_FIXARA_GROUP sof_db(GROUP_TYPE, LAB);
    ASMDB_SETTING_STREAMS streams;
    streams.get_bit_settings().push_back({7, 0});
    streams.get_block_bit_settings().push_back({1, 0, false});
    TEST_GROUP(&sof_db).mux_select_for_sof_data_with_optional_bcm_netlist_data(2, 3, streams);

    EXPECT_EQ(streams.get_bit_settings(),
              (std::vector<DB_BIT_SETTING>{{7, 0}, sof_db.get_setting_bit(2, 3)}));
    ASSERT_EQ(streams.get_block_bit_settings().size(), 2u);
    EXPECT_FALSE(streams.get_block_bit_settings()[0].is_cfg_data);
    EXPECT_EQ(streams.get_block_bit_settings()[1].block_bit_address, 3u);
    EXPECT_TRUE(streams.get_block_bit_settings()[1].is_cfg_data);
    ASSERT_EQ(streams.get_block_signal_settings().size(), 1u);
    EXPECT_EQ(streams.get_block_signal_settings()[0].dest_signal_portname, "d[7]");
    EXPECT_EQ(streams.get_block_signal_settings()[0].block_index, 2u);
    EXPECT_TRUE(streams.get_block_signal_settings()[0].is_cfg_data);
    ASSERT_EQ(streams.get_block_parameter_settings().size(), 1u);
    EXPECT_EQ(streams.get_block_parameter_settings()[0].value, 3u);
    EXPECT_TRUE(streams.get_block_parameter_settings()[0].is_cfg_data);
}

TEST_F(ARCH_GROUP_TEST, ResolveIndexAsksTheChipModelOncePerAtom) {
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER builder(netlist);
    CDB_ATOM_NODE* lab_atom = builder.add_atom(1, "lc");
    CDB_ATOM_NODE* io_atom = builder.add_atom(5, "pin");
    COUNTING_CHIP_MODEL chip_model;
    chip_model.blocks[lab_atom->get_id()] = {4, LAB};
    chip_model.blocks[io_atom->get_id()] = {9, HIO};
    ASM_MODEL::register_chip_model(&chip_model);

    ASMDB_RECORDING_ARCH_GROUP io_db(GROUP_TYPE, HIO);
    TEST_GROUP lab_a(&db), lab_b(&db), io(&io_db);
    long32 index = 0;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = BLOCK_MAC;

    lab_a.resolve_index(lab_atom, &index, &type);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(type, LAB);
    lab_b.resolve_index(lab_atom, &index, &type);
    EXPECT_EQ(index, 4);
    io.resolve_index(lab_atom, &index, &type);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(type, BLOCK_NO_TYPE);
    EXPECT_EQ(chip_model.questions, 1);
    EXPECT_EQ(ASM_MODEL::s_atom_asm_index, 4);
    EXPECT_EQ(ASM_MODEL::s_atom_block_type, LAB);

    // The preprocessor's reset starts the next atom.
    RESETTER::reset_static_indicies();
    io.resolve_index(io_atom, &index, &type);
    lab_a.resolve_index(io_atom, &index, &type);
    EXPECT_EQ(index, -1);
    io.resolve_index(io_atom, &index, &type);
    EXPECT_EQ(index, 9);
    EXPECT_EQ(type, HIO);
    EXPECT_EQ(chip_model.questions, 2);
    // An explicit block type is what the atom's block is compared with.
    TEST_GROUP(&db, HIO).resolve_index(io_atom, &index, &type);
    EXPECT_EQ(index, 9);
}

TEST_F(ARCH_GROUP_TEST, ResolveIndexChecksItsArgumentsAndState) {
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NODE* atom = CDB_ATOM_NETLIST_BUILDER(netlist).add_atom(1, "lc");
    TEST_GROUP group(&db);
    long32 index;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type;
    EXPECT_INTERNAL_ERROR(group.resolve_index(nullptr, nullptr, nullptr), "atom != NULL", TAG);
    EXPECT_INTERNAL_ERROR(group.resolve_index(atom, nullptr, nullptr), "index != NULL", TAG);
    EXPECT_INTERNAL_ERROR(group.resolve_index(atom, &index, nullptr), "block_type != NULL", TAG);
    EXPECT_INTERNAL_ERROR(group.resolve_index(atom, &index, &type), "s_chip_model != NULL", TAG);
    COUNTING_CHIP_MODEL chip_model;
    ASM_MODEL::register_chip_model(&chip_model);
    ASM_MODEL::s_atom_block_type = LAB;
    EXPECT_INTERNAL_ERROR(group.resolve_index(atom, &index, &type), "s_atom_block_type == BLOCK_NO_TYPE",
                          TAG);
    EXPECT_EQ(chip_model.questions, 0);
}

TEST_F(ARCH_GROUP_TEST, IoAndPllIndexesFollowTheDatabaseBlockType) {
    const struct {
        std::vector<int> block_types;
        long32* index;
    } cases[] = {
        {{0}, &ASM_MODEL::s_io_index},
        {{2}, &ASM_MODEL::s_dedicated_input_index},
        {{5}, &ASM_MODEL::s_hio_index},
        {{6}, &ASM_MODEL::s_vio_index},
        {{60}, &ASM_MODEL::s_clk_index},
        {{61}, &ASM_MODEL::s_clka_index},
        {{133, 141, 142, 147, 168, 180, 184, 188, 194, 205}, &ASM_MODEL::s_miio_index},
        {{134}, &ASM_MODEL::s_gpio_index},
        {{135, 143, 144, 145, 146, 149, 152, 169, 172, 173, 179, 182, 183,
          186, 187, 190, 191, 192, 196, 198, 199, 200, 201, 202, 207, 210},
         &ASM_MODEL::s_hsio_index},
        {{139, 140, 148, 167, 181, 185, 189, 195, 206}, &ASM_MODEL::s_clkn_index},
    };
    long32 value = 100;
    for (const auto& c : cases)
        *c.index = value++;
    value = 100;
    for (const auto& c : cases) {
        for (int block_type : c.block_types) {
            ASMDB_RECORDING_ARCH_GROUP io_db(GROUP_TYPE, ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type));
            // The explicit block type does not count.
            EXPECT_EQ(TEST_GROUP(&io_db, LAB).resolve_io_index_for_block(), value) << block_type;
        }
        ++value;
    }
    for (int block_type : {1, 7, 136, 211}) {
        ASMDB_RECORDING_ARCH_GROUP io_db(GROUP_TYPE, ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type));
        EXPECT_INTERNAL_ERROR(TEST_GROUP(&io_db).resolve_io_index_for_block(), "Illegal block type", TAG);
    }

    ASM_MODEL::s_pll_index = 1;
    ASM_MODEL::s_hssi_pll_index = 2;
    ASMDB_RECORDING_ARCH_GROUP hssi_db(GROUP_TYPE, ASMDB_ARCH_GROUP_BLOCK_TYPE(43));
    EXPECT_EQ(TEST_GROUP(&hssi_db).resolve_pll_index_for_block(), 2);
    EXPECT_EQ(TEST_GROUP(&db, ASMDB_ARCH_GROUP_BLOCK_TYPE(43)).resolve_pll_index_for_block(), 1);
}

namespace {

// Atoms of every cell kind the logic-cell resolvers tell apart.
class CELL_ATOMS {
public:
    CELL_ATOMS() {
        CDB_ATOM_NETLIST_BUILDER b(netlist);
        b.add_atom(1, "lc_reg")->add_output_term(DB_REG_OUT, 0)->set_registered(true);
        b.add_atom(1, "lc");
        b.add_atom(2, "comb");
        b.add_atom(3, "lc_ff");
        CGA_SETTING_STORE::get().set_enum(b.add_atom(31, "ff390")->get_id(), 71, 390);
        CGA_SETTING_STORE::get().set_enum(b.add_atom(31, "ff392")->get_id(), 71, 392);
        b.add_atom(31, "ff");
        b.add_atom(5, "pin");
        ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(30));
    }
    CDB_ATOM_NODE* operator[](const std::string& name) const { return netlist.find_node_by_name(name); }

    CDB_ATOM_NETLIST netlist;
};

} // namespace

TEST_F(ARCH_GROUP_TEST, LcellIndexByUse) {
    CELL_ATOMS atoms;
    const struct {
        const char* atom;
        int use;
        long32 ble0_ff, ble1_ff1;
        bool use_register;
        int lab_type;
        long32 expected;
    } cases[] = {
        // use 0: whole cells only, whatever the LAB type
        {"lc", 0, -1, -1, false, 0, 11},
        {"lc", 0, -1, -1, false, 20, 11},
        {"comb", 0, -1, -1, false, 0, -1},
        // use 1: a cell whose register is used, or R1
        {"lc_reg", 1, -1, -1, false, 0, 11},
        {"lc", 1, -1, -1, false, 0, -1},
        {"lc_ff", 1, -1, -1, false, 0, -1},
        {"lc_ff", 1, 2, -1, false, 0, 11},
        {"ff390", 1, -1, 3, false, 0, 11},
        // use 2: a cell or R
        {"lc", 2, -1, -1, false, 0, 11},
        {"comb", 2, -1, -1, false, 0, -1},
        {"ff392", 2, -1, -1, false, 0, 11},
        // use 3: R only
        {"lc", 3, -1, -1, false, 0, -1},
        {"ff392", 3, -1, -1, false, 0, 11},
        {"ff390", 3, -1, 3, false, 0, -1},
        {"ff390", 3, 2, -1, false, 0, 11},
        {"ff", 3, 2, -1, false, 0, -1},
        {"pin", 3, -1, -1, true, 0, 11},
        // use 4: a cell or its combinational part; the LAB type must match when set
        {"lc", 4, -1, -1, false, 0, 11},
        {"comb", 4, -1, -1, false, 0, 11},
        {"lc_ff", 4, -1, -1, false, 0, -1},
        {"lc", 4, -1, -1, false, 20, -1},
        {"lc", 4, -1, -1, false, 18, 11},
        // use 5: the combinational part only
        {"comb", 5, -1, -1, false, 0, 11},
        {"lc", 5, -1, -1, false, 0, -1},
        {"lc", 6, -1, -1, true, 0, -1},
    };
    TEST_GROUP group(&db); // arch-group index -1 except where the case needs 0
    ASMDB_RECORDING_ARCH_GROUP db0(GROUP_TYPE, LAB, 0);
    TEST_GROUP group0(&db0);
    for (const auto& c : cases) {
        RESETTER::reset_static_indicies();
        ASM_MODEL::s_le_index = 11;
        ASM_MODEL::s_ble0_ff_index = c.ble0_ff;
        ASM_MODEL::s_ble1_ff1_index = c.ble1_ff1;
        ASM_MODEL::s_use_register = c.use_register;
        ASM_MODEL::s_lab_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(c.lab_type);
        EXPECT_EQ(group0.resolve_lcell_index_for_use(atoms[c.atom], LCELL_USE_TYPE(c.use)), c.expected)
            << c.atom << " use " << c.use;
    }
    // The register conditions need the arch group's index.
    RESETTER::reset_static_indicies();
    ASM_MODEL::s_le_index = 11;
    EXPECT_EQ(group.resolve_lcell_index_for_use(atoms["ff392"], LCELL_USE_TYPE(3)), -1);
}

TEST_F(ARCH_GROUP_TEST, OutputPortRangeOfTheCellKinds) {
    CELL_ATOMS atoms;
    const struct {
        const char* atom;
        bool found;
        ulong32 first, last;
    } cases[] = {
        {"lc", true, 9, 10},     {"comb", true, 9, 9},  {"lc_ff", true, 10, 10}, {"ff390", true, 10, 10},
        {"ff392", true, 10, 10}, {"ff", false, 77, 78}, {"pin", false, 77, 78},
    };
    TEST_GROUP group(&db);
    for (const auto& c : cases) {
        ulong32 first = 77, last = 78;
        EXPECT_EQ(group.resolve_atom_output_port_range(first, last, atoms[c.atom]), c.found) << c.atom;
        EXPECT_EQ(first, c.first) << c.atom;
        EXPECT_EQ(last, c.last) << c.atom;
    }
    ulong32 first, last;
    EXPECT_INTERNAL_ERROR(group.resolve_atom_output_port_range(first, last, nullptr), "atom", TAG);
}
