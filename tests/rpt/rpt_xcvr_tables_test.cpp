// The 28 nm transceiver property lists (panels 40, 41, 42) and the PLL and counter summary (panel 76) on
// small in-memory netlists.
#include "rpt_sample_fixture.h"
#include "rpt_xcvr_fixture.h"

#include "msgcore/msg_post.h"

#include <memory>

namespace rpt_test {
namespace {

using U = RPT_COLLECTOR_UTIL;

class XcvrTablesTest : public XCVR_TEST {
protected:
    using TABLE = std::unique_ptr<RDB_TABLE_OBJECT>;
    TABLE rx() { return TABLE(collector().collect_velmorv_cdr_rx_table()); }
    TABLE tx() { return TABLE(collector().collect_velmorv_cdr_tx_table()); }
    TABLE plls() { return TABLE(collector().collect_velmorv_gxb_cmu_pll_table()); }
    TABLE summary() { return TABLE(collector().collect_pll_and_counter_summary_table()); }

    // The values of every row with that label, in order.
    static std::vector<std::string> values_of(const RDB_TABLE_OBJECT* table, const std::string& label) {
        std::vector<std::string> values;
        for (const auto& row : texts_of(table))
            if (row.size() == 2 && row[0] == label)
                values.push_back(row[1]);
        return values;
    }
};

TEST_F(XcvrTablesTest, EmptyNetlistGivesHeaderOnlyTables) {
    atom(LCELL_COMB, "logic");
    EXPECT_EQ(texts_of(rx().get()), (TABLE_TEXTS{{"Name", ""}}));
    EXPECT_EQ(texts_of(tx().get()), (TABLE_TEXTS{{"Name", ""}}));
    EXPECT_EQ(texts_of(plls().get()), (TABLE_TEXTS{{"Name", ""}}));
    EXPECT_EQ(texts_of(summary().get()), (TABLE_TEXTS{{"", ""}}));
    EXPECT_EQ(rx()->get_name(), "Transceiver Receiver Channel");
    EXPECT_EQ(tx()->get_name(), "Transceiver Transmitter Channel");
    EXPECT_EQ(plls()->get_name(), "Transceiver CMU PLL");
    EXPECT_EQ(summary()->get_name(), "PLL and Counter Summary");
}

// The sample (Sundra V: the 28 nm tables are asked for) has none of these atoms: the dispatch drops the
// header-only tables and files nothing.
class XcvrSampleTest : public SAMPLE_PROJECT_TEST {};
TEST_F(XcvrSampleTest, SampleFilesNoTransceiverPanels) {
    RPT_MANAGER manager(m_project->get_facade());
    for (int panel : {40, 41, 42, 76})
        EXPECT_EQ(manager.collect_report_panel(static_cast<RPT_COLLECTOR_PANEL_ENUM>(panel), true), nullptr)
            << panel;
}

TEST_F(XcvrTablesTest, StandardReceiverChannelListsItsSectionsInOrder) {
    RX_CHANNEL c = rx_channel("ch0", RX_8G_PCS);
    fill_defaults();
    set_enum(c.pcs, CGA_ENUM_HD_PCS8G_DIGI_RX_HIP_MODE, 1);
    const TABLE table = rx();
    const std::vector<std::string> expected = {
        "Name",
        "ch0_pin",
        "    -- Receiver Channel Location",
        "    -- Receiver Deserializer",
        "        -- Name",
        "        -- Receiver Deserializer Location",
        "        -- Mode",
        "        -- Data Rate",
        "        -- Auto Negotiation",
        "        -- Enable Bit Slip",
        "        -- Signal Detect Clock Enable",
        "    -- Receiver Buffer",
        "        -- Name",
        "        -- Receiver Buffer Location",
        "        -- DC Gain",
        "        -- AC Gain",
        "        -- Termination",
        "        -- Equalization Bandwidth Selection",
        "        -- Serial Loopback",
        "        -- VCCELA Supply Voltage",
        "    -- Receiver Interface",
        "        -- Receiver Data Source",
        "    -- HSSI Common PCS PMA Interface PPM Detector",
        "        -- Name",
        "        -- HSSI Common PCS PMA Interface Location",
        "        -- PPM Threshold (+/-) for freqlock (ppmsel)",
        "        -- Enable early detection of PPM violation after lock (ppm_deassert_early)",
        "        -- Automatic Speed Negotiation (auto_speed_ena)",
        "        -- PPM Counter Limit (ppm_gen1_2_cnt)",
        "        -- PPM Detector Start cycle after eidle exit (ppm_post_eidle)",
        "    -- Receiver Standard PCS",
        "        -- Name",
        "        -- Receiver Standard PCS Location",
        "        -- Protocol",
        "        -- Hip Mode",
        "        -- PCS Low Latency Configuration",
        "        -- Word Aligner Mode",
        "        -- Run Length Check",
        "        -- Rate Match Mode",
        "        -- 8b10b Decoder",
        "        -- Byte Deserializer",
        "        -- Byte Order Block Mode",
        "        -- Phase Compensation FIFO Mode",
        "    -- Receiver PLL",
        "        -- Name",
        "        -- PLL Location",
        "        -- PLL Type",
        "        -- PLL Bandwidth Type",
        "        -- Reference Clock Frequency",
        "        -- Output Clock Frequency",
        "        -- L Counter PD Clock Disable",
        "        -- M Counter",
        "        -- PCIE Frequency Control",
        "        -- PD L Counter",
        "        -- PFD L Counter",
        "        -- Powerdown",
        "        -- Reference Clock Divider",
        "        -- Reverse Serial Loopback",
        "        -- Reference Clock Selection",
        ""};
    EXPECT_EQ(labels_of(table.get()), expected);
    EXPECT_EQ(cells_of(table.get(), "        -- Data Rate"), std::vector<std::string>{"6.25 Gbps"});
    EXPECT_EQ(values_of(table.get(), "        -- Name"),
              (std::vector<std::string>{"ch0_deser", "ch0_buf", "ch0_ppm", "ch0_pcs", "ch0_cdr"}));
    EXPECT_EQ(cells_of(table.get(), "        -- Termination"), std::vector<std::string>{"100 Ohms"});
    EXPECT_EQ(cells_of(table.get(), "        -- PLL Type"), std::vector<std::string>{"CDR PLL"});
    EXPECT_EQ(cells_of(table.get(), "        -- Reference Clock Selection"),
              std::vector<std::string>{"refclk_dig"});
    EXPECT_EQ(texts_of(table.get()).back(), (std::vector<std::string>{"", ""}));
}

TEST_F(XcvrTablesTest, GenThreeChannelShowsItsDataRateAsGenThree) {
    RX_CHANNEL gen3 = rx_channel("g3", RX_8G_PCS, false, false);
    RX_CHANNEL teng = rx_channel("tg", RX_10G_PCS, false, false);
    fill_defaults();
    set_enum(gen3.pcs, CGA_ENUM_HD_PCS8G_DIGI_RX_PROT_MODE, 10);
    // A 10G PCS never runs Gen 3, whatever its protocol's number.
    set_enum(teng.pcs, CGA_ENUM_HD_PCS10G_RX_CHNL_PROT_MODE, 1);
    const TABLE table = rx();
    EXPECT_EQ(values_of(table.get(), "        -- Data Rate"),
              (std::vector<std::string>{"Gen 3 ...", "6.25 Gbps"}));
    // "dis_hip" and "dis_deskew" drop their rows; the 10G section has its own rows; no PPM or select rows.
    EXPECT_FALSE(has_label(table.get(), "        -- Hip Mode"));
    EXPECT_FALSE(has_label(table.get(), "        -- Deskew Mode"));
    EXPECT_TRUE(has_label(table.get(), "    -- Receiver 10G PCS"));
    EXPECT_EQ(cells_of(table.get(), "        -- Receiver 10G PCS Location").size(), 1u);
    EXPECT_FALSE(has_label(table.get(), "    -- HSSI Common PCS PMA Interface PPM Detector"));
    EXPECT_FALSE(has_label(table.get(), "        -- Reference Clock Selection"));
    EXPECT_EQ(values_of(table.get(), "    -- Receiver Interface").size(), 2u);
}

TEST_F(XcvrTablesTest, ReceiverChannelWithoutBufferStartsWithItsDeserializer) {
    CDB_ATOM_NODE* deser = atom(RX_DESER, "lone");
    fill_defaults();
    const TABLE table = rx();
    EXPECT_EQ(labels_of(table.get()),
              (std::vector<std::string>{"Name", "    -- Receiver Deserializer", "        -- Name",
                                        "        -- Receiver Deserializer Location", "        -- Mode",
                                        "        -- Auto Negotiation", "        -- Enable Bit Slip",
                                        "        -- Signal Detect Clock Enable", "    -- Receiver Interface",
                                        "        -- Receiver Data Source", ""}));
    // A signal-detect clock that cannot be read stops with the call.
    CGA_SETTING_STORE::get().erase(deser->get_id(), CGA_KIND_BOOL, CGA_BOOL_SDCLK_ENABLE);
    EXPECT_INTERNAL_ERROR(rx(), "RPT_COLLECTOR_UTIL::get_bool_setting(rx_pma, CGA_BOOL_SDCLK_ENABLE, &text)",
                          "RPT");
}

// The channel's first row names its pin: the pin behind an I/O buffer between pin and channel buffer, never
// the I/O buffer itself; a buffer fed by an atom that is neither has no pin rows.
TEST_F(XcvrTablesTest, ChannelPinBehindAnIoBufferIsNamedNotTheBuffer) {
    constexpr int IBUF = 6, OBUF = 7;
    // A receiver channel behind "rx_p~ibuf", a transmitter channel before "tx_p~obuf", and a receiver
    // buffer fed by logic.
    const auto rx_channel_from = [&](CDB_ATOM_NODE* source, int port, const std::string& n) {
        CDB_ATOM_NODE* buffer = atom(RX_BUF, n + "_buf");
        CDB_ATOM_NODE* pll = atom(CDR_PLL, n + "_cdr");
        wire(source, port, buffer, 6310);
        wire(buffer, 7348, pll, 2895);
        wire(pll, 6852, atom(RX_DESER, n + "_deser"), 6741);
    };
    CDB_ATOM_NODE* ibuf = atom(IBUF, "rx_p~ibuf");
    wire(atom(PIN, "rx_p"), 116, ibuf, 10);
    rx_channel_from(ibuf, 5, "rx");
    rx_channel_from(atom(LCELL_COMB, "logic"), 0, "lone");
    CDB_ATOM_NODE* tx_buf = atom(TX_BUF, "tx_buf");
    CDB_ATOM_NODE* obuf = atom(OBUF, "tx_p~obuf");
    wire(atom(TX_SER, "tx_ser"), 7348, tx_buf, 6310);
    wire(tx_buf, 7348, obuf, 1);
    wire(obuf, 117, atom(PIN, "tx_p"), 19);
    fill_defaults();
    const TABLE rx_table = rx();
    const TABLE tx_table = tx();
    EXPECT_EQ(texts_of(rx_table.get())[1], (std::vector<std::string>{"rx_p", ""}));
    EXPECT_EQ(texts_of(tx_table.get())[1], (std::vector<std::string>{"tx_p", ""}));
    EXPECT_EQ(values_of(rx_table.get(), "    -- Receiver Channel Location").size(), 1u);
    for (const TABLE* table : {&rx_table, &tx_table})
        for (const auto& row : texts_of(table->get()))
            EXPECT_EQ(row[0].find('~'), std::string::npos) << row[0];
}

TEST_F(XcvrTablesTest, SecondKindReceiverChannelShowsItsFixedTerminationOnly) {
    CDB_ATOM_NODE* pin = atom(PIN, "att_pin");
    CDB_ATOM_NODE* buffer = atom(ATT_RX_BUF, "att_buf");
    CDB_ATOM_NODE* pll = atom(ATT_CDR, "att_cdr");
    CDB_ATOM_NODE* deser = atom(ATT_RX_DESER, "att_deser");
    wire(pin, 3, buffer, 9111);
    wire(buffer, 9870, pll, 2895);
    wire(pll, 9841, deser, 9074);
    fill_defaults();
    const TABLE table = rx();
    EXPECT_EQ(labels_of(table.get()), (std::vector<std::string>{"Name",
                                                                "att_pin",
                                                                "    -- Receiver Channel Location",
                                                                "    -- Receiver Deserializer",
                                                                "        -- Name",
                                                                "        -- Receiver Deserializer Location",
                                                                "        -- Data Rate",
                                                                "    -- Receiver Buffer",
                                                                "        -- Name",
                                                                "        -- Receiver Buffer Location",
                                                                "        -- Termination",
                                                                "    -- Receiver PLL",
                                                                "        -- Name",
                                                                "        -- PLL Location",
                                                                "        -- PLL Type",
                                                                "        -- PLL Bandwidth Type",
                                                                "        -- Reference Clock Frequency",
                                                                "        -- Output Clock Frequency",
                                                                "        -- M Counter",
                                                                "        -- PD L Counter",
                                                                "        -- PFD L Counter",
                                                                "        -- Reference Clock Divider",
                                                                "        -- Reverse Serial Loopback",
                                                                ""}));
    EXPECT_EQ(cells_of(table.get(), "        -- Termination"), std::vector<std::string>{"100 Ohms"});
    // The ATT PLL's bandwidth is not one of the bandwidth kinds.
    EXPECT_EQ(cells_of(table.get(), "        -- PLL Bandwidth Type"), std::vector<std::string>{"N/A"});
}

// ---- panel 41 ----

class XcvrTxTest : public XcvrTablesTest {
protected:
    struct TX_CHANNEL {
        CDB_ATOM_NODE *pin, *buffer, *ser, *cgb, *pcs;
    };
    // pin <- buffer <- serializer <- (CGB, PCS-PMA interface <- PCS).
    TX_CHANNEL tx_channel(const std::string& n, int pcs_type) {
        TX_CHANNEL c{atom(PIN, n + "_pin"), atom(TX_BUF, n + "_buf"), atom(TX_SER, n + "_ser"),
                     atom(TX_CGB, n + "_cgb"), nullptr};
        wire(c.ser, 7348, c.buffer, 6310);
        wire(c.buffer, 7348, c.pin, 19);
        wire(c.cgb, 4191, c.ser, 3075);
        if (pcs_type != 0) {
            CDB_ATOM_NODE* interface = atom(TX_PCS_PMA, n + "_if");
            c.pcs = atom(pcs_type, n + "_pcs");
            wire(interface, 7797, c.ser, 6310);
            if (pcs_type == TX_8G_PCS)
                wire(c.pcs, 7348, interface, 6800);
            else
                wire(c.pcs, 9567, interface, 9142);
        }
        return c;
    }
};

TEST_F(XcvrTxTest, BondedChannelListsThePllsOfItsMasterAndNeighboursInFindingOrder) {
    TX_CHANNEL master = tx_channel("m", TX_8G_PCS);
    TX_CHANNEL slave = tx_channel("s", 0);
    CDB_ATOM_NODE* neighbour = atom(TX_CGB, "n_cgb");
    CDB_ATOM_NODE* cmu = atom(CDR_PLL, "cmu");
    CDB_ATOM_NODE* atx = atom(LC_PLL, "atx");
    CDB_ATOM_NODE* fpll = atom(HSSI_FPLL, "fpll");
    // The master takes the CMU PLL and the ATX PLL; its x6-up neighbour the ATX PLL again and the fPLL.
    wire(cmu, 6853, master.cgb, 6758);
    wire(atx, 9972, master.cgb, 9131);
    wire(atx, 9972, neighbour, 9132);
    wire(fpll, 7878, neighbour, 6760);
    wire(neighbour, 7738, master.cgb, 6771);
    // The slave's divider is bonded to the master over xN down.
    wire(master.cgb, 7738, slave.cgb, 6772);
    wire(master.cgb, 7737, atom(LCELL_FF, "m_local"), 7);
    fill_defaults();
    std::vector<CDB_ATOM_NODE*> found;
    rpt_collect_tx_plls(slave.ser, found);
    // The slave's master is its xN source: the master's own PLLs, then the neighbour's.
    EXPECT_EQ(found, (std::vector<CDB_ATOM_NODE*>{cmu, atx, atx, fpll}));
    const TABLE table = tx();
    EXPECT_EQ(values_of(table.get(), "        -- PLL Type"),
              (std::vector<std::string>{"CMU PLL", "LC PLL", "LC PLL", "fPLL", "CMU PLL", "LC PLL", "LC PLL",
                                        "fPLL"}));
    EXPECT_EQ(values_of(table.get(), "        -- Name"),
              (std::vector<std::string>{"m_ser", "m_buf", "m_pcs", "cmu", "atx", "atx", "fpll", "s_ser",
                                        "s_buf", "cmu", "atx", "atx", "fpll"}));
    // The master's divider feeds one channel over xN down; the slave names its central divider.
    EXPECT_EQ(cells_of(table.get(), "                -- Number of channels fed via xN down network"),
              std::vector<std::string>{"1"});
    EXPECT_EQ(values_of(table.get(), "                -- Central Clock Divider"),
              (std::vector<std::string>{"Self", "m_cgb"}));
    EXPECT_EQ(values_of(table.get(), "            -- Clock Divider Type"),
              (std::vector<std::string>{"Master/Slave", "Reserved"}));
}

// A PLL entry that is none of CDR, LC or transceiver fractional PLL reads "N/A" as its type.
TEST_F(XcvrTxTest, PllEntryOfAnotherKindShowsNotApplicableAsItsType) {
    TX_CHANNEL c = tx_channel("c", 0);
    wire(atom(FPLL, "core_fpll"), 3, c.cgb, 6760);
    fill_defaults();
    const TABLE table = tx();
    EXPECT_EQ(values_of(table.get(), "        -- PLL Type"), std::vector<std::string>{"N/A"});
}

TEST_F(XcvrTxTest, ClockDividerTypeHasFiveOutcomes) {
    struct CASE {
        const char* name;
        bool bonding_output, local_output, bonded_input;
        const char* text;
    } cases[] = {{"master_slave", true, true, false, "Master/Slave"},
                 {"master", true, false, false, "Master"},
                 {"slave", false, true, true, "Slave"},
                 {"local", false, true, false, "Local"},
                 {"reserved", false, false, false, "Reserved"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        CDB_ATOM_NODE* cgb = atom(TX_CGB, c.name);
        if (c.bonding_output)
            wire(cgb, 7738, atom(TX_CGB, std::string(c.name) + "_other"), 6770);
        if (c.local_output)
            wire(cgb, 7737, atom(LCELL_FF, std::string(c.name) + "_ff"), 7);
        if (c.bonded_input)
            wire(atom(TX_CGB, std::string(c.name) + "_master"), 7738, cgb, 6773);
        std::string text;
        rpt_get_clock_divider_type_text(cgb, text);
        EXPECT_EQ(text, c.text);
    }
    std::string text;
    EXPECT_INTERNAL_ERROR(rpt_get_clock_divider_type_text(nullptr, text), "cgb_atom != NULL", "RPT");
    EXPECT_INTERNAL_ERROR(rpt_get_central_clock_divider_text(nullptr, text), "cgb_atom != NULL", "RPT");
    // An unbonded divider has no central divider.
    EXPECT_FALSE(rpt_get_central_clock_divider_text(atom(TX_CGB, "alone"), text));
    EXPECT_EQ(text, "");
}

TEST_F(XcvrTxTest, TenGigabitChannelEndsItsPcsAtAnEnabledScramblerBypass) {
    TX_CHANNEL bypassed = tx_channel("b", TX_10G_PCS);
    TX_CHANNEL scrambled = tx_channel("s", TX_10G_PCS);
    fill_defaults();
    set_enum(bypassed.pcs, CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_BYPASS, 1);
    const TABLE table = tx();
    EXPECT_EQ(values_of(table.get(), "        -- Scrm Bbypass Mode"),
              (std::vector<std::string>{"scrm_bypass_en", "scrm_bypass_dis"}));
    EXPECT_EQ(values_of(table.get(), "        -- Scrm Seed Mode").size(), 1u);
    EXPECT_EQ(values_of(table.get(), "        -- Scrm Mode").size(), 1u);
    (void)scrambled;
}

TEST_F(XcvrTxTest, GenThreeAndMissingBufferAndSecondKindChannels) {
    TX_CHANNEL gen3 = tx_channel("g", TX_8G_PCS);
    CDB_ATOM_NODE* lone = atom(TX_SER, "lone_ser");
    CDB_ATOM_NODE* att = atom(ATT_TX_SER, "att_ser");
    CDB_ATOM_NODE* att_buf = atom(ATT_TX_BUF, "att_buf");
    wire(att, 8867, att_buf, 7978);
    wire(att_buf, 9878, atom(PIN, "att_pin"), 19);
    CDB_ATOM_NODE* external = atom(ATT_TX_SER, "ext_ser");
    CDB_ATOM_NODE* atx = atom(LC_PLL, "atx");
    wire(atx, 9973, att, 7910);
    fill_defaults();
    set_enum(gen3.pcs, CGA_ENUM_HD_PCS8G_DIGI_TX_PROT_MODE, 10);
    const TABLE table = tx();
    const auto labels = labels_of(table.get());
    // Gen 3: the channel's own data rate row right before its divider section, which keeps its own.
    const auto gen3_row = std::find(labels.begin(), labels.end(), "        -- Data Rate");
    ASSERT_NE(gen3_row, labels.end());
    EXPECT_EQ(*(gen3_row + 1), "    -- Clock Divider");
    EXPECT_EQ(values_of(table.get(), "        -- Data Rate").front(), "Gen 3 ...");
    EXPECT_EQ(values_of(table.get(), "            -- Data Rate"), std::vector<std::string>{"0.00 Gbps"});
    // The serializer without a buffer or divider: serializer and PMA interface, no pin or buffer.
    EXPECT_EQ(values_of(table.get(), "    -- Transmitter Channel Location").size(), 2u);
    EXPECT_EQ(values_of(table.get(), "    -- Transmitter PMA Interface").size(), 2u);
    // The second kinds: a fixed termination, an ATX PLL or an external one.
    EXPECT_EQ(values_of(table.get(), "        -- PLL Type"),
              (std::vector<std::string>{"ATX PLL", "External PLL"}));
    EXPECT_EQ(values_of(table.get(), "        -- Termination").back(), "100 Ohms");
    (void)lone;
    (void)external;
}

// ---- panel 42 ----

TEST_F(XcvrTablesTest, PllTableListsTransmitPllsWithTheirDividers) {
    CDB_ATOM_NODE* rx_only = atom(CDR_PLL, "rx_cdr");
    CDB_ATOM_NODE* cmu = atom(CDR_PLL, "cmu");
    atom(LC_PLL, "atx");
    CDB_ATOM_NODE* cgb = atom(TX_CGB, "cgb");
    wire(cmu, 6853, cgb, 6756);
    wire(cmu, 6853, cgb, 6757);
    CDB_ATOM_NODE* select = atom(CDR_REFCLK_SELECT, "sel");
    wire(select, 4510, cmu, 3154);
    fill_defaults();
    set_bool(cmu, CGA_BOOL_CGB_CLK_ENABLE, true);
    const TABLE table = plls();
    EXPECT_EQ(labels_of(table.get()),
              (std::vector<std::string>{"Name",
                                        "cmu",
                                        "    -- PLL Type",
                                        "    -- PLL Location",
                                        "    -- PLL Bandwidth",
                                        "    -- Reference Clock Frequency",
                                        "    -- Reference Clock Sourced by",
                                        "    -- Output Clock Frequency",
                                        "    -- L counter PD Clock Disable",
                                        "    -- M Counter",
                                        "    -- PCIE Frequency Control",
                                        "    -- PD L Counter",
                                        "    -- PFD L Counter",
                                        "    -- PFD Feedback Source",
                                        "    -- Powerdown",
                                        "    -- Reference Clock Divider",
                                        "    -- Reverse Serial Loopback",
                                        "    -- Reference Clock Select Source",
                                        "    -- Clock Divider",
                                        "        -- cgb",
                                        "            -- Location",
                                        "            -- Clock Divider Type",
                                        "            -- Auto Negotiation",
                                        "            -- Mode",
                                        "            -- x1 Clock Source",
                                        "            -- x1 Div M Selection",
                                        "            -- xN Clock Source",
                                        "            -- Data Rate",
                                        "        -- cgb",
                                        "            -- Location",
                                        "            -- Clock Divider Type",
                                        "            -- Auto Negotiation",
                                        "            -- Mode",
                                        "            -- x1 Clock Source",
                                        "            -- x1 Div M Selection",
                                        "            -- xN Clock Source",
                                        "            -- Data Rate",
                                        "",
                                        "atx",
                                        "    -- PLL Type",
                                        "    -- PLL Location",
                                        "    -- PLL Bandwidth",
                                        "    -- Reference Clock Frequency",
                                        "    -- Reference Clock Sourced by",
                                        "    -- Output Clock Frequency",
                                        "    -- L Counter",
                                        "    -- Voltage Controlled Oscillator (VCO) Select ion",
                                        "    -- M Counter",
                                        "    -- Reference Clock Divider",
                                        "    -- Reference Clock Selection",
                                        ""}));
    EXPECT_EQ(values_of(table.get(), "    -- PLL Type"), (std::vector<std::string>{"CMU PLL", "ATX PLL"}));
    EXPECT_EQ(values_of(table.get(), "    -- PLL Bandwidth"), (std::vector<std::string>{"AUTO", "AUTO"}));
    (void)rx_only;
    // A CDR PLL whose transmitter clock enable cannot be read stops with the call.
    CGA_SETTING_STORE::get().erase(rx_only->get_id(), CGA_KIND_BOOL, CGA_BOOL_CGB_CLK_ENABLE);
    EXPECT_INTERNAL_ERROR(
        plls(), "cga_current_interface()->get_bool_data(tx_pll, CGA_BOOL_CGB_CLK_ENABLE, &use_as_txpll)",
        "RPT");
}

TEST_F(XcvrTablesTest, ClockDividerSectionRefusesWhatIsNoDivider) {
    TABLE table(collector().create_table_object("t"));
    EXPECT_INTERNAL_ERROR(rpt_add_clock_divider_rows(table.get(), {nullptr}), "cgb_atom != NULL", "RPT");
    EXPECT_INTERNAL_ERROR(rpt_add_clock_divider_rows(table.get(), {atom(RX_BUF, "buf")}),
                          "cgb_atom->is_hssi_pma_tx_cgb()", "RPT");
}

// ---- panel 76 ----

class XcvrSummaryTest : public XcvrTablesTest {
protected:
    // A fractional PLL with a reference-clock select and two counters; counter 0 is fed at both inputs.
    void build() {
        m_fpll = atom(FPLL, "fpll");
        m_select = atom(PLL_REFCLK_SELECT, "sel");
        m_c0 = atom(COUNTER, "c0");
        m_c1 = atom(COUNTER, "c1");
        wire(m_select, 4510, m_fpll, 3259);
        wire(m_fpll, 4347, m_c0, 6958);
        wire(m_fpll, 4347, m_c1, 6958);
        wire(m_fpll, 4347, m_c0, 6959);
        wire(atom(PIN, "clk"), 3, m_select, 3298, 1);
        m_bare = atom(FPLL, "bare");
        fill_defaults();
        set_time(m_fpll, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, "100 MHz");
    }
    CDB_ATOM_NODE *m_fpll = nullptr, *m_select = nullptr, *m_c0 = nullptr, *m_c1 = nullptr, *m_bare = nullptr;
};

TEST_F(XcvrSummaryTest, SummaryListsEachPllWithItsSelectAndCounters) {
    build();
    const TABLE table = summary();
    const auto labels = labels_of(table.get());
    const std::vector<std::string> head = {"",
                                           "fpll",
                                           "    -- PLL Type",
                                           "    -- PLL Location",
                                           "    -- PLL Feedback clock type",
                                           "    -- PLL Bandwidth",
                                           "    -- Reference Clock Frequency",
                                           "    -- Reference Clock Sourced by",
                                           "    -- PLL VCO Frequency",
                                           "    -- PLL Operation Mode",
                                           "    -- PLL Freq Min Lock",
                                           "    -- PLL Freq Max Lock",
                                           "    -- PLL Enable",
                                           "    -- PLL Fractional Division",
                                           "    -- M Counter",
                                           "    -- N Counter",
                                           "    -- PLL Refclk Select",
                                           "            -- PLL Refclk Select Location",
                                           "            -- PLL Reference Clock Input 0 source",
                                           "            -- PLL Reference Clock Input 1 source",
                                           "            -- ADJPLLIN source",
                                           "            -- CORECLKIN source",
                                           "            -- IQTXRXCLKIN source",
                                           "            -- PLLIQCLKIN source",
                                           "            -- RXIQCLKIN source",
                                           "            -- CLKIN(0) source",
                                           "            -- CLKIN(1) source",
                                           "            -- CLKIN(2) source",
                                           "            -- CLKIN(3) source",
                                           "    -- PLL Output Counter",
                                           "        -- c0"};
    ASSERT_GE(labels.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + head.size()), head);
    // Counter 0 is fed at 6958 and 6959: listed twice, after counter 1 found at 6958.
    std::vector<std::string> counters;
    for (const auto& label : labels)
        if (label.rfind("        -- c", 0) == 0)
            counters.push_back(label);
    EXPECT_EQ(counters, (std::vector<std::string>{"        -- c0", "        -- c1", "        -- c0"}));
    // Unconnected select inputs read "N/A"; the clock pin drives CLKIN(1).
    EXPECT_EQ(cells_of(table.get(), "            -- CLKIN(0) source"), std::vector<std::string>{"N/A"});
    EXPECT_EQ(cells_of(table.get(), "            -- CLKIN(1) source"), std::vector<std::string>{"clk"});
    EXPECT_EQ(cells_of(table.get(), "            -- PLL Reference Clock Input 0 source"),
              std::vector<std::string>{"Clock pin 0"});
    EXPECT_EQ(values_of(table.get(), "    -- PLL VCO Frequency"),
              (std::vector<std::string>{"100.000000 MHz", "0.000000 MHz"}));
    // The PLL without a select or counters has neither section.
    const auto bare = std::find(labels.begin(), labels.end(), "bare");
    ASSERT_NE(bare, labels.end());
    EXPECT_EQ(std::find(bare, labels.end(), "    -- PLL Refclk Select"), labels.end());
    EXPECT_EQ(std::find(bare, labels.end(), "    -- PLL Output Counter"), labels.end());
    EXPECT_EQ(labels.back(), "");
}

// A member that keeps its text when its query fails starts from an empty text in every cell: the VCO of a
// PLL whose M counter counts 0 is empty, not the previous row's text.
TEST_F(XcvrSummaryTest, CellWhoseMemberKeepsItsTextStartsEmpty) {
    build();
    set_int(m_bare, 349, 0); // M = 0 + 0: no VCO frequency
    set_int(m_bare, 350, 0);
    const TABLE table = summary();
    EXPECT_EQ(values_of(table.get(), "    -- Reference Clock Sourced by"),
              (std::vector<std::string>{"Dedicated Pin", "Dedicated Pin"}));
    EXPECT_EQ(values_of(table.get(), "    -- PLL VCO Frequency"),
              (std::vector<std::string>{"100.000000 MHz", ""}));
}

TEST_F(XcvrSummaryTest, NullCounterEntryStops) {
    build();
    TABLE table(collector().create_table_object("t"));
    EXPECT_INTERNAL_ERROR(rpt_add_pll_summary_rows(table.get(), m_fpll, {m_c0, nullptr}),
                          "atom_vec_temp!= NULL", "RPT");
}

// A name holding a printf directive reaches the debug line as an argument, unchanged.
TEST_F(XcvrSummaryTest, AtomNamesReachTheDebugLineAsArguments) {
    CDB_ATOM_NODE* fpll = atom(FPLL, "odd%s%n%d");
    fill_defaults();
    const TABLE table = summary();
    EXPECT_EQ(labels_of(table.get())[1], "odd%s%n%d");
    bool found = false;
    for (const std::string& line : zen_test::debug_lines_of("RPT"))
        found = found || line == "PLL and Counter Summary: odd%s%n%d";
    EXPECT_TRUE(found);
    (void)fpll;
}

} // namespace
} // namespace rpt_test
