// The RAM utility's modes, target block types and port widths (see cut_ram_util.h).
#include "netutil/cut_ram_util.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <set>
#include <unordered_map>

namespace {

struct MODE_FACTS {
    bool intrinsic_rom = false;
    CUT_RAM_MODE mode[2];
    int target_block_type = -1;
    int data_width[2] = {0, 0};
};

struct STATE {
    std::unordered_map<unsigned, MODE_FACTS> atoms;
    std::set<int> families_without_util;
};

STATE& state() {
    static STATE s_state;
    return s_state;
}

const MODE_FACTS* find(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return nullptr;
    auto it = state().atoms.find(atom->get_id());
    return it == state().atoms.end() ? nullptr : &it->second;
}

MODE_FACTS* edit(const CDB_ATOM_NODE* atom) {
    return atom != nullptr ? &state().atoms[atom->get_id()] : nullptr;
}

bool valid_port(int port) {
    return port == 0 || port == 1;
}

void reset_state() {
    state() = STATE();
}

const bool s_reset_registered = standin_register_reset("netutil.ram_util_modes", reset_state);

} // namespace

bool CUT_RAM_UTIL::family_uses_cut_ram_util(DEV_FAMILY_ENUM family) {
    return family > DEV_FAMILY_INVALID && family < DEV_FAMILY_GENERIC &&
           state().families_without_util.count(family) == 0;
}

void CUT_RAM_UTIL::set_family_uses_cut_ram_util(DEV_FAMILY_ENUM family, bool uses) {
    if (uses)
        state().families_without_util.erase(family);
    else
        state().families_without_util.insert(family);
}

bool CUT_RAM_UTIL::is_intrinsic_rom(const CDB_ATOM_NODE* atom) {
    const MODE_FACTS* f = find(atom);
    return f != nullptr && f->intrinsic_rom;
}

void CUT_RAM_UTIL::set_intrinsic_rom(const CDB_ATOM_NODE* atom, bool rom) {
    if (MODE_FACTS* f = edit(atom))
        f->intrinsic_rom = rom;
}

CUT_RAM_MODE CUT_RAM_UTIL::get_ram_mode(const CDB_ATOM_NODE* atom, int port) {
    const MODE_FACTS* f = find(atom);
    return f != nullptr && valid_port(port) ? f->mode[port] : CUT_RAM_MODE();
}

bool CUT_RAM_UTIL::ram_mode_is(const CDB_ATOM_NODE* atom, int port, int flag) {
    return flag >= 0 && flag < static_cast<int>(CUT_RAM_MODE::size()) &&
           get_ram_mode(atom, port).test(CDB_RAM_FLAG_ENUM(flag));
}

void CUT_RAM_UTIL::set_ram_mode(const CDB_ATOM_NODE* atom, int port, const CUT_RAM_MODE& mode) {
    if (valid_port(port))
        if (MODE_FACTS* f = edit(atom))
            f->mode[port] = mode;
}

int CUT_RAM_UTIL::get_target_block_type(const CDB_ATOM_NODE* atom) {
    const MODE_FACTS* f = find(atom);
    return f != nullptr ? f->target_block_type : -1;
}

ulong32 CUT_RAM_UTIL::get_ram_uid_location(const DEV_DEVICE*, const CDB_ATOM_NODE* atom) {
    return atom != nullptr ? atom->get_location_index() : ZEN_ALL_ONES;
}

void CUT_RAM_UTIL::set_target_block_type(const CDB_ATOM_NODE* atom, int block_type) {
    if (MODE_FACTS* f = edit(atom))
        f->target_block_type = block_type;
}

int CUT_RAM_UTIL::get_data_width_mode(const CDB_ATOM_NODE* atom, int port) {
    const MODE_FACTS* f = find(atom);
    return f != nullptr && valid_port(port) ? f->data_width[port] : 0;
}

void CUT_RAM_UTIL::set_data_width_mode(const CDB_ATOM_NODE* atom, int port, int width) {
    if (valid_port(port))
        if (MODE_FACTS* f = edit(atom))
            f->data_width[port] = width;
}
