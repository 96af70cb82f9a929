// The toolkit plug-in that the flows load by name to delete a revision's comparison database. The
// stand-in keeps no comparison databases; the call sends a debug line (tag "TOOLKITUTIL", level 3).
#include "msgcore/msg_post.h"

extern "C" __attribute__((visibility("default"))) void
ztk_db_util_delete_comparison_db(const char* revision) {
    msg_local_debug("TOOLKITUTIL", 3, "ztk_db_util_delete_comparison_db %s",
                    revision != nullptr ? revision : "");
}
