// The 28 nm value-mapping groups, the setting-text group and the core-interface port groups of the 28 nm
// families, each made by the factory on a recording database group and run on atoms of the test bank.
#include "asmgx_28nm_fixture.h"

#include "atomtext/astr_text.h"
#include "bitsbase/asmdb_device_db.h"
#include "devicebase/dev_database.h"
#include "devicectl/dmgr_utility.h"
#include "memcore/mem_core.h"
#include "ztl_bool_vector_sys.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

using namespace zen_test;

namespace {

class ASMGX_28NM_GROUPS_TEST : public ASMGX_28NM_TEST {
protected:
    struct RUN {
        std::unique_ptr<ASMDB_RECORDING_ARCH_GROUP> db;
        std::unique_ptr<ASM_ARCH_GROUP> group;
    };

    void TearDown() override {
        DMGR_UTILITY::destroy_device();
        ASM_MODEL::s_atom_asm_index = -1;
        ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
        ASMGX_28NM_TEST::TearDown();
    }

    // The factory's group of a type on a recording database group of a block type.
    RUN make(int type, int block_type, long32 index = -1) {
        RUN run;
        run.db.reset(new ASMDB_RECORDING_ARCH_GROUP(ASMDB_ARCH_GROUP_TYPE(type),
                                                    ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type), index));
        run.db->set_bit_layout(0, 32, true);
        run.group.reset(asmgx_search_for_arch_groups(run.db.get(), nullptr, nullptr));
        EXPECT_NE(run.group, nullptr) << type;
        return run;
    }

    // The atom as the current atom of block (index, block type); what the group wrote, one line a write.
    std::string atom_writes(RUN& run, CDB_ATOM_NODE* atom, long32 index, int block_type) {
        ASM_MODEL::s_atom_asm_index = index;
        ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type);
        run.db->log().clear();
        run.group->process_atom(atom, streams);
        return asmdb_to_string(run.db->log());
    }

    std::string end_writes(RUN& run) {
        run.db->log().clear();
        run.group->process_end_of_phase(streams);
        return asmdb_to_string(run.db->log());
    }

    // The bank of one Velmor V triplet column with its model.
    void open_velmorv(int rows = 1) {
        make_bank(48, rows, 1, 412);
        open_bank(48);
        model.reset(new ASMGX_VELMORV_MODEL);
    }

    CDB_ATOM_NODE* atom(int type, const std::string& name, ulong32 gid = 0) {
        return gid != 0 ? place(type, name, gid) : atoms.add_atom(type, name);
    }

    // A current device, which the walk up the routing from an atom's input asks for.
    void make_current_device() {
        DEV_DATABASE_BUILDER builder(true);
        builder.add_family(DEV_FAMILY_ENUM(48), "F48");
        builder.add_device(DEV_DEVICE_ENUM(99), DEV_FAMILY_ENUM(48), "D99");
        builder.add_part(DEV_PART_ENUM(99), "P99", DEV_DEVICE_ENUM(99));
        ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_ENUM(99)));
    }

    // Drives the atom's input from a new core atom over a routing element of `via` (786: from the core),
    // above the element that drives it.
    void route(CDB_ATOM_NODE* to, int port, int via) {
        CDB_ATOM_NODE* from = atoms.add_atom(1, "src" + std::to_string(m_next_gid));
        CDB_ATOM_ITERM* iterm = atoms.connect(from, OP(1), 0, to, IP(port), 0);
        CDB_RE_NODE* from_re = re.add_node(1000, m_next_gid++, from);
        CDB_RE_NODE* to_re = re.add_node(1000, m_next_gid++, to);
        CDB_RE_NODE* mid = re.add_node(via, m_next_gid++);
        CDB_RE_NODE* driver = re.add_node(50, m_next_gid++);
        re.connect_chain({from_re, mid, driver});
        re.connect(driver, to_re, iterm->get_port_index());
    }

    std::unique_ptr<ASMGX_VELMORV_MODEL> model;
};

std::string line(int type, const std::string& call) {
    return std::to_string(type) + "/-1 " + call + "\n";
}

// ---- the value groups ----

TEST_F(ASMGX_28NM_GROUPS_TEST, EachKindCopiesItsSettingBehindTheCurrentAtomGate) {
    open_velmorv();
    struct CASE {
        int type, block_type;
        CGA_DATA_KIND kind;
        int setting;
        long long value;
        const char* call;
    };
    const CASE cases[] = {
        {2881, 306, CGA_KIND_ENUM, 4999, 7, "select(3, 7)"}, // an enum of the triplet's CGB
        {3064, 311, CGA_KIND_INT, 330, 4, "select(3, 4)"},   // the CDR PLL's reference divider
        {2880, 306, CGA_KIND_UINT, 322, 2, "select(3, 2)"},  // the mode
        {2879, 306, CGA_KIND_BOOL, 494, 1, "select(3, 1)"},  // auto negotiation
        {4458, 442, CGA_KIND_BOOL, 601, 1, "select(3, 1)"},  // the auxiliary block
        {4460, 487, CGA_KIND_UINT, 490, 9, "select(3, 9)"},  // ... its calibration code
        {4463, 442, CGA_KIND_ENUM, 4930, 2, "select(3, 2)"}, // ... its calibration status
        {2790, 700, CGA_KIND_INT, 332, 5, "select(3, 5)"},   // an ATT group: any block type
        {2787, 701, CGA_KIND_BOOL, 470, 0, "select(3, 0)"},
    };
    for (const CASE& c : cases) {
        CDB_ATOM_NODE* a = atom(698, "a" + std::to_string(c.type));
        switch (c.kind) {
        case CGA_KIND_ENUM:
            settings.set_enum(a->get_id(), c.setting, static_cast<int>(c.value));
            break;
        case CGA_KIND_INT:
            settings.set_int(a->get_id(), c.setting, static_cast<long32>(c.value));
            break;
        case CGA_KIND_UINT:
            settings.set_uint(a->get_id(), c.setting, static_cast<ulong32>(c.value));
            break;
        default:
            settings.set_bool(a->get_id(), c.setting, c.value != 0);
        }
        RUN run = make(c.type, c.block_type);
        EXPECT_EQ(atom_writes(run, a, 3, c.block_type), line(c.type, c.call)) << c.type;
        // The gate: no block, another block type than the group's: nothing read, nothing written.
        CDB_ATOM_NODE* bare = atom(698, "b" + std::to_string(c.type));
        EXPECT_EQ(atom_writes(run, bare, -1, c.block_type), "") << c.type;
        EXPECT_EQ(atom_writes(run, bare, 3, c.block_type + 1), "") << c.type;
    }
    // A group on a block type outside its class's list writes nothing even for its own block type: 357
    // passes the setting-text group's gate but not the enum group's.
    RUN outside = make(2881, 357);
    EXPECT_EQ(atom_writes(outside, atom(698, "bare357"), 3, 357), "");
    RUN text = make(3089, 357);
    text.db->set_enum_name("pcie_125mhz", 1);
    CDB_ATOM_NODE* pll = atom(673, "pll357");
    settings.set_enum(pll->get_id(), 3515, 1);
    EXPECT_EQ(atom_writes(text, pll, 3, 357), line(3089, "select_by_enum_name(3, \"pcie_125mhz\")"));
}

TEST_F(ASMGX_28NM_GROUPS_TEST, FailedReadsStopWithTheClasssText) {
    open_velmorv();
    struct CASE {
        int type, block_type;
        const char* text;
    };
    const CASE cases[] = {
        {2881, 306, "Failed to get enum data from atom"},
        {3064, 311, "Failed to get int data from atom."},
        {2880, 306, "Failed to get uint data from atom."},
        {2879, 306, "Failed to get bool data from atom."},
        {3001, 309, "Failed to get bitvec data from atom."},
        {3089, 311, "Failed to get enum data from atom"},
        {2782, 700, "Failed to get enum data from ATT atom"},
        {2790, 700, "Failed to get int data from ATT atom"},
        {2787, 700, "Failed to get bool data from ATT atom"},
        {2802, 700, "Failed to get vitvec data from ATT atom"},
        {4458, 442, "Illegal PMA_AUX atom state"},
        {4468, 442, "Illegal PMA_AUX atom state"},
    };
    for (const CASE& c : cases) {
        RUN run = make(c.type, c.block_type);
        EXPECT_INTERNAL_ERROR(atom_writes(run, atom(698, "a" + std::to_string(c.type)), 0, c.block_type),
                              c.text, TAG);
    }
}

TEST_F(ASMGX_28NM_GROUPS_TEST, BitVectorsWriteBitByBitAndSettings3903And3906FourBits) {
    open_velmorv();
    struct CASE {
        int type, setting;
        const char* bits; // bit 0 first
        const char* calls;
    };
    const CASE cases[] = {
        {3005, 3903, "101011", "(2, 0, 1)(2, 1, 0)(2, 2, 1)(2, 3, 0)"}, // cut to four bits
        {3011, 3906, "01", "(2, 0, 0)(2, 1, 1)(2, 2, 0)(2, 3, 0)"},     // padded with zeros
        {3001, 3901, "110", "(2, 0, 1)(2, 1, 1)(2, 2, 0)"},
        {3007, 3904, "", ""},
    };
    for (const CASE& c : cases) {
        CDB_ATOM_NODE* a = atom(698, "v" + std::to_string(c.type));
        ZTL_BOOL_VECTOR bits;
        bits.resize(static_cast<unsigned>(std::string(c.bits).size()));
        for (unsigned i = 0; i < bits.size(); ++i)
            if (c.bits[i] == '1')
                bits.set(i);
        settings.set_bitvec(a->get_id(), c.setting, bits);
        RUN run = make(c.type, 333);
        std::string expected;
        for (const char* p = c.calls; *p != '\0'; p = std::strchr(p, ')') + 1)
            expected += line(c.type, "select_with_flag" + std::string(p, std::strchr(p, ')') + 1));
        EXPECT_EQ(atom_writes(run, a, 2, 333), expected) << c.type;
    }
    // The ATT and auxiliary vectors hold one bit, written as the value.
    CDB_ATOM_NODE* att = atom(699, "att");
    ZTL_BOOL_VECTOR one;
    one.resize(1);
    one.set(0);
    settings.set_bitvec(att->get_id(), 3900, one);
    RUN att_run = make(2802, 348);
    EXPECT_EQ(atom_writes(att_run, att, 4, 348), line(2802, "select(4, 1)"));
    ZTL_BOOL_VECTOR two;
    two.resize(2);
    settings.set_bitvec(att->get_id(), 3900, two);
    EXPECT_INTERNAL_ERROR(atom_writes(att_run, att, 4, 348), "bitvec_size == 1", TAG);
}

TEST_F(ASMGX_28NM_GROUPS_TEST, AttEnumGroupOwnsTheHolderTheFactoryMadeAndKeepsItsLastValue) {
    open_velmorv();
    mem_reset_tracking();
    {
        RUN run = make(2811, 348);
        EXPECT_EQ(mem_allocation_count("ZTL_ENUM_TYPE"), 1);
        CDB_ATOM_NODE* a = atom(699, "a");
        settings.set_enum(a->get_id(), 12166, 3);
        EXPECT_EQ(atom_writes(run, a, 1, 348), line(2811, "select(1, 3)"));
        EXPECT_EQ(atom_writes(run, a, 2, 348), line(2811, "select(2, 3)"));
    }
    EXPECT_EQ(mem_live_count("ZTL_ENUM_TYPE"), 0);
    // A holder that could not be made leaves the group without one, which its first atom reports.
    mem_fail_next_allocation();
    RUN bare = make(2811, 348);
    EXPECT_INTERNAL_ERROR(atom_writes(bare, atom(699, "b"), 1, 348), "m_enum_base != NULL", TAG);
}

TEST_F(ASMGX_28NM_GROUPS_TEST, EnumIntBoolAndTextGroupsSubscribeToTheEndWhenNetlistFactsAreNullOrPrewired) {
    open_velmorv();
    ASMCC_NETLIST_FAQ not_prewired{ASMCC_SOURCE_NETLIST_TYPE(0), false, false, false, false};
    struct CASE {
        int type, block_type;
        int with_null, with_prewired, without;
    };
    const CASE cases[] = {{2881, 306, 1, 1, 0}, {3064, 311, 1, 1, 0}, {2879, 306, 1, 1, 0},
                          {3089, 311, 1, 1, 0}, {2880, 306, 0, 0, 0}, {3001, 309, 0, 0, 0},
                          {2811, 348, 0, 0, 0}, {4458, 442, 0, 0, 0}};
    for (const CASE& c : cases) {
        RUN run = make(c.type, c.block_type);
        ASM_MODEL::s_netlist_faq = nullptr;
        EXPECT_EQ(run.group->query_end_of_phase(), c.with_null) << c.type;
        ASM_MODEL::s_netlist_faq = &prewired;
        EXPECT_EQ(run.group->query_end_of_phase(), c.with_prewired) << c.type;
        ASM_MODEL::s_netlist_faq = &not_prewired;
        EXPECT_EQ(run.group->query_end_of_phase(), c.without) << c.type;
        EXPECT_EQ(run.group->query_atom(), 1);
    }
}

TEST_F(ASMGX_28NM_GROUPS_TEST, TextGroupWritesTheUserTextAndRefusesANumberWithoutOne) {
    open_velmorv();
    RUN run = make(3089, 311);
    run.db->set_enum_name("pcie_100mhz", 0);
    CDB_ATOM_NODE* pll = atom(673, "cdr");
    settings.set_enum(pll->get_id(), 3515, 0);
    EXPECT_EQ(atom_writes(run, pll, 5, 311), line(3089, "select_by_enum_name(5, \"pcie_100mhz\")"));
    // A number the enum has no text for is the project's fault, refused by atom and setting name.
    settings.set_enum(pll->get_id(), 3515, 7);
    EXPECT_EQ(refusal_of([&] { atom_writes(run, pll, 5, 311); }),
              "transceiver atom \"cdr\" (id " + std::to_string(pll->get_id()) +
                  "): CGA_ENUM_PCIE_FREQ_CONTROL is 7, which is no value of CDB_PCIE_FREQ_CONTROL_ENUM");
}

TEST_F(ASMGX_28NM_GROUPS_TEST, AValueTooLargeForTheBitsIsRefusedByName) {
    open_velmorv();
    ASMDB_RECORDING_ARCH_GROUP db(ASMDB_ARCH_GROUP_TYPE(3064), ASMDB_ARCH_GROUP_BLOCK_TYPE(311));
    db.set_bit_layout(0, 2, true);
    std::unique_ptr<ASM_ARCH_GROUP> group(asmgx_search_for_arch_groups(&db, nullptr, nullptr));
    CDB_ATOM_NODE* pll = atom(673, "cdr");
    settings.set_int(pll->get_id(), 330, 9);
    ASM_MODEL::s_atom_asm_index = 0;
    ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(311);
    EXPECT_EQ(refusal_of([&] { group->process_atom(pll, streams); }),
              "transceiver atom \"cdr\" (id " + std::to_string(pll->get_id()) +
                  "): CGA_INT_REF_CLK_DIV is 9, which its configuration bits cannot hold");
}

// ---- the rules that ask the model ----

// The reference-clock select of channel 1 (0 for a pin of its own triplet, else its value).
TEST_F(ASMGX_28NM_GROUPS_TEST, ReferenceClockSelectWritesZeroForAPinOfItsOwnTriplet) {
    make_bank(48, 2, 1, 412);
    data->add_element(DEV_ELEMENT_ENUM(E_PLACE));
    for (const TRIPLET& t : triplets)
        for (int ch = 0; ch < 3; ++ch)
            record(t.pma[ch])->subblock = "HSSI_PMA_CH" + std::to_string(ch);
    const ulong32 select_place = add(E_PLACE, 10, 2, 20, triplets[0].pma[1], 0);
    const ulong32 pin_here = add(E_PLACE, 10, 3, 21, triplets[0].pma[2], 0);
    const ulong32 pin_there = add(E_PLACE, 10, 12, 21, triplets[1].pma[2], 0);
    open_bank(48);
    model.reset(new ASMGX_VELMORV_MODEL);
    struct CASE {
        int value;
        bool cdr_flag;
        ulong32 pin;
        const char* call;
    };
    const CASE cases[] = {{5, false, pin_here, "select(2, 0)"},
                          {5, false, pin_there, "select(2, 5)"},
                          {5, true, pin_here, "select(2, 5)"},
                          {4, false, pin_here, "select(2, 4)"}};
    int n = 0;
    for (const CASE& c : cases) {
        const std::string k = std::to_string(n++);
        CDB_ATOM_NODE* select = place(695, "sel" + k, select_place);
        CDB_ATOM_NODE* cdr = atom(673, "cdr" + k);
        CDB_ATOM_NODE* divider = atom(712, "div" + k);
        CDB_ATOM_NODE* ibuf = place(6, "ibuf" + k, c.pin);
        atoms.connect(select, OP(4510), 0, cdr, IP(100), 0);
        atoms.connect(divider, OP(1), 0, select, IP(6685), 0);
        atoms.connect(ibuf, OP(1), 0, divider, IP(3259), 0);
        settings.set_enum(select->get_id(), 4934, c.value);
        settings.set_bool(cdr->get_id(), 575, c.cdr_flag);
        RUN run = make(3059, 311);
        EXPECT_EQ(atom_writes(run, select, 2, 311), line(3059, c.call)) << k;
    }
    // A select that feeds no CDR PLL.
    CDB_ATOM_NODE* lone = place(695, "lone", select_place);
    settings.set_enum(lone->get_id(), 4934, 5);
    RUN run = make(3059, 311);
    EXPECT_INTERNAL_ERROR(atom_writes(run, lone, 2, 311), "atom_iterm", TAG);
    atoms.connect(lone, OP(4510), 0, atom(6, "not_a_pll"), IP(1), 0);
    EXPECT_INTERNAL_ERROR(atom_writes(run, lone, 2, 311), "atom_iterm->get_my_node()->is_cdr_pll()", TAG);
}

// The analog-test-bus workaround: the LC PLL of channel 2 of a third triplet writes nothing per atom; the
// model's blocks take the workaround values at the end of the phase.
TEST_F(ASMGX_28NM_GROUPS_TEST, WorkaroundRowsSkipTheAtomAndWriteTheModelsValueAtTheEnd) {
    make_bank(48, 2, 1, 412);
    const std::vector<ulong32> lc = lc_pll_sites(0, 310);
    open_bank(48);
    model.reset(new ASMGX_VELMORV_MODEL);
    struct CASE {
        int type;
        CGA_DATA_KIND kind;
        int setting;
        const char* end;
    };
    const CASE cases[] = {{3076, CGA_KIND_ENUM, 174, "select(0, 6)"},
                          {3093, CGA_KIND_ENUM, 3513, "select(0, 12)"},
                          {3094, CGA_KIND_INT, 413, "select(0, 1)"},
                          {3063, CGA_KIND_BOOL, 581, "select(0, 0)"}};
    for (const CASE& c : cases) {
        const std::string k = std::to_string(c.type);
        CDB_ATOM_NODE* in_workaround = place(709, "lc_a" + k, lc[0]);
        CDB_ATOM_NODE* other = place(709, "lc_b" + k, lc[1]);
        for (CDB_ATOM_NODE* a : {in_workaround, other}) {
            if (c.kind == CGA_KIND_ENUM)
                settings.set_enum(a->get_id(), c.setting, 1);
            else if (c.kind == CGA_KIND_INT)
                settings.set_int(a->get_id(), c.setting, 1);
            else
                settings.set_bool(a->get_id(), c.setting, true);
        }
        RUN run = make(c.type, 310);
        EXPECT_EQ(atom_writes(run, in_workaround, 0, 310), "") << k;
        EXPECT_EQ(atom_writes(run, other, 1, 310), line(c.type, "select(1, 1)")) << k;
        EXPECT_EQ(end_writes(run), line(c.type, c.end)) << k;
    }
    // Base family 8 never takes the workaround.
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(8));
    RUN run = make(3076, 310);
    EXPECT_EQ(end_writes(run), "");
}

// A receive pin used as a reference clock: its channel's receiver buffer takes the model's texts and
// values at the end of the phase, after the atoms' own writes; a CMU PLL of that channel writes 1.
TEST_F(ASMGX_28NM_GROUPS_TEST, ReceiverBuffersOfAPinReferenceClockAreWrittenAtTheEnd) {
    make_bank(48, 1, 1, 412);
    data->add_element(DEV_ELEMENT_ENUM(E_PLACE));
    const ulong32 channel = triplets[0].pma[1];
    const ulong32 rx_buf = add(E_RX_BUF, 10, 2, 3, channel, 0);
    add(E_TX_CGB, 10, 2, 4, channel, 0);
    const ulong32 div_place = add(E_PLACE, 10, 2, 30, channel, 0);
    const ulong32 pll_place = add(E_PLACE, 10, 2, 31, channel, 0);
    chip.blocks[rx_buf] = {4, 309};
    open_bank(48);
    model.reset(new ASMGX_VELMORV_MODEL);
    CDB_ATOM_NODE* ibuf = atom(6, "ibuf");
    CDB_ATOM_NODE* divider = place(712, "div", div_place);
    atoms.connect(ibuf, OP(1), 0, divider, IP(3259), 0);
    settings.set_enum(divider->get_id(), 67, 2);
    model->process_atom(divider, streams);

    RUN text = make(2947, 309);
    const char* zero = astr_lookup_user_string("CDB_PM_RX_SD_DIAGNOSTIC_LOOPBACK_ENUM", 0);
    const char* one = astr_lookup_user_string("CDB_PM_RX_SD_DIAGNOSTIC_LOOPBACK_ENUM", 1);
    ASSERT_NE(zero, nullptr);
    ASSERT_NE(one, nullptr);
    text.db->set_enum_name(zero, 0);
    text.db->set_enum_name(one, 1);
    CDB_ATOM_NODE* buf = atom(700, "buf");
    settings.set_enum(buf->get_id(), 4973, 1);
    EXPECT_EQ(atom_writes(text, buf, 3, 309),
              line(2947, "select_by_enum_name(3, \"" + std::string(one) + "\")"));
    EXPECT_EQ(end_writes(text), line(2947, "select_by_enum_name(4, \"" + std::string(zero) + "\")"));
    // 2940: the divider's coupling.
    RUN coupling = make(2940, 309);
    EXPECT_EQ(end_writes(coupling), line(2940, "select(4, 2)"));
    // A CMU PLL of the pin's channel writes 1 without its setting.
    CDB_ATOM_NODE* cmu = place(673, "cmu", pll_place);
    settings.set_enum(cmu->get_id(), 35, 9);
    RUN cmu_run = make(3098, 311);
    EXPECT_EQ(atom_writes(cmu_run, cmu, 1, 311), line(3098, "select(1, 1)"));
}

TEST_F(ASMGX_28NM_GROUPS_TEST, ModeOfAReceiveAttAtomIsAlsoWrittenAtItsTripletsPmaInterfaces) {
    make_bank(48, 1, 1, 412);
    const ulong32 rx_att = receive_att_site();
    open_bank(48);
    model.reset(new ASMGX_VELMORV_MODEL);
    CDB_ATOM_NODE* att = place(699, "att", rx_att);
    settings.set_uint(att->get_id(), 322, 3);
    RUN run = make(3155, 348);
    EXPECT_EQ(atom_writes(run, att, 1, 348),
              line(3155, "select(1, 3)") + line(3155, "select(7, 2)") + line(3155, "select(8, 2)"));
    // ... whatever the gate says.
    EXPECT_EQ(atom_writes(run, att, -1, 348), line(3155, "select(7, 2)") + line(3155, "select(8, 2)"));
}

// The lock-to-reference select takes the same receive ATT atom: it writes 1 at the PMA interfaces of the
// deserializer's triplet; an ATT receive buffer, whose site the model maps to no interface, writes nothing
// (it stopped the assembly on "vec_iter != m_rx_att_to_pma_map.end()" before).
TEST_F(ASMGX_28NM_GROUPS_TEST, LockToReferenceSelectWritesAtTheTripletOfAReceiveAttDeserializerOnly) {
    make_bank(48, 1, 1, 412);
    const ulong32 rx_att = receive_att_site();
    open_bank(48);
    model.reset(new ASMGX_VELMORV_MODEL);
    CDB_ATOM_NODE* deser = place(699, "att", rx_att);
    CDB_ATOM_NODE* buffer = place(3116, "att_buf", rx_att);
    RUN run = make(3160, 348);
    EXPECT_EQ(atom_writes(run, deser, -1, 0), line(3160, "select(7, 1)") + line(3160, "select(8, 1)"));
    EXPECT_EQ(atom_writes(run, buffer, -1, 0), "");
    RUN other = make(3160, 331);
    EXPECT_EQ(atom_writes(other, deser, -1, 0), "");
}

// ---- the core-interface port groups ----

TEST_F(ASMGX_28NM_GROUPS_TEST, Su5InterfaceInputsByTypeIdAndTheInversionOfAConnectedInput) {
    open_velmorv();
    struct CASE {
        int type, port;
    };
    const CASE cases[] = {{3240, 6839}, {3241, 6844}, {3267, 6833}, {3279, 6645}, {3280, 6472}, {3281, 6647}};
    for (const CASE& c : cases) {
        const std::string k = std::to_string(c.type);
        CDB_ATOM_NODE* pcs = atom(703, "pcs" + k);
        atoms.connect(atom(1, "core" + k), OP(1), 0, pcs, IP(c.port), 2);
        atoms.set_inverted(pcs, IP(c.port), 2);
        chip.atom_blocks[pcs] = {6, 313};
        RUN run = make(c.type, 313, 2);
        EXPECT_EQ(atom_writes(run, pcs, -1, 0), std::to_string(c.type) + "/2 select(6, 1)\n") << k;
    }
    // The inversion: a constant against the port's default level, else the signal's inversion.
    struct INVERSION {
        bool vcc, default_high, inverted_signal;
        const char* call;
    };
    const INVERSION inversions[] = {{false, false, false, "select(3, 0)"},
                                    {false, true, false, "select(3, 1)"},
                                    {true, true, false, "select(3, 0)"},
                                    {false, false, true, "select(3, 1)"}};
    int n = 0;
    for (const INVERSION& c : inversions) {
        CDB_ATOM_NODE* aux = atom(703, "aux" + std::to_string(n++));
        aux->set_port_answer(IP(6680), CDB_ATOM_PORT_DEFAULT_HIGH, c.default_high);
        if (c.inverted_signal) {
            atoms.connect(atom(1, "src" + std::to_string(n)), OP(1), 0, aux, IP(6680), 0);
            atoms.set_inverted(aux, IP(6680), 0);
        } else if (c.vcc)
            atoms.tie_vcc(aux, IP(6680), 0);
        else
            atoms.tie_gnd(aux, IP(6680), 0);
        RUN run = make(3198, 442);
        EXPECT_EQ(atom_writes(run, aux, 3, 442), line(3198, c.call)) << n;
        EXPECT_EQ(atom_writes(run, aux, 3, 443), "") << n;
    }
}

// A database index of -1 names no input of the resolved block: nothing is written (the input index would
// otherwise be read as 65535).
TEST_F(ASMGX_28NM_GROUPS_TEST, InterfaceIndexMinusOneNamesNoInputAndWritesNothing) {
    open_velmorv();
    CDB_ATOM_NODE* pcs = atom(703, "pcs");
    atoms.tie_vcc(pcs, IP(6641), 65535);
    atoms.tie_vcc(pcs, IP(6641), 0);
    chip.atom_blocks[pcs] = {2, 313};
    RUN unindexed = make(3174, 313, -1);
    EXPECT_EQ(atom_writes(unindexed, pcs, -1, 0), "");
    RUN indexed = make(3174, 313, 0);
    EXPECT_EQ(atom_writes(indexed, pcs, -1, 0), "3174/0 select(2, 1)\n");
    // The groups of the current atom read input 0 for an index of -1.
    CDB_ATOM_NODE* pll = atom(673, "pll");
    atoms.tie_vcc(pll, IP(5883), 0);
    RUN pma3 = make(3176, 311, -1);
    EXPECT_EQ(atom_writes(pma3, pll, 4, 311), line(3176, "select(4, 1)"));
}

TEST_F(ASMGX_28NM_GROUPS_TEST, Su5SerializerClockOfASixTripletBankShiftsItsIndex) {
    make_bank(8, 1, 1, 48);
    open_bank(8, 8);
    make_current_device();
    RUN run = make(3235, 307);
    CDB_ATOM_NODE* ser = atom(707, "ser");
    atoms.tie_vcc(ser, IP(6310), 0);
    settings.set_bool(ser->get_id(), 610, true);
    for (const auto& c : {std::make_pair(4, "select(1, 1)"), std::make_pair(10, "select(10, 1)"),
                          std::make_pair(13, "select(7, 1)")})
        EXPECT_EQ(atom_writes(run, ser, c.first, 307), line(3235, c.second)) << c.first;
    EXPECT_INTERNAL_ERROR(atom_writes(run, ser, 2, 307), "mux_index >= 0", TAG);
    settings.set_bool(ser->get_id(), 610, false);
    EXPECT_EQ(atom_writes(run, ser, 4, 307), "");
    // An input fed neither from core routing nor from a constant writes nothing.
    CDB_ATOM_NODE* pll = atom(673, "pll");
    route(pll, 5877, 50);
    RUN reset = make(3224, 311);
    EXPECT_EQ(atom_writes(reset, pll, 4, 311), "");
}

TEST_F(ASMGX_28NM_GROUPS_TEST, CoreOrPcsSelectAndTheAttChannelsOfItsLocation) {
    make_bank(48, 1, 1, 412);
    const ulong32 rx_att = receive_att_site();
    open_bank(48);
    model.reset(new ASMGX_VELMORV_MODEL);
    make_current_device();
    // An input not fed from core routing selects the PCS (0).
    CDB_ATOM_NODE* pll = atom(673, "pll");
    route(pll, 5877, 50);
    RUN select = make(3148, 311);
    EXPECT_EQ(atom_writes(select, pll, 5, 311), line(3148, "select(5, 0)"));
    CDB_ATOM_NODE* fed = atom(673, "fed");
    route(fed, 5877, 786);
    EXPECT_EQ(atom_writes(select, fed, 5, 311), line(3148, "select(5, 1)"));
    // An ATT atom writes 1 (3148) at the PMA interfaces of its location; 3150 writes nothing there.
    CDB_ATOM_NODE* att = place(691, "att", rx_att);
    RUN att_select = make(3148, 347);
    EXPECT_EQ(atom_writes(att_select, att, -1, 0), line(3148, "select(7, 1)") + line(3148, "select(8, 1)"));
    RUN other = make(3150, 347);
    EXPECT_EQ(atom_writes(other, att, -1, 0), "");
}

} // namespace

namespace {

// Every setting-text group of the shipped assembler database names a setting for every text of its enum:
// a value the project may give always selects a setting.
TEST(ASMGX_28NM_DATA, SettingTextGroupsOfTheShippedDatabaseNameEveryTextOfTheirEnum) {
    std::string error;
    const std::unique_ptr<ASMDB_DEVICE_DB> db =
        ASMDB_DEVICE_DB::read_folder(asmdb_default_folder(), 48, "VL50GX", &error);
    ASSERT_NE(db, nullptr) << error;
    int groups = 0;
    for (const ASMDB_ARCH_GROUP_RECORD& record : db->get_arch_groups()) {
        const char* enum_type = asmgx_setting_text_enum_type(static_cast<int>(record.type));
        if (enum_type == nullptr)
            continue;
        ++groups;
        for (int value = 0; value < 256; ++value) {
            const char* text = astr_lookup_user_string(enum_type, value);
            if (text == nullptr)
                continue;
            EXPECT_NE(std::find_if(record.names.begin(), record.names.end(),
                                   [&](const auto& name) { return name.first == text; }),
                      record.names.end())
                << record.type << "/" << record.block_type << " names no setting \"" << text << "\"";
        }
    }
    EXPECT_GT(groups, 0);
}

} // namespace

namespace {

// Every ATT value group gets its setting from the factory (and the enum group the enum type of its holder).
TEST(ASMGX_28NM_DATA, EveryAttValueTypeCarriesItsSettingId) {
    int types = 0;
    for (const ASMGX_FACTORY_ROW& row : asmgx_factory_rows()) {
        const std::string name = row.name;
        if (name.rfind("ASMGX_PM_ATT_CGA_", 0) != 0)
            continue;
        for (int type = row.first; type <= row.last; ++type, ++types) {
            const ASMGX_FACTORY_ARGUMENTS args = asmgx_factory_arguments(type);
            EXPECT_GE(args.setting_id, 0) << type;
            EXPECT_EQ(args.value_type != nullptr, name == "ASMGX_PM_ATT_CGA_ENUM_TO_ENUM") << type;
        }
    }
    EXPECT_EQ(types, 87);
}

} // namespace

namespace {

// The bank's value groups whose settings the module requires of every atom of a kind are the groups the
// shipped VL50GX data lists at that kind's blocks: a row no block lists asks the projects for a setting
// nothing reads, and a row of another class would require the wrong kind of setting.
TEST(ASMGX_28NM_DATA, TheRequiredBankRowsAreTheGroupsVl50gxListsAtTheirBlocks) {
    std::string error;
    const std::unique_ptr<ASMDB_DEVICE_DB> db =
        ASMDB_DEVICE_DB::read_folder(asmdb_default_folder(), 48, "VL50GX", &error);
    ASSERT_NE(db, nullptr) << error;
    for (const ASMGX_28NM_BANK_ROWS& rows : asmgx_28nm_bank_rows()) {
        EXPECT_EQ(rows.family, 48) << rows.class_name;
        for (int type : rows.types) {
            const ASMGX_FACTORY_ROW* row = asmgx_factory_row(type);
            ASSERT_NE(row, nullptr) << type;
            EXPECT_STREQ(row->name, rows.class_name) << type;
            const bool listed = std::any_of(
                db->get_arch_groups().begin(), db->get_arch_groups().end(), [&](const auto& record) {
                    return static_cast<int>(record.type) == type &&
                           std::find(rows.block_types.begin(), rows.block_types.end(),
                                     static_cast<int>(record.block_type)) != rows.block_types.end();
                });
            EXPECT_TRUE(listed) << rows.class_name << " " << type << " is listed at none of its blocks";
        }
    }
}

} // namespace
