#include "fit2_utils.h"

#include "memcore/mem_core.h"
#include "msgcore/msg_post.h"

#include <cstdarg>
#include <memory>

namespace {

const MEM_INITIALIZER s_mem_initializer("FIT2");

} // namespace

void fit2_debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    msg_local_vdebug("FIT2", 2, format, args);
    va_end(args);
}

bool fit2_post_message(MSG_POST* msg) {
    std::unique_ptr<MSG_POST> owned(msg); // deleted also when posting stops with an internal error
    if (owned == nullptr)
        return false;
    owned->set_report(nullptr);
    return owned->post();
}
