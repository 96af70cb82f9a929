// The atom import: nodes, ports, constants and inversions, the logic cell's and the register's fix-ups,
// parameters, properties and pins, and the bus-name parser the pins are named by.
#include "bsgi_fixture.h"

#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "netutil/cut_parameter_util.h"
#include "primitiveinfo/wys_info.h"

namespace {

using BsgiAtomImport = BSGI_TEST;

TEST_F(BsgiAtomImport, BusNamesSplitIntoBaseNameAndIndex) {
    struct CASE {
        const char* text;
        const char* base;
        int index;
    };
    const CASE cases[] = {{"clk", "clk", 0},        {"d[3]", "d", 3}, {"q(n)", "q_n_", 0},
                          {"a[12](n)", "a_n_", 12}, {"e[]", "e", 0},  {"b[ -4]", "b", -4}};
    for (const CASE& c : cases) {
        std::string base;
        int index = 0;
        bsgi_parse_bus_name(c.text, base, index);
        EXPECT_EQ(base, c.base) << c.text;
        EXPECT_EQ(index, c.index) << c.text;
    }
    std::string base;
    int index = 0;
    EXPECT_INTERNAL_ERROR(bsgi_parse_bus_name("a(n)[1]", base, index), "negative_pin_start == tmp.size() - 3",
                          "BSGI");
    EXPECT_INTERNAL_ERROR(bsgi_parse_bus_name("a[1][2]", base, index), "bracket_end_pos == tmp.size() - 1",
                          "BSGI");
}

TEST_F(BsgiAtomImport, InputsTakeTheirDriversInversionsAndConstants) {
    import(R"J({"id": 1, "type": "CDB_ATOM_LCELL_FF", "name": "r", "hpath": "top|r"},
              {"id": 2, "type": "CDB_ATOM_LCELL_COMB", "name": "c", "hpath": "top|u|c", "location": 1000100})J",
           R"J({"from": [1, "DB_REG_OUT", 0], "to": [2, "DB_DATAA", 0], "inverted": true},
              {"from": [1, "DB_REG_OUT", 0], "to": [2, "DB_DATAB", 0]},
              {"const": "vcc", "to": [2, "DB_DATAC", 0]}, {"const": "gnd", "to": [2, "DB_CIN", 0]})J");
    ASSERT_FALSE(HasFatalFailure());
    BSG_NODE* comb = m_netlist.lookup_node("top:u|c");
    ASSERT_NE(comb, nullptr);
    EXPECT_EQ(comb->get_node_type(), "lcell_comb");
    EXPECT_EQ(port("top:u|c", "dataa")->get_connection_type(), BSG_PORT::INVERTED_SIGNAL);
    EXPECT_EQ(port("top:u|c", "dataa")->get_net()->get_name(), "top:r");
    EXPECT_EQ(port("top:u|c", "datab")->get_connection_type(), BSG_PORT::SIGNAL);
    EXPECT_EQ(port("top:u|c", "datac")->get_connection_type(), BSG_PORT::VCC);
    // Unconnected data inputs, carry-in and share-in are tied low.
    for (const char* name : {"datad", "datae", "dataf", "datag", "cin", "sharein"}) {
        EXPECT_EQ(port("top:u|c", name)->get_connection_type(), BSG_PORT::GND) << name;
        EXPECT_EQ(port("top:u|c", name)->get_net(), nullptr) << name;
    }
    EXPECT_EQ(port("top:u|c", "combout")->get_connection_type(), BSG_PORT::NO_CONNECT);
    EXPECT_EQ(port("top:u|c", "datae")->get_properties()->get_int("db_input_port_type"), 43);
    EXPECT_EQ(port("top:r", "q")->get_properties()->get_int("db_output_port_type"), 10);
    // Properties: the atom's id, and its place's user location name once the fit's data exist.
    EXPECT_EQ(comb->get_properties()->get_int("atom_id"), 2);
    EXPECT_EQ(comb->get_properties()->get_string("location"),
              DMGR_UTILITY::get_current_device()->get_die_info()->get_location_name(1000100));
    EXPECT_FALSE(m_netlist.lookup_node("top:r")->get_properties()->has_string_key("location"));
    EXPECT_EQ(m_netlist.get_design_name(), "chip");
}

TEST_F(BsgiAtomImport, WithoutTheFitsDataNoLocationIsWritten) {
    import(
        R"J({"id": 2, "type": "CDB_ATOM_LCELL_COMB", "name": "c", "hpath": "top|c", "location": 1000100})J",
        "", false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(BSGI_COMPILER_PROXY::get_instance()->bcm_data_available());
    EXPECT_FALSE(m_netlist.lookup_node("top:c")->get_properties()->has_string_key("location"));
}

TEST_F(BsgiAtomImport, ARegisterBecomesDffeasWithItsClearFlipped) {
    import(
        R"J({"id": 1, "type": "CDB_ATOM_LCELL_FF", "name": "r1", "hpath": "top|r1"},
              {"id": 2, "type": "CDB_ATOM_LCELL_FF", "name": "r2", "hpath": "top|r2"})J",
        R"J({"const": "vcc", "to": [1, "DB_CLRN", 0]}, {"from": [1, "DB_REG_OUT", 0], "to": [2, "DB_CLRN", 0]},
              {"from": [1, "DB_REG_OUT", 0], "to": [2, "DB_SDATA", 0]})J");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_netlist.lookup_node("top:r1")->get_node_type(), "dffeas");
    EXPECT_EQ(port("top:r1", "clrn")->get_connection_type(), BSG_PORT::GND);
    EXPECT_EQ(port("top:r2", "clrn")->get_connection_type(), BSG_PORT::INVERTED_SIGNAL);
    // sdata takes the name asdata; an open one is tied high.
    EXPECT_EQ(port("top:r1", "sdata"), nullptr);
    EXPECT_EQ(port("top:r1", "asdata")->get_connection_type(), BSG_PORT::VCC);
    EXPECT_EQ(port("top:r2", "asdata")->get_connection_type(), BSG_PORT::SIGNAL);
}

// The register's asynchronous data port is optional: one without it is left as it is.
TEST_F(BsgiAtomImport, ARegisterWithoutAsdataIsLeftWithoutOne) {
    WYS_INFO::set_primitive(3, "lcell_ff", {{{23, 0, 1}, "CLRN", true}, {{10, 1, 1}, "Q", true}});
    import(R"J({"id": 1, "type": "CDB_ATOM_LCELL_FF", "name": "r", "hpath": "top|r"})J", "");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_netlist.lookup_node("top:r")->get_ports().size(), 2u);
    EXPECT_EQ(port("top:r", "asdata"), nullptr);
    EXPECT_EQ(port("top:r", "clrn")->get_connection_type(), BSG_PORT::NO_CONNECT);
}

TEST_F(BsgiAtomImport, PropagatePortsAndPortLessInputsLeaveNoPorts) {
    std::vector<WYS_PRIMITIVE_PORT> ports;
    for (int port : {0, 4, 2, 3, 43, 44, 45, 46, 47})
        ports.push_back({{port, 0, 1}, "", true});
    ports.push_back({{60, 0, 1}, "PROPAGATEIN", true});
    ports.push_back({{50, 0, 1}, "NOPORT", true});
    ports.push_back({{61, 1, 1}, "PROPAGATEOUT", true});
    WYS_INFO::set_primitive(2, "lcell_comb", ports);
    import(R"J({"id": 1, "type": "CDB_ATOM_LCELL_COMB", "name": "a", "hpath": "top|a"},
              {"id": 2, "type": "CDB_ATOM_LCELL_COMB", "name": "b", "hpath": "top|b"})J",
           R"J({"from": [1, 61, 0], "to": [2, 60, 0]})J");
    ASSERT_FALSE(HasFatalFailure());
    for (const char* node : {"top:a", "top:b"}) {
        EXPECT_EQ(port(node, "propagatein"), nullptr);
        EXPECT_EQ(port(node, "propagateout"), nullptr);
        EXPECT_EQ(port(node, "noport"), nullptr);
        EXPECT_EQ(m_netlist.lookup_node(node)->get_ports().size(), 9u);
    }
    // The net the two ports were on keeps neither.
    BSG_NET* net = m_netlist.lookup_net("top:a");
    EXPECT_TRUE(net == nullptr || net->get_connections().empty());
}

TEST_F(BsgiAtomImport, APortThatInvertsTurnsConstantsAndCancelsInversions) {
    WYS_INFO::set_primitive(
        8, "pll", {{{22, 0, 1}, "INCLK", false}, {{7, 0, 2}, "EXTCLK", false}, {{3, 1, 1}, "CLK", true}});
    import(R"J({"id": 1, "type": "CDB_ATOM_PLL", "name": "p", "hpath": "top|p"},
              {"id": 2, "type": "CDB_ATOM_PLL", "name": "s", "hpath": "top|s"})J",
           R"J({"const": "vcc", "to": [1, "DB_CLK", 0]}, {"from": [2, "DB_DATA_OUT", 0], "to": [1, 7, 0],
               "inverted": true}, {"from": [2, "DB_DATA_OUT", 0], "to": [1, 7, 1]})J");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(port("top:p", "inclk")->get_connection_type(), BSG_PORT::GND);
    EXPECT_EQ(port("top:p", "extclk", 0)->get_connection_type(), BSG_PORT::SIGNAL);
    EXPECT_EQ(port("top:p", "extclk", 1)->get_connection_type(), BSG_PORT::INVERTED_SIGNAL);
    // A primitive without a port map gives a node without ports.
    WYS_INFO::set_primitive(8, "pll", {});
    BSG_NETLIST other;
    BSGI_CDB_ATOM_IMPORTER(&other).import_netlist(m_project->get_atom_netlist());
    EXPECT_TRUE(other.lookup_node("top:p")->get_ports().empty());
}

// Each output of an atom with several outputs drives a net of its own.
TEST_F(BsgiAtomImport, TwoOutputsOfOneAtomDriveTwoNets) {
    import(R"J({"id": 1, "type": "CDB_ATOM_LCELL_COMB", "name": "c", "hpath": "top|c"},
              {"id": 2, "type": "CDB_ATOM_LCELL_FF", "name": "r", "hpath": "top|r"})J",
           R"J({"from": [1, "DB_COMB_OUT", 0], "to": [2, "DB_DATA_IN", 0]},
              {"from": [1, "DB_CARRY_OUT", 0], "to": [2, "DB_ENA", 0]})J");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(port("top:c", "combout")->get_net()->get_name(), "top:c~combout[0]");
    EXPECT_EQ(port("top:c", "cout")->get_net()->get_name(), "top:c~cout[0]");
    EXPECT_EQ(port("top:r", "d")->get_net()->get_name(), "top:c~combout[0]");
    EXPECT_EQ(port("top:r", "ena")->get_net()->get_name(), "top:c~cout[0]");
}

TEST_F(BsgiAtomImport, ParametersBecomeNodeParametersByType) {
    open(R"J({"id": 1, "type": "CDB_ATOM_RAM", "name": "m", "hpath": "top|m", "parameters": [
              {"name": "width", "int": -3}, {"name": "mode", "string": "Dual \"A\\B\""},
              {"name": "init", "bitvec": "0110"}, {"name": "kind", "enum": "Normal"},
              {"name": "mask", "hex": "3fA"}, {"name": "empty", "bitvec": ""}, {"name": "none", "hex": ""}]})J",
         "");
    ASSERT_FALSE(HasFatalFailure());
    bsgi_init_project();
    bsgi_import_atom_netlist(&m_netlist);
    const BSG_NODE::PARAMETERS expected = {{"width", "-3"},
                                           {"mode", "\"dual \\\"a\\\\b\\\"\""},
                                           {"init", "4'b0110"},
                                           {"kind", "\"normal\""},
                                           {"mask", "12'h3fA"}};
    EXPECT_EQ(m_netlist.lookup_node("top:m")->get_parameters(), expected);
    const std::vector<std::string> lines = zen_test::debug_lines_of("BSGI");
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.find("top:m: parameter") != std::string::npos; }),
              2);
}

TEST_F(BsgiAtomImport, ParametersTheWriterCannotTakeStopTheImport) {
    open(R"J({"id": 1, "type": "CDB_ATOM_RAM", "name": "m", "hpath": "top|m"})J", "");
    ASSERT_FALSE(HasFatalFailure());
    bsgi_init_project();
    cut_set_atom_parameters(1, {CUT_ATOM_PARAMETER("on", CUT_ATOM_PARAMETER::BOOLEAN, 1, "")});
    EXPECT_INTERNAL_ERROR(bsgi_import_atom_netlist(&m_netlist), "bool parameters not supported yet", "BSGI");
    // Digits reach the Verilog as they are: a foreign character is refused, naming atom and parameter.
    cut_set_atom_parameters(1, {CUT_ATOM_PARAMETER("init", CUT_ATOM_PARAMETER::BIT_VECTOR, 0, "01\"; x")});
    EXPECT_INTERNAL_ERROR(bsgi_import_atom_netlist(&m_netlist),
                          "atom top:m: parameter init has a value that is not a binary number", "BSGI");
    cut_set_atom_parameters(1, {CUT_ATOM_PARAMETER("mask", CUT_ATOM_PARAMETER::HEX_STRING, 0, "fg")});
    EXPECT_INTERNAL_ERROR(bsgi_import_atom_netlist(&m_netlist),
                          "atom top:m: parameter mask has a value that is not a hexadecimal number", "BSGI");
    BSGI_CDB_ATOM_PARAMETER_IMPORTER formatter;
    std::string text;
    EXPECT_INTERNAL_ERROR(
        formatter.format_integer(text, CUT_ATOM_PARAMETER("a", CUT_ATOM_PARAMETER::ENUM, 0, "x")),
        "param.get_type() == CUT_ATOM_PARAMETER::INTEGER", "BSGI");
}

TEST_F(BsgiAtomImport, PadAtomsBecomePinsOnTheirBuffersNets) {
    import(R"J({"id": 1, "type": "CDB_ATOM_IO_PAD", "name": "din[1]", "hpath": "top|din[1]", "pin": "input",
               "location": 1000},
              {"id": 2, "type": "CDB_ATOM_IO_IBUF", "name": "ib", "hpath": "top|ib"},
              {"id": 3, "type": "CDB_ATOM_IO_PAD", "name": "q(n)", "hpath": "top|q(n)", "pin": "output",
               "location": 1007},
              {"id": 4, "type": "CDB_ATOM_IO_OBUF", "name": "ob", "hpath": "top|ob"})J",
           R"J({"from": [1, 116, 0], "to": [2, 10, 0]}, {"from": [2, "DB_BUFFER_OUT", 0], "to": [4, 9, 0]},
              {"from": [4, "DB_BUFFER_OUT", 0], "to": [3, 24, 0]})J");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(m_netlist.get_pins().size(), 2u);
    BSG_PIN* din = m_netlist.get_pins()[0];
    BSG_PIN* q = m_netlist.get_pins()[1];
    EXPECT_EQ(din->get_name(), "din");
    EXPECT_EQ(din->get_bus_index(), 1);
    EXPECT_EQ(din->get_direction(), BSG_END_POINT::INPUT);
    EXPECT_EQ(din->get_net(), port("top:ib", "i")->get_net());
    EXPECT_EQ(q->get_name(), "q_n_");
    EXPECT_EQ(q->get_direction(), BSG_END_POINT::OUTPUT);
    EXPECT_EQ(q->get_net(), port("top:ob", "o")->get_net());
    EXPECT_EQ(din->get_properties()->get_string("icd_name"), "IOC_X0_Y0_N0");
    EXPECT_EQ(m_netlist.get_node_map().size(), 2u);
}

// A pin whose name is no bus bit (a copied atom's "d[3]_2", two index pairs, an open bracket, "(n)" before
// the end) is one pin of its whole name beside the bus bit it resembles; its module port is its own.
TEST_F(BsgiAtomImport, APinNameThatIsNoBusBitNamesOnePinWhole) {
    const char* const names[] = {"d[3]", "d[3]_2", "a[1][2]", "x[", "q(n)_2", "a(n)[1]"};
    std::string atoms;
    for (std::size_t i = 0; i < std::size(names); ++i)
        atoms += std::string(i == 0 ? "" : ",") + R"J({"id": )J" + std::to_string(i + 1) +
                 R"J(, "type": "CDB_ATOM_IO_PAD", "name": ")J" + names[i] + R"J(", "hpath": "top|)J" +
                 names[i] + R"J(", "pin": "input"})J";
    import(atoms, "", false);
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        const char* name;
        int index;
    } expected[] = {{"d", 3}, {"d[3]_2", 0}, {"a[1][2]", 0}, {"x[", 0}, {"q(n)_2", 0}, {"a(n)[1]", 0}};
    ASSERT_EQ(m_netlist.get_pins().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(m_netlist.get_pins()[i]->get_name(), expected[i].name) << names[i];
        EXPECT_EQ(m_netlist.get_pins()[i]->get_bus_index(), expected[i].index) << names[i];
        EXPECT_TRUE(bsgi_is_bus_name(names[i]) == (i == 0)) << names[i];
    }
    // The module declares the bus and each whole name as a port of its own.
    std::ostringstream verilog;
    m_netlist.write_verilog(verilog);
    for (const char* declaration : {"  input [3:0]  d;\n", "  input \\d[3]_2 ;\n", "  input \\a[1][2] ;\n",
                                    "  input \\x[ ;\n", "  input \\q(n)_2 ;\n", "  input \\a(n)[1] ;\n"})
        EXPECT_NE(verilog.str().find(declaration), std::string::npos) << declaration << verilog.str();
}

TEST_F(BsgiAtomImport, ABidirectionalPinKeepsItsSecondNetAsItsBidirectionalNet) {
    const std::string atoms = R"J({"id": 1, "type": "CDB_ATOM_IO_PAD", "name": "io", "hpath": "top|io",
        "pin": "%s", "location": 1000},
        {"id": 2, "type": "CDB_ATOM_IO_IBUF", "name": "ib", "hpath": "top|ib"},
        {"id": 3, "type": "CDB_ATOM_IO_OBUF", "name": "ob", "hpath": "top|ob"})J";
    const std::string connections = R"J({"from": [1, 116, 0], "to": [2, 10, 0]},
        {"from": [3, "DB_BUFFER_OUT", 0], "to": [1, 24, 0]})J";
    auto with = [&](const char* direction) {
        std::string text = atoms;
        text.replace(text.find("%s"), 2, direction);
        return text;
    };
    import(with("bidir"), connections);
    ASSERT_FALSE(HasFatalFailure());
    BSG_PIN* pin = m_netlist.get_pins()[0];
    EXPECT_EQ(pin->get_direction(), BSG_END_POINT::INOUT);
    EXPECT_EQ(pin->get_net()->get_name(), "top:ob");
    EXPECT_EQ(pin->get_bidir_net()->get_name(), "top:io");
    bsgi_unload_project();
    HDB_NAME_MGR::uninit();

    open(with("output"), connections);
    ASSERT_FALSE(HasFatalFailure());
    bsgi_init_project();
    BSG_NETLIST output;
    EXPECT_INTERNAL_ERROR(bsgi_import_atom_netlist(&output), "port_direction == BSG_PORT::INOUT", "BSGI");
}

} // namespace
