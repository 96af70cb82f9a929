// The setting-domain registry: a module's domains come and go with it, a domain holds by atom type or
// role, base family and another setting of the atom, and a refusal is one line naming the atom, the
// setting and the legal values.
#include "zen_test.h"

#include "compframe/cmp_setting_domains.h"

#include <string>
#include <vector>

namespace {

using SettingDomainsTest = zen_test::STANDIN_TEST;

const CDB_ATOM_TYPE MULT = CDB_ATOM_TYPE(12), OUT = CDB_ATOM_TYPE(13);

// A test module's domains: a mode-dependent width on DSP multipliers of family 77, and a vector length.
std::vector<CMP_SETTING_DOMAIN> test_domains() {
    CMP_SETTING_DOMAIN width{CGA_KIND_UINT, 60001, {{18, 18}}, "a width in accumulator mode"};
    width.role = CDB_ATOM_ROLE_MAC_MULT;
    width.families = {77};
    width.conditions = {{CGA_KIND_UINT, 60002, {{3, 3}}, false, "with mode 3"}};
    CMP_SETTING_DOMAIN vector{CGA_KIND_BITVEC, 60003, {{10, 10}}, "a ten-bit field"};
    vector.measure = CMP_DOMAIN_MEASURE::LENGTH;
    vector.families = {77};
    return {width, vector};
}

TEST_F(SettingDomainsTest, AModulesDomainsHoldByRoleFamilyAndModeUntilItLeaves) {
    ASSERT_TRUE(cmp_register_setting_domains("TESTMOD", test_domains()));
    struct CASE {
        CDB_ATOM_TYPE type;
        int family;
        std::vector<CMP_SETTING_VALUE> settings;
        const char* fault; // null: taken
    };
    const CASE cases[] = {
        {MULT, 77, {{CGA_KIND_UINT, 60001, 9}, {CGA_KIND_UINT, 60002, 3}},
         "9 is not a width in accumulator mode with mode 3 (18)"},
        {MULT, 77, {{CGA_KIND_UINT, 60001, 9}, {CGA_KIND_UINT, 60002, 2}}, nullptr}, // another mode
        {MULT, 77, {{CGA_KIND_UINT, 60001, 9}}, nullptr},                            // no mode at all
        {MULT, 78, {{CGA_KIND_UINT, 60001, 9}, {CGA_KIND_UINT, 60002, 3}}, nullptr}, // another family
        {OUT, 77, {{CGA_KIND_UINT, 60001, 9}, {CGA_KIND_UINT, 60002, 3}}, nullptr},  // another role
        {OUT, 77, {{CGA_KIND_BITVEC, 60003, 8}}, "a vector of 8 entries is not a ten-bit field (10)"},
        {OUT, 77, {{CGA_KIND_BITVEC, 60003, 10}}, nullptr},
    };
    for (const CASE& c : cases) {
        CMP_VALUE_FAULT fault{};
        EXPECT_EQ(cmp_check_domains(c.type, c.family, c.settings, &fault), c.fault != nullptr) << c.settings[0].number;
        if (c.fault != nullptr) {
            EXPECT_EQ(fault.text, c.fault);
        }
    }
    // The module leaves: its values are no longer held.
    cmp_unregister_setting_domains("TESTMOD");
    EXPECT_FALSE(cmp_check_domains(MULT, 77, {{CGA_KIND_UINT, 60001, 9}, {CGA_KIND_UINT, 60002, 3}}, nullptr));
    for (const CMP_SETTING_DOMAIN& domain : cmp_setting_domains())
        EXPECT_NE(domain.owner, "TESTMOD");
}

TEST_F(SettingDomainsTest, ARefusalIsOneLineWithTheAtomTheSettingAndTheLegalValues) {
    EXPECT_EQ(cmp_ranges_of({5, 1, 2, 3, 9, 5}).size(), 3u);
    const struct {
        std::vector<CMP_VALUE_RANGE> ranges;
        CGA_DATA_KIND kind;
        const char* text;
    } texts[] = {
        {{{1, 1}, {4, 4}, {21, 21}, {30, 38}}, CGA_KIND_ENUM, "1, 4, 21 or 30 to 38"},
        {{{0, 0}, {5, 6}}, CGA_KIND_ENUM, "0, 5 or 6"},
        {{{-1, 3}}, CGA_KIND_INT, "-1 to 3"},
        {{{0, 0}}, CGA_KIND_BOOL, "false"},
        {{}, CGA_KIND_UINT, "none"},
    };
    for (const auto& t : texts) {
        CMP_SETTING_DOMAIN domain{t.kind, 1, t.ranges, ""};
        EXPECT_EQ(cmp_domain_values_text(domain), t.text);
    }
    const CMP_VALUE_FAULT fault{CGA_KIND_ENUM, 19, "0 is not an input buffer's termination (1, 4, 21 or 30 to 38)"};
    EXPECT_EQ(cmp_domain_refusal("db/project.json", "clk~ibuf", 12, fault),
              "db/project.json: atom \"clk~ibuf\" (id 12): enum setting CGA_ENUM_OCT_TYPE (19): 0 is not an input "
              "buffer's termination (1, 4, 21 or 30 to 38)");
    const CMP_VALUE_FAULT unnamed{CGA_KIND_INT, 60009, "4 is not a phase (0 to 3)"};
    EXPECT_EQ(cmp_domain_refusal("", "x", 1, unnamed), "atom \"x\" (id 1): int setting (60009): 4 is not a phase (0 to 3)");
}

TEST_F(SettingDomainsTest, TheListingGivesScriptsOneTabSeparatedLinePerDomain) {
    ASSERT_TRUE(cmp_register_setting_domains("TESTMOD", test_domains()));
    const std::string listing = cmp_domain_listing();
    cmp_unregister_setting_domains("TESTMOD");
    EXPECT_NE(listing.find("TESTMOD\trole:12\t77\tuint\t60001\t-\tvalue\t18\tuint:60002=3\ta width in accumulator "
                           "mode\n"),
              std::string::npos)
        << listing;
    EXPECT_NE(listing.find("TESTMOD\tany\t77\tbitvec\t60003\t-\tlength\t10\t-\ta ten-bit field\n"), std::string::npos);
    EXPECT_NE(listing.find("core\tCDB_ATOM_PIN\tall\tenum\t19\tCGA_ENUM_OCT_TYPE\tvalue\t1,4,13~38\t-\ta pin's "
                           "termination\n"),
              std::string::npos);
}

} // namespace
