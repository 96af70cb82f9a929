// What the RAM setting classes share: the two phase bases, the maker of the factory rows and the
// flag-rule engine.
//
// Adding a class: derive it from ASMRAM_EOP_GROUP (end of phase) or ASMRAM_ATOM_GROUP (atom phase), or,
// when it only writes one flag (or a constant) of one port under a flag condition, declare it with
// ASMRAM_DECLARE_FLAG_RULE_CLASS and give its ASMRAM_FLAG_RULE row; then point its factory row in
// asm_ram.cpp at asmram_make<CLASS> (or asmram_make_group<CLASS> for the classes without a model).
#pragma once

#include "asmcc_proxy_export.h"
#include "asmram_export.h"
#include "asmram_model_export.h"
#include "bitsbase/asmdb_arch_group.h"
#include "memcore/mem_core.h"

#include <vector>

class CDB_RE_NODE;

// The source path of the factory's allocations.
#define ASMRAM_FACTORY_SOURCE "comp/asmram/asm_ram"

template <typename T> ASM_ARCH_GROUP* asmram_make(const ASMRAM_GROUP_PLAN& plan) {
    return mem_new_wrapper<T>(plan.row->class_name, ASMRAM_FACTORY_SOURCE, plan.arch_group, plan.ram_model);
}
template <typename T> ASM_ARCH_GROUP* asmram_make_group(const ASMRAM_GROUP_PLAN& plan) {
    return mem_new_wrapper<T>(plan.row->class_name, ASMRAM_FACTORY_SOURCE, plan.arch_group);
}
template <typename T> ASM_ARCH_GROUP* asmram_make_port_group(const ASMRAM_GROUP_PLAN& plan) {
    return mem_new_wrapper<T>(plan.row->class_name, ASMRAM_FACTORY_SOURCE, plan.arch_group, plan.port);
}

// A RAM setting group that works at the end of the phase, walking the EABs of its block type.
class ASMRAM_EOP_GROUP : public ASM_RAM_ARCH_GROUP {
public:
    using ASM_RAM_ARCH_GROUP::ASM_RAM_ARCH_GROUP;
    int query_end_of_phase() override { return 1; }

protected:
    using SPACE = ASM_RAM_MODEL_SPACE;
    ASMDB_ARCH_GROUP_BLOCK_TYPE db_block_type() const { return m_asmdb_arch_group->get_block_type(); }
    int block_type_number() const { return static_cast<int>(db_block_type()); }
    long32 group_index() const { return m_asmdb_arch_group->get_index(); }
    ulong32 num_eab() const { return ASM_MODEL::s_ddb_proxy->get_num_eab(db_block_type()); }
    int usage(ulong32 eab) const { return static_cast<int>(m_ram_model->get_ram_usage(eab)); }
    ASMRAM_FLAGS mode(ulong32 eab, int port) const {
        return m_ram_model->get_ram_mode(eab, static_cast<SPACE::PORT_NAME>(port));
    }
    const CDB_RE_NODE* source(ulong32 eab, int kind, ulong32 index) const {
        return m_ram_model->look_up_port_source(eab, static_cast<SPACE::RAM_INPUT_PORT_TYPE>(kind), index,
                                                nullptr);
    }
    bool used(ulong32 eab, int kind, ulong32 index) const {
        return m_ram_model->port_is_used(eab, static_cast<SPACE::RAM_INPUT_PORT_TYPE>(kind), index);
    }
    bool inverted(ulong32 eab, int kind, ulong32 index) const {
        return m_ram_model->port_is_inverted(eab, static_cast<SPACE::RAM_INPUT_PORT_TYPE>(kind), index);
    }
    ulong32 constant(int type) const;
    ulong32 device_constant(int type) const;
};

// A RAM setting group that works on the atoms of the phase.
class ASMRAM_ATOM_GROUP : public ASM_RAM_ARCH_GROUP {
public:
    using ASM_RAM_ARCH_GROUP::ASM_RAM_ARCH_GROUP;
    int query_atom() override { return 1; }
};

// Which blocks a rule takes by their usage.
enum ASMRAM_USAGE_RULE : int {
    ASMRAM_USAGE_ONE,   // usage 1; every other usage is skipped
    ASMRAM_USAGE_ANY,   // every usage but 0
    ASMRAM_USAGE_STRICT // usage 1; 0 is skipped and any other usage is the rule's usage error
};
enum ASMRAM_VALUE_RULE : int {
    ASMRAM_VALUE_FLAG,     // the value flag as 0 or 1
    ASMRAM_VALUE_NOT_FLAG, // 1 when the value flag is clear
    ASMRAM_VALUE_CONSTANT  // the value itself
};

// One block, one port, one write: when every flag of `all` and one of each non-empty `any` list are set.
struct ASMRAM_FLAG_RULE {
    int type;
    int port; // 0 A, 1 B
    ASMRAM_USAGE_RULE usage;
    std::vector<int> all;
    std::vector<int> any;
    std::vector<int> any2;
    ASMRAM_VALUE_RULE value_rule;
    int value;
    bool cga_enum = false;        // written through the settings interface's enumeration
    bool ram_block_types = false; // a met condition on a block type other than 38 and 39 is an error
    // A clear flag without its register: `orphan` set while `orphan_needs` is clear is `orphan_error`.
    int orphan = -1;
    int orphan_needs = -1;
    const char* orphan_error = nullptr;
};

// The rule's group; the usage error and the block-type error are reported for `source`.
class ASMRAM_FLAG_RULE_GROUP : public ASMRAM_EOP_GROUP {
public:
    ASMRAM_FLAG_RULE_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model,
                           const ASMRAM_FLAG_RULE& rule, const char* source, const char* usage_error);
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    const ASMRAM_FLAG_RULE& m_rule;
    const char* m_source;
    const char* m_usage_error;
};

// The rule of a type among the rows of a table (internal error when it is missing).
const ASMRAM_FLAG_RULE& asmram_find_flag_rule(const std::vector<ASMRAM_FLAG_RULE>& rules, int type);

#define ASMRAM_DECLARE_FLAG_RULE_CLASS(NAME)                                                                 \
    class NAME final : public ASMRAM_FLAG_RULE_GROUP {                                                       \
    public:                                                                                                  \
        NAME(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model);                        \
    }
// The constructor of a declared flag-rule class: its row of `RULES()`, errors reported for ASMRAM_SOURCE.
#define ASMRAM_DEFINE_FLAG_RULE_CLASS(NAME, TYPE, RULES, USAGE_ERROR)                                        \
    NAME::NAME(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model)                       \
        : ASMRAM_FLAG_RULE_GROUP(arch_group, ram_model, asmram_find_flag_rule(RULES(), TYPE), ASMRAM_SOURCE, \
                                 USAGE_ERROR) {}

// A routing element's driver: the element behind its single input; null when there is none.
const CDB_RE_NODE* asmram_driver_of(const CDB_RE_NODE* node);
// The index of a routing element within its block (the routing proxy's answer).
ulong32 asmram_re_index(const CDB_RE_NODE* node);
int asmram_re_type(const CDB_RE_NODE* node);
