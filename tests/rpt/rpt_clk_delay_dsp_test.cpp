// The clock delay control table (panel 62), the memory sizes of the device and the DSP block panels
// (panels 88, 89).
#include "rpt_pin_fixture.h"

#include "devicebase/dev_basic_info.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"

namespace {

using namespace rpt_pin_test;
using PD = CDB_ATOM_NETLIST_BUILDER::PIN_DIRECTION;

constexpr int CLK_DELAY_CTRL = 2850;
constexpr int CLOCK = 7;
constexpr int MAC_MULT = 12;
constexpr int MAC_OUT = 13;
constexpr auto MODE = static_cast<CGA_ENUM_DATA_ENUM>(44);
constexpr auto SETTING = static_cast<CGA_INT_DATA_ENUM>(183);

class CLK_DELAY_CTRL_TEST : public PIN_PANEL_TEST {
protected:
    // A clock delay control atom fed by a new input pin, with its delay-chain settings when given.
    CDB_ATOM_NODE* delay_ctrl(const std::string& name, int mode = -1, long32 setting = -1) {
        CDB_ATOM_NODE* clk = pin(name + "_clk", PD::PIN_INPUT, 0);
        CDB_ATOM_NODE* ctrl = atom(CLK_DELAY_CTRL, name);
        wire(clk, 0, ctrl, CLOCK);
        if (mode >= 0)
            cga_current_interface()->set_enum_data(ctrl, MODE, mode);
        if (setting >= 0)
            cga_current_interface()->set_int_data(ctrl, SETTING, setting);
        return ctrl;
    }

    ROWS delay_panel() {
        m_objects.emplace_back(collector().collect_clk_delay_ctrl_table());
        return texts_of(m_objects.back().get());
    }
};

TEST_F(CLK_DELAY_CTRL_TEST, a_design_without_clock_delay_control_atoms_gives_no_table) {
    pin("a", PD::PIN_INPUT, 0);
    make_device();
    EXPECT_EQ(collector().collect_clk_delay_ctrl_table(), nullptr);
    EXPECT_EQ(zen_test::debug_lines_of("RPT").back(), "Entering CLK_DELAY_CTRL info collection");
}

TEST_F(CLK_DELAY_CTRL_TEST, one_row_per_atom_with_its_source_pin_location_and_delay_chain) {
    make_device();
    delay_ctrl("d0", 1, 0);
    delay_ctrl("d1");
    CDB_ATOM_NODE* placed = delay_ctrl("d2", 2, 7);
    m_builder->set_location(placed, PAD_GID + 1, IO_ELEMENT);
    std::vector<std::string> header;
    rpt_get_clk_delay_ctrl_header(header);
    ASSERT_EQ(header.size(), 5u);
    const ROWS expected = {
        header,
        {"d0", "d0_clk", RDB_UNASSIGNED, "Static", "0"},
        {"d1", "d1_clk", RDB_UNASSIGNED, "", "N/A"},
        {"d2", "d2_clk", CUT_RPT_UTILITY::get_atom_location_name(placed, false, false), "Dynamic", "7"},
    };
    EXPECT_EQ(delay_panel(), expected);
    EXPECT_NE(expected[3][2], RDB_UNASSIGNED);
}

TEST_F(CLK_DELAY_CTRL_TEST, a_clock_input_that_is_not_driven_by_a_pin_stops_the_report) {
    const std::string tied = "::cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()";
    struct CASE {
        const char* what;
        std::function<void(CDB_ATOM_NODE*)> feed;
        std::string error;
    } cases[] = {
        {"tied to GND", [this](CDB_ATOM_NODE* a) { m_builder->tie_gnd(a, in(CLOCK), 0); }, tied},
        {"not connected", [](CDB_ATOM_NODE*) {}, tied},
        {"fed by logic", [this](CDB_ATOM_NODE* a) { wire(atom(LCELL_COMB, "lut"), 0, a, CLOCK); },
         "(src_atom != 0) && src_atom->is_pin()"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        start_over();
        make_device();
        c.feed(atom(CLK_DELAY_CTRL, "d"));
        EXPECT_INTERNAL_ERROR(collector().collect_clk_delay_ctrl_table(), c.error, "RPT");
    }
}

TEST_F(PIN_PANEL_TEST, memory_sizes_read_element_counts_and_bits_and_answer_zero_for_missing_data) {
    // Element 257 has 4 blocks of 1024 bits and 16 macrocells each; 259 has 512 bits, 203 has 64; 518
    // counts 2. Element 260 lacks its bits and 261 is missing.
    DEV_DEVICE_DATA& d = device_data();
    DEV_ELEMENT_DESC& esb = d.add_element(static_cast<DEV_ELEMENT_ENUM>(257));
    esb.set_int_data(2, 4);
    esb.set_int_data(7, 1024);
    esb.set_int_data(12, 16);
    d.add_element(static_cast<DEV_ELEMENT_ENUM>(259)).set_int_data(7, 512);
    d.add_element(static_cast<DEV_ELEMENT_ENUM>(260)).set_int_data(2, 9);
    d.add_element(static_cast<DEV_ELEMENT_ENUM>(203)).set_int_data(7, 64);
    d.add_element(static_cast<DEV_ELEMENT_ENUM>(518)).set_int_data(2, 2);
    make_device();
    const DEV_BASIC_INFO* info = DMGR_UTILITY::get_current_device()->get_basic_info();
    EXPECT_EQ(rpt_get_total_memory_bits(0, 0, 0, 0, info), 0u);
    EXPECT_EQ(rpt_get_total_memory_bits(3, 5, 7, 2, info), 3u * 512 + 2u * (1024 + 64));
    EXPECT_EQ(rpt_get_total_memory_bits(1, 0, 0, 0, nullptr), 0u);
    EXPECT_EQ(rpt_get_total_esb_bits(info), 4096u);
    EXPECT_EQ(rpt_get_total_esb_macrocells(info), 64);
    EXPECT_EQ(rpt_get_num_esbs(info), 2);
    EXPECT_EQ(rpt_get_total_esb_bits(nullptr), 0u);
    EXPECT_EQ(rpt_get_num_esbs(nullptr), 0);

    // Without its count, element 257 gives neither product.
    m_collector.reset();
    DMGR_UTILITY::destroy_device();
    esb.clear_int_data(2);
    make_device();
    info = DMGR_UTILITY::get_current_device()->get_basic_info();
    EXPECT_EQ(rpt_get_total_esb_bits(info), 0u);
    EXPECT_EQ(rpt_get_total_esb_macrocells(info), 0);
    EXPECT_EQ(rpt_get_total_memory_bits(0, 0, 0, 1, info), 1024u + 64u);
}

TEST_F(PIN_PANEL_TEST, dsp_panels_are_the_report_utility_tables_of_the_fitter_stage) {
    make_device();
    EXPECT_EQ(collector().collect_dsp_block_summary(), nullptr);
    EXPECT_EQ(collector().collect_dsp_block_detail(), nullptr);
    EXPECT_EQ(cut_rpt_get_dsp_table_log(), (std::vector<std::string>{"collect_dsp_block_summary Fitter 0"}));

    CDB_ATOM_NODE* m0 = atom(MAC_MULT, "m0");
    atom(MAC_MULT, "m1");
    atom(MAC_OUT, "o0");
    atom(LCELL_COMB, "lut");
    m_builder->set_location(m0, PAD_GID, IO_ELEMENT);
    const ROWS summary = panel(&RPT_COLLECTOR::collect_dsp_block_summary);
    const ROWS expected_summary = {
        {"Statistic", "Number Used"}, {"DSP multiplier", "2"}, {"DSP output", "1"}};
    EXPECT_EQ(summary, expected_summary);
    EXPECT_EQ(m_objects.back()->get_name(), "Fitter DSP Block Usage Summary");
    const ROWS detail = panel(&RPT_COLLECTOR::collect_dsp_block_detail);
    const ROWS expected_detail = {
        {"Name", "Kind", "Location"},
        {"m0", "DSP multiplier", CUT_RPT_UTILITY::get_atom_location_name(m0, false, false)},
        {"m1", "DSP multiplier", RDB_UNASSIGNED},
        {"o0", "DSP output", RDB_UNASSIGNED},
    };
    EXPECT_EQ(detail, expected_detail);
}

} // namespace
