#include "zfit_utils.h"

#include "archivebase/pdb_archive.h"
#include "filecore/fio_file_system.h"
#include "gencore/gen_env.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_post.h"

#include <cstdarg>
#include <memory>

// The library's memory tag.
static MEM_INITIALIZER s_mem_initializer("ZFIT_LEGACY_FLOW");

const char* const ZFIT_ASM_LABS = "asm_labs";

namespace {

const char* extension_of(ZFIT_SEGMENT_KIND kind) {
    switch (kind) {
    case ZFIT_SEGMENT_HIERARCHY_DB:
        return PDB_HDB_SEGMENT::get_extension();
    case ZFIT_SEGMENT_COMPILER_DB:
        return PDB_CDB_SEGMENT::get_extension();
    case ZFIT_SEGMENT_DEVICE_DB:
        return PDB_DDB_SEGMENT::get_extension();
    case ZFIT_SEGMENT_BOUNDARY_PORT_DB:
        return PDB_BPM_SEGMENT::get_extension();
    case ZFIT_SEGMENT_REPORT_DB:
        break;
    }
    return PDB_RDB_SEGMENT::get_extension();
}

bool delete_file(ZFIT_SEGMENT_KIND kind, const char* base, const char* second) {
    std::string name = zfit_segment_file_name(kind, base, second);
    FIO_FILE_SYSTEM::remove_if_exists(name);
    bool gone = !FIO_FILE_SYSTEM::exists(name);
    zfit_debug(gone ? "Deleted %s" : "Failed to delete %s", name.c_str());
    return gone;
}

bool file_exists(ZFIT_SEGMENT_KIND kind, const char* base, const char* second) {
    std::string name = zfit_segment_file_name(kind, base, second);
    bool exists = FIO_FILE_SYSTEM::exists(name);
    zfit_debug(exists ? "%s exists" : "%s does not exist", name.c_str());
    return exists;
}

std::int64_t file_time(ZFIT_SEGMENT_KIND kind, const char* base, const char* second) {
    FIO_STATUS status;
    if (FIO_FILE_SYSTEM::status(zfit_segment_file_name(kind, base, second), status))
        return status.mtime;
    return 0;
}

} // namespace

std::string zfit_segment_file_name(ZFIT_SEGMENT_KIND kind, const char* base, const char* second) {
    PDB_ARCHIVE archive(
        gen_generate_pdb_filename(base != nullptr ? base : "", second != nullptr ? second : "", nullptr));
    return PDB_SEGMENT_BASE::filename(archive, "", extension_of(kind));
}

bool zfit_delete_hdb_file(const char* base, const char* second) {
    return delete_file(ZFIT_SEGMENT_HIERARCHY_DB, base, second);
}

bool zfit_hdb_file_exists(const char* base, const char* second) {
    return file_exists(ZFIT_SEGMENT_HIERARCHY_DB, base, second);
}

bool zfit_delete_cdb_file(const char* base, const char* second) {
    return delete_file(ZFIT_SEGMENT_COMPILER_DB, base, second);
}

bool zfit_cdb_file_exists(const char* base, const char* second) {
    return file_exists(ZFIT_SEGMENT_COMPILER_DB, base, second);
}

std::int64_t zfit_cdb_file_time(const char* base, const char* second) {
    return file_time(ZFIT_SEGMENT_COMPILER_DB, base, second);
}

bool zfit_delete_asm_labs_file(const char* base) {
    return delete_file(ZFIT_SEGMENT_DEVICE_DB, base, ZFIT_ASM_LABS);
}

bool zfit_asm_labs_file_exists(const char* base) {
    return file_exists(ZFIT_SEGMENT_DEVICE_DB, base, ZFIT_ASM_LABS);
}

bool zfit_bpm_file_exists(const char* base, const char* second) {
    return file_exists(ZFIT_SEGMENT_BOUNDARY_PORT_DB, base, second);
}

std::int64_t zfit_bpm_file_time(const char* base, const char* second) {
    return file_time(ZFIT_SEGMENT_BOUNDARY_PORT_DB, base, second);
}

bool zfit_rdb_file_exists(const char* base, const char* second) {
    return file_exists(ZFIT_SEGMENT_REPORT_DB, base, second);
}

void zfit_debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    msg_local_vdebug("ZFIT_LEGACY_FLOW", 2, format, args);
    va_end(args);
}

void zfit_debug_shown(const char* text) {
    msg_local_debug_shown("ZFIT_LEGACY_FLOW", 2, text);
}

bool zfit_post_message(MSG_POST* msg) {
    std::unique_ptr<MSG_POST> owned(msg); // deleted also when posting stops with an internal error
    if (owned == nullptr)
        return false;
    owned->set_report(nullptr);
    return owned->post();
}

THR_DRL_FUNCTION zfit_load_function(const char* library, const char* symbol) {
    THR_DRL_HANDLE handle = thr_drl_load(library);
    THR_DRL_FUNCTION function = handle != nullptr ? thr_drl_find_function(handle, symbol) : nullptr;
    if (function == nullptr)
        MSG_INTERNAL_ERROR::report(thr_drl_get_error().c_str(), "ZFIT_LEGACY_FLOW", __FILE__, __LINE__);
    return function;
}
