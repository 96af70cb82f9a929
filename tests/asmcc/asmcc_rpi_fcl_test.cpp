#include "asmcc_bitfield.h"
#include "asmcc_caddy_export.h"
#include "asmcc_pld_fcl_db_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_rpi_export.h"

#include "asmcc_context_fixture.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_dirt.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "netcore/dbs_translator.h"
#include "primitiveinfo/wys_info.h"
#include "routenet/cdb_re_netlist_builder.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using asmcc_test::CONTEXT_TEST;
const char* const TAG = "ASMCC";
const int BCM = 2840;

std::unique_ptr<ASMDB_DIRT> node(int type, ASMDB_DIRT::KIND kind = ASMDB_DIRT::INNER) {
    return std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(type), kind);
}
std::unique_ptr<ASMDB_DIRT> integer(int type, long32 value) {
    auto n = node(type, ASMDB_DIRT::INTEGER);
    n->add_integer(value);
    return n;
}
std::unique_ptr<ASMDB_DIRT> text(int type, const std::string& value) {
    auto n = node(type, ASMDB_DIRT::STRING);
    n->set_string(value);
    return n;
}

// A die whose routing elements 1000.. are named "re<gid>", a device proxy over it, and a DIRT root.
class FABRIC_TEST : public CONTEXT_TEST {
protected:
    void SetUp() override {
        CONTEXT_TEST::SetUp();
        data = std::make_shared<DEV_DEVICE_DATA>(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(6), "D");
        for (int element : {50, 227, 259, 260, 261, 509, 300})
            data->add_element(DEV_ELEMENT_ENUM(element)).set_int_data(13, 1);
        for (ulong32 gid = 1000; gid < 1010; ++gid)
            data->add_gid(gid, DEV_ELEMENT_ENUM(300))->route_name = "re" + std::to_string(gid);
        basic =
            std::make_unique<DEV_BASIC_INFO>(DEV_FAMILY_ENUM(6), DEV_DEVICE_ENUM(7), DEV_PART_INVALID, data);
        die = std::make_unique<DEV_DIE_INFO>(data);
        proxy = std::make_unique<ASM_DDB_PROXY>(basic.get(), die.get(), nullptr, nullptr, DEV_SPEED_ENUM(6));
        ASM_MODEL::register_ddb_proxy(proxy.get());
        root = node(1);
        ASM_MODEL::register_asmdb_dirt(root.get());
        DBS_TRANSLATOR::register_input_port_type_name(DB_INPUT_PORT_TYPE(5), "DATAA");
        ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(6));
    }
    void TearDown() override {
        ASM_MODEL::register_asmdb_dirt(nullptr);
        ASM_MODEL::register_ddb_proxy(nullptr);
        CONTEXT_TEST::TearDown();
    }
    // One fabric-port entry: routing element re<gid> feeds port `port`[bus] of the atom with uid.
    void add_fcl(ASMDB_DIRT* table, ulong32 gid, long32 uid, bool input, const std::string& port,
                 long32 bus) {
        ASMDB_DIRT* e = table->add_child(node(0));
        e->add_child(text(290, "re" + std::to_string(gid)));
        e->add_child(integer(291, uid));
        e->add_child(integer(292, input ? 1 : 0));
        e->add_child(text(293, port));
        e->add_child(integer(294, bus));
    }

    std::shared_ptr<DEV_DEVICE_DATA> data;
    std::unique_ptr<DEV_BASIC_INFO> basic;
    std::unique_ptr<DEV_DIE_INFO> die;
    std::unique_ptr<ASM_DDB_PROXY> proxy;
    std::unique_ptr<ASMDB_DIRT> root;
    CDB_ATOM_NETLIST atoms;
    CDB_ATOM_NETLIST_BUILDER ab{atoms};
    CDB_RE_NETLIST routing;
    CDB_RE_NETLIST_BUILDER rb{routing};
};

TEST_F(FABRIC_TEST, FabricPortTableAnswersAndTiesOffPorts) {
    EXPECT_INTERNAL_ERROR(ASMCC_PLD_FCL_DB_MODEL(), "pld_fcl_db_dirt != NULL", TAG);
    ASMDB_DIRT* table = root->add_child(node(289));
    {
        ASMCC_PLD_FCL_DB_MODEL empty;
        EXPECT_INTERNAL_ERROR(empty.look_up_fcl_signal_entry(1000), "fcl_signal_entry_exists(re_gid)", TAG);
    }
    add_fcl(table, 1001, 7, true, "DATAA", 2);
    add_fcl(table, 1002, 7, false, "DATAA", 3);
    add_fcl(table, 1003, 8, true, "DATAA", 0);
    ASMCC_PLD_FCL_DB_MODEL model;
    EXPECT_EQ(ASMCC_PLD_FCL_DB_MODEL::get_instance(), &model);
    EXPECT_INTERNAL_ERROR(ASMCC_PLD_FCL_DB_MODEL(), "m_instance == NULL", TAG);
    EXPECT_TRUE(model.fcl_signal_entry_exists(1001));
    EXPECT_FALSE(model.fcl_signal_entry_exists(1000));
    const ASMCC_PLD_FCL_ENTRY entry = model.look_up_fcl_signal_entry(1001);
    EXPECT_EQ(entry.get_uid(), 7u);
    EXPECT_TRUE(entry.is_input_port());
    EXPECT_EQ(entry.get_bus_index(), 2);
    EXPECT_EQ(entry.get_input_port_type(), DB_INPUT_PORT_TYPE(5));

    CDB_ATOM_NODE* bcm = ab.add_atom(BCM, "bcm");
    CDB_ATOM_NODE* other = ab.add_atom(BCM, "other");
    ASMCC_PLD_FCL_DB_MODEL::UID_MAP uids{{7, bcm}, {9, other}};
    model.set_bvp_uid_atom_map(&uids);
    EXPECT_EQ(model.get_bvp_bcm_atom(7), bcm);
    EXPECT_EQ(model.get_bvp_bcm_atom(8), nullptr);
    EXPECT_EQ(model.get_all_pld_fcl_gids_for_bvp_atom(bcm), (std::vector<unsigned int>{1001, 1002}));
    EXPECT_TRUE(model.get_all_pld_fcl_gids_for_bvp_atom(other).empty());
    EXPECT_INTERNAL_ERROR(model.get_all_pld_fcl_gids_for_bvp_atom(nullptr), "found_atom", TAG);

    EXPECT_FALSE(model.is_pld_port_connected_in_netlist(1001));
    model.tieoff_pld_port_in_netlist(1001, true);
    EXPECT_TRUE(model.is_pld_port_connected_in_netlist(1001));
    EXPECT_TRUE(bcm->get_input_term_by_type(DB_INPUT_PORT_TYPE(5), 2)->is_vcc());
    EXPECT_INTERNAL_ERROR(model.is_pld_port_connected_in_netlist(1002), "fcl_entry.is_input_port()", TAG);
    EXPECT_INTERNAL_ERROR(model.is_pld_port_connected_in_netlist(1003), "bcm_atom", TAG);
}

TEST_F(FABRIC_TEST, FabricPortOfAnUnknownRoutingElementStops) {
    add_fcl(root->add_child(node(289)), 2000, 1, true, "DATAA", 0);
    EXPECT_INTERNAL_ERROR(ASMCC_PLD_FCL_DB_MODEL(), "dkrn_die_info->is_router_id(re_gid)", TAG);
    EXPECT_EQ(ASMCC_PLD_FCL_DB_MODEL::get_instance(), nullptr) << "a failed load registers nothing";
}

TEST_F(FABRIC_TEST, FabricPortWalksSkipTheDriverAndEndOnLoops) {
    ASMDB_DIRT* table = root->add_child(node(289));
    for (ulong32 gid : {1001u, 1002u, 1004u, 1006u})
        add_fcl(table, gid, 1, true, "DATAA", 0);
    ASMCC_PLD_FCL_DB_MODEL model;
    // top(1002, entry) -> mid(1003) -> driver(1001, entry) -> sink input
    CDB_RE_NODE* top = rb.add_node(200, 1002);
    CDB_RE_NODE* source = rb.add_node(200, 1009);
    CDB_RE_NODE* mid = rb.add_node(200, 1003);
    CDB_RE_NODE* driver = rb.add_node(200, 1001);
    CDB_RE_NODE* sink = rb.add_node(200, 1008);
    rb.connect_chain({source, top, mid, driver, sink});
    EXPECT_EQ(model.trace_fanin(rb.input(sink, 0)), top) << "the driver itself is never returned";
    EXPECT_EQ(model.trace_fanin(rb.input(source, 0)), nullptr);
    EXPECT_INTERNAL_ERROR(model.trace_fanin(nullptr), "re_iterm != NULL", TAG);

    // Fan-out: atom nodes with an entry are recorded but not descended into.
    CDB_ATOM_NODE* atom = ab.add_atom(1, "a");
    CDB_RE_NODE* at_atom = rb.add_node(50, 1004, atom);
    CDB_RE_NODE* below_atom = rb.add_node(200, 1006);
    rb.connect(at_atom, below_atom);
    rb.connect(source, at_atom);
    std::vector<CDB_RE_NODE*> found;
    model.trace_fanout(source->get_single_oterm(), found);
    EXPECT_EQ(found, (std::vector<CDB_RE_NODE*>{top, driver, at_atom}));

    // A loop above an input and in a fan-out ends the walks.
    CDB_RE_NODE* a = rb.add_node(200, 1005);
    CDB_RE_NODE* b = rb.add_node(200, 1007);
    rb.connect_chain({a, b}, true);
    CDB_RE_NODE* loop_sink = rb.add_node(200, 1000);
    rb.connect(b, loop_sink);
    EXPECT_EQ(model.trace_fanin(rb.input(loop_sink, 0)), nullptr);
    found.clear();
    model.trace_fanout(a->get_single_oterm(), found);
    EXPECT_TRUE(found.empty());
}

class RPI_SHACK : public ASMCC_CADDY_SHACK_BASE {
public:
    void process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&) override {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS&) override {}
    ASMCC_ATOM_CADDY* add(ulong32 index, CDB_ATOM_NODE* atom) {
        CADDY_MAP*& caddies = m_block_caddy_map[ASMDB_ARCH_GROUP_BLOCK_TYPE(38)];
        if (caddies == nullptr)
            caddies = new CADDY_MAP;
        std::vector<DB_BIT_SETTING> none;
        return (*caddies)[index] = new ASMCC_ATOM_CADDY(0, false, atom, index, none);
    }
};

TEST_F(FABRIC_TEST, RpiBitsBecomePolaritySettingsWithAVccTieOff) {
    EXPECT_FALSE(ASMCC_RPI_BIT_DB_MODEL::is_auto_rpi_netlist_enabled());
    ASMDB_DIRT* bits = root->add_child(node(295));
    // address -> routing element: 4 -> 1001 (port of bcm), 5 -> 1002 (no entry), 6 -> 1003 (atom not in
    // the uid map), 7 -> 1004 (not a block-configuration atom)
    for (auto pair : std::vector<std::pair<long32, long32>>{{4, 1001}, {5, 1002}, {6, 1003}, {7, 1004}}) {
        ASMDB_DIRT* e = bits->add_child(node(0));
        e->add_child(integer(296, pair.second));
        e->add_child(integer(297, pair.first));
    }
    ASMDB_DIRT* table = root->add_child(node(289));
    add_fcl(table, 1001, 7, true, "DATAA", 2);
    add_fcl(table, 1003, 8, true, "DATAA", 0);
    add_fcl(table, 1004, 9, true, "DATAA", 0);
    ASMCC_PLD_FCL_DB_MODEL fcl;
    CDB_ATOM_NODE* bcm = ab.add_atom(BCM, "bcm");
    CDB_ATOM_NODE* plain = ab.add_atom(1, "plain");
    ASMCC_PLD_FCL_DB_MODEL::UID_MAP uids{{7, bcm}, {9, plain}};
    fcl.set_bvp_uid_atom_map(&uids);
    RPI_SHACK shack;
    shack.add(0, bcm);

    ASMCC_RPI_BIT_DB_MODEL db;
    EXPECT_TRUE(ASMCC_RPI_BIT_DB_MODEL::is_auto_rpi_netlist_enabled());
    EXPECT_EQ(db.lookup_gid_for_rpi_bit(5), 1002u);
    EXPECT_EQ(db.lookup_gid_for_rpi_bit(8), 0xFFFFFFFFu);
    ASM_BITFIELD bitfield(16, 0, 0, 0, false, "chip");
    std::vector<DB_BIT_SETTING> set{{4, 1}};
    bitfield.set_bits(set);
    db.extract_rpi_bits_to_caddy_shack(&bitfield, &shack);
    // Only the port of bcm was tied (to VCC) and got a setting; it reaches the atom with clean_house's
    // polarity download: VCC inverted to GND, flag 4 marking the inversion.
    CDB_ATOM_ITERM* port = bcm->get_input_term_by_type(DB_INPUT_PORT_TYPE(5), 2);
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(port->is_vcc());
    EXPECT_EQ(plain->get_input_term_by_type(DB_INPUT_PORT_TYPE(5), 0), nullptr);
    // With the automatic RPI netlist the port name is the translator's.
    std::map<CDB_ATOM_NODE*, ASMCC_ATOM_CADDY*> caddies;
    shack.get_bcm_atom_caddy_map(caddies);
    caddies.at(bcm)->download_cached_signal_polarity_data_to_atom();
    EXPECT_TRUE(port->is_gnd());
    EXPECT_TRUE(port->test_flags(4));
    db.disable_rpi_netlist();
    EXPECT_FALSE(ASMCC_RPI_BIT_DB_MODEL::is_auto_rpi_netlist_enabled());
    EXPECT_INTERNAL_ERROR(db.extract_rpi_bits_to_caddy_shack(&bitfield, nullptr), "caddy_shack", TAG);
}

TEST_F(FABRIC_TEST, RpiCacheAndFactoryTakeOnlyTheirArchGroupType) {
    ASMDB_DIRT* cache = root->add_child(node(50));
    for (int i = 0; i < 2; ++i) {
        ASMDB_DIRT* e = cache->add_child(node(0));
        e->add_child(text(51, "CDB_ATOM_BLOCK_CONFIGURATION"));
        e->add_child(text(52, "DATAA"));
        e->add_child(integer(53, 1));
    }
    ASMCC_RPI_CACHE_MODEL model;
    CDB_ATOM_TYPE atom_type;
    DB_INPUT_PORT_TYPE port;
    int bus = 0;
    model.find_rpi_cache_entry(1, atom_type, port, bus);
    EXPECT_EQ(atom_type, CDB_ATOM_TYPE(BCM));
    EXPECT_EQ(port, DB_INPUT_PORT_TYPE(5));
    EXPECT_EQ(bus, 1);
    EXPECT_INTERNAL_ERROR(model.find_rpi_cache_entry(2, atom_type, port, bus), "Missing rpi cache index",
                          TAG);

    for (int type : {2745, 2753, 2755, 0}) {
        ASMDB_ARCH_GROUP_BASE group(ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(38), 0);
        EXPECT_EQ(asmcc_search_for_rpi_arch_groups(&group, nullptr, nullptr), nullptr) << type;
    }
    ASMDB_ARCH_GROUP_BASE group(ASMDB_ARCH_GROUP_TYPE(2754), ASMDB_ARCH_GROUP_BLOCK_TYPE(38), 1);
    std::unique_ptr<ASM_ARCH_GROUP> rpi(asmcc_search_for_rpi_arch_groups(&group, nullptr, nullptr));
    ASSERT_NE(rpi, nullptr);
    EXPECT_EQ(rpi->query_atom(), 1);

    // The group writes the polarity of the atom's addressed input at the atom's block index.
    CDB_ATOM_NODE* bcm = ab.add_atom(BCM, "bcm");
    CDB_ATOM_NODE* src = ab.add_atom(1, "src");
    CDB_ATOM_ITERM* in = ab.connect(src, DB_OUTPUT_PORT_TYPE(9), 0, bcm, DB_INPUT_PORT_TYPE(5), 1);
    ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(38);
    ASM_MODEL::s_atom_asm_index = 2;
    ASMDB_SETTING_STREAMS streams;
    rpi->process_atom(bcm, streams);
    in->set_inverted(true);
    rpi->process_atom(bcm, streams);
    in->set_inverted(false);
    in->set_vcc(); // a VCC tie on an active-high port is not inverted
    rpi->process_atom(bcm, streams);
    rpi->process_atom(src, streams); // another atom type: nothing
    ASSERT_EQ(streams.get_bit_settings().size(), 3u);
    EXPECT_EQ(streams.get_bit_settings()[0].addr, 2u * 32 + 0);
    EXPECT_EQ(streams.get_bit_settings()[1].addr, 2u * 32 + 1);
    EXPECT_EQ(streams.get_bit_settings()[2].addr, 2u * 32 + 0);
    EXPECT_INTERNAL_ERROR(ASMCC_RPI_CACHE_MODEL(), "m_instance == NULL", TAG);
}

TEST_F(FABRIC_TEST, BypassedCacheLoadsNothing) {
    zen_test::SCOPED_SWITCH bypass("asm_bypass_rpi_loading", "on");
    ASMCC_RPI_CACHE_MODEL model;
    ASMDB_ARCH_GROUP_BASE group(ASMDB_ARCH_GROUP_TYPE(2754), ASMDB_ARCH_GROUP_BLOCK_TYPE(38), 0);
    EXPECT_INTERNAL_ERROR(asmcc_search_for_rpi_arch_groups(&group, nullptr, nullptr),
                          "Missing rpi cache index", TAG);
}

} // namespace
