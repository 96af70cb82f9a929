// The 28 nm test bank: PMA triplets built in memory (one or two columns, each triplet holding three PMA
// channels and three PCS channels, and one fractional PLL per triplet row), a chip model answering from
// the test's tables, and the run of a factory group at the end of a phase.
#pragma once

#include "asmgx_28nm_export.h"
#include "asmgx_fixture.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_netlist_faq.h"
#include "atomnet/cdb_atom_node.h"
#include "bitsbase/asmdb_arch_group.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zen_test {

inline constexpr const char* TAG = "ASMGX";
using WRITES = std::vector<std::pair<ulong32, ulong32>>;
inline DB_OUTPUT_PORT_TYPE OP(int n) {
    return DB_OUTPUT_PORT_TYPE(n);
}
inline DB_INPUT_PORT_TYPE IP(int n) {
    return DB_INPUT_PORT_TYPE(n);
}

// A chip model that answers from the test's tables.
class TEST_CHIP_MODEL : public ASMCC_CHIP_MODEL {
public:
    void get_index_and_type(DEV_ELEMENT_ENUM, unsigned int gid, long32* index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override {
        const auto it = blocks.find(gid);
        *index = it != blocks.end() ? it->second.first : -1;
        *type = ASMDB_ARCH_GROUP_BLOCK_TYPE(it != blocks.end() ? it->second.second : 0);
    }
    void get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override {
        const auto it = atom_blocks.find(atom);
        *index = it != atom_blocks.end() ? it->second.first : -1;
        *type = ASMDB_ARCH_GROUP_BLOCK_TYPE(it != atom_blocks.end() ? it->second.second : 0);
    }
    std::map<const CDB_ATOM_NODE*, std::pair<long32, int>> atom_blocks;
    long32 get_index_for_gid_and_type(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE) const override {
        const auto it = blocks.find(gid);
        return it != blocks.end() ? it->second.first : -1;
    }
    ASMCC_VLV_FF_PLL_TYPE get_ff_pll_type(unsigned int gid) const override {
        const auto it = ff_types.find(gid);
        return ASMCC_VLV_FF_PLL_TYPE(it != ff_types.end() ? it->second : default_ff_type);
    }
    int default_ff_type = 1;
    std::map<unsigned, std::pair<long32, int>> blocks;
    std::map<unsigned, int> ff_types;
};

class ASMGX_28NM_TEST : public ASMGX_TEST {
protected:
    static constexpr int E_TRIPLET = 819, E_PMA = 822, E_PCS = 823, E_RX_BUF = 1720, E_TX_CGB = 1723,
                         E_FPLL = 1684, E_PLL_BLOCK = 811, E_RX = 1721, E_TX = 1724, E_RX_ATT = 1798,
                         E_TX_ATT = 1800, E_PLACE = 1999;

    struct TRIPLET {
        ulong32 gid;
        ulong32 pma[3], pcs[3];
    };

    // A bank of `rows` triplets in each of `cols` columns (x 10 and 90), the triplet of row r at y 10r and
    // its channels at y 10r + 1 .. 10r + 3.
    void make_bank(int family, int rows, int cols, int device = 7,
                   std::shared_ptr<DEV_DEVICE_DATA> into = nullptr) {
        make_device(family, "XV5", nullptr, std::move(into));
        data->m_device = DEV_DEVICE_ENUM(device);
        for (int e : {E_TRIPLET, E_PMA, E_PCS, E_RX_BUF, E_TX_CGB, E_FPLL, E_PLL_BLOCK, E_RX, E_TX, E_RX_ATT,
                      1796, E_TX_ATT})
            data->add_element(DEV_ELEMENT_ENUM(e));
        for (int c = 0; c < cols; ++c) {
            const long32 x = c == 0 ? 10 : 90;
            for (int r = 0; r < rows; ++r) {
                TRIPLET t;
                t.gid = add(E_TRIPLET, x, 10 * r, 0, 0xFFFFFFFFu, 0);
                for (int ch = 0; ch < 3; ++ch) {
                    t.pma[ch] = add(E_PMA, x, 10 * r + 1 + ch, 0, t.gid, 0);
                    t.pcs[ch] = add(E_PCS, x, 10 * r + 1 + ch, 1, t.gid, 0);
                }
                const ulong32 block = add(E_PLL_BLOCK, x, 10 * r, 5, 0xFFFFFFFFu, 0);
                add(E_FPLL, x, 10 * r, 6, block, 0);
                triplets.push_back(t);
            }
        }
    }

    void open_bank(int family, int user_family = 0) {
        load_dirt("{\"type\": 0, \"children\": []}");
        open_device(family);
        register_context(family);
        ASM_MODEL::register_chip_model(&chip);
        ASM_MODEL::s_user_family = DEV_FAMILY_ENUM(user_family != 0 ? user_family : family);
    }

    void TearDown() override {
        ASM_MODEL::register_gx_model(nullptr);
        ASM_MODEL::unregister_chip_model();
        ASM_MODEL::s_netlist_faq = nullptr;
        ASM_MODEL::s_user_family = DEV_FAMILY_ENUM(0);
        ASMGX_TEST::TearDown();
    }

    // Runs the factory's group of `type` at the end of a phase; what it wrote, as (block index, value).
    WRITES run_end(int type, int block_type, long32 arch_index = -1) {
        ASMDB_RECORDING_ARCH_GROUP db_group(ASMDB_ARCH_GROUP_TYPE(type),
                                            ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type), arch_index);
        db_group.set_bit_layout(0, 32, true);
        std::unique_ptr<ASM_ARCH_GROUP> group(asmgx_search_for_arch_groups(&db_group, nullptr, nullptr));
        EXPECT_NE(group, nullptr) << type;
        if (!group)
            return {};
        EXPECT_EQ(group->query_atom(), 0);
        if (group->query_end_of_phase() == 0)
            return {};
        group->process_end_of_phase(streams);
        WRITES written;
        for (const ASMDB_SELECT_RECORD& record : db_group.log())
            written.emplace_back(record.index, record.value);
        return written;
    }

    // Every triplet's block: index = its position, type by the row's parity (even, odd).
    void triplet_blocks(int even_type, int odd_type) {
        for (std::size_t i = 0; i < triplets.size(); ++i)
            chip.blocks[triplets[i].gid] = {static_cast<long32>(i), i % 2 == 0 ? even_type : odd_type};
    }

    // An LC PLL site (1682) in channel 2 of each of two triplets, the first named as a third triplet
    // ("pma3_l3"), the second "pma3_l2"; site k has block index first_index + k of the block type.
    std::vector<ulong32> lc_pll_sites(long32 first_index, int block_type) {
        data->add_element(DEV_ELEMENT_ENUM(1682));
        record(triplets[0].gid)->name = "pma3_l3";
        record(triplets[1].gid)->name = "pma3_l2";
        std::vector<ulong32> lc;
        for (const TRIPLET& t : triplets) {
            record(t.pma[2])->subblock = "HSSI_PMA_CH2";
            lc.push_back(add(1682, 10, static_cast<long32>(record(t.pma[2])->location[DEV_LOCATION_Y]), 40,
                             t.pma[2], 0));
            chip.blocks[lc.back()] = {first_index + static_cast<long32>(lc.size()) - 1, block_type};
        }
        return lc;
    }

    // Three receivers (1721) in the first triplet, block indexes 7 to 9 of block type 348, and its
    // receive ATT site, which is returned.
    ulong32 receive_att_site() {
        const ulong32 t0 = triplets[0].gid;
        for (int i = 0; i < 3; ++i)
            chip.blocks[add(E_RX, 10, 10 * (i + 1), 7, t0, 0)] = {7 + i, 348};
        return add(E_RX_ATT, 10, 0, 9, t0, 0);
    }

    TEST_CHIP_MODEL chip;
    std::vector<TRIPLET> triplets;
    ASMCC_NETLIST_FAQ prewired{ASMCC_SOURCE_NETLIST_TYPE(0), true, false, false, false};
};

} // namespace zen_test
