// The placer's RLX DSP layout on RX10: a block holds one group, the mac_out on the block's output row, its
// multipliers in input order on the multiplier sites from the top down; groups beyond the blocks, or with
// more multipliers than a block has sites, fail the fit.
#include "zen_test.h"

#include "atomnet/cdb_atom_netlist.h"
#include "compframe/cmp_project.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "msgcore/msg_post.h"
#include "placeengine/fmain_placer.h"
#include "standin/standin_reset.h"

#include <memory>
#include <string>

namespace {

// A project on RX10 with pin 1 and `groups` groups: group g is a mac_out (id 100 + g) in the mode its
// multiplier count asks (one: output only, two: one adder, four: two adders) fed by `mults[g]`
// multipliers (ids 10 g + k) on its data input indexes 0, 1, ...
std::string project(const std::vector<int>& mults) {
    std::string atoms, wires;
    for (std::size_t g = 0; g < mults.size(); ++g) {
        const int mode = mults[g] == 1 ? 0 : mults[g] == 2 ? 3 : 5;
        const std::string out = std::to_string(100 + g);
        atoms += R"(, {"id": )" + out + R"(, "type": "CDB_ATOM_MAC_OUT", "name": "o)" + std::to_string(g) +
                 R"(", "settings": {"uint": {"CGA_UINT_MAC_MODE": )" + std::to_string(mode) + "}}}";
        for (int k = 0; k < mults[g]; ++k) {
            const std::string id = std::to_string(10 * static_cast<int>(g) + 10 + k);
            atoms += R"(, {"id": )" + id + R"(, "type": "CDB_ATOM_MAC_MULT", "name": "m)" + std::to_string(g) +
                     "_" + std::to_string(k) + R"("})";
            wires += std::string(wires.empty() ? "" : ", ") + R"({"from": [)" + id + R"(, 3, 0], "to": [)" + out +
                     ", 12, " + std::to_string(k) + "]}";
        }
    }
    return R"({"format": 1, "revision": "t", "chip": {"name": "t", "family": "RLX III", "device": "RX10F256C6"},
  "atoms": [{"id": 1, "type": "CDB_ATOM_PIN", "name": "x", "hpath": "top|x", "pin": "input"})" +
           atoms + R"(], "connections": [)" + wires + "]}";
}

class DspRlxRoadTest : public zen_test::STANDIN_TEST {
protected:
    void open(const std::string& text) {
        std::string error;
        m_project = cmp_open_project_text(text, "", "dsp_rlx_road_test_project", &error);
        ASSERT_NE(m_project, nullptr) << error;
        ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("RX10F256C6")));
    }
    void TearDown() override {
        m_project.reset();
        STANDIN_TEST::TearDown();
    }
    ulong32 site(const std::string& name) const {
        return m_project->get_atom_netlist()->find_node_by_name(name)->get_location_index();
    }
    std::unique_ptr<CMP_PROJECT> m_project;
};

TEST_F(DspRlxRoadTest, each_group_takes_a_block_its_multipliers_on_the_sites_from_the_top) {
    // Block b: output row 6200 + b, multiplier sites 6100 + 4b + k at Y + 1 + k (the topmost, 6103 + 4b,
    // is local row 0). Groups go in the order of their mac_outs' ids.
    open(project({2, 1, 4}));
    ASSERT_TRUE(fmain_start(m_project->get_facade()));
    const std::pair<const char*, ulong32> expected[] = {
        {"o0", 6200},   {"m0_0", 6103}, {"m0_1", 6102}, {"o1", 6201},   {"m1_0", 6107},
        {"o2", 6202},   {"m2_0", 6111}, {"m2_1", 6110}, {"m2_2", 6109}, {"m2_3", 6108}};
    for (const auto& [name, gid] : expected)
        EXPECT_EQ(site(name), gid) << name;
}

TEST_F(DspRlxRoadTest, groups_beyond_the_blocks_or_their_sites_fail_the_fit) {
    // Four mac_outs for three output rows fail the resource count; five multipliers for a block's four
    // sites leave their group without a block.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{1, 1, 1, 1}, "it needs 4 DSP output instance(s), but the part has 3"}, {{5}, "DSP block"}};
    for (const auto& [mults, text] : cases) {
        SCOPED_TRACE(text);
        m_project.reset();
        standin_reset_all();
        open(project(mults));
        EXPECT_FALSE(fmain_start(m_project->get_facade()));
        ASSERT_FALSE(MSG_LOG::posts().empty());
        EXPECT_NE(MSG_LOG::posts().back().text.find(text), std::string::npos) << MSG_LOG::posts().back().text;
    }
}

} // namespace
