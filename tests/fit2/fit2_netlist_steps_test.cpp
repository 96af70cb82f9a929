// The staged flow's steps on the fitted netlist that it shares with the single-command flow: the
// compile-flag step of the post-fitting marking and the regression-test dumps, each with the staged
// flow's module tag.
#include "fit2_database_expert.h"
#include "fit2_process_regtest_mode.h"

#include "atomfam_rlx/cdb_atom_lutram_slice.h"
#include "atomnet/cdb_atom_netlist.h"
#include "compframe/cmp_facade.h"
#include "compframe/cmp_test_project.h"
#include "hierbase/hdb_instance_name.h"
#include "netutil/cut_ram_util.h"
#include "testswitch/tst_switch.h"
#include "zen_test.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const char* const TAG = "FIT2";
const ulong32 POST_FITTING = HDB_INSTANCE_NAME_FLAG::POST_FITTING;
const int REGISTER = 3;
const int RAM = 10;
const int RLX_LUTRAM = 40;
const DB_OUTPUT_PORT_TYPE RAM_OUT_A = DB_OUTPUT_PORT_TYPE(41);
const DB_OUTPUT_PORT_TYPE RAM_OUT_B = DB_OUTPUT_PORT_TYPE(42);

class Fit2NetlistStepsTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        m_project = std::make_unique<CMP_TEST_PROJECT>(DEV_FAMILY_ENUM(8));
    }
    void TearDown() override {
        m_project.reset();
        STANDIN_TEST::TearDown();
    }
    CDB_ATOM_NODE* atom(int type, const std::string& name) {
        CDB_ATOM_NODE* node = m_project->builder().add_atom(type, name, "top|" + name);
        node->set_instance_name(hdb_make_instance_name("top|" + name));
        return node;
    }

    std::unique_ptr<CMP_TEST_PROJECT> m_project;
};

TEST_F(Fit2NetlistStepsTest, CompileFlagsLeaveLutRamSlicesUnmarked) {
    struct ROW {
        const char* name;
        int family;
        int atom_type;
        DB_OUTPUT_PORT_TYPE port;
        bool use_cut;
        bool marked;
        const char* error;
    };
    const std::vector<ROW> rows = {
        {"RAM, port 42 with the RAM utility", 8, RAM, RAM_OUT_B, true, true, nullptr},
        {"RAM, port 41 without it", 8, RAM, RAM_OUT_A, false, false, nullptr},
        {"RAM, port 42 without it", 8, RAM, RAM_OUT_B, false, false, "Unrecognized ram"},
        {"LUT-RAM of family 31 with its view stays unmarked", 31, RLX_LUTRAM, RAM_OUT_B, false, false,
         nullptr},
        {"LUT-RAM of family 31 through the RAM utility", 31, RLX_LUTRAM, RAM_OUT_B, true, true, nullptr},
        {"LUT-RAM of family 12", 12, RLX_LUTRAM, RAM_OUT_B, false, false,
         "New family that support LUTRAM not handled in zfit_set_compile_flags()"},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.name);
        CDB_ATOM_NODE* node = atom(row.atom_type, std::string("m") + std::to_string(&row - rows.data()));
        CDB_ATOM_OTERM* oterm = node->add_output_term(row.port, 0);
        CDB_RAM_SLICE_INFO slice;
        slice.set_logical_name(hdb_make_instance_name("top|mem_" + node->get_name()));
        CUT_RAM_UTIL::set_slice_info(oterm, slice);
        cdb_set_lutram_slice_info(node, slice);
        auto call = [&] { fit2_set_compile_flags(DEV_FAMILY_ENUM(row.family), node, oterm, row.use_cut); };
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(call(), row.error, TAG);
        else
            call();
        EXPECT_EQ(slice.get_logical_name()->get_flag()->get_word(), row.marked ? POST_FITTING : 0u);
    }
}

TEST_F(Fit2NetlistStepsTest, RegressionDumpsWriteUnderTheirKeysInRegressionTestModeOnly) {
    CDB_ATOM_NODE* reg = atom(REGISTER, "reg");
    reg->add_output_term(DB_REG_OUT, 0);
    tst_set_value("General Section", "CMP_TEST_NOTPUSH_FITTER", "ON");
    fit2_run_regtest_dumps(&m_project->facade());
    EXPECT_EQ(tst_get_write_log().size(), 1u) << "only the switch itself outside regression-test mode";

    tst_set_regtest_mode(true);
    fit2_run_regtest_dumps(&m_project->facade());
    std::vector<std::string> lines;
    for (const TST_WRITE& write : tst_get_write_log())
        if (write.section == "General Section" && write.key == "CMP_TEST_NOTPUSH_FITTER")
            lines.push_back(write.value);
    EXPECT_EQ(lines, (std::vector<std::string>{"ON", "Atom\t\tClear\t\tPreset\t\tAload\t\tClk_Enable",
                                               "reg\t\tNONE\t\tNONE\t\tNONE\t\tNONE"}));
    EXPECT_INTERNAL_ERROR(fit2_run_regtest_dumps(nullptr), "facade != 0", TAG);
    tst_set_value("General Section", "CMP_LIST_OPTIONS", "LOCATION");
    EXPECT_INTERNAL_ERROR(fit2_dump_list_options(nullptr), "facade != NULL", TAG);
}

} // namespace
