#include "compframe/cmp_setting_domains.h"

#include "atomnet/cdb_atom_node.h"
#include "atomtext/astr_text.h"
#include "compframe/cmp_names.h"
#include "containers/ztl_enum_base.h"
#include "dynload/thr_drl.h"
#include "timevalue/big_time.h"
#include "ztl_bool_vector_sys.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <regex>
#include <utility>

// The core's own domains, defined beside the loader's value rules.
std::vector<CMP_SETTING_DOMAIN> cmp_core_setting_domains();

namespace {

struct REGISTRY {
    std::mutex mutex;
    std::vector<CMP_SETTING_DOMAIN> domains;
    std::vector<int> types; // per domain: the number of its named atom type (-1: none named)
    // Per (atom type, base family): the domains that hold for its atoms; emptied by every change.
    std::map<std::pair<int, int>, std::vector<std::size_t>> applicable;
};

int type_number(const std::string& name) {
    int number = -1;
    if (name.empty() || !cmp_find_named_number(CMP_NAME_KIND::ATOM_TYPE, name, &number))
        return -1;
    return number;
}

void add(REGISTRY& registry, const std::string& owner, std::vector<CMP_SETTING_DOMAIN> domains) {
    for (CMP_SETTING_DOMAIN& domain : domains) {
        domain.owner = owner;
        registry.types.push_back(type_number(domain.atom_type));
        registry.domains.push_back(std::move(domain));
    }
    registry.applicable.clear();
}

REGISTRY& registry() {
    static REGISTRY* s_registry = [] {
        auto* made = new REGISTRY;
        add(*made, "core", cmp_core_setting_domains());
        return made;
    }();
    return *s_registry;
}

bool listed(const std::vector<int>& families, int family) {
    return std::find(families.begin(), families.end(), family) != families.end();
}

bool holds_for(const REGISTRY& registry, std::size_t index, CDB_ATOM_TYPE type, int base_family) {
    const CMP_SETTING_DOMAIN& domain = registry.domains[index];
    if (!domain.atom_type.empty() && registry.types[index] != static_cast<int>(type))
        return false;
    return cmp_domain_holds_for(domain, type, base_family);
}

const std::vector<std::size_t>& applicable(REGISTRY& registry, CDB_ATOM_TYPE type, int base_family) {
    const auto key = std::make_pair(static_cast<int>(type), base_family);
    auto found = registry.applicable.find(key);
    if (found != registry.applicable.end())
        return found->second;
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < registry.domains.size(); ++i)
        if (holds_for(registry, i, type, base_family))
            indices.push_back(i);
    return registry.applicable.emplace(key, std::move(indices)).first->second;
}

std::string number_text(long long value, CGA_DATA_KIND kind) {
    if (kind == CGA_KIND_BOOL && (value == 0 || value == 1))
        return value != 0 ? "true" : "false";
    if (kind == CGA_KIND_TIME)
        return value == CMP_NOT_A_DELAY ? "a text that is no delay" : std::to_string(value) + " ps";
    return std::to_string(value);
}

std::string ranges_text(const std::vector<CMP_VALUE_RANGE>& ranges, CGA_DATA_KIND kind) {
    std::vector<std::string> items;
    for (const CMP_VALUE_RANGE& r : ranges) {
        if (r.last == r.first || r.last == r.first + 1) {
            items.push_back(number_text(r.first, kind));
            if (r.last != r.first)
                items.push_back(number_text(r.last, kind));
        } else {
            items.push_back(number_text(r.first, kind) + " to " + number_text(r.last, kind));
        }
    }
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
    return text.empty() ? "none" : text;
}

// A condition of a domain, against what the atom holds.
bool condition_holds(const CMP_DOMAIN_CONDITION& condition, const std::vector<CMP_SETTING_VALUE>& settings) {
    for (const CMP_SETTING_VALUE& setting : settings)
        if (setting.kind == condition.kind && setting.id == condition.id)
            return cmp_in_ranges(setting.number, condition.values);
    return condition.when_absent;
}

bool outside(const CMP_SETTING_DOMAIN& domain, const CMP_SETTING_VALUE& setting,
             const std::vector<CMP_SETTING_VALUE>& settings, CMP_VALUE_FAULT* fault) {
    if (setting.kind != domain.kind || setting.id != domain.id || cmp_in_ranges(setting.number, domain.values))
        return false;
    for (const CMP_DOMAIN_CONDITION& condition : domain.conditions)
        if (!condition_holds(condition, settings))
            return false;
    if (fault != nullptr) {
        std::string text = domain.measure == CMP_DOMAIN_MEASURE::LENGTH
                               ? "a vector of " + std::to_string(setting.number) + " entries is not " + domain.what
                               : number_text(setting.number, setting.kind) + " is not " + domain.what;
        for (const CMP_DOMAIN_CONDITION& condition : domain.conditions)
            if (!condition.what.empty())
                text += " " + condition.what;
        text += " (" + cmp_domain_values_text(domain) + ")";
        *fault = CMP_VALUE_FAULT{setting.kind, setting.id, std::move(text)};
    }
    return true;
}

// The value (or the length) of a setting of the atom as the settings interface holds it.
bool read_setting(const CGA_INTERFACE& cga, const CDB_ATOM_NODE* atom, CGA_DATA_KIND kind, int id,
                  long long* number) {
    switch (kind) {
    case CGA_KIND_BOOL: {
        bool value = false;
        if (!cga.get_bool_data(atom, CGA_BOOL_DATA_ENUM(id), &value))
            return false;
        *number = value ? 1 : 0;
        return true;
    }
    case CGA_KIND_ENUM: {
        ZTL_ENUM_BASE value(-1);
        if (!cga.get_enum_data(atom, CGA_ENUM_DATA_ENUM(id), &value))
            return false;
        *number = value.get_int_value();
        return true;
    }
    case CGA_KIND_INT: {
        long32 value = 0;
        if (!cga.get_int_data(atom, CGA_INT_DATA_ENUM(id), &value))
            return false;
        *number = value;
        return true;
    }
    case CGA_KIND_UINT: {
        ulong32 value = 0;
        if (!cga.get_uint_data(atom, CGA_UINT_DATA_ENUM(id), &value))
            return false;
        *number = value;
        return true;
    }
    case CGA_KIND_BITVEC: {
        ZTL_BOOL_VECTOR value;
        if (!cga.get_bitvec_data(atom, CGA_BITVEC_DATA_ENUM(id), &value))
            return false;
        *number = value.size();
        return true;
    }
    case CGA_KIND_UINT_VEC: {
        long32 size = 0;
        if (!cga.get_uint_vec_size(atom, CGA_UINT_VEC_DATA_ENUM(id), &size))
            return false;
        *number = size;
        return true;
    }
    case CGA_KIND_ENUM_VEC: {
        unsigned size = 0;
        if (!cga.get_vector_size(atom, CGA_ENUM_VEC_DATA_ENUM(id), &size))
            return false;
        *number = size;
        return true;
    }
    case CGA_KIND_TIME: {
        std::string text;
        if (!cga.get_string_data(atom, CGA_STRING_DATA_ENUM(id), &text))
            return false;
        *number = cmp_delay_picoseconds(text);
        return true;
    }
    default:
        return false;
    }
}

void add_setting(std::vector<CMP_SETTING_VALUE>& settings, CGA_DATA_KIND kind, int id, long long number) {
    for (const CMP_SETTING_VALUE& setting : settings)
        if (setting.kind == kind && setting.id == id)
            return;
    settings.push_back({kind, id, number});
}

std::string families_listing(const CMP_SETTING_DOMAIN& domain) {
    if (domain.families.empty() && domain.except_families.empty())
        return "all";
    std::string text;
    for (int family : domain.families)
        text += (text.empty() ? "" : ",") + std::to_string(family);
    for (int family : domain.except_families)
        text += (text.empty() ? "!" : ",!") + std::to_string(family);
    return text;
}

std::string ranges_listing(const std::vector<CMP_VALUE_RANGE>& ranges) {
    std::string text;
    for (const CMP_VALUE_RANGE& r : ranges) {
        text += text.empty() ? "" : ",";
        text += std::to_string(r.first);
        if (r.last != r.first)
            text += "~" + std::to_string(r.last);
    }
    return text.empty() ? "-" : text;
}

} // namespace

bool cmp_domain_holds_for(const CMP_SETTING_DOMAIN& domain, CDB_ATOM_TYPE type, int base_family) {
    if ((!domain.families.empty() && !listed(domain.families, base_family)) ||
        listed(domain.except_families, base_family))
        return false;
    if (!domain.atom_type.empty())
        return type_number(domain.atom_type) == static_cast<int>(type);
    return domain.role < 0 || cdb_atom_type_has_role(type, static_cast<CDB_ATOM_ROLE>(domain.role));
}

bool cmp_register_setting_domains(const std::string& owner, std::vector<CMP_SETTING_DOMAIN> domains) {
    REGISTRY& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    add(r, owner, std::move(domains));
    return true;
}

void cmp_unregister_setting_domains(const std::string& owner) {
    REGISTRY& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < r.domains.size(); ++i)
        if (r.domains[i].owner != owner) {
            if (kept != i) {
                r.domains[kept] = std::move(r.domains[i]);
                r.types[kept] = r.types[i];
            }
            ++kept;
        }
    r.domains.resize(kept);
    r.types.resize(kept);
    r.applicable.clear();
}

std::vector<CMP_SETTING_DOMAIN> cmp_setting_domains() {
    REGISTRY& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.domains;
}

CMP_DOMAIN_OWNER::~CMP_DOMAIN_OWNER() {
    cmp_unregister_setting_domains(m_owner);
}

std::string cmp_domain_values_text(const CMP_SETTING_DOMAIN& domain) {
    return ranges_text(domain.values, domain.measure == CMP_DOMAIN_MEASURE::LENGTH ? CGA_KIND_UINT : domain.kind);
}

long long cmp_delay_picoseconds(const std::string& text) {
    // The form a delay takes; its value is what the settings interface reads of it.
    static const std::regex DELAY(R"(\s*([0-9]+(\.[0-9]*)?|\.[0-9]+)\s*([fpnum]?s)?\s*)", std::regex::icase);
    if (!std::regex_match(text, DELAY))
        return CMP_NOT_A_DELAY;
    return BIG_TIME(text, TIME_UNIT_PS, true).get_storage_number();
}

bool cmp_in_ranges(long long value, const std::vector<CMP_VALUE_RANGE>& ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [value](const CMP_VALUE_RANGE& r) { return value >= r.first && value <= r.last; });
}

std::vector<CMP_VALUE_RANGE> cmp_ranges_of(std::vector<long long> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::vector<CMP_VALUE_RANGE> ranges;
    for (long long value : values) {
        if (!ranges.empty() && ranges.back().last + 1 == value)
            ranges.back().last = value;
        else
            ranges.push_back({value, value});
    }
    return ranges;
}

bool cmp_check_domains(CDB_ATOM_TYPE type, int base_family, const std::vector<CMP_SETTING_VALUE>& settings,
                       CMP_VALUE_FAULT* fault) {
    REGISTRY& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const std::vector<std::size_t>& indices = applicable(r, type, base_family);
    for (const CMP_SETTING_VALUE& setting : settings)
        for (std::size_t index : indices)
            if (outside(r.domains[index], setting, settings, fault))
                return true;
    return false;
}

bool cmp_check_required_settings(CDB_ATOM_TYPE type, int base_family,
                                 const std::vector<CMP_SETTING_VALUE>& settings, CMP_VALUE_FAULT* fault) {
    REGISTRY& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (std::size_t index : applicable(r, type, base_family)) {
        const CMP_SETTING_DOMAIN& domain = r.domains[index];
        if (!domain.required ||
            std::any_of(settings.begin(), settings.end(), [&](const CMP_SETTING_VALUE& s) {
                return s.kind == domain.kind && s.id == domain.id;
            }))
            continue;
        if (!std::all_of(domain.conditions.begin(), domain.conditions.end(),
                         [&](const CMP_DOMAIN_CONDITION& c) { return condition_holds(c, settings); }))
            continue;
        if (fault != nullptr)
            *fault = CMP_VALUE_FAULT{domain.kind, domain.id,
                                     "not given; " + domain.what + " has no default (" +
                                         cmp_domain_values_text(domain) + ")"};
        return true;
    }
    return false;
}

const std::vector<std::string>& cmp_domain_libraries() {
    static const std::vector<std::string> s_libraries = {"bitsio",  "bitsram", "bitsxcvr",   "bitsdsp",
                                                         "bitspll", "bitstab", "placereport"};
    return s_libraries;
}

void cmp_load_domain_libraries() {
    static std::once_flag s_loaded;
    std::call_once(s_loaded, [] {
        for (const std::string& name : cmp_domain_libraries())
            thr_drl_load(name.c_str()); // a library that is not built registers nothing
    });
}

bool cmp_check_atom_domains(const CDB_ATOM_NODE* atom, int base_family, CMP_VALUE_FAULT* fault) {
    cmp_load_domain_libraries();
    const CGA_INTERFACE* cga = cga_current_interface();
    if (atom == nullptr || cga == nullptr)
        return false;
    // What the atom holds of the settings its domains and their conditions name.
    std::vector<CMP_SETTING_VALUE> settings;
    {
        REGISTRY& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        for (std::size_t index : applicable(r, atom->get_atom_type(), base_family)) {
            const CMP_SETTING_DOMAIN& domain = r.domains[index];
            long long number = 0;
            if (read_setting(*cga, atom, domain.kind, domain.id, &number))
                add_setting(settings, domain.kind, domain.id, number);
            for (const CMP_DOMAIN_CONDITION& condition : domain.conditions)
                if (read_setting(*cga, atom, condition.kind, condition.id, &number))
                    add_setting(settings, condition.kind, condition.id, number);
        }
    }
    return (!settings.empty() && cmp_check_domains(atom->get_atom_type(), base_family, settings, fault)) ||
           cmp_check_required_settings(atom->get_atom_type(), base_family, settings, fault);
}

std::string cmp_domain_refusal(const std::string& file, const std::string& atom_name, unsigned atom_id,
                               const CMP_VALUE_FAULT& fault) {
    // A time is given as the string setting of its number, and named as that.
    const CGA_DATA_KIND kind = fault.kind == CGA_KIND_TIME ? CGA_KIND_STRING : fault.kind;
    const char* name = astr_get_setting_name(kind, fault.id);
    return (file.empty() ? "" : file + ": ") + "atom \"" + atom_name + "\" (id " + std::to_string(atom_id) +
           "): " + cmp_setting_kind_key(kind) + " setting " + (name != nullptr ? name : "") +
           (name != nullptr ? " (" : "(") + std::to_string(fault.id) + "): " + fault.text;
}

const char* cmp_setting_kind_key(CGA_DATA_KIND kind) {
    switch (kind) {
    case CGA_KIND_BITVEC:
        return "bitvec";
    case CGA_KIND_BOOL:
        return "bool";
    case CGA_KIND_ENUM:
        return "enum";
    case CGA_KIND_ENUM_VEC:
        return "enum_vec";
    case CGA_KIND_INT:
        return "int";
    case CGA_KIND_UINT:
        return "uint";
    case CGA_KIND_UINT_VEC:
        return "uint_vec";
    case CGA_KIND_OTERM_VEC:
        return "oterm_vec";
    case CGA_KIND_TIME:
        return "time";
    default:
        return "string";
    }
}

std::string cmp_domain_listing() {
    std::string text;
    for (const CMP_SETTING_DOMAIN& domain : cmp_setting_domains()) {
        const char* name =
            astr_get_setting_name(domain.kind == CGA_KIND_TIME ? CGA_KIND_STRING : domain.kind, domain.id);
        std::string conditions;
        for (const CMP_DOMAIN_CONDITION& condition : domain.conditions)
            conditions += (conditions.empty() ? "" : ";") + std::string(cmp_setting_kind_key(condition.kind)) +
                          ":" + std::to_string(condition.id) + "=" + ranges_listing(condition.values) +
                          (condition.when_absent ? "|absent" : "");
        const std::string atoms = !domain.atom_type.empty() ? domain.atom_type
                                  : domain.role >= 0        ? "role:" + std::to_string(domain.role)
                                                            : "any";
        text += domain.owner + "\t" + atoms + "\t" + families_listing(domain) + "\t" +
                cmp_setting_kind_key(domain.kind) + "\t" + std::to_string(domain.id) + "\t" +
                (name != nullptr ? name : "-") + "\t" +
                (domain.measure == CMP_DOMAIN_MEASURE::LENGTH ? "length" : "value") + "\t" +
                ranges_listing(domain.values) + "\t" + (conditions.empty() ? "-" : conditions) + "\t" +
                domain.what + "\n";
    }
    return text;
}
