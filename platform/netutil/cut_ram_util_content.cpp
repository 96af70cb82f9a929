// The RAM utility's content, port ranges and slices (see cut_ram_util.h).
#include "netutil/cut_ram_util.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <unordered_map>

namespace {

struct PORT_RANGE {
    ulong32 first = 0;
    ulong32 last = 0;
    ulong32 width = 0;
};

struct CONTENT_FACTS {
    ZTL_BOOL_VECTOR content;
    int view = 0;
    PORT_RANGE ports[2];
    int feed_through = -1;
};

struct STATE {
    std::unordered_map<unsigned, CONTENT_FACTS> atoms;
    std::unordered_map<const CDB_ATOM_OTERM*, CDB_RAM_SLICE_INFO> slices;
};

STATE& state() {
    static STATE s_state;
    return s_state;
}

const CONTENT_FACTS* find(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return nullptr;
    auto it = state().atoms.find(atom->get_id());
    return it == state().atoms.end() ? nullptr : &it->second;
}

CONTENT_FACTS* edit(const CDB_ATOM_NODE* atom) {
    return atom != nullptr ? &state().atoms[atom->get_id()] : nullptr;
}

const PORT_RANGE* port_range(const CDB_ATOM_NODE* atom, int port) {
    const CONTENT_FACTS* f = find(atom);
    return f != nullptr && (port == 0 || port == 1) ? &f->ports[port] : nullptr;
}

void reset_state() {
    state() = STATE();
}

const bool s_reset_registered = standin_register_reset("netutil.ram_util_content", reset_state);

} // namespace

ZTL_BOOL_VECTOR CUT_RAM_UTIL::get_content(const CDB_ATOM_NODE* atom) {
    const CONTENT_FACTS* f = find(atom);
    return f != nullptr ? f->content : ZTL_BOOL_VECTOR();
}

int CUT_RAM_UTIL::get_content_view(const CDB_ATOM_NODE* atom) {
    const CONTENT_FACTS* f = find(atom);
    return f != nullptr ? f->view : 0;
}

ulong32 CUT_RAM_UTIL::get_first_address(const CDB_ATOM_NODE* atom, int port) {
    const PORT_RANGE* r = port_range(atom, port);
    return r != nullptr ? r->first : 0;
}

ulong32 CUT_RAM_UTIL::get_last_address(const CDB_ATOM_NODE* atom, int port) {
    const PORT_RANGE* r = port_range(atom, port);
    return r != nullptr ? r->last : 0;
}

ulong32 CUT_RAM_UTIL::get_data_width(const CDB_ATOM_NODE* atom, int port) {
    const PORT_RANGE* r = port_range(atom, port);
    return r != nullptr ? r->width : 0;
}

CDB_RAM_SLICE_INFO CUT_RAM_UTIL::get_slice_info(const CDB_ATOM_NODE*, const CDB_ATOM_OTERM* oterm) {
    auto it = state().slices.find(oterm);
    return it != state().slices.end() ? it->second : CDB_RAM_SLICE_INFO();
}

int CUT_RAM_UTIL::get_mixed_port_feed_through_mode(const CDB_ATOM_NODE* atom) {
    const CONTENT_FACTS* f = find(atom);
    return f != nullptr ? f->feed_through : -1;
}

void CUT_RAM_UTIL::set_content(const CDB_ATOM_NODE* atom, const ZTL_BOOL_VECTOR& content) {
    if (CONTENT_FACTS* f = edit(atom))
        f->content = content;
}

void CUT_RAM_UTIL::set_content_view(const CDB_ATOM_NODE* atom, int view) {
    if (CONTENT_FACTS* f = edit(atom))
        f->view = view;
}

void CUT_RAM_UTIL::set_port_range(const CDB_ATOM_NODE* atom, int port, ulong32 first, ulong32 last,
                                  ulong32 width) {
    if (port != 0 && port != 1)
        return;
    if (CONTENT_FACTS* f = edit(atom))
        f->ports[port] = PORT_RANGE{first, last, width};
}

void CUT_RAM_UTIL::set_slice_info(const CDB_ATOM_OTERM* oterm, const CDB_RAM_SLICE_INFO& slice) {
    if (oterm != nullptr)
        state().slices[oterm] = slice;
}

void CUT_RAM_UTIL::set_mixed_port_feed_through_mode(const CDB_ATOM_NODE* atom, int mode) {
    if (CONTENT_FACTS* f = edit(atom))
        f->feed_through = mode;
}
