// Static delay chains of the I/O cell.
#include "asmio_reg_delay.h"

#include "asmcc_proxy_export.h"
#include "asmio_internal.h"
#include "asmio_reg_common.h"
#include "atomnet/cdb_atom_node.h"
#include "compframe/cmp_setting_domains.h"
#include "devicebase/dev_basic_info.h"
#include "routenet/cdb_re_netlist.h"

using namespace asmio_reg;
using M = ASMIO_MODULAR_IO_PIN_MODEL;

namespace {

// Whether the atom is the I/O atom of a block of the group's kind.
bool io_atom_in_block(long32 index, const CDB_ATOM_NODE* atom) {
    return index != -1 && atom->is_io_pad();
}

// Setting ids of the static delay chains by arch-group type; 213 prefers 299 and falls back to 153.
struct STATIC_DELAY_ROW {
    ulong32 type;
    int setting;
};
const STATIC_DELAY_ROW kStaticDelays[] = {
    {199, 144}, {202, 300}, {209, 153},  {210, 301},  {213, 299},  {214, 303},  {217, 152},
    {218, 305}, {224, 306}, {2577, 299}, {2606, 153}, {2624, 151}, {2625, 150},
};

// Deskew fields by arch-group type: (setting, shift, mask); setting 0 writes 0 without a read.
struct DESKEW_ROW {
    ulong32 type;
    int setting;
    int shift;
    ulong32 mask;
};
const DESKEW_ROW kDeskewFields[] = {
    {2620, 144, 0, 3}, {2621, 144, 2, 15}, {2628, 152, 0, 3}, {2629, 152, 2, 15},
    {2622, 0, 0, 0},   {2623, 0, 0, 0},    {2630, 0, 0, 0},   {2631, 0, 0, 0},
};

// The pad's delay settings these groups write as they are, as wide as the fields of the Velmor IV devices
// that list them: the deskew settings (144, 152) hold two fields, of 2 and 4 bits, and are written whole
// too; the others are 4-bit taps. A value wider than its field is refused at the opening, by name.
constexpr int VELMOR_IV = 50;
struct PAD_DELAY_DOMAIN {
    int setting;
    long long last;
};
const PAD_DELAY_DOMAIN kPadDelayDomains[] = {
    {12, 15},  {13, 15},  {144, 63}, {145, 15}, {146, 15}, {147, 15}, {150, 15}, {151, 15},
    {152, 63}, {153, 15}, {299, 15}, {300, 15}, {301, 15}, {303, 15}, {305, 15}, {306, 15},
};
std::vector<CMP_SETTING_DOMAIN> pad_delay_domains() {
    std::vector<CMP_SETTING_DOMAIN> domains;
    for (const PAD_DELAY_DOMAIN& row : kPadDelayDomains) {
        // A pin atom stands for its pad: the same values hold for it.
        CMP_SETTING_DOMAIN pad{
            CGA_KIND_UINT, row.setting, {{0, row.last}}, "a pad's delay-chain setting here"};
        pad.role = CDB_ATOM_ROLE_IO_PAD;
        pad.families = {VELMOR_IV};
        CMP_SETTING_DOMAIN pin = pad;
        pin.role = -1;
        pin.atom_type = "CDB_ATOM_PIN";
        domains.push_back(std::move(pad));
        domains.push_back(std::move(pin));
    }
    return domains;
}
[[maybe_unused]] const bool s_pad_delay_domains =
    cmp_register_setting_domains(ASMIO_TAG, pad_delay_domains());

// The data-in mux walk of the dual-function delay: 229, 1303 and 1577 lead elsewhere.
DATAIN_STEP dual_function_step(CDB_RE_NODE* element) {
    const long32 type = static_cast<long32>(element->get_re_type());
    return is_one_of(type, {229, 1303, 1577}) ? DATAIN_STEP::SKIP : DATAIN_STEP::FAIL;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

void ASMIO_MIO_PAD_SETTING_GROUP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (!io_atom_in_block(index, atom))
        return;
    ulong32 value = 0;
    if (!asmio_try_read_uint(atom, setting_for(atom), value))
        ASMIO_GROUP_FAIL(read_error());
    mux_select(static_cast<ulong32>(index), value, streams);
}

int ASMIO_MIO_SET_T2_DELAY_CHAIN::setting_for(const CDB_ATOM_NODE*) const {
    return 145;
}
const char* ASMIO_MIO_SET_T2_DELAY_CHAIN::read_error() const {
    return "Illegal T2 delay setting";
}
int ASMIO_MIO_SET_T3_DELAY0_CHAIN::setting_for(const CDB_ATOM_NODE*) const {
    return 146;
}
const char* ASMIO_MIO_SET_T3_DELAY0_CHAIN::read_error() const {
    return "Illegal T3 delay setting";
}
int ASMIO_MIO_SET_T3_DELAY1_CHAIN::setting_for(const CDB_ATOM_NODE*) const {
    return 147;
}
const char* ASMIO_MIO_SET_T3_DELAY1_CHAIN::read_error() const {
    return "Illegal T3 delay setting";
}
int ASMIO_MIO_SET_T8_DELAY_FOR_POS_CLK::setting_for(const CDB_ATOM_NODE*) const {
    return 150;
}
const char* ASMIO_MIO_SET_T8_DELAY_FOR_POS_CLK::read_error() const {
    return "Illegal T8 delay setting";
}
int ASMIO_MIO_SET_T8_DELAY_FOR_NEG_CLK::setting_for(const CDB_ATOM_NODE*) const {
    return 151;
}
const char* ASMIO_MIO_SET_T8_DELAY_FOR_NEG_CLK::read_error() const {
    return "Illegal T8 delay setting";
}

int ASMIO_MIO_STATIC_DELAY_SETTING::setting_for(const CDB_ATOM_NODE* atom) const {
    for (const STATIC_DELAY_ROW& row : kStaticDelays) {
        if (row.type != group_type())
            continue;
        ulong32 unused = 0;
        if (row.type == 213 && !asmio_try_read_uint(atom, 299, unused))
            return 153;
        return row.setting;
    }
    ASMIO_GROUP_FAIL("unknown arch_type for MIO_STATIC_DELAY_CHAIN archgroup");
}
const char* ASMIO_MIO_STATIC_DELAY_SETTING::read_error() const {
    return "Illegal io pad atom";
}

// ---------------------------------------------------------------------------------------------------------

void ASMIO_MIO_STATIC_DESKEW_DELAY_SETTING::process_atom(CDB_ATOM_NODE* atom,
                                                         ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (!io_atom_in_block(index, atom))
        return;
    for (const DESKEW_ROW& row : kDeskewFields) {
        if (row.type != group_type())
            continue;
        ulong32 value = 0;
        if (row.setting != 0)
            value = (asmio_read_uint(atom, row.setting, "Illegal io pad atom") >> row.shift) & row.mask;
        mux_select(static_cast<ulong32>(index), value, streams);
        return;
    }
    ASMIO_GROUP_FAIL("Unlnown delay chain arch group detected.");
}

void ASMIO_MIO_STATIC_TRF_DELAY_SETTING::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (!io_atom_in_block(index, atom))
        return;
    switch (group_type()) {
    case 2618:
        mux_select(static_cast<ulong32>(index), 3, streams);
        return;
    case 2619:
        mux_select(static_cast<ulong32>(index), 0, streams);
        return;
    default:
        ASMIO_GROUP_FAIL("Unsupported delay chain arch group detected");
    }
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_SET_PAD_TO_INPUT_REG_DELAY::ASMIO_MIO_SET_PAD_TO_INPUT_REG_DELAY(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group), m_max_delay_value(asmio_choose_by_family<ulong32>({{{14, 44}, 8}})) {}

void ASMIO_MIO_SET_PAD_TO_INPUT_REG_DELAY::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts || !(facts->has(M::ASMIO_IN_FF) || facts->has(M::ASMIO_DDIO_IN)) || !atom->is_io_pad())
        return;
    const ulong32 delay_value = asmio_read_uint(atom, 15, "Illegal delay value");
    ASMIO_GROUP_CHECK(delay_value < m_max_delay_value, "delay_value < m_max_delay_value");
    write(*facts, delay_value, streams);
}

// ---------------------------------------------------------------------------------------------------------

void ASMIO_MIO_SET_PAD_TO_CORE_DUAL_FUNC_DELAY::process_atom(CDB_ATOM_NODE* atom,
                                                             ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    CDB_ATOM_NODE* pad = facts->pad_atom();
    bool reg = false;
    bool buffer = false;
    if (facts->has(M::ASMIO_IN_FF))
        reg = ASM_MODEL::atom_is_a_ff_in_mode(atom, static_cast<DEV_PHYS_IMPL_ENUM>(394));
    if (facts->has(M::ASMIO_IBUF) && !reg)
        buffer = atom->is_io_ibuf();
    else if (!facts->has(M::ASMIO_OBUF) && !facts->has(M::ASMIO_PAD))
        ASMIO_GROUP_FAIL("Unknown I/O mask state");
    if (!reg && !buffer)
        return;
    const int output = reg ? 10 : 114;
    if (!datain_reaches_slot(atom, output, 0, static_cast<ulong32>(group_index()), &dual_function_step,
                             false))
        return;
    if (reg) {
        write(*facts, 7, streams);
        return;
    }
    int setting = 0;
    switch (group_index()) {
    case 0:
        setting = 12;
        break;
    case 1:
        setting = 13;
        break;
    default:
        ASMIO_GROUP_FAIL("Invalid I/O index");
    }
    ASMIO_GROUP_CHECK(pad != nullptr, "Illegal delay value");
    write(*facts, asmio_read_uint(pad, setting, "Illegal delay value"), streams);
}

// ---------------------------------------------------------------------------------------------------------

void ASMIO_MIO_SET_IO_DATAIN_DELAY::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (resolve_io_index_for_block() == -1 || !atom->is_io_pad())
        return;
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    const bool register_path = facts->has(M::ASMIO_IN_FF) || facts->has(M::ASMIO_DDIO_IN);
    int setting = 0;
    switch (group_index()) {
    case 0:
        setting = register_path ? 294 : 12;
        break;
    case 1:
        setting = register_path ? 296 : 13;
        break;
    default:
        ASMIO_GROUP_FAIL("Invalid I/O index");
    }
    write(*facts, asmio_read_uint(atom, setting, "Illegal delay value"), streams);
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_OE_DELAY_SELECT::ASMIO_MIO_OE_DELAY_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group),
      m_max_tcoe_delay(asmio_choose_by_family<ulong32>({{{14, 44}, 2}, {{42}, 7}})) {}

void ASMIO_MIO_OE_DELAY_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    bool reg_exists = facts->has(M::ASMIO_OE_FF);
    if (facts->has(M::ASMIO_DDIO_OE)) {
        asmio_require_clear(*facts, M::ASMIO_OE_FF);
        reg_exists = true;
    }
    CDB_ATOM_NODE* pad = facts->pad_atom();
    ASMIO_GROUP_CHECK(pad != nullptr, "Illegal delay value");
    const ulong32 tcoe_delay = asmio_read_uint(pad, 16, "Illegal delay value");
    if (tcoe_delay != 0)
        ASMIO_GROUP_CHECK(reg_exists, "reg_exists");
    ASMIO_GROUP_CHECK(tcoe_delay < m_max_tcoe_delay, "tcoe_delay < m_max_tcoe_delay");
    write(*facts, tcoe_delay, streams);
}

void ASMIO_MIO_TCO_DELAY_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    bool reg_exists = facts->has(M::ASMIO_OUT_FF);
    if (facts->has(M::ASMIO_DDIO_OUT)) {
        asmio_require_clear(*facts, M::ASMIO_OUT_FF);
        reg_exists = true;
    }
    CDB_ATOM_NODE* pad = facts->pad_atom();
    ASMIO_GROUP_CHECK(pad != nullptr, "Illegal delay value");
    const ulong32 tco_delay = asmio_read_uint(pad, 14, "Illegal delay value");
    if (tco_delay >= 2)
        ASMIO_GROUP_CHECK(reg_exists, "reg_exists");
    write(*facts, tco_delay, streams);
}

// ---------------------------------------------------------------------------------------------------------

namespace {

// The local clock delay of the I/O atom (setting `setting`), below the device's count `count_id`.
bool local_clock_delay(long32 index, const CDB_ATOM_NODE* atom, int count_id, int setting,
                       const char* count_text, const char* limit_text, ulong32& delay) {
    if (index == -1 || !atom->is_io_pad())
        return false;
    const DEV_BASIC_INFO* basic_info = ASM_MODEL::s_ddb_proxy->get_basic_info();
    ASMIO_GROUP_CHECK(basic_info != nullptr && basic_info->is_valid_int_enum(count_id), count_text);
    delay = asmio_read_uint(atom, setting, "bad (vertical) io atom");
    ASMIO_GROUP_CHECK(delay < static_cast<ulong32>(basic_info->get_int_data(count_id)), limit_text);
    return true;
}

} // namespace

void ASMIO_MIO_DQS_LOCAL_CLOCK_DELAY_CHAIN::process_atom(CDB_ATOM_NODE* atom,
                                                         ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    ulong32 delay = 0;
    if (local_clock_delay(
            index, atom, 28, 17,
            "basic_info->is_valid_int_enum(DEV_BASIC_INFO_INT_NUM_OF_DQS_LOCAL_CLOCK_DELAY_SETTING)",
            "dqs_delay_chain < MAX_DQS_LOCAL_CLOCK_DELAY_CHAIN", delay))
        mux_select(static_cast<ulong32>(index), delay, streams);
}

void ASMIO_MIO_NDQS_LOCAL_CLOCK_DELAY_CHAIN::process_atom(CDB_ATOM_NODE* atom,
                                                          ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    ulong32 delay = 0;
    if (local_clock_delay(
            index, atom, 29, 18,
            "basic_info->is_valid_int_enum(DEV_BASIC_INFO_INT_NUM_OF_NDQS_LOCAL_CLOCK_DELAY_SETTING)",
            "dqs_delay_chain < MAX_NDQS_LOCAL_CLOCK_DELAY_CHAIN", delay))
        mux_select(static_cast<ulong32>(index), delay, streams);
}

// ---------------------------------------------------------------------------------------------------------
// Factory rows

namespace {

const ASMIO_FACTORY_ROW kRows[] = {
    ASMIO_ROW(199, 199, ASMIO_MIO_STATIC_DELAY_SETTING),
    ASMIO_ROW(202, 202, ASMIO_MIO_STATIC_DELAY_SETTING),
    ASMIO_ROW(203, 203, ASMIO_MIO_SET_T2_DELAY_CHAIN),
    ASMIO_ROW(204, 204, ASMIO_MIO_SET_T3_DELAY0_CHAIN),
    ASMIO_ROW(205, 205, ASMIO_MIO_SET_T3_DELAY1_CHAIN),
    ASMIO_ROW(209, 210, ASMIO_MIO_STATIC_DELAY_SETTING),
    ASMIO_ROW(213, 214, ASMIO_MIO_STATIC_DELAY_SETTING),
    ASMIO_ROW(217, 218, ASMIO_MIO_STATIC_DELAY_SETTING),
    ASMIO_ROW(220, 220, ASMIO_MIO_SET_T8_DELAY_FOR_POS_CLK),
    ASMIO_ROW(221, 221, ASMIO_MIO_SET_T8_DELAY_FOR_NEG_CLK),
    ASMIO_ROW(224, 224, ASMIO_MIO_STATIC_DELAY_SETTING),
    ASMIO_ROW(263, 263, ASMIO_MIO_OE_DELAY_SELECT),
    ASMIO_ROW(264, 264, ASMIO_MIO_TCO_DELAY_SELECT),
    ASMIO_ROW(299, 299, ASMIO_MIO_DQS_LOCAL_CLOCK_DELAY_CHAIN),
    ASMIO_ROW(300, 300, ASMIO_MIO_NDQS_LOCAL_CLOCK_DELAY_CHAIN),
    ASMIO_ROW(312, 312, ASMIO_MIO_SET_PAD_TO_CORE_DUAL_FUNC_DELAY),
    ASMIO_ROW(313, 313, ASMIO_MIO_SET_IO_DATAIN_DELAY),
    ASMIO_ROW(506, 506, ASMIO_MIO_SET_PAD_TO_INPUT_REG_DELAY),
    ASMIO_ROW(2577, 2577, ASMIO_MIO_STATIC_DELAY_SETTING),
    ASMIO_ROW(2606, 2606, ASMIO_MIO_STATIC_DELAY_SETTING),
    ASMIO_ROW(2618, 2619, ASMIO_MIO_STATIC_TRF_DELAY_SETTING),
    ASMIO_ROW(2620, 2623, ASMIO_MIO_STATIC_DESKEW_DELAY_SETTING),
    ASMIO_ROW(2624, 2625, ASMIO_MIO_STATIC_DELAY_SETTING),
    ASMIO_ROW(2628, 2631, ASMIO_MIO_STATIC_DESKEW_DELAY_SETTING),
};
const ASMIO_FACTORY_ROWS kRegistered(ASMIO_FACTORY_MIO, kRows);

const ASMIO_FACTORY_ROW kSundravRows[] = {
    ASMIO_ROW(204, 204, ASMIO_MIO_SET_T3_DELAY0_CHAIN),
    ASMIO_ROW(205, 205, ASMIO_MIO_SET_T3_DELAY1_CHAIN),
};
const ASMIO_FACTORY_ROWS kSundravRegistered(ASMIO_FACTORY_SUNDRAV_MIO, kSundravRows);

} // namespace
