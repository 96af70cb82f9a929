// The transceiver module's user message and its debug channel.
#define ASMGX_SOURCE "comp/asmgx/asmgx_msgs"
#include "asmgx_util.h"

#include "msgcore/msg_post.h"

#include <cstdarg>
#include <iterator>

namespace {

const unsigned s_ids[] = {116000};
const MSG_POST_TYPE s_types[] = {MSG_POST_TYPE_WARNING};
static_assert(std::size(s_ids) == std::size(s_types), "one post type per id");

const MSG_ID_REGISTRAR s_registrar(s_ids, s_types, std::size(s_ids));

} // namespace

MSG_POST* asmgx_post_errata_compensation_warning() {
    if (MSG_INDEX::get_default_index()->is_suppressed(116000))
        return new MSG_W_NULL();
    MSG_W* msg = new MSG_W();
    msg->fill_args("Assembler is modifying programming files to compensate for the silicon errata.  Simulation "
                   "results may differ from device behavior.  See the Velmor IV device family errata sheet for "
                   "more details./WASMGX_ASMGX_PCIE_GEN2_X8_SIM");
    msg->set_severity_level(1);
    msg->set_id(116000);
    return msg;
}

void asmgx_delete_message(MSG_POST* msg) {
    delete msg;
}

void asmgx_debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    msg_local_vdebug(ASMGX_TAG, 2, format, args);
    va_end(args);
}
