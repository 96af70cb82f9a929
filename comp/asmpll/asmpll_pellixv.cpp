// The Pellix V PLL model: the Sundra V model with the Pellix V names added and its own LVDS input scan.
#define ASMPLL_SOURCE "comp/asmpll/asmpll_pellixv"
#include "asmpll_util.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "settingsfile/cfg_settings.h"

using namespace asmpll;

namespace {

struct NAME_ROW {
    const char* key;
    int type;
};

// The Pellix V table as a whole; with the Sundra V table it inherits, the map is the union of both.
// clang-format off
const NAME_ROW PELLIXV_NAMES[] = {
    {"GCLKMUXSEL", 2718}, {"QCLKMUXSEL", 2718},
    {"CLKPIN", 2719},
    {"NCLKPIN", 2720},
    {"ORPHANPLLC", 2721},
    {"SWITCHMUXSEL", 2734},
    {"GCLKMUXFDBK_ENA", 2731},
    {"GCLKMUXFDBK_SEL", 2729},
    {"QCLKMUXFDBK_ENA", 2732},
    {"QCLKMUXFDBK_SEL", 2730},
    {"CLK_FDBKOUTSEL", 2727},
    {"CLK_ORPHANFDBKOUTSEL", 2728},
    {"GCLK_IQCLKMUXSEL", 2722},
    {"QCLK_TOPIQCLKMUXSEL", 2723},
    {"QCLK_BOTTOMIQCLKMUXSEL", 2724},
};
// clang-format on

constexpr int PORT_IR_FIFO_CLOCK = 6864;

} // namespace

ASMPLL_28NM_PELLIXV_MODEL::ASMPLL_28NM_PELLIXV_MODEL() {
    ASMPLL_28NM_PELLIXV_MODEL::build_blc_to_archgroup_type_map();
    ASM_MODEL::register_asmpll_model(this);
}

void ASMPLL_28NM_PELLIXV_MODEL::build_blc_to_archgroup_type_map() {
    for (const NAME_ROW& row : PELLIXV_NAMES)
        m_blc_to_archgroup_type_map.emplace(row.key, AG(row.type));
}

void ASMPLL_28NM_PELLIXV_MODEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    if (!cfg_is_on("asmpll_skip_processing_vlv_clkbuf", false)) {
        if (atom->is_clkbuf())
            process_clkbuf_atom(atom);
        else if (atom->is_clksel())
            process_clkselect_atom(atom);
    }
    const bool fifo = atom->is_ir_fifo_userdes();
    if (fifo || atom->is_lvds_four_clock_consumer()) {
        // The LVDS input scan: the inputs driven by a PLL LVDS output.
        const long32 consumer_x = consumer_column(atom, ASMPLL_SOURCE);
        const int port = fifo ? PORT_IR_FIFO_CLOCK : PORT_CLK;
        const unsigned short literals = fifo ? 1 : 4;
        for (unsigned short literal = 0; literal < literals; ++literal) {
            CDB_ATOM_ITERM* input = atom->get_input_term_by_type(P(port), literal);
            if (input == nullptr || !input->is_connected() || input->is_vcc_or_gnd() ||
                input->get_source() == nullptr || !input->get_source()->get_my_node()->is_pll_lvds_output())
                continue;
            process_pll_lvds_output(input, static_cast<ulong32>(consumer_x));
        }
    } else if (atom->is_fractional_pll()) {
        process_fractional_pll_atom(atom);
    }
}

void ASMPLL_28NM_PELLIXV_MODEL::process_pll_lvds_output(CDB_ATOM_ITERM* input, ulong32 consumer_x) {
    record_lvds_clock_source(PELLIXV_LVDS_RULE, input->get_my_node(), input, static_cast<long32>(consumer_x));
}
