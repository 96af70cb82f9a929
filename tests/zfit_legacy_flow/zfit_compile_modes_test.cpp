// Compile modes: the per-run records and the Pinwatch, ECO and Fixara checks and set-ups.
#include "zfit_compile_modes.h"
#include "zfit_framework.h"

#include "atomnet/cdb_atom_eco_changes.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/cmp_test_project.h"
#include "compframe/zcu_framework.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "hierbase/hdb_section.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"
#include "zen_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

const DEV_FAMILY_ENUM TAVIX = DEV_FAMILY_ENUM(6);    // trait 19: incremental compiles
const DEV_FAMILY_ENUM SUNDRA_V = DEV_FAMILY_ENUM(8); // trait 57: ECO compiles

DEV_PART_ENUM part(const char* name) {
    return DEV_PART_MANAGER().get_part_enum_by_string(name);
}

std::vector<unsigned> ids_of(const std::vector<MSG_LOG_ENTRY>& posts) {
    std::vector<unsigned> ids;
    for (const MSG_LOG_ENTRY& post : posts)
        ids.push_back(post.id);
    return ids;
}

bool has_debug_line(const std::string& text) {
    for (const std::string& line : zen_test::debug_lines_of("ZFIT_LEGACY_FLOW"))
        if (line == text)
            return true;
    return false;
}

// A run's project made the framework's facade, and the options restored afterwards.
class ZFIT_COMPILE_MODES_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        ZFIT_FRAMEWORK* options = ZFIT_FRAMEWORK::instance();
        m_saved = {options->m_pinwatch, options->m_incremental_logiscan, options->m_fitter_eco,
                   options->m_eco_allow_no_changes};
        zfit_reset_compile_mode_states();
    }
    void TearDown() override {
        zfit_reset_compile_mode_states();
        ZFIT_FRAMEWORK* options = ZFIT_FRAMEWORK::instance();
        options->m_pinwatch = m_saved[0];
        options->m_incremental_logiscan = m_saved[1];
        options->m_fitter_eco = m_saved[2];
        options->m_eco_allow_no_changes = m_saved[3];
        m_project.reset();
        STANDIN_TEST::TearDown();
    }

    CMP_TEST_PROJECT& start_run(DEV_FAMILY_ENUM family) {
        if (ZCU_FRAMEWORK::get_zcu_instance())
            ZCU_FRAMEWORK::get_zcu_instance()->set_facade(nullptr);
        m_project.reset();
        m_project = std::make_unique<CMP_TEST_PROJECT>(family);
        ZCU_FRAMEWORK::get_zcu_instance()->set_facade(&m_project->facade());
        return *m_project;
    }

    // Two atoms; placed and with routing elements unless told otherwise.
    void add_atoms(bool placed, bool routed) {
        CDB_ATOM_NETLIST_BUILDER& b = m_project->builder();
        CDB_RE_NETLIST_BUILDER re(*m_project->chip_entry().get_re_netlist());
        for (const char* name : {"a", "b"}) {
            CDB_ATOM_NODE* atom = b.add_atom(2, name, std::string("top|") + name);
            if (routed)
                re.add_node(1, 7, atom);
            if (placed)
                b.set_location(atom, 7);
            else
                atom->clear_location();
        }
    }

    void store_pinwatch_info(DEV_PART_ENUM recorded, bool stored) {
        auto info = std::make_unique<CDB_PINWATCH_INFO>();
        info->set_part_enum(recorded);
        info->set_pinwatch_info_stored(stored);
        m_project->chip_entry().set_pinwatch_info(std::move(info));
    }

    std::unique_ptr<CMP_TEST_PROJECT> m_project;
    std::vector<bool> m_saved;
};

TEST_F(ZFIT_COMPILE_MODES_TEST, RecordsBelongToOneRun) {
    ZFIT_FRAMEWORK* options = ZFIT_FRAMEWORK::instance();
    options->m_pinwatch = false;
    CMP_TEST_PROJECT& first = start_run(TAVIX);
    ZFIT_PINWATCH_STATE* pinwatch = zfit_get_pinwatch_state();
    EXPECT_EQ(pinwatch->m_facade, &first.facade());
    EXPECT_FALSE(pinwatch->m_pinwatch);
    zfit_get_fixara_state()->m_fixara_compile = true;

    // The next run in the same process: new facade, options changed in between.
    options->m_pinwatch = true;
    options->m_fitter_eco = true;
    zfit_reset_compile_mode_states();
    CMP_TEST_PROJECT& second = start_run(SUNDRA_V);
    pinwatch = zfit_get_pinwatch_state();
    EXPECT_EQ(pinwatch->m_facade, &second.facade());
    EXPECT_EQ(pinwatch->m_chip_entry, &second.chip_entry());
    EXPECT_EQ(pinwatch->m_cmp_action_pt, &second.cap());
    EXPECT_TRUE(pinwatch->m_pinwatch);
    ZFIT_ECO_STATE* eco = zfit_get_eco_state(options);
    EXPECT_EQ(eco->m_chip_entry, &second.chip_entry());
    EXPECT_TRUE(eco->m_fitter_eco);
    EXPECT_FALSE(zfit_get_fixara_state()->m_fixara_compile);
    EXPECT_EQ(zfit_get_pinwatch_state(), pinwatch) << "the record is kept within a run";
}

TEST_F(ZFIT_COMPILE_MODES_TEST, RecordOfAnotherFacadeIsRebuiltWithoutReset) {
    start_run(TAVIX);
    CMP_FACADE* earlier = zfit_get_eco_state(ZFIT_FRAMEWORK::instance())->m_facade;
    CMP_TEST_PROJECT other(SUNDRA_V, "AUTO", "other");
    ZCU_FRAMEWORK::get_zcu_instance()->set_facade(&other.facade());
    EXPECT_NE(zfit_get_eco_state(ZFIT_FRAMEWORK::instance())->m_facade, earlier);
    EXPECT_EQ(zfit_get_eco_state(ZFIT_FRAMEWORK::instance())->m_chip_entry, &other.chip_entry());
    ZCU_FRAMEWORK::get_zcu_instance()->set_facade(nullptr);
    EXPECT_INTERNAL_ERROR(zfit_get_pinwatch_state(), "m_facade != NULL", "ZFIT_LEGACY_FLOW");
}

struct PINWATCH_CHECK_CASE {
    const char* name;
    DEV_FAMILY_ENUM family;
    int device_family; // the facade's; 2 is a full-selection family
    bool placed;
    bool has_info;
    bool stored;
    bool force;
    bool expected;
    std::vector<unsigned> ids;
};

TEST_F(ZFIT_COMPILE_MODES_TEST, PinwatchCheck) {
    const PINWATCH_CHECK_CASE cases[] = {
        {"placed and stored", TAVIX, 6, true, true, true, false, true, {}},
        {"family without support", SUNDRA_V, 8, true, true, true, false, false, {11742}},
        {"forced support", SUNDRA_V, 8, true, true, true, true, true, {}},
        {"not placed", TAVIX, 6, false, true, true, false, false, {11745}},
        {"not placed, no info", TAVIX, 2, false, false, false, false, false, {11745}},
        {"not placed, full-selection family", TAVIX, 2, false, true, true, false, true, {}},
        {"info not stored", TAVIX, 6, true, true, false, false, false, {11746}},
    };
    ZFIT_FRAMEWORK::instance()->m_pinwatch = true;
    for (const PINWATCH_CHECK_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        zfit_reset_compile_mode_states();
        CMP_TEST_PROJECT& project = start_run(c.family);
        project.facade().script_device_family(DEV_FAMILY_ENUM(c.device_family));
        add_atoms(c.placed, true);
        if (c.has_info)
            store_pinwatch_info(part("TV10F256C7"), c.stored);
        std::unique_ptr<zen_test::SCOPED_SWITCH> force;
        if (c.force)
            force = std::make_unique<zen_test::SCOPED_SWITCH>("zfit_force_pinwatch", "on");
        zen_test::take_posts();
        EXPECT_EQ(zfit_check_pinwatch(zfit_get_pinwatch_state()), c.expected);
        EXPECT_EQ(ids_of(zen_test::take_posts()), c.ids);
        EXPECT_TRUE(project.facade().pinwatch_compile_flag());
    }
}

TEST_F(ZFIT_COMPILE_MODES_TEST, CheckWithoutACompileModeDoesNothing) {
    CMP_TEST_PROJECT& project = start_run(SUNDRA_V);
    ZFIT_FRAMEWORK::instance()->m_pinwatch = false;
    ZFIT_FRAMEWORK::instance()->m_incremental_logiscan = false;
    ZFIT_FRAMEWORK::instance()->m_fitter_eco = false;
    EXPECT_TRUE(zfit_check_pinwatch(zfit_get_pinwatch_state()));
    EXPECT_TRUE(zfit_check_eco(zfit_get_eco_state(ZFIT_FRAMEWORK::instance()), ZFIT_FRAMEWORK::instance()));
    EXPECT_FALSE(project.facade().pinwatch_compile_flag());
    EXPECT_FALSE(project.facade().incremental_logiscan_compile_flag());
    EXPECT_FALSE(project.facade().eco_compile_flag());
    EXPECT_TRUE(zen_test::take_posts().empty());
}

TEST_F(ZFIT_COMPILE_MODES_TEST, PinwatchSetUpKeepsTheRecordedPart) {
    ZFIT_FRAMEWORK::instance()->m_incremental_logiscan = true;
    CMP_TEST_PROJECT& project = start_run(TAVIX);
    project.facade().script_device_family(TAVIX);
    project.chip_entry().set_part_enum(part("TV10F256C7"));
    store_pinwatch_info(part("TV10F256C7"), true);
    EXPECT_TRUE(zfit_set_up_pinwatch_part(zfit_get_pinwatch_state()));
    ASSERT_NE(DMGR_UTILITY::get_current_device(), nullptr);
    EXPECT_EQ(project.chip().get_device()->get_name(), "TV10F256C7");
    EXPECT_TRUE(has_debug_line("Incremental compilation will use part, TV10F256C7"));
    const std::vector<std::string>& log = DMGR_UTILITY::get_call_log();
    EXPECT_NE(
        std::find_if(log.begin(), log.end(),
                     [](const std::string& l) { return l.rfind("load_timing_info_for_model 1", 0) == 0; }),
        log.end());
}

TEST_F(ZFIT_COMPILE_MODES_TEST, PinwatchSetUpOnGenericAutoPartTakesRecordedPartAndKeepsAuto) {
    ZFIT_FRAMEWORK::instance()->m_pinwatch = true;
    CMP_TEST_PROJECT& project = start_run(TAVIX);
    project.facade().script_device_family(TAVIX);
    project.chip_entry().set_part_enum(DEV_PART_GENERIC);
    project.chip().get_device()->set_name("auto");
    store_pinwatch_info(part("TV20F256C6"), true);
    EXPECT_TRUE(zfit_set_up_pinwatch_part(zfit_get_pinwatch_state()));
    EXPECT_EQ(project.chip().get_device()->get_name(), "AUTO");
    EXPECT_TRUE(has_debug_line("Incremental compilation will use part, TV20F256C6"));
}

TEST_F(ZFIT_COMPILE_MODES_TEST, PinwatchSetUpRefusesChangedPartAndSkipsFullSelectionFamilies) {
    ZFIT_FRAMEWORK::instance()->m_pinwatch = true;
    CMP_TEST_PROJECT& project = start_run(TAVIX);
    project.facade().script_device_family(TAVIX);
    project.chip_entry().set_part_enum(part("TV20F256C6"));
    store_pinwatch_info(part("TV10F256C7"), true);
    zen_test::take_posts();
    EXPECT_FALSE(zfit_set_up_pinwatch_part(zfit_get_pinwatch_state()));
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), std::vector<unsigned>{11749});
    EXPECT_NE(posts[0].text.find("TV10F256C7"), std::string::npos);
    EXPECT_NE(posts[0].text.find("TV20F256C6"), std::string::npos);

    // Same part on a full-selection family: nothing to re-establish.
    zfit_reset_compile_mode_states();
    project.facade().script_device_family(DEV_FAMILY_ENUM(22));
    project.chip_entry().set_part_enum(part("TV10F256C7"));
    const size_t assignments = zcu_get_call_log().size();
    EXPECT_TRUE(zfit_set_up_pinwatch_part(zfit_get_pinwatch_state()));
    EXPECT_EQ(zcu_get_call_log().size(), assignments);
    EXPECT_EQ(DMGR_UTILITY::get_current_device(), nullptr);

    project.chip_entry().set_part_enum(DEV_PART_INVALID);
    EXPECT_INTERNAL_ERROR(zfit_set_up_pinwatch_part(zfit_get_pinwatch_state()),
                          "Device is invalid or generic", "ZFIT_LEGACY_FLOW");
}

struct ECO_CHECK_CASE {
    const char* name;
    DEV_FAMILY_ENUM family;
    bool changed;
    bool allow_option;
    const char* allow_switch;
    int unplaced; // of two atoms, all with routing elements unless routed is false
    bool routed;
    bool expected;
    std::vector<unsigned> ids;
};

TEST_F(ZFIT_COMPILE_MODES_TEST, EcoCheck) {
    const ECO_CHECK_CASE cases[] = {
        {"changed and routed", SUNDRA_V, true, false, nullptr, 0, true, true, {}},
        {"family without ECO", TAVIX, true, false, nullptr, 0, true, false, {11751}},
        {"no changes", SUNDRA_V, false, false, nullptr, 0, true, false, {11750}},
        {"no changes, check-netlist option", SUNDRA_V, false, true, nullptr, 0, true, true, {}},
        {"no changes, switch", SUNDRA_V, false, false, "fitter_eco_with_no_changes", 0, true, true, {}},
        {"unplaced but routed", SUNDRA_V, true, false, nullptr, 2, true, true, {}},
        {"no routing element", SUNDRA_V, true, false, nullptr, 0, false, false, {11745}},
    };
    ZFIT_FRAMEWORK* options = ZFIT_FRAMEWORK::instance();
    options->m_fitter_eco = true;
    for (const ECO_CHECK_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        zfit_reset_compile_mode_states();
        options->m_eco_allow_no_changes = c.allow_option;
        CMP_TEST_PROJECT& project = start_run(c.family);
        add_atoms(c.unplaced == 0, c.routed);
        project.netlist().set_int_attribute(7, 5);
        cdb_atom_netlist_set_eco_changes(&project.netlist(), c.changed);
        std::unique_ptr<zen_test::SCOPED_SWITCH> allow;
        if (c.allow_switch)
            allow = std::make_unique<zen_test::SCOPED_SWITCH>(c.allow_switch, "on");
        zen_test::take_posts();
        EXPECT_EQ(zfit_check_eco(zfit_get_eco_state(options), options), c.expected);
        EXPECT_EQ(has_debug_line("### 2 atom(s) are not placed"), c.unplaced == 2);
        EXPECT_EQ(ids_of(zen_test::take_posts()), c.ids);
        EXPECT_TRUE(project.facade().eco_compile_flag());
        EXPECT_EQ(project.netlist().get_int_attribute(7), c.expected ? 0 : 5);
    }
}

TEST_F(ZFIT_COMPILE_MODES_TEST, EcoSetUpRefusesAPartChangedSinceTheFullCompilation) {
    ZFIT_FRAMEWORK::instance()->m_fitter_eco = true;
    CMP_TEST_PROJECT& project = start_run(SUNDRA_V);
    project.chip_entry().set_part_enum(part("SU10F256C7"));

    project.chip().get_device()->set_name("SU20F256C6");
    zen_test::take_posts();
    EXPECT_FALSE(zfit_set_up_eco_part(zfit_get_eco_state(ZFIT_FRAMEWORK::instance())));
    EXPECT_EQ(ids_of(zen_test::take_posts()), std::vector<unsigned>{11749});
    EXPECT_EQ(DMGR_UTILITY::get_current_device(), nullptr);

    project.chip().get_device()->set_name("AUTO");
    EXPECT_TRUE(zfit_set_up_eco_part(zfit_get_eco_state(ZFIT_FRAMEWORK::instance())));
    EXPECT_EQ(project.chip().get_device()->get_name(), "SU10F256C7");
    EXPECT_NE(DMGR_UTILITY::get_current_device(), nullptr);

    ZFIT_FRAMEWORK::instance()->m_fitter_eco = false;
    zfit_reset_compile_mode_states();
    EXPECT_INTERNAL_ERROR(zfit_set_up_eco_part(zfit_get_eco_state(ZFIT_FRAMEWORK::instance())),
                          "m_fitter_eco", "ZFIT_LEGACY_FLOW");
}

// Runs in a scratch working folder.
class ZFIT_FIXARA_TEST : public ZFIT_COMPILE_MODES_TEST {
protected:
    void SetUp() override {
        ZFIT_COMPILE_MODES_TEST::SetUp();
        m_old_dir = std::filesystem::current_path();
        m_dir = std::filesystem::temp_directory_path() /
                ("zfit_fixara_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "fixara_export_db");
        std::filesystem::current_path(m_dir);
    }
    void TearDown() override {
        std::filesystem::current_path(m_old_dir);
        std::filesystem::remove_all(m_dir);
        ZFIT_COMPILE_MODES_TEST::TearDown();
    }
    static void touch(const std::string& name) { std::ofstream(name) << "x"; }

    std::filesystem::path m_old_dir;
    std::filesystem::path m_dir;
};

TEST_F(ZFIT_FIXARA_TEST, PrototypeProjectNeedsMarkerAndAllThreeFiles) {
    EXPECT_FALSE(zfit_is_fixara_prototype_project("rev"));
    touch("rev.macr");
    touch("rev.gclk");
    touch("fixara_export_db/rev.map.atm");
    EXPECT_FALSE(zfit_is_fixara_prototype_project("rev")) << "no marker file";
    touch("fixara_fpga_prototype");
    EXPECT_TRUE(zfit_is_fixara_prototype_project("rev"));
    EXPECT_FALSE(zfit_is_fixara_prototype_project(""));
    EXPECT_FALSE(zfit_is_fixara_prototype_project(nullptr));
    std::filesystem::remove("rev.gclk");
    EXPECT_FALSE(zfit_is_fixara_prototype_project("rev")) << "two of three";

    // A revision that would name files outside the working folder never matches.
    std::filesystem::create_directories("sub/fixara_export_db");
    touch("sub/x.macr");
    touch("sub/x.gclk");
    touch("sub/fixara_export_db/x.map.atm");
    touch("fixara_export_db/sub");
    EXPECT_FALSE(zfit_is_fixara_prototype_project("sub/x"));
    EXPECT_FALSE(zfit_is_fixara_prototype_project(".."));
}

struct FIXARA_FILES_CASE {
    const char* name;
    bool gclk;
    bool macr;
    bool prototype_import;
    bool allow_no_globals;
    bool expected;
    std::vector<unsigned> ids;
};

TEST_F(ZFIT_FIXARA_TEST, FixaraFiles) {
    const FIXARA_FILES_CASE cases[] = {
        {"both files", true, true, true, false, true, {}},
        {"no globals file", false, true, false, false, false, {11755}},
        {"no globals file, allowed", false, true, false, true, true, {}},
        {"no region file outside prototype import", true, false, false, false, true, {}},
        {"no region file in prototype import", true, false, true, false, false, {11756}},
        {"neither in prototype import", false, false, true, false, false, {11755, 11756}},
    };
    for (const FIXARA_FILES_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        zfit_reset_compile_mode_states();
        CMP_TEST_PROJECT& project = start_run(SUNDRA_V);
        project.facade().script_revision_name("rev");
        std::filesystem::remove("rev.gclk");
        std::filesystem::remove("rev.macr");
        if (c.gclk)
            touch("rev.gclk");
        if (c.macr)
            touch("rev.macr");
        std::unique_ptr<zen_test::SCOPED_SWITCH> allow;
        if (c.allow_no_globals)
            allow = std::make_unique<zen_test::SCOPED_SWITCH>("velmor_fixara_allow_no_globals_file", "on");
        ZFIT_FIXARA_STATE* state = zfit_get_fixara_state();
        state->m_prototype_import_compile = c.prototype_import;
        zen_test::take_posts();
        EXPECT_EQ(zfit_check_fixara_files(state), c.expected);
        EXPECT_EQ(ids_of(zen_test::take_posts()), c.ids);
        EXPECT_EQ(state->m_globals_file_found, c.gclk);
        EXPECT_EQ(state->m_region_file_found, c.macr);
    }
}

TEST_F(ZFIT_FIXARA_TEST, FixaraFilesOfARevisionPathAreLookedForByFileNameInTheWorkingFolder) {
    CMP_TEST_PROJECT& project = start_run(SUNDRA_V);
    project.facade().script_revision_name("sub/rev");
    std::filesystem::create_directories("sub");
    touch("sub/rev.gclk");
    touch("sub/rev.macr");
    ZFIT_FIXARA_STATE* state = zfit_get_fixara_state();
    EXPECT_FALSE(zfit_check_fixara_files(state));
    EXPECT_FALSE(state->m_globals_file_found);
    EXPECT_FALSE(state->m_region_file_found);

    touch("rev.gclk");
    touch("rev.macr");
    EXPECT_TRUE(zfit_check_fixara_files(state));
    EXPECT_TRUE(state->m_globals_file_found);
    EXPECT_TRUE(state->m_region_file_found);
}

struct FIXARA_CHECK_CASE {
    const char* name;
    bool entries; // the action point has its database entries
    bool good;    // the chip entry's netlist is good
    bool eco_changed;
    bool by_mpp; // the chip entry was initialised by device selection (imported prototype)
    bool fit_ok;
    bool macr;
    bool expected;
    std::vector<unsigned> ids;
    const char* line; // the debug line that names the kind of compile, or null
};

TEST_F(ZFIT_FIXARA_TEST, FixaraFamilyCompile) {
    // clang-format off
    const FIXARA_CHECK_CASE cases[] = {
        {"imported netlist", true, true, false, false, true, false, true, {},
         "Fixara VZM compilation ... good luck !! "},
        {"netlist not good", true, false, false, false, true, false, true, {11753},
         "Error: Netlist is NOT good, or has been modified"},
        {"netlist changed by ECO", true, true, true, true, true, true, true, {11753},
         "Error: Netlist is NOT good, or has been modified"},
        {"prototype import", true, true, false, true, true, true, true, {},
         "Fixara ATM compilation ... you have chosen wisely "},
        {"prototype of an unsuccessful fit", true, true, false, true, false, true, true, {11754},
         "Error: FPGA fitting was NOT successful"},
        {"prototype import without region file", true, true, false, true, true, false, false, {11756},
         nullptr},
        {"no database entries", false, true, false, false, true, true, false, {}, nullptr},
    };
    // clang-format on
    touch("rev.gclk");
    for (const FIXARA_CHECK_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        zfit_reset_compile_mode_states();
        CMP_TEST_PROJECT& project = start_run(DEV_FAMILY_ENUM(45));
        project.facade().script_revision_name("rev");
        project.facade().script_part(part("FX10F256C6"));
        std::filesystem::remove("rev.macr");
        if (c.macr)
            touch("rev.macr");
        project.chip_entry().set_netlist_good(c.good);
        cdb_atom_netlist_set_eco_changes(&project.netlist(), c.eco_changed);
        project.chip_entry().set_netlist_initialized_by_mpp(c.by_mpp);
        project.chip_entry().set_fit_successful(c.fit_ok);
        if (!c.entries)
            CDB_CMP_ENTRY::set_db_entries(&project.cap(), nullptr);
        MSG_LOG::clear(); // posts and debug lines of this case only

        ZFIT_FIXARA_STATE* state = zfit_get_fixara_state();
        EXPECT_EQ(zfit_check_fixara(state, ZFIT_FRAMEWORK::instance()), c.expected);
        EXPECT_TRUE(state->m_fixara_compile);
        EXPECT_TRUE(has_debug_line("Compiling for Fixara ..."));
        if (c.line) {
            EXPECT_TRUE(has_debug_line(c.line));
        }
        EXPECT_EQ(ids_of(zen_test::take_posts()), c.ids);
        const bool prototype_import = c.entries && c.good && !c.eco_changed && c.by_mpp;
        EXPECT_EQ(state->m_prototype_import_compile, prototype_import);
        EXPECT_EQ(project.facade().prototype_import_compile_flag(), prototype_import);
        EXPECT_EQ(state->m_globals_file_found, c.entries) << "the files are checked with the entries only";
    }
}

TEST_F(ZFIT_FIXARA_TEST, OtherPartsAreNoFixaraCompile) {
    CMP_TEST_PROJECT& project = start_run(SUNDRA_V);
    project.facade().script_part(DEV_PART_INVALID);
    EXPECT_TRUE(zfit_check_fixara(zfit_get_fixara_state(), ZFIT_FRAMEWORK::instance()));
    EXPECT_TRUE(has_debug_line("No or Invalid part specified..."));
    project.facade().script_part(DEV_PART_GENERIC);
    EXPECT_TRUE(zfit_check_fixara(zfit_get_fixara_state(), ZFIT_FRAMEWORK::instance()));
    EXPECT_TRUE(has_debug_line("No or Auto part specified..."));
    project.facade().script_part(part("SU10F256C7"));
    EXPECT_TRUE(zfit_check_fixara(zfit_get_fixara_state(), ZFIT_FRAMEWORK::instance()));
    EXPECT_FALSE(zfit_get_fixara_state()->m_fixara_compile);
    EXPECT_TRUE(zen_test::take_posts().empty());
}

} // namespace
