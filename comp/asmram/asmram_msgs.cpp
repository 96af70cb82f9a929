#include "asmram_msgs.h"

#include "msg_factory_sys.h"

#include <cstdarg>
#include <iterator>

namespace {

const unsigned s_ids[] = {118000};
const MSG_POST_TYPE s_types[] = {MSG_POST_TYPE_WARNING};
static_assert(std::size(s_ids) == std::size(s_types), "one post type per id");

const MSG_ID_REGISTRAR s_registrar(s_ids, s_types, std::size(s_ids));

const char* const FILE_NAME = "comp/asmram/asmram_msgs";
const char* const TAG = "ASMRAM";

MSG_POST* make_warning(unsigned id, const char* literal, ...) {
    va_list args;
    va_start(args, literal);
    MSG_POST* msg = msg_factory_vmake_warning(FILE_NAME, TAG, id, literal, args);
    va_end(args);
    return msg;
}

} // namespace

MSG_POST* WASMRAM_ASMRAM_DCD_ON() {
    return make_warning(
        118000,
        "RAM Duty Cycle Dependency mode may reduce the performance of memory blocks/WASMRAM_ASMRAM_DCD_ON");
}

void asmram_delete_message(MSG_POST* msg) {
    delete msg;
}
