#include "zen_test.h"

#include "devicebase/dev_database.h"
#include "devicebase/dev_device_data.h"
#include "diegraph/dkrn_die_info.h"

#include <vector>

namespace {

class DiegraphTest : public zen_test::STANDIN_TEST {};

constexpr ulong32 NONE = DEV_ILLEGAL_GLOBAL_ID;
constexpr std::uint32_t NO_NODE = 0xFFFFFFFFu;

DEV_GID_RECORD& place(DEV_DEVICE_DATA& d, ulong32 gid, int element, int x, int y, int z, int index = 0) {
    DEV_GID_RECORD& record = *d.add_gid(gid, static_cast<DEV_ELEMENT_ENUM>(element));
    record.location.set_location(DEV_LOCATION_X, x);
    record.location.set_location(DEV_LOCATION_Y, y);
    record.location.set_location(DEV_LOCATION_Z, z);
    record.location.set_location(DEV_LOCATION_INDEX, index);
    return record;
}

// A block of kind 50 at (2, 3, 0) with an input port (kind 70, index 0, "d[0]") and an output port
// (kind 71, index 1, plain "q"); a second block of kind 50 inside it; a line driving the input.
void small_die(DEV_DEVICE_DATA& d) {
    place(d, 10, 50, 2, 3, 0);
    place(d, 11, 70, 2, 3, 0, 0).container = 10;
    place(d, 12, 71, 2, 3, 0, 1).container = 10;
    place(d, 13, 50, 4, 3, 0).container = 10;
    place(d, 14, 70, 4, 3, 0, 0).container = 13;
    place(d, 20, 80, 1, 3, 0).fanouts = {11, 12};
    d.m_blc.push_back(DEV_BLC_RECORD{static_cast<DEV_ELEMENT_ENUM>(70), 0, static_cast<DEV_ELEMENT_ENUM>(50),
                                     "input", "d[0]"});
    d.m_blc.push_back(DEV_BLC_RECORD{static_cast<DEV_ELEMENT_ENUM>(71), 1, static_cast<DEV_ELEMENT_ENUM>(50),
                                     "output", "q"});
}

TEST_F(DiegraphTest, BlockConnectionPortsNameTheTopLevelBlockThatOwnsThem) {
    DEV_DEVICE_DATA d(DEV_DEVICE_INVALID, DEV_FAMILY_INVALID, "die");
    small_die(d);
    DKRN_DIE_INFO die(d);
    const DKRN_ROUTE_INFO& route = *die.get_route_info();
    const DKRN_PLACE_INFO& places = *die.get_place_info();
    EXPECT_EQ(places.get_block_list().size(), 6u);
    EXPECT_EQ(places.get_global_id(static_cast<DEV_ELEMENT_ENUM>(50), 2, 3, 0), 10u);
    EXPECT_EQ(places.get_global_id(static_cast<DEV_ELEMENT_ENUM>(50), 2, 3, 1), NONE);

    EXPECT_TRUE(route.is_top_level_blc_port(11));
    EXPECT_TRUE(route.is_top_level_blc_port(12));
    EXPECT_FALSE(route.is_top_level_blc_port(14)); // its block is contained
    EXPECT_FALSE(route.is_top_level_blc_port(20)); // no identifiers
    EXPECT_EQ(route.get_block_icd_port_gid(10, BLC_PORT_TYPE_INPUT, "d[0]"), 11u);
    EXPECT_EQ(route.get_block_icd_port_gid(10, BLC_PORT_TYPE_OUTPUT, "q"), 12u);
    EXPECT_EQ(route.get_block_icd_port_gid(10, BLC_PORT_TYPE_OUTPUT, "d[0]"), NONE);
    EXPECT_EQ(route.get_block_icd_port_gid(NONE, BLC_PORT_TYPE_INPUT, "d[0]"), NONE);

    const DKRN_ROUTE_ELEMENT* re = route.get_route_element(12);
    ASSERT_NE(re, nullptr);
    EXPECT_EQ(re->get_x(), 2);
    EXPECT_EQ(re->get_y(), 3);
    EXPECT_EQ(re->get_z(), 0);
    EXPECT_EQ(re->get_index(), 1u);
    EXPECT_EQ(re->get_element_enum(), 71);
    EXPECT_EQ(route.get_route_element(99), nullptr);
    DEV_ELEMENT_ENUM block = DEV_ELEMENT_INVALID;
    BLC_PORT_TYPE type = BLC_PORT_TYPE_INVALID;
    std::string name;
    EXPECT_TRUE(route.get_blc_identifiers(re->get_element_enum(), re->get_index(), &block, &type, &name));
    EXPECT_EQ(block, 50);
    EXPECT_EQ(type, BLC_PORT_TYPE_OUTPUT);
    EXPECT_EQ(name, "q");
}

TEST_F(DiegraphTest, RouteGraphsFollowTheDiesFanOutsAndListedNodes) {
    DEV_DEVICE_DATA d(DEV_DEVICE_INVALID, DEV_FAMILY_INVALID, "die");
    small_die(d);
    // A CRF graph of the line and the output; a listed whole-graph node 11 for gid 20 takes uid 11 from
    // gid 11, which then has no node of that graph.
    d.m_routing_assembly.graph_nodes = {{2, 5, 20}, {2, 6, 12}, {0, 11, 20}};
    DKRN_DIE_INFO die(d);
    DKRN_ROUTE_INFO& route = *die.get_route_info();

    const DKRN_ROUTE_NODE* line = route.get_route_graph(DKRN_GRAPH_ROUTING)->get_node(ZGL::UID32(20));
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->get_out_edges().size(), 2u);
    EXPECT_EQ(line->get_out_edges()[0].get_target().value(), 11u);
    EXPECT_EQ(route.get_top_level_graph_from_edge(20, 12), DKRN_GRAPH_ROUTING);

    ASSERT_TRUE(route.load_data());
    EXPECT_EQ(route.get_node_id(DKRN_GRAPH_ROUTING, 20).value(), 11u);
    EXPECT_EQ(route.get_node_id(DKRN_GRAPH_ROUTING, 11).value(), NO_NODE);
    EXPECT_EQ(route.get_global_id(DKRN_GRAPH_ROUTING, ZGL::UID32(11)), 20u);
    EXPECT_EQ(route.get_global_id(DKRN_GRAPH_ROUTING, ZGL::UID32(20)), NONE);
    // Only the edge to 12 has both ends in the CRF graph.
    const DKRN_ROUTE_NODE* crf = route.get_route_graph(DKRN_GRAPH_CRF)->get_node(ZGL::UID32(5));
    ASSERT_NE(crf, nullptr);
    ASSERT_EQ(crf->get_out_edges().size(), 1u);
    EXPECT_EQ(crf->get_out_edges()[0].get_target().value(), 6u);
    EXPECT_EQ(route.get_top_level_graph_from_edge(20, 12), DKRN_GRAPH_CRF);
    EXPECT_EQ(route.get_top_level_graph_from_edge(20, 11), DKRN_GRAPH_ROUTING);
}

// The block-to-block wiring the fit routes between configured blocks: on SU10, the strobe block's FCD
// edge into the leveling block, that block's block-connection edge to its output and the output's CRF
// edge; none before the graphs' nodes are loaded.
TEST_F(DiegraphTest, TheTopLevelBlockEdgesAreTheFanOutsBetweenBlockPortsOfTheThreeGraphs) {
    std::shared_ptr<const DEV_DEVICE_DATA> su10;
    for (const auto& entry : DEV_DATABASE::get().parts())
        if (entry.second.name == "SU10F256C7")
            su10 = DEV_DATABASE::get().find_device(entry.second.device);
    ASSERT_NE(su10, nullptr);
    DKRN_DIE_INFO die(*su10);
    DKRN_ROUTE_INFO& route = *die.get_route_info();
    EXPECT_TRUE(route.get_top_level_block_edges().empty());
    ASSERT_TRUE(route.load_data());
    using EDGES = std::vector<std::pair<ulong32, ulong32>>;
    EXPECT_EQ(route.get_top_level_block_edges(), (EDGES{{1423, 1424}, {1424, 1421}, {1512, 1423}}));
    EXPECT_EQ(route.get_top_level_graph_from_edge(1423, 1424), DKRN_GRAPH_BLOCK_CONNECTIONS);
    EXPECT_EQ(route.get_top_level_graph_from_edge(1424, 1421), DKRN_GRAPH_CRF);
}

TEST_F(DiegraphTest, BothIdMapsStayInverseOnEveryShippedDie) {
    for (const auto& entry : DEV_DATABASE::get().parts()) {
        std::shared_ptr<const DEV_DEVICE_DATA> device = DEV_DATABASE::get().find_device(entry.second.device);
        ASSERT_NE(device, nullptr) << entry.second.name;
        DKRN_DIE_INFO die(*device);
        DKRN_ROUTE_INFO& route = *die.get_route_info();
        if (!route.load_data())
            continue;
        for (DKRN_GRAPH_TYPE type :
             {DKRN_GRAPH_ROUTING, DKRN_GRAPH_BLOCK_CONNECTIONS, DKRN_GRAPH_CRF, DKRN_GRAPH_FCD}) {
            std::size_t nodes = 0;
            for (const DEV_GID_RECORD& record : device->m_gids) {
                const ZGL::UID32 node = route.get_node_id(type, record.gid);
                if (node.value() == NO_NODE)
                    continue;
                ++nodes;
                EXPECT_EQ(route.get_global_id(type, node), record.gid) << device->m_name << " " << type;
            }
            EXPECT_EQ(route.get_route_graph(type)->get_node_count(), nodes) << device->m_name << " " << type;
        }
    }
}

} // namespace
