// The logic database: what earlier compile stages recorded about the design's logic, as numbered
// entries (a kind and a list of texts read by position). Kinds read by the libraries: 5 an I/O rule-check
// statistic, 6 an I/O rule result, 7 an I/O rules matrix row, 10 a merged transceiver element (type,
// number, kept, removed), 15 a PLL path, 16 a DLL, 17 a DQS pin, 18 a DQ pin, 19 a PLL's short path with
// its compensated inputs, 20 a transceiver reconfiguration cell; other kinds are kept and ignored.
//
// At most one database is loaded per process; it is null until load_database (or a test) makes one, so
// callers can meet its absence. The reset hook unloads it.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class PLATFORM_EXPORT LOGDB_DATABASE_ENTRY {
public:
    LOGDB_DATABASE_ENTRY(int kind, std::vector<std::string> values)
        : m_kind(kind), m_values(std::move(values)) {}

    int get_kind() const { return m_kind; }
    const std::vector<std::string>& get_values() const { return m_values; }
    // Value i; "" when the entry has fewer values.
    const std::string& get_value(unsigned i) const;
    const std::string& first() const { return get_value(0); }
    const std::string& second() const { return get_value(1); }

private:
    int m_kind;
    std::vector<std::string> m_values;
};

class PLATFORM_EXPORT LOGDB_DATABASE {
public:
    // Makes the database current (an empty one when none is loaded); true, or false when none can be
    // loaded (set_loadable).
    static bool load_database();
    // The loaded database; null when none is.
    static LOGDB_DATABASE* get_database();
    static void unload_database();

    // The flows' database of a revision (kind 1 synthesis, kind 2 the fitter's). The stand-in keeps no
    // database files: initialize makes a database current as load_database does, and each call below is
    // one line of the call log ("initialize <rev> <kind>", "commit", "unload", "delete <rev> <kind>",
    // "copy <rev> <from> <to>").
    static bool initialize(const std::string& revision, int kind);
    static bool commit_database();
    static bool delete_database_file(const std::string& revision, int kind);
    static bool copy_database_file(const std::string& revision, int from_kind, int to_kind);
    // ---- test hooks ----
    static const std::vector<std::string>& get_call_log();
    // Whether load_database can make a database (true until set; the reset makes it true again): false
    // stands for a compile whose earlier stages left no database.
    static void set_loadable(bool loadable);

    unsigned get_number_of_entries() const { return static_cast<unsigned>(m_entries.size()); }
    // Null for an index out of range.
    const LOGDB_DATABASE_ENTRY* get_entry(unsigned i) const;
    // Appends an entry (the stages that record, and tests).
    void add_entry(int kind, const std::vector<std::string>& values);
    // Drops every entry (a project opened in its place brings its own).
    void clear_entries() { m_entries.clear(); }

private:
    std::vector<LOGDB_DATABASE_ENTRY> m_entries;
};

// The access object that utilities recording into the logic database are handed: it reaches the loaded
// database, if any, and drops what it is given when none is loaded.
class PLATFORM_EXPORT LOGDB_DATABASE_INTERFACE_HELPER {
public:
    LOGDB_DATABASE* get_database() const { return LOGDB_DATABASE::get_database(); }
    // Appends to the loaded database; false when none is loaded.
    bool add_entry(int kind, const std::vector<std::string>& values) const;
};
