// Regression-test dumps: switches, line texts, ordering and the routing walk.
#include "zfit_regtest_dumps.h"

#include "atomnet/cdb_atom_netlist.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/cmp_test_project.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_section.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"
#include "testswitch/tst_switch.h"
#include "zen_test.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const DB_INPUT_PORT_TYPE CLEAR = DB_INPUT_PORT_TYPE(6);
const DB_INPUT_PORT_TYPE PRESET = DB_INPUT_PORT_TYPE(26);
const DB_INPUT_PORT_TYPE CLOCK_ENABLE = DB_INPUT_PORT_TYPE(8);
const DB_INPUT_PORT_TYPE DATA_IN = DB_INPUT_PORT_TYPE(0);
const int PIN = 5;
const int REGISTER = 3;
const int LOGIC = 2;

// The lines written under a key, in order.
std::vector<std::string> lines_of(const std::string& key) {
    std::vector<std::string> lines;
    for (const TST_WRITE& write : tst_get_write_log())
        if (write.section == "General Section" && write.key == key)
            lines.push_back(write.value);
    return lines;
}

class ZFIT_REGTEST_DUMPS_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        m_project = std::make_unique<CMP_TEST_PROJECT>(DEV_FAMILY_ENUM(8));
        tst_set_regtest_mode(true);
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
    void turn_on(const char* key, const char* value = "ON") { tst_set_value("General Section", key, value); }
    CMP_FACADE* facade() { return &m_project->facade(); }

    std::unique_ptr<CMP_TEST_PROJECT> m_project;
};

TEST_F(ZFIT_REGTEST_DUMPS_TEST, NothingOutsideRegressionTestMode) {
    tst_set_regtest_mode(false);
    CDB_ATOM_NODE* pin = atom(PIN, "p");
    m_project->builder().set_bit(pin, 13);
    for (const char* key : {"CMP_PERIPH_REG", "CMP_TDC_IO", "CMP_DUMP_FAST_VIO", "CMP_TEST_NOTPUSH_FITTER"})
        turn_on(key);
    turn_on("CMP_LIST_OPTIONS", "ACF_VARIABLE_5");
    const size_t writes = tst_get_write_log().size();
    zfit_dump_list_options(nullptr);
    zfit_run_regtest_dumps(nullptr);
    EXPECT_EQ(tst_get_write_log().size(), writes);
}

TEST_F(ZFIT_REGTEST_DUMPS_TEST, PeripheralRegisterLinesSortedByName) {
    CDB_ATOM_NODE* longer = atom(PIN, "pin_ab");
    CDB_ATOM_NODE* plain = atom(PIN, "pin_z");
    CDB_ATOM_NODE* shorter = atom(PIN, "pin_a");
    atom(PIN, "pin_no_reg");
    CDB_ATOM_NODE* logic = atom(LOGIC, "aaa_logic");
    CDB_ATOM_NODE* driver = atom(LOGIC, "drv");
    m_project->builder().set_bit(longer, 15);
    m_project->builder().set_bit(plain, 13);
    m_project->builder().set_bit(shorter, 14);
    longer->set_powers_up(true);
    m_project->builder().connect(driver, DB_DATA_OUT, 0, shorter, CLEAR, 0);
    m_project->builder().connect(driver, DB_DATA_OUT, 0, shorter, PRESET, 0);
    m_project->builder().connect(driver, DB_DATA_OUT, 0, longer, PRESET, 0);
    (void)logic;

    turn_on("CMP_PERIPH_REG");
    turn_on("CMP_TDC_IO", "on");
    zfit_run_regtest_dumps(facade());
    const std::vector<std::string> expected = {
        "ON",
        "Pin top|pin_a has peripheral register; power-up LOW; CLEAR; PRESET",
        "Pin top|pin_ab has peripheral register; power-up HIGH; PRESET",
        "Pin top|pin_z has peripheral register; power-up LOW",
    };
    EXPECT_EQ(lines_of("CMP_PERIPH_REG"), expected);
    EXPECT_EQ(lines_of("CMP_TDC_IO").size(), 1u) << "only the switch itself: \"on\" is not \"ON\"";

    tst_reset();
    tst_set_regtest_mode(true);
    turn_on("CMP_TDC_IO");
    zfit_run_regtest_dumps(facade());
    EXPECT_EQ(lines_of("CMP_TDC_IO").size(), 4u);
    EXPECT_TRUE(lines_of("CMP_PERIPH_REG").empty());
}

TEST_F(ZFIT_REGTEST_DUMPS_TEST, OnMustMatchExactly) {
    CDB_ATOM_NODE* pin = atom(PIN, "p");
    m_project->builder().set_bit(pin, 13);
    for (const char* value : {"on", "ON ", "ONE", ""}) {
        SCOPED_TRACE(value);
        tst_reset();
        tst_set_regtest_mode(true);
        turn_on("CMP_PERIPH_REG", value);
        zfit_run_regtest_dumps(facade());
        EXPECT_EQ(lines_of("CMP_PERIPH_REG").size(), 1u);
    }
}

TEST_F(ZFIT_REGTEST_DUMPS_TEST, ControlRows) {
    CDB_ATOM_NODE* reg = atom(REGISTER, "reg");
    CDB_ATOM_NODE* bare = atom(REGISTER, "bare");
    CDB_ATOM_NODE* clr = atom(LOGIC, "clr");
    CDB_ATOM_NODE* ena = atom(LOGIC, "ena");
    m_project->builder().connect(clr, DB_DATA_OUT, 0, reg, CLEAR, 0);
    m_project->builder().set_inverted(reg, CLEAR, 0);
    m_project->builder().connect(ena, DB_DATA_OUT, 0, reg, CLOCK_ENABLE, 0);
    reg->add_output_term(DB_REG_OUT, 0);
    (void)bare;

    turn_on("CMP_TEST_NOTPUSH_FITTER");
    zfit_run_regtest_dumps(facade());
    const std::vector<std::string> expected = {
        "ON",
        "Atom\t\tClear\t\tPreset\t\tAload\t\tClk_Enable",
        "bare\t\tNONE\t\tNONE\t\tNONE\t\tNONE",
        "reg\t\t!clr\t\tNONE\t\tNONE\t\tena",
    };
    std::vector<std::string> lines = lines_of("CMP_TEST_NOTPUSH_FITTER");
    EXPECT_EQ(lines, expected);
}

TEST_F(ZFIT_REGTEST_DUMPS_TEST, FastVioCountsLeftAndRightElementsAndSurvivesLoops) {
    CDB_ATOM_NODE* src = atom(LOGIC, "src");
    CDB_ATOM_NODE* dst = atom(LOGIC, "dst");
    CDB_ATOM_NODE* loop_dst = atom(LOGIC, "loop_dst");
    m_project->builder().connect(src, DB_DATA_OUT, 0, dst, DATA_IN, 0);
    m_project->builder().connect(src, DB_DATA_OUT, 0, loop_dst, DATA_IN, 0);

    CDB_RE_NETLIST_BUILDER re(*m_project->chip_entry().get_re_netlist());
    CDB_RE_NODE* src_re = re.add_node(1, 1, src);
    CDB_RE_NODE* dst_re = re.add_node(1, 2, dst);
    CDB_RE_NODE* loop_re = re.add_node(1, 3, loop_dst);
    re.input(dst_re, 0, DATA_IN);
    re.input(loop_re, 0, DATA_IN);
    // dst <- w1(7) <- w2(51) <- w3(52) <- w4(51) <- src: the first wire is not counted.
    CDB_RE_NODE* w1 = re.add_node(7, 11);
    CDB_RE_NODE* w2 = re.add_node(51, 12);
    CDB_RE_NODE* w3 = re.add_node(52, 13);
    CDB_RE_NODE* w4 = re.add_node(51, 14);
    re.connect_chain({src_re, w4, w3, w2, w1});
    re.connect(w1, dst_re, 0);
    // loop_dst <- l1 <- l2(52) <- l1 ...: a routing loop ends the walk.
    CDB_RE_NODE* l1 = re.add_node(7, 21);
    CDB_RE_NODE* l2 = re.add_node(52, 22);
    re.connect_chain({l1, l2}, true);
    re.connect(l1, loop_re, 0);

    turn_on("CMP_DUMP_FAST_VIO");
    zfit_run_regtest_dumps(facade());
    std::vector<std::string> lines = lines_of("CMP_DUMP_FAST_VIO");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "num_left: 2, num_right: 2 ");

    // An atom without a routing element stops the dump.
    atom(LOGIC, "unrouted");
    turn_on("CMP_DUMP_FAST_VIO"); // the result line replaced the switch
    EXPECT_INTERNAL_ERROR(zfit_run_regtest_dumps(facade()), "re_node != NULL", "ZFIT_LEGACY_FLOW");
}

TEST_F(ZFIT_REGTEST_DUMPS_TEST, FastVioWithoutLeftOrRightElements) {
    CDB_ATOM_NODE* a = atom(LOGIC, "a");
    CDB_RE_NETLIST_BUILDER re(*m_project->chip_entry().get_re_netlist());
    re.add_node(1, 1, a);
    turn_on("CMP_DUMP_FAST_VIO");
    zfit_run_regtest_dumps(facade());
    EXPECT_EQ(lines_of("CMP_DUMP_FAST_VIO").back(), "num_left: 0, num_right: 0 ");
}

TEST_F(ZFIT_REGTEST_DUMPS_TEST, ListOptionsInNodeOrder) {
    const ACF_VARIABLE_TYPE_ENUM var = ACF_VARIABLE_TYPE_ENUM(5);
    CDB_ATOM_NODE* second = atom(LOGIC, "z_second");
    CDB_ATOM_NODE* first = atom(LOGIC, "a_first");
    atom(LOGIC, "none");
    m_project->cap().set_string_option(var, "capv");
    const_cast<HDB_INSTANCE_NAME*>(second->get_instance_name())->set_string_option(var, "v2");
    const_cast<HDB_INSTANCE_NAME*>(first->get_instance_name())->set_string_option(var, "v1");
    CDB_ATOM_OTERM* out = second->add_output_term(DB_DATA_OUT, 0);
    HDB_INSTANCE_NAME* out_name = hdb_make_instance_name("top|z_second|q");
    out_name->set_string_option(var, "v3");
    out->set_instance_name(out_name);

    turn_on("CMP_LIST_OPTIONS", "ACF_VARIABLE_5");
    zfit_dump_list_options(facade());
    const std::vector<std::string> expected = {
        "ACF_VARIABLE_5",
        "ACF_VARIABLE_5",
        "capv CAPI",
        "v2 ATOM top|z_second",
        "v3 ATOM OTERMtop|z_second|q",
        "v1 ATOM top|a_first",
    };
    EXPECT_EQ(lines_of("CMP_LIST_OPTIONS"), expected);

    EXPECT_INTERNAL_ERROR(zfit_dump_list_options(nullptr), "facade != NULL", "ZFIT_LEGACY_FLOW");
}

TEST_F(ZFIT_REGTEST_DUMPS_TEST, ListOptionsOfAnOptionNobodyHolds) {
    atom(LOGIC, "a");
    turn_on("CMP_LIST_OPTIONS", "ACF_VARIABLE_6");
    zfit_dump_list_options(facade());
    EXPECT_EQ(lines_of("CMP_LIST_OPTIONS"), (std::vector<std::string>{"ACF_VARIABLE_6", "ACF_VARIABLE_6"}));
}

TEST_F(ZFIT_REGTEST_DUMPS_TEST, NameOrderChecksNames) {
    CDB_ATOM_NODE* named = atom(LOGIC, "a");
    CDB_ATOM_NODE* unnamed = m_project->builder().add_atom(LOGIC, "u");
    EXPECT_INTERNAL_ERROR(zfit_atom_name_less(named, unnamed), "rhs->get_instance_name() != 0",
                          "ZFIT_LEGACY_FLOW");
    EXPECT_INTERNAL_ERROR(zfit_atom_name_less(nullptr, named), "lhs != 0", "ZFIT_LEGACY_FLOW");
}

} // namespace
