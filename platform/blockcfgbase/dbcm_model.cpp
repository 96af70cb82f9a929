#include "blockcfgbase/dbcm_model.h"

const DBCM_ATTRIBUTE* DBCM_INTENT::find_attribute(const ZSYM& name) const {
    for (const auto& entry : m_list)
        if (entry.first == name)
            return entry.second;
    return nullptr;
}

bool DBCM_INTENT::add_attribute(const DBCM_ATTRIBUTE& attribute) {
    if (find_attribute(attribute.get_name()))
        return false;
    m_attributes.push_back(std::make_unique<DBCM_ATTRIBUTE>(attribute));
    m_list.emplace_back(attribute.get_name(), m_attributes.back().get());
    return true;
}

ZSYM DBCM_INSTANCE::get_symbol(const BCM_SYMBOL& name) const {
    auto found = m_symbols.find(name);
    return found == m_symbols.end() ? ZSYM() : found->second;
}

const ZTL_BOOL_VECTOR& DBCM_INSTANCE::get_bitvec(const BCM_SYMBOL& name) const {
    static const ZTL_BOOL_VECTOR s_empty;
    auto found = m_bitvecs.find(name);
    return found == m_bitvecs.end() ? s_empty : found->second;
}

bool DBCM_RPI::get_rpi_bit(ZGL::UID32 port) const {
    auto found = m_settings.find(port);
    return found != m_settings.end() && found->second;
}

const DBCM_INTENT_INSTANCE* DBCM_DEVICE::get_instance(int x, int y, int z) const {
    auto found = m_by_location.find(std::make_tuple(x, y, z));
    return found == m_by_location.end() ? nullptr : found->second;
}

DBCM_COORDINATE DBCM_DEVICE::get_uid_mapping(const BCM_SYMBOL& name) const {
    auto found = m_by_name.find(name.get_zsym());
    if (found == m_by_name.end())
        return DBCM_COORDINATE{};
    const DBCM_INTENT_INSTANCE* instance = found->second;
    return DBCM_COORDINATE{instance->get_x(), instance->get_y(), instance->get_z()};
}

const BCM_HPATH* DBCM_DEVICE::get_port_path(ZGL::UID32 port) const {
    auto found = m_ports.find(port);
    return found == m_ports.end() ? nullptr : found->second.path;
}

std::string DBCM_DEVICE::get_port_name(ZGL::UID32 port) const {
    auto found = m_ports.find(port);
    return found == m_ports.end() ? std::string() : found->second.name;
}

bool DBCM_DEVICE::get_rpi_mux_and_signal_name(ZGL::UID32 port, std::string& mux, std::string& signal) const {
    auto found = m_ports.find(port);
    if (found == m_ports.end()) {
        mux.clear();
        signal.clear();
        return false;
    }
    mux = found->second.mux;
    signal = found->second.signal;
    return true;
}

const BCM_HPATH* DBCM_DEVICE::find_path(const std::string& text) const {
    auto found = m_path_index.find(text);
    return found == m_path_index.end() ? nullptr : found->second;
}

const BCM_HPATH* DBCM_DEVICE::intern_path(const BCM_HPATH& path) {
    const std::string text = path.get_path("", true);
    if (const BCM_HPATH* known = find_path(text))
        return known;
    m_paths.push_back(std::make_unique<BCM_HPATH>(path));
    m_path_index.emplace(text, m_paths.back().get());
    return m_paths.back().get();
}

bool DBCM_DEVICE::add_intent_instance(const BCM_HPATH& path, ZSYM type, int x, int y, int z) {
    const std::string text = path.get_path("", true);
    if (m_top_level.contains(text) || get_instance(x, y, z))
        return false;
    const BCM_HPATH* stored = intern_path(path);
    m_instances.push_back(
        std::make_unique<DBCM_INTENT_INSTANCE>(stored, type, BCM_SYMBOL(path.get_symbol()), x, y, z));
    m_top_level.insert(text, m_instances.back().get());
    m_by_location.emplace(std::make_tuple(x, y, z), m_instances.back().get());
    m_by_name.emplace(m_instances.back()->get_name().get_zsym(), m_instances.back().get());
    return true;
}

bool DBCM_DEVICE::add_rpi_port(ZGL::UID32 port, const BCM_HPATH& block_path, const std::string& name,
                               const std::string& mux, const std::string& signal) {
    if (m_ports.count(port))
        return false;
    DBCM_RPI_PORT& entry = m_ports[port];
    entry.path = intern_path(block_path);
    entry.name = name;
    entry.mux = mux;
    entry.signal = signal;
    return true;
}

const DBCM_INSTANCE* DBCM_CHIP::get_instance(const BCM_HPATH* path) const {
    if (!path)
        return nullptr;
    auto found = m_blocks.find(path->get_path("", true));
    return found == m_blocks.end() ? nullptr : found->second.get();
}

const DBCM_INSTANCE* DBCM_CHIP::get_instance(const BCM_SYMBOL& name) const {
    auto found = m_by_name.find(name.get_zsym());
    return found == m_by_name.end() ? nullptr : found->second;
}

std::unique_ptr<DBCM_INSTANCE> DBCM_CHIP::flatten(const DBCM_INSTANCE& instance) const {
    return std::make_unique<DBCM_INSTANCE>(instance);
}

const DBCM_RPI* DBCM_CHIP::get_rpi(const BCM_HPATH* path) const {
    if (!path)
        return &m_empty_rpi;
    auto found = m_rpi.find(path->get_path("", true));
    return found == m_rpi.end() ? &m_empty_rpi : &found->second;
}

const DBCM_INTENT* DBCM_CHIP::get_intent(const ZSYM& type) const {
    auto found = m_intents.find(type);
    return found == m_intents.end() ? nullptr : found->second.get();
}

bool DBCM_CHIP::add_intent(std::unique_ptr<DBCM_INTENT> intent) {
    if (!intent || m_intents.count(intent->get_type()))
        return false;
    const ZSYM type = intent->get_type();
    m_intents.emplace(type, std::move(intent));
    return true;
}

DBCM_INSTANCE* DBCM_CHIP::add_block(const BCM_HPATH& path, ZSYM type, int x, int y, int z) {
    const DBCM_INTENT* intent = get_intent(type);
    const std::string text = path.get_path("", true);
    if (!intent || path.empty() || m_blocks.count(text) || m_by_name.count(path.get_symbol()))
        return nullptr;
    if (!m_device.add_intent_instance(path, type, x, y, z))
        return nullptr;
    auto block = std::make_unique<DBCM_INSTANCE>(BCM_SYMBOL(path.get_symbol()), type, intent);
    DBCM_INSTANCE* made = block.get();
    m_blocks.emplace(text, std::move(block));
    m_by_name.emplace(path.get_symbol(), made);
    return made;
}

DBCM_RPI* DBCM_CHIP::rpi_of(const BCM_HPATH& path) {
    const std::string text = path.get_path("", true);
    if (!m_blocks.count(text))
        return nullptr;
    return &m_rpi[text];
}
