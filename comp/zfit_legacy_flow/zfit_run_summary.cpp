#include "zfit_run_summary.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "devicetext/dev_strings.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_json.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_path.h"
#include "msgcore/msg_post.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"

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

// The resource usage summary of the report: the first table below the main folder whose name ends in
// "Resource Usage Summary" ("Fitter Resource Usage Summary").
const RDB_TABLE_OBJECT* usage_summary_of(const RDB_FOLDER_OBJECT* folder) {
    if (folder == nullptr)
        return nullptr;
    const std::string suffix = RDB_RESOURCE_USAGE_SUMMARY_NAME;
    for (const RDB_OBJECT* object : *folder->get_contents_folder()->get_object_list()) {
        if (auto* table = dynamic_cast<const RDB_TABLE_OBJECT*>(object)) {
            const std::string& name = table->get_name();
            if (name.size() >= suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                return table;
        } else if (auto* inner = dynamic_cast<const RDB_FOLDER_OBJECT*>(object)) {
            if (const RDB_TABLE_OBJECT* found = usage_summary_of(inner))
                return found;
        }
    }
    return nullptr;
}

// A usage row's label without its indent, its "-- " marker and its footnote mark ("Total registers*").
std::string row_label(const std::string& cell) {
    std::size_t first = cell.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    if (cell.compare(first, 3, "-- ") == 0)
        first += 3;
    const std::size_t last = cell.find_last_not_of(" *");
    return last == std::string::npos || last < first ? std::string() : cell.substr(first, last - first + 1);
}

// A usage cell without the percentage some families add to it: "1 / 32 ( 3 % )" reads "1 / 32".
std::string used_of_available(const std::string& usage) {
    const std::size_t open = usage.find(" ( ");
    return open != std::string::npos && !usage.empty() && usage.back() == ')' ? usage.substr(0, open) : usage;
}

// One figure of the line and the usage rows that give it, in the order they are tried: the first row
// whose usage reads "used / available" is taken, else the first row present. The rows differ by family;
// a figure whose label list is empty takes the rows whose label ends in its suffix. The PLL figures are
// the rows of the PLL and fractional PLL elements only: a transceiver's PLLs are no PLL of the line.
struct USAGE_FIGURE {
    const char* word;
    std::vector<std::string> labels;
    const char* suffix;
};

const std::vector<USAGE_FIGURE>& usage_figures() {
    static const std::vector<USAGE_FIGURE> s_figures = {
        {"logic",
         {RDB_LOGIC_UTILIZATION_ALM, RDB_TOTAL_LOGIC_ELEMENTS, RDB_LOGIC_UTILIZATION, RDB_TOTAL_ALES,
          RDB_TOTAL_FXLES, RDB_LOGIC_CELLS_USED, RDB_MCELLS},
         nullptr},
        {"registers",
         {RDB_TOTAL_REGISTERS, RDB_TOTAL_LAB_REGISTERS, RDB_REGISTERS, RDB_LU_FF_LOGIC_REGISTERS,
          RDB_LU_FF_BY_TYPE_PRIM},
         nullptr},
        {"pins", {RDB_USER_IO_PINS}, nullptr},
        {"memory bits", {RDB_TOTAL_MEMORY_BITS, RDB_TOTAL_BLOCK_MEMORY_BITS}, nullptr},
        {"DSP",
         {RDB_DSP_FXLES, RDB_DSP_18_BIT_BLOCK_ELEMENTS, RDB_DSP_9_BIT_BLOCK_ELEMENTS,
          RDB_DSP_9_BIT_BLOCK_ELEMENTS_PELLIXII},
         nullptr},
        {"PLL", {"PLLs"}, nullptr},
        {"fractional PLL", {"Fractional PLLs"}, nullptr},
    };
    return s_figures;
}

bool ends_with(const std::string& text, const char* suffix) {
    const std::size_t n = std::char_traits<char>::length(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// The usage cell of the figure in the table; "" when the table has no row of it.
std::string figure_usage(const RDB_TABLE_OBJECT& table, const USAGE_FIGURE& figure) {
    std::string fallback;
    std::size_t fallback_rank = std::string::npos;
    std::size_t best_rank = std::string::npos;
    std::string best;
    for (const RDB_TABLE_ROW* row : table) {
        if (row == nullptr || row->size() < 2 || (*row)[0] == nullptr || (*row)[1] == nullptr)
            continue;
        const std::string label = row_label((*row)[0]->get_string());
        std::size_t rank = std::string::npos;
        if (figure.suffix != nullptr) {
            if (!ends_with(label, figure.suffix))
                continue;
            rank = 0;
        } else {
            for (std::size_t i = 0; i < figure.labels.size() && rank == std::string::npos; ++i)
                if (label == figure.labels[i])
                    rank = i;
            if (rank == std::string::npos)
                continue;
        }
        const std::string usage = used_of_available((*row)[1]->get_string());
        if (usage.find(" / ") != std::string::npos) {
            if (best_rank == std::string::npos || rank < best_rank) {
                best_rank = rank;
                best = usage;
            }
        } else if (fallback_rank == std::string::npos || rank < fallback_rank) {
            fallback_rank = rank;
            fallback = usage;
        }
    }
    return best_rank != std::string::npos ? best : fallback;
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
    // A folder or revision name holding a line break or another control character is written escaped,
    // so that the summary stays one line.
    std::string files;
    for (const std::string& path : written)
        files += (files.empty() ? "" : ", ") + fio_one_line(path);

    int errors = m_internal_errors;
    int warnings = 0;
    const std::vector<MSG_LOG_ENTRY>& posts = MSG_LOG::posts();
    for (std::size_t i = m_first_post; i < posts.size(); ++i)
        count_posts(posts[i], errors, warnings);

    return std::string(succeeded ? "Fitter succeeded" : "Fitter failed") + ": part " + chosen_part(facade) +
           "; wrote " + (files.empty() ? "nothing" : files) + "; " + counted(errors, "error") + ", " +
           counted(warnings, "warning");
}

void ZFIT_RUN_SUMMARY::note_usage(const RDB_REPORT* report) {
    m_usage.clear();
    const RDB_TABLE_OBJECT* table = report != nullptr ? usage_summary_of(report->get_main_folder()) : nullptr;
    if (table == nullptr)
        return;
    std::string figures;
    for (const USAGE_FIGURE& figure : usage_figures()) {
        const std::string usage = figure_usage(*table, figure);
        if (!usage.empty())
            figures += (figures.empty() ? "" : "; ") + std::string(figure.word) + " " + usage;
    }
    if (!figures.empty())
        m_usage = "Device utilisation: " + figures;
}

std::string ZFIT_RUN_SUMMARY::usage_line() const {
    return m_usage;
}

std::string ZFIT_RUN_SUMMARY::last_error() const {
    const std::vector<MSG_LOG_ENTRY>& posts = MSG_LOG::posts();
    for (std::size_t i = posts.size(); i > m_first_post; --i)
        if (posts[i - 1].type == MSG_POST_TYPE_ERROR && !posts[i - 1].text.empty())
            return posts[i - 1].text;
    return "Fitter failed";
}
