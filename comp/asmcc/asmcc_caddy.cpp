#include "asmcc_caddy_export.h"

#include "asmcc_bitfield.h"
#include "asmcc_netlist_faq.h"
#include "asmcc_rpi_export.h"
#include "asmcc_small_util.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_translator.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_instance_name.h"
#include "imagebits/pgmio_bitfield.h"
#include "msgcore/msg_internal_error.h"
#include "netcore/dbs_translator.h"
#include "primitiveinfo/wys_info.h"
#include "routenet/cdb_re_netlist.h"
#include "ztl_bool_vector_sys.h"
#include "ztl_enum_sys.h"

#include <string>

namespace {

const char* const TAG = "ASMCC";

} // namespace

ASMCC_NETLIST_FAQ* ASMCC_ATOM_CADDY::s_netlist_faq = nullptr;

namespace {

const ulong32 NO_INDEX = 0xFFFFFFFFul;
using asmcc_detail::drive_constant;

[[noreturn]] void report_text(const std::string& text, int line) {
    MSG_INTERNAL_ERROR::report(text.c_str(), TAG, __FILE__, line);
}

bool routing_data_in_source() {
    return ASMCC_ATOM_CADDY::s_netlist_faq != nullptr &&
           ASMCC_ATOM_CADDY::s_netlist_faq->source_netlist_contains_routing_data();
}

} // namespace

ASMCC_ATOM_CADDY::ASMCC_ATOM_CADDY(ulong32 num_bits, bool flag, CDB_ATOM_NODE* target_atom,
                                   ulong32 block_index, ASMDB_SETTING_STREAMS& streams, CGA_INTERFACE* cga,
                                   ASMCC_NETLIST_FAQ* netlist_faq, const ASMDB_BLOCK_INFO* block_info,
                                   ASMCC_CADDY_SHACK_BASE* shack, ASM_BITFIELD* fullchip_bitfield)
    : m_block_buffer(nullptr), m_target_atom(target_atom), m_registered_oterm_list(nullptr),
      m_block_bit_to_trellan_bit_map(nullptr), m_block_info(block_info), m_block_index(block_index) {
    if (s_netlist_faq == nullptr)
        s_netlist_faq = netlist_faq;
    else
        ZEN_CHECK(s_netlist_faq == netlist_faq, TAG);
    m_block_buffer = new ASM_BITFIELD(num_bits, 0, 0, 0, flag, "ASM block buffer");
    if (block_info != nullptr) {
        m_block_bit_to_trellan_bit_map = block_info->get_block_bit_to_trellan_bit_map();
        if (!block_info->get_trellan_data_buffer_map().empty()) {
            ZEN_CHECK(m_block_bit_to_trellan_bit_map != NULL, TAG);
            for (const auto& buffer : block_info->get_trellan_data_buffer_map())
                m_trellan_data_buffers[buffer.first] =
                    new ASM_BITFIELD(16 * buffer.second, 0, 0, 0, flag, buffer.first.c_str());
        } else {
            ZEN_CHECK(m_block_bit_to_trellan_bit_map == NULL, TAG);
        }
        const auto* exported = block_info->get_exported_port_map();
        if (exported != nullptr && !exported->empty())
            shack->register_exporting_caddy(target_atom, this);
    }
    if (target_atom->has_no_bits())
        return;
    std::vector<ASMDB_BLOCK_PARAMETER_SETTING>& params = streams.get_block_parameter_settings();
    while (!params.empty()) {
        const ASMDB_BLOCK_PARAMETER_SETTING setting = params.back();
        params.pop_back();
        apply_param_setting_to_atom(target_atom, setting, cga);
    }
    std::vector<DB_BIT_SETTING> block_bits;
    for (const ASMDB_BLOCK_BIT_SETTING& bit : streams.get_block_bit_settings())
        block_bits.push_back(DB_BIT_SETTING{bit.block_bit_address, bit.value});
    set_bits(block_bits, true);
    const bool deferred = netlist_faq != nullptr && netlist_faq->generate_netlist_with_prewired_periphery() &&
                          !netlist_faq->prewiring_has_completed();
    std::vector<ASMDB_BLOCK_SIGNAL_SETTING>& signals = streams.get_block_signal_settings();
    while (!signals.empty()) {
        const ASMDB_BLOCK_SIGNAL_SETTING setting = signals.back();
        signals.pop_back();
        if (setting.signal_data_type == ASMDB_BLOCK_SIGNAL_CONFIG_DATA) {
            if (deferred)
                m_cached_signal_config_queue.push_back(setting);
            else
                apply_signal_config_setting_to_atom(target_atom, setting, true, shack, fullchip_bitfield);
        } else if (setting.signal_data_type == ASMDB_BLOCK_SIGNAL_POLARITY_DATA) {
            m_cached_signal_polarity_queue.push_back(setting);
        } else {
            MSG_INTERNAL_ERROR::report("Unexpected data type", TAG, __FILE__, __LINE__);
        }
    }
}

// ---- ASMCC_ATOM_CADDY ----

ASMCC_ATOM_CADDY::ASMCC_ATOM_CADDY(ulong32 num_bits, bool flag, CDB_ATOM_NODE* target_atom,
                                   ulong32 block_index, std::vector<DB_BIT_SETTING>& bits)
    : m_block_buffer(new ASM_BITFIELD(num_bits, 0, 0, 0, flag, "ASM block buffer")),
      m_target_atom(target_atom), m_registered_oterm_list(nullptr), m_block_bit_to_trellan_bit_map(nullptr),
      m_block_info(nullptr), m_block_index(block_index) {
    if (num_bits != 0)
        m_block_buffer->silent_set_bits(bits);
}

ASMCC_ATOM_CADDY::~ASMCC_ATOM_CADDY() {
    delete m_block_buffer;
    delete m_registered_oterm_list;
    for (auto& entry : m_trellan_data_buffers)
        delete entry.second;
}

void ASMCC_ATOM_CADDY::set_bits(std::vector<DB_BIT_SETTING>& bits, bool silent) {
    if (m_block_bit_to_trellan_bit_map != nullptr) {
        for (const DB_BIT_SETTING& bit : bits) {
            auto trellan = m_block_bit_to_trellan_bit_map->find(static_cast<int>(bit.addr));
            if (trellan == m_block_bit_to_trellan_bit_map->end())
                continue;
            auto buffer = m_trellan_data_buffers.find(trellan->second.buffer_name);
            if (buffer == m_trellan_data_buffers.end())
                MSG_INTERNAL_ERROR::report("Data buffer not found", TAG, __FILE__, __LINE__);
            std::vector<DB_BIT_SETTING> one_bit{{trellan->second.bit_address, bit.value}};
            if (silent)
                buffer->second->silent_set_bits(one_bit);
            else
                buffer->second->set_bits(one_bit);
        }
    }
    // A caddy without target atom is taken as one that carries bits.
    if (m_target_atom != nullptr && m_target_atom->has_no_bits()) {
        std::vector<DB_BIT_SETTING>().swap(bits);
        return;
    }
    if (silent)
        m_block_buffer->silent_set_bits(bits);
    else
        m_block_buffer->set_bits(bits);
}

// ---- ASMCC_CADDY_SHACK_BASE ----

ASMCC_CADDY_SHACK_BASE::ASMCC_CADDY_SHACK_BASE() : m_modified_by_xml_flow(false) {
    ASM_MODEL::s_caddy_shack = this;
}

ASMCC_CADDY_SHACK_BASE::~ASMCC_CADDY_SHACK_BASE() {
    for (auto& entry : m_block_caddy_map) {
        CADDY_MAP* caddy_map = entry.second;
        if (caddy_map == nullptr)
            continue;
        for (auto& caddy : *caddy_map)
            delete caddy.second;
        delete caddy_map;
    }
}

void ASMCC_CADDY_SHACK_BASE::set_bits(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index,
                                      std::vector<DB_BIT_SETTING>& bits, bool silent, bool quiet) {
    auto iter = m_block_caddy_map.find(type);
    if (iter == m_block_caddy_map.end() || iter->second == nullptr) {
        if (quiet)
            return;
        const std::string text = "Block type not found: " + asmdb_get_debug_string(type);
        MSG_INTERNAL_ERROR::report(text.c_str(), TAG, __FILE__, __LINE__);
    }
    auto iter2 = iter->second->find(index);
    if (iter2 == iter->second->end() || iter2->second == nullptr) {
        if (quiet)
            return;
        const std::string text = "Block not found: " + asmdb_get_debug_string(type);
        MSG_INTERNAL_ERROR::report(text.c_str(), TAG, __FILE__, __LINE__);
    }
    iter2->second->set_bits(bits, silent);
}

CDB_ATOM_NODE* ASMCC_CADDY_SHACK_BASE::get_target_atom(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index,
                                                       bool quiet) {
    ASMCC_ATOM_CADDY* caddy = find_caddy(type, index);
    if (caddy != nullptr && caddy->get_target_atom() != nullptr)
        return caddy->get_target_atom();
    if (quiet)
        return nullptr;
    const std::string text = "Atom not found for block type: " + asmdb_get_debug_string(type) + " at index " +
                             std::to_string(static_cast<int>(index));
    MSG_INTERNAL_ERROR::report(text.c_str(), TAG, __FILE__, __LINE__);
}

ASMCC_ATOM_CADDY* ASMCC_CADDY_SHACK_BASE::find_caddy(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index) const {
    auto iter = m_block_caddy_map.find(type);
    if (iter == m_block_caddy_map.end() || iter->second == nullptr)
        return nullptr;
    auto iter2 = iter->second->find(index);
    return iter2 == iter->second->end() ? nullptr : iter2->second;
}

// ---- ASMCC_ATOM_CADDY: registered outputs and queued signals ----

void ASMCC_ATOM_CADDY::create_registered_oterm_list() {
    ZEN_CHECK(m_registered_oterm_list == NULL, TAG);
    m_registered_oterm_list = new std::vector<CDB_ATOM_OTERM*>;
}

void ASMCC_ATOM_CADDY::add_oterm_to_registered_list(CDB_ATOM_OTERM* oterm) {
    ZEN_CHECK(m_registered_oterm_list != NULL, TAG);
    m_registered_oterm_list->push_back(oterm);
}

void ASMCC_ATOM_CADDY::cache_signal_polarity_setting_for_atom(const ASMDB_BLOCK_SIGNAL_SETTING& setting) {
    m_cached_signal_polarity_queue.push_back(setting);
}

void ASMCC_ATOM_CADDY::download_cached_signal_config_defaults_to_atom(const ASMCC_CADDY_SHACK_BASE* shack,
                                                                      ASM_BITFIELD* fullchip_bitfield) {
    while (!m_cached_signal_config_queue.empty()) {
        const ASMDB_BLOCK_SIGNAL_SETTING setting = m_cached_signal_config_queue.back();
        m_cached_signal_config_queue.pop_back();
        apply_signal_config_setting_to_atom(m_target_atom, setting, true, shack, fullchip_bitfield);
    }
}

void ASMCC_ATOM_CADDY::download_cached_signal_polarity_data_to_atom() {
    for (const ASMDB_BLOCK_SIGNAL_SETTING& setting : m_cached_signal_polarity_queue)
        apply_signal_polarity_setting_to_atom(m_target_atom, setting);
    std::vector<ASMDB_BLOCK_SIGNAL_SETTING>().swap(m_cached_signal_polarity_queue);
}

bool ASMCC_ATOM_CADDY::check_block_settings_bypass(ASMDB_ARCH_GROUP_BLOCK_TYPE type) {
    return s_block_bypass_settings_map.count(type) != 0;
}

void ASMCC_ATOM_CADDY::add_block_to_settings_bypass(ASMDB_ARCH_GROUP_BLOCK_TYPE type) {
    s_block_bypass_settings_map[type] = true;
}

void ASMCC_ATOM_CADDY::apply_param_setting_to_atom(CDB_ATOM_NODE* atom,
                                                   const ASMDB_BLOCK_PARAMETER_SETTING& setting,
                                                   CGA_INTERFACE* cga) {
    if (check_block_settings_bypass(setting.block_type))
        return;
    ZEN_CHECK(cga != NULL, TAG);
    if (setting.param_kind == 0) {
        ZTL_BOOL_VECTOR bits;
        if (!cga->get_bitvec_data(atom, CGA_BITVEC_DATA_ENUM(setting.setting_id), &bits))
            MSG_INTERNAL_ERROR::report("Illegal access", TAG, __FILE__, __LINE__);
        if (setting.bit_index >= bits.size())
            bits.resize(setting.bit_index + 1, false);
        if (setting.value != 0)
            bits.set(setting.bit_index);
        else
            bits.reset(setting.bit_index);
        if (!cga->set_bitvec_data(atom, CGA_BITVEC_DATA_ENUM(setting.setting_id), bits))
            MSG_INTERNAL_ERROR::report("Illegal access", TAG, __FILE__, __LINE__);
    } else if (setting.param_kind == 1) {
        if (!cga->set_enum_data(atom, CGA_ENUM_DATA_ENUM(setting.setting_id),
                                static_cast<int>(setting.value)))
            MSG_INTERNAL_ERROR::report("Illegal access", TAG, __FILE__, __LINE__);
    } else {
        MSG_INTERNAL_ERROR::report("Unsupported parameter type", TAG, __FILE__, __LINE__);
    }
}

CDB_ATOM_ITERM* ASMCC_ATOM_CADDY::retrieve_iterm_for_signal_data(
    CDB_ATOM_NODE* atom, const ASMDB_BLOCK_SIGNAL_SETTING& single_block_signal_setting,
    std::string& port_name, unsigned short& index, bool& connected) {
    ZEN_CHECK((single_block_signal_setting.signal_data_type == ASMDB_BLOCK_SIGNAL_CONFIG_DATA) ||
                  (single_block_signal_setting.signal_data_type == ASMDB_BLOCK_SIGNAL_POLARITY_DATA),
              TAG);
    connected = false;
    const std::string::size_type open = port_name.find('[');
    if (open != std::string::npos) {
        const std::string::size_type close = port_name.find(']');
        const long end_bracket_pos = close == std::string::npos ? -1 : static_cast<long>(close);
        const long bracket_pos = static_cast<long>(open);
        ZEN_CHECK(end_bracket_pos != -1, TAG);
        ZEN_CHECK(end_bracket_pos > bracket_pos, TAG);
        index = static_cast<unsigned short>(gen_atoi(port_name.substr(open + 1, close - open - 1).c_str()));
        port_name.erase(open);
    }
    bool found_dest_port = false;
    DB_INPUT_PORT_TYPE type = DB_MAX_INPUT_PORT_TYPE;
    if (ASMCC_RPI_BIT_DB_MODEL::is_auto_rpi_netlist_enabled() &&
        single_block_signal_setting.signal_data_type == ASMDB_BLOCK_SIGNAL_POLARITY_DATA) {
        DBS_TRANSLATOR translator;
        const std::string& dest_signal_portname = port_name;
        ZEN_CHECK(translator.exists_input_port_type_by_string(dest_signal_portname.c_str()), TAG);
        type = translator.get_input_port_type_by_string(dest_signal_portname.c_str());
        found_dest_port = true;
    }
    for (int candidate = 0; candidate < static_cast<int>(DB_MAX_INPUT_PORT_TYPE) && !found_dest_port;
         ++candidate) {
        const WYS_PORT* port =
            WYS_INFO::get_input_port(atom->get_primitive_type(), DB_INPUT_PORT_TYPE(candidate), false, 1);
        std::string lower_port = port == nullptr ? std::string() : port->name;
        std::string lower_name = port_name;
        if (port != nullptr && stl_tolower(lower_port) == stl_tolower(lower_name)) {
            type = DB_INPUT_PORT_TYPE(candidate);
            found_dest_port = true;
        }
    }
    ZEN_CHECK(found_dest_port, TAG);
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(type, index);
    if (iterm != nullptr && iterm->is_connected()) {
        connected = true;
        return iterm;
    }
    ZEN_CHECK(single_block_signal_setting.signal_data_type == ASMDB_BLOCK_SIGNAL_CONFIG_DATA, TAG);
    asmcc_fxu_tie_iterm_to_vcc_or_gnd(atom, type, index, single_block_signal_setting.value,
                                      routing_data_in_source());
    return atom->get_input_term_by_type(type, index);
}

void ASMCC_ATOM_CADDY::apply_signal_config_setting_to_atom(
    CDB_ATOM_NODE* target_atom, const ASMDB_BLOCK_SIGNAL_SETTING& single_block_signal_setting, bool silent,
    const ASMCC_CADDY_SHACK_BASE* shack, ASM_BITFIELD* fullchip_bitfield) {
    ZEN_CHECK(target_atom->is_bcm(), TAG);
    ZEN_CHECK(single_block_signal_setting.signal_data_type == ASMDB_BLOCK_SIGNAL_CONFIG_DATA, TAG);
    const bool signal_setting = single_block_signal_setting.value;
    std::string name = single_block_signal_setting.dest_signal_portname;
    unsigned short index = 0;
    bool connected = false;
    CDB_ATOM_ITERM* dest_iterm =
        retrieve_iterm_for_signal_data(target_atom, single_block_signal_setting, name, index, connected);
    if (!connected) {
        if (s_netlist_faq != nullptr)
            s_netlist_faq->flag_that_configuration_data_is_unsafe();
        dest_iterm->set_flags(4);
        return;
    }
    if (dest_iterm->is_vcc_or_gnd()) {
        if (dest_iterm->test_flags(4)) {
            dest_iterm->clear_flags(4);
            drive_constant(dest_iterm, signal_setting);
            if (routing_data_in_source() && dest_iterm->get_equivalent_re_iterm() != nullptr)
                drive_constant(dest_iterm->get_equivalent_re_iterm(), signal_setting);
        } else {
            ZEN_CHECK(dest_iterm->is_vcc() == signal_setting, TAG);
        }
        if (s_netlist_faq != nullptr)
            s_netlist_faq->flag_that_configuration_data_is_unsafe();
        return;
    }
    const CDB_ATOM_OTERM* source = dest_iterm->get_source();
    const CDB_ATOM_NODE* exporting_bcm_atom = source->get_my_node();
    ZEN_CHECK(exporting_bcm_atom->is_bcm(), TAG);
    std::string port_name =
        WYS_INFO::get_output_port_name(exporting_bcm_atom->get_primitive_type(), source->get_any_usage_as());
    ZEN_CHECK(shack != NULL, TAG);
    ASMCC_ATOM_CADDY* exporting_caddy = shack->find_exporting_caddy(exporting_bcm_atom);
    ZEN_CHECK(exporting_caddy != NULL, TAG);
    const unsigned short literal_index = source->get_literal_index();
    stl_tolower(port_name);
    const ASMDB_BLOCK_INFO* exporting_block_info = exporting_caddy->get_block_info();
    ZEN_CHECK(exporting_block_info != NULL, TAG);
    const std::map<std::string, ulong32>* exported = exporting_block_info->get_exported_port_map();
    std::string key = port_name + "[" + std::to_string(literal_index) + "]";
    auto found = exported == nullptr ? std::map<std::string, ulong32>::const_iterator() : exported->find(key);
    bool present = exported != nullptr && found != exported->end();
    if (!present && literal_index == 0 && exported != nullptr) {
        key = port_name;
        found = exported->find(key);
        present = found != exported->end();
    }
    if (!present) {
        asmcc_debug("Missing port = %s", key.c_str());
        asmcc_debug("Exporting icd block name = %s", exporting_block_info->get_icd_block_name().c_str());
        asmcc_debug("Exported ports:");
        if (exported != nullptr)
            for (const auto& entry : *exported)
                asmcc_debug(" %s", entry.first.c_str());
        MSG_INTERNAL_ERROR::report("Port not found", TAG, __FILE__, __LINE__);
    }
    std::vector<DB_BIT_SETTING> block_level_bit_settings{
        {found->second, static_cast<unsigned char>(signal_setting)}};
    exporting_caddy->set_bits(block_level_bit_settings, silent);
    ZEN_CHECK(block_level_bit_settings.size() == 0, TAG);
    block_level_bit_settings.push_back(
        DB_BIT_SETTING{found->second, static_cast<unsigned char>(signal_setting)});
    exporting_block_info->calculate_bits(block_level_bit_settings, exporting_caddy->get_block_index());
    ZEN_CHECK(fullchip_bitfield != NULL, TAG);
    if (!silent)
        fullchip_bitfield->set_bits(block_level_bit_settings);
    else
        fullchip_bitfield->silent_set_bits(block_level_bit_settings);
}

void ASMCC_ATOM_CADDY::apply_signal_polarity_setting_to_atom(
    CDB_ATOM_NODE* target_atom, const ASMDB_BLOCK_SIGNAL_SETTING& single_block_signal_setting) {
    ZEN_CHECK(target_atom->is_bcm(), TAG);
    ZEN_CHECK(single_block_signal_setting.signal_data_type == ASMDB_BLOCK_SIGNAL_POLARITY_DATA, TAG);
    std::string name = single_block_signal_setting.dest_signal_portname;
    unsigned short index = 0;
    bool signal_is_already_connected = false;
    CDB_ATOM_ITERM* iterm = retrieve_iterm_for_signal_data(target_atom, single_block_signal_setting, name,
                                                           index, signal_is_already_connected);
    ZEN_CHECK(signal_is_already_connected, TAG);
    const bool value = single_block_signal_setting.value;
    if (iterm->is_vcc_or_gnd()) {
        if (iterm->test_flags(4) != value) {
            if (iterm->test_flags(4))
                iterm->clear_flags(4);
            else
                iterm->set_flags(4);
            const bool to_vcc = !iterm->is_vcc();
            drive_constant(iterm, to_vcc);
            if (routing_data_in_source() && iterm->get_equivalent_re_iterm() != nullptr)
                drive_constant(iterm->get_equivalent_re_iterm(), to_vcc);
        }
        return;
    }
    if (iterm->is_inverted() != value)
        iterm->set_inverted(value);
}

// ---- ASMCC_CADDY_SHACK_BASE: look-ups ----

namespace {

// The caddy of (type, index) or the internal error that names what is missing.
ASMCC_ATOM_CADDY* caddy_or_stop(const ASMCC_CADDY_SHACK_BASE::BLOCK_CADDY_MAP& map,
                                ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index, int line) {
    auto iter = map.find(type);
    if (iter == map.end() || iter->second == nullptr)
        report_text("Block type not found: " + asmdb_get_debug_string(type), line);
    auto iter2 = iter->second->find(index);
    if (iter2 == iter->second->end() || iter2->second == nullptr)
        report_text("Block not found: " + asmdb_get_debug_string(type) + ", Index: " + std::to_string(index),
                    line);
    return iter2->second;
}

std::string short_hpath_of(const CDB_ATOM_NODE* target_atom) {
    ZEN_CHECK(target_atom != NULL, TAG);
    const HDB_INSTANCE_NAME* iname = target_atom->get_instance_name();
    ZEN_CHECK(iname != NULL, TAG);
    std::string name;
    iname->get_short_hpath(name, 0);
    return name;
}

} // namespace

const ASM_BITFIELD* ASMCC_CADDY_SHACK_BASE::get_bitfield(ASMDB_ARCH_GROUP_BLOCK_TYPE type,
                                                         ulong32 index) const {
    return caddy_or_stop(m_block_caddy_map, type, index, __LINE__)->get_bitfield();
}

void ASMCC_CADDY_SHACK_BASE::get_phys_atom_name(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index,
                                                std::string& name) {
    name = short_hpath_of(caddy_or_stop(m_block_caddy_map, type, index, __LINE__)->get_target_atom());
}

CDB_ATOM_NODE* ASMCC_CADDY_SHACK_BASE::get_target_atom_by_gid(ASMDB_ARCH_GROUP_BLOCK_TYPE type,
                                                              unsigned int gid) {
    auto iter = m_block_caddy_map.find(type);
    if (iter == m_block_caddy_map.end() || iter->second == nullptr)
        return nullptr;
    for (auto& entry : *iter->second) {
        CDB_ATOM_NODE* target_atom = entry.second->get_target_atom();
        if (target_atom != nullptr && target_atom->get_location_index() == gid)
            return target_atom;
    }
    return nullptr;
}

CDB_ATOM_NODE* ASMCC_CADDY_SHACK_BASE::get_target_atom_by_gid(unsigned int gid) {
    for (auto& entry : m_block_caddy_map)
        if (CDB_ATOM_NODE* atom = get_target_atom_by_gid(entry.first, gid))
            return atom;
    return nullptr;
}

ulong32 ASMCC_CADDY_SHACK_BASE::get_index_for_gid(ASMDB_ARCH_GROUP_BLOCK_TYPE type, unsigned int gid) {
    auto iter = m_block_caddy_map.find(type);
    if (iter == m_block_caddy_map.end() || iter->second == nullptr)
        return NO_INDEX;
    for (auto& entry : *iter->second) {
        const CDB_ATOM_NODE* target_atom = entry.second->get_target_atom();
        ZEN_CHECK(target_atom != NULL, TAG);
        if (target_atom->get_location_index() == gid)
            return entry.first;
    }
    return NO_INDEX;
}

ulong32 ASMCC_CADDY_SHACK_BASE::get_index_for_name(ASMDB_ARCH_GROUP_BLOCK_TYPE type,
                                                   const std::string* name) {
    auto iter = m_block_caddy_map.find(type);
    if (iter == m_block_caddy_map.end() || iter->second == nullptr || name == nullptr)
        return NO_INDEX;
    for (auto& entry : *iter->second)
        if (short_hpath_of(entry.second->get_target_atom()) == *name)
            return entry.first;
    return NO_INDEX;
}

void ASMCC_CADDY_SHACK_BASE::get_all_valid_indexes_for_block_type(ASMDB_ARCH_GROUP_BLOCK_TYPE type,
                                                                  std::vector<ulong32>& index_list) const {
    ZEN_CHECK(index_list.empty(), TAG);
    auto iter = m_block_caddy_map.find(type);
    if (iter == m_block_caddy_map.end() || iter->second == nullptr)
        return;
    for (const auto& entry : *iter->second)
        index_list.push_back(entry.first);
}

void ASMCC_CADDY_SHACK_BASE::clear_out_all_set_arrays() {
    for (auto& entry : m_block_caddy_map)
        if (entry.second != nullptr)
            for (auto& caddy : *entry.second)
                caddy.second->get_bitfield()->clear_set_arrays();
}

void ASMCC_CADDY_SHACK_BASE::register_exporting_caddy(const CDB_ATOM_NODE* atom, ASMCC_ATOM_CADDY* caddy) {
    ZEN_CHECK(atom->is_bcm(), TAG);
    m_exporting_caddies[atom->get_id()] = caddy;
}

ASMCC_ATOM_CADDY* ASMCC_CADDY_SHACK_BASE::find_exporting_caddy(const CDB_ATOM_NODE* atom) const {
    auto found = m_exporting_caddies.find(atom->get_id());
    ASMCC_ATOM_CADDY* found_caddy = found == m_exporting_caddies.end() ? nullptr : found->second;
    ZEN_CHECK(found_caddy != NULL, TAG);
    return found_caddy;
}

void ASMCC_CADDY_SHACK_BASE::push_atom_on_purge_list(CDB_ATOM_NODE* atom) {
    m_purge_list.push_back(atom);
}

namespace {

bool has_registered_outputs(const CDB_ATOM_NODE* atom) {
    long32 size = -1;
    return ASM_MODEL::s_cga_interface != nullptr &&
           ASM_MODEL::s_cga_interface->get_oterm_vec_size(atom, CGA_OTERM_VEC_REGOUT_OTERMS, &size);
}

} // namespace

void ASMCC_CADDY_SHACK_BASE::create_registered_oterm_list(CDB_ATOM_NODE* atom,
                                                          ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index) {
    if (!has_registered_outputs(atom))
        return;
    auto iter = m_block_caddy_map.find(type);
    ZEN_CHECK(iter != m_block_caddy_map.end(), TAG);
    CADDY_MAP& caddy_map = *iter->second;
    auto iter2 = caddy_map.find(index);
    ZEN_CHECK(iter2 != caddy_map.end(), TAG);
    iter2->second->create_registered_oterm_list();
}

void ASMCC_CADDY_SHACK_BASE::add_oterm_to_registered_list(CDB_ATOM_NODE* atom, CDB_ATOM_OTERM* oterm,
                                                          DB_OUTPUT_PORT_TYPE port_type,
                                                          DB_OUTPUT_PORT_TYPE block_port,
                                                          unsigned short block_port_index) {
    ZEN_CHECK(oterm->is_used_as(port_type), TAG);
    if (!has_registered_outputs(atom) || !oterm->is_registered())
        return;
    auto block_iter = m_gid_to_block_map.find(atom->get_location_index());
    ZEN_CHECK(block_iter != m_gid_to_block_map.end(), TAG);
    auto iter = m_block_caddy_map.find(block_iter->second.first);
    ZEN_CHECK(iter != m_block_caddy_map.end(), TAG);
    CADDY_MAP& caddy_map = *iter->second;
    auto iter2 = caddy_map.find(block_iter->second.second);
    ZEN_CHECK(iter2 != caddy_map.end(), TAG);
    CDB_ATOM_NODE* target = iter2->second->get_target_atom();
    CDB_ATOM_OTERM* phy_oterm =
        target == nullptr ? nullptr : target->get_output_term_by_type(block_port, block_port_index);
    ZEN_CHECK(phy_oterm != NULL, TAG);
    iter2->second->add_oterm_to_registered_list(phy_oterm);
}

void ASMCC_CADDY_SHACK_BASE::apply_signal_polarity_setting_to_caddy(
    ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index, const ASMDB_BLOCK_SIGNAL_SETTING& setting) {
    ASMCC_ATOM_CADDY* found_caddy = find_caddy(type, index);
    ZEN_CHECK(found_caddy, TAG);
    if (ASMCC_RPI_BIT_DB_MODEL::is_auto_rpi_netlist_enabled())
        return;
    found_caddy->cache_signal_polarity_setting_for_atom(setting);
}

void ASMCC_CADDY_SHACK_BASE::set_param_stream(ASMDB_SETTING_STREAMS& streams) {
    std::vector<ASMDB_BLOCK_PARAMETER_SETTING>& params = streams.get_block_parameter_settings();
    while (!params.empty()) {
        const ASMDB_BLOCK_PARAMETER_SETTING setting = params.back();
        params.pop_back();
        CDB_ATOM_NODE* atom = get_target_atom(setting.block_type, setting.block_index, true);
        if (atom != nullptr) {
            if (!atom->has_no_bits())
                ASMCC_ATOM_CADDY::apply_param_setting_to_atom(atom, setting, ASM_MODEL::s_cga_interface);
        } else if (!setting.may_be_absent) {
            get_target_atom(setting.block_type, setting.block_index, false);
        }
    }
}

void ASMCC_CADDY_SHACK_BASE::set_block_signal_stream(ASMDB_SETTING_STREAMS& streams, bool silent) {
    std::vector<ASMDB_BLOCK_SIGNAL_SETTING>& signals = streams.get_block_signal_settings();
    while (!signals.empty()) {
        const ASMDB_BLOCK_SIGNAL_SETTING setting = signals.back();
        signals.pop_back();
        CDB_ATOM_NODE* atom = get_target_atom(setting.block_type, setting.block_index, false);
        if (atom->has_no_bits())
            continue;
        if (setting.signal_data_type == ASMDB_BLOCK_SIGNAL_CONFIG_DATA)
            ASMCC_ATOM_CADDY::apply_signal_config_setting_to_atom(atom, setting, silent, this,
                                                                  ASM_MODEL::s_fullchip_bitfield);
        else if (setting.signal_data_type == ASMDB_BLOCK_SIGNAL_POLARITY_DATA)
            apply_signal_polarity_setting_to_caddy(setting.block_type, setting.block_index, setting);
        else
            MSG_INTERNAL_ERROR::report("Unexpected data type", TAG, __FILE__, __LINE__);
    }
}

void ASMCC_CADDY_SHACK_BASE::download_cached_signal_config_defaults_from_caddies_to_atoms(
    ASM_BITFIELD* fullchip_bitfield) {
    for (auto& entry : m_block_caddy_map)
        if (entry.second != nullptr)
            for (auto& caddy : *entry.second)
                caddy.second->download_cached_signal_config_defaults_to_atom(this, fullchip_bitfield);
}

void ASMCC_CADDY_SHACK_BASE::get_bcm_atom_caddy_map(std::map<CDB_ATOM_NODE*, ASMCC_ATOM_CADDY*>& out) {
    out.clear();
    for (auto& entry : m_block_caddy_map)
        if (entry.second != nullptr)
            for (auto& caddy : *entry.second)
                out[caddy.second->get_target_atom()] = caddy.second;
}

// ---- clean_house ----

namespace {

// The block buffer's image as 32-bit words, byte 4i in bits 0..7 of word i.
std::vector<ulong32> image_words(const PGMIO_BITFIELD* image) {
    const ulong32 byte_size = image->get_byte_size();
    const unsigned char* bytes = image->get_base_address();
    std::vector<ulong32> words((byte_size + 3) / 4, 0);
    for (ulong32 b = 0; b < byte_size; ++b)
        words[b / 4] |= static_cast<ulong32>(bytes[b]) << (8 * (b % 4));
    return words;
}

void check_write(bool written, ulong32 bit_size) {
    if (!written && bit_size != 0)
        MSG_INTERNAL_ERROR::report("Illegal access", TAG, __FILE__, __LINE__);
}

} // namespace

void ASMCC_CADDY_SHACK_BASE::clean_house() {
    CDB_CHIP_DB_ENTRY* chip = ASM_MODEL::s_chip;
    ZEN_CHECK(chip != NULL, TAG);
    CGA_INTERFACE* s_cga_interface = ASM_MODEL::s_cga_interface;
    ZEN_CHECK(s_cga_interface != NULL, TAG);
    CDB_ATOM_NETLIST* old_atom_netlist = chip->get_atom_netlist();
    CDB_RE_NETLIST* old_re_netlist = chip->get_re_netlist();
    auto* new_atom_netlist = new CDB_ATOM_NETLIST;
    auto* new_re_netlist = new CDB_RE_NETLIST;
    CDB_ATOM_NODE::set_netlist(new_atom_netlist);
    new_re_netlist->set_associated_atom_netlist(new_atom_netlist);

    if (ASM_MODEL::s_netlist_faq != nullptr &&
        ASM_MODEL::s_netlist_faq->source_netlist_contains_routing_data() && old_re_netlist != nullptr)
        for (CDB_RE_NODE* node : old_re_netlist->get_node_list())
            if (node != nullptr && node->get_atom() == nullptr)
                new_re_netlist->add_node(node);

    for (auto& entry : m_block_caddy_map) {
        if (entry.second == nullptr)
            continue;
        const bool write_using_bits =
            ASM_MODEL::s_netlist_faq != nullptr &&
            ASM_MODEL::s_netlist_faq->bcm_should_be_written_out_using_bits(entry.first);
        for (auto& indexed : *entry.second) {
            ASMCC_ATOM_CADDY* caddy = indexed.second;
            CDB_ATOM_NODE* target_atom = caddy->get_target_atom();
            if (target_atom == nullptr)
                continue;
            if (target_atom->is_pin()) {
                if (target_atom->test_bit(CDB_ATOM_BITS_ENUM(4)))
                    new_atom_netlist->add_input_node(target_atom);
                else if (target_atom->test_bit(CDB_ATOM_BITS_ENUM(5)))
                    new_atom_netlist->add_output_node(target_atom);
                else if (target_atom->test_bit(CDB_ATOM_BITS_ENUM(6)))
                    new_atom_netlist->add_bidir_node(target_atom);
                else
                    MSG_INTERNAL_ERROR::report("Illegal pin mode", TAG, __FILE__, __LINE__);
            } else {
                new_atom_netlist->add_node(target_atom);
            }
            if (target_atom->get_routing_element() != nullptr)
                new_re_netlist->add_node(target_atom->get_routing_element());

            const PGMIO_BITFIELD* image = caddy->get_bitfield()->get_pgmio_bitfield();
            const ulong32 cram_bit_size = image->get_bit_size();
            const std::vector<ulong32> words = image_words(image);
            const unsigned word_count = static_cast<unsigned>(words.size());
            if (target_atom->has_no_bits()) {
                ZEN_CHECK(cram_bit_size == 0, TAG);
            } else if (target_atom->is_bcm()) {
                ZEN_CHECK(caddy->cached_signal_config_queue_is_empty(), TAG);
                if (!s_cga_interface->set_bool_data(target_atom, CGA_BOOL_DATA_ENUM(493), write_using_bits))
                    MSG_INTERNAL_ERROR::report("Illegal access", TAG, __FILE__, __LINE__);
                check_write(
                    s_cga_interface->init_uint_vec(target_atom, CGA_UINT_VEC_DATA_ENUM(3), word_count),
                    cram_bit_size);
                for (unsigned i = 0; i < word_count; ++i)
                    check_write(s_cga_interface->set_uint_vec_data(target_atom, CGA_UINT_VEC_DATA_ENUM(3), i,
                                                                   words[i]),
                                cram_bit_size);
            } else if (target_atom->takes_sized_image()) {
                check_write(
                    s_cga_interface->init_uint_vec(target_atom, CGA_UINT_VEC_DATA_ENUM(3), word_count + 1),
                    cram_bit_size);
                check_write(s_cga_interface->set_uint_vec_data(target_atom, CGA_UINT_VEC_DATA_ENUM(3), 0,
                                                               (cram_bit_size + 3) / 4),
                            cram_bit_size);
                for (unsigned i = 0; i < word_count; ++i)
                    check_write(s_cga_interface->set_uint_vec_data(target_atom, CGA_UINT_VEC_DATA_ENUM(3),
                                                                   i + 1, words[i]),
                                cram_bit_size);
            } else {
                MSG_INTERNAL_ERROR::report("Unsupported atom type", TAG, __FILE__, __LINE__);
            }

            caddy->download_cached_signal_polarity_data_to_atom();

            std::vector<CDB_ATOM_OTERM*>* oterms = caddy->get_registered_oterm_list();
            const unsigned oterm_list_size = oterms == nullptr ? 0 : static_cast<unsigned>(oterms->size());
            if (oterm_list_size > 0) {
                if (!s_cga_interface->init_oterm_vec(target_atom, CGA_OTERM_VEC_REGOUT_OTERMS,
                                                     oterm_list_size))
                    MSG_INTERNAL_ERROR::report("s_cga_interface->init_oterm_vec(target_atom, "
                                               "CGA_OTERM_VEC_REGOUT_OTERMS, oterm_list_size)",
                                               TAG, __FILE__, __LINE__);
                for (unsigned index = 0; index < oterm_list_size; ++index) {
                    CDB_ATOM_OTERM* oterm = oterms->back();
                    if (!s_cga_interface->set_oterm_vec_data(target_atom, CGA_OTERM_VEC_REGOUT_OTERMS, index,
                                                             oterm))
                        MSG_INTERNAL_ERROR::report("s_cga_interface->set_oterm_vec_data(target_atom, "
                                                   "CGA_OTERM_VEC_REGOUT_OTERMS, index, oterm)",
                                                   TAG, __FILE__, __LINE__);
                    oterms->pop_back();
                }
            }
        }
    }

    chip->set_re_netlist(new_re_netlist);
    chip->set_atom_netlist(new_atom_netlist);

    while (!m_purge_list.empty()) {
        CDB_ATOM_NODE* atom = m_purge_list.back();
        CDB_RE_NODE* re_node = atom == nullptr ? nullptr : atom->get_routing_element();
        m_purge_list.pop_back();
        delete atom;
        delete re_node;
    }

    if (old_atom_netlist != nullptr) {
        old_atom_netlist->set_own_all_nodes(false);
        delete old_atom_netlist;
    }
    if (old_re_netlist != nullptr) {
        old_re_netlist->release_node_ownership();
        delete old_re_netlist;
    }
}
