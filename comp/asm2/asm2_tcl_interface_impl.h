// The bodies of the ::zentor::asm2 commands: the scripting state's operations, the host's accessor and
// the device-database scan that registers the type libraries.
#pragma once

#include "bitsnext_export.h"

#include <iosfwd>
#include <list>
#include <string>
#include <vector>

struct Tcl_Interp;

int asm2_open_device(Tcl_Interp* interp, const char* name);
int asm2_open_sof(Tcl_Interp* interp, const char* path);
BITSNEXT_EXPORT int asm2_open_project_data(Tcl_Interp* interp, const char* name);
int asm2_assemble_project(Tcl_Interp* interp);
void asm2_close(const char* handle);
void asm2_print(const char* query);
BITSNEXT_EXPORT void asm2_load_devices(const std::list<const char*>* values);
void asm2_dump_re_network(const std::list<const char*>* values);

// The directories to search: the start directory, then each level below it in the order found; each
// real directory once.
BITSNEXT_EXPORT std::vector<std::string> asm2_collect_directories(const std::string& start);
// The handle a close argument names: a decimal integer from the text's start (leading blanks and a
// sign accepted; no digits give 0).
BITSNEXT_EXPORT int asm2_read_handle(const char* text);
