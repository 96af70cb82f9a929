// The MZX subspace manager: one subspace per quad with a CMU, the die's defaults, bits of a quad's blocks
// and the DPRIO register print.
#include "asmgx_fixture.h"

#include "asmcc_bitfield.h"
#include "bitsbase/asmdb_die.h"

#include <memory>
#include <sstream>

using namespace zen_test;

namespace {

constexpr ulong32 CFF = 0xA0000000u;

class ASMGX_SUBSPACE_TEST : public ASMGX_TEST {
protected:
    // Two quads, the first with a CMU, the second without; the model, the manager and quad 0's CMU atom
    // through the manager's atom phase.
    void build(bool backwards = false) {
        make_xcvr_die(50, {true, false});
        open_xcvr(50);
        model = std::make_unique<ASMGX_MZX_MODEL>();
        SCOPED_SWITCH flag("asmgx_print_dprio_reg_backwards", backwards ? "on" : "off");
        czar = std::make_unique<ASMGX_SUBSPACE_CZAR_MZX>();
        cmu = place(T_CMU, "cmu", quads[0].cmu);
        czar->process_atom(cmu, streams);
    }
    void TearDown() override {
        czar.reset();
        model.reset();
        ASMGX_TEST::TearDown();
    }

    std::string printed(ulong32 quad) const {
        std::ostringstream os;
        czar->print(&os, nullptr, quad, ASMDB_ARCH_GROUP_BLOCK_TYPE(66));
        return os.str();
    }

    std::unique_ptr<ASMGX_MZX_MODEL> model;
    std::unique_ptr<ASMGX_SUBSPACE_CZAR_MZX> czar;
    CDB_ATOM_NODE* cmu = nullptr;
};

TEST_F(ASMGX_SUBSPACE_TEST, OneSubspacePerQuadWithACmuAndASecondCmuStops) {
    build();
    EXPECT_EQ(ASM_MODEL::s_subspace_czar, czar.get());
    EXPECT_EQ(czar->query_atom(), 1);
    EXPECT_EQ(czar->get_num_subspaces(ASMDB_ARCH_GROUP_BLOCK_TYPE(66)), 1);
    EXPECT_EQ(czar->get_nth_subspace_id(ASMDB_ARCH_GROUP_BLOCK_TYPE(66), 0), 0u);
    CDB_ATOM_NODE* pcs = place(T_RX_PCS, "rx_pcs", quads[0].channels[0].rx_pcs);
    czar->process_atom(pcs, streams);
    EXPECT_EQ(czar->get_num_subspaces(ASMDB_ARCH_GROUP_BLOCK_TYPE(66)), 1);
    CDB_ATOM_NODE* second = place(T_CMU, "cmu2", quads[0].cmu);
    EXPECT_INTERNAL_ERROR(czar->process_atom(second, streams),
                          "subspace for this block type and index already exists", "ASMCC");
    EXPECT_EQ(czar->get_gid_for_subspace(ASMDB_ARCH_GROUP_BLOCK_TYPE(66), 1), quads[1].gid);
    EXPECT_EQ(czar->get_subspace_index(0, ASMDB_ARCH_GROUP_BLOCK_TYPE(69)), 0u);
    EXPECT_EQ(czar->get_subspace_index(1, ASMDB_ARCH_GROUP_BLOCK_TYPE(221)), 0u);
    czar.reset();
    EXPECT_EQ(ASM_MODEL::s_subspace_czar, nullptr);
}

TEST_F(ASMGX_SUBSPACE_TEST, BitsOfABlockGoToItsQuadsSubspaceOrAreDropped) {
    build();
    // Register 0 of page 0 holds bit 0; the transmitter PMA of quad 0 writes it.
    std::vector<DB_BIT_SETTING> bits = {{CFF | 0u, 1}};
    czar->set_bits(0, ASMDB_ARCH_GROUP_BLOCK_TYPE(221), bits);
    EXPECT_TRUE(bits.empty());
    EXPECT_EQ(printed(0).substr(0, 25), "0000000000000001\t// 0, 0\n");
    // Quad 1 has no CMU, hence no subspace: its bits are dropped.
    bits = {{CFF | 16u, 1}};
    czar->set_bits(1, ASMDB_ARCH_GROUP_BLOCK_TYPE(221), bits);
    EXPECT_TRUE(bits.empty());
    EXPECT_EQ(bits.capacity(), 0u);
    EXPECT_EQ(printed(0).substr(0, 25), "0000000000000001\t// 0, 0\n");
}

TEST_F(ASMGX_SUBSPACE_TEST, PrintsTheDprioPagesWithLowerCaseHexadecimalNumbers) {
    build();
    const std::string text = printed(0);
    std::vector<std::string> lines;
    czar->print(nullptr, &lines, 0, ASMDB_ARCH_GROUP_BLOCK_TYPE(66));
    // 4 pages of 4, 23, 8 and 18 registers, then pages 16 to 23 with 0, 0, 8 and 13, and page 24 with 4.
    EXPECT_EQ(lines.size(), 4u * (4 + 23 + 8 + 18) + 2u * (8 + 13) + 4u);
    EXPECT_EQ(text.find("\t// 10,"), std::string::npos);
    EXPECT_EQ(text.find("\t// 11,"), std::string::npos);
    EXPECT_NE(text.find("0000000000000000\t// 13, c\n"), std::string::npos);
    EXPECT_NE(text.find("0000000000000000\t// 1, 16\n"), std::string::npos);
    EXPECT_NE(text.find("0000000000000000\t// a, 7\n"), std::string::npos);
    const std::string tail = "0000000000000000\t// 18, 0\n0000000000000000\t// 18, 1\n"
                             "0000000000000000\t// 18, 2\n0000000000000000\t// 18, 3\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(lines.front(), "0000000000000000");
    czar->print(nullptr, nullptr, 0, ASMDB_ARCH_GROUP_BLOCK_TYPE(66));
    EXPECT_INTERNAL_ERROR(czar->print(nullptr, nullptr, 0, ASMDB_ARCH_GROUP_BLOCK_TYPE(69)),
                          "type_iter != this->m_subspaces.end()", "ASMGX");
    EXPECT_INTERNAL_ERROR(czar->print(nullptr, nullptr, 1, ASMDB_ARCH_GROUP_BLOCK_TYPE(66)),
                          "index_iter != index_map->end()", "ASMGX");
}

TEST_F(ASMGX_SUBSPACE_TEST, BackwardsSwitchPrintsTheLeastSignificantBitFirst) {
    build(true);
    std::vector<DB_BIT_SETTING> bits = {{CFF | (2u * 16u * 256u + 16u * 3u + 0u), 1}};
    czar->set_bits(0, ASMDB_ARCH_GROUP_BLOCK_TYPE(69), bits);
    EXPECT_NE(printed(0).find("1000000000000000\t// 2, 3\n"), std::string::npos);
}

// Each quad's subspace takes the die's defaults of its blocks once: a subspace's stream starts empty,
// so a later quad neither re-applies an earlier quad's defaults nor receives other bits.
TEST_F(ASMGX_SUBSPACE_TEST, EachSubspaceTakesTheDefaultBitsOfItsBlockTypes) {
    make_xcvr_die(50, {true, true});
    open_xcvr(50);
    model = std::make_unique<ASMGX_MZX_MODEL>();
    czar = std::make_unique<ASMGX_SUBSPACE_CZAR_MZX>();
    for (std::size_t q = 0; q < quads.size(); ++q)
        czar->process_atom(place(T_CMU, "cmu" + std::to_string(q), quads[q].cmu), streams);
    ASMDB_DIE die;
    die.add_local_block_default_bit(ASMDB_ARCH_GROUP_BLOCK_TYPE(218), {CFF | 1u, 1});
    die.add_local_block_default_bit(ASMDB_ARCH_GROUP_BLOCK_TYPE(73), {CFF | (16u * 256u + 2u), 1});
    die.add_local_block_default_bit(ASMDB_ARCH_GROUP_BLOCK_TYPE(74), {CFF | 5u, 1});
    czar->initialize_subspaces(&die);
    for (ulong32 q : {0u, 1u}) {
        const std::string text = printed(q);
        // Block type 74 is no block of a quad.
        EXPECT_EQ(text.substr(0, 25), "0000000000000010\t// 0, 0\n") << q;
        EXPECT_NE(text.find("0000000000000100\t// 1, 0\n"), std::string::npos) << q;
    }
    EXPECT_TRUE(streams.get_bit_settings().empty());
}

} // namespace
