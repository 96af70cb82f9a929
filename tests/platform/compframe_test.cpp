#include "zen_test.h"

#include "compframe_fixture.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "blockcfgdb/u2b_config_db.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/cmp_names.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_stream.h"
#include "compframe/cmp_synthetic_project.h"
#include "compframe/cmp_test_project.h"
#include "compframe/zcu_framework.h"
#include "devicebase/dev_part_manager.h"
#include "gencore/gen_env.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "logicstore/logdb_database.h"
#include "msgcore/msg_post.h"
#include "netutil/cut_ram_util.h"
#include "reportbase/rdb_report.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"
#include "ztl_bool_vector_sys.h"
#include "ztl_enum_sys.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using CompframeTest = zen_test::STANDIN_TEST;
using JSON = nlohmann::json;

const std::string SAMPLE = std::string(ZEN_SOURCE_DIR) + "/examples/sample";

CDB_ATOM_NODE* atom(const CMP_PROJECT& project, const std::string& name) {
    CDB_ATOM_NODE* node = project.get_atom_netlist()->find_node_by_name(name);
    EXPECT_NE(node, nullptr) << name;
    return node;
}

TEST_F(CompframeTest, SampleProjectLoadsAndReadsBack) {
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(SAMPLE, &error);
    ASSERT_TRUE(project) << error;
    CMP_FACADE& facade = *project->get_facade();

    // Families, device assignment and the chip entry reached through the action point.
    EXPECT_EQ(facade.get_family(), 8);
    EXPECT_EQ(facade.get_base_family(), 8);
    EXPECT_EQ(facade.get_current_part(), DEV_PART_GENERIC);
    EXPECT_EQ(facade.get_revision_name(), "sample");
    CDB_CHIP_DB_ENTRY* chip_entry = facade.get_chip_entry();
    ASSERT_EQ(chip_entry, project->get_chip_entry());
    EXPECT_EQ(CDB_CMP_ENTRY::get_db_entries(facade.get_cap_instance())->get_chip_db_entry(0), chip_entry);
    EXPECT_EQ(facade.get_internal_family_view()->get_internal_family_enum(), 8);
    EXPECT_EQ(facade.get_external_family_view()->get_external_family_enum(), 8);
    EXPECT_EQ(chip_entry->get_base_family_enum(), 8);
    EXPECT_EQ(chip_entry->get_part_enum(), DEV_PART_INVALID);
    EXPECT_TRUE(chip_entry->get_setter_log().empty());
    EXPECT_EQ(chip_entry->get_chip(), facade.get_cap_instance()->begin_chip());
    EXPECT_EQ(chip_entry->get_chip()->get_device()->get_name(), "AUTO");
    EXPECT_FALSE(chip_entry->get_re_netlist()->has_nodes());
    ASSERT_NE(facade.get_current_report(), nullptr);
    EXPECT_NE(facade.get_current_report()->get_current_folder(), nullptr);
    EXPECT_NE(facade.get_flow_report(), nullptr);
    EXPECT_NE(facade.get_current_report(), facade.get_flow_report());

    // Atoms in file order with their ids, kinds, pins and names.
    const CDB_ATOM_NETLIST& netlist = *chip_entry->get_atom_netlist();
    ASSERT_EQ(netlist.get_number_of_nodes(), 16u);
    for (unsigned i = 0; i < 16; ++i)
        EXPECT_EQ(netlist.get_node_list()[i]->get_id(), i + 1);
    EXPECT_EQ(netlist.get_input_nodes().size(), 4u);
    ASSERT_EQ(netlist.get_output_nodes().size(), 1u);
    EXPECT_EQ(netlist.get_output_nodes()[0]->get_name(), "dout");
    CDB_ATOM_NODE* q0 = atom(*project, "q0");
    CDB_ATOM_NODE* comb0 = atom(*project, "comb0");
    EXPECT_TRUE(q0->is_lcell_ff());
    EXPECT_TRUE(atom(*project, "pll0")->is_pll());
    EXPECT_TRUE(atom(*project, "ram0")->is_ram());
    EXPECT_EQ(q0->get_location_index(), ZEN_ALL_ONES);
    ASSERT_NE(q0->get_instance_name(), nullptr);
    EXPECT_EQ(q0->get_instance_name()->get_hierarchy_path(), "top|q0");
    EXPECT_EQ(HDB_ACTION_PT_INSTANCE::get_action_pt_tree(facade.get_cap_instance())->get_name(), "top");
    EXPECT_TRUE(comb0->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(41)));
    EXPECT_FALSE(atom(*project, "comb1")->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(41)));

    // Terms both ways, constants and inversion.
    CDB_ATOM_ITERM* q0_data = q0->get_input_term_by_type(DB_DATA_IN, 0);
    ASSERT_NE(q0_data, nullptr);
    ASSERT_NE(q0_data->get_source(), nullptr);
    EXPECT_EQ(q0_data->get_source()->get_my_node(), comb0);
    CDB_ATOM_OTERM* comb0_out = comb0->get_output_term_by_type(DB_COMB_OUT, 0);
    ASSERT_NE(comb0_out, nullptr);
    ASSERT_EQ(comb0_out->get_fanout().size(), 1u);
    EXPECT_EQ(comb0_out->get_fanout()[0], q0_data);
    CDB_ATOM_OTERM* pll_out = atom(*project, "pll0")->get_output_term_by_type(DB_DATA_OUT, 0);
    ASSERT_NE(pll_out, nullptr);
    ASSERT_EQ(pll_out->get_fanout().size(), 3u);
    EXPECT_EQ(pll_out->get_fanout()[0]->get_my_node(), q0);
    EXPECT_EQ(pll_out->get_fanout()[2]->get_my_node(), atom(*project, "ram0"));
    CDB_ATOM_ITERM* reset = q0->get_input_term_by_type(DB_INPUT_PORT_TYPE(23), 0);
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(reset->is_inverted());
    EXPECT_EQ(reset->get_source()->get_my_node(), atom(*project, "rst_n~ibuf"));
    EXPECT_TRUE(atom(*project, "ram0")->get_input_term_by_type(DB_INPUT_PORT_TYPE(24), 0)->is_vcc());
    EXPECT_TRUE(atom(*project, "comb1")->get_input_term_by_type(DB_INPUT_PORT_TYPE(2), 0)->is_gnd());
    EXPECT_EQ(project->get_connection_count(), 21u);

    // Settings by kind, through the interface readied for the family; another kind is another id space.
    CGA_INTERFACE* cga = cga_current_interface();
    ASSERT_NE(cga, nullptr);
    EXPECT_EQ(cga->get_family(), 8);
    ZTL_ENUM_TYPE<DEV_IO_STANDARD_ENUM> standard;
    ASSERT_TRUE(cga->get_enum_data(atom(*project, "din[0]"), CGA_ENUM_DATA_ENUM(15), &standard));
    EXPECT_EQ(standard.get_value(), 9);
    long32 as_int = -7;
    EXPECT_FALSE(cga->get_int_data(atom(*project, "din[0]"), CGA_INT_DATA_ENUM(15), &as_int));
    EXPECT_EQ(as_int, -7);
    ulong32 depth = 0;
    ASSERT_TRUE(cga->get_uint_data(atom(*project, "ram0"), CGA_UINT_DATA_ENUM(126), &depth));
    EXPECT_EQ(depth, 256u);
    ZTL_BOOL_VECTOR flags;
    ASSERT_TRUE(cga->get_bitvec_data(atom(*project, "ram0"), CGA_BITVEC_DATA_ENUM(0), &flags));
    EXPECT_EQ(flags.size(), 4u);

    // Options on the chip, the action point, section 21 (the chip-option fallback), section 12, instances.
    HDB_CMP_ACTION_PT_INSTANCE* cap = facade.get_cap_instance();
    HDB_CHIP* chip = cap->begin_chip();
    const HDB_ENUM_OPTION* reserve =
        hdb_find_chip_option<HDB_ENUM_OPTION>(cap, chip, static_cast<ACF_VARIABLE_TYPE_ENUM>(596));
    ASSERT_NE(reserve, nullptr);
    EXPECT_EQ(reserve->get_value(), 3);
    EXPECT_EQ(reserve, chip->get_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(596)));
    const HDB_ENUM_OPTION* pdc =
        hdb_find_chip_option<HDB_ENUM_OPTION>(cap, chip, static_cast<ACF_VARIABLE_TYPE_ENUM>(635));
    ASSERT_NE(pdc, nullptr);
    EXPECT_EQ(pdc->get_value(), 79);
    const HDB_SECTION* section21 = cap->find_section(static_cast<ACF_SECTION_TYPE_ENUM>(21));
    ASSERT_NE(section21, nullptr);
    EXPECT_EQ(pdc, section21->get_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(635)));
    const HDB_BOOL_OPTION* small_ram = HDB_BOOL_OPTION::get_bool_option(
        cap->find_section(static_cast<ACF_SECTION_TYPE_ENUM>(12)), static_cast<ACF_VARIABLE_TYPE_ENUM>(452));
    ASSERT_NE(small_ram, nullptr);
    EXPECT_TRUE(small_ram->get_value());
    const HDB_STRING_OPTION* family =
        HDB_STRING_OPTION::get_string_option(cap, static_cast<ACF_VARIABLE_TYPE_ENUM>(303));
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->get_value(), "Sundra V");
    const HDB_LOCATION_OPTION* location = HDB_LOCATION_OPTION::get_option(hdb_find_instance_name("top|clk"));
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->get_value(), "PIN_A1");

    // The settings file beside the project.
    EXPECT_TRUE(cfg_is_on("use_new_rpt", false));
    EXPECT_EQ(cfg_get_int_value("rpt_non_global_high_fanout_signals_min_fanouts", 0), 500);
}

// A small valid project for the fault table.
JSON small_project() {
    return JSON::parse(R"({
      "format": 1,
      "revision": "t",
      "chip": {"name": "t", "family": 8, "device": "AUTO",
               "options": [{"var": 596, "kind": "enum", "value": 3}]},
      "sections": [{"type": 21, "options": [{"var": 635, "kind": "enum", "value": 79}]}],
      "atoms": [
        {"id": 1, "type": "CDB_ATOM_PIN", "name": "a", "hpath": "top|a", "pin": "input",
         "settings": {"enum": {"15": 4}}},
        {"id": 2, "type": 2, "name": "c", "hpath": "top|c", "bits": [41]},
        {"id": 3, "type": 5, "name": "q", "hpath": "top|q", "pin": "output", "location": 1000}
      ],
      "connections": [
        {"from": [1, 3, 0], "to": [2, 0, 0]},
        {"from": [2, 9, 0], "to": [3, 19, 0]}
      ],
      "routing": {"nodes": [{"type": 1, "gid": 1000, "atom": 3}, {"type": 1, "gid": 1001}],
                  "links": [{"from": [1, 3], "to": [0, 0, 19]}]}
    })");
}

// Port A's range of a RAM of 16 words of 1 bit.
JSON ram_range() {
    return {{"a", {{"first", 0}, {"last", 15}, {"width", 1}}}};
}

// A RAM atom of the block kind given (16 words of 1 bit).
JSON ram_atom(unsigned id, const JSON& block) {
    return {{"id", id},
            {"type", "CDB_ATOM_RAM"},
            {"name", "r" + std::to_string(id)},
            {"hpath", "top|r" + std::to_string(id)},
            {"ram", {{"block", block}, {"ports", ram_range()}}}};
}

TEST_F(CompframeTest, RamBlockKindIsReadByNameOrNumberAndDefaultsToTheFirstKind) {
    JSON spec = small_project();
    spec["atoms"].push_back(ram_atom(4, "M-RAM"));
    spec["atoms"].push_back(ram_atom(5, "AUTO"));
    spec["atoms"].push_back(ram_atom(6, 1));
    spec["atoms"].push_back(
        {{"id", 7}, {"type", "CDB_ATOM_RAM"}, {"name", "r7"}, {"ram", {{"ports", ram_range()}}}});
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_text(spec.dump(), "", "/tmp/t", &error);
    ASSERT_TRUE(project) << error;
    EXPECT_EQ(CUT_RAM_UTIL::get_block_type(atom(*project, "r4")), 2);
    EXPECT_EQ(CUT_RAM_UTIL::get_block_type(atom(*project, "r5")), 3);
    EXPECT_EQ(CUT_RAM_UTIL::get_block_type(atom(*project, "r6")), 1);
    EXPECT_EQ(CUT_RAM_UTIL::get_block_type(atom(*project, "r7")), 0);
}

// The file's log entries become the log database's, in file order; opening a project replaces the
// entries of a database already loaded, and a project without any leaves none.
TEST_F(CompframeTest, LogEntriesReplaceTheLoadedLogDatabasesEntries) {
    ASSERT_TRUE(LOGDB_DATABASE::load_database());
    LOGDB_DATABASE::get_database()->add_entry(7, {"stale"});
    JSON spec = small_project();
    spec["log_entries"] = {{{"kind", 5}, {"values", {"Total Pass", "12"}}},
                           {{"kind", 20}, {"values", JSON::array()}},
                           {{"kind", 5}, {"values", {"Total Unchecked", "", "x;y"}}}};
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_text(spec.dump(), "", "/tmp/t", &error);
    ASSERT_TRUE(project) << error;
    const LOGDB_DATABASE* db = LOGDB_DATABASE::get_database();
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(db->get_number_of_entries(), 3u);
    EXPECT_EQ(db->get_entry(0)->get_kind(), 5);
    EXPECT_EQ(db->get_entry(0)->get_values(), (std::vector<std::string>{"Total Pass", "12"}));
    EXPECT_EQ(db->get_entry(1)->get_kind(), 20);
    EXPECT_TRUE(db->get_entry(1)->get_values().empty());
    EXPECT_EQ(db->get_entry(2)->get_values(), (std::vector<std::string>{"Total Unchecked", "", "x;y"}));

    // A project that fails to load leaves the entries; one without entries clears them.
    spec["log_entries"][0]["kind"] = "five";
    EXPECT_FALSE(cmp_open_project_text(spec.dump(), "", "/tmp/t", &error));
    EXPECT_EQ(LOGDB_DATABASE::get_database()->get_number_of_entries(), 3u);
    project = cmp_open_project_text(small_project().dump(), "", "/tmp/t", &error);
    ASSERT_TRUE(project) << error;
    EXPECT_EQ(LOGDB_DATABASE::get_database()->get_number_of_entries(), 0u);

    // Without a loaded database, only a project with entries makes one.
    LOGDB_DATABASE::unload_database();
    project = cmp_open_project_text(small_project().dump(), "", "/tmp/t", &error);
    EXPECT_EQ(LOGDB_DATABASE::get_database(), nullptr);
}

// A project opened after another one keeps none of the earlier one's instance assignments, also where
// both name the same instance.
TEST_F(CompframeTest, AProjectOpenedAfterAnotherKeepsNoneOfItsAssignments) {
    JSON first = small_project();
    first["instances"] = {{{"path", "top|a"},
                           {"options", {{{"var", "LOCATION"}, {"kind", "location"}, {"value", "PIN_A1"}}}}}};
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_text(first.dump(), "", "/tmp/t", &error);
    ASSERT_TRUE(project) << error;
    ASSERT_NE(HDB_LOCATION_OPTION::get_option(hdb_find_instance_name("top|a")), nullptr);
    project.reset();

    project = cmp_open_project_text(small_project().dump(), "", "/tmp/t", &error);
    ASSERT_TRUE(project) << error;
    ASSERT_NE(hdb_find_instance_name("top|a"), nullptr);
    EXPECT_EQ(HDB_LOCATION_OPTION::get_option(hdb_find_instance_name("top|a")), nullptr);
}

// The hard blocks become the chip entry's configuration database: each atom finds its block's
// configuration, with the block's settings and port mapping (a bare physical port number, or typed ports
// by name or number, one physical port mapping to several logical ones); a project without them has
// none.
TEST_F(CompframeTest, HardBlocksBecomeTheChipEntrysConfigurationDatabase) {
    JSON spec = small_project();
    spec["hard_blocks"] = {
        {{"atoms", {2, 1}},
         {"settings", {{"enum", {{"CGA_ENUM_DSP_OPERATION_MODE", 3}}}, {"bitvec", {{"2", "101"}}}}},
         {"ports", {{4, 7, 1}, {8334, 1, "DB_CLOCK", 2}, {8334, 3, 12, 0}, {8334, 3, 13, 5}}}},
        {{"atoms", {3}}}};
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_text(spec.dump(), "", "/tmp/t", &error);
    ASSERT_TRUE(project) << error;
    const U2B_CONFIG_DB* db = project->get_chip_entry()->get_u2b_config_db();
    ASSERT_NE(db, nullptr);
    U2B_CONFIG* first = db->lookup_config(atom(*project, "c"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(db->lookup_config(atom(*project, "a")), first);
    EXPECT_EQ(first->get_atoms(), (std::vector<CDB_ATOM_NODE*>{atom(*project, "c"), atom(*project, "a")}));
    EXPECT_EQ(first->get_enum_settings(), (std::map<int, int>{{5300, 3}}));
    ASSERT_EQ(first->get_bitvec_settings().count(2), 1u);
    const ZTL_BOOL_VECTOR& bits = first->get_bitvec_settings().at(2);
    ZTL_BOOL_VECTOR expected;
    expected = "101";
    ASSERT_EQ(bits.size(), expected.size());
    for (unsigned i = 0; i < bits.size(); ++i)
        EXPECT_EQ(bits.test(i), expected.test(i)) << i;
    const U2B_MAPPING_DATA* mapping = first->get_port_mapping();
    struct MAPPED {
        int physical_type, physical_index, count, logical_type, logical_index;
    };
    const MAPPED mapped[] = {
        {DB_MAX_INPUT_PORT_TYPE, 4, 1, 7, 1}, // the bare number
        {8334, 1, 1, 7, 2},                   // DB_CLOCK by name
        {8334, 3, 2, 12, 0},                  // two logical ports: the first comes back
        {8334, 2, 0, DB_MAX_INPUT_PORT_TYPE, -1},
        {4, 0, 0, DB_MAX_INPUT_PORT_TYPE, -1}, // a bare number is no port of type 4
    };
    for (const MAPPED& m : mapped) {
        SCOPED_TRACE(std::to_string(m.physical_type) + "/" + std::to_string(m.physical_index));
        int count = -1;
        const U2B_PORT logical = mapping->get_physical_to_logical_mapping(
            U2B_PORT(9, static_cast<DB_INPUT_PORT_TYPE>(m.physical_type), m.physical_index), &count);
        EXPECT_EQ(count, m.count);
        EXPECT_EQ(static_cast<int>(logical.get_db_input_port_type()), m.logical_type);
        EXPECT_EQ(logical.get_index(), m.logical_index);
    }
    const U2B_CONFIG* second = db->lookup_config(atom(*project, "q"));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->get_enum_settings().empty());

    project = cmp_open_project_text(small_project().dump(), "", "/tmp/t", &error);
    ASSERT_TRUE(project) << error;
    EXPECT_EQ(project->get_chip_entry()->get_u2b_config_db(), nullptr);
}

// A RAM atom's block port and the logical line of each physical input line; unlisted lines carry none.
TEST_F(CompframeTest, RamPhysicalPortAndLogicalLinesAreReadByPortNameOrNumber) {
    JSON spec = small_project();
    JSON ram = ram_atom(4, "M4K");
    ram["ram"]["physical_port"] = 1;
    ram["ram"]["lines"] = {{{"port", "DB_DATA_IN"}, {"line", 0}, {"logical", 3}},
                           {{"port", 81}, {"line", 2}, {"logical", 0}}};
    spec["atoms"].push_back(ram);
    spec["atoms"].push_back(ram_atom(5, "M4K"));
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_text(spec.dump(), "", "/tmp/t", &error);
    ASSERT_TRUE(project) << error;
    const CDB_ATOM_NODE* r4 = atom(*project, "r4");
    EXPECT_EQ(CUT_RAM_UTIL::get_physical_port(r4), 1);
    EXPECT_EQ(CUT_RAM_UTIL::get_physical_port(atom(*project, "r5")), 0);
    EXPECT_EQ(CUT_RAM_UTIL::get_logical_index(r4, DB_DATA_IN, 0), 3);
    const auto port = static_cast<DB_INPUT_PORT_TYPE>(81);
    EXPECT_EQ(CUT_RAM_UTIL::get_logical_index(r4, port, 0), -1);
    EXPECT_EQ(CUT_RAM_UTIL::get_logical_index(r4, port, 2), 0);
}

TEST_F(CompframeTest, SmallProjectWithRoutingLoads) {
    std::string error;
    std::unique_ptr<CMP_PROJECT> project =
        cmp_open_project_text(small_project().dump(), "", "/tmp/t", &error);
    ASSERT_TRUE(project) << error;
    // Its two pins are Sundra V pads, each with its buffer.
    EXPECT_EQ(project->get_atom_netlist()->get_number_of_nodes(), 5u);
    EXPECT_EQ(atom(*project, "q")->get_location_index(), 1000u);
    ASSERT_EQ(project->get_re_netlist()->get_number_of_nodes(), 2u);
    EXPECT_NE(atom(*project, "q")->get_routing_element(), nullptr);
    EXPECT_EQ(project->get_facade()->get_project_path(), "/tmp/t");
    EXPECT_EQ(project->get_facade()->get_output_path().directory(), "/tmp/t/output");
}

// Links listed by the inputs they feed, as a fitted project lists them: the sources interleave, an output
// port a node lacks is added, places are skipped and one place is linked twice (the later link drives it).
// Each output keeps its fan-out in link order and each input its place.
TEST_F(CompframeTest, RoutingLinksKeepTheirOrderAndPlaces) {
    JSON p = small_project();
    p["routing"]["nodes"] = {{1, 1000, 3}, {1, 1001}, {1, 1002}, {1, 1003}};
    p["routing"]["links"] = {{1, 3, 0, 2, 19}, {2, 3, 0, 0, 20}, {1, 3, 3, 0, 21},
                             {1, 4, 0, 1, 22}, {2, 3, 0, 2, 19}, {2, 3, 3, 1, 23}};
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_text(p.dump(), "", "/tmp/t", &error);
    ASSERT_TRUE(project) << error;
    const auto& nodes = project->get_re_netlist()->get_node_list();
    ASSERT_EQ(nodes.size(), 4u);
    auto input = [&](unsigned node, unsigned place) { return nodes[node]->get_input_term(place); };
    auto fanout = [&](unsigned node, unsigned output) {
        std::vector<const CDB_RE_OBJECT*> fed;
        for (const CDB_RE_OBJECT* term : nodes[node]->get_output_term(output)->get_fanout())
            fed.push_back(term);
        return fed;
    };
    ASSERT_EQ(nodes[1]->get_number_of_oterms(), 2u);
    EXPECT_EQ(nodes[1]->get_output_term(0)->get_output_port_type(), DB_OUTPUT_PORT_TYPE(3));
    EXPECT_EQ(nodes[1]->get_output_term(1)->get_output_port_type(), DB_OUTPUT_PORT_TYPE(4));
    EXPECT_EQ(fanout(1, 0), (std::vector<const CDB_RE_OBJECT*>{input(3, 0)}));
    EXPECT_EQ(fanout(1, 1), (std::vector<const CDB_RE_OBJECT*>{input(0, 1)}));
    ASSERT_EQ(nodes[2]->get_number_of_oterms(), 1u);
    EXPECT_EQ(fanout(2, 0), (std::vector<const CDB_RE_OBJECT*>{input(0, 0), input(0, 2), input(3, 1)}));
    const std::vector<std::pair<unsigned, unsigned>> fed = {{0, 0}, {0, 1}, {0, 2}, {3, 0}, {3, 1}};
    const std::vector<int> ports = {20, 22, 19, 21, 23};
    for (std::size_t i = 0; i < fed.size(); ++i) {
        const CDB_RE_OBJECT* term = input(fed[i].first, fed[i].second);
        ASSERT_NE(term, nullptr) << i;
        EXPECT_EQ(term->get_port_index(), fed[i].second) << i;
        EXPECT_EQ(static_cast<int>(term->get_port_type()), ports[i]) << i;
    }
    EXPECT_EQ(input(0, 2)->get_source(), nodes[2]->get_output_term(0));
    EXPECT_EQ(nodes[0]->get_number_of_iterms(), 3u);
    EXPECT_EQ(nodes[0]->get_ordered_input_count(), 3u);
}

struct FAULT_CASE {
    const char* name;
    std::function<void(JSON&)> mutate;
    const char* error;
};

TEST_F(CompframeTest, MalformedProjectsFailWithOneClearMessageAndInstallNothing) {
    const std::vector<FAULT_CASE> cases = {
        {"missing key", [](JSON& p) { p.erase("revision"); }, "project.json: missing key \"revision\""},
        {"unknown key", [](JSON& p) { p["atom"] = JSON::array(); }, "project.json: atom: unknown key"},
        {"wrong format", [](JSON& p) { p["format"] = 2; },
         "project.json: format: unsupported format 2 (1 expected)"},
        {"wrong type", [](JSON& p) { p["atoms"][0]["id"] = "1"; },
         "project.json: atoms[0].id: expected an integer, found a string"},
        {"atoms not an array", [](JSON& p) { p["atoms"] = JSON::object(); },
         "project.json: atoms: expected an array, found an object"},
        {"unknown atom type", [](JSON& p) { p["atoms"][1]["type"] = 9999; },
         "project.json: atoms[1].type: unknown atom type 9999"},
        {"unknown atom type name", [](JSON& p) { p["atoms"][1]["type"] = "CDB_ATOM_LUT"; },
         "project.json: atoms[1].type: unknown atom type \"CDB_ATOM_LUT\""},
        {"duplicate id", [](JSON& p) { p["atoms"][2]["id"] = 1; },
         "project.json: atoms[2].id: duplicate atom id 1 (also atoms[0])"},
        {"duplicate name", [](JSON& p) { p["atoms"][2]["name"] = "c"; },
         "project.json: atoms[2].name: duplicate atom name \"c\" (also atoms[1])"},
        {"term names a missing atom", [](JSON& p) { p["connections"][1]["from"][0] = 77; },
         "project.json: connections[1].from: no atom with id 77"},
        {"input connected twice",
         [](JSON& p) {
             p["connections"][1]["to"] = {2, 0, 0};
         },
         "project.json: connections[1].to: input already connected by connections[0]"},
        {"source and constant", [](JSON& p) { p["connections"][0]["const"] = "vcc"; },
         "project.json: connections[0]: expected either \"from\" or \"const\""},
        {"short term",
         [](JSON& p) {
             p["connections"][0]["to"] = {2, 0};
         },
         "project.json: connections[0].to: expected [atom id, port, index], found 2 entries"},
        {"unknown setting kind", [](JSON& p) { p["atoms"][0]["settings"]["float"] = JSON::object(); },
         "project.json: atoms[0].settings: unknown setting kind \"float\" (bitvec, bool, enum, enum_vec, "
         "int, "
         "string, uint, uint_vec or oterm_vec)"},
        {"setting id not a number", [](JSON& p) { p["atoms"][0]["settings"]["enum"]["x"] = 1; },
         "project.json: atoms[0].settings.enum: expected a decimal id as key, found \"x\""},
        {"bad location", [](JSON& p) { p["atoms"][2]["location"] = "here"; },
         "project.json: atoms[2].location: expected a global id or \"unplaced\", found \"here\""},
        {"location out of range", [](JSON& p) { p["atoms"][2]["location"] = 4294967295LL; },
         "project.json: atoms[2].location: 4294967295 is out of range 0..4294967294"},
        {"illegal atom bit", [](JSON& p) { p["atoms"][1]["bits"] = {3}; },
         "project.json: atoms[1].bits[0]: bit 3 is not an atom bit of CDB_ATOM_LCELL_COMB"},
        {"pin direction on a logic cell", [](JSON& p) { p["atoms"][1]["pin"] = "input"; },
         "project.json: atoms[1].pin: atom type CDB_ATOM_LCELL_COMB is not a pin"},
        {"second top entity", [](JSON& p) { p["atoms"][2]["hpath"] = "other|q"; },
         "project.json: atoms[2].hpath: top entity \"other\" differs from \"top\""},
        {"unknown family", [](JSON& p) { p["chip"]["family"] = "Nonesuch"; },
         "project.json: chip.family: unknown family \"Nonesuch\""},
        {"part of another family", [](JSON& p) { p["chip"]["device"] = "KR10F256C6"; },
         "project.json: chip.device: part \"KR10F256C6\" is of family \"Korrin\", not of the chip's family \"Sundra V\""},
        {"unsafe revision name", [](JSON& p) { p["revision"] = "../t"; },
         "project.json: revision: \"../t\" is not a plain file name"},
        {"option value of the wrong kind", [](JSON& p) { p["chip"]["options"][0]["value"] = "three"; },
         "project.json: chip.options[0].value: \"three\" is not a value of this kind"},
        {"location assigned as a string",
         [](JSON& p) {
             p["chip"]["options"].push_back({{"var", "LOCATION"}, {"kind", "string"}, {"value", "PIN_A8"}});
         },
         "project.json: chip.options[1].kind: variable LOCATION is read as kind \"location\" only; an option "
         "of another kind would not be applied"},
        {"second option of a variable",
         [](JSON& p) { p["chip"]["options"].push_back(p["chip"]["options"][0]); },
         "project.json: chip.options[1].var: a second option of variable 596 in this scope"},
        {"routing link to a missing node", [](JSON& p) { p["routing"]["links"][0]["to"][0] = 5; },
         "project.json: routing.links[0].to[0]: no routing node 5"},
        {"unknown RAM block kind", [](JSON& p) { p["atoms"].push_back(ram_atom(4, "M8K")); },
         "project.json: atoms[3].ram.block: unknown RAM block kind \"M8K\""},
        {"RAM block kind out of range", [](JSON& p) { p["atoms"].push_back(ram_atom(4, 4)); },
         "project.json: atoms[3].ram.block: 4 is out of range 0..3"},
        {"unknown input port name", [](JSON& p) { p["connections"][0]["to"][1] = "DB_CLOCK_IN"; },
         "project.json: connections[0].to[1]: unknown input port \"DB_CLOCK_IN\""},
        {"output port name for an input", [](JSON& p) { p["connections"][0]["to"][1] = "DB_DATA_OUT"; },
         "project.json: connections[0].to[1]: unknown input port \"DB_DATA_OUT\""},
        {"unknown usage name", [](JSON& p) { p["connections"][0]["usage"] = "DB_NOTHING"; },
         "project.json: connections[0].usage: unknown input port \"DB_NOTHING\""},
        {"unknown variable name", [](JSON& p) { p["chip"]["options"][0]["var"] = "RESERVE_NOTHING"; },
         "project.json: chip.options[0].var: unknown assignment variable \"RESERVE_NOTHING\""},
        {"variable given as decimal text", [](JSON& p) { p["chip"]["options"][0]["var"] = "596"; },
         "project.json: chip.options[0].var: unknown assignment variable \"596\""},
        {"unknown section type name", [](JSON& p) { p["sections"][0]["type"] = "CHIP_SECTION"; },
         "project.json: sections[0].type: unknown section type \"CHIP_SECTION\""},
        {"unknown I/O standard", [](JSON& p) { p["atoms"][0]["settings"]["enum"]["15"] = "9-V TTL"; },
         "project.json: atoms[0].settings.enum.15: unknown I/O standard \"9-V TTL\""},
        {"named value of a numbered enum setting",
         [](JSON& p) { p["atoms"][0]["settings"]["enum"]["35"] = "3.3-V LVTTL"; },
         "project.json: atoms[0].settings.enum.35: expected an integer, found a string"},
        {"setting by number and by name",
         [](JSON& p) { p["atoms"][0]["settings"]["enum"]["CGA_ENUM_IO_STANDARD"] = "3.3-V LVCMOS"; },
         "project.json: atoms[0].settings.enum.CGA_ENUM_IO_STANDARD: setting 15 is given twice"},
        {"setting name of another kind",
         [](JSON& p) { p["atoms"][0]["settings"]["uint"]["CGA_ENUM_IO_STANDARD"] = 4; },
         "project.json: atoms[0].settings.uint: expected a decimal id as key, found "
         "\"CGA_ENUM_IO_STANDARD\""},
        {"RAM that gives neither slices nor port A's range: refused, as it has no size",
         [](JSON& p) {
             p["atoms"].push_back(ram_atom(4, 1));
             p["atoms"][3]["ram"].erase("ports");
         },
         "project.json: atoms[3].ram: a RAM without \"slices\" needs the range of port a (\"ports\": {\"a\": "
         "{\"first\", \"last\", \"width\"}})"},
        {"RAM physical port out of range",
         [](JSON& p) {
             p["atoms"].push_back(ram_atom(4, 1));
             p["atoms"][3]["ram"]["physical_port"] = 2;
         },
         "project.json: atoms[3].ram.physical_port: 2 is out of range 0..1"},
        {"RAM line of an output port",
         [](JSON& p) {
             p["atoms"].push_back(ram_atom(4, 1));
             p["atoms"][3]["ram"]["lines"] = {{{"port", "DB_DATA_OUT"}, {"line", 0}, {"logical", 0}}};
         },
         "project.json: atoms[3].ram.lines[0].port: unknown input port \"DB_DATA_OUT\""},
        {"RAM line without its logical line",
         [](JSON& p) {
             p["atoms"].push_back(ram_atom(4, 1));
             p["atoms"][3]["ram"]["lines"] = {{{"port", 81}, {"line", 0}}};
         },
         "project.json: atoms[3].ram.lines[0]: missing key \"logical\""},
        {"RAM line given twice",
         [](JSON& p) {
             p["atoms"].push_back(ram_atom(4, 1));
             p["atoms"][3]["ram"]["lines"] = {{{"port", 81}, {"line", 1}, {"logical", 0}},
                                              {{"port", 81}, {"line", 1}, {"logical", 2}}};
         },
         "project.json: atoms[3].ram.lines[1]: a second logical line for input port 81 line 1"},
        {"log entries not an array", [](JSON& p) { p["log_entries"] = JSON::object(); },
         "project.json: log_entries: expected an array, found an object"},
        // JSON::array({...}): a braced list of one JSON value is a copy of it for some compilers.
        {"log entry not an object", [](JSON& p) { p["log_entries"] = JSON::array({JSON::array()}); },
         "project.json: log_entries[0]: expected an object, found an array"},
        {"log entry without a kind",
         [](JSON& p) {
             p["log_entries"] = {{{"values", JSON::array()}}};
         },
         "project.json: log_entries[0]: missing key \"kind\""},
        {"log entry without values",
         [](JSON& p) {
             p["log_entries"] = {{{"kind", 5}}};
         },
         "project.json: log_entries[0]: missing key \"values\""},
        {"negative log entry kind",
         [](JSON& p) {
             p["log_entries"] = {{{"kind", -1}, {"values", {"a"}}}};
         },
         "project.json: log_entries[0].kind: -1 is out of range 0..2147483647"},
        {"log entry kind by name",
         [](JSON& p) {
             p["log_entries"] = {{{"kind", "5"}, {"values", {"a"}}}};
         },
         "project.json: log_entries[0].kind: expected an integer, found a string"},
        {"log entry value not a string",
         [](JSON& p) {
             p["log_entries"] = {{{"kind", 5}, {"values", {"Total Pass", 12}}}};
         },
         "project.json: log_entries[0].values[1]: expected a string, found an integer"},
        {"log entry values not an array",
         [](JSON& p) {
             p["log_entries"] = {{{"kind", 5}, {"values", "Total Pass"}}};
         },
         "project.json: log_entries[0].values: expected an array, found a string"},
        {"unknown key of a log entry",
         [](JSON& p) {
             p["log_entries"] = {{{"kind", 5}, {"values", JSON::array()}, {"text", "x"}}};
         },
         "project.json: log_entries[0].text: unknown key"},
        {"hard block without atoms",
         [](JSON& p) {
             p["hard_blocks"] = {{{"atoms", JSON::array()}}};
         },
         "project.json: hard_blocks[0].atoms: a hard block needs at least one atom"},
        {"hard block of an unknown atom",
         [](JSON& p) {
             p["hard_blocks"] = {{{"atoms", {1, 9}}}};
         },
         "project.json: hard_blocks[0].atoms[1]: no atom with id 9"},
        {"atom in two hard blocks",
         [](JSON& p) {
             p["hard_blocks"] = {{{"atoms", {1, 2}}}, {{"atoms", {2}}}};
         },
         "project.json: hard_blocks[1].atoms[0]: atom 2 is already in hard_blocks[0]"},
        {"hard block setting of another kind",
         [](JSON& p) {
             p["hard_blocks"] = {{{"atoms", {2}}, {"settings", {{"uint", {{"5", 1}}}}}}};
         },
         "project.json: hard_blocks[0].settings: a hard block takes enum and bitvec settings only"},
        {"hard block port of two numbers",
         [](JSON& p) {
             p["hard_blocks"] = {{{"atoms", {2}}, {"ports", {{1, 2}}}}};
         },
         "project.json: hard_blocks[0].ports[0]: expected [physical port, logical port, position] or "
         "[physical port type, index, logical port type, index], found 2 entries"},
        {"hard block port of an unknown port name",
         [](JSON& p) {
             p["hard_blocks"] = {{{"atoms", {2}}, {"ports", {{8334, 0, "DB_NO_SUCH_PORT", 0}}}}};
         },
         "project.json: hard_blocks[0].ports[0][2]: unknown input port \"DB_NO_SUCH_PORT\""},
        {"unknown key of a hard block",
         [](JSON& p) {
             p["hard_blocks"] = {{{"atoms", {2}}, {"bits", 1}}};
         },
         "project.json: hard_blocks[0].bits: unknown key"},
    };
    for (const FAULT_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        JSON project = small_project();
        c.mutate(project);
        std::string error;
        EXPECT_FALSE(cmp_open_project_text(project.dump(), "", "/tmp/t", &error));
        EXPECT_EQ(error, c.error);
        // Nothing installed.
        EXPECT_EQ(hdb_find_cmp_action_pt("t"), nullptr);
        EXPECT_EQ(cga_current_interface(), nullptr);
        EXPECT_EQ(RDB_REPORT::get_report("t", 8), nullptr);
        EXPECT_EQ(hdb_find_instance_name("top"), nullptr);
    }

    // Text that is not JSON, and a duplicate key at the top.
    std::string error;
    EXPECT_FALSE(cmp_open_project_text("{\n  \"format\": 1,\n  \"revision\" \"t\"\n}", "", "/tmp/t", &error));
    EXPECT_EQ(error.rfind("project.json: line 3, column 16: not valid JSON (", 0), 0u) << error;
    EXPECT_FALSE(cmp_open_project_text("{\"format\": 1, \"format\": 1}", "", "/tmp/t", &error));
    EXPECT_EQ(error, "project.json: format: duplicate key");
}

// Faults the JSON library alone lets through: each is one line naming the file and the place.
TEST_F(CompframeTest, JsonFaultsTheParserAcceptsAreOneLineFaultsWithTheirPlace) {
    const std::string text = small_project().dump();
    struct CASE {
        const char* name;
        std::string from, to;
        const char* error;
    } cases[] = {
        {"number too large for a double", "\"settings\":{\"enum\":{\"15\":4}}",
         "\"settings\":{\"uint\":{\"126\":1e400}}",
         "project.json: atoms[0].settings.uint.126: number 1e400 is out of range"},
        {"negative number too large", "\"value\":3", "\"value\":-2e999",
         "project.json: chip.options[0].value: number -2e999 is out of range"},
        {"duplicate key in an atom", "\"name\":\"c\"", "\"name\":\"c\",\"name\":\"d\"",
         "project.json: atoms[1].name: duplicate key"},
        {"duplicate setting id", "{\"15\":4}", "{\"15\":4,\"15\":5}",
         "project.json: atoms[0].settings.enum.15: duplicate key"},
        {"duplicate key in a routing link", "\"to\":[0,0,19]", "\"to\":[0,0,19],\"to\":[0,0,19]",
         "project.json: routing.links[0].to: duplicate key"},
        {"line break in a key", "\"format\":1", "\"format\":1,\"x\\ny\":1",
         "project.json: x\\ny: unknown key"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        std::string project = text;
        std::size_t at = project.find(c.from);
        ASSERT_NE(at, std::string::npos);
        project.replace(at, c.from.size(), c.to);
        std::string error;
        EXPECT_FALSE(cmp_open_project_text(project, "", "/tmp/t", &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(hdb_find_cmp_action_pt("t"), nullptr);
    }
    // A duplicate among many keys of one object.
    std::string error;
    std::string many = "{\"format\": 1";
    for (int i = 0; i < 40; ++i)
        many += ", \"k" + std::to_string(i) + "\": 0";
    EXPECT_FALSE(cmp_open_project_text(many + ", \"k7\": 0}", "", "/tmp/t", &error));
    EXPECT_EQ(error, "project.json: k7: duplicate key");
    // Nesting without end is refused, not followed.
    std::string deep =
        "{\"format\": 1, \"atoms\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_FALSE(cmp_open_project_text(deep, "", "/tmp/t", &error));
    EXPECT_EQ(error, "project.json: atoms[0]: nested too deeply");
}

// Every name of the catalogue stands for its number, and the format's page lists it.
TEST_F(CompframeTest, CatalogueNamesReadBackAndArePublishedInTheFormatPage) {
    const std::string page = read_text(std::string(ZEN_SOURCE_DIR) + "/docs/project-format.md");
    struct KIND {
        CMP_NAME_KIND kind;
        CGA_DATA_KIND setting_kind;
    } kinds[] = {{CMP_NAME_KIND::ATOM_TYPE, CGA_KIND_ENUM},     {CMP_NAME_KIND::INPUT_PORT, CGA_KIND_ENUM},
                 {CMP_NAME_KIND::OUTPUT_PORT, CGA_KIND_ENUM},   {CMP_NAME_KIND::SETTING, CGA_KIND_BITVEC},
                 {CMP_NAME_KIND::SETTING, CGA_KIND_BOOL},       {CMP_NAME_KIND::SETTING, CGA_KIND_ENUM},
                 {CMP_NAME_KIND::SETTING, CGA_KIND_INT},        {CMP_NAME_KIND::SETTING, CGA_KIND_STRING},
                 {CMP_NAME_KIND::SETTING, CGA_KIND_UINT},       {CMP_NAME_KIND::VARIABLE, CGA_KIND_ENUM},
                 {CMP_NAME_KIND::SECTION_TYPE, CGA_KIND_ENUM},  {CMP_NAME_KIND::IO_STANDARD, CGA_KIND_ENUM},
                 {CMP_NAME_KIND::RAM_BLOCK_KIND, CGA_KIND_ENUM}};
    for (const KIND& k : kinds) {
        const auto names = cmp_get_names(k.kind, k.setting_kind);
        EXPECT_FALSE(names.empty()) << cmp_name_kind_text(k.kind);
        for (const auto& entry : names) {
            SCOPED_TRACE(std::string(cmp_name_kind_text(k.kind)) + " " + entry.second);
            int number = -1;
            EXPECT_TRUE(cmp_find_named_number(k.kind, entry.second, &number, k.setting_kind));
            EXPECT_EQ(number, entry.first);
            EXPECT_NE(page.find("`" + entry.second + "`"), std::string::npos);
        }
    }
    EXPECT_EQ(cmp_get_number_name(CMP_NAME_KIND::RAM_BLOCK_KIND, 1), "M4K");
    EXPECT_EQ(cmp_get_number_name(CMP_NAME_KIND::VARIABLE, 9999), "");
}

// The values a design gives as numbers, listed on the format's page as the catalogue has them: the global
// types of a connection and the PLL types; a value added to the catalogue and not to the page fails.
TEST_F(CompframeTest, TheFormatPageListsTheGlobalTypesAndThePllTypes) {
    const std::string page = read_text(std::string(ZEN_SOURCE_DIR) + "/docs/project-format.md");
    const std::size_t section = page.find("### Global types and PLL types");
    ASSERT_NE(section, std::string::npos);
    const std::size_t pll_types = page.find("`CGA_ENUM_PLL_TYPE` (35) takes these values", section);
    ASSERT_NE(pll_types, std::string::npos);
    const std::size_t end = page.find("\n### ", pll_types);
    const std::pair<const char*, std::string> lists[] = {
        {"CDB_GLOBAL_TYPE_ENUM", page.substr(section, pll_types - section)},
        {"CDB_PLL_TYPE_ENUM", page.substr(pll_types, end - pll_types)}};
    for (const auto& list : lists) {
        int listed = 0;
        for (int value = 0; value < 64; ++value)
            if (const char* text = astr_lookup_user_string(list.first, value)) {
                EXPECT_NE(list.second.find("| " + std::to_string(value) + " | " + text + " |"), std::string::npos)
                    << list.first << " " << value;
                ++listed;
            }
        EXPECT_GT(listed, 0) << list.first;
    }
}

// The format page's table of the DDIO registers', LVDS channels', PLL outputs' and transceiver pins' ports
// holds every port the shipped examples connect on those atoms (on a transceiver block, every port towards
// its pin or its pin's buffer): an example that connects a port the table does not list fails.
TEST_F(CompframeTest, TheFormatPageListsEveryPortTheExamplesConnectOnDdioLvdsPllOutputAndTransceiverPins) {
    const std::string page = read_text(std::string(ZEN_SOURCE_DIR) + "/docs/project-format.md");
    const std::size_t from = page.find("<!-- atom ports: begin -->"),
                      to = page.find("<!-- atom ports: end -->");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    struct ROW {
        std::set<std::string> atoms;
        std::set<int> ports;
        bool input;
    };
    std::vector<ROW> rows;
    std::istringstream lines(page.substr(from, to - from));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::stringstream cut(line);
        for (std::string cell; std::getline(cut, cell, '|');)
            cells.push_back(cell);
        if (cells.size() < 5 || cells[1].find("`CDB_ATOM_") == std::string::npos)
            continue;
        ROW row;
        for (std::size_t at = cells[1].find('`'); at != std::string::npos; at = cells[1].find('`', at + 1)) {
            const std::size_t close = cells[1].find('`', at + 1);
            row.atoms.insert(cells[1].substr(at + 1, close - at - 1));
            at = close;
        }
        std::string numbers; // the port cell without its names in backticks
        bool named = false;
        for (char c : cells[2]) {
            if (c == '`')
                named = !named;
            else if (!named)
                numbers += std::isdigit(static_cast<unsigned char>(c)) ? c : ' ';
        }
        std::istringstream read(numbers);
        for (int port; read >> port;)
            row.ports.insert(port);
        row.input = cells[3].find("input") != std::string::npos;
        rows.push_back(row);
    }
    ASSERT_FALSE(rows.empty());
    std::set<std::string> listed;
    for (const ROW& row : rows)
        listed.insert(row.atoms.begin(), row.atoms.end());
    const auto type_name = [](const nlohmann::json& type) {
        return type.is_string() ? type.get<std::string>()
                                : cmp_get_number_name(CMP_NAME_KIND::ATOM_TYPE, type.get<int>());
    };
    const auto port_number = [](const nlohmann::json& port, bool input) {
        int number = -1;
        if (port.is_number())
            return port.get<int>();
        cmp_find_named_number(input ? CMP_NAME_KIND::INPUT_PORT : CMP_NAME_KIND::OUTPUT_PORT,
                              port.get<std::string>(), &number);
        return number;
    };
    // A transceiver block's ports are listed towards its pin only.
    const auto pin_side = [](const std::string& type) {
        return type == "CDB_ATOM_PIN" || type == "CDB_ATOM_IO_PAD" || type == "CDB_ATOM_IO_IBUF" ||
               type == "CDB_ATOM_IO_OBUF";
    };
    const auto transceiver = [](const std::string& type) {
        return type.find("HSSI") != std::string::npos || type.find("CDR") != std::string::npos;
    };
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZEN_SOURCE_DIR) + "/examples")) {
        const std::filesystem::path file = entry.path() / "project.json";
        if (!std::filesystem::exists(file))
            continue;
        const nlohmann::json project = nlohmann::json::parse(read_text(file.string()));
        std::map<long long, std::string> types;
        for (const nlohmann::json& atom : project.value("atoms", nlohmann::json::array()))
            types[atom.at("id").get<long long>()] = type_name(atom.at("type"));
        for (const nlohmann::json& connection : project.value("connections", nlohmann::json::array())) {
            const nlohmann::json& sink = connection.at("to");
            const std::string sink_type = types[sink.at(0).get<long long>()];
            const std::string source_type =
                connection.contains("from") ? types[connection.at("from").at(0).get<long long>()] : "";
            const struct {
                const std::string& type;
                const std::string& other;
                const nlohmann::json* end;
                bool input;
            } ends[] = {{sink_type, source_type, &sink, true},
                        {source_type, sink_type,
                         connection.contains("from") ? &connection.at("from") : nullptr, false}};
            for (const auto& end : ends) {
                if (end.end == nullptr || listed.count(end.type) == 0 ||
                    (transceiver(end.type) && !pin_side(end.other)))
                    continue;
                const int port = port_number(end.end->at(1), end.input);
                const bool found = std::any_of(rows.begin(), rows.end(), [&](const ROW& row) {
                    return row.input == end.input && row.atoms.count(end.type) != 0 &&
                           row.ports.count(port) != 0;
                });
                ++checked;
                EXPECT_TRUE(found) << entry.path().filename().string() << ": " << end.type << " "
                                   << (end.input ? "input " : "output ") << port;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(CompframeTest, BadSettingsFileFailsBeforeAnythingIsInstalled) {
    cfg_set_value("use_new_rpt", "off");
    std::string error;
    EXPECT_FALSE(
        cmp_open_project_text(small_project().dump(), "use_new_rpt=on\nnot a setting\n", "/tmp/t", &error));
    EXPECT_EQ(error.rfind("zentor.ini:2: ", 0), 0u) << error;
    EXPECT_EQ(cfg_get_value("use_new_rpt"), "off");
    EXPECT_EQ(hdb_find_cmp_action_pt("t"), nullptr);
    EXPECT_EQ(cga_current_interface(), nullptr);
}

TEST_F(CompframeTest, MissingFolderAndFileAreFaults) {
    TEMP_FOLDER folder("missing");
    std::string error;
    EXPECT_FALSE(cmp_open_project(folder.path() + "/nothing", &error));
    EXPECT_EQ(error, folder.path() + "/nothing: not a project folder");
    EXPECT_FALSE(cmp_open_project(folder.path(), &error));
    EXPECT_EQ(error, "project.json: missing in " + folder.path());
    std::filesystem::create_directory(folder.path() + "/project.json");
    EXPECT_FALSE(cmp_open_project(folder.path(), &error));
    EXPECT_EQ(error, "project.json: not a regular file");
}

TEST_F(CompframeTest, ReopeningARevisionReplacesTheEarlierDatabases) {
    std::string error;
    ASSERT_TRUE(cmp_open_project_text(small_project().dump(), "", "/tmp/t", &error)) << error;
    JSON bigger = small_project();
    bigger["atoms"].push_back({{"id", 4}, {"type", 2}, {"name", "d"}});
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_text(bigger.dump(), "", "/tmp/t", &error);
    ASSERT_TRUE(project) << error;
    // The four atoms and the buffers of the two pins.
    EXPECT_EQ(project->get_facade()->get_chip_entry()->get_atom_netlist()->get_number_of_nodes(), 6u);
    EXPECT_EQ(project->get_atom_netlist()->find_node_by_id(1)->get_name(), "a");
    ZTL_ENUM_TYPE<DEV_IO_STANDARD_ENUM> standard;
    EXPECT_TRUE(
        cga_current_interface()->get_enum_data(atom(*project, "a"), CGA_ENUM_DATA_ENUM(15), &standard));
}

TEST_F(CompframeTest, ProjectFolderIsTheRunsWorkingFolderAndOutputIsMadeWhenFirstAsked) {
    TEMP_FOLDER folder("output");
    std::ofstream(folder.path() + "/project.json") << small_project().dump();
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(folder.path(), &error);
    ASSERT_TRUE(project) << error;
    // The run's loose files and its db folder are the project's, whatever the current directory is.
    EXPECT_EQ(gen_get_working_directory(), folder.path());
    EXPECT_EQ(gen_get_db_dir_full_name(), folder.path() + "/db");
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/output"));
    EXPECT_EQ(project->get_facade()->get_output_path().directory(), folder.path() + "/output");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "/output"));
}

TEST_F(CompframeTest, FacadeLogsEveryCallInOrder) {
    CMP_TEST_PROJECT test(static_cast<DEV_FAMILY_ENUM>(8));
    CMP_FACADE& facade = test.facade();
    facade.clear_call_log();
    facade.get_internal_family_view();
    facade.get_base_family();
    facade.take_selected_part(static_cast<DEV_PART_ENUM>(17));
    facade.take_selected_part(static_cast<DEV_PART_ENUM>(19));
    facade.is_first_reuse_compile();
    facade.is_second_reuse_compile();
    facade.set_progress_range(0, 10);
    facade.set_text_and_flag("", false);
    facade.set_action_point(nullptr, 0);
    bool f1 = true, f2 = true;
    std::string t1 = "x", t2 = "y";
    facade.script_set_up_device(false, false, true, "SU10F256C7", "message");
    EXPECT_FALSE(facade.set_up_device(&test.cap(), &test.chip_entry(), true, false, f1, f2, t1, t2));
    EXPECT_EQ(f1, false);
    EXPECT_EQ(f2, true);
    EXPECT_EQ(t1, "SU10F256C7");
    EXPECT_EQ(t2, "message");
    const std::vector<std::string> expected = {
        "get_internal_family_view", "get_base_family",
        "take_selected_part 17",    "take_selected_part 19",
        "is_first_reuse_compile",   "is_second_reuse_compile",
        "set_progress_range 0 10",  "set_text_and_flag \"\" false",
        "set_action_point null 0",  "set_up_device \"test\" chip true false",
    };
    EXPECT_EQ(facade.get_call_log(), expected);
    EXPECT_EQ(facade.get_current_part(), 19);
    EXPECT_EQ(facade.get_cap_instance(), nullptr);
    EXPECT_EQ(facade.get_chip_entry(), nullptr);
}

struct DEVICE_SET_UP_CASE {
    const char* name;
    const char* device;        // the chip's device as assigned
    const char* family_option; // the action point's family assignment ("" for none)
    bool ok;                   // the scripted answer of the set-up
    DEV_PART_ENUM part;
    int family;
    int base_family;
};

TEST_F(CompframeTest, DeviceSetUpMakesTheAssignedDeviceTheCompilesPartAndFamilies) {
    const DEV_PART_ENUM grendal_part = DEV_PART_MANAGER().get_part_enum_by_string("GR10F256C6");
    const DEVICE_SET_UP_CASE cases[] = {
        {"a part of another family", "GR10F256C6", "Sundra V", true, grendal_part, 7, 7},
        {"AUTO takes the family assignment", "AUTO", "Grendal", true, DEV_PART_GENERIC, 7, 7},
        {"AUTO without a family assignment keeps the families", "AUTO", "", true, DEV_PART_GENERIC, 8, 8},
        {"a refused set-up changes nothing", "GR10F256C6", "Sundra V", false, DEV_PART_INVALID, 8, 8},
    };
    for (const DEVICE_SET_UP_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        CMP_TEST_PROJECT test(static_cast<DEV_FAMILY_ENUM>(8));
        CMP_FACADE& facade = test.facade();
        facade.script_part(DEV_PART_INVALID);
        test.chip().get_device()->set_name(c.device);
        test.cap().remove_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(303));
        if (*c.family_option != '\0')
            test.cap().set_string_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(303), c.family_option);
        facade.script_set_up_device(c.ok, false, false, "", "");
        bool f1 = false, f2 = false;
        std::string t1, t2;
        EXPECT_EQ(facade.set_up_device(&test.cap(), &test.chip_entry(), true, false, f1, f2, t1, t2), c.ok);

        EXPECT_EQ(facade.get_current_part(), c.part);
        EXPECT_EQ(facade.get_family(), c.family);
        EXPECT_EQ(facade.get_device_family(), c.family);
        EXPECT_EQ(facade.get_base_family(), c.base_family);
        EXPECT_EQ(test.chip_entry().get_user_family_enum(), c.family);
        EXPECT_EQ(test.chip_entry().get_external_family_enum(), c.family);
        EXPECT_EQ(test.chip_entry().get_base_family_enum(), c.base_family);
    }
}

TEST_F(CompframeTest, ASetUpThatNoDeviceSelectionFollowedIsUndoneAtTheNextOpening) {
    CMP_TEST_PROJECT test(static_cast<DEV_FAMILY_ENUM>(8));
    CMP_FACADE& facade = test.facade();
    const DEV_PART_ENUM su_part = DEV_PART_MANAGER().get_part_enum_by_string("SU10F256C6");
    bool f1 = false, f2 = false;
    std::string t1, t2;
    auto set_up = [&](const char* device) {
        test.chip().get_device()->set_name(device);
        ASSERT_TRUE(facade.set_up_device(&test.cap(), &test.chip_entry(), true, false, f1, f2, t1, t2));
    };

    // A run refused after its set-up: the next run finds the synthesised families again.
    set_up("GR10F256C6");
    set_up("FX10F256C6");
    ASSERT_EQ(test.chip_entry().get_user_family_enum(), 45);
    facade.open_action_point("test", 4);
    EXPECT_EQ(test.chip_entry().get_user_family_enum(), 8);
    EXPECT_EQ(test.chip_entry().get_external_family_enum(), 8);
    EXPECT_EQ(test.chip_entry().get_base_family_enum(), 8);
    EXPECT_EQ(facade.get_family(), 8);
    EXPECT_EQ(facade.get_current_part(), DEV_PART_GENERIC);

    // A part that device selection took stays.
    set_up("SU10F256C6");
    facade.take_selected_part(su_part);
    facade.open_action_point("test", 4);
    EXPECT_EQ(facade.get_current_part(), su_part);
}

TEST_F(CompframeTest, SetAssignmentsStoresTheRunsAssignmentsOnTheCompileActionPoint) {
    CMP_TEST_PROJECT test(static_cast<DEV_FAMILY_ENUM>(8));
    ZCU_FRAMEWORK framework;
    const auto var = [](int n) { return static_cast<ACF_VARIABLE_TYPE_ENUM>(n); };
    // Without a facade there is no action point to hold them.
    framework.add_assignment(var(652), "7");
    EXPECT_FALSE(framework.set_assignments());

    framework.set_facade(&test.facade());
    test.cap().set_int_option(var(548), 1);
    framework.add_assignment(var(637), "NORMAL_COMPILATION");
    framework.add_assignment(var(778), "FAST FIT");
    framework.add_assignment(var(548), "4");
    framework.add_assignment(var(639), "off");
    ASSERT_TRUE(framework.set_assignments());
    const HDB_ENUM_OPTION* tdc = HDB_ENUM_OPTION::get_enum_option(&test.cap(), var(637));
    ASSERT_NE(tdc, nullptr);
    EXPECT_EQ(tdc->get_value(), 79);
    ASSERT_NE(HDB_STRING_OPTION::get_string_option(&test.cap(), var(652)), nullptr);
    EXPECT_EQ(HDB_STRING_OPTION::get_string_option(&test.cap(), var(652))->get_value(), "7");
    EXPECT_EQ(HDB_STRING_OPTION::get_string_option(&test.cap(), var(778))->get_value(), "FAST FIT");
    // An option keeps the kind the action point gave it; enumeration identifiers are read in any case.
    ASSERT_NE(HDB_INT_OPTION::get_int_option(&test.cap(), var(548)), nullptr);
    EXPECT_EQ(HDB_INT_OPTION::get_int_option(&test.cap(), var(548))->get_value(), 4);
    EXPECT_EQ(HDB_ENUM_OPTION::get_enum_option(&test.cap(), var(639))->get_value(), ACF_ENUM_VALUE_OFF);

    // A later assignment of a variable wins; a value its option cannot hold stores nothing and says so.
    zen_test::take_posts();
    framework.add_assignment(var(637), "off");
    framework.add_assignment(var(548), "many");
    EXPECT_FALSE(framework.set_assignments());
    EXPECT_EQ(HDB_ENUM_OPTION::get_enum_option(&test.cap(), var(637))->get_value(), 79);
    const std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].id, ZCU_ILLEGAL_ASSIGNMENT_VALUE_ID);
    EXPECT_EQ(posts[0].type, MSG_POST_TYPE_ERROR);
    EXPECT_EQ(posts[0].text, "Illegal value \"many\" for assignment INNER_NUM");

    // Correcting the bad value lets the next hand-over store everything.
    framework.add_assignment(var(548), "5");
    ASSERT_TRUE(framework.set_assignments());
    EXPECT_EQ(HDB_INT_OPTION::get_int_option(&test.cap(), var(548))->get_value(), 5);
    EXPECT_EQ(HDB_ENUM_OPTION::get_enum_option(&test.cap(), var(637))->get_value(), ACF_ENUM_VALUE_OFF);
}

TEST_F(CompframeTest, PostOperationsOnlyOpeningNeedsASuccessfulFit) {
    CMP_TEST_PROJECT test(static_cast<DEV_FAMILY_ENUM>(8));
    CMP_FACADE& facade = test.facade();
    EXPECT_EQ(facade.open_action_point("test", 4), &test.cap());
    EXPECT_EQ(facade.open_action_point("test", 18), nullptr);
    test.cap().set_compile_status(14);
    EXPECT_EQ(facade.open_action_point("test", 18), &test.cap());
}

TEST_F(CompframeTest, CheckIosAndPrePlacementOnlyShareOneFieldAndLogTheirRole) {
    CMP_FACADE facade;
    EXPECT_FALSE(facade.is_pre_placement_only());
    facade.set_check_ios(true);
    EXPECT_TRUE(facade.is_check_ios());
    EXPECT_TRUE(facade.is_pre_placement_only());
    facade.script_check_ios(false);
    EXPECT_FALSE(facade.is_pre_placement_only());
    EXPECT_FALSE(facade.is_check_ios());
    const std::vector<std::string> expected = {"is_pre_placement_only", "set_check_ios true",
                                               "is_check_ios",          "is_pre_placement_only",
                                               "is_pre_placement_only", "is_check_ios"};
    EXPECT_EQ(facade.get_call_log(), expected);
}

TEST_F(CompframeTest, FamilyBaseFamilyAndReuseQueriesAreSeparateAnswers) {
    CMP_FACADE facade;
    facade.script_base_family(static_cast<DEV_FAMILY_ENUM>(8));
    facade.script_family(static_cast<DEV_FAMILY_ENUM>(17));
    facade.script_second_reuse_compile(true);
    EXPECT_EQ(facade.get_base_family(), 8);
    EXPECT_EQ(facade.get_family(), 17);
    EXPECT_FALSE(facade.is_first_reuse_compile());
    EXPECT_TRUE(facade.is_second_reuse_compile());
    facade.set_family(static_cast<DEV_FAMILY_ENUM>(30));
    EXPECT_EQ(facade.get_family(), 30);
    EXPECT_EQ(facade.get_device_family(), 30);
    EXPECT_EQ(facade.get_base_family(), 8);
    // Reports come from the registry unless scripted, and a scripted null stays null.
    EXPECT_EQ(facade.get_current_report(), nullptr);
    facade.script_current_report(nullptr);
    EXPECT_EQ(facade.get_current_report(), nullptr);
}

TEST_F(CompframeTest, TestProjectBuildsAFiveAtomDesignInMemory) {
    CMP_TEST_PROJECT test(static_cast<DEV_FAMILY_ENUM>(8), "SU10F256C7");
    test.add_five_atom_design();
    CMP_FACADE& facade = test.facade();
    EXPECT_EQ(facade.get_family(), 8);
    EXPECT_EQ(facade.get_current_part(), 17);
    EXPECT_EQ(facade.get_chip_entry()->get_atom_netlist()->get_number_of_nodes(), 5u);
    EXPECT_EQ(test.netlist().get_output_nodes().size(), 1u);
    EXPECT_EQ(test.netlist()
                  .find_node_by_name("q")
                  ->get_input_term_by_type(DB_DATA_IN, 0)
                  ->get_source()
                  ->get_my_node(),
              test.netlist().find_node_by_name("reg"));
    EXPECT_NE(cga_current_interface(), nullptr);
    EXPECT_INTERNAL_ERROR(CMP_TEST_PROJECT(static_cast<DEV_FAMILY_ENUM>(8), "NOPE"),
                          "chip.device: unknown device \"NOPE\" (AUTO, a family name or a part name)", "CMP");
}

// What a loaded netlist holds, as text: per atom its id, name, type, location and bits 4 to 6, its inputs
// (port, index, driver and its port, or the constant) and its output count; then the routing nodes.
std::string fingerprint(const CMP_PROJECT& project) {
    std::ostringstream out;
    for (const CDB_ATOM_NODE* node : project.get_atom_netlist()->get_node_list()) {
        out << node->get_id() << " " << node->get_name() << " " << node->get_atom_type() << " "
            << node->get_location_index() << " " << node->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(4))
            << node->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(5)) << " "
            << (node->get_instance_name() != nullptr) << " <";
        for (auto it = node->begin_iterm(); it != node->end_iterm(); ++it) {
            const CDB_ATOM_ITERM* iterm = *it;
            out << " " << iterm->get_port_type() << "." << iterm->get_literal_index() << "=";
            if (iterm->get_source() != nullptr)
                out << iterm->get_source()->get_my_node()->get_id() << "."
                    << iterm->get_source()->get_port_type();
            else
                out << (iterm->is_vcc() ? "vcc" : iterm->is_gnd() ? "gnd" : "open");
        }
        out << " > " << node->get_number_of_oterms() << "\n";
    }
    out << "routing " << project.get_re_netlist()->get_number_of_nodes() << " next id "
        << CDB_ATOM_NODE::get_next_id() << " connections " << project.get_connection_count() << "\n";
    return out.str();
}

// The pipelined parser with batches of three events, so that a small file crosses many batches.
bool parse_pipelined_in_small_batches(std::string_view text, CMP_JSON_EVENTS& events) {
    return cmp_parse_json_pipelined(text, events, 3);
}

// The loader reads through the fast parser (in stages on threads of their own for a large file); text it
// refuses is read again by the wording parser, and the loader before either (a tree per element) is kept
// for the benchmark. All give the same project and the same fault texts, whatever the order of the file's
// keys.
TEST_F(CompframeTest, EveryParserGivesTheSameProjectAndTheSameFaults) {
    const std::string project = small_project().dump();
    std::string reordered = project; // connections and routing links ahead of the atoms and nodes
    {
        JSON p = small_project();
        reordered = "{\"connections\": " + p["connections"].dump() +
                    ", \"routing\": {\"links\": " + p["routing"]["links"].dump() +
                    ", \"nodes\": " + p["routing"]["nodes"].dump() + "}";
        for (const char* key : {"format", "revision", "chip", "sections", "atoms"})
            reordered += ", \"" + std::string(key) + "\": " + p[key].dump();
        reordered += "}";
    }
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = project;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    auto without = [](std::string text, const std::string& piece) {
        return text.erase(text.find(piece), piece.size());
    };
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"the project", project},
        {"connections first", reordered},
        {"not JSON", replaced("\"format\":1", "\"format\":1,")},
        {"trailing text", project + " x"},
        {"number too large", replaced("\"location\":1000", "\"location\":1e400")},
        {"control character in a string", replaced("\"name\":\"c\"", "\"name\":\"c\x01\"")},
        {"invalid UTF-8", replaced("\"name\":\"c\"", "\"name\":\"c\xff\"")},
        {"element not an object", replaced("\"connections\":[", "\"connections\":[[1],")},
        {"unknown keys (the first in key order is named)",
         replaced("\"id\":2,", "\"id\":2,\"zz\":[1],\"yy\":1,")},
        {"unknown key and a bad value", replaced("\"id\":2,", "\"id\":\"2\",\"zz\":1,")},
        {"duplicate id after a bad type", replaced("\"id\":3,", "\"id\":1,\"type\":\"nope\",")},
        {"duplicate id and a missing format", without(replaced("\"id\":3,", "\"id\":1,"), "\"format\":1,")},
        {"driven twice and a missing revision",
         without(replaced("\"to\":[3,19,0]", "\"to\":[2,0,0]"), "\"revision\":\"t\",")},
        {"bad log entry",
         replaced("\"format\":1", "\"format\":1,\"log_entries\":[{\"kind\":5,\"values\":[1]}]")},
        {"scalar file", "5"},
        {"array file", "[1, 2]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TEMP_FOLDER folder("parsers");
        std::ofstream(folder.path() + "/project.json", std::ios::binary) << c.text;
        std::vector<std::string> results;
        auto add = [&](std::unique_ptr<CMP_PROJECT> loaded, const std::string& error) {
            results.push_back(loaded ? fingerprint(*loaded) : error);
        };
        for (CMP_JSON_PARSER parser : {CMP_JSON_PARSER(nullptr), cmp_parse_json_worded, cmp_parse_json_fast,
                                       parse_pipelined_in_small_batches}) {
            std::string error;
            add(cmp_open_project_parsed_by(folder.path(), parser, &error), error);
        }
        // The loader in stages, its records handed over one and two at a time.
        for (std::size_t records : {1, 2}) {
            std::string error;
            add(cmp_open_project_staged(folder.path(), CMP_LOAD_STAGES{3, records}, &error), error);
        }
        EXPECT_FALSE(results[0].empty());
        for (std::size_t i = 1; i < results.size(); ++i)
            EXPECT_EQ(results[i], results[0]) << "parser " << i;
    }
}

// The compact rows of a saved fitted project (connections, routing nodes and links as arrays) read as the
// objects they stand for, by every parser and in stages, ports by number or by name; a row of the wrong
// length is one fault naming it, the same from every reader.
TEST_F(CompframeTest, CompactRowsReadAsTheObjectsTheyStandFor) {
    auto routing_of = [](const CMP_PROJECT& project) {
        std::ostringstream out;
        const auto& nodes = project.get_re_netlist()->get_node_list();
        for (const CDB_RE_NODE* node : nodes) {
            out << static_cast<int>(node->get_re_type()) << "@" << node->get_global_id() << ":"
                << (node->get_atom() != nullptr ? node->get_atom()->get_name() : "-");
            for (unsigned place = 0; place < node->get_number_of_iterms(); ++place) {
                const CDB_RE_OBJECT* in = node->get_input_term(place);
                if (in != nullptr && in->get_source() != nullptr)
                    out << " " << place << "." << in->get_port_type() << "<"
                        << (std::find(nodes.begin(), nodes.end(), in->get_source()->get_my_node()) - nodes.begin())
                        << "." << in->get_source()->get_output_port_type();
            }
            out << "\n";
        }
        return out.str();
    };
    // Each reader's result: the netlist and routing, or the fault.
    auto results_of = [&](const std::string& text) {
        TEMP_FOLDER folder("rows");
        std::ofstream(folder.path() + "/project.json", std::ios::binary) << text;
        std::vector<std::string> results;
        auto add = [&](std::unique_ptr<CMP_PROJECT> loaded, const std::string& error) {
            results.push_back(loaded ? fingerprint(*loaded) + routing_of(*loaded) : error);
        };
        for (CMP_JSON_PARSER parser : {CMP_JSON_PARSER(nullptr), cmp_parse_json_worded, cmp_parse_json_fast,
                                       parse_pipelined_in_small_batches}) {
            std::string error;
            add(cmp_open_project_parsed_by(folder.path(), parser, &error), error);
        }
        std::string error;
        add(cmp_open_project_staged(folder.path(), CMP_LOAD_STAGES{3, 1}, &error), error);
        return results;
    };
    JSON objects = small_project();
    objects["routing"]["links"].push_back({{"from", {1, "DB_DATA_OUT", 0}}, {"to", {0, 1, "DB_DATAA"}}});
    JSON rows = objects;
    rows["connections"] = {{1, 3, 0, 2, 0, 0}, {2, "DB_COMB_OUT", 0, 3, "DB_DATA_IN", 0}};
    rows["routing"]["nodes"] = {{1, 1000, 3}, {1, 1001}};
    rows["routing"]["links"] = {{1, 3, 0, 0, 19}, {1, "DB_DATA_OUT", 0, 0, 1, "DB_DATAA"}};
    JSON mixed = rows; // rows beside objects
    mixed["connections"][1] = objects["connections"][1];
    mixed["routing"]["links"][0] = objects["routing"]["links"][0];
    const std::vector<std::string> expected = results_of(objects.dump());
    ASSERT_NE(expected[0].find("1@1000:q 0.19<1.3 1.0<1.3\n"), std::string::npos) << expected[0];
    for (const JSON& text : {rows, mixed})
        for (const std::string& result : results_of(text.dump()))
            EXPECT_EQ(result, expected[0]);

    const std::vector<FAULT_CASE> faults = {
        {"connection row of five", [](JSON& p) { p["connections"][1] = {2, 9, 0, 3, 19}; },
         "project.json: connections[1]: expected [from atom, port, index, to atom, port, index], found 5 "
         "entries"},
        {"connection row of an unknown port", [](JSON& p) { p["connections"][0] = {1, 3, 0, 2, "DB_X", 0}; },
         "project.json: connections[0][4]: unknown input port \"DB_X\""},
        {"connection row from a missing atom", [](JSON& p) { p["connections"][1] = {7, 9, 0, 3, 19, 0}; },
         "project.json: connections[1].from: no atom with id 7"},
        {"node row of one", [](JSON& p) { p["routing"]["nodes"][1] = {1}; },
         "project.json: routing.nodes[1]: expected [type, gid] or [type, gid, atom], found 1 entries"},
        {"node row with a nested array", [](JSON& p) { p["routing"]["nodes"][1] = {1, {1001}}; },
         "project.json: routing.nodes[1][1]: expected an integer, found an array"},
        {"link row of four", [](JSON& p) { p["routing"]["links"][0] = {1, 3, 0, 0}; },
         "project.json: routing.links[0]: expected [from node, output port, to node, input place, input "
         "port] or [from node, output port, index, to node, input place, input port], found 4 entries"},
        {"link row to a missing node", [](JSON& p) { p["routing"]["links"][0] = {1, 3, 0, 5, 0, 19}; },
         "project.json: routing.links[0].to[0]: no routing node 5"},
        {"atom given as a row", [](JSON& p) { p["atoms"][2] = {3, 5, "q"}; },
         "project.json: atoms[2]: expected an object, found an array"},
    };
    for (const FAULT_CASE& c : faults) {
        SCOPED_TRACE(c.name);
        JSON project = rows;
        c.mutate(project);
        for (const std::string& result : results_of(project.dump()))
            EXPECT_EQ(result, c.error);
    }
}

// Writes each event as a line; throws once it has seen `throw_after` events (0: never).
class EVENT_LOG : public CMP_JSON_EVENTS {
public:
    explicit EVENT_LOG(std::size_t throw_after = 0) : m_throw_after(throw_after) {}
    void on_null() override { add("null"); }
    void on_bool(bool value) override { add(value ? "true" : "false"); }
    void on_signed(long long value) override { add("signed " + std::to_string(value)); }
    void on_unsigned(unsigned long long value) override { add("unsigned " + std::to_string(value)); }
    void on_float(double value) override { add("float " + std::to_string(value)); }
    void on_string(std::string_view value) override { add("string " + std::string(value)); }
    void on_key(std::string_view key) override { add("key " + std::string(key)); }
    void on_start_object() override { add("{"); }
    void on_end_object() override { add("}"); }
    void on_start_array() override { add("["); }
    void on_end_array() override { add("]"); }
    std::string place() const override { return ""; }

    std::vector<std::string> lines;

private:
    void add(std::string line) {
        lines.push_back(std::move(line));
        if (lines.size() == m_throw_after)
            throw std::runtime_error("receiver stops");
    }
    std::size_t m_throw_after;
};

// The pipelined parser hands the receiver the fast reader's events and answer, in batches of any size, for
// text that parses and for text that stops being JSON part way; a receiver that throws stops the parse
// and its exception comes through, however far the parsing thread had gone.
TEST(CMP_PIPELINED_PARSE, SameEventsAndAnswerAsTheFastReaderAndTheReceiversExceptionPasses) {
    std::string large = "{\"a\":[";
    for (int i = 0; i < 30000; ++i)
        large += (i ? "," : "") + std::string("{\"n\":") + std::to_string(i - 5) + ",\"s\":\"x" +
                 std::to_string(i) + "\",\"f\":1.5,\"b\":true,\"z\":null}";
    large += "]}";
    const std::string texts[] = {
        "{\"k\":[1,-2,3.5,\"s\",true,false,null,{}]}", "[]", "7", "{\"k\":[1,2,}", "\"bad \xff\"", "", large,
        large.substr(0, large.size() / 2) + "!",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        EVENT_LOG fast;
        const bool fast_ok = cmp_parse_json_fast(text, fast);
        const std::vector<std::size_t> batches =
            text.size() < 100 ? std::vector<std::size_t>{1, 5} : std::vector<std::size_t>{0, 4096};
        for (std::size_t batch : batches) {
            EVENT_LOG piped;
            EXPECT_EQ(cmp_parse_json_pipelined(text, piped, batch), fast_ok) << "batch " << batch;
            EXPECT_EQ(piped.lines, fast.lines) << "batch " << batch;
        }
    }
    for (std::size_t stop_at : {std::size_t(1), std::size_t(10), std::size_t(50000)}) {
        EVENT_LOG stopping(stop_at);
        EXPECT_THROW(cmp_parse_json_pipelined(large, stopping, 7), std::runtime_error);
        EXPECT_EQ(stopping.lines.size(), stop_at);
    }
}

// The pipelined parser tells how far it has read a large text (so that a mapped file's pages behind it can
// be given back): every MiB, in increasing offsets behind the parse, and the events are the same.
TEST(CMP_PIPELINED_PARSE, TellsHowFarItHasReadALargeText) {
    const std::string text = "[\"" + std::string(std::size_t(20) << 20, 'a') + "\",1,{\"k\":[true]}]";
    EVENT_LOG fast;
    ASSERT_TRUE(cmp_parse_json_fast(text, fast));
    std::vector<std::size_t> passed;
    EVENT_LOG piped;
    EXPECT_TRUE(cmp_parse_json_pipelined(text, piped, 0, [&](std::size_t at) { passed.push_back(at); }));
    EXPECT_EQ(piped.lines, fast.lines);
    ASSERT_GE(passed.size(), 2u);
    for (std::size_t i = 1; i < passed.size(); ++i)
        EXPECT_GT(passed[i], passed[i - 1]);
    EXPECT_LE(passed.back(), text.size() - (std::size_t(1) << 20)); // behind the parse, not at its end
}

// Every output of every atom with its fed inputs, in order ("5: 41.2 > 9.0.0 7.0.0 | 41.0 > 4.0.0").
std::string outputs_of(const CMP_PROJECT& project) {
    std::ostringstream out;
    for (const CDB_ATOM_NODE* node : project.get_atom_netlist()->get_node_list()) {
        out << node->get_id() << ":";
        for (auto it = node->begin_oterm(); it != node->end_oterm(); ++it) {
            out << (it == node->begin_oterm() ? " " : " | ") << (*it)->get_port_type() << "."
                << (*it)->get_literal_index() << " >";
            for (const CDB_ATOM_ITERM* iterm = (*it)->get_first_fanout(); iterm != nullptr;
                 iterm = iterm->get_next_fanout())
                out << " " << iterm->get_my_node()->get_id() << "." << iterm->get_port_type() << "."
                    << iterm->get_literal_index();
        }
        out << "\n";
    }
    return out.str();
}

// A source's outputs come in the order the connections first name them, and an output's fed inputs in
// the order of their connections, whatever the order of the atoms' ids and wherever the connections stand.
TEST_F(CompframeTest, SourcesKeepTheirOutputsAndFanOutInConnectionOrder) {
    JSON project = small_project();
    project.erase("routing");
    project["atoms"] = JSON::parse(R"([
        {"id": 9, "type": 2, "name": "x", "hpath": "top|x"},
        {"id": 5, "type": "CDB_ATOM_RAM", "name": "r", "hpath": "top|r"},
        {"id": 4, "type": 2, "name": "y", "hpath": "top|y"},
        {"id": 2, "type": "CDB_ATOM_RAM", "name": "s", "hpath": "top|s"},
        {"id": 7, "type": 2, "name": "z", "hpath": "top|z"}
    ])");
    project["connections"] = JSON::parse(R"([
        {"from": [5, 41, 2], "to": [9, 0, 0]},
        {"from": [2, 41, 0], "to": [9, 1, 0]},
        {"from": [5, 41, 0], "to": [4, 0, 0]},
        {"from": [5, 41, 2], "to": [7, 0, 0]},
        {"from": [2, 41, 0], "to": [4, 1, 0]},
        {"from": [5, 3, 0], "to": [7, 1, 0]},
        {"from": [9, 9, 0], "to": [5, 22, 0]}
    ])");
    const std::string expected = "9: 9.0 > 5.22.0\n"
                                 "5: 41.2 > 9.0.0 7.0.0 | 41.0 > 4.0.0 | 3.0 > 7.1.0\n"
                                 "4:\n"
                                 "2: 41.0 > 9.1.0 4.1.0\n"
                                 "7:\n";
    JSON connections_first = project;
    connections_first.erase("atoms");
    std::string reordered = connections_first.dump();
    reordered.insert(reordered.size() - 1, ",\"atoms\":" + project["atoms"].dump());
    for (const std::string& text : {project.dump(), reordered}) {
        TEMP_FOLDER folder("fanout_order");
        std::ofstream(folder.path() + "/project.json", std::ios::binary) << text;
        for (CMP_JSON_PARSER parser : {CMP_JSON_PARSER(nullptr), cmp_parse_json_worded, cmp_parse_json_fast,
                                       parse_pipelined_in_small_batches}) {
            std::string error;
            std::unique_ptr<CMP_PROJECT> loaded = cmp_open_project_parsed_by(folder.path(), parser, &error);
            ASSERT_TRUE(loaded) << error;
            EXPECT_EQ(outputs_of(*loaded), expected);
        }
    }
}

TEST_F(CompframeTest, GeneratedProjectsAreDeterministicAndLoad) {
    TEMP_FOLDER a("gen_a");
    TEMP_FOLDER b("gen_b");
    std::string error;
    ASSERT_TRUE(cmp_write_synthetic_project(a.path(), 500, 3, &error)) << error;
    ASSERT_TRUE(cmp_write_synthetic_project(b.path(), 500, 3, &error)) << error;
    EXPECT_EQ(read_text(a.path() + "/project.json"), read_text(b.path() + "/project.json"));
    ASSERT_TRUE(cmp_write_synthetic_project(b.path(), 500, 4, &error)) << error;
    EXPECT_NE(read_text(a.path() + "/project.json"), read_text(b.path() + "/project.json"));
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(a.path(), &error);
    ASSERT_TRUE(project) << error;
    // The file's 500 atoms, and a buffer for each of its pins (Sundra V pads).
    unsigned pads = 0;
    for (const CDB_ATOM_NODE* node : project->get_atom_netlist()->get_node_list())
        pads += node->is_io_pad() ? 1 : 0;
    EXPECT_GT(pads, 0u);
    EXPECT_EQ(project->get_atom_netlist()->get_number_of_nodes(), 500u + pads);
    EXPECT_GT(project->get_connection_count(), 500u);
    // The sections every flow run reads.
    EXPECT_NE(project->get_cap()->find_section(static_cast<ACF_SECTION_TYPE_ENUM>(12)), nullptr);
    EXPECT_NE(project->get_cap()->find_section(static_cast<ACF_SECTION_TYPE_ENUM>(21)), nullptr);
}

// The port-1 feed moves the logic cells' second data input from DATAB (port 4) to port 1 and changes
// nothing else: the same atoms, the same sources, the same order. The loaded logic cells take port 1.
TEST_F(CompframeTest, GeneratedProjectsFedOnPort1DifferInTheLogicCellsSecondInputAlone) {
    TEMP_FOLDER plain("gen_plain");
    TEMP_FOLDER port1("gen_port1");
    std::string error;
    ASSERT_TRUE(cmp_write_synthetic_project(plain.path(), 800, 5, &error)) << error;
    ASSERT_TRUE(cmp_write_synthetic_project(port1.path(), 800, 5, &error, 0, 0, 0, 0, true)) << error;
    const std::string plain_text = read_text(plain.path() + "/project.json");
    const std::string port1_text = read_text(port1.path() + "/project.json");
    // Only logic cells take port 4 in the plain design.
    const std::regex datab(R"("to": \[(\d+), 4, 0\])");
    ASSERT_TRUE(std::regex_search(plain_text, datab));
    EXPECT_FALSE(std::regex_search(port1_text, datab));
    EXPECT_EQ(std::regex_replace(plain_text, datab, R"("to": [$1, 1, 0])"), port1_text);

    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(port1.path(), &error);
    ASSERT_TRUE(project) << error;
    unsigned fed_on_port1 = 0;
    for (const CDB_ATOM_NODE* node : project->get_atom_netlist()->get_node_list())
        for (unsigned i = 0; node->get_atom_type() == 2 && i < node->get_number_of_iterms(); ++i)
            if (node->get_input_term(i)->get_port_type() == 1 &&
                node->get_input_term(i)->get_source() != nullptr)
                ++fed_on_port1;
    EXPECT_GT(fed_on_port1, 0u);
}

// A transceiver design names the GX part and holds per channel a receiver PMA feeding a receiver PCS and
// a transmitter PCS feeding a transmitter PMA (data output into data input), and one CMU; the kinds of
// groups do not mix.
TEST_F(CompframeTest, GeneratedTransceiverDesignsChainEachChannelsBlocksAndTakeOneKindOfGroup) {
    TEMP_FOLDER folder("gen_xcvr");
    std::string error;
    ASSERT_TRUE(cmp_write_synthetic_project(folder.path(), 600, 2, &error, 0, 0, 3)) << error;
    const std::string text = read_text(folder.path() + "/project.json");
    EXPECT_NE(text.find("\"device\": \"VF60GXF256C6\""), std::string::npos);
    EXPECT_NE(text.find("\"family\": \"Velmor IV\""), std::string::npos);
    // Atoms 301 to 312 are the channels, 313 and 314 the CMUs of the two quads they fill.
    const auto link = [](int from, int port) {
        return "{\"from\": [" + std::to_string(from) + ", " + std::to_string(port) + ", 0], \"to\": [" +
               std::to_string(from + 1) + ", 19, 0]}";
    };
    for (int rx_pma = 301; rx_pma < 313; rx_pma += 4)
        for (const std::string& wanted : {link(rx_pma, 5), link(rx_pma + 2, 3)})
            EXPECT_NE(text.find(wanted), std::string::npos) << wanted;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(folder.path(), &error);
    ASSERT_TRUE(project) << error;
    unsigned rx_pcs = 0, tx_pcs = 0, rx_pma = 0, tx_pma = 0, cmu = 0, rams = 0;
    for (const CDB_ATOM_NODE* node : project->get_atom_netlist()->get_node_list()) {
        rx_pcs += node->is_hssi_rx_pcs() ? 1 : 0;
        tx_pcs += node->is_hssi_tx_pcs() ? 1 : 0;
        rx_pma += node->is_hssi_rx_pma() ? 1 : 0;
        tx_pma += node->is_hssi_tx_pma() ? 1 : 0;
        cmu += node->is_hssi_cmu() ? 1 : 0;
        rams += node->is_ram() ? 1 : 0;
    }
    EXPECT_EQ(std::vector<unsigned>({rx_pcs, tx_pcs, rx_pma, tx_pma, cmu, rams}),
              std::vector<unsigned>({3, 3, 3, 3, 2, 0}));
    // A CMU per quad the channels fill, two channels to a quad; each CMU maps its quad's channels and
    // each channel's PCSs and PMAs carry their width.
    const std::vector<std::pair<unsigned, std::size_t>> quads = {{1, 1}, {2, 1}, {4, 2}};
    for (const auto& [channels, cmus] : quads) {
        ASSERT_TRUE(cmp_write_synthetic_project(folder.path(), 600, 2, &error, 0, 0, channels)) << error;
        const std::string design = read_text(folder.path() + "/project.json");
        std::size_t found = 0;
        for (std::size_t at = design.find("\"type\": 156,"); at != std::string::npos;
             at = design.find("\"type\": 156,", at + 1))
            ++found;
        EXPECT_EQ(found, cmus) << channels;
        EXPECT_NE(design.find("\"CGA_ENUM_VEC_CMU_PLL_LOGICAL_TO_PHYSICAL\""), std::string::npos);
        EXPECT_NE(design.find("\"CGA_UINT_DESERIALIZATION_FACTOR\": 10"), std::string::npos);
    }
    EXPECT_FALSE(cmp_write_synthetic_project(folder.path(), 600, 2, &error, 0, 0, 5));
    EXPECT_EQ(error, "a synthetic project has at most 4 transceiver channels");
    EXPECT_FALSE(cmp_write_synthetic_project(folder.path(), 600, 2, &error, 0, 1, 1));
    EXPECT_EQ(error,
              "a synthetic project holds DSP groups, clock-network groups, transceiver channels or 28 nm "
              "bank channels, one kind only");
    // A 28 nm bank design: per channel a TX CGB whose XN line reaches the channel PLL (a CMU PLL), whose H
    // line clocks the PCS.
    ASSERT_TRUE(cmp_write_synthetic_project(folder.path(), 600, 2, &error, 0, 0, 0, 2)) << error;
    const std::string bank = read_text(folder.path() + "/project.json");
    EXPECT_NE(bank.find("\"device\": \"VL50GXF256C6\""), std::string::npos);
    EXPECT_NE(bank.find("\"family\": \"Velmor V\""), std::string::npos);
    // Atoms 301 to 306 are the two channels: TX CGB, channel PLL (type 9), PCS.
    for (int cgb = 301; cgb < 307; cgb += 3)
        for (const std::string& wanted : {"{\"id\": " + std::to_string(cgb) + ", \"type\": 705,",
                                          "{\"id\": " + std::to_string(cgb + 1) + ", \"type\": 673,",
                                          "{\"id\": " + std::to_string(cgb + 2) + ", \"type\": 703,",
                                          "{\"from\": [" + std::to_string(cgb) + ", 7738, 0], \"to\": [" +
                                              std::to_string(cgb + 1) + ", 3167, 1]}",
                                          "{\"from\": [" + std::to_string(cgb + 1) + ", 6858, 0], \"to\": [" +
                                              std::to_string(cgb + 2) + ", 3259, 0]}"})
            EXPECT_NE(bank.find(wanted), std::string::npos) << wanted;
    // The channel PLL is a CMU PLL (enum 35 is 9), and every atom carries the settings the bank's groups
    // require of its kind: the design opens.
    EXPECT_NE(bank.find("\"settings\": {\"enum\": {\"35\": 9, "), std::string::npos);
    EXPECT_NE(cmp_open_project(folder.path(), &error), nullptr) << error;
    EXPECT_FALSE(cmp_write_synthetic_project(folder.path(), 600, 2, &error, 0, 0, 0, 7));
    EXPECT_EQ(error, "a synthetic project has at most 6 28 nm transceiver bank channels");
}

// A step that installs new netlists in the chip entry and deletes the old ones (the structured-ASIC
// clean-up does) leaves the project naming the chip entry's current netlists, not the deleted ones.
TEST_F(CompframeTest, TheProjectNamesTheNetlistsItsChipEntryHoldsNow) {
    std::string error;
    std::unique_ptr<CMP_PROJECT> project =
        cmp_open_project_text(small_project().dump(), "", "/tmp/t", &error);
    ASSERT_TRUE(project) << error;
    CDB_CHIP_DB_ENTRY* chip = project->get_chip_entry();
    EXPECT_EQ(project->get_atom_netlist(), chip->get_atom_netlist());
    EXPECT_EQ(project->get_re_netlist(), chip->get_re_netlist());
    CDB_ATOM_NETLIST* old_atoms = chip->get_atom_netlist();
    CDB_RE_NETLIST* old_routing = chip->get_re_netlist();
    chip->set_atom_netlist(new CDB_ATOM_NETLIST);
    chip->set_re_netlist(new CDB_RE_NETLIST);
    delete old_routing;
    delete old_atoms;
    EXPECT_EQ(project->get_atom_netlist(), chip->get_atom_netlist());
    EXPECT_EQ(project->get_re_netlist(), chip->get_re_netlist());
    EXPECT_TRUE(project->get_atom_netlist()->get_node_list().empty());
}

} // namespace
