// A block-type model whose per-EAB answers a test sets directly, and a runner that builds one setting
// group through the factory over a recording arch group and gives its writes as text.
#pragma once

#include "asmram_export.h"
#include "asmram_fixture.h"
#include "bitsbase/asmdb_arch_group.h"

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace asmram_test {

class FAKE_RAM_MODEL : public ASM_RAM_MODEL_BASE {
public:
    struct BLOCK {
        RAM_USAGE_TYPE usage = NOT_USED;
        ASMRAM_FLAGS flags[2];
        std::map<std::pair<int, ulong32>, const CDB_RE_NODE*> sources;
        std::set<std::pair<int, ulong32>> used;
        std::set<std::pair<int, ulong32>> inverted;
        std::map<ulong32, const CDB_RE_NODE*> pia;
    };

    explicit FAKE_RAM_MODEL(int block_type)
        : ASM_RAM_MODEL_BASE(ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type)), blocks(get_num_models()) {}

    // A used block with the flags of both ports.
    BLOCK& use(ulong32 eab, std::initializer_list<int> a, std::initializer_list<int> b = {}, int usage = 1) {
        BLOCK& block = blocks.at(eab);
        block.usage = RAM_USAGE_TYPE(usage);
        block.flags[0] = flags(a);
        block.flags[1] = flags(b);
        return block;
    }

    ASMRAM_FLAGS get_ram_mode(ulong32 eab, PORT_NAME port) const override {
        return blocks.at(eab).flags[port];
    }
    RAM_USAGE_TYPE get_ram_usage(ulong32 eab) const override { return blocks.at(eab).usage; }
    const CDB_RE_NODE* look_up_port_source(ulong32 eab, RAM_INPUT_PORT_TYPE type, ulong32 index,
                                           ulong32*) const override {
        const auto it = blocks.at(eab).sources.find({type, index});
        return it == blocks.at(eab).sources.end() ? nullptr : it->second;
    }
    bool port_is_used(ulong32 eab, RAM_INPUT_PORT_TYPE type, ulong32 index) const override {
        return blocks.at(eab).used.count({type, index}) != 0;
    }
    bool port_is_inverted(ulong32 eab, RAM_INPUT_PORT_TYPE type, ulong32 index) const override {
        return blocks.at(eab).inverted.count({type, index}) != 0;
    }
    const CDB_RE_NODE* look_up_pia_connection(ulong32 eab, ulong32 line) const override {
        const auto it = blocks.at(eab).pia.find(line);
        return it == blocks.at(eab).pia.end() ? nullptr : it->second;
    }

    std::vector<BLOCK> blocks;
};

// "eab=value" for a setting, "eab~value" for a settings-interface enum value, space separated.
inline std::string writes_of(const std::vector<ASMDB_SELECT_RECORD>& records) {
    std::ostringstream out;
    for (const ASMDB_SELECT_RECORD& r : records) {
        if (out.tellp() > 0)
            out << ' ';
        out << r.index << (r.form == ASMDB_SELECT_BY_ENUM_VALUE ? "~" : "=") << r.value;
    }
    return out.str();
}

class SETTINGS_TEST : public RAM_TEST {
protected:
    // Builds the group of `type` over the model and runs its end of phase.
    std::string run(int type, ASM_RAM_MODEL_BASE& model, long32 index = -1) {
        ASMDB_RECORDING_ARCH_GROUP g(ASMDB_ARCH_GROUP_TYPE(type), model.get_ram_block_type(), index);
        g.set_bit_layout(0, 256);
        // The all-ones setting ("no value") of the delay groups has a bit of its own.
        for (ulong32 eab = 0; eab < model.get_num_models(); ++eab)
            g.set_setting_bit(eab, 0xFFFFFFFFu, 1000000 + eab);
        std::unique_ptr<ASM_ARCH_GROUP> group(asmram_search_for_arch_groups(&g, nullptr, nullptr, &model));
        EXPECT_NE(group, nullptr) << type;
        if (group == nullptr)
            return "no group";
        group->process_end_of_phase(streams);
        return writes_of(g.log());
    }
    // Builds the group of `type` and hands it the atom at the given medium- and large-block EABs.
    std::string run_atom(int type, ASM_RAM_MODEL_BASE& model, CDB_ATOM_NODE* atom, long32 meab,
                         long32 mram = -1, long32 index = -1) {
        ASMDB_RECORDING_ARCH_GROUP g(ASMDB_ARCH_GROUP_TYPE(type), model.get_ram_block_type(), index);
        std::unique_ptr<ASM_ARCH_GROUP> group(asmram_search_for_arch_groups(&g, nullptr, nullptr, &model));
        EXPECT_NE(group, nullptr) << type;
        if (group == nullptr)
            return "no group";
        ASM_MODEL::s_eab_index_meab = meab;
        ASM_MODEL::s_eab_index_mram = mram;
        group->process_atom(atom, streams);
        ASM_MODEL::s_eab_index_meab = ASM_MODEL::s_eab_index_mram = -1;
        return writes_of(g.log());
    }
    // The internal error text of running the group, empty when it passes.
    std::string error_of(int type, ASM_RAM_MODEL_BASE& model, long32 index = -1) {
        try {
            run(type, model, index);
        } catch (const MSG_INTERNAL_ERROR_EXCEPTION& e) {
            EXPECT_EQ(e.tag(), TAG);
            last_error_file = e.file();
            return e.text();
        }
        return "";
    }
    std::string last_error_file;
};

} // namespace asmram_test
