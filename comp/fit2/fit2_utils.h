// The staged flow's two small utilities: the module's debug line and the posting of a message object.
#pragma once

#include "placeflow_export.h"

#include <cstdint>
#include <string>

class MSG_POST;

// The database kinds that name segment files (the second part of a segment file's name).
extern PLACEFLOW_EXPORT const char* const FIT2_DBM_TYPE_ASM;
extern PLACEFLOW_EXPORT const char* const FIT2_DBM_TYPE_MAP;
extern PLACEFLOW_EXPORT const char* const FIT2_DBM_TYPE_MAP_BB;
extern PLACEFLOW_EXPORT const char* const FIT2_DBM_TYPE_CMP;

enum FIT2_SEGMENT_KIND {
    FIT2_SEGMENT_HIERARCHY_DB,
    FIT2_SEGMENT_COMPILER_DB,
    FIT2_SEGMENT_DEVICE_DB,
    FIT2_SEGMENT_BOUNDARY_PORT_DB
};

// A segment file's name from a base (the revision), a second part and the kind, inside the database
// folder (a base or second part that is not a plain file name is an internal error of the naming).
PLACEFLOW_EXPORT std::string fit2_segment_file_name(FIT2_SEGMENT_KIND kind, const char* base,
                                                    const char* second);
// Delete: true when the file is gone afterwards ("Deleted %s" / "Failed to delete %s"). Exists: "%s
// exists" / "%s does not exist". Time: the modification time in seconds since 1970, 0 when unreadable.
PLACEFLOW_EXPORT bool fit2_delete_hdb_file(const char* base, const char* second);
PLACEFLOW_EXPORT bool fit2_hdb_file_exists(const char* base, const char* second);
PLACEFLOW_EXPORT bool fit2_cdb_file_exists(const char* base, const char* second);
PLACEFLOW_EXPORT std::int64_t fit2_cdb_file_time(const char* base, const char* second);
PLACEFLOW_EXPORT bool fit2_delete_asm_labs_file(const char* base);
PLACEFLOW_EXPORT bool fit2_bpm_file_exists(const char* base, const char* second);
PLACEFLOW_EXPORT std::int64_t fit2_bpm_file_time(const char* base, const char* second);

// The module's debug line: printf-style, tag "FIT2", level 2.
PLACEFLOW_EXPORT void fit2_debug(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Posts the message (built by a factory of fit2_msgs.h) and deletes it; the result of posting.
PLACEFLOW_EXPORT bool fit2_post_message(MSG_POST* msg);

// The core placer of a family: "coreplace_a" for families 8, 9, 17 and 48, "coreplace_b" for 10 and 41.
enum FIT2_CORE_PLACER { FIT2_CORE_PLACER_A, FIT2_CORE_PLACER_B };
// Any other family is the internal error "Device family not supported".
PLACEFLOW_EXPORT FIT2_CORE_PLACER fit2_core_placer_of(int family);
// The command of the family's core placer: command_a for coreplace_a, command_b for coreplace_b.
PLACEFLOW_EXPORT const char* fit2_core_placer_command(int family, const char* command_a,
                                                      const char* command_b);
