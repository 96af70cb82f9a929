// The incremental key-value database of a compilation: a default instance that earlier stages create,
// which the flows write to disk under the revision name and then clear.
//
// The stand-in stores no data: there is no default instance until a test creates one, and writing only
// records the name ("write_to_disk <name>"). The reset deletes the instance and the log.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class PLATFORM_EXPORT IDB_DATABASE {
public:
    // The default instance; null when there is none.
    static IDB_DATABASE* get_instance();
    // Makes the database the default one (null: none); logged "set_default <null|db>". The database
    // made by create_default stays owned here either way.
    static void set_default(IDB_DATABASE* database);
    // True unless a test made writing fail; dir null writes into the database folder.
    bool write_to_disk(const std::string& name, const char* dir);

    // ---- test hooks ----
    static IDB_DATABASE* create_default();
    static void script_write_fails(bool fails);
    static const std::vector<std::string>& get_call_log();
};
