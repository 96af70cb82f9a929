// The transceiver model base, the shared base (gid maps, conversions, containers, segment cache) and
// the MZX and Zarvid models' atom queries.
#include "asmgx_fixture.h"

#include "asm_host_module.h"
#include "atomnet/cdb_atom_node.h"
#include "bitsbase/asmdb_dirt.h"
#include "dynload/thr_drl.h"

#include <memory>

using namespace zen_test;

namespace {

// The root of a device-data tree that notes which transceiver model is registered when the model first
// reads its tables.
class SPY_DIRT : public ASMDB_DIRT {
public:
    explicit SPY_DIRT(const ASMDB_DIRT* root) : ASMDB_DIRT(ASMDB_DIRT_TYPE(0), INNER), m_root(root) {}
    const ASMDB_DIRT* get_child(ASMDB_DIRT_TYPE type) const override {
        if (!m_seen_set) {
            m_seen = ASM_MODEL::s_gx_model;
            m_seen_set = true;
        }
        return m_root->get_child(type);
    }
    ASMGX_MODEL_BASE* seen() const { return m_seen; }

private:
    const ASMDB_DIRT* m_root;
    mutable ASMGX_MODEL_BASE* m_seen = nullptr;
    mutable bool m_seen_set = false;
};

class ASMGX_MODEL_TEST : public ASMGX_TEST {};

TEST_F(ASMGX_MODEL_TEST, ConstructorRegistersBeforeReadingItsTablesAndASecondModelReplacesTheFirst) {
    make_xcvr_die(50, {true});
    open_xcvr(50);
    SPY_DIRT spy(dirt.get());
    ASM_MODEL::register_asmdb_dirt(&spy);
    auto first = std::make_unique<ASMGX_MZX_MODEL>();
    EXPECT_EQ(spy.seen(), first.get());
    EXPECT_EQ(ASM_MODEL::s_gx_model, first.get());
    auto second = std::make_unique<ASMGX_MZX_MODEL>();
    EXPECT_EQ(ASM_MODEL::s_gx_model, second.get());
    // Destroying a model that is no longer registered leaves the registered one; destroying the
    // registered one empties the registry instead of leaving it pointing at a destroyed model.
    first.reset();
    EXPECT_EQ(ASM_MODEL::s_gx_model, second.get());
    second.reset();
    EXPECT_EQ(ASM_MODEL::s_gx_model, nullptr);
}

TEST_F(ASMGX_MODEL_TEST, DowncastsAnswerTheirOwnFamilyOnly) {
    make_xcvr_die(42, {true});
    open_xcvr(42);
    ASMGX_ZARVID_MODEL zarvid;
    ASMGX_MODEL_BASE* base = &zarvid;
    EXPECT_EQ(base->get_base_shared_model(), &zarvid);
    EXPECT_INTERNAL_ERROR(base->get_mzx_model(), "Illegal function call", "ASMGX");
    EXPECT_INTERNAL_ERROR(base->get_velmoriigx_model(), "Illegal function call", "ASMGX");
    EXPECT_INTERNAL_ERROR(base->get_rlxiv_model(), "Illegal function call", "ASMGX");
    EXPECT_INTERNAL_ERROR(base->get_28nm_base_model(), "Illegal function call", "ASMGX");
}

TEST_F(ASMGX_MODEL_TEST, MzxModelIsItsOwnDowncastAndARevisionBWithoutThePartTrait) {
    make_xcvr_die(50, {true});
    open_xcvr(50);
    ASMGX_MZX_MODEL mzx;
    ASMGX_MODEL_BASE* base = &mzx;
    EXPECT_EQ(base->get_mzx_model(), &mzx);
    EXPECT_EQ(base->get_base_shared_model(), &mzx);
    EXPECT_TRUE(mzx.is_mzx_rev_b());
    EXPECT_FALSE(mzx.check_to_include_es_related_code_change());
    EXPECT_FALSE(mzx.check_to_include_gt_es_related_code_change());
    EXPECT_FALSE(mzx.check_to_include_gx_es_related_code_change());
    EXPECT_FALSE(mzx.is_mzxpx5_rev_a());
    EXPECT_EQ(mzx.query_atom(), 1);
    EXPECT_EQ(mzx.query_end_of_phase(), 1);
    EXPECT_EQ(mzx.query_beginning_of_phase(), 0);
}

TEST_F(ASMGX_MODEL_TEST, ConstructionStopsOnAFamilyWithoutSegmentLinesAndOnAGidListedTwice) {
    make_xcvr_die(50, {true});
    lists[218].push_back(lists[218].front());
    open_xcvr(50);
    EXPECT_INTERNAL_ERROR(ASMGX_MZX_MODEL(), "gid_map->size() == length", "ASMGX");
    lists[218].pop_back();
    load_lists();
    ASM_MODEL::register_asmdb_dirt(dirt.get());
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(7));
    EXPECT_INTERNAL_ERROR(ASMGX_MZX_MODEL(), "unknown family for ASMGX_MODEL_BASE_SHARED", "ASMGX");
    EXPECT_EQ(ASM_MODEL::s_gx_model, nullptr);
}

TEST_F(ASMGX_MODEL_TEST, IndexConversionsFollowTheDie) {
    make_xcvr_die(50, {true, true}, 2);
    open_xcvr(50);
    ASMGX_MZX_MODEL model;
    const auto BT = [](int n) { return ASMDB_ARCH_GROUP_BLOCK_TYPE(n); };
    // Channel 1 of quad 1 is the fourth receiver PCS (index 3).
    const long32 rx = model.get_index(quads[1].channels[1].rx_pcs, BT(218));
    EXPECT_EQ(rx, 3);
    EXPECT_EQ(model.convert_index(rx, BT(218), BT(66)), 1);
    EXPECT_EQ(model.convert_index(rx, BT(218), BT(1)), 1);
    EXPECT_EQ(model.convert_index(rx, BT(218), BT(219)),
              model.get_index(quads[1].channels[1].tx_pcs, BT(219)));
    EXPECT_EQ(model.convert_index(model.get_index(quads[1].channels[1].tx_pma, BT(221)), BT(221), BT(220)),
              model.get_index(quads[1].channels[1].rx_pma, BT(220)));
    EXPECT_EQ(model.convert_index(rx, BT(218), BT(230)), model.get_index(quads[1].channels[1].pll, BT(230)));
    for (long32 cmu : {0, 1}) {
        EXPECT_EQ(model.convert_index(cmu, BT(69), BT(1)), 0);
        EXPECT_EQ(model.convert_index(cmu, BT(69), BT(66)), cmu);
    }
    // Unknown source, target or index: no index, no error.
    EXPECT_EQ(model.convert_index(0, BT(999), BT(66)), -1);
    EXPECT_EQ(model.convert_index(0, BT(218), BT(999)), -1);
    EXPECT_EQ(model.convert_index(99, BT(218), BT(66)), -1);
    EXPECT_EQ(model.get_global_id(3, BT(218)), quads[1].channels[1].rx_pcs);
    EXPECT_EQ(model.get_global_id(99, BT(218)), 0xFFFFFFFFu);
    EXPECT_EQ(model.get_global_id(0, BT(999)), 0xFFFFFFFFu);
    EXPECT_EQ(model.get_container_device_gid(quads[1].channels[0].rx_pma, DEV_ELEMENT_ENUM(397)),
              quads[1].gid);
    EXPECT_EQ(model.get_container_device_gid(quads[1].channels[0].rx_pma, DEV_ELEMENT_ENUM(698)),
              0xFFFFFFFFu);
    EXPECT_INTERNAL_ERROR(model.get_index(12345, BT(218)), "gid_iter != gid_map->end()", "ASMGX");
    EXPECT_INTERNAL_ERROR(ASMGX_MODEL_BASE_SHARED::get_container_block_type(BT(500)),
                          "Unsupported hssi component type", "ASMGX");
    EXPECT_INTERNAL_ERROR(ASMGX_MODEL_BASE_SHARED::get_container_block_type(BT(226)),
                          "Unsupported hssi component type", "ASMGX");
}

// Copies own their tables: the copy answers after the original is gone, and both can be destroyed.
TEST_F(ASMGX_MODEL_TEST, CopiesOwnTheirTablesSoEachCanBeDestroyed) {
    make_xcvr_die(50, {true});
    open_xcvr(50);
    auto model = std::make_unique<ASMGX_MZX_MODEL>();
    auto copy = std::make_unique<ASMGX_MZX_MODEL>(*model);
    ASMGX_MZX_MODEL assigned = *copy;
    model.reset();
    EXPECT_EQ(copy->convert_index(0, ASMDB_ARCH_GROUP_BLOCK_TYPE(218), ASMDB_ARCH_GROUP_BLOCK_TYPE(66)), 0);
    EXPECT_EQ(copy->get_unused_dxn(quads[0].gid), ASMGX_SEGMENT_DXN_UP);
    copy.reset();
    EXPECT_EQ(assigned.get_global_id(0, ASMDB_ARCH_GROUP_BLOCK_TYPE(218)), quads[0].channels[0].rx_pcs);
}

TEST_F(ASMGX_MODEL_TEST, SegmentCacheKeepsTheStatesOfEachLineAndSegment) {
    make_xcvr_die(50, {true});
    // A segment of a third line is ignored on a family of two lines.
    segment(3, 2);
    open_xcvr(50);
    ASMGX_MZX_MODEL model;
    const unsigned int quad = quads[0].gid;
    EXPECT_EQ(model.get_total_num_iqtxrxclk(), 2u);
    EXPECT_EQ(model.get_unused_dxn(quad), ASMGX_SEGMENT_DXN_UP);
    model.use_segment(quad, quads[0].upper[1], ASMGX_SEGMENT_STATE_USED);
    EXPECT_EQ(model.get_segment_state(quad, 1, 1), ASMGX_SEGMENT_STATE_USED);
    EXPECT_EQ(model.get_segment_state(quad, 1, 0), ASMGX_SEGMENT_STATE_UNUSED);
    EXPECT_EQ(model.get_segment_state(quad, 0, 1), ASMGX_SEGMENT_STATE_UNUSED);
    EXPECT_INTERNAL_ERROR(model.get_segment_state(quad, 0, 2), "Unknown VELMORIV IQTXRX segament.", "ASMGX");
    EXPECT_INTERNAL_ERROR(model.get_segment_state(12345, 0, 0), "quad != iqtxrx_cache.end()", "ASMGX");
    EXPECT_INTERNAL_ERROR(model.use_segment(quad, quads[0].channels[0].pll, ASMGX_SEGMENT_STATE_USED),
                          "Found IQTXRX Segment in an unexpected quad.", "ASMGX");
}

// A line past the quad's lines is refused instead of read outside the quad's entry.
TEST_F(ASMGX_MODEL_TEST, SegmentStateOfALinePastTheLineCountIsAnInternalError) {
    make_xcvr_die(50, {true});
    open_xcvr(50);
    ASMGX_MZX_MODEL model;
    EXPECT_INTERNAL_ERROR(model.get_segment_state(quads[0].gid, 2, 0), "line < m_total_num_iqtxrxclk",
                          "ASMGX");
}

TEST_F(ASMGX_MODEL_TEST, OfTwoSegmentsWithEqualYTheOneInsertedSecondIsSegmentZero) {
    make_xcvr_die(50, {true});
    // Line 1's upper segment, later in die order, moves to the row of the lower one; the control block
    // drives line 0's lower segment and that one.
    record(quads[0].upper[1])->location.set_location(DEV_LOCATION_Y, 0);
    record(quads[0].iqcmu)->fanouts = {quads[0].lower[0], quads[0].upper[1]};
    open_xcvr(50);
    ASMGX_MZX_MODEL model;
    model.use_segment(quads[0].gid, quads[0].upper[1], ASMGX_SEGMENT_STATE_USED);
    EXPECT_EQ(model.get_segment_state(quads[0].gid, 1, 0), ASMGX_SEGMENT_STATE_USED);
    EXPECT_EQ(model.get_segment_state(quads[0].gid, 1, 1), ASMGX_SEGMENT_STATE_UNUSED);
}

TEST_F(ASMGX_MODEL_TEST, ControlBlockDrivingBothSidesStopsConstruction) {
    make_xcvr_die(50, {true});
    record(quads[0].iqcmu)->fanouts = {quads[0].lower[0], quads[0].upper[1]};
    open_xcvr(50);
    EXPECT_INTERNAL_ERROR(ASMGX_MZX_MODEL(), "temp_segment_index == 0", "ASMGX");
}

TEST_F(ASMGX_MODEL_TEST, ChannelModeFollowsWidthAndDoubleData) {
    make_xcvr_die(50, {true});
    open_xcvr(50);
    ASMGX_MZX_MODEL model;
    CDB_ATOM_NODE* pcs = place(T_TX_PCS, "tx_pcs", quads[0].channels[0].tx_pcs);
    CDB_ATOM_NODE* rx_pma = place(T_RX_PMA, "rx_pma", quads[0].channels[0].rx_pma);
    struct ROW {
        ulong32 width;
        bool double_data;
        ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE mode;
    };
    const ROW rows[] = {{8, true, ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_8},
                        {10, false, ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_10},
                        {16, false, ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_16},
                        {16, true, ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_16_DOUBLE},
                        {20, false, ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_20},
                        {20, true, ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_20_DOUBLE},
                        {32, false, ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_32},
                        {40, true, ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_40}};
    for (const ROW& row : rows) {
        settings.set_uint(pcs->get_id(), 38, row.width);
        settings.set_bool(pcs->get_id(), 57, row.double_data);
        ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE mode = ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_INVALID;
        model.get_channel_mode(pcs, mode);
        EXPECT_EQ(mode, row.mode) << row.width << " " << row.double_data;
    }
    settings.set_uint(pcs->get_id(), 38, 12);
    ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE mode = ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_INVALID;
    EXPECT_INTERNAL_ERROR(model.get_channel_mode(pcs, mode), "unsupported channel mode", "ASMGX");
    EXPECT_INTERNAL_ERROR(model.get_channel_mode(rx_pma, mode),
                          "Function requires either a TX/RX PCS or PMA atom", "ASMGX");
}

class ASMGX_ATOM_TEST : public ASMGX_TEST {
protected:
    void SetUp() override {
        ASMGX_TEST::SetUp();
        make_xcvr_die(50, {true});
        open_xcvr(50);
        model = std::make_unique<ASMGX_MZX_MODEL>();
        const CHANNEL& ch = quads[0].channels[0];
        rx_pcs = place(T_RX_PCS, "rx_pcs", ch.rx_pcs);
        rx_pma = place(T_RX_PMA, "rx_pma", ch.rx_pma);
        tx_pcs = place(T_TX_PCS, "tx_pcs", ch.tx_pcs);
        tx_pma = place(T_TX_PMA, "tx_pma", ch.tx_pma);
        atoms.connect(rx_pma, DB_OUTPUT_PORT_TYPE(5), 0, rx_pcs, DB_INPUT_PORT_TYPE(19), 0);
        atoms.connect(tx_pcs, DB_OUTPUT_PORT_TYPE(3), 0, tx_pma, DB_INPUT_PORT_TYPE(19), 0);
    }
    void TearDown() override {
        model.reset();
        ASMGX_TEST::TearDown();
    }

    // The receiver PCS's settings and its PMA's factor.
    void set_rx(bool coder_used, ulong32 width, bool double_serializer, bool double_data, ulong32 factor) {
        settings.set_bool(rx_pcs->get_id(), 172, double_serializer);
        settings.set_enum(rx_pcs->get_id(), 53, coder_used ? 1 : 0);
        settings.set_uint(rx_pcs->get_id(), 38, width);
        settings.set_bool(rx_pcs->get_id(), 57, double_data);
        settings.set_uint(rx_pma->get_id(), 120, factor);
    }

    std::unique_ptr<ASMGX_MZX_MODEL> model;
    CDB_ATOM_NODE* rx_pcs = nullptr;
    CDB_ATOM_NODE* rx_pma = nullptr;
    CDB_ATOM_NODE* tx_pcs = nullptr;
    CDB_ATOM_NODE* tx_pma = nullptr;
};

TEST_F(ASMGX_ATOM_TEST, AtomsAreLocatedByKindAndImplementation) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
    model->get_index_and_type(tx_pma, &index, &type);
    EXPECT_EQ(type, 221);
    EXPECT_EQ(index, 0);
    // An implementation outside the kind's table names the kind in the family's spelling.
    record(quads[0].channels[0].rx_pma)->data.set_int_data(0, 461);
    EXPECT_INTERNAL_ERROR(model->get_index_and_type(rx_pma, &index, &type),
                          "Unsupported physical implementaion type for RX_PMA!", "ASMGX");
    // An atom of no transceiver kind keeps the caller's type 0, for which there is no map.
    CDB_ATOM_NODE* other = atoms.add_atom(1, "lcell");
    index = 5;
    type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
    model->get_index_and_type(other, &index, &type);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(type, 0);
}

TEST_F(ASMGX_ATOM_TEST, PcsAndPmaWidthsMustAgree) {
    struct ROW {
        bool coder_used;
        ulong32 width;
        bool double_serializer;
        bool double_data;
        ulong32 factor;
        bool accepted;
    };
    const ROW rows[] = {{false, 8, false, false, 8, true},   {false, 16, false, true, 8, true},
                        {false, 40, true, true, 20, true},   {true, 8, false, false, 10, true},
                        {true, 32, true, true, 20, true},    {false, 16, false, true, 16, false},
                        {true, 10, false, false, 10, false}, {true, 10, false, false, 8, false}};
    for (const ROW& row : rows) {
        set_rx(row.coder_used, row.width, row.double_serializer, row.double_data, row.factor);
        auto error = catch_internal_error([&] { model->process_atom(rx_pcs, streams); });
        EXPECT_EQ(!error.has_value(), row.accepted) << row.width << " factor " << row.factor;
    }
    set_rx(false, 16, false, true, 16);
    auto error = catch_internal_error([&] { model->process_atom(rx_pcs, streams); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->tag(), "ASMGX");
    EXPECT_EQ(error->text(), "deserialization_factor = 16\nuse_deserializer_double_data_mode = 0\n"
                             "(dec_8b_10b_mode==none) = 1\nchannel_width = 16\nuse_double_data_mode = 1\n"
                             "The PMA deserialization_factor does not match the PCS parameters "
                             "use_deserializer_double_data_mode, dec_8b_10b_mode, channel_width, and "
                             "use_double_data_mode");
    // The transmitter's check reads its own settings.
    settings.set_bool(tx_pcs->get_id(), 171, false);
    settings.set_enum(tx_pcs->get_id(), 48, 0);
    settings.set_uint(tx_pcs->get_id(), 38, 10);
    settings.set_bool(tx_pcs->get_id(), 57, false);
    settings.set_uint(tx_pma->get_id(), 121, 10);
    model->process_atom(tx_pcs, streams);
    settings.set_uint(tx_pma->get_id(), 121, 20);
    error = catch_internal_error([&] { model->process_atom(tx_pcs, streams); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text().rfind("serialization_factor = 20\nuse_serializer_double_data_mode = 0\n", 0), 0u);
    EXPECT_TRUE(streams.get_bit_settings().empty());
}

// A receiver PCS whose data input has no driver is refused with an internal error, never followed.
TEST_F(ASMGX_ATOM_TEST, ReceiverPcsWithoutADriverIsAnInternalError) {
    CDB_ATOM_NODE* lone = place(T_RX_PCS, "lone_rx_pcs", quads[0].channels[0].rx_pcs);
    set_rx(false, 8, false, false, 8);
    EXPECT_INTERNAL_ERROR(model->process_atom(lone, streams), "pma_atom != NULL", "ASMGX");
}

TEST_F(ASMGX_ATOM_TEST, TheFirstCmuAtomOfAQuadServesItsChannels) {
    CDB_ATOM_NODE* cmu = place(T_CMU, "cmu", quads[0].cmu);
    CDB_ATOM_NODE* second = place(T_CMU, "cmu2", quads[0].cmu);
    model->process_atom(cmu, streams);
    model->process_atom(second, streams);
    EXPECT_EQ(model->get_corresponding_cmu_atom(tx_pma), cmu);
    EXPECT_EQ(model->get_corresponding_cmu_atom(rx_pcs), cmu);
}

TEST_F(ASMGX_ATOM_TEST, ClockDividerAndTransmitterPmaOfOneChannelFindEachOther) {
    CDB_ATOM_NODE* clkdiv = place(T_CLKDIV, "clkdiv", quads[0].channels[0].clkdiv);
    atoms.connect(clkdiv, DB_OUTPUT_PORT_TYPE(394), 0, tx_pma, DB_INPUT_PORT_TYPE(480), 1);
    EXPECT_EQ(model->get_clkdiv_atom_from_tx_pma(tx_pma), clkdiv);
    EXPECT_EQ(model->get_tx_pma_atom_from_clkdiv(clkdiv), tx_pma);
    // A divider of another channel is not the PMA's.
    record(quads[0].channels[0].clkdiv)->data.set_int_data(DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, 2);
    EXPECT_EQ(model->get_clkdiv_atom_from_tx_pma(tx_pma), nullptr);
    EXPECT_EQ(model->get_tx_pma_atom_from_clkdiv(clkdiv), nullptr);
}

// Two sets of the same 28 names, each its own strings (relation names are compared by address), and
// nothing outside them.
TEST(AsmgxModule, BuildsTwoSetsOfTheConnectionKindNamesAtLoad) {
    for (int kind = 0; kind < ASMGX_CONNECTION_KINDS; ++kind) {
        const std::string* first = asmgx_connection_kind_name(0, kind);
        const std::string* second = asmgx_connection_kind_name(1, kind);
        ASSERT_TRUE(first != nullptr && second != nullptr) << kind;
        EXPECT_EQ(*first, *second) << kind;
        EXPECT_NE(first, second) << kind;
    }
    EXPECT_EQ(*asmgx_connection_kind_name(1, 0), "cmu_to_pma_quad");
    EXPECT_EQ(*asmgx_connection_kind_name(1, 20), "quad_to_pma_quad");
    EXPECT_EQ(*asmgx_connection_kind_name(0, 27), "lc_tank_to_lc_tank");
    EXPECT_EQ(asmgx_connection_kind_name(0, 28), nullptr);
    EXPECT_EQ(asmgx_connection_kind_name(1, -1), nullptr);
    EXPECT_EQ(asmgx_connection_kind_name(2, 0), nullptr);
}

TEST(AsmgxModule, RegistersItsWarningAtLoadAndJoinsTheHost) {
    THR_DRL_HANDLE handle = thr_drl_load("bitsxcvr");
    ASSERT_NE(handle, nullptr);
    MSG_POST_TYPE type = MSG_POST_TYPE_ERROR;
    EXPECT_TRUE(msg_get_registered_post_type(116000, &type));
    EXPECT_EQ(type, MSG_POST_TYPE_WARNING);
    auto entry =
        reinterpret_cast<ASM_HOST_MODULE_ENTRY>(thr_drl_find_function(handle, ASM_HOST_MODULE_ENTRY_NAME));
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry()->name, "bitsxcvr");
    // Without a die of quads no model is built.
    std::vector<ASM_MODEL*> models;
    entry()->create_models(nullptr, models);
    EXPECT_TRUE(models.empty());
    EXPECT_EQ(entry()->search_for_arch_groups(nullptr, nullptr, nullptr, models), nullptr);
    const std::vector<std::string> libraries = ASM_HOST_MODULE_LIBRARIES;
    EXPECT_EQ(libraries, (std::vector<std::string>{"bitsio", "bitsram", "bitsxcvr", "bitsdsp", "bitspll", "bitstab"}));
}

TEST(AsmgxModule, ErrataWarningIsAWarningOfItsIdUnlessSuppressed) {
    MSG_POST* msg = asmgx_post_errata_compensation_warning();
    EXPECT_FALSE(msg->is_null());
    EXPECT_EQ(msg->get_id(), 116000u);
    EXPECT_EQ(msg->get_type(), MSG_POST_TYPE_WARNING);
    EXPECT_EQ(msg->get_severity_level(), 1);
    EXPECT_EQ(msg->get_text(),
              "Assembler is modifying programming files to compensate for the silicon errata.  "
              "Simulation results may differ from device behavior.  See the Velmor IV device "
              "family errata sheet for more details.");
    asmgx_delete_message(msg);
    MSG_INDEX::get_default_index()->set_suppressed(116000, true);
    msg = asmgx_post_errata_compensation_warning();
    EXPECT_TRUE(msg->is_null());
    asmgx_delete_message(msg);
    MSG_INDEX::get_default_index()->set_suppressed(116000, false);
}

} // namespace
