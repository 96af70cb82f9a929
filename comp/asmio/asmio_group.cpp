// The common pattern of the I/O setting groups: facts of the current atom, element rules, mask texts,
// port polarity and routing sources, setting reads, and the factory rows.
#include "asmio_group.h"

#include "asmcc_netlist_faq.h"
#include "asmcc_proxy_export.h"
#include "asmio_internal.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_arch_group.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_atom_util.h"
#include "routenet/cdb_re_netlist.h"
#include "ztl_enum_sys.h"

#include <algorithm>
#include <array>
#include <map>

using namespace asmio_detail;

namespace {

const char* const kTracker = "ASMIO";

struct NAME_ROW {
    USAGE flag;
    const char* name;
};
#define ASMIO_NAME(x)                                                                                        \
    { ASMIO_MODULAR_IO_PIN_MODEL::x, #x }
const NAME_ROW kNameRows[] = {
    ASMIO_NAME(ASMIO_USAGE_BEGIN),
    ASMIO_NAME(ASMIO_PAD),
    ASMIO_NAME(ASMIO_OBUF),
    ASMIO_NAME(ASMIO_IBUF),
    ASMIO_NAME(ASMIO_OUT_FF),
    ASMIO_NAME(ASMIO_IN_FF),
    ASMIO_NAME(ASMIO_OE_FF),
    ASMIO_NAME(ASMIO_DDIO_OE),
    ASMIO_NAME(ASMIO_DDIO_OUT),
    ASMIO_NAME(ASMIO_DDIO_IN),
    ASMIO_NAME(ASMIO_DQS_DELAY_CHAIN),
    ASMIO_NAME(ASMIO_T7_DELAY),
    ASMIO_NAME(ASMIO_DQS_ENABLE),
    ASMIO_NAME(ASMIO_DQS_T11_DELAY_CHAIN),
    ASMIO_NAME(ASMIO_DQS_ENABLE_CTRL),
    ASMIO_NAME(ASMIO_DDIO_OUT_DQSENA),
    ASMIO_NAME(ASMIO_DQS_DDIO_OUT_DQSENA_HI),
    ASMIO_NAME(ASMIO_DQS_DDIO_OUT_DQSENA_LO),
    ASMIO_NAME(ASMIO_DQS_DDIO_OUT_RTENA),
    ASMIO_NAME(ASMIO_DQS_DDIO_OE_RTENA),
    ASMIO_NAME(ASMIO_DQS_FF_RTENA),
    ASMIO_NAME(ASMIO_DQS_OUTPUT_PHASE_ALIGN_RTENA),
    ASMIO_NAME(ASMIO_IO_CLK_DIV),
    ASMIO_NAME(ASMIO_DQS_T9_DELAY_RTENA),
    ASMIO_NAME(ASMIO_DQS_T10_DELAY_RTENA),
    ASMIO_NAME(ASMIO_DQS_CONFIG),
    ASMIO_NAME(ASMIO_CLK_PHASE_SELECT),
    ASMIO_NAME(ASMIO_OUTPUT_PHASE_ALIGN_OE),
    ASMIO_NAME(ASMIO_OUTPUT_PHASE_ALIGN_OUT),
    ASMIO_NAME(ASMIO_DDIO_OUT_HR_OE),
    ASMIO_NAME(ASMIO_HALF_RATE_INPUT),
    ASMIO_NAME(ASMIO_INPUT_PHASE_ALIGN_LO),
    ASMIO_NAME(ASMIO_INPUT_PHASE_ALIGN_HI),
    ASMIO_NAME(ASMIO_DDIO_OUT_HR_LO),
    ASMIO_NAME(ASMIO_DDIO_OUT_HR_HI),
    ASMIO_NAME(ASMIO_DDIO_OUT_LFIFO_HR_LO),
    ASMIO_NAME(ASMIO_DDIO_OUT_LFIFO_HR_HI),
    ASMIO_NAME(ASMIO_DQS_LFIFO),
    ASMIO_NAME(ASMIO_IO_CONFIG),
    ASMIO_NAME(ASMIO_PSEUDO_DIFF_OUT),
    ASMIO_NAME(ASMIO_READ_FIFO),
    ASMIO_NAME(ASMIO_READ_FIFO_READ_ENABLE),
    ASMIO_NAME(ASMIO_IR_FIFO_USERDES),
    ASMIO_NAME(ASMIO_READ_FIFO_READ_CLOCK_SELECT),
    ASMIO_NAME(ASMIO_IN_RESYNC_LO),
    ASMIO_NAME(ASMIO_IN_RESYNC_HI),
    ASMIO_NAME(ASMIO_T1_DELAY),
    ASMIO_NAME(ASMIO_T9_DELAY_OUT),
    ASMIO_NAME(ASMIO_T9_DELAY_OE),
    ASMIO_NAME(ASMIO_T10_DELAY_OUT),
    ASMIO_NAME(ASMIO_T10_DELAY_OE),
    ASMIO_NAME(ASMIO_T8A_DELAY_IN),
    ASMIO_NAME(ASMIO_T8B_DELAY_IN),
    ASMIO_NAME(ASMIO_TRF_DELAY_IN),
    ASMIO_NAME(ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO),
    ASMIO_NAME(ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI),
    ASMIO_NAME(ASMIO_OUT_ENA_DUTY_CYCLE_ADJ),
    ASMIO_NAME(ASMIO_T7A_DELAY),
    ASMIO_NAME(ASMIO_T7B_DELAY),
    ASMIO_NAME(ASMIO_DDIO_OUT_FIFO_CTRL),
    ASMIO_NAME(ASMIO_FF_FIFO_CTRL),
    ASMIO_NAME(ASMIO_DQS_FF_DQSENA),
    ASMIO_NAME(ASMIO_DQS_VFF_DQSENA),
    ASMIO_NAME(ASMIO_DQS_T11_DISABLE_N_DELAY_CHAIN),
    ASMIO_NAME(ASMIO_DQS_T11_ENABLE_DELAY_CHAIN),
    ASMIO_NAME(ASMIO_OUT_2X_FF),
    ASMIO_NAME(ASMIO_OE_2X_FF),
    ASMIO_NAME(ASMIO_OCT_2X_FF),
    ASMIO_NAME(ASMIO_CLK_PHASE_ADDR_SELECT),
    ASMIO_NAME(ASMIO_CLK_PHASE_CK_2X_SELECT),
    ASMIO_NAME(ASMIO_CLK_PHASE_DQS_0PHASE_SELECT),
    ASMIO_NAME(ASMIO_CLK_PHASE_DQS_2X_SELECT),
    ASMIO_NAME(ASMIO_CLK_PHASE_DQS_SELECT),
    ASMIO_NAME(ASMIO_CLK_PHASE_DQ_0PHASE_SELECT),
    ASMIO_NAME(ASMIO_CLK_PHASE_DQ_2X_SELECT),
    ASMIO_NAME(ASMIO_CLK_PHASE_DQ_SELECT),
    ASMIO_NAME(ASMIO_CLK_PHASE_IO_CLKDIV0_SELECT),
    ASMIO_NAME(ASMIO_CLK_PHASE_PST_0PHASE_SELECT),
    ASMIO_NAME(ASMIO_CLK_PHASE_PST_SELECT),
    ASMIO_NAME(ASMIO_CLK_PHASE_RSC_0PHASE_SELECT),
    ASMIO_NAME(ASMIO_CLK_PHASE_RSC_SELECT),
    ASMIO_NAME(ASMIO_CLK_PHASE_SEQ_HR_SEL),
    ASMIO_NAME(ASMIO_T1B_DELAY),
    ASMIO_NAME(ASMIO_T9B_DELAY_OUT),
    ASMIO_NAME(ASMIO_T9B_DELAY_OE),
    ASMIO_NAME(ASMIO_DQS_T9B_DELAY_RTENA),
    ASMIO_NAME(ASMIO_DQS_DDIO_OUT_MRANK),
    ASMIO_NAME(ASMIO_DQS_FF_MRANK),
    ASMIO_NAME(ASMIO_DQS_DDIO_OE_MRANK),
    ASMIO_NAME(ASMIO_DQS_OUTPUT_PHASE_ALIGN_MRANK),
    ASMIO_NAME(ASMIO_DQS_T9_DELAY_MRANK),
    ASMIO_NAME(ASMIO_DQS_T9B_DELAY_MRANK),
    ASMIO_NAME(ASMIO_MRANK_2X_FF),
    ASMIO_NAME(ASMIO_DQS_T10_DELAY_MRANK),
    ASMIO_NAME(ASMIO_DQS_T11_DELAY_MRANK),
};
#undef ASMIO_NAME
static_assert(sizeof(kNameRows) / sizeof(kNameRows[0]) == 95, "one name per usage flag");

// The names by flag value; every value 0..94 appears once in the rows above.
const std::array<const char*, 95>& usage_names() {
    static const std::array<const char*, 95> names = [] {
        std::array<const char*, 95> n{};
        for (const NAME_ROW& row : kNameRows)
            n[static_cast<std::size_t>(row.flag)] = row.name;
        return n;
    }();
    return names;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Texts

const char* asmio_usage_name(USAGE flag) {
    const int v = static_cast<int>(flag);
    return v >= 0 && v < 95 ? usage_names()[static_cast<std::size_t>(v)] : "";
}

std::string asmio_mask_test_text(USAGE flag) {
    return std::string("mask.test(ASMIO_MODULAR_IO_PIN_MODEL::") + asmio_usage_name(flag) + ")";
}

std::string asmio_mask_clear_text(USAGE flag) {
    return "!(" + asmio_mask_test_text(flag) + ")";
}

std::string asmio_mask_requirement_text(const USAGE* flags, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0)
            text += " || ";
        text += "(" + asmio_mask_test_text(flags[i]) + ")";
    }
    return text;
}

std::string asmio_mask_requirement_text(std::initializer_list<USAGE> flags) {
    return asmio_mask_requirement_text(flags.begin(), flags.size());
}

void asmio_internal_error(const std::string& text, const char* file, int line) {
    MSG_INTERNAL_ERROR::report(text.c_str(), kTracker, file, line);
}

// ---------------------------------------------------------------------------------------------------------
// Facts

ASMIO_ATOM_FACTS::ASMIO_ATOM_FACTS(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, long32 index)
    : m_atom(atom), m_block_type(block_type), m_index(index) {
    ASMIO_MODULAR_IO_PIN_MODEL* model = ASM_MODEL::s_modular_io_pin_model;
    ASMIO_GROUP_CHECK(model != nullptr, "s_modular_io_pin_model != NULL");
    model->get_io_mask(block_type, index, m_mask);
}

USAGE ASMIO_ATOM_FACTS::io_type() {
    if (!m_have_io_type) {
        m_io_type = ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_USAGE_NOT_CLASSIFIED;
        ASM_MODEL::s_modular_io_pin_model->get_io_type(m_atom, m_io_type);
        m_have_io_type = true;
    }
    return m_io_type;
}

int ASMIO_ATOM_FACTS::location_element() const {
    return static_cast<int>(m_atom->get_location_element());
}

long32 ASMIO_ATOM_FACTS::phys_impl() {
    if (!m_have_phys_impl) {
        m_phys_impl = read_phys_impl(m_atom->get_location_index());
        m_have_phys_impl = true;
    }
    return m_phys_impl;
}

CDB_ATOM_NODE* ASMIO_ATOM_FACTS::pad_atom() {
    if (!m_have_pad) {
        m_pad = ASM_MODEL::s_modular_io_pin_model->get_io_pad_pointer(m_block_type, m_index);
        m_have_pad = true;
    }
    return m_pad;
}

// ---------------------------------------------------------------------------------------------------------
// Element rules

namespace {

bool at_element(const ASMIO_ATOM_FACTS& facts, long32 element) {
    return element == 0 || facts.location_element() == element;
}

bool index_serves(ASMIO_INDEX_CONDITION condition, long32 group_index) {
    switch (condition) {
    case ASMIO_INDEX_CONDITION::FIRST:
        return group_index == 0 || group_index == -1;
    case ASMIO_INDEX_CONDITION::SECOND:
        return group_index == 1;
    case ASMIO_INDEX_CONDITION::ANY:
        break;
    }
    return true;
}

} // namespace

bool asmio_element_test(const ASMIO_ELEMENT_RULE& rule, ASMIO_ATOM_FACTS& facts) {
    CDB_ATOM_NODE* atom = facts.atom();
    switch (rule.test) {
    case ASMIO_ELEMENT_TEST::FF_IN_MODE:
        return ASM_MODEL::atom_is_a_ff_in_mode(atom, static_cast<DEV_PHYS_IMPL_ENUM>(rule.value));
    case ASMIO_ELEMENT_TEST::DDIO_OE_AT:
        return is_ddio_oe(atom) && at_element(facts, rule.value);
    case ASMIO_ELEMENT_TEST::DDIO_OUT_AT:
        return is_ddio_out(atom) && at_element(facts, rule.value);
    case ASMIO_ELEMENT_TEST::DDIO_IN_AT:
        return atom->is_ddio_in() && at_element(facts, rule.value);
    case ASMIO_ELEMENT_TEST::IO_TYPE:
        return facts.io_type() == (rule.value < 0 ? rule.flag : static_cast<USAGE>(rule.value));
    case ASMIO_ELEMENT_TEST::DDIO_OUT_AT_PHYS:
        return is_ddio_out(atom) && facts.phys_impl() == rule.value;
    case ASMIO_ELEMENT_TEST::HALF_RATE_INPUT:
        return is_half_rate_input(atom);
    case ASMIO_ELEMENT_TEST::INPUT_PHASE_ALIGN:
        return is_input_phase_alignment(atom);
    case ASMIO_ELEMENT_TEST::INPUT_PHASE_ALIGN_AT_PHYS:
        return is_input_phase_alignment(atom) && facts.phys_impl() == rule.value;
    case ASMIO_ELEMENT_TEST::OUTPUT_PHASE_ALIGN_AT:
        return is_output_phase_alignment(atom) && at_element(facts, rule.value);
    case ASMIO_ELEMENT_TEST::FIFO_AT:
        return atom->is_ir_fifo_userdes() && at_element(facts, rule.value);
    case ASMIO_ELEMENT_TEST::FIFO_WITH_PORT:
        return atom->is_ir_fifo_userdes() &&
               asmio_connected_input(atom, static_cast<DB_INPUT_PORT_TYPE>(rule.value)) != nullptr;
    case ASMIO_ELEMENT_TEST::DELAY_CHAIN_AT_PHYS:
        return atom->is_delay_chain() && facts.phys_impl() == rule.value;
    case ASMIO_ELEMENT_TEST::OUTPUT_BUFFER:
        return atom->is_io_obuf();
    case ASMIO_ELEMENT_TEST::INPUT_BUFFER:
        return atom->is_io_ibuf();
    case ASMIO_ELEMENT_TEST::PSEUDO_DIFF_OUT:
        return is_pseudo_diff_out(atom);
    case ASMIO_ELEMENT_TEST::IO_PAD:
        return atom->is_io_pad();
    case ASMIO_ELEMENT_TEST::ALWAYS:
        return true;
    }
    return false;
}

void asmio_require_clear(const ASMIO_ATOM_FACTS& facts, USAGE flag) {
    if (facts.has(flag))
        asmio_internal_error(asmio_mask_clear_text(flag), __FILE__, __LINE__);
}

void asmio_check_mask(const ASMIO_ELEMENT_RULE& rule, const ASMIO_ATOM_FACTS& facts) {
    for (unsigned i = 0; i < rule.clear.count; ++i)
        asmio_require_clear(facts, rule.clear.flags[i]);
    if (rule.one_of.count == 0)
        return;
    for (unsigned i = 0; i < rule.one_of.count; ++i)
        if (facts.has(rule.one_of.flags[i]))
            return;
    asmio_internal_error(asmio_mask_requirement_text(rule.one_of.flags, rule.one_of.count), __FILE__,
                         __LINE__);
}

const ASMIO_ELEMENT_RULE* asmio_match_element(const ASMIO_ELEMENT_RULE* begin, const ASMIO_ELEMENT_RULE* end,
                                              ASMIO_ATOM_FACTS& facts, long32 register_kind,
                                              long32 group_index) {
    for (const ASMIO_ELEMENT_RULE* rule = begin; rule != end; ++rule) {
        if (rule->kind != ASMIO_NO_REGISTER_KIND && register_kind != ASMIO_NO_REGISTER_KIND &&
            rule->kind != register_kind)
            continue;
        if (!index_serves(rule->index, group_index) ||
            (rule->flag != ASMIO_ANY_USAGE && !facts.has(rule->flag)))
            continue;
        asmio_check_mask(*rule, facts);
        if (asmio_element_test(*rule, facts))
            return rule;
        if (rule->decides)
            return nullptr;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Ports and settings

CDB_ATOM_ITERM* asmio_connected_input(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                      unsigned short index) {
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, index);
    return iterm != nullptr && iterm->is_connected() ? iterm : nullptr;
}

bool asmio_is_connected(const CDB_ATOM_NODE* atom, int port, unsigned short index) {
    return atom != nullptr && asmio_connected_input(atom, asmio_port(port), index) != nullptr;
}

bool asmio_port_polarity(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short index,
                         ulong32& value) {
    const CDB_ATOM_ITERM* iterm = asmio_connected_input(atom, port, index);
    if (iterm == nullptr)
        return false;
    if (iterm->is_vcc_or_gnd())
        value = iterm->is_vcc() != atom->is_default_high(port) ? 1 : 0;
    else
        value = iterm->is_inverted() ? 1 : 0;
    return true;
}

CDB_RE_NODE* asmio_routing_source(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short index) {
    const CDB_ATOM_ITERM* iterm = asmio_connected_input(atom, port, index);
    if (iterm == nullptr || iterm->is_vcc_or_gnd())
        return nullptr;
    ASMIO_GROUP_CHECK(ASM_MODEL::s_re_proxy != nullptr, "s_re_proxy != NULL");
    CDB_RE_NODE* source = ASM_MODEL::s_re_proxy->get_first_useful_re_source(iterm->get_equivalent_re_iterm());
    ASMIO_GROUP_CHECK(source != nullptr, "re_source != NULL");
    return source;
}

ulong32 asmio_routing_index(const CDB_RE_NODE* source) {
    return static_cast<ulong32>(ASM_MODEL::s_re_proxy->get_index(source));
}

void asmio_illegal_re_type() {
    asmio_internal_error("Illegal RE type", __FILE__, __LINE__);
}

namespace {
const CGA_INTERFACE* settings() {
    ASMIO_GROUP_CHECK(ASM_MODEL::s_cga_interface != nullptr, "s_cga_interface != NULL");
    return ASM_MODEL::s_cga_interface;
}
} // namespace

bool asmio_try_read_enum(const CDB_ATOM_NODE* atom, int id, int& value) {
    ZTL_ENUM_BASE read(-1);
    if (!settings()->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(id), &read))
        return false;
    value = read.get_int_value();
    return true;
}

bool asmio_try_read_bool(const CDB_ATOM_NODE* atom, int id, bool& value) {
    return settings()->get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(id), &value);
}

bool asmio_try_read_uint(const CDB_ATOM_NODE* atom, int id, ulong32& value) {
    return settings()->get_uint_data(atom, static_cast<CGA_UINT_DATA_ENUM>(id), &value);
}

bool asmio_try_read_int(const CDB_ATOM_NODE* atom, int id, long32& value) {
    return settings()->get_int_data(atom, static_cast<CGA_INT_DATA_ENUM>(id), &value);
}

int asmio_read_enum(const CDB_ATOM_NODE* atom, int id, const char* error_text) {
    int value = -1;
    ASMIO_GROUP_CHECK(asmio_try_read_enum(atom, id, value), error_text);
    return value;
}

bool asmio_read_bool(const CDB_ATOM_NODE* atom, int id, const char* error_text) {
    bool value = false;
    ASMIO_GROUP_CHECK(asmio_try_read_bool(atom, id, value), error_text);
    return value;
}

ulong32 asmio_read_uint(const CDB_ATOM_NODE* atom, int id, const char* error_text) {
    ulong32 value = 0;
    ASMIO_GROUP_CHECK(asmio_try_read_uint(atom, id, value), error_text);
    return value;
}

long32 asmio_read_int(const CDB_ATOM_NODE* atom, int id, const char* error_text) {
    long32 value = 0;
    ASMIO_GROUP_CHECK(asmio_try_read_int(atom, id, value), error_text);
    return value;
}

// ---------------------------------------------------------------------------------------------------------
// The base of the groups

ASMIO_IO_GROUP::ASMIO_IO_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind)
    : ASM_ARCH_GROUP(arch_group), m_register_kind(register_kind) {}

ASMIO_IO_GROUP::~ASMIO_IO_GROUP() {}

void* ASMIO_IO_GROUP::operator new(std::size_t size) {
    void* object = ::operator new(size);
    mem_note_allocation(kTracker, __FILE__, size);
    return object;
}

void* ASMIO_IO_GROUP::operator new(std::size_t size, const std::nothrow_t&) noexcept {
    void* object = ::operator new(size, std::nothrow);
    if (object != nullptr)
        mem_note_allocation(kTracker, __FILE__, size);
    return object;
}

void ASMIO_IO_GROUP::operator delete(void* object) noexcept {
    if (object == nullptr)
        return;
    mem_note_free(kTracker, __FILE__);
    ::operator delete(object);
}

void ASMIO_IO_GROUP::operator delete(void* object, const std::nothrow_t&) noexcept {
    ASMIO_IO_GROUP::operator delete(object);
}

ulong32 ASMIO_IO_GROUP::group_type() const {
    return static_cast<ulong32>(m_asmdb_arch_group->get_type());
}

long32 ASMIO_IO_GROUP::group_index() const {
    return m_asmdb_arch_group->get_index();
}

std::optional<ASMIO_ATOM_FACTS> ASMIO_IO_GROUP::read_facts(CDB_ATOM_NODE* atom) const {
    const long32 index = resolve_io_index_for_block();
    if (index == -1)
        return std::nullopt;
    return ASMIO_ATOM_FACTS(atom, m_asmdb_arch_group->get_block_type(), index);
}

void ASMIO_IO_GROUP::write_pin_list(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const PIN_VALUE& value_of,
                                    ASMDB_SETTING_STREAMS& streams) const {
    const std::vector<ASMIO_MODULAR_IO_PIN_MODEL::IO_PIN_TYPE> types = asmio_pin_types_of(block_type);
    for (ulong32 i = 0; i < types.size(); ++i) {
        ulong32 value = 0;
        if (value_of(i, types[i], value))
            mux_select(i, value, streams);
    }
}

std::vector<ASMIO_MODULAR_IO_PIN_MODEL::IO_PIN_TYPE>
asmio_pin_types_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    ASMIO_GROUP_CHECK(ASM_MODEL::s_modular_io_pin_model != nullptr, "s_modular_io_pin_model != NULL");
    std::map<ulong32, ASMIO_MODULAR_IO_PIN_MODEL::IO_PIN_TYPE> pins;
    ASM_MODEL::s_modular_io_pin_model->get_pin_types(block_type, pins);
    std::vector<ASMIO_MODULAR_IO_PIN_MODEL::IO_PIN_TYPE> types;
    for (ulong32 i = 0; i < pins.size(); ++i) {
        // operator[] enters a missing index as UNBONDED (0).
        const ASMIO_MODULAR_IO_PIN_MODEL::IO_PIN_TYPE type = pins[i];
        ASMIO_GROUP_CHECK(type >= ASMIO_MODULAR_IO_PIN_MODEL::UNBONDED &&
                              type <= ASMIO_MODULAR_IO_PIN_MODEL::VREF,
                          "Unhandled pin type");
        types.push_back(type);
    }
    return types;
}

bool asmio_option_714_on(const CDB_ATOM_NODE* pad_atom) {
    constexpr ACF_VARIABLE_TYPE_ENUM OVERRIDE = ACF_VARIABLE_TYPE_ENUM(714);
    if (pad_atom == nullptr)
        return false;
    const HDB_BOOL_OPTION* own = HDB_BOOL_OPTION::get_bool_option(pad_atom->get_instance_name(), OVERRIDE);
    if (own == nullptr)
        return false;
    if (own->parse_on_off_value())
        return true;
    const CUT_ATOM_IO* io = ASM_MODEL::s_cut_io_util;
    const CDB_ATOM_NODE* partner = io != nullptr ? io->get_partner_pin(pad_atom) : nullptr;
    const HDB_BOOL_OPTION* other =
        partner != nullptr ? HDB_BOOL_OPTION::get_bool_option(partner->get_instance_name(), OVERRIDE)
                           : nullptr;
    return other != nullptr && other->parse_on_off_value();
}

int asmio_unused_pins_query_end_of_phase() {
    const ASMCC_NETLIST_FAQ* faq = ASM_MODEL::s_netlist_faq;
    return faq == nullptr || faq->generate_netlist_with_prewired_periphery() ? 1 : 0;
}

long32 asmio_group_register_kind(const ASM_ARCH_GROUP* group) {
    const ASMIO_IO_GROUP* io_group = dynamic_cast<const ASMIO_IO_GROUP*>(group);
    return io_group != nullptr ? io_group->register_kind() : ASMIO_NO_REGISTER_KIND;
}

// ---------------------------------------------------------------------------------------------------------
// Factory rows

namespace {

struct FACTORY_TABLE {
    std::vector<const ASMIO_FACTORY_ROW*> rows;
    std::map<ulong32, const ASMIO_FACTORY_ROW*> by_type; // built on the first lookup
    bool built = false;
};

std::array<FACTORY_TABLE, ASMIO_FACTORY_COUNT>& tables() {
    static std::array<FACTORY_TABLE, ASMIO_FACTORY_COUNT> t;
    return t;
}

FACTORY_TABLE& built_table(ASMIO_FACTORY_ID factory) {
    ASMIO_GROUP_CHECK(factory >= 0 && factory < ASMIO_FACTORY_COUNT, "Unknown factory");
    FACTORY_TABLE& table = tables()[static_cast<std::size_t>(factory)];
    if (!table.built) {
        table.by_type.clear();
        for (const ASMIO_FACTORY_ROW* row : table.rows)
            for (ulong32 type = row->first_type; type <= row->last_type; ++type) {
                auto inserted = table.by_type.emplace(type, row);
                if (!inserted.second)
                    asmio_internal_error("Two factory rows for arch-group type " + std::to_string(type),
                                         __FILE__, __LINE__);
            }
        std::stable_sort(table.rows.begin(), table.rows.end(),
                         [](const ASMIO_FACTORY_ROW* a, const ASMIO_FACTORY_ROW* b) {
                             return a->first_type < b->first_type;
                         });
        table.built = true;
    }
    return table;
}

} // namespace

ASMIO_FACTORY_ROWS::ASMIO_FACTORY_ROWS(ASMIO_FACTORY_ID factory, const ASMIO_FACTORY_ROW* rows,
                                       std::size_t count)
    : m_factory(factory), m_rows(rows), m_count(count) {
    FACTORY_TABLE& table = tables()[static_cast<std::size_t>(factory)];
    for (std::size_t i = 0; i < count; ++i)
        table.rows.push_back(&rows[i]);
    table.built = false;
    table.by_type.clear();
}

ASMIO_FACTORY_ROWS::~ASMIO_FACTORY_ROWS() {
    FACTORY_TABLE& table = tables()[static_cast<std::size_t>(m_factory)];
    table.rows.erase(
        std::remove_if(table.rows.begin(), table.rows.end(),
                       [&](const ASMIO_FACTORY_ROW* row) { return row >= m_rows && row < m_rows + m_count; }),
        table.rows.end());
    table.built = false;
    table.by_type.clear();
}

const ASMIO_FACTORY_ROW* asmio_find_factory_row(ASMIO_FACTORY_ID factory, ulong32 type) {
    const FACTORY_TABLE& table = built_table(factory);
    auto it = table.by_type.find(type);
    return it != table.by_type.end() ? it->second : nullptr;
}

std::vector<const ASMIO_FACTORY_ROW*> asmio_factory_rows(ASMIO_FACTORY_ID factory) {
    return built_table(factory).rows;
}

ASM_ARCH_GROUP* asmio_create_from_rows(ASMIO_FACTORY_ID factory, const ASMIO_FACTORY_ARGS& args) {
    if (args.arch_group == nullptr)
        return nullptr;
    const ASMIO_FACTORY_ROW* row =
        asmio_find_factory_row(factory, static_cast<ulong32>(args.arch_group->get_type()));
    return row != nullptr ? row->create(args, row->register_kind) : nullptr;
}
