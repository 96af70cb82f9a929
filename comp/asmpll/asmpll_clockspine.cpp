// The clock-buffer and clock-spine setting groups: rows over the patterns of ASMPLL_ARCH_GROUP.
#define ASMPLL_SOURCE "comp/asmpll/asmpll_clockspine"
#include "asmpll_util.h"

#include "asmpll_clockspine.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_arch_group.h"
#include "routenet/cdb_re_netlist.h"

#include "asmcc_netlist_faq.h"

#include <vector>

using namespace asmpll;

namespace {

const char* const SOURCE = ASMPLL_SOURCE;

// The clock-buffer block types.
const std::initializer_list<int> CLKBUF_BLOCK_TYPES = {285, 286, 287, 288, 289};

constexpr int ELEMENT_CLKBUF_CLUSTER = 1021;

// The clock-network atom kinds the groups ask for.
enum ATOM_KIND { CLKBUF, CLOCK_BURST, CLKSEL };

bool is_kind(const CDB_ATOM_NODE* atom, ATOM_KIND kind) {
    switch (kind) {
    case CLKBUF:
        return atom->is_clkbuf();
    case CLOCK_BURST:
        return atom->is_clock_burst();
    case CLKSEL:
        return atom->is_clksel();
    }
    return false;
}

long32 current_index() {
    return ASM_MODEL::s_atom_asm_index;
}

// A routed input: connected and not tied to a constant.
bool is_routed(const CDB_ATOM_ITERM* iterm) {
    return iterm != nullptr && iterm->is_connected() && !iterm->is_vcc_or_gnd();
}

// The atom that drives a routed input; null when none.
const CDB_ATOM_NODE* driver_of(const CDB_ATOM_ITERM* iterm) {
    const CDB_ATOM_OTERM* oterm = is_routed(iterm) ? iterm->get_source() : nullptr;
    return oterm == nullptr ? nullptr : oterm->get_my_node();
}

} // namespace

// ---- ASMPLL_CLKBUF_INPUT_SELECT ----

void ASMPLL_CLKBUF_INPUT_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!current_atom_in(CLKBUF_BLOCK_TYPES))
        return;
    const int type = static_cast<int>(own_type());
    if ((type < 2718 || type > 2721) && type != 2734)
        ASMPLL_ERROR("unknown arch_type for ASMPLL_CLKBUF_INPUT_SELECT archgroup");
    write_model_records(atom->get_location_index(), static_cast<ulong32>(current_index()), streams);
}

// ---- ASMPLL_CLKBUF_PREMUX_IQCLK_INPUT_SELECT ----

void ASMPLL_CLKBUF_PREMUX_IQCLK_INPUT_SELECT::process_atom(CDB_ATOM_NODE* atom,
                                                           ASMDB_SETTING_STREAMS& streams) {
    if (!current_atom_in({286, 288, 289}, false))
        return;
    const ASMCC_CHIP_MODEL* chip_model = ASM_MODEL::s_chip_model;
    ASMPLL_CHECK(s_chip_model != NULL);
    // An atom outside every cluster finds none (all-ones), which the check below names.
    const unsigned int gid = chip_model->get_container_device_gid(
        atom->get_location_index(), DEV_ELEMENT_ENUM(ELEMENT_CLKBUF_CLUSTER), -1, true);
    ASMPLL_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    long32 cluster_index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE cluster_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
    chip_model->get_index_and_type(DEV_ELEMENT_ENUM(ELEMENT_CLKBUF_CLUSTER), gid, &cluster_index,
                                   &cluster_type);
    if (cluster_type != get_block_type())
        return;
    // The records of the atom's own place, written at the cluster's block.
    write_model_records(atom->get_location_index(), static_cast<ulong32>(cluster_index), streams);
}

// ---- ASMPLL_CLKBUF_CGA_ENUM ----

namespace {

// One enumerated attribute per arch-group type.
struct CGA_ENUM_ROW {
    int type;
    ATOM_KIND kind;
    int setting_id;
    const char* enumeration; // the settings interface's enumeration of the setting
};

// clang-format off
const CGA_ENUM_ROW CGA_ENUM_ROWS[] = {
    {2725, CLKBUF,      42,   "CDB_CLKBUF_REGISTER_MODE_ENUM"},
    {2726, CLKBUF,      132,  "CDB_ATOM_REGISTER_POWER_UP_MODE_ENUM"},
    {2735, CLKBUF,      205,  "CDB_CLKBUF_TEST_SYN_ENUM"},
    {2737, CLOCK_BURST, 3517, "CDB_CC_GCLKBRST_ATT_CORECTL_ENUM"},
    {2738, CLOCK_BURST, 3518, "CDB_CC_GCLKBRST_ATT_CLKBURSTCNT_ENUM"},
};
// clang-format on

} // namespace

void ASMPLL_CLKBUF_CGA_ENUM::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!atom->is_clkbuf() && !atom->is_clock_burst())
        return;
    if (!current_atom_in(CLKBUF_BLOCK_TYPES))
        return;
    const int type = static_cast<int>(own_type());
    const CGA_ENUM_ROW* row = nullptr;
    for (const CGA_ENUM_ROW& r : CGA_ENUM_ROWS)
        if (r.type == type)
            row = &r;
    if (row == nullptr)
        ASMPLL_ERROR("Unknown arch_type for ASMPLL_CLKBUF_CGA_ENUM archgroup");
    // A clock-burst row takes every atom that is not a clock buffer.
    if (atom->is_clkbuf() != (row->kind == CLKBUF))
        return;
    const ulong32 value = read_cga_enum(atom, row->setting_id, "Illegal clock buffer state", SOURCE);
    mux_select(static_cast<ulong32>(current_index()), value, streams);
}

// ---- ASMPLL_CLKBUF_FPLL_FEEDBACK ----

int ASMPLL_CLKBUF_FPLL_FEEDBACK::query_end_of_phase() {
    const ASMCC_NETLIST_FAQ* faq = ASM_MODEL::s_netlist_faq;
    return faq == nullptr || faq->generate_netlist_with_prewired_periphery() ? 1 : 0;
}

void ASMPLL_CLKBUF_FPLL_FEEDBACK::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    sweep_elements(ELEMENT_CLKBUF_CLUSTER, "clkbuf_cluster_elem_desc != NULL", SOURCE,
                   [&](unsigned int gid, long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
                       if (block_type == get_block_type())
                           write_model_records(gid, static_cast<ulong32>(index), streams);
                   });
}

// ---- ASMPLL_CLKBUF_DYANMIC_SWITCH_CLK_SELECT ----

namespace {
// The switch-select value written, of the block type's own enumeration (the top and bottom clock
// multiplexers' for 285, the left and right ones' for 286).
constexpr unsigned int SWITCH_SEL_DYNAMIC = 4;
} // namespace

void ASMPLL_CLKBUF_DYANMIC_SWITCH_CLK_SELECT::process_atom(CDB_ATOM_NODE* atom,
                                                           ASMDB_SETTING_STREAMS& streams) {
    if (!atom->is_clksel() || !current_atom_in({285, 286}))
        return;
    // The clock select's CDB_CLKBUF_TEST_CFF_ENUM setting.
    if (read_cga_enum(atom, 206, "Illegal clock select state", SOURCE) == 1)
        mux_select_cga_enum(static_cast<ulong32>(current_index()), SWITCH_SEL_DYNAMIC, streams);
}

// ---- ASMPLL_CLKBUF_BURST_ENABLE ----

void ASMPLL_CLKBUF_BURST_ENABLE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!atom->is_clock_burst() || !current_atom_in({285, 286}))
        return;
    const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(4772), 0);
    if (!asm_is_connected(oterm))
        return;
    // The burst output drives a clock-enable use (input kind 8).
    if (static_cast<int>(oterm->get_first_fanout()->get_any_usage_as()) == 8)
        mux_select(static_cast<ulong32>(current_index()), 1, streams);
}

// ---- ASMPLL_CLKBUF_PROG_INV ----

namespace {

// The inverted port of one arch-group type.
struct PROG_INV_ROW {
    int type;
    ATOM_KIND kind; // the atom kind the port belongs to; other atoms write nothing
    int port;
    bool literal_zero;      // the literal is 0, else the group's own index
    bool cluster_driver;    // outside block type 285, a "GCKDRV" element on the path must match the index
    bool skip_burst_driver; // an input driven by a clock-burst atom writes nothing
};

// clang-format off
const PROG_INV_ROW PROG_INV_ROWS[] = {
    //  type  kind         port  literal 0  cluster driver  burst driver
    {2739, CLOCK_BURST, 3608, false,     false,          false},
    {2740, CLOCK_BURST, 3609, false,     false,          false},
    {2741, CLOCK_BURST, 3610, true,      true,           false},
    {2742, CLKBUF,      8,    false,     false,          true},
    {2743, CLKBUF,      69,   true,      true,           false},
    {2744, CLKSEL,      272,  false,     false,          false},
};
// clang-format on

constexpr int RE_CLUSTER = 795; // CDB_RE_CLKBUF_CLUSTER_RE_ENUM

} // namespace

void ASMPLL_CLKBUF_PROG_INV::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!atom->is_clkbuf() && !atom->is_clock_burst() && !atom->is_clksel())
        return;
    if (!current_atom_in(CLKBUF_BLOCK_TYPES))
        return;
    const int type = static_cast<int>(own_type());
    const PROG_INV_ROW* row = nullptr;
    for (const PROG_INV_ROW& r : PROG_INV_ROWS)
        if (r.type == type)
            row = &r;
    if (row == nullptr)
        ASMPLL_ERROR("Unknown arch_type for ASMPLL_CLKBUF_PROG_INV archgroup");
    if (!is_kind(atom, row->kind))
        return;

    const ulong32 index = own_index();
    const unsigned short literal =
        row->literal_zero || index == ALL_ONES ? 0 : static_cast<unsigned short>(index);
    const DB_INPUT_PORT_TYPE port = P(row->port);
    if (row->cluster_driver && static_cast<int>(ASM_MODEL::s_atom_block_type) != 285) {
        unsigned long blc_index = ALL_ONES;
        if (asmcc_check_for_specific_re_on_input_path(atom, port, 0, CDB_RE_TYPE(RE_CLUSTER), "GCKDRV", -1,
                                                      true, &blc_index) &&
            (index == ALL_ONES || (blc_index & 1u) != index))
            return;
    }
    if (row->skip_burst_driver) {
        const CDB_ATOM_NODE* driver = driver_of(atom->get_input_term_by_type(port, literal));
        if (driver != nullptr && driver->is_clock_burst())
            return;
    }
    ulong32 value = 0;
    if (port_inversion(atom, row->port, literal, &value))
        mux_select(static_cast<ulong32>(current_index()), value, streams);
}

// ---- ASMPLL_PCLK_INTERNAL_GLOBAL_SELECT ----

namespace {

bool check_source_kind_of_family() {
    switch (static_cast<int>(ASM_MODEL::s_base_family)) {
    case 8:
        return true;
    case 48:
        return false;
    default:
        ASMPLL_ERROR("Unsupported Family");
    }
}

// The transceiver interface atoms that may drive a periphery clock in family 8.
bool is_transceiver_interface(const CDB_ATOM_NODE* atom) {
    return atom->is_hssi();
}

constexpr int RE_PCLK_SOURCE = 604;   // where the first useful source of a block 303 clock must be
constexpr int RE_PASS = 602;          // passed over once on the way up
constexpr int RE_CORE_BOUNDARY = 786; // a core boundary element

// The node one upstream step from the node; null at the end of the path.
const CDB_RE_NODE* upstream_of(const CDB_RE_NODE* node) {
    const CDB_RE_OBJECT* iterm = node == nullptr ? nullptr : node->get_single_iterm();
    const CDB_RE_OBJECT* source = iterm == nullptr ? nullptr : iterm->get_source();
    return source == nullptr ? nullptr : source->get_my_node();
}

} // namespace

ASMPLL_PCLK_INTERNAL_GLOBAL_SELECT::ASMPLL_PCLK_INTERNAL_GLOBAL_SELECT(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMPLL_ARCH_GROUP(arch_group), m_check_source_kind(check_source_kind_of_family()) {}

void ASMPLL_PCLK_INTERNAL_GLOBAL_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    write_source_select(atom, streams);
    write_core_boundary_select(atom, streams);
}

void ASMPLL_PCLK_INTERNAL_GLOBAL_SELECT::write_source_select(CDB_ATOM_NODE* atom,
                                                             ASMDB_SETTING_STREAMS& streams) const {
    if (!current_atom_in({315, 316, 327, 328, 339, 340, 351, 352}))
        return;
    std::vector<CDB_RE_NODE*> core_res;
    const bool core_path = asmcc_find_core_res_to_input(atom, P(PORT_CLK), 0, core_res);
    ulong32 value = core_path ? 1 : 0;
    if (m_check_source_kind) {
        const CDB_ATOM_ITERM* clock = atom->get_input_term_by_type(P(PORT_CLK), 0);
        if (core_path) {
            value = 0;
        } else if (is_routed(clock)) {
            const CDB_ATOM_NODE* driver = driver_of(clock);
            value = driver != nullptr && is_transceiver_interface(driver) ? 1 : 2;
        } else {
            // A clock input that is missing, open or tied to a constant has no source to select.
            return;
        }
    }
    mux_select(static_cast<ulong32>(current_index()), value, streams);
}

void ASMPLL_PCLK_INTERNAL_GLOBAL_SELECT::write_core_boundary_select(CDB_ATOM_NODE* atom,
                                                                    ASMDB_SETTING_STREAMS& streams) const {
    if (!current_atom_in({303}))
        return;
    const CDB_ATOM_ITERM* clock = atom->get_input_term_by_type(P(PORT_CLK), 0);
    if (!is_routed(clock))
        return;
    const ASM_RE_PROXY* re_proxy = ASM_MODEL::s_re_proxy;
    ASMPLL_CHECK(s_re_proxy != NULL);
    CDB_RE_OBJECT* re_iterm = clock->get_equivalent_re_iterm();
    ASMPLL_CHECK(re_iterm != NULL);
    const CDB_RE_NODE* re_source = re_proxy->get_first_useful_re_source(re_iterm);
    ASMPLL_CHECK(re_source != NULL);
    if (static_cast<int>(re_source->get_re_type()) != RE_PCLK_SOURCE)
        ASMPLL_ERROR("Illegal RE type");
    const CDB_RE_NODE* reached = upstream_of(re_source);
    if (reached != nullptr && static_cast<int>(reached->get_re_type()) == RE_PASS)
        reached = upstream_of(reached);
    const bool from_core = reached != nullptr && static_cast<int>(reached->get_re_type()) == RE_CORE_BOUNDARY;
    mux_select(static_cast<ulong32>(current_index()), from_core ? 1 : 0, streams);
}
