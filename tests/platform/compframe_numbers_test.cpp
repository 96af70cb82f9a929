#include "zen_test.h"

#include "compframe_fixture.h"

#include "compframe/cmp_project.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using JSON = nlohmann::json;
using CompframeNumbersTest = zen_test::STANDIN_TEST;

// A RAM of 4 words of 2 bits with one slice per data bit, and a pin.
JSON ram_project() {
    JSON slice = {{"output", {"DB_PORT_A_DATA_OUT", 0}}, {"name", "top|r|mem"}, {"width", 2}, {"depth", 4},
                  {"bit", 0}, {"first", 0}, {"last", 3}};
    return {{"format", 1},
            {"revision", "t"},
            {"chip", {{"name", "t"}, {"family", "Korrin"}, {"device", "AUTO"}}},
            {"atoms",
             {{{"id", 1},
               {"type", "CDB_ATOM_RAM"},
               {"name", "r"},
               {"hpath", "top|r"},
               {"ram",
                {{"block", "M512"},
                 {"ports", {{"a", {{"flags", {1}}, {"first", 0}, {"last", 3}, {"width", 2}}}}},
                 {"slices", {slice}},
                 {"lines", {{{"port", 0}, {"line", 0}, {"logical", 0}}}}}}},
              {{"id", 2}, {"type", "CDB_ATOM_PIN"}, {"name", "q"}, {"hpath", "top|q"}, {"pin", "output"}}}}};
}

// The sample's pins fitted to a part: a fitted project as the assembler reads it.
JSON fitted_project() {
    return {{"format", 1},
            {"revision", "t"},
            {"chip", {{"name", "t"}, {"family", "Sundra V"}, {"device", "SU10F256C6"}}},
            {"atoms", {{{"id", 1}, {"type", "CDB_ATOM_PIN"}, {"name", "q"}, {"pin", "output"}}}}};
}

// Every number used as a width, count, index or location, at its limit (opens) and past it (refused,
// naming the key's path and the value), in a project and in a fitted project.
TEST_F(CompframeNumbersTest, NumbersPastTheirLimitsAreRefusedWithTheirPlace) {
    struct CASE {
        const char* name;
        JSON (*base)();
        std::function<void(JSON&)> change;
        std::string error; // empty: the project opens
    };
    auto ram = [](JSON& p) -> JSON& { return p["atoms"][0]["ram"]; };
    auto slice = [&](JSON& p) -> JSON& { return ram(p)["slices"][0]; };
    auto port = [&](JSON& p) -> JSON& { return ram(p)["ports"]["a"]; };
    const std::string at = "project.json: atoms[0].ram.";
    const std::vector<CASE> cases = {
        {"as_written", ram_project, [](JSON&) {}, ""},
        {"slice_width_all_ones", ram_project, [&](JSON& p) { slice(p)["width"] = 4294967295u; },
         at + "slices[0].width: 4294967295 is out of range 1..65535"},
        {"slice_width_zero", ram_project, [&](JSON& p) { slice(p)["width"] = 0; },
         at + "slices[0].width: 0 is out of range 1..65535"},
        {"slice_first_above_last", ram_project, [&](JSON& p) { slice(p)["first"] = 3, slice(p)["last"] = 2; },
         at + "slices[0].first: first word 3 is above the last, 2"},
        {"slice_last_beyond_depth", ram_project, [&](JSON& p) { slice(p)["last"] = 4; },
         at + "slices[0].last: word 4 is beyond the depth 4"},
        {"slice_bit_beyond_width", ram_project, [&](JSON& p) { slice(p)["bit"] = 2; },
         at + "slices[0].bit: 2 is out of range 0..1"},
        {"slice_largest_memory", ram_project,
         [&](JSON& p) { slice(p)["width"] = 65535, slice(p)["depth"] = 4096, slice(p)["last"] = 4095; }, ""},
        {"slice_memory_too_large", ram_project,
         [&](JSON& p) { slice(p)["width"] = 65535, slice(p)["depth"] = 4097; },
         at + "slices[0].depth: 4097 words of 65535 bits are more than 268435456 bits"},
        {"slice_depth_past_limit", ram_project, [&](JSON& p) { slice(p)["depth"] = 16777217; },
         at + "slices[0].depth: 16777217 is out of range 1..16777216"},
        {"port_width_all_ones", ram_project, [&](JSON& p) { port(p)["width"] = 4294967295u; },
         at + "ports.a.width: 4294967295 is out of range 1..65535"},
        {"port_first_above_last", ram_project, [&](JSON& p) { port(p)["first"] = 9; },
         at + "ports.a.first: first word 9 is above the last, 3"},
        {"port_range_at_limit", ram_project, [&](JSON& p) { port(p)["last"] = 16777215; }, ""},
        {"port_range_past_limit", ram_project, [&](JSON& p) { port(p)["last"] = 16777216; },
         at + "ports.a.last: range 0..16777216 is more than 16777216 words"},
        {"line_past_limit", ram_project, [&](JSON& p) { ram(p)["lines"][0]["line"] = 65536; },
         at + "lines[0].line: 65536 is out of range 0..65535"},
        {"id_at_limit", ram_project, [](JSON& p) { p["atoms"][1]["id"] = 4294967294u; }, ""},
        {"id_past_limit", ram_project, [](JSON& p) { p["atoms"][1]["id"] = 4294967295u; },
         "project.json: atoms[1].id: 4294967295 is out of range 0..4294967294"},
        {"fitted_unplaced", fitted_project, [](JSON&) {}, ""},
        {"fitted_location_off_the_die", fitted_project, [](JSON& p) { p["atoms"][0]["location"] = 999999999; },
         "project.json: atoms[0].location: 999999999 is no site of part SU10F256C6"},
        {"fitted_routing_off_the_die", fitted_project,
         [](JSON& p) { p["routing"] = {{"nodes", {{{"type", 7}, {"gid", 999999999}}}}}; },
         "project.json: routing.nodes[0].gid: 999999999 is no site of part SU10F256C6"},
        {"fitted_location_all_ones", fitted_project, [](JSON& p) { p["atoms"][0]["location"] = 4294967295u; },
         "project.json: atoms[0].location: 4294967295 is out of range 0..4294967294"},
        {"fitted_element_past_limit", fitted_project,
         [](JSON& p) { p["atoms"][0]["location"] = 0, p["atoms"][0]["element"] = 1000000; },
         "project.json: atoms[0].element: 1000000 is out of range 0..*"},
    };
    for (const CASE& c : cases) {
        TEMP_FOLDER folder(std::string("numbers_") + c.name);
        JSON project = c.base();
        c.change(project);
        std::string error;
        std::unique_ptr<CMP_PROJECT> opened = cmp_open_project_text(project.dump(), "", folder.path(), &error);
        if (c.error.empty()) {
            EXPECT_TRUE(opened) << c.name << ": " << error;
        } else {
            EXPECT_FALSE(opened) << c.name;
            const std::size_t star = c.error.find('*');
            if (star == std::string::npos)
                EXPECT_EQ(error, c.error) << c.name;
            else
                EXPECT_EQ(error.substr(0, star), c.error.substr(0, star)) << c.name << ": " << error;
            EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << c.name << ": the refused opening wrote a file";
        }
    }
}

} // namespace
