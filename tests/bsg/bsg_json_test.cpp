// The JSON element trees of the block netlist, the element model they are written in, and netlist files.
#include "bsg_json_file_export.h"
#include "bsg_netlist_export.h"
#include "bsg_netlist_verilog_gen_export.h"
#include "gencore/gen_time.h"
#include "jsonelement/json_element.h"
#include "zen_test.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using JSON = nlohmann::ordered_json;
const char* const TAG = "BSG";

std::string exception_text(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const json::Exception& error) {
        return error.what();
    }
    return "(no exception)";
}

// ---- the element model -------------------------------------------------------------------------------

TEST(JSON_ELEMENT, member_reads_append_null_and_kind_reads_replace_in_place) {
    json::UnknownElement root(JSON::parse(R"({"s": "text", "n": 5, "o": {"k": 1}})"));
    EXPECT_TRUE(root["absent"] == json::Null());
    EXPECT_EQ(root.value().dump(), R"({"s":"text","n":5,"o":{"k":1},"absent":null})");

    json::UnknownElement number = root["n"];
    EXPECT_EQ(number.as_string(), "");
    EXPECT_EQ(root["s"].as_number(), 0.0);
    root["o"].make_array();
    EXPECT_EQ(root.value().dump(), R"({"s":0,"n":"","o":[],"absent":null})");

    // An element used as an object or array when it is neither becomes an empty one first.
    json::UnknownElement scalar(JSON(3));
    scalar["k"] = std::string("v");
    EXPECT_EQ(scalar.value().dump(), R"({"k":"v"})");
    json::UnknownElement list;
    list.element(2) = 7;
    EXPECT_EQ(list.value().dump(), "[null,null,7]");
}

TEST(JSON_ELEMENT, read_only_reads_throw_bad_cast_and_change_nothing) {
    const json::UnknownElement number(JSON(5));
    EXPECT_EQ(exception_text([&] { number.get_string(); }), "Bad cast");
    const json::UnknownElement text(JSON("x"));
    EXPECT_EQ(exception_text([&] { text.get_number(); }), "Bad cast");
    EXPECT_EQ(text.get_string(), "x");
    EXPECT_EQ(number.value().dump(), "5");
}

TEST(JSON_ELEMENT, copies_are_values_and_views_write_through) {
    json::UnknownElement root(JSON::parse(R"({"a": {"b": 1}})"));
    json::UnknownElement view = root["a"];
    view["c"] = 2;
    json::UnknownElement copy = view.copy();
    copy["d"] = 3;
    EXPECT_EQ(root.value().dump(), R"({"a":{"b":1,"c":2}})");
    EXPECT_EQ(copy.value().dump(), R"({"b":1,"c":2,"d":3})");
    root["e"] = copy;
    EXPECT_EQ(root.value().dump(), R"({"a":{"b":1,"c":2},"e":{"b":1,"c":2,"d":3}})");
}

TEST(JSON_ELEMENT, numbers_are_written_as_integers_and_read_truncated_within_32_bits) {
    json::UnknownElement element;
    element = -7;
    EXPECT_EQ(element.value().dump(), "-7");
    struct CASE {
        const char* text;
        std::int32_t value;
    };
    const CASE cases[] = {{"2.9", 2}, {"-2.9", -2}, {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
                          {"2147483647.9", INT32_MAX}, {"-2147483648.9", INT32_MIN}, {"1e3", 1000}};
    for (const CASE& c : cases) {
        json::UnknownElement number(JSON::parse(c.text));
        EXPECT_EQ(number.as_int32("m_bus_index"), c.value) << c.text;
    }
    for (const char* text : {"2147483648", "-2147483649", "3e9", "-1e300", "18446744073709551615"}) {
        json::UnknownElement number(JSON::parse(text));
        const std::string fault = exception_text([&] { number.as_int32("m_bus_index"); });
        EXPECT_NE(fault.find("m_bus_index"), std::string::npos) << text << ": " << fault;
        EXPECT_NE(fault.find("32-bit"), std::string::npos) << fault;
    }
}

TEST(JSON_ELEMENT, the_visitor_is_called_for_the_elements_kind) {
    struct KINDS : json::ConstVisitor {
        std::string seen;
        void visit_null() override { seen += "null "; }
        void visit_boolean(bool) override { seen += "boolean "; }
        void visit_number(const json::UnknownElement&) override { seen += "number "; }
        void visit_string(const std::string& s) override { seen += "string:" + s + " "; }
        void visit_array(const json::UnknownElement&) override { seen += "array "; }
        void visit_object(const json::UnknownElement&) override { seen += "object "; }
    } kinds;
    for (const char* text : {"null", "true", "1.5", "\"x\"", "[]", "{}"})
        json::UnknownElement(JSON::parse(text)).accept(kinds);
    EXPECT_EQ(kinds.seen, "null boolean number string:x array object ");
}

// ---- writing the netlist -----------------------------------------------------------------------------

// A netlist with what every key of the layout needs: nodes out of name order, repeated parameters,
// buses, tie-offs, properties on every kind of object, pins (one with a bidirectional net) and a net
// property, which is not written.
void build_sample(BSG_NETLIST& netlist) {
    netlist.set_design_name("chip");
    netlist.get_properties()->set_string("family", "obrin");
    netlist.get_properties()->set_int("revision", 2);

    BSG_NODE* b = netlist.create_node("b");
    b->set_node_type("dff");
    b->add_param("WIDTH", "2");
    b->add_param("INIT", "0");
    b->add_param("WIDTH", "4");
    auto* d1 = new BSG_PORT(b, "D", BSG_END_POINT::INPUT, 1, BSG_PORT::SIGNAL);
    b->add_port(d1);
    d1->connect_net("d1");
    d1->get_properties()->set_int("w", 1);
    b->add_port(new BSG_PORT(b, "D", BSG_END_POINT::INPUT, 0, BSG_PORT::NO_CONNECT));
    auto* clk = new BSG_PORT(b, "CLK", BSG_END_POINT::INPUT, 0, BSG_PORT::INVERTED_SIGNAL);
    b->add_port(clk);
    clk->connect_net("clk");
    b->add_port(new BSG_PORT(b, "IO", BSG_END_POINT::INOUT, 0, BSG_PORT::GND));
    auto* q = new BSG_PORT(b, "Q", BSG_END_POINT::OUTPUT, 0, BSG_PORT::SIGNAL);
    b->add_port(q);
    q->connect_net("top:b|q");
    // A port tied to a constant while on a net keeps the constant.
    auto* en = new BSG_PORT(b, "EN", BSG_END_POINT::INPUT, 0, BSG_PORT::SIGNAL);
    b->add_port(en);
    en->connect_net("d1");
    en->set_connection_type(BSG_PORT::VCC);

    BSG_NODE* a = netlist.create_node("a");
    a->set_node_type("buf");
    a->get_properties()->set_int("needs_separate_net", 1);
    a->get_properties()->set_string("atom", "u|a");

    BSG_NODE* c = netlist.create_node("c");
    c->set_node_type("lut");
    auto* in = new BSG_PORT(c, "A", BSG_END_POINT::INPUT, 0, BSG_PORT::SIGNAL);
    c->add_port(in);
    in->connect_net("top:b|q");

    auto* clk_pin = new BSG_PIN(&netlist, "clk", BSG_END_POINT::INPUT, 0);
    netlist.add_pin(clk_pin);
    clk_pin->connect_net("clk");
    auto* d_pin = new BSG_PIN(&netlist, "d", BSG_END_POINT::INPUT, 1);
    netlist.add_pin(d_pin);
    d_pin->connect_net("d1");
    auto* io = new BSG_PIN(&netlist, "io", BSG_END_POINT::INOUT, 0);
    netlist.add_pin(io);
    io->get_properties()->set_string("standard", "3.3-V");
    io->set_bidir_net("io_side");
    netlist.add_pin(new BSG_PIN(&netlist, "spare", BSG_END_POINT::OUTPUT, 0));

    netlist.lookup_net("clk")->get_properties()->set_int("global", 1);
    netlist.create_net("unused");
}

JSON dump_tree(BSG_NETLIST& netlist) {
    json::UnknownElement root;
    netlist.dump_json_obj(root);
    return root.value();
}

JSON read_golden(const std::string& name) {
    std::ifstream in(std::string(ZEN_SOURCE_DIR) + "/tests/golden/bsg/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return JSON::parse(text.str());
}

TEST(BSG_JSON, the_sample_netlist_writes_the_golden_element_tree) {
    BSG_NETLIST netlist;
    build_sample(netlist);
    const JSON tree = dump_tree(netlist);
    // Member order counts: ordered trees compare member by member.
    EXPECT_EQ(tree, read_golden("sample_netlist_tree.json")) << tree.dump(2);
}

TEST(BSG_JSON, empty_objects_write_only_what_they_have) {
    BSG_NETLIST netlist;
    EXPECT_EQ(dump_tree(netlist).dump(), R"({"m_design_name":"bsg_netlist"})");

    BSG_NODE* node = netlist.create_node("u");
    json::UnknownElement element(JSON::parse(R"({"other": 1, "m_name": "old"})"));
    node->dump_json_obj(element);
    // Members already there stay, and keep their place.
    EXPECT_EQ(element.value().dump(), R"({"other":1,"m_name":"u","m_type":""})");

    // A property set writes into its owner's element, and nothing at all when it is empty.
    BSG_PROPERTY_SET set;
    json::UnknownElement owner(JSON(5));
    set.dump_json_obj(owner);
    EXPECT_EQ(owner.value().dump(), "5");
    set.set_string("a", "x");
    set.set_int("z", 1);
    set.dump_json_obj(owner);
    EXPECT_EQ(owner.value().dump(), R"({"m_properties":{"z":1,"a":"x"}})");
}

TEST(BSG_JSON, writing_leaves_the_netlist_unchanged) {
    BSG_NETLIST netlist;
    build_sample(netlist);
    const std::string before = bsg_write_netlist_json_text(netlist);
    const std::size_t nets = netlist.get_nets().size();
    EXPECT_EQ(bsg_write_netlist_json_text(netlist), before);
    EXPECT_EQ(netlist.get_nets().size(), nets);
}

// ---- reading it back ---------------------------------------------------------------------------------

TEST(BSG_JSON, a_tree_read_back_writes_the_same_tree_without_what_is_not_written) {
    BSG_NETLIST netlist;
    build_sample(netlist);
    const JSON tree = dump_tree(netlist);

    BSG_NETLIST copy;
    json::UnknownElement element(tree);
    copy.load_json_obj(element);
    EXPECT_EQ(dump_tree(copy), tree);

    EXPECT_EQ(copy.get_design_name(), "chip");
    // Repeated parameters are merged into one.
    EXPECT_EQ(copy.lookup_node("b")->get_parameters(),
              (BSG_NODE::PARAMETERS{{"WIDTH", "4"}, {"INIT", "0"}}));
    BSG_PORT* en = copy.lookup_node("b")->lookup_port("EN", 0);
    EXPECT_EQ(en->get_connection_type(), BSG_PORT::VCC);
    EXPECT_EQ(en->get_net(), copy.lookup_net("d1"));
    // Not kept: the pins' bidirectional nets, the nets' own properties, nets without end points.
    EXPECT_EQ(copy.get_pins()[2]->get_bidir_net(), nullptr);
    EXPECT_EQ(copy.lookup_net("io_side"), nullptr);
    EXPECT_EQ(copy.lookup_net("unused"), nullptr);
    EXPECT_FALSE(copy.lookup_net("clk")->get_properties()->has_int_key("global"));
    EXPECT_EQ(copy.lookup_net("top:b|q")->get_connections().size(), 2u);
}

TEST(BSG_JSON, reading_takes_absent_and_wrong_kinds_as_empty_values_and_marks_the_callers_tree) {
    BSG_NETLIST netlist;
    json::UnknownElement root(JSON::parse(R"({"m_nodes": [{"m_type": 5, "m_name": "u",
        "m_ports": [{"m_name": "A", "m_bus_index": 2.9, "m_net": "n"},
                    {"m_name": "B", "m_bus_index": -2.9, "m_net": "n", "m_connection_type": "vcc"},
                    {"m_name": "C"}]}],
        "m_pins": [{"m_name": "p", "m_direction": "output"}]})"));
    netlist.load_json_obj(root);
    // No design name member: "", not the constructor's name.
    EXPECT_EQ(netlist.get_design_name(), "");
    BSG_NODE* node = netlist.lookup_node("u");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->get_node_type(), "");
    BSG_PORT* a = node->lookup_port("A", 2);
    BSG_PORT* b = node->lookup_port("B", -2);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->get_connection_type(), BSG_PORT::SIGNAL);
    EXPECT_EQ(b->get_connection_type(), BSG_PORT::VCC);
    EXPECT_EQ(a->get_net(), b->get_net());
    EXPECT_EQ(node->lookup_port("C", 0)->get_connection_type(), BSG_PORT::NO_CONNECT);
    EXPECT_EQ(netlist.get_pins()[0]->get_direction(), BSG_END_POINT::OUTPUT);

    // The reads added the absent keys to the caller's tree as nulls; the wrong kind read in place
    // became the empty value; the arrays' own elements were read from copies.
    const JSON& tree = root.value();
    EXPECT_TRUE(tree.at("m_design_name").is_null());
    EXPECT_TRUE(tree.at("m_properties").is_null());
    EXPECT_EQ(tree.at("m_nodes")[0].at("m_type"), JSON(5));
    EXPECT_FALSE(tree.at("m_nodes")[0].contains("m_properties"));
}

TEST(BSG_JSON, ports_of_different_nodes_naming_one_net_share_it) {
    BSG_NETLIST netlist;
    json::UnknownElement root(JSON::parse(R"({"m_design_name": "x", "m_nodes": [
        {"m_type": "t", "m_name": "u1", "m_ports": [{"m_name": "A", "m_net": "n"}]},
        {"m_type": "t", "m_name": "u2", "m_ports": [{"m_name": "Y", "m_direction": "output", "m_net": "n"}]}]})"));
    netlist.load_json_obj(root);
    ASSERT_EQ(netlist.get_nets().size(), 1u);
    EXPECT_EQ(netlist.lookup_net("n")->get_connections().size(), 2u);
}

TEST(BSG_JSON, property_values_other_than_numbers_and_strings_stop_the_read) {
    struct CASE {
        const char* value;
        const char* error;
    };
    const CASE cases[] = {{"true", "Unexpected object - json::Boolean"},
                          {"null", "Unexpected object - json::Null"},
                          {"{}", "Unexpected object - json::Object"},
                          {"[]", "Unexpected object - json::Array"}};
    for (const CASE& c : cases) {
        BSG_PROPERTY_SET set;
        json::UnknownElement owner(JSON::parse(std::string(R"({"m_properties": {"w": 1, "flag": )") + c.value +
                                               "}}"));
        EXPECT_INTERNAL_ERROR(set.load_json_obj(owner), c.error, TAG) << c.value;
    }
    // Properties are added to those present; a key of the other kind is the set's own error.
    BSG_PROPERTY_SET set;
    set.set_int("keep", 1);
    set.set_string("s", "x");
    json::UnknownElement owner(JSON::parse(R"({"m_properties": {"w": 2.5, "t": "y"}})"));
    set.load_json_obj(owner);
    std::string text;
    set.convert_to_string(text);
    EXPECT_EQ(text, "keep = 1\ns = x\nt = y\nw = 2\n");
    json::UnknownElement clash(JSON::parse(R"({"m_properties": {"s": 1}})"));
    EXPECT_INTERNAL_ERROR(set.load_json_obj(clash), "!has_string_key(key)", TAG);
    // A number beyond 32 bits is refused with its key.
    json::UnknownElement wide(JSON::parse(R"({"m_properties": {"big": 3e9}})"));
    EXPECT_NE(exception_text([&] { set.load_json_obj(wide); }).find("big"), std::string::npos);
    EXPECT_FALSE(set.has_int_key("big"));
}

TEST(BSG_JSON, node_reads_refuse_missing_names_types_and_parameter_values_that_are_not_strings) {
    struct CASE {
        const char* node;
        const char* error;
    };
    const CASE cases[] = {
        {R"({"m_name": "u"})", "!(json_element[\"m_type\"] == json::Null())"},
        {R"({"m_type": "t"})", "!(json_element[\"m_name\"] == json::Null())"},
        {R"({"m_type": "t", "m_name": null})", "!(json_element[\"m_name\"] == json::Null())"},
        {R"({"m_type": "t", "m_name": "u", "m_ports": [{"m_direction": "Input"}]})", "Unexpected direction string"},
    };
    for (const CASE& c : cases) {
        BSG_NETLIST netlist;
        json::UnknownElement root(JSON::parse(std::string(R"({"m_nodes": [)") + c.node + "]}"));
        EXPECT_INTERNAL_ERROR(netlist.load_json_obj(root), c.error, TAG) << c.node;
        EXPECT_TRUE(netlist.get_nodes().empty());
    }

    // A numeric parameter ends the read with the library's exception; the half-read node is not filed
    // and its ports leave no trace on the nets.
    BSG_NETLIST netlist;
    json::UnknownElement root(JSON::parse(R"({"m_nodes": [
        {"m_type": "t", "m_name": "ok", "m_ports": [{"m_name": "A", "m_net": "n"}]},
        {"m_type": "t", "m_name": "bad", "m_parameters": {"W": 2}}]})"));
    EXPECT_EQ(exception_text([&] { netlist.load_json_obj(root); }), "Bad cast");
    EXPECT_EQ(netlist.lookup_node("bad"), nullptr);
    EXPECT_NE(netlist.lookup_node("ok"), nullptr);

    // A port whose connection type is unknown is taken off the net it had joined.
    BSG_NETLIST other;
    json::UnknownElement port_root(JSON::parse(R"({"m_nodes": [{"m_type": "t", "m_name": "u",
        "m_ports": [{"m_name": "A", "m_net": "n", "m_connection_type": "weak"}]}]})"));
    EXPECT_TRUE(zen_test::catch_internal_error([&] { other.load_json_obj(port_root); }).has_value());
    ASSERT_NE(other.lookup_net("n"), nullptr);
    EXPECT_TRUE(other.lookup_net("n")->get_connections().empty());
}

TEST(BSG_JSON, reads_refuse_objects_that_are_not_fresh_pins_included) {
    BSG_NETLIST netlist;
    netlist.create_node("u");
    json::UnknownElement empty(JSON::object());
    EXPECT_INTERNAL_ERROR(netlist.load_json_obj(empty), "m_str_node_map.size() == 0", TAG);

    json::UnknownElement node_element(JSON::parse(R"({"m_type": "t", "m_name": "v"})"));
    EXPECT_INTERNAL_ERROR(netlist.lookup_node("u")->load_json_obj(node_element), "m_name == \"\"", TAG);

    BSG_NODE* node = netlist.lookup_node("u");
    auto* port = new BSG_PORT(node, "A", BSG_END_POINT::INPUT, 0, BSG_PORT::SIGNAL);
    node->add_port(port);
    port->connect_net("n");
    json::UnknownElement port_element(JSON::object());
    EXPECT_INTERNAL_ERROR(port->load_json_obj(port_element), "get_net() == NULL", TAG);

    // A pin on a net is refused as a port is, rather than dropped from under its net.
    auto* pin = new BSG_PIN(&netlist, "p", BSG_END_POINT::INOUT, 0);
    netlist.add_pin(pin);
    pin->set_bidir_net("b");
    json::UnknownElement pin_element(JSON::object());
    EXPECT_INTERNAL_ERROR(pin->load_json_obj(pin_element), "get_bidir_net() == NULL", TAG);
    pin->connect_net("n");
    EXPECT_INTERNAL_ERROR(pin->load_json_obj(pin_element), "get_net() == NULL", TAG);
    EXPECT_EQ(netlist.lookup_net("n")->get_connections().count(pin), 1u);
}

// A later node of the same name takes the index entry; the earlier one is deleted, off its nets, rather
// than left outside the index with its ports still on them.
TEST(BSG_JSON, a_repeated_node_name_releases_the_earlier_node) {
    BSG_NETLIST netlist;
    json::UnknownElement root(JSON::parse(R"({"m_nodes": [
        {"m_type": "first", "m_name": "u", "m_ports": [{"m_name": "A", "m_net": "n"}]},
        {"m_type": "second", "m_name": "u", "m_ports": [{"m_name": "B", "m_net": "m"}]}]})"));
    netlist.load_json_obj(root);
    ASSERT_EQ(netlist.get_nodes().size(), 1u);
    EXPECT_EQ(netlist.lookup_node("u")->get_node_type(), "second");
    EXPECT_TRUE(netlist.lookup_net("n")->get_connections().empty());
    EXPECT_EQ(netlist.lookup_net("m")->get_connections().size(), 1u);
}

// Reading empties the pin list: the pins it held are deleted, off their nets, rather than dropped.
TEST(BSG_JSON, reading_deletes_the_pins_held_before) {
    BSG_NETLIST netlist;
    auto* old_pin = new BSG_PIN(&netlist, "old", BSG_END_POINT::INOUT, 0);
    netlist.add_pin(old_pin);
    old_pin->connect_net("x");
    old_pin->set_bidir_net("y");
    json::UnknownElement root(JSON::parse(R"({"m_pins": [{"m_name": "new", "m_net": "x"}]})"));
    netlist.load_json_obj(root);
    ASSERT_EQ(netlist.get_pins().size(), 1u);
    EXPECT_EQ(netlist.get_pins()[0]->get_name(), "new");
    EXPECT_EQ(netlist.lookup_net("x")->get_connections().size(), 1u);
    EXPECT_TRUE(netlist.lookup_net("y")->get_connections().empty());
}

// ---- netlist files -----------------------------------------------------------------------------------

TEST(BSG_JSON_FILE, text_written_and_read_back_gives_the_same_text) {
    BSG_NETLIST netlist;
    build_sample(netlist);
    const std::string text = bsg_write_netlist_json_text(netlist);
    EXPECT_EQ(text.back(), '\n');
    BSG_NETLIST copy;
    EXPECT_EQ(bsg_read_netlist_json_text(text, "chip.json", copy), "");
    EXPECT_EQ(bsg_write_netlist_json_text(copy), text);
}

// The netlist as text, for comparing two netlists: its whole tree's own dump.
std::string tree_text(BSG_NETLIST& netlist) {
    json::UnknownElement root;
    netlist.dump_json_obj(root);
    return root.value().dump(2) + "\n";
}

TEST(BSG_JSON_FILE, the_streamed_text_is_the_whole_trees_dump_and_the_file_reader_reads_as_the_tree_read_does) {
    // The streamed writer places each node's and pin's part at its depth: the same bytes as the whole
    // tree printed at once, for a netlist with every member, for one with none and for one without nodes.
    BSG_NETLIST sample;
    build_sample(sample);
    BSG_NETLIST empty;
    BSG_NETLIST pins_only;
    pins_only.set_design_name("p \"q\"\n");
    pins_only.add_pin(new BSG_PIN(&pins_only, "x", BSG_END_POINT::OUTPUT, 1));
    // Texts that are escaped (quotes, back slashes, control characters, UTF-8 beyond ASCII) in every
    // place a text stands: names, types, keys and values, of nodes, ports, pins and the netlist.
    BSG_NETLIST escaped;
    escaped.set_design_name("d\\e\x7f");
    escaped.get_properties()->set_int("k\t", -7);
    BSG_NODE* node = escaped.create_node("n\"1\"");
    node->set_node_type("t\x01\xc3\xa9");
    node->add_param("P\n", "v\r\b\f");
    node->add_param("Q", "\xe2\x82\xac");
    node->add_param("P\n", "last");
    auto* port = new BSG_PORT(node, "A\\", BSG_END_POINT::INOUT, -3, BSG_PORT::HI_Z);
    node->add_port(port);
    port->connect_net("net \"x\"");
    port->get_properties()->set_string("\x1f", "\"");
    escaped.create_node("plain");
    auto* pin = new BSG_PIN(&escaped, "p\xc3\xa9", BSG_END_POINT::INPUT, 2147483647);
    escaped.add_pin(pin);
    pin->connect_net("net \"x\"");
    pin->get_properties()->set_int("w", -2147483647 - 1);
    for (BSG_NETLIST* netlist : {&sample, &empty, &pins_only, &escaped}) {
        std::ostringstream streamed;
        bsg_write_netlist_json(streamed, *netlist);
        EXPECT_EQ(streamed.str(), tree_text(*netlist));
        EXPECT_EQ(bsg_write_netlist_json_text(*netlist), streamed.str());
    }

    // The file reader skips the tree read's copies; what it fills is what the tree read fills, numbers
    // truncated, a port on a net left unconnected by its type, absent members defaulted.
    const std::string text = R"({"m_design_name": "d", "m_properties": {"n": 2.9, "s": "t"},
        "m_nodes": [{"m_type": "t", "m_name": "u", "m_parameters": {"P": "1", "Q": "x"},
                     "m_properties": {"k": -2.9},
                     "m_ports": [{"m_direction": "output", "m_name": "Y", "m_bus_index": 3.5, "m_net": "n1",
                                  "m_connection_type": "no_connect", "m_properties": {"needs_separate_net": 1}},
                                 {"m_name": "A", "m_net": "n1"}, {"m_net": "n2", "m_connection_type": "inverted_signal"},
                                 {}]},
                    {"m_type": "t2", "m_name": "a", "m_ports": null, "m_parameters": null}],
        "m_pins": [{"m_direction": "inout", "m_name": "p", "m_bus_index": 1, "m_net": "n2"}, {}]})";
    BSG_NETLIST from_file;
    ASSERT_EQ(bsg_read_netlist_json_text(text, "n.json", from_file), "");
    BSG_NETLIST from_tree;
    json::UnknownElement root(JSON::parse(text));
    from_tree.load_json_obj(root);
    EXPECT_EQ(tree_text(from_file), tree_text(from_tree));
    ASSERT_NE(from_file.lookup_net("n1"), nullptr);
    EXPECT_EQ(from_file.lookup_net("n1")->get_connections().size(), 2u);
    EXPECT_EQ(from_file.lookup_net("n2")->get_connections().size(), 2u);
    EXPECT_EQ(from_file.get_nets().size(), from_tree.get_nets().size());
    EXPECT_EQ(from_file.lookup_node("u")->get_ports()[0]->get_bus_index(), 3);
    EXPECT_EQ(from_file.lookup_node("u")->get_ports()[0]->get_connection_type(), BSG_PORT::NO_CONNECT);
    std::ostringstream verilog_file, verilog_tree;
    gen_freeze_clock(1700000000);
    from_file.write_verilog(verilog_file);
    from_tree.write_verilog(verilog_tree);
    gen_unfreeze_clock();
    EXPECT_EQ(verilog_file.str(), verilog_tree.str());
}

TEST(BSG_JSON_FILE, faults_of_the_file_name_the_file_and_the_place_and_read_nothing_duplicate_nodes_and_unknown_keys_included) {
    struct CASE {
        const char* text;
        const char* fault;
    };
    const CASE cases[] = {
        {R"({"m_design_name": "x", "m_nodes": [)", "n.json: line 1, column 36: "},
        {R"({"m_design_name": "x", "m_design_name": "y"})", "n.json: m_design_name: duplicate key"},
        {R"({"m_pins": [{"m_name": "p"}, {"m_bus_index": 3e9}]})",
         "n.json: m_pins[1].m_bus_index: number 3000000000.0 is beyond the 32-bit integer range"},
        {R"({"m_pins": [{"m_bus_index": 2147483648}]})",
         "n.json: m_pins[0].m_bus_index: number 2147483648 is beyond the 32-bit integer range"},
        {R"({"m_nodes": [{"m_type": "t", "m_name": "u", "m_properties": {"w": 1e400}}]})",
         "n.json: m_nodes[0].m_properties.w: number 1e400 is out of range"},
        {R"([])", "n.json: a netlist object expected"},
        {R"({"m_nodes": [{"m_type": "t", "m_nmae": "u"}]})", "n.json: m_nodes[0].m_nmae: unknown key"},
        {R"({"m_nodes": [{"m_type": "t"}]})", "n.json: m_nodes[0]: missing key \"m_name\""},
        {R"({"m_nodes": [{"m_type": 5, "m_name": "u"}]})", "n.json: m_nodes[0].m_type: a string expected"},
        {R"({"m_nodes": [{"m_type": "t", "m_name": "u", "m_parameters": {"W": 2}}]})",
         "n.json: m_nodes[0].m_parameters.W: a string expected"},
        {R"({"m_nodes": [{"m_type": "t", "m_name": "u", "m_ports": [{"m_direction": "Input"}]}]})",
         "n.json: m_nodes[0].m_ports[0].m_direction: unknown direction \"Input\""},
        {R"({"m_nodes": [{"m_type": "t", "m_name": "u", "m_ports": [{"m_connection_type": "weak"}]}]})",
         "n.json: m_nodes[0].m_ports[0].m_connection_type: unknown connection type \"weak\""},
        {R"({"m_pins": [{"m_connection_type": "vcc"}]})", "n.json: m_pins[0].m_connection_type: unknown key"},
        {R"({"m_nodes": [{"m_type": "t", "m_name": "u", "m_ports": [{"m_name": "a"}, {"m_connection_type": "signal"}]}]})",
         "n.json: m_nodes[0].m_ports[1]: a port of connection type \"signal\" without its net (\"m_net\")"},
        {R"({"m_nodes": [{"m_type": "t", "m_name": "u", "m_ports": [{"m_connection_type": "inverted_signal"}]}]})",
         "n.json: m_nodes[0].m_ports[0]: a port of connection type \"inverted_signal\" without its net"},
        {R"({"m_properties": {"flag": true}})", "n.json: m_properties.flag: a number or a string expected"},
        {R"({"m_pins": [{"m_bus_index": "3"}]})", "n.json: m_pins[0].m_bus_index: a number expected"},
        {R"({"m_nodes": [{"m_type": "t", "m_name": "u"}, {"m_type": "t", "m_name": "u"}]})",
         "n.json: m_nodes[1].m_name: node name \"u\" is given twice (first at m_nodes[0])"},
        {"{\"m_nodes\": [{\"m_type\": \"t\", \"m_name\": \"u\", \"m_x\\n\": 1}]}",
         "n.json: m_nodes[0].m_x\\n: unknown key"},
        // Nodes, nets and pins read before the fault are taken out again.
        {R"({"m_nodes": [{"m_type": "t", "m_name": "a", "m_ports": [{"m_name": "A", "m_net": "n"}]},
                         {"m_type": "t", "m_name": "b", "m_ports": [{"m_direction": "sideways"}]}],
             "m_pins": [{"m_name": "p", "m_net": "n"}]})",
         "n.json: m_nodes[1].m_ports[0].m_direction: unknown direction \"sideways\""},
        {R"({"m_nodes": [{"m_type": "t", "m_name": "a", "m_ports": [{"m_name": "A", "m_net": "n"}]}],
             "m_pins": [{"m_name": "p", "m_net": "n"}, {"m_name": "q", "m_net": "m"},
                        {"m_bus_index": "1"}]})",
         "n.json: m_pins[2].m_bus_index: a number expected"},
        {R"({"m_design_name": "d", "m_nodes": [{"m_type": "t", "m_name": "a", "m_ports": [{"m_net": "n"}]}],
             "m_pins": [{"m_name": "p", "m_net": "n"}], "m_properties": {"x": [1]}})",
         "n.json: m_properties.x: a number or a string expected"},
        // The fault given is the one a walk of the whole text meets first, wherever it stands in the
        // text: text that is not JSON before any layout fault, the top level's keys before the nodes',
        // the nodes' before the pins'.
        {R"({"m_nodes": [{"m_type": 5, "m_name": "u"}], "m_pins": [})", "n.json: line 1, column 56: "},
        {R"({"m_nodes": [{"m_type": "t", "m_name": "a"}, {"m_type": 5, "m_name": "u"}], "m_extra": 1})",
         "n.json: m_extra: unknown key"},
        {R"({"m_pins": [{"m_name": 1}], "m_nodes": [{"m_type": "t"}]})",
         "n.json: m_nodes[0]: missing key \"m_name\""},
        {R"({"m_pins": [{"m_name": 1}], "m_nodes": 3})", "n.json: m_nodes: an array expected"},
        {R"({"m_pins": [{"m_name": 1}],
             "m_nodes": [{"m_type": "t", "m_name": "u"}, {"m_type": "t", "m_name": "u"}]})",
         "n.json: m_nodes[1].m_name: node name \"u\" is given twice (first at m_nodes[0])"},
        {R"({"m_nodes": [{"m_type": "t", "m_name": "u"}, 7]})", "n.json: m_nodes[1]: a node object expected"},
        {R"({"m_pins": [[]]})", "n.json: m_pins[0]: a pin object expected"},
    };
    for (const CASE& c : cases) {
        BSG_NETLIST netlist;
        const std::string fault = bsg_read_netlist_json_text(c.text, "n.json", netlist);
        EXPECT_EQ(fault.substr(0, std::string(c.fault).size()), c.fault) << c.text;
        EXPECT_EQ(fault.find('\n'), std::string::npos) << fault;
        EXPECT_TRUE(netlist.get_nodes().empty()) << c.text;
        EXPECT_TRUE(netlist.get_pins().empty()) << c.text;
        EXPECT_TRUE(netlist.get_nets().empty()) << c.text;
        EXPECT_EQ(netlist.get_design_name(), "bsg_netlist") << c.text;
    }
}

TEST(BSG_JSON_FILE, a_netlist_that_fails_to_read_keeps_its_pins_and_nets_and_one_that_reads_loses_its_pins) {
    // The netlist the reader is given may hold pins and nets: a fault leaves them as they were, pins
    // and nets the text added taken out; a read that succeeds replaces the pins, as the element tree's
    // read does.
    auto given = [](BSG_NETLIST& netlist) {
        auto* pin = new BSG_PIN(&netlist, "old", BSG_END_POINT::INPUT, 0);
        netlist.add_pin(pin);
        pin->connect_net("x");
    };
    const std::string good = R"({"m_design_name": "d", "m_nodes": [{"m_type": "t", "m_name": "a",
        "m_ports": [{"m_name": "A", "m_net": "x"}]}], "m_pins": [{"m_name": "new", "m_net": "y"}]})";
    {
        BSG_NETLIST netlist;
        given(netlist);
        const std::string bad = good.substr(0, good.size() - 1) + R"(, "m_other": 1})";
        EXPECT_EQ(bsg_read_netlist_json_text(bad, "n.json", netlist), "n.json: m_other: unknown key");
        EXPECT_TRUE(netlist.get_nodes().empty());
        ASSERT_EQ(netlist.get_pins().size(), 1u);
        EXPECT_EQ(netlist.get_pins()[0]->get_name(), "old");
        ASSERT_EQ(netlist.get_nets().size(), 1u);
        EXPECT_EQ(netlist.lookup_net("x")->get_connections().size(), 1u);
        EXPECT_EQ(netlist.get_design_name(), "bsg_netlist");
    }
    {
        BSG_NETLIST netlist;
        given(netlist);
        ASSERT_EQ(bsg_read_netlist_json_text(good, "n.json", netlist), "");
        BSG_NETLIST from_tree;
        given(from_tree);
        json::UnknownElement root(JSON::parse(good));
        from_tree.load_json_obj(root);
        EXPECT_EQ(tree_text(netlist), tree_text(from_tree));
        ASSERT_EQ(netlist.get_pins().size(), 1u);
        EXPECT_EQ(netlist.get_pins()[0]->get_name(), "new");
        EXPECT_EQ(netlist.lookup_net("x")->get_connections().size(), 1u);
        EXPECT_EQ(netlist.get_design_name(), "d");
    }
}

TEST(BSG_JSON_FILE, nesting_too_deep_is_a_fault_not_a_crash) {
    BSG_NETLIST netlist;
    const std::string text = "{\"m_nodes\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string fault = bsg_read_netlist_json_text(text, "n.json", netlist);
    EXPECT_EQ(fault.rfind("n.json: m_nodes", 0), 0u) << fault.substr(0, 200);
    EXPECT_NE(fault.find("nested too deeply"), std::string::npos) << fault.substr(0, 200);
}

TEST(BSG_JSON_FILE, a_file_is_read_from_disk_and_a_missing_one_is_named) {
    const std::string folder = ::testing::TempDir();
    const std::string path = folder + "/bsg_sample_netlist.json";
    {
        BSG_NETLIST netlist;
        build_sample(netlist);
        std::ofstream(path, std::ios::binary) << bsg_write_netlist_json_text(netlist);
    }
    BSG_NETLIST netlist;
    EXPECT_EQ(bsg_read_netlist_json_file(path, netlist), "");
    EXPECT_EQ(netlist.get_nodes().size(), 3u);

    BSG_NETLIST other;
    EXPECT_EQ(bsg_read_netlist_json_file(folder + "/missing.json", other), folder + "/missing.json: cannot be read");
    EXPECT_EQ(bsg_read_netlist_json_file(folder, other), folder + ": not a regular file");
}

TEST(BSG_JSON_FILE, a_name_that_is_not_utf8_cannot_be_written) {
    BSG_NETLIST netlist;
    netlist.create_node("bad\xff");
    const std::string fault = exception_text([&] { bsg_write_netlist_json_text(netlist); });
    EXPECT_NE(fault.find("UTF-8"), std::string::npos) << fault;
}

// A netlist large enough to be written on several threads, in runs of nodes handed on in order: the text
// is the whole tree's dump whatever the number of threads, and a name that cannot be written in a late
// run of nodes is the writer's fault on the caller's thread, not the end of the process.
TEST(BSG_JSON_FILE, a_large_netlist_written_on_several_threads_is_the_whole_trees_dump) {
    struct THREADS {
        explicit THREADS(unsigned threads) { BSG_NETLIST_VERILOG_GEN::set_threads(threads); }
        ~THREADS() { BSG_NETLIST_VERILOG_GEN::set_threads(0); }
    };
    BSG_NETLIST netlist;
    for (int i = 0; i < 20000; ++i) {
        BSG_NODE* node = netlist.create_node("n" + std::to_string(i));
        node->set_node_type(i % 3 == 0 ? "lut" : "ff");
        node->get_properties()->set_int("atom_id", i);
        auto* port = new BSG_PORT(node, "q", BSG_END_POINT::OUTPUT, 0, BSG_PORT::SIGNAL);
        node->add_port(port);
        port->connect_net("w" + std::to_string(i / 2));
    }
    const std::string tree = tree_text(netlist);
    for (unsigned threads : {1u, 4u}) {
        THREADS set(threads);
        EXPECT_EQ(bsg_write_netlist_json_text(netlist), tree) << threads << " threads";
    }
    netlist.create_node("a\xff"); // last by descending name: in the last run
    THREADS set(4);
    std::ostringstream out;
    const std::string fault = exception_text([&] { bsg_write_netlist_json(out, netlist); });
    EXPECT_NE(fault.find("UTF-8"), std::string::npos) << fault;
    EXPECT_EQ(tree.compare(0, out.str().size(), out.str()), 0) << "the text written before the fault";
}

} // namespace
