// The resource usage counts of the summary.
#include "netutil/cut_rpt_utility.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_device.h"
#include "devicectl/dmgr_utility.h"
#include "msgcore/msg_post.h"
#include "netutil/cut_atom_io_pins.h"
#include "netutil/cut_atom_util.h"

#include <climits>
#include <set>
#include <utility>

namespace {

constexpr int VIRTUAL_PIN_BIT = 41;

const unsigned s_msg_ids[] = {CUT_MSG_CALVEX_MIGRATION};
const MSG_POST_TYPE s_msg_types[] = {MSG_POST_TYPE_WARNING};
const MSG_ID_REGISTRAR s_msg_registrar(s_msg_ids, s_msg_types, 1);
constexpr int RAM_BLOCK_ELEMENTS[3] = {259, 260, 261};

template <typename PRED> int count_atoms(const CDB_ATOM_NETLIST* netlist, PRED pred) {
    if (netlist == nullptr)
        return 0;
    long long count = 0;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
        if (atom != nullptr && pred(atom))
            ++count;
    return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

int ram_bits(const CDB_ATOM_NETLIST* netlist, bool (CDB_ATOM_NODE::*is_kind)() const) {
    if (netlist == nullptr)
        return 0;
    long long bits = 0;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || !(atom->*is_kind)())
            continue;
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
            if (*it != nullptr)
                bits += CUT_RPT_UTILITY::get_ram_bits_used_in_atom(atom, *it);
    }
    return bits > INT_MAX ? INT_MAX : static_cast<int>(bits);
}

const DEV_ELEMENT_DESC* current_element(int element) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO* basic = device != nullptr ? device->get_basic_info() : nullptr;
    return basic != nullptr ? basic->get_element_by_enum(element) : nullptr;
}

} // namespace

int CUT_ATOM_IO::get_number_of_io_registers(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr || !atom->is_pin())
        return 0;
    const CUT_ATOM_IO_PIN_DATA& data = pin_data(atom);
    return (data.input_register ? 1 : 0) + (data.output_register ? 1 : 0) + (data.oe_register ? 1 : 0);
}

int CUT_RPT_UTILITY::get_logic_elements_used(const CDB_ATOM_NETLIST* netlist) {
    return count_atoms(netlist, [](const CDB_ATOM_NODE* a) {
        return a->is_lcell() || a->is_lcell_comb() || a->is_lcell_ff();
    });
}

int CUT_RPT_UTILITY::get_logic_elements_available() {
    return get_dev_elements_available(7);
}

int CUT_RPT_UTILITY::get_user_pins_used(const CDB_ATOM_NETLIST* netlist) {
    return count_atoms(netlist, [](const CDB_ATOM_NODE* a) {
        return a->is_pin() && !a->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(VIRTUAL_PIN_BIT));
    });
}

void CUT_RPT_UTILITY::get_memory_block_counts(const CDB_ATOM_NETLIST* netlist, const DEV_DEVICE*, int& m1,
                                              int& m2, int& m3) {
    std::set<ulong32> sites[3];
    if (netlist != nullptr) {
        for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
            if (atom == nullptr || !atom->is_ram() || atom->get_location_index() == ZEN_ALL_ONES)
                continue;
            for (int kind = 0; kind < 3; ++kind)
                if (atom->get_location_element() == RAM_BLOCK_ELEMENTS[kind])
                    sites[kind].insert(atom->get_location_index());
        }
    }
    m1 = static_cast<int>(sites[0].size());
    m2 = static_cast<int>(sites[1].size());
    m3 = static_cast<int>(sites[2].size());
}

int CUT_RPT_UTILITY::get_lutram_bits_used(const CDB_ATOM_NETLIST* netlist, const DEV_DEVICE*, bool,
                                          std::string& text) {
    const int bits = ram_bits(netlist, &CDB_ATOM_NODE::is_lutram);
    text = std::to_string(bits);
    return bits;
}

int CUT_RPT_UTILITY::get_ram_bits_used(const CDB_ATOM_NETLIST* netlist, const DEV_DEVICE*, bool,
                                       std::string& text) {
    const int bits = ram_bits(netlist, &CDB_ATOM_NODE::is_ram);
    text = std::to_string(bits);
    return bits;
}

int CUT_RPT_UTILITY::get_ram_bits_available() {
    long long bits = 0;
    for (int element : RAM_BLOCK_ELEMENTS) {
        const DEV_ELEMENT_DESC* desc = current_element(element);
        if (desc != nullptr && desc->is_valid_int_enum(2) && desc->is_valid_int_enum(7))
            bits += static_cast<long long>(desc->get_int_data(2)) * desc->get_int_data(7);
    }
    return bits > INT_MAX ? INT_MAX : static_cast<int>(bits);
}

int CUT_RPT_UTILITY::get_dsp_mac_elements_used(const CDB_ATOM_NETLIST* netlist) {
    return count_atoms(netlist, [](const CDB_ATOM_NODE* a) { return a->is_mac_mult(); });
}

int CUT_RPT_UTILITY::get_dsp_mac_elements_available() {
    return 8 * get_dev_elements_available(262);
}

int CUT_RPT_UTILITY::get_serdes_tx_fifos_used(const CDB_ATOM_NETLIST* netlist) {
    return count_atoms(netlist, [](const CDB_ATOM_NODE* a) { return a->is_lvds_tx(); });
}

int CUT_RPT_UTILITY::get_serdes_rx_fifos_used(const CDB_ATOM_NETLIST* netlist) {
    return count_atoms(netlist, [](const CDB_ATOM_NODE* a) { return a->is_lvds_rx(); });
}

void CUT_RPT_UTILITY::cut_rpt_generate_calvex_warning(const std::string& fpga_part,
                                                      const std::string& migration_part) {
    if (fpga_part.empty() || migration_part.empty())
        return;
    MSG_W msg;
    msg.fill_args(
        "The design in %1!s! is fitted with migration to the Fixara II part %2!s!: compile the "
        "Fixara companion revision for %2!s! to confirm that the design migrates/WCUT_CALVEX_MIGRATION",
        fpga_part.c_str(), migration_part.c_str());
    msg.set_id(CUT_MSG_CALVEX_MIGRATION);
    msg.post();
}
