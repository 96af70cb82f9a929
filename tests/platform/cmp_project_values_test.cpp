// Values a project file may hold but the assembler's modules cannot take: the loader refuses each with
// the atom and the key, whichever parser reads the file, and takes the values at the ends of each range.
// The cases are those that reached the assembler's internal errors from fitted examples.
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_stream.h"
#include "compframe_fixture.h"
#include "zen_test.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using ProjectValuesTest = zen_test::STANDIN_TEST;
using JSON = nlohmann::json;

JSON example(const std::string& name) {
    return JSON::parse(read_text(std::string(ZEN_SOURCE_DIR) + "/examples/" + name + "/project.json"));
}

// Two logic cells fed by outputs 0 and 1 of one pin's output port 3, every atom with a routing node;
// one link leaves the pin's node from the port's first output.
JSON routed_fanout() {
    return JSON::parse(R"({
      "format": 1, "revision": "t",
      "chip": {"name": "t", "family": 8, "device": "AUTO"},
      "atoms": [
        {"id": 1, "type": "CDB_ATOM_PIN", "name": "a", "hpath": "top|a", "pin": "input"},
        {"id": 2, "type": 2, "name": "c", "hpath": "top|c"},
        {"id": 3, "type": 2, "name": "d", "hpath": "top|d"}
      ],
      "connections": [
        {"from": [1, 3, 0], "to": [2, 0, 0]},
        {"from": [1, 3, 1], "to": [3, 0, 0]}
      ],
      "routing": {"nodes": [{"type": 1, "gid": 1000, "atom": 1}, {"type": 1, "gid": 1001, "atom": 2},
                            {"type": 1, "gid": 1002, "atom": 3}],
                  "links": [{"from": [0, 3], "to": [1, 0, 0]}]}
    })");
}

// routed_fanout with a second pin (atom 4) driving atoms 5 and 6 from outputs 0 and 1 of port 3, whose
// routing node is listed first and has one link, from its first output of the port; with first_routed,
// atom 1's second output gets its link too.
void add_second_fanout(JSON& p, bool first_routed) {
    p["atoms"].push_back(
        {{"id", 4}, {"type", "CDB_ATOM_PIN"}, {"name", "b"}, {"hpath", "top|b"}, {"pin", "input"}});
    p["atoms"].push_back({{"id", 5}, {"type", 2}, {"name", "e"}, {"hpath", "top|e"}});
    p["atoms"].push_back({{"id", 6}, {"type", 2}, {"name", "f"}, {"hpath", "top|f"}});
    p["connections"].push_back({{"from", {4, 3, 0}}, {"to", {5, 0, 0}}});
    p["connections"].push_back({{"from", {4, 3, 1}}, {"to", {6, 0, 0}}});
    JSON& nodes = p["routing"]["nodes"];
    nodes.insert(nodes.begin(), JSON{{"type", 1}, {"gid", 1003}, {"atom", 4}});
    nodes.push_back({{"type", 1}, {"gid", 1004}, {"atom", 5}});
    nodes.push_back({{"type", 1}, {"gid", 1005}, {"atom", 6}});
    // Node positions: 0 atom 4, 1 atom 1, 2 atom 2, 3 atom 3, 4 atom 5, 5 atom 6.
    p["routing"]["links"] =
        JSON::array({{{"from", {1, 3}}, {"to", {2, 0, 0}}}, {{"from", {0, 3}}, {"to", {4, 0, 0}}}});
    if (first_routed)
        p["routing"]["links"].push_back({{"from", {1, 3, 1}}, {"to", {3, 0, 0}}});
}

JSON& setting(JSON& project, int atom, const char* kind, const char* key) {
    return project["atoms"][atom]["settings"][kind][key];
}

// The opening's error through every reader (the whole-tree reader, the event parser, the loader in
// stages); "" when the project opens. All must agree.
std::string open_error(const JSON& project) {
    TEMP_FOLDER folder("values");
    std::ofstream(folder.path() + "/project.json", std::ios::binary) << project.dump();
    std::vector<std::string> errors;
    for (CMP_JSON_PARSER parser : {CMP_JSON_PARSER(nullptr), cmp_parse_json_fast}) {
        std::string error;
        errors.push_back(cmp_open_project_parsed_by(folder.path(), parser, &error) ? "" : error);
    }
    std::string error;
    errors.push_back(cmp_open_project_staged(folder.path(), CMP_LOAD_STAGES{3, 1}, &error) ? "" : error);
    for (std::size_t i = 1; i < errors.size(); ++i)
        EXPECT_EQ(errors[i], errors[0]) << "reader " << i;
    return errors[0];
}

TEST_F(ProjectValuesTest, ValuesTheModulesCannotTakeAreRefusedWithTheAtomAndTheKey) {
    const struct {
        const char* example;
        std::function<void(JSON&)> mutate;
        const char* error; // "" for a project that opens
    } cases[] = {
        // Input buffer termination (the sample's atoms 11 to 14 are input buffers, 15 its output buffer).
        {"sample", [](JSON& p) { setting(p, 11, "enum", "CGA_ENUM_OCT_TYPE") = 0; },
         "project.json: atom \"clk~ibuf\" (id 12): enum setting CGA_ENUM_OCT_TYPE (19): 0 is not an input buffer's termination (1, 4, 21 or 30 to 38)"},
        {"sample", [](JSON& p) { setting(p, 12, "enum", "CGA_ENUM_OCT_TYPE") = 13; },
         "project.json: atom \"rst_n~ibuf\" (id 13): enum setting CGA_ENUM_OCT_TYPE (19): 13 is not an input buffer's termination (1, 4, 21 or 30 to 38)"},
        {"sample", [](JSON& p) { setting(p, 11, "enum", "CGA_ENUM_OCT_TYPE") = 38; }, ""},
        {"sample", [](JSON& p) { setting(p, 15, "enum", "CGA_ENUM_OCT_TYPE") = 21; },
         "project.json: atom \"dout~obuf\" (id 16): enum setting CGA_ENUM_OCT_TYPE (19): 21 is not an output buffer's termination (1, 13 to 20 or 22 to 33)"},
        {"sample", [](JSON& p) { setting(p, 15, "enum", "CGA_ENUM_OCT_TYPE") = 33; }, ""},
        // A pin atom's termination, before the pin becomes its pad and buffers.
        {"ram_small", [](JSON& p) { setting(p, 1, "enum", "CGA_ENUM_OCT_TYPE") = 0; },
         "project.json: atom \"q0\" (id 10): enum setting CGA_ENUM_OCT_TYPE (19): 0 is not a pin's termination (1, 4 or 13 to 38)"},
        // A pad's I/O standard, by number.
        {"sample", [](JSON& p) { setting(p, 0, "enum", "CGA_ENUM_IO_STANDARD") = 40; },
         "project.json: atom \"clk\" (id 1): enum setting CGA_ENUM_IO_STANDARD (15): 40 is not an I/O standard (1, 4 to 10, 14, 15, 17, 18, 47, 55, 59, 61 or 70)"},
        {"sample", [](JSON& p) { setting(p, 0, "enum", "CGA_ENUM_IO_STANDARD") = 1; },
         "project.json: atom \"clk\" (id 1): enum setting CGA_ENUM_IO_STANDARD (15): 1 is not an I/O standard that sets a pad's buffers (4 to 10, 14, 15, 17, 18, 47, 55, 59, 61 or 70)"},
        {"sample", [](JSON& p) { setting(p, 0, "enum", "CGA_ENUM_IO_STANDARD") = 47; }, ""},
        // Output buffer duty cycle, strengths and the shifted series termination.
        {"sample", [](JSON& p) { setting(p, 15, "enum", "16") = 5; },
         "project.json: atom \"dout~obuf\" (id 16): enum setting CGA_ENUM_OUTPUT_DUTY_CYCLE (16): 5 is not an output duty cycle (1 to 4)"},
        {"sample", [](JSON& p) { setting(p, 15, "int", "245") = -1; },
         "project.json: atom \"dout~obuf\" (id 16): int setting CGA_INT_PULLUP_STRENGTH (245): -1 is not a pull-up strength (0 to 1023)"},
        {"sample", [](JSON& p) { setting(p, 15, "int", "246") = 1024; },
         "project.json: atom \"dout~obuf\" (id 16): int setting CGA_INT_PULLDOWN_STRENGTH (246): 1024 is not a pull-down strength (0 to 1023)"},
        {"sample", [](JSON& p) { setting(p, 15, "bool", "247") = true; },
         "project.json: atom \"dout~obuf\" (id 16): bool setting CGA_BOOL_SHIFT_SERIES_TERMINATION (247): true is not a shifted series termination without the termination 19, series 25 ohms with calibration (false)"},
        {"sample",
         [](JSON& p) {
             setting(p, 15, "bool", "247") = true;
             setting(p, 15, "enum", "CGA_ENUM_OCT_TYPE") = 19;
         },
         ""},
        {"sample", [](JSON& p) { setting(p, 15, "enum", "16") = 2; },
         "project.json: atom \"dout~obuf\" (id 16): int setting CGA_INT_OUTPUT_DUTY_CYCLE_DELAY (301): 0 is not a duty-cycle delay here with a duty cycle other than 1 (50, 100 or 150)"},
        {"sample",
         [](JSON& p) {
             setting(p, 15, "enum", "16") = 2;
             setting(p, 15, "int", "301") = 150;
         },
         ""},
        // Strobe logic of Sundra V.
        {"dqs_sundrav", [](JSON& p) { setting(p, 10, "enum", "134") = 1; },
         "project.json: atom \"leveling\" (id 11): enum setting CGA_ENUM_PHYSICAL_CLOCK_SOURCE (134): 1 is not a leveling delay chain's clock source here (0 or 2 to 4)"},
        {"dqs_sundrav", [](JSON& p) { setting(p, 11, "int", "324") = 4; },
         "project.json: atom \"addr_phase\" (id 12): int setting (324): 4 is not a clock phase select's phase (0 to 3)"},
        {"dqs_sundrav", [](JSON& p) { setting(p, 16, "enum", "89") = 1; },
         "project.json: atom \"dqs_enable_ctrl\" (id 18): enum setting (89): 1 is not a strobe enable control's delay here (0, 5 or 6)"},
        // Values written as they are into setting bits as wide as the device's.
        {"dqs_generic", [](JSON& p) { setting(p, 2, "enum", "31") = 8; },
         "project.json: atom \"dqs_delay0\" (id 3): enum setting CGA_ENUM_DLL_DELAY_BUFFER_MODE (31): 8 is not a strobe delay chain's delay buffer mode here (0 to 7)"},
        {"dqs_generic", [](JSON& p) { setting(p, 4, "enum", "88") = -1; },
         "project.json: atom \"dqs_enable_ctrl0\" (id 5): enum setting (88): -1 is not a strobe enable control's cycle delay here (0 to 7)"},
        {"dqs_generic", [](JSON& p) { setting(p, 2, "enum", "31") = 7; }, ""},
        {"dqs_vl5", [](JSON& p) { setting(p, 0, "int", "324") = 8; },
         "project.json: atom \"dqs_delay0\" (id 1): int setting (324): 8 is not a strobe delay chain's phase here (0 to 7)"},
        {"dqs_sundrav", [](JSON& p) { setting(p, 0, "uint", "149") = 16; },
         "project.json: atom \"dqs\" (id 1): uint setting (149): 16 is not a pad's strobe delay setting here (0 to 15)"},
        {"dqs_sundrav", [](JSON& p) { setting(p, 0, "uint", "158") = 15; }, ""},
        // A pin atom stands for its pad: the pad's strobe delay settings hold for it too.
        {"asm2_blocks", [](JSON& p) { setting(p, 1, "uint", "157") = 16; },
         "project.json: atom \"din\" (id 2): uint setting (157): 16 is not a pad's strobe delay setting here (0 to 15)"},
        // A Velmor IV pad's delay settings, as wide as the fields VF10's I/O blocks write them into.
        {"io_pad_delays", [](JSON& p) { setting(p, 0, "uint", "144") = 64; },
         "project.json: atom \"din0\" (id 1): uint setting CGA_UINT_SETTING_144 (144): 64 is not a pad's delay-chain setting here (0 to 63)"},
        {"io_pad_delays", [](JSON& p) { setting(p, 1, "uint", "299") = 16; },
         "project.json: atom \"din1\" (id 2): uint setting (299): 16 is not a pad's delay-chain setting here (0 to 15)"},
        {"io_pad_delays", [](JSON& p) { setting(p, 2, "uint", "152") = 63; }, ""},

        // The strobe delays of the pin or pad on a Velmor IV DQS pad, as wide as their groups' bits.
        {"dqs_grendal", [](JSON& p) { setting(p, 2, "uint", "149") = 16; },
         "project.json: atom \"dqs\" (id 3): uint setting (149): 16 is not a pad's strobe delay setting here (0 to 15)"},
        {"dqs_generic_datapath", [](JSON& p) { setting(p, 8, "uint", "304") = 16; },
         "project.json: atom \"dqs\" (id 9): uint setting CGA_UINT_DELAY_CHAIN_T4_FINE (304): 16 is not a pad's strobe delay setting here (0 to 15)"},
        {"dqs_generic_datapath", [](JSON& p) { setting(p, 8, "uint", "19") = 15; }, ""},
        {"dqs_grendal", [](JSON& p) { setting(p, 0, "uint", "159") = 8; },
         "project.json: atom \"dqs_delay\" (id 1): uint setting (159): 8 is not a strobe delay chain's delay setting here (0 to 7)"},
        {"dqs_grendal", [](JSON& p) { setting(p, 3, "uint", "141") = 8; },
         "project.json: atom \"dqs_enable_ctrl\" (id 4): uint setting (141): 8 is not a strobe enable control's phase setting here (0 to 7)"},
        {"dqs_vl5", [](JSON& p) { setting(p, 2, "uint", "422") = 8; },
         "project.json: atom \"dqs_enable_ctrl0\" (id 3): uint setting (422): 8 is not a strobe enable control's delay setting here (0 to 7)"},
        {"dqs_generic", [](JSON& p) { setting(p, 4, "enum", "90") = 8; },
         "project.json: atom \"dqs_enable_ctrl0\" (id 5): enum setting (90): 8 is not a strobe enable control's phase inversion here (0 to 7)"},
        {"dqs_generic", [](JSON& p) { setting(p, 6, "enum", "90") = 8; },
         "project.json: atom \"clk_div1\" (id 7): enum setting (90): 8 is not an I/O clock divider's phase inversion here (0 to 7)"},
        {"dqs_sundrav", [](JSON& p) { setting(p, 18, "int", "402") = 16; },
         "project.json: atom \"lfifo\" (id 20): int setting (402): 16 is not a read FIFO's latency here (0 to 15)"},
        {"sample", [](JSON& p) { setting(p, 15, "int", "285") = 4; },
         "project.json: atom \"dout~obuf\" (id 16): int setting CGA_INT_SLEW_RATE (285): 4 is not a slew rate here (-1 to 3)"},
        {"sample", [](JSON& p) { setting(p, 15, "int", "285") = -1; }, ""},
        // A RAM's address lines: a connected line it does not list, a listed line of a port in use that
        // is not connected (ram_small's connections 0 to 5 tie its six listed address lines of port 107).
        {"ram_small", [](JSON& p) { p["connections"][5]["to"][2] = 6; },
         "project.json: atoms[0].ram.lines: input port 107 line 6 is connected but not listed"},
        {"ram_small", [](JSON& p) { p["connections"].erase(0); },
         "project.json: atoms[0].ram.lines: input port 107 line 0 is listed but not connected"},
        // A RAM's content against its ports' address ranges (ram_large: 16 words of 8 bits).
        {"ram_large", [](JSON& p) { p["atoms"][0]["ram"]["ports"]["a"]["last"] = 16; },
         "project.json: atoms[0].ram.ports.a: addresses 0 to 16 of width 8 need 136 content bits, the "
         "content "
         "has 128"},
        {"ram_large", [](JSON& p) { p["atoms"][0]["ram"]["ports"]["b"]["width"] = 9; },
         "project.json: atoms[0].ram.ports.b: addresses 0 to 15 of width 9 need 144 content bits, the "
         "content "
         "has 128"},
        // A RAM port narrower than its connected data outputs (ram_large's port a drives 8 of them).
        {"ram_large", [](JSON& p) { p["atoms"][0]["ram"]["ports"]["a"]["width"] = 4; },
         "project.json: atoms[0].ram.ports.a.width: data output 41 line 4 is connected, but the port is 4 "
         "bits wide"},
        // A routed output no link leaves.
        {"", [](JSON&) {},
         "project.json: atoms[0]: output port 3 index 1 drives inputs, but no routing link leaves it"},
        {"",
         [](JSON& p) {
             p["routing"]["links"].push_back({{"from", {0, 3, 1}}, {"to", {2, 0, 0}}});
         },
         ""},
        // Of two atoms with a lost output, the one of the smaller id is named, whatever the order of
        // their routing nodes and links (the node of atom 4 comes first).
        {"", [](JSON& p) { add_second_fanout(p, false); },
         "project.json: atoms[0]: output port 3 index 1 drives inputs, but no routing link leaves it"},
        {"", [](JSON& p) { add_second_fanout(p, true); },
         "project.json: atoms[3]: output port 3 index 1 drives inputs, but no routing link leaves it"},
    };
    for (const auto& c : cases) {
        JSON project = *c.example != '\0' ? example(c.example) : routed_fanout();
        c.mutate(project);
        SCOPED_TRACE(c.error);
        EXPECT_EQ(open_error(project), c.error);
    }
}

// This process links no block module nor the report, so their domains are registered only because the
// opening loads every library that registers some: a fit in a process that never assembles refuses what
// the assembler would refuse, in the same line.
TEST_F(ProjectValuesTest, AModulesDomainsHoldAtTheOpeningWhetherOrNotTheProcessHadLoadedTheModule) {
    const struct {
        const char* example;
        int atom;
        const char* kind;
        const char* key;
        int value;
        const char* error;
    } cases[] = {
        // The transceiver module's LC PLL feedback select.
        {"xcvr_su5", 4, "enum", "CGA_ENUM_LCPLL_FBCLK_SEL", 7,
         "project.json: atom \"lc_l0\" (id 5): enum setting CGA_ENUM_LCPLL_FBCLK_SEL (12361): 7 is not an LC "
         "PLL's feedback clock select (0 or 1)"},
        // The table module's fractional PLL bandwidth control.
        {"pll_velmorv", 7, "int", "CGA_INT_PLL_BWCTRL", 300,
         "project.json: atom \"fpll\" (id 13): int setting CGA_INT_PLL_BWCTRL (416): 300 is not a value that "
         "ASMDD_PL_FPLL_CGA_INT_TO_BCM_INT writes (500, 1000, 2000, 4000, 6000, 8000, 10000, 12000, 14000, "
         "16000 or 18000)"},
        // The report's equalizer control.
        {"xcvr_zarvid", 2, "uint", "CGA_UINT_EQA_CTRL", 99,
         "project.json: atom \"rx_pma0\" (id 3): uint setting CGA_UINT_EQA_CTRL (221): 99 is not a "
         "receiver's equalizer control (0 to 7)"},
    };
    for (const auto& c : cases) {
        JSON project = example(c.example);
        setting(project, c.atom, c.kind, c.key) = c.value;
        SCOPED_TRACE(c.example);
        EXPECT_EQ(open_error(project), c.error);
    }
}

// The PLL writers look a delay up in their maps: a delay a map does not hold, or a text that is no delay,
// is refused by name at the opening (it would stop the assembly), whatever unit it is given in. A delay is
// the string setting of its number, and only atoms of the writers' roles are held to it: the same number
// on an atom of another role is some other text.
TEST_F(ProjectValuesTest, ADelayThePllWritersDoNotMapIsRefusedByNameOnTheirAtomsOnly) {
    const struct {
        const char* example;
        int atom;
        const char* key;
        const char* value;
        const char* error;
    } cases[] = {
        {"pll_velmorv", 8, "CGA_TIME_C_CNT_FINE_DLY", "75 ps",
         "project.json: atom \"counter0\" (id 15): string setting CGA_TIME_C_CNT_FINE_DLY (23): 75 ps is "
         "not a delay that ASMDD_PL_CCNT_CGA_TIME_TO_BCM_REG writes (0 ps, 50 ps, 100 ps or 150 ps)"},
        {"pll_velmorv", 8, "CGA_TIME_C_CNT_COARSE_DLY", "1.2 ns",
         "project.json: atom \"counter0\" (id 15): string setting CGA_TIME_C_CNT_COARSE_DLY (22): 1200 ps "
         "is not a delay that ASMDD_PL_CCNT_CGA_TIME_TO_BCM_REG writes (0 ps, 200 ps, 400 ps, 600 ps, 800 "
         "ps or 1000 ps)"},
        {"pll_velmorv", 7, "CGA_TIME_FPLL_REG_14", "fast",
         "project.json: atom \"fpll\" (id 13): string setting CGA_TIME_FPLL_REG_14 (14): a text that is no "
         "delay is not a delay that ASMDD_PL_FPLL_CGA_TIME_TO_BCM_REG writes (0 ps, 1000 ps, 2000 ps, 3000 "
         "ps, 4000 ps or 5000 ps)"},
        {"pll_velmorv", 11, "CGA_TIME_LVDS_REG_9", "400 MHz",
         "project.json: atom \"lvds_clk\" (id 14): string setting CGA_TIME_LVDS_REG_9 (9): a text that is "
         "no delay is not a delay that ASMDD_PL_LVDS_CGA_TIME_TO_BCM_REG writes (0 ps, 200 ps, 400 ps, 600 "
         "ps, 800 ps or 1000 ps)"},
        // The same delays in other units, and a bare number of picoseconds.
        {"pll_velmorv", 8, "CGA_TIME_C_CNT_COARSE_DLY", "0.8 ns", ""},
        {"pll_velmorv", 7, "CGA_TIME_FPLL_REG_11", "150", ""},
        {"pll_velmorv", 7, "CGA_TIME_PLL_REF_BUF_DLY", "0.004 us", ""},
        // A PCI Express hard IP's string at the fractional PLL's delay number.
        {"xcvr_hard_ip", 0, "20", "not a delay", ""},
    };
    for (const auto& c : cases) {
        JSON project = example(c.example);
        setting(project, c.atom, "string", c.key) = c.value;
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        EXPECT_EQ(open_error(project), c.error);
    }
}

// A setting that a module writes as it is and that has no default must be given: an atom without it is
// refused by name at the opening (also an atom that holds no settings at all), not stopped in the
// assembly. The oldest transceiver family's CMU PLL and calibration block (xcvr_velmoriigx's atoms 2
// and 3).
TEST_F(ProjectValuesTest, ASettingAModuleReadsWithoutADefaultIsRefusedByNameWhenLeftOut) {
    const struct {
        const char* example;
        std::function<void(JSON&)> mutate;
        const char* error;
    } cases[] = {
        {"xcvr_velmoriigx", [](JSON& p) { p["atoms"][2]["settings"]["uint"].erase("64"); },
         "project.json: atom \"cmu_pll0\" (id 3): uint setting CGA_UINT_HSSI_SETTING_64 (64): not given; a CMU PLL's value of setting 64 (its 4-bit field 1101) has no default (0 to 15)"},
        {"xcvr_velmoriigx", [](JSON& p) { p["atoms"][3]["settings"]["int"].erase("116"); },
         "project.json: atom \"cal0\" (id 4): int setting CGA_INT_HSSI_SETTING_116 (116): not given; a calibration block's value of setting 116 (its 4-bit field 1266) has no default (0 to 15)"},
        {"xcvr_velmoriigx", [](JSON& p) { p["atoms"][3].erase("settings"); },
         "project.json: atom \"cal0\" (id 4): int setting CGA_INT_HSSI_SETTING_116 (116): not given; a calibration block's value of setting 116 (its 4-bit field 1266) has no default (0 to 15)"},
        {"xcvr_velmoriigx", [](JSON& p) { setting(p, 2, "uint", "64") = 16; },
         "project.json: atom \"cmu_pll0\" (id 3): uint setting CGA_UINT_HSSI_SETTING_64 (64): 16 is not a CMU PLL's value of setting 64 (its 4-bit field 1101) (0 to 15)"},
        {"xcvr_velmoriigx", [](JSON& p) { setting(p, 3, "int", "116") = 15; }, ""},
        // A strobe clock-phase select holds what the groups of every select site read, wherever it is put.
        {"dqs_sundrav", [](JSON& p) { p["atoms"][12]["settings"]["enum"].erase("90"); },
         "project.json: atom \"dqs_phase\" (id 13): enum setting (90): not given; a strobe clock-phase select's phase inversion has no default (0 to 7)"},
        {"dqs_sundrav", [](JSON& p) { p["atoms"][11]["settings"]["bool"].erase("558"); },
         "project.json: atom \"addr_phase\" (id 12): bool setting (558): not given; a strobe clock-phase select's postamble setting has no default (false or true)"},
        {"dqs_vl5", [](JSON& p) { p["atoms"][4]["settings"]["bool"].erase("234"); },
         "project.json: atom \"dqs_phase0\" (id 5): bool setting (234): not given; a strobe clock-phase select's phase-control use has no default (false or true)"},
        {"dqs_vl5", [](JSON& p) { p["atoms"][4]["settings"]["int"].erase("324"); },
         "project.json: atom \"dqs_phase0\" (id 5): int setting (324): not given; a strobe clock-phase select's phase has no default (0 to 3)"},
        // The other strobe atoms: what the strobe groups of their family read of them.
        {"dqs_vl5", [](JSON& p) { p["atoms"][1]["settings"]["int"].erase("324"); },
         "project.json: atom \"dqs_delay1\" (id 2): int setting (324): not given; a strobe delay chain's phase has no default (0 to 7)"},
        {"dqs_vl5", [](JSON& p) { p["atoms"][0]["settings"]["bool"].erase("490"); },
         "project.json: atom \"dqs_delay0\" (id 1): bool setting (490): not given; a strobe delay chain's setting has no default (false or true)"},
        {"dqs_vl5", [](JSON& p) { p["atoms"][2]["settings"]["uint"].erase("422"); },
         "project.json: atom \"dqs_enable_ctrl0\" (id 3): uint setting (422): not given; a strobe enable control's delay setting has no default (0 to 7)"},
        {"dqs_vl5", [](JSON& p) { p["atoms"][2]["settings"]["bool"].erase("243"); },
         "project.json: atom \"dqs_enable_ctrl0\" (id 3): bool setting (243): not given; a strobe enable control's setting has no default (false or true)"},
        {"dqs_vl5", [](JSON& p) { p["atoms"][2]["settings"].erase("enum"); },
         "project.json: atom \"dqs_enable_ctrl0\" (id 3): enum setting (88): not given; a strobe enable control's cycle delay has no default (0 to 7)"},
        {"dqs_vl5", [](JSON& p) { p["atoms"][0]["settings"]["bool"].erase("413"); },
         "project.json: atom \"dqs_delay0\" (id 1): bool setting (413): not given; a strobe delay chain's offset-control use has no default (false or true)"},
        {"dqs_vl5", [](JSON& p) { p["atoms"][2]["settings"]["uint"].erase("421"); },
         "project.json: atom \"dqs_enable_ctrl0\" (id 3): uint setting (421): not given; a strobe enable control's postamble delay has no default (0 to 4294967295)"},
        {"dqs_vl5_datapath", [](JSON& p) { p["atoms"][0]["settings"]["int"].erase("411"); },
         "project.json: atom \"dqs_config\" (id 1): int setting (411): not given; a DQS configuration's duty-cycle calibration input has no default (0 to 12)"},
        {"dqs_vl5_datapath", [](JSON& p) { setting(p, 0, "int", "411") = 13; },
         "project.json: atom \"dqs_config\" (id 1): int setting (411): 13 is not a DQS configuration's duty-cycle calibration input (0 to 12)"},
        {"dqs_vl5_datapath", [](JSON& p) { setting(p, 0, "int", "411") = 12; }, ""},
        {"dqs_vl5_datapath", [](JSON& p) { p["atoms"][0]["settings"].erase("bool"); },
         "project.json: atom \"dqs_config\" (id 1): bool setting (488): not given; a DQS configuration's compensation use has no default (false or true)"},
        {"dqs_vl5_datapath", [](JSON& p) { p["atoms"][5].erase("settings"); },
         "project.json: atom \"postamble~t11_disable\" (id 6): bool setting (488): not given; a strobe-path delay chain's compensation use has no default (false or true)"},
        {"dqs_generic_datapath", [](JSON& p) { p["atoms"][1].erase("settings"); },
         "project.json: atom \"dqs_config\" (id 2): bool setting (433): not given; a DQS configuration's enhanced mode has no default (false or true)"},
        {"dqs_generic_datapath", [](JSON& p) { p["atoms"][6].erase("settings"); },
         "project.json: atom \"oct~t10\" (id 7): bool setting (432): not given; a strobe-path delay chain's enhanced mode has no default (false or true)"},
        {"dqs_grendal", [](JSON& p) { p["atoms"][0]["settings"].erase("bool"); },
         "project.json: atom \"dqs_delay\" (id 1): bool setting CGA_BOOL_DQS_OFFSET_CTRL_ENABLE (119): not given; a strobe delay chain's offset-control use has no default (false or true)"},
        {"dqs_vl5", [](JSON& p) { p["atoms"][10]["settings"]["bool"].erase("235"); },
         "project.json: atom \"clk_div0\" (id 22): bool setting (235): not given; an I/O clock divider's master-input use has no default (false or true)"},
        {"dqs_sundrav", [](JSON& p) { p["atoms"][9]["settings"].erase("enum"); },
         "project.json: atom \"dqs~delay\" (id 10): enum setting (209): not given; a strobe delay chain's test mode has no default (0 to 7)"},
        {"dqs_sundrav", [](JSON& p) { p["atoms"][9]["settings"]["bool"].erase("492"); },
         "project.json: atom \"dqs~delay\" (id 10): bool setting (492): not given; a strobe delay chain's setting has no default (false or true)"},
        {"dqs_sundrav", [](JSON& p) { p["atoms"][16]["settings"]["enum"].erase("89"); },
         "project.json: atom \"dqs_enable_ctrl\" (id 18): enum setting (89): not given; a strobe enable control's delay has no default (0, 5 or 6)"},
        {"dqs_sundrav", [](JSON& p) { p["atoms"][18].erase("settings"); },
         "project.json: atom \"lfifo\" (id 20): int setting (402): not given; a read FIFO's latency has no default (0 to 15)"},
        // The input FIFO's data width only in the receiver modes, where the LVDS report shows it.
        {"dqs_sundrav_datapath", [](JSON& p) { p["atoms"][16]["settings"]["enum"]["5019"] = 4; },
         "project.json: atom \"rx~fifo\" (id 18): uint setting CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH (504): not "
         "given; an input FIFO's data width has no default (0 to 4294967295)"},
        {"dqs_sundrav_datapath", [](JSON& p) { p["atoms"][16]["settings"]["enum"]["5019"] = 2; }, ""},
    };
    for (const auto& c : cases) {
        JSON project = example(c.example);
        c.mutate(project);
        SCOPED_TRACE(c.error);
        EXPECT_EQ(open_error(project), c.error);
    }
}

// The Velmor V bank's value groups read settings that have no default: an atom of their kind without one
// is refused by name at the opening, wherever it stands (the module requires them of every atom of the
// kind in the family, as the groups read them at whichever block the placer gives it). xcvr_vl5's ATT CDR
// (atom 45), a CDR PLL off the blocks whose groups read the setting (cdr_l0, atom 2), a serializer (ser_a,
// atom 19), a TX CGB (cgb_l0, atom 1), a CDR reference-clock select (sel_a, atom 18) and the auxiliary PMA
// block (pma_aux, atom 54).
TEST_F(ProjectValuesTest, TheBankValueGroupsSettingsAreRequiredOfEveryAtomOfTheirKind) {
    const struct {
        std::function<void(JSON&)> mutate;
        const char* error;
    } cases[] = {
        {[](JSON& p) { p["atoms"][44]["settings"]["enum"].erase("12155"); },
         "project.json: atom \"att_cdr\" (id 45): enum setting (12155): not given; an ATT CDR's value of "
         "setting 12155 (read by its group 2794) has no default (0 to 2147483647)"},
        {[](JSON& p) { p["atoms"][44]["settings"]["bitvec"]["3900"] = "10"; },
         "project.json: atom \"att_cdr\" (id 45): bitvec setting (3900): a vector of 2 entries is not an ATT "
         "CDR's one-bit vector 3900 (read by its group 2802) (1)"},
        {[](JSON& p) { p["atoms"][1]["settings"]["bool"].erase("584"); },
         "project.json: atom \"cdr_l0\" (id 2): bool setting (584): not given; a CDR PLL's value of setting "
         "584 (read by its group 3092) has no default (false or true)"},
        {[](JSON& p) { p["atoms"][18]["settings"]["uint"].erase("502"); },
         "project.json: atom \"ser_a\" (id 19): uint setting (502): not given; a transmitter serializer's "
         "value of setting 502 (read by its group 2899) has no default (0 to 4294967295)"},
        {[](JSON& p) { p["atoms"][0].erase("settings"); },
         "project.json: atom \"cgb_l0\" (id 1): enum setting (5002): not given; a TX CGB's value of setting "
         "5002 (read by its group 4555) has no default (0 to 2147483647)"},
        // The CDR reference-clock select's bit vectors (sel_a, atom 18): one written bit by bit fits the
        // field's four bits; one cut or padded to four bits may be longer.
        {[](JSON& p) { p["atoms"][17]["settings"]["bitvec"]["3901"] = "10110"; },
         "project.json: atom \"sel_a\" (id 18): bitvec setting (3901): a vector of 5 entries is not a CDR "
         "reference-clock select's bit vector 3901 of at most 4 bits (read by its group 3001) (0 to 4)"},
        {[](JSON& p) { p["atoms"][17]["settings"]["bitvec"].erase("3903"); },
         "project.json: atom \"sel_a\" (id 18): bitvec setting (3903): not given; a CDR reference-clock "
         "select's bit vector 3903 (read by its group 3005) has no default (0 to 2147483647)"},
        {[](JSON& p) { p["atoms"][17]["settings"]["bitvec"]["3906"] = "1001011"; }, ""},
        // The auxiliary PMA block (pma_aux, atom 54) of the bank's die.
        {[](JSON& p) { p["atoms"][53]["settings"]["enum"].erase("4931"); },
         "project.json: atom \"pma_aux\" (id 54): enum setting (4931): not given; an auxiliary PMA block's "
         "value of setting 4931 (read by its group 4464) has no default (0 to 2147483647)"},
        {[](JSON& p) { p["atoms"][53]["settings"]["bitvec"]["1732"] = "01"; },
         "project.json: atom \"pma_aux\" (id 54): bitvec setting (1732): a vector of 2 entries is not an "
         "auxiliary PMA block's one-bit vector 1732 (read by its group 4468) (1)"},
        {[](JSON&) {}, ""},
    };
    for (const auto& c : cases) {
        JSON project = example("xcvr_vl5");
        c.mutate(project);
        SCOPED_TRACE(c.error);
        EXPECT_EQ(open_error(project), c.error);
    }
}

} // namespace
