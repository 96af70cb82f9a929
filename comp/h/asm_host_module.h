// How the assembler host finds a block module.
//
// A block module library (libbitsio.so, libbitsram.so, ...) exports one C function named
// ASM_HOST_MODULE_ENTRY_NAME. The host loads each module library it finds in the build's library folder
// by name, looks that function up and calls it once; a library that is not built is simply absent.
//
// Order of one assembly: the host fills the shared context (ASM_MODEL::register_*), then calls
// create_models of every module in load order, then, for every arch group of the part's assembler
// database, asks the core's factories and then every module's search_for_arch_groups; the first non-null
// setting group wins. After the phases the host deletes the setting groups, then the models in reverse
// order of creation, then unregisters the context.
//
// The context the host fills before create_models includes its chip model (s_chip_model, an atom's
// block from the element it is placed on) and the device proxy; each atom's block type and index are in
// s_atom_block_type / s_atom_asm_index when the atom phase reaches a model. A module does not register a
// chip model of its own.
#pragma once

#include <vector>

class ASM_MODEL;
class ASM_ARCH_GROUP;
class ASMDB_ARCH_GROUP_BASE;
class ASMRAM_MEMORY_CONTENT_REGISTRAR;
class CDB_CHIP_DB_ENTRY;
class CMP_FACADE;
class FIO_PATH;

struct ASM_HOST_MODULE {
    // The library's name without "lib" and ".so" ("bitsio").
    const char* name;
    // Builds the module's models (they register themselves in the shared context) and appends them to
    // `models`, which the host owns from then on. May append nothing. A part whose data lack what the
    // module's models are built from is refused by throwing a std::runtime_error whose text names the
    // missing datum: the host ends the run with that text as its one line.
    void (*create_models)(const CDB_CHIP_DB_ENTRY* chip, std::vector<ASM_MODEL*>& models);
    // The module's factory: a new setting group for the kinds of arch group the module covers, null for
    // every other. `models` are the ones this module created (a factory that needs its block model
    // finds it there).
    ASM_ARCH_GROUP* (*search_for_arch_groups)(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                              const CDB_CHIP_DB_ENTRY* chip, const FIO_PATH* path,
                                              const std::vector<ASM_MODEL*>& models);
};

using ASM_HOST_MODULE_ENTRY = const ASM_HOST_MODULE* (*)();

#define ASM_HOST_MODULE_ENTRY_NAME "zen_asm_host_module"
// The module libraries the host looks for, in load order.
#define ASM_HOST_MODULE_LIBRARIES {"bitsio", "bitsram", "bitsxcvr", "bitsdsp", "bitspll", "bitstab"}

// The memory-content registrar is the host's object, built by the module that defines it. A module
// library that offers one also exports ASM_HOST_REGISTRAR_ENTRY_NAME. The host takes the first loaded
// library that has it, makes the registrar over the compiler facade before create_models, registers it
// (ASM_MODEL::register_memory_content_registrar) for the phases, and after them, before the models are
// deleted, unregisters it and hands it back to destroy. A library without the entry offers none.
struct ASM_HOST_REGISTRAR_ENTRY {
    ASMRAM_MEMORY_CONTENT_REGISTRAR* (*create)(CMP_FACADE* facade);
    void (*destroy)(ASMRAM_MEMORY_CONTENT_REGISTRAR* registrar);
};

using ASM_HOST_REGISTRAR_ENTRY_FUNCTION = const ASM_HOST_REGISTRAR_ENTRY* (*)();

#define ASM_HOST_REGISTRAR_ENTRY_NAME "zen_asm_host_memory_content_registrar"

// The setting classes of a module's factory, for the reach report (zen_project_info --reach): a module
// library that has a factory table also exports ASM_HOST_MODULE_CLASSES_ENTRY_NAME, which appends one
// entry per row of its tables: the arch-group types first..last that the class answers.
struct ASM_HOST_MODULE_CLASS {
    int first_type;
    int last_type;
    const char* class_name;
};

using ASM_HOST_MODULE_CLASSES_ENTRY = void (*)(std::vector<ASM_HOST_MODULE_CLASS>& classes);

#define ASM_HOST_MODULE_CLASSES_ENTRY_NAME "zen_asm_host_module_classes"
