// The staged flow's two small utilities: the module's debug line and the posting of a message object.
#pragma once

#include "placeflow_export.h"

class MSG_POST;

// The module's debug line: printf-style, tag "FIT2", level 2.
PLACEFLOW_EXPORT void fit2_debug(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Posts the message (built by a factory of fit2_msgs.h) and deletes it; the result of posting.
PLACEFLOW_EXPORT bool fit2_post_message(MSG_POST* msg);
