// The generated setting writers' tests: a group built by the module's factory (or a writer kind over a
// test table) on a recording database group, driven for one atom whose block the shared context holds.
#pragma once

#include "asm_module_test.h"
#include "asmdd_export.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_arch_group.h"

#include <memory>
#include <string>
#include <vector>

namespace zen_test {

class ASMDD_TEST : public ASM_MODULE_TEST {
protected:
    void SetUp() override {
        make_device(48, "VL40");
        open(48);
    }

    // The device made, its empty DIRT and the context; the current atom.
    void open(int family) {
        load_dirt("{\"type\": 0, \"children\": []}");
        open_device(family);
        register_context(family);
        atom = atoms.add_atom(7, "pll0");
    }

    void TearDown() override {
        ASM_MODEL::s_atom_asm_index = -1;
        ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
        settings.clear();
        release_context();
        ASM_MODULE_TEST::TearDown();
    }

    // The current atom lies in block `index` of `block_type`.
    static void place_current(long32 index, int block_type) {
        ASM_MODEL::s_atom_asm_index = index;
        ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type);
    }

    // The factory's group of `type` on a database group of `block_type`; null when it builds none.
    std::unique_ptr<ASM_ARCH_GROUP> build(int type, int block_type) {
        return std::unique_ptr<ASM_ARCH_GROUP>(
            ASMDD_ARCH_GROUP::asmdd_search_for_arch_groups(db_group(type, block_type)));
    }

    // A database group for a writer built by the test itself; its blocks hold 64 settings.
    const ASMDB_ARCH_GROUP_BASE* db_group(int type, int block_type) {
        db_groups.push_back(std::make_unique<ASMDB_RECORDING_ARCH_GROUP>(
            ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type), -1, &log));
        db_groups.back()->set_bit_layout(0, 64, false);
        return db_groups.back().get();
    }

    // The current atom through the group's atom phase; what it wrote, one line per write.
    std::string run(ASM_ARCH_GROUP& group) {
        log.clear();
        EXPECT_EQ(group.query_atom(), 1);
        group.process_atom(atom, streams);
        return asmdb_to_string(log);
    }
    // Builds the factory's group of `type` in block `index` of `block_type` and runs it.
    std::string run(int type, int block_type, long32 index = 3) {
        std::unique_ptr<ASM_ARCH_GROUP> group = build(type, block_type);
        EXPECT_NE(group, nullptr) << type;
        if (!group)
            return "";
        place_current(index, block_type);
        return run(*group);
    }

    CDB_ATOM_NODE* atom = nullptr;
    CGA_SETTING_STORE& settings = CGA_SETTING_STORE::get();
    std::vector<ASMDB_SELECT_RECORD> log;
    std::vector<std::unique_ptr<ASMDB_RECORDING_ARCH_GROUP>> db_groups;
};

} // namespace zen_test
