// What the recipe sources share: their internal errors (tag "BSG").
#pragma once

#include "bsg_end_point_export.h"
#include "msgcore/msg_internal_error.h"

#include <string>

#define BSG_RECIPE_TAG "BSG"

#define BSG_RECIPE_CHECK(cond, text)                                                                         \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            MSG_INTERNAL_ERROR::report((text), BSG_RECIPE_TAG, __FILE__, __LINE__);                          \
    } while (0)

// The internal error of a text whose first "%s" stands for the end point's debug text.
[[noreturn]] void bsg_recipe_error(const std::string& format, BSG_END_POINT* ep, int line);
