#include "asmcc_model_export.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_context_fixture.h"
#include "asmcc_netlist_faq.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomsettings/cga_interface.h"
#include "memcore/mem_core.h"
#include "netcore/cdb_pterm_literal_usage.h"
#include "netutil/cut_atom_util.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

const char* const TAG = "ASMCC";

using asmcc_test::CONTEXT_TEST;

// Every long of the shared context is 32 bits wide.
static_assert(std::is_same<decltype(ASM_MODEL::s_le_index), long32>::value, "32-bit block index");
static_assert(std::is_same<decltype(ASM_MODEL::s_atom_asm_index), long32>::value, "32-bit block index");
static_assert(std::is_same<decltype(ASM_MODEL::s_clkbuf_gid), unsigned int>::value, "gid");
static_assert(std::is_same<decltype(ASM_MODEL::s_pof_id), ulong32>::value, "32-bit pof id");
static_assert(std::is_same<decltype(ASM_MODEL::s_num_errors), ulong32>::value, "32-bit error count");
static_assert(sizeof(ASM_MODEL::s_atom_block_type) == 4, "32-bit block type");

// The per-kind block indexes and gids, in declaration order.
std::vector<long32*> block_indexes() {
    return {&ASM_MODEL::s_le_index,
            &ASM_MODEL::s_lab_index,
            &ASM_MODEL::s_ble0_comb_index,
            &ASM_MODEL::s_ble1_comb_index,
            &ASM_MODEL::s_ble0_lutram_index,
            &ASM_MODEL::s_ble1_lutram_index,
            &ASM_MODEL::s_ble0_ff_index,
            &ASM_MODEL::s_ble1_ff_index,
            &ASM_MODEL::s_ble0_ff0_index,
            &ASM_MODEL::s_ble0_ff1_index,
            &ASM_MODEL::s_ble1_ff0_index,
            &ASM_MODEL::s_ble1_ff1_index,
            &ASM_MODEL::s_mcell_index,
            &ASM_MODEL::s_sexp_index,
            &ASM_MODEL::s_io_index,
            &ASM_MODEL::s_fast_index,
            &ASM_MODEL::s_clk_index,
            &ASM_MODEL::s_clka_index,
            &ASM_MODEL::s_clkn_index,
            &ASM_MODEL::s_dedicated_input_index,
            &ASM_MODEL::s_hio_index,
            &ASM_MODEL::s_vio_index,
            &ASM_MODEL::s_gpio_index,
            &ASM_MODEL::s_miio_index,
            &ASM_MODEL::s_hsio_index,
            &ASM_MODEL::s_clkout_index,
            &ASM_MODEL::s_clkouta_index,
            &ASM_MODEL::s_clkfb_index,
            &ASM_MODEL::s_clkfba_index,
            &ASM_MODEL::s_pllenable_index,
            &ASM_MODEL::s_eab_index,
            &ASM_MODEL::s_eab_index_seab,
            &ASM_MODEL::s_eab_index_meab,
            &ASM_MODEL::s_eab_index_mram,
            &ASM_MODEL::s_eab_cell_index,
            &ASM_MODEL::s_gx_tx_index,
            &ASM_MODEL::s_gx_rx_index,
            &ASM_MODEL::s_gx_cmu_index,
            &ASM_MODEL::s_gx_cmu_pll_index,
            &ASM_MODEL::s_gx_cmu_clk_div_index,
            &ASM_MODEL::s_gx_cal_index,
            &ASM_MODEL::s_gx_refclk_div_index,
            &ASM_MODEL::s_pll_index,
            &ASM_MODEL::s_hssi_pll_index,
            &ASM_MODEL::s_rx_index,
            &ASM_MODEL::s_tx_index,
            &ASM_MODEL::s_rxfifo_index,
            &ASM_MODEL::s_txfifo_index,
            &ASM_MODEL::s_cdr_rx_index,
            &ASM_MODEL::s_cdr_tx_index,
            &ASM_MODEL::s_cdr_xgm_index,
            &ASM_MODEL::s_cdr_pll_index,
            &ASM_MODEL::s_cdr_input_pad_index,
            &ASM_MODEL::s_cdr_output_pad_index,
            &ASM_MODEL::s_cdr_clock_pad_index,
            &ASM_MODEL::s_clkbuf_index,
            &ASM_MODEL::s_clk_delay_ctrl_index,
            &ASM_MODEL::s_clk_delay_cal_ctrl_index,
            &ASM_MODEL::s_jtag_node_index,
            &ASM_MODEL::s_jtag_pad_index,
            &ASM_MODEL::s_crc_node_index,
            &ASM_MODEL::s_spi_node_index,
            &ASM_MODEL::s_ru_node_index,
            &ASM_MODEL::s_bgen_node_index,
            &ASM_MODEL::s_dll_index,
            &ASM_MODEL::s_dqs_index,
            &ASM_MODEL::s_leveling_index,
            &ASM_MODEL::s_phyclk_index,
            &ASM_MODEL::s_unvm_index,
            &ASM_MODEL::s_oct_cal_index,
            &ASM_MODEL::s_oct_logic_index,
            &ASM_MODEL::s_fx_index,
            &ASM_MODEL::s_atom_asm_index};
}

std::vector<unsigned int*> block_gids() {
    return {&ASM_MODEL::s_clkbuf_gid, &ASM_MODEL::s_clk_delay_ctrl_gid, &ASM_MODEL::s_clk_delay_cal_ctrl_gid};
}

// Records what the current-atom statics hold when the subclass's step starts, then fills one.
class SNAPSHOT_PREPROCESSOR : public ASM_ATOM_PREPROCESSOR {
public:
    SNAPSHOT_PREPROCESSOR() : ASM_ATOM_PREPROCESSOR(77) {}

    std::vector<ulong32> indexes;
    std::vector<unsigned int> gids;
    int pll_type = 0;
    bool use_register = true;
    std::vector<int> block_types;
    CDB_ATOM_NODE* atom = nullptr;

protected:
    void pre_process_atom_impl(CDB_ATOM_NODE* node) override {
        atom = node;
        for (long32* index : block_indexes())
            indexes.push_back(static_cast<ulong32>(*index));
        for (unsigned int* gid : block_gids())
            gids.push_back(*gid);
        pll_type = ASM_MODEL::s_pll_type;
        use_register = ASM_MODEL::s_use_register;
        block_types = {ASM_MODEL::s_atom_block_type, ASM_MODEL::s_lab_type, ASM_MODEL::s_clkbuf_type,
                       ASM_MODEL::s_fx_block_type};
        ASM_MODEL::s_le_index = static_cast<long32>(m_value);
    }
};

class TEST_MODEL : public ASM_MODEL {};

class TEST_CHIP_MODEL : public ASMCC_CHIP_MODEL {};

// Every registration slot of the core: its unregistration leaves it null, whether it held an object or
// not.
void unregister_all_and_expect_null() {
    const struct {
        const char* name;
        void (*unregister)();
        const void* (*value)();
    } slots[] = {
        {"cut_le_util", ASM_MODEL::unregister_cut_le_util,
         [] { return static_cast<const void*>(ASM_MODEL::s_cut_le_util); }},
        {"cut_io_util", ASM_MODEL::unregister_cut_io_util,
         [] { return static_cast<const void*>(ASM_MODEL::s_cut_io_util); }},
        {"cut_pll_util", ASM_MODEL::unregister_cut_pll_util,
         [] { return static_cast<const void*>(ASM_MODEL::s_cut_pll_util); }},
        {"cut_cdr_util", ASM_MODEL::unregister_cut_cdr_util,
         [] { return static_cast<const void*>(ASM_MODEL::s_cut_cdr_util); }},
        {"const_cache", ASM_MODEL::unregister_const_cache,
         [] { return static_cast<const void*>(ASM_MODEL::s_asm_const_cache); }},
        {"netlist_faq", ASM_MODEL::unregister_netlist_faq,
         [] { return static_cast<const void*>(ASM_MODEL::s_netlist_faq); }},
        {"memory_content_registrar", ASM_MODEL::unregister_memory_content_registrar,
         [] { return static_cast<const void*>(ASM_MODEL::s_memory_content_registrar); }},
        {"cga_interface", ASM_MODEL::unregister_cga_interface,
         [] { return static_cast<const void*>(ASM_MODEL::s_cga_interface); }},
        {"chip_model", ASM_MODEL::unregister_chip_model,
         [] { return static_cast<const void*>(ASM_MODEL::s_chip_model); }},
        {"pterm_literal_vec", ASM_MODEL::delete_pterm_literal_vec,
         [] { return static_cast<const void*>(ASM_MODEL::s_pterm_literal_vec); }},
        {"io_atom_proxy", ASM_MODEL::unregister_io_atom_proxy,
         [] { return static_cast<const void*>(ASM_MODEL::s_io_atom_proxy); }},
        {"re_proxy", ASM_MODEL::unregister_re_proxy,
         [] { return static_cast<const void*>(ASM_MODEL::s_re_proxy); }},
        {"pwr_util", ASM_MODEL::unregister_pwr_util,
         [] { return static_cast<const void*>(ASM_MODEL::s_pwr_util); }},
    };
    for (const auto& slot : slots)
        slot.unregister();
    for (const auto& slot : slots)
        EXPECT_EQ(slot.value(), nullptr) << slot.name;
}

} // namespace

TEST_F(CONTEXT_TEST, BaseModelRefusesEveryProcessStepAndSubscribesToNone) {
    TEST_MODEL model;
    ASMDB_SETTING_STREAMS streams;
    const std::vector<std::function<void()>> steps = {
        [&] { model.process_beginning_of_phase(streams); },
        [&] { model.process_atom(nullptr, streams); },
        [&] { model.process_routing_element(nullptr, streams); },
        [&] { model.process_end_of_phase(streams); },
    };
    for (const auto& step : steps) {
        auto error = zen_test::catch_internal_error(step);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->text(), "Illegal function call");
        EXPECT_EQ(error->tag(), TAG);
        EXPECT_NE(error->file().find("asmcc_model_export.h"), std::string::npos) << error->file();
    }
    EXPECT_EQ(model.query_beginning_of_phase(), 0);
    EXPECT_EQ(model.query_atom(), 0);
    EXPECT_EQ(model.query_routing_element(), 0);
    EXPECT_EQ(model.query_end_of_phase(), 0);
}

TEST_F(CONTEXT_TEST, ModelsAreTrackedUnderTheCoreTag) {
    EXPECT_TRUE(mem_tag_is_registered(TAG));
    const long long before = mem_live_count(TAG);
    ASM_MODEL* model = new TEST_MODEL;
    EXPECT_EQ(mem_live_count(TAG), before + 1);
    delete model;
    EXPECT_EQ(mem_live_count(TAG), before);
}

TEST_F(CONTEXT_TEST, ChipModelIsRegisteredOnceAndNeverNull) {
    TEST_CHIP_MODEL first, second;
    EXPECT_INTERNAL_ERROR(ASM_MODEL::register_chip_model(nullptr), "chip_model != NULL", TAG);
    ASM_MODEL::register_chip_model(&first);
    EXPECT_EQ(ASM_MODEL::s_chip_model, &first);
    EXPECT_INTERNAL_ERROR(ASM_MODEL::register_chip_model(&first), "s_chip_model == NULL", TAG);
    EXPECT_INTERNAL_ERROR(ASM_MODEL::register_chip_model(&second), "s_chip_model == NULL", TAG);
    EXPECT_INTERNAL_ERROR(ASM_MODEL::register_chip_model(nullptr), "s_chip_model == NULL", TAG);
    EXPECT_EQ(ASM_MODEL::s_chip_model, &first);

    ASM_MODEL::unregister_chip_model();
    EXPECT_EQ(ASM_MODEL::s_chip_model, nullptr);
    ASM_MODEL::register_chip_model(&second);
    EXPECT_EQ(ASM_MODEL::s_chip_model, &second);
}

TEST_F(CONTEXT_TEST, LabModelsAreStoredByBlockType) {
    const auto* model = reinterpret_cast<const ASM_LAB_MODEL_BASE*>(0x1000);
    const struct {
        int block_type;
        const ASM_LAB_MODEL_BASE** member;
    } cases[] = {
        {0, &ASM_MODEL::s_lab_model}, {18, &ASM_MODEL::s_lab_model_lab}, {20, &ASM_MODEL::s_lab_model_mlab}};
    for (const auto& c : cases) {
        ASM_MODEL::s_lab_model = ASM_MODEL::s_lab_model_lab = ASM_MODEL::s_lab_model_mlab = nullptr;
        ASM_MODEL::register_lab_model(model, ASMDB_ARCH_GROUP_BLOCK_TYPE(c.block_type));
        for (const auto& other : cases)
            EXPECT_EQ(*other.member, other.member == c.member ? model : nullptr) << c.block_type;
    }
    EXPECT_INTERNAL_ERROR(ASM_MODEL::register_lab_model(model, ASMDB_ARCH_GROUP_BLOCK_TYPE(5)),
                          "unknown block type for LABs", TAG);
    ASM_MODEL::s_lab_model = ASM_MODEL::s_lab_model_lab = ASM_MODEL::s_lab_model_mlab = nullptr;
}

TEST_F(CONTEXT_TEST, BlockModelRegistryReplacesAndMisses) {
    TEST_MODEL a, b;
    EXPECT_EQ(ASM_MODEL::get_asm_block_model(BLOCK_MAC), nullptr);
    ASM_MODEL::register_asm_block_model(&a, BLOCK_MAC);
    ASM_MODEL::register_asm_block_model(&b, BLOCK_MEAB);
    EXPECT_EQ(ASM_MODEL::get_asm_block_model(BLOCK_MAC), &a);
    ASM_MODEL::register_asm_block_model(&b, BLOCK_MAC);
    EXPECT_EQ(ASM_MODEL::get_asm_block_model(BLOCK_MAC), &b);
    EXPECT_EQ(ASM_MODEL::get_asm_block_model(BLOCK_DEVICE), nullptr);
}

TEST_F(CONTEXT_TEST, UnregisteringWhatWasNeverRegisteredLeavesNull) {
    unregister_all_and_expect_null();
}

// The objects the core builds or takes over are freed by their unregistrations (the sanitizer build
// reports a leak otherwise).
TEST_F(CONTEXT_TEST, RegistrationsBuildTheirObjectsAndUnregistrationsFreeThem) {
    const auto family = DEV_FAMILY_ENUM(30);
    EXPECT_EQ(cga_current_interface(), nullptr);
    CGA_INTERFACE* cga = ASM_MODEL::register_cga_interface(family);
    ASSERT_NE(cga, nullptr);
    EXPECT_EQ(cga, cga_current_interface());
    EXPECT_EQ(ASM_MODEL::s_cga_interface, cga);
    EXPECT_EQ(cga->get_family(), family);

    ASM_MODEL::register_cut_le_util(family);
    ASM_MODEL::register_cut_io_util(family);
    ASM_MODEL::register_cut_pll_util();
    ASM_MODEL::register_cut_cdr_util();
    ASSERT_NE(ASM_MODEL::s_cut_le_util, nullptr);
    ASSERT_NE(ASM_MODEL::s_cut_io_util, nullptr);
    EXPECT_EQ(ASM_MODEL::s_cut_le_util->get_family(), family);
    EXPECT_EQ(ASM_MODEL::s_cut_io_util->get_family(), family);
    EXPECT_NE(ASM_MODEL::s_cut_pll_util, nullptr);
    EXPECT_NE(ASM_MODEL::s_cut_cdr_util, nullptr);

    ASM_MODEL::register_netlist_faq(
        new ASMCC_NETLIST_FAQ(ASMCC_SOURCE_NETLIST_TYPE(0), false, false, false, false));

    ASM_MODEL::allocate_pterm_literal_vec();
    ASSERT_NE(ASM_MODEL::s_pterm_literal_vec, nullptr);
    ASM_MODEL::s_pterm_literal_vec->push_back(
        {CDB_PTERM_LITERAL_USAGE(3, true), CDB_PTERM_LITERAL_USAGE(4, false)});

    unregister_all_and_expect_null();
    // The interface itself stays with the settings library.
    EXPECT_EQ(cga_current_interface(), cga);
}

TEST_F(CONTEXT_TEST, ResetClearsTheCurrentAtomAndNothingElse) {
    for (long32* index : block_indexes())
        *index = 7;
    for (unsigned int* gid : block_gids())
        *gid = 7;
    ASM_MODEL::s_pll_type = ASM_PLL_TYPE(2);
    ASM_MODEL::s_use_register = true;
    ASM_MODEL::s_atom_block_type = ASM_MODEL::s_lab_type = ASM_MODEL::s_clkbuf_type =
        ASM_MODEL::s_fx_block_type = BLOCK_MAC;
    const ulong32 pof_id = ASM_MODEL::get_pof_id();
    ASM_MODEL::set_pof_id(pof_id + 41);
    ASM_MODEL::set_num_errors(3);
    ASM_MODEL::set_fixara_mode(true);
    auto* chip = reinterpret_cast<CDB_CHIP_DB_ENTRY*>(0x10);
    auto* dirt = reinterpret_cast<ASMDB_DIRT*>(0x20);
    TEST_CHIP_MODEL chip_model;
    ASM_MODEL::register_chip(chip);
    ASM_MODEL::register_asmdb_dirt(dirt);
    ASM_MODEL::register_chip_model(&chip_model);

    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NODE* atom = CDB_ATOM_NETLIST_BUILDER(netlist).add_atom(1, "lc");
    SNAPSHOT_PREPROCESSOR preprocessor;
    preprocessor.pre_process_atom(atom);

    EXPECT_EQ(preprocessor.atom, atom);
    EXPECT_EQ(preprocessor.indexes, std::vector<ulong32>(block_indexes().size(), 0xFFFFFFFFu));
    EXPECT_EQ(preprocessor.gids, std::vector<unsigned int>(block_gids().size(), 0xFFFFFFFFu));
    EXPECT_EQ(preprocessor.pll_type, 5);
    EXPECT_FALSE(preprocessor.use_register);
    EXPECT_EQ(preprocessor.block_types, std::vector<int>(4, 0));
    // The subclass's step runs after the reset, with the constructor's value.
    EXPECT_EQ(ASM_MODEL::s_le_index, 77);

    EXPECT_EQ(ASM_MODEL::get_pof_id(), pof_id + 41);
    EXPECT_EQ(ASM_MODEL::get_num_errors(), 3u);
    EXPECT_TRUE(ASM_MODEL::s_is_fixara_mode);
    EXPECT_EQ(ASM_MODEL::s_chip, chip);
    EXPECT_EQ(ASM_MODEL::s_dirt, dirt);
    EXPECT_EQ(ASM_MODEL::s_chip_model, &chip_model);

    ASM_MODEL::set_pof_id(pof_id);
    ASM_MODEL::set_num_errors(0);
    ASM_MODEL::register_chip(nullptr);
    ASM_MODEL::register_asmdb_dirt(nullptr);
}

TEST_F(CONTEXT_TEST, PreprocessorCopiesKeepTheirValue) {
    SNAPSHOT_PREPROCESSOR a;
    SNAPSHOT_PREPROCESSOR b(a);
    SNAPSHOT_PREPROCESSOR c;
    c = b;
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NODE* atom = CDB_ATOM_NETLIST_BUILDER(netlist).add_atom(1, "lc");
    c.pre_process_atom(atom);
    EXPECT_EQ(ASM_MODEL::s_le_index, 77);
}

TEST_F(CONTEXT_TEST, RegisterTestReadsThePhysicalImplementationOfRegistersOnly) {
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER builder(netlist);
    CDB_ATOM_NODE* lcell = builder.add_atom(1, "lc");
    CDB_ATOM_NODE* ff_390 = builder.add_atom(31, "ff390");
    CDB_ATOM_NODE* ff_unset = builder.add_atom(31, "ff");
    CGA_SETTING_STORE::get().set_enum(lcell->get_id(), 71, 390);
    CGA_SETTING_STORE::get().set_enum(ff_390->get_id(), 71, 390);

    // No settings interface is registered: a non-register must not read it.
    EXPECT_FALSE(ASM_MODEL::atom_is_a_ff_in_mode(lcell, DEV_PHYS_IMPL_ENUM(390)));

    ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(30));
    EXPECT_FALSE(ASM_MODEL::atom_is_a_ff_in_mode(lcell, DEV_PHYS_IMPL_ENUM(390)));
    EXPECT_TRUE(ASM_MODEL::atom_is_a_ff_in_mode(ff_390, DEV_PHYS_IMPL_ENUM(390)));
    EXPECT_FALSE(ASM_MODEL::atom_is_a_ff_in_mode(ff_390, DEV_PHYS_IMPL_ENUM(392)));
    // Without the setting the value read is the preset 0.
    EXPECT_FALSE(ASM_MODEL::atom_is_a_ff_in_mode(ff_unset, DEV_PHYS_IMPL_ENUM(390)));
    EXPECT_TRUE(ASM_MODEL::atom_is_a_ff_in_mode(ff_unset, DEV_PHYS_IMPL_ENUM(0)));
}
