// The steps every message factory shares: a tracked allocation that names the messages' source file, the
// literal and its arguments filled in and the id set. A warning or information id that the default
// message index suppresses gives the empty MSG_W_NULL / MSG_I_NULL (no text, no id); errors are never
// suppressed. Each library wraps these in its own variadic makers, with its source file and module tag.
#pragma once

#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_post.h"

#include <cstdarg>

template <typename MSG> MSG* msg_factory_allocate(const char* tracker, const char* file, const char* tag) {
    MSG* msg = mem_new_wrapper<MSG>(tracker, file);
    if (msg == nullptr)
        MSG_INTERNAL_ERROR::report("msg != NULL", tag, file, __LINE__);
    return msg;
}

template <typename MSG> MSG* msg_factory_fill(MSG* msg, unsigned id, const char* literal, va_list args) {
    msg->vfill_args(literal, args);
    msg->set_id(id);
    return msg;
}

inline MSG_E* msg_factory_vmake_error(const char* file, const char* tag, unsigned id, const char* literal,
                                      va_list args) {
    return msg_factory_fill(msg_factory_allocate<MSG_E>("MSG_E", file, tag), id, literal, args);
}

template <typename MSG, typename NULL_MSG>
MSG_POST* msg_factory_vmake_indexed(const char* tracker, const char* null_tracker, const char* file,
                                    const char* tag, unsigned id, const char* literal, va_list args) {
    if (MSG_INDEX::get_default_index()->is_suppressed(id))
        return msg_factory_allocate<NULL_MSG>(null_tracker, file, tag);
    return msg_factory_fill(msg_factory_allocate<MSG>(tracker, file, tag), id, literal, args);
}

inline MSG_POST* msg_factory_vmake_warning(const char* file, const char* tag, unsigned id,
                                           const char* literal, va_list args) {
    return msg_factory_vmake_indexed<MSG_W, MSG_W_NULL>("MSG_W", "MSG_W_NULL", file, tag, id, literal, args);
}

inline MSG_POST* msg_factory_vmake_info(const char* file, const char* tag, unsigned id, const char* literal,
                                        va_list args) {
    return msg_factory_vmake_indexed<MSG_I, MSG_I_NULL>("MSG_I", "MSG_I_NULL", file, tag, id, literal, args);
}

// The variadic makers of one library's message factories: make_error, make_warning and make_info, with
// the library's source file and module tag. Used inside an unnamed namespace of the factories' file.
#define MSG_FACTORY_DEFINE_MAKERS(FILE, TAG)                                                             \
    MSG_E* make_error(unsigned id, const char* literal, ...) {                                            \
        va_list args;                                                                                      \
        va_start(args, literal);                                                                           \
        MSG_E* msg = msg_factory_vmake_error(FILE, TAG, id, literal, args);                                \
        va_end(args);                                                                                      \
        return msg;                                                                                        \
    }                                                                                                      \
    MSG_POST* make_warning(unsigned id, const char* literal, ...) {                                       \
        va_list args;                                                                                      \
        va_start(args, literal);                                                                           \
        MSG_POST* msg = msg_factory_vmake_warning(FILE, TAG, id, literal, args);                           \
        va_end(args);                                                                                      \
        return msg;                                                                                        \
    }                                                                                                      \
    MSG_POST* make_info(unsigned id, const char* literal, ...) {                                          \
        va_list args;                                                                                      \
        va_start(args, literal);                                                                           \
        MSG_POST* msg = msg_factory_vmake_info(FILE, TAG, id, literal, args);                              \
        va_end(args);                                                                                      \
        return msg;                                                                                        \
    }
