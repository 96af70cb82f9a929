// The block-configuration proxy: the block configuration model's database manager, the chip read from
// it and the port-map database of the current revision, for the passes that read the model. At most one
// exists (s_instance); it owns none of the three.
#pragma once

#include "blockimport_export.h"

class DBCM_CHIP;
class DBCM_DB_MANAGER;
class U2B2_PORT_MAP_DB;

class BLOCKIMPORT_EXPORT BSGI_DBCM_PROXY {
public:
    // Registers the proxy ("s_instance == NULL" when one exists), then takes the manager
    // ("m_dbcm_db_manager"), its chip ("m_dbcm_chip") and the port-map database ("m_port_map_db != NULL").
    BSGI_DBCM_PROXY();
    // Clears s_instance; deletes nothing.
    virtual ~BSGI_DBCM_PROXY();
    BSGI_DBCM_PROXY(const BSGI_DBCM_PROXY&) = delete;
    BSGI_DBCM_PROXY& operator=(const BSGI_DBCM_PROXY&) = delete;

    DBCM_DB_MANAGER* get_db_manager() const { return m_dbcm_db_manager; }
    DBCM_CHIP* get_chip() const { return m_dbcm_chip; }
    U2B2_PORT_MAP_DB* get_port_map_db() const { return m_port_map_db; }

    static BSGI_DBCM_PROXY* s_instance;

private:
    DBCM_DB_MANAGER* m_dbcm_db_manager = nullptr;
    DBCM_CHIP* m_dbcm_chip = nullptr;
    U2B2_PORT_MAP_DB* m_port_map_db = nullptr;
};
