#include "asmcc_rpi_export.h"

#include "asmcc_bitfield.h"
#include "asmcc_caddy_export.h"
#include "asmcc_pld_fcl_db_export.h"
#include "asmcc_small_util.h"
#include "atomnet/cdb_atom_node.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_dirt.h"
#include "gencore/gen_core.h"
#include "msgcore/msg_internal_error.h"
#include "netcore/dbs_translator.h"
#include "settingsfile/cfg_settings.h"

#include <string>
#include <vector>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asm_bypass_rpi_loading"};
} // namespace

namespace {

const char* const TAG = "ASMCC";

using asmcc_detail::first_integer;

// The table of a DIRT type under the registered root, its entries in order.
std::vector<const ASMDB_DIRT*> table_entries(const ASMDB_DIRT* table) {
    std::vector<const ASMDB_DIRT*> entries;
    table->get_children(entries);
    return entries;
}

} // namespace

// ---- ASMCC_RPI_BIT_DB_MODEL ----

ASMCC_RPI_BIT_DB_MODEL* ASMCC_RPI_BIT_DB_MODEL::m_instance = nullptr;

ASMCC_RPI_BIT_DB_MODEL::ASMCC_RPI_BIT_DB_MODEL() : m_auto_rpi_netlist(true) {
    ZEN_CHECK(m_instance == NULL, TAG);
    m_instance = this;
    try {
        load_rpi_bit_from_dirt();
    } catch (...) {
        m_instance = nullptr;
        throw;
    }
}

ASMCC_RPI_BIT_DB_MODEL::ASMCC_RPI_BIT_DB_MODEL(const ASMCC_RPI_BIT_DB_MODEL& other)
    : ASM_MODEL(other), m_bit_map(other.m_bit_map), m_auto_rpi_netlist(other.m_auto_rpi_netlist) {}

ASMCC_RPI_BIT_DB_MODEL& ASMCC_RPI_BIT_DB_MODEL::operator=(const ASMCC_RPI_BIT_DB_MODEL& other) {
    m_bit_map = other.m_bit_map;
    m_auto_rpi_netlist = other.m_auto_rpi_netlist;
    return *this;
}

ASMCC_RPI_BIT_DB_MODEL::~ASMCC_RPI_BIT_DB_MODEL() {
    if (m_instance == this)
        m_instance = nullptr;
}

bool ASMCC_RPI_BIT_DB_MODEL::is_auto_rpi_netlist_enabled() {
    return m_instance != nullptr && m_instance->m_auto_rpi_netlist;
}

unsigned int ASMCC_RPI_BIT_DB_MODEL::lookup_gid_for_rpi_bit(int address) const {
    auto found = m_bit_map.find(address);
    return found == m_bit_map.end() ? DEV_ILLEGAL_GLOBAL_ID : found->second;
}

void ASMCC_RPI_BIT_DB_MODEL::load_rpi_bit_from_dirt() {
    const ASMDB_DIRT* dirt = ASM_MODEL::s_dirt;
    ZEN_CHECK(dirt != NULL, TAG);
    const ASMDB_DIRT* rpi_bit_db_dirt = dirt->get_child(ASMDB_DIRT_TYPE(295));
    ZEN_CHECK(rpi_bit_db_dirt != NULL, TAG);
    for (const ASMDB_DIRT* rpi_bit_db_entry : table_entries(rpi_bit_db_dirt)) {
        ZEN_CHECK(rpi_bit_db_entry != NULL, TAG);
        const ASMDB_DIRT* dirt_entry = rpi_bit_db_entry->get_child(ASMDB_DIRT_TYPE(296));
        ZEN_CHECK(dirt_entry != NULL, TAG);
        const auto gid = static_cast<unsigned int>(first_integer(dirt_entry));
        dirt_entry = rpi_bit_db_entry->get_child(ASMDB_DIRT_TYPE(297));
        ZEN_CHECK(dirt_entry != NULL, TAG);
        m_bit_map[static_cast<int>(first_integer(dirt_entry))] = gid;
    }
}

void ASMCC_RPI_BIT_DB_MODEL::extract_rpi_bits_to_caddy_shack(ASM_BITFIELD* bitfield,
                                                             ASMCC_CADDY_SHACK_BASE* shack) {
    ASMCC_CADDY_SHACK_BASE* caddy_shack = shack;
    ZEN_CHECK(caddy_shack, TAG);
    std::map<CDB_ATOM_NODE*, ASMCC_ATOM_CADDY*> caddies;
    caddy_shack->get_bcm_atom_caddy_map(caddies);
    ASMCC_PLD_FCL_DB_MODEL* pld_fcl_model = ASMCC_PLD_FCL_DB_MODEL::get_instance();
    ZEN_CHECK(pld_fcl_model, TAG);
    for (const auto& bit : m_bit_map) {
        const bool value = bitfield->get_bit(bit.first);
        const unsigned int gid = bit.second;
        if (!pld_fcl_model->fcl_signal_entry_exists(gid))
            continue;
        const ASMCC_PLD_FCL_ENTRY entry = pld_fcl_model->look_up_fcl_signal_entry(gid);
        ASMDB_BLOCK_SIGNAL_SETTING setting;
        setting.dest_signal_portname =
            stl_sprintf("%s[%d]", entry.get_portname().c_str(), entry.get_bus_index());
        setting.value = value;
        setting.signal_data_type = ASMDB_BLOCK_SIGNAL_POLARITY_DATA;
        CDB_ATOM_NODE* atom = pld_fcl_model->get_bvp_bcm_atom(entry.get_uid());
        if (atom == nullptr || !atom->is_bcm())
            continue;
        if (!pld_fcl_model->is_pld_port_connected_in_netlist(gid))
            pld_fcl_model->tieoff_pld_port_in_netlist(gid, true);
        auto caddy = caddies.find(atom);
        // A block-configuration atom without a caddy has nowhere to keep the setting.
        if (caddy == caddies.end() || caddy->second == nullptr)
            MSG_INTERNAL_ERROR::report("caddy != NULL", TAG, __FILE__, __LINE__);
        caddy->second->cache_signal_polarity_setting_for_atom(setting);
    }
}

// ---- ASMCC_RPI_CACHE_MODEL ----

ASMCC_RPI_CACHE_MODEL* ASMCC_RPI_CACHE_MODEL::m_instance = nullptr;

ASMCC_RPI_CACHE_MODEL::ASMCC_RPI_CACHE_MODEL() {
    ZEN_CHECK(m_instance == NULL, TAG);
    m_instance = this;
    if (cfg_is_on("asm_bypass_rpi_loading", false))
        return;
    try {
        load_rpi_cache_from_dirt();
    } catch (...) {
        m_instance = nullptr;
        throw;
    }
}

ASMCC_RPI_CACHE_MODEL::ASMCC_RPI_CACHE_MODEL(const ASMCC_RPI_CACHE_MODEL& other)
    : ASM_MODEL(other), m_cache(other.m_cache) {}

ASMCC_RPI_CACHE_MODEL& ASMCC_RPI_CACHE_MODEL::operator=(const ASMCC_RPI_CACHE_MODEL& other) {
    m_cache = other.m_cache;
    return *this;
}

ASMCC_RPI_CACHE_MODEL::~ASMCC_RPI_CACHE_MODEL() {
    if (m_instance == this)
        m_instance = nullptr;
}

void ASMCC_RPI_CACHE_MODEL::load_rpi_cache_from_dirt() {
    const ASMDB_DIRT* dirt = ASM_MODEL::s_dirt;
    ZEN_CHECK(dirt != NULL, TAG);
    const ASMDB_DIRT* rpi_cache = dirt->get_child(ASMDB_DIRT_TYPE(50));
    ZEN_CHECK(rpi_cache != NULL, TAG);
    const std::vector<const ASMDB_DIRT*> entries = table_entries(rpi_cache);
    DBS_TRANSLATOR translator;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ASMDB_DIRT* rpi_cache_entry = entries[i];
        ZEN_CHECK(rpi_cache_entry != NULL, TAG);
        const ASMDB_DIRT* rpi_atom_type_dirt = rpi_cache_entry->get_child(ASMDB_DIRT_TYPE(51));
        ZEN_CHECK(rpi_atom_type_dirt != NULL, TAG);
        const ASMDB_DIRT* rpi_port_type_dirt = rpi_cache_entry->get_child(ASMDB_DIRT_TYPE(52));
        ZEN_CHECK(rpi_port_type_dirt != NULL, TAG);
        const ASMDB_DIRT* rpi_port_bus_index = rpi_cache_entry->get_child(ASMDB_DIRT_TYPE(53));
        ZEN_CHECK(rpi_port_bus_index != NULL, TAG);
        const char* atom_type_str = rpi_atom_type_dirt->get_string().c_str();
        const char* port_type_str = rpi_port_type_dirt->get_string().c_str();
        ZEN_CHECK(translator.exists_input_port_type_by_string(port_type_str), TAG);
        ZEN_CHECK(translator.exists_atom_type_by_string(atom_type_str), TAG);
        m_cache[static_cast<int>(i)] = ENTRY{translator.get_atom_type_by_string(atom_type_str),
                                             translator.get_input_port_type_by_string(port_type_str),
                                             static_cast<int>(first_integer(rpi_port_bus_index))};
    }
}

void ASMCC_RPI_CACHE_MODEL::find_rpi_cache_entry(int position, CDB_ATOM_TYPE& atom_type,
                                                 DB_INPUT_PORT_TYPE& port_type, int& bus_index) const {
    auto found = m_cache.find(position);
    if (found == m_cache.end())
        MSG_INTERNAL_ERROR::report("Missing rpi cache index", TAG, __FILE__, __LINE__);
    atom_type = found->second.atom_type;
    port_type = found->second.port_type;
    bus_index = found->second.bus_index;
}

// ---- ASM_SIMPLE_RPI_ARCH_GROUP ----

ASM_SIMPLE_RPI_ARCH_GROUP::ASM_SIMPLE_RPI_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* asmdb_arch_group)
    : ASM_ARCH_GROUP(asmdb_arch_group), m_atom_type(CDB_ATOM_TYPE_INVALID),
      m_port_type(DB_MAX_INPUT_PORT_TYPE), m_bus_index(0) {
    ZEN_CHECK(ASMCC_RPI_CACHE_MODEL::get_instance() != NULL, TAG);
    ASMCC_RPI_CACHE_MODEL::get_instance()->find_rpi_cache_entry(
        static_cast<int>(asmdb_arch_group->get_index()), m_atom_type, m_port_type, m_bus_index);
}

void ASM_SIMPLE_RPI_ARCH_GROUP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (ASM_MODEL::s_atom_block_type != m_asmdb_arch_group->get_block_type() ||
        atom->get_atom_type() != m_atom_type)
        return;
    const CDB_ATOM_ITERM* iterm =
        atom->get_input_term_by_type(m_port_type, static_cast<unsigned short>(m_bus_index));
    if (iterm == nullptr || !iterm->is_connected())
        return;
    const bool value =
        iterm->is_vcc_or_gnd() ? iterm->is_vcc() != atom->is_active_high(m_port_type) : iterm->is_inverted();
    mux_select(static_cast<ulong32>(ASM_MODEL::s_atom_asm_index), value ? 1 : 0, streams);
}

ASM_ARCH_GROUP* asmcc_search_for_rpi_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                 const CDB_CHIP_DB_ENTRY*, const FIO_PATH*) {
    if (arch_group == nullptr || static_cast<int>(arch_group->get_type()) != 2754)
        return nullptr;
    return new ASM_SIMPLE_RPI_ARCH_GROUP(arch_group);
}
