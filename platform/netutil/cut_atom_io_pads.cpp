// The I/O helper's pad look-ups (see cut_atom_util.h).
#include "netutil/cut_atom_util.h"

#include "atomnet/cdb_atom_node.h"

namespace {

bool is_pad(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && (atom->is_io_pad() || atom->is_pin());
}

} // namespace

CDB_ATOM_NODE* CUT_ATOM_IO::get_pad_from_buffer(const CDB_ATOM_NODE* buffer, bool) const {
    if (buffer == nullptr)
        return nullptr;
    for (auto it = buffer->begin_iterm(); it != buffer->end_iterm(); ++it) {
        const CDB_ATOM_OTERM* source = *it != nullptr ? (*it)->get_source() : nullptr;
        if (source != nullptr && is_pad(source->get_my_node()))
            return source->get_my_node();
    }
    for (auto it = buffer->begin_oterm(); it != buffer->end_oterm(); ++it)
        for (const CDB_ATOM_ITERM* iterm : (*it)->get_fanout())
            if (is_pad(iterm->get_my_node()))
                return iterm->get_my_node();
    return nullptr;
}
