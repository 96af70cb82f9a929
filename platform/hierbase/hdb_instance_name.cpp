#include "hierbase/hdb_instance_name.h"

#include "containers/ztl_hashed_index.h"
#include "hierbase/hdb_call_log.h"
#include "hierbase/hdb_section.h"
#include "standin/standin_reset.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

// The names of the design, indexed by id - 1, and the top-level names in creation order.
struct HDB_NAME_TABLE {
    using NAME_LIST = std::vector<std::unique_ptr<HDB_INSTANCE_NAME>>;

    // (parent, name) -> child, so that wide levels stay cheap to search; look-ups only, never iterated.
    // The names by id under the hash of their key.
    class CHILD_INDEX {
    private:
        static std::uint32_t hash(const HDB_INSTANCE_NAME* parent, std::string_view name) {
            return ZTL_HASHED_INDEX::fold(std::hash<std::string_view>()(name) * 31u ^
                                          std::hash<const void*>()(parent));
        }
        static auto matching(const NAME_LIST& names, const HDB_INSTANCE_NAME* parent, std::string_view name) {
            return [&names, parent, name](std::uint32_t id) {
                const HDB_INSTANCE_NAME* held = names[id - 1].get();
                return held->m_parent == parent && held->m_name == name;
            };
        }

    public:
        HDB_INSTANCE_NAME* find(const NAME_LIST& names, const HDB_INSTANCE_NAME* parent,
                                std::string_view name) const {
            const std::uint32_t id = m_index.find(hash(parent, name), matching(names, parent, name));
            return id == ZTL_HASHED_INDEX::NONE ? nullptr : names[id - 1].get();
        }
        // Adds the name unless one of its parent and text is there already (the first one stays).
        void insert(const NAME_LIST& names, HDB_INSTANCE_NAME* child) {
            m_index.insert(hash(child->m_parent, child->m_name), child->get_id(),
                           matching(names, child->m_parent, child->m_name));
        }
        void reserve(std::size_t more) { m_index.reserve(more); }

    private:
        ZTL_HASHED_INDEX m_index;
    };

    std::vector<std::unique_ptr<HDB_INSTANCE_NAME>> names;
    std::vector<HDB_INSTANCE_NAME*> roots;
    CHILD_INDEX by_parent_and_name;
    // The children of the names that have any, in creation order, and the groups set; look-ups only.
    std::unordered_map<const HDB_INSTANCE_NAME*, std::vector<HDB_INSTANCE_NAME*>> children;
    std::unordered_map<const HDB_INSTANCE_NAME*, HDB_INSTANCE_NAME*> groups;

    // The first name of that name under the parent (null: a top-level name), or null.
    HDB_INSTANCE_NAME* find(const HDB_INSTANCE_NAME* parent, const std::string& name) const {
        return by_parent_and_name.find(names, parent, name);
    }

    HDB_INSTANCE_NAME* create(const std::string& name, HDB_INSTANCE_NAME* parent) {
        auto id = static_cast<ulong32>(names.size() + 1);
        names.push_back(std::unique_ptr<HDB_INSTANCE_NAME>(new HDB_INSTANCE_NAME(id, name, parent)));
        HDB_INSTANCE_NAME* created = names.back().get();
        if (parent != nullptr) {
            std::vector<HDB_INSTANCE_NAME*>& siblings = children[parent];
            created->m_index_in_parent = static_cast<ulong32>(siblings.size());
            siblings.push_back(created);
            parent->m_has_children = true;
        } else {
            roots.push_back(created);
        }
        by_parent_and_name.insert(names, created);
        return created;
    }
};

struct HDB_NAME_MGR_STATE {
    HDB_NAME_MGR manager;
    bool initialized = false;
    HDB_CMP_ACTION_PT_INSTANCE* cap = nullptr;
};

namespace {

HDB_NAME_TABLE& table() {
    static auto* s_table = new HDB_NAME_TABLE;
    return *s_table;
}

HDB_NAME_MGR_STATE& mgr_state() {
    static auto* s_state = new HDB_NAME_MGR_STATE;
    return *s_state;
}

void reset_names() {
    table() = HDB_NAME_TABLE();
    mgr_state() = HDB_NAME_MGR_STATE();
}

const bool s_reset_registered = standin_register_reset("hierbase.names", reset_names);

std::string cap_text(const HDB_CMP_ACTION_PT_INSTANCE* cap) {
    return cap ? cap->get_name() : std::string("<null>");
}

// The names from the top entity down to this one.
std::vector<const HDB_INSTANCE_NAME*> lineage(const HDB_INSTANCE_NAME* name) {
    std::vector<const HDB_INSTANCE_NAME*> chain;
    for (const HDB_INSTANCE_NAME* n = name; n != nullptr; n = n->get_parent())
        chain.insert(chain.begin(), n);
    return chain;
}

std::string join(const std::vector<const HDB_INSTANCE_NAME*>& chain, std::size_t from) {
    std::string path;
    for (std::size_t i = from; i < chain.size(); ++i) {
        if (i > from)
            path += '|';
        path += chain[i]->get_name();
    }
    return path;
}

std::vector<std::string> split_path(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t bar = path.find('|', start);
        parts.push_back(path.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return parts;
        start = bar + 1;
    }
}

} // namespace

CDB_ATOM_POOLED_DEFINE(HDB_INSTANCE_NAME)

HDB_INSTANCE_NAME::HDB_INSTANCE_NAME(ulong32 id, std::string name, HDB_INSTANCE_NAME* parent)
    : m_id(id), m_name(std::move(name)), m_parent(parent), m_encrypted_file(false),
      m_encrypted_korvane_ip(false), m_macrofunction(false), m_has_children(false), m_has_group(false) {}

const std::vector<HDB_INSTANCE_NAME*>& HDB_INSTANCE_NAME::get_children() const {
    static const std::vector<HDB_INSTANCE_NAME*> s_none;
    if (!m_has_children)
        return s_none;
    return table().children.at(this);
}

HDB_INSTANCE_NAME* HDB_INSTANCE_NAME::get_group() const {
    return m_has_group ? table().groups.at(this) : nullptr;
}

void HDB_INSTANCE_NAME::set_group(HDB_INSTANCE_NAME* group) {
    if (group != nullptr)
        table().groups[this] = group;
    else if (m_has_group)
        table().groups.erase(this);
    m_has_group = group != nullptr;
}

HDB_INSTANCE_NAME::DESCENDANT_ITERATOR& HDB_INSTANCE_NAME::DESCENDANT_ITERATOR::operator++() {
    if (m_current == nullptr)
        return *this;
    if (m_current->m_has_children) {
        m_current = m_current->get_children().front();
        return *this;
    }
    HDB_INSTANCE_NAME* n = m_current;
    while (n != m_root && n->m_parent != nullptr) {
        HDB_INSTANCE_NAME* parent = n->m_parent;
        const std::vector<HDB_INSTANCE_NAME*>& siblings = parent->get_children();
        if (n->m_index_in_parent + 1 < siblings.size()) {
            m_current = siblings[n->m_index_in_parent + 1];
            return *this;
        }
        n = parent;
    }
    m_current = nullptr;
    return *this;
}

HDB_INSTANCE_NAME::DESCENDANT_ITERATOR HDB_INSTANCE_NAME::begin_descendant() const {
    return DESCENDANT_ITERATOR(this, m_has_children ? get_children().front() : nullptr);
}

std::string HDB_INSTANCE_NAME::get_short_hpath(int) const {
    std::vector<const HDB_INSTANCE_NAME*> chain = lineage(this);
    return join(chain, chain.size() > 1 ? 1 : 0);
}

void HDB_INSTANCE_NAME::get_short_hpath(std::string& out, int format) const {
    out = get_short_hpath(format);
}

std::string HDB_INSTANCE_NAME::get_hpath_to_root() const {
    return get_hierarchy_path();
}

std::string HDB_INSTANCE_NAME::get_hierarchy_path() const {
    return join(lineage(this), 0);
}

void HDB_INSTANCE_NAME::expand_entity_assignments(HDB_SOURCE_COMPONENTS*, ACF_VARIABLE_TYPE_ENUM var,
                                                  const void*, const void*) {
    hdb_log_call("HDB_INSTANCE_NAME::expand_entity_assignments " + get_hierarchy_path() + " " +
                 std::to_string(static_cast<int>(var)));
}

HDB_INSTANCE_NAME* HDB_INSTANCE_NAME::add_child(const std::string& name) {
    if (HDB_INSTANCE_NAME* existing = table().find(this, name))
        return existing;
    return table().create(name, this);
}

HDB_INSTANCE_NAME* hdb_create_root_name(const std::string& name) {
    return table().create(name, nullptr);
}

HDB_INSTANCE_NAME* hdb_make_instance_name(const std::string& path) {
    // Walks the path's parts in place: a design makes a name per atom, mostly below names that exist.
    HDB_NAME_TABLE& names = table();
    HDB_INSTANCE_NAME* name = nullptr;
    const std::string_view rest(path);
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = rest.find('|', start);
        const std::string_view part = rest.substr(start, bar == std::string_view::npos ? bar : bar - start);
        HDB_INSTANCE_NAME* found = names.by_parent_and_name.find(names.names, name, part);
        name = found != nullptr ? found : names.create(std::string(part), name);
        if (bar == std::string_view::npos)
            return name;
        start = bar + 1;
    }
}

void hdb_reserve_instance_names(std::size_t more) {
    table().by_parent_and_name.reserve(more);
}

void hdb_clear_instance_name_options() {
    for (const std::unique_ptr<HDB_INSTANCE_NAME>& name : table().names)
        name->clear_options();
}

HDB_INSTANCE_NAME* hdb_find_instance_name(const std::string& path) {
    std::vector<std::string> parts = split_path(path);
    HDB_INSTANCE_NAME* name = table().find(nullptr, parts.front());
    for (std::size_t i = 1; i < parts.size() && name != nullptr; ++i)
        name = table().find(name, parts[i]);
    return name;
}

bool HDB_NAME_MGR::is_initialized() {
    return mgr_state().initialized;
}

void HDB_NAME_MGR::init(HDB_CMP_ACTION_PT_INSTANCE* cap) {
    hdb_log_call("HDB_NAME_MGR::init " + cap_text(cap));
    mgr_state().initialized = true;
    mgr_state().cap = cap;
}

void HDB_NAME_MGR::uninit() {
    hdb_log_call("HDB_NAME_MGR::uninit");
    mgr_state().initialized = false;
    mgr_state().cap = nullptr;
    mgr_state().manager.m_asgn_cache = false;
}

HDB_CMP_ACTION_PT_INSTANCE* HDB_NAME_MGR::get_cap() {
    return mgr_state().cap;
}

HDB_INSTANCE_NAME* HDB_NAME_MGR::get_iname(ulong32 id) {
    hdb_log_call("HDB_NAME_MGR::get_iname " + std::to_string(id));
    if (id == 0 || id > table().names.size())
        return nullptr;
    return table().names[id - 1].get();
}

ulong32 HDB_NAME_MGR::get_iname_id(const HDB_INSTANCE_NAME* name) {
    hdb_log_call("HDB_NAME_MGR::get_iname_id " + std::to_string(name ? name->get_id() : 0));
    return name ? name->get_id() : 0;
}

void HDB_NAME_MGR::keep_obsv_name(HDB_CMP_ACTION_PT_INSTANCE* cap, ulong32 flag, bool keep_all) {
    hdb_log_call("HDB_NAME_MGR::keep_obsv_name " + cap_text(cap) + " " + std::to_string(flag) + " " +
                 (keep_all ? "true" : "false"));
}

void HDB_NAME_MGR::reset_id_map() {
    hdb_log_call("HDB_NAME_MGR::reset_id_map");
}

void HDB_NAME_MGR::open_cap_inst(HDB_CMP_ACTION_PT_INSTANCE* cap) {
    hdb_log_call("HDB_NAME_MGR::open_cap_inst " + cap_text(cap));
}

void HDB_NAME_MGR::close_cap_inst_for_delete(HDB_CMP_ACTION_PT_INSTANCE* cap) {
    hdb_log_call("HDB_NAME_MGR::close_cap_inst_for_delete " + cap_text(cap));
}

void HDB_NAME_MGR::enable_asgn_cache() {
    hdb_log_call("HDB_NAME_MGR::enable_asgn_cache");
    m_asgn_cache = true;
}

void HDB_NAME_MGR::disable_asgn_cache() {
    hdb_log_call("HDB_NAME_MGR::disable_asgn_cache");
    m_asgn_cache = false;
}

HDB_NAME_MGR* hdb_get_current_name_mgr() {
    return mgr_state().initialized ? &mgr_state().manager : nullptr;
}
