// The DLL, DQS and DQ summary tables (panels 24 to 26).
#include "rpt_panel_fixture.h"

#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_device.h"
#include "logicstore/logdb_database.h"
#include "netutil/cut_util.h"
#include "reportbase/rdb_texts.h"
#include "zen_test.h"

#include <memory>

namespace {

using namespace rpt_test;

using ROW = std::vector<std::string>;
using TABLE = std::unique_ptr<RDB_TABLE_OBJECT>;

constexpr int TVX_DLL = 181, GENERIC_DLL = 19, KRN_IO = 11;
constexpr ulong32 GID_A = 100, GID_B = 101;

class DLL_TABLE_TEST : public PANEL_TEST {
protected:
    void SetUp() override {
        PANEL_TEST::SetUp();
        build_device([](DEV_DEVICE_DATA& d) {
            add_gid(d, GID_A, 50, "DLL_X1_Y1");
            add_gid(d, GID_B, 50, "DLL_X9_Y9")->location[DEV_LOCATION_X] = 9;
            const char* names[] = {"x4", "x8", "x9", "x16", "x18", "x32", "x36"};
            for (int i = 0; i < 7; ++i)
                d.add_element(static_cast<DEV_ELEMENT_ENUM>(376 + i)).set_string_data(0, names[i]);
        });
        build_chip();
        ASSERT_TRUE(LOGDB_DATABASE::load_database());
    }

    static void log(int kind, const std::vector<std::string>& values) {
        LOGDB_DATABASE::get_database()->add_entry(kind, values);
    }

    // A DLL with every setting of the full header.
    CDB_ATOM_NODE* full_dll(const std::string& name, int phase, bool jitter, int offset_mode) {
        CDB_ATOM_NODE* d = atom(TVX_DLL, name);
        set_int(d, 118, 10000); // 100 MHz
        set_enum(d, 43, phase);
        set_bool(d, 91, jitter);
        set_enum(d, 30, 0);
        set_uint(d, 55, 12);
        set_enum(d, 31, 1);
        set_enum(d, 32, offset_mode);
        return d;
    }

    // A strobe of the DQS rows, driven by a DLL when one is given.
    CDB_ATOM_NODE* strobe(const std::string& name, CDB_ATOM_NODE* dll = nullptr) {
        CDB_ATOM_NODE* s = atom(KRN_IO, name);
        s->add_output_term(out(0), 0);
        CUT_UTIL::set_dqs(s, true);
        if (dll != nullptr)
            wire(dll, 0, s, 269);
        return s;
    }

    ROW dqs_row(CDB_ATOM_NODE* s) {
        ROW row;
        DEV_DEVICE* device = collector().get_dev_device();
        rpt_get_dqs_summary_row(s, device->get_die_info(), device->get_pad_info(), row);
        return row;
    }
};

const ROW s_dll_header = {"DLL",
                          "Location",
                          "Input Reference Clock Frequency",
                          "Phase Shift",
                          "Mode",
                          "Sample Clock Cycles Needed to Lock",
                          "Delay Control Out Mode",
                          "Delay Chain Length",
                          "Delay Buffer Mode",
                          "Offset Control Out Mode",
                          "Static Offset"};

TEST_F(DLL_TABLE_TEST, netlist_form_rows_follow_their_atoms_sorted_by_name) {
    CDB_ATOM_NODE* c = full_dll("c_dll", 2, false, 0);
    set_int(c, 123, -3);
    m_builder->set_location(c, GID_B);
    CDB_ATOM_NODE* a = full_dll("a_dll", 0, true, 1);
    m_builder->set_location(a, GID_A);
    full_dll("b_dll", 1, false, 0);            // unplaced, no static offset setting
    CDB_ATOM_NODE* d = atom(TVX_DLL, "d_dll"); // only the always-present cells
    (void)d;

    TABLE table(collector().collect_dll_summary_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_name(), RDB_DLL_SUMMARY_TABLE_NAME);
    EXPECT_EQ(texts_of(table.get()),
              (TABLE_TEXTS{s_dll_header,
                           {"top|a_dll", "DLL_X1_Y1", "100.00 MHz", "0", "Low Jitter", "1280", "Normal", "12",
                            "High", "Dynamic add/subtract", "Not Applicable"},
                           {"top|b_dll", "None", "100.00 MHz", "72", "Fast Lock", "256", "Normal", "12",
                            "High", "Static", ""},
                           {"top|c_dll", "DLL_X9_Y9", "100.00 MHz", "90", "Fast Lock", "256", "Normal", "12",
                            "High", "Static", "-3"},
                           {"top|d_dll", "None", "256"}}));
}

TEST_F(DLL_TABLE_TEST, offset_modes_other_than_static_keep_the_row_as_long_as_the_header) {
    for (int mode : {1, 2, 3})
        full_dll("dll" + std::to_string(mode), 0, false, mode);
    TABLE table(collector().collect_dll_summary_table());
    for (const ROW& row : texts_of(table.get()))
        EXPECT_EQ(row.size(), s_dll_header.size()) << row[0];
}

TEST_F(DLL_TABLE_TEST, illegal_phase_shift_and_unknown_dll_types_are_internal_errors) {
    full_dll("bad", 3, false, 0);
    EXPECT_INTERNAL_ERROR(collector().collect_dll_summary_table(), "Illegal DLL phase shift", "RPT");
}

TEST_F(DLL_TABLE_TEST, a_dll_of_an_unlisted_type_without_low_jitter_is_an_internal_error) {
    full_dll("first", 0, true, 0);
    atom(GENERIC_DLL, "generic");
    EXPECT_INTERNAL_ERROR(collector().collect_dll_summary_table(),
                          "atom->get_atom_type() == CDB_ATOM_TVX_DLL_ENUM || atom->get_atom_type() == "
                          "CDB_ATOM_KRN_DLL_ENUM || atom->get_atom_type() == CDB_ATOM_VELMORV_DLL_ENUM || "
                          "atom->get_atom_type() == CDB_ATOM_SUNDRAV_DLL_ENUM || atom->get_atom_type() == "
                          "CDB_ATOM_CALVEX_DLL_ENUM",
                          "RPT");
}

TEST_F(DLL_TABLE_TEST, logged_dlls_replace_the_netlist_form_in_log_order) {
    full_dll("netlist_dll", 0, false, 0);
    log(16, {"z_dll", "L1"});
    log(17, {"a strobe"});
    log(16, {"a_dll", "L2", "f"});
    TABLE table(collector().collect_dll_summary_table());
    const TABLE_TEXTS rows = texts_of(table.get());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 16u);
    EXPECT_EQ(rows[0][8], "Offset Control 0");
    EXPECT_EQ(rows[0][12], "Offset Control 1");
    EXPECT_EQ(rows[1], (ROW{"z_dll", "L1"}));
    EXPECT_EQ(rows[2], (ROW{"a_dll", "L2", "f"}));
}

TEST_F(DLL_TABLE_TEST, skipped_or_empty_summaries_are_null) {
    EXPECT_EQ(collector().collect_dll_summary_table(), nullptr) << "no DLL atom, no log entry";
    EXPECT_EQ(collector().collect_dq_summary_table(), nullptr) << "the DQ table has no netlist form";
    EXPECT_EQ(collector().collect_dqs_summary_table(), nullptr);
    full_dll("dll", 0, false, 0);
    strobe("dqs");
    log(16, {"x"});
    log(17, {"x"});
    log(18, {"x"});
    for (const char* name : {"rpt_skip_dll_summary", "rpt_skip_dqs_summary", "rpt_skip_dq_summary"}) {
        zen_test::SCOPED_SWITCH skip(name, "on");
        TABLE dll(collector().collect_dll_summary_table());
        TABLE dqs(collector().collect_dqs_summary_table());
        TABLE dq(collector().collect_dq_summary_table());
        EXPECT_EQ(name != std::string("rpt_skip_dll_summary"), dll != nullptr) << name;
        EXPECT_EQ(name != std::string("rpt_skip_dqs_summary"), dqs != nullptr) << name;
        EXPECT_EQ(name != std::string("rpt_skip_dq_summary"), dq != nullptr) << name;
    }
}

TEST_F(DLL_TABLE_TEST, dq_summary_is_the_logged_rows_under_thirteen_columns) {
    log(18, {"dq0", "DQ"});
    TABLE table(collector().collect_dq_summary_table());
    const TABLE_TEXTS rows = texts_of(table.get());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(table->get_name(), RDB_DQ_SUMMARY_TABLE_NAME);
    EXPECT_EQ(rows[0].size(), 13u);
    EXPECT_EQ(rows[0].back(), "DLL Offset Control");
    EXPECT_EQ(rows[1], (ROW{"dq0", "DQ"}));
}

TEST_F(DLL_TABLE_TEST, dqs_bus_width_names_its_group_element) {
    const std::pair<long32, std::string> cases[] = {{4, "x4"},   {8, "x8"},   {9, "x9"},   {16, "x16"},
                                                    {18, "x18"}, {32, "x32"}, {36, "x36"}, {12, RDB_UNKNOWN}};
    for (const auto& c : cases) {
        CDB_ATOM_NODE* s = strobe("dqs" + std::to_string(c.first));
        set_int(s, 182, c.first);
        const ROW row = dqs_row(s);
        ASSERT_GE(row.size(), 5u);
        EXPECT_EQ(row[4], c.second) << "width " << c.first;
    }
}

TEST_F(DLL_TABLE_TEST, dqs_phase_shift_from_taps_and_the_dll_chain_length) {
    struct CASE {
        int mode;
        bool with_dll;
        ulong32 length;
        ROW cells; // DLL, phase, taps
    } cases[] = {
        {2, true, 8, {"top|dll", "45.00 degrees", "1"}},     {4, true, 16, {"top|dll", "67.50 degrees", "3"}},
        {1, true, 8, {"top|dll", "0.00 degrees", "0"}},      {3, false, 0, {"None", "0.00 degrees", "2"}},
        {3, true, 0, {"top|dll", "0.00 degrees", "2"}}, // a chain of length 0
        {7, true, 8, {"top|dll", RDB_UNKNOWN, RDB_UNKNOWN}},
    };
    int n = 0;
    for (const CASE& c : cases) {
        CDB_ATOM_NODE* dll = nullptr;
        if (c.with_dll) {
            dll = m_builder->find_atom("dll") != nullptr ? m_builder->atom("dll") : atom(TVX_DLL, "dll");
            set_uint(dll, 55, c.length);
        }
        CDB_ATOM_NODE* s = strobe("dqs" + std::to_string(n++), dll);
        if (!c.with_dll)
            s->add_input_term(in(269), 0); // a DLL input that nothing drives
        set_enum(s, 13, c.mode);
        const ROW row = dqs_row(s);
        // Name, location, X, Y, the routed bus width, frequency, then the DLL block.
        ASSERT_EQ(row.size(), 9u) << "mode " << c.mode;
        EXPECT_EQ(ROW(row.begin() + 6, row.end()), c.cells) << "mode " << c.mode << " length " << c.length;
        EXPECT_EQ(row[4], RDB_UNKNOWN) << "no routing to follow";
        EXPECT_EQ(row[5], RDB_UNKNOWN) << "no frequency setting";
    }
}

TEST_F(DLL_TABLE_TEST, dqs_without_tap_mode_shows_its_degrees_or_static_shift) {
    CDB_ATOM_NODE* dll = atom(TVX_DLL, "dll");
    CDB_ATOM_NODE* with_dll = strobe("with_dll", dll);
    set_int(with_dll, 2, 90);
    CDB_ATOM_NODE* fixed = strobe("fixed");
    set_uint(fixed, 44, 3);
    CDB_ATOM_NODE* bare = strobe("bare");
    EXPECT_EQ(dqs_row(with_dll).back(), "90 degrees");
    EXPECT_EQ(dqs_row(fixed).back(), "3");
    EXPECT_EQ(dqs_row(bare).back(), RDB_UNKNOWN);
}

TEST_F(DLL_TABLE_TEST, dqs_tap_mode_without_a_dll_input_keeps_the_dll_column) {
    CDB_ATOM_NODE* s = strobe("dqs");
    set_enum(s, 13, 2);
    set_int(s, 1, 5000);
    TABLE table(collector().collect_dqs_summary_table());
    const TABLE_TEXTS rows = texts_of(table.get());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (ROW{"DQS", "Location", "X Location", "Y Location", "Input Frequency", "DLL",
                            "Phase Shift", "Delay Chain Taps"}));
    EXPECT_EQ(rows[1], (ROW{"top|dqs", "None", "None", "None", "200.00 MHz", "None", "0.00 degrees", "1"}));
}

TEST_F(DLL_TABLE_TEST, dqsn_names_only_a_connected_strobe_driver) {
    CDB_ATOM_NODE* partner = strobe("partner");
    CDB_ATOM_NODE* logic = atom(LCELL_COMB, "logic");
    CDB_ATOM_NODE* driven = strobe("driven");
    wire(partner, 0, driven, 75);
    CDB_ATOM_NODE* by_logic = strobe("by_logic");
    wire(logic, 0, by_logic, 75);
    CDB_ATOM_NODE* tied = strobe("tied");
    m_builder->tie_vcc(tied, in(75), 0);
    CDB_ATOM_NODE* open = strobe("open");
    open->add_input_term(in(75), 0);
    EXPECT_EQ(dqs_row(driven)[1], "top|partner");
    for (CDB_ATOM_NODE* s : {by_logic, tied, open})
        EXPECT_EQ(dqs_row(s)[1], RDB_NONE) << s->get_name();
}

TEST_F(DLL_TABLE_TEST, dqs_rows_come_only_from_strobe_types_and_switches_read_on_off) {
    CDB_ATOM_NODE* pin = atom(PIN, "pin_strobe"); // decides the header, gets no row
    set_bool(pin, 103, true);                     // a strobe as a project marks it
    set_bool(pin, 119, true);
    set_bool(pin, 126, true);
    CDB_ATOM_NODE* s = strobe("row_strobe");
    set_bool(s, 119, true);
    set_bool(s, 126, false);
    m_builder->set_location(s, GID_B);
    TABLE table(collector().collect_dqs_summary_table());
    EXPECT_EQ(
        texts_of(table.get()),
        (TABLE_TEXTS{{"DQS", "Location", "X Location", "Y Location", "Input Frequency", "Static Phase Shift",
                      "Offset Control", "Gated DQS"},
                     {"top|row_strobe", "DLL_X9_Y9", "9", "1", RDB_UNKNOWN, RDB_UNKNOWN, "On", "Off"}}));
}

TEST_F(DLL_TABLE_TEST, logged_strobes_replace_the_netlist_form) {
    strobe("netlist_dqs");
    log(17, {"logged_dqs", "DQS", "x8"});
    TABLE table(collector().collect_dqs_summary_table());
    const TABLE_TEXTS rows = texts_of(table.get());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 20u);
    EXPECT_EQ(rows[1], (ROW{"logged_dqs", "DQS", "x8"}));
}

} // namespace
