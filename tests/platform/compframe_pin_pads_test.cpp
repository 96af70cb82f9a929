// Pins on a family whose I/O is a pad with buffers, and the settings the opening gives atoms that the
// design leaves out.
#include "zen_test.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_pin_facts.h"
#include "atomsettings/cga_atom_defaults.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_pin_pads.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_save.h"
#include "containers/ztl_enum_base.h"

#include "compframe_fixture.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

using PinPadsTest = zen_test::STANDIN_TEST;
using JSON = nlohmann::json;

// Input pins clk and d (d's buffer name is taken by a logic cell), an output q with buffer settings, a
// bidirectional io with an output enable; the pins feed and are fed through logic.
JSON pin_project(const std::string& family, const std::string& device) {
    JSON project = JSON::parse(R"({
      "format": 1, "revision": "p",
      "chip": {"name": "p", "family": "", "device": ""},
      "instances": [{"path": "top|q", "options": [{"var": "LOCATION", "kind": "location", "value": "PIN_A8"}]}],
      "atoms": [
        {"id": 1, "type": "CDB_ATOM_PIN", "name": "clk", "hpath": "top|clk", "pin": "input"},
        {"id": 2, "type": "CDB_ATOM_PIN", "name": "d", "hpath": "top|d", "pin": "input"},
        {"id": 3, "type": "CDB_ATOM_PIN", "name": "q", "hpath": "top|q", "pin": "output",
         "settings": {"enum": {"CGA_ENUM_IO_STANDARD": "2.5 V", "CGA_ENUM_OCT_TYPE": 13},
                      "int": {"CGA_INT_SLEW_RATE": 1}, "bool": {"CGA_BOOL_WEAK_PULL_UP": true}}},
        {"id": 4, "type": "CDB_ATOM_PIN", "name": "io", "hpath": "top|io", "pin": "bidir"},
        {"id": 5, "type": "CDB_ATOM_LCELL_COMB", "name": "d~ibuf", "hpath": "top|d~ibuf"},
        {"id": 6, "type": "CDB_ATOM_LCELL_FF", "name": "r", "hpath": "top|r"}
      ],
      "connections": [
        {"from": [1, "DB_DATA_OUT", 0], "to": [6, "DB_CLK", 0], "global": 4, "usage": "DB_CLOCK"},
        {"from": [2, "DB_DATA_OUT", 0], "to": [5, "DB_DATAA", 0]},
        {"from": [4, "DB_DATA_OUT", 0], "to": [5, "DB_DATAB", 0], "inverted": true},
        {"from": [5, "DB_COMB_OUT", 0], "to": [6, "DB_DATA_IN", 0]},
        {"from": [6, "DB_REG_OUT", 0], "to": [3, "DB_DATA_IN", 0], "inverted": true},
        {"from": [6, "DB_REG_OUT", 0], "to": [4, "DB_DATA_IN", 0]},
        {"from": [5, "DB_COMB_OUT", 0], "to": [4, "DB_OUTPUT_ENABLE", 0]}
      ]
    })");
    project["chip"]["family"] = family;
    project["chip"]["device"] = device;
    return project;
}

CDB_ATOM_NODE* find(const CMP_PROJECT& project, const std::string& name) {
    return project.get_atom_netlist()->find_node_by_name(name);
}

// The node that drives the atom's input of the port (index 0), or null.
const CDB_ATOM_NODE* driver(const CDB_ATOM_NODE* atom, int port) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(port), 0);
    return iterm != nullptr && iterm->get_source() != nullptr ? iterm->get_source()->get_my_node() : nullptr;
}

long long setting(const CDB_ATOM_NODE* atom, CGA_DATA_KIND kind, int id) {
    const CGA_INTERFACE* cga = cga_current_interface();
    switch (kind) {
    case CGA_KIND_BOOL: {
        bool value = false;
        return cga->get_bool_data(atom, CGA_BOOL_DATA_ENUM(id), &value) ? value : -99;
    }
    case CGA_KIND_INT: {
        long32 value = 0;
        return cga->get_int_data(atom, CGA_INT_DATA_ENUM(id), &value) ? value : -99;
    }
    default: {
        ZTL_ENUM_BASE value;
        return cga->get_enum_data(atom, CGA_ENUM_DATA_ENUM(id), &value) ? value.get_int_value() : -99;
    }
    }
}

TEST_F(PinPadsTest, PinsOnAPadFamilyBecomePadsWhoseBuffersCarryTheirConnectionsAndBufferSettings) {
    std::string error;
    std::unique_ptr<CMP_PROJECT> project =
        cmp_open_project_text(pin_project("Sundra V", "AUTO").dump(), "", "/tmp/p", &error);
    ASSERT_TRUE(project) << error;
    ASSERT_EQ(project->get_atom_netlist()->get_number_of_nodes(), 11u);

    // Each pin is its pad: same id, name, path and direction; the assignment of its path still holds.
    for (const char* name : {"clk", "d", "q", "io"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(find(*project, name), nullptr);
        EXPECT_TRUE(find(*project, name)->is_io_pad());
        EXPECT_EQ(find(*project, name)->get_string_hpath(), std::string("top|") + name);
    }
    EXPECT_EQ(find(*project, "q")->get_id(), 3u);
    EXPECT_TRUE(cdb_atom_is_used_as_output(find(*project, "q")));
    EXPECT_TRUE(cdb_atom_is_bidir(find(*project, "io")));
    ASSERT_NE(cdb_atom_get_location_assignment(find(*project, "q")), nullptr);

    // Input buffers stand between the pad and what the pin fed, which keeps its global type and usage;
    // d's buffer takes the next free name.
    const CDB_ATOM_NODE* clk_ibuf = find(*project, "clk~ibuf");
    ASSERT_NE(clk_ibuf, nullptr);
    EXPECT_TRUE(clk_ibuf->is_io_ibuf());
    EXPECT_EQ(clk_ibuf->get_string_hpath(), "top|clk~ibuf");
    EXPECT_EQ(driver(clk_ibuf, 10), find(*project, "clk"));
    const CDB_ATOM_ITERM* clock = find(*project, "r")->get_input_term_by_type(DB_INPUT_PORT_TYPE(22), 0);
    ASSERT_NE(clock->get_source(), nullptr);
    EXPECT_EQ(clock->get_source()->get_my_node(), clk_ibuf);
    EXPECT_EQ(clock->get_source()->get_port_type(), DB_OUTPUT_PORT_TYPE(114));
    EXPECT_TRUE(clock->is_global());
    EXPECT_EQ(clock->get_global(), 4);
    EXPECT_TRUE(clock->is_used_as(DB_INPUT_PORT_TYPE(7)));
    EXPECT_FALSE(find(*project, "d~ibuf")->is_io_ibuf());
    ASSERT_NE(find(*project, "d~ibuf~1"), nullptr);
    EXPECT_EQ(driver(find(*project, "d~ibuf"), 0), find(*project, "d~ibuf~1"));

    // Output buffers stand between the driver and the pad; the input keeps its inversion.
    const CDB_ATOM_NODE* q_obuf = find(*project, "q~obuf");
    ASSERT_NE(q_obuf, nullptr);
    EXPECT_EQ(driver(q_obuf, 9), find(*project, "r"));
    EXPECT_TRUE(q_obuf->get_input_term_by_type(DB_INPUT_PORT_TYPE(9), 0)->is_inverted());
    EXPECT_EQ(driver(find(*project, "q"), 24), q_obuf);
    EXPECT_EQ(find(*project, "q~ibuf"), nullptr);

    // A bidirectional pin gets both; the output enable moves to the output buffer.
    const CDB_ATOM_NODE* io_obuf = find(*project, "io~obuf");
    ASSERT_NE(io_obuf, nullptr);
    ASSERT_NE(find(*project, "io~ibuf"), nullptr);
    EXPECT_EQ(driver(io_obuf, 21), find(*project, "d~ibuf"));
    EXPECT_EQ(driver(find(*project, "io"), 21), nullptr);
    EXPECT_TRUE(find(*project, "d~ibuf")->get_input_term_by_type(DB_INPUT_PORT_TYPE(4), 0)->is_inverted());

    // The pin's buffer settings went to its buffer; the pad keeps its own, and both got the defaults of
    // what was left out.
    EXPECT_EQ(setting(q_obuf, CGA_KIND_ENUM, 19), 13);
    EXPECT_EQ(setting(q_obuf, CGA_KIND_INT, 285), 1);
    EXPECT_EQ(setting(q_obuf, CGA_KIND_INT, 246), 25);
    EXPECT_EQ(setting(find(*project, "q"), CGA_KIND_ENUM, 19), -99);
    EXPECT_EQ(setting(find(*project, "q"), CGA_KIND_ENUM, 15), 7);
    EXPECT_EQ(setting(find(*project, "q"), CGA_KIND_BOOL, 23), 1);
    EXPECT_EQ(setting(find(*project, "clk"), CGA_KIND_ENUM, 17), 0);
    EXPECT_EQ(setting(io_obuf, CGA_KIND_ENUM, 19), 1);
}

TEST_F(PinPadsTest, AFamilyWhoseIoIsAPinAtomKeepsItsPins) {
    std::string error;
    std::unique_ptr<CMP_PROJECT> project =
        cmp_open_project_text(pin_project("Korrin", "AUTO").dump(), "", "/tmp/p", &error);
    ASSERT_TRUE(project) << error;
    EXPECT_EQ(project->get_atom_netlist()->get_number_of_nodes(), 6u);
    EXPECT_EQ(find(*project, "q")->get_atom_type(), CDB_ATOM_TYPE(5));
    EXPECT_EQ(driver(find(*project, "q"), 19), find(*project, "r"));
    EXPECT_FALSE(cmp_family_has_pad_cells(DEV_FAMILY_ENUM(56)));
    EXPECT_TRUE(cmp_family_has_pad_cells(DEV_FAMILY_ENUM(8)));
}

// The saved fitted project lists the buffers the opening made after the file's atoms, with their
// placement; opened again, the pins take those buffers back instead of making new ones.
TEST_F(PinPadsTest, ASavedFittedProjectOpensWithThePinsBuffersItWasFittedWith) {
    const std::string text = pin_project("Sundra V", "AUTO").dump();
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_text(text, "", "/tmp/p", &error);
    ASSERT_TRUE(project) << error;
    find(*project, "q~obuf")->set_location(1207, DEV_ELEMENT_ENUM(600));
    const unsigned q_obuf_id = find(*project, "q~obuf")->get_id();
    const std::string fitted = cmp_fitted_project_text(text, *project->get_chip_entry(), &error);
    ASSERT_FALSE(fitted.empty()) << error;

    std::unique_ptr<CMP_PROJECT> reopened = cmp_open_project_text(fitted, "", "/tmp/p/db", &error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_EQ(reopened->get_atom_netlist()->get_number_of_nodes(), 11u);
    const CDB_ATOM_NODE* q_obuf = find(*reopened, "q~obuf");
    ASSERT_NE(q_obuf, nullptr);
    EXPECT_EQ(q_obuf->get_id(), q_obuf_id);
    EXPECT_EQ(q_obuf->get_location_index(), 1207u);
    EXPECT_EQ(driver(find(*reopened, "q"), 24), q_obuf);
    EXPECT_EQ(driver(q_obuf, 9), find(*reopened, "r"));
    EXPECT_EQ(setting(q_obuf, CGA_KIND_INT, 285), 1);
    EXPECT_EQ(find(*reopened, "d~ibuf~2"), nullptr);
    EXPECT_EQ(driver(find(*reopened, "d~ibuf"), 0), find(*reopened, "d~ibuf~1"));
}

// A setting the design gives is kept; each default has a catalogue name and a row of the format page.
TEST_F(PinPadsTest, DefaultsFillOnlyWhatTheDesignLeavesOutAndArePublishedInTheFormatPage) {
    JSON spec = pin_project("Sundra V", "AUTO");
    spec["atoms"].push_back({{"id", 7},
                             {"type", "CDB_ATOM_RAM"},
                             {"name", "m"},
                             {"hpath", "top|m"},
                             {"settings", {{"enum", {{"CGA_ENUM_MIXED_FEED_MODE", 0}}}}}});
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_text(spec.dump(), "", "/tmp/p", &error);
    ASSERT_TRUE(project) << error;
    EXPECT_EQ(setting(find(*project, "m"), CGA_KIND_ENUM, 29), 0);
    EXPECT_EQ(setting(find(*project, "m"), CGA_KIND_ENUM, 125), 0);
    EXPECT_EQ(setting(find(*project, "r"), CGA_KIND_ENUM, 19), -99);

    const std::string page = read_text(std::string(ZEN_SOURCE_DIR) + "/docs/project-format.md");
    const char* const kinds[] = {"bitvec", "bool", "enum", "enum_vec", "int", "string", "time", "uint"};
    for (const CGA_ATOM_DEFAULT& entry : cga_atom_defaults()) {
        const char* name = astr_get_setting_name(entry.kind, entry.id);
        ASSERT_TRUE(name != nullptr && *name != '\0') << entry.kind << " " << entry.id;
        const std::string value = entry.kind == CGA_KIND_BOOL ? (entry.value != 0 ? "true" : "false")
                                  : entry.kind == CGA_KIND_STRING
                                      ? "\"" + std::string(entry.text != nullptr ? entry.text : "") + "\""
                                      : std::to_string(entry.value);
        const std::string row = std::string("| ") + kinds[entry.kind] + " | `" + name + "` | " +
                                std::to_string(entry.id) + " | " + value + " |";
        EXPECT_NE(page.find(row), std::string::npos) << row;
    }
}

} // namespace
