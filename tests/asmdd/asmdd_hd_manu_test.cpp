// The hand-written hard-IP groups: the register fields built from a mode and user values, the PPM select
// with its ATT map, and the family choices of the groups.
#include "asmdd_velmorv_hd_dpip_manu.h"
#include "asmdd_xcvr_fixture.h"

#include "compframe/cmp_setting_domains.h"
#include "devicebase/dev_location.h"
#include "msgcore/msg_internal_error.h"

using namespace zen_test;

namespace {

constexpr const char* TAG = "ASMDD";

// Byte order (3606): the mode gives the length n and the mode bits 22 to 20; the pad fills bits 0 to
// n-1 and the pattern bits 10 to 10+n-1.
TEST_F(ASMDD_XCVR_TEST, ByteOrderModesGiveTheirLengthAndModeBits) {
    set_bits(2107, "1111111111"); // BO pattern
    set_bits(2108, "0101010101"); // BO pad
    // e -> (n, bits 22 21 20)
    const std::pair<int, const char*> modes[] = {{0, "000"}, {8, "010"}, {9, "100"}, {10, "110"},
                                                 {8, "011"}, {9, "101"}, {10, "111"}};
    for (int e = 0; e <= 6; ++e) {
        const int n = modes[e].first;
        const std::string gap(10 - n, '0');
        set_enum(4784, e);
        EXPECT_EQ(pattern_of(run(3606, 395)), modes[e].second + gap + std::string(n, '1') + gap +
                                                  std::string("0101010101").substr(10 - n))
            << e;
    }
    set_enum(4784, 7);
    EXPECT_INTERNAL_ERROR(run(3606, 395), "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_BYTE_ORDER", TAG);
}

TEST_F(ASMDD_XCVR_TEST, AutoSpeedNegotiationWritesFortyBitsInModesZeroAndTwoAndThirtySevenInOne) {
    set_bits(2113, "111111111111111111"); // 18-bit PMA-done count
    set_enum(4839, 0);
    EXPECT_EQ(pattern_of(run(3618, 395)), std::string(40, '0'));
    set_enum(4839, 2);
    EXPECT_EQ(pattern_of(run(3618, 395)), "1" + std::string(39, '0'));
    set_enum(4839, 1);
    EXPECT_EQ(pattern_of(run(3618, 395)), std::string(18, '1') + "10100" + "0110100" + "100100" + "0");
}

TEST_F(ASMDD_XCVR_TEST, BerTimerWindowModeZeroWritesItsFixedValue) {
    set_bits(3590, "101");
    set_enum(11529, 0);
    EXPECT_EQ(pattern_of(run(3769, 399)), "000000100110001001010"); // 0x4C4A in 21 bits
    set_enum(11529, 1);
    EXPECT_EQ(pattern_of(run(3769, 399)), "101");
    set_enum(11529, 2);
    EXPECT_INTERNAL_ERROR(run(3769, 399), "unknown ENUM on CDB_HD_PCS10G_RX_CHNL_BER_XUS_TIMER_WINDOW", TAG);
}

// Row 3750 reads the unsigned 518 only on devices 401, 413 and 415, the bit vector 3591 on the others;
// the value the device does not use is not read (so its absence is no failure).
TEST_F(ASMDD_XCVR_TEST, BitslipWaitCountReadsTheNumberOnlyOnItsThreeDevices) {
    for (int device : {401, 413, 415, 412}) {
        open_family(48, device);
        settings.clear();
        set_enum(11525, 0);
        const bool number = device != 412;
        if (number)
            set_uint(518, 13); // low 3 bits 101
        else
            set_bits(3591, "0110");
        EXPECT_EQ(pattern_of(run(3750, 399)), number ? "101" : "0110") << device;
        set_enum(11525, 2);
        EXPECT_EQ(pattern_of(run(3750, 399)), "111") << device;
    }
    settings.clear();
    set_enum(11525, 0);
    EXPECT_INTERNAL_ERROR(run(3750, 399),
                          "Failed to get pcs10g_rx BCLKSYNC_BITSLIP_WAIT_CNT_USER uint data from atom.", TAG);
}

TEST_F(ASMDD_XCVR_TEST, ScramblerSeedPresetsAreTheFixedPatternsOfModesOneAndTwo) {
    set_bits(3595, "11");
    set_enum(11546, 0);
    EXPECT_EQ(pattern_of(run(3860, 400)), "11");
    set_enum(11546, 1);
    EXPECT_EQ(pattern_of(run(3860, 400)), std::string(58, '1'));
    set_enum(11546, 2);
    std::string alternating;
    for (int i = 0; i < 29; ++i)
        alternating += "10";
    EXPECT_EQ(pattern_of(run(3860, 400)), alternating);
}

// Built other than the literal text: a user vector narrower than the bits its rule takes would be read
// past its end; it is refused, naming the setting.
TEST_F(ASMDD_XCVR_TEST, UserVectorShorterThanItsFieldIsRefusedByNameNotReadPastItsEnd) {
    set_enum(4768, 5);
    set_bits(2101, "111111"); // a 6-bit k number for an 8-bit field
    set_bits(2102, "000000");
    set_bits(2103, "00000000");
    set_bits(2104, "00");
    set_bits(2112, "0000000000000");
    EXPECT_INTERNAL_ERROR(run(3584, 395), "bit vector setting 2101 holds 6 bits; its field takes bits 0 to 7",
                          TAG);
    set_enum(4765, 2);
    set_bits(2100, "10101"); // five bits where mode 2 takes seven
    EXPECT_INTERNAL_ERROR(run(3583, 395), "bit vector setting 2100 holds 5 bits; its field takes bits 0 to 6",
                          TAG);
    // With vectors of the field's width the rule writes.
    set_bits(2101, "10000001");
    set_enum(4768, 7);
    EXPECT_EQ(pattern_of(run(3584, 395)), "10000001"
                                          "000000"
                                          "00000000"
                                          "00"
                                          "1"
                                          "0000000000000");
}

// The fields' rules held against the domains the module registers for their modes and user vectors: for
// every mode and each vector shorter or longer, the group writes exactly when the domains take the
// atom's values, so that a mode or a copied bit added to a rule without its domain fails here. The rate
// match (its two patterns together) keeps its own check.
TEST_F(ASMDD_XCVR_TEST, EachFieldWritesExactlyWhatTheRegisteredDomainsTake) {
    struct FIELD {
        int type;
        int mode_setting; // -1: none
        std::vector<int> vectors;
    };
    const FIELD fields[] = {{3539, -1, {2132, 2122, 2124, 2127, 2130}},
                            {3552, 4856, {2118}},
                            {3583, 4765, {2100}},
                            {3584, 4768, {2101, 2102, 2103, 2104, 2112}},
                            {3590, 4771, {2105}},
                            {3594, 4812, {2114}},
                            {3606, 4784, {2107, 2108}},
                            {3607, 4799, {2107}},
                            {3613, 4788, {2109}},
                            {3616, 4790, {2110, 2111}},
                            {3618, 4839, {2113}},
                            {3754, 11526, {3588}},
                            {3769, 11529, {3590}},
                            {3860, 11546, {3595}}};
    constexpr unsigned LONG = 64;
    for (const FIELD& field : fields) {
        std::size_t written = 0;
        for (int mode = field.mode_setting == -1 ? -1 : 0; mode < (field.mode_setting == -1 ? 0 : 12); ++mode)
            for (std::size_t shortened = 0; shortened < field.vectors.size(); ++shortened)
                for (unsigned length = 0; length <= 44; length += (length < 12 ? 1 : 8)) {
                    std::vector<CMP_SETTING_VALUE> held;
                    if (field.mode_setting != -1) {
                        set_enum(field.mode_setting, mode);
                        held.push_back({CGA_KIND_ENUM, field.mode_setting, mode});
                    }
                    for (std::size_t i = 0; i < field.vectors.size(); ++i) {
                        const unsigned n = i == shortened ? length : LONG;
                        set_bits(field.vectors[i], std::string(n, '1').c_str());
                        held.push_back({CGA_KIND_BITVEC, field.vectors[i], static_cast<long long>(n)});
                    }
                    bool by_group = true;
                    try {
                        run(field.type, 395);
                    } catch (const MSG_INTERNAL_ERROR_EXCEPTION&) {
                        by_group = false;
                    }
                    const bool by_domains = !cmp_check_domains(static_cast<CDB_ATOM_TYPE>(atom->get_atom_type()),
                                                               48, held, nullptr);
                    EXPECT_EQ(by_group, by_domains) << field.type << " mode " << mode << ", vector "
                                                    << field.vectors[shortened] << " of " << length << " bits";
                    written += by_group ? 1 : 0;
                }
        EXPECT_GT(written, 0u) << field.type;
    }
}

TEST_F(ASMDD_XCVR_TEST, EveryReadOfAFieldIsMadeWhateverTheMode) {
    set_enum(4790, 0);
    set_bits(2110, "00000000");
    EXPECT_INTERNAL_ERROR(run(3616, 395), "Failed to get pcs_digi_rx MASK_CNT bitvec data from atom.", TAG);
    // An atom of another block reads nothing.
    std::unique_ptr<ASM_ARCH_GROUP> group = build(3616, 395);
    place_current(2, 396);
    EXPECT_EQ(run(*group), "");
}

TEST_F(ASMDD_XCVR_TEST, RateMatchBuildsItsPatternFromTwentyBitUserPatterns) {
    set_enum(4775, 5);
    set_bits(2115, "11111111111111111111");
    set_bits(2116, "00000000000000000000");
    EXPECT_EQ(pattern_of(run(3597, 395)),
              "10" + std::string(20, '1') + std::string(20, '0') + "01111101011011011010010100");
    set_bits(2116, "0000000000000000000");
    EXPECT_INTERNAL_ERROR(run(3597, 395), "Incorrect PCS8G_DIGI_RX_RATE_MATCH size in SW_BASIC mode", TAG);
}

// The hand-written groups take base family 17 with 8 and 48 (the interface writers do not).
TEST_F(ASMDD_XCVR_TEST, HandWrittenGroupsAcceptFamily17AndRefuseAnother) {
    open_family(17);
    for (int type : {3539, 3525, 3526, 3511, 4477})
        EXPECT_NE(build(type, 389), nullptr) << type;
    open_family(44);
    EXPECT_INTERNAL_ERROR(build(3539, 395), "unknown family for HSSI MANU_TO_BITVEC", TAG);
    EXPECT_INTERNAL_ERROR(build(3525, 389), "unknown family for HSSI HRDRSTCTRL_EN_CFG_MANU", TAG);
    EXPECT_INTERNAL_ERROR(build(3526, 389), "unknown family for HSSI HRDRSTCTRL_EN_CFGUSR_MANU", TAG);
    EXPECT_INTERNAL_ERROR(build(4477, 389), "unknown family for HSSI EMSIP/HIP Enable", TAG);
    EXPECT_INTERNAL_ERROR(build(3499, 387), "Unexpected Device using ATT", TAG);
}

TEST_F(ASMDD_XCVR_TEST, EmsipEnableWritesTheInterfacesOwnSettingByFamily) {
    std::unique_ptr<ASM_ARCH_GROUP> group = build(4477, 389);
    ASSERT_NE(group, nullptr);
    EXPECT_NE(dynamic_cast<ASMDD_ARCH_GROUP*>(group.get()), nullptr);
    set_enum(11566, 1);
    set_enum(4897, 1);
    place_current(4, 389);
    EXPECT_EQ(run(*group), "b4 \"emsip_disable\"");
    place_current(-1, 389);
    EXPECT_EQ(run(*group), "");
    open_family(8);
    std::unique_ptr<ASM_ARCH_GROUP> family8 = build(3511, 460);
    place_current(-1, 460); // block type 460 writes whatever the index
    EXPECT_EQ(run(*family8), "b4294967295 \"hip_enable\"");
}

TEST_F(ASMDD_XCVR_TEST, CvpEnableWritesTheModeOfAHardIpAndRefusesAnother) {
    set_enum(11898, 1);
    EXPECT_EQ(run(3921, 406, 1), "b1 =1");
    std::unique_ptr<ASM_ARCH_GROUP> group = build(3922, 406);
    place_current(1, 395);
    EXPECT_EQ(run(*group), "");
    set_enum(11898, 2);
    EXPECT_INTERNAL_ERROR(run(3921, 406, 1), "Unexpected CVP_MODE ", TAG);
}

TEST_F(ASMDD_XCVR_TEST, Pcs10gGroupWritesOnlyForItsBlockPairings) {
    set_bits(3586, "11");
    std::unique_ptr<ASM_ARCH_GROUP> group = build(3734, 398);
    place_current(2, 399);
    EXPECT_EQ(run(*group), "b2 s0=1; b2 s1=1");
    place_current(2, 431);
    EXPECT_EQ(run(*group), "");
    place_current(-1, 399);
    EXPECT_EQ(run(*group), "");
}

// The PPM select on an ATT device: each ATT site (1796) maps to the block of type 386 whose element 1715
// stands five rows above it; a site at a row the map does not know stops the constructor.
class ASMDD_XCVR_PPMSEL_TEST : public ASMDD_XCVR_TEST {
protected:
    void SetUp() override {
        extra_elements = {1715, 1796};
        ASMDD_XCVR_TEST::SetUp();
    }
    ulong32 site(int element, long32 x, long32 y) {
        const ulong32 gid = m_next_gid++;
        DEV_GID_RECORD* r = data->add_gid(gid, DEV_ELEMENT_ENUM(element));
        r->location.set_location(DEV_LOCATION_X, x);
        r->location.set_location(DEV_LOCATION_Y, y);
        return gid;
    }
};

TEST_F(ASMDD_XCVR_PPMSEL_TEST, AttSiteAtAnUnknownRowStopsTheConstructor) {
    site(1715, 52, 39);
    site(1796, 52, 35);
    release_context();
    open_device(48);
    register_context(48);
    EXPECT_INTERNAL_ERROR(build(3499, 387), "Error; ATT placement change detected. Need to update ASM hack!",
                          TAG);
}

TEST_F(ASMDD_XCVR_PPMSEL_TEST, FamilyEightBuildsNoMapAndAnAttAtomThenStops) {
    open_family(8);
    std::unique_ptr<ASM_ARCH_GROUP> group = build(3499, 387);
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(static_cast<ASMDD_VELMORV_HD_DPIP_PPMSEL_MANU*>(group.get())->device_has_att());
    CDB_ATOM_NODE* att = atoms.add_atom(691, "att0");
    set_enum(4885, 1, att);
    place_current(0, 7); // no block of the group's
    EXPECT_INTERNAL_ERROR(run(*group, att), "m_device_has_att", TAG);
}

} // namespace
