// The block-configuration databases of the compile: the database manager (one per process, made by
// get_or_create_instance) and the configuration bundle that holds the port-map database (one per
// process, made by create_bundle). Both are made by the core placer for the families that keep them and
// written by the fitter's commit into the project's database folder.
#pragma once

#include "platform_export.h"

#include "portmapbase/u2b2_port_map_db.h"

#include "blockcfgbase/dbcm_model.h"

#include <memory>
#include <string>

class PLATFORM_EXPORT DBCM_DB_MANAGER {
public:
    // Null until made.
    static DBCM_DB_MANAGER* get_instance();
    static DBCM_DB_MANAGER* get_or_create_instance();
    static void destroy_instance();

    // Writes "<revision>.bcm" (the number of writes so far, one line); false when it cannot be written.
    bool write_bcm_db_manager(const std::string& revision);
    int get_write_count() const { return m_writes; }

    // The block configuration chip of the open project, which the project loader installs from the
    // project file's "block_configuration" section; null when no project is open or its file has no
    // such section.
    DBCM_CHIP* read_chip() const { return m_chip.get(); }
    // Replaces the chip (null clears it).
    void set_chip(std::unique_ptr<DBCM_CHIP> chip);

private:
    int m_writes = 0;
    std::unique_ptr<DBCM_CHIP> m_chip;
};

class PLATFORM_EXPORT DBCM_BUNDLE {
public:
    DBCM_BUNDLE();
    // Null only when a test took it away (set_port_map_db(nullptr)).
    U2B2_PORT_MAP_DB* get_port_map_db() const { return m_port_map_db.get(); }
    void set_port_map_db(std::unique_ptr<U2B2_PORT_MAP_DB> db) { m_port_map_db = std::move(db); }

private:
    std::unique_ptr<U2B2_PORT_MAP_DB> m_port_map_db;
};

class PLATFORM_EXPORT DBCM_BUNDLE_SINGLETON {
public:
    // Null until made and after destroy_instance.
    static DBCM_BUNDLE* get_bundle();
    static DBCM_BUNDLE* create_bundle();
    static void destroy_instance();
};
