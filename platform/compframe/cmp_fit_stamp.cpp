#include "compframe/cmp_fit_stamp.h"

#include "compframe/cmp_project.h"
#include "compframe/cmp_project_save.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_json.h"
#include "filecore/fio_output_set.h"

#include <rapidjson/error/en.h>
#include <rapidjson/filereadstream.h>
#include <rapidjson/reader.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

const char* const CMP_FIT_STALE_TEXT = "the project changed since it was fitted; fit it again";
const char* const CMP_FIT_FOREIGN_TEXT = "db/ was fitted from another project";
const char* const CMP_EARLIER_FIT_KEPT_TEXT = "the earlier fit is kept";
const char* const CMP_EARLIER_OUTPUTS_KEPT_TEXT = "the earlier files are kept";
const char* const CMP_FIT_JOURNAL_NAME = "db/.fit-commit";

namespace {

std::string project_base(const std::string& project_folder) {
    return project_folder.empty() ? std::string(".") : project_folder;
}

} // namespace

std::vector<std::string> cmp_commit_folders(const std::string& project_folder) {
    return {project_base(project_folder) + "/" + CMP_OUTPUT_FOLDER_NAME, cmp_fitted_project_folder(project_folder)};
}

bool cmp_begin_commit(const std::string& project_folder, std::string* error) {
    return fio_begin_output_set(project_base(project_folder) + "/" + CMP_FIT_JOURNAL_NAME,
                                cmp_commit_folders(project_folder), error);
}

bool cmp_recover_commit(const std::string& project_folder, std::string* error) {
    return fio_recover_output_set(project_base(project_folder) + "/" + CMP_FIT_JOURNAL_NAME,
                                  cmp_commit_folders(project_folder), error);
}

CMP_OUTPUT_COMMIT::~CMP_OUTPUT_COMMIT() {
    if (m_owned)
        fio_abort_output_set();
}

bool CMP_OUTPUT_COMMIT::begin(const std::string& project_folder, std::string* error) {
    if (fio_output_set_is_open())
        return true;
    m_owned = cmp_begin_commit(project_folder, error);
    return m_owned;
}

bool CMP_OUTPUT_COMMIT::commit(std::string* error) {
    if (!m_owned)
        return true;
    m_owned = false;
    return fio_commit_output_set(error);
}

std::uint64_t cmp_fnv1a64(const void* data, std::size_t size, std::uint64_t hash) {
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string cmp_hash_text(std::uint64_t hash) {
    char text[40];
    std::snprintf(text, sizeof(text), "fnv1a64:%016llx", static_cast<unsigned long long>(hash));
    return text;
}

namespace {

const char* const BAD_STAMP_TEXT = ": fit_stamp: expected the texts revision, chip, part, project and settings";

// A regular file opened for reading, without waiting on a FIFO.
std::FILE* open_regular(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat record;
    std::FILE* file = nullptr;
    if (::fstat(fd, &record) != 0 || !S_ISREG(record.st_mode) || (file = ::fdopen(fd, "rb")) == nullptr)
        ::close(fd);
    return file;
}

// The file's hash; false when it cannot be read.
bool hash_file(const std::string& path, std::string* hash) {
    std::FILE* file = open_regular(path);
    if (file == nullptr)
        return false;
    std::vector<char> buffer(1 << 16);
    std::uint64_t value = CMP_FNV1A64_OFFSET;
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
        value = cmp_fnv1a64(buffer.data(), n, value);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    if (ok)
        *hash = cmp_hash_text(value);
    return ok;
}

// What the stamp check reads of a project file: the top-level revision, the chip's name and the stamp.
// The reading stops once it has what it was asked for.
struct HEAD_READER {
    typedef char Ch;
    bool want_stamp = true;
    std::string revision;
    std::string chip;
    bool has_revision = false;
    bool has_chip = false;
    bool has_stamp = false;
    bool stamp_closed = false;
    bool bad_stamp = false;
    CMP_FIT_STAMP stamp;

    std::vector<std::string> path; // the keys of the open objects (an array level is "[]")
    std::string key;

    bool done() const { return has_revision && has_chip && (!want_stamp || stamp_closed); }
    std::size_t depth() const { return path.size(); }
    bool value_at(const char* top, const char* inner = nullptr) const {
        if (inner == nullptr)
            return depth() == 1 && key == top;
        return depth() == 2 && path[1] == top && key == inner;
    }
    bool scalar() {
        if (value_at("fit_stamp") || (depth() == 2 && path[1] == "fit_stamp"))
            bad_stamp = true; // the stamp is an object of texts
        return true;
    }

    bool Null() { return scalar(); }
    bool Bool(bool) { return scalar(); }
    bool Int(int) { return scalar(); }
    bool Uint(unsigned) { return scalar(); }
    bool Int64(int64_t) { return scalar(); }
    bool Uint64(uint64_t) { return scalar(); }
    bool Double(double) { return scalar(); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return scalar(); }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        const std::string value(text, length);
        if (value_at("revision")) {
            revision = value;
            has_revision = true;
        } else if (value_at("chip", "name")) {
            chip = value;
            has_chip = true;
        } else if (depth() == 2 && path[1] == "fit_stamp") {
            if (key == "revision")
                stamp.revision = value;
            else if (key == "chip")
                stamp.chip = value;
            else if (key == "part")
                stamp.part = value;
            else if (key == "project")
                stamp.project_hash = value;
            else if (key == "settings")
                stamp.settings_hash = value;
            else
                bad_stamp = true;
        } else if (value_at("fit_stamp")) {
            bad_stamp = true;
        }
        return !done();
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        key.assign(text, length);
        return true;
    }
    bool StartObject() {
        if (value_at("fit_stamp"))
            has_stamp = true;
        path.push_back(depth() == 0 ? std::string() : key);
        return true;
    }
    bool EndObject(rapidjson::SizeType) {
        if (depth() == 2 && path[1] == "fit_stamp")
            stamp_closed = true;
        path.pop_back();
        return !done();
    }
    bool StartArray() {
        if (value_at("fit_stamp") || (depth() == 2 && path[1] == "fit_stamp"))
            bad_stamp = true;
        path.push_back("[]");
        return true;
    }
    bool EndArray(rapidjson::SizeType) {
        path.pop_back();
        return true;
    }
};

// False with *error set when the file cannot be read or is not JSON (a stop on purpose is no fault).
bool read_head(const std::string& path, HEAD_READER* head, std::string* error) {
    std::FILE* file = open_regular(path);
    if (file == nullptr) {
        *error = path + ": cannot be read";
        return false;
    }
    std::vector<char> buffer(1 << 16);
    rapidjson::FileReadStream in(file, buffer.data(), buffer.size());
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse(in, *head);
    std::fclose(file);
    if (!result && !(result.Code() == rapidjson::kParseErrorTermination && head->done())) {
        *error = path + ": not valid JSON (" + rapidjson::GetParseError_En(result.Code()) + ")";
        return false;
    }
    return true;
}

} // namespace

bool cmp_source_hashes(const std::string& project_folder, std::string* project_hash,
                       std::string* settings_hash, std::string* error) {
    const std::string base = project_folder.empty() ? std::string(".") : project_folder;
    const std::string project = base + "/" + CMP_PROJECT_FILE_NAME;
    if (!hash_file(project, project_hash)) {
        if (error != nullptr)
            *error = project + ": cannot be read";
        return false;
    }
    const std::string settings = base + "/" + CMP_SETTINGS_FILE_NAME;
    if (!FIO_FILE_SYSTEM::exists(settings)) {
        *settings_hash = "none";
        return true;
    }
    if (!hash_file(settings, settings_hash)) {
        if (error != nullptr)
            *error = settings + ": cannot be read";
        return false;
    }
    return true;
}

CMP_SOURCE_HASHES cmp_take_source_hashes(const std::string& project_folder) {
    CMP_SOURCE_HASHES hashes;
    hashes.ok = cmp_source_hashes(project_folder, &hashes.project_hash, &hashes.settings_hash, &hashes.error);
    return hashes;
}

bool cmp_project_fit_stamp(const std::string& project_folder, const std::string& part, CMP_FIT_STAMP* stamp,
                           std::string* error) {
    const std::string base = project_folder.empty() ? std::string(".") : project_folder;
    HEAD_READER head;
    head.want_stamp = false;
    std::string fault;
    if (!read_head(base + "/" + CMP_PROJECT_FILE_NAME, &head, &fault)) {
        if (error != nullptr)
            *error = fault;
        return false;
    }
    stamp->revision = head.revision;
    stamp->chip = head.chip;
    stamp->part = part;
    return cmp_source_hashes(base, &stamp->project_hash, &stamp->settings_hash, error);
}

bool cmp_read_fit_stamp(const std::string& fitted_project_file, CMP_FIT_STAMP* stamp, bool* present,
                        std::string* error) {
    HEAD_READER head;
    std::string fault;
    if (!read_head(fitted_project_file, &head, &fault)) {
        if (error != nullptr)
            *error = fault;
        return false;
    }
    *present = head.has_stamp;
    if (head.bad_stamp || (head.has_stamp && (head.stamp.revision.empty() || head.stamp.part.empty() ||
                                              head.stamp.project_hash.empty() ||
                                              head.stamp.settings_hash.empty()))) {
        if (error != nullptr)
            *error = fitted_project_file + BAD_STAMP_TEXT;
        return false;
    }
    if (head.has_stamp)
        *stamp = head.stamp;
    return true;
}

namespace {

// The check of a fitted project's head (its revision, chip name and stamp, or none) against the project
// folder's files.
std::string check_fitted_head(const std::string& base, const std::string& part, const std::string& revision,
                              const std::string& chip, const CMP_FIT_STAMP* stamp,
                              const CMP_SOURCE_HASHES* hashes = nullptr) {
    const std::string source = base + "/" + CMP_PROJECT_FILE_NAME;
    std::string error;
    const bool has_source = FIO_FILE_SYSTEM::exists(source);
    if (stamp == nullptr && !has_source)
        return std::string(); // a fitted project on its own
    if (!has_source)
        return CMP_FIT_STALE_TEXT;
    // A fit of another project: its revision or chip is not the project's.
    HEAD_READER now;
    now.want_stamp = false;
    if (!read_head(source, &now, &error))
        return error;
    const std::string& fit_revision = stamp != nullptr ? stamp->revision : revision;
    const std::string& fit_chip = stamp != nullptr ? stamp->chip : chip;
    if (fit_revision != now.revision || fit_chip != now.chip || revision != fit_revision)
        return CMP_FIT_FOREIGN_TEXT;
    if (stamp == nullptr)
        return CMP_FIT_STALE_TEXT; // saved before fits were stamped: nothing says what it was fitted from
    const CMP_SOURCE_HASHES now_hashed = hashes != nullptr ? CMP_SOURCE_HASHES() : cmp_take_source_hashes(base);
    const CMP_SOURCE_HASHES& hashed = hashes != nullptr ? *hashes : now_hashed;
    if (!hashed.ok)
        return hashed.error;
    if (hashed.project_hash != stamp->project_hash || hashed.settings_hash != stamp->settings_hash ||
        (!part.empty() && stamp->part != part))
        return CMP_FIT_STALE_TEXT;
    return std::string();
}

} // namespace

std::string cmp_check_fit_stamp(const std::string& project_folder, const std::string& part) {
    const std::string base = project_folder.empty() ? std::string(".") : project_folder;
    const std::string fitted = cmp_fitted_project_folder(base) + "/" + CMP_PROJECT_FILE_NAME;
    HEAD_READER fit;
    std::string error;
    if (!read_head(fitted, &fit, &error))
        return error;
    if (fit.bad_stamp)
        return fitted + BAD_STAMP_TEXT;
    return check_fitted_head(base, part, fit.revision, fit.chip, fit.has_stamp ? &fit.stamp : nullptr);
}

std::string cmp_check_fit_stamp(const std::string& project_folder, const std::string& part,
                                const CMP_PROJECT& fitted) {
    const std::string base = project_folder.empty() ? std::string(".") : project_folder;
    return check_fitted_head(base, part, fitted.get_revision_name(), fitted.get_chip_name(),
                             fitted.get_fit_stamp());
}

std::string cmp_check_fit_stamp(const std::string& project_folder, const std::string& part,
                                const CMP_PROJECT& fitted, const CMP_SOURCE_HASHES& hashes) {
    const std::string base = project_folder.empty() ? std::string(".") : project_folder;
    return check_fitted_head(base, part, fitted.get_revision_name(), fitted.get_chip_name(),
                             fitted.get_fit_stamp(), &hashes);
}
