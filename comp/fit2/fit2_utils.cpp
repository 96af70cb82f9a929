#include "fit2_utils.h"

#include "archivebase/pdb_archive.h"
#include "filecore/fio_file_system.h"
#include "gencore/gen_env.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_post.h"

#include <cstdarg>
#include <memory>

namespace {

const MEM_INITIALIZER s_mem_initializer("FIT2");

const char* const ASM_LABS = "asm_labs";

const char* extension_of(FIT2_SEGMENT_KIND kind) {
    switch (kind) {
    case FIT2_SEGMENT_HIERARCHY_DB:
        return PDB_HDB_SEGMENT::get_extension();
    case FIT2_SEGMENT_COMPILER_DB:
        return PDB_CDB_SEGMENT::get_extension();
    case FIT2_SEGMENT_DEVICE_DB:
        return PDB_DDB_SEGMENT::get_extension();
    case FIT2_SEGMENT_BOUNDARY_PORT_DB:
        break;
    }
    return PDB_BPM_SEGMENT::get_extension();
}

bool delete_file(FIT2_SEGMENT_KIND kind, const char* base, const char* second) {
    const std::string name = fit2_segment_file_name(kind, base, second);
    FIO_FILE_SYSTEM::remove_if_exists(name);
    const bool gone = !FIO_FILE_SYSTEM::exists(name);
    fit2_debug(gone ? "Deleted %s" : "Failed to delete %s", name.c_str());
    return gone;
}

bool file_exists(FIT2_SEGMENT_KIND kind, const char* base, const char* second) {
    const std::string name = fit2_segment_file_name(kind, base, second);
    const bool exists = FIO_FILE_SYSTEM::exists(name);
    fit2_debug(exists ? "%s exists" : "%s does not exist", name.c_str());
    return exists;
}

std::int64_t file_time(FIT2_SEGMENT_KIND kind, const char* base, const char* second) {
    FIO_STATUS status;
    if (FIO_FILE_SYSTEM::status(fit2_segment_file_name(kind, base, second), status))
        return status.mtime;
    return 0;
}

} // namespace

const char* const FIT2_DBM_TYPE_ASM = "asm";
const char* const FIT2_DBM_TYPE_MAP = "map";
const char* const FIT2_DBM_TYPE_MAP_BB = "map_bb";
const char* const FIT2_DBM_TYPE_CMP = "cmp";

std::string fit2_segment_file_name(FIT2_SEGMENT_KIND kind, const char* base, const char* second) {
    PDB_ARCHIVE archive(
        gen_generate_pdb_filename(base != nullptr ? base : "", second != nullptr ? second : "", nullptr));
    return PDB_SEGMENT_BASE::filename(archive, "", extension_of(kind));
}

bool fit2_delete_hdb_file(const char* base, const char* second) {
    return delete_file(FIT2_SEGMENT_HIERARCHY_DB, base, second);
}

bool fit2_hdb_file_exists(const char* base, const char* second) {
    return file_exists(FIT2_SEGMENT_HIERARCHY_DB, base, second);
}

bool fit2_cdb_file_exists(const char* base, const char* second) {
    return file_exists(FIT2_SEGMENT_COMPILER_DB, base, second);
}

std::int64_t fit2_cdb_file_time(const char* base, const char* second) {
    return file_time(FIT2_SEGMENT_COMPILER_DB, base, second);
}

bool fit2_delete_asm_labs_file(const char* base) {
    return delete_file(FIT2_SEGMENT_DEVICE_DB, base, ASM_LABS);
}

bool fit2_bpm_file_exists(const char* base, const char* second) {
    return file_exists(FIT2_SEGMENT_BOUNDARY_PORT_DB, base, second);
}

std::int64_t fit2_bpm_file_time(const char* base, const char* second) {
    return file_time(FIT2_SEGMENT_BOUNDARY_PORT_DB, base, second);
}

void fit2_debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    msg_local_vdebug("FIT2", 2, format, args);
    va_end(args);
}

bool fit2_post_message(MSG_POST* msg) {
    std::unique_ptr<MSG_POST> owned(msg); // deleted also when posting stops with an internal error
    if (owned == nullptr)
        return false;
    owned->set_report(nullptr);
    return owned->post();
}

FIT2_CORE_PLACER fit2_core_placer_of(int family) {
    switch (family) {
    case 8:
    case 9:
    case 17:
    case 48:
        return FIT2_CORE_PLACER_A;
    case 10:
    case 41:
        return FIT2_CORE_PLACER_B;
    default:
        MSG_INTERNAL_ERROR::report("Device family not supported", "FIT2", __FILE__, __LINE__);
    }
}

const char* fit2_core_placer_command(int family, const char* command_a, const char* command_b) {
    return fit2_core_placer_of(family) == FIT2_CORE_PLACER_A ? command_a : command_b;
}
