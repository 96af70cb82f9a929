// The project life cycle, the compiler proxy's answers, the block-configuration proxy and the shared
// lookups of atoms, ports and pads.
#include "bsgi_dbcm_proxy_export.h"
#include "bsgi_fixture.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "blockcfgbase/dbcm_db_manager.h"
#include "blockcfgbase/dbcm_model.h"
#include "devicebase/dev_pad_info.h"
#include "diegraph/dkrn_die_info.h"
#include "portmapbase/u2b2_port_map_db.h"

namespace {

using BsgiProject = BSGI_TEST;

const char* const s_atoms = R"J({"id": 5, "type": "CDB_ATOM_LCELL_FF", "name": "r", "hpath": "top|r",
    "location": 1000100}, {"id": 7, "type": "CDB_ATOM_IO_PAD", "name": "p", "hpath": "top|p", "pin": "input",
    "location": 1001})J";

TEST_F(BsgiProject, InitAndUnloadPairAndDoNotNest) {
    EXPECT_INTERNAL_ERROR(bsgi_unload_project(), "s_instance != NULL", "BSGI");
    EXPECT_INTERNAL_ERROR(bsgi_init_project(), "hdb_mgr", "BSGI");
    open(s_atoms, "");
    ASSERT_FALSE(HasFatalFailure());
    bsgi_init_project();
    EXPECT_NE(BSGI_DEV_PROXY::s_instance, nullptr);
    EXPECT_INTERNAL_ERROR(bsgi_init_project(), "s_instance == NULL", "BSGI");
    EXPECT_EQ(BSGI_COMPILER_PROXY::get_instance()->get_design_name(), "chip");
    bsgi_unload_project();
    EXPECT_EQ(BSGI_COMPILER_PROXY::s_instance, nullptr);
    EXPECT_EQ(BSGI_DEV_PROXY::s_instance, nullptr);
    EXPECT_INTERNAL_ERROR(BSGI_COMPILER_PROXY::get_instance(), "s_instance != NULL", "BSGI");
    EXPECT_INTERNAL_ERROR(get_route_info(), "s_instance", "BSGI");
    // Opened again after closing.
    bsgi_init_project();
    EXPECT_NE(get_place_info(), nullptr);
}

TEST_F(BsgiProject, BlockConfigurationDataFollowCompileStatus14) {
    open(s_atoms, "", false);
    ASSERT_FALSE(HasFatalFailure());
    bsgi_init_project();
    BSGI_COMPILER_PROXY* proxy = BSGI_COMPILER_PROXY::get_instance();
    const CDB_ATOM_NODE* r = m_project->get_atom_netlist()->find_node_by_id(5);
    EXPECT_FALSE(proxy->bcm_data_available());
    EXPECT_EQ(proxy->get_user_location_string(r), "");
    m_project->get_cap()->set_compile_status(14);
    EXPECT_TRUE(proxy->bcm_data_available());
    EXPECT_EQ(proxy->get_user_location_string(r), "LE_X1_Y1_N0");
    m_project->get_cap()->clear_compile_status(14);
    EXPECT_FALSE(proxy->bcm_data_available());
}

TEST_F(BsgiProject, OneBlockConfigurationProxyAtATime) {
    open(s_atoms, "");
    ASSERT_FALSE(HasFatalFailure());
    bsgi_init_project();
    EXPECT_INTERNAL_ERROR(get_dbcm_instance_at(1001), "s_instance", "BSGI");
    EXPECT_INTERNAL_ERROR(BSGI_DBCM_PROXY(), "m_dbcm_chip", "BSGI");
    DBCM_DB_MANAGER::get_or_create_instance()->set_chip(std::make_unique<DBCM_CHIP>());
    EXPECT_INTERNAL_ERROR(BSGI_DBCM_PROXY(), "m_port_map_db != NULL", "BSGI");
    ASSERT_TRUE(U2B2_PORT_MAP_DB().write_to_pdb("r"));
    {
        BSGI_DBCM_PROXY proxy;
        EXPECT_EQ(BSGI_DBCM_PROXY::s_instance, &proxy);
        EXPECT_NE(proxy.get_port_map_db(), nullptr);
        EXPECT_INTERNAL_ERROR(BSGI_DBCM_PROXY(), "s_instance == NULL", "BSGI");
        // No block-configuration instance holds the pad's place.
        EXPECT_EQ(get_dbcm_instance_at(1001), nullptr);
        EXPECT_INTERNAL_ERROR(get_dbcm_instance_at(DEV_ILLEGAL_GLOBAL_ID), "gid != DEV_ILLEGAL_GLOBAL_ID",
                              "BSGI");
    }
    EXPECT_EQ(BSGI_DBCM_PROXY::s_instance, nullptr);
    BSGI_DBCM_PROXY again;
    EXPECT_EQ(BSGI_DBCM_PROXY::s_instance, &again);
}

TEST_F(BsgiProject, AtomsPortsAndPadsAreFoundAgain) {
    import(s_atoms, R"J({"from": [7, 116, 0], "to": [5, "DB_CLK", 0]},
                        {"from": [5, "DB_REG_OUT", 0], "to": [5, "DB_DATA_IN", 0]})J");
    ASSERT_FALSE(HasFatalFailure());
    const CDB_ATOM_NETLIST* atoms = m_project->get_atom_netlist();
    BSGI_ATOM_ID_ATOM_NODE_MAP by_id;
    EXPECT_EQ(by_id.get_atom(5), atoms->find_node_by_id(5));
    EXPECT_INTERNAL_ERROR(by_id.get_atom(6), "m_id_node_map.find(id) != m_id_node_map.end()", "BSGI");

    BSGI_ATOM_NETLIST_ADAPTER adapter(&m_netlist);
    const CDB_ATOM_NODE* r = atoms->find_node_by_id(5);
    EXPECT_EQ(adapter.get_node_of_atom(r), m_netlist.lookup_node("top:r"));
    EXPECT_EQ(adapter.get_port_of_iterm(r->get_input_term_by_type(DB_INPUT_PORT_TYPE(22), 0)),
              port("top:r", "clk"));
    EXPECT_EQ(adapter.get_port_of_oterm(r->get_output_term_by_type(DB_REG_OUT, 0)), port("top:r", "q"));
    EXPECT_INTERNAL_ERROR(adapter.get_node_of_atom(atoms->find_node_by_id(7)), "node", "BSGI");
    EXPECT_INTERNAL_ERROR(BSGI_ATOM_NETLIST_ADAPTER::find_port_by_property(m_netlist.lookup_node("top:r"), 22,
                                                                           1, "db_input_port_type"),
                          "found_port", "BSGI");

    EXPECT_EQ(get_pad_of_atom(atoms->find_node_by_id(7))->get_global_id(), 1001u);
    EXPECT_INTERNAL_ERROR(get_pad_of_atom(r), "atom->is_io_pad()", "BSGI");
    const CDB_ATOM_NODE unplaced(CDB_ATOM_TYPE(4), "u");
    EXPECT_INTERNAL_ERROR(get_pad_of_atom(&unplaced), "gid != DEV_ILLEGAL_GLOBAL_ID", "BSGI");
}

TEST_F(BsgiProject, TheRouteProxyHoldsTheDiesFanInMap) {
    open(s_atoms, "");
    ASSERT_FALSE(HasFatalFailure());
    bsgi_init_project();
    const DKRN_ROUTE_FANIN_MAP* fanins = BSGI_DEV_PROXY::s_instance->get_route_proxy()->get_fanin_map();
    ASSERT_NE(fanins, nullptr);
    EXPECT_EQ(fanins, get_route_info()->get_route_fanin_map());
    EXPECT_EQ(fanins->get_fanin_size(DEV_ILLEGAL_GLOBAL_ID), 0u);
}

} // namespace
