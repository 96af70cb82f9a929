// The VL5 DSP block's LEIM and row-clock groups: one DSP atom in block 1 of a family-48 device, whose
// mapped input is routed through a chain of routing elements; the groups find the element at their index
// and select the one that drives it.
#include "asmcc_u2b_model_export.h"
#include "asmmac_factory_export.h"
#include "asmmac_vl5.h"
#include "asm_module_test.h"
#include "bitsbase/asmdb_arch_group.h"
#include "blockcontent/u2b_bcm_content.h"

#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

const char* const TAG = "ASMMAC";
const auto DSP = ASMDB_ARCH_GROUP_BLOCK_TYPE(41);
constexpr int LEIM = 2748;
constexpr int ROWCLK = 77;
constexpr long32 BLOCK = 1;
constexpr long32 G = 2; // the group index: the physical port's place in the block
// The DSP atom's logical input that the physical port maps to.
const auto DATA_A = DB_INPUT_PORT_TYPE(12);

// A content model whose records the test gives.
class CONTENT_MODEL : public ASMCC_U2B_CONTENT_MODEL {
public:
    CONTENT_MODEL() : ASMCC_U2B_CONTENT_MODEL(ASMDB_ARCH_GROUP_BLOCK_TYPE(41)) {}
    ~CONTENT_MODEL() override {
        for (auto& entry : m_u2b_bcm_data)
            delete entry.second;
    }
    void process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&) override {}
    void put(ulong32 block, CDB_ATOM_NODE* bcm, U2B_MAPPING_DATA* mapping) {
        delete m_u2b_bcm_data[block];
        auto* content = new U2B_BCM_CONTENT;
        content->m_bcms.push_back(bcm);
        content->mapping = mapping;
        m_u2b_bcm_data[block] = content;
    }
};

class Vl5DspGroups : public zen_test::ASM_MODULE_TEST {
protected:
    void SetUp() override {
        zen_test::ASM_MODULE_TEST::SetUp();
        make_device(48, "VL40");
        open_device(48);
        load_dirt(block_table_json({}));
        register_context(48);
        ASM_MODEL::s_atom_block_type = DSP;
        ASM_MODEL::s_atom_asm_index = BLOCK;
    }
    void TearDown() override {
        ASM_MODEL::register_asm_block_model(nullptr, DSP);
        ASM_MODEL::s_atom_block_type = BLOCK_NO_TYPE;
        ASM_MODEL::s_atom_asm_index = -1;
        release_context();
        zen_test::ASM_MODULE_TEST::TearDown();
    }

    // A routing element of the type at place `index` of its block.
    CDB_RE_NODE* element(CDB_RE_NETLIST_BUILDER& builder, int type, long32 index) {
        const ulong32 gid = m_next_gid++;
        data->add_gid(gid, DEV_ELEMENT_ENUM(7))->location.set_location(DEV_LOCATION_INDEX, index);
        return builder.add_node(type, gid);
    }

    // The group of the type at index G, one setting bit a value, 16 values a block.
    static std::unique_ptr<ASMDB_ARCH_GROUP_BASE> db_group(int type) {
        auto group = std::make_unique<ASMDB_ARCH_GROUP_BASE>(ASMDB_ARCH_GROUP_TYPE(type), DSP, G);
        group->set_bit_layout(0, 16);
        return group;
    }

    static std::unique_ptr<ASM_ARCH_GROUP> make(const ASMDB_ARCH_GROUP_BASE& group) {
        return std::unique_ptr<ASM_ARCH_GROUP>(asmmac_search_for_arch_groups(&group, nullptr, nullptr, nullptr));
    }

    static int physical_port(int type) { return type == LEIM ? 8334 : 3714; }
};

TEST_F(Vl5DspGroups, FactoryBuildsBothGroupsWithoutAMacModelAndTheyWorkOnAtoms) {
    for (const auto& expected : {std::make_pair(LEIM, "ASMMAC_VL5_DSP_LEIM"),
                                 std::make_pair(ROWCLK, "ASMMAC_VL5_DSP_ROWCLK")}) {
        SCOPED_TRACE(expected.second);
        const auto group = db_group(expected.first);
        std::unique_ptr<ASM_ARCH_GROUP> made = make(*group);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(std::string(typeid(*made).name()), std::to_string(std::strlen(expected.second)) + expected.second);
        EXPECT_EQ(made->query_atom(), 1);
        EXPECT_EQ(made->query_beginning_of_phase() + made->query_routing_element() + made->query_end_of_phase(),
                  0);
    }
    for (int type : {76, 78, 2747, 2749})
        EXPECT_EQ(make(*db_group(type)), nullptr) << type;
}

// The walk from the DSP atom's mapped input upstream, for both groups: the chain runs from the element
// that drives the rest to the one beside the atom, as (routing type, place in the block).
TEST_F(Vl5DspGroups, WalkSelectsTheDriverOfTheElementAtTheGroupIndex) {
    enum INPUT { ROUTED, UNCONNECTED, CONSTANT };
    struct CASE {
        const char* name;
        int type;
        std::vector<std::pair<int, long32>> chain;
        int mapped;   // how many logical ports the physical port has
        INPUT input;
        int written;  // the selected setting; -1: nothing written
        const char* error;
    };
    const char* const LEIM_MISMATCH = "U2B leim mapping does not match RE netlist";
    const char* const ROWCLK_MISMATCH = "U2B rowclk mapping does not match RE netlist";
    const char* const UNEXPECTED = "Unexpected CDB_RE type for DSP input";
    const CASE cases[] = {
        {"LEIM through 598 and 1282 to a 608 at g", LEIM, {{191, 5}, {608, G}, {598, 0}, {1282, 1}}, 1, ROUTED, 5,
         nullptr},
        {"LEIM straight from a 445 at g", LEIM, {{191, 7}, {445, G}}, 1, ROUTED, 7, nullptr},
        {"LEIM through 602 and 1482", LEIM, {{191, 3}, {445, G}, {602, 4}, {1482, 9}}, 1, ROUTED, 3, nullptr},
        {"LEIM at a 445 of another place", LEIM, {{191, 5}, {445, G + 1}, {598, 0}}, 1, ROUTED, -1, LEIM_MISMATCH},
        {"LEIM meeting another type", LEIM, {{191, 5}, {608, G}, {700, 0}}, 1, ROUTED, -1, UNEXPECTED},
        {"LEIM does not stop at a row-clock 600", LEIM, {{191, 5}, {600, G}}, 1, ROUTED, -1, UNEXPECTED},
        {"LEIM driven by no LAB line", LEIM, {{222, 5}, {608, G}}, 1, ROUTED, -1,
         "re_type == CDB_RE_KRN_LAB_LINE_ENUM"},
        {"LEIM stop element without an input", LEIM, {{608, G}}, 1, ROUTED, -1, "re_iterm != NULL"},
        {"LEIM routed in the atoms only", LEIM, {}, 1, ROUTED, -1, "re_oterm != NULL"},
        {"LEIM of no logical port", LEIM, {{191, 5}, {608, G}}, 0, ROUTED, -1, nullptr},
        {"LEIM of two logical ports", LEIM, {{191, 5}, {608, G}}, 2, ROUTED, -1, nullptr},
        {"LEIM unconnected", LEIM, {}, 1, UNCONNECTED, -1, nullptr},
        {"LEIM tied to a constant", LEIM, {}, 1, CONSTANT, -1, nullptr},
        {"ROWCLK through a 601 behind its 600", ROWCLK, {{222, 6}, {601, 1}, {600, G}, {598, 0}}, 1, ROUTED, 6,
         nullptr},
        {"ROWCLK with its 600 fed by the clock buffer", ROWCLK, {{222, 4}, {600, G}}, 1, ROUTED, 4, nullptr},
        {"ROWCLK with a LAB line behind its 601", ROWCLK, {{191, 4}, {601, 1}, {600, G}}, 1, ROUTED, -1,
         "re_type == CDB_RE_BLK_CLK_BUF_ENUM"},
        {"ROWCLK 601 without an input", ROWCLK, {{601, 1}, {600, G}}, 1, ROUTED, -1, "re_iterm != NULL"},
        {"ROWCLK passes 601 once only", ROWCLK, {{222, 4}, {601, 2}, {601, 1}, {600, G}}, 1, ROUTED, -1,
         "re_type == CDB_RE_BLK_CLK_BUF_ENUM"},
        {"ROWCLK at a 600 of another place", ROWCLK, {{222, 4}, {600, 0}}, 1, ROUTED, -1, ROWCLK_MISMATCH},
        {"ROWCLK does not stop at a LEIM 608", ROWCLK, {{222, 4}, {608, G}}, 1, ROUTED, -1, UNEXPECTED},
        {"ROWCLK of two logical ports", ROWCLK, {{222, 4}, {600, G}}, 2, ROUTED, -1, nullptr},
        {"ROWCLK tied to a constant", ROWCLK, {}, 1, CONSTANT, -1, nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        CDB_ATOM_NETLIST atom_netlist;
        CDB_ATOM_NETLIST_BUILDER atom_builder(atom_netlist);
        CDB_RE_NETLIST routing;
        CDB_RE_NETLIST_BUILDER builder(routing);
        CDB_ATOM_NODE* dsp = atom_builder.add_atom(12, "dsp");
        CDB_ATOM_ITERM* iterm = nullptr;
        if (c.input == ROUTED) {
            CDB_ATOM_NODE* source = atom_builder.add_atom(2, "source");
            iterm = atom_builder.connect(source, DB_OUTPUT_PORT_TYPE(3), 0, dsp, DATA_A, 0);
            builder.add_node(1, m_next_gid++, source);
        } else if (c.input == CONSTANT) {
            iterm = atom_builder.tie_vcc(dsp, DATA_A, 0);
        } else {
            iterm = dsp->add_input_term(DATA_A, 0);
        }
        CDB_RE_NODE* dsp_re = builder.add_node(1, m_next_gid++, dsp);
        builder.input(dsp_re, iterm->get_port_index(), DATA_A);
        std::vector<CDB_RE_NODE*> chain;
        for (const auto& e : c.chain)
            chain.push_back(element(builder, e.first, e.second));
        if (!chain.empty()) {
            builder.connect_chain(chain);
            builder.connect(chain.back(), dsp_re, iterm->get_port_index());
        }

        CDB_ATOM_NODE* bcm = atom_builder.add_atom(2840, "bcm");
        U2B_MAPPING_DATA mapping;
        const U2B_PORT physical(bcm->get_id(), DB_INPUT_PORT_TYPE(physical_port(c.type)), G);
        for (int k = 0; k < c.mapped; ++k)
            mapping.add_mapping(physical, U2B_PORT(dsp->get_id(), DB_INPUT_PORT_TYPE(12 + k), 0));
        CONTENT_MODEL model;
        model.put(BLOCK, bcm, &mapping);
        ASM_MODEL::register_asm_block_model(&model, DSP);

        const auto group = db_group(c.type);
        std::unique_ptr<ASM_ARCH_GROUP> made = make(*group);
        ASMDB_SETTING_STREAMS out;
        if (c.error != nullptr) {
            EXPECT_INTERNAL_ERROR(made->process_atom(dsp, out), c.error, TAG);
        } else {
            made->process_atom(dsp, out);
            if (c.written < 0) {
                EXPECT_TRUE(out.get_bit_settings().empty());
            } else {
                ASSERT_EQ(out.get_bit_settings().size(), 1u);
                EXPECT_EQ(out.get_bit_settings()[0], group->get_setting_bit(BLOCK, c.written));
            }
        }
        ASM_MODEL::register_asm_block_model(nullptr, DSP);
    }
}

// The decided answer to an unconnected row-clock input: the row-clock group tests only for a constant tie
// before it walks, so an input term without a driver would stop inside the walk; it is skipped like an
// unconnected LEIM input, writing nothing. (A mapped input the design does not connect at all has no term
// and is refused before the groups: dsp_examples.tcl.)
TEST_F(Vl5DspGroups, UnconnectedRowClockIsSkippedNotStoppedInTheWalk) {
    CDB_ATOM_NODE* dsp = atoms.add_atom(12, "dsp");
    CDB_ATOM_ITERM* iterm = dsp->add_input_term(DATA_A, 0);
    CDB_RE_NODE* dsp_re = re.add_node(1, m_next_gid++, dsp);
    re.input(dsp_re, iterm->get_port_index(), DATA_A); // a routing input without a driver
    CDB_ATOM_NODE* bcm = atoms.add_atom(2840, "bcm");
    U2B_MAPPING_DATA mapping;
    mapping.add_mapping(U2B_PORT(bcm->get_id(), DB_INPUT_PORT_TYPE(3714), G), U2B_PORT(dsp->get_id(), DATA_A, 0));
    CONTENT_MODEL model;
    model.put(BLOCK, bcm, &mapping);
    ASM_MODEL::register_asm_block_model(&model, DSP);
    EXPECT_TRUE(asmmac_vl5_rowclk_row().skips_unconnected);
    const auto group = db_group(ROWCLK);
    make(*group)->process_atom(dsp, streams);
    EXPECT_TRUE(streams.get_bit_settings().empty());
}

// What stops before the walk, and what is ignored: another block type (even without a block model), a
// block model of another kind, a mapping to an input the atom lacks, a record without a mapping.
TEST_F(Vl5DspGroups, BlockModelAndMappedInputAreCheckedBeforeTheWalk) {
    CDB_ATOM_NODE* dsp = atoms.add_atom(12, "dsp");
    const auto group = db_group(LEIM);
    std::unique_ptr<ASM_ARCH_GROUP> leim = make(*group);

    ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(18);
    leim->process_atom(dsp, streams);
    EXPECT_TRUE(streams.get_bit_settings().empty());
    ASM_MODEL::s_atom_block_type = DSP;
    EXPECT_INTERNAL_ERROR(leim->process_atom(dsp, streams), "asm_model != NULL", TAG);
    ASM_MODEL not_content;
    ASM_MODEL::register_asm_block_model(&not_content, DSP);
    EXPECT_INTERNAL_ERROR(leim->process_atom(dsp, streams), "u2b_model != NULL", TAG);

    CDB_ATOM_NODE* bcm = atoms.add_atom(2840, "bcm");
    U2B_MAPPING_DATA mapping;
    mapping.add_mapping(U2B_PORT(bcm->get_id(), DB_INPUT_PORT_TYPE(8334), G), U2B_PORT(dsp->get_id(), DATA_A, 3));
    CONTENT_MODEL model;
    model.put(BLOCK, bcm, &mapping);
    ASM_MODEL::register_asm_block_model(&model, DSP);
    EXPECT_INTERNAL_ERROR(leim->process_atom(dsp, streams), "atom_iterm != NULL", TAG);
    model.put(BLOCK, bcm, nullptr);
    leim->process_atom(dsp, streams);
    EXPECT_TRUE(streams.get_bit_settings().empty());
}

} // namespace
