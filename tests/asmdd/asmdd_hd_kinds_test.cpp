// The transceiver writer kinds over test tables: a bit vector written bit by bit, an enum written as its
// value's text (or that text mapped), an unsigned value written as its table's text; the two ways of
// finding the atom's block.
#include "asmdd_fixture.h"

#include "asmdd_writer_kinds.h"
#include "ztl_bool_vector_sys.h"

using namespace zen_test;

namespace {

constexpr const char* TAG = "ASMDD";
constexpr const char* SOURCE = "comp/asmdd/asmdd_test_table";

const ASMDD_HD_BITVEC_TABLE BITVEC = {
    "ASMDD_HD_TEST_BITVEC_TO_BITVEC", SOURCE, ASMDD_RESOLVED_INDEX, {{3707, 3886}}};
const ASMDD_HD_BITVEC_TABLE HIP_BITVEC = {
    "ASMDD_HD_TEST_HIP_BITVEC_TO_BITVEC", SOURCE, ASMDD_SHARED_CONTEXT_INDEX, {{3932, 3599}}};
const ASMDD_HD_ENUM_TABLE ENUMS = {
    "ASMDD_HD_TEST_CGA_ENUM_TO_ENUM_STR",
    SOURCE,
    ASMDD_RESOLVED_INDEX,
    {{3738, 5023, "CDB_PLL_CLKIN_0_SRC_ENUM"}, {3739, 5024, "CDB_PLL_CLKIN_1_SRC_ENUM", -1, 0}},
    {{"Cannot find legal attribute setting in TEST to an ENUM",
      {{"Core clock", "core_clk"}, {"Clock pin 0", "pin_0"}}}}};
const ASMDD_HD_UINT_TABLE UINTS = {"ASMDD_HD_TEST_CGA_UINT_TO_ENUM_STR",
                                   SOURCE,
                                   "Failed to get CGA_UINT data from TEST atom.",
                                   {{3836, 39, "CGA_UINT_QUAD_CHANNEL_NUMBER", 0}},
                                   {{{0, "empty_default"}, {5, "pempty_5"}}}};

class ASMDD_HD_TEST : public ASMDD_TEST {
protected:
    ZTL_BOOL_VECTOR bits(const std::string& pattern) {
        ZTL_BOOL_VECTOR v;
        v.resize(static_cast<unsigned>(pattern.size()), false);
        for (std::size_t i = 0; i < pattern.size(); ++i)
            if (pattern[i] == '1')
                v.set(static_cast<unsigned>(i));
        return v;
    }
};

TEST_F(ASMDD_HD_TEST, BitVectorWritesEachBitAsItsSettingAndNothingForAnEmptyVector) {
    ASMDD_HD_BITVEC_WRITER writer(db_group(3707, 330), BITVEC);
    settings.set_bitvec(atom->get_id(), 3886, bits("101"));
    place_current(4, 330);
    EXPECT_EQ(run(writer), "3707/-1 select_with_flag(4, 0, 1)\n3707/-1 select_with_flag(4, 1, 0)\n"
                           "3707/-1 select_with_flag(4, 2, 1)\n");
    settings.set_bitvec(atom->get_id(), 3886, bits(""));
    EXPECT_EQ(run(writer), "");
    settings.clear();
    EXPECT_INTERNAL_ERROR(run(writer), "Failed to get bitvec data from atom.", TAG);
}

TEST_F(ASMDD_HD_TEST, ATypeOutsideTheTableStopsOnlyForAnAtomOfTheGroup) {
    ASMDD_HD_BITVEC_WRITER bitvec(db_group(3708, 330), BITVEC);
    ASMDD_HD_ENUM_WRITER enums(db_group(3740, 330), ENUMS);
    ASMDD_HD_UINT_WRITER uints(db_group(3837, 330), UINTS);
    place_current(4, 331);
    EXPECT_EQ(run(bitvec) + run(enums) + run(uints), "");
    place_current(4, 330);
    EXPECT_INTERNAL_ERROR(run(bitvec), "unknown arch_type for ASMDD_HD_TEST_BITVEC_TO_BITVEC archgroup", TAG);
    EXPECT_INTERNAL_ERROR(run(enums), "unknown arch_type for ASMDD_HD_TEST_CGA_ENUM_TO_ENUM_STR archgroup",
                          TAG);
    EXPECT_INTERNAL_ERROR(run(uints), "unknown arch_type for ASMDD_HD_TEST_CGA_UINT_TO_ENUM_STR archgroup",
                          TAG);
}

TEST_F(ASMDD_HD_TEST, SharedContextWritersTakeOnlyHardIpAtomsInHardIpGroups) {
    settings.set_bitvec(atom->get_id(), 3599, bits("1"));
    ASMDD_HD_BITVEC_WRITER hip(db_group(3932, 380), HIP_BITVEC);
    ASMDD_HD_BITVEC_WRITER other_group(db_group(3932, 381), HIP_BITVEC);
    place_current(2, 406);
    EXPECT_EQ(run(hip), "3932/-1 select_with_flag(2, 0, 1)\n");
    EXPECT_EQ(run(other_group), "");
    place_current(2, 380); // the atom's own block type is not the hard IP's
    EXPECT_EQ(run(hip), "");
    place_current(-1, 406); // no index known for the atom
    EXPECT_EQ(run(hip), "");
}

TEST_F(ASMDD_HD_TEST, EnumWritesItsValuesTextOrTheMappedText) {
    ASMDD_HD_ENUM_WRITER plain(db_group(3738, 330), ENUMS);
    ASMDD_HD_ENUM_WRITER mapped(db_group(3739, 330), ENUMS);
    db_groups[0]->set_enum_name("Core clock", 1);
    db_groups[1]->set_enum_name("pin_0", 2);
    settings.set_enum(atom->get_id(), 5023, 4);
    settings.set_enum(atom->get_id(), 5024, 0);
    place_current(1, 330);
    EXPECT_EQ(run(plain), "3738/-1 select_by_enum_name(1, \"Core clock\")\n");
    EXPECT_EQ(run(mapped), "3739/-1 select_by_enum_name(1, \"pin_0\")\n");
    settings.set_enum(atom->get_id(), 5024, 1);
    EXPECT_INTERNAL_ERROR(run(mapped), "Cannot find legal attribute setting in TEST to an ENUM", TAG);
    settings.clear();
    EXPECT_INTERNAL_ERROR(run(plain), "Failed to get enum data from atom.", TAG);
}

TEST_F(ASMDD_HD_TEST, UnsignedWritesTheTextOfAListedValueOnly) {
    ASMDD_HD_UINT_WRITER writer(db_group(3836, 330), UINTS);
    db_groups[0]->set_enum_name("empty_default", 1);
    place_current(0, 330);
    settings.set_uint(atom->get_id(), 39, 0);
    EXPECT_EQ(run(writer), "3836/-1 select_by_enum_name(0, \"empty_default\")\n");
    settings.set_uint(atom->get_id(), 39, 4);
    EXPECT_INTERNAL_ERROR(run(writer), "Cannot find legal attribute setting on CGA_UINT_QUAD_CHANNEL_NUMBER",
                          TAG);
    settings.clear();
    EXPECT_INTERNAL_ERROR(run(writer), "Failed to get CGA_UINT data from TEST atom.", TAG);
}

TEST_F(ASMDD_HD_TEST, AFamilyTablePicksTheRunsFamilyAndStopsForAnother) {
    const ASMDD_HD_ENUM_TABLE* t48 = &ENUMS;
    EXPECT_EQ(&asmdd::table_for_family<ASMDD_HD_ENUM_TABLE>({{8, nullptr}, {48, t48}}, "unknown family for X",
                                                            SOURCE),
              t48);
    EXPECT_INTERNAL_ERROR(
        asmdd::table_for_family<ASMDD_HD_ENUM_TABLE>({{8, t48}}, "unknown family for X", SOURCE),
        "unknown family for X", TAG);
}

} // namespace
