#include "asmcc_u2b_model_export.h"

#include "asmcc_context_fixture.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_translator.h"
#include "blockcfgdb/u2b_config_db.h"
#include "blockcontent/u2b_bcm_content.h"
#include "ztl_bool_vector_sys.h"
#include "ztl_enum_sys.h"

#include <iterator>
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

// The current atom of the phase: its block type and index.
void at_block(ASMDB_ARCH_GROUP_BLOCK_TYPE type, long32 index) {
    ASM_MODEL::s_atom_block_type = type;
    ASM_MODEL::s_atom_asm_index = index;
}

TEST_F(CONTEXT_TEST, TranslatorModelWithoutConfigurationConvertsEachAtomAndTheLaterReplacesTheEarlier) {
    ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(6));
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER builder(netlist);
    CDB_ATOM_NODE* first = builder.add_atom(1, "mac_a");
    CDB_ATOM_NODE* second = builder.add_atom(1, "mac_b");
    ASMDB_SETTING_STREAMS streams;
    ASMCC_U2B_MODEL model(DSP, nullptr);
    EXPECT_EQ(model.query_atom(), 1);
    at_block(ASMDB_ARCH_GROUP_BLOCK_TYPE(18), 2);
    model.process_atom(first, streams); // another block type
    EXPECT_EQ(model.get_u2b_bcm_content_map_begin(), model.get_u2b_bcm_content_map_end());

    at_block(DSP, 2);
    model.process_atom(first, streams);
    CDB_ATOM_NODE* converted = model.get_bcm_atom(2);
    ASSERT_NE(converted, nullptr);
    EXPECT_TRUE(converted->is_bcm());
    EXPECT_EQ(converted->get_name(), "mac_a");
    model.process_atom(second, streams);
    EXPECT_EQ(model.get_bcm_atom(2)->get_name(), "mac_b");
    EXPECT_EQ(model.get_u2b_port_mapping(2), nullptr);
    EXPECT_EQ(std::distance(model.get_u2b_bcm_content_map_begin(), model.get_u2b_bcm_content_map_end()), 1);
    EXPECT_INTERNAL_ERROR(model.get_bcm_atom(0), "iter != m_u2b_bcm_data.end()", TAG);
}

// With a configuration database a block converts once, carries its configuration's settings and port
// mapping, and an atom that belongs elsewhere or to no configuration stops the run.
TEST_F(CONTEXT_TEST, TranslatorModelWithConfigurationConvertsEachBlockOnceAndChecksItsAtoms) {
    CGA_INTERFACE* cga = ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(6));
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER builder(netlist);
    CDB_ATOM_NODE* a = builder.add_atom(1, "mult_a");
    CDB_ATOM_NODE* b = builder.add_atom(1, "mult_b");
    CDB_ATOM_NODE* stray = builder.add_atom(1, "stray");
    U2B_CONFIG_DB db;
    U2B_CONFIG* config = db.add_config();
    db.add_atom(config, a);
    db.add_atom(config, b);
    config->set_enum_setting(35, 4);
    config->get_port_mapping()->add_mapping(U2B_PORT(0, DB_INPUT_PORT_TYPE(7), 0),
                                            U2B_PORT(0, DB_INPUT_PORT_TYPE(2), 1));
    ASMDB_SETTING_STREAMS streams;

    ASMCC_U2B_MODEL model(DSP, &db);
    at_block(DSP, 1);
    model.process_atom(a, streams);
    CDB_ATOM_NODE* bcm = model.get_bcm_atom(1);
    // A plain block-configuration atom, whose settings the generic group reads by their ids.
    EXPECT_TRUE(bcm->is_bcm());
    EXPECT_FALSE(bcm->is_generic());
    model.process_atom(b, streams); // the same block again: nothing converted
    EXPECT_EQ(model.get_bcm_atom(1), bcm);
    ZTL_ENUM_BASE value;
    ASSERT_TRUE(cga->get_enum_data(bcm, CGA_ENUM_DATA_ENUM(35), &value));
    EXPECT_EQ(value.get_int_value(), 4);
    int count = 0;
    const U2B_PORT logical = model.get_u2b_port_mapping(1)->get_physical_to_logical_mapping(
        U2B_PORT(bcm->get_id(), DB_INPUT_PORT_TYPE(7), 0), &count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(static_cast<int>(logical.get_db_input_port_type()), 2);
    EXPECT_EQ(logical.get_index(), 1);

    at_block(DSP, 3);
    EXPECT_INTERNAL_ERROR(model.process_atom(b, streams),
                          "(*block_index_atom_map_iter).second == (DWORD)s_atom_asm_index", TAG);
    EXPECT_INTERNAL_ERROR(model.process_atom(stray, streams),
                          "ASMCC_U2B_MODEL for the " + asmdb_get_user_string(DSP) +
                              " block has encounted an atom, named \"stray\", with a NULL config.",
                          TAG);
    // A block that lists an atom another block already converted.
    U2B_CONFIG* overlapping = db.add_config();
    db.add_atom(overlapping, stray);
    overlapping->add_atom(a);
    EXPECT_INTERNAL_ERROR(model.process_atom(stray, streams),
                          "block_index_atom_map_iter == m_u2b_block_index_atom_map.end()", TAG);
}

TEST_F(CONTEXT_TEST, NetlistModelTakesReadyRecordsAndRefusesASecondEntryForOneBlock) {
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER builder(netlist);
    CDB_ATOM_NODE* a = builder.add_atom(1, "dsp_a");
    CDB_ATOM_NODE* b = builder.add_atom(1, "dsp_b");
    CDB_ATOM_NODE* c = builder.add_atom(1, "dsp_c");
    CDB_ATOM_NODE* lost = builder.add_atom(1, "lost");
    std::unique_ptr<CDB_ATOM_NODE> first_bcm(new CDB_ATOM_NODE(CDB_ATOM_TYPE(2840), "bcm0"));
    std::unique_ptr<CDB_ATOM_NODE> second_bcm(new CDB_ATOM_NODE(CDB_ATOM_TYPE(2840), "bcm1"));
    U2B_BCM_NETLIST bcms;
    auto* record = new U2B_BCM_CONTENT;
    record->m_bcms.push_back(first_bcm.get());
    const int entry = bcms.add_entry(record);
    auto* other = new U2B_BCM_CONTENT;
    other->m_bcms = {second_bcm.get(), first_bcm.get()};
    const int other_entry = bcms.add_entry(other);
    bcms.add_atom(a->get_id(), entry);
    bcms.add_atom(b->get_id(), entry);
    bcms.add_atom(c->get_id(), other_entry);
    ASMDB_SETTING_STREAMS streams;

    {
        ASMCC_U2B_NETLIST_MODEL model(DSP, &bcms);
        at_block(DSP, 5);
        model.process_atom(a, streams);
        model.process_atom(b, streams);
        EXPECT_EQ(model.get_bcm_atom(5), first_bcm.get());
        EXPECT_INTERNAL_ERROR(model.process_atom(c, streams),
                              "ASMCC_U2B_NETLIST_MODEL for the " + asmdb_get_user_string(DSP) +
                                  " block has encounted an atom, named \"dsp_c\", with a BCM netlist entry "
                                  "that conflicts with another entry for that chip location.",
                              TAG);
        // The record of two atoms stands under block 5 now.
        EXPECT_INTERNAL_ERROR(model.get_bcm_atom(5), "((*iter).second)->m_bcms.size() == 1", TAG);
        EXPECT_INTERNAL_ERROR(model.process_atom(lost, streams), "bcm_content != NULL", TAG);
    }
    // The records stay the netlist's.
    EXPECT_EQ(bcms.get_bcm(a->get_id()), record);
}

} // namespace
