#include "devicebase/dev_part_manager.h"

#include "devicebase/dev_database.h"

#include <algorithm>
#include <cctype>
#include <type_traits>

namespace {

const DEV_PART_RECORD* find(DEV_PART_ENUM part) {
    return DEV_DATABASE::get().find_part(part);
}

// A field of the part's record; the fallback for an unknown part.
template <class T> T field_of(DEV_PART_ENUM part, T DEV_PART_RECORD::*field, std::common_type_t<T> fallback) {
    const DEV_PART_RECORD* r = find(part);
    return r ? r->*field : fallback;
}

bool iequals(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool is_any(const std::string& value) {
    return iequals(value, "Any");
}

// A text filter on a numbered kind: "Any", the kind's user text, or its number in decimal.
bool text_matches(const std::string& filter, DEV_TEXT_KIND kind, int id) {
    if (is_any(filter))
        return true;
    const char* user = DEV_DATABASE::get().texts(kind).user_string(id);
    return (user != nullptr && iequals(filter, user)) || filter == std::to_string(id);
}

bool part_is_smaller(const DEV_PART_RECORD& a, const DEV_PART_RECORD& b) {
    if (a.lcells != b.lcells)
        return a.lcells < b.lcells;
    if (a.speed != b.speed)
        return a.speed < b.speed;
    if (a.io != b.io)
        return a.io < b.io;
    return a.part < b.part;
}

bool contains(const std::vector<DEV_PART_ENUM>& parts, DEV_PART_ENUM part) {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

// Every part sharing a set with part (part included), in set order.
std::vector<DEV_PART_ENUM> migration_group(DEV_PART_ENUM part) {
    std::vector<DEV_PART_ENUM> group;
    for (const DEV_MIGRATION_SET& set : DEV_DATABASE::get().migration_sets())
        if (contains(set.parts, part))
            for (DEV_PART_ENUM member : set.parts)
                if (!contains(group, member))
                    group.push_back(member);
    return group;
}

bool keep_for_path(DEV_PART_ENUM part, bool include_installed, const std::vector<DEV_FAMILY_ENUM>* families) {
    DEV_PART_MANAGER mgr;
    if (families != nullptr &&
        std::find(families->begin(), families->end(), mgr.get_family_of(part)) == families->end())
        return false;
    return include_installed || !mgr.device_is_installed(mgr.get_device_of(part), part);
}

} // namespace

DEV_FAMILY_ENUM DEV_PART_MANAGER::get_family_of(DEV_PART_ENUM part) const {
    return field_of(part, &DEV_PART_RECORD::family, DEV_FAMILY_INVALID);
}

DEV_DEVICE_ENUM DEV_PART_MANAGER::get_device_of(DEV_PART_ENUM part) const {
    return field_of(part, &DEV_PART_RECORD::device, DEV_DEVICE_INVALID);
}

DEV_PACKAGE_ENUM DEV_PART_MANAGER::get_pkg_of(DEV_PART_ENUM part) const {
    return field_of(part, &DEV_PART_RECORD::package, DEV_PACKAGE_INVALID);
}

long32 DEV_PART_MANAGER::get_pin_count_of(DEV_PART_ENUM part) const {
    return field_of(part, &DEV_PART_RECORD::pins, 0);
}

DEV_SPEED_ENUM DEV_PART_MANAGER::get_speed_of(DEV_PART_ENUM part) const {
    return field_of(part, &DEV_PART_RECORD::speed, DEV_SPEED_INVALID);
}

DEV_TEMPERATURE_GRADE_ENUM DEV_PART_MANAGER::get_temperature_grade_of(DEV_PART_ENUM part) const {
    return field_of(part, &DEV_PART_RECORD::grade, DEV_TEMPERATURE_GRADE_INVALID);
}

int DEV_PART_MANAGER::get_family_variant_of(DEV_PART_ENUM part) const {
    return field_of(part, &DEV_PART_RECORD::variant, 0);
}

long32 DEV_PART_MANAGER::get_lcell_count_of(DEV_PART_ENUM part) const {
    return field_of(part, &DEV_PART_RECORD::lcells, 0);
}

long32 DEV_PART_MANAGER::get_io_count_of(DEV_PART_ENUM part) const {
    return field_of(part, &DEV_PART_RECORD::io, 0);
}

long32 DEV_PART_MANAGER::get_device_resource_count_of(DEV_PART_ENUM part, int resource) const {
    const DEV_PART_RECORD* r = find(part);
    std::shared_ptr<const DEV_DEVICE_DATA> data = r ? DEV_DATABASE::get().find_device(r->device) : nullptr;
    if (!data)
        return 0;
    auto it = data->m_resources.find(resource);
    return it == data->m_resources.end() ? 0 : it->second;
}

DEV_DEVICE_ENUM DEV_PART_MANAGER::get_base_device_of(DEV_DEVICE_ENUM device) const {
    std::shared_ptr<const DEV_DEVICE_DATA> data = DEV_DATABASE::get().find_device(device);
    return data ? data->m_base_device : DEV_DEVICE_INVALID;
}

bool DEV_PART_MANAGER::test_part_trait_of(DEV_PART_ENUM part, int trait) const {
    const DEV_PART_RECORD* r = find(part);
    return r != nullptr && r->traits.count(trait) != 0;
}

bool DEV_PART_MANAGER::test_device_trait_of(DEV_DEVICE_ENUM device, int trait) const {
    std::shared_ptr<const DEV_DEVICE_DATA> data = DEV_DATABASE::get().find_device(device);
    return data && data->m_traits.count(trait) != 0;
}

bool DEV_PART_MANAGER::trait_matches_test_value_for_all_parts_in_list(const std::vector<DEV_PART_ENUM>& parts,
                                                                      int trait, bool value) const {
    for (DEV_PART_ENUM part : parts)
        if (test_part_trait_of(part, trait) != value)
            return false;
    return true;
}

bool DEV_PART_MANAGER::exists_part_enum_by_string(const std::string& name) const {
    return DEV_DATABASE::get().texts(DEV_TEXT_KIND::PART).find(name, nullptr);
}

DEV_PART_ENUM DEV_PART_MANAGER::get_part_enum_by_string(const std::string& name) const {
    int id = DEV_PART_INVALID;
    DEV_DATABASE::get().texts(DEV_TEXT_KIND::PART).find(name, &id);
    return static_cast<DEV_PART_ENUM>(id);
}

bool DEV_PART_MANAGER::device_is_installed(DEV_DEVICE_ENUM device, DEV_PART_ENUM part) const {
    const DEV_PART_RECORD* r = find(part);
    if (r == nullptr || r->device != device)
        return false;
    std::shared_ptr<const DEV_DEVICE_DATA> data = DEV_DATABASE::get().find_device(device);
    return data && data->m_installed;
}

int DEV_PART_MANAGER::filter_part_list(std::vector<DEV_PART_ENUM>& list, const std::string& family,
                                       const std::string& package, const std::string& pin_count,
                                       const std::string& speed_grade, bool installed_only,
                                       bool selectable_only) const {
    const DEV_DATABASE& db = DEV_DATABASE::get();
    int family_id = DEV_FAMILY_INVALID;
    if (!db.texts(DEV_TEXT_KIND::FAMILY).find(family, &family_id))
        return 0;
    std::vector<const DEV_PART_RECORD*> found;
    for (const auto& entry : db.parts()) {
        const DEV_PART_RECORD& r = entry.second;
        if (r.family != family_id || !text_matches(package, DEV_TEXT_KIND::PACKAGE, r.package) ||
            !(is_any(pin_count) || pin_count == std::to_string(r.pins)) ||
            !text_matches(speed_grade, DEV_TEXT_KIND::SPEED, r.speed))
            continue;
        if (installed_only && !device_is_installed(r.device, r.part))
            continue;
        if (selectable_only && r.traits.count(15) != 0)
            continue;
        found.push_back(&r);
    }
    std::sort(found.begin(), found.end(),
              [](const DEV_PART_RECORD* a, const DEV_PART_RECORD* b) { return part_is_smaller(*a, *b); });
    for (const DEV_PART_RECORD* r : found)
        list.push_back(r->part);
    return static_cast<int>(found.size());
}

int DEV_PART_MANAGER::get_migration_status(DEV_PART_ENUM part, const std::vector<DEV_PART_ENUM>& list) const {
    if (list.empty())
        return 0;
    int shared = ~0;
    bool all_in_group = true;
    for (DEV_PART_ENUM other : list) {
        int bits = 0;
        bool found = false;
        for (const DEV_MIGRATION_SET& set : DEV_DATABASE::get().migration_sets())
            if (contains(set.parts, part) && contains(set.parts, other)) {
                bits |= set.status;
                found = true;
            }
        all_in_group = all_in_group && found;
        shared &= bits;
    }
    return all_in_group ? (shared | 1) : (shared & ~1);
}

bool DEV_PART_MANAGER::migration_is_valid(DEV_PART_ENUM part, const std::vector<DEV_PART_ENUM>& list,
                                          std::vector<DEV_PART_ENUM>* illegal,
                                          std::vector<DEV_PART_ENUM>* conflicting) const {
    std::vector<DEV_PART_ENUM> group = migration_group(part);
    std::vector<DEV_DEVICE_ENUM> devices{get_device_of(part)};
    bool valid = find(part) != nullptr;
    for (DEV_PART_ENUM other : list) {
        if (other == part)
            continue;
        if (find(other) == nullptr || !contains(group, other)) {
            valid = false;
            if (illegal != nullptr)
                illegal->push_back(other);
            continue;
        }
        DEV_DEVICE_ENUM device = get_device_of(other);
        if (std::find(devices.begin(), devices.end(), device) != devices.end()) {
            valid = false;
            if (conflicting != nullptr)
                conflicting->push_back(other);
            continue;
        }
        devices.push_back(device);
    }
    return valid;
}

int DEV_PART_MANAGER::get_migration_path(DEV_PART_ENUM part, std::vector<DEV_PART_ENUM>& out,
                                         bool include_installed, const std::vector<DEV_FAMILY_ENUM>* families,
                                         int max_parts, bool skip_self) const {
    out.clear();
    for (DEV_PART_ENUM member : migration_group(part)) {
        if (max_parts > 0 && static_cast<int>(out.size()) >= max_parts)
            break;
        if ((skip_self && member == part) || !keep_for_path(member, include_installed, families))
            continue;
        out.push_back(member);
    }
    return static_cast<int>(out.size());
}

int DEV_PART_MANAGER::get_nonmigratable_parts_within_migration_group(
    DEV_PART_ENUM part, std::vector<DEV_PART_ENUM>& out, bool include_installed,
    const std::vector<DEV_FAMILY_ENUM>* families) const {
    out.clear();
    for (const DEV_MIGRATION_SET& set : DEV_DATABASE::get().migration_sets())
        if (contains(set.parts, part))
            for (DEV_PART_ENUM member : set.non_migratable)
                if (!contains(out, member) && keep_for_path(member, include_installed, families))
                    out.push_back(member);
    return static_cast<int>(out.size());
}
