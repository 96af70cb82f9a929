// The Lumetra transceiver model: its width check without double-width serializers, its atom kinds and its
// port-type rows.
#include "asmgx_fixture.h"

#include "asmgx_lumetra_export.h"
#include "atomnet/cdb_atom_node.h"

#include <memory>

using namespace zen_test;

namespace {

class ASMGX_LUMETRA_TEST : public ASMGX_TEST {
protected:
    void SetUp() override {
        ASMGX_TEST::SetUp();
        make_xcvr_die(44, {true});
        // Four inter-quad lines per quad; the PMAs and the CMU of implementation 1.
        QUAD& quad = quads[0];
        for (int line = 2; line < 4; ++line) {
            const ulong32 lower = segment(0, line);
            segment(8, line);
            record(quad.iqcmu)->fanouts.push_back(lower);
        }
        for (ulong32 gid : {quad.cmu, quad.channels[0].rx_pma, quad.channels[0].tx_pma})
            record(gid)->data.set_int_data(0, 1);
        open_xcvr(44);
        model = std::make_unique<ASMGX_LUMETRA_MODEL>();
        const CHANNEL& ch = quad.channels[0];
        rx_pcs = place(T_RX_PCS, "rx_pcs", ch.rx_pcs);
        rx_pma = place(T_RX_PMA, "rx_pma", ch.rx_pma);
        tx_pcs = place(T_TX_PCS, "tx_pcs", ch.tx_pcs);
        atoms.connect(rx_pma, DB_OUTPUT_PORT_TYPE(5), 0, rx_pcs, DB_INPUT_PORT_TYPE(19), 0);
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
    RESULT input(CDB_ATOM_NODE* atom, int block, int arch, long32 pi) const {
        DB_INPUT_PORT_TYPE port = DB_INPUT_PORT_TYPE(-7);
        long32 index = -100;
        bool flag1 = false, flag2 = false, flag3 = true;
        model->find_input_port_type(atom, ASMDB_ARCH_GROUP_BLOCK_TYPE(block), ASMDB_ARCH_GROUP_TYPE(arch), pi,
                                    0, port, index, flag1, flag2, flag3);
        return {static_cast<int>(port), index, flag1, flag2, flag3};
    }

    std::unique_ptr<ASMGX_LUMETRA_MODEL> model;
    CDB_ATOM_NODE* rx_pcs = nullptr;
    CDB_ATOM_NODE* rx_pma = nullptr;
    CDB_ATOM_NODE* tx_pcs = nullptr;
};

// The model keeps its own width check; a project reaches the assembly only through the channel check, which
// refuses the 32-bit channel by name first.
TEST_F(ASMGX_LUMETRA_TEST, WidthCheckReadsNoSerializerFlagAndTheModelsOwnCheckStopsWidth32) {
    settings.set_enum(rx_pcs->get_id(), 53, 0);
    settings.set_uint(rx_pcs->get_id(), 38, 16);
    settings.set_bool(rx_pcs->get_id(), 57, true);
    settings.set_uint(rx_pma->get_id(), 120, 8);
    model->process_atom(rx_pcs, streams);
    for (ulong32 factor : {16u, 20u}) {
        settings.set_uint(rx_pcs->get_id(), 38, 32);
        settings.set_uint(rx_pma->get_id(), 120, factor);
        auto error = catch_internal_error([&] { model->process_atom(rx_pcs, streams); });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->text(),
                  "deserialization_factor = " + std::to_string(factor) +
                      "\n(dec_8b_10b_mode==none) = 1\nchannel_width = 32\nuse_double_data_mode = 1\n"
                      "The PMA deserialization_factor does not match the PCS parameters "
                      "dec_8b_10b_mode, channel_width, and use_double_data_mode");
    }
}

TEST_F(ASMGX_LUMETRA_TEST, ClockDividerIsUntypedAndPmaOfAnotherImplementationIsRefused) {
    CDB_ATOM_NODE* clkdiv = place(T_CLKDIV, "clkdiv", quads[0].channels[0].clkdiv);
    long32 index = 5;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = BLOCK_NO_TYPE;
    model->get_index_and_type(clkdiv, &index, &type);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(type, BLOCK_NO_TYPE);
    CDB_ATOM_NODE* tx_pma = place(T_TX_PMA, "tx_pma", quads[0].channels[0].tx_pma);
    model->get_index_and_type(tx_pma, &index, &type);
    EXPECT_EQ(type, ASMDB_ARCH_GROUP_BLOCK_TYPE(221));
    record(quads[0].channels[0].tx_pma)->data.set_int_data(0, 458);
    EXPECT_INTERNAL_ERROR(model->get_index_and_type(tx_pma, &index, &type),
                          "Unsupported physical implementation type for TX_PMA!", "ASMGX");
}

TEST_F(ASMGX_LUMETRA_TEST, PortRowsOfTheFamily) {
    settings.set_uint(tx_pcs->get_id(), 38, 16);
    settings.set_bool(tx_pcs->get_id(), 57, true); // mode 4
    // 1704 matches and writes nothing; the data-in rule of mode 4.
    EXPECT_EQ(input(tx_pcs, 219, 1704, 0).port, -7);
    EXPECT_EQ(input(tx_pcs, 219, 1321, 12).index, 10);
    EXPECT_EQ(input(tx_pcs, 219, 1321, 9).index, -1);
    EXPECT_INTERNAL_ERROR(input(tx_pcs, 219, 1321, 20), "arch_index < 20", "ASMGX");
    // The strip's flag at positions 15 and 16 of each 32.
    for (long32 pi : {47, 48, 49})
        EXPECT_EQ(input(tx_pcs, 229, 1360, pi).flag1, pi != 49) << pi;
    // The hard IP: 1278 is not listed; 1412 without flag 1; 1380 with flag 2 and flag 3 cleared.
    EXPECT_INTERNAL_ERROR(input(tx_pcs, 228, 1278, 0), "unknown arch_type for GX_HIP_INPUT_MUX archgroup",
                          "ASMGX");
    const RESULT hip = input(tx_pcs, 228, 1412, 0);
    EXPECT_EQ(hip.port, 596);
    EXPECT_FALSE(hip.flag1);
    const RESULT bar = input(tx_pcs, 228, 1742, 0);
    EXPECT_EQ(bar.port, 751);
    EXPECT_TRUE(bar.flag2);
    EXPECT_FALSE(bar.flag3);
    // Blocks the family has no rules for write nothing.
    EXPECT_EQ(input(tx_pcs, 230, 1271, 0).port, -7);
}

} // namespace
