// The I/O pin model of the assembler's I/O module.
//
// One model per run, built by the host after it filled the shared context. It registers itself in
// ASM_MODEL::s_modular_io_pin_model and records, per I/O block (block type, block index): the usage mask
// of the parts the design uses, the pad atom, the pin type of each pin, the gid maps read from the
// assembler database, the output-phase-alignment clock profiles per DQS group, the per-family index
// conversion maps and the leveling-mux records of base family 48. It writes no configuration bits; the
// I/O setting groups read it.
#pragma once

#include "asmcc_model_export.h"
#include "bitsio_export.h"
#include "memcore/mem_core.h"
#include "netcore/cdb_port_types.h"
#include "routenet/cdb_re_netlist.h"
#include "zen_long_sys.h"
#include "ztl_enum_sys.h"

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

class CDB_ATOM_ITERM;
class DEV_DIE_INFO;
class DEV_PAD;
class DEV_PAD_INFO;

// The two pin modes' type; the names are the dump texts.
enum ASM_IO_PIN_MODE_TYPE : int {
    ASM_IO_PIN_MODE_INPUT = 0,
    ASM_IO_PIN_MODE_OUTPUT = 1,
    ASM_IO_PIN_MODE_TRISTATE_OUTPUT = 2,
    ASM_IO_PIN_MODE_OPEN_DRAIN = 3,
    ASM_IO_PIN_MODE_TRISTATE_OPEN_DRAIN = 4,
    ASM_IO_PIN_MODE_REG_TRISTATE_OUTPUT = 5,
    ASM_IO_PIN_MODE_REG_TRISTATE_OPEN_DRAIN = 6
};

// The input-buffer standard class (0 to 3).
enum ASM_IOCSR_INB_STD_ENUM : int {};

class BITSIO_EXPORT ASMIO_MODULAR_IO_PIN_MODEL : public ASM_MODEL {
public:
    enum IO_PIN_TYPE : int { UNBONDED = 0, UNUSED = 1, USED = 2, VREF = 3 };
    enum ASMIO_INVERSION_STATUS : int { ASMIO_INV_ANY = 0, ASMIO_INV_POS = 1, ASMIO_INV_NEG = 2 };
    enum UNUSED_PINS_RESERVED_MODE : int {
        RESERVED_AS_INPUT_TRI_STATED = 0,
        RESERVED_AS_OUTPUT_DRIVING_GROUND = 1,
        RESERVED_AS_OUTPUT_DRIVING_UNSPECIFIED = 2,
        RESERVED_AS_INPUT_WITH_BUS_HOLD = 3,
        RESERVED_AS_INPUT_WITH_WEAK_PULL_UP = 4,
        UNRESERVED = 5
    };

    // Usage flags: each value is its bit in the usage mask. 95 is "not classified" and never stored.
    enum ASMIO_IO_USAGE_ENUM : int {
        ASMIO_USAGE_BEGIN = 0,
        ASMIO_PAD,
        ASMIO_OBUF,
        ASMIO_IBUF,
        ASMIO_OUT_FF,
        ASMIO_IN_FF,
        ASMIO_OE_FF,
        ASMIO_DDIO_OE,
        ASMIO_DDIO_OUT,
        ASMIO_DDIO_IN,
        ASMIO_DQS_DELAY_CHAIN, // 10
        ASMIO_T7_DELAY,
        ASMIO_DQS_ENABLE,
        ASMIO_DQS_T11_DELAY_CHAIN,
        ASMIO_DQS_ENABLE_CTRL,
        ASMIO_DDIO_OUT_DQSENA,
        ASMIO_DQS_DDIO_OUT_DQSENA_HI,
        ASMIO_DQS_DDIO_OUT_DQSENA_LO,
        ASMIO_DQS_DDIO_OUT_RTENA,
        ASMIO_DQS_DDIO_OE_RTENA,
        ASMIO_DQS_FF_RTENA, // 20
        ASMIO_DQS_OUTPUT_PHASE_ALIGN_RTENA,
        ASMIO_IO_CLK_DIV,
        ASMIO_DQS_T9_DELAY_RTENA,
        ASMIO_DQS_T10_DELAY_RTENA,
        ASMIO_DQS_CONFIG,
        ASMIO_CLK_PHASE_SELECT,
        ASMIO_OUTPUT_PHASE_ALIGN_OE,
        ASMIO_OUTPUT_PHASE_ALIGN_OUT,
        ASMIO_DDIO_OUT_HR_OE,
        ASMIO_HALF_RATE_INPUT, // 30
        ASMIO_INPUT_PHASE_ALIGN_LO,
        ASMIO_INPUT_PHASE_ALIGN_HI,
        ASMIO_DDIO_OUT_HR_LO,
        ASMIO_DDIO_OUT_HR_HI,
        ASMIO_DDIO_OUT_LFIFO_HR_LO,
        ASMIO_DDIO_OUT_LFIFO_HR_HI,
        ASMIO_DQS_LFIFO,
        ASMIO_IO_CONFIG,
        ASMIO_PSEUDO_DIFF_OUT,
        ASMIO_READ_FIFO, // 40
        ASMIO_READ_FIFO_READ_ENABLE,
        ASMIO_IR_FIFO_USERDES,
        ASMIO_READ_FIFO_READ_CLOCK_SELECT,
        ASMIO_IN_RESYNC_LO,
        ASMIO_IN_RESYNC_HI,
        ASMIO_T1_DELAY,
        ASMIO_T9_DELAY_OUT,
        ASMIO_T9_DELAY_OE,
        ASMIO_T10_DELAY_OUT,
        ASMIO_T10_DELAY_OE, // 50
        ASMIO_T8A_DELAY_IN,
        ASMIO_T8B_DELAY_IN,
        ASMIO_TRF_DELAY_IN,
        ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO,
        ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI,
        ASMIO_OUT_ENA_DUTY_CYCLE_ADJ,
        ASMIO_T7A_DELAY,
        ASMIO_T7B_DELAY,
        ASMIO_DDIO_OUT_FIFO_CTRL,
        ASMIO_FF_FIFO_CTRL, // 60
        ASMIO_DQS_FF_DQSENA,
        ASMIO_DQS_VFF_DQSENA,
        ASMIO_DQS_T11_DISABLE_N_DELAY_CHAIN,
        ASMIO_DQS_T11_ENABLE_DELAY_CHAIN,
        ASMIO_OUT_2X_FF,
        ASMIO_OE_2X_FF,
        ASMIO_OCT_2X_FF,
        ASMIO_CLK_PHASE_ADDR_SELECT,
        ASMIO_CLK_PHASE_CK_2X_SELECT,
        ASMIO_CLK_PHASE_DQS_0PHASE_SELECT, // 70
        ASMIO_CLK_PHASE_DQS_2X_SELECT,
        ASMIO_CLK_PHASE_DQS_SELECT,
        ASMIO_CLK_PHASE_DQ_0PHASE_SELECT,
        ASMIO_CLK_PHASE_DQ_2X_SELECT,
        ASMIO_CLK_PHASE_DQ_SELECT,
        ASMIO_CLK_PHASE_IO_CLKDIV0_SELECT,
        ASMIO_CLK_PHASE_PST_0PHASE_SELECT,
        ASMIO_CLK_PHASE_PST_SELECT,
        ASMIO_CLK_PHASE_RSC_0PHASE_SELECT,
        ASMIO_CLK_PHASE_RSC_SELECT, // 80
        ASMIO_CLK_PHASE_SEQ_HR_SEL,
        ASMIO_T1B_DELAY,
        ASMIO_T9B_DELAY_OUT,
        ASMIO_T9B_DELAY_OE,
        ASMIO_DQS_T9B_DELAY_RTENA,
        ASMIO_DQS_DDIO_OUT_MRANK,
        ASMIO_DQS_FF_MRANK,
        ASMIO_DQS_DDIO_OE_MRANK,
        ASMIO_DQS_OUTPUT_PHASE_ALIGN_MRANK,
        ASMIO_DQS_T9_DELAY_MRANK, // 90
        ASMIO_DQS_T9B_DELAY_MRANK,
        ASMIO_MRANK_2X_FF,
        ASMIO_DQS_T10_DELAY_MRANK,
        ASMIO_DQS_T11_DELAY_MRANK,
        ASMIO_USAGE_NOT_CLASSIFIED // 95
    };
    using USAGE_MASK = ZTL_ENUM_FLAG<ASMIO_IO_USAGE_ENUM, 95>;

    // The clock profile of an output-phase-alignment atom.
    struct ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE {
        bool use_phasectrl_clock = false;
        bool use_primary_clock = true;
        bool use_phasectrlin = false;
        bool locked_to_dqs_clock = false;
        bool locked = false;
        ulong32 phase_setting = 0;
        bool use_delayed_clock = false;
        ulong32 phase_setting_for_delayed_clock = 2;
        int invert_phase = 1;
    };

    // The leveling-mux record of one DQS group (base family 48).
    struct ASMIO_VL5_LEVELING_MUX_USAGE {
        bool m_hr_rsc_clock_from_core = true;
        bool m_ddio_dqsena_clock_inverted = false;
        bool m_clock_divider_clock_inverted = false;
        bool m_hr_rsc_clock_on_dqs_bus = false;
    };

    using PIN_LIST = std::map<ulong32, IO_PIN_TYPE>;
    using GID_MAP = std::map<ulong32, ulong32>;
    using INDEX_MAP = std::map<long32, long32>;

    // die_info is accepted and not used: die data come through ASM_MODEL::s_ddb_proxy.
    ASMIO_MODULAR_IO_PIN_MODEL(const CDB_CHIP_DB_ENTRY* chip, const DEV_DIE_INFO* die_info,
                               const DEV_PAD_INFO* pad_info);
    ~ASMIO_MODULAR_IO_PIN_MODEL() override;
    ASMIO_MODULAR_IO_PIN_MODEL(const ASMIO_MODULAR_IO_PIN_MODEL&) = delete;
    ASMIO_MODULAR_IO_PIN_MODEL& operator=(const ASMIO_MODULAR_IO_PIN_MODEL&) = delete;

    // ---- phases ----
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    // Writes the text dump under the switch asmio_dump_model.
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

    // ---- queries ----
    virtual ulong32 look_up_io_block_type_and_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE& type) const;
    virtual void look_up_io_gid(ASMDB_ARCH_GROUP_BLOCK_TYPE type, long32 index, unsigned int& gid) const;
    virtual ulong32 look_up_advanced_io_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const;
    // -1 for anything the maps do not hold.
    virtual long32 convert_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE from,
                                 ASMDB_ARCH_GROUP_BLOCK_TYPE to) const;

    bool exists_io_mask(ASMDB_ARCH_GROUP_BLOCK_TYPE type, long32 index) const;
    // A block no atom occupied is an internal error.
    void get_io_mask(ASMDB_ARCH_GROUP_BLOCK_TYPE type, long32 index, USAGE_MASK& mask) const;
    bool exists_io_pad_pointer(ASMDB_ARCH_GROUP_BLOCK_TYPE type, long32 index) const;
    CDB_ATOM_NODE* get_io_pad_pointer(ASMDB_ARCH_GROUP_BLOCK_TYPE type, long32 index) const;
    ulong32 get_pin_type_list_size(ASMDB_ARCH_GROUP_BLOCK_TYPE type) const;
    void get_pin_types(ASMDB_ARCH_GROUP_BLOCK_TYPE type, std::map<ulong32, IO_PIN_TYPE>& pin_types) const;
    bool out_phase_align_uses_dqs_clk(CDB_ATOM_NODE* atom, ulong32 dqs_index) const;
    // Routing elements of type 47, 48 or 445 reached from an atom output (found), and the elements whose
    // fan-out reaches an atom (ends); each element is entered once.
    void find_res_from_output(CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port, unsigned short port_index,
                              std::vector<CDB_RE_NODE*>& found, std::vector<CDB_RE_NODE*>& ends);
    void search_for_nodes(CDB_RE_NODE* node, CDB_RE_NODE* entered_from, std::vector<CDB_RE_NODE*>& found,
                          std::vector<CDB_RE_NODE*>& ends);

    ASM_IO_PIN_MODE_TYPE get_unbonded_pin_mode() const { return m_unbonded_pin_mode; }
    ASM_IO_PIN_MODE_TYPE get_unused_pin_mode() const { return m_unused_pin_mode; }
    UNUSED_PINS_RESERVED_MODE get_unused_pins_reserved_mode() const { return m_unused_pins_reserved_mode; }

    // Records one atom in the usage mask (and, for a pad, the pad map) of one block.
    void put_atom_in_mask(ASMDB_ARCH_GROUP_BLOCK_TYPE type, long32 index, CDB_ATOM_NODE* atom);

    // ---- classification ----
    // The part of its I/O block the atom occupies; usage is left as the caller set it (95) when no rule
    // applies.
    void get_io_type(CDB_ATOM_NODE* atom, ASMIO_IO_USAGE_ENUM& usage);
    ASMDB_ARCH_GROUP_BLOCK_TYPE get_bcm_block_type_for_io(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const;

    // ---- fan-out tests ----
    bool is_single_direct_connect(CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE out_port, unsigned short out_index,
                                  ASMIO_IO_USAGE_ENUM usage, DB_INPUT_PORT_TYPE in_port, unsigned short in_index,
                                  ASMIO_INVERSION_STATUS inversion) const;
    bool is_single_or_2_fanout(CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE out_port, unsigned short out_index,
                               ASMIO_IO_USAGE_ENUM usage, DB_INPUT_PORT_TYPE in_port, unsigned short in_index,
                               ASMIO_INVERSION_STATUS inversion) const;

    // ---- I/O-standard helpers ----
    void get_correct_io_standard(CDB_ATOM_NODE* pad_atom, DEV_IO_STANDARD_ENUM& standard);
    bool check_for_diff_xstl_standard(DEV_IO_STANDARD_ENUM& standard) const;
    bool check_for_xstl_standard(DEV_IO_STANDARD_ENUM& standard) const;
    void get_lvttl_io_standard(DEV_IO_STANDARD_ENUM& standard);
    bool get_PCI_switch_control_setting(DEV_IO_STANDARD_ENUM standard) const;
    bool get_LVDS_SSTL_input_option_setting(DEV_IO_STANDARD_ENUM standard,
                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
    ASM_IOCSR_INB_STD_ENUM get_io_input_buffer_control_setting(DEV_IO_STANDARD_ENUM standard) const;

    // ---- leveling-mux cache ----
    // Null when the cache has no record for the DQS index.
    void get_vl5_leveling_mux_usage(long32 dqs_index, ASMIO_VL5_LEVELING_MUX_USAGE*& usage);

    // ---- text dump ----
    void print(std::ostream& out, int level) const;

protected:
    // ---- construction steps ----
    void init_pin_modes_from_chip(const CDB_CHIP_DB_ENTRY* chip);
    void read_gidmap_block_cache_from_dirt();
    void read_rlx_dqs_clock_tree_from_dirt();
    void construct_gid_to_pin_index_map(std::map<unsigned int, ulong32>& gid_to_pin_index_map,
                                        ASMDB_ARCH_GROUP_BLOCK_TYPE type);

    // ---- conversion-map builders, one per family ----
    void build_conversion_maps_for_velmor5();
    void build_conversion_maps_for_sundra5();
    void build_conversion_maps_for_pellix5();
    void build_conversion_maps_for_grendal();
    void build_conversion_maps_for_rlx();
    void build_conversion_maps_for_zarvid();
    // The die's named relation of an index; -1 is an internal error.
    long32 convert_index(std::string relation, ulong32 index);
    void add_conversion_index(std::string relation, ulong32 index, INDEX_MAP* map);

    // ---- atom processing ----
    void process_output_phase_alignment(CDB_ATOM_NODE* atom, ulong32 dqs_index);
    void create_opa_clock_profile(CDB_ATOM_NODE* atom, ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* usage) const;
    CDB_ATOM_NODE* get_pad_atom_for_output_phase_alignment(CDB_ATOM_NODE* atom) const;
    bool opa_clocks_match(const ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* usage1,
                          const ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* usage2) const;
    void update_opa_clock_profile(ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* cached_usage,
                                  const ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* new_usage);
    void compute_vl5_leveling_mux_usage_cache(CDB_ATOM_NODE* atom);

    // ---- classification of base families 48 and 8 ----
    void get_io_type_for_velmorv(CDB_ATOM_NODE* atom, ASMIO_IO_USAGE_ENUM& usage);
    void get_io_type_for_sundrav(CDB_ATOM_NODE* atom, ASMIO_IO_USAGE_ENUM& usage);
    void get_delay_chain_type_for_velmorv(unsigned int gid, ASMIO_IO_USAGE_ENUM& usage) const;
    void get_delay_chain_type_for_sundrav(unsigned int gid, ASMIO_IO_USAGE_ENUM& usage) const;
    void get_clk_phase_select_type_for_velmorv(unsigned int gid, ASMIO_IO_USAGE_ENUM& usage) const;
    void get_clk_phase_select_type_for_sundrav(unsigned int gid, ASMIO_IO_USAGE_ENUM& usage) const;
    // The name of the sub-block at a gid: lower case, and as stored.
    std::string get_ic_design_string(unsigned int gid) const;
    std::string get_ic_design_string_in_blc_auto(unsigned int gid) const;

    void get_input_buffer_cff_sttings(DEV_IO_STANDARD_ENUM standard, ASM_IOCSR_INB_STD_ENUM& inb_standard,
                                      bool& pci_switch, bool& lvds_option, bool& sstl_option) const;
    void get_input_buffer_cff_sttings_for_velmor5(DEV_IO_STANDARD_ENUM standard,
                                                  ASM_IOCSR_INB_STD_ENUM& inb_standard, bool& pci_switch,
                                                  bool& lvds_option, bool& sstl_option) const;
    void get_input_buffer_cff_sttings_for_sundra5(DEV_IO_STANDARD_ENUM standard,
                                                  ASM_IOCSR_INB_STD_ENUM& inb_standard, bool& pci_switch,
                                                  bool& lvds_option, bool& sstl_option) const;

private:
    using CONVERSION_INNER = std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, INDEX_MAP*>;
    using OPA_MAP = std::map<ulong32, ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE*>;

    void construct(const CDB_CHIP_DB_ENTRY* chip, const DEV_PAD_INFO* pad_info);
    // Frees every owned entry.
    void release_all();
    // Shared steps of the builders.
    INDEX_MAP* create_conversion_map(ASMDB_ARCH_GROUP_BLOCK_TYPE from, ASMDB_ARCH_GROUP_BLOCK_TYPE to);
    CONVERSION_INNER* create_conversion_outer(ASMDB_ARCH_GROUP_BLOCK_TYPE from);
    const GID_MAP& gid_cache_entry(ASMDB_ARCH_GROUP_BLOCK_TYPE type, const char* null_text, int line) const;
    const GID_MAP& advanced_cache_entry(ASMDB_ARCH_GROUP_BLOCK_TYPE type, const char* null_text, int line) const;
    void write_builder_dump() const;
    void grendal_family_maps(bool zarvid);
    void dqs_bank_and_side_maps(bool with_bank, ulong32& num_dqs_hio, ulong32& num_dqs_vio);
    void mark_pin_used(ASMDB_ARCH_GROUP_BLOCK_TYPE type, long32 index);
    // The classification rules of the generic families.
    void get_io_type_generic(CDB_ATOM_NODE* atom, ASMIO_IO_USAGE_ENUM& usage, DEV_ELEMENT_ENUM elem,
                             long32 phys);
    void classify_resync_register(CDB_ATOM_NODE* atom, ASMIO_IO_USAGE_ENUM& usage);
    void check_atom_rules(CDB_ATOM_NODE* atom);
    bool fanout_destination_matches(CDB_ATOM_NODE* dest, ASMIO_IO_USAGE_ENUM usage, bool classified) const;
    void walk_fanout(CDB_RE_NODE* node, CDB_RE_NODE* entered_from, std::vector<CDB_RE_NODE*>& found,
                     std::vector<CDB_RE_NODE*>& ends, std::vector<const CDB_RE_NODE*>& visited);

    std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, PIN_LIST*> m_pin_type_list;
    ASM_IO_PIN_MODE_TYPE m_unbonded_pin_mode = ASM_IO_PIN_MODE_OUTPUT;
    ASM_IO_PIN_MODE_TYPE m_unused_pin_mode = ASM_IO_PIN_MODE_INPUT;
    UNUSED_PINS_RESERVED_MODE m_unused_pins_reserved_mode = RESERVED_AS_INPUT_TRI_STATED;
    std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, GID_MAP*> m_gidmap_block_cache;
    std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, std::map<long32, USAGE_MASK*>*> m_index_to_atom;
    std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, std::map<long32, CDB_ATOM_NODE*>*> m_index_to_pad;
    std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, GID_MAP*> m_advanced_gidmap_block_cache;
    std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, CONVERSION_INNER*> m_conversion_maps;
    OPA_MAP m_dqs_clock_usage;
    OPA_MAP m_dq_clock_usage;
    bool m_ddio_out_clock_check = true;
    std::map<ulong32, ASMIO_VL5_LEVELING_MUX_USAGE*> m_vl5_leveling_mux_usage;
};

// The text of a usage flag in the dump; "" for 0 and 26.
BITSIO_EXPORT const char* asmio_usage_dump_name(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM usage);
