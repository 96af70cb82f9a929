// The incremental key-value database of a compilation: a default instance that earlier stages create,
// which the flows write to disk under the revision name and then clear.
//
// The stand-in keeps only global integers by field: there is no default instance until a test creates
// one, and writing only records the name ("write_to_disk <name>"). The reset deletes the instance and the
// log.
#pragma once

#include "platform_export.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// A key of the database: two integers (a section and a field number).
class PLATFORM_EXPORT IDB_FIELD {
public:
    IDB_FIELD(int first, int second) : m_first(first), m_second(second) {}
    int get_first() const { return m_first; }
    int get_second() const { return m_second; }

private:
    int m_first;
    int m_second;
};

class PLATFORM_EXPORT IDB_DATABASE {
public:
    // The default instance; null when there is none.
    static IDB_DATABASE* get_instance();
    // Makes the database the default one (null: none); logged "set_default <null|db>". The database
    // made by create_default stays owned here either way.
    static void set_default(IDB_DATABASE* database);
    // True unless a test made writing fail; dir null writes into the database folder.
    bool write_to_disk(const std::string& name, const char* dir);
    // The global integer of the field; false (value untouched) when the database has none.
    bool get_global_data(const IDB_FIELD& field, int& value) const;
    // Builder: what earlier stages stored under the field.
    void set_global_data(const IDB_FIELD& field, int value);

    // ---- test hooks ----
    static IDB_DATABASE* create_default();
    static void script_write_fails(bool fails);
    static const std::vector<std::string>& get_call_log();

private:
    std::map<std::pair<int, int>, int> m_global_data;
};
