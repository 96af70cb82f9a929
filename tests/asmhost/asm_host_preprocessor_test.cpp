// The host's atom preprocessor: each atom kind placed on the sample's part and on a
// part of another family gets its block index in the statics of its kind; every other index reads -1.
#include "zen_test.h"

#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_types.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "hosts/zen_asm_host.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The element kinds' block types: logic element, I/O element (also a general-purpose I/O), PLL.
const std::vector<ASMDB_ELEMENT_BLOCK> ELEMENT_BLOCKS = {
    {7, ASMDB_ARCH_GROUP_BLOCK_TYPE(1), {}},
    {163, ASMDB_ARCH_GROUP_BLOCK_TYPE(5), {}},
    {163, ASMDB_ARCH_GROUP_BLOCK_TYPE(134), {}},
    {50, ASMDB_ARCH_GROUP_BLOCK_TYPE(43), {}},
};

struct NAMED_INDEX {
    const char* name;
    long32* value;
};

const std::vector<NAMED_INDEX> PER_KIND = {
    {"le", &ASM_MODEL::s_le_index},         {"io", &ASM_MODEL::s_io_index},
    {"hio", &ASM_MODEL::s_hio_index},       {"vio", &ASM_MODEL::s_vio_index},
    {"gpio", &ASM_MODEL::s_gpio_index},     {"eab", &ASM_MODEL::s_eab_index},
    {"seab", &ASM_MODEL::s_eab_index_seab}, {"meab", &ASM_MODEL::s_eab_index_meab},
    {"mram", &ASM_MODEL::s_eab_index_mram}, {"eab_cell", &ASM_MODEL::s_eab_cell_index},
    {"pll", &ASM_MODEL::s_pll_index},       {"hssi_pll", &ASM_MODEL::s_hssi_pll_index},
    {"atom", &ASM_MODEL::s_atom_asm_index}, {"fx", &ASM_MODEL::s_fx_index},
    {"dqs", &ASM_MODEL::s_dqs_index},       {"leveling", &ASM_MODEL::s_leveling_index},
    {"lab", &ASM_MODEL::s_lab_index},       {"clkbuf", &ASM_MODEL::s_clkbuf_index},
    {"jtag_node", &ASM_MODEL::s_jtag_node_index},
};

class AsmHostPreprocessorTest : public zen_test::STANDIN_TEST {
protected:
    void TearDown() override {
        close();
        STANDIN_TEST::TearDown();
    }

    void close() {
        if (m_chip_model != nullptr) {
            ASM_MODEL::unregister_chip_model();
            m_chip_model.reset();
        }
        ASM_MODEL::register_ddb_proxy(nullptr);
        m_proxy.reset();
        DMGR_UTILITY::destroy_device();
    }

    // Makes the part's device current and registers its proxy and a host chip model of `blocks`.
    void open(const std::string& part, const std::vector<ASMDB_ELEMENT_BLOCK>& blocks) {
        DEV_PART_MANAGER parts;
        const DEV_PART_ENUM part_enum = parts.get_part_enum_by_string(part);
        ASSERT_TRUE(DMGR_UTILITY::create_device(part_enum)) << part;
        const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
        m_proxy = std::make_unique<ASM_DDB_PROXY>(device->get_basic_info(), device->get_die_info(),
                                                  device->get_pad_info(), device->get_pkg_info(),
                                                  parts.get_speed_of(part_enum));
        ASM_MODEL::register_ddb_proxy(m_proxy.get());
        m_chip_model = std::make_unique<ZEN_ASM_HOST_CHIP_MODEL>(blocks);
        ASM_MODEL::register_chip_model(m_chip_model.get());
    }

    static CDB_ATOM_TYPE type_of(const std::string& name) {
        for (const CDB_ATOM_TYPE_INFO& info : cdb_get_atom_type_table())
            if (info.name == name)
                return info.type;
        ADD_FAILURE() << name;
        return CDB_ATOM_TYPE_INVALID;
    }
    static ulong32 gid_of(int element, ulong32 i) {
        return DMGR_UTILITY::get_current_device()->get_die_info()->get_global_id(element, i);
    }

    std::unique_ptr<ASM_DDB_PROXY> m_proxy;
    std::unique_ptr<ZEN_ASM_HOST_CHIP_MODEL> m_chip_model;
};

TEST_F(AsmHostPreprocessorTest, EachAtomKindGetsTheIndexesOfItsBlockKindsAndNoOthers) {
    struct CASE {
        const char* atom_type;
        int element; // -1: unplaced
        ulong32 instance;
        std::map<std::string, long32> expected;  // the per-kind indexes that are not -1
        std::vector<ASMDB_ELEMENT_BLOCK> blocks; // empty: ELEMENT_BLOCKS
        bool sample_only = false;                // only the sample's device data give it places
    };
    // No device data gives RAM or DSP blocks places yet: their block types are tried on the PLL
    // element's places.
    const std::vector<CASE> cases = {
        {"CDB_ATOM_LCELL_FF", 7, 5, {{"le", 5}, {"atom", 5}, {"fx", 5}}, {}, true},
        {"CDB_ATOM_LCELL", 7, 0, {{"le", 0}, {"atom", 0}, {"fx", 0}}, {}, true},
        {"CDB_ATOM_PIN", 163, 2, {{"hio", 2}, {"gpio", 2}, {"atom", 2}, {"fx", 2}}, {}},
        {"CDB_ATOM_IO_PAD", 163, 7, {{"hio", 7}, {"gpio", 7}, {"atom", 7}, {"fx", 7}}, {}},
        {"CDB_ATOM_PIN",
         163,
         1,
         {{"vio", 1}, {"atom", 1}, {"fx", 1}},
         {{163, ASMDB_ARCH_GROUP_BLOCK_TYPE(6), {}}}},
        // A PLL on the high-speed PLL block type 43, and on another.
        {"CDB_ATOM_PLL", 50, 1, {{"hssi_pll", 1}, {"atom", 1}, {"fx", 1}}, {}},
        {"CDB_ATOM_FRACTIONAL_PLL",
         50,
         1,
         {{"pll", 1}, {"atom", 1}, {"fx", 1}},
         {{50, ASMDB_ARCH_GROUP_BLOCK_TYPE(7), {}}}},
        {"CDB_ATOM_RAM",
         50,
         1,
         {{"seab", 1}, {"eab", 1}, {"eab_cell", 0}, {"atom", 1}, {"fx", 1}},
         {{50, ASMDB_ARCH_GROUP_BLOCK_TYPE(38), {}}}},
        {"CDB_ATOM_RAM",
         50,
         0,
         {{"meab", 0}, {"eab", 0}, {"eab_cell", 0}, {"atom", 0}, {"fx", 0}},
         {{50, ASMDB_ARCH_GROUP_BLOCK_TYPE(39), {}}}},
        {"CDB_ATOM_RAM",
         50,
         1,
         {{"mram", 1}, {"eab", 1}, {"eab_cell", 0}, {"atom", 1}, {"fx", 1}},
         {{50, ASMDB_ARCH_GROUP_BLOCK_TYPE(40), {}}}},
        {"CDB_ATOM_MAC_MULT", 50, 1, {{"atom", 1}, {"fx", 1}}, {{50, ASMDB_ARCH_GROUP_BLOCK_TYPE(41), {}}}},
        // A logic cell of the third LAB, where the LABs have a block type.
        {"CDB_ATOM_LCELL_COMB",
         7,
         25,
         {{"le", 25}, {"lab", 2}, {"atom", 25}, {"fx", 25}},
         {{7, ASMDB_ARCH_GROUP_BLOCK_TYPE(1), {}}, {227, ASMDB_ARCH_GROUP_BLOCK_TYPE(18), {}}},
         true},
        {"CDB_ATOM_CLKBUF", 50, 1, {{"clkbuf", 1}, {"atom", 1}, {"fx", 1}}, {{50, ASMDB_ARCH_GROUP_BLOCK_TYPE(60), {}}}},
        {"CDB_ATOM_JTAG", 50, 0, {{"jtag_node", 0}, {"atom", 0}, {"fx", 0}}, {{50, ASMDB_ARCH_GROUP_BLOCK_TYPE(61), {}}}},
        // An element kind without a block type, and an unplaced atom.
        {"CDB_ATOM_PIN", 163, 0, {}, {{7, ASMDB_ARCH_GROUP_BLOCK_TYPE(1), {}}}},
        {"CDB_ATOM_LCELL_FF", -1, 0, {}, {}},
    };
    for (const char* part : {"SU10F256C7", "CX10F256C7"}) {
        for (const CASE& c : cases) {
            if (c.sample_only && std::string(part) != "SU10F256C7")
                continue;
            // The sample's part has its user I/O sites as pad cells (element 602).
            const int io_site = std::string(part) == "SU10F256C7" ? 602 : 163;
            auto site_of = [&](int element) { return element == 163 ? io_site : element; };
            std::vector<ASMDB_ELEMENT_BLOCK> blocks = c.blocks.empty() ? ELEMENT_BLOCKS : c.blocks;
            for (ASMDB_ELEMENT_BLOCK& block : blocks)
                block.element = site_of(block.element);
            open(part, blocks);
            ZEN_ASM_HOST_PREPROCESSOR preprocessor(m_chip_model.get());
            CDB_ATOM_NODE atom(type_of(c.atom_type));
            if (c.element >= 0)
                atom.set_location(gid_of(site_of(c.element), c.instance), DEV_ELEMENT_ENUM(site_of(c.element)));
            for (const NAMED_INDEX& index : PER_KIND)
                *index.value = 99; // left by an earlier atom
            preprocessor.pre_process_atom(&atom);
            for (const NAMED_INDEX& index : PER_KIND) {
                auto found = c.expected.find(index.name);
                EXPECT_EQ(*index.value, found == c.expected.end() ? -1 : found->second)
                    << part << " " << c.atom_type << " on " << c.element << ": " << index.name;
            }
            close();
        }
    }
}

TEST_F(AsmHostPreprocessorTest, StrobeAtomsTakeTheIndexOfTheDqsBlockOrLevelingChainTheyAreIn) {
    // The sample's device: two DQS logic blocks (element 835, gids 1300 and 1301) holding a DQS delay
    // chain and two clock-phase selects each, two leveling delay chains (743) and two DLLs (625).
    std::vector<ASMDB_ELEMENT_BLOCK> blocks = {{602, ASMDB_ARCH_GROUP_BLOCK_TYPE(134), {}},
                                               {835, ASMDB_ARCH_GROUP_BLOCK_TYPE(52), {}},
                                               {743, ASMDB_ARCH_GROUP_BLOCK_TYPE(159), {}}};
    struct CASE {
        const char* atom_type;
        ulong32 gid;
        std::map<std::string, long32> expected;
    };
    const std::vector<CASE> cases = {
        {"CDB_ATOM_DQS_DELAY_CHAIN", 1310, {{"dqs", 0}}},
        {"CDB_ATOM_DQS_DELAY_CHAIN", 1311, {{"dqs", 1}}},
        {"CDB_ATOM_CLK_PHASE_SELECT", 1322, {{"dqs", 1}}},
        {"CDB_ATOM_LEVELING_DELAY_CHAIN", 1331, {{"leveling", 1}, {"atom", 1}, {"fx", 1}}},
        // Neither a DLL nor the DQS pin's pad is inside a DQS logic block.
        {"CDB_ATOM_SUNDRAV_DLL", 1340, {}},
        {"CDB_ATOM_IO_PAD", 1000, {{"gpio", 0}, {"atom", 0}, {"fx", 0}}},
    };
    for (const CASE& c : cases) {
        open("SU10F256C7", blocks);
        ZEN_ASM_HOST_PREPROCESSOR preprocessor(m_chip_model.get());
        CDB_ATOM_NODE atom(type_of(c.atom_type));
        const DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
        atom.set_location(c.gid, die->get_element_enum(c.gid));
        for (const NAMED_INDEX& index : PER_KIND)
            *index.value = 99;
        preprocessor.pre_process_atom(&atom);
        for (const NAMED_INDEX& index : PER_KIND) {
            auto found = c.expected.find(index.name);
            EXPECT_EQ(*index.value, found == c.expected.end() ? -1 : found->second)
                << c.atom_type << " at " << c.gid << ": " << index.name;
        }
        close();
    }
}

// The block types that come with the indexes: a logic cell's LAB type is the LAB element's block type
// (the cell keeps its own block type), a clock buffer's type and gid are its block's; without a LAB block
// type, and after the reset, they read 0 (and the gid all ones).
TEST_F(AsmHostPreprocessorTest, LabAndClockBufferTypesAreTheirBlocksTypes) {
    struct CASE {
        const char* atom_type;
        int element;
        std::vector<ASMDB_ELEMENT_BLOCK> blocks;
        int atom_block_type, lab_type, clkbuf_type;
        bool clkbuf_gid;
    } cases[] = {
        {"CDB_ATOM_LCELL_FF", 7, {{7, ASMDB_ARCH_GROUP_BLOCK_TYPE(1), {}}, {227, ASMDB_ARCH_GROUP_BLOCK_TYPE(18), {}}},
         1, 18, 0, false},
        {"CDB_ATOM_LCELL_FF", 7, {{7, ASMDB_ARCH_GROUP_BLOCK_TYPE(1), {}}}, 1, 0, 0, false},
        {"CDB_ATOM_CLKBUF", 50, {{50, ASMDB_ARCH_GROUP_BLOCK_TYPE(60), {}}}, 60, 0, 60, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.atom_type);
        open("SU10F256C7", c.blocks);
        ZEN_ASM_HOST_PREPROCESSOR preprocessor(m_chip_model.get());
        CDB_ATOM_NODE atom(type_of(c.atom_type));
        const ulong32 gid = gid_of(c.element, 1);
        atom.set_location(gid, DEV_ELEMENT_ENUM(c.element));
        ASM_MODEL::s_lab_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(99);
        ASM_MODEL::s_clkbuf_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(99);
        preprocessor.pre_process_atom(&atom);
        EXPECT_EQ(static_cast<int>(ASM_MODEL::s_atom_block_type), c.atom_block_type);
        EXPECT_EQ(static_cast<int>(ASM_MODEL::s_lab_type), c.lab_type);
        EXPECT_EQ(static_cast<int>(ASM_MODEL::s_clkbuf_type), c.clkbuf_type);
        EXPECT_EQ(ASM_MODEL::s_clkbuf_gid, c.clkbuf_gid ? gid : 0xFFFFFFFFu);
        close();
    }
}

} // namespace

TEST_F(AsmHostPreprocessorTest, HostChipModelFindsThePlaceOfAKindThatHoldsAGid) {
    open("SU10F256C7", ELEMENT_BLOCKS);
    if (HasFatalFailure())
        return;
    struct CASE {
        unsigned int gid;
        int element;
        unsigned int expected;
    };
    // A DQS block's bus multiplexer and delay chain, the block itself, a pad outside every block, and a
    // kind that holds nothing.
    for (const CASE& c :
         {CASE{1506, 835, 1300}, CASE{1515, 835, 1301}, CASE{1311, 835, 1301}, CASE{1300, 835, 1300},
          CASE{1000, 835, DEV_ILLEGAL_GLOBAL_ID}, CASE{1310, 743, DEV_ILLEGAL_GLOBAL_ID}}) {
        EXPECT_EQ(m_chip_model->get_local_element_container_gid(c.gid, DEV_ELEMENT_ENUM(c.element)),
                  c.expected)
            << c.gid << " in " << c.element;
        if (c.element == 835) {
            EXPECT_EQ(m_chip_model->get_local_dqs_logic_container_gid(c.gid), c.expected) << c.gid;
        }
    }
}

TEST_F(AsmHostPreprocessorTest, HostChipModelAnswersPrewiredPortsFromTheDeviceData) {
    // The sample's device data list two connections from the PLLs' clock outputs 0 and 1 to the I/O
    // data input; the host's chip model reads them when it is built.
    open("SU10F256C7", ELEMENT_BLOCKS);
    if (HasFatalFailure())
        return;
    const auto in = [](int port) { return static_cast<DB_INPUT_PORT_TYPE>(port); };
    const auto out = [](int port) { return static_cast<DB_OUTPUT_PORT_TYPE>(port); };
    EXPECT_TRUE(m_chip_model->is_prewired(DEV_ELEMENT_ENUM(163), in(19), "datain", 0));
    EXPECT_TRUE(m_chip_model->is_prewired(DEV_ELEMENT_ENUM(50), out(3), "clkout", 0));
    EXPECT_TRUE(m_chip_model->is_prewired(DEV_ELEMENT_ENUM(50), out(3), "clkout", 1));
    EXPECT_FALSE(m_chip_model->is_prewired(DEV_ELEMENT_ENUM(50), out(3), "clkout", 2));
    EXPECT_FALSE(m_chip_model->is_prewired(DEV_ELEMENT_ENUM(7), out(3), "clkout", 0));
}

// A kind whose block types list their sites: VL50GX's PMA triplets are bottom (305) or top (317)
// triplets by the list that names them, numbered in list order; an unlisted triplet is no block. The
// fractional-PLL type of a PLL block is its die integer 30 (0 where the die gives none).
TEST_F(AsmHostPreprocessorTest, ListedSitesGiveEachTripletTheBlockTypeOfItsListAndPllBlocksTheirKind) {
    const std::vector<ASMDB_ELEMENT_BLOCK> blocks = {
        {819, ASMDB_ARCH_GROUP_BLOCK_TYPE(305), {30200, 30000}},
        {819, ASMDB_ARCH_GROUP_BLOCK_TYPE(317), {30100, 30300}},
        {7, ASMDB_ARCH_GROUP_BLOCK_TYPE(1), {}},
    };
    open("VL50GXF256C6", blocks);
    if (HasFatalFailure())
        return;
    struct CASE {
        unsigned int gid;
        long32 index;
        int type;
    };
    for (const CASE& c : {CASE{30200, 0, 305}, CASE{30000, 1, 305}, CASE{30100, 0, 317}, CASE{30300, 1, 317},
                          CASE{31000, -1, 0}}) {
        long32 index = 7;
        ASMDB_ARCH_GROUP_BLOCK_TYPE type = ASMDB_ARCH_GROUP_BLOCK_TYPE(9);
        m_chip_model->get_index_and_type(DEV_ELEMENT_ENUM(819), c.gid, &index, &type);
        EXPECT_EQ(index, c.index) << c.gid;
        EXPECT_EQ(static_cast<int>(type), c.type) << c.gid;
        EXPECT_EQ(m_chip_model->is_block_site(DEV_ELEMENT_ENUM(819), c.gid), c.index != -1) << c.gid;
    }
    EXPECT_EQ(m_chip_model->find_index(30000, ASMDB_ARCH_GROUP_BLOCK_TYPE(317)), -1);
    // An unlisted kind keeps its die-order numbering.
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = BLOCK_NO_TYPE;
    m_chip_model->get_index_and_type(DEV_ELEMENT_ENUM(7), gid_of(7, 3), &index, &type);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(static_cast<int>(m_chip_model->get_ff_pll_type(2010)), 1);
    EXPECT_EQ(static_cast<int>(m_chip_model->get_ff_pll_type(30000)), 0);
    close();
    // A listed gid of another kind is the database's fault, named.
    DEV_PART_MANAGER parts;
    ASSERT_TRUE(DMGR_UTILITY::create_device(parts.get_part_enum_by_string("VL50GXF256C6")));
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    m_proxy = std::make_unique<ASM_DDB_PROXY>(
        device->get_basic_info(), device->get_die_info(), device->get_pad_info(), device->get_pkg_info(),
        parts.get_speed_of(parts.get_part_enum_by_string("VL50GXF256C6")));
    ASM_MODEL::register_ddb_proxy(m_proxy.get());
    EXPECT_INTERNAL_ERROR(ZEN_ASM_HOST_CHIP_MODEL({{819, ASMDB_ARCH_GROUP_BLOCK_TYPE(305), {30010}}}),
                          "gid 30010 listed for block type 305 is no site of element kind 819", "ZASM");
}
