// The device-wide transceiver groups: the bias of used and idle CMUs and hard IP, the calibration and
// clock-line groups that record per atom and decide at the end of the phase, the PMA values and the
// clock-input selects.
#include "asmgx_groups_fixture.h"

#include "atomnet/cdb_atom_node.h"
#include "compframe/cmp_test_project.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "settingsfile/cfg_settings.h"

#include <memory>

using namespace zen_test;

namespace {

using WRITES = std::vector<std::pair<ulong32, ulong32>>;

class ASMGX_DEVICE_WIDE_TEST : public ASMGX_GROUPS_TEST {
protected:
    void TearDown() override {
        ASM_MODEL::register_cmp(nullptr);
        cfg_reset();
        ASMGX_GROUPS_TEST::TearDown();
    }

    // A die 10 columns wide (X below 5 is the left side) with the given elements at (x, y).
    void open_with(int family, const std::vector<std::pair<int, std::pair<long32, long32>>>& elements) {
        make_device(family, "XG1");
        data->add_location(DEV_LOCATION_ENUM(13)).set_int_data(1, 10);
        for (const auto& e : elements) {
            if (data->find_element(e.first) == nullptr)
                data->add_element(DEV_ELEMENT_ENUM(e.first));
            gids.push_back(add(e.first, e.second.first, e.second.second, 0, 0xFFFFFFFFu, 0));
        }
        open_device(family);
        load_dirt("{\"type\": 0, \"children\": []}");
        register_context(family);
        ASM_MODEL::register_asmdb_dirt(dirt.get());
        asmgx_begin_assembly();
    }

    // A block atom of `type` on gids[i] at block index `index` of `block_type`.
    CDB_ATOM_NODE* block(int type, const std::string& name, std::size_t i, long32 index, int block_type) {
        CDB_ATOM_NODE* atom = place(type, name, gids[i]);
        model.blocks[atom] = {index, block_type};
        return atom;
    }

    std::vector<ulong32> gids;
};

TEST_F(ASMGX_DEVICE_WIDE_TEST, CmuBiasIsZeroWhenUsedAndOneWhenIdle) {
    open_with(50, {{780, {1, 0}}, {780, {1, 10}}, {780, {1, 20}}});
    model.gid_maps[69] = {{gids[0], 0}, {gids[1], 1}, {gids[2], 2}};
    CDB_ATOM_NODE* cmu = block(T_CMU, "cmu", 1, 1, 69);
    // A second atom on the same location: its value is written again, the block counted once.
    CDB_ATOM_NODE* again = block(T_CMU, "again", 1, 1, 69);
    EXPECT_EQ(run_phase(1859, 69, {cmu, again}), (WRITES{{1, 0}, {1, 0}, {0, 1}, {2, 1}}));
    // Without any CMU atom every CMU is idle; a design's second phase decides afresh.
    EXPECT_EQ(run_phase(1859, 69, {}), (WRITES{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(run_phase(1859, 69, {cmu}, -1, 2), (WRITES{{1, 0}, {0, 1}, {2, 1}, {1, 0}, {0, 1}, {2, 1}}));
    model.gid_maps.erase(69);
    EXPECT_INTERNAL_ERROR(run_phase(1859, 69, {}), "gid_map != NULL", "ASMGX");
}

TEST_F(ASMGX_DEVICE_WIDE_TEST, IdleHardIpBiasFollowsItsSideTheVoltageOptionsAndTheSwitch) {
    // Two hard IP on the left (X 1, 2), two on the right (X 7, 8); the one at X 1 is used.
    open_with(50, {{782, {1, 0}}, {782, {2, 0}}, {782, {7, 0}}, {782, {8, 0}}});
    model.gid_maps[228] = {{gids[0], 0}, {gids[1], 1}, {gids[2], 2}, {gids[3], 3}};
    CDB_ATOM_NODE* hip = block(T_HIP, "hip", 0, 0, 228);
    EXPECT_EQ(run_phase(1860, 228, {hip}), (WRITES{{0, 0}, {1, 1}, {2, 2}, {3, 2}}));
    EXPECT_EQ(run_phase(1861, 228, {hip}), (WRITES{{0, 2}, {1, 1}, {2, 2}, {3, 2}}));

    // The project's right-side option: the idle right ones get 1.
    CMP_TEST_PROJECT project(DEV_FAMILY_ENUM(50));
    project.cap().set_int_option(ACF_VARIABLE_TYPE_ENUM(1101), 1);
    ASM_MODEL::register_cmp(&project.facade());
    EXPECT_EQ(run_phase(1860, 228, {hip}), (WRITES{{0, 0}, {1, 1}, {2, 1}, {3, 1}}));
    // Another option value is not the low-voltage one.
    project.cap().set_int_option(ACF_VARIABLE_TYPE_ENUM(1101), 2);
    EXPECT_EQ(run_phase(1860, 228, {hip}), (WRITES{{0, 0}, {1, 1}, {2, 2}, {3, 2}}));

    cfg_set_value("asmgx_force_vss_bias_on_unused_hip", "on");
    EXPECT_EQ(run_phase(1860, 228, {hip}), (WRITES{{0, 0}, {1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(run_phase(1861, 228, {hip}), (WRITES{{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
}

} // namespace
