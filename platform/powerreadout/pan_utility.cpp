#include "powerreadout/pan_utility.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "powerutil/putil_sa_data.h"
#include "standin/standin_reset.h"

namespace {

PAN_UTILITY* g_instance = nullptr;

} // namespace

PAN_UTILITY* PAN_UTILITY::get_instance() {
    if (g_instance == nullptr)
        g_instance = new PAN_UTILITY;
    return g_instance;
}

void PAN_UTILITY::destroy_instance() {
    delete g_instance;
    g_instance = nullptr;
}

bool PAN_UTILITY::has_instance() {
    return g_instance != nullptr;
}

PAN_UTILITY::~PAN_UTILITY() {
    delete m_sa_data;
}

void PAN_UTILITY::initialize_for_pdc(CMP_FACADE* cmp) {
    m_cmp = cmp;
}

bool PAN_UTILITY::load_sa_data(bool, bool, bool) {
    delete m_sa_data;
    m_sa_data = nullptr;
    CDB_CHIP_DB_ENTRY* chip = m_cmp == nullptr ? nullptr : m_cmp->get_chip_entry();
    const CDB_ATOM_NETLIST* netlist = chip == nullptr ? nullptr : chip->get_atom_netlist();
    if (netlist == nullptr)
        return false;
    m_sa_data = new PUTIL_SA_DATA;
    m_sa_data->set_netlist_signal_data(*netlist, PUTIL_SA_DATA::DEFAULT_TOGGLE_RATE,
                                       PUTIL_SA_DATA::DEFAULT_STATIC_PROBABILITY);
    return true;
}

PUTIL_SA_DATA* PAN_UTILITY::get_sa_data() {
    PUTIL_SA_DATA* data = m_sa_data;
    m_sa_data = nullptr;
    return data;
}

void PAN_UTILITY::create_and_store_files_read_panel() {}

namespace {

const bool s_reset_registered =
    standin_register_reset("powerreadout.pan_utility", [] { PAN_UTILITY::destroy_instance(); });

} // namespace
