// Port-type resolution of the MZX and Zarvid models: rows of (block, arch type, port index) against the
// port, index and flags they give, the translations and the texts of unlisted arch types.
#include "asmgx_fixture.h"

#include "atomnet/cdb_atom_node.h"

#include <memory>

using namespace zen_test;

namespace {

constexpr int KEEP = -100; // the caller's preset index

class ASMGX_PORT_TEST : public ASMGX_TEST {
protected:
    void build(int family) {
        make_xcvr_die(family, {true});
        open_xcvr(family);
        if (family == 50)
            model.reset(new ASMGX_MZX_MODEL());
        else
            model.reset(new ASMGX_ZARVID_MODEL());
        tx_pcs = place(T_TX_PCS, "tx_pcs", quads[0].channels[0].tx_pcs);
        rx_pma = place(T_RX_PMA, "rx_pma", quads[0].channels[0].rx_pma);
    }
    void TearDown() override {
        model.reset();
        ASMGX_TEST::TearDown();
    }

    struct RESULT {
        int port;
        long32 index;
        bool flag1, flag2, flag3;
    };
    RESULT input(CDB_ATOM_NODE* atom, int block, int arch, long32 pi, long32 selection = 0) const {
        DB_INPUT_PORT_TYPE port = DB_INPUT_PORT_TYPE(-7);
        long32 index = KEEP;
        bool flag1 = false, flag2 = false, flag3 = false;
        model->find_input_port_type(atom, ASMDB_ARCH_GROUP_BLOCK_TYPE(block), ASMDB_ARCH_GROUP_TYPE(arch), pi,
                                    selection, port, index, flag1, flag2, flag3);
        return {static_cast<int>(port), index, flag1, flag2, flag3};
    }

    std::unique_ptr<ASMGX_MODEL_BASE_SHARED> model;
    CDB_ATOM_NODE* tx_pcs = nullptr;
    CDB_ATOM_NODE* rx_pma = nullptr;
};

TEST_F(ASMGX_PORT_TEST, MzxRowsGiveTheirPortIndexAndFlags) {
    build(50);
    settings.set_uint(tx_pcs->get_id(), 38, 8);
    settings.set_bool(tx_pcs->get_id(), 57, false);
    settings.set_bool(rx_pma->get_id(), 371, true);
    struct ROW {
        CDB_ATOM_NODE* atom;
        int block, arch;
        long32 pi;
        RESULT expected;
    };
    const ROW rows[] = {
        // transmitter PCS data in, 8-bit mode: 12 is logical 10, 8 has no logical port
        {tx_pcs, 219, 1321, 12, {19, 10, false, false, false}},
        {tx_pcs, 219, 1691, 8, {19, -1, false, false, false}},
        {tx_pcs, 219, 1323, 2, {223, 2, false, false, false}},
        {tx_pcs, 219, 1275, 5, {201, 0, true, false, false}},
        {tx_pcs, 219, 1335, 5, {713, 5, false, false, false}},
        {tx_pcs, 218, 1339, 5, {668, 0, false, false, false}},
        // receiver PMA: bool 371 true makes the "true" rows no port and leaves the "false" rows
        {rx_pma, 220, 1299, 0, {488, 0, false, false, false}},
        {rx_pma, 220, 1300, 0, {9224, 0, false, false, false}},
        {rx_pma, 222, 1303, 0, {9224, 0, false, false, false}},
        {rx_pma, 220, 1341, 3, {898, 3, false, false, false}},
        // HSSI strip: flag 1 from position 37 of every 40
        {rx_pma, 229, 1360, 77, {377, 77, true, false, false}},
        {rx_pma, 229, 1361, 76, {377, 76, false, false, false}},
        {rx_pma, 72, 1648, 0, {502, 0, false, true, true}},
        {rx_pma, 228, 1462, 9, {3015, 9, false, false, false}},
        {rx_pma, 228, 1774, 9, {596, 0, true, false, false}},
        {rx_pma, 69, 1351, 0, {458, 0, false, false, false}},
        {rx_pma, 225, 1832, 4, {934, 4, false, false, false}},
    };
    for (const ROW& row : rows) {
        const RESULT r = input(row.atom, row.block, row.arch, row.pi);
        EXPECT_EQ(r.port, row.expected.port) << row.block << "/" << row.arch;
        EXPECT_EQ(r.index, row.expected.index) << row.block << "/" << row.arch;
        EXPECT_EQ(r.flag1, row.expected.flag1) << row.block << "/" << row.arch;
        EXPECT_EQ(r.flag2, row.expected.flag2) << row.block << "/" << row.arch;
        EXPECT_EQ(r.flag3, row.expected.flag3) << row.block << "/" << row.arch;
    }
    EXPECT_INTERNAL_ERROR(input(tx_pcs, 219, 1321, 40), "asmdb_index_port < 40", "ASMGX");
    EXPECT_INTERNAL_ERROR(input(rx_pma, 222, 1341, 3), "port_index != 3", "ASMGX");
}

TEST_F(ASMGX_PORT_TEST, ZarvidRowsDifferWhereItsTablesSay) {
    build(42);
    struct ROW {
        int block, arch;
        long32 pi;
        RESULT expected;
    };
    const ROW rows[] = {
        {229, 1360, 77, {377, 77, false, false, false}},  {229, 1360, 60, {377, 60, true, false, false}},
        {229, 1361, 205, {377, 205, true, false, false}}, {220, 1300, 0, {488, 0, false, false, false}},
        {221, 1841, 13, {19, 13, false, false, false}},   {240, 1840, 0, {668, 0, false, false, false}},
        {79, 1342, 0, {69, KEEP, false, false, false}},
    };
    for (const ROW& row : rows) {
        const RESULT r = input(rx_pma, row.block, row.arch, row.pi);
        EXPECT_EQ(r.port, row.expected.port) << row.block << "/" << row.arch;
        EXPECT_EQ(r.index, row.expected.index) << row.block << "/" << row.arch;
        EXPECT_EQ(r.flag1, row.expected.flag1) << row.block << "/" << row.arch;
    }
    // Blocks the family has no rules for write nothing.
    for (int block : {222, 223, 239, 224, 232})
        EXPECT_EQ(input(rx_pma, block, 1299, 0).port, -7) << block;
}

TEST_F(ASMGX_PORT_TEST, UnlistedArchTypesNameTheirMuxAndUnusedInputsWriteNothing) {
    build(50);
    struct ROW {
        int block;
        const char* text;
    };
    const ROW rows[] = {{218, "unknown arch_type for BLOCK_GX_RX_PCS INPUT_MUX archgroup"},
                        {219, "unknown arch_type for BLOCK_GX_TX_PCS INPUT_MUX archgroup"},
                        {222, "unknown arch_type for BLOCK_GX_RX_PMA INPUT_MUX archgroup"},
                        {223, "unknown arch_type for BLOCK_GX_TX_PMA INPUT_MUX archgroup"},
                        {241, "unknown arch_type for GX_CMU_CLK_DIV_INPUT_MUX archgroup"},
                        {234, "unknown arch_type for GX_CMU_PLL_INPUT_MUX archgroup"},
                        {229, "unknown arch_type for HSSI_STRIP archgroup"},
                        {228, "unknown arch_type for GX_HIP_INPUT_MUX archgroup"},
                        {72, "unknown arch_type for CALIBRATION (AUX) archgroup"},
                        {69, "unknown arch_type for BLOCK_GX_CMU INPUT_MUX archgroup"},
                        {233, "unknown arch_type for LC archgroup"},
                        {224, "unknown arch_type for 10G RX_PMA archgroup"},
                        {237, "unknown arch_type for 10G TX_PMA archgroup"}};
    for (const ROW& row : rows) {
        EXPECT_INTERNAL_ERROR(input(rx_pma, row.block, 9999, 0), row.text, "ASMGX");
        EXPECT_EQ(input(rx_pma, row.block, 9999, 0, -1).port, -7) << row.block;
    }
    EXPECT_EQ(input(rx_pma, 79, 1342, 0).port, -7);
    DB_OUTPUT_PORT_TYPE port = DB_OUTPUT_PORT_TYPE(-7);
    long32 index = KEEP;
    model->find_output_port_type(rx_pma, ASMDB_ARCH_GROUP_BLOCK_TYPE(220), ASMDB_ARCH_GROUP_TYPE(1849), 6, 0,
                                 port, index);
    EXPECT_EQ(static_cast<int>(port), 677);
    EXPECT_EQ(index, 6);
    EXPECT_INTERNAL_ERROR(model->find_output_port_type(rx_pma, ASMDB_ARCH_GROUP_BLOCK_TYPE(230),
                                                       ASMDB_ARCH_GROUP_TYPE(1848), 0, 0, port, index),
                          "unknown arch_type for GX_CMU_PLL OUTPUT_MUX archgroup", "ASMGX");
}

TEST_F(ASMGX_PORT_TEST, ChannelModeTranslationsOfTheDataAndControlInputs) {
    build(50);
    using MODE = ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE;
    struct ROW {
        MODE mode;
        long32 physical, datain, control;
    };
    const ROW rows[] = {
        {MODE::ASMGX_CHANNEL_MODE_10, 37, 31, -1},        {MODE::ASMGX_CHANNEL_MODE_16, 3, 3, 3},
        {MODE::ASMGX_CHANNEL_MODE_16_DOUBLE, 2, 2, 1},    {MODE::ASMGX_CHANNEL_MODE_16_DOUBLE, 27, 15, -1},
        {MODE::ASMGX_CHANNEL_MODE_16_DOUBLE, 12, -1, -1}, {MODE::ASMGX_CHANNEL_MODE_20_DOUBLE, 29, 19, -1},
        {MODE::ASMGX_CHANNEL_MODE_20_DOUBLE, 1, 1, -1}};
    for (const ROW& row : rows) {
        long32 logical = KEEP;
        model->translate_TXD_datain_2_logical_port_index(row.mode, row.physical, logical);
        EXPECT_EQ(logical, row.datain) << row.mode << " " << row.physical;
        if (row.physical < 4) {
            logical = KEEP;
            model->translate_TXD_control_2_logical_port_index(row.mode, row.physical, logical);
            EXPECT_EQ(logical, row.control) << row.mode << " " << row.physical;
        }
    }
    long32 logical = KEEP;
    model->translate_tx_pma_datain_logical_port_index(MODE::ASMGX_CHANNEL_MODE_16, 15, logical);
    EXPECT_EQ(logical, 13);
    EXPECT_INTERNAL_ERROR(
        model->translate_tx_pma_datain_logical_port_index(MODE::ASMGX_CHANNEL_MODE_32, 1, logical),
        "unsupported channel mode", "ASMGX");
    EXPECT_INTERNAL_ERROR(
        model->translate_TXD_control_2_logical_port_index(MODE::ASMGX_CHANNEL_MODE_8, 4, logical),
        "asmdb_index_port < 4", "ASMGX");
}

} // namespace
