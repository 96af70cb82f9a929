#include "netutil/cut_operating_conditions.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_device.h"
#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"

namespace {

struct SCRIPT {
    int voltage_mv = 0;
    int min_temperature = 0;
    int max_temperature = 85;
    bool accepted = true;
};

SCRIPT& script() {
    static SCRIPT s_script;
    return s_script;
}

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

void reset_script() {
    script() = SCRIPT();
}

const bool s_reset_registered = standin_register_reset("netutil.operating_conditions", reset_script);

} // namespace

CUT_OPERATING_CONDITIONS::CUT_OPERATING_CONDITIONS(CMP_FACADE* facade) : m_facade(facade) {}

CDB_CHIP_DB_ENTRY* CUT_OPERATING_CONDITIONS::chip_entry() const {
    if (m_facade == nullptr)
        return nullptr;
    CDB_DB_ENTRIES* entries = CDB_CMP_ENTRY::get_db_entries(m_facade->cap_field());
    return entries != nullptr ? entries->get_chip_db_entry(0) : nullptr;
}

bool CUT_OPERATING_CONDITIONS::read_operating_conditions_from_chip_entry() {
    call_log().add("read_chip_entry");
    const CDB_CHIP_DB_ENTRY* chip = chip_entry();
    if (chip == nullptr || chip->get_nominal_core_voltage() == 0)
        return false;
    m_voltage_mv = chip->get_nominal_core_voltage();
    m_min_temperature = chip->get_min_junction_temperature();
    m_max_temperature = chip->get_max_junction_temperature();
    return true;
}

bool CUT_OPERATING_CONDITIONS::read_and_verify_operating_conditions_from_acf(bool silent) {
    call_log().add(std::string("read_acf ") + (silent ? "true" : "false"));
    m_voltage_mv = script().voltage_mv;
    if (m_voltage_mv == 0) {
        const CDB_CHIP_DB_ENTRY* chip = chip_entry();
        if (chip != nullptr) {
            int mv = DEV_DATABASE::get().voltage_mv(
                DEV_OPERATING_CONDITIONS::get_default_voltage(chip->get_part_enum()));
            m_voltage_mv = mv > 0 ? mv : 0;
        }
    }
    m_min_temperature = script().min_temperature;
    m_max_temperature = script().max_temperature;
    return script().accepted;
}

void CUT_OPERATING_CONDITIONS::store_operating_conditions_in_chip_entry() {
    call_log().add("store");
    CDB_CHIP_DB_ENTRY* chip = chip_entry();
    if (chip == nullptr)
        return;
    chip->set_nominal_core_voltage(m_voltage_mv);
    chip->set_min_junction_temperature(m_min_temperature);
    chip->set_max_junction_temperature(m_max_temperature);
}

void CUT_OPERATING_CONDITIONS::script_acf_conditions(int voltage_mv, int min_temperature,
                                                     int max_temperature) {
    script().voltage_mv = voltage_mv;
    script().min_temperature = min_temperature;
    script().max_temperature = max_temperature;
}

void CUT_OPERATING_CONDITIONS::script_verification(bool accepted) {
    script().accepted = accepted;
}

const std::vector<std::string>& CUT_OPERATING_CONDITIONS::get_call_log() {
    return call_log().lines();
}
