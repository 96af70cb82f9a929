// The 28 nm value-mapping setting groups: each copies one setting of the current atom, as the settings
// interface gives it, into the configuration setting of the block the atom occupies.
//
// They are one engine (ASMGX_PMA3_VALUE_GROUP) over a table per class: the class's gate (the block types
// it accepts), the kind of setting it reads and its own texts, and a row per arch-group type id with the
// setting id, the enum type of the value's holder and the row's rule (the LC PLL analog-test-bus
// workaround, the reference-clock rule, the receiver buffers written at the end of the phase, ...). The
// ATT classes have no rows: the factory gives each group its setting id (and the holder of its enum).
// Every class keeps its own name.
#pragma once

#include "asmgx_util.h"

#include "bitsbase/asmdb_arch_group.h"
#include "containers/ztl_enum_base.h"

#include <map>
#include <string>
#include <vector>

namespace asmgx {

// The kind of setting a class reads and how it writes it.
enum class PMA3_KIND {
    ENUM,   // the enum's value
    INT,    // the number
    UINT,   // the number
    BOOL,   // 0 or 1
    BITVEC, // bit by bit with the flag form; the ATT and auxiliary vectors hold one bit, written as a value
    TEXT    // the user text of the enum's value, which names the database's setting
};

// What a row does beyond the plain copy.
enum PMA3_RULE : int {
    PMA3_PLAIN,
    PMA3_WORKAROUND,      // an LC PLL of the analog-test-bus workaround is written at the end of the phase
    PMA3_REFCLK,          // the CDR reference-clock select (0 for a pin of the same triplet)
    PMA3_CMU_PIN_REFCLK,  // 1 when the CMU PLL and a receive pin used as reference clock share the channel
    PMA3_FOUR_BITS,       // the vector is cut or padded to four bits
    PMA3_RX_BUF_END,      // the model's receiver buffers at the end of the phase, with the model's value
    PMA3_RX_BUF_TEXT_END, // the same with the model's text
    PMA3_ATT_TRIPLET      // 2 at the PMA interfaces of the ATT atom's triplet
};

// One row: arch-group type -> setting id, the holder's enum type (enum and text rows) and the rule.
struct ASMGX_PMA3_ROW {
    int type;
    int setting;
    const char* enum_type;
    PMA3_RULE rule;
};

struct ASMGX_PMA3_CLASS {
    const char* class_name;
    PMA3_KIND kind;
    std::vector<int> block_types;     // the gate's block types (empty: the database group's alone)
    const char* unknown_type;         // a type outside the rows
    const char* read_failure;         // a failed read
    const char* no_holder;            // an enum holder that could not be made
    bool end_of_phase;                // subscribes to the end of the phase (prewired periphery or no facts)
    std::vector<ASMGX_PMA3_ROW> rows; // empty: the factory gives the setting
};

// Every class's table, by class name.
const std::map<std::string, const ASMGX_PMA3_CLASS*>& asmgx_pma3_value_classes();
// The type ids each table class reads in its rows (the ATT classes: none), by class name.
const std::map<std::string, std::vector<int>>& asmgx_pma3_value_class_ids();

// The value of an enum setting of a named enum type (-1 while unset); the settings interface fills it.
class ASMGX_ENUM_HOLDER : public ZTL_ENUM_BASE {
public:
    ASMGX_ENUM_HOLDER(const char* enum_type, int value) : ZTL_ENUM_BASE(value), m_enum_type(enum_type) {}
    const char* enum_type() const { return m_enum_type; }

private:
    const char* m_enum_type;
};

class ASMGX_PMA3_VALUE_GROUP : public ASMGX_ARCH_GROUP {
public:
    // `att_setting`: the factory's setting id of an ATT class (-1 for the table classes).
    ASMGX_PMA3_VALUE_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASMGX_PMA3_CLASS& table,
                           long32 att_setting = -1);

    int query_atom() override { return 1; }
    int query_end_of_phase() override;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

    const ASMGX_PMA3_CLASS& table() const { return m_table; }
    long32 att_setting() const { return m_att_setting; }

protected:
    // The holder an enum read fills: the group's own (the ATT enum class keeps one), else null and the
    // engine makes one for the read.
    virtual ASMGX_ENUM_HOLDER* own_holder() const { return nullptr; }

private:
    const ASMGX_PMA3_ROW* row_of_type() const;
    void write_row(CDB_ATOM_NODE* atom, const ASMGX_PMA3_ROW& row, ASMDB_SETTING_STREAMS& streams);
    ulong32 read_number(CDB_ATOM_NODE* atom, const ASMGX_PMA3_ROW& row) const;
    int read_enum(CDB_ATOM_NODE* atom, const ASMGX_PMA3_ROW& row, const char* failure) const;
    void write_bits(CDB_ATOM_NODE* atom, const ASMGX_PMA3_ROW& row, ASMDB_SETTING_STREAMS& streams);
    void write_text(CDB_ATOM_NODE* atom, const ASMGX_PMA3_ROW& row, ASMDB_SETTING_STREAMS& streams);
    ulong32 refclk_select(CDB_ATOM_NODE* atom, const ASMGX_PMA3_ROW& row) const;
    void write_att_triplet(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    [[noreturn]] void fail(const char* text) const;

    const ASMGX_PMA3_CLASS& m_table;
    long32 m_att_setting;
    ASMGX_PMA3_ROW m_att_row;
};

} // namespace asmgx

#define ASMGX_DECLARE_PMA3_VALUE_CLASS(NAME)                                                                 \
    class NAME : public asmgx::ASMGX_PMA3_VALUE_GROUP {                                                      \
    public:                                                                                                  \
        explicit NAME(const ASMDB_ARCH_GROUP_BASE* arch_group);                                              \
    }
#define ASMGX_DECLARE_ATT_VALUE_CLASS(NAME)                                                                  \
    class NAME : public asmgx::ASMGX_PMA3_VALUE_GROUP {                                                      \
    public:                                                                                                  \
        NAME(const ASMDB_ARCH_GROUP_BASE* arch_group, ulong32 setting_id);                                   \
    }

ASMGX_DECLARE_PMA3_VALUE_CLASS(ASMGX_PM_PMA3_CGA_ENUM_TO_ENUM);
ASMGX_DECLARE_PMA3_VALUE_CLASS(ASMGX_PM_PMA3_CGA_INT_TO_ENUM);
ASMGX_DECLARE_PMA3_VALUE_CLASS(ASMGX_PM_PMA3_CGA_UINT_TO_ENUM);
ASMGX_DECLARE_PMA3_VALUE_CLASS(ASMGX_PM_PMA3_CGA_BOOL_TO_ENUM);
ASMGX_DECLARE_PMA3_VALUE_CLASS(ASMGX_PM_PMA3_CGA_BITVEC_TO_BITVEC);
ASMGX_DECLARE_PMA3_VALUE_CLASS(ASMGX_PM_PMA3_CGA_ENUM_TO_NATIVE_CGA_BY_STR);
ASMGX_DECLARE_PMA3_VALUE_CLASS(ASMGX_PMA_AUX_CGA_BOOL);
ASMGX_DECLARE_PMA3_VALUE_CLASS(ASMGX_PMA_AUX_CGA_UINT);
ASMGX_DECLARE_PMA3_VALUE_CLASS(ASMGX_PMA_AUX_CGA_ENUM);
ASMGX_DECLARE_PMA3_VALUE_CLASS(ASMGX_PMA_AUX_CGA_BITVEC);
ASMGX_DECLARE_ATT_VALUE_CLASS(ASMGX_PM_ATT_CGA_INT_TO_ENUM);
ASMGX_DECLARE_ATT_VALUE_CLASS(ASMGX_PM_ATT_CGA_BOOL_TO_ENUM);
ASMGX_DECLARE_ATT_VALUE_CLASS(ASMGX_PM_ATT_CGA_BITVEC_TO_BITVEC);
#undef ASMGX_DECLARE_PMA3_VALUE_CLASS
#undef ASMGX_DECLARE_ATT_VALUE_CLASS

// The ATT enum class owns the holder the factory made for it (null when none could be made), which keeps
// the last value read.
class ASMGX_PM_ATT_CGA_ENUM_TO_ENUM : public asmgx::ASMGX_PMA3_VALUE_GROUP {
public:
    ASMGX_PM_ATT_CGA_ENUM_TO_ENUM(const ASMDB_ARCH_GROUP_BASE* arch_group, asmgx::ASMGX_ENUM_HOLDER* holder,
                                  ulong32 setting_id);
    ~ASMGX_PM_ATT_CGA_ENUM_TO_ENUM() override;
    ASMGX_PM_ATT_CGA_ENUM_TO_ENUM(const ASMGX_PM_ATT_CGA_ENUM_TO_ENUM&) = delete;
    ASMGX_PM_ATT_CGA_ENUM_TO_ENUM& operator=(const ASMGX_PM_ATT_CGA_ENUM_TO_ENUM&) = delete;

protected:
    asmgx::ASMGX_ENUM_HOLDER* own_holder() const override { return m_enum_base; }

private:
    asmgx::ASMGX_ENUM_HOLDER* m_enum_base;
};

// The memory tracker of the enum holders the factory and the groups make.
constexpr const char* ASMGX_ENUM_HOLDER_TRACKER = "ZTL_ENUM_TYPE";
