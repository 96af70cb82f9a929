#include "hierbase/hdb_section.h"

#include "assignbase/acf_manager.h"
#include "hierbase/hdb_call_log.h"
#include "standin/standin_reset.h"

#include <map>

namespace {

constexpr int ACTION_POINT_SECTION_TYPE = 25;

std::map<std::string, std::unique_ptr<HDB_CMP_ACTION_PT_INSTANCE>>& registry() {
    static auto* s_registry = new std::map<std::string, std::unique_ptr<HDB_CMP_ACTION_PT_INSTANCE>>;
    return *s_registry;
}

void reset_registry() {
    registry().clear();
}

const bool s_reset_registered = standin_register_reset("hierbase.sections", reset_registry);

} // namespace

HDB_SECTION::HDB_SECTION(ACF_SECTION_TYPE_ENUM type, std::string name)
    : m_type(type), m_name(std::move(name)) {}

HDB_SECTION::~HDB_SECTION() = default;

HDB_SECTION* HDB_SECTION::find_section(ACF_SECTION_TYPE_ENUM type) {
    for (const auto& section : m_sections)
        if (section->get_type() == type)
            return section.get();
    return nullptr;
}

const HDB_SECTION* HDB_SECTION::find_section(ACF_SECTION_TYPE_ENUM type) const {
    return const_cast<HDB_SECTION*>(this)->find_section(type);
}

HDB_SECTION* HDB_SECTION::add_section(ACF_SECTION_TYPE_ENUM type, const std::string& name) {
    m_sections.push_back(std::make_unique<HDB_SECTION>(type, name));
    return m_sections.back().get();
}

bool HDB_SHORT_NAME_DB::initialize(const HDB_CMP_ACTION_PT_INSTANCE* cap) {
    hdb_log_call("HDB_SHORT_NAME_DB::initialize " + (cap ? cap->get_name() : std::string("<null>")));
    m_initialized = true;
    return true;
}

HDB_CHIP::HDB_CHIP(std::string name) : HDB_SECTION(ACF_SECTION_TYPE_NONE, std::move(name)) {}

HDB_ACTION_PT_INSTANCE::HDB_ACTION_PT_INSTANCE(std::string name)
    : HDB_SECTION(static_cast<ACF_SECTION_TYPE_ENUM>(ACTION_POINT_SECTION_TYPE), std::move(name)) {}

HDB_INSTANCE_NAME* HDB_ACTION_PT_INSTANCE::get_action_pt_tree(const HDB_ACTION_PT_INSTANCE* cap) {
    return cap == nullptr ? nullptr : cap->m_tree;
}

HDB_CMP_ACTION_PT_INSTANCE::HDB_CMP_ACTION_PT_INSTANCE(std::string name)
    : HDB_ACTION_PT_INSTANCE(std::move(name)) {}

HDB_CMP_ACTION_PT_INSTANCE::~HDB_CMP_ACTION_PT_INSTANCE() = default;

HDB_CHIP* HDB_CMP_ACTION_PT_INSTANCE::begin_chip() const {
    return m_chips.empty() ? nullptr : m_chips.front().get();
}

HDB_CHIP* HDB_CMP_ACTION_PT_INSTANCE::find_chip(const HDB_CMP_ACTION_PT_INSTANCE* cap,
                                                const std::string& name) {
    if (cap == nullptr)
        return nullptr;
    for (const auto& chip : cap->m_chips)
        if (chip->get_name() == name)
            return chip.get();
    return nullptr;
}

HDB_CHIP* HDB_CMP_ACTION_PT_INSTANCE::add_chip(const std::string& name) {
    m_chips.push_back(std::make_unique<HDB_CHIP>(name));
    return m_chips.back().get();
}

HDB_CMP_ACTION_PT_INSTANCE* HDB_CMP_ACTION_PT_INSTANCE::read_pdb(const char*, const char* name, int file_type,
                                                                 int) {
    std::string key = name ? name : "";
    hdb_log_call("HDB_CMP_ACTION_PT_INSTANCE::read_pdb " + key + " " + std::to_string(file_type));
    return hdb_find_cmp_action_pt(key);
}

void HDB_CMP_ACTION_PT_INSTANCE::close_pdb_and_clear_cache(HDB_CMP_ACTION_PT_INSTANCE** cap, int mode) {
    std::string name = cap && *cap ? (*cap)->get_name() : std::string("<null>");
    hdb_log_call("HDB_CMP_ACTION_PT_INSTANCE::close_pdb_and_clear_cache " + name + " " +
                 std::to_string(mode));
    if (cap != nullptr)
        *cap = nullptr;
}

HDB_CMP_ACTION_PT_INSTANCE* hdb_create_cmp_action_pt(const std::string& name) {
    auto& slot = registry()[name];
    slot = std::make_unique<HDB_CMP_ACTION_PT_INSTANCE>(name);
    return slot.get();
}

HDB_CMP_ACTION_PT_INSTANCE* hdb_find_cmp_action_pt(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second.get();
}

HDB_CMP_ACTION_PT_INSTANCE* HDB_ASGN_READER::read_cap_inst() {
    ACF_MANAGER* manager = ACF_MANAGER::get_acf_manager();
    if (manager == nullptr || !manager->is_project_open())
        return nullptr;
    const std::string& revision = manager->get_revision();
    hdb_log_call("HDB_ASGN_READER::read_cap_inst " + revision);
    if (HDB_CMP_ACTION_PT_INSTANCE* cap = hdb_find_cmp_action_pt(revision))
        return cap;
    HDB_CMP_ACTION_PT_INSTANCE* cap = hdb_create_cmp_action_pt(revision);
    cap->add_chip(revision)->get_device()->set_name("AUTO");
    return cap;
}
