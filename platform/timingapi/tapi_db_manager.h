// The timing API database manager: keeps the timing databases that the timing analyser reads between
// compiler stages. The flows only remove, invalidate, write and read them back.
//
// The stand-in keeps no databases: every call is one line of its call log.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class PLATFORM_EXPORT TAPI_DB_MANAGER {
public:
    // Drops database `db` ("remove <db>").
    void remove_database(int db);
    // Keeps the data but marks it stale ("invalidate").
    void invalidate();
    // Writes database `db` to disk ("write <db>").
    void write_database(int db);
    // Reads database `db` back ("read <db>").
    void read_database(int db);
    // Makes database `db` the one that later timing queries use ("select <db>").
    void select_database(int db);
};

// The manager of the named timing database; null selects the default one. Never null.
PLATFORM_EXPORT TAPI_DB_MANAGER* tapi_get_db_manager(const char* name);

// ---- test hooks ----
PLATFORM_EXPORT const std::vector<std::string>& tapi_get_call_log();
