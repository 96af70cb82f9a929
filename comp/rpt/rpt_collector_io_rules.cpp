// I/O rules summary, rules and matrix tables: what the I/O rule check left in the log database.
#include "rpt_collector.h"

#include "rpt_check.h"
#include "rpt_log_entries.h"

#include "containers/ztl_tokenizer.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_pad_info.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"disable_io_rule_reporting"};
} // namespace

namespace {

const char* const s_dash = "----";
const char* const s_disclaimer = "Disclaimer";
const char* const s_none = "None";
const char* const s_all = "ALL";
const char* const s_errors_before_check = "Errors were found before rules were checked.";

// Rule groups the check covers without reporting them one by one.
struct IO_RULE_DISCLAIMER {
    const char* id;
    const char* sentence;
    int area;
};
const IO_RULE_DISCLAIMER s_disclaimers[] = {
    {"DEV_IO_RULE_LVDS_DISCLAIMER", "LVDS rules are checked but not reported.", 1},
    {"DEV_IO_RULE_MEMORY_DISCLAIMER", "Memory interface related rules are checked but not reported.", 2},
    {"DEV_IO_RULE_OCT_DISCLAIMER", "OCT rules are checked but not reported.", 3},
    {"DEV_IO_RULE_GXB_DISCLAIMER", "Transceiver block related rules are checked but not reported.", 4},
};

const IO_RULE_DISCLAIMER* find_disclaimer(const std::string& id) {
    for (const IO_RULE_DISCLAIMER& d : s_disclaimers)
        if (id == d.id)
            return &d;
    return nullptr;
}

// The log's text, or the device rule's when the log leaves it empty and the device has the rule.
std::string log_or_rule_text(const std::string& logged, const DEV_IO_RULE* rule,
                             std::string (*rule_text)(const DEV_IO_RULE*)) {
    if (!logged.empty() || rule == nullptr)
        return logged;
    return rule_text(rule);
}

} // namespace

std::string rpt_get_io_rule_name(const DEV_IO_RULE* rule) {
    return rule->get_string_data(0);
}

std::string rpt_get_io_rule_category_text(const DEV_IO_RULE* rule) {
    return dstr_get_user_string(static_cast<DEV_IO_RULE_CATEGORY_ENUM>(rule->get_int_data(1)));
}

std::string rpt_get_io_rule_severity_text(const DEV_IO_RULE* rule) {
    return dstr_get_user_string(static_cast<DEV_IO_RULE_SEVERITY_ENUM>(rule->get_int_data(2)));
}

std::string rpt_get_io_rule_area_text(const DEV_IO_RULE* rule) {
    return dstr_get_user_string(static_cast<DEV_IO_RULE_AREA_ENUM>(rule->get_int_data(3)));
}

const DEV_IO_RULE* rpt_find_device_io_rule(DEV_IO_RULE_ENUM rule, DEV_DEVICE* device) {
    if (device == nullptr || device->get_pad_info() == nullptr)
        return nullptr;
    const std::vector<const DEV_IO_RULE*> rules = device->get_pad_info()->get_io_rules();
    const DEV_IO_RULE* found = nullptr;
    for (const DEV_IO_RULE* r : rules)
        if (r->get_io_rule_enum() == rule)
            found = r;
    return found;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_io_rules_summary_table() {
    LOGDB_DATABASE* db = rpt_load_log_database();
    RPT_OWNED_TABLE table(create_table_object(RDB_IO_RULES_SUMMARY_TABLE_NAME));
    table->add_row(
        rpt_create_string_row({RDB_TBLHDR_IO_RULE_SUMMARY_STATISTIC, RDB_TBLHDR_IO_RULE_SUMMARY_COUNT}));
    rpt_for_each_log_entry(db, RPT_LOG_IO_RULE_STATISTIC, [&](const LOGDB_DATABASE_ENTRY& entry) {
        table->add_row(rpt_create_string_row({entry.get_value(0), entry.get_value(1)}));
    });
    return table.release();
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_io_rules_table() {
    const DEV_MIGRATION_INFO* migration =
        m_dev_device != nullptr ? m_dev_device->get_migration_info() : nullptr;
    const bool with_device = migration != nullptr && migration->get_number_of_migratable_parts() != 0;
    LOGDB_DATABASE* db = rpt_load_log_database();
    RPT_OWNED_TABLE table(create_table_object(RDB_IO_RULES_TABLE_NAME));

    std::vector<std::string> header = {RDB_TBLHDR_IO_RULE_STATUS,   RDB_TBLHDR_IO_RULE_ID,
                                       RDB_TBLHDR_IO_RULE_CATEGORY, RDB_TBLHDR_IO_RULE_DESCRIPTION,
                                       RDB_TBLHDR_IO_RULE_SEVERITY, RDB_TBLHDR_IO_RULE_INFORMATION};
    if (with_device)
        header.push_back(RDB_TBLHDR_IO_RULE_DEVICE);
    header.push_back(RDB_TBLHDR_IO_RULE_AREA);
    header.push_back(RDB_TBLHDR_IO_RULE_EXTRA_INFORMATION);
    table->add_row(rpt_create_string_row(header));

    // The first cells of a disclaimer row, up to its device cell.
    auto disclaimer_row = [&](const std::string& sentence) {
        std::vector<std::string> row = {s_dash, s_dash, s_disclaimer, sentence, s_none, s_dash};
        if (with_device)
            row.push_back(s_all);
        return row;
    };

    bool rule_seen = false;
    rpt_for_each_log_entry(db, RPT_LOG_IO_RULE, [&](const LOGDB_DATABASE_ENTRY& entry) {
        rule_seen = true;
        if (const IO_RULE_DISCLAIMER* d = find_disclaimer(entry.get_value(0))) {
            std::vector<std::string> row = disclaimer_row(d->sentence);
            row.push_back(dstr_get_user_string(static_cast<DEV_IO_RULE_AREA_ENUM>(d->area)));
            table->add_row(rpt_create_string_row(row));
            return;
        }
        // A log field left empty is completed from the device's own rule when the device has one.
        const DEV_IO_RULE* rule = rpt_find_device_io_rule(
            dstr_get_dev_io_rule_enum_by_string(entry.get_value(0).c_str()), m_dev_device);
        const DEV_IO_RULE_STATUS_ENUM status =
            dstr_get_dev_io_rule_status_enum_by_string(entry.get_value(1).c_str());
        std::vector<std::string> row = {
            dstr_get_user_string(status),
            log_or_rule_text(entry.get_value(2), rule, rpt_get_io_rule_name),
            log_or_rule_text(entry.get_value(3), rule, rpt_get_io_rule_category_text),
            entry.get_value(4),
            log_or_rule_text(entry.get_value(5), rule, rpt_get_io_rule_severity_text),
            entry.get_value(6)};
        if (with_device)
            row.push_back(status == 1 ? entry.get_value(7) : std::string(s_all));
        row.push_back(log_or_rule_text(entry.get_value(8), rule, rpt_get_io_rule_area_text));
        row.push_back(entry.get_value(9));
        table->add_row(rpt_create_string_row(row));
    });

    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const bool device_has_rules = device != nullptr && device->get_pad_info() != nullptr &&
                                  !device->get_pad_info()->get_io_rules().empty();
    if (device_has_rules && !cfg_is_on("disable_io_rule_reporting", false) && !rule_seen)
        table->add_row(rpt_create_string_row(disclaimer_row(s_errors_before_check)));
    return table.release();
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_io_rules_matrix_table() {
    LOGDB_DATABASE* db = rpt_load_log_database();
    const ZTL_TOKENIZER tokenizer(";", true, "", "", "", false);
    // No header row: the first matrix row heads the table.
    RPT_OWNED_TABLE table(create_table_object(RDB_IO_RULES_MATRIX_TABLE_NAME));
    rpt_for_each_log_entry(db, RPT_LOG_IO_RULE_MATRIX_ROW, [&](const LOGDB_DATABASE_ENTRY& entry) {
        std::vector<std::string> row = {entry.get_value(0)};
        tokenizer.tokenize(entry.get_value(1), row);
        table->add_row(rpt_create_string_row(row));
    });
    return table.release();
}
