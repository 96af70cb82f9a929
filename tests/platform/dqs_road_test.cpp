// What the strobe road needs of the stand-ins: the DQS logic blocks, DLLs and leveling delay chains of the
// sample's device with the block-connection names of the routing between them, the strobe atoms placed on
// their elements, and their delay-control connections routed through the die's paths, which a saved fitted
// project keeps.
#include "zen_test.h"

#include "compframe_fixture.h"
#include "fitted_project_fixture.h"

#include "atomnet/cdb_atom_io_kinds.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_term.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_save.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "diegraph/dkrn_die_info.h"
#include "placeengine/fmain_placer.h"
#include "routenet/cdb_re_netlist.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using JSON = nlohmann::json;
using DqsRoadTest = zen_test::STANDIN_TEST;

const char* const PART = "SU10F256C7";

JSON atom(int id, CDB_ATOM_IO_KIND kind, const std::string& name) {
    return {{"id", id}, {"type", cdb_atom_io_kind_type(kind)}, {"name", name}, {"hpath", "top|" + name}};
}

// A DLL driving the single delay-control input of a DQS delay chain and the first of a leveling delay
// chain, two clock-phase selects, and an LVDS transmitter driving a receiver; `locations` assigns atoms by
// name.
JSON strobe_project(const std::vector<std::pair<std::string, std::string>>& locations) {
    JSON p = {{"format", 1},
              {"revision", "t"},
              {"chip", {{"name", "t"}, {"family", "Sundra V"}, {"device", PART}}},
              {"atoms", JSON::array()},
              {"connections", JSON::array()}};
    p["atoms"].push_back(
        {{"id", 1}, {"type", "CDB_ATOM_SUNDRAV_DLL"}, {"name", "dll"}, {"hpath", "top|dll"}});
    // A delay chain holds what the strobe groups read of it.
    JSON chain = atom(2, CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN, "dqs_delay");
    chain["settings"] = {{"bool", {{"490", false}, {"492", false}}}, {"enum", {{"209", 1}}}};
    p["atoms"].push_back(chain);
    p["atoms"].push_back(atom(3, CDB_ATOM_IO_KIND_LEVELING_DELAY_CHAIN, "leveling"));
    // A clock-phase select holds the settings the groups of every select site read.
    for (int id : {4, 5}) {
        JSON select = atom(id, CDB_ATOM_IO_KIND_CLK_PHASE_SELECT, id == 4 ? "cps0" : "cps1");
        select["settings"] = {
            {"int", {{"324", 0}}}, {"enum", {{"90", 1}}}, {"bool", {{"234", false}, {"558", false}}}};
        p["atoms"].push_back(select);
    }
    p["atoms"].push_back(
        {{"id", 6}, {"type", "CDB_ATOM_SUNDRAV_LVDS_RX"}, {"name", "rx"}, {"hpath", "top|rx"}});
    p["atoms"].push_back(
        {{"id", 7}, {"type", "CDB_ATOM_SUNDRAV_LVDS_TX"}, {"name", "tx"}, {"hpath", "top|tx"}});
    p["connections"].push_back({{"from", {1, 251, 0}}, {"to", {2, 74, 0}}});
    p["connections"].push_back({{"from", {1, 251, 0}}, {"to", {3, 269, 0}}});
    p["connections"].push_back({{"from", {3, 384, 0}}, {"to", {4, 3079, 0}}});
    p["connections"].push_back({{"from", {7, "DB_DATA_OUT", 0}}, {"to", {6, "DB_DATA_IN", 0}}});
    p["instances"] = JSON::array();
    for (const auto& location : locations)
        p["instances"].push_back(
            {{"path", "top|" + location.first},
             {"options", {{{"var", "LOCATION"}, {"kind", "location"}, {"value", location.second}}}}});
    return p;
}

TEST_F(DqsRoadTest, TheSampleDeviceNestsItsStrobeLogicInDqsBlocksAndNamesTheDllRouting) {
    ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string(PART)));
    const DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
    struct KIND {
        int element;
        ulong32 count;
        ulong32 first_gid;
        ulong32 container; // of the first instance
    };
    for (const KIND& k :
         {KIND{835, 2, 1300, DEV_ILLEGAL_GLOBAL_ID}, KIND{627, 2, 1310, 1300}, KIND{834, 9, 1320, 1300},
          KIND{743, 2, 1330, DEV_ILLEGAL_GLOBAL_ID}, KIND{1675, 2, 1335, DEV_ILLEGAL_GLOBAL_ID},
          KIND{625, 2, 1340, DEV_ILLEGAL_GLOBAL_ID}, KIND{1112, 2, 1600, DEV_ILLEGAL_GLOBAL_ID},
          KIND{1113, 2, 1610, 1600}, KIND{1114, 2, 1620, 1600}}) {
        SCOPED_TRACE(k.element);
        EXPECT_EQ(die->get_number_of_elements(k.element), k.count);
        EXPECT_EQ(die->get_global_id(k.element, 0), k.first_gid);
        EXPECT_EQ(die->get_container(k.first_gid), k.container);
    }
    // The second DQS block's parts.
    EXPECT_EQ(die->get_container(1311), 1301u);
    EXPECT_EQ(die->get_container(1323), 1301u);
    EXPECT_EQ(die->get_string_data(1322, 1), "ADDR_SELECT");
    EXPECT_EQ(die->get_string_data(1323, 1), "DQS_SELECT");
    // The SERDES blocks' names, which pick the load-enable clock select's instance.
    EXPECT_EQ(die->get_string_data(1600, 1), "dpab");
    EXPECT_EQ(die->get_string_data(1601, 1), "dpac");
    EXPECT_EQ(die->get_container(1621), 1601u);

    // Each DLL reaches the delay-control inputs of both DQS blocks and both leveling chains: its own
    // side's through the first DLL input, the other side's through the second. The clock-phase selects
    // of DQS block 0 reach the SERDES clock inputs through the named clock taps.
    struct PATH {
        ulong32 source, sink;
        int input;
        ulong32 named;
        const char* name;
        int output = 251;
        int line = 772;
    };
    const DKRN_ROUTE_INFO* route = const_cast<DEV_DIE_INFO*>(die)->get_krn_die_info()->get_route_info();
    for (const PATH& p :
         {PATH{1340, 1310, 74, 1400, "CTL_DLL1[0]"}, PATH{1340, 1311, 74, 1401, "CTL_DLL2[1]"},
          PATH{1341, 1310, 74, 1402, "CTL_DLL2[0]"}, PATH{1341, 1331, 269, 1423, "DELAY_CTRL_IN_1[1]"},
          PATH{1340, 1331, 269, 1421, "DELAY_CTRL_IN_2[1]"},
          PATH{1320, 1610, 3378, 1540, "SEQ_HR_CLK_X[0]", 22, 1115},
          PATH{1321, 1610, 3367, 1541, "DQS_CLK_X[0]", 22, 1115},
          PATH{1320, 1621, 3372, 1542, "DQ_CLK_X[0]", 22, 1115},
          PATH{1321, 1621, 3366, 1543, "DQS_2X_CLK_X[0]", 22, 1115}}) {
        SCOPED_TRACE(p.name);
        const std::vector<ulong32>* through =
            die->get_routing_path(p.source, p.output, 0, p.sink, p.input, 0);
        ASSERT_NE(through, nullptr);
        ASSERT_EQ(through->size(), 2u);
        EXPECT_EQ(through->front(), p.named);
        EXPECT_EQ(static_cast<int>(die->get_element_enum(through->back())), p.line);
        DEV_ELEMENT_ENUM block = DEV_ELEMENT_INVALID;
        std::string direction, name;
        DEV_LOCATION loc;
        ASSERT_TRUE(die->get_location(p.named, loc));
        ASSERT_TRUE(route->get_blc_identifiers(die->get_element_enum(p.named),
                                               static_cast<ulong32>(loc[DEV_LOCATION_INDEX]), &block,
                                               &direction, &name));
        EXPECT_EQ(name, p.name);
    }
    // No path from a DLL's other output, nor to another input.
    EXPECT_EQ(die->get_routing_path(1340, 252, 0, 1310, 74, 0), nullptr);
    EXPECT_EQ(die->get_routing_path(1340, 251, 0, 1310, 269, 0), nullptr);
    DMGR_UTILITY::destroy_device();
}

TEST_F(DqsRoadTest, StrobeAtomsArePlacedOnTheirElementsAndTheDllRoutedThroughTheDiesPath) {
    TEMP_FOLDER folder("dqs_road_place");
    // The delay chain and a clock-phase select assigned to the second DQS block, the transmitter to the
    // second SERDES block, the rest in die order.
    const JSON spec = strobe_project({{"dqs_delay", "DQSDELAYCHAIN_X9_Y0_N1"},
                                      {"cps0", "CLKPHASESELECT_X9_Y0_N3"},
                                      {"tx", "LVDSTX_X0_Y2_N12"}});
    std::ofstream(folder.path() + "/project.json") << spec.dump();
    // The fitted project as the assembler reads it.
    std::unique_ptr<CMP_PROJECT> fitted = fit_and_reopen(folder.path());
    ASSERT_NE(fitted, nullptr);
    const CDB_ATOM_NETLIST& atoms = *fitted->get_atom_netlist();
    struct PLACE {
        const char* name;
        ulong32 gid;
        int element;
    };
    for (const PLACE& p : {PLACE{"dll", 1340, 625}, PLACE{"dqs_delay", 1311, 627},
                           PLACE{"leveling", 1330, 743}, PLACE{"cps0", 1323, 834}, PLACE{"cps1", 1320, 834},
                           PLACE{"rx", 1610, 1113}, PLACE{"tx", 1621, 1114}}) {
        SCOPED_TRACE(p.name);
        const CDB_ATOM_NODE* a = atoms.find_node_by_name(p.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->get_location_index(), p.gid);
        EXPECT_EQ(static_cast<int>(a->get_location_element()), p.element);
    }
    // DLL 0 -> DQS block 1 through its second DLL input; DLL 0 -> leveling chain 0 through the first.
    const CDB_ATOM_NODE* dll = atoms.find_node_by_name("dll");
    struct SINK {
        const char* name;
        int input;
        std::vector<ulong32> upstream; // the routing elements from the input back to the DLL
    };
    for (const SINK& s : {SINK{"dqs_delay", 74, {1411, 1401}}, SINK{"leveling", 269, {1430, 1420}}}) {
        SCOPED_TRACE(s.name);
        const CDB_ATOM_ITERM* iterm =
            atoms.find_node_by_name(s.name)->get_input_term_by_type(DB_INPUT_PORT_TYPE(s.input), 0);
        ASSERT_NE(iterm, nullptr);
        const CDB_RE_OBJECT* re = iterm->get_equivalent_re_iterm();
        for (ulong32 gid : s.upstream) {
            ASSERT_NE(re->get_source(), nullptr);
            const CDB_RE_NODE* node = re->get_source()->get_my_node();
            EXPECT_EQ(node->get_global_id(), gid);
            EXPECT_EQ(node->get_atom(), nullptr);
            re = node->get_single_iterm();
            ASSERT_NE(re, nullptr);
        }
        ASSERT_NE(re->get_source(), nullptr);
        EXPECT_EQ(re->get_source()->get_my_node()->get_atom(), dll);
    }
    // A connection the die gives no path is linked directly.
    const CDB_RE_OBJECT* cps_input = atoms.find_node_by_name("cps0")
                                         ->get_input_term_by_type(DB_INPUT_PORT_TYPE(3079), 0)
                                         ->get_equivalent_re_iterm();
    ASSERT_NE(cps_input->get_source(), nullptr);
    EXPECT_EQ(cps_input->get_source()->get_my_node()->get_atom(), atoms.find_node_by_name("leveling"));
    DMGR_UTILITY::destroy_device();
}

// Velmor V's VL40: the strobe of DQS block 0 reaches its DDIO input registers over a bus-mode element
// (element 378) and a bus multiplexer (383) whose routing types (305, 310) are not their element kinds;
// the fitted project keeps the routing types the die gives.
TEST_F(DqsRoadTest, RoutingElementsOfTheStrobesBusTakeTheRoutingTypesTheDieGivesThem) {
    TEMP_FOLDER folder("dqs_road_bus_types");
    JSON spec = {{"format", 1},
                 {"revision", "t"},
                 {"chip", {{"name", "t"}, {"family", "Velmor V"}, {"device", "VL40F256C6"}}},
                 {"atoms", JSON::array()},
                 {"connections", {{{"from", {1, 260, 0}}, {"to", {2, 7, 0}}}}}};
    JSON chain = atom(1, CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN, "dqs_delay");
    chain["settings"] = {{"int", {{"324", 0}}}, {"bool", {{"234", false}, {"490", false}, {"413", false}}}};
    spec["atoms"].push_back(chain);
    spec["atoms"].push_back({{"id", 2},
                             {"type", "CDB_ATOM_DDIO_IN"},
                             {"name", "capture"},
                             {"hpath", "top|capture"},
                             {"location", 1530},
                             {"element", 606}});
    spec["instances"] = {
        {{"path", "top|dqs_delay"},
         {"options", {{{"var", "LOCATION"}, {"kind", "location"}, {"value", "DQSDELAYCHAIN_X0_Y0_N0"}}}}}};
    std::ofstream(folder.path() + "/project.json") << spec.dump();
    std::unique_ptr<CMP_PROJECT> fitted = fit_and_reopen(folder.path());
    ASSERT_NE(fitted, nullptr);
    const DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
    EXPECT_EQ(die->get_routing_type(1504), 305);
    EXPECT_EQ(static_cast<int>(die->get_element_enum(1504)), 378);
    EXPECT_EQ(die->get_routing_type(1503), 302);
    // From the capture register's clock back to the strobe: (gid, routing type).
    const std::vector<std::pair<ulong32, int>> upstream = {{1506, 775}, {1505, 310}, {1504, 305}, {1503, 302},
                                                           {1502, 775}, {1501, 773}, {1500, 756}};
    const CDB_ATOM_NETLIST& atoms = *fitted->get_atom_netlist();
    const CDB_RE_OBJECT* re = atoms.find_node_by_name("capture")
                                  ->get_input_term_by_type(DB_INPUT_PORT_TYPE(7), 0)
                                  ->get_equivalent_re_iterm();
    for (const auto& step : upstream) {
        SCOPED_TRACE(step.first);
        ASSERT_NE(re->get_source(), nullptr);
        const CDB_RE_NODE* node = re->get_source()->get_my_node();
        EXPECT_EQ(node->get_global_id(), step.first);
        EXPECT_EQ(static_cast<int>(node->get_re_type()), step.second);
        re = node->get_single_iterm();
        ASSERT_NE(re, nullptr);
    }
    ASSERT_NE(re->get_source(), nullptr);
    EXPECT_EQ(re->get_source()->get_my_node()->get_atom(), atoms.find_node_by_name("dqs_delay"));
    DMGR_UTILITY::destroy_device();
}

TEST_F(DqsRoadTest, AStrobeAtomAssignedOutsideItsElementIsRefused) {
    TEMP_FOLDER folder("dqs_road_refuse");
    // A DLL's place is no delay chain's.
    const JSON spec = strobe_project({{"dqs_delay", "DLL_X0_Y5_N0"}});
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_text(spec.dump(), "", folder.path(), &error);
    ASSERT_NE(project, nullptr) << error;
    ASSERT_TRUE(DMGR_UTILITY::create_device(project->get_assigned_part()));
    EXPECT_FALSE(fmain_start(project->get_facade()));
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].id, FMAIN_MSG_NO_SUCH_LOCATION);
    EXPECT_EQ(
        posts[0].text,
        "Can't place top|dqs_delay at location DLL_X0_Y5_N0 -- part SU10F256C7 has no such location for it");
    DMGR_UTILITY::destroy_device();
}

} // namespace
