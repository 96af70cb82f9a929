// The hard-block import on the SU10 die: the flow tracker, tie-offs, the block importer in both flow
// types, the listed flows with the UID atom map and the port-map recipes, the block-connection tracer
// over the chip entry's networks, and the debug dump.
#include "bsgi_block_import_export.h"
#include "bsgi_dbcm_proxy_export.h"
#include "bsgi_die_graph_export.h"
#include "bsgi_fixture.h"
#include "bsgi_flow_tracker_export.h"

#include "bsg_recipe_export.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "graphlib/zgl_forest.h"
#include "settingsfile/cfg_settings.h"

#include <list>
#include <string>
#include <vector>

namespace {

const char* const TAG = "BSGI";

// SU10's strobe block DQS_X0_Y0 (gid 1300, at (0, 0) without Z) holds the routed ports SEQ_HR_CLK_X[0]
// (1540), DQS_CLK_X[0] (1541) and DQS_ENABLE_IN (1548); the leveling block at (0, 1) (1330) the ports
// DELAY_CTRL_IN_1[0] (1420) and DELAY_CTRL_IN_2[0] (1422). The atoms 5 and 3 sit in the strobe block, atom
// 9 in the leveling block, atom 4 on an input buffer where no block-configuration instance is.
const char* const ATOMS = R"J(
    {"id": 5, "type": "CDB_ATOM_DQS_DELAY_CHAIN", "name": "delay", "hpath": "top|delay", "location": 1310,
     "element": 627, "settings": {"bool": {"490": false, "492": false}, "enum": {"209": 1}}},
    {"id": 3, "type": "CDB_ATOM_CLK_PHASE_SELECT", "name": "phase", "hpath": "top|phase", "location": 1320,
     "element": 834,
     "settings": {"int": {"324": 0}, "enum": {"90": 1}, "bool": {"234": false, "558": false}}},
    {"id": 9, "type": "CDB_ATOM_LEVELING_DELAY_CHAIN", "name": "lvl", "hpath": "top|lvl", "location": 1330,
     "element": 743},
    {"id": 4, "type": "CDB_ATOM_IO_IBUF", "name": "buf", "hpath": "top|buf", "location": 1101, "element": 599})J";

const char* const CONNECTIONS =
    R"J({"from": [5, 260, 0], "to": [9, 269, 0]}, {"from": [5, 260, 0], "to": [3, 3079, 0]})J";

const char* const MODEL = R"J("block_configuration": {"device": "su10",
    "intents": [
      {"type": "hssi_dqs",
       "attributes": [{"name": "dqs__mode", "kind": "custom", "default": "DQS__slow"},
                      {"name": "dqs__delay", "kind": "direct", "width": 4}],
       "ports": [{"name": "d[0]", "type": "input"}, {"name": "d[1]", "type": "input"},
                 {"name": "d[2]", "type": "input"}, {"name": "SEQ_HR_CLK_X[0]", "type": "output"},
                 {"name": "DQS_CLK_X[0]", "type": "output"}, {"name": "DQS_ENABLE_IN", "type": "input"},
                 {"name": "NOT_ROUTED", "type": "input"}]},
      {"type": "lvl", "ports": [{"name": "DELAY_CTRL_IN_1[0]", "type": "input"},
                                {"name": "DELAY_CTRL_IN_2[0]", "type": "input"}]},
      {"type": "hssi_io", "attributes": [{"name": "io__taps", "kind": "direct", "width": 3}]},
      {"type": "spare"},
      {"type": "la_lab", "attributes": [{"name": "odd-name", "kind": "custom", "default": "x"},
                                        {"name": "absent", "kind": "custom", "default": "y"}]}],
    "blocks": [
      {"path": "dqs_x0_y0", "type": "hssi_dqs", "location": [0, 0, -1],
       "symbols": {"dqs__mode": "DQS__fast"}, "bitvecs": {"dqs__delay": "1010"}},
      {"path": "lab_x7_y7", "type": "la_lab", "location": [7, 7, 0], "symbols": {"odd-name": "say \"hi\"\\"}},
      {"path": "lvl_x0_y1", "type": "lvl", "location": [0, 1, -1]},
      {"path": "io_x9_y1", "type": "hssi_io", "location": [9, 1, -1], "bitvecs": {"io__taps": "011"}},
      {"path": "spare_x6_y6", "type": "spare", "location": [6, 6, 0]}],
    "rpi": [{"uid": 1, "block": "dqs_x0_y0", "port": "d[1]", "mux": "m1", "signal": "s1", "bit": 1},
            {"uid": 2, "block": "dqs_x0_y0", "port": "NOT_ROUTED", "mux": "m2", "signal": "s2", "bit": 0},
            {"uid": 3, "block": "dqs_x0_y0", "port": "DQS_CLK_X[0]", "mux": "m3", "signal": "s3"},
            {"uid": 4, "block": "lvl_x0_y1", "port": "DELAY_CTRL_IN_1[0]", "mux": "m4", "signal": "s3"}],
    "port_map": [{"output": [5, 260, 0], "uid": 3}, {"input": [9, 269, 0], "uid": 4},
                 {"input": [3, 3079, 0], "uid": 1}]})J";

BSG_PORT* add_port(BSG_NODE* node, const std::string& name, int bus_index = 0,
                   BSG_END_POINT::DIRECTION direction = BSG_END_POINT::INPUT) {
    auto* port = new BSG_PORT(node, name, direction, bus_index, BSG_PORT::NO_CONNECT);
    node->add_port(port);
    return port;
}

std::string param(BSG_NODE* node, const std::string& name) {
    for (const auto& entry : node->get_parameters())
        if (entry.first == name)
            return entry.second;
    return "<none>";
}

class BsgiBlockImport : public BSGI_TEST {
protected:
    // The project with its block configuration model, opened for the importer.
    void open_model(bool fitted = true) {
        open(ATOMS, CONNECTIONS, fitted, MODEL);
        if (HasFatalFailure())
            return;
        bsgi_init_project();
    }
    void TearDown() override {
        m_dbcm.reset();
        BSGI_TEST::TearDown();
    }
    std::unique_ptr<BSGI_DBCM_PROXY> m_dbcm;
};

using BsgiFlowTracker = BSGI_TEST;

TEST_F(BsgiFlowTracker, ForcingChangesOnlyLaterFlowsAndFlowsListInByteOrder) {
    BSGI_FLOW_TRACKER& tracker = BSGI_FLOW_TRACKER::get_instance();
    tracker.add_flow("b");
    tracker.force_all_flows_to_bits();
    tracker.add_flow("a");
    tracker.add_flow("ab");
    tracker.add_flow("");
    EXPECT_EQ(tracker.get_flow_type("b"), "bcm");
    EXPECT_EQ(tracker.get_flow_type("a"), "bits");
    EXPECT_EQ(tracker.get_all_flows(), (std::vector<std::string>{"", "a", "ab", "b"}));
    EXPECT_INTERNAL_ERROR(tracker.add_flow("a"), "Flow a is already being tracked. Cannot add it again.",
                          TAG);
    EXPECT_INTERNAL_ERROR(tracker.get_flow_type("c"), "Flow c is not being tracked. Cannot get its type.",
                          TAG);
}

TEST(BsgiTieOff, TablesTieOpenPortsByExactNodeTypeAndMarkThoseThatMayNotShare) {
    BSG_NETLIST netlist;
    BSG_NODE* lab = netlist.create_node("lab");
    lab->set_node_type("la_lab");
    BSG_PORT* wired = add_port(lab, "labclka", 0);
    wired->connect_net("clk");
    BSG_PORT* open_clk = add_port(lab, "labclka", 1);
    BSG_PORT* frz = add_port(lab, "frzlogic");
    BSG_PORT* other = add_port(lab, "not_in_table");
    BSG_RECIPE recipe;
    BSGI_TIE_OFF_MANAGER tie_offs;
    tie_offs.tie_off_block(lab, &recipe);
    EXPECT_EQ(wired->get_connection_type(), BSG_PORT::SIGNAL);
    EXPECT_EQ(open_clk->get_connection_type(), BSG_PORT::VCC);
    EXPECT_FALSE(open_clk->get_properties()->has_int_key("needs_separate_net"));
    EXPECT_EQ(frz->get_connection_type(), BSG_PORT::GND);
    EXPECT_EQ(frz->get_properties()->get_int("needs_separate_net"), 1);
    EXPECT_EQ(other->get_connection_type(), BSG_PORT::NO_CONNECT);
    EXPECT_EQ(recipe.size(), 0u);
    // A port marked already stops a second non-sharing entry.
    EXPECT_INTERNAL_ERROR(tie_offs.tie_off_block(lab, &recipe),
                          "!ports[i]->get_properties()->has_int_key(\"needs_separate_net\")", TAG);

    // Only the HSSI rule matches part of a type.
    BSG_NODE* dsp = netlist.create_node("dsp");
    dsp->set_node_type("ds_dsp_wide");
    BSG_PORT* leim = add_port(dsp, "leim");
    tie_offs.tie_off_block(dsp, &recipe);
    EXPECT_EQ(leim->get_connection_type(), BSG_PORT::NO_CONNECT);
    BSG_NODE* hssi = netlist.create_node("hssi");
    hssi->set_node_type("my_hssi_block");
    BSG_PORT* csrin = add_port(hssi, "csrin");
    // The table applies; the routed inputs need the open project's device proxy.
    EXPECT_INTERNAL_ERROR(tie_offs.tie_off_block(hssi, &recipe), "s_instance", TAG);
    EXPECT_EQ(csrin->get_connection_type(), BSG_PORT::GND);
}

TEST_F(BsgiBlockImport, AttributeFlowMakesPortsInversionsQuotedAttributesAndTheWrapperType) {
    open_model();
    ASSERT_FALSE(HasFatalFailure());
    BSGI_FLOW_TRACKER::get_instance().add_flow("hssi_dqs");
    m_dbcm = std::make_unique<BSGI_DBCM_PROXY>();
    BSGI_DBCM_ICD_BLOCK_IMPORTER importer;
    BSG_RECIPE recipe;
    BSG_NODE* node = importer.import_block("dqs_x0_y0", &m_netlist, &recipe);
    ASSERT_NE(node, nullptr);
    for (int i = 0; i < 3; ++i) {
        BSG_PORT* d = node->lookup_port("d", i);
        ASSERT_NE(d, nullptr) << i;
        EXPECT_EQ(d->get_connection_type(), BSG_PORT::NO_CONNECT);
        EXPECT_EQ(d->get_direction(), BSG_END_POINT::INPUT);
    }
    EXPECT_EQ(param(node, "P_DQS__MODE"), "\"DQS__fast\"");
    EXPECT_EQ(param(node, "P_DQS__DELAY"), "4'b1010");
    // Names keep identifier characters only; symbol texts are escaped; an attribute the block lacks
    // gives no parameter.
    BSGI_FLOW_TRACKER::get_instance().add_flow("la_lab");
    BSG_NODE* lab = importer.import_block("lab_x7_y7", &m_netlist, &recipe);
    EXPECT_EQ(param(lab, "P_ODD_NAME"), "\"say \\\"hi\\\"\\\\\"");
    EXPECT_EQ(param(lab, "P_ABSENT"), "<none>");
    EXPECT_EQ(recipe.to_string(), "INVERT_PORT_OP dqs_x0_y0:d[1]\n"
                                  "CHANGE_NODE_TYPE_OP hssi_dqs:dqs_x0_y0 --> hssi_dqs_sw_wrapper\n"
                                  "CHANGE_NODE_TYPE_OP la_lab:lab_x7_y7 --> la_lab_sw_wrapper\n");
    // The same UID again is the same node, with nothing added.
    EXPECT_EQ(importer.import_block("dqs_x0_y0", &m_netlist, &recipe), node);
    EXPECT_EQ(recipe.size(), 3u);
    EXPECT_EQ(node->get_ports().size(), 7u);
    // A UID whose name a node holds already.
    m_netlist.create_node("lvl_x0_y1");
    EXPECT_INTERNAL_ERROR(importer.import_block("lvl_x0_y1", &m_netlist, &recipe),
                          "netlist->lookup_node(uid) == NULL", TAG);
}

TEST_F(BsgiBlockImport, BitsFlowWritesFramesOrAChainAndNothingForNoBits) {
    open_model();
    ASSERT_FALSE(HasFatalFailure());
    // The model leaves attributes out; the assembler fills them with their defaults.
    cfg_set_value("asm2_populate_missing_attributes", "on");
    BSGI_FLOW_TRACKER& tracker = BSGI_FLOW_TRACKER::get_instance();
    tracker.force_all_flows_to_bits();
    for (const char* flow : {"hssi_dqs", "hssi_io", "spare"})
        tracker.add_flow(flow);
    m_dbcm = std::make_unique<BSGI_DBCM_PROXY>();
    BSGI_DBCM_ICD_BLOCK_IMPORTER importer;
    BSG_RECIPE recipe;
    BSG_NODE* dqs = importer.import_block("dqs_x0_y0", &m_netlist, &recipe);
    EXPECT_EQ(param(dqs, "CRAM_DATA0"), "4'b1001");
    EXPECT_EQ(param(dqs, "CRAM_DATA1"), "4'b1x10");
    EXPECT_EQ(param(dqs, "P_DQS__MODE"), "<none>");
    BSG_NODE* io = importer.import_block("io_x9_y1", &m_netlist, &recipe);
    EXPECT_EQ(param(io, "CFF"), "5'b110x0");
    // A block type without bits gets no parameter at all (a "0'b" value is not Verilog).
    BSG_NODE* spare = importer.import_block("spare_x6_y6", &m_netlist, &recipe);
    EXPECT_TRUE(spare->get_parameters().empty());
    EXPECT_NE(recipe.to_string().find("CHANGE_NODE_TYPE_OP hssi_dqs:dqs_x0_y0 --> hssi_dqs_bit_wrapper\n"),
              std::string::npos);
}

// The library keeps no state of one project into the next: a second project in the process, on a device
// made anew, gets its own assembler context and network index.
TEST_F(BsgiBlockImport, ASecondProjectInOneProcessIsReadAfresh) {
    cfg_set_value("asm2_populate_missing_attributes", "on");
    BSGI_FLOW_TRACKER& tracker = BSGI_FLOW_TRACKER::get_instance();
    tracker.force_all_flows_to_bits();
    tracker.add_flow("hssi_dqs");
    for (int run = 0; run < 2; ++run) {
        open_model();
        ASSERT_FALSE(HasFatalFailure());
        {
            BSGI_DBCM_PROXY proxy;
            BSG_NETLIST netlist;
            BSGI_DBCM_ICD_BLOCK_IMPORTER importer;
            BSG_RECIPE recipe;
            EXPECT_EQ(param(importer.import_block("dqs_x0_y0", &netlist, &recipe), "CRAM_DATA0"), "4'b1001")
                << run;
            EXPECT_EQ(get_re_network_proxy().get_network(DKRN_GRAPH_FCD), nullptr);
        }
        bsgi_unload_project();
        HDB_NAME_MGR::uninit();
        m_project.reset();
        DMGR_UTILITY::destroy_device();
    }
}

TEST_F(BsgiBlockImport, ListedFlowsPrintEachBlockAndFeedItsAtomsInIdOrder) {
    open_model();
    ASSERT_FALSE(HasFatalFailure());
    bsgi_import_atom_netlist(&m_netlist);
    BSGI_FLOW_TRACKER::get_instance().add_flow("hssi_dqs");
    testing::internal::CaptureStdout();
    bsgi_run_listed_flows(&m_netlist);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("BLOCK_IMPORT: dqs_x0_y0 3 5 \n"), 0u) << out;
    EXPECT_LT(out.find("DELETE_NODE_OP clk_phase_select:top:phase"),
              out.find("DELETE_NODE_OP dqs_delay_chain"));
    EXPECT_NE(out.find("SIMPLE_PORT_MAP top:delay:dqsbusout[0] --> dqs_x0_y0:DQS_CLK_X[0]\n"),
              std::string::npos);
    EXPECT_NE(out.find("SIMPLE_PORT_MAP top:phase:clkin[0] --> dqs_x0_y0:d[1]\n"), std::string::npos);
    EXPECT_NE(out.find("FCD_IMPORT: dqs_x0_y0\n"), std::string::npos);
    EXPECT_EQ(m_netlist.get_recipe_vector()->size(), 2u);
    BSG_NODE* block = m_netlist.lookup_node("dqs_x0_y0");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->get_properties()->get_string("atom_3"),
              "clk_phase_select top:phase CLKPHASESELECT_X0_Y0_N0");
    m_netlist.commit_recipes_to_netlist();
    EXPECT_EQ(m_netlist.lookup_node("top:delay"), nullptr);
    EXPECT_EQ(block->get_node_type(), "hssi_dqs_sw_wrapper");
    EXPECT_EQ(block->lookup_port("d", 1)->get_connection_type(), BSG_PORT::INVERTED_SIGNAL);
    EXPECT_EQ(block->lookup_port("d", 1)->get_net(), block->lookup_port("DQS_CLK_X", 0)->get_net());
    // The buffer at a place without a block-configuration instance stays an atom node.
    EXPECT_NE(m_netlist.lookup_node("top:buf"), nullptr);

    BSGI_FLOW_TRACKER::get_instance().add_flow("nosuch");
    BSG_NETLIST again;
    bsgi_import_atom_netlist(&again);
    testing::internal::CaptureStdout();
    EXPECT_INTERNAL_ERROR(bsgi_run_listed_flows(&again), "nosuch is not a valid block type in DBCM", TAG);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(BSGI_DBCM_PROXY::s_instance, nullptr);
}

TEST_F(BsgiBlockImport, WithoutBlockConfigurationDataTheFlowsDoNothing) {
    open_model(false);
    ASSERT_FALSE(HasFatalFailure());
    bsgi_import_atom_netlist(&m_netlist);
    BSGI_FLOW_TRACKER::get_instance().add_flow("hssi_dqs");
    const std::size_t nodes = m_netlist.get_nodes().size();
    testing::internal::CaptureStdout();
    bsgi_run_listed_flows(&m_netlist);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(m_netlist.get_recipe_vector()->size(), 0u);
    EXPECT_EQ(m_netlist.get_nodes().size(), nodes);
}

TEST_F(BsgiBlockImport, TheTracerFollowsFcdThenBlcFromTheSecondStepAndTheDumpPrintsPorts) {
    open_model();
    ASSERT_FALSE(HasFatalFailure());
    CDB_CHIP_DB_ENTRY* chip = BSGI_COMPILER_PROXY::get_instance()->get_chip_db_entry();
    ZGL::FOREST fcd, blc, crf;
    fcd.add_child(fcd.add_root(ZGL::UID32(1541)), ZGL::UID32(1420));
    fcd.add_free(ZGL::UID32(1540));
    blc.add_child(blc.add_root(ZGL::UID32(1420)), ZGL::UID32(1422));
    blc.add_child(blc.add_root(ZGL::UID32(1541)), ZGL::UID32(1548));
    crf.add_root(ZGL::UID32(1422));
    chip->set_fcd_re_network(&fcd);
    chip->set_blc_re_network(&blc);
    chip->set_crf_re_network(&crf);
    {
        m_dbcm = std::make_unique<BSGI_DBCM_PROXY>();
        EXPECT_EQ(get_re_network_proxy().get_network_index(DKRN_GRAPH_FCD, 1540), 0xFFFFFFFFu); // free entry
        const BSGI_FCD_RE_NETWORK_TRACER trace{BSGI_ICD_INSTANCE_PORT(1541)};
        EXPECT_EQ(trace.m_visited_gids, (std::set<ulong32>{1420, 1422, 1541}));
        EXPECT_EQ(trace.m_crf_gids, (std::set<ulong32>{1422}));
        EXPECT_EQ(trace.m_block_names, (std::set<std::string>{"dqs_x0_y0", "lvl_x0_y1"}));
        // A start that is not a block-connection port reaches nothing.
        BSGI_FCD_RE_NETWORK_TRACER empty{BSGI_ICD_INSTANCE_PORT(1548)};
        empty.m_visited_gids.clear();
        empty.m_block_names.clear();
        empty.trace(1000, false);
        EXPECT_TRUE(empty.m_visited_gids.empty() && empty.m_block_names.empty());
        // Other networks are read afresh.
        ZGL::FOREST none;
        chip->set_fcd_re_network(&none);
        const BSGI_FCD_RE_NETWORK_TRACER alone{BSGI_ICD_INSTANCE_PORT(1541)};
        EXPECT_EQ(alone.m_visited_gids, (std::set<ulong32>{1541}));
        chip->set_fcd_re_network(nullptr);
        chip->set_blc_re_network(nullptr);
        chip->set_crf_re_network(nullptr);
        m_dbcm.reset();
    }
    std::list<const char*> names{"dqs_x0_y0"};
    testing::internal::CaptureStdout();
    bsgi_dump_dkrn_fcd_block_info(&names);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(
        out.find("DKRN_DUMP: found INPUT DQS_CLK_X[0]\nDKRN_DUMP: DQS_CLK_X[0] num_fanout=0 num_fanin=0\n"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("DKRN_DUMP: top level port not found NOT_ROUTED\n"), std::string::npos);
    EXPECT_EQ(BSGI_DBCM_PROXY::s_instance, nullptr);
    std::list<const char*> no_names;
    testing::internal::CaptureStdout();
    bsgi_dump_dkrn_fcd_block_info(&no_names);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

} // namespace
