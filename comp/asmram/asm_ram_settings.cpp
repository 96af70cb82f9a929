// The flag-rule engine and the small helpers of the RAM setting classes.
#define ASMRAM_SOURCE "comp/asmram/asm_ram"
#include "asm_ram_settings.h"

#include "asmcc_const_cache_export.h"
#include "asmcc_proxy_export.h"
#include "asmram_util.h"
#include "routenet/cdb_re_netlist.h"

using namespace asmram;

ulong32 ASMRAM_EOP_GROUP::constant(int type) const {
    return ASM_MODEL::s_asm_const_cache->get_constant(DT(type), db_block_type());
}

ulong32 ASMRAM_EOP_GROUP::device_constant(int type) const {
    return ASM_MODEL::s_asm_const_cache->get_constant(DT(type), BT(74));
}

const CDB_RE_NODE* asmram_driver_of(const CDB_RE_NODE* node) {
    const CDB_RE_OBJECT* iterm = node == nullptr ? nullptr : node->get_single_iterm();
    const CDB_RE_OBJECT* source = iterm == nullptr ? nullptr : iterm->get_source();
    return source == nullptr ? nullptr : source->get_my_node();
}

ulong32 asmram_re_index(const CDB_RE_NODE* node) {
    return static_cast<ulong32>(ASM_MODEL::s_re_proxy->get_index(node));
}

int asmram_re_type(const CDB_RE_NODE* node) {
    return static_cast<int>(node->get_re_type());
}

const ASMRAM_FLAG_RULE& asmram_find_flag_rule(const std::vector<ASMRAM_FLAG_RULE>& rules, int type) {
    for (const ASMRAM_FLAG_RULE& rule : rules)
        if (rule.type == type)
            return rule;
    ASMRAM_ERROR("Unknown setting rule");
}

ASMRAM_FLAG_RULE_GROUP::ASMRAM_FLAG_RULE_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                               ASM_RAM_MODEL_BASE* ram_model, const ASMRAM_FLAG_RULE& rule,
                                               const char* source, const char* usage_error)
    : ASMRAM_EOP_GROUP(arch_group, ram_model), m_rule(rule), m_source(source), m_usage_error(usage_error) {}

namespace {

bool all_of(const ASMRAM_FLAGS& flags, const std::vector<int>& list) {
    for (int n : list)
        if (!t(flags, n))
            return false;
    return true;
}

bool any_of(const ASMRAM_FLAGS& flags, const std::vector<int>& list) {
    if (list.empty())
        return true;
    for (int n : list)
        if (t(flags, n))
            return true;
    return false;
}

} // namespace

void ASMRAM_FLAG_RULE_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    for (ulong32 eab = 0; eab < n; ++eab) {
        const int u = usage(eab);
        if (u == 0 || (u != 1 && m_rule.usage == ASMRAM_USAGE_ONE))
            continue;
        if (u != 1 && m_rule.usage == ASMRAM_USAGE_STRICT)
            MSG_INTERNAL_ERROR::report(m_usage_error, ASMRAM_TAG, m_source, __LINE__);
        const ASMRAM_FLAGS flags = mode(eab, m_rule.port);
        if (m_rule.orphan >= 0 && t(flags, m_rule.orphan) && !t(flags, m_rule.orphan_needs))
            MSG_INTERNAL_ERROR::report(m_rule.orphan_error, ASMRAM_TAG, m_source, __LINE__);
        if (!all_of(flags, m_rule.all) || !any_of(flags, m_rule.any) || !any_of(flags, m_rule.any2))
            continue;
        if (m_rule.ram_block_types && block_type_number() != 38 && block_type_number() != 39)
            MSG_INTERNAL_ERROR::report("Unknown Block type", ASMRAM_TAG, m_source, __LINE__);
        ulong32 value = static_cast<ulong32>(m_rule.value);
        if (m_rule.value_rule == ASMRAM_VALUE_FLAG)
            value = t(flags, m_rule.value) ? 1 : 0;
        else if (m_rule.value_rule == ASMRAM_VALUE_NOT_FLAG)
            value = t(flags, m_rule.value) ? 0 : 1;
        if (m_rule.cga_enum)
            mux_select_cga_enum(eab, static_cast<unsigned>(value), streams);
        else
            mux_select(eab, value, streams);
    }
}
