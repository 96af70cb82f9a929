// Partition processing: the atom modification mode of each kind of run and the spent partition sources.
#include "zfit_compile_modes.h"
#include "zfit_framework.h"
#include "zfit_partitions.h"

#include "compframe/cmp_facade.h"
#include "compframe/cmp_test_project.h"
#include "compframe/zcu_framework.h"
#include "dynload/thr_drl.h"
#include "gencore/gen_profile.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_util.h"
#include "projectinfo/idu_project_info.h"
#include "toolkitutil/ztk_zic_utility.h"
#include "zen_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

struct MODE_CASE {
    const char* name;
    bool eco;
    bool pinwatch;
    int device_family;
    bool post_operations_only;
    bool io_smart_recompile;
    bool force_placement_only;
    int mode;
};

class ZFIT_PARTITIONS_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        ZFIT_FRAMEWORK* f = ZFIT_FRAMEWORK::instance();
        m_saved_check_ios = f->m_check_ios;
        m_saved = {f->m_pinwatch, f->m_fitter_eco, f->m_fitter_post_operations_only, f->m_io_smart_recompile,
                   f->m_incremental_logiscan};
        zfit_reset_compile_mode_states();
    }
    void TearDown() override {
        ZFIT_FRAMEWORK* f = ZFIT_FRAMEWORK::instance();
        f->m_pinwatch = m_saved[0];
        f->m_fitter_eco = m_saved[1];
        f->m_fitter_post_operations_only = m_saved[2];
        f->m_io_smart_recompile = m_saved[3];
        f->m_incremental_logiscan = m_saved[4];
        f->m_check_ios = m_saved_check_ios;
        if (f->m_partition_preserves) {
            mem_delete_wrapper(f->m_partition_preserves, ZFIT_PARTITION_PRESERVES_TRACKER, __FILE__);
            f->m_partition_preserves = nullptr;
        }
        delete f->m_bp_manager;
        f->m_bp_manager = nullptr;
        zfit_reset_compile_mode_states();
        STANDIN_TEST::TearDown();
    }
    std::vector<bool> m_saved;
    bool m_saved_check_ios = false;
};

TEST_F(ZFIT_PARTITIONS_TEST, AtomModificationModeOfEachRun) {
    const MODE_CASE cases[] = {
        {"ordinary", false, false, 8, false, false, false, 0},
        {"ECO", true, false, 8, false, false, false, 1},
        {"Pinwatch", false, true, 8, false, false, false, 1},
        {"Pinwatch on a full-selection family", false, true, 2, false, false, false, 0},
        {"post-operations only", false, false, 8, true, false, false, 3},
        {"I/O smart recompile", false, false, 8, false, true, false, 2},
        {"forced placement only", true, false, 8, false, false, true, 3},
    };
    ZFIT_FRAMEWORK* f = ZFIT_FRAMEWORK::instance();
    for (const MODE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        zfit_reset_compile_mode_states();
        CMP_TEST_PROJECT project(DEV_FAMILY_ENUM(8));
        project.facade().script_device_family(DEV_FAMILY_ENUM(c.device_family));
        ZCU_FRAMEWORK::get_zcu_instance()->set_facade(&project.facade());
        f->m_fitter_eco = c.eco;
        f->m_pinwatch = c.pinwatch;
        f->m_incremental_logiscan = false;
        f->m_fitter_post_operations_only = c.post_operations_only;
        f->m_io_smart_recompile = c.io_smart_recompile;
        std::unique_ptr<zen_test::SCOPED_SWITCH> force;
        if (c.force_placement_only)
            force = std::make_unique<zen_test::SCOPED_SWITCH>("zfit_force_placement_only", "on");
        const size_t before = zen_test::debug_lines_of("ATOMEDIT").size();
        const size_t profile_events = gen_profile_get_log().size();
        EXPECT_TRUE(zfit_process_partitions(f));
        // The stage runs inside its own profiler scope.
        std::vector<GEN_PROFILE_EVENT> scope;
        for (size_t i = profile_events; i < gen_profile_get_log().size(); ++i)
            if (gen_profile_get_log()[i].name == "Process Partitions")
                scope.push_back(gen_profile_get_log()[i]);
        ASSERT_EQ(scope.size(), 2u);
        EXPECT_TRUE(scope[0].open && !scope[1].open);
        EXPECT_EQ(scope[0].tag, "ZFIT_LEGACY_FLOW");
        EXPECT_EQ(scope[0].category, "");
        std::vector<std::string> lines = zen_test::debug_lines_of("ATOMEDIT");
        ASSERT_EQ(lines.size(), before + 1);
        EXPECT_EQ(lines.back(), "amm_create " + std::to_string(c.mode));
        EXPECT_EQ(f->m_bp_manager, nullptr);
        ZCU_FRAMEWORK::get_zcu_instance()->set_facade(nullptr);
    }
}

TEST_F(ZFIT_PARTITIONS_TEST, PartitionSourcesAreSpentAndAManagerLeftOverIsRefused) {
    CMP_TEST_PROJECT project(DEV_FAMILY_ENUM(8));
    ZCU_FRAMEWORK::get_zcu_instance()->set_facade(&project.facade());
    ZFIT_FRAMEWORK* f = ZFIT_FRAMEWORK::instance();
    f->m_partition_preserves =
        mem_new_wrapper<ZFIT_PARTITION_PRESERVES>(ZFIT_PARTITION_PRESERVES_TRACKER, __FILE__);
    f->m_partition_preserves->emplace("part_a", "post_fit");
    EXPECT_TRUE(zfit_process_partitions(f));
    EXPECT_EQ(f->m_partition_preserves, nullptr);

    f->m_bp_manager = reinterpret_cast<BPM_BOUNDARY_PORT_MANAGER*>(f);
    EXPECT_INTERNAL_ERROR(zfit_process_partitions(f), "m_bp_manager == NULL", "ZFIT_LEGACY_FLOW");
    f->m_bp_manager = nullptr;

    thr_drl_fail_load("atomedit");
    try {
        zfit_process_partitions(f);
        ADD_FAILURE() << "a missing atomedit must stop the stage";
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& e) {
        EXPECT_EQ(e.text(), thr_drl_get_error());
        EXPECT_FALSE(e.text().empty());
        EXPECT_EQ(e.tag(), "ZFIT_LEGACY_FLOW");
    }
    ZCU_FRAMEWORK::get_zcu_instance()->set_facade(nullptr);
    EXPECT_INTERNAL_ERROR(zfit_process_partitions(f), "facade", "ZFIT_LEGACY_FLOW");
}

struct INCREMENTAL_CASE {
    const char* name;
    bool eco;
    bool check_ios;
    const char* stored_kind; // null: nothing stored for the revision
    bool partition_check;
    bool zic_check;
    bool result;
    bool manager_kept;
    std::vector<unsigned> ids;
    int zic_checks;
};

bool logged(const BPM_BOUNDARY_PORT_MANAGER* manager, const std::string& prefix) {
    const std::vector<std::string>& log = manager->get_call_log();
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

TEST_F(ZFIT_PARTITIONS_TEST, IncrementalDesignBoundaryPorts) {
    const INCREMENTAL_CASE cases[] = {
        {"merged partitions", false, false, "map", true, true, true, true, {}, 1},
        {"incremental check fails", false, false, "map", true, false, false, true, {}, 1},
        {"partition assignments changed", false, false, "map", false, true, false, true, {}, 0},
        {"merge not run", false, false, nullptr, true, true, false, false, {11761}, 0},
        {"merge not run, I/O check", false, true, nullptr, true, true, true, false, {}, 0},
        {"ECO reads the compiled ports", true, false, "cmp", true, true, true, true, {}, 0},
        {"ECO without compiled ports", true, false, nullptr, true, true, true, false, {11768}, 0},
    };
    ZFIT_FRAMEWORK* f = ZFIT_FRAMEWORK::instance();
    f->m_pinwatch = false;
    f->m_incremental_logiscan = false;
    f->m_fitter_post_operations_only = false;
    f->m_io_smart_recompile = false;
    for (const INCREMENTAL_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        zen_test::STANDIN_TEST::TearDown();
        zen_test::STANDIN_TEST::SetUp();
        zfit_reset_compile_mode_states();
        IDU_PROJECT_INFO::script_incremental_compilation_mode(2);
        CMP_TEST_PROJECT project(DEV_FAMILY_ENUM(8));
        ZCU_FRAMEWORK::get_zcu_instance()->set_facade(&project.facade());
        const std::string revision = project.facade().get_revision_name();
        if (c.stored_kind)
            BPM_BOUNDARY_PORT_MANAGER::store_bp_info(revision, c.stored_kind, {"top", "core"});
        BPM_BOUNDARY_PORT_MANAGER::script_partition_check(c.partition_check);
        ZTK_ZIC_UTILITY::script_check(c.zic_check);
        f->m_fitter_eco = c.eco;
        f->m_check_ios = c.check_ios;
        f->m_partition_preserves =
            mem_new_wrapper<ZFIT_PARTITION_PRESERVES>(ZFIT_PARTITION_PRESERVES_TRACKER, __FILE__);
        f->m_partition_preserves->emplace("core", "post_fit");
        f->m_partition_preserves->emplace("ghost", "source_file");

        EXPECT_EQ(zfit_process_partitions(f), c.result);
        std::vector<unsigned> ids;
        for (const MSG_LOG_ENTRY& post : zen_test::take_posts())
            ids.push_back(post.id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(f->m_partition_preserves, nullptr);
        EXPECT_EQ(ZTK_ZIC_UTILITY::get_check_count(), c.zic_checks);
        ASSERT_EQ(f->m_bp_manager != nullptr, c.manager_kept);
        if (BPM_BOUNDARY_PORT_MANAGER* manager = f->m_bp_manager) {
            EXPECT_TRUE(logged(manager, "load " + revision + " " + c.stored_kind));
            EXPECT_TRUE(logged(manager, "apply " + revision));
            EXPECT_TRUE(logged(manager, "save"));
            EXPECT_TRUE(manager->is_zid_flow());
            // Partition sources and the assignment check belong to runs that read the merged ports.
            EXPECT_EQ(logged(manager, "check_partition_assignments"), !c.eco);
            EXPECT_EQ(manager->get_partition_source(1), c.eco ? "" : "post_fit");
            delete manager;
            f->m_bp_manager = nullptr;
        }
        ZCU_FRAMEWORK::get_zcu_instance()->set_facade(nullptr);
    }
}

TEST_F(ZFIT_PARTITIONS_TEST, SourceOfAnUnknownPartitionIsIgnoredAndTheEchoGoesToTheProjectFolder) {
    ZFIT_FRAMEWORK* f = ZFIT_FRAMEWORK::instance();
    f->m_pinwatch = f->m_incremental_logiscan = f->m_fitter_eco = false;
    f->m_fitter_post_operations_only = f->m_io_smart_recompile = false;
    IDU_PROJECT_INFO::script_incremental_compilation_mode(2);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zfit_partitions_echo";
    const std::filesystem::path out = folder / "output";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(out);
    CMP_TEST_PROJECT project(DEV_FAMILY_ENUM(8), "AUTO", "test", folder.string());
    project.facade().script_output_folder(out.string());
    ZCU_FRAMEWORK::get_zcu_instance()->set_facade(&project.facade());
    BPM_BOUNDARY_PORT_MANAGER::store_bp_info(project.facade().get_revision_name(), "map", {"top"});
    f->m_partition_preserves =
        mem_new_wrapper<ZFIT_PARTITION_PRESERVES>(ZFIT_PARTITION_PRESERVES_TRACKER, __FILE__);
    f->m_partition_preserves->emplace("ghost", "post_fit");
    zen_test::SCOPED_SWITCH echo("zfit_bp_manager_debug", "on");

    EXPECT_TRUE(zfit_process_partitions(f));
    const std::vector<std::string> lines = zen_test::debug_lines_of("ZFIT_LEGACY_FLOW");
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "WARNING: ignored partition source specified to undefined partition ghost"),
              lines.end());
    ASSERT_NE(f->m_bp_manager, nullptr);
    EXPECT_FALSE(logged(f->m_bp_manager, "set_partition_source"));
    EXPECT_TRUE(std::filesystem::exists(folder / "boundary_ports_input.echo"));
    EXPECT_FALSE(std::filesystem::exists(out / "boundary_ports_input.echo"));
    std::filesystem::remove_all(folder);
    ZCU_FRAMEWORK::get_zcu_instance()->set_facade(nullptr);
}

} // namespace
