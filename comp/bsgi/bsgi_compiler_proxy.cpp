#include "bsgi_compiler_proxy_export.h"
#include "bsgi_dbcm_proxy_export.h"

#include "bsg_netlist_export.h"
#include "bsgi_die_graph_export.h"
#include "bsgi_internal.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "blockcfgbase/dbcm_model.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_pad_info.h"
#include "devicectl/dmgr_utility.h"
#include "diegraph/dkrn_die_info.h"
#include "gencore/gen_profile.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_section.h"
#include "memcore/mem_core.h"
#include "primitiveinfo/wys_info.h"

namespace {

// The library's memory-tracking tag.
const MEM_INITIALIZER s_mem_initializer("BSGI");

// Compile status 14: the fit finished successfully, so the block-configuration data exist.
constexpr int BCM_DATA_COMPILE_STATUS = 14;

HDB_CMP_ACTION_PT_INSTANCE* current_cap() {
    BSGI_CHECK(hdb_get_current_name_mgr() != nullptr, "hdb_mgr");
    HDB_CMP_ACTION_PT_INSTANCE* cap = HDB_NAME_MGR::get_cap();
    BSGI_CHECK(cap != nullptr, "cap_inst != NULL");
    return cap;
}

DEV_DEVICE* current_device() {
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    BSGI_CHECK(device != nullptr, "device != NULL");
    return device;
}

DKRN_DIE_INFO* krn_die_info() {
    BSGI_CHECK(BSGI_DEV_PROXY::s_instance != nullptr, "s_instance");
    DEV_DIE_INFO* die_info = BSGI_DEV_PROXY::s_instance->get_die_info();
    BSGI_CHECK(die_info != nullptr, "die_info");
    DKRN_DIE_INFO* dkrn_die_info = die_info->get_krn_die_info();
    BSGI_CHECK(dkrn_die_info != nullptr, "dkrn_die_info");
    return dkrn_die_info;
}

// A hierarchical path in the compiler's form, where ":" ends an entity name: the atom netlist's paths
// ("top|u1|q") begin with the top entity, which becomes "top:u1|q". A path that already names an entity,
// or has one level only, is kept.
std::string compiler_path(std::string path) {
    const std::size_t bar = path.find('|');
    if (bar != std::string::npos && path.find(':') == std::string::npos)
        path[bar] = ':';
    return path;
}

// The library's compiler proxy: the chip entry of the open compile action point.
class BSGI_COMPILER_PROXY_IMPL : public BSGI_COMPILER_PROXY {
public:
    DEV_FAMILY_ENUM get_internal_family() override {
        return m_chip_db_entry->get_internal_family_view()->get_internal_family_enum();
    }
    DEV_FAMILY_ENUM get_base_family() override { return m_chip_db_entry->get_base_family_enum(); }
    BSGI_ATOM_NAME_PROXY& get_atom_name_proxy() override { return m_name_proxy; }
    CDB_CHIP_DB_ENTRY* get_chip_db_entry() override { return m_chip_db_entry; }

    std::string get_design_name() override {
        const HDB_CHIP* hdb_chip = m_chip_db_entry->get_chip();
        BSGI_CHECK(hdb_chip != nullptr, "hdb_chip != NULL");
        return hdb_chip->get_name();
    }

    bool bcm_data_available() override { return current_cap()->test_compile_status(BCM_DATA_COMPILE_STATUS); }

    std::string get_user_location_string(const CDB_ATOM_NODE* atom) override {
        std::string location;
        if (!bcm_data_available())
            return location;
        DEV_DEVICE* device = current_device();
        BSGI_CHECK(device->get_basic_info() != nullptr, "basic_info != NULL");
        const DEV_DIE_INFO* die_info = device->get_die_info();
        BSGI_CHECK(die_info != nullptr, "m_die_info != NULL");
        location = die_info->get_location_name(atom->get_location_index());
        return location;
    }

    void set_chip_db_entry(CDB_CHIP_DB_ENTRY* chip) { m_chip_db_entry = chip; }

private:
    CDB_CHIP_DB_ENTRY* m_chip_db_entry = nullptr;
    BSGI_ATOM_HDB_NAME_PROXY m_name_proxy;
    BSGI_DEV_PROXY m_dev_proxy;
};

} // namespace

// ---- names ----

BSGI_ATOM_NAME_PROXY::~BSGI_ATOM_NAME_PROXY() = default;

std::string BSGI_ATOM_NAME_PROXY::get_atom_type_name(const CDB_ATOM_NODE* atom) {
    return WYS_INFO::get_wysiwyg_string_name(atom->get_primitive_type(),
                                             BSGI_COMPILER_PROXY::get_instance()->get_internal_family());
}

std::string BSGI_ATOM_HDB_NAME_PROXY::get_atom_name(const CDB_ATOM_NODE* atom) {
    return compiler_path(atom->get_string_hpath());
}

std::string BSGI_ATOM_HDB_NAME_PROXY::get_atom_short_name(const CDB_ATOM_NODE* atom) {
    const HDB_INSTANCE_NAME* name = atom->get_instance_name();
    return name != nullptr ? name->get_short_hpath(0) : atom->get_name();
}

std::string BSGI_ATOM_HDB_NAME_PROXY::get_oterm_name(const CDB_ATOM_OTERM* oterm) {
    std::string name = compiler_path(oterm->get_string_hpath());
    const CDB_ATOM_NODE* atom = oterm->get_my_node();
    if (atom == nullptr || atom->get_number_of_oterms() < 2 ||
        oterm->get_string_hpath() != atom->get_string_hpath())
        return name;
    return name + "~" + bsgi_lower_case(atom->get_port_name(oterm->get_port_type())) + "[" +
           std::to_string(oterm->get_literal_index()) + "]";
}

// ---- the device proxy ----

BSGI_DEV_PROXY* BSGI_DEV_PROXY::s_instance = nullptr;

BSGI_DKRN_ROUTE_PROXY::BSGI_DKRN_ROUTE_PROXY() {
    GEN_PROFILER profile("BSGI", "BSGI_DKRN_ROUTE_PROXY()", 0x7fffffff, nullptr);
    m_fanin_map = get_route_info()->get_route_fanin_map();
}

BSGI_DKRN_ROUTE_PROXY::~BSGI_DKRN_ROUTE_PROXY() = default;

BSGI_DEV_PROXY::BSGI_DEV_PROXY() {
    BSGI_CHECK(s_instance == nullptr, "s_instance == NULL");
    s_instance = this;
    // A failed check leaves no device proxy behind.
    try {
        m_die_info = current_device()->get_die_info();
        BSGI_CHECK(m_die_info != nullptr, "m_die_info != NULL");
        BSGI_CHECK(m_die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE),
                   "m_die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE)");
        m_placement_proxy = new BSGI_DKRN_PLACEMENT_PROXY();
        m_route_proxy = new BSGI_DKRN_ROUTE_PROXY();
        m_re_portmap_cache = new BSGI_RE_PORTMAP_CACHE();
    } catch (...) {
        delete m_route_proxy;
        delete m_placement_proxy;
        s_instance = nullptr;
        throw;
    }
}

BSGI_DEV_PROXY::~BSGI_DEV_PROXY() {
    delete m_re_portmap_cache;
    delete m_route_proxy;
    delete m_placement_proxy;
    s_instance = nullptr;
}

// ---- the compiler proxy ----

BSGI_COMPILER_PROXY* BSGI_COMPILER_PROXY::s_instance = nullptr;

BSGI_COMPILER_PROXY::BSGI_COMPILER_PROXY() {
    BSGI_CHECK(s_instance == nullptr, "s_instance == NULL");
    s_instance = this;
}

BSGI_COMPILER_PROXY::~BSGI_COMPILER_PROXY() noexcept(false) {
    BSGI_CHECK(s_instance != nullptr, "s_instance != NULL");
    s_instance = nullptr;
}

std::string BSGI_COMPILER_PROXY::get_user_location_string(const CDB_ATOM_NODE*) {
    return "";
}

bool BSGI_COMPILER_PROXY::bcm_data_available() {
    return false;
}

BSGI_COMPILER_PROXY* BSGI_COMPILER_PROXY::get_instance() {
    BSGI_CHECK(s_instance != nullptr, "s_instance != NULL");
    return s_instance;
}

void bsgi_init_project() {
    HDB_CMP_ACTION_PT_INSTANCE* cap = current_cap();
    CDB_DB_ENTRIES* db_entries = CDB_CMP_ENTRY::get_db_entries_no_update(cap);
    BSGI_CHECK(db_entries != nullptr, "db_entries != NULL");
    CDB_CHIP_DB_ENTRY* chip = db_entries->get_chip_db_entry(0);
    BSGI_CHECK(chip != nullptr, "chip != NULL");
    auto* proxy = new BSGI_COMPILER_PROXY_IMPL();
    proxy->set_chip_db_entry(chip);
}

void bsgi_unload_project() {
    BSGI_CHECK(BSGI_COMPILER_PROXY::s_instance != nullptr, "s_instance != NULL");
    delete BSGI_COMPILER_PROXY::s_instance;
}

// ---- shared lookups ----

BSGI_ATOM_ID_ATOM_NODE_MAP::BSGI_ATOM_ID_ATOM_NODE_MAP() {
    BSGI_CHECK(BSGI_COMPILER_PROXY::s_instance != nullptr, "s_instance != NULL");
    const CDB_ATOM_NETLIST* netlist =
        BSGI_COMPILER_PROXY::s_instance->get_chip_db_entry()->get_atom_netlist();
    if (netlist == nullptr)
        return;
    m_id_node_map.reserve(netlist->get_node_list().size());
    for (CDB_ATOM_NODE* atom : netlist->get_node_list())
        if (atom != nullptr)
            m_id_node_map[static_cast<int>(atom->get_id())] = atom;
}

BSGI_ATOM_ID_ATOM_NODE_MAP::~BSGI_ATOM_ID_ATOM_NODE_MAP() = default;

CDB_ATOM_NODE* BSGI_ATOM_ID_ATOM_NODE_MAP::get_atom(int id) const {
    auto found = m_id_node_map.find(id);
    BSGI_CHECK(found != m_id_node_map.end(), "m_id_node_map.find(id) != m_id_node_map.end()");
    return found->second;
}

BSGI_ATOM_NETLIST_ADAPTER::~BSGI_ATOM_NETLIST_ADAPTER() = default;

BSG_NODE* BSGI_ATOM_NETLIST_ADAPTER::get_node_of_atom(const CDB_ATOM_NODE* atom) const {
    BSG_NODE* node = m_netlist->lookup_node(
        BSGI_COMPILER_PROXY::get_instance()->get_atom_name_proxy().get_atom_name(atom));
    BSGI_CHECK(node != nullptr, "node");
    return node;
}

BSG_PORT* BSGI_ATOM_NETLIST_ADAPTER::find_port_by_property(BSG_NODE* node, int value, unsigned bus_index,
                                                           const std::string& key) {
    BSG_PORT* found_port = nullptr;
    for (BSG_PORT* port : node->get_ports()) {
        BSG_PROPERTY_SET* properties = port->get_properties();
        if (properties->has_int_key(key) && properties->get_int(key) == value &&
            static_cast<unsigned>(port->get_bus_index()) == bus_index) {
            found_port = port;
            break;
        }
    }
    BSGI_CHECK(found_port != nullptr, "found_port");
    return found_port;
}

BSG_PORT* BSGI_ATOM_NETLIST_ADAPTER::get_port_of_iterm(const CDB_ATOM_ITERM* iterm) const {
    BSGI_CHECK(iterm != nullptr, "iterm");
    BSGI_CHECK(iterm->get_my_node() != nullptr, "atom");
    return find_port_by_property(get_node_of_atom(iterm->get_my_node()),
                                 static_cast<int>(iterm->get_any_usage_as()), iterm->get_literal_index(),
                                 "db_input_port_type");
}

BSG_PORT* BSGI_ATOM_NETLIST_ADAPTER::get_port_of_oterm(const CDB_ATOM_OTERM* oterm) const {
    BSGI_CHECK(oterm != nullptr, "oterm");
    BSGI_CHECK(oterm->get_my_node() != nullptr, "atom");
    return find_port_by_property(get_node_of_atom(oterm->get_my_node()),
                                 static_cast<int>(oterm->get_any_usage_as()), oterm->get_literal_index(),
                                 "db_output_port_type");
}

const DEV_PAD* get_pad_of_atom(const CDB_ATOM_NODE* atom) {
    BSGI_CHECK(atom->is_io_pad(), "atom->is_io_pad()");
    const ulong32 gid = atom->get_location_index();
    BSGI_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    const DEV_PAD_INFO* pad_info = current_device()->get_pad_info();
    BSGI_CHECK(pad_info != nullptr, "pad_info != NULL");
    const DEV_PAD* pad = pad_info->get_pad_by_global_id(gid);
    BSGI_CHECK(pad != nullptr, "pad != NULL");
    return pad;
}

DKRN_ROUTE_INFO* get_route_info() {
    DKRN_ROUTE_INFO* route_info = krn_die_info()->get_route_info();
    BSGI_CHECK(route_info != nullptr, "route_info");
    return route_info;
}

DKRN_PLACE_INFO* get_place_info() {
    DKRN_PLACE_INFO* place_info = krn_die_info()->get_place_info();
    BSGI_CHECK(place_info != nullptr, "place_info");
    return place_info;
}

const DBCM_INTENT_INSTANCE* get_dbcm_instance_at(ulong32 location_id) {
    BSGI_CHECK(BSGI_DEV_PROXY::s_instance != nullptr, "s_instance");
    const DKRN_PLACE_INFO* place_info = get_place_info();
    BSGI_CHECK(location_id != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    const DKRN_PLACE_BLOCK* block = place_info->get_place_block(location_id);
    BSGI_CHECK(block != nullptr, "place_block");
    while (block->get_container() != nullptr)
        block = block->get_container();
    const int x = block->get_x(), y = block->get_y(), z = block->get_z();
    BSGI_CHECK(BSGI_DBCM_PROXY::s_instance != nullptr, "s_instance");
    return BSGI_DBCM_PROXY::s_instance->get_chip()->get_device()->get_instance(x, y, z);
}
