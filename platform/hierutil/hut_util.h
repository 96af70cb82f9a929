// Hierarchy utilities: per-instance message disabling.
//
// The stand-in keeps a table of (instance-name id, message id) pairs that tests or the project loader
// fill; a message is disabled for an instance name when the pair is listed.
#pragma once

#include "platform_export.h"

class HDB_INSTANCE_NAME;

class PLATFORM_EXPORT HUT_UTIL {
public:
    // False for a null instance name.
    static bool is_message_disabled_for_iname(const HDB_INSTANCE_NAME* iname, unsigned msg_id);

    // Builder: disables (or enables again) the message for the instance name.
    static void disable_message_for_iname(const HDB_INSTANCE_NAME* iname, unsigned msg_id,
                                          bool disabled = true);
};
