#include "zen_test.h"

#include "compframe_fixture.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_fit_stamp.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_save.h"
#include "compframe/cmp_project_stream.h"
#include "compframe/cmp_synthetic_project.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicetext/dev_strings.h"
#include "logicstore/logdb_database.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"
#include "ztl_enum_sys.h"

#include <nlohmann/json.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using CompframeSaveTest = zen_test::STANDIN_TEST;

const std::string SAMPLE = std::string(ZEN_SOURCE_DIR) + "/examples/sample";
const char* const PART = "SU10F256C7";

// A copy of the sample project in a temporary folder.
class TEMP_COPY : public TEMP_FOLDER {
public:
    explicit TEMP_COPY(const std::string& name) : TEMP_FOLDER("save_" + name) {
        for (const char* file : {CMP_PROJECT_FILE_NAME, CMP_SETTINGS_FILE_NAME})
            std::filesystem::copy_file(SAMPLE + "/" + file, path() + "/" + file);
    }
};

// The site of the i-th logic element of the part's die: a fitted project's locations are sites of its part.
ulong32 site(std::size_t i) {
    std::shared_ptr<const DEV_DEVICE_DATA> die = DEV_DATABASE::get().find_device(
        DEV_DATABASE::get().find_part(DEV_PART_MANAGER().get_part_enum_by_string(PART))->device);
    return DEV_DIE_INFO(die).get_global_id(7, static_cast<ulong32>(i));
}

// The sample as a fit leaves it: a part, every atom placed at the die's logic element of its position
// (element 3 for the first), and a routing chain from the first atom's element through one interconnect to the second's.
void fit(CMP_PROJECT& project) {
    CDB_CHIP_DB_ENTRY* entry = project.get_chip_entry();
    entry->set_part_enum(DEV_PART_MANAGER().get_part_enum_by_string(PART));
    const auto& atoms = project.get_atom_netlist()->get_node_list();
    for (std::size_t i = 0; i < atoms.size(); ++i)
        atoms[i]->set_location(site(i), static_cast<DEV_ELEMENT_ENUM>(i == 0 ? 3 : 0));
    CDB_RE_NETLIST* routing = project.get_re_netlist();
    routing->clear_all_data();
    CDB_RE_NETLIST_BUILDER builder(*routing);
    CDB_RE_NODE* a = builder.add_node(7, site(500), atoms[0]);
    CDB_RE_NODE* wire = builder.add_node(9, site(501));
    CDB_RE_NODE* b = builder.add_node(7, site(502), atoms[1]);
    builder.connect(a, wire, 0, DB_DATA_OUT);
    builder.connect(wire, b, 2, DB_MAX_OUTPUT_PORT_TYPE, DB_DATA_IN);
}

TEST_F(CompframeSaveTest, FittedProjectReadsBackWithItsPartPlacementAndRouting) {
    TEMP_COPY copy("round_trip");
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(copy.path(), &error);
    ASSERT_TRUE(project) << error;
    const unsigned atom_count = project->get_atom_netlist()->get_number_of_nodes();
    const unsigned long long connections = project->get_connection_count();
    fit(*project);
    const std::string fitted = cmp_fitted_project_folder(copy.path());
    EXPECT_EQ(fitted, copy.path() + "/db");
    ASSERT_TRUE(cmp_save_fitted_project(copy.path(), fitted, *project->get_chip_entry(), &error)) << error;
    EXPECT_EQ(read_text(fitted + "/" + CMP_SETTINGS_FILE_NAME),
              read_text(copy.path() + "/" + CMP_SETTINGS_FILE_NAME));
    EXPECT_FALSE(std::filesystem::exists(fitted + "/project.json.tmp"));
    const std::string saved_text = read_text(fitted + "/" + CMP_PROJECT_FILE_NAME);
    project.reset();

    std::unique_ptr<CMP_PROJECT> again = cmp_open_project(fitted, &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->get_device_assignment(), PART);
    EXPECT_EQ(again->get_assigned_part(), DEV_PART_MANAGER().get_part_enum_by_string(PART));
    EXPECT_EQ(again->get_connection_count(), connections);
    const auto& atoms = again->get_atom_netlist()->get_node_list();
    ASSERT_EQ(atoms.size(), atom_count);
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        EXPECT_EQ(atoms[i]->get_location_index(), site(i)) << i;
        EXPECT_EQ(static_cast<int>(atoms[i]->get_location_element()), i == 0 ? 3 : 0) << i;
    }
    const CDB_RE_NETLIST* routing = again->get_re_netlist();
    ASSERT_EQ(routing->get_number_of_nodes(), 3u);
    const CDB_RE_NODE* a = routing->get_node_list()[0];
    const CDB_RE_NODE* wire = routing->get_node_list()[1];
    const CDB_RE_NODE* b = routing->get_node_list()[2];
    EXPECT_EQ(a->get_atom(), atoms[0]);
    EXPECT_EQ(wire->get_atom(), nullptr);
    EXPECT_EQ(wire->get_global_id(), site(501));
    EXPECT_EQ(static_cast<int>(wire->get_re_type()), 9);
    ASSERT_NE(wire->get_input_term(0), nullptr);
    EXPECT_EQ(wire->get_input_term(0)->get_source()->get_my_node(), a);
    EXPECT_EQ(wire->get_input_term(0)->get_source()->get_output_port_type(), DB_DATA_OUT);
    ASSERT_NE(b->get_input_term(2), nullptr);
    EXPECT_EQ(b->get_input_term(2)->get_port_type(), DB_DATA_IN);
    EXPECT_EQ(b->get_input_term(2)->get_source()->get_my_node(), wire);

    // Saving what was read back writes the same file, but for the stamp, whose source is now the fitted file.
    ASSERT_TRUE(cmp_save_fitted_project(fitted, copy.path() + "/second", *again->get_chip_entry(), &error))
        << error;
    const std::string second_text = read_text(copy.path() + "/second/" + CMP_PROJECT_FILE_NAME);
    auto without_stamp = [](const std::string& text) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
        json.erase("fit_stamp");
        return json.dump(1);
    };
    EXPECT_EQ(without_stamp(second_text), without_stamp(saved_text));
    EXPECT_EQ(nlohmann::ordered_json::parse(second_text)["fit_stamp"]["project"],
              cmp_hash_text(cmp_fnv1a64(saved_text.data(), saved_text.size())));

    EXPECT_TRUE(cmp_remove_fitted_project(fitted));
    EXPECT_FALSE(std::filesystem::exists(fitted + "/" + CMP_PROJECT_FILE_NAME));
    EXPECT_TRUE(cmp_remove_fitted_project(fitted));
}

// What an opened fitted project holds, as text: the part, per atom its id, type, name, path, placement,
// two of its settings and its inputs' drivers; per routing node its type, gid, atom and inputs' drivers.
std::string netlist_text(const CMP_PROJECT& project) {
    std::ostringstream out;
    out << project.get_device_assignment() << " connections " << project.get_connection_count() << "\n";
    const CGA_INTERFACE* settings = cga_current_interface();
    for (const CDB_ATOM_NODE* node : project.get_atom_netlist()->get_node_list()) {
        out << node->get_id() << " " << node->get_atom_type() << " " << node->get_name() << " "
            << node->get_string_hpath() << " @" << node->get_location_index() << "."
            << static_cast<int>(node->get_location_element());
        for (int id : {5, 23}) {
            bool value = false;
            const bool set = settings->get_bool_data(node, CGA_BOOL_DATA_ENUM(id), &value);
            out << " b" << id << "=" << (set ? (value ? "1" : "0") : "-");
        }
        for (auto it = node->begin_iterm(); it != node->end_iterm(); ++it) {
            const CDB_ATOM_ITERM* iterm = *it;
            out << " " << iterm->get_port_type() << "." << iterm->get_literal_index() << "=";
            if (iterm->get_source() != nullptr)
                out << iterm->get_source()->get_my_node()->get_id() << "." << iterm->get_source()->get_port_type();
            else
                out << (iterm->is_vcc() ? "vcc" : iterm->is_gnd() ? "gnd" : "open");
        }
        out << "\n";
    }
    const auto& nodes = project.get_re_netlist()->get_node_list();
    for (const CDB_RE_NODE* node : nodes) {
        out << "re " << static_cast<int>(node->get_re_type()) << " " << node->get_global_id() << " "
            << (node->get_atom() != nullptr ? static_cast<long>(node->get_atom()->get_id()) : -1L);
        for (unsigned place = 0; place < node->get_number_of_iterms(); ++place) {
            const CDB_RE_OBJECT* input = node->get_input_term(place);
            if (input == nullptr || input->get_source() == nullptr)
                continue;
            const auto from = std::find(nodes.begin(), nodes.end(), input->get_source()->get_my_node());
            out << " " << place << "." << input->get_port_type() << "=" << (from - nodes.begin()) << "."
                << input->get_source()->get_output_port_type();
        }
        out << "\n";
    }
    return out.str();
}

// The fitted project is written compact, a line per member of the file and per atom, connection and
// routing node or link, connections and routing as rows; the same project in the former indented form,
// objects throughout (old fitted projects), opens to the same netlist, on one thread and in stages.
TEST_F(CompframeSaveTest, CompactAndIndentedFittedProjectsOpenToTheSameNetlist) {
    TEMP_COPY copy("compact");
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(copy.path(), &error);
    ASSERT_TRUE(project) << error;
    fit(*project);
    const std::string fitted = cmp_fitted_project_folder(copy.path());
    ASSERT_TRUE(cmp_save_fitted_project(copy.path(), fitted, *project->get_chip_entry(), &error)) << error;
    const std::size_t atoms = project->get_atom_netlist()->get_number_of_nodes();
    project.reset();

    const std::string compact = read_text(fitted + "/" + CMP_PROJECT_FILE_NAME);
    std::map<std::string, std::size_t> lines; // by the start of the line
    std::istringstream in(compact);
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(line.empty() || (line[0] != ' ' && line[0] != '\t')) << line;
        for (const char* start : {"{\"id\":", "[", "{\"from\":", "\"routing\":", "\"fit_stamp\":"})
            if (line.rfind(start, 0) == 0)
                ++lines[start];
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(compact);
    EXPECT_EQ(lines["{\"id\":"], atoms); // an atom a line
    std::size_t connection_rows = 0;
    for (const auto& c : json["connections"])
        connection_rows += c.is_array() ? 1 : 0;
    EXPECT_GT(connection_rows, 0u);
    // A connection with more than its terms (a global clock's, a constant) stays an object.
    EXPECT_GT(lines["{\"from\":"], 0u);
    EXPECT_LT(connection_rows, json["connections"].size());
    EXPECT_EQ(json["routing"]["links"].size(), 2u);
    EXPECT_EQ(lines["["], connection_rows + 3u + 2u); // the rows, and nothing else starts a line so
    EXPECT_EQ(lines["\"routing\":"], 1u);
    EXPECT_EQ(lines["\"fit_stamp\":"], 1u);
    EXPECT_EQ(compact.back(), '\n');

    // The former form: indented, and objects where the compact form has rows.
    for (auto& c : json["connections"])
        if (c.is_array())
            c = {{"from", {c[0], c[1], c[2]}}, {"to", {c[3], c[4], c[5]}}};
    for (auto& node : json["routing"]["nodes"]) {
        nlohmann::ordered_json object = {{"type", node[0]}, {"gid", node[1]}};
        if (node.size() == 3)
            object["atom"] = node[2];
        node = object;
    }
    for (auto& link : json["routing"]["links"]) {
        const std::size_t to = link.size() - 3;
        nlohmann::ordered_json from = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < to; ++i)
            from.push_back(link[i]);
        link = {{"from", from}, {"to", {link[to], link[to + 1], link[to + 2]}}};
    }
    // The connections come back as the project file has them, names and all.
    EXPECT_EQ(json["connections"],
              nlohmann::ordered_json::parse(read_text(copy.path() + "/" + CMP_PROJECT_FILE_NAME))["connections"]);
    TEMP_FOLDER indented("save_indented");
    std::ofstream(indented.path() + "/" + CMP_PROJECT_FILE_NAME, std::ios::binary) << json.dump(1) << "\n";
    std::filesystem::copy_file(fitted + "/" + CMP_SETTINGS_FILE_NAME,
                               indented.path() + "/" + CMP_SETTINGS_FILE_NAME);
    ASSERT_GT(read_text(indented.path() + "/" + CMP_PROJECT_FILE_NAME).size(), compact.size());

    std::vector<std::string> texts;
    for (const std::string& folder : {fitted, indented.path()}) {
        std::unique_ptr<CMP_PROJECT> opened = cmp_open_project(folder, &error);
        ASSERT_TRUE(opened) << folder << ": " << error;
        texts.push_back(netlist_text(*opened));
        opened.reset();
        opened = cmp_open_project_staged(folder, CMP_LOAD_STAGES{3, 2}, &error);
        ASSERT_TRUE(opened) << folder << ": " << error;
        texts.push_back(netlist_text(*opened));
    }
    EXPECT_NE(texts[0].find(std::string(PART) + " connections"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("re 9 " + std::to_string(site(501)) + " -1 0."), std::string::npos) << texts[0];
    for (std::size_t i = 1; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], texts[0]) << i;
}

// A design large enough that the save parses the project on a thread of its own, hashes it on another and
// writes the routing a chunk of nodes at a time on several: the file is the copy that one thread reading
// the text makes, with the stamp of the text's hash after it, and the routing rows are the netlist's, in
// its order.
TEST_F(CompframeSaveTest, ALargeDesignSavedOnSeveralThreadsIsTheCopyOfOne) {
    TEMP_FOLDER folder("save_large");
    std::string error;
    ASSERT_TRUE(cmp_write_synthetic_project(folder.path(), 20000, 1, &error)) << error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(folder.path(), &error);
    ASSERT_TRUE(project) << error;
    CDB_CHIP_DB_ENTRY* entry = project->get_chip_entry();
    entry->set_part_enum(DEV_PART_MANAGER().get_part_enum_by_string(PART));
    // A node per atom (the file's and the pins' buffers that opening made) and a wire after each, the wire
    // feeding the next atom's node: some 40,000 nodes.
    const auto& atoms = project->get_atom_netlist()->get_node_list();
    CDB_RE_NETLIST* routing = project->get_re_netlist();
    routing->clear_all_data();
    CDB_RE_NETLIST_BUILDER builder(*routing);
    std::vector<CDB_RE_NODE*> elements;
    std::vector<CDB_RE_NODE*> wires;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        elements.push_back(builder.add_node(7, static_cast<ulong32>(1000000 + i), atoms[i]));
        wires.push_back(builder.add_node(9, static_cast<ulong32>(5000000 + i)));
    }
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        builder.connect(elements[i], wires[i], 0, DB_DATA_OUT);
        builder.connect(wires[i], elements[(i + 1) % atoms.size()], 1, DB_MAX_OUTPUT_PORT_TYPE, DB_DATA_IN);
    }
    // The rows the netlist stands for, made here the plain way.
    nlohmann::json nodes = nlohmann::json::array();
    nlohmann::json links = nlohmann::json::array();
    std::map<const CDB_RE_NODE*, std::size_t> position;
    for (const CDB_RE_NODE* node : routing->get_node_list())
        position.emplace(node, position.size());
    for (const CDB_RE_NODE* node : routing->get_node_list()) {
        nodes.push_back({static_cast<int>(node->get_re_type()), node->get_global_id()});
        if (node->get_atom() != nullptr)
            nodes.back().push_back(node->get_atom()->get_id());
        for (unsigned place = 0; place < node->get_number_of_iterms(); ++place) {
            const CDB_RE_OBJECT* input = node->get_input_term(place);
            if (input != nullptr && input->get_source() != nullptr)
                links.push_back({position.at(input->get_source()->get_my_node()),
                                 static_cast<int>(input->get_source()->get_output_port_type()), position.at(node),
                                 place, static_cast<int>(input->get_port_type())});
        }
    }
    ASSERT_EQ(nodes.size(), 2 * atoms.size());
    ASSERT_GT(nodes.size(), 40000u);

    const std::string fitted = cmp_fitted_project_folder(folder.path());
    ASSERT_TRUE(cmp_save_fitted_project(folder.path(), fitted, *entry, &error)) << error;
    const std::string input = read_text(folder.path() + "/" + CMP_PROJECT_FILE_NAME);
    ASSERT_GE(input.size(), CMP_PIPELINE_MIN_BYTES);
    const std::string saved = read_text(fitted + "/" + CMP_PROJECT_FILE_NAME);
    const std::string copied = cmp_fitted_project_text(input, *entry, &error);
    ASSERT_FALSE(copied.empty()) << error;
    const std::size_t stamp = saved.rfind(",\n\"fit_stamp\":");
    ASSERT_NE(stamp, std::string::npos);
    EXPECT_TRUE(saved.substr(0, stamp) + "\n}\n" == copied) << "the saved file differs from the one-thread copy";
    const nlohmann::json json = nlohmann::json::parse(saved);
    EXPECT_EQ(json["fit_stamp"]["project"], cmp_hash_text(cmp_fnv1a64(input.data(), input.size())));
    EXPECT_TRUE(json["routing"]["nodes"] == nodes) << "the node rows differ";
    EXPECT_TRUE(json["routing"]["links"] == links) << "the link rows differ";
    EXPECT_EQ(json["routing"]["links"].size(), 2 * atoms.size());
}

// A pin's I/O standard is what the fit gave it (a default standard where the file has none, an instance's
// assignment over the file's), so that the next process assembles the standard the fit checked: the
// copy writes it into the pin's enum settings, made where the file has none, and copies the file's own
// text where the fit kept it. Other atoms' settings are copied as they are.
TEST_F(CompframeSaveTest, PinsCarryTheIoStandardTheFitGaveThem) {
    const char* const text = R"({
  "format": 1,
  "revision": "t",
  "chip": {"name": "t", "family": 8, "device": "AUTO"},
  "atoms": [
    {"id": 1, "type": "CDB_ATOM_PIN", "name": "a", "hpath": "top|a", "pin": "input"},
    {"id": 2, "type": "CDB_ATOM_PIN", "name": "b", "hpath": "top|b", "pin": "input", "settings": {"int": {}}},
    {"id": 3, "type": "CDB_ATOM_PIN", "name": "c", "hpath": "top|c", "pin": "input", "settings": {"enum": {}}},
    {"id": 4, "type": "CDB_ATOM_PIN", "name": "d", "hpath": "top|d", "pin": "output",
     "settings": {"enum": {"CGA_ENUM_IO_STANDARD": "1.8 V"}}},
    {"id": 5, "type": "CDB_ATOM_PIN", "name": "e", "hpath": "top|e", "pin": "output",
     "settings": {"enum": {"CGA_ENUM_IO_STANDARD": "1.8 V"}}},
    {"id": 6, "type": "CDB_ATOM_LCELL_COMB", "name": "f", "hpath": "top|f"}
  ],
  "connections": []
})";
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_text(text, "", "/tmp/t", &error);
    ASSERT_TRUE(project) << error;
    const int v18 = static_cast<int>(dstr_get_dev_io_standard_enum_by_string("1.8 V"));
    const int v15 = static_cast<int>(dstr_get_dev_io_standard_enum_by_string("1.5 V"));
    ASSERT_NE(v18, v15);
    for (unsigned id : {1u, 2u, 3u})
        CGA_SETTING_STORE::get().set_enum(id, 15, v15); // the default the fit gave
    CGA_SETTING_STORE::get().set_enum(5, 15, v15);      // an assignment over the file's standard

    const std::string copied = cmp_fitted_project_text(text, *project->get_chip_entry(), &error);
    ASSERT_FALSE(copied.empty()) << error;
    const nlohmann::json atoms = nlohmann::json::parse(copied)["atoms"];
    ASSERT_GE(atoms.size(), 6u); // the file's atoms, then the pins' buffers the opening made
    EXPECT_EQ(atoms[0]["settings"], nlohmann::json::parse(R"({"enum": {"15": )" + std::to_string(v15) + "}}"));
    EXPECT_EQ(atoms[1]["settings"],
              nlohmann::json::parse(R"({"int": {}, "enum": {"15": )" + std::to_string(v15) + "}}"));
    EXPECT_EQ(atoms[2]["settings"], nlohmann::json::parse(R"({"enum": {"15": )" + std::to_string(v15) + "}}"));
    EXPECT_EQ(atoms[3]["settings"], nlohmann::json::parse(R"({"enum": {"CGA_ENUM_IO_STANDARD": "1.8 V"}})"));
    EXPECT_EQ(atoms[4]["settings"],
              nlohmann::json::parse(R"({"enum": {"CGA_ENUM_IO_STANDARD": )" + std::to_string(v15) + "}}"));
    EXPECT_FALSE(atoms[5].contains("settings"));

    // The next process opens the copy with those standards.
    project.reset();
    std::unique_ptr<CMP_PROJECT> again = cmp_open_project_text(copied, "", "/tmp/t", &error);
    ASSERT_TRUE(again) << error;
    const CGA_INTERFACE* cga = cga_current_interface();
    ASSERT_NE(cga, nullptr);
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        ZTL_ENUM_TYPE<DEV_IO_STANDARD_ENUM> value;
        ASSERT_TRUE(cga->get_enum_data(again->get_atom_netlist()->find_node_by_name(name),
                                       static_cast<CGA_ENUM_DATA_ENUM>(15), &value))
            << name;
        EXPECT_EQ(static_cast<int>(value.get_value()), std::string(name) == "d" ? v18 : v15) << name;
    }
}

// The log entries a project carries are the fitted project's too, so that the next process sees them.
TEST_F(CompframeSaveTest, LogEntriesAreKeptThroughTheFittedSave) {
    TEMP_COPY copy("log_entries");
    const std::string file = copy.path() + "/" + CMP_PROJECT_FILE_NAME;
    nlohmann::json spec = nlohmann::json::parse(read_text(file));
    spec["log_entries"] = {{{"kind", 5}, {"values", {"Total Pass", "12"}}},
                           {{"kind", 16}, {"values", {"dll", "", "1"}}}};
    std::ofstream(file, std::ios::binary | std::ios::trunc) << spec.dump(2);
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(copy.path(), &error);
    ASSERT_TRUE(project) << error;
    fit(*project);
    const std::string fitted = cmp_fitted_project_folder(copy.path());
    ASSERT_TRUE(cmp_save_fitted_project(copy.path(), fitted, *project->get_chip_entry(), &error)) << error;
    project.reset();
    LOGDB_DATABASE::unload_database();

    std::unique_ptr<CMP_PROJECT> again = cmp_open_project(fitted, &error);
    ASSERT_TRUE(again) << error;
    const LOGDB_DATABASE* db = LOGDB_DATABASE::get_database();
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(db->get_number_of_entries(), 2u);
    EXPECT_EQ(db->get_entry(0)->get_kind(), 5);
    EXPECT_EQ(db->get_entry(0)->get_values(), (std::vector<std::string>{"Total Pass", "12"}));
    EXPECT_EQ(db->get_entry(1)->get_kind(), 16);
    EXPECT_EQ(db->get_entry(1)->get_values(), (std::vector<std::string>{"dll", "", "1"}));
}

TEST_F(CompframeSaveTest, UnsavableStatesFailWithAMessageAndWriteNothing) {
    TEMP_COPY copy("faults");
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(copy.path(), &error);
    ASSERT_TRUE(project) << error;
    const CDB_CHIP_DB_ENTRY& entry = *project->get_chip_entry();

    EXPECT_EQ(cmp_fitted_project_text("[1]", entry, &error), "");
    EXPECT_EQ(error, "project.json: not a project (no chip or atoms)");
    EXPECT_EQ(cmp_fitted_project_text("{", entry, &error), "");
    EXPECT_EQ(error, "project.json: not JSON");

    // An atom the fit made that the file does not hold would lose its data.
    nlohmann::ordered_json text = nlohmann::ordered_json::parse(read_text(copy.path() + "/project.json"));
    const unsigned dropped = text["atoms"].back()["id"].get<unsigned>();
    text["atoms"].erase(text["atoms"].size() - 1);
    EXPECT_EQ(cmp_fitted_project_text(text.dump(), entry, &error), "");
    EXPECT_EQ(error, "project.json: atom " + std::to_string(dropped) +
                         " of the fitted netlist is not in the project file");

    const std::string empty = copy.path() + "/empty";
    std::filesystem::create_directories(empty);
    EXPECT_FALSE(cmp_save_fitted_project(empty, copy.path() + "/db", entry, &error));
    EXPECT_EQ(error, empty + "/project.json: cannot be read");
    EXPECT_FALSE(std::filesystem::exists(copy.path() + "/db"));
}

// A fitted project that outgrows the file-size limit (as on a full disk) is not saved: the error names
// the file and the system's reason, the earlier fitted project is kept whole and no temporary file stays.
TEST_F(CompframeSaveTest, SaveBeyondTheFileSizeLimitKeepsTheEarlierFittedProject) {
    TEMP_COPY copy("file_size_limit");
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(copy.path(), &error);
    ASSERT_TRUE(project) << error;
    fit(*project);
    const std::string fitted = cmp_fitted_project_folder(copy.path());
    std::filesystem::create_directories(fitted);
    std::ofstream(fitted + "/" + CMP_PROJECT_FILE_NAME) << "the earlier fit";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct rlimit limit = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string why;
        const bool saved = cmp_save_fitted_project(copy.path(), fitted, *project->get_chip_entry(), &why);
        const std::string expected = fitted + "/project.json: cannot be written (File too large)";
        ::_exit(!saved && why == expected ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read_text(fitted + "/" + CMP_PROJECT_FILE_NAME), "the earlier fit");
    for (const auto& entry : std::filesystem::directory_iterator(fitted))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

} // namespace
