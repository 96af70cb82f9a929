#include "asmcc_caddy_export.h"

#include "asmcc_bitfield.h"
#include "asmcc_context_fixture.h"
#include "asmcc_netlist_faq.h"
#include "atomnet/cdb_atom_netlist_builder.h"

#include <vector>

namespace {

const char* const TAG = "ASMCC";
const auto LAB = ASMDB_ARCH_GROUP_BLOCK_TYPE(18);
const auto HIO = ASMDB_ARCH_GROUP_BLOCK_TYPE(5);

using asmcc_test::CONTEXT_TEST;

class TEST_SHACK : public ASMCC_CADDY_SHACK_BASE {
public:
    void process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&) override {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS&) override {}

    ASMCC_ATOM_CADDY* add_caddy(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index, ulong32 num_bits,
                                CDB_ATOM_NODE* atom, std::vector<DB_BIT_SETTING> bits = {}) {
        CADDY_MAP*& caddies = m_block_caddy_map[type];
        if (caddies == nullptr)
            caddies = new CADDY_MAP;
        return (*caddies)[index] = new ASMCC_ATOM_CADDY(num_bits, false, atom, index, bits);
    }
};

class CADDY_TEST : public CONTEXT_TEST {
protected:
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER builder{netlist};
};

} // namespace

TEST_F(CADDY_TEST, ShortCaddyTakesItsBitsSilently) {
    std::vector<DB_BIT_SETTING> bits{{3, 1}, {3, 0}, {5, 1}};
    ASMCC_ATOM_CADDY caddy(16, false, builder.add_atom(27, "bcm"), 2, bits);
    EXPECT_TRUE(bits.empty());
    // Applied last first and without conflict detection: the first setting of bit 3 wins.
    EXPECT_TRUE(caddy.get_bitfield()->get_bit(3));
    EXPECT_TRUE(caddy.get_bitfield()->get_bit(5));
    EXPECT_EQ(caddy.get_block_index(), 2u);
    EXPECT_EQ(caddy.get_block_info(), nullptr);
    EXPECT_EQ(caddy.get_registered_oterm_list(), nullptr);
    EXPECT_TRUE(caddy.cached_signal_config_queue_is_empty());
}

TEST_F(CADDY_TEST, ShackHandsBitsToTheCaddyOfTheBlock) {
    TEST_SHACK shack;
    EXPECT_EQ(ASM_MODEL::s_caddy_shack, &shack);
    EXPECT_EQ(shack.query_atom(), 1);
    EXPECT_EQ(shack.query_end_of_phase(), 1);
    EXPECT_EQ(shack.query_beginning_of_phase(), 0);
    ASMCC_ATOM_CADDY* caddy = shack.add_caddy(LAB, 4, 16, builder.add_atom(27, "bcm"));

    std::vector<DB_BIT_SETTING> bits{{1, 1}, {2, 1}};
    shack.set_bits(LAB, 4, bits, false, false);
    EXPECT_TRUE(bits.empty());
    EXPECT_TRUE(caddy->get_bitfield()->get_bit(1));
    EXPECT_TRUE(caddy->get_bitfield()->get_bit(2));

    // Not silent: a conflict inside the block is caught; silent: the value is overwritten.
    bits = {{1, 0}};
    EXPECT_INTERNAL_ERROR(
        shack.set_bits(LAB, 4, bits, false, false),
        "Assembler bitfield error: Found conflicting assignments for CRAM address; address = 1", TAG);
    bits = {{1, 0}};
    shack.set_bits(LAB, 4, bits, true, false);
    EXPECT_FALSE(caddy->get_bitfield()->get_bit(1));
}

TEST_F(CADDY_TEST, MissingBlocksStopTheRunUnlessQuiet) {
    TEST_SHACK shack;
    shack.add_caddy(LAB, 4, 16, builder.add_atom(27, "bcm"));
    const std::vector<DB_BIT_SETTING> original{{1, 1}};
    std::vector<DB_BIT_SETTING> bits = original;
    EXPECT_INTERNAL_ERROR(shack.set_bits(HIO, 4, bits, false, false), "Block type not found: BLOCK_TYPE_5",
                          TAG);
    EXPECT_INTERNAL_ERROR(shack.set_bits(LAB, 5, bits, false, false), "Block not found: BLOCK_TYPE_18", TAG);
    shack.set_bits(HIO, 4, bits, false, true);
    shack.set_bits(LAB, 5, bits, false, true);
    EXPECT_EQ(bits, original);
}

TEST_F(CADDY_TEST, NoBitsAtomTakesNothing) {
    TEST_SHACK shack;
    ASMCC_ATOM_CADDY* caddy = shack.add_caddy(LAB, 0, 16, builder.add_atom(28, "wire"));
    std::vector<DB_BIT_SETTING> bits{{1, 1}};
    shack.set_bits(LAB, 0, bits, false, false);
    EXPECT_TRUE(bits.empty());
    EXPECT_EQ(bits.capacity(), 0u);
    EXPECT_FALSE(caddy->get_bitfield()->get_bit(1));
}

TEST_F(CADDY_TEST, TargetAtomLookUp) {
    TEST_SHACK shack;
    CDB_ATOM_NODE* bcm = builder.add_atom(27, "bcm");
    shack.add_caddy(LAB, 4, 16, bcm);
    shack.add_caddy(LAB, 6, 16, nullptr);
    EXPECT_EQ(shack.get_target_atom(LAB, 4, false), bcm);
    EXPECT_EQ(shack.get_target_atom(LAB, 6, true), nullptr);
    EXPECT_EQ(shack.get_target_atom(HIO, 4, true), nullptr);
    EXPECT_INTERNAL_ERROR(shack.get_target_atom(LAB, 6, false),
                          "Atom not found for block type: BLOCK_TYPE_18 at index 6", TAG);
    EXPECT_INTERNAL_ERROR(shack.get_target_atom(HIO, 4, false),
                          "Atom not found for block type: BLOCK_TYPE_5 at index 4", TAG);
}

TEST_F(CADDY_TEST, UnregisteringTheNetlistFactsClearsTheCaddiesReference) {
    auto* faq = new ASMCC_NETLIST_FAQ(ASMCC_SOURCE_NETLIST_TYPE(0), false, false, false, false);
    ASM_MODEL::register_netlist_faq(faq);
    ASMCC_ATOM_CADDY::s_netlist_faq = faq;
    ASM_MODEL::unregister_netlist_faq();
    EXPECT_EQ(ASMCC_ATOM_CADDY::s_netlist_faq, nullptr);
}
