// Sections of the hierarchy database: the compile action point, its sections (found by section type)
// and its chips with their assigned device.
//
// Every section is an option scope. The compile action points of the loaded project are registered here
// by name (the loader or a test creates them); read_pdb and the assignment reader hand them out.
#pragma once

#include "assignbase/acf_enums.h"
#include "hierbase/hdb_option.h"
#include "platform_export.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class HDB_INSTANCE_NAME;

class PLATFORM_EXPORT HDB_SECTION : public HDB_OPTION_INTERFACE {
public:
    HDB_SECTION(ACF_SECTION_TYPE_ENUM type, std::string name);
    ~HDB_SECTION() override;

    const std::string& get_name() const { return m_name; }
    void set_name(const std::string& name) { m_name = name; }
    ACF_SECTION_TYPE_ENUM get_type() const { return m_type; }

    // The first sub-section of the type, or null.
    HDB_SECTION* find_section(ACF_SECTION_TYPE_ENUM type);
    const HDB_SECTION* find_section(ACF_SECTION_TYPE_ENUM type) const;

    // Builder: a new sub-section owned by this one.
    HDB_SECTION* add_section(ACF_SECTION_TYPE_ENUM type, const std::string& name);
    const std::vector<std::unique_ptr<HDB_SECTION>>& get_sections() const { return m_sections; }

private:
    ACF_SECTION_TYPE_ENUM m_type;
    std::string m_name;
    std::vector<std::unique_ptr<HDB_SECTION>> m_sections;
};

// The device assigned to a chip: a part name, a family name or "AUTO".
class PLATFORM_EXPORT HDB_DEVICE {
public:
    const std::string& get_name() const { return m_name; }
    void set_name(const std::string& name) { m_name = name; }

private:
    std::string m_name;
};

class HDB_CMP_ACTION_PT_INSTANCE;

// The short-name database of an action point.
class PLATFORM_EXPORT HDB_SHORT_NAME_DB {
public:
    // Builds the database for the action point (logged); true.
    bool initialize(const HDB_CMP_ACTION_PT_INSTANCE* cap);
    bool is_initialized() const { return m_initialized; }

private:
    bool m_initialized = false;
};

class PLATFORM_EXPORT HDB_CHIP : public HDB_SECTION {
public:
    explicit HDB_CHIP(std::string name);

    HDB_DEVICE* get_device() { return &m_device; }
    const HDB_DEVICE* get_device() const { return &m_device; }

    // The short-name database the chip holds (not owned); null until the flows store one.
    void set_short_name_db(HDB_SHORT_NAME_DB* db) { m_short_name_db = db; }
    HDB_SHORT_NAME_DB* get_short_name_db() const { return m_short_name_db; }
    bool has_short_name_db() const { return m_short_name_db != nullptr; }

private:
    HDB_DEVICE m_device;
    HDB_SHORT_NAME_DB* m_short_name_db = nullptr;
};

// The design sources of an action point, handed to entity-assignment expansion.
class PLATFORM_EXPORT HDB_SOURCE_COMPONENTS {};

class PLATFORM_EXPORT HDB_ACTION_PT_INSTANCE : public HDB_SECTION {
public:
    explicit HDB_ACTION_PT_INSTANCE(std::string name);

    // The root of the action point's hierarchy-name tree; null when it has none.
    static HDB_INSTANCE_NAME* get_action_pt_tree(const HDB_ACTION_PT_INSTANCE* cap);
    void set_action_pt_tree(HDB_INSTANCE_NAME* root) { m_tree = root; }

private:
    HDB_INSTANCE_NAME* m_tree = nullptr;
};

// The compile action point: the compilation's assignments (the action point itself is the section of
// type 25), its chips, its compile statuses and its smart action.
class PLATFORM_EXPORT HDB_CMP_ACTION_PT_INSTANCE : public HDB_ACTION_PT_INSTANCE {
public:
    explicit HDB_CMP_ACTION_PT_INSTANCE(std::string name);
    ~HDB_CMP_ACTION_PT_INSTANCE() override;

    // The first chip, or null.
    HDB_CHIP* begin_chip() const;
    const std::vector<std::unique_ptr<HDB_CHIP>>& get_chips() const { return m_chips; }
    // The chip of that name, or null (also for a null action point).
    static HDB_CHIP* find_chip(const HDB_CMP_ACTION_PT_INSTANCE* cap, const std::string& name);
    // Builder: a new chip owned by the action point; its device name starts empty.
    HDB_CHIP* add_chip(const std::string& name);

    // Compile statuses are numbers (13 fit finished without success, 14 fit successful).
    bool test_compile_status(int status) const { return m_statuses.count(status) != 0; }
    void set_compile_status(int status) { m_statuses.insert(status); }
    void clear_compile_status(int status) { m_statuses.erase(status); }

    int get_smart_action() const { return m_smart_action; }
    void set_smart_action(int action) { m_smart_action = action; }

    HDB_SHORT_NAME_DB* get_short_name_db() { return &m_short_name_db; }
    HDB_SOURCE_COMPONENTS* get_source_components() { return &m_sources; }

    // The registered action point of that name (logged "read_pdb <name> <type>"); null when none.
    static HDB_CMP_ACTION_PT_INSTANCE* read_pdb(const char* db_dir, const char* name, int file_type,
                                                int flags = 0);
    // Closes the action point's database (logged) and clears the caller's handle; the registered
    // object stays and read_pdb finds it again.
    static void close_pdb_and_clear_cache(HDB_CMP_ACTION_PT_INSTANCE** cap, int mode);

private:
    std::vector<std::unique_ptr<HDB_CHIP>> m_chips;
    std::set<int> m_statuses;
    int m_smart_action = 0;
    HDB_SHORT_NAME_DB m_short_name_db;
    HDB_SOURCE_COMPONENTS m_sources;
};

// The registry of the project's action points (owned here until the stand-in reset). Creating one under
// a name already taken replaces (and deletes) the earlier one.
PLATFORM_EXPORT HDB_CMP_ACTION_PT_INSTANCE* hdb_create_cmp_action_pt(const std::string& name);
PLATFORM_EXPORT HDB_CMP_ACTION_PT_INSTANCE* hdb_find_cmp_action_pt(const std::string& name);

// Reads the assignments of the revision that the assignment manager opened into its action point.
class PLATFORM_EXPORT HDB_ASGN_READER {
public:
    explicit HDB_ASGN_READER(int flags) : m_flags(flags) {}
    void set_zsf(const std::string& settings_file) { m_zsf = settings_file; }
    // The registered action point of the open revision; one with a chip of the revision's name and the
    // device "AUTO" is registered when there is none. Null when no project is open.
    HDB_CMP_ACTION_PT_INSTANCE* read_cap_inst();

    int get_flags() const { return m_flags; }
    const std::string& get_zsf() const { return m_zsf; }

private:
    int m_flags;
    std::string m_zsf;
};
