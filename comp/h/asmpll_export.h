// The PLL and clock-network module of the assembler (libbitspll.so).
//
// The PLL model gathers, while the host walks the atoms of a phase, which settings the clock network
// around each clock buffer, clock select, fractional PLL and LVDS/DPA consumer needs. It writes no bits:
// it files records (setting, arch-group index, origin) per device location (a gid) under the arch-group
// type they belong to, and the module's setting groups later ask for the records of their own type and
// index. ASMPLL_MODEL_BASE is what the shared context knows (ASM_MODEL::s_asmpll_model);
// ASMPLL_28NM_MODEL_BASE holds the record store, the routing-name walk and the handlers the 28 nm
// families share; one family model per compilation fills the name map, registers itself and dispatches
// the atoms.
//
// The models own their records and are not copyable.
#pragma once

#include "asmcc_model_export.h"
#include "bitsbase/asmdb_types.h"
#include "bitspll_export.h"
#include "routenet/cdb_re_netlist.h"
#include "zen_long_sys.h"

#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ASMDB_ARCH_GROUP_BASE;
class CDB_ATOM_ITERM;
class CDB_ATOM_NODE;
class CDB_CHIP_DB_ENTRY;
class FIO_PATH;
class ASMPLL_28NM_MODEL_BASE;
struct ASMPLL_LVDS_RULE;

// One filed setting: what a setting group passes to mux_select, for the arch group of index ag_index.
struct ASMPLL_AG_INDEX_AND_SETTING {
    ulong32 setting;
    // All-ones matches a group whose index is all-ones.
    ulong32 ag_index;
    // 0: from a routing-element name or the clock buffer's constant input; 1: from the LVDS/DPA
    // handlers; 2: an LVDS clock whose PLL sits in the consumer's column (Pellix V).
    ulong32 origin;
};

// The records of one device location; records of one type keep their filing order.
struct BITSPLL_EXPORT ASMPLL_CLKBUF_ATOM_INFO {
    using SETTINGS = std::multimap<ASMDB_ARCH_GROUP_TYPE, std::unique_ptr<ASMPLL_AG_INDEX_AND_SETTING>>;

    ASMPLL_CLKBUF_ATOM_INFO() = default;
    explicit ASMPLL_CLKBUF_ATOM_INFO(ulong32 location) : gid(location) {}
    ASMPLL_CLKBUF_ATOM_INFO(const ASMPLL_CLKBUF_ATOM_INFO&) = delete;
    ASMPLL_CLKBUF_ATOM_INFO& operator=(const ASMPLL_CLKBUF_ATOM_INFO&) = delete;

    // Files a new record under the type, after those already there.
    void add(ASMDB_ARCH_GROUP_TYPE type, ulong32 setting, ulong32 ag_index, ulong32 origin);

    ulong32 gid = DEV_ILLEGAL_GLOBAL_ID;
    SETTINGS ag_settings;
};

class BITSPLL_EXPORT ASMPLL_MODEL_BASE : public ASM_MODEL {
public:
    ASMPLL_MODEL_BASE() = default;
    ASMPLL_MODEL_BASE(const ASMPLL_MODEL_BASE&) = delete;
    ASMPLL_MODEL_BASE& operator=(const ASMPLL_MODEL_BASE&) = delete;
    ~ASMPLL_MODEL_BASE() override = default;

    // The records filed for the gid under the type whose arch-group index is `index`, in filing order;
    // the records stay the model's.
    virtual std::list<ASMPLL_AG_INDEX_AND_SETTING*>
    get_clkbuf_ag_index_and_setting(unsigned int gid, ASMDB_ARCH_GROUP_TYPE type, ulong32 index) const;
    virtual ASMPLL_28NM_MODEL_BASE* get_28nm_model();

protected:
    [[noreturn]] static void illegal_call(int line);
};

class BITSPLL_EXPORT ASMPLL_28NM_MODEL_BASE : public ASMPLL_MODEL_BASE {
public:
    using CLKBUF_ATOM_INFO_MAP = std::map<ulong32, std::unique_ptr<ASMPLL_CLKBUF_ATOM_INFO>>;
    using BLC_TO_ARCHGROUP_TYPE_MAP = std::map<std::string, ASMDB_ARCH_GROUP_TYPE>;

    ASMPLL_28NM_MODEL_BASE() = default;
    ~ASMPLL_28NM_MODEL_BASE() override = default;

    std::list<ASMPLL_AG_INDEX_AND_SETTING*> get_clkbuf_ag_index_and_setting(unsigned int gid,
                                                                            ASMDB_ARCH_GROUP_TYPE type,
                                                                            ulong32 index) const override;
    ASMPLL_28NM_MODEL_BASE* get_28nm_model() override { return this; }

protected:
    // The routing-name keys of the family's devices and their arch-group types.
    virtual void build_blc_to_archgroup_type_map();
    virtual void process_clkbuf_atom(CDB_ATOM_NODE* atom);
    virtual void process_clkselect_atom(CDB_ATOM_NODE* atom);
    virtual void process_lvds_rxtx_atom(CDB_ATOM_NODE* atom);
    virtual void process_serdes_dpa_atom(CDB_ATOM_NODE* atom);
    virtual void process_leveling_delay_chain_atom(CDB_ATOM_NODE* atom);
    virtual void process_fractional_pll_atom(CDB_ATOM_NODE* atom);
    // Walks upstream from the input to the first node of re_type and files a record for every node of
    // that type it passes whose block-connection name carries a known key; with follow_to_cluster it
    // goes on over the run of cluster elements up to the first element of type 637. True when this call
    // filed anything.
    virtual bool get_archgroup_setting_from_re_netlist(ASMPLL_CLKBUF_ATOM_INFO* info, CDB_ATOM_ITERM* iterm,
                                                       CDB_RE_TYPE re_type, bool follow_to_cluster);

    // The number formed by the digits at the end of the text; all-ones when the text is empty or does
    // not end in a digit.
    ulong32 get_index_from_string_at_end(const char* str);

    // ---- shared by the families ----
    // How a family reads one block-connection name of the walk: the type and arch-group index of the
    // record it files, or false when the name files nothing (an unknown key stops the run).
    using BLC_NAME_RULE = bool (*)(const BLC_TO_ARCHGROUP_TYPE_MAP& map, const std::string& name,
                                   ASMDB_ARCH_GROUP_TYPE* type, ulong32* ag_index);
    // The routing walk with the family's name rule.
    bool walk_re_netlist(ASMPLL_CLKBUF_ATOM_INFO* info, CDB_ATOM_ITERM* iterm, CDB_RE_TYPE re_type,
                         bool follow_to_cluster, BLC_NAME_RULE rule);
    // Files the records of one LVDS/DPA clock input of the consumer by the handler's rule (one row of
    // the handler table, asmpll_util.h). consumer_x is the consumer's column, read only by the rule
    // that compares columns itself; the side rule takes the column when the input files.
    void record_lvds_clock_source(const ASMPLL_LVDS_RULE& rule, CDB_ATOM_NODE* consumer,
                                  CDB_ATOM_ITERM* input, long32 consumer_x);
    // The column (x) of the consumer's location; stops the run for an unplaced consumer.
    long32 consumer_column(const CDB_ATOM_NODE* consumer, const char* source) const;

    // The stored record of the gid; null when there is none.
    ASMPLL_CLKBUF_ATOM_INFO* find_info(ulong32 gid) const;
    // The stored record of the gid, made and stored when there is none.
    ASMPLL_CLKBUF_ATOM_INFO* info_for(ulong32 gid);
    // Stores a new record; records of a gid already stored join the stored record.
    void keep(std::unique_ptr<ASMPLL_CLKBUF_ATOM_INFO> info);

    CLKBUF_ATOM_INFO_MAP m_clkbuf_atom_info_map;
    BLC_TO_ARCHGROUP_TYPE_MAP m_blc_to_archgroup_type_map;
};

class BITSPLL_EXPORT ASMPLL_28NM_VELMORV_MODEL : public ASMPLL_28NM_MODEL_BASE {
public:
    ASMPLL_28NM_VELMORV_MODEL();

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS&) override {}
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

protected:
    void build_blc_to_archgroup_type_map() override;
    void process_lvds_rxtx_atom(CDB_ATOM_NODE* atom) override;
};

class BITSPLL_EXPORT ASMPLL_28NM_SUNDRAV_MODEL : public ASMPLL_28NM_MODEL_BASE {
public:
    ASMPLL_28NM_SUNDRAV_MODEL();

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS&) override {}
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

protected:
    void build_blc_to_archgroup_type_map() override;
    void process_serdes_dpa_atom(CDB_ATOM_NODE* atom) override;
    void process_leveling_delay_chain_atom(CDB_ATOM_NODE* atom) override;
    bool get_archgroup_setting_from_re_netlist(ASMPLL_CLKBUF_ATOM_INFO* info, CDB_ATOM_ITERM* iterm,
                                               CDB_RE_TYPE re_type, bool follow_to_cluster) override;
};

class BITSPLL_EXPORT ASMPLL_28NM_PELLIXV_MODEL : public ASMPLL_28NM_SUNDRAV_MODEL {
public:
    ASMPLL_28NM_PELLIXV_MODEL();

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

protected:
    void build_blc_to_archgroup_type_map() override;

private:
    void process_pll_lvds_output(CDB_ATOM_ITERM* input, ulong32 consumer_x);
};

// The base of the module's setting groups. It adds nothing to ASM_ARCH_GROUP but marks the PLL module's
// groups; a group built with a block type of its own reports that one instead of the database group's.
class BITSPLL_EXPORT ASMPLL_ARCH_GROUP : public ASM_ARCH_GROUP {
public:
    explicit ASMPLL_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASM_ARCH_GROUP(arch_group) {}
    ASMPLL_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
        : ASM_ARCH_GROUP(arch_group, block_type) {}
    ASMPLL_ARCH_GROUP(const ASMPLL_ARCH_GROUP& other) = default;
    ~ASMPLL_ARCH_GROUP() override = default;

protected:
    // The patterns the setting classes share. `source` is the class's source file, named by the internal
    // errors the patterns stop with.

    // The current-atom gate: true when the current atom belongs to a block (its index is not all-ones),
    // its block type is the group's own (when own_block_type) and one of block_types (any when empty).
    bool current_atom_in(std::initializer_list<int> block_types, bool own_block_type = true) const;
    // The group's own arch-group type, and its own arch-group index as the model files it (all-ones when
    // the group has no index).
    ASMDB_ARCH_GROUP_TYPE own_type() const;
    ulong32 own_index() const;
    // The model records: each record that the PLL model filed for the gid under the group's own type and
    // index is written at block_index, in filing order. Without a registered model there are none.
    void write_model_records(unsigned int gid, ulong32 block_index, ASMDB_SETTING_STREAMS& streams) const;
    // The index conversion: the index of the block of type `to` related to block `index` of type
    // `from`; all-ones when there is none.
    long32 convert_block_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE from, ASMDB_ARCH_GROUP_BLOCK_TYPE to,
                               const char* source) const;
    // The element sweep: visit(gid, block index, block type) for every element of the kind on the die, in
    // die order. A device without the kind stops with missing_kind_text, an element without a gid with
    // "gid != DEV_ILLEGAL_GLOBAL_ID".
    using ELEMENT_VISIT =
        std::function<void(unsigned int gid, long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE type)>;
    void sweep_elements(int element, const char* missing_kind_text, const char* source,
                        const ELEMENT_VISIT& visit) const;
    // The port inversion rule for the atom's input (port, literal): false (nothing to write) for a
    // missing or unconnected input; for an input tied to a constant, 1 when its level (VCC high, GND low)
    // differs from the port's default level, else 0; for any other input, 1 when it is inverted.
    bool port_inversion(const CDB_ATOM_NODE* atom, int port, unsigned short literal, ulong32* value) const;
    // The enumerated setting read: the integer value of the atom's enum setting; a failed read stops
    // with failure_text.
    ulong32 read_cga_enum(const CDB_ATOM_NODE* atom, int setting_id, const char* failure_text,
                          const char* source) const;
};

// The source path of the factory's allocations.
#define ASMPLL_FACTORY_SOURCE "comp/asmpll/asmpll"

// Makes the group of a row on the database group; block_type is the row's (0: the database group's).
using ASMPLL_GROUP_MAKER = ASM_ARCH_GROUP* (*)(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

// One row of the factory table: the arch-group types first..last and the class that answers them.
struct ASMPLL_FACTORY_ROW {
    int first;
    int last;
    const char* class_name;  // "ASM_ARCH_GROUP" for the plain groups that take part in no phase
    ASMPLL_GROUP_MAKER make; // null while the class is not built: the types answer null
    int block_type;          // the block type the group reports; 0: the database group's
};

// Every row in ascending type, the ranges disjoint.
BITSPLL_EXPORT const std::vector<ASMPLL_FACTORY_ROW>& asmpll_factory_rows();
// The row of the arch-group type; null for a type no row holds.
BITSPLL_EXPORT const ASMPLL_FACTORY_ROW* asmpll_factory_row(int type);

// The module's factory: a new setting group for the arch groups the module covers (the host owns it),
// null for every other type and for a row whose class is not built yet. `chip` and `path` are not used.
BITSPLL_EXPORT ASM_ARCH_GROUP* asmpll_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                             const CDB_CHIP_DB_ENTRY* chip,
                                                             const FIO_PATH* path);
