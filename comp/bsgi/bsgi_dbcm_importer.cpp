#include "bsgi_dbcm_proxy_export.h"

#include "bsgi_internal.h"

#include "blockcfgbase/dbcm_db_manager.h"
#include "portmapbase/u2b2_port_map_db.h"

BSGI_DBCM_PROXY* BSGI_DBCM_PROXY::s_instance = nullptr;

BSGI_DBCM_PROXY::BSGI_DBCM_PROXY() {
    BSGI_CHECK(s_instance == nullptr, "s_instance == NULL");
    s_instance = this;
    // A failed check leaves no proxy behind.
    try {
        m_dbcm_db_manager = DBCM_DB_MANAGER::get_or_create_instance();
        BSGI_CHECK(m_dbcm_db_manager != nullptr, "m_dbcm_db_manager");
        m_dbcm_chip = m_dbcm_db_manager->read_chip();
        BSGI_CHECK(m_dbcm_chip != nullptr, "m_dbcm_chip");
        m_port_map_db = U2B2_PORT_MAP_DB::read_from_pdb();
        BSGI_CHECK(m_port_map_db != nullptr, "m_port_map_db != NULL");
    } catch (...) {
        s_instance = nullptr;
        throw;
    }
}

BSGI_DBCM_PROXY::~BSGI_DBCM_PROXY() {
    s_instance = nullptr;
}
