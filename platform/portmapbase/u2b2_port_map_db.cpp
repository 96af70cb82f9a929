#include "portmapbase/u2b2_port_map_db.h"
#include "filecore/fio_output_file.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "filecore/fio_file_system.h"
#include "gencore/gen_env.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_section.h"
#include "standin/standin_reset.h"

#include <fstream>
#include <memory>
#include <sstream>

namespace {

std::unique_ptr<U2B2_PORT_MAP_DB>& current_db() {
    static std::unique_ptr<U2B2_PORT_MAP_DB> s_db;
    return s_db;
}

std::unique_ptr<U2B2_PORT_MAP_DB>& project_db() {
    static std::unique_ptr<U2B2_PORT_MAP_DB> s_db;
    return s_db;
}

const bool s_reset_registered = standin_register_reset("portmapbase", [] {
    current_db().reset();
    project_db().reset();
});

} // namespace

U2B2_LOGICAL_PORT::U2B2_LOGICAL_PORT(const CDB_ATOM_OTERM* oterm)
    : m_atom_name(oterm->get_my_node()->get_name()), m_port_type(static_cast<int>(oterm->get_port_type())),
      m_index(oterm->get_literal_index()) {}

U2B2_LOGICAL_PORT::U2B2_LOGICAL_PORT(const CDB_ATOM_ITERM* iterm)
    : m_atom_name(iterm->get_my_node()->get_name()), m_port_type(static_cast<int>(iterm->get_port_type())),
      m_index(iterm->get_literal_index()), m_input(true) {}

void U2B2_PORT_MAP_DB::add(const U2B2_LOGICAL_PORT& port, const UID_VECTOR& uids) {
    UID_VECTOR& held = m_ports[port];
    held.insert(held.end(), uids.begin(), uids.end());
}

U2B2_PORT_MAP_DB::UID_VECTOR U2B2_PORT_MAP_DB::get(const U2B2_LOGICAL_PORT& port, int) const {
    auto it = m_ports.find(port);
    return it != m_ports.end() ? it->second : UID_VECTOR();
}

bool U2B2_PORT_MAP_DB::write_to_pdb(const std::string& revision) const {
    const std::string path = gen_generate_pdb_filename(revision, "pmdb", nullptr);
    FIO_FILE_SYSTEM::make_parent_folder(path);
    FIO_OUTPUT_FILE file(path);
    std::ostream& out = file.stream();
    for (const auto& [port, uids] : m_ports) {
        out << port.m_atom_name << ' ' << port.m_port_type << ' ' << port.m_index
            << (port.m_input ? " in" : "") << ':';
        for (std::uint32_t uid : uids)
            out << ' ' << uid;
        out << '\n';
    }
    return file.commit();
}

bool U2B2_PORT_MAP_DB::read_from_pdb(const std::string& revision) {
    std::ifstream in(gen_generate_pdb_filename(revision, "pmdb", nullptr));
    if (!in)
        return false;
    std::map<U2B2_LOGICAL_PORT, UID_VECTOR> ports;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t colon = line.rfind(':');
        if (colon == std::string::npos)
            return false;
        std::istringstream head(line.substr(0, colon));
        std::istringstream tail(line.substr(colon + 1));
        std::string name;
        int port_type = 0;
        int index = 0;
        if (!(head >> name >> port_type >> index))
            return false;
        std::string kind;
        const bool input = static_cast<bool>(head >> kind);
        if (input && kind != "in")
            return false;
        UID_VECTOR& uids = ports[U2B2_LOGICAL_PORT(name, port_type, index, input)];
        std::uint32_t uid = 0;
        while (tail >> uid)
            uids.push_back(uid);
        if (!tail.eof())
            return false;
    }
    m_ports = std::move(ports);
    return true;
}

void U2B2_PORT_MAP_DB::set_project_port_map(std::unique_ptr<U2B2_PORT_MAP_DB> db) {
    project_db() = std::move(db);
}

U2B2_PORT_MAP_DB* U2B2_PORT_MAP_DB::read_from_pdb() {
    const HDB_CMP_ACTION_PT_INSTANCE* cap = HDB_NAME_MGR::get_cap();
    auto db = std::make_unique<U2B2_PORT_MAP_DB>();
    if (cap != nullptr && project_db() &&
        !FIO_FILE_SYSTEM::exists(gen_generate_pdb_filename(cap->get_name(), "pmdb", nullptr))) {
        *db = *project_db();
        current_db() = std::move(db);
        return current_db().get();
    }
    if (cap == nullptr || !db->read_from_pdb(cap->get_name())) {
        current_db().reset();
        return nullptr;
    }
    current_db() = std::move(db);
    return current_db().get();
}
