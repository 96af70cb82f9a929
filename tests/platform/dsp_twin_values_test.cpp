// The DSP values the project loader takes on the Grendal and RLX families: 12-bit multipliers, and no
// mac_out mode 8, which those blocks do not have.
#include "zen_test.h"

#include "compframe/cmp_project_values.h"

namespace {

TEST(DspTwinValues, TwelveBitMultipliersAndNoModeEightOnGrendalAndRlxOnly) {
    const CDB_ATOM_TYPE MULT = CDB_ATOM_TYPE(12), OUT = CDB_ATOM_TYPE(13);
    struct CASE {
        CDB_ATOM_TYPE type;
        int family;
        int id;
        long long value;
        const char* fault; // null: taken
    };
    const CASE cases[] = {
        {MULT, 42, 8901, 12, nullptr},
        {MULT, 31, 8901, 12, nullptr},
        {MULT, 50, 8901, 16, "16 is not a DSP multiplier's base width here (9, 12 or 18)"},
        {MULT, 56, 8901, 12, "12 is not a DSP multiplier's base width (9 or 18)"},
        {OUT, 51, 8900, 8, "8 is not a DSP output's mode here (0 to 7, 9 or 10)"},
        {OUT, 32, 8900, 10, nullptr},
        {OUT, 56, 8900, 8, nullptr},
    };
    for (const CASE& c : cases) {
        CMP_VALUE_FAULT fault{};
        const bool refused = cmp_check_setting_values(c.type, c.family, {{CGA_KIND_UINT, c.id, c.value}}, &fault);
        EXPECT_EQ(refused, c.fault != nullptr) << c.family << " " << c.value;
        if (c.fault != nullptr) {
            EXPECT_EQ(fault.text, c.fault);
        }
    }
}

} // namespace

#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_project.h"

namespace {

std::string migrating_project(const std::string& options) {
    return R"({"format": 1, "revision": "t", "chip": {"name": "t", "family": "Grendal", "device": "GR20F256C6"},
  "options": [)" + options + R"(],
  "atoms": [{"id": 1, "type": "CDB_ATOM_PIN", "name": "x", "hpath": "top|x", "pin": "input"}],
  "connections": []})";
}

class DspTwinMigration : public zen_test::STANDIN_TEST {};

TEST_F(DspTwinMigration, TheMigrationOptionsNameTheChipsTargetParts) {
    std::string error;
    auto project = cmp_open_project_text(
        migrating_project(R"({"var": "TECHNOLOGY_MIGRATION_DEVICES", "kind": "string", "value": "RX10F256C6"},
            {"var": "MIGRATION_DEVICES", "kind": "string", "value": "GR10F256C6,GR20F256C6"})"),
        "", "dsp_twin_migration", &error);
    ASSERT_NE(project, nullptr) << error;
    const std::set<std::string> expected = {"GR10F256C6", "RX10F256C6"};
    EXPECT_EQ(*project->get_chip_entry()->get_dev_mig_targeted_device(), expected);
    project.reset();

    EXPECT_EQ(cmp_open_project_text(
                  migrating_project(R"({"var": "TECHNOLOGY_MIGRATION_DEVICES", "kind": "string", "value": "RX99"})"),
                  "", "dsp_twin_migration", &error),
              nullptr);
    EXPECT_EQ(error, "project.json: options[0].value: unknown migration part \"RX99\"");
}

} // namespace
