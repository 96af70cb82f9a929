#include "devicectl/dmgr_utility.h"

#include "devicebase/dev_database.h"
#include "devicebase/dev_part_manager.h"
#include "devicetext/dev_strings.h"
#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"

#include <map>
#include <memory>

namespace {

struct DMGR_STATE {
    std::unique_ptr<DEV_DEVICE> current;
    std::map<DMGR_ACCOUNT_ID, std::vector<std::unique_ptr<DEV_DEVICE>>> accounts;
    DMGR_ACCOUNT_ID next_account = 1;
};

DMGR_STATE& state() {
    static DMGR_STATE s_state;
    return s_state;
}

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

void reset_manager() {
    state().current.reset();
    state().accounts.clear();
    state().next_account = 1;
}

const bool s_reset_registered = standin_register_reset("devicectl", reset_manager);

void log(const std::string& line) {
    call_log().add(line);
}

std::string part_text(DEV_PART_ENUM part) {
    std::string name = dstr_get_user_string(part);
    return name.empty() ? std::to_string(part) : name;
}

// The device of a real installed part; null otherwise.
std::unique_ptr<DEV_DEVICE> make_device(DEV_PART_ENUM part) {
    if (part <= DEV_PART_INVALID || part >= DEV_PART_GENERIC)
        return nullptr;
    const DEV_DATABASE& db = DEV_DATABASE::get();
    const DEV_PART_RECORD* record = db.find_part(part);
    if (record == nullptr || !DEV_PART_MANAGER().device_is_installed(record->device, part))
        return nullptr;
    return std::make_unique<DEV_DEVICE>(*record, db.find_device(record->device));
}

const DEV_PACKAGE_RECORD* package_of(DEV_PART_ENUM part) {
    const DEV_DATABASE& db = DEV_DATABASE::get();
    const DEV_PART_RECORD* record = db.find_part(part);
    std::shared_ptr<const DEV_DEVICE_DATA> data = record ? db.find_device(record->device) : nullptr;
    if (!data)
        return nullptr;
    auto it = data->m_packages.find(record->package);
    return it == data->m_packages.end() ? nullptr : &it->second;
}

} // namespace

bool DMGR_UTILITY::create_device(DEV_PART_ENUM part) {
    log("create_device " + part_text(part));
    std::unique_ptr<DEV_DEVICE> device = make_device(part);
    if (!device)
        return false;
    state().current = std::move(device);
    return true;
}

void DMGR_UTILITY::destroy_device() {
    log("destroy_device");
    state().current.reset();
}

DEV_DEVICE* DMGR_UTILITY::get_current_device() {
    return state().current.get();
}

bool DMGR_UTILITY::create_typical_device(DEV_FAMILY_ENUM family) {
    log("create_typical_device " + std::to_string(family));
    const DEV_DATABASE& db = DEV_DATABASE::get();
    const DEV_FAMILY_RECORD* record = db.find_family(family);
    if (record == nullptr)
        return false;
    std::unique_ptr<DEV_DEVICE> device = make_device(record->auto_default_part);
    if (!device) {
        std::vector<DEV_PART_ENUM> parts;
        DEV_PART_MANAGER().filter_part_list(parts, record->name, "Any", "Any", "Any", true, false);
        if (!parts.empty())
            device = make_device(parts.front());
    }
    if (!device)
        return false;
    state().current = std::move(device);
    return true;
}

bool DMGR_UTILITY::migrate_device_to(const std::vector<DEV_PART_ENUM>& parts) {
    log("migrate_device_to " + std::to_string(parts.size()));
    if (parts.empty())
        return false;
    std::vector<const DEV_PACKAGE_RECORD*> packages;
    for (DEV_PART_ENUM part : parts) {
        const DEV_PACKAGE_RECORD* package = package_of(part);
        if (!make_device(part) || package == nullptr)
            return false;
        packages.push_back(package);
    }
    std::unique_ptr<DEV_DEVICE> device = make_device(parts.back());
    auto merged = std::make_shared<DEV_PACKAGE_RECORD>(*packages.back());
    merged->pins.clear();
    for (const DEV_PIN_RECORD& pin : packages.back()->pins) {
        bool shared = true;
        for (const DEV_PACKAGE_RECORD* package : packages) {
            bool found = false;
            for (const DEV_PIN_RECORD& other : package->pins)
                found = found || other.name == pin.name;
            shared = shared && found;
        }
        if (shared)
            merged->pins.push_back(pin);
    }
    device->use_package(merged);
    device->set_migration_info(std::make_unique<DEV_MIGRATION_INFO>(parts, device->get_pkg_info()));
    state().current = std::move(device);
    return true;
}

DEV_BASIC_INFO* DMGR_UTILITY::create_basic_info(DEV_FAMILY_ENUM family, DEV_DEVICE_ENUM device) {
    if (family <= DEV_FAMILY_INVALID || family >= DEV_FAMILY_GENERIC)
        return nullptr;
    return new DEV_BASIC_INFO(family, device, DEV_PART_INVALID, DEV_DATABASE::get().find_device(device));
}

bool DMGR_UTILITY::initialize_basic_info_to(DEV_BASIC_INFO* info, DEV_PART_ENUM part) {
    const DEV_DATABASE& db = DEV_DATABASE::get();
    const DEV_PART_RECORD* record = db.find_part(part);
    if (info == nullptr || record == nullptr)
        return false;
    info->reinitialize(record->family, record->device, part, db.find_device(record->device));
    return true;
}

bool DMGR_UTILITY::initialize_basic_info_to(DEV_BASIC_INFO* info, DEV_DEVICE_ENUM device) {
    std::shared_ptr<const DEV_DEVICE_DATA> data = DEV_DATABASE::get().find_device(device);
    if (info == nullptr || !data)
        return false;
    info->reinitialize(data->m_family, device, DEV_PART_INVALID, data);
    return true;
}

int DMGR_UTILITY::get_timing_corner_for_operating_conditions(DEV_PART_ENUM part, int model, int, int, int,
                                                             bool) {
    if (model == 0)
        return DEV_OPERATING_CONDITIONS::get_default_slow_timing_corner(part);
    if (model == 1)
        return DEV_OPERATING_CONDITIONS::get_default_fast_timing_corner(part);
    return -1;
}

bool DMGR_UTILITY::load_timing_info() {
    log("load_timing_info");
    if (state().current == nullptr)
        return false;
    state().current->load_timing_info();
    return true;
}

bool DMGR_UTILITY::load_timing_info_for_model(int model, int corner) {
    log("load_timing_info_for_model " + std::to_string(model) + " " + std::to_string(corner));
    return state().current != nullptr;
}

DMGR_ACCOUNT_ID DMGR_UTILITY::open_account() {
    DMGR_ACCOUNT_ID id = state().next_account++;
    state().accounts[id];
    log("open_account " + std::to_string(id));
    return id;
}

DEV_DEVICE* DMGR_UTILITY::create_device(DMGR_ACCOUNT_ID account, DEV_PART_ENUM part) {
    log("create_device " + std::to_string(account) + " " + part_text(part));
    auto it = state().accounts.find(account);
    if (it == state().accounts.end())
        return nullptr;
    std::unique_ptr<DEV_DEVICE> device = make_device(part);
    if (!device)
        return nullptr;
    it->second.push_back(std::move(device));
    return it->second.back().get();
}

bool DMGR_UTILITY::close_account(DMGR_ACCOUNT_ID account) {
    log("close_account " + std::to_string(account));
    return state().accounts.erase(account) != 0;
}

const std::vector<std::string>& DMGR_UTILITY::get_call_log() {
    return call_log().lines();
}
