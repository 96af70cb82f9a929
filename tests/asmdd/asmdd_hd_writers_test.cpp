// The transceiver setting writers: the PCI Express hard-IP pair, the Gen3, 10G and 8G PCS writers and the
// interface writers, each through the module's factory.
#include "asmdd_xcvr_fixture.h"
#include "compframe/cmp_setting_domains.h"

#include <map>
#include <set>

using namespace zen_test;

namespace {

constexpr const char* TAG = "ASMDD";

// The rows the block's setting database gives by shape only: each table holds its factory ids once,
// reads each setting once, and keeps the rows the database fixes.
struct ROW {
    int type, setting;
    const char* enum_type;
    int initial = -1;
    int map = -1;
};
const std::vector<ROW> HIP_ENUM = {
#include "asmdd_velmorv_hd_cvnpe3_hip_enum_rows.inc"
};
const std::vector<std::pair<int, int>> HIP_BITVEC = {
#include "asmdd_velmorv_hd_cvnpe3_hip_bitvec_rows.inc"
};
const std::vector<ROW> PCS10G_RX = {
#include "asmdd_velmorv_hd_pcs10g_rx_chnl_enum_rows.inc"
};
const std::vector<ROW> PCS10G_TX = {
#include "asmdd_velmorv_hd_pcs10g_tx_chnl_enum_rows.inc"
};

TEST(ASMDD_HD_ROWS, GeneratedTablesHaveTheShapeTheSettingDatabaseGives) {
    // Hard IP, bit vectors: 281 rows over the settings 3599-3879, each once, the fixed rows kept.
    std::map<int, int> bitvec(HIP_BITVEC.begin(), HIP_BITVEC.end());
    std::set<int> bitvec_settings;
    for (const auto& row : HIP_BITVEC) {
        EXPECT_STREQ(asmdd_factory_class_name(row.first), "ASMDD_HD_CVNPE3_HIP_BITVEC_TO_BITVEC")
            << row.first;
        bitvec_settings.insert(row.second);
    }
    EXPECT_EQ(bitvec.size(), 281u);
    EXPECT_EQ(bitvec_settings.size(), 281u);
    EXPECT_EQ(*bitvec_settings.begin(), 3599);
    EXPECT_EQ(*bitvec_settings.rbegin(), 3879);
    for (auto fixed : std::vector<std::pair<int, int>>{{3932, 3599},
                                                       {4122, 3670},
                                                       {4135, 3876},
                                                       {4137, 3821},
                                                       {4138, 3671},
                                                       {4147, 3798},
                                                       {4148, 3857},
                                                       {4149, 3673},
                                                       {4261, 3769},
                                                       {4262, 3823},
                                                       {4395, 3879},
                                                       {4419, 3865},
                                                       {4318, 3770},
                                                       {4327, 3779},
                                                       {4329, 3780}})
        EXPECT_EQ(bitvec[fixed.first], fixed.second) << fixed.first;

    // Hard IP, enums: 240 rows, settings 11571-12097 each once, 91 own enum types and the four generic
    // types 93/36/11/9 times.
    std::map<int, const ROW*> hip;
    std::set<int> hip_settings;
    std::map<std::string, int> types;
    int own = 0;
    for (const ROW& row : HIP_ENUM) {
        EXPECT_STREQ(asmdd_factory_class_name(row.type), "ASMDD_HD_CVNPE3_HIP_CGA_ENUM_TO_ENUM_STR")
            << row.type;
        EXPECT_GE(row.setting, 11571);
        EXPECT_LE(row.setting, 12097);
        EXPECT_EQ(row.initial, -1);
        hip[row.type] = &row;
        hip_settings.insert(row.setting);
        if (std::string(row.enum_type).rfind("CDB_HD_CVNPE3_HIP_", 0) == 0)
            ++own;
        else
            ++types[row.enum_type];
    }
    EXPECT_EQ(hip.size(), 240u);
    EXPECT_EQ(hip_settings.size(), 240u);
    EXPECT_EQ(own, 91);
    EXPECT_EQ(types, (std::map<std::string, int>{{"CDB_TRUE_FALSE_ENUM", 93},
                                                 {"CDB_FALSE_TRUE_ENUM", 36},
                                                 {"CDB_DISABLE_ENABLE_ENUM", 11},
                                                 {"CDB_ENABLE_DISABLE_ENUM", 9}}));
    const std::vector<std::pair<int, std::pair<int, std::string>>> fixed = {
        {3196, {12090, "CDB_HD_CVNPE3_HIP_BASE_COUNTER_SEL_ENUM"}},
        {3923, {11571, "CDB_HD_CVNPE3_HIP_PCIE_SPEC_1P0_COMPLIANCE_ENUM"}},
        {3926, {11573, "CDB_TRUE_FALSE_ENUM"}},
        {3997, {11637, "CDB_HD_CVNPE3_HIP_MAX_LINK_WIDTH_ENUM"}},
        {4151, {11776, "CDB_HD_CVNPE3_HIP_GEN3_COEFF_1_SEL_ENUM"}},
        {4312, {11981, "CDB_HD_CVNPE3_HIP_GEN3_COEFF_24_SEL_ENUM"}},
        {4342, {11986, "CDB_HD_CVNPE3_HIP_RSTCTRL_HIP_EP_ENUM"}},
        {4442, {12096, "CDB_HD_CVNPE3_HIP_SEL_ENABLE_PCS_RX_FIFO_ERR_ENUM"}},
        {4443, {12097, "CDB_TRUE_FALSE_ENUM"}}};
    for (const auto& f : fixed) {
        ASSERT_EQ(hip.count(f.first), 1u) << f.first;
        EXPECT_EQ(hip[f.first]->setting, f.second.first) << f.first;
        EXPECT_EQ(hip[f.first]->enum_type, f.second.second) << f.first;
    }
    EXPECT_EQ(hip.count(3925), 0u);

    // 10G PCS: 74 rows a side in their setting ranges; the holders of 3749, 3762 and 3763 start at 0; the
    // two gearbox widths of a side go through the IDWIDTH (0) and ODWIDTH (1) maps.
    for (const auto* side : {&PCS10G_RX, &PCS10G_TX}) {
        const bool rx = side == &PCS10G_RX;
        std::set<int> ids, settings;
        for (const ROW& row : *side) {
            ids.insert(row.type);
            settings.insert(row.setting);
            EXPECT_STREQ(asmdd_factory_class_name(row.type),
                         rx ? "ASMDD_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR"
                            : "ASMDD_HD_PCS10G_TX_CHNL_CGA_ENUM_TO_ENUM_STR");
            const bool in_range = rx ? (row.setting >= 7538 && row.setting <= 7614) ||
                                           (row.setting >= 11523 && row.setting <= 11538)
                                     : (row.setting >= 7615 && row.setting <= 7690) ||
                                           (row.setting >= 11539 && row.setting <= 11563);
            EXPECT_TRUE(in_range) << row.type << " " << row.setting;
            const bool zero = rx && (row.type == 3749 || row.type == 3762 || row.type == 3763);
            EXPECT_EQ(row.initial, zero ? 0 : -1) << row.type;
            const int width_id = rx ? 3739 : 3833;
            EXPECT_EQ(row.map, row.type == width_id ? 0 : row.type == width_id + 1 ? 1 : -1) << row.type;
        }
        EXPECT_EQ(ids.size(), 74u);
        EXPECT_EQ(settings.size(), 74u);
    }
    EXPECT_EQ(PCS10G_RX[0].type, 3738);
    EXPECT_EQ(PCS10G_RX[0].setting, 7564);
    EXPECT_EQ(PCS10G_TX.back().type, 3903);
    EXPECT_EQ(PCS10G_TX.back().setting, 7653);
}

// The hard-IP pair takes the block from the shared context: an atom of block type 406 in a group of
// block type 380, with an index other than -1; nothing else is read or written.
TEST_F(ASMDD_XCVR_TEST, HardIpPairWritesOnlyForIndexOfBlock406InAGroupOfBlock380) {
    set_bits(3599, "101");
    set_enum(11573, 1); // CDB_TRUE_FALSE_ENUM
    for (int type : {3932, 3926}) {
        std::unique_ptr<ASM_ARCH_GROUP> group = build(type, 380);
        ASSERT_NE(group, nullptr);
        place_current(-1, 406);
        EXPECT_EQ(run(*group), "") << type;
        place_current(2, 405);
        EXPECT_EQ(run(*group), "") << type;
        std::unique_ptr<ASM_ARCH_GROUP> other = build(type, 406);
        place_current(2, 406);
        EXPECT_EQ(run(*other), "") << type;
    }
    EXPECT_EQ(run(3932, 380, 2), "");
    std::unique_ptr<ASM_ARCH_GROUP> bits = build(3932, 380);
    place_current(2, 406);
    EXPECT_EQ(run(*bits), "b2 s0=1; b2 s1=0; b2 s2=1");
    std::unique_ptr<ASM_ARCH_GROUP> text = build(3926, 380);
    EXPECT_EQ(run(*text), "b2 \"false\"");
}

// The enum writers write the library's text of the value as it is and add no check of their own: a value
// the library has no text for (the base counter select's type names 0 and 1 only) goes on as the library's
// empty text, for the database group to select by.
TEST_F(ASMDD_XCVR_TEST, EnumWriterPassesTheLibrarysTextOnAlsoForAValueWithoutText) {
    set_enum(12090, 7);
    std::unique_ptr<ASM_ARCH_GROUP> group = build(3196, 380);
    place_current(0, 406);
    EXPECT_EQ(run(*group), "b0 \"\"");
}

TEST_F(ASMDD_XCVR_TEST, Gen3PipeInterfaceReadsItsCrossedPairAndWritesEveryBit) {
    set_bits(3899, "01");
    set_bits(3898, "110");
    EXPECT_EQ(run(3727, 500), "b3 s0=1; b3 s1=0");
    EXPECT_EQ(run(3728, 500), "b3 s0=0; b3 s1=1; b3 s2=1");
    // A size-0 vector writes nothing.
    set_bits(3885, "");
    EXPECT_EQ(run(3684, 501), "");
}

TEST_F(ASMDD_XCVR_TEST, WriterOfAnotherBlockReadsNothingEvenForATypeOutsideItsTable) {
    // No settings at all: the atom lies in block type 7, the group's block type is 500.
    std::unique_ptr<ASM_ARCH_GROUP> group = build(3684, 500);
    place_current(1, 7);
    EXPECT_EQ(run(*group), "");
}

TEST_F(ASMDD_XCVR_TEST, TenGigGearboxWidthsAreWrittenThroughTheirIdAndOdMaps) {
    set_enum(7583, 3); // width_66
    set_enum(7584, 3);
    EXPECT_EQ(run(3739, 399), "b3 \"idwidth_66\"");
    EXPECT_EQ(run(3740, 399), "b3 \"odwidth_66\"");
    // Transmit side, the same shape.
    set_enum(7655, 1); // width_40
    EXPECT_EQ(run(3833, 400), "b3 \"idwidth_40\"");
    // Every text the registry gives a width is a key of both maps; the library's text of a width without
    // one is no key, and the map's own check stops.
    set_enum(7583, 6);
    EXPECT_EQ(run(3739, 399), "b3 \"idwidth_50\"");
    set_enum(7584, 7);
    EXPECT_INTERNAL_ERROR(run(3740, 399),
                          "Cannot find legal attribute setting in ODWIDTH to an CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM",
                          TAG);
}

TEST_F(ASMDD_XCVR_TEST, TenGigFifoThresholdsTakeOnlyTheirMapsKeys) {
    struct CASE {
        int type, setting;
        ulong32 value;
        const char* written; // null: refused
        const char* name;
    };
    const CASE cases[] = {
        {3838, 526, 0, "empty_default", nullptr},
        {3838, 526, 1, nullptr, "CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_EMPTY"},
        {3796, 522, 31, "full_default", nullptr},
        {3794, 520, 10, "pempty10", nullptr},
        {3794, 520, 11, nullptr, "CGA_UINT_HD_PCS10G_RX_CHNL_RXFIFO_PEMPTY"},
        {3795, 521, 23, "pfull23", nullptr},
        {3795, 521, 22, nullptr, "CGA_UINT_HD_PCS10G_RX_CHNL_RXFIFO_PFULL"},
        {3837, 525, 29, nullptr, "CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_PFULL"},
    };
    for (const CASE& c : cases) {
        set_uint(c.setting, c.value);
        if (c.written != nullptr)
            EXPECT_EQ(run(c.type, 5), std::string("b3 \"") + c.written + "\"") << c.type;
        else
            EXPECT_INTERNAL_ERROR(run(c.type, 5),
                                  (std::string("Cannot find legal attribute setting on ") + c.name).c_str(),
                                  TAG);
    }
    // The transmit side's failed read.
    settings.erase(atom->get_id(), CGA_KIND_UINT, 526);
    EXPECT_INTERNAL_ERROR(run(3838, 5), "Failed to get CGA_UINT data from 10G_TX atom.", TAG);
}

TEST_F(ASMDD_XCVR_TEST, TenGigTransmitBitVectorsReadTheirOwnSettings) {
    set_bits(3592, "1");
    set_bits(3593, "10");
    set_bits(3594, "100");
    EXPECT_EQ(run(3848, 400), "b3 s0=1");
    EXPECT_EQ(run(3857, 400), "b3 s0=0; b3 s1=1");
    EXPECT_EQ(run(3858, 400), "b3 s0=0; b3 s1=0; b3 s2=1");
}

TEST_F(ASMDD_XCVR_TEST, EightGigWritersReadTheSettingOfTheirRow) {
    set_enum(4763, 1); // receive PCS_BYPASS
    set_enum(4846, 0); // transmit PCS_BYPASS
    EXPECT_EQ(run(3577, 395), "b3 \"en_pcs_bypass\"");
    EXPECT_EQ(run(3542, 396), "b3 \"dis_pcs_bypass\"");
    set_bits(2119, "0011");
    EXPECT_EQ(pattern_of(run(3537, 394)), "0011");
    EXPECT_INTERNAL_ERROR(run(3538, 394), "Failed to get bitvec data from atom.", TAG);
    EXPECT_INTERNAL_ERROR(run(3655, 395), "Failed to get enum data from atom.", TAG);
}

// The common PCS-PLD interface reads its data source by family: 11567 on base family 48, 4900 on 8;
// the PLD writers refuse every other family, 17 included, while the PMA-side writers take any.
TEST_F(ASMDD_XCVR_TEST, PldInterfaceDataSourceFollowsTheFamilyAndFamily17IsRefused) {
    set_enum(11567, 1);
    set_enum(4900, 0);
    EXPECT_EQ(run(3510, 389), "b3 \"pld_data_source_emsip\"");
    open_family(8);
    EXPECT_EQ(run(3510, 389), "b3 \"pld_side_data_source_pld\"");
    open_family(17);
    EXPECT_INTERNAL_ERROR(build(3510, 389), "unknown family for HSSI COM_PCS_PLD_IF", TAG);
    EXPECT_INTERNAL_ERROR(build(3507, 389), "unknown family for HSSI RX_PCS_PLD_IF", TAG);
    EXPECT_INTERNAL_ERROR(build(3509, 389), "unknown family for HSSI TX_PCS_PLD_IF", TAG);
    for (int type : {3493, 3495, 3496})
        EXPECT_NE(build(type, 387), nullptr) << type;
}

} // namespace

namespace {

// A bit vector of a hard-IP or 10G PCS writer row is held to the width of its field (its catalogue
// default, the width the device's database gives the row): as long or shorter is taken, one bit longer
// is refused naming the writer, before the writer would select past its arch group. The hold is on the
// default's role and base family 48, the one family whose device lists the rows.
TEST(ASMDD_WRITER_DOMAINS, AVectorLongerThanItsWritersFieldIsRefusedByName) {
    struct CASE {
        int atom_type;
        int setting;
        long long width;
        const char* writer;
    };
    const CASE cases[] = {{3119, 3599, 8, "ASMDD_HD_CVNPE3_HIP_BITVEC_TO_BITVEC"},
                          {3119, 3600, 1, "ASMDD_HD_CVNPE3_HIP_BITVEC_TO_BITVEC"},
                          {3107, 3589, 8, "ASMDD_HD_PCS10G_RX_CHNL_BITVEC_TO_BITVEC"},
                          {3108, 3592, 1, "ASMDD_HD_PCS10G_TX_CHNL_BITVEC_TO_BITVEC"}};
    for (const CASE& c : cases) {
        const CDB_ATOM_TYPE type = static_cast<CDB_ATOM_TYPE>(c.atom_type);
        CMP_VALUE_FAULT fault{};
        EXPECT_FALSE(cmp_check_domains(type, 48, {{CGA_KIND_BITVEC, c.setting, c.width}}, &fault))
            << c.setting;
        EXPECT_FALSE(cmp_check_domains(type, 48, {{CGA_KIND_BITVEC, c.setting, 0}}, &fault)) << c.setting;
        ASSERT_TRUE(cmp_check_domains(type, 48, {{CGA_KIND_BITVEC, c.setting, c.width + 1}}, &fault))
            << c.setting;
        EXPECT_EQ(fault.id, c.setting);
        EXPECT_NE(fault.text.find(c.writer), std::string::npos) << fault.text;
        EXPECT_FALSE(cmp_check_domains(type, 8, {{CGA_KIND_BITVEC, c.setting, c.width + 1}}, &fault))
            << c.setting << " on base family 8";
    }
    // Another atom kind's vector of the same number is not the writer's.
    CMP_VALUE_FAULT fault{};
    EXPECT_FALSE(
        cmp_check_domains(static_cast<CDB_ATOM_TYPE>(3105), 48, {{CGA_KIND_BITVEC, 3600, 9}}, &fault));
}

} // namespace
