// The transceiver module of the assembler (libbitsxcvr.so): the transceiver device models.
//
// One family model exists during a run. It registers itself in ASM_MODEL::s_gx_model before it builds its
// tables, and the transceiver setting groups reach it there through the checked downcasts below: which
// block (type and index) an atom occupies, how an index converts between related block types, the gid of
// a block, a channel's mode and CMU atom, the containers of device elements and the atom port behind a
// mux input or output. ASMGX_MODEL_BASE_SHARED is the common part of the families after the oldest one;
// ASMGX_MZX_MODEL (base family 50) and ASMGX_ZARVID_MODEL (base family 42) are built on it.
// ASMGX_SUBSPACE_CZAR_MZX keeps every MZX quad in a private bit space and prints it as DPRIO registers.
#pragma once

#include "asmcc_model_export.h"
#include "asmcc_subspace_export.h"
#include "atomnet/cdb_atom_types.h"
#include "bitsxcvr_export.h"
#include "devicebase/dev_enums.h"
#include "netcore/cdb_port_types.h"
#include "zen_long_sys.h"

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class ASMGX_VELMORIIGX_MODEL;
class ASMGX_MZX_MODEL;
class ASMGX_RLXIV_MODEL;
class ASMGX_MODEL_BASE_SHARED;
class ASMGX_28NM_BASE_MODEL;
class CDB_ATOM_NODE;
class DEV_DIE_INFO;
class DEV_LOCATION;
class MSG_POST;
class ASMDB_ARCH_GROUP_BASE;
class CDB_CHIP_DB_ENTRY;
class FIO_PATH;

// Usage of one IQTXRX clock segment, and the two directions a quad's control block may leave free.
enum ASMGX_SEGMENT_ENUM : std::uint32_t {
    ASMGX_SEGMENT_DXN_UP = 1,
    ASMGX_SEGMENT_DXN_DOWN = 2,
    ASMGX_SEGMENT_STATE_UNUSED = 4,
    ASMGX_SEGMENT_STATE_USED = 5,
    ASMGX_SEGMENT_INVALID = 0xFFFFFFFFu,
    ASMGX_SEGMENT_BUFFER_INVALID = 0xFFFFFFFFu
};

class BITSXCVR_EXPORT ASMGX_MODEL_BASE : public ASM_MODEL {
public:
    // The channel mode from the channel width and the double-data flag.
    enum ASMGX_CHANNEL_MODE : int {
        ASMGX_CHANNEL_MODE_INVALID = 0,
        ASMGX_CHANNEL_MODE_8 = 1,
        ASMGX_CHANNEL_MODE_10 = 2,
        ASMGX_CHANNEL_MODE_16 = 3,
        ASMGX_CHANNEL_MODE_16_DOUBLE = 4,
        ASMGX_CHANNEL_MODE_20 = 5,
        ASMGX_CHANNEL_MODE_20_DOUBLE = 6,
        ASMGX_CHANNEL_MODE_32 = 7,
        ASMGX_CHANNEL_MODE_40 = 8
    };

    ASMGX_MODEL_BASE() = default;
    ASMGX_MODEL_BASE(const ASMGX_MODEL_BASE&) = default;
    ASMGX_MODEL_BASE& operator=(const ASMGX_MODEL_BASE&) { return *this; }
    // A model that is still the registered one leaves the registry empty, so no caller reaches a
    // destroyed model through ASM_MODEL::s_gx_model.
    ~ASMGX_MODEL_BASE() override;

    // ---- checked downcasts: a family answers its own, every other stops the run ----
    virtual ASMGX_VELMORIIGX_MODEL* get_velmoriigx_model();
    virtual ASMGX_MZX_MODEL* get_mzx_model();
    virtual ASMGX_RLXIV_MODEL* get_rlxiv_model();
    virtual ASMGX_MODEL_BASE_SHARED* get_base_shared_model();
    virtual ASMGX_28NM_BASE_MODEL* get_28nm_base_model();

    // ---- the questions of the setting groups; the base bodies stop with "Illegal function call" ----
    virtual void get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                                    ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const;
    virtual long32 convert_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE from,
                                 ASMDB_ARCH_GROUP_BLOCK_TYPE to) const;
    virtual long32 get_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const;
    virtual const std::map<unsigned int, ulong32>* get_block_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE type) const;
    virtual unsigned int get_global_id(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const;
    virtual void get_channel_mode(CDB_ATOM_NODE* atom, ASMGX_CHANNEL_MODE& mode) const;
    virtual CDB_ATOM_NODE* get_corresponding_cmu_atom(CDB_ATOM_NODE* atom) const;
    virtual unsigned int get_container_device_gid(unsigned int gid, DEV_ELEMENT_ENUM element) const;
    virtual void find_input_port_type(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                                      ASMDB_ARCH_GROUP_TYPE arch, long32 port_index, long32 selection,
                                      DB_INPUT_PORT_TYPE& port, long32& index, bool& flag1, bool& flag2,
                                      bool& flag3) const;
    virtual void find_output_port_type(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                                       ASMDB_ARCH_GROUP_TYPE arch, long32 port_index, long32 selection,
                                       DB_OUTPUT_PORT_TYPE& port, long32& index) const;

    // The transmitter PCS data-in and control translations of every family but Lumetra, which has its
    // own control translation (-1: no logical port).
    void translate_TXD_datain_2_logical_port_index(ASMGX_CHANNEL_MODE mode, long32 physical,
                                                   long32& logical) const;
    void translate_TXD_control_2_logical_port_index(ASMGX_CHANNEL_MODE mode, long32 physical,
                                                    long32& logical) const;
};

// The common part of the families after the oldest: gid maps per block type, the index conversions
// between related blocks, containers and the IQTXRX clock segment cache.
class BITSXCVR_EXPORT ASMGX_MODEL_BASE_SHARED : public ASMGX_MODEL_BASE {
public:
    // Device gid -> block index (the gid's position in the database's list of the block type).
    using GID_MAP = std::map<unsigned int, ulong32>;
    // Source block index -> target block index.
    using CONVERSION_MAP = std::map<long32, long32>;
    // Target block type -> its conversion map.
    using CONVERSION_MAP_CACHE = std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, std::unique_ptr<CONVERSION_MAP>>;
    // Container block index -> the CMU atom that serves it (not owned).
    using CMU_MAP = std::map<long32, CDB_ATOM_NODE*>;

    // The segments of one quad's IQTXRX clock lines, one element per line.
    struct SEGMENT_ENTRY {
        std::vector<ASMGX_SEGMENT_ENUM> segment0_state;
        std::vector<ASMGX_SEGMENT_ENUM> segment1_state;
        std::vector<unsigned int> segment0_gid;
        std::vector<unsigned int> segment1_gid;
        ASMGX_SEGMENT_ENUM unused_dxn = ASMGX_SEGMENT_BUFFER_INVALID;
    };

    ASMGX_MODEL_BASE_SHARED() = default;
    // Copies own their tables: each copy can be destroyed on its own.
    ASMGX_MODEL_BASE_SHARED(const ASMGX_MODEL_BASE_SHARED& other);
    ASMGX_MODEL_BASE_SHARED& operator=(const ASMGX_MODEL_BASE_SHARED& other);
    ~ASMGX_MODEL_BASE_SHARED() override = default;

    ASMGX_MODEL_BASE_SHARED* get_base_shared_model() override { return this; }

    long32 convert_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE from,
                         ASMDB_ARCH_GROUP_BLOCK_TYPE to) const override;
    const GID_MAP* get_block_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE type) const override;
    unsigned int get_global_id(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const override;
    void get_channel_mode(CDB_ATOM_NODE* atom, ASMGX_CHANNEL_MODE& mode) const override;
    CDB_ATOM_NODE* get_corresponding_cmu_atom(CDB_ATOM_NODE* atom) const override;
    unsigned int get_container_device_gid(unsigned int gid, DEV_ELEMENT_ENUM element) const override;
    void find_output_port_type(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                               ASMDB_ARCH_GROUP_TYPE arch, long32 port_index, long32 selection,
                               DB_OUTPUT_PORT_TYPE& port, long32& index) const override;

    // The container block type of a block type; a type outside the table stops the run.
    static ASMDB_ARCH_GROUP_BLOCK_TYPE get_container_block_type(ASMDB_ARCH_GROUP_BLOCK_TYPE type);
    // The quad (element 397) whose column holds the routing element.
    unsigned int get_container_quad_for_re(unsigned int re_gid) const;

    CDB_ATOM_NODE* get_clkdiv_atom_from_tx_pma(CDB_ATOM_NODE* tx_pma) const;
    CDB_ATOM_NODE* get_tx_pma_atom_from_clkdiv(CDB_ATOM_NODE* clkdiv) const;

    // ---- the IQTXRX clock segment cache ----
    ASMGX_SEGMENT_ENUM get_segment_state(unsigned int quad_gid, ulong32 line, ulong32 segment) const;
    void use_segment(unsigned int quad_gid, unsigned int segment_gid, ASMGX_SEGMENT_ENUM state);
    ASMGX_SEGMENT_ENUM get_unused_dxn(unsigned int quad_gid) const;
    ulong32 get_total_num_iqtxrxclk() const { return m_total_num_iqtxrxclk; }

    // The index translations of the port-type rules (-1: no logical port).
    void translate_tx_pma_datain_logical_port_index(ASMGX_CHANNEL_MODE mode, long32 physical,
                                                    long32& logical) const;
    void translate_clk_logical_2_physical_port_index(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE& port,
                                                     long32& index) const;
    void translate_phy_2_logical_port_index(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE type, long32 physical,
                                            long32 count, long32& logical) const;

    // The family's base family (42, 50, ...), which selects its rows of the shared tables.
    virtual int get_table_family() const = 0;

protected:
    void load_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE type);
    // The container, channel, paired-PLL (unless left out) and sibling maps of every loaded block type.
    void build_conversion_maps(bool with_paired_pll_maps = true);
    void build_segment_usage_cache();
    void insert_into_segment_cache(unsigned int quad_gid, unsigned int iqtxrx_gid,
                                   const DEV_LOCATION& iqtxrx_loc, const DEV_DIE_INFO* die_info);
    void update_cntrl_segment_in_segment_cache(unsigned int quad_gid,
                                               const std::vector<unsigned int>& fanouts);
    // The shared construction after registering: the family's gid maps, the conversions, the segments.
    void build_tables(const std::vector<int>& block_types);
    // The index of the gid in the gid map of *type; -1 (and *type 0) when the type has no map or the map
    // does not hold the gid.
    void locate_in_gid_map(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE* type, long32* index) const;

    // The atom phase of the shared families: CMU atoms are recorded per container, PCS and PMA widths
    // are checked.
    void process_shared_atom(CDB_ATOM_NODE* atom);
    // Whether the family's PCS reads double-width (de)serializer flags in the PCS/PMA width check.
    virtual bool has_double_width_serializers() const { return true; }
    // The container index under which a CMU atom is recorded (the shared conversion unless a family
    // converts otherwise).
    virtual long32 convert_cmu_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE type,
                                     ASMDB_ARCH_GROUP_BLOCK_TYPE container) const {
        return convert_index(index, type, container);
    }
    // The port-type rules of the family's tables.
    void find_shared_input_port_type(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                                     ASMDB_ARCH_GROUP_TYPE arch, long32 port_index, long32 selection,
                                     DB_INPUT_PORT_TYPE& port, long32& index, bool& flag1, bool& flag2,
                                     bool& flag3) const;

    std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, std::unique_ptr<GID_MAP>> m_gidmap_block_cache;
    std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, std::unique_ptr<CONVERSION_MAP_CACHE>> m_index_conversion_master;
    std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, std::unique_ptr<CMU_MAP>> m_cmu_atom_cache;
    std::map<unsigned int, SEGMENT_ENTRY> iqtxrx_cache;
    std::uint32_t m_total_num_iqtxrxclk = 0;

private:
    void convert_gid_to_iqtxrxclk_index(unsigned int quad_gid, unsigned int segment_gid, ulong32* line,
                                        ulong32* segment) const;
};

// The model of base family 50.
class BITSXCVR_EXPORT ASMGX_MZX_MODEL : public ASMGX_MODEL_BASE_SHARED {
public:
    ASMGX_MZX_MODEL();
    ASMGX_MZX_MODEL(const ASMGX_MZX_MODEL&) = default;
    ASMGX_MZX_MODEL& operator=(const ASMGX_MZX_MODEL&) = default;
    ~ASMGX_MZX_MODEL() override = default;

    ASMGX_MZX_MODEL* get_mzx_model() override { return this; }
    int get_table_family() const override { return 50; }

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS&) override {}
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

    void get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override;
    long32 get_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const override;
    void find_input_port_type(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                              ASMDB_ARCH_GROUP_TYPE arch, long32 port_index, long32 selection,
                              DB_INPUT_PORT_TYPE& port, long32& index, bool& flag1, bool& flag2,
                              bool& flag3) const override;

    // Port 9224 (no port) when the atom's bool setting 371 equals `flag`; else `port` is left alone.
    void translate_rx_pcs_pma_atom(CDB_ATOM_NODE* atom, bool flag, DB_INPUT_PORT_TYPE& port) const;

    // Revision facts of the chip's part.
    bool check_to_include_es_related_code_change() const { return m_es; }
    bool check_to_include_gt_es_related_code_change() const { return m_gt_es; }
    bool check_to_include_gx_es_related_code_change() const { return m_gx_es; }
    bool is_mzx_rev_b() const { return m_rev_b; }
    bool is_mzxpx5_rev_a() const { return m_px5_rev_a; }

private:
    void read_revision_flags();

    bool m_es = false;
    bool m_gt_es = false;
    bool m_gx_es = false;
    bool m_rev_b = false;
    bool m_px5_rev_a = false;
};

// The model of base family 42.
class BITSXCVR_EXPORT ASMGX_ZARVID_MODEL : public ASMGX_MODEL_BASE_SHARED {
public:
    ASMGX_ZARVID_MODEL();
    ASMGX_ZARVID_MODEL(const ASMGX_ZARVID_MODEL&) = default;
    ASMGX_ZARVID_MODEL& operator=(const ASMGX_ZARVID_MODEL&) = default;
    ~ASMGX_ZARVID_MODEL() override = default;

    int get_table_family() const override { return 42; }

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS&) override {}
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

    void get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override;
    long32 get_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const override;
    void find_input_port_type(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                              ASMDB_ARCH_GROUP_TYPE arch, long32 port_index, long32 selection,
                              DB_INPUT_PORT_TYPE& port, long32& index, bool& flag1, bool& flag2,
                              bool& flag3) const override;
    void find_output_port_type(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                               ASMDB_ARCH_GROUP_TYPE arch, long32 port_index, long32 selection,
                               DB_OUTPUT_PORT_TYPE& port, long32& index) const override;
};

// Every MZX quad with a CMU atom in a private bit space of its own.
class BITSXCVR_EXPORT ASMGX_SUBSPACE_CZAR_MZX : public ASMCC_SUBSPACE_CZAR {
public:
    // Bits of one quad's subspace.
    static constexpr ulong32 QUAD_SUBSPACE_BITS = 102400;

    ASMGX_SUBSPACE_CZAR_MZX();
    ASMGX_SUBSPACE_CZAR_MZX(const ASMGX_SUBSPACE_CZAR_MZX&) = default;
    ASMGX_SUBSPACE_CZAR_MZX& operator=(const ASMGX_SUBSPACE_CZAR_MZX&) = default;
    // A manager that is still the registered one leaves the registry empty.
    ~ASMGX_SUBSPACE_CZAR_MZX() override;

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

    void set_bits(ulong32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                  std::vector<DB_BIT_SETTING>& bits) override;
    ulong32 get_subspace_index(ulong32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) override;
    void print(std::ostream* os, std::vector<std::string>* lines, ulong32 index,
               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const override;
    void initialize_subspaces(const ASMDB_DIE* die) override;
    unsigned int get_gid_for_subspace(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, ulong32 index) const override;

    // Registers of DPRIO page p (0 to 24).
    static ulong32 dprio_page_registers(ulong32 page);

private:
    bool m_print_backwards = false;
};

// Warning 116000: the assembler compensates a silicon errata in the programming files. A suppressed id
// gives an empty warning. The caller posts it and deletes it with asmgx_delete_message.
BITSXCVR_EXPORT MSG_POST* asmgx_post_errata_compensation_warning();
BITSXCVR_EXPORT void asmgx_delete_message(MSG_POST* msg);

// A debug line of the transceiver module (tag "ASMGX", level 2); whether the message library showed it.
BITSXCVR_EXPORT bool asmgx_debug(const char* format, ...);

// The 28 transceiver connection kinds ("cmu_to_pma_quad" ... "lc_tank_to_lc_tank", in the assembler core's
// order), of which the module builds two sets of strings at load: set 0, and set 1, whose strings index
// conversion by relation name passes. Null for a set or kind outside them.
constexpr int ASMGX_CONNECTION_KINDS = 28;
BITSXCVR_EXPORT const std::string* asmgx_connection_kind_name(int set, int kind);

// ---------------------------------------------------------------------------------------------------------
// The setting groups

// The base of the transceiver setting groups: the block an atom configures (with one module-wide entry
// of cache) and the die side of a device element.
class BITSXCVR_EXPORT ASMGX_ARCH_GROUP : public ASM_ARCH_GROUP {
public:
    explicit ASMGX_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group);
    ASMGX_ARCH_GROUP(const ASMGX_ARCH_GROUP& other);
    ~ASMGX_ARCH_GROUP() override;

protected:
    // The block index and block type this group configures for the atom; -1 and 0 for an atom of
    // another block type.
    void resolve_index(const CDB_ATOM_NODE* atom, long32* index,
                       ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override;
    // The same as the opening of a group's atom step: false (and nothing to do) for an atom of another
    // block type.
    bool atom_block(const CDB_ATOM_NODE* atom, long32& index, ASMDB_ARCH_GROUP_BLOCK_TYPE& type) const {
        resolve_index(atom, &index, &type);
        return index != -1;
    }
    // Whether the device element lies in the left half of the die.
    bool is_left_side(unsigned int gid) const;
};

// Each assembly run starts here (the module's create_models calls it): the resolution cache is emptied
// and warning 116000 may be posted again.
BITSXCVR_EXPORT void asmgx_begin_assembly();

// The factory: a new setting group for a transceiver arch-group type (a plain ASM_ARCH_GROUP for the
// types that write nothing), null for every other type and for the types whose classes are not built
// yet. The chip entry and the path are not used. An allocation failure stops the run.
BITSXCVR_EXPORT ASM_ARCH_GROUP* asmgx_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                             const CDB_CHIP_DB_ENTRY* chip,
                                                             const FIO_PATH* path);

// One row of the factory: the type ids first..last give objects of the class `name`, made by `make`
// under the class's memory tracker (null: the class comes in a later step and the ids give null).
struct ASMGX_FACTORY_ROW {
    int first;
    int last;
    const char* name;
    ASM_ARCH_GROUP* (*make)(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker);
};
// Every row, in ascending type id.
BITSXCVR_EXPORT const std::vector<ASMGX_FACTORY_ROW>& asmgx_factory_rows();
// The type ids that each class built here reads in its own table: class name -> ids.
BITSXCVR_EXPORT const std::map<std::string, std::vector<int>>& asmgx_class_table_ids();
// The classes that have no table of their own and key their work by the factory's ids.
BITSXCVR_EXPORT const std::vector<std::string>& asmgx_classes_keyed_by_factory_id();
// The row of a type id; null for an id outside the factory.
BITSXCVR_EXPORT const ASMGX_FACTORY_ROW* asmgx_factory_row(int type);
// The setting id the factory passes to a generic hard-IP class; -1 for other ids.
BITSXCVR_EXPORT long32 asmgx_factory_setting_id(int type);
// The further constructor arguments of a type id (-1 / null where the class takes none): the setting
// id, the bool of the IQTXRX clock selects, the enum type of the value object made first and the value
// it holds when made.
struct ASMGX_FACTORY_ARGUMENTS {
    long32 setting_id = -1;
    int flag = -1;
    const char* value_type = nullptr;
    long32 value = -1;
};
BITSXCVR_EXPORT ASMGX_FACTORY_ARGUMENTS asmgx_factory_arguments(int type);

// The value groups a 28 nm bank lists at the blocks of one atom kind: the base family, the class, the atom
// role, the block types and the arch-group types. Their settings have no default, so the module requires
// them of every atom of the role in the family (a test holds the list against the shipped device data).
struct ASMGX_28NM_BANK_ROWS {
    int family;
    const char* class_name;
    CDB_ATOM_ROLE role;
    const char* atom; // "a CDR PLL", as a refusal names it
    std::vector<int> block_types;
    std::vector<int> types;
};
BITSXCVR_EXPORT const std::vector<ASMGX_28NM_BANK_ROWS>& asmgx_28nm_bank_rows();

// Whether the factory marks the groups of a block type as subspace groups on the run's family.
BITSXCVR_EXPORT bool asmgx_is_subspace_block_type(int base_family, int block_type);
// The enum type whose user texts the setting-text group of an arch-group type writes, each naming a
// setting of the database group (null for a type of another class).
BITSXCVR_EXPORT const char* asmgx_setting_text_enum_type(int type);
