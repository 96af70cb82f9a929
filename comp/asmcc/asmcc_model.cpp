#include "asmcc_model_export.h"

#include "asmcc_caddy_export.h"
#include "asmcc_chip_model_export.h"
#include "asmcc_const_cache_export.h"
#include "asmcc_io_index_export.h"
#include "asmcc_io_atom_proxy_export.h"
#include "asmcc_netlist_faq.h"
#include "asmcc_proxy_export.h"
#include "asmcc_subspace_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_arch_group.h"
#include "msgcore/msg_internal_error.h"
#include "netcore/cdb_pterm_literal_usage.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_pll_util.h"
#include "ztl_enum_sys.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

const char* const TAG = "ASMCC";

// Built at load, in this order; destroyed at unload in reverse.
const MEM_INITIALIZER s_mem_initializer("ASMCC");

// The transceiver connection kinds, as the transceiver models look them up by name.
const std::string s_xcvr_connection_kind_names[] = {
    "cmu_to_pma_quad",
    "tx_pcs_to_pma_quad",
    "rx_pcs_to_pma_quad",
    "tx_pma_to_pma_quad",
    "rx_pma_to_pma_quad",
    "cntrl_tx_pma_to_pma_quad",
    "cntrl_rx_pma_to_pma_quad",
    "tx_pcs_to_iqtxrx",
    "rx_pcs_to_iqtxrx",
    "tx_pma_to_iqtxrx",
    "rx_pma_to_iqtxrx",
    "cntrl_tx_pma_to_iqtxrx",
    "cntrl_rx_pma_to_iqtxrx",
    "cntrl_enhanced_clkdiv_to_iqtxrx",
    "cntrl_enhanced_clkdiv_to_pma_quad",
    "cntrl_regular_clkdiv_to_pma_quad",
    "chnl_regular_clkdiv_to_pma_quad",
    "hssi_cdr_pll_to_pma_quad",
    "hssi_cntrl_pll_to_pma_quad",
    "refclk_div_to_pma_quad",
    "quad_to_pma_quad",
    "pcie_hip_to_pma_quad_dn",
    "pcie_hip_to_pma_quad_up",
    "pcie_hip_to_lc_tank",
    "lc_cmu_to_lc_tank",
    "lc_pll_to_lc_tank",
    "lc_clkdiv_to_lc_tank",
    "lc_tank_to_lc_tank",
};
static_assert(sizeof(s_xcvr_connection_kind_names) / sizeof(s_xcvr_connection_kind_names[0]) ==
                  ASMCC_XCVR_CONNECTION_KINDS,
              "28 connection kinds");

} // namespace

const std::string& asmcc_xcvr_connection_kind_name(int kind) {
    return s_xcvr_connection_kind_names[kind];
}

std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, bool> ASMCC_ATOM_CADDY::s_block_bypass_settings_map;
FIO_PATH ASM_MODEL::s_project_path;
ASM_MODEL::ASM_BLOCK_MODEL_MAP ASM_MODEL::s_asm_block_model_map;

namespace {

// The device database's block-connection port types, by value.
const std::string s_blc_port_type_names[] = {"BLC_PORT_TYPE_INVALID", "INPUT", "OUTPUT", "BIDIR", "RE"};
const std::string s_blc_port_type_names_2[] = {"BLC_PORT_TYPE_INVALID", "INPUT", "OUTPUT", "BIDIR", "RE"};

// Physical implementations that make an atom count as a register.
constexpr DEV_PHYS_IMPL_ENUM PHYS_IMPL_FF_390 = DEV_PHYS_IMPL_ENUM(390);
constexpr DEV_PHYS_IMPL_ENUM PHYS_IMPL_FF_392 = DEV_PHYS_IMPL_ENUM(392);
// The atom's physical implementation.
constexpr CGA_ENUM_DATA_ENUM CGA_ENUM_PHYS_IMPL = CGA_ENUM_DATA_ENUM(71);

constexpr ASM_PLL_TYPE NO_PLL_TYPE = ASM_PLL_TYPE(5);

// A selection hands over only the bits it appended: bits that other groups left in the phase's streams
// stay there. Takes the bits past `before` out of the list.
std::vector<DB_BIT_SETTING> take_bits_after(std::vector<DB_BIT_SETTING>& bits, std::size_t before) {
    std::vector<DB_BIT_SETTING> fresh;
    if (before == 0) {
        fresh.swap(bits);
    } else {
        fresh.assign(bits.begin() + static_cast<std::ptrdiff_t>(before), bits.end());
        bits.resize(before);
    }
    return fresh;
}

// What the receiver left of the bits goes back to the streams.
void keep_bits(std::vector<DB_BIT_SETTING>& bits, const std::vector<DB_BIT_SETTING>& left) {
    bits.insert(bits.end(), left.begin(), left.end());
}

// The current atom's block index and type for a group of block type `own_type` (-1 and 0 for a group
// of another kind).
inline void answer_for_group(ASMDB_ARCH_GROUP_BLOCK_TYPE own_type, long32* index,
                             ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type) {
    if (ASM_MODEL::s_atom_block_type == own_type) {
        *index = ASM_MODEL::s_atom_asm_index;
        *block_type = ASM_MODEL::s_atom_block_type;
    } else {
        *index = -1;
        *block_type = BLOCK_NO_TYPE;
    }
}

// The first group that resolves an atom: asks the chip model for the atom's block index and block type
// (into the current-atom statics), then answers. Out of line, so that the groups after it take a path
// with no call and no frame.
[[gnu::noinline]] void ask_chip_model_and_answer(const CDB_ATOM_NODE* atom,
                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE own_type, long32* index,
                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type) {
    if (ASM_MODEL::s_atom_block_type != BLOCK_NO_TYPE)
        ZEN_INTERNAL_ERROR("s_atom_block_type == BLOCK_NO_TYPE", TAG);
    if (ASM_MODEL::s_chip_model == NULL)
        ZEN_INTERNAL_ERROR("s_chip_model != NULL", TAG);
    ASM_MODEL::s_chip_model->get_index_and_type(atom, &ASM_MODEL::s_atom_asm_index,
                                                &ASM_MODEL::s_atom_block_type);
    answer_for_group(own_type, index, block_type);
}

} // namespace

// ---- the shared context ----
CDB_CHIP_DB_ENTRY* ASM_MODEL::s_chip = nullptr;
CMP_FACADE* ASM_MODEL::s_cmp = nullptr;
HDB_CMP_ACTION_PT_INSTANCE* ASM_MODEL::s_cap = nullptr;
DEV_FAMILY_ENUM ASM_MODEL::s_base_family = DEV_FAMILY_ENUM(0);
DEV_FAMILY_ENUM ASM_MODEL::s_user_family = DEV_FAMILY_ENUM(0);
ASM_OPTIONS* ASM_MODEL::s_options = nullptr;
const ASMDB_DIRT* ASM_MODEL::s_dirt = nullptr;
const ASMDB_DIE* ASM_MODEL::s_die = nullptr;
const ASM_DDB_PROXY* ASM_MODEL::s_ddb_proxy = nullptr;
const DEV_FAMILY_MANAGER* ASM_MODEL::s_dev_family_manager = nullptr;
const DEV_PART_MANAGER* ASM_MODEL::s_dev_part_manager = nullptr;
CGA_INTERFACE* ASM_MODEL::s_cga_interface = nullptr;
CUT_ATOM_LE* ASM_MODEL::s_cut_le_util = nullptr;
CUT_ATOM_IO* ASM_MODEL::s_cut_io_util = nullptr;
CUT_PLL_UTIL* ASM_MODEL::s_cut_pll_util = nullptr;
CUT_CDR_UTIL* ASM_MODEL::s_cut_cdr_util = nullptr;
ASM_PWR_UTIL* ASM_MODEL::s_pwr_util = nullptr;
ASM_IO_ATOM_PROXY* ASM_MODEL::s_io_atom_proxy = nullptr;
ASM_RE_PROXY* ASM_MODEL::s_re_proxy = nullptr;
const ASM_CONST_CACHE* ASM_MODEL::s_asm_const_cache = nullptr;
ASMCC_NETLIST_FAQ* ASM_MODEL::s_netlist_faq = nullptr;
ASMRAM_MEMORY_CONTENT_REGISTRAR* ASM_MODEL::s_memory_content_registrar = nullptr;
ASMCC_CADDY_SHACK_BASE* ASM_MODEL::s_caddy_shack = nullptr;
ASMCC_SUBSPACE_CZAR* ASM_MODEL::s_subspace_czar = nullptr;
ASM_BITFIELD* ASM_MODEL::s_fullchip_bitfield = nullptr;
ASMCC_CHIP_MODEL* ASM_MODEL::s_chip_model = nullptr;
const ASM_IO_PIN_MODEL* ASM_MODEL::s_io_pin_model = nullptr;
ASMIO_MODULAR_IO_PIN_MODEL* ASM_MODEL::s_modular_io_pin_model = nullptr;
const ASM_PLL_MODEL* ASM_MODEL::s_pll_model = nullptr;
const ASM_CLOCKSPINE_MODEL* ASM_MODEL::s_clockspine_model = nullptr;
const ASM_DLL_MODEL* ASM_MODEL::s_dll_model = nullptr;
ASMGX_MODEL_BASE* ASM_MODEL::s_gx_model = nullptr;
ASM_HSSI_MODEL_BASE* ASM_MODEL::s_hssi_model = nullptr;
ASM_DPA_MODEL_BASE* ASM_MODEL::s_dpa_model = nullptr;
const ASM_LAB_MODEL_BASE* ASM_MODEL::s_lab_model = nullptr;
const ASM_LAB_MODEL_BASE* ASM_MODEL::s_lab_model_lab = nullptr;
const ASM_LAB_MODEL_BASE* ASM_MODEL::s_lab_model_mlab = nullptr;
ASMPLL_MODEL_BASE* ASM_MODEL::s_asmpll_model = nullptr;
ASM_BLC_CACHE_MODEL* ASM_MODEL::s_blc_cache_model = nullptr;
ASM_MODEL::PTERM_LITERAL_VEC* ASM_MODEL::s_pterm_literal_vec = nullptr;
bool ASM_MODEL::s_is_fixara_mode = false;
bool ASM_MODEL::s_is_pe_test_mode = false;
bool ASM_MODEL::s_use_register = false;
ulong32 ASM_MODEL::s_num_errors = 0;
ulong32 ASM_MODEL::s_pof_id = 1;

// ---- the current atom ----
ASMDB_ARCH_GROUP_BLOCK_TYPE ASM_MODEL::s_atom_block_type = BLOCK_NO_TYPE;
ASMDB_ARCH_GROUP_BLOCK_TYPE ASM_MODEL::s_lab_type = BLOCK_NO_TYPE;
ASMDB_ARCH_GROUP_BLOCK_TYPE ASM_MODEL::s_clkbuf_type = BLOCK_NO_TYPE;
ASMDB_ARCH_GROUP_BLOCK_TYPE ASM_MODEL::s_fx_block_type = BLOCK_NO_TYPE;
ASM_PLL_TYPE ASM_MODEL::s_pll_type = NO_PLL_TYPE;

// Every per-kind block index and gid, in declaration order: defined at -1 and reset to -1 per atom.
#define ASMCC_FOR_EACH_BLOCK_INDEX(X)                                                                        \
    X(long32, s_le_index)                                                                                    \
    X(long32, s_lab_index)                                                                                   \
    X(long32, s_ble0_comb_index)                                                                             \
    X(long32, s_ble1_comb_index)                                                                             \
    X(long32, s_ble0_lutram_index)                                                                           \
    X(long32, s_ble1_lutram_index)                                                                           \
    X(long32, s_ble0_ff_index)                                                                               \
    X(long32, s_ble1_ff_index)                                                                               \
    X(long32, s_ble0_ff0_index)                                                                              \
    X(long32, s_ble0_ff1_index)                                                                              \
    X(long32, s_ble1_ff0_index)                                                                              \
    X(long32, s_ble1_ff1_index)                                                                              \
    X(long32, s_mcell_index)                                                                                 \
    X(long32, s_sexp_index)                                                                                  \
    X(long32, s_io_index)                                                                                    \
    X(long32, s_fast_index)                                                                                  \
    X(long32, s_clk_index)                                                                                   \
    X(long32, s_clka_index)                                                                                  \
    X(long32, s_clkn_index)                                                                                  \
    X(long32, s_dedicated_input_index)                                                                       \
    X(long32, s_hio_index)                                                                                   \
    X(long32, s_vio_index)                                                                                   \
    X(long32, s_gpio_index)                                                                                  \
    X(long32, s_miio_index)                                                                                  \
    X(long32, s_hsio_index)                                                                                  \
    X(long32, s_clkout_index)                                                                                \
    X(long32, s_clkouta_index)                                                                               \
    X(long32, s_clkfb_index)                                                                                 \
    X(long32, s_clkfba_index)                                                                                \
    X(long32, s_pllenable_index)                                                                             \
    X(long32, s_eab_index)                                                                                   \
    X(long32, s_eab_index_seab)                                                                              \
    X(long32, s_eab_index_meab)                                                                              \
    X(long32, s_eab_index_mram)                                                                              \
    X(long32, s_eab_cell_index)                                                                              \
    X(long32, s_gx_tx_index)                                                                                 \
    X(long32, s_gx_rx_index)                                                                                 \
    X(long32, s_gx_cmu_index)                                                                                \
    X(long32, s_gx_cmu_pll_index)                                                                            \
    X(long32, s_gx_cmu_clk_div_index)                                                                        \
    X(long32, s_gx_cal_index)                                                                                \
    X(long32, s_gx_refclk_div_index)                                                                         \
    X(long32, s_pll_index)                                                                                   \
    X(long32, s_hssi_pll_index)                                                                              \
    X(long32, s_rx_index)                                                                                    \
    X(long32, s_tx_index)                                                                                    \
    X(long32, s_rxfifo_index)                                                                                \
    X(long32, s_txfifo_index)                                                                                \
    X(long32, s_cdr_rx_index)                                                                                \
    X(long32, s_cdr_tx_index)                                                                                \
    X(long32, s_cdr_xgm_index)                                                                               \
    X(long32, s_cdr_pll_index)                                                                               \
    X(long32, s_cdr_input_pad_index)                                                                         \
    X(long32, s_cdr_output_pad_index)                                                                        \
    X(long32, s_cdr_clock_pad_index)                                                                         \
    X(long32, s_clkbuf_index)                                                                                \
    X(unsigned int, s_clkbuf_gid)                                                                            \
    X(long32, s_clk_delay_ctrl_index)                                                                        \
    X(unsigned int, s_clk_delay_ctrl_gid)                                                                    \
    X(long32, s_clk_delay_cal_ctrl_index)                                                                    \
    X(unsigned int, s_clk_delay_cal_ctrl_gid)                                                                \
    X(long32, s_jtag_node_index)                                                                             \
    X(long32, s_jtag_pad_index)                                                                              \
    X(long32, s_crc_node_index)                                                                              \
    X(long32, s_spi_node_index)                                                                              \
    X(long32, s_ru_node_index)                                                                               \
    X(long32, s_bgen_node_index)                                                                             \
    X(long32, s_dll_index)                                                                                   \
    X(long32, s_dqs_index)                                                                                   \
    X(long32, s_leveling_index)                                                                              \
    X(long32, s_phyclk_index)                                                                                \
    X(long32, s_unvm_index)                                                                                  \
    X(long32, s_oct_cal_index)                                                                               \
    X(long32, s_oct_logic_index)                                                                             \
    X(long32, s_fx_index)                                                                                    \
    X(long32, s_atom_asm_index)

#define ASMCC_DEFINE_BLOCK_INDEX(type, name) type ASM_MODEL::name = static_cast<type>(-1);
ASMCC_FOR_EACH_BLOCK_INDEX(ASMCC_DEFINE_BLOCK_INDEX)
#undef ASMCC_DEFINE_BLOCK_INDEX

// ---- ASM_MODEL ----

ASM_MODEL::~ASM_MODEL() {}

void* ASM_MODEL::operator new(std::size_t size) {
    void* object = ::operator new(size);
    mem_note_allocation(TAG, __FILE__, size);
    return object;
}

void* ASM_MODEL::operator new(std::size_t size, const std::nothrow_t&) noexcept {
    void* object = ::operator new(size, std::nothrow);
    if (object != nullptr)
        mem_note_allocation(TAG, __FILE__, size);
    return object;
}

void ASM_MODEL::operator delete(void* object) noexcept {
    if (object == nullptr)
        return;
    mem_note_free(TAG, __FILE__);
    ::operator delete(object);
}

void ASM_MODEL::operator delete(void* object, const std::nothrow_t&) noexcept {
    ASM_MODEL::operator delete(object);
}

void ASM_MODEL::register_base_family(DEV_FAMILY_ENUM family) {
    s_base_family = family;
}
void ASM_MODEL::register_user_family(DEV_FAMILY_ENUM family) {
    s_user_family = family;
}
void ASM_MODEL::register_asm_options(ASM_OPTIONS* options) {
    s_options = options;
}
void ASM_MODEL::register_asmdb_dirt(ASMDB_DIRT* dirt) {
    s_dirt = dirt;
}
void ASM_MODEL::register_asmdb_die(ASMDB_DIE* die) {
    s_die = die;
}
void ASM_MODEL::register_project_path(FIO_PATH& path) {
    s_project_path = path;
}
void ASM_MODEL::register_cap(HDB_CMP_ACTION_PT_INSTANCE* cap) {
    s_cap = cap;
}
void ASM_MODEL::register_chip(CDB_CHIP_DB_ENTRY* chip) {
    s_chip = chip;
}
void ASM_MODEL::register_cmp(CMP_FACADE* cmp) {
    s_cmp = cmp;
}
void ASM_MODEL::register_ddb_proxy(const ASM_DDB_PROXY* proxy) {
    s_ddb_proxy = proxy;
}
void ASM_MODEL::register_dev_family_manager(const DEV_FAMILY_MANAGER* manager) {
    s_dev_family_manager = manager;
}
void ASM_MODEL::register_dev_part_manager(const DEV_PART_MANAGER* manager) {
    s_dev_part_manager = manager;
}
void ASM_MODEL::register_io_pin_model(const ASM_IO_PIN_MODEL* model) {
    s_io_pin_model = model;
}
void ASM_MODEL::register_modular_io_pin_model(ASMIO_MODULAR_IO_PIN_MODEL* model) {
    s_modular_io_pin_model = model;
}
void ASM_MODEL::register_blc_cache_model(ASM_BLC_CACHE_MODEL* model) {
    s_blc_cache_model = model;
}
void ASM_MODEL::register_pll_model(const ASM_PLL_MODEL* model) {
    s_pll_model = model;
}
void ASM_MODEL::register_dll_model(const ASM_DLL_MODEL* model) {
    s_dll_model = model;
}
void ASM_MODEL::register_clockspine_model(const ASM_CLOCKSPINE_MODEL* model) {
    s_clockspine_model = model;
}
void ASM_MODEL::register_const_cache(const ASM_CONST_CACHE* cache) {
    s_asm_const_cache = cache;
}
void ASM_MODEL::register_caddy_shack(ASMCC_CADDY_SHACK_BASE* shack) {
    s_caddy_shack = shack;
}
void ASM_MODEL::register_subspace_czar(ASMCC_SUBSPACE_CZAR* czar) {
    s_subspace_czar = czar;
}
void ASM_MODEL::register_hssi_model(ASM_HSSI_MODEL_BASE* model) {
    s_hssi_model = model;
}
void ASM_MODEL::register_dpa_model(ASM_DPA_MODEL_BASE* model) {
    s_dpa_model = model;
}
void ASM_MODEL::register_gx_model(ASMGX_MODEL_BASE* model) {
    s_gx_model = model;
}
void ASM_MODEL::register_asmpll_model(ASMPLL_MODEL_BASE* model) {
    s_asmpll_model = model;
}
void ASM_MODEL::register_fullchip_bitfield(ASM_BITFIELD* bitfield) {
    s_fullchip_bitfield = bitfield;
}
void ASM_MODEL::register_netlist_faq(ASMCC_NETLIST_FAQ* netlist_faq) {
    s_netlist_faq = netlist_faq;
}
void ASM_MODEL::register_memory_content_registrar(ASMRAM_MEMORY_CONTENT_REGISTRAR* registrar) {
    s_memory_content_registrar = registrar;
}

void ASM_MODEL::register_lab_model(const ASM_LAB_MODEL_BASE* model, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    switch (static_cast<int>(block_type)) {
    case 0:
        s_lab_model = model;
        break;
    case 18:
        s_lab_model_lab = model;
        break;
    case 20:
        s_lab_model_mlab = model;
        break;
    default:
        MSG_INTERNAL_ERROR::report("unknown block type for LABs", TAG, __FILE__, __LINE__);
    }
}

void ASM_MODEL::register_chip_model(ASMCC_CHIP_MODEL* chip_model) {
    ZEN_CHECK(s_chip_model == NULL, TAG);
    ZEN_CHECK(chip_model != NULL, TAG);
    s_chip_model = chip_model;
}

void ASM_MODEL::unregister_chip_model() {
    s_chip_model = nullptr;
}

void ASM_MODEL::register_asm_block_model(ASM_MODEL* model, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    s_asm_block_model_map[block_type] = model;
}

ASM_MODEL* ASM_MODEL::get_asm_block_model(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    auto found = s_asm_block_model_map.find(block_type);
    return found == s_asm_block_model_map.end() ? nullptr : found->second;
}

CGA_INTERFACE* ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM family) {
    cga_init_for(family);
    s_cga_interface = cga_current_interface();
    return s_cga_interface;
}

void ASM_MODEL::unregister_cga_interface() {
    s_cga_interface = nullptr;
}

void ASM_MODEL::register_cut_le_util(DEV_FAMILY_ENUM family) {
    s_cut_le_util = CUT_ATOM_LE::create_util(MEM_MANAGER::get_default_segment(), family);
}

void ASM_MODEL::unregister_cut_le_util() {
    delete s_cut_le_util;
    s_cut_le_util = nullptr;
}

void ASM_MODEL::register_cut_io_util(DEV_FAMILY_ENUM family) {
    s_cut_io_util = CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), family, false);
}

void ASM_MODEL::unregister_cut_io_util() {
    delete s_cut_io_util;
    s_cut_io_util = nullptr;
}

void ASM_MODEL::register_cut_pll_util() {
    s_cut_pll_util = new CUT_PLL_UTIL;
}

void ASM_MODEL::unregister_cut_pll_util() {
    delete s_cut_pll_util;
    s_cut_pll_util = nullptr;
}

void ASM_MODEL::register_cut_cdr_util() {
    s_cut_cdr_util = new CUT_CDR_UTIL;
}

void ASM_MODEL::unregister_cut_cdr_util() {
    delete s_cut_cdr_util;
    s_cut_cdr_util = nullptr;
}

void ASM_MODEL::register_io_atom_proxy(DEV_FAMILY_ENUM base_family, DEV_FAMILY_ENUM user_family) {
    ASM_IO_ATOM_PROXY* proxy = new ASM_IO_ATOM_PROXY(base_family, user_family, s_cga_interface);
    delete s_io_atom_proxy;
    s_io_atom_proxy = proxy;
}

void ASM_MODEL::unregister_io_atom_proxy() {
    delete s_io_atom_proxy;
    s_io_atom_proxy = nullptr;
}

void ASM_MODEL::register_re_proxy(DEV_FAMILY_ENUM family, DEV_DIE_INFO* die_info) {
    ASM_RE_PROXY* proxy = new ASM_RE_PROXY(family, die_info);
    delete s_re_proxy;
    s_re_proxy = proxy;
}

void ASM_MODEL::unregister_re_proxy() {
    delete s_re_proxy;
    s_re_proxy = nullptr;
}

void ASM_MODEL::register_pwr_util() {
    // The earlier utility ends the power-analysis instance, so it goes first.
    unregister_pwr_util();
    s_pwr_util = new ASM_PWR_UTIL(s_cmp);
}

void ASM_MODEL::unregister_pwr_util() {
    delete s_pwr_util;
    s_pwr_util = nullptr;
}

void ASM_MODEL::unregister_const_cache() {
    delete s_asm_const_cache;
    s_asm_const_cache = nullptr;
}

void ASM_MODEL::unregister_netlist_faq() {
    // The caddies must not keep the deleted facts, nor the run's bypassed block types, for a later run.
    if (ASMCC_ATOM_CADDY::s_netlist_faq == s_netlist_faq)
        ASMCC_ATOM_CADDY::s_netlist_faq = nullptr;
    ASMCC_ATOM_CADDY::s_block_bypass_settings_map.clear();
    delete s_netlist_faq;
    s_netlist_faq = nullptr;
}

void ASM_MODEL::unregister_memory_content_registrar() {
    s_memory_content_registrar = nullptr;
}

void ASM_MODEL::set_fixara_mode(bool on) {
    s_is_fixara_mode = on;
}
void ASM_MODEL::set_pe_test_mode(bool on) {
    s_is_pe_test_mode = on;
}
void ASM_MODEL::set_pof_id(ulong32 pof_id) {
    s_pof_id = pof_id;
}
ulong32 ASM_MODEL::get_pof_id() {
    return s_pof_id;
}
void ASM_MODEL::set_num_errors(ulong32 num_errors) {
    s_num_errors = num_errors;
}
ulong32 ASM_MODEL::get_num_errors() {
    return s_num_errors;
}

void ASM_MODEL::allocate_pterm_literal_vec() {
    s_pterm_literal_vec = new PTERM_LITERAL_VEC;
}

void ASM_MODEL::delete_pterm_literal_vec() {
    delete s_pterm_literal_vec;
    s_pterm_literal_vec = nullptr;
}

bool ASM_MODEL::atom_is_a_ff_in_mode(CDB_ATOM_NODE* atom, DEV_PHYS_IMPL_ENUM mode) {
    if (!atom->is_ff())
        return false;
    ZTL_ENUM_TYPE<DEV_PHYS_IMPL_ENUM> phys_impl(0);
    s_cga_interface->get_enum_data(atom, CGA_ENUM_PHYS_IMPL, &phys_impl);
    return phys_impl == mode;
}

// ---- ASM_ATOM_PREPROCESSOR ----

void ASM_ATOM_PREPROCESSOR::pre_process_atom(CDB_ATOM_NODE* atom) {
    reset_static_indicies();
    pre_process_atom_impl(atom);
}

void ASM_ATOM_PREPROCESSOR::reset_static_indicies() {
#define ASMCC_RESET_BLOCK_INDEX(type, name) ASM_MODEL::name = static_cast<type>(-1);
    ASMCC_FOR_EACH_BLOCK_INDEX(ASMCC_RESET_BLOCK_INDEX)
#undef ASMCC_RESET_BLOCK_INDEX
    ASM_MODEL::s_pll_type = NO_PLL_TYPE;
    ASM_MODEL::s_use_register = false;
    ASM_MODEL::s_lab_type = BLOCK_NO_TYPE;
    ASM_MODEL::s_clkbuf_type = BLOCK_NO_TYPE;
    ASM_MODEL::s_fx_block_type = BLOCK_NO_TYPE;
    ASM_MODEL::s_atom_block_type = BLOCK_NO_TYPE;
}

// ---- ASM_ARCH_GROUP ----

ASM_ARCH_GROUP::ASM_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* asmdb_arch_group)
    : m_asmdb_arch_group(asmdb_arch_group), m_block_type(BLOCK_NO_TYPE), m_is_subspace_group(false) {}

ASM_ARCH_GROUP::ASM_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* asmdb_arch_group,
                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
    : m_asmdb_arch_group(asmdb_arch_group), m_block_type(block_type), m_is_subspace_group(false) {}

ASMDB_ARCH_GROUP_BLOCK_TYPE ASM_ARCH_GROUP::get_block_type() const {
    return m_block_type != BLOCK_NO_TYPE ? m_block_type : m_asmdb_arch_group->get_block_type();
}

void ASM_ARCH_GROUP::resolve_index(const CDB_ATOM_NODE* atom, long32* index,
                                   ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type) const {
    ZEN_CHECK(atom != NULL, TAG);
    ZEN_CHECK(index != NULL, TAG);
    ZEN_CHECK(block_type != NULL, TAG);
    const ASMDB_ARCH_GROUP_BLOCK_TYPE own_type = get_block_type();
    // The first group that resolves the atom asks the chip model; the answer serves every later group
    // of the same atom until the preprocessor resets it.
    if (s_atom_asm_index == -1)
        return ask_chip_model_and_answer(atom, own_type, index, block_type);
    answer_for_group(own_type, index, block_type);
}

void ASM_ARCH_GROUP::mux_select(ulong32 index, ulong32 value, ASMDB_SETTING_STREAMS& streams) const {
    // Every bit write of an assembly comes here: the plain selection goes straight to the database (no
    // frame), the other two out of line.
    if (m_is_subspace_group || s_is_fixara_mode)
        mux_select_elsewhere(index, value, streams);
    else
        m_asmdb_arch_group->select(index, value, streams);
}

[[gnu::noinline]] void ASM_ARCH_GROUP::mux_select_elsewhere(ulong32 index, ulong32 value,
                                                            ASMDB_SETTING_STREAMS& streams) const {
    if (m_is_subspace_group) {
        // The database writes the bits addressed inside the subspace; the manager moves them there.
        const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = m_asmdb_arch_group->get_block_type();
        const ulong32 subspace_index = s_subspace_czar->get_subspace_index(index, block_type);
        std::vector<DB_BIT_SETTING>& bits = streams.get_bit_settings();
        const std::size_t before = bits.size();
        m_asmdb_arch_group->select_in_subspace(index, subspace_index, value, streams);
        std::vector<DB_BIT_SETTING> fresh = take_bits_after(bits, before);
        s_subspace_czar->set_bits(index, block_type, fresh);
        keep_bits(bits, fresh);
    } else {
        const std::size_t before = streams.get_bit_settings().size();
        m_asmdb_arch_group->fixara_select(index, value, streams);
        hand_bits_to_caddies(index, streams, before);
    }
}

void ASM_ARCH_GROUP::mux_select(ulong32 index, ulong32 value, bool flag,
                                ASMDB_SETTING_STREAMS& streams) const {
    if (m_is_subspace_group)
        MSG_INTERNAL_ERROR::report("Not implemented", TAG, __FILE__, __LINE__);
    if (s_is_fixara_mode) {
        const std::size_t before = streams.get_bit_settings().size();
        m_asmdb_arch_group->fixara_select_with_flag(index, value, flag, streams);
        hand_bits_to_caddies(index, streams, before);
    } else {
        m_asmdb_arch_group->select_with_flag(index, value, flag, streams);
    }
}

void ASM_ARCH_GROUP::mux_select(ulong32 index, std::vector<unsigned int>& values,
                                ASMDB_SETTING_STREAMS& streams) const {
    if (m_is_subspace_group || s_is_fixara_mode)
        MSG_INTERNAL_ERROR::report("Not implemented", TAG, __FILE__, __LINE__);
    m_asmdb_arch_group->select_vector(index, values, streams);
}

void ASM_ARCH_GROUP::mux_select_cga_enum(ulong32 index, unsigned int value,
                                         ASMDB_SETTING_STREAMS& streams) const {
    ZEN_CHECK(!m_is_subspace_group, TAG);
    ZEN_CHECK(!s_is_fixara_mode, TAG);
    m_asmdb_arch_group->select_by_enum_value(index, value, streams);
}

void ASM_ARCH_GROUP::mux_select_cga_enum(ulong32 index, const std::string& name,
                                         ASMDB_SETTING_STREAMS& streams) const {
    ZEN_CHECK(!m_is_subspace_group, TAG);
    ZEN_CHECK(!s_is_fixara_mode, TAG);
    m_asmdb_arch_group->select_by_enum_name(index, name, streams);
}

void ASM_ARCH_GROUP::force_all_bits_to_zero(ulong32 index, ASMDB_SETTING_STREAMS& streams) const {
    if (m_is_subspace_group || s_is_fixara_mode)
        MSG_INTERNAL_ERROR::report("Not implemented", TAG, __FILE__, __LINE__);
    m_asmdb_arch_group->force_all_bits_to_zero(index, streams);
}

void ASM_ARCH_GROUP::mux_select_for_sof_data_with_optional_bcm_netlist_data(
    ulong32 index, ulong32 value, ASMDB_SETTING_STREAMS& streams) const {
    ZEN_CHECK(!m_is_subspace_group, TAG);
    ZEN_CHECK(!s_is_fixara_mode, TAG);
    ASMDB_SETTING_STREAMS fresh;
    m_asmdb_arch_group->select(index, value, fresh);

    std::vector<DB_BIT_SETTING>& bits = streams.get_bit_settings();
    bits.insert(bits.end(), fresh.get_bit_settings().begin(), fresh.get_bit_settings().end());
    for (ASMDB_BLOCK_BIT_SETTING record : fresh.get_block_bit_settings()) {
        record.is_cfg_data = true;
        streams.get_block_bit_settings().push_back(record);
    }
    for (ASMDB_BLOCK_SIGNAL_SETTING record : fresh.get_block_signal_settings()) {
        record.is_cfg_data = true;
        streams.get_block_signal_settings().push_back(record);
    }
    for (ASMDB_BLOCK_PARAMETER_SETTING record : fresh.get_block_parameter_settings()) {
        record.is_cfg_data = true;
        streams.get_block_parameter_settings().push_back(record);
    }
}

void ASM_ARCH_GROUP::hand_bits_to_caddies(ulong32 index, ASMDB_SETTING_STREAMS& streams,
                                          std::size_t before) const {
    std::vector<DB_BIT_SETTING>& bits = streams.get_bit_settings();
    if (bits.size() == before)
        return;
    std::vector<DB_BIT_SETTING> fresh = take_bits_after(bits, before);
    // The caddies are keyed by the database's block type, not by the group's own.
    s_caddy_shack->set_bits(m_asmdb_arch_group->get_block_type(), index, fresh, false, false);
    keep_bits(bits, fresh);
}

long32* asm_io_index_static_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    // The current atom's I/O index of each database block type.
    static const struct {
        std::vector<int> block_types;
        long32* index;
    } IO_INDEXES[] = {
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
    for (const auto& row : IO_INDEXES)
        if (std::find(row.block_types.begin(), row.block_types.end(), static_cast<int>(block_type)) !=
            row.block_types.end())
            return row.index;
    return nullptr;
}

long32 ASM_ARCH_GROUP::resolve_io_index_for_block() const {
    const long32* index = asm_io_index_static_of(m_asmdb_arch_group->get_block_type());
    if (index == nullptr)
        MSG_INTERNAL_ERROR::report("Illegal block type", TAG, __FILE__, __LINE__);
    return *index;
}

long32 ASM_ARCH_GROUP::resolve_pll_index_for_block() const {
    return m_asmdb_arch_group->get_block_type() == ASMDB_ARCH_GROUP_BLOCK_TYPE(43) ? s_hssi_pll_index
                                                                                   : s_pll_index;
}

long32 ASM_ARCH_GROUP::resolve_lcell_index_for_use(CDB_ATOM_NODE* atom, LCELL_USE_TYPE use) const {
    const bool whole_cell = atom->is_lcell();
    const bool comb_only = atom->is_lcell_comb();
    const bool register_atom = atom->is_lcell_ff();
    const long32 i = m_asmdb_arch_group->get_index();

    // The register conditions R and R1.
    auto registered = [&]() {
        const bool ff_390 = atom_is_a_ff_in_mode(atom, PHYS_IMPL_FF_390);
        return ((register_atom || ff_390) && i == 0 && s_ble0_ff_index != -1) ||
               ((register_atom || ff_390) && i == 1 && s_ble1_ff_index != -1) ||
               (atom_is_a_ff_in_mode(atom, PHYS_IMPL_FF_392) && i == 0) || s_use_register;
    };
    auto registered_r1 = [&]() {
        if (registered())
            return true;
        const bool ff_390 = atom_is_a_ff_in_mode(atom, PHYS_IMPL_FF_390);
        return (ff_390 && i == 0 && (s_ble0_ff0_index != -1 || s_ble1_ff1_index != -1)) ||
               (ff_390 && i == 1 && (s_ble1_ff0_index != -1 || s_ble0_ff1_index != -1));
    };

    bool qualifies = false;
    switch (static_cast<int>(use)) {
    case 0:
        if (whole_cell)
            return s_le_index;
        break;
    case 1:
        qualifies = (whole_cell && asm_lcell_register_is_used(atom, s_is_pe_test_mode, s_base_family)) ||
                    registered_r1();
        break;
    case 2:
        qualifies = whole_cell || registered();
        break;
    case 3:
        qualifies = registered();
        break;
    case 4:
        qualifies = whole_cell || comb_only;
        break;
    case 5:
        qualifies = comb_only;
        break;
    default:
        break;
    }
    if (!qualifies)
        return -1;
    if (s_lab_type != BLOCK_NO_TYPE && s_lab_type != m_asmdb_arch_group->get_block_type())
        return -1;
    return s_le_index;
}

bool ASM_ARCH_GROUP::resolve_atom_output_port_range(ulong32& first, ulong32& last,
                                                    CDB_ATOM_NODE* atom) const {
    if (atom == nullptr)
        MSG_INTERNAL_ERROR::report("atom", TAG, __FILE__, __LINE__);
    if (atom->is_lcell()) {
        first = DB_COMB_OUT;
        last = DB_REG_OUT;
    } else if (atom->is_lcell_comb()) {
        first = DB_COMB_OUT;
        last = DB_COMB_OUT;
    } else if (atom->is_lcell_ff() || atom_is_a_ff_in_mode(atom, PHYS_IMPL_FF_390) ||
               atom_is_a_ff_in_mode(atom, PHYS_IMPL_FF_392)) {
        first = DB_REG_OUT;
        last = DB_REG_OUT;
    } else {
        return false;
    }
    return true;
}
