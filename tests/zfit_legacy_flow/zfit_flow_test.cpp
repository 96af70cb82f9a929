// The road of run_legacy_fitter_flow on the shipped sample project.
#include "zen_test.h"

#include "zfit_framework.h"
#include "zfit_legacy_flow.h"

#include "atomnet/cdb_atom_netlist.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_project.h"
#include "compframe/zcu_framework.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "dynload/thr_drl.h"
#include "hierbase/hdb_section.h"
#include "placeengine/fmain_placer.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string SAMPLE = std::string(ZEN_SOURCE_DIR) + "/examples/sample";

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample, with its output folder in the test's working folder instead of the source tree.
std::unique_ptr<CMP_PROJECT> open_sample(std::string* error) {
    return cmp_open_project_text(read_file(SAMPLE + "/project.json"), read_file(SAMPLE + "/zentor.ini"),
                                 "zfit_flow_test_project", error);
}

class ZFIT_FLOW_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        std::string error;
        m_project = open_sample(&error);
        ASSERT_NE(m_project, nullptr) << error;
        m_framework = ZCU_FRAMEWORK::get_zcu_instance();
        m_framework->set_facade(m_project->get_facade());
        m_framework->set_cap(m_project->get_revision_name());
        m_framework->set_project(SAMPLE);
    }

    void TearDown() override {
        ZFIT_FRAMEWORK::instance()->m_device_part.clear();
        m_project.reset();
        STANDIN_TEST::TearDown();
    }

    int run() { return zfit_run_legacy_fitter_flow(nullptr); }

    // The debug lines of the run, every module, in order.
    static std::vector<std::string> debug_texts() {
        std::vector<std::string> texts;
        for (const MSG_DEBUG_LINE& line : MSG_LOG::debug_lines())
            texts.push_back(line.text);
        return texts;
    }

    // Position of the first line at or after from that equals text; npos-like size() when absent.
    static size_t find(const std::vector<std::string>& lines, const std::string& text, size_t from = 0) {
        auto it = std::find(lines.begin() + std::min(from, lines.size()), lines.end(), text);
        return static_cast<size_t>(it - lines.begin());
    }

    static bool has(const std::vector<std::string>& lines, const std::string& text) {
        return find(lines, text) < lines.size();
    }

    // Framework steps in call order, without the other log lines.
    std::vector<std::string> steps() const {
        static const std::vector<std::string> STEPS = {"create_facade", "parallel_begin",
                                                       "trigger_ie",    "write_named_databases 1 0",
                                                       "parallel_end",  "release_databases"};
        std::vector<std::string> out;
        for (const std::string& line : m_framework->get_call_log())
            if (std::find(STEPS.begin(), STEPS.end(), line) != STEPS.end())
                out.push_back(line);
        return out;
    }

    std::unique_ptr<CMP_PROJECT> m_project;
    ZCU_FRAMEWORK* m_framework = nullptr;
};

TEST_F(ZFIT_FLOW_TEST, the_sample_fits_with_every_stage_in_order) {
    EXPECT_EQ(run(), 0);

    EXPECT_EQ(steps(),
              std::vector<std::string>({"create_facade", "parallel_begin", "trigger_ie",
                                        "write_named_databases 1 0", "parallel_end", "release_databases"}));
    std::vector<std::string> lines = debug_texts();
    size_t mpp = find(lines, "trigger_substate_ie MPP");
    size_t selection = find(lines, "MPP Begin", mpp);
    size_t selected = find(lines, "MPP End", selection);
    // The device-options panel is filed by a report manager of its own right after selection.
    size_t panel_103 = find(lines, "RPT_MANAGER Created...", selected);
    size_t fitter = find(lines, "trigger_substate_ie FITTER", panel_103);
    EXPECT_EQ(panel_103, selected + 1);
    size_t placer = find(lines, "fmain_start 6 1", fitter);
    size_t reports = find(lines, "Creating report panel - RPT_COLLECTOR_PANEL_ENUM = 1  ...", placer);
    size_t finished = find(lines, "Work finished.", reports);
    ASSERT_LT(finished, lines.size());
    const std::vector<std::string>& facade_log = m_project->get_facade()->get_call_log();
    EXPECT_NE(std::find(facade_log.begin(), facade_log.end(), "set_text_and_flag \"\" false"),
              facade_log.end());
    EXPECT_FALSE(has(lines, "Work failed!"));

    // The placer placed the pins and the PLL (the die has no logic sites) and the fit is recorded.
    CDB_CHIP_DB_ENTRY* chip = m_project->get_chip_entry();
    for (CDB_ATOM_NODE* atom : chip->get_atom_netlist()->get_node_list())
        if (atom->is_pin() || atom->is_pll())
            EXPECT_NE(atom->get_location_index(), ZEN_ALL_ONES) << atom->get_name();
    EXPECT_TRUE(chip->get_fit_successful());
    EXPECT_TRUE(chip->netlist_is_good());
    EXPECT_TRUE(m_project->get_cap()->test_compile_status(14));
    EXPECT_TRUE(zen_test::posted_ids().empty() ||
                std::none_of(MSG_LOG::posts().begin(), MSG_LOG::posts().end(),
                             [](const MSG_LOG_ENTRY& e) { return e.type == MSG_POST_TYPE_ERROR; }));
    // The report went to the output folder in both forms; the release destroyed the atom editor.
    const std::string output = m_project->get_output_folder() + "/sample.fit";
    EXPECT_TRUE(std::ifstream(output + ".rpt").good());
    EXPECT_TRUE(std::ifstream(output + ".json").good());
    EXPECT_TRUE(has(lines, "amm_destroy"));
}

TEST_F(ZFIT_FLOW_TEST, a_second_run_in_the_process_works_on_its_own_project) {
    ASSERT_EQ(run(), 0);
    std::string error;
    m_project = open_sample(&error);
    ASSERT_NE(m_project, nullptr) << error;
    m_framework->set_facade(m_project->get_facade());
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(m_project->get_chip_entry()->get_fit_successful());
}

enum FAILING_STEP { FACADE, PREPARATION, SELECTION, PLACER };

struct FAILURE_CASE {
    FAILING_STEP step;
    const char* name;
    // The step's own message: a posted id, or 0 when the step reports none.
    unsigned message_id;
    bool released;
};

void PrintTo(const FAILURE_CASE& c, std::ostream* out) {
    *out << c.name;
}

class ZFIT_FLOW_FAILURE_TEST : public ZFIT_FLOW_TEST, public ::testing::WithParamInterface<FAILURE_CASE> {};

TEST_P(ZFIT_FLOW_FAILURE_TEST, a_failing_step_fails_the_run_and_still_ends_parallel_work) {
    const FAILURE_CASE& c = GetParam();
    switch (c.step) {
    case FACADE:
        m_framework->script_step_fails("create_facade", true);
        break;
    case PREPARATION:
        ZFIT_FRAMEWORK::instance()->m_device_part = "NOSUCHPART";
        break;
    case SELECTION: {
        // More input pins than any part of the family has.
        CDB_ATOM_NETLIST* netlist = m_project->get_atom_netlist();
        for (int i = 0; i < 400; ++i)
            netlist->add_input_node(
                new CDB_ATOM_NODE(static_cast<CDB_ATOM_TYPE>(5), "extra" + std::to_string(i)));
        break;
    }
    case PLACER:
        fmain_script_fails(true);
        break;
    }

    EXPECT_EQ(run(), 1);

    std::vector<std::string> lines = debug_texts();
    EXPECT_TRUE(has(lines, "Work failed!"));
    EXPECT_FALSE(has(lines, "Work finished."));
    const std::vector<std::string>& log = m_framework->get_call_log();
    EXPECT_NE(std::find(log.begin(), log.end(), "parallel_end"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "release_databases") != log.end(), c.released);
    std::vector<unsigned> ids = zen_test::posted_ids();
    if (c.message_id != 0)
        EXPECT_NE(std::find(ids.begin(), ids.end(), c.message_id), ids.end());
    if (c.step == FACADE)
        EXPECT_EQ(std::find(log.begin(), log.end(), "parallel_begin"), log.end());
    if (c.step == SELECTION)
        EXPECT_FALSE(has(lines, "trigger_substate_ie FITTER") && has(lines, "fmain_start 0 1"));
    if (c.step == PLACER)
        EXPECT_TRUE(has(lines, "fmain_start 0 0"));
}

INSTANTIATE_TEST_SUITE_P(STEPS, ZFIT_FLOW_FAILURE_TEST,
                         ::testing::Values(FAILURE_CASE{FACADE, "facade", 0, false},
                                           FAILURE_CASE{PREPARATION, "preparation", 11731, true},
                                           FAILURE_CASE{SELECTION, "selection", 119003, true},
                                           FAILURE_CASE{PLACER, "placer", 0, true}),
                         [](const ::testing::TestParamInfo<FAILURE_CASE>& info) { return info.param.name; });

} // namespace

namespace {

// The stand-in placer on the sample's atoms and the SU10F256C6 die (8 user I/Os, 2 PLLs).
TEST_F(ZFIT_FLOW_TEST, the_placer_fills_free_sites_in_die_order_and_fails_without_moving_anything) {
    ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("SU10F256C6")));
    const DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
    CDB_ATOM_NETLIST* netlist = m_project->get_atom_netlist();
    CDB_ATOM_NODE* kept = netlist->get_input_nodes().front();
    ulong32 kept_site = die->get_global_id(163, 1);
    kept->set_location(kept_site, static_cast<DEV_ELEMENT_ENUM>(163));

    ASSERT_TRUE(fmain_start(m_project->get_facade()));
    EXPECT_EQ(kept->get_location_index(), kept_site);
    std::set<ulong32> sites;
    for (CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (!atom->is_pin() && !atom->is_pll()) {
            EXPECT_EQ(atom->get_location_index(), ZEN_ALL_ONES) << atom->get_name();
            continue;
        }
        EXPECT_EQ(static_cast<int>(die->get_element_enum(atom->get_location_index())),
                  atom->is_pin() ? 163 : 50);
        EXPECT_TRUE(sites.insert(atom->get_location_index()).second) << atom->get_name();
    }
    // The next pin takes the first free user I/O: site 0 is free, site 1 is the kept pin's.
    CDB_ATOM_NODE* extra = new CDB_ATOM_NODE(static_cast<CDB_ATOM_TYPE>(5), "extra");
    netlist->add_input_node(extra);
    ASSERT_TRUE(fmain_start(m_project->get_facade()));
    EXPECT_EQ(sites.count(extra->get_location_index()), 0u);

    // Three more pins than free user I/Os: nothing moves.
    std::vector<CDB_ATOM_NODE*> more;
    for (int i = 0; i < 3; ++i) {
        more.push_back(new CDB_ATOM_NODE(static_cast<CDB_ATOM_TYPE>(5), "more" + std::to_string(i)));
        netlist->add_input_node(more.back());
    }
    EXPECT_FALSE(fmain_start(m_project->get_facade()));
    for (CDB_ATOM_NODE* atom : more)
        EXPECT_EQ(atom->get_location_index(), ZEN_ALL_ONES);
    fmain_script_fails(true);
    EXPECT_FALSE(fmain_start(nullptr));
}

TEST_F(ZFIT_FLOW_TEST, report_files_never_leave_the_output_folder) {
    for (const char* revision : {"../sample", "a/b", "..\\sample"}) {
        m_project->get_facade()->script_revision_name(revision);
        EXPECT_TRUE(zen_test::catch_internal_error([&] {
                        zcu_output_report_to_file(m_framework, "", true, false);
                    }).has_value())
            << revision;
    }
}

} // namespace
