#include "asmcc_u2b_model_export.h"

#include "asmcc_context_fixture.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_arch_group.h"
#include "ztl_bool_vector_sys.h"

#include <memory>

namespace {

using asmcc_test::CONTEXT_TEST;
const char* const TAG = "ASMCC";
const auto DSP = ASMDB_ARCH_GROUP_BLOCK_TYPE(41);

TEST_F(CONTEXT_TEST, HardBlockFactoryTakesOnlyItsThreeArchGroupTypes) {
    for (int type : {2744, 2745, 2746, 2747, 2748, 2754}) {
        ASMDB_ARCH_GROUP_BASE group(ASMDB_ARCH_GROUP_TYPE(type), DSP, 0);
        std::unique_ptr<ASM_ARCH_GROUP> made(asm_search_for_u2b_arch_groups(&group, nullptr, nullptr));
        EXPECT_EQ(made != nullptr, type >= 2745 && type <= 2747) << type;
        if (made != nullptr) {
            EXPECT_EQ(made->query_end_of_phase(), 1);
        }
    }
    EXPECT_EQ(asm_search_for_u2b_arch_groups(nullptr, nullptr, nullptr), nullptr);
    EXPECT_TRUE(ASM_GENERIC_U2B_ARCH_GROUP::m_is_initialized);
}

TEST_F(CONTEXT_TEST, GenericGroupWritesEachCollectedBlockFromItsAtom) {
    CGA_INTERFACE* cga = ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(6));
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER builder(netlist);
    CDB_ATOM_NODE* bcm = new CDB_ATOM_NODE(CDB_ATOM_TYPE(2840), "bcm");
    cga->set_enum_data(bcm, CGA_ENUM_DATA_ENUM(35), 9);
    ZTL_BOOL_VECTOR flags;
    flags.resize(3);
    flags.set(1);
    cga->set_bitvec_data(bcm, CGA_BITVEC_DATA_ENUM(0), flags);
    CDB_ATOM_NODE* trigger = builder.add_atom(1, "lc");

    ASMCC_U2B_MODEL_DUMMY model(DSP, bcm);
    EXPECT_EQ(model.query_atom(), 1);
    ASMDB_SETTING_STREAMS streams;
    ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(18);
    ASM_MODEL::s_atom_asm_index = 0;
    model.process_atom(trigger, streams); // another block type: nothing collected
    ASM_MODEL::s_atom_block_type = DSP;
    for (long32 index : {3, 1, 3}) {
        ASM_MODEL::s_atom_asm_index = index;
        model.process_atom(trigger, streams);
    }
    EXPECT_EQ(model.get_bcm_atom(1), bcm);
    EXPECT_EQ(model.get_u2b_port_mapping(3), nullptr);
    EXPECT_INTERNAL_ERROR(model.get_bcm_atom(0), "iter != m_u2b_bcm_data.end()", TAG);
    EXPECT_INTERNAL_ERROR(model.get_u2b_port_mapping(0), "iter != m_u2b_bcm_data.end()", TAG);

    ASMDB_ARCH_GROUP_BASE enum_group(ASMDB_ARCH_GROUP_TYPE(2745), DSP, -1);
    enum_group.set_setting_name(1, "CGA_ENUM_PLL_TYPE");
    enum_group.set_setting_name(3, "CGA_ENUM_PLL_TYPE");
    std::unique_ptr<ASM_ARCH_GROUP> group(asm_search_for_u2b_arch_groups(&enum_group, nullptr, nullptr));
    EXPECT_INTERNAL_ERROR(group->process_end_of_phase(streams), "asm_model != NULL", TAG);
    ASM_MODEL not_content;
    ASM_MODEL::register_asm_block_model(&not_content, DSP);
    EXPECT_INTERNAL_ERROR(group->process_end_of_phase(streams), "u2b_model != NULL", TAG);
    ASM_MODEL::register_asm_block_model(&model, DSP);
    group->process_end_of_phase(streams);
    // One enum selection per collected block, in ascending block index.
    ASSERT_EQ(streams.get_bit_settings().size(), 2u);
    EXPECT_EQ(streams.get_bit_settings()[0], enum_group.get_setting_bit(1, 9));
    EXPECT_EQ(streams.get_bit_settings()[1], enum_group.get_setting_bit(3, 9));

    ASMDB_ARCH_GROUP_BASE bits_group(ASMDB_ARCH_GROUP_TYPE(2746), DSP, -1);
    bits_group.set_setting_name(1, "CGA_BITVEC_RAM_FLAGS");
    bits_group.set_setting_name(3, "NOT_A_SETTING");
    std::unique_ptr<ASM_ARCH_GROUP> bits(asm_search_for_u2b_arch_groups(&bits_group, nullptr, nullptr));
    ASMDB_SETTING_STREAMS bit_streams;
    EXPECT_INTERNAL_ERROR(bits->process_end_of_phase(bit_streams), "Unexpected CGA type!", TAG);
    // Block 1 wrote one selection per bit position before block 3 stopped.
    ASSERT_EQ(bit_streams.get_bit_settings().size(), 3u);
    EXPECT_EQ(bit_streams.get_bit_settings()[1].addr, bits_group.get_setting_bit(1, 1).addr);
    EXPECT_EQ(bit_streams.get_bit_settings()[1].value, 1);
    EXPECT_EQ(bit_streams.get_bit_settings()[0].value, 0);
    ASM_MODEL::s_asm_block_model_map.clear();
}

} // namespace
