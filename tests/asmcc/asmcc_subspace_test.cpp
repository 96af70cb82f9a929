#include "asmcc_subspace_export.h"

#include "asmcc_bitfield.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_translator.h"
#include "imagebits/pgmio_bitfield.h"
#include "zen_test.h"

#include <cstdio>
#include <sstream>
#include <utility>

namespace {

const char* const TAG = "ASMCC";
const auto QUAD = ASMDB_ARCH_GROUP_BLOCK_TYPE(66);
const auto CHANNEL = ASMDB_ARCH_GROUP_BLOCK_TYPE(67);

// Four channels per quad; every quad is one subspace of block type QUAD.
class TEST_CZAR : public ASMCC_SUBSPACE_CZAR {
public:
    using ASMCC_SUBSPACE_CZAR::generate_new_subspace;
    using ASMCC_SUBSPACE_CZAR::m_subspaces;
    using ASMCC_SUBSPACE_CZAR::write_bits_to_subspace;

    void set_bits(ulong32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE, std::vector<DB_BIT_SETTING>& bits) override {
        write_bits_to_subspace(index / 4, QUAD, bits);
    }
    ulong32 get_subspace_index(ulong32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE) override { return index % 4; }
    // The subspace's CFF bytes in hexadecimal.
    void print(std::ostream* os, std::vector<std::string>* lines, ulong32 index,
               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const override {
        const ASM_BITFIELD* bitfield = m_subspaces.at(block_type)->at(index);
        const PGMIO_BITFIELD* image = bitfield->get_pgmio_bitfield();
        std::string text;
        for (ulong32 i = 0; i < PGMIO_BITFIELD::byte_size(image->get_cff_bit_size()); ++i) {
            char byte[4];
            std::snprintf(byte, sizeof byte, "%02x", bitfield->get_cff_base_address()[i]);
            text += byte;
        }
        if (os)
            *os << text << "\n";
        if (lines)
            lines->push_back(text);
    }
    void initialize_subspaces(const ASMDB_DIE*) override {}
    unsigned int get_gid_for_subspace(ASMDB_ARCH_GROUP_BLOCK_TYPE, ulong32) const override { return 0; }

    const ASM_BITFIELD& subspace(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index) const {
        return *m_subspaces.at(type)->at(index);
    }
};

// A setting group whose selections are open to the test.
class TEST_GROUP : public ASM_ARCH_GROUP {
public:
    using ASM_ARCH_GROUP::ASM_ARCH_GROUP;
    using ASM_ARCH_GROUP::mux_select;
};

class SUBSPACE_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        asmdb_register_block_type_name(QUAD, "QUAD", "quad");
    }
};

TEST_F(SUBSPACE_TEST, SubspacesAreCountedAndListedInKeyOrder) {
    TEST_CZAR czar;
    czar.generate_new_subspace(3, QUAD, 128);
    czar.generate_new_subspace(0, QUAD, 128);
    czar.generate_new_subspace(7, CHANNEL, 16);

    EXPECT_EQ(czar.get_num_subspaces(QUAD), 2);
    EXPECT_EQ(czar.get_num_subspaces(CHANNEL), 1);
    EXPECT_EQ(czar.get_nth_subspace_id(QUAD, 0), 0u);
    EXPECT_EQ(czar.get_nth_subspace_id(QUAD, 1), 3u);
    EXPECT_EQ(czar.get_nth_subspace_id(CHANNEL, 0), 7u);
    for (int n : {-1, 2})
        EXPECT_INTERNAL_ERROR(czar.get_nth_subspace_id(QUAD, n),
                              "(n >= 0) && (n < static_cast<int>(index_map->size()))", TAG);

    EXPECT_EQ(czar.get_num_subspaces(BLOCK_MAC), 0);
    EXPECT_INTERNAL_ERROR(czar.get_nth_subspace_id(BLOCK_MAC, 0), "type_iter != this->m_subspaces.end()",
                          TAG);

    EXPECT_INTERNAL_ERROR(czar.generate_new_subspace(3, QUAD, 8),
                          "subspace for this block type and index already exists", TAG);
    EXPECT_EQ(czar.get_num_subspaces(QUAD), 2);
}

TEST_F(SUBSPACE_TEST, SubspaceIsANamedCffOnlyBitfield) {
    TEST_CZAR czar;
    czar.generate_new_subspace(3, QUAD, 100);
    czar.generate_new_subspace(12, CHANNEL, 8);
    const PGMIO_BITFIELD* image = czar.subspace(QUAD, 3).get_pgmio_bitfield();
    EXPECT_EQ(image->get_name(), "QUAD3");
    EXPECT_EQ(czar.subspace(CHANNEL, 12).get_pgmio_bitfield()->get_name(),
              asmdb_get_debug_string(CHANNEL) + "12");
    EXPECT_EQ(image->get_cff_bit_size(), 100u);
    EXPECT_EQ(image->get_bit_size(), 0u);
    EXPECT_EQ(image->get_unvm_base_address(), nullptr);
    EXPECT_EQ(image->get_option_reg_base_address(), nullptr);
}

TEST_F(SUBSPACE_TEST, WritesReachOnlyExistingSubspacesAndAlwaysConsumeTheBits) {
    TEST_CZAR czar;
    czar.generate_new_subspace(1, QUAD, 16);

    for (auto [index, type] : {std::pair<ulong32, ASMDB_ARCH_GROUP_BLOCK_TYPE>{1, CHANNEL}, {2, QUAD}}) {
        std::vector<DB_BIT_SETTING> bits{{0xA0000001u, 1}};
        czar.write_bits_to_subspace(index, type, bits);
        EXPECT_TRUE(bits.empty());
        EXPECT_EQ(bits.capacity(), 0u);
    }
    EXPECT_EQ(czar.subspace(QUAD, 1).get_cff_base_address()[0], 0);

    std::vector<DB_BIT_SETTING> bits{{0xA0000001u, 1}, {0xA0000009u, 1}};
    czar.write_bits_to_subspace(1, QUAD, bits);
    EXPECT_EQ(bits.capacity(), 0u);
    EXPECT_EQ(czar.subspace(QUAD, 1).get_cff_base_address()[0], 0x02);
    EXPECT_EQ(czar.subspace(QUAD, 1).get_cff_base_address()[1], 0x02);

    // Conflicts inside a subspace are the bitfield's own.
    bits = {{0xA0000001u, 0}};
    EXPECT_INTERNAL_ERROR(
        czar.write_bits_to_subspace(1, QUAD, bits),
        "Assembler bitfield error: Found conflicting assignments for CFF address; address = 1", TAG);
}

TEST_F(SUBSPACE_TEST, SubspaceGroupWritesLandInItsSubspaceAndPrint) {
    TEST_CZAR czar;
    czar.generate_new_subspace(0, QUAD, 128);
    czar.generate_new_subspace(1, QUAD, 128);
    ASM_MODEL::register_subspace_czar(&czar);

    // CFF addresses, 32 settings per (subspace) index.
    ASMDB_ARCH_GROUP_BASE database_group(ASMDB_ARCH_GROUP_TYPE(412), CHANNEL);
    database_group.set_bit_layout(0xA0000000u, 32);
    TEST_GROUP group(&database_group);
    group.set_in_subspace();

    ASMDB_SETTING_STREAMS streams;
    group.mux_select(5, 3, streams); // channel 1 of quad 1: bit 32 + 3
    group.mux_select(2, 0, streams); // channel 2 of quad 0: bit 64
    EXPECT_TRUE(streams.get_bit_settings().empty());
    ASM_MODEL::register_subspace_czar(nullptr);

    std::vector<std::string> lines;
    czar.print(nullptr, &lines, 1, QUAD);
    EXPECT_EQ(lines, std::vector<std::string>{"00000000080000000000000000000000"});

    std::ostringstream os;
    czar.print_all_subspaces(os);
    EXPECT_EQ(os.str(), "subspace QUAD0\n"
                        "00000000000000000100000000000000\n"
                        "\n"
                        "subspace QUAD1\n"
                        "00000000080000000000000000000000\n"
                        "\n");
}

} // namespace

TEST_F(SUBSPACE_TEST, DestroyingAtANullEntryReportsAndStops) {
    auto* czar = new TEST_CZAR;
    czar->m_subspaces[QUAD] = nullptr;
    czar->m_subspaces[CHANNEL] = nullptr;
    EXPECT_NO_THROW(delete czar);
    EXPECT_EQ(MSG_LOG::continued_internal_errors(), std::vector<std::string>{"index_map != NULL"});
}
