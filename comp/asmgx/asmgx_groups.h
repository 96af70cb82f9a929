// The transceiver setting groups of the older families, inside the module.
//
// Most groups copy one per-atom setting through a rule into the configuration setting of their arch
// group. They are one engine (ASMGX_TABLE_GROUP) over a table per class: the atom's block type picks a
// side of the table, the arch-group type a row of that side, and the row names what is read (kind and
// setting id) and the rule hook that turns it into the value written (or into no write). Each class keeps
// its own name and table; its constructor fixes the family flags its rules look at. The groups that
// follow the netlist around an atom (bonding, self test, connections) and the hard-IP groups are classes
// of their own.
#pragma once

#include "asmgx_util.h"

#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_arch_group.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class CDB_ATOM_ITERM;
class CDB_ATOM_OTERM;

namespace asmgx {

// Family facts the rules read, fixed by a class's constructor.
constexpr unsigned F_FAMILY_6 = 1u << 0;
constexpr unsigned F_DOUBLE_WIDTH = 1u << 1;     // the double-width setting exists
constexpr unsigned F_UNBONDED_ZERO = 1u << 2;    // an unbonded channel writes 0 as its bonding mode
constexpr unsigned F_GEN2_X8_FIX = 1u << 3;      // the PCI Express Gen2 x8 errata override
constexpr unsigned F_RATE_MATCH_BOOL = 1u << 4;  // rate matching is a bool setting
constexpr unsigned F_REMAP_BYTE_ORDER = 1u << 5; // the byte-order pattern is re-packed
constexpr unsigned F_READ_TX_CAL = 1u << 6;      // the transmitter calibration settings are read (not fixed)
constexpr unsigned F_MAP_9999 = 1u << 7;         // 9999 stands for 1 in the CMU dividers
constexpr unsigned F_REVISED_CODES = 1u << 8;    // the PLL's revised charge-pump and regulator codes
constexpr unsigned F_HIGH_CURRENT_CODES = 1u << 9; // the PLL's highest charge-pump codes

// The registered transceiver model (a run without one stops here rather than crash).
ASMGX_MODEL_BASE* gx_model();
// A receiver's CRU clock input from the oldest family's model (its CMU's receiver map); the registered
// model of another family stops the run in its downcast.
int velmoriigx_cru_clock_input(CDB_ATOM_NODE* rx);

// What a row reads before its rule.
enum class ASMGX_READ { NONE, BOOL, INT, UINT, ENUM, STRING };

class ASMGX_TABLE_GROUP;
struct ASMGX_VALUE_ROW;

// What a rule sees of the atom and the group.
struct ASMGX_ROW_CONTEXT {
    const ASMGX_TABLE_GROUP& group;
    CDB_ATOM_NODE* atom;
    long32 index;
    int block_type;
    const ASMGX_VALUE_ROW& row;

    bool flag(unsigned f) const;
    int type() const;
    long32 arch_index() const;
    // Reads of the atom (or of another atom); a failed read stops with the class's text.
    bool read_bool(int id) const { return read_bool_of(atom, id); }
    ulong32 read_uint(int id) const { return read_uint_of(atom, id); }
    long32 read_int(int id) const;
    int read_enum(int id) const { return read_enum_of(atom, id); }
    std::string read_string(int id) const;
    bool read_bool_of(const CDB_ATOM_NODE* of, int id) const;
    ulong32 read_uint_of(const CDB_ATOM_NODE* of, int id) const;
    int read_enum_of(const CDB_ATOM_NODE* of, int id) const;
    [[noreturn]] void fail(const char* text) const;
};

// A rule: from the value read (0 when the row reads nothing), whether to write and what.
using ASMGX_RULE = bool (*)(const ASMGX_ROW_CONTEXT& context, ulong32 read, ulong32* value);

// One row: arch-group type -> the read, its setting id, the rule (null: write what was read) and the
// rule's arguments.
struct ASMGX_VALUE_ROW {
    int type;
    ASMGX_READ read;
    int setting;
    ASMGX_RULE rule;
    int args[3];
};

// The rows of the block types one side of a class serves.
struct ASMGX_VALUE_SIDE {
    std::vector<int> block_types;
    std::vector<ASMGX_VALUE_ROW> rows;
};

// A class's table.
struct ASMGX_VALUE_CLASS {
    const char* class_name;      // "ASMGX_PCS_CGA_BOOL": the tracker and the family error
    const char* table_name;      // "GX_PCS_CGA_BOOL": the unknown-type error
    const char* source;          // the path of the class's errors
    const char* read_failure;    // the text of a failed read
    bool unknown_type_is_silent; // a type outside the side's rows writes nothing (use bits)
    std::vector<ASMGX_VALUE_SIDE> sides;
};

// Every class's table, by class name (the factory's consistency test reads them).
const std::map<std::string, const ASMGX_VALUE_CLASS*>& asmgx_value_classes();
// Their type ids, by class name.
const std::map<std::string, std::vector<int>>& asmgx_class_table_ids_of_tables();

// The flags of the run's base family from a class's list; a family outside it stops with
// "unknown family for <class>" (or `text` when given).
unsigned asmgx_family_flags(const char* class_name, std::initializer_list<std::pair<int, unsigned>> families,
                            const char* text = nullptr);

class ASMGX_TABLE_GROUP : public ASMGX_ARCH_GROUP {
public:
    ASMGX_TABLE_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASMGX_VALUE_CLASS& table,
                      unsigned flags);

    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

    const ASMGX_VALUE_CLASS& table() const { return m_table; }
    unsigned flags() const { return m_flags; }
    int own_type() const { return static_cast<int>(m_asmdb_arch_group->get_type()); }
    long32 own_index() const { return m_asmdb_arch_group->get_index(); }
    const ASMDB_ARCH_GROUP_BASE* db_group() const { return m_asmdb_arch_group; }

private:
    [[noreturn]] void refuse_value_outside_the_bits(const CDB_ATOM_NODE* atom, const ASMGX_VALUE_ROW& row,
                                                    ulong32 read, ulong32 value) const;

    const ASMGX_VALUE_CLASS& m_table;
    unsigned m_flags;
};

// Refuses an atom whose value of a setting (read, written as `value`) the group's bits cannot hold.
[[noreturn]] void asmgx_refuse_value_outside_the_bits(const CDB_ATOM_NODE* atom, CGA_DATA_KIND kind,
                                                      int setting, ulong32 read, ulong32 value);
// A setting's catalogue name, or "setting <id>" when the catalogue has none.
std::string asmgx_setting_text(CGA_DATA_KIND kind, int setting);

// The failed read of a transceiver atom.
constexpr const char* ILLEGAL_HSSI_STATE = "Illegal HSSI atom state";

// Rule hooks several classes share: the value 1, the value args[0], and a bool whose setting id differs
// in base family 6 (args[0] there).
bool asmgx_rule_one(const ASMGX_ROW_CONTEXT& context, ulong32 read, ulong32* value);
bool asmgx_rule_constant(const ASMGX_ROW_CONTEXT& context, ulong32 read, ulong32* value);
bool asmgx_rule_bool_by_family(const ASMGX_ROW_CONTEXT& context, ulong32 read, ulong32* value);

// Rows of the tables: a plain copy of a setting of a kind, or a rule with its read and arguments.
#define ASMGX_B(type, id)                                                                                    \
    {                                                                                                        \
        type, ::asmgx::ASMGX_READ::BOOL, id, nullptr, {}                                                     \
    }
#define ASMGX_U(type, id)                                                                                    \
    {                                                                                                        \
        type, ::asmgx::ASMGX_READ::UINT, id, nullptr, {}                                                     \
    }
#define ASMGX_I(type, id)                                                                                    \
    {                                                                                                        \
        type, ::asmgx::ASMGX_READ::INT, id, nullptr, {}                                                      \
    }
#define ASMGX_E(type, id)                                                                                    \
    {                                                                                                        \
        type, ::asmgx::ASMGX_READ::ENUM, id, nullptr, {}                                                     \
    }
#define ASMGX_R(type, read, id, rule, ...)                                                                   \
    {                                                                                                        \
        type, ::asmgx::ASMGX_READ::read, id, rule, {                                                         \
            __VA_ARGS__                                                                                      \
        }                                                                                                    \
    }

// Declares a table class: its constructor gives the table and the family flags.
#define ASMGX_DECLARE_TABLE_CLASS(NAME)                                                                      \
    class NAME : public ASMGX_TABLE_GROUP {                                                                  \
    public:                                                                                                  \
        explicit NAME(const ASMDB_ARCH_GROUP_BASE* arch_group);                                              \
    }

} // namespace asmgx

// ---- the table classes (their tables and constructors in asmgx_pcs.cpp, asmgx_pma.cpp, asmgx_pll.cpp) ----
using asmgx::ASMGX_TABLE_GROUP;
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PCS_CGA_BOOL);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PCS_CGA_INT);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PCS_CGA_UINT);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PCS_CGA_ENUM);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PCS_CGA_STRING);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PCS_SELF_TEST_MODE);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PCS_FIND_CONNECTION);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PCS_USE_CHANNEL);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_CENTRAL_CGA_BOOL);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_CENTRAL_CGA_UINT);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_CENTRAL_CGA_INT);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_CENTRAL_CGA_ENUM);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_CLKDIV_CGA_UINT);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_CLKDIV_CGA_BOOL);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_USE_QUAD);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_USE_CMU_PLL);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_CMU_PLL_SINGLE_CHANNEL_MODE);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PMA_USE_RX_PLL);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PMA_USE_RX_INPUT_BUFFER);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PMA_USE_TX);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PMA_USE_RX);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_USE_REFCLK_DIVIDER);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_USE_CALIBRATION_BANDGAP);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PLL_USE_PLL);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PLL_CGA_TIME);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PLL_CGA_UINT);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PLL_CGA_BOOL);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PLL_CGA_INT);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PLL_REMAP_LOGICAL_TO_PHYSICAL);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PMA_CGA_BOOL);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PMA_CGA_UINT);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PMA_CGA_UINT_ES);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PMA_COMPLEX_BOOL);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PMA_ANALOG_POWER);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PMA_10G_CORNER_USE_RING_VCO_PLL);
ASMGX_DECLARE_TABLE_CLASS(ASMGX_PMA_TERMINATION_RESISTOR);

// The PMA enums; the reference clock's common mode is fixed at construction from the named switch
// "hssi_set_refclk_vcm" (-1 in the families that do not configure it).
class ASMGX_PMA_CGA_ENUM : public ASMGX_TABLE_GROUP {
public:
    explicit ASMGX_PMA_CGA_ENUM(const ASMDB_ARCH_GROUP_BASE* arch_group);
    long32 refclk_vcm_value() const { return m_refclk_vcm_value; }

private:
    long32 m_refclk_vcm_value;
};

// The receiving quad's bonded phase-compensation FIFO master: above (1) or below (0).
class ASMGX_PCS_BONDED_MASTER_UP : public ASMGX_ARCH_GROUP {
public:
    explicit ASMGX_PCS_BONDED_MASTER_UP(const ASMDB_ARCH_GROUP_BASE* arch_group);
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    bool m_debug_messages;
};

// ---- the PCI Express hard-IP groups (asmgx_pcie_hip.cpp) ----

// The hard-IP groups act on hard-IP atoms only and write at a valid index only.
class ASMGX_HIP_GROUP : public ASMGX_ARCH_GROUP {
public:
    explicit ASMGX_HIP_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMGX_ARCH_GROUP(arch_group) {}
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

protected:
    // Whether to write for the atom, and what.
    virtual bool value_of(CDB_ATOM_NODE* atom, ulong32* value) const = 0;
    // Refuses an atom whose value the group's bits cannot hold.
    [[noreturn]] virtual void refuse_value(const CDB_ATOM_NODE* atom, ulong32 value) const;
    long32 group_index() const { return m_asmdb_arch_group->get_index(); }
};

// A generic hard-IP group: one setting of the atom, by the id the factory gives.
class ASMGX_HIP_SETTING_GROUP : public ASMGX_HIP_GROUP {
public:
    ASMGX_HIP_SETTING_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ulong32 setting_id)
        : ASMGX_HIP_GROUP(arch_group), m_setting_id(setting_id) {}
    ulong32 setting_id() const { return m_setting_id; }

protected:
    // Names the setting, and its value before the group's code where the two differ.
    [[noreturn]] void refuse_value(const CDB_ATOM_NODE* atom, ulong32 value) const override;
    ulong32 m_setting_id;
};

#define ASMGX_DECLARE_HIP_SETTING_CLASS(NAME)                                                                \
    class NAME : public ASMGX_HIP_SETTING_GROUP {                                                            \
    public:                                                                                                  \
        using ASMGX_HIP_SETTING_GROUP::ASMGX_HIP_SETTING_GROUP;                                              \
                                                                                                             \
    protected:                                                                                               \
        bool value_of(CDB_ATOM_NODE* atom, ulong32* value) const override;                                   \
    }
#define ASMGX_DECLARE_HIP_CLASS(NAME)                                                                        \
    class NAME : public ASMGX_HIP_GROUP {                                                                    \
    public:                                                                                                  \
        using ASMGX_HIP_GROUP::ASMGX_HIP_GROUP;                                                              \
                                                                                                             \
    protected:                                                                                               \
        bool value_of(CDB_ATOM_NODE* atom, ulong32* value) const override;                                   \
    }

ASMGX_DECLARE_HIP_SETTING_CLASS(ASMGX_HIP_CGA_BOOL);
ASMGX_DECLARE_HIP_SETTING_CLASS(ASMGX_HIP_CGA_UINT);
ASMGX_DECLARE_HIP_SETTING_CLASS(ASMGX_HIP_CGA_ENUM);
ASMGX_DECLARE_HIP_SETTING_CLASS(ASMGX_HIP_CGA_BITVEC);
ASMGX_DECLARE_HIP_CLASS(ASMGX_HIP_RAM_ENABLE_ECC);
ASMGX_DECLARE_HIP_CLASS(ASMGX_HIP_STRING_MRAM_BIST_SETTINGS);
ASMGX_DECLARE_HIP_CLASS(ASMGX_HIP_BAR_SIZE_MASK);
ASMGX_DECLARE_HIP_CLASS(ASMGX_HIP_BAR_IO_SPACE);
ASMGX_DECLARE_HIP_CLASS(ASMGX_HIP_BAR_64BIT_MEM_SPACE);
ASMGX_DECLARE_HIP_CLASS(ASMGX_HIP_BAR_PREFETCHABLE);
ASMGX_DECLARE_HIP_CLASS(ASMGX_HIP_RAM_DELAY_DIRT);

// Clock stealing: on unless the part is an engineering sample.
class ASMGX_HIP_CLOCK_STEALING : public ASMGX_HIP_GROUP {
public:
    explicit ASMGX_HIP_CLOCK_STEALING(const ASMDB_ARCH_GROUP_BASE* arch_group);

protected:
    bool value_of(CDB_ATOM_NODE* atom, ulong32* value) const override;

private:
    bool m_value;
};

namespace asmgx {
// Whether the part is an engineering sample (part trait 13).
bool asmgx_part_is_engineering_sample();
// The counter of warning 116000 in this run (0: not posted yet); asmgx_begin_assembly clears it.
unsigned& asmgx_errata_warning_count();
} // namespace asmgx
