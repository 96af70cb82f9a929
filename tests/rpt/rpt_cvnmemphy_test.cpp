// The memory-PHY pin record and the memory-PHY interface summary (panel 73).
#include "rpt_cvnmemphy.h"
#include "rpt_pin_fixture.h"

#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "devicectl/dmgr_utility.h"
#include "hierbase/hdb_instance_name.h"
#include "reportbase/rdb_texts.h"
#include "timingmodel/dtm_node.h"
#include "zen_test.h"

#include <memory>

namespace {

using namespace rpt_pin_test;
using PD = CDB_ATOM_NETLIST_BUILDER::PIN_DIRECTION;
using ROW = std::vector<std::string>;

constexpr auto MEMPHY_FAMILY = static_cast<DEV_FAMILY_ENUM>(14);
constexpr int MEMPHY_DQS = 284, MEMPHY_DQ = 285, CLKBUF = 14;
constexpr auto VAR_DQ_GROUP = static_cast<ACF_VARIABLE_TYPE_ENUM>(842);
constexpr auto VAR_FREQUENCY = static_cast<ACF_VARIABLE_TYPE_ENUM>(313);
constexpr int STANDARD = 4, STRENGTH = 3, OCT = 2;

class CVNMEMPHY_TEST : public PIN_PANEL_TEST {
protected:
    void SetUp() override {
        PIN_PANEL_TEST::SetUp();
        DEV_DEVICE_DATA& d = device_data();
        // Pads 0 and 1 on the top side, pad 2 on the left side.
        d.m_pads[0].data.set_string_data(0, "PIN_A1");
        d.m_pads[1].data.set_string_data(0, "PIN_A2");
        d.m_pads[2].data.set_string_data(0, "PIN_A3");
        d.m_pads[0].data.set_bool_data(1, true);
        d.m_pads[1].data.set_bool_data(1, true);
        d.m_pads[2].data.set_bool_data(3, true);
        for (DEV_GID_RECORD& gid : d.m_gids)
            gid.location[DEV_LOCATION_Z] = 2;
        make_device();
    }

    // A memory-PHY pin: the pad with its required settings, and the memory-PHY atom it feeds.
    CDB_ATOM_NODE* memphy_pin(const std::string& name, int pad, bool strobe, PD direction, ulong32 chain0 = 3,
                              ulong32 chain1 = 3) {
        CDB_ATOM_NODE* p = pin(name, direction, pad);
        set_uint(p, 12, chain0);
        set_uint(p, 13, chain1);
        set_bool(p, 103, strobe);
        set_enum(p, 15, STANDARD);
        set_enum(p, 18, STRENGTH);
        if (direction != PD::PIN_INPUT) {
            CDB_ATOM_NODE* obuf = atom(OBUF, name + "_obuf");
            set_enum(obuf, 19, OCT);
            connect(obuf, 0, p, 0);
        }
        CDB_ATOM_NODE* m = atom(strobe ? MEMPHY_DQS : MEMPHY_DQ, "m_" + name);
        m->add_output_term(out(0), 0);
        connect(p, 0, m, 0);
        return m;
    }

    // The data pin's capture register, clocked by clk.
    void capture(CDB_ATOM_NODE* memphy_atom, CDB_ATOM_NODE* clk) {
        CDB_ATOM_NODE* pad = m_builder->atom(memphy_atom->get_name().substr(2));
        CDB_ATOM_NODE* ibuf = atom(IBUF, pad->get_name() + "_ibuf");
        connect(pad, 0, ibuf, 0);
        CDB_ATOM_NODE* reg = atom(LCELL_FF, pad->get_name() + "_reg");
        connect(ibuf, 114, reg, 0);
        connect(clk, 0, reg, 7);
    }

    static void group(CDB_ATOM_NODE* member, CDB_ATOM_NODE* strobe, int width) {
        hdb_make_instance_name(member->get_string_hpath())
            ->set_string_option(VAR_DQ_GROUP, strobe->get_string_hpath() + "=" + std::to_string(width));
    }

    RPT_CVNMEMPHY_PIN_DATA fill(CDB_ATOM_NODE* a) {
        collector(MEMPHY_FAMILY);
        RPT_CVNMEMPHY_PIN_DATA data;
        rpt_fill_cvnmemphy_pin_data(a, &data);
        return data;
    }
};

TEST_F(CVNMEMPHY_TEST, pin_record_of_a_placed_strobe_and_an_unplaced_data_pin) {
    CDB_ATOM_NODE* dqs = memphy_pin("dqs", 0, true, PD::PIN_BIDIR, 3, 5);
    set_bool(m_builder->atom("dqs"), 250, true);
    set_uint(m_builder->atom("dqs"), 143, 7);
    for (int model = 0; model < 2; ++model)
        DMGR_UTILITY::retrieve_dtm_root_node_for_model(model, -1)->set_delay(
            {103, 7, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 100 + model);
    CDB_ATOM_NODE* dq = memphy_pin("dq", -1, false, PD::PIN_INPUT);

    const RPT_CVNMEMPHY_PIN_DATA s = fill(dqs);
    EXPECT_EQ(s.m_name, "top|m_dqs");
    EXPECT_EQ(s.m_pad_name, "top|dqs");
    EXPECT_EQ(s.m_dq_type, RDB_VALUE_CVNMEMPHY_DQS_TYPE);
    EXPECT_EQ(s.m_delay_chain, "3, 5");
    EXPECT_EQ(s.m_dqs_delay, "100 ps, 101 ps");
    EXPECT_EQ(s.m_direction, RDB_BIDIR_PIN);
    EXPECT_EQ(s.m_pad_location, "PIN_A1");
    EXPECT_EQ((ROW{s.m_x, s.m_y, s.m_z}), (ROW{"0", "0", "2"}));
    EXPECT_EQ(s.m_io_side, RDB_VALUE_CVNMEMPHY_IO_SIDE_TOP);
    EXPECT_EQ(s.m_io_bank, "1");
    EXPECT_EQ(s.m_io_standard, "3.3-V LVTTL");
    EXPECT_EQ(s.m_current_strength, "8mA");
    EXPECT_EQ(s.m_oct, "Series 25 Ohm");
    EXPECT_EQ(s.m_clock_oterm, nullptr);

    const RPT_CVNMEMPHY_PIN_DATA d = fill(dq);
    EXPECT_EQ(d.m_dq_type, RDB_VALUE_CVNMEMPHY_DQ_TYPE);
    EXPECT_EQ(d.m_delay_chain, "3");
    EXPECT_EQ(d.m_direction, RDB_INPUT_PIN);
    EXPECT_EQ((ROW{d.m_pad_location, d.m_x, d.m_y, d.m_z, d.m_io_bank, d.m_io_side, d.m_oct, d.m_dqs_delay}),
              ROW(8, ""));
    EXPECT_EQ(d.m_clock_oterm, nullptr) << "no capture path";
    EXPECT_EQ(d.m_clock_name_id, 0u);
}

TEST_F(CVNMEMPHY_TEST, data_pin_capture_clock_through_an_optional_combinational_cell) {
    CDB_ATOM_NODE* clk = atom(CLKBUF, "clk");
    CDB_ATOM_NODE* direct = memphy_pin("direct", 1, false, PD::PIN_INPUT);
    capture(direct, clk);
    CDB_ATOM_NODE* via_comb = memphy_pin("via_comb", 2, false, PD::PIN_INPUT);
    CDB_ATOM_NODE* ibuf = atom(IBUF, "via_comb_ibuf");
    connect(m_builder->atom("via_comb"), 0, ibuf, 0);
    CDB_ATOM_NODE* comb = atom(LCELL_COMB, "comb");
    connect(ibuf, 114, comb, 0);
    CDB_ATOM_NODE* reg = atom(LCELL_FF, "reg2");
    connect(comb, 9, reg, 0);
    connect(clk, 0, reg, 7);
    CDB_ATOM_NODE* to_logic = memphy_pin("to_logic", 3, false, PD::PIN_INPUT);
    CDB_ATOM_NODE* ibuf3 = atom(IBUF, "to_logic_ibuf");
    connect(m_builder->atom("to_logic"), 0, ibuf3, 0);
    connect(ibuf3, 114, atom(LCELL_COMB, "sink"), 0);

    for (CDB_ATOM_NODE* a : {direct, via_comb}) {
        const RPT_CVNMEMPHY_PIN_DATA d = fill(a);
        ASSERT_NE(d.m_clock_oterm, nullptr) << a->get_name();
        EXPECT_EQ(d.m_clock_oterm->get_my_node(), clk);
        EXPECT_EQ(d.m_clock_name_id, clk->get_instance_name()->get_id());
    }
    EXPECT_EQ(fill(to_logic).m_clock_oterm, nullptr) << "the path ends at a cell that is no register";
}

TEST_F(CVNMEMPHY_TEST, missing_required_settings_are_internal_errors) {
    // A pad without settings behind a memory-PHY atom.
    CDB_ATOM_NODE* pad = pin("bare", PD::PIN_OUTPUT, 0);
    CDB_ATOM_NODE* m = atom(MEMPHY_DQ, "m_bare");
    connect(pad, 0, m, 0);
    collector(MEMPHY_FAMILY);
    RPT_CVNMEMPHY_PIN_DATA data;
    EXPECT_INTERNAL_ERROR(rpt_fill_cvnmemphy_pin_data(m, &data),
                          "cga_current_interface()->get_uint_data(io_pad, CGA_UINT_PAD_TO_CORE_DELAY_CHAIN0, "
                          "&delay_chain0_value)",
                          "RPT");
    EXPECT_INTERNAL_ERROR(rpt_fill_cvnmemphy_pin_data(nullptr, &data), "atom_node != NULL", "RPT");
    EXPECT_INTERNAL_ERROR(rpt_fill_cvnmemphy_pin_data(m, nullptr), "pin_data != NULL", "RPT");
}

TEST_F(CVNMEMPHY_TEST, summary_lists_clock_strobe_and_data_pins_with_their_indents) {
    CDB_ATOM_NODE* clk = atom(CLKBUF, "clk");
    m_builder->set_location(clk, PAD_GID + 3, IO_ELEMENT);
    CDB_ATOM_NODE* dqs = memphy_pin("dqs", 0, true, PD::PIN_BIDIR);
    CDB_ATOM_NODE* dq0 = memphy_pin("dq0", 1, false, PD::PIN_INPUT);
    CDB_ATOM_NODE* dq1 = memphy_pin("dq1", 2, false, PD::PIN_INPUT);
    memphy_pin("loose", -1, false, PD::PIN_INPUT); // no group assignment: not reported
    capture(dq0, clk);
    capture(dq1, clk);
    group(dq0, dqs, 8);
    group(dq1, dqs, 8);
    hdb_make_instance_name(dqs->get_string_hpath())->set_string_option(VAR_FREQUENCY, "=400 MHz");
    // Top and left pins: the mixed key 204 for every pin.
    DMGR_UTILITY::retrieve_dtm_root_node(false)->set_delay(
        {STANDARD, STRENGTH, 8, 204, 205, 0, 0, 0, 0, 0, 0, 0}, 500);
    collector(MEMPHY_FAMILY);
    m_objects.emplace_back(collector().collect_cvnmemphy_summary_table());
    const auto* table = dynamic_cast<const RDB_TABLE_OBJECT*>(m_objects.back().get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_name(), RDB_TABLE_CVNMEMPHY_SUMMARY);
    const ROWS rows = texts_of(table);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].size(), 17u);
    EXPECT_EQ(rows[1], (ROW{"top|clk", RDB_VALUE_CVNMEMPHY_CLOCK_TYPE, "", "", "9", "3", "2", "", "", "",
                            "2500 ps", "", "", "", "", "", ""}));
    EXPECT_EQ(rows[2][0], "     top|dqs");
    EXPECT_EQ(rows[3][0], "          top|dq0");
    EXPECT_EQ(rows[4][0], "          top|dq1");
    for (std::size_t r = 2; r < 5; ++r) {
        EXPECT_EQ(rows[r][7], "x8");
        EXPECT_EQ(rows[r][10], "2500 ps");
        EXPECT_EQ(rows[r][11], "2000 ps") << "500 MHz from the mixed-side key";
    }
    EXPECT_EQ(rows[2][8], RDB_VALUE_CVNMEMPHY_IO_SIDE_TOP);
    EXPECT_EQ(rows[4][8], RDB_VALUE_CVNMEMPHY_IO_SIDE_LEFT);
    for (const RDB_TABLE_ROW* row : *table)
        if (row != *table->begin()) {
            for (const RDB_TABLE_ELEMENT* e : *row)
                EXPECT_EQ(e->get_foreground(), 4u);
        }
}

TEST_F(CVNMEMPHY_TEST, an_interface_without_a_traced_clock_has_no_clock_row_and_indents_data_pins_once) {
    CDB_ATOM_NODE* dqs = memphy_pin("dqs", 0, true, PD::PIN_BIDIR);
    CDB_ATOM_NODE* dq = memphy_pin("dq", 1, false, PD::PIN_INPUT);
    group(dq, dqs, 4);
    DMGR_UTILITY::retrieve_dtm_root_node(false)->set_delay(
        {STANDARD, STRENGTH, 8, 47, 205, 0, 0, 0, 0, 0, 0, 0}, static_cast<long32>(0x80000001u));
    collector(MEMPHY_FAMILY);
    m_objects.emplace_back(collector().collect_cvnmemphy_summary_table());
    const ROWS rows = texts_of(m_objects.back().get());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][0], "top|dqs");
    EXPECT_EQ(rows[2][0], "     top|dq");
    EXPECT_EQ(rows[1][10], "") << "no frequency assignment";
    EXPECT_EQ(rows[1][11], "") << "the timing model has no value";
}

TEST_F(CVNMEMPHY_TEST, summary_needs_the_memory_phy_flag) {
    EXPECT_EQ(collector().collect_cvnmemphy_summary_table(), nullptr);
}

} // namespace
