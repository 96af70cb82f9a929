#include "asmcc_io_atom_proxy_export.h"
#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"

#include "asmcc_context_fixture.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "hierbase/hdb_section.h"
#include "powerreadout/pan_utility.h"

#include <memory>

namespace {

using asmcc_test::CONTEXT_TEST;
const char* const TAG = "ASMCC";

// A compile with a chip entry whose atom netlist holds one logic cell with an output.
struct COMPILE {
    COMPILE() {
        cap = hdb_create_cmp_action_pt("rev");
        auto* entries = new CDB_DB_ENTRIES(cap);
        CDB_CMP_ENTRY::set_db_entries(cap, entries);
        chip = new CDB_CHIP_DB_ENTRY(0);
        chip->set_chip(cap->add_chip("rev"));
        entries->set_chip_db_entry(0, chip);
        chip->set_atom_netlist(&netlist);
        CDB_ATOM_NODE* lc = CDB_ATOM_NETLIST_BUILDER(netlist).add_atom(1, "lc");
        oterm = lc->add_output_term(DB_OUTPUT_PORT_TYPE(9), 0);
        facade.script_cap(cap);
    }
    ~COMPILE() { chip->set_atom_netlist(nullptr); }

    HDB_CMP_ACTION_PT_INSTANCE* cap;
    CDB_CHIP_DB_ENTRY* chip;
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_OTERM* oterm;
    CMP_FACADE facade;
};

// The host's order: settings interface, facade, then the objects the core builds. Every member a block
// module reads is set, and every unregistration frees and clears (the sanitizer build reports a leak
// otherwise); a second sequence in the same process starts clean.
TEST_F(CONTEXT_TEST, FullRegistrationSequenceFillsTheContextAndUnregistrationFreesIt) {
    auto data = std::make_shared<DEV_DEVICE_DATA>(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(6), "D");
    for (int element : {50, 227, 259, 260, 261, 509})
        data->add_element(DEV_ELEMENT_ENUM(element)).set_int_data(13, 1);
    DEV_BASIC_INFO basic(DEV_FAMILY_ENUM(6), DEV_DEVICE_ENUM(7), DEV_PART_INVALID, data);
    DEV_DIE_INFO die(data);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        COMPILE compile;
        ASM_DDB_PROXY ddb(&basic, &die, nullptr, nullptr, DEV_SPEED_ENUM(6));
        ASM_MODEL::register_ddb_proxy(&ddb);
        ASM_MODEL::register_chip(compile.chip);
        ASM_MODEL::register_cmp(&compile.facade);
        ASM_MODEL::register_cap(compile.cap);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(6));
        ASM_MODEL::register_user_family(DEV_FAMILY_ENUM(6));
        ASSERT_NE(ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(6)), nullptr);
        ASM_MODEL::register_cut_le_util(DEV_FAMILY_ENUM(6));
        ASM_MODEL::register_cut_io_util(DEV_FAMILY_ENUM(6));
        ASM_MODEL::register_cut_pll_util();
        ASM_MODEL::register_cut_cdr_util();
        ASM_MODEL::register_io_atom_proxy(DEV_FAMILY_ENUM(6), DEV_FAMILY_ENUM(6));
        ASM_MODEL::register_re_proxy(DEV_FAMILY_ENUM(6), &die);
        ASM_MODEL::register_pwr_util();

        const void* members[] = {
            ASM_MODEL::s_ddb_proxy,     ASM_MODEL::s_chip,          ASM_MODEL::s_cmp,
            ASM_MODEL::s_cap,           ASM_MODEL::s_cga_interface, ASM_MODEL::s_cut_le_util,
            ASM_MODEL::s_cut_io_util,   ASM_MODEL::s_cut_pll_util,  ASM_MODEL::s_cut_cdr_util,
            ASM_MODEL::s_io_atom_proxy, ASM_MODEL::s_re_proxy,      ASM_MODEL::s_pwr_util};
        for (std::size_t i = 0; i < sizeof(members) / sizeof(members[0]); ++i)
            EXPECT_NE(members[i], nullptr) << "member " << i;
        EXPECT_EQ(ASM_MODEL::s_re_proxy->get_family(), DEV_FAMILY_ENUM(6));
        EXPECT_FLOAT_EQ(ASM_MODEL::s_pwr_util->get_toggle_rate(compile.oterm), 0.125f);
        EXPECT_FLOAT_EQ(ASM_MODEL::s_pwr_util->get_static_probability(compile.oterm), 0.5f);

        // Registering again replaces (and frees) the earlier object.
        ASM_MODEL::register_re_proxy(DEV_FAMILY_ENUM(14), &die);
        EXPECT_EQ(ASM_MODEL::s_re_proxy->get_family(), DEV_FAMILY_ENUM(14));
        ASM_MODEL::register_pwr_util();
        EXPECT_TRUE(PAN_UTILITY::has_instance());

        ASM_MODEL::unregister_pwr_util();
        EXPECT_FALSE(PAN_UTILITY::has_instance()) << "the power utility ends the power-analysis instance";
        ASM_MODEL::unregister_re_proxy();
        ASM_MODEL::unregister_io_atom_proxy();
        ASM_MODEL::unregister_cut_cdr_util();
        ASM_MODEL::unregister_cut_pll_util();
        ASM_MODEL::unregister_cut_io_util();
        ASM_MODEL::unregister_cut_le_util();
        ASM_MODEL::unregister_cga_interface();
        EXPECT_EQ(ASM_MODEL::s_pwr_util, nullptr);
        EXPECT_EQ(ASM_MODEL::s_re_proxy, nullptr);
        EXPECT_EQ(ASM_MODEL::s_io_atom_proxy, nullptr);
        ASM_MODEL::register_ddb_proxy(nullptr);
        ASM_MODEL::register_chip(nullptr);
        ASM_MODEL::register_cmp(nullptr);
        ASM_MODEL::register_cap(nullptr);
    }
}

TEST_F(CONTEXT_TEST, RegistrationsThatNeedTheirPrerequisiteStop) {
    EXPECT_INTERNAL_ERROR(ASM_MODEL::register_io_atom_proxy(DEV_FAMILY_ENUM(6), DEV_FAMILY_ENUM(6)),
                          "m_cga_interface != NULL", TAG);
    EXPECT_EQ(ASM_MODEL::s_io_atom_proxy, nullptr);
    EXPECT_INTERNAL_ERROR(ASM_MODEL::register_pwr_util(), "cmp_facade != 0", TAG);
    EXPECT_EQ(ASM_MODEL::s_pwr_util, nullptr);
    EXPECT_INTERNAL_ERROR(ASM_MODEL::register_re_proxy(DEV_FAMILY_ENUM(3), nullptr), "Unsupported family",
                          TAG);
    EXPECT_EQ(ASM_MODEL::s_re_proxy, nullptr);
    // A facade without an atom netlist has no signal activity.
    CMP_FACADE facade;
    ASM_MODEL::register_cmp(&facade);
    EXPECT_INTERNAL_ERROR(ASM_MODEL::register_pwr_util(), "m_sa_data != NULL", TAG);
    EXPECT_FALSE(PAN_UTILITY::has_instance());
    ASM_MODEL::register_cmp(nullptr);
}

TEST_F(CONTEXT_TEST, PowerUtilityQueriesRefuseUnknownOutputs) {
    COMPILE compile;
    ASM_PWR_UTIL util(&compile.facade);
    EXPECT_INTERNAL_ERROR(util.get_toggle_rate(nullptr), "oterm", TAG);
    CDB_ATOM_NETLIST other;
    CDB_ATOM_OTERM* stranger =
        CDB_ATOM_NETLIST_BUILDER(other).add_atom(1, "x")->add_output_term(DB_OUTPUT_PORT_TYPE(9), 0);
    EXPECT_INTERNAL_ERROR(util.get_static_probability(stranger), "out_signal_data", TAG);
}

} // namespace
