// The report database's text constants (names, column headers, value words), each an exported C string.
// The texts live in rdb_texts.def, one line per constant.
#pragma once

#include "platform_export.h"

#define RDB_TEXT(name, text) extern PLATFORM_EXPORT const char* const name;
#include "reportbase/rdb_texts.def"
#undef RDB_TEXT
