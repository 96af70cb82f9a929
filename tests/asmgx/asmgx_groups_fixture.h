// The setting-group tests: a transceiver model whose answers a test sets per atom (block index and type,
// CMU atom), and a runner that builds one group through the factory over a recording arch group and
// hands it one atom.
#pragma once

#include "asmgx_fixture.h"

#include "bitsbase/asmdb_arch_group.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zen_test {

// Runs the factory's group of `type` (arch index `arch_index`) over whole phases: the beginning (when the
// group asks for it), every atom, the end; the values written in all phases, in order.
inline std::vector<std::pair<ulong32, ulong32>>
asmgx_run_phases(int type, int block_type, const std::vector<CDB_ATOM_NODE*>& phase_atoms,
                 ASMDB_SETTING_STREAMS& streams, long32 arch_index = -1, int phases = 1) {
    ASMDB_RECORDING_ARCH_GROUP db_group(ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type),
                                        arch_index);
    db_group.set_bit_layout(0, 32, true);
    std::unique_ptr<ASM_ARCH_GROUP> group(asmgx_search_for_arch_groups(&db_group, nullptr, nullptr));
    EXPECT_NE(group, nullptr) << type;
    if (!group)
        return {};
    for (int phase = 0; phase < phases; ++phase) {
        if (group->query_beginning_of_phase() == 1)
            group->process_beginning_of_phase(streams);
        if (group->query_atom() == 1)
            for (CDB_ATOM_NODE* atom : phase_atoms)
                group->process_atom(atom, streams);
        if (group->query_end_of_phase() == 1)
            group->process_end_of_phase(streams);
    }
    std::vector<std::pair<ulong32, ulong32>> written;
    for (const ASMDB_SELECT_RECORD& record : db_group.log())
        written.emplace_back(record.index, record.value);
    return written;
}

class ASMGX_TEST_MODEL : public ASMGX_MODEL_BASE {
public:
    ASMGX_TEST_MODEL() { ASM_MODEL::register_gx_model(this); }
    void get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override {
        ++asked;
        const auto it = blocks.find(atom);
        *index = it != blocks.end() ? it->second.first : -1;
        *type = ASMDB_ARCH_GROUP_BLOCK_TYPE(it != blocks.end() ? it->second.second : 0);
    }
    CDB_ATOM_NODE* get_corresponding_cmu_atom(CDB_ATOM_NODE* atom) const override {
        const auto it = cmus.find(atom);
        return it != cmus.end() ? it->second : nullptr;
    }
    const std::map<unsigned, ulong32>* get_block_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE type) const override {
        const auto it = gid_maps.find(static_cast<int>(type));
        return it != gid_maps.end() ? &it->second : nullptr;
    }
    long32 get_index(unsigned gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const override {
        const auto it = gid_maps.find(static_cast<int>(type));
        const auto at =
            it != gid_maps.end() ? it->second.find(gid) : std::map<unsigned, ulong32>::const_iterator();
        return it != gid_maps.end() && at != it->second.end() ? static_cast<long32>(at->second) : -1;
    }
    // The container of the kind the test gave the gid (the illegal id for none).
    unsigned get_container_device_gid(unsigned gid, DEV_ELEMENT_ENUM kind) const override {
        const auto it = containers.find({gid, static_cast<int>(kind)});
        return it != containers.end() ? it->second : 0xFFFFFFFFu;
    }
    std::map<const CDB_ATOM_NODE*, std::pair<long32, int>> blocks;
    std::map<const CDB_ATOM_NODE*, CDB_ATOM_NODE*> cmus;
    std::map<int, std::map<unsigned, ulong32>> gid_maps;
    std::map<std::pair<unsigned, int>, unsigned> containers;
    mutable int asked = 0;
};

// Exposes the base's resolution.
class ASMGX_RESOLVER : public ASMGX_ARCH_GROUP {
public:
    using ASMGX_ARCH_GROUP::ASMGX_ARCH_GROUP;
    std::pair<long32, int> resolve(const CDB_ATOM_NODE* atom) const {
        long32 index = -7;
        ASMDB_ARCH_GROUP_BLOCK_TYPE type = ASMDB_ARCH_GROUP_BLOCK_TYPE(-7);
        resolve_index(atom, &index, &type);
        return {index, static_cast<int>(type)};
    }
    bool left(unsigned gid) const { return is_left_side(gid); }
};

class ASMGX_GROUPS_TEST : public ASMGX_TEST {
protected:
    void TearDown() override {
        asmgx_begin_assembly();
        ASMGX_TEST::TearDown();
    }

    // A device of the family with the settings interface and no quads.
    void open_plain(int family) {
        make_device(family, "XG1");
        open_device(family);
        load_dirt("{\"type\": 0, \"children\": []}");
        register_context(family);
        ASM_MODEL::register_asmdb_dirt(dirt.get());
        asmgx_begin_assembly();
    }

    // Runs the factory's group of `type` (arch index `arch_index`) on one atom; the values it wrote, in
    // order, as (block index, value). The group's binary field has room for any 32-bit value unless
    // `bits` narrows it.
    std::vector<std::pair<ulong32, ulong32>> run(int type, int block_type, CDB_ATOM_NODE* atom,
                                                 long32 arch_index = -1, ulong32 bits = 32) {
        ASMDB_RECORDING_ARCH_GROUP db_group(ASMDB_ARCH_GROUP_TYPE(type),
                                            ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type), arch_index);
        db_group.set_bit_layout(0, bits, true);
        std::unique_ptr<ASM_ARCH_GROUP> group(asmgx_search_for_arch_groups(&db_group, nullptr, nullptr));
        EXPECT_NE(group, nullptr) << type;
        if (!group)
            return {};
        EXPECT_EQ(group->query_atom(), 1);
        group->process_atom(atom, streams);
        std::vector<std::pair<ulong32, ulong32>> written;
        for (const ASMDB_SELECT_RECORD& record : db_group.log())
            written.emplace_back(record.index, record.value);
        return written;
    }

    // Runs the factory's group of `type` over whole phases (asmgx_run_phases).
    std::vector<std::pair<ulong32, ulong32>> run_phase(int type, int block_type,
                                                       const std::vector<CDB_ATOM_NODE*>& phase_atoms,
                                                       long32 arch_index = -1, int phases = 1) {
        return asmgx_run_phases(type, block_type, phase_atoms, streams, arch_index, phases);
    }

    // An atom of `type` the test model puts at (index, block type).
    CDB_ATOM_NODE* atom_at(int type, const std::string& name, long32 index, int block_type) {
        CDB_ATOM_NODE* atom = atoms.add_atom(type, name);
        model.blocks[atom] = {index, block_type};
        return atom;
    }

    ASMGX_TEST_MODEL model;
};

} // namespace zen_test
