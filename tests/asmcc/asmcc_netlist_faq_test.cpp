#include "asmcc_netlist_faq.h"

#include "zen_test.h"

namespace {

const ASMDB_ARCH_GROUP_BLOCK_TYPE MAC = BLOCK_MAC;
const ASMDB_ARCH_GROUP_BLOCK_TYPE MEAB = BLOCK_MEAB;

ASMCC_SOURCE_NETLIST_TYPE netlist_type(long32 value) {
    return static_cast<ASMCC_SOURCE_NETLIST_TYPE>(value);
}

TEST(NETLIST_FAQ_TEST, OnlyTypeTwoCarriesRoutingData) {
    EXPECT_FALSE(ASMCC_NETLIST_FAQ(netlist_type(0), false, false, false, false)
                     .source_netlist_contains_routing_data());
    EXPECT_FALSE(ASMCC_NETLIST_FAQ(netlist_type(1), false, false, false, false)
                     .source_netlist_contains_routing_data());
    EXPECT_TRUE(ASMCC_NETLIST_FAQ(netlist_type(2), false, false, false, false)
                    .source_netlist_contains_routing_data());
    for (long32 bad : {3, -1}) {
        ASMCC_NETLIST_FAQ faq(netlist_type(bad), true, true, true, true);
        EXPECT_INTERNAL_ERROR(faq.source_netlist_contains_routing_data(), "Unrecognized type", "ASMCC");
        // The derived answers do not check the type.
        EXPECT_TRUE(faq.netlist_options_prohibit_a_good_configuration_file());
        EXPECT_FALSE(faq.logical_atoms_expected_in_post_asm_netlist());
    }
}

TEST(NETLIST_FAQ_TEST, SetsAreInclusionListsUnlessTheirFlagMakesThemExclusionLists) {
    // Each of the three sets with its own flag; the other two sets stay out of the answer.
    using ADD = void (ASMCC_NETLIST_FAQ::*)(ASMDB_ARCH_GROUP_BLOCK_TYPE);
    using ASK = bool (ASMCC_NETLIST_FAQ::*)(ASMDB_ARCH_GROUP_BLOCK_TYPE) const;
    struct ROW {
        const char* set;
        int flag; // constructor argument 0, 1 or 2 of the three excludes flags
        ADD add;
        ASK ask;
    } rows[] = {
        {"processing", 0, &ASMCC_NETLIST_FAQ::add_block_to_block_processing_set,
         &ASMCC_NETLIST_FAQ::block_should_be_processed},
        {"transform", 1, &ASMCC_NETLIST_FAQ::add_block_to_bcm_transform_set,
         &ASMCC_NETLIST_FAQ::block_should_be_transformed_to_bcm},
        {"bits", 2, &ASMCC_NETLIST_FAQ::add_block_to_bcm_parameters_mapped_to_bits_set,
         &ASMCC_NETLIST_FAQ::bcm_should_be_written_out_using_bits},
    };
    for (const ROW& row : rows) {
        for (bool excludes : {false, true}) {
            SCOPED_TRACE(std::string(row.set) + (excludes ? " excludes" : " includes"));
            bool flags[3] = {!excludes, !excludes, !excludes}; // the other flags opposite
            flags[row.flag] = excludes;
            ASMCC_NETLIST_FAQ faq(netlist_type(2), true, flags[0], flags[1], flags[2]);
            EXPECT_EQ((faq.*row.ask)(MAC), excludes);
            (faq.*row.add)(MAC);
            (faq.*row.add)(MAC); // a second insertion changes nothing
            EXPECT_EQ((faq.*row.ask)(MAC), !excludes);
            EXPECT_EQ((faq.*row.ask)(MEAB), excludes);
        }
    }
}

TEST(NETLIST_FAQ_TEST, LogicalAtomsRemainUnlessEveryTypeIsTransformed) {
    EXPECT_TRUE(ASMCC_NETLIST_FAQ(netlist_type(2), true, true, false, true)
                    .logical_atoms_expected_in_post_asm_netlist());

    ASMCC_NETLIST_FAQ faq(netlist_type(2), true, false, true, false);
    EXPECT_FALSE(faq.logical_atoms_expected_in_post_asm_netlist());
    faq.add_block_to_block_processing_set(MAC); // another set: no effect
    EXPECT_FALSE(faq.logical_atoms_expected_in_post_asm_netlist());
    faq.add_block_to_bcm_transform_set(MAC);
    EXPECT_TRUE(faq.logical_atoms_expected_in_post_asm_netlist());
}

TEST(NETLIST_FAQ_TEST, GoodConfigurationFileNeedsEveryCondition) {
    struct ROW {
        const char* broken;
        long32 type;
        bool prewired, processing_excludes, transform_excludes;
        bool add_processed, add_transformed, unsafe;
        bool prohibited;
    } rows[] = {
        {"none", 2, true, true, true, false, false, false, false},
        {"no routing data", 1, true, true, true, false, false, false, true},
        {"not prewired", 2, false, true, true, false, false, false, true},
        {"processing is an inclusion list", 2, true, false, true, false, false, false, true},
        {"a type is not processed", 2, true, true, true, true, false, false, true},
        {"transform is an inclusion list", 2, true, true, false, false, false, false, true},
        {"a type is not transformed", 2, true, true, true, false, true, false, true},
        {"configuration data unsafe", 2, true, true, true, false, false, true, true},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.broken);
        // The bits set and its flag play no part.
        ASMCC_NETLIST_FAQ faq(netlist_type(row.type), row.prewired, row.processing_excludes,
                              row.transform_excludes, false);
        faq.add_block_to_bcm_parameters_mapped_to_bits_set(MAC);
        if (row.add_processed)
            faq.add_block_to_block_processing_set(MAC);
        if (row.add_transformed)
            faq.add_block_to_bcm_transform_set(MAC);
        if (row.unsafe)
            faq.flag_that_configuration_data_is_unsafe();
        EXPECT_EQ(faq.netlist_options_prohibit_a_good_configuration_file(), row.prohibited);
    }
}

TEST(NETLIST_FAQ_TEST, FlagsOfTheRun) {
    ASMCC_NETLIST_FAQ faq(netlist_type(0), true, false, false, false);
    EXPECT_TRUE(faq.generate_netlist_with_prewired_periphery());
    EXPECT_FALSE(ASMCC_NETLIST_FAQ(netlist_type(0), false, false, false, false)
                     .generate_netlist_with_prewired_periphery());
    EXPECT_FALSE(faq.prewiring_has_completed());
    faq.flag_that_prewiring_has_completed();
    EXPECT_TRUE(faq.prewiring_has_completed());
}

} // namespace
