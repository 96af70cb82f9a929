// The argument tables and registration of the Tcl package ::zentor::asm2 1.0 (static package "Asm2").
#pragma once

#include "bitsnext_export.h"

#include "tclglue/ktcl_args.h"

#include <tcl.h>

enum ASM2_AUTO_ARGUMENT_ENUM : int {
    ASM2_AUTO_ARGUMENT_H = 1,
    ASM2_AUTO_ARGUMENT_HELP = 2,
    ASM2_AUTO_ARGUMENT_LONG_HELP = 3,
    ASM2_AUTO_ARGUMENT_NAME = 4,
    ASM2_AUTO_ARGUMENT_STR_LIST = 5,
};
constexpr int ASM2_AUTO_ARGUMENT_COUNT = 5;

BITSNEXT_EXPORT const char* asm2_auto_argument_enum_to_string(int value);
BITSNEXT_EXPORT int asm2_auto_string_to_argument_enum(const char* name);
// The definition of the command at a table index (registration order); null past the end.
BITSNEXT_EXPORT const KTCL_CMD_DEFINITION* asm2_asm2_definition(int index);

int asm2_asm2_register_tcl();
void asm2_asm2_unregister_tcl();

extern "C" {
BITSNEXT_EXPORT int Asm2_Init(Tcl_Interp* interp);
BITSNEXT_EXPORT int Asm2_Unload(Tcl_Interp* interp, int flags);
}
