// The Velmor V PLL model: its routing-name map, the atom dispatch and the LVDS receiver and transmitter
// clock sources.
#define ASMPLL_SOURCE "comp/asmpll/asmpll_velmorv"
#include "asmpll_util.h"

#include "atomnet/cdb_atom_node.h"
#include "settingsfile/cfg_settings.h"

using namespace asmpll;

namespace {

struct NAME_ROW {
    const char* key;
    int type;
};

// clang-format off
const NAME_ROW VELMORV_NAMES[] = {
    {"MUXSEL", 2718},
    {"PREMUXSELCLKPIN", 2719},
    {"PREMUXSELNCLKPIN", 2720},
    {"PREMUXSELORPHANPLLC", 2721},
    {"IQCLKMUXSEL", 2722},
    {"TOPIQCLKMUXSEL", 2723},
    {"BOTTOMIQCLKMUXSEL", 2724},
    {"FDBKOUTSEL", 2727},
    {"ORPHANFDBKOUTSEL", 2728},
    {"GMUXFDBKSEL", 2729},
    {"QMUXFDBKSEL", 2730},
    {"GMUXFDBKENA", 2731},
    {"QMUXFDBKENA", 2732},
    {"SWITCHMUXSEL", 2734},
};
// clang-format on

constexpr int PORT_DPA_CLOCK = 227;

} // namespace

ASMPLL_28NM_VELMORV_MODEL::ASMPLL_28NM_VELMORV_MODEL() {
    ASMPLL_28NM_VELMORV_MODEL::build_blc_to_archgroup_type_map();
    ASM_MODEL::register_asmpll_model(this);
}

void ASMPLL_28NM_VELMORV_MODEL::build_blc_to_archgroup_type_map() {
    for (const NAME_ROW& row : VELMORV_NAMES)
        m_blc_to_archgroup_type_map.emplace(row.key, AG(row.type));
}

void ASMPLL_28NM_VELMORV_MODEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    if (!cfg_is_on("asmpll_skip_processing_vlv_clkbuf", false)) {
        if (atom->is_clkbuf())
            process_clkbuf_atom(atom);
        else if (atom->is_clksel())
            process_clkselect_atom(atom);
    }
    if (atom->is_lvds_rx() || atom->is_lvds_tx())
        process_lvds_rxtx_atom(atom);
    else if (atom->is_fractional_pll())
        process_fractional_pll_atom(atom);
}

void ASMPLL_28NM_VELMORV_MODEL::process_lvds_rxtx_atom(CDB_ATOM_NODE* atom) {
    // A receiver's DPA clock first, then the LVDS clock of either kind.
    if (atom->is_lvds_rx())
        record_lvds_clock_source(VELMORV_DPA_RULE, atom, atom->get_input_term_by_type(P(PORT_DPA_CLOCK), 0),
                                 -1);
    record_lvds_clock_source(VELMORV_LVDS_CLOCK_RULE, atom, atom->get_input_term_by_type(P(PORT_CLOCK0), 0),
                             -1);
}
