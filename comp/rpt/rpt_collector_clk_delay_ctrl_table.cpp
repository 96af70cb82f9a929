// Clock delay control table and the memory sizes of the device.
#include "rpt_collector.h"

#include "rpt_check.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_instance_name.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"
#include "ztl_enum_sys.h"

#include <memory>
#include <string>
#include <vector>

enum CDB_CLK_DELAY_CTRL_DELAY_CHAIN_MODE_ENUM : int {};

namespace {

constexpr auto DELAY_CHAIN_MODE = static_cast<CGA_ENUM_DATA_ENUM>(44);
constexpr auto DELAY_CHAIN_SETTING = static_cast<CGA_INT_DATA_ENUM>(183);
constexpr auto CLOCK_INPUT = static_cast<DB_INPUT_PORT_TYPE>(7);

// Device elements and their integers that give memory sizes.
constexpr int ESB_ELEMENT = 257;
constexpr int ESB_PTERM_ELEMENT = 203;
constexpr int UFM_ELEMENT = 518;
constexpr int COUNT_FIELD = 2;
constexpr int BITS_FIELD = 7;
constexpr int MACROCELLS_FIELD = 12;

std::string short_hpath_of(const CDB_ATOM_NODE* atom) {
    const HDB_INSTANCE_NAME* iname = atom->get_instance_name();
    RPT_CHECK(iname != 0);
    return iname->get_short_hpath();
}

// The input pin that drives the atom's clock input.
const CDB_ATOM_NODE* source_pin_of(const CDB_ATOM_NODE* atom) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(CLOCK_INPUT, 0);
    RPT_CHECK(::cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd());
    const CDB_ATOM_OTERM* src_oterm = iterm->get_source();
    RPT_CHECK(::cdb_is_connected(src_oterm));
    const CDB_ATOM_NODE* src_atom = src_oterm->get_my_node();
    RPT_CHECK((src_atom != 0) && src_atom->is_pin());
    return src_atom;
}

// An integer of a device element; false when the element or the integer is missing.
bool element_int(const DEV_BASIC_INFO* info, int element, int field, long32& value) {
    const DEV_ELEMENT_DESC* desc = info != nullptr ? info->get_element_by_enum(element) : nullptr;
    if (desc == nullptr || !desc->is_valid_int_enum(field))
        return false;
    value = desc->get_int_data(field);
    return true;
}

unsigned bits_of(const DEV_BASIC_INFO* info, int element) {
    long32 bits = 0;
    return element_int(info, element, BITS_FIELD, bits) ? static_cast<unsigned>(bits) : 0u;
}

} // namespace

void rpt_get_clk_delay_ctrl_header(std::vector<std::string>& cells) {
    cells.clear();
    cells.insert(cells.end(),
                 {RDB_TBLE_HDR_NAME, RDB_TBLHDR_CLK_DELAY_CTRL_SOURCE_IO, RDB_TBLHDR_CLK_DELAY_CTRL_LOCATION,
                  RDB_TBLHDR_CLK_DELAY_CTRL_DELAY_CHAIN_MODE, RDB_TBLHDR_CLK_DELAY_CTRL_DELAY_CHAIN_SETTING});
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_clk_delay_ctrl_table() {
    rpt_debug("Entering CLK_DELAY_CTRL info collection");
    std::unique_ptr<RDB_TABLE_OBJECT> table;
    // Without a netlist there is no atom to list.
    if (m_atom_netlist == nullptr)
        return nullptr;
    const CGA_INTERFACE* cga = cga_current_interface();
    for (auto it = m_atom_netlist->begin_node_list(); it != m_atom_netlist->end_node_list(); ++it) {
        const CDB_ATOM_NODE* atom = *it;
        RPT_CHECK(atom != 0);
        if (!atom->is_clk_delay_ctrl())
            continue;
        if (table == nullptr) {
            RDB_TABLE_OBJECT* table_object = create_table_object(RDB_CLK_DELAY_CTRL_TABLE_NAME);
            RPT_CHECK(table_object != 0);
            table.reset(table_object);
            std::vector<std::string> header;
            rpt_get_clk_delay_ctrl_header(header);
            table->add_row(rpt_create_string_row(header));
        }
        ZTL_ENUM_TYPE<CDB_CLK_DELAY_CTRL_DELAY_CHAIN_MODE_ENUM> mode;
        long32 setting = -1;
        if (cga != nullptr) {
            cga->get_enum_data(atom, DELAY_CHAIN_MODE, &mode);
            cga->get_int_data(atom, DELAY_CHAIN_SETTING, &setting);
        }
        std::string mode_text;
        astr_get_enum_data_user_string(DELAY_CHAIN_MODE, mode.get_int_value(), &mode_text);
        table->add_row(rpt_create_string_row({short_hpath_of(atom), short_hpath_of(source_pin_of(atom)),
                                              CUT_RPT_UTILITY::get_atom_location_name(atom, false, false),
                                              mode_text, setting == -1 ? "N/A" : gen_itoa(setting, 10)}));
    }
    return table.release();
}

unsigned rpt_get_total_memory_bits(unsigned a, unsigned b, unsigned c, unsigned d,
                                   const DEV_BASIC_INFO* info) {
    return a * bits_of(info, 259) + b * bits_of(info, 260) + c * bits_of(info, 261) +
           d * (bits_of(info, ESB_ELEMENT) + bits_of(info, ESB_PTERM_ELEMENT));
}

unsigned rpt_get_total_esb_bits(const DEV_BASIC_INFO* info) {
    long32 count = 0, bits = 0;
    if (!element_int(info, ESB_ELEMENT, COUNT_FIELD, count) ||
        !element_int(info, ESB_ELEMENT, BITS_FIELD, bits))
        return 0;
    return static_cast<unsigned>(count) * static_cast<unsigned>(bits);
}

int rpt_get_num_esbs(const DEV_BASIC_INFO* info) {
    long32 count = 0;
    return element_int(info, UFM_ELEMENT, COUNT_FIELD, count) ? static_cast<int>(count) : 0;
}

int rpt_get_total_esb_macrocells(const DEV_BASIC_INFO* info) {
    long32 count = 0, macrocells = 0;
    if (!element_int(info, ESB_ELEMENT, COUNT_FIELD, count) ||
        !element_int(info, ESB_ELEMENT, MACROCELLS_FIELD, macrocells))
        return 0;
    return static_cast<int>(static_cast<unsigned>(count) * static_cast<unsigned>(macrocells));
}
