#include "zfit_run_summary.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "devicetext/dev_strings.h"
#include "filecore/fio_path.h"
#include "msgcore/msg_post.h"

#include <system_error>
#include <vector>

namespace {

std::string output_folder_of(CMP_FACADE* facade) {
    return facade != nullptr ? facade->get_output_path().directory() : std::string();
}

void count_posts(const MSG_LOG_ENTRY& entry, int& errors, int& warnings) {
    if (entry.type == MSG_POST_TYPE_ERROR)
        ++errors;
    else if (entry.type == MSG_POST_TYPE_WARNING)
        ++warnings;
    for (const MSG_LOG_ENTRY& sub : entry.sub_messages)
        count_posts(sub, errors, warnings);
}

std::string counted(int count, const char* word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

std::string chosen_part(CMP_FACADE* facade) {
    CDB_CHIP_DB_ENTRY* chip_entry = facade != nullptr ? zcu_get_chip_entry(facade) : nullptr;
    const DEV_PART_ENUM part = chip_entry != nullptr ? chip_entry->get_part_enum() : DEV_PART_INVALID;
    const char* name =
        part > DEV_PART_INVALID && part < DEV_PART_GENERIC ? dstr_get_user_string(part) : nullptr;
    return name != nullptr && *name != '\0' ? name : "none";
}

} // namespace

std::map<std::string, std::filesystem::file_time_type> zfit_output_files(const std::string& folder) {
    std::map<std::string, std::filesystem::file_time_type> files;
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec))
        return files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entry_ec;
        if (!it->is_regular_file(entry_ec))
            continue;
        const std::filesystem::file_time_type time = it->last_write_time(entry_ec);
        if (!entry_ec)
            files[it->path().filename().string()] = time;
    }
    return files;
}

ZFIT_RUN_SUMMARY::ZFIT_RUN_SUMMARY(CMP_FACADE* facade)
    : m_first_post(MSG_LOG::posts().size()), m_output_folder(output_folder_of(facade)),
      m_files_before(zfit_output_files(m_output_folder)) {}

std::string ZFIT_RUN_SUMMARY::line(CMP_FACADE* facade, bool succeeded) const {
    std::vector<std::string> written;
    for (const auto& file : zfit_output_files(m_output_folder)) {
        auto before = m_files_before.find(file.first);
        if (before == m_files_before.end() || before->second != file.second)
            written.push_back(fio_join_output_path(m_output_folder, file.first));
    }
    std::string files;
    for (const std::string& path : written)
        files += (files.empty() ? "" : ", ") + path;

    int errors = 0;
    int warnings = 0;
    const std::vector<MSG_LOG_ENTRY>& posts = MSG_LOG::posts();
    for (std::size_t i = m_first_post; i < posts.size(); ++i)
        count_posts(posts[i], errors, warnings);

    return std::string(succeeded ? "Fitter succeeded" : "Fitter failed") + ": part " + chosen_part(facade) +
           "; wrote " + (files.empty() ? "nothing" : files) + "; " + counted(errors, "error") + ", " +
           counted(warnings, "warning");
}
