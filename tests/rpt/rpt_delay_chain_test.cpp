// Delay chain summary (panel 80) and pad-to-core fan-out (panel 81).
#include "rpt_pin_fixture.h"

#include "rpt_pin_tables.h"

#include "atomnet/cdb_atom_pin_facts.h"
#include "netutil/cut_atom_util.h"
#include "reportbase/rdb_texts.h"
#include "timingmodel/dtm_node.h"

#include <map>

namespace {

using namespace rpt_pin_test;
using DIR = CDB_ATOM_NETLIST_BUILDER;
using TEXTS = std::vector<std::string>;

class DELAY_CHAIN_TEST : public PIN_PANEL_TEST {
protected:
    // A plain pin with a combinational output to `sink`.
    CDB_ATOM_NODE* pin_with_output(const std::string& name, DIR::PIN_DIRECTION direction, int pad = -1) {
        CDB_ATOM_NODE* node = pin(name, direction, pad);
        connect(node, 9, atom(LCELL_COMB, name + "_sink"), 0);
        return node;
    }
    const CDB_ATOM_OTERM* comb_out(const CDB_ATOM_NODE* atom) {
        return atom->get_output_term_by_type(DB_COMB_OUT, 0);
    }
};

TEST_F(DELAY_CHAIN_TEST, KindColumnsFollowTheDeviceFlags) {
    struct CASE {
        std::vector<int> flags;
        TEXTS header;
    };
    const std::vector<CASE> cases = {
        {{}, {}},
        {{28, 29, 34},
         {RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_PIN_TYPE, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_0,
          RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_1, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_INPUT_REG,
          RDB_TBLE_HDR_DELAY_CHAIN_TCO}},
        {{36, 35, 34, 33, 32, 31, 30, 29, 28},
         {RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_PIN_TYPE, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_0,
          RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_1, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_INPUT_REG,
          RDB_TBLE_HDR_DELAY_CHAIN_CORE_TO_OUTPUT_REG, RDB_TBLE_HDR_DELAY_CHAIN_CE_TO_OE_REG,
          RDB_TBLE_HDR_DELAY_CHAIN_CE_TO_OUTPUT_REG, RDB_TBLE_HDR_DELAY_CHAIN_CE_TO_INPUT_REG,
          RDB_TBLE_HDR_DELAY_CHAIN_TCO, RDB_TBLE_HDR_DELAY_CHAIN_TCOE,
          RDB_TBLE_HDR_DELAY_CHAIN_FALLINGEDGE_OE}},
    };
    for (const CASE& c : cases) {
        start_over();
        set_basic_flags(c.flags);
        make_device();
        pin_with_output("p", DIR::PIN_INPUT);
        const ROWS rows = panel(&RPT_COLLECTOR::collect_delay_chain_table);
        EXPECT_EQ(rows.at(0), c.header) << c.flags.size() << " flags";
        EXPECT_EQ(rows.size(), c.header.empty() ? 1u : 2u) << "a device without delay chains has no rows";
        for (const auto& row : rows)
            EXPECT_EQ(row.size(), c.header.size());
    }
}

TEST_F(DELAY_CHAIN_TEST, KindCellsShowTheChainSettingsOfTheKindsAPinUses) {
    set_basic_flags({28, 29, 34});
    make_device();
    CDB_ATOM_NODE* one = pin_with_output("one", DIR::PIN_INPUT);
    CUT_ATOM_IO_PIN_DATA& one_data = CUT_ATOM_IO::pin_data(one);
    one_data.delay_chain_kinds = {8, 5};
    one_data.one_pad_to_core_chain = true;
    cdb_atom_set_delay_chain(one, 8, comb_out(one), 0, 2);
    cdb_atom_set_delay_chain(one, 5, nullptr, 0, 1);
    CDB_ATOM_NODE* both = pin_with_output("both", DIR::PIN_BIDIR);
    CUT_ATOM_IO::pin_data(both).delay_chain_kinds = {8};
    cdb_atom_set_delay_chain(both, 8, comb_out(both), 0, 3);
    cdb_atom_set_delay_chain(both, 8, comb_out(both), 1, 4);
    pin("out", DIR::PIN_OUTPUT);
    CUT_ATOM_IO::pin_data(pin("class_2", DIR::PIN_INPUT)).pin_classes = 1u << 2;

    // Rows in netlist order; pins of class 2 are left out.
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_delay_chain_table),
              (ROWS{{RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_PIN_TYPE, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_0,
                     RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_1, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_INPUT_REG,
                     RDB_TBLE_HDR_DELAY_CHAIN_TCO},
                    {"one", RDB_INPUT_PIN, "SMALL", RDB_NONE, RDB_NONE, "ON"},
                    {"both", RDB_BIDIR_PIN, "MEDIUM", "Default", RDB_NONE, RDB_NONE},
                    {"out", RDB_OUTPUT_PIN, RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE}}));

    CUT_ATOM_IO::pin_data(pin("no_output", DIR::PIN_INPUT)).delay_chain_kinds = {8};
    EXPECT_INTERNAL_ERROR(collector().collect_delay_chain_table(), "oterm != 0", "RPT");
}

TEST_F(DELAY_CHAIN_TEST, SettingsFollowTheDeviceFlags) {
    struct CASE {
        std::vector<int> flags;
        DEV_FAMILY_ENUM internal;
        std::vector<int> settings;
    };
    const std::vector<int> every_flag = {28, 29, 119, 34, 35, 37, 38, 39,  80,  81,  82,  83,  84,  85,  86,
                                         87, 88, 89,  90, 91, 92, 93, 131, 132, 133, 134, 135, 136, 137, 138};
    const std::vector<CASE> cases = {
        {{28}, FAMILY, {12, 13}},
        {{28}, static_cast<DEV_FAMILY_ENUM>(40), {12}}, // no second pad-to-core chain in the capabilities
        {{29}, FAMILY, {15}},
        {{29, 119}, FAMILY, {294, 296}},
        {every_flag, FAMILY, {12,  13,  294, 296, 14,  16,  17,  18,  19,  144, 300,
                              145, 146, 147, 148, 149, 304, 150, 151, 152, 305, 153,
                              301, 298, 299, 303, 154, 155, 156, 302, 157, 158}},
    };
    for (const CASE& c : cases) {
        start_over();
        set_basic_flags(c.flags);
        make_device();
        std::vector<int> settings;
        collector(c.internal).get_device_delay_chain_settings(c.internal, settings);
        EXPECT_EQ(settings, c.settings) << c.flags.size() << " flags";
    }

    const std::map<int, std::string> titles = {{12, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_0},
                                               {158, RDB_TBLE_HDR_DELAY_CHAIN_T11_1},
                                               {298, RDB_TBLE_HDR_DELAY_CHAIN_T9_OE},
                                               {294, "Pad to Input Register (Rise)"}};
    for (const auto& [setting, title] : titles)
        EXPECT_EQ(rpt_get_delay_chain_setting_name(setting), title) << setting;
    EXPECT_EQ(rpt_get_delay_chain_kind_name(8), RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_0);
    EXPECT_EQ(rpt_get_delay_chain_kind_name(11), RDB_NONE);
    const TEXTS values = {"OFF", "ON", "SMALL", "MEDIUM", "Default", "Illegal", "Illegal"};
    for (int value = 0; value < 6; ++value)
        EXPECT_EQ(rpt_get_delay_value_string(value), values[value]);
    EXPECT_EQ(rpt_get_delay_value_string(-1), "Illegal");
}

TEST_F(DELAY_CHAIN_TEST, SettingCellsTakeTheirDelayFromTheTimingModel) {
    DEV_DATABASE_BUILDER().family(FAMILY)->traits.insert(135);
    set_basic_flags({51, 37, 38, 39});
    make_device();
    CDB_ATOM_NODE* placed = pin("placed", DIR::PIN_INPUT, 0);
    CDB_ATOM_NODE* unplaced = pin("unplaced", DIR::PIN_INPUT);
    for (CDB_ATOM_NODE* p : {placed, unplaced}) {
        CUT_ATOM_IO_PIN_DATA& data = CUT_ATOM_IO::pin_data(p);
        data.delay_chain_settings[17] = {2, "D2"};
        data.delay_chain_settings[18] = {0, "D0"};
    }
    CUT_ATOM_IO::set_delay_chain_dtm_enum(17, 830);
    CUT_ATOM_IO::set_delay_chain_dtm_enum(18, 900);
    DTM_NODE* root = DMGR_UTILITY::retrieve_dtm_root_node(false);
    ASSERT_NE(root, nullptr);
    root->set_delay({830, 397, 125}, 120);
    root->set_delay({900, 395, 8, 47}, 55);

    const TEXTS header = {RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_PIN_TYPE, RDB_TBLE_HDR_DELAY_CHAIN_DQS_LOCAL_CLOCK,
                          RDB_TBLE_HDR_DELAY_CHAIN_NDQS_LOCAL_CLOCK, RDB_TBLE_HDR_DELAY_CHAIN_DQSOUT};
    // Without a delay on its path (46 for this pin) the setting shows alone, with its trailing space.
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_delay_chain_table),
              (ROWS{header,
                    {"placed", RDB_INPUT_PIN, "(D2) 120 ps", "(D0) ", RDB_NONE},
                    {"unplaced", RDB_INPUT_PIN, "D2", "D0", RDB_NONE}}));
    CUT_ATOM_IO::pin_data(placed).alternate_delay_path = true;
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_delay_chain_table).at(1),
              (TEXTS{"placed", RDB_INPUT_PIN, "(D2) 120 ps", "(D0) 55 ps", RDB_NONE}));
    zen_test::SCOPED_SWITCH raw("delay_chain_summary_rpt_delay_setting", "on");
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_delay_chain_table).at(1),
              (TEXTS{"placed", RDB_INPUT_PIN, "D2", "D0", RDB_NONE}));
}

TEST_F(DELAY_CHAIN_TEST, DeviceWithKindsOnlyUnderSettingFlagGivesNoRows) {
    // Flag 30 offers a kind but no setting; under flag 51 the header and every row stay empty.
    set_basic_flags({51, 30});
    make_device();
    pin_with_output("p", DIR::PIN_INPUT);
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_delay_chain_table), (ROWS{{}}));
}

TEST_F(DELAY_CHAIN_TEST, FamiliesWithoutRowsAndLegacyFamilies) {
    set_basic_flags({28});
    make_device();
    CDB_ATOM_NODE* with_chain = pin("with_chain", DIR::PIN_INPUT);
    connect(with_chain, 3, atom(LCELL_COMB, "sink"), 0);
    cdb_atom_set_delay_chain(with_chain, 6, with_chain->get_output_term_by_type(DB_DATA_OUT, 0), 0, 2);
    cdb_atom_set_excluded_from_pin_reports(pin("excluded", DIR::PIN_INPUT), true);

    for (int internal : {34, 36, 38}) {
        m_collector.reset();
        std::unique_ptr<RDB_OBJECT> table(
            collector(static_cast<DEV_FAMILY_ENUM>(internal)).collect_delay_chain_table());
        EXPECT_EQ(texts_of(table.get()).size(), 1u) << internal;
    }
    // A family without new device support lists every pin; families 35 and 37 add the pad-to-input chain.
    m_collector.reset();
    std::unique_ptr<RDB_OBJECT> legacy(
        collector(static_cast<DEV_FAMILY_ENUM>(35)).collect_delay_chain_table());
    EXPECT_EQ(texts_of(legacy.get()),
              (ROWS{{RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_PIN_TYPE, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_INPUT_REG},
                    {"with_chain", RDB_INPUT_PIN, "SMALL"},
                    {"excluded", RDB_INPUT_PIN, "ON"}}));
    EXPECT_INTERNAL_ERROR(
        {
            std::vector<std::string> header;
            collector().add_delay_chain_summary_header(header, static_cast<DEV_FAMILY_ENUM>(35));
        },
        "have_dev_support", "RPT");
}

TEST_F(DELAY_CHAIN_TEST, PadToCoreFanOutListsTheDestinationsBehindTheChain) {
    make_device();
    CDB_ATOM_NODE* p = pin("p", DIR::PIN_INPUT);
    connect(p, 9, atom(LCELL_COMB, "a"), 0)->set_delay_chain(8, 0, 1);
    connect(p, 9, atom(LCELL_COMB, "b"), 0);
    connect(p, 9, atom(LCELL_COMB, "c"), 0)->set_delay_chain(8, 1, 3);
    connect(p, 9, atom(LCELL_COMB, "d"), 0)->set_delay_chain(8, 2, 1);
    pin_with_output("lonely", DIR::PIN_INPUT);
    pin("out", DIR::PIN_OUTPUT);
    CGA_SETTING_STORE::get().set_uint(p->get_id(), 12, 5);
    CGA_SETTING_STORE::get().set_uint(p->get_id(), 146, 7);
    CGA_SETTING_STORE::get().set_uint(p->get_id(), 147, 9);

    // The panel needs flag 53 and at least two pad-to-core chains.
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_pad_to_core_fanout_table), ROWS{});
    remake_device({53});
    CUT_ATOM_IO::set_max_pad_to_core_delay_chains(FAMILY, 1);
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_pad_to_core_fanout_table), ROWS{});
    CUT_ATOM_IO::set_max_pad_to_core_delay_chains(FAMILY, 2);

    const TEXTS header = {RDB_SOURCE_NAME_SLASH_FANOUT, RDB_PAD_TO_CORE_INDEX, RDB_SETTING};
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_pad_to_core_fanout_table), (ROWS{header,
                                                                             {"p", " ", " "},
                                                                             {"     - a", "0", "ON"},
                                                                             {"     - c", "1", "MEDIUM"},
                                                                             {"     - d", "2", "ON"},
                                                                             {"lonely", " ", " "}}));

    // Under flag 51 the cells are the pin's chain settings (the alternate pair under flag 114); a chain
    // beyond the second has no setting cell.
    remake_device({51, 114});
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_pad_to_core_fanout_table), (ROWS{header,
                                                                             {"p", " ", " "},
                                                                             {"     - a", "0", "7"},
                                                                             {"     - c", "1", "9"},
                                                                             {"     - d", "2"},
                                                                             {"lonely", " ", " "}}));
    EXPECT_EQ(rpt_get_pad_to_core_setting_id(0, false), 12);
    EXPECT_EQ(rpt_get_pad_to_core_setting_id(1, false), 13);
    EXPECT_EQ(rpt_get_pad_to_core_setting_id(2, true), -1);
}

} // namespace
