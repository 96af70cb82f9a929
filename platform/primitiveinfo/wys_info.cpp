#include "primitiveinfo/wys_info.h"

#include "standin/standin_reset.h"

#include <map>
#include <utility>

namespace {

std::map<std::pair<int, int>, bool>& table() {
    static std::map<std::pair<int, int>, bool> s_table;
    return s_table;
}

std::map<std::pair<int, int>, WYS_PORT>& ports() {
    static std::map<std::pair<int, int>, WYS_PORT> s_ports;
    return s_ports;
}

std::map<std::pair<int, int>, std::string>& output_ports() {
    static std::map<std::pair<int, int>, std::string> s_ports;
    return s_ports;
}

const bool s_reset_registered = standin_register_reset("primitiveinfo.wys_info", [] {
    table().clear();
    ports().clear();
    output_ports().clear();
});

} // namespace

bool WYS_INFO::get_phys_float_has_programmable_invert(CDB_ATOM_TYPE type, DB_INPUT_PORT_TYPE port,
                                                      unsigned short) {
    auto found = table().find({static_cast<int>(type), static_cast<int>(port)});
    return found != table().end() && found->second;
}

void WYS_INFO::set_phys_float_has_programmable_invert(CDB_ATOM_TYPE type, DB_INPUT_PORT_TYPE port,
                                                      bool value) {
    table()[{static_cast<int>(type), static_cast<int>(port)}] = value;
}

const WYS_PORT* WYS_INFO::get_input_port(int primitive_type, DB_INPUT_PORT_TYPE port, bool, int) {
    auto found = ports().find({primitive_type, static_cast<int>(port)});
    return found == ports().end() ? nullptr : &found->second;
}

void WYS_INFO::set_input_port_name(int primitive_type, DB_INPUT_PORT_TYPE port, const std::string& name) {
    ports()[{primitive_type, static_cast<int>(port)}] = WYS_PORT{name};
}

std::string WYS_INFO::get_output_port_name(int primitive_type, DB_OUTPUT_PORT_TYPE port) {
    auto found = output_ports().find({primitive_type, static_cast<int>(port)});
    return found == output_ports().end() ? std::string() : found->second;
}

void WYS_INFO::set_output_port_name(int primitive_type, DB_OUTPUT_PORT_TYPE port, const std::string& name) {
    output_ports()[{primitive_type, static_cast<int>(port)}] = name;
}
