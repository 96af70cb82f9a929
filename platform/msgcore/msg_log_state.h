// Internal to msgcore: the log's recording functions.
#pragma once

#include "msgcore/msg_post.h"

#include <string>

void msg_log_record_post(MSG_LOG_ENTRY entry);
void msg_log_note_continued_internal_error(const std::string& text, const std::string& tag,
                                           const std::string& file, int line);
