#include "asmcc_bitfield.h"
#include "asmcc_u2b_model_export.h"

#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_translator.h"
#include "imagebits/pgmio_bitfield.h"
#include "zen_test.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using zen_test::SCOPED_SWITCH;

const char* const TAG = "ASMCC";

std::string bitfield_error(const std::string& message, long long address) {
    return "Assembler bitfield error: " + message + "; address = " + std::to_string(address);
}

// The bytes of the four spaces (and the option-register shadow) of a bitfield's image.
struct SPACES {
    std::vector<unsigned char> cram, cff, unvm, option_reg, shadow;
    bool operator==(const SPACES& o) const {
        return cram == o.cram && cff == o.cff && unvm == o.unvm && option_reg == o.option_reg &&
               shadow == o.shadow;
    }
};

SPACES spaces_of(ASM_BITFIELD& bitfield) {
    PGMIO_BITFIELD& image = *bitfield.get_pgmio_bitfield();
    auto bytes = [](const unsigned char* base, ulong32 bits) {
        return base ? std::vector<unsigned char>(base, base + PGMIO_BITFIELD::byte_size(bits))
                    : std::vector<unsigned char>();
    };
    return {bytes(image.get_base_address(), image.get_bit_size()),
            bytes(image.get_cff_base_address(), image.get_cff_bit_size()),
            bytes(image.get_unvm_base_address(), image.get_unvm_bit_size()),
            bytes(image.get_option_reg_base_address(), image.get_option_reg_bit_size()),
            bytes(image.get_option_reg_shadow_base_address(), image.get_option_reg_bit_size())};
}

std::vector<unsigned char> with_bit(std::vector<unsigned char> bytes, ulong32 bit) {
    bytes[bit / 8] |= static_cast<unsigned char>(1u << (bit % 8));
    return bytes;
}

class BITFIELD_TEST : public zen_test::STANDIN_TEST {
protected:
    // 64 bits in each space but the option register, which has 60.
    std::unique_ptr<ASM_BITFIELD> make_full() {
        return std::make_unique<ASM_BITFIELD>(64, 64, 64, 60, false, "chip");
    }
    // CRAM only, through an adopted image.
    std::unique_ptr<ASM_BITFIELD> make_cram_only() {
        return std::make_unique<ASM_BITFIELD>(
            new PGMIO_BITFIELD("cram", 64, false, 0, false, 0, false, 0, false));
    }
};

TEST_F(BITFIELD_TEST, EveryAddressKindWritesItsOwnSpace) {
    enum { CRAM, CFF, UNVM, OPTION_REG };
    struct ROW {
        const char* kind;
        ulong32 address;
        int space;
        ulong32 bit;
    } rows[] = {
        {"CRAM", 5, CRAM, 5},
        {"CRAM last bit", 63, CRAM, 63},
        {"CFF", 0xA0000009u, CFF, 9},
        {"UNVM", 0x90000011u, UNVM, 17},
        {"option register", 0x88000003u, OPTION_REG, 3},
        {"DPRIO shares CFF", 0x84000021u, CFF, 33},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.kind);
        auto bitfield = make_full();
        SPACES expected = spaces_of(*bitfield);
        std::vector<unsigned char>* space[] = {&expected.cram, &expected.cff, &expected.unvm,
                                               &expected.option_reg};
        *space[row.space] = with_bit(*space[row.space], row.bit);
        if (row.space == OPTION_REG)
            expected.shadow = with_bit(expected.shadow, row.bit);

        std::vector<DB_BIT_SETTING> settings{{row.address, 1}};
        bitfield->set_bits(settings);
        EXPECT_TRUE(settings.empty());
        EXPECT_TRUE(spaces_of(*bitfield) == expected);
    }
}

TEST_F(BITFIELD_TEST, VirtualAndIllegalAddresses) {
    struct ROW {
        ulong32 address;
        unsigned char value;
        const char* error; // null: accepted without a change
        long long shown;
    } rows[] = {
        {0xFFFFFFFBu, 0, nullptr, 0},
        {0xFFFFFFFBu, 1, nullptr, 0},
        {0xFFFFFFFEu, 0, "Writing to DB_ILLEGAL_ALWAYS_ADDRESS", -2},
        {0xFFFFFFFEu, 1, "Writing to DB_ILLEGAL_ALWAYS_ADDRESS", -2},
        {0xFFFFFFFDu, 0, nullptr, 0},
        {0xFFFFFFFDu, 1, "Writing high to DB_ILLEGAL_HIGH_ADDRESS", -3},
        {0xFFFFFFFCu, 1, nullptr, 0},
        {0xFFFFFFFCu, 0, "Writing low to DB_ILLEGAL_LOW_ADDRESS", -4},
        {0xFFFFFFFAu, 0, "Writing to DB_MCF_ILLEGAL_ALWAYS_ADDRESS", -6},
        {0xFFFFFFF0u, 1, "Writing to unknown virtual address", -16},
        {0xC0000000u, 1, "Writing to unknown virtual address", -1073741824},
        {0x80000001u, 1, "Illegal address", -2147483647},
        {0x82000000u, 1, "Illegal address", -2113929216},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.address);
        auto bitfield = make_full();
        const SPACES before = spaces_of(*bitfield);
        std::vector<DB_BIT_SETTING> settings{{row.address, row.value}};
        if (row.error == nullptr) {
            bitfield->set_bits(settings);
            EXPECT_TRUE(settings.empty());
        } else {
            EXPECT_INTERNAL_ERROR(bitfield->set_bits(settings), bitfield_error(row.error, row.shown), TAG);
            EXPECT_EQ(settings.size(), 1u);
        }
        EXPECT_TRUE(spaces_of(*bitfield) == before);
    }
}

TEST_F(BITFIELD_TEST, McfIllegalAddressIsIgnoredUnderTheBypassSwitch) {
    SCOPED_SWITCH bypass("asm_bypass_mcf_bit_error_check", "on");
    auto bitfield = make_full(); // the switch is read at construction
    std::vector<DB_BIT_SETTING> settings{{DB_MCF_ILLEGAL_ALWAYS_ADDRESS, 1}};
    bitfield->set_bits(settings);
    EXPECT_TRUE(settings.empty());
}

TEST_F(BITFIELD_TEST, MissingSpacesAndOutOfBoundsOffsets) {
    struct ROW {
        bool cram_only;
        bool silent;
        ulong32 address;
        const char* error;
        long long shown;
    } rows[] = {
        {true, false, 0xA0000001u, "CFF bits don't exist for this device family", 1},
        {true, false, 0x90000002u, "UNVM bits don't exist for this device family", 2},
        {true, false, 0x88000003u, "Option Register bits don't exist for this device family", 3},
        {true, true, 0x88000003u, "Option register bits don't exist for this device family", 3},
        {true, false, 0x84000004u, "DPRIO bits don't exist for this device family", 4},
        {false, false, 64, "Specified CRAM address is out of bounds", 64},
        {false, false, 0xA0000040u, "Specified CFF address is out of bounds", 64},
        {false, false, 0x90000040u, "Specified UNVM address is out of bounds", 64},
        // The option register is bounded by its bit count (60), not by its bytes.
        {false, false, 0x8800003Cu, "Specified Option Register address is out of bounds", 60},
        {false, true, 0x8800003Cu, "Specified Option register address is out of bounds", 60},
        {false, false, 0x84000040u, "Specified DPRIO address is out of bounds", 64},
        {false, true, 0x84000040u, "Specified DPRIO address is out of bounds", 64},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.error);
        auto bitfield = row.cram_only ? make_cram_only() : make_full();
        std::vector<DB_BIT_SETTING> settings{{row.address, 1}};
        if (row.silent)
            EXPECT_INTERNAL_ERROR(bitfield->silent_set_bits(settings), bitfield_error(row.error, row.shown),
                                  TAG);
        else
            EXPECT_INTERNAL_ERROR(bitfield->set_bits(settings), bitfield_error(row.error, row.shown), TAG);
    }
}

TEST_F(BITFIELD_TEST, SecondConflictingWriteFailsWithTheEarlierSettingLeftInPlace) {
    struct ROW {
        ulong32 address;
        const char* error;
        long long shown;
    } rows[] = {
        {7, "Found conflicting assignments for CRAM address", 7},
        {0xA0000005u, "Found conflicting assignments for CFF address", 5},
        {0x90000006u, "Found conflicting assignments for UNVM address", 6},
        {0x88000002u, "Found conflicting assignments for Option Register address", 2},
        {0x84000005u, "Found conflicting assignments for DPRIO address", 5},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.error);
        auto bitfield = make_full();
        // Applied last first: the 0 lands, then the earlier 1 conflicts; the first entry is never reached.
        std::vector<DB_BIT_SETTING> settings{{1, 1}, {row.address, 1}, {row.address, 0}};
        EXPECT_INTERNAL_ERROR(bitfield->set_bits(settings), bitfield_error(row.error, row.shown), TAG);
        EXPECT_EQ(settings, (std::vector<DB_BIT_SETTING>{{1, 1}, {row.address, 1}}));
        EXPECT_FALSE(bitfield->get_bit(1));
    }

    // The same value twice is no conflict.
    auto bitfield = make_full();
    std::vector<DB_BIT_SETTING> same{{9, 1}, {9, 1}, {0xA0000009u, 0}, {0xA0000009u, 0}};
    bitfield->set_bits(same);
    EXPECT_TRUE(same.empty());
    EXPECT_TRUE(bitfield->get_bit(9));
}

TEST_F(BITFIELD_TEST, DprioAndCffShareTheSetArray) {
    auto bitfield = make_full();
    std::vector<DB_BIT_SETTING> settings{{0x84000003u, 1}, {0xA0000003u, 0}};
    EXPECT_INTERNAL_ERROR(bitfield->set_bits(settings),
                          bitfield_error("Found conflicting assignments for DPRIO address", 3), TAG);
}

TEST_F(BITFIELD_TEST, OptionRegisterWriteOfZeroStillSetsTheShadowBit) {
    auto bitfield = make_full();
    std::vector<DB_BIT_SETTING> settings{{0x88000004u, 0}};
    bitfield->set_bits(settings);
    SPACES spaces = spaces_of(*bitfield);
    EXPECT_EQ(spaces.option_reg, std::vector<unsigned char>(8, 0));
    EXPECT_EQ(spaces.shadow, with_bit(std::vector<unsigned char>(8, 0), 4));
}

TEST_F(BITFIELD_TEST, SilentWritesOverwriteWithoutMarking) {
    auto bitfield = make_full();
    std::vector<DB_BIT_SETTING> settings{{5, 1}};
    bitfield->set_bits(settings);
    settings = {{5, 0}, {0x88000001u, 1}};
    bitfield->silent_set_bits(settings);
    EXPECT_TRUE(settings.empty());
    EXPECT_FALSE(bitfield->get_bit(5));
    EXPECT_EQ(spaces_of(*bitfield).shadow, std::vector<unsigned char>(8, 0)); // silent leaves the shadow

    // Bit 5 stays marked: writing 1 now conflicts with the silently written 0.
    settings = {{5, 1}};
    EXPECT_INTERNAL_ERROR(bitfield->set_bits(settings),
                          bitfield_error("Found conflicting assignments for CRAM address", 5), TAG);
    // The silently written option-register bit was not marked: an opposite value is accepted.
    settings = {{0x88000001u, 0}};
    bitfield->set_bits(settings);
    EXPECT_TRUE(settings.empty());
}

TEST_F(BITFIELD_TEST, GetBitChecksTheCramAddress) {
    auto bitfield = make_full();
    std::vector<DB_BIT_SETTING> settings{{63, 1}};
    bitfield->set_bits(settings);
    EXPECT_TRUE(bitfield->get_bit(63));
    EXPECT_FALSE(bitfield->get_bit(62));
    EXPECT_INTERNAL_ERROR(bitfield->get_bit(-1), bitfield_error("Illegal address", -1), TAG);
    EXPECT_INTERNAL_ERROR(bitfield->get_bit(64),
                          bitfield_error("Specified CRAM address is out of bounds", 64), TAG);
}

TEST_F(BITFIELD_TEST, CachedSetArrayRestoredWithMergeKeepsBitsOfBoth) {
    auto bitfield = make_full();
    std::vector<DB_BIT_SETTING> settings{{3, 1}};
    bitfield->set_bits(settings);

    std::unique_ptr<std::vector<unsigned char>> cached(bitfield->cache_cram_set_array());
    EXPECT_EQ(*cached, with_bit(std::vector<unsigned char>(8, 0), 3));
    // The fresh array has bit 3 unmarked: an opposite value is accepted.
    settings = {{3, 0}, {9, 1}};
    bitfield->set_bits(settings);

    bitfield->restore_cram_set_array(cached.release(), true);
    std::unique_ptr<std::vector<unsigned char>> merged(bitfield->extract_cram_set_array());
    EXPECT_EQ(*merged, with_bit(with_bit(std::vector<unsigned char>(8, 0), 3), 9));

    // Without merge the cached array replaces the current one as it is.
    bitfield->restore_cram_set_array(merged.release(), false);
    auto* only_bit_0 = new std::vector<unsigned char>(8, 0);
    (*only_bit_0)[0] = 1;
    bitfield->restore_cram_set_array(only_bit_0, false);
    settings = {{9, 0}};
    bitfield->set_bits(settings); // bit 9 no longer marked
    settings = {{0, 1}};
    EXPECT_INTERNAL_ERROR(bitfield->set_bits(settings),
                          bitfield_error("Found conflicting assignments for CRAM address", 0), TAG);
}

TEST_F(BITFIELD_TEST, RestoreRefusesMissingOrMissizedData) {
    auto bitfield = make_full();
    EXPECT_INTERNAL_ERROR(bitfield->restore_cram_set_array(nullptr, true),
                          "Unable to restore CRAM set bit information from cache: invalid cached data", TAG);
    auto* wrong_size = new std::vector<unsigned char>(7, 0);
    EXPECT_INTERNAL_ERROR(bitfield->restore_cram_set_array(wrong_size, true),
                          "Unable to restore CRAM set bit information from cache: invalid cached data size",
                          TAG);
    delete wrong_size;

    // Without merge, and after an extraction, the size must still match the image.
    for (bool merge : {false, true}) {
        auto* too_large = new std::vector<unsigned char>(9, 0);
        EXPECT_INTERNAL_ERROR(
            bitfield->restore_cram_set_array(too_large, merge),
            "Unable to restore CRAM set bit information from cache: invalid cached data size", TAG);
        delete too_large;
        delete bitfield->extract_cram_set_array();
    }
    bitfield->restore_cram_set_array(new std::vector<unsigned char>(8, 0), true);
    std::vector<DB_BIT_SETTING> settings{{1, 1}};
    bitfield->set_bits(settings);
    EXPECT_TRUE(bitfield->get_bit(1));
}

TEST_F(BITFIELD_TEST, ExtractedPartsStopFurtherWritesInsteadOfCrashing) {
    auto bitfield = make_full();
    delete bitfield->extract_cram_set_array();
    std::vector<DB_BIT_SETTING> settings{{1, 1}};
    EXPECT_INTERNAL_ERROR(bitfield->set_bits(settings), "m_cram_set_array != NULL", TAG);
    EXPECT_INTERNAL_ERROR(bitfield->get_bit(1), "m_cram_set_array != NULL", TAG);

    std::unique_ptr<PGMIO_BITFIELD> image(bitfield->extract_pgmio_bitfield());
    EXPECT_EQ(image->get_name(), "chip");
    EXPECT_EQ(bitfield->get_pgmio_bitfield(), nullptr);
    EXPECT_INTERNAL_ERROR(bitfield->silent_set_bits(settings), "m_pgmio_bitfield != NULL", TAG);
    EXPECT_INTERNAL_ERROR(bitfield->get_cff_base_address(), "m_pgmio_bitfield != NULL", TAG);
}

class BITFIELD_ARCH_DATA_TEST : public BITFIELD_TEST {
protected:
    void TearDown() override {
        ASM_GENERIC_U2B_ARCH_GROUP::m_debug_mode_enabled = false;
        ASM_GENERIC_U2B_ARCH_GROUP::m_debug_attribute = "NONE";
        BITFIELD_TEST::TearDown();
    }

    // Makes the group the database's last handled one.
    static void touch(const ASMDB_ARCH_GROUP_BASE& group) {
        ASMDB_SETTING_STREAMS streams;
        group.select(0, 0, streams);
    }

    std::string conflict_text() {
        auto bitfield = make_full();
        std::vector<DB_BIT_SETTING> settings{{2, 1}, {2, 0}};
        auto error = zen_test::catch_internal_error([&] { bitfield->set_bits(settings); });
        return error ? error->text() : "no error";
    }
};

TEST_F(BITFIELD_ARCH_DATA_TEST, ErrorNamesTheLastArchGroupUnderTheSwitch) {
    const std::string base = bitfield_error("Found conflicting assignments for CRAM address", 2);
    ASMDB_ARCH_GROUP_BASE plain(ASMDB_ARCH_GROUP_TYPE(412), BLOCK_NO_TYPE);
    touch(plain);
    EXPECT_EQ(conflict_text(), base); // switch off: no arch-group part

    SCOPED_SWITCH on("asm_prevent_caching_settings", "on");
    EXPECT_EQ(conflict_text(), base + "; last archgroup encountered: type = " +
                                   asmdb_get_user_string(ASMDB_ARCH_GROUP_TYPE(412)));

    ASMDB_ARCH_GROUP_BASE indexed(ASMDB_ARCH_GROUP_TYPE(412), BLOCK_MAC, 3);
    touch(indexed);
    EXPECT_EQ(conflict_text(), base + "; last archgroup encountered: type = " +
                                   asmdb_get_user_string(ASMDB_ARCH_GROUP_TYPE(412)) +
                                   ", index = 3, block_type = " + asmdb_get_user_string(BLOCK_MAC));
}

TEST_F(BITFIELD_ARCH_DATA_TEST, GenericHardBlockGroupsAddTheirLastSettingName) {
    SCOPED_SWITCH on("asm_prevent_caching_settings", "on");
    const std::string base = bitfield_error("Found conflicting assignments for CRAM address", 2) +
                             "; last archgroup encountered: type = ";
    for (int type : {2745, 2747}) {
        SCOPED_TRACE(type);
        ASMDB_ARCH_GROUP_BASE u2b(ASMDB_ARCH_GROUP_TYPE(type), BLOCK_NO_TYPE);
        touch(u2b);
        ASM_GENERIC_U2B_ARCH_GROUP::m_debug_mode_enabled = false;
        EXPECT_EQ(conflict_text(), "m_debug_mode_enabled");
        ASM_GENERIC_U2B_ARCH_GROUP::m_debug_mode_enabled = true;
        ASM_GENERIC_U2B_ARCH_GROUP::m_debug_attribute = "CGA_ENUM_MODE";
        EXPECT_EQ(conflict_text(), base + asmdb_get_user_string(ASMDB_ARCH_GROUP_TYPE(type)) +
                                       ", u2b_attribute = CGA_ENUM_MODE");
    }
    ASMDB_ARCH_GROUP_BASE next(ASMDB_ARCH_GROUP_TYPE(2748), BLOCK_NO_TYPE);
    touch(next);
    EXPECT_EQ(conflict_text(), base + asmdb_get_user_string(ASMDB_ARCH_GROUP_TYPE(2748)));
}

} // namespace
