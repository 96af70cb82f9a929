#include "zfit_run_summary.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "devicetext/dev_strings.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_path.h"
#include "msgcore/msg_post.h"

#include <filesystem>
#include <set>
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

// Whether two spellings name one folder ("out" and "./out/", or a path through a link).
bool same_folder(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    std::error_code ec;
    return std::filesystem::equivalent(a.empty() ? std::string(".") : a, b.empty() ? std::string(".") : b,
                                       ec) &&
           !ec;
}

} // namespace

ZFIT_RUN_SUMMARY::ZFIT_RUN_SUMMARY(CMP_FACADE* facade)
    : m_first_post(MSG_LOG::posts().size()), m_first_file(fio_written_output_count()),
      m_output_folder(output_folder_of(facade)) {}

std::string ZFIT_RUN_SUMMARY::line(CMP_FACADE* facade, bool succeeded) const {
    // The files this run's writer committed into the output folder, by name (each once): never a file
    // that another run wrote meanwhile, nor one whose write failed, nor one the run's output set removed
    // again when it ended (the pin-out file of a failed fit).
    std::set<std::string> names;
    for (const std::string& path : fio_written_output_files_since(m_first_file)) {
        if (!FIO_FILE_SYSTEM::exists(path))
            continue;
        const std::size_t slash = path.find_last_of('/');
        const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
        if (same_folder(folder, m_output_folder))
            names.insert(path.substr(slash == std::string::npos ? 0 : slash + 1));
    }
    std::vector<std::string> written;
    for (const std::string& name : names)
        written.push_back(fio_join_output_path(m_output_folder, name));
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

std::string ZFIT_RUN_SUMMARY::last_error() const {
    const std::vector<MSG_LOG_ENTRY>& posts = MSG_LOG::posts();
    for (std::size_t i = posts.size(); i > m_first_post; --i)
        if (posts[i - 1].type == MSG_POST_TYPE_ERROR && !posts[i - 1].text.empty())
            return posts[i - 1].text;
    return "Fitter failed";
}
