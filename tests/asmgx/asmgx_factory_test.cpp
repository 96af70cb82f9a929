// The transceiver factory (its one table of type ids, the arguments it carries, the subspace marking)
// and the setting-group base (block-index resolution with its cache, the die side).
#include "asmgx_groups_fixture.h"

#include "atomnet/cdb_atom_node.h"
#include "memcore/mem_core.h"

#include <algorithm>
#include <set>

using namespace zen_test;

namespace {

// Atom types of the oldest family's blocks and of the shared families' CMU and reference-clock divider.
constexpr int T_TX = 163, T_CMU = 156, T_REFCLK_DIV = 162;

class ASMGX_FACTORY_TEST : public ASMGX_GROUPS_TEST {};

std::unique_ptr<ASM_ARCH_GROUP> make_group(const ASMDB_ARCH_GROUP_BASE& db_group) {
    return std::unique_ptr<ASM_ARCH_GROUP>(asmgx_search_for_arch_groups(&db_group, nullptr, nullptr));
}

TEST_F(ASMGX_FACTORY_TEST, TableCoversItsIdsAndGivesNullOutsideThemWithoutAllocating) {
    open_plain(50);
    long long ids = 0, plain = 0;
    for (const ASMGX_FACTORY_ROW& row : asmgx_factory_rows()) {
        ids += row.last - row.first + 1;
        if (std::string(row.name) == "ASM_ARCH_GROUP")
            plain += row.last - row.first + 1;
    }
    EXPECT_EQ(ids, 1492);
    EXPECT_EQ(plain, 48);
    mem_reset_tracking();
    for (int type : {1067, 4584, 4559, 4561}) {
        ASMDB_ARCH_GROUP_BASE db_group(ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(218));
        EXPECT_EQ(make_group(db_group), nullptr) << type;
    }
    for (const char* tracker : {"ASMGX_FAST_MUX", "ASMGX_PM_PMA3_FPLL_SEL_RX_IQCLK", "ASM_ARCH_GROUP"})
        EXPECT_EQ(mem_allocation_count(tracker), 0) << tracker;

    // 3912 is a plain group: it subscribes to no phase.
    ASMDB_ARCH_GROUP_BASE plain_group(ASMDB_ARCH_GROUP_TYPE(3912), ASMDB_ARCH_GROUP_BLOCK_TYPE(0));
    std::unique_ptr<ASM_ARCH_GROUP> group = make_group(plain_group);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->query_beginning_of_phase() + group->query_atom() + group->query_routing_element() +
                  group->query_end_of_phase(),
              0);
    EXPECT_EQ(mem_allocation_count("ASM_ARCH_GROUP"), 1);
}

TEST_F(ASMGX_FACTORY_TEST, RowsCarryTheirFurtherArguments) {
    open_plain(50);
    EXPECT_EQ(asmgx_factory_arguments(3171).flag, 1);
    EXPECT_EQ(asmgx_factory_arguments(3172).flag, 0);
    const ASMGX_FACTORY_ARGUMENTS att = asmgx_factory_arguments(4557);
    EXPECT_EQ(att.setting_id, 12347);
    EXPECT_STREQ(att.value_type, "CDB_PM_TX_ATT_TERMINATION_EN_ENUM");
    EXPECT_EQ(att.value, -1);
    EXPECT_EQ(asmgx_factory_arguments(2802).setting_id, 3900);
    EXPECT_EQ(asmgx_factory_arguments(1068).setting_id, -1);
    for (const auto& id : {std::make_pair(1603, 365), std::make_pair(1604, 359), std::make_pair(1464, 345)}) {
        ASMDB_ARCH_GROUP_BASE db_group(ASMDB_ARCH_GROUP_TYPE(id.first), ASMDB_ARCH_GROUP_BLOCK_TYPE(228));
        EXPECT_NE(make_group(db_group), nullptr) << id.first;
        EXPECT_EQ(asmgx_factory_setting_id(id.first), id.second);
    }
    EXPECT_STREQ(asmgx_factory_row(1603)->name, "ASMGX_HIP_CGA_BOOL");
}

TEST_F(ASMGX_FACTORY_TEST, EachClassTableHoldsExactlyItsFactoryIds) {
    // Two rows are kept that no factory id reaches: 1905 (a PCS bool id) in the string table and 1080 (a
    // PCS bool id) in the central bool table.
    const std::set<std::pair<std::string, int>> kept = {{"ASMGX_PCS_CGA_STRING", 1905},
                                                        {"ASMGX_CENTRAL_CGA_BOOL", 1080}};
    std::map<std::string, std::set<int>> factory_ids;
    for (const ASMGX_FACTORY_ROW& row : asmgx_factory_rows())
        for (int type = row.first; type <= row.last; ++type)
            factory_ids[row.name].insert(type);
    for (const auto& entry : asmgx_class_table_ids()) {
        std::set<int> table;
        for (int type : entry.second)
            if (kept.count({entry.first, type}) == 0)
                table.insert(type);
        EXPECT_EQ(table, factory_ids[entry.first]) << entry.first;
    }
    // Every class the factory builds reads its ids from a table of its own or is one of the classes that
    // key their work by the factory's ids (never both), apart from the hard-IP groups that take their
    // BAR, RAM or bit from the group index.
    const std::vector<std::string>& keyed = asmgx_classes_keyed_by_factory_id();
    for (const std::string& name : keyed) {
        EXPECT_EQ(asmgx_class_table_ids().count(name), 0u) << name << " has a table and is keyed by factory id";
        EXPECT_EQ(factory_ids.count(name), 1u) << name << " is built by no factory id";
    }
    for (const ASMGX_FACTORY_ROW& row : asmgx_factory_rows()) {
        const std::string name = row.name;
        if (row.make == nullptr || name == "ASM_ARCH_GROUP" || name.rfind("ASMGX_HIP_", 0) == 0)
            continue;
        const bool is_keyed = std::find(keyed.begin(), keyed.end(), name) != keyed.end();
        EXPECT_EQ(asmgx_class_table_ids().count(name) + (is_keyed ? 1u : 0u), 1u) << name;
    }
}

TEST_F(ASMGX_FACTORY_TEST, AFailedAllocationFailsTheRunInsteadOfAnsweringNull) {
    open_plain(50);
    ASMDB_ARCH_GROUP_BASE db_group(ASMDB_ARCH_GROUP_TYPE(1136), ASMDB_ARCH_GROUP_BLOCK_TYPE(230));
    mem_fail_next_allocation();
    EXPECT_INTERNAL_ERROR(make_group(db_group),
                          "out of memory: the transceiver setting group cannot be allocated", "ASMGX");
}

TEST_F(ASMGX_FACTORY_TEST, OnMzxTheQuadMembersGroupsWriteIntoTheSubspace) {
    EXPECT_TRUE(asmgx_is_subspace_block_type(50, 218));
    EXPECT_TRUE(asmgx_is_subspace_block_type(50, 69));
    EXPECT_FALSE(asmgx_is_subspace_block_type(50, 228)); // the hard IP lies outside the quads
    EXPECT_FALSE(asmgx_is_subspace_block_type(42, 218)); // Zarvid has no subspaces
}

TEST_F(ASMGX_FACTORY_TEST, ResolutionTakesTheKindsIndexAndServesARepeatFromTheCache) {
    open_plain(6);
    CDB_ATOM_NODE* tx = atoms.add_atom(T_TX, "tx");
    ASMDB_ARCH_GROUP_BASE tx_db(ASMDB_ARCH_GROUP_TYPE(1165), ASMDB_ARCH_GROUP_BLOCK_TYPE(68));
    ASMDB_ARCH_GROUP_BASE rx_db(ASMDB_ARCH_GROUP_TYPE(1165), ASMDB_ARCH_GROUP_BLOCK_TYPE(67));
    const ASMGX_RESOLVER tx_group(&tx_db), rx_group(&rx_db);
    ASM_MODEL::s_gx_tx_index = 3;
    EXPECT_EQ(tx_group.resolve(tx), std::make_pair(3, 68));
    EXPECT_EQ(rx_group.resolve(tx), std::make_pair(-1, 0));
    // A repeat for the same atom and block type is the cached answer, whatever the index is now; a new
    // assembly forgets it.
    EXPECT_EQ(tx_group.resolve(tx), std::make_pair(3, 68));
    ASM_MODEL::s_gx_tx_index = -1;
    EXPECT_EQ(tx_group.resolve(tx), std::make_pair(3, 68));
    asmgx_begin_assembly();
    EXPECT_INTERNAL_ERROR(tx_group.resolve(tx), "atom_index != -1", "ASMGX");
    ASM_MODEL::s_gx_tx_index = -1;
}

TEST_F(ASMGX_FACTORY_TEST, ResolutionStopsForAFamilyTheKindDoesNotServe) {
    open_plain(44);
    CDB_ATOM_NODE* divider = atom_at(T_REFCLK_DIV, "refclk", 0, 73);
    CDB_ATOM_NODE* cmu = atom_at(T_CMU, "cmu", 2, 69);
    ASMDB_ARCH_GROUP_BASE db(ASMDB_ARCH_GROUP_TYPE(1071), ASMDB_ARCH_GROUP_BLOCK_TYPE(73));
    ASMDB_ARCH_GROUP_BASE cmu_db(ASMDB_ARCH_GROUP_TYPE(1073), ASMDB_ARCH_GROUP_BLOCK_TYPE(69));
    EXPECT_INTERNAL_ERROR(ASMGX_RESOLVER(&db).resolve(divider), "unknown family for HSSI_REFCLK_DIVIDER",
                          "ASMGX");
    EXPECT_EQ(ASMGX_RESOLVER(&cmu_db).resolve(cmu), std::make_pair(2, 69));
}

TEST_F(ASMGX_FACTORY_TEST, LeftSideIsBelowHalfTheDieWidthAndTheTwoSidedRuleAppliesAfterTheCache) {
    make_device(42, "XG1");
    data->add_location(DEV_LOCATION_ENUM(13)).set_int_data(1, 5);
    data->add_element(DEV_ELEMENT_ENUM(E_CMU));
    std::vector<ulong32> gids;
    for (long32 x = 0; x < 5; ++x)
        gids.push_back(add(E_CMU, x, 0, 0, 0xFFFFFFFFu, 459));
    open_device(42);
    load_dirt("{\"type\": 0, \"children\": []}");
    register_context(42);
    ASMDB_ARCH_GROUP_BASE db(ASMDB_ARCH_GROUP_TYPE(1360), ASMDB_ARCH_GROUP_BLOCK_TYPE(229));
    const ASMGX_RESOLVER group(&db);
    std::vector<bool> left;
    for (ulong32 gid : gids)
        left.push_back(group.left(gid));
    EXPECT_EQ(left, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_INTERNAL_ERROR(group.left(0xFFFFFFFFu), "gid != DEV_ILLEGAL_GLOBAL_ID", "ASMGX");

    // A CMU on block type 229 under 1360 takes its side as index; the model's own answer stands for the
    // other types of the same block type (the cache holds the model's answer, the rule applies per group).
    CDB_ATOM_NODE* left_cmu = place(T_CMU, "left_cmu", gids[1]);
    CDB_ATOM_NODE* right_cmu = place(T_CMU, "right_cmu", gids[3]);
    model.blocks[left_cmu] = {0, 69};
    model.blocks[right_cmu] = {0, 69};
    EXPECT_EQ(group.resolve(left_cmu), std::make_pair(0, 229));
    ASMDB_ARCH_GROUP_BASE other_db(ASMDB_ARCH_GROUP_TYPE(1200), ASMDB_ARCH_GROUP_BLOCK_TYPE(229));
    EXPECT_EQ(ASMGX_RESOLVER(&other_db).resolve(left_cmu), std::make_pair(-1, 0));
    EXPECT_EQ(group.resolve(right_cmu), std::make_pair(1, 229));
}

} // namespace
