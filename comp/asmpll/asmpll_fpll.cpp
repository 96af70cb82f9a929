// The FFPLL setting-group base and the fractional PLLs' setting groups.
#define ASMPLL_SOURCE "comp/asmpll/asmpll_fpll"
#include "asmpll_util.h"

#include "asmpll_fpll.h"

#include "asmpll_checks.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_die.h"
#include "compframe/cmp_setting_domains.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"

#include <vector>

using namespace asmpll;

const std::string ASMPLL_CCNT_GROUP_RELATION = "pl_ccnt_to_pl_ccnt_group_index";
const std::string ASMPLL_FPLL_GROUP_RELATION = "pl_fpll_to_pl_fpll_group_index";

namespace {

const char* const SOURCE = ASMPLL_SOURCE;

constexpr int BLOCK_FPLL = 371;
constexpr int BLOCK_REFCLK_SELECT = 370;
constexpr int BLOCK_OUTPUT_COUNTER = 375;
constexpr int BLOCK_RECONFIG = 376;
constexpr int ELEMENT_FPLL = 1684;

bool in_low_or_high_counter_groups(long32 group) {
    return (group >= 0 && group < 4) || (group >= 14 && group < 18);
}

// One attribute: the own type, the setting id and whether 0 is illegal (and 256 stands for 0).
struct CGA_ROW {
    int own_type;
    int setting_id;
    bool nonzero;
};

const std::vector<CGA_ROW> INT_ROWS = {
    {3341, 432, false}, {3352, 350, true},  {3353, 351, true},  {3361, 348, true},  {3362, 349, true},
    {3363, 346, true},  {3364, 347, false}, {3377, 345, false}, {3378, 344, false}, {3423, 428, true},
    {3424, 429, true},  {3427, 430, true},  {3428, 431, true},  {3430, 427, true},  {3431, 426, false},
};
const std::vector<CGA_ROW> BOOL_ROWS = {
    {3421, 628, false}, {3422, 629, false}, {3425, 630, false}, {3426, 631, false}};
const std::vector<CGA_ROW> UINT_ROWS = {{3381, 433, false}};

// The counters of the rows that take no 0 divide by 1 to 256 (256 written as 0): the host refuses other
// values by name before any group runs. The fractional PLL groups serve base families 8 and 48.
const CMP_DOMAIN_OWNER s_domain_owner(ASMPLL_TAG);
[[maybe_unused]] const bool s_domains_registered = [] {
    std::vector<CMP_SETTING_DOMAIN> domains;
    for (const CGA_ROW& row : INT_ROWS)
        if (row.nonzero) {
            CMP_SETTING_DOMAIN domain{CGA_KIND_INT, row.setting_id, {{1, 256}}, "a fractional PLL counter's division"};
            domain.families = {8, 48};
            domains.push_back(std::move(domain));
        }
    return cmp_register_setting_domains(ASMPLL_TAG, std::move(domains));
}();

// A project's value that the group's bits cannot hold (a counter division of 300 in eight bits) is the
// project's fault: it is refused naming the atom and the setting, not left to stop the write.
void refuse_unless_held(const ASMDB_ARCH_GROUP_BASE* arch_group, const CDB_ATOM_NODE* atom,
                        CGA_DATA_KIND kind, int setting_id, ulong32 block_index, ulong32 setting,
                        const std::string& value_text) {
    if (arch_group == nullptr || arch_group->holds_setting(block_index, setting))
        return;
    asmpll_refuse_atom(atom, std::string(astr_get_setting_name(kind, setting_id)) + " is " + value_text +
                                 ", which its configuration bits cannot hold");
}

// The programmable inversions: own type -> input port (literal 0).
const std::map<int, int> PROG_INV_PORTS = {
    {3201, 5883}, {3202, 3386}, {3203, 3387}, {3204, 6960}, {3205, 80},   {3206, 6965}, {3207, 3355},
    {3208, 6962}, {3209, 6961}, {3210, 5451}, {3211, 6964}, {3212, 6973}, {3213, 6971}, {3214, 6969},
    {3215, 3049}, {3216, 3308}, {3217, 5885}, {3218, 3237}, {3219, 5887}, {3220, 3328}, {3221, 3240},
};

const CGA_INTERFACE* cga() {
    return ASM_MODEL::s_cga_interface;
}

} // namespace

// ---- shared helpers ----

void asmpll::for_each_element_gid(int element, const char* missing_kind_text, const char* source,
                                  const std::function<void(ulong32 gid)>& visit) {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    const DEV_BASIC_INFO* basic = proxy == nullptr ? nullptr : proxy->get_basic_info();
    const DEV_DIE_INFO* die = proxy == nullptr ? nullptr : proxy->get_die_info();
    const DEV_ELEMENT_DESC* desc = basic == nullptr ? nullptr : basic->get_element_by_enum(element);
    if (desc == nullptr || die == nullptr)
        MSG_INTERNAL_ERROR::report(missing_kind_text, ASMPLL_TAG, source, __LINE__);
    const ulong32 count = die->get_number_of_elements(desc);
    for (ulong32 i = 0; i < count; ++i) {
        const ulong32 gid = die->get_global_id(desc, i);
        if (gid == DEV_ILLEGAL_GLOBAL_ID)
            MSG_INTERNAL_ERROR::report("gid != DEV_ILLEGAL_GLOBAL_ID", ASMPLL_TAG, source, __LINE__);
        visit(gid);
    }
}

const CDB_ATOM_NODE* asmpll::driver_of_input(const CDB_ATOM_NODE* atom, int port, unsigned short literal) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(P(port), literal);
    if (iterm == nullptr || !iterm->is_connected() || iterm->is_vcc_or_gnd())
        return nullptr;
    const CDB_ATOM_OTERM* oterm = iterm->get_source();
    return oterm == nullptr ? nullptr : oterm->get_my_node();
}

// ---- ASMPLL_PL_FFPLL_ARCH_GROUP ----

long32 ASMPLL_PL_FFPLL_ARCH_GROUP::convert_to_group_index(long32 index, const std::string relation) const {
    const ASMDB_DIE* die = ASM_MODEL::s_die;
    ASMPLL_CHECK(s_die != NULL);
    return die->convert_index(index, &relation);
}

long32 ASMPLL_PL_FFPLL_ARCH_GROUP::get_ffpll_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE from) const {
    int to = 0;
    const int base = static_cast<int>(ASM_MODEL::s_base_family);
    const int user = static_cast<int>(ASM_MODEL::s_user_family);
    if (base == 8) {
        if (user == 8)
            to = 369;
        else if (user == 17)
            to = 368;
        else
            ASMPLL_ERROR("Unsupported user family");
    } else if (base == 48) {
        to = 369;
    } else {
        ASMPLL_ERROR("Unsupported base family");
    }
    const long32 ffpll_index = convert_block_index(index, from, ASMDB_ARCH_GROUP_BLOCK_TYPE(to), SOURCE);
    ASMPLL_CHECK(-1 != ffpll_index);
    return ffpll_index;
}

long32 ASMPLL_PL_FFPLL_ARCH_GROUP::get_ffpll_index_of_atom(long32 index) const {
    return get_ffpll_index(index, ASM_MODEL::s_atom_block_type);
}

// ---- the settings-interface attributes ----

ASMPLL_FPLL_CGA_READER::ASMPLL_FPLL_CGA_READER(const ASMDB_ARCH_GROUP_BASE* arch_group, KIND kind)
    : ASMPLL_PL_FFPLL_ARCH_GROUP(arch_group), m_kind(kind) {}

void ASMPLL_FPLL_CGA_READER::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
    resolve_index(atom, &index, &block_type);
    if (index == -1)
        return;
    static const struct {
        const std::vector<CGA_ROW>* rows;
        const char* unknown_text;
    } KINDS[] = {{&INT_ROWS, "unknown arch_type for FPLL_CGA_INT archgroup"},
                 {&BOOL_ROWS, "unknown arch_type for FPLL_CGA_BOOL archgroup"},
                 {&UINT_ROWS, "unknown arch_type for FPLL_CGA_UINT archgroup"}};
    const int type = static_cast<int>(own_type());
    const CGA_ROW* row = nullptr;
    for (const CGA_ROW& r : *KINDS[m_kind].rows)
        if (r.own_type == type)
            row = &r;
    if (row == nullptr)
        ASMPLL_ERROR(KINDS[m_kind].unknown_text);
    const ulong32 block_index = static_cast<ulong32>(index);
    switch (m_kind) {
    case INT: {
        long32 value = 0;
        if (cga() == nullptr || !cga()->get_int_data(atom, CGA_INT_DATA_ENUM(row->setting_id), &value))
            ASMPLL_ERROR("Illegal FPLL atom state");
        if (row->nonzero) {
            if (value == 0)
                ASMPLL_ERROR("Illegal FPLL atom value retrieved");
            // A counter of 256 is written as 0.
            if (value == 256)
                value = 0;
        }
        refuse_unless_held(m_asmdb_arch_group, atom, CGA_KIND_INT, row->setting_id, block_index,
                           static_cast<ulong32>(value), std::to_string(value));
        mux_select(block_index, static_cast<ulong32>(value), streams);
        break;
    }
    case BOOL: {
        bool value = false;
        if (cga() == nullptr || !cga()->get_bool_data(atom, CGA_BOOL_DATA_ENUM(row->setting_id), &value))
            ASMPLL_ERROR("Illegal FPLL atom state");
        mux_select(block_index, 0, value, streams);
        break;
    }
    case UINT: {
        ulong32 value = 0;
        if (cga() == nullptr || !cga()->get_uint_data(atom, CGA_UINT_DATA_ENUM(row->setting_id), &value))
            ASMPLL_ERROR("Illegal FPLL atom state");
        refuse_unless_held(m_asmdb_arch_group, atom, CGA_KIND_UINT, row->setting_id, block_index, value,
                           std::to_string(value));
        mux_select(block_index, value, streams);
        break;
    }
    }
}

// ---- ASMPLL_FPLL_ENABLE ----

void ASMPLL_FPLL_ENABLE::resolve_index(const CDB_ATOM_NODE* atom, long32* index,
                                       ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type) const {
    ASMPLL_CHECK(atom != NULL);
    ASMPLL_CHECK(index != NULL);
    ASMPLL_CHECK(block_type != NULL);
    if (ASM_MODEL::s_atom_asm_index == -1) {
        ASMPLL_CHECK(s_atom_block_type == BLOCK_NO_TYPE);
        ASMPLL_CHECK(s_chip_model != NULL);
        ASM_MODEL::s_chip_model->get_index_and_type(atom, &ASM_MODEL::s_atom_asm_index,
                                                    &ASM_MODEL::s_atom_block_type);
    }
    const long32 current_index = ASM_MODEL::s_atom_asm_index;
    const int current_type = static_cast<int>(ASM_MODEL::s_atom_block_type);
    bool accepted = current_type == static_cast<int>(get_block_type()) ||
                    current_type == BLOCK_REFCLK_SELECT || current_type == BLOCK_RECONFIG;
    if (!accepted && current_type == BLOCK_OUTPUT_COUNTER) {
        ASMPLL_CHECK(atom->is_pll_output_counter());
        const long32 group_index = convert_to_group_index(current_index, ASMPLL_CCNT_GROUP_RELATION);
        ASMPLL_CHECK((group_index >= 0) && (group_index < 18));
        accepted = in_low_or_high_counter_groups(group_index);
    }
    *index = accepted ? current_index : -1;
    *block_type = accepted ? ASM_MODEL::s_atom_block_type : ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
}

void ASMPLL_FPLL_ENABLE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
    resolve_index(atom, &index, &block_type);
    if (index == -1)
        return;
    if (static_cast<int>(own_type()) != 3345)
        ASMPLL_ERROR("unknown arch_type for ASMPLL_FPLL_ENABLE archgroup");
    ASMPLL_FFPLL_FPLL_ENABLE_STATUS& status = m_fpll_status_map[get_ffpll_index_of_atom(index)];
    switch (static_cast<int>(block_type)) {
    case BLOCK_OUTPUT_COUNTER: {
        const long32 group_index = convert_to_group_index(index, ASMPLL_CCNT_GROUP_RELATION);
        ASMPLL_CHECK(((group_index >= 0) && (group_index < 4)) ||
                     ((group_index >= 14) && (group_index < 18)));
        if (group_index < 4)
            status.enable_group0 = true;
        else
            status.enable_group1 = true;
        break;
    }
    case BLOCK_FPLL: {
        const long32 group_index = convert_to_group_index(index, ASMPLL_FPLL_GROUP_RELATION);
        ASMPLL_CHECK((group_index == 0) || (group_index == 1));
        (group_index == 0 ? status.enable_group0 : status.enable_group1) = true;
        break;
    }
    case BLOCK_RECONFIG: {
        ASMPLL_CHECK((NULL != atom) && (atom->is_pll_reconfig()));
        const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(P(3049), 0);
        if (iterm != nullptr && iterm->is_connected() && !iterm->is_vcc_or_gnd())
            status.enable_group0 = status.enable_group1 = true;
        break;
    }
    case BLOCK_REFCLK_SELECT: {
        const char* const failure = "Illegal pll refclk source state";
        const ulong32 refclk = read_cga_enum(atom, 180, failure, SOURCE);
        const ulong32 source = read_cga_enum(atom, refclk == 0 ? 5023 : 5024, failure, SOURCE);
        if (source == 6)
            status.enable_group0 = true;
        else if (source == 7)
            status.enable_group1 = true;
        break;
    }
    default:
        ASMPLL_ERROR("Unexpected atom found");
    }
}

void ASMPLL_FPLL_ENABLE::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    for_each_element_gid(ELEMENT_FPLL, "element_desc != NULL", SOURCE, [&](ulong32 gid) {
        ASMPLL_CHECK(s_chip_model != NULL);
        const long32 index = ASM_MODEL::s_chip_model->get_index(gid, ASMDB_ARCH_GROUP_BLOCK_TYPE(BLOCK_FPLL));
        const auto found =
            m_fpll_status_map.find(get_ffpll_index(index, ASMDB_ARCH_GROUP_BLOCK_TYPE(BLOCK_FPLL)));
        if (found == m_fpll_status_map.end())
            return;
        const long32 group_index = convert_to_group_index(index, ASMPLL_FPLL_GROUP_RELATION);
        ASMPLL_CHECK((group_index >= 0) && (group_index < 2));
        const bool enabled = group_index == 0 ? found->second.enable_group0 : found->second.enable_group1;
        mux_select(static_cast<ulong32>(index), enabled ? 1 : 0, streams);
    });
}

// ---- ASMPLL_FPLL_PROG_INV ----

void ASMPLL_FPLL_PROG_INV::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
    resolve_index(atom, &index, &block_type);
    if (index == -1)
        return;
    const auto port = PROG_INV_PORTS.find(static_cast<int>(own_type()));
    if (port == PROG_INV_PORTS.end())
        ASMPLL_ERROR("unknown arch_type for ASMPLL_FPLL_PROG_INV archgroup");
    ulong32 value = 0;
    if (port_inversion(atom, port->second, 0, &value))
        mux_select(static_cast<ulong32>(index), value, streams);
}
