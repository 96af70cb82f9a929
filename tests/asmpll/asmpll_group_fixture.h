// The context of the setting-group tests of the PLL blocks: groups the factory makes over recording
// database groups, the current atom's block, a chip model with the blocks, block relations and element
// indexes a test gives it, the assembler database's die relations, and a model to file records in.
#pragma once

#include "asmpll_fixture.h"

#include "asmcc_netlist_faq.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_die.h"

#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace asmpll_test {

// A chip model that knows what a test tells it.
class GROUP_CHIP_MODEL : public ASMCC_CHIP_MODEL {
public:
    void get_index_and_type(DEV_ELEMENT_ENUM, unsigned int gid, long32* index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override {
        const auto found = blocks.find(gid);
        *index = found == blocks.end() ? -1 : found->second.first;
        *type = ASMDB_ARCH_GROUP_BLOCK_TYPE(found == blocks.end() ? 0 : found->second.second);
    }
    long32 get_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const override {
        const auto found = indexes.find({gid, static_cast<int>(type)});
        return found == indexes.end() ? -1 : found->second;
    }
    long32 convert_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE from,
                         ASMDB_ARCH_GROUP_BLOCK_TYPE to) const override {
        const auto found =
            relations.find(std::make_tuple(index, static_cast<int>(from), static_cast<int>(to)));
        return found == relations.end() ? -1 : found->second;
    }
    std::map<ulong32, std::pair<long32, int>> blocks;         // gid -> (block index, block type)
    std::map<std::pair<ulong32, int>, long32> indexes;        // (gid, block type) -> block index
    std::map<std::tuple<long32, int, int>, long32> relations; // (index, from, to) -> related index
};

class PLL_GROUP_TEST : public PLL_TEST {
protected:
    void TearDown() override {
        at(-1, 0);
        ASM_MODEL::unregister_netlist_faq();
        ASM_MODEL::register_asmdb_die(nullptr);
        ASM_MODEL::register_dev_part_manager(nullptr);
        m_groups.clear();
        PLL_TEST::TearDown();
    }

    // Makes the device current with the test's chip model and die relations.
    void ready() {
        make_current();
        ASM_MODEL::unregister_chip_model();
        ASM_MODEL::register_chip_model(&m_chip);
        ASM_MODEL::register_asmdb_die(&m_die);
    }

    // The group the factory makes for the type over a recording database group of `bits` settings per
    // block.
    ASM_ARCH_GROUP* group(int type, int block_type, long32 index = -1, ulong32 bits = 64) {
        m_db_groups.push_back(std::make_unique<ASMDB_RECORDING_ARCH_GROUP>(
            ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type), index, &m_log));
        m_db_groups.back()->set_bit_layout(0, bits);
        m_groups.emplace_back(asmpll_search_for_arch_groups(m_db_groups.back().get(), nullptr, nullptr));
        EXPECT_NE(m_groups.back(), nullptr) << type;
        return m_groups.back().get();
    }
    // A group of the class made directly, on a database group of any type (for the own-type checks).
    template <class GROUP, class... ARGS> ASM_ARCH_GROUP* direct(int type, int block_type, ARGS... args) {
        m_db_groups.push_back(std::make_unique<ASMDB_RECORDING_ARCH_GROUP>(
            ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type), -1, &m_log));
        m_groups.emplace_back(new GROUP(m_db_groups.back().get(), args...));
        return m_groups.back().get();
    }

    // The current atom's block.
    static void at(long32 index, int block_type) {
        ASM_MODEL::s_atom_asm_index = index;
        ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type);
    }

    // The writes since the last call, one line each.
    std::string writes() {
        const std::string text = asmdb_to_string(m_log);
        m_log.clear();
        return text;
    }

    // Netlist facts in place of any registered before: whether the periphery is prewired, and the block
    // types transformed to the block configuration model.
    static void facts(bool prewired, std::initializer_list<int> transformed = {}) {
        ASM_MODEL::unregister_netlist_faq(); // deletes the facts registered before
        auto* faq = new ASMCC_NETLIST_FAQ(ASMCC_SOURCE_NETLIST_TYPE(0), prewired, true, false, true);
        for (int type : transformed)
            faq->add_block_to_bcm_transform_set(ASMDB_ARCH_GROUP_BLOCK_TYPE(type));
        ASM_MODEL::register_netlist_faq(faq);
    }

    GROUP_CHIP_MODEL m_chip;
    ASMDB_DIE m_die;
    std::vector<ASMDB_SELECT_RECORD> m_log;
    std::vector<std::unique_ptr<ASMDB_RECORDING_ARCH_GROUP>> m_db_groups;
    std::vector<std::unique_ptr<ASM_ARCH_GROUP>> m_groups;
};

} // namespace asmpll_test
