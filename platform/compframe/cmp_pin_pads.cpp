#include "compframe/cmp_pin_pads.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_pin_facts.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_database.h"
#include "hierbase/hdb_instance_name.h"

#include <unordered_map>
#include <vector>

namespace {

// Atom types.
const CDB_ATOM_TYPE TYPE_IO_PAD = CDB_ATOM_TYPE(4);
const CDB_ATOM_TYPE TYPE_PIN = CDB_ATOM_TYPE(5);
const CDB_ATOM_TYPE TYPE_IO_IBUF = CDB_ATOM_TYPE(6);
const CDB_ATOM_TYPE TYPE_IO_OBUF = CDB_ATOM_TYPE(7);

// Ports of a pin and of the pad with its buffers.
const DB_OUTPUT_PORT_TYPE PIN_DATA_OUT = DB_OUTPUT_PORT_TYPE(3);
const DB_INPUT_PORT_TYPE PIN_DATA_IN = DB_INPUT_PORT_TYPE(19);
const DB_INPUT_PORT_TYPE OUTPUT_ENABLE = DB_INPUT_PORT_TYPE(21);
const DB_OUTPUT_PORT_TYPE PAD_TO_IBUF = DB_OUTPUT_PORT_TYPE(116);
const DB_INPUT_PORT_TYPE IBUF_FROM_PAD = DB_INPUT_PORT_TYPE(10);
const DB_OUTPUT_PORT_TYPE BUFFER_OUT = DB_OUTPUT_PORT_TYPE(114);
const DB_INPUT_PORT_TYPE OBUF_DATA_IN = DB_INPUT_PORT_TYPE(9);
const DB_INPUT_PORT_TYPE PAD_FROM_OBUF = DB_INPUT_PORT_TYPE(24);

// Element kinds of the die: plain user I/O sites, pad cells.
const int ELEMENT_USER_IO = 163;
const int ELEMENT_IO_PAD = 602;

// The settings a pin's buffers hold rather than its pad: (kind, id, to the input buffer, to the output
// buffer).
struct BUFFER_SETTING {
    CGA_DATA_KIND kind;
    int id;
    bool ibuf;
    bool obuf;
};
const BUFFER_SETTING BUFFER_SETTINGS[] = {
    {CGA_KIND_ENUM, 19, true, true},   // CGA_ENUM_OCT_TYPE
    {CGA_KIND_BOOL, 24, true, true},   // CGA_BOOL_BUS_HOLD
    {CGA_KIND_ENUM, 16, false, true},  // CGA_ENUM_OUTPUT_DUTY_CYCLE
    {CGA_KIND_INT, 99, false, true},   // CGA_INT_PRE_EMPHASIS
    {CGA_KIND_INT, 100, false, true},  // CGA_INT_VOD
    {CGA_KIND_INT, 245, false, true},  // CGA_INT_PULLUP_STRENGTH
    {CGA_KIND_INT, 246, false, true},  // CGA_INT_PULLDOWN_STRENGTH
    {CGA_KIND_BOOL, 247, false, true}, // CGA_BOOL_SHIFT_SERIES_TERMINATION
    {CGA_KIND_INT, 285, false, true},  // CGA_INT_SLEW_RATE
    {CGA_KIND_INT, 301, false, true},  // CGA_INT_OUTPUT_DUTY_CYCLE_DELAY
};

bool connected(const CDB_ATOM_ITERM* iterm) {
    return iterm != nullptr && (iterm->get_source() != nullptr || iterm->is_vcc_or_gnd());
}

// Whether the atom is linked to nothing: no input driven or tied, no output feeding anything.
bool unconnected(const CDB_ATOM_NODE* atom) {
    for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it)
        if (connected(*it))
            return false;
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
        if (*it != nullptr && (*it)->get_number_of_fanout() != 0)
            return false;
    return true;
}

// The design's atoms whose names a buffer may take, by name (look-ups only, never iterated).
using NAMES = std::unordered_map<std::string, CDB_ATOM_NODE*>;

bool may_be_buffer_name(const std::string& name) {
    return name.find("~ibuf") != std::string::npos || name.find("~obuf") != std::string::npos;
}

// The pin's buffer of the type. Its name is the first of "<pin>~ibuf", "<pin>~ibuf~1", ... (or ~obuf) that
// no atom has, or that an unconnected atom of the type has: that atom is the buffer. Otherwise the buffer
// is made, at the end of the netlist.
CDB_ATOM_NODE* buffer_for(CDB_ATOM_NETLIST& netlist, NAMES& names, const CDB_ATOM_NODE* pin,
                          CDB_ATOM_TYPE type) {
    const std::string base = type == TYPE_IO_IBUF ? cmp_pin_input_buffer_name(pin->get_name())
                                                  : cmp_pin_output_buffer_name(pin->get_name());
    std::string name = base;
    for (unsigned k = 1;; ++k) {
        auto given = names.find(name);
        if (given == names.end())
            break;
        if (given->second->get_atom_type() == type && unconnected(given->second))
            return given->second;
        name = base + "~" + std::to_string(k);
    }
    const std::string pin_path = pin->get_string_hpath();
    const std::string path =
        pin_path.empty() ? std::string() : pin_path + name.substr(pin->get_name().size());
    auto* buffer = new CDB_ATOM_NODE(type, name, path);
    if (!path.empty())
        buffer->set_instance_name(hdb_make_instance_name(path));
    netlist.add_node(buffer);
    names.emplace(name, buffer);
    return buffer;
}

// Gives `to` what the input `from` has: its driver or constant, inversion, global type and usages.
void copy_input(const CDB_ATOM_ITERM* from, CDB_ATOM_ITERM* to) {
    if (from->get_source() != nullptr)
        to->set_source(from->get_source());
    else if (from->is_vcc())
        to->set_vcc();
    else if (from->is_gnd())
        to->set_gnd();
    to->set_inverted(from->is_inverted());
    if (from->is_global())
        to->set_global(true, from->get_global());
    const bool own_port_only =
        from->end_usage() - from->begin_usage() == 1 && *from->begin_usage() == from->get_port_type();
    if (!own_port_only)
        for (auto usage = from->begin_usage(); usage != from->end_usage(); ++usage)
            to->add_usage(*usage);
}

// The pin's inputs of the port move to the output buffer's port.
void move_inputs(CDB_ATOM_NODE* pin, DB_INPUT_PORT_TYPE pin_port, CDB_ATOM_NODE* obuf,
                 DB_INPUT_PORT_TYPE port) {
    std::vector<CDB_ATOM_ITERM*> moved;
    for (auto it = pin->begin_iterm(); it != pin->end_iterm(); ++it)
        if (*it != nullptr && (*it)->get_port_type() == pin_port)
            moved.push_back(*it);
    for (CDB_ATOM_ITERM* iterm : moved) {
        copy_input(iterm, obuf->add_input_term(port, iterm->get_literal_index()));
        pin->delete_input_term(iterm);
    }
}

// The inputs the pin's data outputs fed are fed by the input buffer's outputs of the same index.
void move_fanout(CDB_ATOM_NODE* pin, CDB_ATOM_NODE* ibuf) {
    std::vector<CDB_ATOM_OTERM*> moved;
    for (auto it = pin->begin_oterm(); it != pin->end_oterm(); ++it)
        if (*it != nullptr && (*it)->get_port_type() == PIN_DATA_OUT)
            moved.push_back(*it);
    for (CDB_ATOM_OTERM* oterm : moved) {
        CDB_ATOM_OTERM* out = ibuf->add_output_term(BUFFER_OUT, oterm->get_literal_index());
        out->set_global(oterm->is_global());
        const std::vector<CDB_ATOM_ITERM*> fanout(oterm->get_fanout().begin(), oterm->get_fanout().end());
        for (CDB_ATOM_ITERM* iterm : fanout)
            iterm->set_source(out);
        pin->delete_output_term(oterm);
    }
}

bool has_input_of(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it)
        if (*it != nullptr && (*it)->get_port_type() == port && connected(*it))
            return true;
    return false;
}

bool drives_from(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port) {
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
        if (*it != nullptr && (*it)->get_port_type() == port && (*it)->get_number_of_fanout() != 0)
            return true;
    return false;
}

void map_pin(CDB_ATOM_NETLIST& netlist, NAMES& names, CGA_SETTING_STORE& store, CDB_ATOM_NODE* pin) {
    // A pin written without a direction is used as its connections show.
    const bool input = cdb_atom_is_used_as_input(pin) || drives_from(pin, PIN_DATA_OUT);
    const bool output =
        cdb_atom_is_used_as_output(pin) || has_input_of(pin, PIN_DATA_IN) || has_input_of(pin, OUTPUT_ENABLE);
    pin->set_atom_type(TYPE_IO_PAD);
    CDB_ATOM_NODE* ibuf = input ? buffer_for(netlist, names, pin, TYPE_IO_IBUF) : nullptr;
    CDB_ATOM_NODE* obuf = output ? buffer_for(netlist, names, pin, TYPE_IO_OBUF) : nullptr;
    if (ibuf != nullptr) {
        move_fanout(pin, ibuf);
        ibuf->add_input_term(IBUF_FROM_PAD, 0)->set_source(pin->add_output_term(PAD_TO_IBUF, 0));
    }
    if (obuf != nullptr) {
        move_inputs(pin, PIN_DATA_IN, obuf, OBUF_DATA_IN);
        move_inputs(pin, OUTPUT_ENABLE, obuf, OUTPUT_ENABLE);
        pin->add_input_term(PAD_FROM_OBUF, 0)->set_source(obuf->add_output_term(BUFFER_OUT, 0));
    }
    for (const BUFFER_SETTING& setting : BUFFER_SETTINGS) {
        if (!store.has(pin->get_id(), setting.kind, setting.id))
            continue;
        if (setting.ibuf && ibuf != nullptr)
            store.copy(pin->get_id(), ibuf->get_id(), setting.kind, setting.id);
        if (setting.obuf && obuf != nullptr)
            store.copy(pin->get_id(), obuf->get_id(), setting.kind, setting.id);
        store.erase(pin->get_id(), setting.kind, setting.id);
    }
}

} // namespace

bool cmp_family_has_pad_cells(DEV_FAMILY_ENUM family) {
    const DEV_DATABASE& database = DEV_DATABASE::get();
    for (const auto& part : database.parts()) {
        if (part.second.family != family)
            continue;
        std::shared_ptr<const DEV_DEVICE_DATA> device = database.find_device(part.second.device);
        if (device != nullptr && device->m_has_die && device->gids_of(ELEMENT_USER_IO).empty() &&
            !device->gids_of(ELEMENT_IO_PAD).empty())
            return true;
    }
    return false;
}

std::string cmp_pin_input_buffer_name(const std::string& pin_name) {
    return pin_name + "~ibuf";
}

std::string cmp_pin_output_buffer_name(const std::string& pin_name) {
    return pin_name + "~obuf";
}

void cmp_map_pins_to_pads(CDB_ATOM_NETLIST& netlist, CGA_SETTING_STORE& store) {
    std::vector<CDB_ATOM_NODE*> pins;
    NAMES names;
    for (CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        if (atom == nullptr)
            continue;
        if (atom->get_atom_type() == TYPE_PIN)
            pins.push_back(atom);
        if (may_be_buffer_name(atom->get_name()))
            names.emplace(atom->get_name(), atom);
    }
    for (CDB_ATOM_NODE* pin : pins)
        map_pin(netlist, names, store, pin);
}
