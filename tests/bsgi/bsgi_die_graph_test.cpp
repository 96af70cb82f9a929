// The die-graph proxies on the sample part's die: the placement proxy, the port map of a placed hard
// block and its cache, and the block-instance and port value objects.
#include "bsgi_dbcm_proxy_export.h"
#include "bsgi_die_graph_export.h"
#include "bsgi_fixture.h"

#include "blockcfgbase/dbcm_db_manager.h"
#include "blockcfgbase/dbcm_model.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_part_manager.h"
#include "portmapbase/u2b2_port_map_db.h"

#include <set>
#include <vector>

namespace {

// SU10's strobe block DQS_X0_Y0 (gid 1300) holds the block-connection ports SEQ_HR_CLK_X[0] (gid 1540),
// DQS_CLK_X[0] (1541) and DQS_ENABLE_IN (1548, named without a bus index); it shares its place with the
// I/O cell IOC_X0_Y0_N0 and its buffers.
class BsgiDieGraph : public BSGI_TEST {
protected:
    void open_with_strobe_block() {
        open("", "");
        if (HasFatalFailure())
            return;
        bsgi_init_project();
        auto chip = std::make_unique<DBCM_CHIP>();
        auto intent = std::make_unique<DBCM_INTENT>(ZSYM("dqs"));
        intent->ihc_block().add_port("DQS_ENABLE_IN", IHC_PORT_TYPE_INPUT);
        intent->ihc_block().add_port("NOT_ROUTED", IHC_PORT_TYPE_INPUT);
        intent->ihc_block().add_port("SEQ_HR_CLK_X[0]", IHC_PORT_TYPE_OUTPUT);
        intent->ihc_block().add_port("DQS_CLK_X[0]", IHC_PORT_TYPE_OUTPUT);
        chip->add_intent(std::move(intent));
        ASSERT_NE(chip->add_block(BCM_HPATH::from_text("dqs_x0_y0"), ZSYM("dqs"), 0, 0, -1), nullptr);
        DBCM_DB_MANAGER::get_or_create_instance()->set_chip(std::move(chip));
        ASSERT_TRUE(U2B2_PORT_MAP_DB().write_to_pdb("r"));
        m_dbcm = std::make_unique<BSGI_DBCM_PROXY>();
    }

    void TearDown() override {
        m_dbcm.reset();
        BSGI_TEST::TearDown();
    }

    BSGI_DEV_PROXY& dev() { return *BSGI_DEV_PROXY::s_instance; }

    std::unique_ptr<BSGI_DBCM_PROXY> m_dbcm;
};

TEST_F(BsgiDieGraph, ThePortMapOfAPlacedHardBlockListsItsPortsByGid) {
    open_with_strobe_block();
    ASSERT_FALSE(HasFatalFailure());
    // The hard block, not the I/O cell listed before it, is the block of its location.
    EXPECT_EQ(dev().get_placement_proxy()->get_gid_of_uid("dqs_x0_y0"), 1300u);
    EXPECT_EQ(dev().get_placement_proxy()->get_gid_of_uid("nowhere"), 0u);
    EXPECT_EQ(dev().get_placement_proxy()->get_dbcm_instance_name(1541), "dqs_x0_y0");

    BSGI_RE_PORTMAP_CACHE& cache = *dev().get_re_portmap_cache();
    BSGI_DBCM_RE_GID_PORT_MAP* map = cache.get_port_map_of_uid("dqs_x0_y0");
    EXPECT_EQ(cache.get_port_map(1300), map); // built once
    std::vector<ulong32> gids;
    map->get_all_gids(gids);
    EXPECT_EQ(gids, (std::vector<ulong32>{1540, 1541, 1548}));
    std::vector<std::string> names;
    map->get_all_port_names(names);
    EXPECT_EQ(names,
              (std::vector<std::string>{"DQS_CLK_X[0]", "DQS_ENABLE_IN", "NOT_ROUTED", "SEQ_HR_CLK_X[0]"}));
    EXPECT_EQ(map->get_port_name(1541), "DQS_CLK_X[0]");
    EXPECT_EQ(map->get_gid_of_port_name("NOT_ROUTED"), DEV_ILLEGAL_GLOBAL_ID);
    EXPECT_INTERNAL_ERROR(map->get_port_name(1300), "iter != m_gid_ihc_port_name_map.end()", "BSGI");
    EXPECT_TRUE(cache.is_icd_port(1540));
    EXPECT_EQ(dev().get_route_proxy()->get_block_gid_of_port(1548), 1300u);
    EXPECT_INTERNAL_ERROR(dev().get_route_proxy()->get_block_gid_of_port(1300),
                          "get_route_info()->is_top_level_blc_port(re_gid)", "BSGI");
    std::vector<std::string> crf;
    dev().get_route_proxy()->get_crf_driven_port_names("dqs_x0_y0", crf);
    EXPECT_TRUE(crf.empty());
}

TEST_F(BsgiDieGraph, ABlockPortIsFoundUnderItsIndexedAndItsPlainName) {
    open_with_strobe_block();
    ASSERT_FALSE(HasFatalFailure());
    BSG_NODE* node = m_netlist.create_node("dqs_x0_y0");
    struct CASE {
        const char* name;
        int bus_index;
        ulong32 gid; // all ones: not a port of the block
    };
    const CASE cases[] = {{"DQS_CLK_X", 0, 1541},
                          {"DQS_ENABLE_IN", 0, 1548},
                          {"DQS_CLK_X", 1, DEV_ILLEGAL_GLOBAL_ID},
                          {"DQS_ENABLE_IN", 1, DEV_ILLEGAL_GLOBAL_ID}};
    for (const CASE& c : cases) {
        auto* port = new BSG_PORT(node, c.name, BSG_END_POINT::OUTPUT, c.bus_index, BSG_PORT::NO_CONNECT);
        node->add_port(port);
        if (c.gid == DEV_ILLEGAL_GLOBAL_ID) {
            EXPECT_INTERNAL_ERROR(dev().get_re_portmap_cache()->get_re_gid_of_port(port), port->debug_str(),
                                  "BSGI");
            continue;
        }
        EXPECT_EQ(dev().get_re_portmap_cache()->get_re_gid_of_port(port), c.gid) << c.name;
        const BSGI_ICD_INSTANCE_PORT by_port(port);
        const BSGI_ICD_INSTANCE_PORT by_gid(c.gid);
        EXPECT_EQ(by_gid.to_string(), by_port.to_string());
        EXPECT_EQ(by_gid.get_re_gid(), c.gid);
        EXPECT_EQ(by_gid.find_bsg_port(&m_netlist), port);
    }
    EXPECT_EQ(BSGI_ICD_INSTANCE_PORT(1541).to_string(), "dqs_x0_y0:DQS_CLK_X[0]");
    EXPECT_EQ(BSGI_ICD_BLOCK_INSTANCE(1300).get_name(), "dqs_x0_y0");
    EXPECT_INTERNAL_ERROR(BSGI_ICD_INSTANCE_PORT{DEV_ILLEGAL_GLOBAL_ID}, "re_gid != DEV_ILLEGAL_GLOBAL_ID",
                          "BSGI");
}

TEST_F(BsgiDieGraph, GraphQueriesOfTheNoneGidAreEmpty) {
    open("", "");
    ASSERT_FALSE(HasFatalFailure());
    bsgi_init_project();
    std::vector<ulong32> out{1, 2};
    dev().get_route_proxy()->get_fanouts(DEV_ILLEGAL_GLOBAL_ID, out);
    EXPECT_TRUE(out.empty());
    out = {1};
    dev().get_route_proxy()->get_fanins(DEV_ILLEGAL_GLOBAL_ID, out);
    EXPECT_TRUE(out.empty());
}

// Every shipped die places blocks that share an (x, y, z) (an I/O cell and its buffers, routing lines):
// the placement proxy ranks them instead of stopping, and keeps every top-level block.
TEST_F(BsgiDieGraph, BlocksSharingAPlaceAreRankedOnEveryShippedDie) {
    std::set<int> seen;
    for (const auto& entry : DEV_DATABASE::get().parts()) {
        DMGR_UTILITY::destroy_device();
        // A part that is not installed has no device to open.
        if (seen.count(entry.second.device) != 0 ||
            !DMGR_UTILITY::create_device(static_cast<DEV_PART_ENUM>(entry.first)))
            continue;
        seen.insert(entry.second.device);
        const BSGI_DEV_PROXY proxy;
        std::size_t top_level = 0;
        for (const DKRN_PLACE_BLOCK& block : get_place_info()->get_block_list())
            top_level += block.get_container() == nullptr ? 1 : 0;
        std::set<ulong32> gids;
        for (const auto& entry2 : proxy.get_placement_proxy()->get_coord_gid_map())
            gids.insert(entry2.second);
        EXPECT_EQ(gids.size(), top_level) << entry.second.name;
    }
    EXPECT_GT(seen.size(), 10u);
}

} // namespace
