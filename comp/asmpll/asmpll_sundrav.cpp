// The Sundra V PLL model: its routing-name map and name-key rule, the atom dispatch, and the DPA and
// leveling clock sources.
#define ASMPLL_SOURCE "comp/asmpll/asmpll_sundrav"
#include "asmpll_util.h"

#include "atomnet/cdb_atom_io_kinds.h"
#include "atomnet/cdb_atom_node.h"
#include "settingsfile/cfg_settings.h"

using namespace asmpll;

namespace {

struct NAME_ROW {
    const char* key;
    int type;
};

// clang-format off
const NAME_ROW SUNDRAV_NAMES[] = {
    {"GCLKMUXSEL", 2718}, {"QCLKMUXSEL", 2718},
    {"CLKPIN", 2719},
    {"NCLKPIN", 2720},
    {"ORPHANPLLC", 2721},
    {"GCLK_IQCLKMUXSEL", 2722},
    {"QCLK_TOPIQCLKMUXSEL", 2723},
    {"QCLK_BOTTOMIQCLKMUXSEL", 2724},
    {"CLK_FDBKOUTSEL", 2727},
    {"CLK_ORPHANFDBKOUTSEL", 2728},
    {"GCLKMUXFDBK_SEL", 2729},
    {"QCLK_QMUXFDBKSEL", 2730},
    {"GCLKMUXFDBK_ENA", 2731},
    {"QCLK_QMUXFDBKENA", 2732}, {"QCLKMUXFDBK_ENA", 2732},
    {"GCLK_SWITCHMUXSEL", 2734},
};
// clang-format on

constexpr int PORT_DPA_CLOCK = 3376;
constexpr int PORT_DPA_LVDS_CLOCK = 3366;
constexpr int PORT_DPA_LVDS_LOADEN = 3367;
constexpr int PORT_LEVELING_CLOCK = 3079;

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The key is the name up to its second "_"; failing that, the part before the first "_" less its last
// character, with the pre-multiplexer and switch names folded onto their keys.
bool sundrav_blc_name_rule(const ASMPLL_28NM_MODEL_BASE::BLC_TO_ARCHGROUP_TYPE_MAP& map,
                           const std::string& name, ASMDB_ARCH_GROUP_TYPE* type, ulong32* ag_index) {
    if (!contains(name, "_RE"))
        return false;
    const std::string::size_type first = name.find('_');
    const std::string::size_type second = name.find('_', first + 1);
    auto found = map.find(second == std::string::npos ? name : name.substr(0, second));
    if (found == map.end()) {
        std::string key = name.substr(0, first);
        if (!key.empty())
            key.pop_back();
        if (contains(key, "PREMUXSEL"))
            key = contains(name, "_CLKPIN")    ? "CLKPIN"
                  : contains(name, "_NCLKPIN") ? "NCLKPIN"
                                               : "ORPHANPLLC";
        else if (contains(key, "SWITCHMUXSEL"))
            key = "SWITCHMUXSEL";
        found = map.find(key);
        if (found == map.end()) {
            if (contains(name, "IQCLK") || contains(name, "CLKPIN"))
                return false;
            unsupported_blc_re(name, ASMPLL_SOURCE, __LINE__);
        }
    }
    *type = found->second;
    // The global and quadrant input multiplexers take the number of their key, which has none.
    const std::string& key = found->first;
    *ag_index = key == "GCLKMUXSEL" || key == "QCLKMUXSEL"
                    ? trailing_number(key.c_str(), ASMPLL_SOURCE)
                    : trailing_number(name.substr(0, name.size() - 3).c_str(), ASMPLL_SOURCE);
    return true;
}

} // namespace

ASMPLL_28NM_SUNDRAV_MODEL::ASMPLL_28NM_SUNDRAV_MODEL() {
    ASMPLL_28NM_SUNDRAV_MODEL::build_blc_to_archgroup_type_map();
    ASM_MODEL::register_asmpll_model(this);
}

void ASMPLL_28NM_SUNDRAV_MODEL::build_blc_to_archgroup_type_map() {
    for (const NAME_ROW& row : SUNDRAV_NAMES)
        m_blc_to_archgroup_type_map.emplace(row.key, AG(row.type));
}

bool ASMPLL_28NM_SUNDRAV_MODEL::get_archgroup_setting_from_re_netlist(ASMPLL_CLKBUF_ATOM_INFO* info,
                                                                      CDB_ATOM_ITERM* iterm,
                                                                      CDB_RE_TYPE re_type,
                                                                      bool follow_to_cluster) {
    return walk_re_netlist(info, iterm, re_type, follow_to_cluster, sundrav_blc_name_rule);
}

void ASMPLL_28NM_SUNDRAV_MODEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    if (!cfg_is_on("asmpll_skip_processing_vlv_clkbuf", false)) {
        if (atom->is_clkbuf())
            process_clkbuf_atom(atom);
        else if (atom->is_clksel())
            process_clkselect_atom(atom);
    }
    if (atom->is_serdes_dpa())
        process_serdes_dpa_atom(atom);
    else if (cdb_atom_is_io_kind(atom, CDB_ATOM_IO_KIND_LEVELING_DELAY_CHAIN) ||
             atom->is_lvds_four_clock_consumer())
        process_leveling_delay_chain_atom(atom);
    else if (atom->is_fractional_pll())
        process_fractional_pll_atom(atom);
}

void ASMPLL_28NM_SUNDRAV_MODEL::process_serdes_dpa_atom(CDB_ATOM_NODE* atom) {
    record_lvds_clock_source(SUNDRAV_DPA_RULE, atom, atom->get_input_term_by_type(P(PORT_DPA_CLOCK), 0), -1);
    for (int port : {PORT_DPA_LVDS_CLOCK, PORT_DPA_LVDS_LOADEN})
        record_lvds_clock_source(SUNDRAV_DPA_LVDS_RULE, atom, atom->get_input_term_by_type(P(port), 0), -1);
}

void ASMPLL_28NM_SUNDRAV_MODEL::process_leveling_delay_chain_atom(CDB_ATOM_NODE* atom) {
    const long32 consumer_x = consumer_column(atom, ASMPLL_SOURCE);
    if (cdb_atom_is_io_kind(atom, CDB_ATOM_IO_KIND_LEVELING_DELAY_CHAIN)) {
        record_lvds_clock_source(SUNDRAV_LEVELING_RULE, atom,
                                 atom->get_input_term_by_type(P(PORT_LEVELING_CLOCK), 0), consumer_x);
        return;
    }
    for (unsigned short literal = 0; literal < 4; ++literal)
        record_lvds_clock_source(SUNDRAV_LEVELING_RULE, atom,
                                 atom->get_input_term_by_type(P(PORT_CLK), literal), consumer_x);
}
