// The transceiver module's start-up data (memory tag, connection-kind names, user message) and its debug
// channel.
#define ASMGX_SOURCE "comp/asmgx/asmgx_msgs"
#include "asmcc_model_export.h"
#include "asmgx_util.h"

#include "memcore/mem_core.h"
#include "msgcore/msg_post.h"

#include <cstdarg>
#include <iterator>
#include <string>

namespace {

// Built at load in this order (the memory tag, the two sets of connection-kind names, the message
// registration); destroyed at unload in reverse.
const MEM_INITIALIZER s_mem_initializer("ASMGX");

// The transceiver connection kinds in the assembler core's order, built twice: the second set is the
// one index conversion by relation name passes.
static_assert(ASMGX_CONNECTION_KINDS == ASMCC_XCVR_CONNECTION_KINDS, "28 connection kinds");

struct CONNECTION_KIND_NAMES {
    CONNECTION_KIND_NAMES() {
        for (int kind = 0; kind < ASMGX_CONNECTION_KINDS; ++kind)
            names[kind] = asmcc_xcvr_connection_kind_name(kind);
    }
    std::string names[ASMGX_CONNECTION_KINDS];
};
const CONNECTION_KIND_NAMES s_connection_kind_names;
const CONNECTION_KIND_NAMES s_relation_names;

const unsigned s_ids[] = {116000};
const MSG_POST_TYPE s_types[] = {MSG_POST_TYPE_WARNING};
static_assert(std::size(s_ids) == std::size(s_types), "one post type per id");

const MSG_ID_REGISTRAR s_registrar(s_ids, s_types, std::size(s_ids));

} // namespace

MSG_POST* asmgx_post_errata_compensation_warning() {
    if (MSG_INDEX::get_default_index()->is_suppressed(116000))
        return new MSG_W_NULL();
    MSG_W* msg = new MSG_W();
    msg->fill_args(
        "Assembler is modifying programming files to compensate for the silicon errata.  Simulation "
        "results may differ from device behavior.  See the Velmor IV device family errata sheet for "
        "more details./WASMGX_ASMGX_PCIE_GEN2_X8_SIM");
    msg->set_severity_level(1);
    msg->set_id(116000);
    return msg;
}

void asmgx_delete_message(MSG_POST* msg) {
    delete msg;
}

const std::string* asmgx_connection_kind_name(int set, int kind) {
    if (kind < 0 || kind >= ASMGX_CONNECTION_KINDS)
        return nullptr;
    return set == 0   ? &s_connection_kind_names.names[kind]
           : set == 1 ? &s_relation_names.names[kind]
                      : nullptr;
}

bool asmgx_debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const bool shown = msg_local_vdebug(ASMGX_TAG, 2, format, args);
    va_end(args);
    return shown;
}
