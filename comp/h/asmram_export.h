// Entry of the RAM module: the factory of the RAM setting groups, the base of those groups and the
// module's debug line.
//
// The factory looks the arch-group type up in one table (asmram_factory_rows) that names the class and
// the constructor arguments of every RAM setting group; asmram_plan_arch_group turns one arch group
// into the arguments its class is built with, and asmram_search_for_arch_groups builds the group. A
// class that is not built yet answers null, as every type outside the table does.
#pragma once

#include "asmcc_model_export.h"
#include "bitsram_export.h"
#include "gencore/gen_util.h"

#include <vector>

class ASM_RAM_MODEL_BASE;
class ASMDB_ARCH_GROUP_BASE;
class CDB_CHIP_DB_ENTRY;
class FIO_PATH;

// Printf-style debug line of the module (module "ASMRAM", level 2).
BITSRAM_EXPORT void asmram_debug(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// What a factory row's constructor takes.
enum ASMRAM_GROUP_ARGS : int {
    ASMRAM_ARGS_MODEL = 0,      // (arch group, RAM model)
    ASMRAM_ARGS_MODEL_PATH = 1, // (arch group, RAM model, path)
    ASMRAM_ARGS_GROUP = 2,      // (arch group)
    ASMRAM_ARGS_GROUP_PORT = 3  // (arch group, port number from the arch group's index)
};

struct ASMRAM_GROUP_PLAN;
using ASMRAM_GROUP_MAKER = ASM_ARCH_GROUP* (*)(const ASMRAM_GROUP_PLAN& plan);

struct ASMRAM_FACTORY_ROW {
    int type;               // arch-group type
    const char* class_name; // the setting class that answers it
    ASMRAM_GROUP_ARGS args;
    ASMRAM_GROUP_MAKER make; // null while the class is not built
};

// The constructor arguments of one arch group's setting class.
struct ASMRAM_GROUP_PLAN {
    const ASMRAM_FACTORY_ROW* row = nullptr; // null: the type is not a RAM setting group
    const ASMDB_ARCH_GROUP_BASE* arch_group = nullptr;
    ASM_RAM_MODEL_BASE* ram_model = nullptr; // only for the model rows
    const FIO_PATH* path = nullptr;          // only for the content writers
    int port = -1;                           // only for the port rows
};

// Every row in ascending type.
BITSRAM_EXPORT const std::vector<ASMRAM_FACTORY_ROW>& asmram_factory_rows();
// The arguments for the arch group; a port row with an index outside its table is the internal error
// "Unexpected index".
BITSRAM_EXPORT ASMRAM_GROUP_PLAN asmram_plan_arch_group(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                        const FIO_PATH* path,
                                                        const ASM_RAM_MODEL_BASE* ram_model);
// The factory: a new setting group owned by the caller, or null. `chip` is not used.
BITSRAM_EXPORT ASM_ARCH_GROUP* asmram_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                             const CDB_CHIP_DB_ENTRY* chip,
                                                             const FIO_PATH* path,
                                                             const ASM_RAM_MODEL_BASE* ram_model);

// Base of the RAM setting groups: the block-type model of the group's block type and the pattern
// written into memory bits that the design leaves uninitialised.
class BITSRAM_EXPORT ASM_RAM_ARCH_GROUP : public ASM_ARCH_GROUP {
public:
    ASM_RAM_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model);
    ~ASM_RAM_ARCH_GROUP() override;

    // The bit of one uninitialised memory bit for the caller's checkerboard phase.
    bool get_uninitialized_content_bit(bool checkerboard_phase);

    int get_uninitialized_content_pattern() const { return m_uninitialized_content_pattern; }
    void set_uninitialized_content_pattern(int value) { m_uninitialized_content_pattern = value; }
    ASM_RAM_MODEL_BASE* get_ram_model() const { return m_ram_model; }

protected:
    ASM_RAM_MODEL_BASE* m_ram_model;
    int m_uninitialized_content_pattern;
    GEN_RAND m_pattern_rand;
};
