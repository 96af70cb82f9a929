// The device database: families, parts, devices, migration sets and the text tables of every numbered
// kind. One database is current per process; it is read from the JSON files of platform/data on first
// use (docs/device-database.md), or filled by a test through DEV_DATABASE_BUILDER.
#pragma once

#include "devicebase/dev_device_data.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The kinds that have user and debug texts.
enum class DEV_TEXT_KIND {
    FAMILY,
    PART,
    DEVICE,
    PACKAGE,
    SPEED,
    TEMPERATURE_GRADE,
    VOLTAGE,
    IO_STANDARD,
    ELEMENT,
    LOCATION,
    OCT_IMPEDANCE_MATCHING,
    CURRENT_STRENGTH,
    OUTPUT_DUTY_CYCLE,
    PHYS_IMPL,
    IO_RULE,
    IO_RULE_STATUS,
    IO_RULE_CATEGORY,
    IO_RULE_SEVERITY,
    IO_RULE_AREA,
    COUNT
};

struct DEV_FAMILY_RECORD {
    DEV_FAMILY_ENUM family = DEV_FAMILY_INVALID;
    std::string name;
    DEV_FAMILY_ENUM base_family = DEV_FAMILY_INVALID; // the family itself when not set
    DEV_FAMILY_ENUM fx_library_family = DEV_FAMILY_INVALID;
    bool new_ddb_support = true;
    std::set<int> traits;
    DEV_PART_ENUM auto_default_part = DEV_PART_INVALID;
    bool tech_migration = false; // get_tech_migration_families_of answers true
    std::vector<DEV_FAMILY_ENUM> tech_migration_families;
    int slow_timing_corner = 0;
    int fast_timing_corner = 1;
    DEV_VOLTAGE_ENUM default_voltage = DEV_VOLTAGE_INVALID;
};

struct DEV_PART_RECORD {
    DEV_PART_ENUM part = DEV_PART_INVALID;
    std::string name;
    DEV_DEVICE_ENUM device = DEV_DEVICE_INVALID;
    DEV_FAMILY_ENUM family = DEV_FAMILY_INVALID; // the device's family
    DEV_PACKAGE_ENUM package = DEV_PACKAGE_INVALID;
    long32 pins = 0;
    DEV_SPEED_ENUM speed = DEV_SPEED_INVALID;
    DEV_TEMPERATURE_GRADE_ENUM grade = DEV_TEMPERATURE_GRADE_INVALID;
    int variant = 0; // the family variant
    long32 lcells = 0;
    long32 io = 0;
    std::set<int> traits;
};

// Parts that migrate to each other. Status bits are data; get_migration_status adds bit value 1.
struct DEV_MIGRATION_SET {
    std::vector<DEV_PART_ENUM> parts;
    std::vector<DEV_PART_ENUM> non_migratable;
    int status = 0;
};

// Texts of one numbered kind. Texts are interned: the pointers stay valid for the life of the process.
// Names are found ignoring case.
class PLATFORM_EXPORT DEV_TEXT_TABLE {
public:
    // False when the id or the name (ignoring case) is taken. An empty debug text is made from the user
    // text (upper case, other characters than letters and digits as '_').
    bool add(int id, const std::string& user, const std::string& debug);
    const char* user_string(int id) const;  // null when unknown
    const char* debug_string(int id) const; // null when unknown
    bool find(const std::string& name, int* id) const;
    std::vector<int> ids() const;

private:
    std::map<int, std::pair<const char*, const char*>> m_texts;
    std::map<std::string, int> m_by_name; // lower-case name
};

class PLATFORM_EXPORT DEV_DATABASE {
public:
    // The current database; the default data folder is read on first use (a bad file there is an
    // internal error naming the file and the place).
    static DEV_DATABASE& get();

    const DEV_FAMILY_RECORD* find_family(int family) const;
    const DEV_PART_RECORD* find_part(int part) const;
    std::shared_ptr<const DEV_DEVICE_DATA> find_device(int device) const;
    const std::map<int, DEV_FAMILY_RECORD>& families() const { return m_families; }
    const std::map<int, DEV_PART_RECORD>& parts() const { return m_parts; }
    const std::map<int, std::shared_ptr<DEV_DEVICE_DATA>>& devices() const { return m_devices; }
    const std::vector<DEV_MIGRATION_SET>& migration_sets() const { return m_migration_sets; }
    const DEV_TEXT_TABLE& texts(DEV_TEXT_KIND kind) const { return m_texts[static_cast<int>(kind)]; }
    // -1 when the voltage has no millivolt value.
    int voltage_mv(int voltage) const;
    // DEV_VOLTAGE_INVALID when no voltage has that value.
    DEV_VOLTAGE_ENUM voltage_of_mv(int mv) const;

private:
    friend class DEV_DATABASE_BUILDER;

    std::map<int, DEV_FAMILY_RECORD> m_families;
    std::map<int, DEV_PART_RECORD> m_parts;
    std::map<int, std::shared_ptr<DEV_DEVICE_DATA>> m_devices;
    std::vector<DEV_MIGRATION_SET> m_migration_sets;
    DEV_TEXT_TABLE m_texts[static_cast<int>(DEV_TEXT_KIND::COUNT)];
    std::map<int, int> m_voltage_mv;
};

// Fills a database: the JSON loader uses it, and tests add a family, device or part in a few lines.
// Misuse (a taken number or name, a part of an unknown device) is an internal error (tag "DEV").
// Devices share the data they were made from: change a device's data through device(), not through a
// reference kept from add_device() after devices were made.
class PLATFORM_EXPORT DEV_DATABASE_BUILDER {
public:
    // Edits the current database; with start_empty it first becomes an empty one.
    explicit DEV_DATABASE_BUILDER(bool start_empty = false);
    // Edits a database that is not current yet (the loader's).
    explicit DEV_DATABASE_BUILDER(DEV_DATABASE& database) : m_db(database) {}

    DEV_FAMILY_RECORD& add_family(DEV_FAMILY_ENUM family, const std::string& name,
                                  const std::string& debug = "");
    DEV_DEVICE_DATA& add_device(DEV_DEVICE_ENUM device, DEV_FAMILY_ENUM family, const std::string& name,
                                const std::string& debug = "");
    // The part takes its device's family; the other fields are set on the record.
    DEV_PART_RECORD& add_part(DEV_PART_ENUM part, const std::string& name, DEV_DEVICE_ENUM device,
                              const std::string& debug = "");
    DEV_MIGRATION_SET& add_migration_set(const std::vector<DEV_PART_ENUM>& parts, int status = 0);
    // Texts of the kinds that have no records of their own (packages, speed grades, standards, ...).
    void add_text(DEV_TEXT_KIND kind, int id, const std::string& user, const std::string& debug = "");
    void add_voltage(DEV_VOLTAGE_ENUM voltage, const std::string& name, int mv);

    // Records to change; null when unknown. A device's data are copied first when others share them, so
    // devices made before keep what they were made from.
    DEV_FAMILY_RECORD* family(int family);
    DEV_PART_RECORD* part(int part);
    DEV_DEVICE_DATA* device(int device);

private:
    DEV_DATABASE& m_db;
};

// Test hooks. Reads the database from another data folder; on failure the current database stays and
// *error tells the file and the place.
PLATFORM_EXPORT bool dev_database_load_folder(const std::string& folder, std::string* error);
// The default data folder (the build's platform/data).
PLATFORM_EXPORT std::string dev_database_default_folder();

// Reads a data folder into a new database; null with *error on failure (used by the two above).
std::unique_ptr<DEV_DATABASE> dev_read_database_folder(const std::string& folder, std::string* error);
