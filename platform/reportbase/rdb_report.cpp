#include "reportbase/rdb_report.h"

#include "filecore/fio_path.h"
#include "msgcore/msg_internal_error.h"
#include "reportbase/rdb_writer.h"
#include "standin/standin_reset.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

const char* const RDB_TAG = "RDB";

using REPORT_KEY = std::pair<std::string, RDB_REPORT_TYPE>;

struct RDB_STATE {
    // Ordered by revision, then type: reports are written in that order.
    std::map<REPORT_KEY, RDB_REPORT*> registry;
    std::string output_directory;
    // Every report that exists, registered or not (not cleared by the reset).
    std::set<RDB_REPORT*> live_reports;

    void delete_registered() {
        std::map<REPORT_KEY, RDB_REPORT*> reports;
        reports.swap(registry);
        for (auto& entry : reports)
            delete entry.second;
    }

    ~RDB_STATE() { delete_registered(); }
};

RDB_STATE& state() {
    static RDB_STATE s_state;
    return s_state;
}

void rdb_reset() {
    state().delete_registered();
    state().output_directory.clear();
}

const bool s_reset_registered = standin_register_reset("reportbase", rdb_reset);

struct TYPE_NAME {
    RDB_REPORT_TYPE type;
    const char* name;
};

const TYPE_NAME s_type_names[] = {{1, "cmp"}, {3, "sta"}, {8, "fit"}, {9, "fitw"}};
const char* const GENERIC_TYPE_PREFIX = "type";

void check_no_link(const RDB_LINK_RPT_OBJECT* link, const char* file, int line) {
    if (link != nullptr)
        MSG_INTERNAL_ERROR::report("link == NULL", RDB_TAG, file, line);
}

} // namespace

RDB_REPORT::RDB_REPORT() {
    state().live_reports.insert(this);
}

RDB_REPORT::~RDB_REPORT() {
    state().live_reports.erase(this);
    if (m_registered) {
        auto it = state().registry.find(REPORT_KEY(m_rev_name, m_type));
        if (it != state().registry.end() && it->second == this)
            state().registry.erase(it);
    }
    RDB_FOLDER_OBJECT* main = m_main_folder;
    m_main_folder = nullptr;
    m_current_folder = nullptr;
    delete main;
}

void RDB_REPORT::add_main_folder(RDB_FOLDER_OBJECT* folder) {
    if (folder == nullptr)
        MSG_INTERNAL_ERROR::report("folder != NULL", RDB_TAG, __FILE__, __LINE__);
    if (folder->get_parent() != nullptr)
        MSG_INTERNAL_ERROR::report("folder->get_parent() == NULL", RDB_TAG, __FILE__, __LINE__);
    if (folder == m_main_folder)
        return;
    RDB_FOLDER_OBJECT* old = m_main_folder;
    m_main_folder = folder;
    delete old;
}

void RDB_REPORT::forget_folder(const RDB_FOLDER_OBJECT* folder) {
    for (RDB_REPORT* report : state().live_reports) {
        if (report->m_current_folder == folder)
            report->m_current_folder = nullptr;
        if (report->m_main_folder == folder)
            report->m_main_folder = nullptr;
    }
}

RDB_REPORT* RDB_REPORT::get_report(const std::string& rev_name, RDB_REPORT_TYPE type,
                                   const RDB_LINK_RPT_OBJECT* link) {
    auto it = state().registry.find(REPORT_KEY(rev_name, type));
    RDB_REPORT* report = it == state().registry.end() ? nullptr : it->second;
    if (report == nullptr || link == nullptr)
        return report;
    return link->get_link_rpt() == report ? report : nullptr;
}

RDB_REPORT* RDB_REPORT::get_report(const std::string& rev_name, const std::string& type_name,
                                   const RDB_LINK_RPT_OBJECT* link) {
    RDB_REPORT_TYPE type = 0;
    if (!rdb_report_type_from_string(type_name, type))
        return nullptr;
    return get_report(rev_name, type, link);
}

void RDB_REPORT::add_report(const std::string& rev_name, RDB_REPORT_TYPE type, RDB_REPORT* report,
                            const RDB_LINK_RPT_OBJECT* link) {
    check_no_link(link, __FILE__, __LINE__);
    if (report == nullptr)
        MSG_INTERNAL_ERROR::report("report != NULL", RDB_TAG, __FILE__, __LINE__);
    REPORT_KEY key(rev_name, type);
    auto it = state().registry.find(key);
    RDB_REPORT* old = it == state().registry.end() ? nullptr : it->second;
    if (old == report)
        return;
    if (report->m_registered)
        MSG_INTERNAL_ERROR::report("Report registered twice", RDB_TAG, __FILE__, __LINE__);
    state().registry[key] = report;
    report->m_rev_name = rev_name;
    report->m_type = type;
    report->m_registered = true;
    if (old != nullptr) {
        old->m_registered = false;
        delete old;
    }
}

bool RDB_REPORT::delete_report(const std::string& rev_name, RDB_REPORT_TYPE type,
                               const RDB_LINK_RPT_OBJECT* link) {
    check_no_link(link, __FILE__, __LINE__);
    auto it = state().registry.find(REPORT_KEY(rev_name, type));
    if (it == state().registry.end())
        return false;
    RDB_REPORT* report = it->second;
    state().registry.erase(it);
    delete report;
    return true;
}

void RDB_REPORT::free_all_reports() {
    std::vector<RDB_REPORT*> unheld;
    for (auto it = state().registry.begin(); it != state().registry.end();) {
        if (it->second->m_held) {
            ++it;
            continue;
        }
        unheld.push_back(it->second);
        it = state().registry.erase(it);
    }
    for (RDB_REPORT* report : unheld) {
        report->m_registered = false;
        delete report;
    }
}

bool RDB_REPORT::write_report(const std::string& rev_name, RDB_REPORT_TYPE type) {
    RDB_REPORT* report = get_report(rev_name, type);
    if (report == nullptr)
        return false;
    const std::string& directory = state().output_directory;
    if (directory.empty())
        return true;
    std::string stem = rev_name + "." + rdb_report_type_to_string(type);
    if (!fio_is_safe_file_name(stem))
        return false;
    bool text_ok = rdb_write_text_file(report, fio_join_output_path(directory, stem + ".rpt"));
    bool json_ok = rdb_write_json_file(report, fio_join_output_path(directory, stem + ".json"));
    return text_ok && json_ok;
}

bool RDB_REPORT::write_all_reports(const std::string& rev_name) {
    std::vector<REPORT_KEY> keys;
    for (const auto& entry : state().registry) {
        if (rev_name.empty() || entry.first.first == rev_name)
            keys.push_back(entry.first);
    }
    bool ok = true;
    for (const REPORT_KEY& key : keys)
        ok = write_report(key.first, key.second) && ok;
    return ok;
}

void RDB_REPORT::set_output_directory(const std::string& directory) {
    state().output_directory = directory;
}

const std::string& RDB_REPORT::get_output_directory() {
    return state().output_directory;
}

std::string rdb_report_type_to_string(RDB_REPORT_TYPE type) {
    for (const TYPE_NAME& entry : s_type_names) {
        if (entry.type == type)
            return entry.name;
    }
    return GENERIC_TYPE_PREFIX + std::to_string(type);
}

bool rdb_report_type_from_string(const std::string& name, RDB_REPORT_TYPE& type) {
    for (const TYPE_NAME& entry : s_type_names) {
        if (name == entry.name) {
            type = entry.type;
            return true;
        }
    }
    const std::string prefix = GENERIC_TYPE_PREFIX;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    const char* digits = name.c_str() + prefix.size();
    if (*digits == '-' || *digits == '+')
        ++digits;
    if (*digits < '0' || *digits > '9')
        return false;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(name.c_str() + prefix.size(), &end, 10);
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX)
        return false;
    // Only the spelling rdb_report_type_to_string gives ("type08" or a named type's number are not it).
    if (rdb_report_type_to_string(static_cast<RDB_REPORT_TYPE>(value)) != name)
        return false;
    type = static_cast<RDB_REPORT_TYPE>(value);
    return true;
}
