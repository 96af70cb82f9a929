#include "devicebase/dev_database.h"

#include "msgcore/msg_internal_error.h"
#include "standin/standin_reset.h"

#include <cctype>

#ifndef ZEN_DATA_DIR
#error "ZEN_DATA_DIR names the default device data folder"
#endif

namespace {

std::unique_ptr<DEV_DATABASE>& current() {
    static std::unique_ptr<DEV_DATABASE> s_current;
    return s_current;
}

// The default folder as read once; each reset starts again from a copy of it. Device data are shared
// with the copy until a builder changes them (DEV_DATABASE_BUILDER::device copies them first).
std::unique_ptr<const DEV_DATABASE>& pristine() {
    static std::unique_ptr<const DEV_DATABASE> s_pristine;
    return s_pristine;
}

void reset_database() {
    current().reset();
}

const bool s_reset_registered = standin_register_reset("devicebase", reset_database);

// Texts live as long as the process, so the pointers handed out survive a database reset, and the pool is
// never destroyed: a text handed out stays readable while other static objects are torn down at exit.
const char* intern(const std::string& text) {
    static std::set<std::string>* s_pool = new std::set<std::string>;
    return s_pool->insert(text).first->c_str();
}

std::string lower(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string debug_form(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        c = std::isalnum(static_cast<unsigned char>(c))
                ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                : '_';
    return out;
}

[[noreturn]] void builder_error(const std::string& text) {
    MSG_INTERNAL_ERROR::report(text.c_str(), "DEV", __FILE__, __LINE__);
}

// A family, device or part id lies strictly between its kind's invalid id and its end.
void check_id_range(const char* kind, int id, int invalid, int end) {
    if (id <= invalid || id >= end)
        builder_error(std::string(kind) + " " + std::to_string(id) + " is out of range");
}

// A new record's id and name: neither may be taken, and the name goes into the kind's texts.
void claim_name(DEV_TEXT_TABLE& texts, bool id_taken, const char* kind, int id, const std::string& name,
                const std::string& debug) {
    if (id_taken || !texts.add(id, name, debug))
        builder_error(std::string(kind) + " " + std::to_string(id) + " or its name \"" + name +
                      "\" is taken");
}

} // namespace

bool DEV_TEXT_TABLE::add(int id, const std::string& user, const std::string& debug) {
    std::string key = lower(user);
    if (m_texts.count(id) != 0 || m_by_name.count(key) != 0)
        return false;
    m_texts[id] = {intern(user), intern(debug.empty() ? debug_form(user) : debug)};
    m_by_name[key] = id;
    return true;
}

const char* DEV_TEXT_TABLE::user_string(int id) const {
    auto it = m_texts.find(id);
    return it == m_texts.end() ? nullptr : it->second.first;
}

const char* DEV_TEXT_TABLE::debug_string(int id) const {
    auto it = m_texts.find(id);
    return it == m_texts.end() ? nullptr : it->second.second;
}

bool DEV_TEXT_TABLE::find(const std::string& name, int* id) const {
    auto it = m_by_name.find(lower(name));
    if (it == m_by_name.end())
        return false;
    if (id != nullptr)
        *id = it->second;
    return true;
}

std::vector<int> DEV_TEXT_TABLE::ids() const {
    std::vector<int> ids;
    for (const auto& entry : m_texts)
        ids.push_back(entry.first);
    return ids;
}

DEV_DATABASE& DEV_DATABASE::get() {
    std::unique_ptr<DEV_DATABASE>& db = current();
    if (!db) {
        if (!pristine()) {
            std::string error;
            std::unique_ptr<DEV_DATABASE> read =
                dev_read_database_folder(dev_database_default_folder(), &error);
            if (!read)
                MSG_INTERNAL_ERROR::report(error.c_str(), "DEV", __FILE__, __LINE__);
            pristine() = std::move(read);
        }
        db = std::make_unique<DEV_DATABASE>(*pristine());
    }
    return *db;
}

const DEV_FAMILY_RECORD* DEV_DATABASE::find_family(int family) const {
    auto it = m_families.find(family);
    return it == m_families.end() ? nullptr : &it->second;
}

const DEV_PART_RECORD* DEV_DATABASE::find_part(int part) const {
    auto it = m_parts.find(part);
    return it == m_parts.end() ? nullptr : &it->second;
}

std::shared_ptr<const DEV_DEVICE_DATA> DEV_DATABASE::find_device(int device) const {
    auto it = m_devices.find(device);
    return it == m_devices.end() ? nullptr : it->second;
}

int DEV_DATABASE::voltage_mv(int voltage) const {
    auto it = m_voltage_mv.find(voltage);
    return it == m_voltage_mv.end() ? -1 : it->second;
}

DEV_VOLTAGE_ENUM DEV_DATABASE::voltage_of_mv(int mv) const {
    for (const auto& entry : m_voltage_mv)
        if (entry.second == mv)
            return static_cast<DEV_VOLTAGE_ENUM>(entry.first);
    return DEV_VOLTAGE_INVALID;
}

namespace {
DEV_DATABASE& builder_target(bool start_empty) {
    if (start_empty)
        current() = std::make_unique<DEV_DATABASE>();
    return DEV_DATABASE::get();
}
} // namespace

DEV_DATABASE_BUILDER::DEV_DATABASE_BUILDER(bool start_empty) : m_db(builder_target(start_empty)) {}

DEV_FAMILY_RECORD& DEV_DATABASE_BUILDER::add_family(DEV_FAMILY_ENUM family, const std::string& name,
                                                    const std::string& debug) {
    check_id_range("family", family, DEV_FAMILY_INVALID, DEV_FAMILY_MAX);
    claim_name(m_db.m_texts[static_cast<int>(DEV_TEXT_KIND::FAMILY)], m_db.m_families.count(family) != 0,
               "family", family, name, debug);
    DEV_FAMILY_RECORD& record = m_db.m_families[family];
    record.family = family;
    record.name = name;
    record.base_family = family;
    return record;
}

DEV_DEVICE_DATA& DEV_DATABASE_BUILDER::add_device(DEV_DEVICE_ENUM device, DEV_FAMILY_ENUM family,
                                                  const std::string& name, const std::string& debug) {
    check_id_range("device", device, DEV_DEVICE_INVALID, DEV_DEVICE_GENERIC);
    if (m_db.m_families.count(family) == 0)
        builder_error("device \"" + name + "\" names unknown family " + std::to_string(family));
    claim_name(m_db.m_texts[static_cast<int>(DEV_TEXT_KIND::DEVICE)], m_db.m_devices.count(device) != 0,
               "device", device, name, debug);
    auto data = std::make_shared<DEV_DEVICE_DATA>(device, family, name);
    m_db.m_devices[device] = data;
    return *data;
}

DEV_PART_RECORD& DEV_DATABASE_BUILDER::add_part(DEV_PART_ENUM part, const std::string& name,
                                                DEV_DEVICE_ENUM device, const std::string& debug) {
    check_id_range("part", part, DEV_PART_INVALID, DEV_PART_GENERIC);
    auto dev = m_db.m_devices.find(device);
    if (dev == m_db.m_devices.end())
        builder_error("part \"" + name + "\" names unknown device " + std::to_string(device));
    claim_name(m_db.m_texts[static_cast<int>(DEV_TEXT_KIND::PART)], m_db.m_parts.count(part) != 0, "part",
               part, name, debug);
    DEV_PART_RECORD& record = m_db.m_parts[part];
    record.part = part;
    record.name = name;
    record.device = device;
    record.family = dev->second->m_family;
    return record;
}

DEV_MIGRATION_SET& DEV_DATABASE_BUILDER::add_migration_set(const std::vector<DEV_PART_ENUM>& parts,
                                                           int status) {
    for (DEV_PART_ENUM part : parts)
        if (m_db.m_parts.count(part) == 0)
            builder_error("migration set names unknown part " + std::to_string(part));
    m_db.m_migration_sets.push_back(DEV_MIGRATION_SET{parts, {}, status});
    return m_db.m_migration_sets.back();
}

void DEV_DATABASE_BUILDER::add_text(DEV_TEXT_KIND kind, int id, const std::string& user,
                                    const std::string& debug) {
    if (kind == DEV_TEXT_KIND::FAMILY || kind == DEV_TEXT_KIND::PART || kind == DEV_TEXT_KIND::DEVICE ||
        kind == DEV_TEXT_KIND::COUNT)
        builder_error("family, part and device texts come with their records");
    if (!m_db.m_texts[static_cast<int>(kind)].add(id, user, debug))
        builder_error("text " + std::to_string(id) + " or its name \"" + user + "\" is taken");
}

void DEV_DATABASE_BUILDER::add_voltage(DEV_VOLTAGE_ENUM voltage, const std::string& name, int mv) {
    add_text(DEV_TEXT_KIND::VOLTAGE, voltage, name);
    if (mv >= 0)
        m_db.m_voltage_mv[voltage] = mv;
}

DEV_FAMILY_RECORD* DEV_DATABASE_BUILDER::family(int family) {
    auto it = m_db.m_families.find(family);
    return it == m_db.m_families.end() ? nullptr : &it->second;
}

DEV_PART_RECORD* DEV_DATABASE_BUILDER::part(int part) {
    auto it = m_db.m_parts.find(part);
    return it == m_db.m_parts.end() ? nullptr : &it->second;
}

DEV_DEVICE_DATA* DEV_DATABASE_BUILDER::device(int device) {
    auto it = m_db.m_devices.find(device);
    if (it == m_db.m_devices.end())
        return nullptr;
    // Shared with the default copy or with devices made earlier: change a copy of its own.
    if (it->second.use_count() > 1)
        it->second = it->second->clone();
    return it->second.get();
}

std::string dev_database_default_folder() {
    return ZEN_DATA_DIR;
}

bool dev_database_load_folder(const std::string& folder, std::string* error) {
    std::string text;
    std::unique_ptr<DEV_DATABASE> db = dev_read_database_folder(folder, &text);
    if (!db) {
        if (error != nullptr)
            *error = text;
        return false;
    }
    current() = std::move(db);
    return true;
}
