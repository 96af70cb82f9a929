// The checks of placed DSP atoms against what an RLX DSP block takes (see asmmac_checks_rlx.h).
#include "asmmac_checks_rlx.h"
#include "asmmac_checks.h"

#include "asmcc_model_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "netutil/cut_mac_util.h"

#include <stdexcept>
#include <string>

namespace {

constexpr ulong32 NOT_PLACED = 0xFFFFFFFFu;
// The structured-ASIC cell of a DSP output (as of a structured-ASIC RAM).
constexpr int SETTING_FX_CELL = 191;

[[noreturn]] void refuse(const CDB_ATOM_NODE* atom, const std::string& fault) {
    asmmac_refuse_dsp_atom(atom, fault);
}

void check_mac_out(const CDB_ATOM_NODE* out) {
    const int mode = static_cast<int>(CUT_MAC_UTIL::get_mode(out));
    if (mode < 0 || mode > 10 || mode == 8)
        refuse(out, "its mode is " + std::to_string(mode) +
                        " (CGA_UINT_MAC_MODE); an RLX DSP block takes the modes 0 to 7, 9 and 10");
    const CDB_ATOM_ITERM* data = out->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(12), 0);
    if (data == nullptr || data->get_source() == nullptr || data->get_source()->get_my_node() == nullptr ||
        !data->get_source()->get_my_node()->is_mac_mult())
        refuse(out, "its data input (port 12, index 0) is not driven by a DSP multiplier atom's product");
    long32 cell = 0;
    const CGA_INTERFACE* settings = ASM_MODEL::s_cga_interface;
    if (settings == nullptr || !settings->get_int_data(out, static_cast<CGA_INT_DATA_ENUM>(SETTING_FX_CELL), &cell))
        refuse(out, "gives no structured-ASIC cell (integer setting 191); an RLX DSP block reads it for "
                    "every DSP output");
}

bool input_connected(const CDB_ATOM_NODE* atom, int port, unsigned short index) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(port), index);
    return iterm != nullptr && iterm->is_connected();
}

void check_mult(const CDB_ATOM_NODE* mult) {
    constexpr unsigned short NO_BUS_INDEX = 65535;
    for (int port : {169, 170})
        if (!input_connected(mult, port, NO_BUS_INDEX))
            refuse(mult, std::string("its sign ") + (port == 169 ? "A" : "B") + " (input port " +
                             std::to_string(port) + ", bus index 65535) is not connected; an RLX DSP block reads it");
    const CDB_ATOM_OTERM* product = mult->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(3), 0);
    const unsigned fanout = product == nullptr ? 0 : product->get_number_of_fanout();
    const CDB_ATOM_ITERM* sink = fanout == 1 ? product->get_first_fanout() : nullptr;
    if (sink == nullptr || !sink->get_my_node()->is_mac_out() || static_cast<int>(sink->get_port_type()) != 12)
        refuse(mult, "its product (output port 3, bit 0) must drive one input, the data input (port 12) of a "
                     "DSP output atom");
}

} // namespace

void asmmac_check_placed_rlx_dsp_atoms(const CDB_CHIP_DB_ENTRY* chip) {
    const CDB_ATOM_NETLIST* netlist = chip != nullptr ? chip->get_atom_netlist() : nullptr;
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    if (netlist == nullptr || (family != 31 && family != 32))
        return;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
        if (atom != nullptr && atom->get_location_index() != NOT_PLACED) {
            if (atom->is_mac_mult())
                check_mult(atom);
            else if (atom->is_mac_out())
                check_mac_out(atom);
        }
}
