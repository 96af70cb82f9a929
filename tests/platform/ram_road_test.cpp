// What the RAM road needs of the stand-ins: memory blocks on the dies, RAM atoms placed on them and routed
// through the blocks' output buffers, and initial content read from memory-initialisation files.
#include "zen_test.h"

#include "compframe_fixture.h"
#include "fitted_project_fixture.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_term.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_save.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "netcore/cdb_ram_content.h"
#include "netutil/cut_ram_util.h"
#include "placeengine/fmain_placer.h"
#include "routenet/cdb_re_netlist.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using JSON = nlohmann::json;
using RamRoadTest = zen_test::STANDIN_TEST;

// A Korrin project with one RAM of `block` driving `outputs` pins from its data outputs of `port`.
JSON ram_project(const std::string& block, int outputs, const std::string& name = "r",
                 const std::string& port = "DB_PORT_A_DATA_OUT") {
    JSON p = {{"format", 1},
              {"revision", "t"},
              {"chip", {{"name", "t"}, {"family", "Korrin"}, {"device", "AUTO"}}},
              {"atoms", JSON::array()},
              {"connections", JSON::array()}};
    p["atoms"].push_back(
        {{"id", 1},
         {"type", "CDB_ATOM_RAM"},
         {"name", name},
         {"hpath", "top|" + name},
         {"ram",
          {{"block", block},
           {"ports", {{"a", {{"flags", {1}}, {"first", 0}, {"last", 3}, {"width", outputs}}}}}}}});
    for (int i = 0; i < outputs; ++i) {
        const std::string name = "q" + std::to_string(i);
        p["atoms"].push_back({{"id", 10 + i},
                              {"type", "CDB_ATOM_PIN"},
                              {"name", name},
                              {"hpath", "top|" + name},
                              {"pin", "output"}});
        p["connections"].push_back({{"from", {1, port, i}}, {"to", {10 + i, "DB_DATA_IN", 0}}});
    }
    return p;
}

// The project opened from `spec`, on its device, placed and routed; null (a test failure) when a step fails.
std::unique_ptr<CMP_PROJECT> placed_project(const JSON& spec, const std::string& folder) {
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_text(spec.dump(), "", folder, &error);
    if (project == nullptr) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    if (!DMGR_UTILITY::create_device(project->get_assigned_part()) || !fmain_start(project->get_facade())) {
        ADD_FAILURE() << "the project was not placed";
        return nullptr;
    }
    return project;
}

// The routing node that data output `line` of `port` drives, null unless it drives exactly one.
const CDB_RE_NODE* driven_node(const CDB_ATOM_NODE* ram, DB_OUTPUT_PORT_TYPE port, unsigned short line) {
    const CDB_ATOM_OTERM* oterm = ram->get_output_term_by_type(port, line);
    const CDB_RE_OBJECT* output = oterm == nullptr ? nullptr : oterm->get_equivalent_re_oterm();
    if (output == nullptr || output->get_number_of_fanout() != 1)
        return nullptr;
    return (*output->begin_fanout())->get_my_node();
}

TEST_F(RamRoadTest, MemoryBlocksStandInColumnsWithTheirBuffers) {
    ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("KR20F256C6")));
    const DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
    struct CASE {
        int element;
        ulong32 count;
        ulong32 first_gid;
        int x;
        const char* first_name;
        int buffer;
        ulong32 lines;
    };
    for (const CASE& c :
         {CASE{259, 16, 3000, 3, "M512_X3_Y1_N0", 207, 18}, CASE{260, 8, 4000, 6, "M4K_X6_Y1_N0", 208, 36},
          CASE{261, 1, 5000, 4, "MRAM_X4_Y1_N0", 209, 144}}) {
        SCOPED_TRACE(c.element);
        ASSERT_EQ(die->get_number_of_elements(c.element), c.count);
        EXPECT_EQ(die->get_global_id(c.element, 0), c.first_gid);
        EXPECT_EQ(die->get_location_name(c.first_gid), c.first_name);
        DEV_LOCATION loc;
        ASSERT_TRUE(die->get_location(die->get_global_id(c.element, c.count - 1), loc));
        EXPECT_EQ(loc[DEV_LOCATION_X], c.x);
        EXPECT_EQ(loc[DEV_LOCATION_Y], static_cast<long32>(c.count));
        EXPECT_EQ(die->get_number_of_elements(c.buffer), c.count * c.lines);
        // Line 0 of the second block.
        EXPECT_EQ(die->get_container(die->get_global_id(c.buffer, c.lines)),
                  c.count > 1 ? c.first_gid + 1 : DEV_ILLEGAL_GLOBAL_ID);
    }
    // The large block's buffers: 12 lines at each of six places of its row and of the row 12 above.
    EXPECT_EQ(die->get_block_orientation(5000), 24);
    DEV_LOCATION loc;
    ASSERT_TRUE(die->get_location(die->get_global_id(209, 12 * 7 + 5), loc));
    EXPECT_EQ(loc[DEV_LOCATION_X], 4 + 3);
    EXPECT_EQ(loc[DEV_LOCATION_Y], 1 + 12);
    EXPECT_EQ(loc[DEV_LOCATION_INDEX], 5);
}

TEST_F(RamRoadTest, RamAtomsArePlacedOnBlocksOfTheirKindAndDriveTheirPinsThroughTheBuffers) {
    TEMP_FOLDER folder("ram_road_place");
    struct CASE {
        const char* block;
        const char* assignment; // "" for none
        ulong32 gid;
        int buffer;
    };
    for (const CASE& c : {CASE{"M512", "", 3000, 207}, CASE{"M4K", "M4K_X6_Y3_N2", 4002, 208},
                          CASE{"M-RAM", "", 5000, 209}}) {
        SCOPED_TRACE(c.block);
        // Each case names its RAM apart: instance names and their assignments outlive a project.
        const std::string name = std::string("r") + std::to_string(c.gid);
        JSON spec = ram_project(c.block, 2, name);
        spec["chip"]["device"] = "KR20F256C6";
        if (*c.assignment != '\0')
            spec["instances"] = {
                {{"path", "top|" + name},
                 {"options", {{{"var", "LOCATION"}, {"kind", "location"}, {"value", c.assignment}}}}}};
        std::unique_ptr<CMP_PROJECT> project = placed_project(spec, folder.path());
        ASSERT_NE(project, nullptr);
        const CDB_ATOM_NODE* ram = project->get_atom_netlist()->find_node_by_name(name);
        ASSERT_NE(ram, nullptr);
        EXPECT_EQ(ram->get_location_index(), c.gid);
        EXPECT_EQ(static_cast<int>(ram->get_location_element()), 259 + (c.buffer - 207));
        for (unsigned short line = 0; line < 2; ++line) {
            const CDB_RE_NODE* buffer = driven_node(ram, DB_PORT_A_DATA_OUT, line);
            ASSERT_NE(buffer, nullptr);
            EXPECT_EQ(static_cast<int>(buffer->get_re_type()), c.buffer);
            const DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
            EXPECT_EQ(die->get_container(buffer->get_global_id()), c.gid);
            // The buffer drives the pin.
            const CDB_ATOM_NODE* pin =
                project->get_atom_netlist()->find_node_by_name("q" + std::to_string(line));
            const CDB_RE_OBJECT* pin_input = pin->get_routing_element()->get_input_term(0);
            ASSERT_NE(pin_input, nullptr);
            EXPECT_EQ(pin_input->get_source(), buffer->get_output_term(0));
        }
        DMGR_UTILITY::destroy_device();
    }
}

TEST_F(RamRoadTest, DataOutputsOfEitherPortLeaveThroughTheBuffersPortBsOwnOnTheUpperHalf) {
    TEMP_FOLDER folder("ram_road_port_b");
    struct CASE {
        const char* device;
        const char* family;
        const char* block;
        int flag; // the RAM's one mode flag
        int physical_port;
        bool port_b_outputs;
        ulong32 first_buffer; // the buffer gid of output 0
        int buffer;
    };
    const CASE cases[] = {
        // A simple dual-port RAM reads through port B's terms onto the lower half.
        {"KR20F256C6", "Korrin", "M4K", 3, 0, true, 14000, 208},
        // A bidirectional dual-port RAM: port B on the upper half, port A on the lower.
        {"KR20F256C6", "Korrin", "M4K", 29, 0, true, 14018, 208},
        {"KR20F256C6", "Korrin", "M4K", 29, 0, false, 14000, 208},
        // A RAM packed into physical port B.
        {"KR20F256C6", "Korrin", "M-RAM", 31, 1, false, 15072, 209},
        // Other families: medium-block buffers, and the structured-ASIC output buffers.
        {"TV20F256C6", "Tavix", "M4K", 29, 0, true, 14018, 208},
        {"CX20F256C6", "Calvex", "M-RAM", 3, 0, true, 15000, 418},
    };
    int n = 0;
    for (const CASE& c : cases) {
        const std::string name = "pb" + std::to_string(n++);
        SCOPED_TRACE(name);
        JSON spec =
            ram_project(c.block, 2, name, c.port_b_outputs ? "DB_PORT_B_DATA_OUT" : "DB_PORT_A_DATA_OUT");
        spec["chip"]["family"] = c.family;
        spec["chip"]["device"] = c.device;
        JSON& ram_spec = spec["atoms"][0]["ram"];
        ram_spec["ports"]["a"]["flags"] = JSON::array({c.flag});
        // Given in every case: the RAM facts of an atom id outlive its project.
        ram_spec["physical_port"] = c.physical_port;
        std::unique_ptr<CMP_PROJECT> project = placed_project(spec, folder.path());
        ASSERT_NE(project, nullptr);
        const CDB_ATOM_NODE* ram = project->get_atom_netlist()->find_node_by_name(name);
        ASSERT_NE(ram, nullptr);
        const DB_OUTPUT_PORT_TYPE port = c.port_b_outputs ? DB_PORT_B_DATA_OUT : DB_PORT_A_DATA_OUT;
        for (unsigned short line = 0; line < 2; ++line) {
            const CDB_RE_NODE* buffer = driven_node(ram, port, line);
            ASSERT_NE(buffer, nullptr);
            EXPECT_EQ(static_cast<int>(buffer->get_re_type()), c.buffer);
            EXPECT_EQ(buffer->get_global_id(), c.first_buffer + line);
        }
        DMGR_UTILITY::destroy_device();
    }
}

TEST_F(RamRoadTest, ASavedBusOutputKeepsItsBitsApart) {
    TEMP_FOLDER folder("ram_road_save");
    JSON spec = ram_project("M512", 3);
    spec["chip"]["device"] = "KR20F256C6";
    std::ofstream(folder.path() + "/project.json") << spec.dump();
    // The fitted project as the assembler reads it.
    std::unique_ptr<CMP_PROJECT> fitted = fit_and_reopen(folder.path());
    ASSERT_NE(fitted, nullptr);
    const CDB_ATOM_NODE* ram = fitted->get_atom_netlist()->find_node_by_name("r");
    for (unsigned short line = 0; line < 3; ++line) {
        const CDB_RE_OBJECT* output =
            ram->get_output_term_by_type(DB_PORT_A_DATA_OUT, line)->get_equivalent_re_oterm();
        ASSERT_NE(output, nullptr) << line;
        ASSERT_EQ(output->get_number_of_fanout(), 1u) << line;
        EXPECT_EQ((*output->begin_fanout())->get_my_node()->get_global_id(), 13000u + line);
    }
    DMGR_UTILITY::destroy_device();
}

// ---- memory-initialisation files ----

struct FILE_CASE {
    const char* name;
    const char* mif;   // the slice's file name
    const char* text;  // the file written as rom.mif; null: none
    const char* error; // "" when the project opens
};

TEST_F(RamRoadTest, ContentComesFromTheFilesTheSlicesNameInsideTheProjectFolder) {
    TEMP_FOLDER folder("ram_road_mif");
    std::filesystem::create_directories(folder.path() + "/mem");
    const std::string at = "project.json: atoms[0].ram.slices[0].mif: memory initialisation file ";
    const FILE_CASE cases[] = {
        {"plain", "rom.mif", "# two bits a word\n01\n10\n\n11\r\n00\n", ""},
        {"in a subfolder", "mem/rom.mif", "01\n10\n11\n00\n", ""},
        {"absolute", "/etc/passwd", nullptr,
         "\"/etc/passwd\": an absolute path is not read; name a file in the project folder"},
        {"parent", "../rom.mif", nullptr,
         "\"../rom.mif\": a path with \"..\" is not read; name a file in the project folder"},
        {"inner parent", "mem/../../rom.mif", nullptr,
         "\"mem/../../rom.mif\": a path with \"..\" is not read; name a file in the project folder"},
        {"missing", "gone.mif", nullptr, "\"gone.mif\": cannot be read"},
        {"folder", "mem", nullptr, "\"mem\": not a regular file"},
        {"not a word", "rom.mif", "01\n1x\n", "\"rom.mif\": line 2: a word is written with 0 and 1 only"},
        {"ragged", "rom.mif", "01\n1\n",
         "\"rom.mif\": line 2: a word of 1 bits where the file's words have 2"},
        {"short", "rom.mif", "01\n10\n11\n", "\"rom.mif\": holds 3 words where the memory has 4"},
    };
    for (const FILE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text != nullptr) {
            const std::string file =
                std::string(c.mif).find('/') == std::string::npos ? c.mif : "mem/rom.mif";
            std::ofstream(folder.path() + "/" + file, std::ios::binary) << c.text;
        }
        JSON spec = ram_project("M512", 2);
        JSON& ram = spec["atoms"][0]["ram"];
        for (int bit = 0; bit < 2; ++bit)
            ram["slices"].push_back({{"output", {"DB_PORT_A_DATA_OUT", bit}},
                                     {"name", "top|r|mem"},
                                     {"width", 2},
                                     {"depth", 4},
                                     {"bit", bit},
                                     {"first", 0},
                                     {"last", 3},
                                     {"mif", c.mif}});
        std::string error;
        std::unique_ptr<CMP_PROJECT> project = cmp_open_project_text(spec.dump(), "", folder.path(), &error);
        if (*c.error != '\0') {
            EXPECT_EQ(project, nullptr);
            EXPECT_EQ(error, at + c.error);
            continue;
        }
        ASSERT_NE(project, nullptr) << error;
        const CDB_ATOM_NODE* atom = project->get_atom_netlist()->find_node_by_name("r");
        // Words 01, 10, 11, 00 (highest bit first): bit 0 of the words is 1, 0, 1, 0 and bit 1 is 0, 1, 1, 0.
        const ZTL_BOOL_VECTOR content = CUT_RAM_UTIL::get_content(atom);
        ASSERT_EQ(content.size(), 8u);
        std::string bits;
        for (unsigned i = 0; i < content.size(); ++i)
            bits += content.test(i) ? '1' : '0';
        EXPECT_EQ(bits, "10100110");
        EXPECT_EQ(CUT_RAM_UTIL::get_address_width(atom, 0), 2);
        EXPECT_EQ(CUT_RAM_UTIL::get_data_width_mode(atom, 0), 2);
        EXPECT_EQ(CUT_RAM_UTIL::get_slice_info(atom, atom->get_output_term_by_type(DB_PORT_A_DATA_OUT, 1))
                      .get_mif_view(),
                  0);
    }
}

TEST_F(RamRoadTest, AFittedProjectReadsTheFilesOfTheProjectFolderItWasFittedIn) {
    TEMP_FOLDER folder("ram_road_fitted");
    std::filesystem::create_directories(folder.path() + "/db");
    std::ofstream(folder.path() + "/project.json") << "{}";
    std::ofstream(folder.path() + "/rom.mif") << "1\n0\n";
    EXPECT_EQ(cdb_memory_init_folder(folder.path() + "/db"), folder.path());
    EXPECT_EQ(cdb_memory_init_folder(folder.path()), folder.path());
    ZTL_BOOL_VECTOR bits;
    ASSERT_TRUE(cdb_set_ram_content(bits, FIO_PATH(folder.path() + "/db"), "rom.mif", 1, 1, 0, 2, 1, nullptr,
                                    nullptr, nullptr, 1, 1, 1, true, false, nullptr))
        << cdb_get_ram_content_error();
    ASSERT_EQ(bits.size(), 1u);
    EXPECT_FALSE(bits.test(0));
    EXPECT_FALSE(cdb_set_ram_content(bits, FIO_PATH(folder.path()), "rom.mif", 0, 2, 0, 2, 1, nullptr,
                                     nullptr, nullptr, 1, 1, 1, true, false, nullptr));
    EXPECT_EQ(cdb_get_ram_content_error(),
              "memory initialisation file \"rom.mif\": no data bit 0 at addresses 0 to 2");
}

} // namespace
