// The single-MAC model: the caches of one DSP block, their construction and look-ups, and the caching
// helpers every family model writes them with (sources, register records, register controls, output
// drivers).
#include "asmmac_legacy_util.h"

#include "asmcc_const_cache_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_die_info.h"
#include "netutil/cut_lcell_util.h"
#include "netutil/cut_mac_util.h"
#include "routenet/cdb_re_netlist.h"

#include <algorithm>

using namespace asmmac_legacy;
using SINGLE = ASM_SINGLE_MAC_MODEL;
using SIGNAL = ASM_SINGLE_MAC_MODEL::MAC_SOURCE_SIGNAL_DATA;

// ---- shared helpers of the model sources ----

namespace asmmac_legacy {

ulong32 mac_constant(int type) {
    return ASM_MODEL::s_asm_const_cache->get_constant(static_cast<ASMDB_DIRT_TYPE>(type),
                                                      static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(41));
}

DEV_LOCATION location_of(const DEV_DIE_INFO* info, ulong32 gid) {
    DEV_LOCATION loc;
    info->get_location(gid, loc);
    return loc;
}

const DEV_DIE_INFO* die_info() {
    return ASM_MODEL::s_ddb_proxy->get_die_info();
}

} // namespace asmmac_legacy

namespace {

int re_type(const CDB_RE_NODE* node) {
    return node == nullptr ? -1 : static_cast<int>(node->get_re_type());
}

bool same_signal(const SIGNAL& a, const SIGNAL& b) {
    return a.source_oterm == b.source_oterm && a.is_inverted == b.is_inverted && a.is_used == b.is_used;
}

const char* const CE_BOUND_TEXT =
    "logical_index < s_asm_const_cache->get_constant(ASMDB_DIRT_CONST_NUM_MAC_CE_LINES, BLOCK_MAC)";
const char* const CLK_BOUND_TEXT =
    "logical_index < s_asm_const_cache->get_constant(ASMDB_DIRT_CONST_NUM_MAC_CLK_LINES, BLOCK_MAC)";
const char* const CLR_BOUND_TEXT =
    "logical_index < s_asm_const_cache->get_constant(ASMDB_DIRT_CONST_NUM_MAC_CLR_LINES, BLOCK_MAC)";

} // namespace

// ---- model space ----

const ulong32 ASM_MAC_MODEL_SPACE::OA = 0;
const ulong32 ASM_MAC_MODEL_SPACE::OB = 18;
const ulong32 ASM_MAC_MODEL_SPACE::OC = 36;
const ulong32 ASM_MAC_MODEL_SPACE::OD = 54;
const ulong32 ASM_MAC_MODEL_SPACE::OE = 72;
const ulong32 ASM_MAC_MODEL_SPACE::OF = 90;
const ulong32 ASM_MAC_MODEL_SPACE::OG = 108;
const ulong32 ASM_MAC_MODEL_SPACE::OH = 126;

ASM_MAC_MODEL_SPACE::ASM_MAC_MODEL_SPACE() : m_die_info(ASM_MODEL::s_ddb_proxy->get_die_info()) {}

ASM_MAC_MODEL_SPACE::~ASM_MAC_MODEL_SPACE() {}

// ---- statics ----

long32* ASM_SINGLE_MAC_MODEL::s_ce_logical_to_physical_map = nullptr;
long32* ASM_SINGLE_MAC_MODEL::s_clk_logical_to_physical_map = nullptr;
long32* ASM_SINGLE_MAC_MODEL::s_clr_logical_to_physical_map = nullptr;
ulong32 ASM_SINGLE_MAC_MODEL::s_model_count = 0;
ulong32 ASM_SINGLE_MAC_MODEL::s_ce_map_size = 0;
ulong32 ASM_SINGLE_MAC_MODEL::s_clk_map_size = 0;
ulong32 ASM_SINGLE_MAC_MODEL::s_clr_map_size = 0;

void ASM_SINGLE_MAC_MODEL::acquire_static_maps(ulong32 ce_count, ulong32 clk_count, ulong32 clr_count) {
    // The maps are shared by every model and freed with the last one; each holds at least four entries
    // so that the row statistics' bound of 4 never reads past its end.
    auto allocate = [](long32*& map, ulong32& size, ulong32 count) {
        if (map != nullptr)
            return;
        size = count;
        const ulong32 entries = std::max<ulong32>(count, 4);
        map = new long32[entries];
        std::fill(map, map + entries, -1);
    };
    allocate(s_ce_logical_to_physical_map, s_ce_map_size, ce_count);
    allocate(s_clk_logical_to_physical_map, s_clk_map_size, clk_count);
    allocate(s_clr_logical_to_physical_map, s_clr_map_size, clr_count);
    ++s_model_count;
}

void ASM_SINGLE_MAC_MODEL::release_static_maps() {
    if (s_model_count > 0 && --s_model_count > 0)
        return;
    for (long32** map :
         {&s_ce_logical_to_physical_map, &s_clk_logical_to_physical_map, &s_clr_logical_to_physical_map}) {
        delete[] * map;
        *map = nullptr;
    }
    s_ce_map_size = s_clk_map_size = s_clr_map_size = 0;
}

// ---- construction ----

ASM_SINGLE_MAC_MODEL::ASM_SINGLE_MAC_MODEL(
    const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& secondary_input_interfaces,
    bool skip_scan_chain_clock_check)
    : m_skip_scan_chain_clock_check(skip_scan_chain_clock_check),
      m_secondary_input_interfaces(secondary_input_interfaces) {
    m_add_nsub_lines.resize(mac_constant(194));
    m_ce_lines.resize(mac_constant(195));
    m_clk_lines.resize(mac_constant(196));
    m_clr_lines.resize(mac_constant(197));
    m_sign_lines.resize(mac_constant(198));
    m_zero_acc_lines.resize(mac_constant(199));

    const int family = base_family();
    if (family_in(family, {6, 14, 15, 30, 44}))
        m_two_rows_per_height = true;
    else if (family_in(family, {31, 32, 42, 50, 51}))
        m_four_rows_per_height = true;
    else if (family != 56)
        ASMMAC_LEGACY_ERROR("Unexpected family.");
    const ulong32 height = mac_constant(187);
    const ulong32 data_rows = m_two_rows_per_height    ? 2 * height
                              : m_four_rows_per_height ? 4 * height
                                                       : height;
    const ulong32 output_rows = m_two_rows_per_height || m_four_rows_per_height ? 2 * height : height;
    const ulong32 lines = mac_constant(207);
    m_row_data_lines.assign(data_rows, SOURCE_LINES(lines));
    m_row_data_reg_stats.assign(data_rows, ASM_MAC_ROW_DATA_REG_STATS());
    m_row_outputs.assign(output_rows, OUTPUT_LINES(lines));

    m_add_nsub_reg_stats.resize(mac_constant(194));
    m_sign_reg_stats.resize(mac_constant(198));
    m_zero_acc_reg_stats.resize(mac_constant(199));
    bind_lists();
    acquire_static_maps(static_cast<ulong32>(m_ce_lines.size()), static_cast<ulong32>(m_clk_lines.size()),
                        static_cast<ulong32>(m_clr_lines.size()));
}

ASM_SINGLE_MAC_MODEL::ASM_SINGLE_MAC_MODEL(const ASM_SINGLE_MAC_MODEL& other)
    : ASM_MAC_MODEL_SPACE(other), m_skip_scan_chain_clock_check(other.m_skip_scan_chain_clock_check),
      m_is_used(other.m_is_used),
      m_connect_grow_lower_ireg_to_grow_lower_out(other.m_connect_grow_lower_ireg_to_grow_lower_out),
      m_connect_grow_upper_ireg_to_hrow_lower_out(other.m_connect_grow_upper_ireg_to_hrow_lower_out),
      m_connect_hrow_lower_ireg_to_grow_upper_out(other.m_connect_hrow_lower_ireg_to_grow_upper_out),
      m_connect_hrow_upper_ireg_to_hrow_upper_out(other.m_connect_hrow_upper_ireg_to_hrow_upper_out),
      m_add_nsub_lines(other.m_add_nsub_lines), m_ce_lines(other.m_ce_lines), m_clk_lines(other.m_clk_lines),
      m_clr_lines(other.m_clr_lines), m_sign_lines(other.m_sign_lines),
      m_zero_acc_lines(other.m_zero_acc_lines), m_row_data_lines(other.m_row_data_lines),
      m_row_outputs(other.m_row_outputs), m_add_nsub_reg_stats(other.m_add_nsub_reg_stats),
      m_sign_reg_stats(other.m_sign_reg_stats), m_zero_acc_reg_stats(other.m_zero_acc_reg_stats),
      m_row_data_reg_stats(other.m_row_data_reg_stats),
      m_secondary_input_interfaces(other.m_secondary_input_interfaces),
      m_two_rows_per_height(other.m_two_rows_per_height),
      m_four_rows_per_height(other.m_four_rows_per_height) {
    // The copy's maps point at its own lists; a family's copy registers its own lists again.
    bind_lists();
    acquire_static_maps(static_cast<ulong32>(m_ce_lines.size()), static_cast<ulong32>(m_clk_lines.size()),
                        static_cast<ulong32>(m_clr_lines.size()));
}

ASM_SINGLE_MAC_MODEL::~ASM_SINGLE_MAC_MODEL() {
    release_static_maps();
}

void ASM_SINGLE_MAC_MODEL::bind_lists() {
    SOURCE_LINES* inputs[] = {&m_add_nsub_lines, &m_ce_lines,   &m_clk_lines,
                              &m_clr_lines,      &m_sign_lines, &m_zero_acc_lines};
    for (int k = 0; k < 6; ++k)
        if (!inputs[k]->empty())
            m_mac_input_lists[static_cast<MAC_INPUT_PORT_TYPE>(k)] = inputs[k];
    if (!m_add_nsub_lines.empty())
        m_mac_reg_stats_lists[ADD_NSUB] = &m_add_nsub_reg_stats;
    if (!m_sign_lines.empty())
        m_mac_reg_stats_lists[SIGN] = &m_sign_reg_stats;
    if (!m_zero_acc_lines.empty())
        m_mac_reg_stats_lists[ZERO_ACC] = &m_zero_acc_reg_stats;
}

// ---- mode test ----

bool ASM_SINGLE_MAC_MODEL::is_mode(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    struct MODE_ROW {
        int block_type;
        int mode;
        ulong32 width; // 0: any width
    };
    static const MODE_ROW ROWS[] = {{105, 0, 18}, {106, 1, 0},  {107, 2, 18}, {108, 3, 18}, {109, 0, 9},
                                    {110, 2, 9},  {111, 3, 9},  {112, 4, 0},  {113, 7, 9},  {114, 8, 12},
                                    {115, 9, 18}, {116, 16, 0}, {117, 18, 0}};
    const int type = static_cast<int>(block_type);
    if (type == 0 || type == 41)
        return true;
    for (const MODE_ROW& row : ROWS) {
        if (row.block_type != type)
            continue;
        if (static_cast<int>(get_mode(0)) != row.mode)
            return false;
        return row.width == 0 || get_base_width(0) == row.width;
    }
    ASMMAC_LEGACY_ERROR("Unexpected MAC Mode");
}

// ---- look-ups ----

namespace {

const SIGNAL& source_line(const std::vector<SINGLE::SOURCE_LINES>& rows, ulong32 row_index,
                          ulong32 line_index) {
    ASMMAC_LEGACY_CHECK(row_index < rows.size(), "row_index < m_row_data_lines.size()");
    const SINGLE::SOURCE_LINES& source_lines = rows[row_index];
    ASMMAC_LEGACY_CHECK(line_index < source_lines.size(), "line_index < source_lines.size()");
    return source_lines[line_index];
}

const SINGLE::MAC_OUTPUT_DATA& output_line(const std::vector<SINGLE::OUTPUT_LINES>& rows, ulong32 row_index,
                                           ulong32 driver_index) {
    ASMMAC_LEGACY_CHECK(row_index < rows.size(), "row_index < m_row_outputs.size()");
    const SINGLE::OUTPUT_LINES& outputs = rows[row_index];
    ASMMAC_LEGACY_CHECK(driver_index < outputs.size(), "driver_index < outputs.size()");
    return outputs[driver_index];
}

const CDB_RE_NODE* source_node(const SIGNAL& signal) {
    return signal.is_used && signal.source_oterm != nullptr ? signal.source_oterm->get_my_node() : nullptr;
}

const SIGNAL& port_line(const std::map<SINGLE::MAC_INPUT_PORT_TYPE, SINGLE::SOURCE_LINES*>& lists,
                        SINGLE::MAC_INPUT_PORT_TYPE type, ulong32 line_index) {
    const auto iter = lists.find(type);
    ASMMAC_LEGACY_CHECK(iter != lists.end(), "iter != m_mac_input_lists.end()");
    const SINGLE::SOURCE_LINES& source_lines = *iter->second;
    ASMMAC_LEGACY_CHECK(line_index < source_lines.size(), "line_index < source_lines.size()");
    return source_lines[line_index];
}

} // namespace

const CDB_RE_NODE* ASM_SINGLE_MAC_MODEL::look_up_row_data_source(ulong32 row_index,
                                                                 ulong32 line_index) const {
    return source_node(source_line(m_row_data_lines, row_index, line_index));
}

bool ASM_SINGLE_MAC_MODEL::look_up_row_data_stats(ulong32 row_index, ulong32 line_index,
                                                  bool& inverted) const {
    const SIGNAL& line = source_line(m_row_data_lines, row_index, line_index);
    inverted = line.is_inverted;
    return line.is_used;
}

ulong32 ASM_SINGLE_MAC_MODEL::look_up_row_output_logical_index(ulong32 row_index,
                                                               ulong32 driver_index) const {
    return output_line(m_row_outputs, row_index, driver_index).logical_index;
}

bool ASM_SINGLE_MAC_MODEL::look_up_row_output_stats(ulong32 row_index, ulong32 driver_index,
                                                    bool& inverted) const {
    const MAC_OUTPUT_DATA& line = output_line(m_row_outputs, row_index, driver_index);
    inverted = line.is_inverted;
    return line.is_used;
}

const CDB_RE_NODE* ASM_SINGLE_MAC_MODEL::look_up_port_source(MAC_INPUT_PORT_TYPE type,
                                                             ulong32 line_index) const {
    return source_node(port_line(m_mac_input_lists, type, line_index));
}

bool ASM_SINGLE_MAC_MODEL::look_up_port_stats(MAC_INPUT_PORT_TYPE type, ulong32 line_index,
                                              bool& inverted) const {
    const SIGNAL& line = port_line(m_mac_input_lists, type, line_index);
    inverted = line.is_inverted;
    return line.is_used;
}

const ASM_SINGLE_MAC_MODEL::MAC_SIGNAL_REG_STATS&
ASM_SINGLE_MAC_MODEL::look_up_signal_reg_stats(MAC_INPUT_PORT_TYPE type, ulong32 line_index) const {
    const auto iter = m_mac_reg_stats_lists.find(type);
    ASMMAC_LEGACY_CHECK(iter != m_mac_reg_stats_lists.end(), "iter != m_mac_reg_stats_lists.end()");
    const REG_STATS_LIST& reg_stats_list = *iter->second;
    ASMMAC_LEGACY_CHECK(line_index < reg_stats_list.size(), "line_index < reg_stats_list.size()");
    return reg_stats_list[line_index];
}

ulong32 ASM_SINGLE_MAC_MODEL::look_up_reg_control_stats(MAC_REG_CONTROL_TYPE type, ulong32 line_index) const {
    const auto iter = m_mac_reg_control_lists.find(type);
    ASMMAC_LEGACY_CHECK(iter != m_mac_reg_control_lists.end(), "iter != m_mac_reg_control_lists.end()");
    const REG_CONTROL_LIST& reg_control_list = *iter->second;
    ASMMAC_LEGACY_CHECK(line_index < reg_control_list.size(), "line_index < reg_control_list.size()");
    return reg_control_list[line_index];
}

ASM_SINGLE_MAC_MODEL::SOURCE_LINES& ASM_SINGLE_MAC_MODEL::input_list(MAC_INPUT_PORT_TYPE type) {
    const auto iter = m_mac_input_lists.find(type);
    ASMMAC_LEGACY_CHECK(iter != m_mac_input_lists.end(), "iter != m_mac_input_lists.end()");
    return *iter->second;
}

ASM_SINGLE_MAC_MODEL::REG_STATS_LIST& ASM_SINGLE_MAC_MODEL::reg_stats_list(MAC_INPUT_PORT_TYPE type) {
    const auto iter = m_mac_reg_stats_lists.find(type);
    ASMMAC_LEGACY_CHECK(iter != m_mac_reg_stats_lists.end(), "iter != m_mac_reg_stats_lists.end()");
    return *iter->second;
}

// ---- logical to physical ----

ulong32 ASM_SINGLE_MAC_MODEL::map_size(const long32* map, const char*& bound_text) const {
    if (map == s_ce_logical_to_physical_map) {
        bound_text = CE_BOUND_TEXT;
        return s_ce_map_size;
    }
    if (map == s_clr_logical_to_physical_map) {
        bound_text = CLR_BOUND_TEXT;
        return s_clr_map_size;
    }
    bound_text = CLK_BOUND_TEXT;
    return map == s_clk_logical_to_physical_map ? s_clk_map_size : mac_constant(196);
}

ulong32 ASM_SINGLE_MAC_MODEL::look_up_physical(const long32* logical_to_physical_map,
                                               ulong32 logical_index) const {
    ASMMAC_LEGACY_CHECK(logical_to_physical_map != nullptr, "logical_to_physical_map != NULL");
    // Each map is bounded by its own line count (a clear or enable map may be shorter than the clocks').
    const char* bound_text = nullptr;
    const ulong32 size = map_size(logical_to_physical_map, bound_text);
    ASMMAC_LEGACY_CHECK(logical_index < size, bound_text);
    const long32 physical = logical_to_physical_map[logical_index];
    ASMMAC_LEGACY_CHECK(physical != -1, "Illegal mac routing");
    return static_cast<ulong32>(physical);
}

// ---- sources ----

namespace {

// The constant or routed source of a connected input; `look_through` skips a routing element of type 301.
SIGNAL read_input(CDB_ATOM_NODE* atom, CDB_ATOM_ITERM* iterm, DB_INPUT_PORT_TYPE port, bool look_through) {
    SIGNAL probe;
    probe.is_used = true;
    asm_validate_port_polarity(atom, iterm, port);
    if (iterm->is_vcc_or_gnd()) {
        probe.is_inverted = iterm->is_vcc() != atom->is_default_high(port);
        return probe;
    }
    CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
    CDB_RE_OBJECT* source = re_iterm == nullptr ? nullptr : re_iterm->get_source();
    // A routed input without routing would read as a constant: refuse it.
    ASMMAC_LEGACY_CHECK(source != nullptr, "re_source != NULL");
    if (look_through && re_type(source->get_my_node()) == 301) {
        CDB_RE_OBJECT* single = source->get_my_node()->get_single_iterm();
        source = single == nullptr ? nullptr : single->get_source();
        ASMMAC_LEGACY_CHECK(source != nullptr, "re_source != NULL");
    }
    probe.source_oterm = source;
    probe.is_inverted = iterm->is_inverted();
    return probe;
}

CDB_ATOM_ITERM* connected_input(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, ulong32 index) {
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, static_cast<unsigned short>(index));
    return iterm != nullptr && iterm->is_connected() ? iterm : nullptr;
}

} // namespace

bool ASM_SINGLE_MAC_MODEL::probe_db_input(MAC_SOURCE_SIGNAL_DATA& signal, CDB_ATOM_NODE* atom,
                                          DB_INPUT_PORT_TYPE port, ulong32 index) const {
    CDB_ATOM_ITERM* iterm = connected_input(atom, port, index);
    if (iterm == nullptr)
        return false;
    const SIGNAL probe = read_input(atom, iterm, port, true);
    if (!signal.is_used)
        signal = probe;
    else
        ASMMAC_LEGACY_CHECK(signal.source_oterm == probe.source_oterm &&
                                signal.is_inverted == probe.is_inverted,
                            "Illegal signal usage");
    return true;
}

bool ASM_SINGLE_MAC_MODEL::probe_db_input_bypass_scan_sel(MAC_SOURCE_SIGNAL_DATA& signal, CDB_ATOM_NODE* atom,
                                                          DB_INPUT_PORT_TYPE port, ulong32 index) const {
    CDB_ATOM_ITERM* iterm = connected_input(atom, port, index);
    if (iterm == nullptr)
        return false;
    const SIGNAL probe = read_input(atom, iterm, port, false);
    if (!signal.is_used || (probe.source_oterm != nullptr && signal.source_oterm == nullptr))
        signal = probe;
    else
        ASMMAC_LEGACY_CHECK(signal.source_oterm == probe.source_oterm, "Illegal signal usage");
    return true;
}

void ASM_SINGLE_MAC_MODEL::set_input_via_invert(MAC_SOURCE_SIGNAL_DATA& signal, CDB_ATOM_NODE* atom,
                                                DB_INPUT_PORT_TYPE port, ulong32, bool invert) {
    const bool inverted = invert != atom->is_default_high(port);
    if (!signal.is_used) {
        signal = SIGNAL();
        signal.is_inverted = inverted;
        signal.is_used = true;
        return;
    }
    ASMMAC_LEGACY_CHECK(signal.source_oterm == nullptr && signal.is_inverted == inverted,
                        "Illegal signal usage");
}

void ASM_SINGLE_MAC_MODEL::assert_no_input(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, ulong32 index) {
    CDB_ATOM_ITERM* iterm = connected_input(atom, port, index);
    if (iterm != nullptr)
        ASMMAC_LEGACY_CHECK(iterm->is_vcc_or_gnd(), "atom_iterm->is_vcc_or_gnd()");
}

// ---- register records of a control signal ----

namespace {

struct REGISTER_STATE {
    bool used;
    ulong32 clk;
    ulong32 clr;
};

// One register of a control signal: its use, and when used its physical clock and clear, each stored on
// the first statement and compared on every later one.
template <typename PHYSICAL>
void record_register(bool& known, bool& used, ulong32& clk, ulong32& clr, const REGISTER_STATE& state,
                     PHYSICAL physical) {
    const bool was_known = known;
    set_or_compare(known, used, state.used, "Illegal mac signal");
    if (!state.used)
        return;
    // The logical lines are turned into physical ones only for a used register.
    const ulong32 physical_clk = physical(ASM_SINGLE_MAC_MODEL::s_clk_logical_to_physical_map, state.clk);
    const ulong32 physical_clr = physical(ASM_SINGLE_MAC_MODEL::s_clr_logical_to_physical_map, state.clr);
    bool clk_known = was_known, clr_known = was_known;
    set_or_compare(clk_known, clk, physical_clk, "Illegal mac signal");
    set_or_compare(clr_known, clr, physical_clr, "Illegal mac signal");
}

} // namespace

#define ASMMAC_RECORD_REGISTER(stats, which, state)                                                          \
    record_register((stats).which##_known, (stats).which##_used, (stats).which##_clk, (stats).which##_clr,   \
                    (state),                                                                                 \
                    [this](const long32* map, ulong32 logical) { return look_up_physical(map, logical); })

void ASM_SINGLE_MAC_MODEL::cache_mac_signal_ireg_stats(MAC_SIGNAL_REG_STATS& stats, CDB_ATOM_NODE* atom,
                                                       DB_INPUT_PORT_TYPE port) {
    ASMMAC_RECORD_REGISTER(stats, ireg,
                           (REGISTER_STATE{CUT_MAC_UTIL::is_input_port_registered(atom, port),
                                           CUT_MAC_UTIL::get_input_port_clock(atom, port),
                                           CUT_MAC_UTIL::get_input_port_clear(atom, port)}));
}

void ASM_SINGLE_MAC_MODEL::cache_mac_signal_preg_stats(MAC_SIGNAL_REG_STATS& stats, CDB_ATOM_NODE*, bool used,
                                                       ulong32 clk, ulong32 clr) {
    ASMMAC_RECORD_REGISTER(stats, preg, (REGISTER_STATE{used, clk, clr}));
}

void ASM_SINGLE_MAC_MODEL::cache_mac_signal_preg_stats(MAC_SIGNAL_REG_STATS& stats, CDB_ATOM_NODE* atom,
                                                       DB_INPUT_PORT_TYPE port) {
    ASMMAC_RECORD_REGISTER(stats, preg,
                           (REGISTER_STATE{CUT_MAC_UTIL::is_pipeline_registered(atom, port),
                                           CUT_MAC_UTIL::get_pipeline_clock(atom, port),
                                           CUT_MAC_UTIL::get_pipeline_clear(atom, port)}));
}

void ASM_SINGLE_MAC_MODEL::cache_mac_signal_oreg_stats(MAC_SIGNAL_REG_STATS& stats, CDB_ATOM_NODE* atom,
                                                       DB_INPUT_PORT_TYPE port) {
    ASMMAC_RECORD_REGISTER(stats, oreg,
                           (REGISTER_STATE{CUT_MAC_UTIL::is_output_register_used(atom, port),
                                           CUT_MAC_UTIL::get_output_register_clock(atom, port),
                                           CUT_MAC_UTIL::get_output_register_clear(atom, port)}));
}

#undef ASMMAC_RECORD_REGISTER

// ---- register controls ----

ulong32 ASM_SINGLE_MAC_MODEL::look_up_register_control_physical_index(const CDB_RE_OBJECT* source,
                                                                      DB_INPUT_PORT_TYPE port,
                                                                      ulong32 block_y) const {
    const DEV_LOCATION loc = location_of(m_die_info, source->get_my_node()->get_global_id());
    const ulong32 offset = static_cast<ulong32>(loc[DEV_LOCATION_Y]) - block_y;
    for (const MAC_SECONDARY_INPUT_INTERFACE& entry : m_secondary_input_interfaces)
        if (entry.port == port && entry.row_offset == offset)
            return entry.physical_index;
    ASMMAC_LEGACY_ERROR("Illegal connection");
}

void ASM_SINGLE_MAC_MODEL::cache_register_controls(SOURCE_LINES& lines, CDB_ATOM_NODE* atom,
                                                   DB_INPUT_PORT_TYPE port, long32* map, ulong32 block_y) {
    ASMMAC_LEGACY_CHECK(map != nullptr, "logical_to_physical_map != NULL");
    const ulong32 count = static_cast<ulong32>(lines.size());
    std::fill(map, map + count, -1);
    for (ulong32 i = 0; i < count; ++i) {
        SIGNAL signal;
        if (!probe_db_input(signal, atom, port, i))
            continue;
        if (signal.source_oterm != nullptr) {
            const ulong32 p = look_up_register_control_physical_index(signal.source_oterm, port, block_y);
            map[i] = static_cast<long32>(p);
            assign_register_control_to_cache(signal, lines, p, i, map, port);
            continue;
        }
        const int p_number = static_cast<int>(port);
        if (p_number == 7 || p_number == 8) {
            // A constant enable goes with its clock, a constant clock with its enable.
            const DB_INPUT_PORT_TYPE partner_port = P(p_number == 8 ? 7 : 8);
            SIGNAL partner;
            ASMMAC_LEGACY_CHECK(probe_db_input(partner, atom, partner_port, i), "Illegal signal usage");
            if (partner.source_oterm != nullptr) {
                const ulong32 p =
                    look_up_register_control_physical_index(partner.source_oterm, partner_port, block_y);
                map[i] = static_cast<long32>(p);
                assign_register_control_to_cache(signal, lines, p, i, map, port);
            } else if (p_number == 8) {
                map[i] = static_cast<long32>(assign_const_clk_and_ce_to_cache(partner, signal));
            } else {
                map[i] = static_cast<long32>(assign_const_clk_and_ce_to_cache(signal, partner));
            }
            continue;
        }
        // A constant clear shares a line with an equal constant, else takes the last unused line.
        bool shared = false;
        ulong32 unused = ZEN_ALL_ONES;
        for (ulong32 j = 0; j < count; ++j) {
            const SIGNAL& line = lines[j];
            if (line.is_used && line.source_oterm == nullptr && line.is_inverted == signal.is_inverted) {
                map[i] = static_cast<long32>(j);
                shared = true;
                break;
            }
            if (!line.is_used)
                unused = j;
        }
        if (shared)
            continue;
        ASMMAC_LEGACY_CHECK(unused != ZEN_ALL_ONES, "Illegal register control");
        lines[unused] = signal;
        map[i] = static_cast<long32>(unused);
    }
}

ulong32 ASM_SINGLE_MAC_MODEL::assign_const_clk_and_ce_to_cache(const MAC_SOURCE_SIGNAL_DATA& clk_signal,
                                                               const MAC_SOURCE_SIGNAL_DATA& ce_signal) {
    ASMMAC_LEGACY_CHECK(clk_signal.is_used && clk_signal.source_oterm == nullptr,
                        "clk_signal.is_used && (clk_signal.source_oterm == NULL)");
    ASMMAC_LEGACY_CHECK(ce_signal.is_used && ce_signal.source_oterm == nullptr,
                        "ce_signal.is_used && (ce_signal.source_oterm == NULL)");
    const size_t count = std::min(m_clk_lines.size(), m_ce_lines.size());
    size_t free_line = count;
    for (size_t j = 0; j < count; ++j) {
        const SIGNAL& clk = m_clk_lines[j];
        const SIGNAL& ce = m_ce_lines[j];
        if (clk.is_used && ce.is_used && clk.source_oterm == nullptr && ce.source_oterm == nullptr &&
            clk.is_inverted == clk_signal.is_inverted && ce.is_inverted == ce_signal.is_inverted)
            return static_cast<ulong32>(j);
        if (free_line == count && !clk.is_used && !ce.is_used)
            free_line = j;
    }
    ASMMAC_LEGACY_CHECK(free_line != count, "Illegal register control");
    m_clk_lines[free_line] = clk_signal;
    m_ce_lines[free_line] = ce_signal;
    return static_cast<ulong32>(free_line);
}

void ASM_SINGLE_MAC_MODEL::assign_register_control_to_cache(const MAC_SOURCE_SIGNAL_DATA& signal,
                                                            SOURCE_LINES& lines, ulong32 p, ulong32 i,
                                                            long32* map, DB_INPUT_PORT_TYPE port) {
    ASMMAC_LEGACY_CHECK(p < lines.size(), "Illegal register control");
    SIGNAL& line = lines[p];
    if (!line.is_used) {
        line = signal;
        return;
    }
    if (same_signal(line, signal))
        return;
    ASMMAC_LEGACY_CHECK(line.source_oterm == nullptr, "Illegal register control");
    // The line holds a constant, which moves away to make room for this signal.
    const int p_number = static_cast<int>(port);
    if (p_number == 7 || p_number == 8) {
        ASMMAC_LEGACY_CHECK(p < m_clk_lines.size() && p < m_ce_lines.size(), "Illegal register control");
        const SIGNAL clk = m_clk_lines[p];
        const SIGNAL ce = m_ce_lines[p];
        m_clk_lines[p] = SIGNAL();
        m_ce_lines[p] = SIGNAL();
        lines[p] = signal;
        const ulong32 q = assign_const_clk_and_ce_to_cache(clk, ce);
        move_line_references(MOVED_LINES::CLOCK, p, q, i,
                             {{s_clk_logical_to_physical_map, s_clk_map_size},
                              {s_ce_logical_to_physical_map, std::min(s_ce_map_size, s_clk_map_size)}});
        // The enables are cached before the clocks: a constant enable of this atom that joined the pair
        // on line p stays there with its routed clock, while the pair's other users follow it to q.
        if (p_number == 7 && i < s_ce_map_size && s_ce_logical_to_physical_map[i] == static_cast<long32>(p) &&
            !m_ce_lines[p].is_used)
            m_ce_lines[p] = ce;
        return;
    }
    ASMMAC_LEGACY_CHECK(p_number == 6, "db_input_port == DB_CLEAR");
    ulong32 k = 0;
    while (k < lines.size() && lines[k].is_used)
        ++k;
    ASMMAC_LEGACY_CHECK(k < lines.size(), "Illegal register control");
    lines[k] = lines[p];
    lines[p] = signal;
    move_line_references(MOVED_LINES::CLEAR, p, k, i, {{map, static_cast<ulong32>(lines.size())}});
}

void ASM_SINGLE_MAC_MODEL::move_line_references(MOVED_LINES lines, ulong32 from, ulong32 to, ulong32 except,
                                                std::initializer_list<std::pair<long32*, ulong32>> maps) {
    const bool clear = lines == MOVED_LINES::CLEAR;
    for (const auto& [map, size] : maps)
        if (map != nullptr)
            for (ulong32 j = 0; j < size; ++j)
                if (j != except && map[j] == static_cast<long32>(from))
                    map[j] = static_cast<long32>(to);
    for (ASM_MAC_ROW_DATA_REG_STATS& row : m_row_data_reg_stats)
        if (clear)
            row.swap_physical_clr_index(from, to);
        else
            row.swap_physical_clk_index(from, to);
    // Every register of every control signal follows, the output register's too.
    using STATS = MAC_SIGNAL_REG_STATS;
    const std::pair<bool STATS::*, ulong32 STATS::*> registers[] = {
        {&STATS::ireg_used, clear ? &STATS::ireg_clr : &STATS::ireg_clk},
        {&STATS::preg_used, clear ? &STATS::preg_clr : &STATS::preg_clk},
        {&STATS::oreg_used, clear ? &STATS::oreg_clr : &STATS::oreg_clk}};
    for (auto& entry : m_mac_reg_stats_lists)
        for (STATS& stats : *entry.second)
            for (const auto& [used, line] : registers)
                if (stats.*used && stats.*line == from)
                    stats.*line = to;
    auto selects_these_lines = [clear](MAC_REG_CONTROL_TYPE type) {
        return clear ? type == ISELECT_CLR || type == PSELECT_CLR || type == OSELECT_CLR
                     : type == ISELECT_CLK || type == PSELECT_CLK || type == OSELECT_CLK;
    };
    for (auto& entry : m_mac_reg_control_lists)
        if (selects_these_lines(entry.first))
            std::replace(entry.second->begin(), entry.second->end(), from, to);
}

// ---- routing checks ----

void ASM_SINGLE_MAC_MODEL::check_pia_connection(const MAC_SOURCE_SIGNAL_DATA& signal,
                                                const DEV_LOCATION& block_location,
                                                ulong32 row_offset) const {
    if (!signal.is_used || signal.source_oterm == nullptr)
        return;
    const CDB_RE_NODE* node = signal.source_oterm->get_my_node();
    const int type = re_type(node);
    if (type == 191) {
        const DEV_LOCATION loc = location_of(m_die_info, node->get_global_id());
        ASMMAC_LEGACY_CHECK(loc[DEV_LOCATION_X] == block_location[DEV_LOCATION_X] &&
                                static_cast<ulong32>(loc[DEV_LOCATION_Y]) ==
                                    static_cast<ulong32>(block_location[DEV_LOCATION_Y]) + row_offset,
                            "Illegal routing");
        return;
    }
    ASMMAC_LEGACY_CHECK(family_in(type, {217, 222, 1309, 1542, 1543, 1586}), "Illegal RE type");
}

void ASM_SINGLE_MAC_MODEL::cache_mac_driver_data(CDB_RE_NODE* driver, ulong32 block_y, ulong32 row,
                                                 ulong32 logical_index, bool inverted) {
    ASMMAC_LEGACY_CHECK(re_type(driver) == 210, "Illegal fanout");
    const DEV_LOCATION loc = location_of(m_die_info, driver->get_global_id());
    ulong32 e = static_cast<ulong32>(loc[DEV_LOCATION_INDEX]);
    ulong32 r = mac_constant(187) - static_cast<ulong32>(loc[DEV_LOCATION_Y]) + block_y - 1;
    ASMMAC_LEGACY_CHECK(r == row, "Illegal routing");
    if (base_family() == 6) {
        const ulong32 c = mac_constant(207);
        ASMMAC_LEGACY_CHECK(c != 0, "get_constant(207, BLOCK_MAC) != 0");
        r = 2 * r + e / c;
        e = e % c;
    }
    ASMMAC_LEGACY_CHECK(logical_index < (e < 9 ? 9u : 18u), "Illegal routing");
    ASMMAC_LEGACY_CHECK(r < m_row_outputs.size() && e < m_row_outputs[r].size(), "Illegal routing");
    MAC_OUTPUT_DATA& output = m_row_outputs[r][e];
    ASMMAC_LEGACY_CHECK(!output.is_used, "Illegal routing");
    output.logical_index = logical_index;
    output.is_inverted = inverted;
    output.is_used = true;
}

// ---- scan chains ----

namespace {

// The bus width of an atom port: the count of consecutive bits from 0 that the atom has.
template <typename TERM_OF> unsigned bus_width(TERM_OF term_of) {
    unsigned width = 0;
    while (width < 65535 && term_of(static_cast<unsigned short>(width)) != nullptr)
        ++width;
    return width;
}

} // namespace

CDB_ATOM_NODE* ASM_SINGLE_MAC_MODEL::get_scan_in_mult_extra(const CDB_ATOM_NODE* node,
                                                            DB_INPUT_PORT_TYPE port) {
    ASMMAC_LEGACY_CHECK(node != nullptr && node->is_mac_mult(), "node != 0 && node->is_mac_mult()");
    const DB_OUTPUT_PORT_TYPE out_port = CUT_MAC_UTIL::get_scan_out_port_type_for_input_port(port);
    CDB_ATOM_ITERM* iterm = node->get_input_term_by_type(port, 0);
    if (iterm == nullptr || !iterm->is_connected())
        return nullptr;
    if (CUT_MAC_UTIL::are_buffers_allowed_in_scan_chain(node))
        iterm = CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(iterm);
    const CDB_ATOM_OTERM* source = iterm == nullptr ? nullptr : iterm->get_source();
    if (source == nullptr || !source->is_used_as(out_port))
        return nullptr;
    CDB_ATOM_NODE* atom = source->get_my_node();
    ASMMAC_LEGACY_CHECK(atom != nullptr, "atom != 0");
    if (!atom->is_mac_mult())
        return nullptr;
    const unsigned width =
        bus_width([&](unsigned short b) { return atom->get_output_term_by_type(out_port, b); });
    if (width != bus_width([&](unsigned short b) { return node->get_input_term_by_type(port, b); }))
        return nullptr;
    const bool buffers = CUT_MAC_UTIL::are_buffers_allowed_in_scan_chain(atom);
    for (unsigned b = 0; b < width; ++b) {
        const unsigned short bit = static_cast<unsigned short>(b);
        const CDB_ATOM_OTERM* out = atom->get_output_term_by_type(out_port, bit);
        CDB_ATOM_ITERM* in = node->get_input_term_by_type(port, bit);
        if (buffers && in != nullptr)
            in = CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(in);
        if (!asm_is_connected(out) || in == nullptr || in->get_source() != out)
            return nullptr;
    }
    return atom;
}
