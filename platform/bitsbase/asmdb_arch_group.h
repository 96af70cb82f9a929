// Arch groups of the assembler database: one configurable setting of one block kind.
//
// A setting group of the system wraps one ASMDB_ARCH_GROUP_BASE and writes its bits only through the
// virtual writers below, each of which appends the bits of one setting of block `index` to the streams.
//
// Bits of the stand-in. A group maps (block index, setting) to one programming-file bit through its
// bit table; a pair the table does not hold falls back to the group's layout:
//     address = base + index * bits_per_index + setting   (setting below bits_per_index)
// with base 0 and 32 bits per index unless set_bit_layout changes them. A binary layout instead writes
// the setting as a number over the block's bits: bit k of the setting (k below bits_per_index, lowest
// first) at the address of position k, as 0 or 1; a setting that needs more bits is outside the group.
// The forms select, select_by_enum_value, select_by_enum_name and select_group_wide follow the
// binary layout; the others always take one bit per setting. The structured-ASIC forms
// write block-level addresses: the default address is the setting itself. Each form appends:
//   select, select_by_enum_value     one bit: the table value (default 1) at the setting's address
//   select_with_flag                 one bit: the flag at the setting's address
//   select_vector                    one bit per element i: value i != 0 at the address of setting i
//   select_by_enum_name              as select, for the setting the group's name table gives
//   force_all_bits_to_zero           a 0 at the address of every setting 0..bits_per_index-1 and of
//                                    every table entry of the index beyond, in setting order
//   select_group_wide                as select, for the table's group-wide index (ASMDB_GROUP_WIDE_INDEX)
//                                    with index 0 in the default layout
// Every writer also makes the group the one that get_current_arch_data reports.
#pragma once

#include "bitsbase/asmdb_types.h"
#include "platform_export.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The bit table's key for the group-wide select.
constexpr ulong32 ASMDB_GROUP_WIDE_INDEX = ZEN_ALL_ONES;

class PLATFORM_EXPORT ASMDB_ARCH_GROUP_BASE {
public:
    ASMDB_ARCH_GROUP_BASE(ASMDB_ARCH_GROUP_TYPE type, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                          long32 index = -1);
    virtual ~ASMDB_ARCH_GROUP_BASE();

    ASMDB_ARCH_GROUP_TYPE get_type() const { return m_type; }
    ASMDB_ARCH_GROUP_BLOCK_TYPE get_block_type() const { return m_block_type; }
    long32 get_index() const { return m_index; } // -1: the group has no index of its own

    // The last arch group that wrote bits (type 0, block type 0, index -1 before any). Null
    // pointers are skipped.
    static void get_current_arch_data(long32* index, ASMDB_ARCH_GROUP_TYPE* type,
                                      ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type);

    // The writers, in their declaration order.
    virtual void select_vector(ulong32 index, const std::vector<unsigned int>& values,
                               ASMDB_SETTING_STREAMS& streams) const;
    virtual void select_with_flag(ulong32 index, ulong32 value, bool flag,
                                  ASMDB_SETTING_STREAMS& streams) const;
    virtual void select(ulong32 index, ulong32 value, ASMDB_SETTING_STREAMS& streams) const;
    // The selection of a block assembled in a subspace of its own: the bits of `subspace_index` (the
    // index inside the subspace) for block `block_index`; the same bits as select(subspace_index, ...).
    virtual void select_in_subspace(ulong32 block_index, ulong32 subspace_index, ulong32 value,
                                    ASMDB_SETTING_STREAMS& streams) const;
    virtual void fixara_select_with_flag(ulong32 index, ulong32 value, bool flag,
                                         ASMDB_SETTING_STREAMS& streams) const;
    virtual void fixara_select(ulong32 index, ulong32 value, ASMDB_SETTING_STREAMS& streams) const;
    virtual void select_by_enum_name(ulong32 index, const std::string& name,
                                     ASMDB_SETTING_STREAMS& streams) const;
    virtual void select_by_enum_value(ulong32 index, unsigned int value,
                                      ASMDB_SETTING_STREAMS& streams) const;
    // The name of the setting the group holds for block `index` (empty when none was given).
    virtual std::string get_setting_name(ulong32 index) const;
    virtual void force_all_bits_to_zero(ulong32 index, ASMDB_SETTING_STREAMS& streams) const;
    virtual void select_group_wide(ulong32 value, ASMDB_SETTING_STREAMS& streams) const;

    // Data of the stand-in group (fixtures and the database loader fill them).
    void set_bit_layout(ulong32 base_address, ulong32 bits_per_index, bool binary = false);
    // The settings of one block index in the layout (setting 0 to bits_per_index - 1).
    ulong32 get_bits_per_index() const { return m_bits_per_index; }
    void set_setting_bit(ulong32 index, ulong32 setting, ulong32 address, unsigned char value = 1);
    void set_enum_name(const std::string& name, ulong32 setting);
    void set_setting_name(ulong32 index, const std::string& name);
    // The name of every index that set_setting_name leaves unnamed.
    void set_setting_name_of_every_index(const std::string& name) { m_every_setting_name = name; }
    // The bit that (index, setting) maps to, value as the plain select writes it.
    DB_BIT_SETTING get_setting_bit(ulong32 index, ulong32 setting) const;
    // Whether the plain select can write that setting of block `index`: a setting outside the group's
    // bits would stop the write. Setting groups that copy a project's value into the bits ask first, so
    // that a value too large for them is refused by name rather than reported as an internal error.
    bool holds_setting(ulong32 index, ulong32 setting) const;

private:
    // The writers' own steps, kept inside the library (direct calls the compiler may inline: every bit
    // write of an assembly passes them).
    PLATFORM_NO_EXPORT DB_BIT_SETTING bit_of(ulong32 index, ulong32 setting, bool block_level) const;
    // The bits of one setting of block `index` in the group's layout (one bit, or the binary digits).
    PLATFORM_NO_EXPORT void append_setting(ulong32 index, ulong32 setting,
                                           ASMDB_SETTING_STREAMS& streams) const;
    PLATFORM_NO_EXPORT void append_binary_setting(ulong32 index, ulong32 setting,
                                                  ASMDB_SETTING_STREAMS& streams) const;
    PLATFORM_NO_EXPORT void note_current() const;

    ASMDB_ARCH_GROUP_TYPE m_type;
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
    long32 m_index;
    ulong32 m_base_address = 0;
    ulong32 m_bits_per_index = 32;
    bool m_binary = false;
    std::map<std::pair<ulong32, ulong32>, DB_BIT_SETTING> m_bit_table;
    std::map<std::string, ulong32> m_enum_names;
    std::map<ulong32, std::string> m_setting_names;
    std::string m_every_setting_name;
};

// How a recorded write was made.
enum ASMDB_SELECT_FORM : int {
    ASMDB_SELECT_VECTOR,
    ASMDB_SELECT_WITH_FLAG,
    ASMDB_SELECT,
    ASMDB_FIXARA_SELECT_WITH_FLAG,
    ASMDB_FIXARA_SELECT,
    ASMDB_SELECT_BY_ENUM_NAME,
    ASMDB_SELECT_BY_ENUM_VALUE,
    ASMDB_FORCE_ALL_BITS_TO_ZERO,
    ASMDB_SELECT_GROUP_WIDE
};

// One write of a recording group. Fields a form does not take stay at their defaults.
struct ASMDB_SELECT_RECORD {
    ASMDB_ARCH_GROUP_TYPE type = ASMDB_ARCH_GROUP_TYPE(0);
    long32 group_index = -1; // the arch group's own index
    ulong32 index = 0;       // the block index written (0 for the group-wide select)
    ASMDB_SELECT_FORM form = ASMDB_SELECT;
    ulong32 value = 0;
    bool flag = false;
    std::vector<unsigned int> values;
    std::string text;
};

PLATFORM_EXPORT bool operator==(const ASMDB_SELECT_RECORD& a, const ASMDB_SELECT_RECORD& b);
// One line, e.g. "412/-1 select_with_flag(3, 5, 1)" or "7/2 select_by_enum_name(0, \"fast\")".
PLATFORM_EXPORT std::string asmdb_to_string(const ASMDB_SELECT_RECORD& record);
// One line per record, each ended by "\n".
PLATFORM_EXPORT std::string asmdb_to_string(const std::vector<ASMDB_SELECT_RECORD>& records);

// An arch group that records every write, in order, and then writes the bits as the base does. Several
// groups may share one log to keep the order across groups.
class PLATFORM_EXPORT ASMDB_RECORDING_ARCH_GROUP : public ASMDB_ARCH_GROUP_BASE {
public:
    ASMDB_RECORDING_ARCH_GROUP(ASMDB_ARCH_GROUP_TYPE type, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                               long32 index = -1, std::vector<ASMDB_SELECT_RECORD>* shared_log = nullptr);
    ASMDB_RECORDING_ARCH_GROUP(const ASMDB_RECORDING_ARCH_GROUP&) = delete;
    ASMDB_RECORDING_ARCH_GROUP& operator=(const ASMDB_RECORDING_ARCH_GROUP&) = delete;

    // The log written to: the shared one when given, else m_records.
    std::vector<ASMDB_SELECT_RECORD>& log() const { return *m_log; }

    void select_vector(ulong32 index, const std::vector<unsigned int>& values,
                       ASMDB_SETTING_STREAMS& streams) const override;
    void select_with_flag(ulong32 index, ulong32 value, bool flag,
                          ASMDB_SETTING_STREAMS& streams) const override;
    void select(ulong32 index, ulong32 value, ASMDB_SETTING_STREAMS& streams) const override;
    void fixara_select_with_flag(ulong32 index, ulong32 value, bool flag,
                                 ASMDB_SETTING_STREAMS& streams) const override;
    void fixara_select(ulong32 index, ulong32 value, ASMDB_SETTING_STREAMS& streams) const override;
    void select_by_enum_name(ulong32 index, const std::string& name,
                             ASMDB_SETTING_STREAMS& streams) const override;
    void select_by_enum_value(ulong32 index, unsigned int value,
                              ASMDB_SETTING_STREAMS& streams) const override;
    void force_all_bits_to_zero(ulong32 index, ASMDB_SETTING_STREAMS& streams) const override;
    void select_group_wide(ulong32 value, ASMDB_SETTING_STREAMS& streams) const override;

    mutable std::vector<ASMDB_SELECT_RECORD> m_records;

private:
    // The record of one call of this group; vector and text forms add their own field.
    ASMDB_SELECT_RECORD record(ulong32 index, ASMDB_SELECT_FORM form, ulong32 value = 0,
                               bool flag = false) const;

    std::vector<ASMDB_SELECT_RECORD>* m_log;
};
