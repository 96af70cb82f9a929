// The assembler's model base and the shared context of one assembly run.
//
// ASM_MODEL fixes the phase protocol through which the assembler host drives every model and setting
// group: for each step a model answers 1 from a query_* operation, the host calls the matching process_*
// operation (the base bodies stop the run). Its static members hold what the host registers (chip entry,
// facade, databases, device data, models), the service objects the core builds for the host, mode flags
// and the block indexes of the current atom, which the atom preprocessor resets and fills before each
// atom. Block modules read the statics directly; only the core and the host write them.
//
// ASM_ARCH_GROUP is one setting group of one block kind over an arch group of the assembler database;
// every setting class writes its bits through its protected mux_select family.
#pragma once

#include "bitsbase/asmdb_types.h"
#include "bitscore_export.h"
#include "devicebase/dev_enums.h"
#include "filecore/fio_path.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "zen_long_sys.h"

#include <cstddef>
#include <map>
#include <new>
#include <string>
#include <vector>

class ASM_BITFIELD;
class ASM_BLC_CACHE_MODEL;
class ASM_CLOCKSPINE_MODEL;
class ASM_CONST_CACHE;
class ASM_DDB_PROXY;
class ASM_DLL_MODEL;
class ASM_DPA_MODEL_BASE;
class ASM_HSSI_MODEL_BASE;
class ASM_IO_ATOM_PROXY;
class ASM_IO_PIN_MODEL;
class ASM_LAB_MODEL_BASE;
class ASM_OPTIONS;
class ASM_PLL_MODEL;
class ASM_PWR_UTIL;
class ASM_RE_PROXY;
class ASMCC_CADDY_SHACK_BASE;
class ASMCC_CHIP_MODEL;
class ASMCC_NETLIST_FAQ;
class ASMCC_SUBSPACE_CZAR;
class ASMDB_ARCH_GROUP_BASE;
class ASMDB_DIE;
class ASMDB_DIRT;
class ASMGX_MODEL_BASE;
class ASMIO_MODULAR_IO_PIN_MODEL;
class ASMPLL_MODEL_BASE;
class ASMRAM_MEMORY_CONTENT_REGISTRAR;
class CDB_ATOM_NODE;
class CDB_CHIP_DB_ENTRY;
class CDB_PTERM_LITERAL_USAGE;
class CDB_RE_NODE;
class CGA_INTERFACE;
class CMP_FACADE;
class CUT_ATOM_IO;
class CUT_ATOM_LE;
class CUT_CDR_UTIL;
class CUT_PLL_UTIL;
class DEV_DIE_INFO;
class DEV_FAMILY_MANAGER;
class DEV_PART_MANAGER;
class HDB_CMP_ACTION_PT_INSTANCE;

// The transceiver connection kinds (0 to 27), in the core's order, by name as the transceiver models
// look them up.
constexpr int ASMCC_XCVR_CONNECTION_KINDS = 28;
BITSCORE_EXPORT const std::string& asmcc_xcvr_connection_kind_name(int kind);

// The PLL kind of the current atom, numbered as the device database numbers it (5 when none is set).
enum ASM_PLL_TYPE : int {};

// Which part of a logic cell a setting group configures (0 to 5), numbered as the assembler database
// numbers it; see ASM_ARCH_GROUP::resolve_lcell_index_for_use.
enum LCELL_USE_TYPE : int {};

class BITSCORE_EXPORT ASM_MODEL {
public:
    using ASM_BLOCK_MODEL_MAP =
        std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, ASM_MODEL*, std::less<ASMDB_ARCH_GROUP_BLOCK_TYPE>,
                 MEM_STL_ALLOCATOR<std::pair<const ASMDB_ARCH_GROUP_BLOCK_TYPE, ASM_MODEL*>>>;
    using PTERM_LITERAL_VEC = std::vector<std::vector<CDB_PTERM_LITERAL_USAGE>>;

    ASM_MODEL() {}
    ASM_MODEL(const ASM_MODEL&) {}
    ASM_MODEL& operator=(const ASM_MODEL&) { return *this; }
    virtual ~ASM_MODEL();

    // Models are tracked by the memory library under the core's tracker.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* object) noexcept;
    static void operator delete(void* object, const std::nothrow_t&) noexcept;

    // ---- phase protocol: a model that subscribes to a step overrides its process_* operation ----
    virtual void process_beginning_of_phase(ASMDB_SETTING_STREAMS&) { illegal_call(__LINE__); }
    virtual void process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&) { illegal_call(__LINE__); }
    virtual void process_routing_element(CDB_RE_NODE*, ASMDB_SETTING_STREAMS&) { illegal_call(__LINE__); }
    virtual void process_end_of_phase(ASMDB_SETTING_STREAMS&) { illegal_call(__LINE__); }
    // 1 subscribes to the step, 0 does not.
    virtual int query_beginning_of_phase() { return 0; }
    virtual int query_atom() { return 0; }
    virtual int query_routing_element() { return 0; }
    virtual int query_end_of_phase() { return 0; }

    // ---- registration of the host's objects: each stores its argument, a second call overwrites ----
    static void register_base_family(DEV_FAMILY_ENUM family);
    static void register_user_family(DEV_FAMILY_ENUM family);
    static void register_asm_options(ASM_OPTIONS* options);
    static void register_asmdb_dirt(ASMDB_DIRT* dirt);
    static void register_asmdb_die(ASMDB_DIE* die);
    static void register_project_path(FIO_PATH& path);
    static void register_cap(HDB_CMP_ACTION_PT_INSTANCE* cap);
    static void register_chip(CDB_CHIP_DB_ENTRY* chip);
    static void register_cmp(CMP_FACADE* cmp);
    static void register_ddb_proxy(const ASM_DDB_PROXY* proxy);
    static void register_dev_family_manager(const DEV_FAMILY_MANAGER* manager);
    static void register_dev_part_manager(const DEV_PART_MANAGER* manager);
    static void register_io_pin_model(const ASM_IO_PIN_MODEL* model);
    static void register_modular_io_pin_model(ASMIO_MODULAR_IO_PIN_MODEL* model);
    static void register_blc_cache_model(ASM_BLC_CACHE_MODEL* model);
    static void register_pll_model(const ASM_PLL_MODEL* model);
    static void register_dll_model(const ASM_DLL_MODEL* model);
    static void register_clockspine_model(const ASM_CLOCKSPINE_MODEL* model);
    static void register_const_cache(const ASM_CONST_CACHE* cache);
    static void register_caddy_shack(ASMCC_CADDY_SHACK_BASE* shack);
    static void register_subspace_czar(ASMCC_SUBSPACE_CZAR* czar);
    static void register_hssi_model(ASM_HSSI_MODEL_BASE* model);
    static void register_dpa_model(ASM_DPA_MODEL_BASE* model);
    static void register_gx_model(ASMGX_MODEL_BASE* model);
    static void register_asmpll_model(ASMPLL_MODEL_BASE* model);
    static void register_fullchip_bitfield(ASM_BITFIELD* bitfield);
    static void register_netlist_faq(ASMCC_NETLIST_FAQ* netlist_faq);
    static void register_memory_content_registrar(ASMRAM_MEMORY_CONTENT_REGISTRAR* registrar);
    // Block type 0 -> s_lab_model, 18 -> s_lab_model_lab, 20 -> s_lab_model_mlab.
    static void register_lab_model(const ASM_LAB_MODEL_BASE* model, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
    // Refuses a null model and a second one (even the same pointer).
    static void register_chip_model(ASMCC_CHIP_MODEL* chip_model);
    static void unregister_chip_model();

    // The block model registry: a later model for a block type replaces the earlier one.
    static void register_asm_block_model(ASM_MODEL* model, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
    // Null when the block type has none.
    static ASM_MODEL* get_asm_block_model(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

    // ---- registrations that do their work in the core ----
    // Readies the settings interface for the family, stores and returns the current one.
    static CGA_INTERFACE* register_cga_interface(DEV_FAMILY_ENUM family);
    static void unregister_cga_interface();
    static void register_cut_le_util(DEV_FAMILY_ENUM family);
    static void unregister_cut_le_util();
    static void register_cut_io_util(DEV_FAMILY_ENUM family);
    static void unregister_cut_io_util();
    static void register_cut_pll_util();
    static void unregister_cut_pll_util();
    static void register_cut_cdr_util();
    static void unregister_cut_cdr_util();
    // The I/O-atom proxy (the settings interface must be registered first) and the routing-element proxy.
    static void register_io_atom_proxy(DEV_FAMILY_ENUM base_family, DEV_FAMILY_ENUM user_family);
    static void unregister_io_atom_proxy();
    static void register_re_proxy(DEV_FAMILY_ENUM family, DEV_DIE_INFO* die_info);
    static void unregister_re_proxy();
    // The power utility over s_cmp (the facade must be registered first).
    static void register_pwr_util();
    static void unregister_pwr_util();
    // Delete what the host registered, then clear.
    static void unregister_const_cache();
    static void unregister_netlist_faq();
    // Only clears.
    static void unregister_memory_content_registrar();

    // ---- modes and counters ----
    static void set_fixara_mode(bool on);
    static void set_pe_test_mode(bool on);
    static void set_pof_id(ulong32 pof_id);
    static ulong32 get_pof_id();
    static void set_num_errors(ulong32 num_errors);
    static ulong32 get_num_errors();

    // ---- product-term literal store ----
    // A new empty store (an earlier one is not freed).
    static void allocate_pterm_literal_vec();
    // Frees the store and leaves it null.
    static void delete_pterm_literal_vec();

    // Whether the atom is a register whose physical implementation (enum setting 71) is `mode`.
    static bool atom_is_a_ff_in_mode(CDB_ATOM_NODE* atom, DEV_PHYS_IMPL_ENUM mode);

    // ---- the shared context ----
    static CDB_CHIP_DB_ENTRY* s_chip;
    static CMP_FACADE* s_cmp;
    static HDB_CMP_ACTION_PT_INSTANCE* s_cap;
    static FIO_PATH s_project_path;
    static DEV_FAMILY_ENUM s_base_family;
    static DEV_FAMILY_ENUM s_user_family;
    static ASM_OPTIONS* s_options;
    static const ASMDB_DIRT* s_dirt;
    static const ASMDB_DIE* s_die;
    static const ASM_DDB_PROXY* s_ddb_proxy;
    static const DEV_FAMILY_MANAGER* s_dev_family_manager;
    static const DEV_PART_MANAGER* s_dev_part_manager;
    static CGA_INTERFACE* s_cga_interface;
    static CUT_ATOM_LE* s_cut_le_util;
    static CUT_ATOM_IO* s_cut_io_util;
    static CUT_PLL_UTIL* s_cut_pll_util;
    static CUT_CDR_UTIL* s_cut_cdr_util;
    static ASM_PWR_UTIL* s_pwr_util;
    static ASM_IO_ATOM_PROXY* s_io_atom_proxy;
    static ASM_RE_PROXY* s_re_proxy;
    static const ASM_CONST_CACHE* s_asm_const_cache;
    static ASMCC_NETLIST_FAQ* s_netlist_faq;
    static ASMRAM_MEMORY_CONTENT_REGISTRAR* s_memory_content_registrar;
    static ASMCC_CADDY_SHACK_BASE* s_caddy_shack;
    static ASMCC_SUBSPACE_CZAR* s_subspace_czar;
    static ASM_BITFIELD* s_fullchip_bitfield;
    static ASMCC_CHIP_MODEL* s_chip_model;
    static const ASM_IO_PIN_MODEL* s_io_pin_model;
    static ASMIO_MODULAR_IO_PIN_MODEL* s_modular_io_pin_model;
    static const ASM_PLL_MODEL* s_pll_model;
    static const ASM_CLOCKSPINE_MODEL* s_clockspine_model;
    static const ASM_DLL_MODEL* s_dll_model;
    static ASMGX_MODEL_BASE* s_gx_model;
    static ASM_HSSI_MODEL_BASE* s_hssi_model;
    static ASM_DPA_MODEL_BASE* s_dpa_model;
    static const ASM_LAB_MODEL_BASE* s_lab_model;
    static const ASM_LAB_MODEL_BASE* s_lab_model_lab;
    static const ASM_LAB_MODEL_BASE* s_lab_model_mlab;
    static ASMPLL_MODEL_BASE* s_asmpll_model;
    static ASM_BLC_CACHE_MODEL* s_blc_cache_model;
    static ASM_BLOCK_MODEL_MAP s_asm_block_model_map;
    static PTERM_LITERAL_VEC* s_pterm_literal_vec;
    static bool s_is_fixara_mode;
    static bool s_is_pe_test_mode;
    static bool s_use_register;
    static ulong32 s_num_errors;
    static ulong32 s_pof_id;

    // ---- the current atom: reset before each atom by the preprocessor ----
    static ASMDB_ARCH_GROUP_BLOCK_TYPE s_atom_block_type;
    static ASMDB_ARCH_GROUP_BLOCK_TYPE s_lab_type;
    static ASMDB_ARCH_GROUP_BLOCK_TYPE s_clkbuf_type;
    static ASMDB_ARCH_GROUP_BLOCK_TYPE s_fx_block_type;
    static ASM_PLL_TYPE s_pll_type;

    // Per-kind block indexes (-1: the atom has no block of that kind).
    static long32 s_le_index;
    static long32 s_lab_index;
    static long32 s_ble0_comb_index;
    static long32 s_ble1_comb_index;
    static long32 s_ble0_lutram_index;
    static long32 s_ble1_lutram_index;
    static long32 s_ble0_ff_index;
    static long32 s_ble1_ff_index;
    static long32 s_ble0_ff0_index;
    static long32 s_ble0_ff1_index;
    static long32 s_ble1_ff0_index;
    static long32 s_ble1_ff1_index;
    static long32 s_mcell_index;
    static long32 s_sexp_index;
    static long32 s_io_index;
    static long32 s_fast_index;
    static long32 s_clk_index;
    static long32 s_clka_index;
    static long32 s_clkn_index;
    static long32 s_dedicated_input_index;
    static long32 s_hio_index;
    static long32 s_vio_index;
    static long32 s_gpio_index;
    static long32 s_miio_index;
    static long32 s_hsio_index;
    static long32 s_clkout_index;
    static long32 s_clkouta_index;
    static long32 s_clkfb_index;
    static long32 s_clkfba_index;
    static long32 s_pllenable_index;
    static long32 s_eab_index;
    static long32 s_eab_index_seab;
    static long32 s_eab_index_meab;
    static long32 s_eab_index_mram;
    static long32 s_eab_cell_index;
    static long32 s_gx_tx_index;
    static long32 s_gx_rx_index;
    static long32 s_gx_cmu_index;
    static long32 s_gx_cmu_pll_index;
    static long32 s_gx_cmu_clk_div_index;
    static long32 s_gx_cal_index;
    static long32 s_gx_refclk_div_index;
    static long32 s_pll_index;
    static long32 s_hssi_pll_index;
    static long32 s_rx_index;
    static long32 s_tx_index;
    static long32 s_rxfifo_index;
    static long32 s_txfifo_index;
    static long32 s_cdr_rx_index;
    static long32 s_cdr_tx_index;
    static long32 s_cdr_xgm_index;
    static long32 s_cdr_pll_index;
    static long32 s_cdr_input_pad_index;
    static long32 s_cdr_output_pad_index;
    static long32 s_cdr_clock_pad_index;
    static long32 s_clkbuf_index;
    static unsigned int s_clkbuf_gid;
    static long32 s_clk_delay_ctrl_index;
    static unsigned int s_clk_delay_ctrl_gid;
    static long32 s_clk_delay_cal_ctrl_index;
    static unsigned int s_clk_delay_cal_ctrl_gid;
    static long32 s_jtag_node_index;
    static long32 s_jtag_pad_index;
    static long32 s_crc_node_index;
    static long32 s_spi_node_index;
    static long32 s_ru_node_index;
    static long32 s_bgen_node_index;
    static long32 s_dll_index;
    static long32 s_dqs_index;
    static long32 s_leveling_index;
    static long32 s_phyclk_index;
    static long32 s_unvm_index;
    static long32 s_oct_cal_index;
    static long32 s_oct_logic_index;
    static long32 s_fx_index;
    static long32 s_atom_asm_index;

private:
    [[noreturn]] static void illegal_call(int line) {
        MSG_INTERNAL_ERROR::report("Illegal function call", "ASMCC", __FILE__, line);
    }
};

// Runs before each atom: resets the current-atom statics, then the host's per-atom step fills them.
class BITSCORE_EXPORT ASM_ATOM_PREPROCESSOR {
public:
    explicit ASM_ATOM_PREPROCESSOR(ulong32 value) : m_value(value) {}
    ASM_ATOM_PREPROCESSOR(const ASM_ATOM_PREPROCESSOR& other) : m_value(other.m_value) {}
    ASM_ATOM_PREPROCESSOR& operator=(const ASM_ATOM_PREPROCESSOR& other) {
        m_value = other.m_value;
        return *this;
    }
    virtual ~ASM_ATOM_PREPROCESSOR() {}

    // reset_static_indicies, then the subclass's step.
    void pre_process_atom(CDB_ATOM_NODE* atom);

protected:
    // The subclass's per-atom step.
    virtual void pre_process_atom_impl(CDB_ATOM_NODE* atom) = 0;
    // Every per-kind block index and gid to -1, s_pll_type to 5, s_use_register to false, the four
    // current block types to 0; nothing else.
    static void reset_static_indicies();

    ulong32 m_value;
};

class BITSCORE_EXPORT ASM_ARCH_GROUP : public ASM_MODEL {
public:
    explicit ASM_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* asmdb_arch_group);
    ASM_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* asmdb_arch_group, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
    ASM_ARCH_GROUP(const ASM_ARCH_GROUP& other) = default;
    ~ASM_ARCH_GROUP() override {}

    // Marks a group whose bits go into a private subspace.
    void set_in_subspace() { m_is_subspace_group = true; }

protected:
    // The block index and block type of the atom for this group's block kind (-1 and 0 when the atom
    // belongs to another kind); the chip model is asked once per atom.
    virtual void resolve_index(const CDB_ATOM_NODE* atom, long32* index,
                               ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type) const;
    // The explicit block type, else the database arch group's.
    virtual ASMDB_ARCH_GROUP_BLOCK_TYPE get_block_type() const;

    // ---- bit selection: subspace group, structured-ASIC mode, or straight to the streams ----
    void mux_select(ulong32 index, ulong32 value, ASMDB_SETTING_STREAMS& streams) const;
    void mux_select(ulong32 index, ulong32 value, bool flag, ASMDB_SETTING_STREAMS& streams) const;
    void mux_select(ulong32 index, std::vector<unsigned int>& values, ASMDB_SETTING_STREAMS& streams) const;
    // The setting that stands for a settings-interface enum value, or its name.
    void mux_select_cga_enum(ulong32 index, unsigned int value, ASMDB_SETTING_STREAMS& streams) const;
    void mux_select_cga_enum(ulong32 index, const std::string& name, ASMDB_SETTING_STREAMS& streams) const;
    void force_all_bits_to_zero(ulong32 index, ASMDB_SETTING_STREAMS& streams) const;
    // The plain selection with every block-level, signal and parameter record marked as
    // configuration-file data.
    void mux_select_for_sof_data_with_optional_bcm_netlist_data(ulong32 index, ulong32 value,
                                                                ASMDB_SETTING_STREAMS& streams) const;

    // ---- block-index resolvers of the current atom ----
    long32 resolve_io_index_for_block() const;
    long32 resolve_pll_index_for_block() const;
    long32 resolve_lcell_index_for_use(CDB_ATOM_NODE* atom, LCELL_USE_TYPE use) const;
    // Output ports of a logic cell (9..10), its combinational part (9..9) or its register (10..10);
    // false and the outputs untouched for any other atom.
    bool resolve_atom_output_port_range(ulong32& first, ulong32& last, CDB_ATOM_NODE* atom) const;

    const ASMDB_ARCH_GROUP_BASE* m_asmdb_arch_group;
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
    bool m_is_subspace_group;

private:
    // The plain selection of a subspace group or in structured-ASIC mode.
    BITSCORE_NO_EXPORT void mux_select_elsewhere(ulong32 index, ulong32 value,
                                                 ASMDB_SETTING_STREAMS& streams) const;
    // Structured-ASIC mode: the bits a selection appended (past `before`), when there are any, go to the
    // caddy of the block.
    void hand_bits_to_caddies(ulong32 index, ASMDB_SETTING_STREAMS& streams, std::size_t before) const;
};
