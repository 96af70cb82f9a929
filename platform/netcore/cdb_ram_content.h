// Memory-initialisation files: the initial content of a logical memory, kept beside the project.
//
// A file is text with one word per line, from address 0 up: the word's bits as '0' and '1', the highest
// data bit first, all words of one width. Blank lines and lines starting with '#' are skipped. A file is
// named by a path relative to the project folder; an absolute path, an empty name or a ".." step is
// refused, so a project never reads outside its folder. A fitted project (the db folder the fitter saved
// it in) reads the files of the project folder it was fitted in.
#pragma once

#include "platform_export.h"
#include "zen_long_sys.h"
#include "ztl_bool_vector_sys.h"

#include <string>
#include <vector>

class FIO_PATH;
class HDB_CMP_ACTION_PT_INSTANCE;
class HDB_INSTANCE_NAME;

// Which port's shape a slice's memory-initialisation file is laid out by.
enum CDB_RAM_MIF_FILE_VIEW_ENUM : int { CDB_RAM_MIF_VIEW_PORT_A = 0, CDB_RAM_MIF_VIEW_PORT_B = 1 };

// The folder a project's memory-initialisation files are read from: the folder itself, or for a fitted
// project's db folder, the project folder above it.
PLATFORM_EXPORT std::string cdb_memory_init_folder(const std::string& project_folder);

// The words of one file; false with a one-line reason (naming the file) when the name is refused, the
// file cannot be read or a line is not a word of the file's width.
PLATFORM_EXPORT bool cdb_read_memory_init_file(const std::string& project_folder, const std::string& name,
                                               std::vector<std::string>* words, std::string* error);

// One slice of a file: bit `bit_number` of the words `first_address` to `last_address`, into `content`
// (resized to the slice's address count, bit k for word first_address + k). The file must hold
// `logical_depth` words of `logical_width` bits (0: any) and the slice must lie inside both. The other
// arguments are the callers' and do not change what is read. False when the file is refused, unreadable
// or does not hold the slice; the reason is kept for cdb_get_ram_content_error().
PLATFORM_EXPORT bool cdb_set_ram_content(ZTL_BOOL_VECTOR& content, const FIO_PATH& project_path,
                                         const std::string& file_name, ulong32 first_address,
                                         ulong32 last_address, ulong32 bit_number, ulong32 logical_depth,
                                         ulong32 logical_width, const HDB_INSTANCE_NAME* instance_name,
                                         const char* location_schema, const HDB_CMP_ACTION_PT_INSTANCE* cap,
                                         int a, int b, int c, bool initialised, bool d, const char* text);

// The reason the last cdb_set_ram_content failed ("" after a success).
PLATFORM_EXPORT const std::string& cdb_get_ram_content_error();
