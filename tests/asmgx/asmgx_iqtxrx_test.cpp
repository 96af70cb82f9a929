// The inter-quad TX/RX clock selects and their line buffers over the MZX and Lumetra models: the segments
// a channel's clock drives, the free lines at the end of the phase, the per-quad tables.
#include "asmgx_groups_fixture.h"

#include "asmgx_lumetra_export.h"
#include "atomnet/cdb_atom_node.h"
#include "bitsbase/asmdb_arch_group.h"

#include <memory>

using namespace zen_test;

namespace {

using WRITES = std::vector<std::pair<ulong32, ulong32>>;

class ASMGX_IQTXRX_TEST : public ASMGX_TEST {
protected:
    void TearDown() override {
        asmgx_begin_assembly();
        model.reset();
        ASMGX_TEST::TearDown();
    }

    // Two quads of the family with one channel each; the family's model.
    void open(int family) {
        make_xcvr_die(family, {true, true});
        if (family == 44)
            for (QUAD& quad : quads)
                for (int line = 2; line < 4; ++line) {
                    const long32 y = static_cast<long32>(data->find_gid(quad.gid)->location[DEV_LOCATION_Y]);
                    extra_lower[&quad - &quads[0]][line - 2] = segment(y, line);
                    extra_upper[&quad - &quads[0]][line - 2] = segment(y + 8, line);
                    record(quad.iqcmu)->fanouts.push_back(extra_lower[&quad - &quads[0]][line - 2]);
                }
        if (family == 44)
            for (QUAD& quad : quads)
                for (ulong32 gid : {quad.cmu, quad.channels[0].rx_pma, quad.channels[0].tx_pma})
                    record(gid)->data.set_int_data(0, 1);
        open_xcvr(family);
        if (family == 44)
            model = std::make_unique<ASMGX_LUMETRA_MODEL>();
        else
            model = std::make_unique<ASMGX_MZX_MODEL>();
        asmgx_begin_assembly();
    }

    // The receiver PMA of quad 0 whose clock output reaches, through the destination element 557 and one
    // node more, the IQTXRX elements `firsts`; each of those reaches `seconds` the same way.
    CDB_ATOM_NODE* rx_pma_driving(const std::vector<ulong32>& firsts, const std::vector<ulong32>& seconds) {
        CDB_ATOM_NODE* pma = place(T_RX_PMA, "rx_pma", quads[0].channels[0].rx_pma);
        CDB_ATOM_NODE* pcs = place(T_RX_PCS, "rx_pcs", quads[0].channels[0].rx_pcs);
        atoms.connect(pma, DB_OUTPUT_PORT_TYPE(22), 0, pcs, DB_INPUT_PORT_TYPE(19), 0);
        settings.set_uint(pma->get_id(), 39, 0);
        CDB_RE_NODE* own = re.add_node(1, 90000, pma);
        re.output(own, DB_OUTPUT_PORT_TYPE(22));
        CDB_RE_NODE* dest = re.add_node(557, 90001);
        re.connect(own, dest, 0, DB_OUTPUT_PORT_TYPE(22));
        CDB_RE_NODE* mux = re.add_node(2, 90002);
        re.connect(dest, mux);
        unsigned place_in = 0;
        for (ulong32 first : firsts) {
            CDB_RE_NODE* line = re.add_node(548, first);
            re.connect(mux, line);
            CDB_RE_NODE* next = re.add_node(2, 90100 + first);
            re.connect(line, next);
            for (ulong32 second : seconds)
                re.connect(next, re.add_node(548, second), place_in++);
        }
        return pma;
    }

    WRITES run(int type, int block_type, long32 arch_index, const std::vector<CDB_ATOM_NODE*>& phase_atoms) {
        return asmgx_run_phases(type, block_type, phase_atoms, streams, arch_index);
    }

    // Replaces the arch-group tables with one of these records.
    template <typename F> void open_dirt_again(const std::string& records, F table) {
        load_lists();
        ASM_MODEL::register_asmdb_dirt(dirt.get());
        table(records);
    }

    std::unique_ptr<ASMGX_MODEL_BASE_SHARED> model;
    ulong32 extra_lower[2][2] = {};
    ulong32 extra_upper[2][2] = {};
};

TEST_F(ASMGX_IQTXRX_TEST, AChannelDrivingALineUpMarksBothSegmentsAndTheBufferFollows) {
    open(50);
    CDB_ATOM_NODE* pma = rx_pma_driving({quads[0].lower[0]}, {quads[0].upper[0]});
    EXPECT_EQ(run(1173, 230, 0, {pma}), (WRITES{{0, 1}}));
    EXPECT_EQ(model->get_segment_state(quads[0].gid, 0, 0), ASMGX_SEGMENT_DXN_UP);
    EXPECT_EQ(model->get_segment_state(quads[0].gid, 0, 1), ASMGX_SEGMENT_DXN_UP);
    // Line 0's buffers: quad 0 up (1, 1) gives 1, the free quad 1 its control block's direction.
    EXPECT_EQ(run(1172, 234, 1, {}), (WRITES{{0, 1}, {1, model->get_unused_dxn(quads[1].gid)}}));
    // The group of line 1 finds no element on its line and writes nothing.
    EXPECT_EQ(run(1173, 230, 1, {pma}), WRITES{});
}

TEST_F(ASMGX_IQTXRX_TEST, AnElementWithoutSuccessorIsUsedWithoutDirectionAndEqualRowsStop) {
    open(50);
    CDB_ATOM_NODE* pma = rx_pma_driving({quads[0].lower[0]}, {});
    EXPECT_EQ(run(1173, 230, 0, {pma}), (WRITES{{0, 1}}));
    EXPECT_EQ(model->get_segment_state(quads[0].gid, 0, 0), ASMGX_SEGMENT_STATE_USED);
    // (5, 4) writes 1; the MZX table takes (5, 1) as 0 where Lumetra stops.
    EXPECT_EQ(run(1172, 234, 1, {}).front(), std::make_pair(ulong32(0), ulong32(1)));
    model->use_segment(quads[0].gid, quads[0].upper[0], ASMGX_SEGMENT_DXN_UP);
    EXPECT_EQ(run(1172, 234, 1, {}).front(), std::make_pair(ulong32(0), ulong32(0)));
    model->use_segment(quads[0].gid, quads[0].lower[0], ASMGX_SEGMENT_DXN_DOWN);
    model->use_segment(quads[0].gid, quads[0].upper[0], ASMGX_SEGMENT_DXN_UP);
    EXPECT_EQ(run(1172, 234, 1, {}).front(), std::make_pair(ulong32(0), ulong32(0)));
}

TEST_F(ASMGX_IQTXRX_TEST, ASecondElementAtTheFirstOnesRowStops) {
    open(50);
    record(quads[0].upper[0])->location.set_location(DEV_LOCATION_Y, 0);
    CDB_ATOM_NODE* pma = rx_pma_driving({quads[0].lower[0]}, {quads[0].upper[0]});
    EXPECT_INTERNAL_ERROR(run(1173, 230, 0, {pma}), "iqtxrx2_y_location != iqtxrx1_y_location", "ASMGX");
}

TEST_F(ASMGX_IQTXRX_TEST, LumetraMaskOfTheLinesFoundAndItsStricterBufferTable) {
    open(44);
    CDB_ATOM_NODE* pma = rx_pma_driving({quads[0].lower[0], extra_lower[0][0]}, {});
    EXPECT_EQ(run(1173, 220, -1, {pma}), (WRITES{{0, 5}}));
    model->use_segment(quads[0].gid, quads[0].upper[0], ASMGX_SEGMENT_DXN_UP);
    EXPECT_INTERNAL_ERROR(run(1172, 234, 0, {}), "Illegal IQTXRX configuration.", "ASMGX");
}

// The Lumetra end of phase masks each CMU's free lines; its CMUs are the die's shared-family CMU
// elements (780), the kind every Lumetra quad holds, not the oldest family's (587).
TEST_F(ASMGX_IQTXRX_TEST, LumetraEndOfPhaseMasksTheFreeLinesOfTheDiesSharedFamilyCmus) {
    open(44);
    EXPECT_EQ(run(1173, 69, 1, {}), (WRITES{{0, 15}, {1, 15}}));
    EXPECT_EQ(run(1173, 69, 0, {}), WRITES{});
    // Lines 0 and 2 of quad 0 in use: its CMU's mask keeps lines 1 and 3; quad 1's CMU all four.
    model->use_segment(quads[0].gid, quads[0].lower[0], ASMGX_SEGMENT_DXN_UP);
    model->use_segment(quads[0].gid, extra_upper[0][0], ASMGX_SEGMENT_STATE_USED);
    EXPECT_EQ(run(1173, 69, 1, {}), (WRITES{{0, 10}, {1, 15}}));
}

// A line number the mask cannot hold stops instead of shifting past the mask's bits.
TEST_F(ASMGX_IQTXRX_TEST, LumetraLineOfThirtyTwoOrMoreIsRefused) {
    open(44);
    CDB_ATOM_NODE* pma = rx_pma_driving({extra_lower[0][0]}, {});
    record(extra_lower[0][0])->location.set_location(DEV_LOCATION_INDEX, 32);
    EXPECT_INTERNAL_ERROR(
        run(1173, 220, -1, {pma}),
        "the device data numbers an IQTXRX line of 32 or more, which the line mask cannot hold", "ASMGX");
}

TEST_F(ASMGX_IQTXRX_TEST, AQuadMissingFromTheBufferTableStops) {
    open(50);
    // The table of index 0 (and 3) by row: quad 0 (row 0) 3, quad 1 (row 10) 7.
    const auto table = [&](const std::string& records) {
        std::string error;
        dirt->add_child(ASMDB_DIRT::from_json_text(
            "{\"type\": 30, \"children\": [{\"type\": 35, \"children\": [{\"type\": 31, \"string\": "
            "\"ARCH_GROUP_TYPE_1172\"}, {\"type\": 32, \"string\": \"BLOCK_TYPE_234\"}, {\"type\": 33, "
            "\"integers\": [0]}, {\"type\": 34, \"children\": [" +
                records + "]}]}]}",
            &error));
    };
    const std::string quad0 = "{\"type\": 36, \"children\": [{\"type\": 13, \"integers\": [0]}, "
                              "{\"type\": 24, \"integers\": [3]}]}";
    table(quad0);
    EXPECT_INTERNAL_ERROR(run(1172, 234, 0, {}), "failed to find QUAD data for IQTXRXCLK processing",
                          "ASMGX");
    open_dirt_again(quad0 + ", {\"type\": 36, \"children\": [{\"type\": 13, \"integers\": [10]}, "
                            "{\"type\": 24, \"integers\": [7]}]}",
                    table);
    EXPECT_EQ(run(1172, 234, 0, {}), (WRITES{{0, 3}, {1, 7}}));
}

} // namespace
