#include "atomnet/cdb_atom_io_kinds.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_types.h"
#include "msgcore/msg_internal_error.h"

#include <string>
#include <vector>

namespace {

const char* const kTypeNames[CDB_ATOM_IO_KIND_COUNT] = {
    "CDB_ATOM_DDIO_OUT",
    "CDB_ATOM_DDIO_OE",
    "CDB_ATOM_HALF_RATE_INPUT",
    "CDB_ATOM_PSEUDO_DIFF_OUT",
    "CDB_ATOM_INPUT_PHASE_ALIGNMENT",
    "CDB_ATOM_OUTPUT_PHASE_ALIGNMENT",
    "CDB_ATOM_OUTPUT_ALIGNMENT",
    "CDB_ATOM_DQS_DELAY_CHAIN",
    "CDB_ATOM_DQS_ENABLE",
    "CDB_ATOM_DQS_ENABLE_CTRL",
    "CDB_ATOM_IO_CLOCK_DIVIDER",
    "CDB_ATOM_DUTY_CYCLE_ADJUSTMENT",
    "CDB_ATOM_READ_FIFO",
    "CDB_ATOM_READ_FIFO_READ_ENABLE",
    "CDB_ATOM_READ_FIFO_READ_CLOCK_SELECT",
    "CDB_ATOM_VIRTUAL_FIFO",
    "CDB_ATOM_IO_CONFIG",
    "CDB_ATOM_DQS_CONFIG",
    "CDB_ATOM_CLK_PHASE_SELECT",
    "CDB_ATOM_LFIFO",
    "CDB_ATOM_LEVELING_DELAY_CHAIN",
    "CDB_ATOM_DLL_OFFSET_CTRL",
};

// The type of each kind, found in the table once.
const std::vector<int>& kind_types() {
    static const std::vector<int> types = [] {
        std::vector<int> t(CDB_ATOM_IO_KIND_COUNT, CDB_ATOM_TYPE_INVALID);
        for (const CDB_ATOM_TYPE_INFO& info : cdb_get_atom_type_table())
            for (int k = 0; k < CDB_ATOM_IO_KIND_COUNT; ++k)
                if (info.name == kTypeNames[k])
                    t[k] = info.type;
        for (int k = 0; k < CDB_ATOM_IO_KIND_COUNT; ++k)
            if (t[k] == CDB_ATOM_TYPE_INVALID)
                MSG_INTERNAL_ERROR::report((std::string("atom type table lacks ") + kTypeNames[k]).c_str(), "CDB",
                                           __FILE__, __LINE__);
        return t;
    }();
    return types;
}

} // namespace

bool cdb_atom_is_io_kind(const CDB_ATOM_NODE* atom, CDB_ATOM_IO_KIND kind) {
    return atom != nullptr && static_cast<int>(atom->get_atom_type()) == cdb_atom_io_kind_type(kind);
}

int cdb_atom_io_kind_type(CDB_ATOM_IO_KIND kind) {
    if (kind < 0 || kind >= CDB_ATOM_IO_KIND_COUNT)
        MSG_INTERNAL_ERROR::report("kind < CDB_ATOM_IO_KIND_COUNT", "CDB", __FILE__, __LINE__);
    return kind_types()[kind];
}
