#include "asmdbg_debug_env.h"

#include "asmdbg_common.h"
#include "asmdbg_debug_flow.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "hierbase/hdb_section.h"

ASMDBG_DEBUG_ENV* ASMDBG_DEBUG_ENV::instance() {
    static ASMDBG_DEBUG_ENV* s_instance = new ASMDBG_DEBUG_ENV;
    ASMDBG_CHECK(s_instance != NULL);
    return s_instance;
}

void ASMDBG_DEBUG_ENV::add_flow(ASMDBG_DEBUG_FLOW* flow) {
    m_flows.emplace_back(flow);
}

void ASMDBG_DEBUG_ENV::set_output_path(CMP_FACADE* facade, CDB_CHIP_DB_ENTRY* chip_entry) {
    HDB_CHIP* hdb_chip = chip_entry != nullptr ? chip_entry->get_chip() : nullptr;
    ASMDBG_CHECK(hdb_chip != NULL);
    FIO_PATH path = facade->get_output_path();
    path.base(hdb_chip->get_name());
    m_output_path = path;
}
