#include "netutil/cut_ram_util.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <unordered_map>

namespace {

struct RAM_FACTS {
    int block_type = 0;
    int byte_enable_width[2] = {0, 0};
    int address_width[2] = {0, 0};
    bool deep = false;
};

std::unordered_map<unsigned, RAM_FACTS>& facts() {
    static std::unordered_map<unsigned, RAM_FACTS> s_facts;
    return s_facts;
}

const RAM_FACTS* find(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return nullptr;
    auto it = facts().find(atom->get_id());
    return it == facts().end() ? nullptr : &it->second;
}

void reset_ram_util() {
    facts().clear();
}

const bool s_reset_registered = standin_register_reset("netutil.ram_util", reset_ram_util);

} // namespace

int CUT_RAM_UTIL::get_block_type(const CDB_ATOM_NODE* atom) {
    const RAM_FACTS* f = find(atom);
    return f != nullptr ? f->block_type : 0;
}

int CUT_RAM_UTIL::get_byte_enable_mask_width(const CDB_ATOM_NODE* atom, int port) {
    const RAM_FACTS* f = find(atom);
    return f != nullptr && (port == 0 || port == 1) ? f->byte_enable_width[port] : 0;
}

int CUT_RAM_UTIL::get_address_width(const CDB_ATOM_NODE* atom, int port) {
    const RAM_FACTS* f = find(atom);
    return f != nullptr && (port == 0 || port == 1) ? f->address_width[port] : 0;
}

void CUT_RAM_UTIL::set_address_width(const CDB_ATOM_NODE* atom, int port, int width) {
    if (atom != nullptr && (port == 0 || port == 1))
        facts()[atom->get_id()].address_width[port] = width;
}

bool CUT_RAM_UTIL::is_deep_ram(const CDB_ATOM_NODE* atom) {
    const RAM_FACTS* f = find(atom);
    return f != nullptr && f->deep;
}

void CUT_RAM_UTIL::set_block_type(const CDB_ATOM_NODE* atom, int block_type) {
    if (atom != nullptr)
        facts()[atom->get_id()].block_type = block_type;
}

void CUT_RAM_UTIL::set_byte_enable_mask_width(const CDB_ATOM_NODE* atom, int port, int width) {
    if (atom != nullptr && (port == 0 || port == 1))
        facts()[atom->get_id()].byte_enable_width[port] = width;
}

void CUT_RAM_UTIL::set_deep_ram(const CDB_ATOM_NODE* atom, bool deep) {
    if (atom != nullptr)
        facts()[atom->get_id()].deep = deep;
}
