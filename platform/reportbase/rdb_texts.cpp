#include "reportbase/rdb_texts.h"

#define RDB_TEXT(name, text) const char* const name = text;
#include "reportbase/rdb_texts.def"
#undef RDB_TEXT
