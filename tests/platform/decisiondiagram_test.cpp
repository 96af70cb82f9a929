// The decision-diagram stand-in: canonical diagrams, the node list, and the exhaustive reordering.
#include "zen_test.h"

#include "decisiondiagram/bdd_zbdd.h"

#include <set>

namespace {

// The diagram of a truth table over n variables, cube by cube.
BDD_ZBDD function_of(BDD_ZBDD_MGR& manager, std::uint64_t table, int n) {
    std::vector<BDD_ZBDD> vars;
    for (int i = 0; i < n; ++i)
        vars.push_back(manager.ithvar(i));
    std::vector<BDD_ZBDD*> list;
    for (BDD_ZBDD& v : vars)
        list.push_back(&v);
    BDD_ZBDD f = manager.false_bdd();
    for (std::uint64_t k = 0; k < (std::uint64_t{1} << n); ++k)
        if ((table >> k) & 1)
            f |= manager.build_cube(list, k, n);
    return f;
}

} // namespace

TEST(DecisionDiagram, NodeListHasChildrenFirstAndNoComplementedEdges) {
    BDD_ZBDD_MGR manager(3, 100, 100, true, false);
    const BDD_ZBDD f = function_of(manager, 0xE8, 3); // majority of three
    std::vector<BDD_ZBDD> nodes;
    f.get_top_order(&nodes, false);
    ASSERT_EQ(static_cast<int>(nodes.size()), f.size());
    EXPECT_EQ(nodes.back(), f);
    std::set<int> seen;
    for (const BDD_ZBDD& node : nodes) {
        EXPECT_FALSE(node.is_constant());
        EXPECT_GE(node.index(), 0);
        for (const BDD_ZBDD& child : {node.high_child(), node.low_child()}) {
            EXPECT_FALSE(child.is_complemented());
            EXPECT_TRUE(child.is_constant() || seen.count(child.index()) != 0) << "child listed after parent";
        }
        seen.insert(node.index());
    }
    for (std::uint64_t k = 0; k < 8; ++k)
        EXPECT_EQ(f.evaluate(k), ((0xE8 >> k) & 1) != 0) << k;
}

TEST(DecisionDiagram, ExhaustiveOrderFindsTheSmallestDiagram) {
    // x0 x3 + x1 x4 + x2 x5: 14 nodes in the identity order, 6 when the pairs are adjacent.
    BDD_ZBDD_MGR manager(6, 1000, 1000, true, false);
    std::uint64_t table = 0;
    for (int k = 0; k < 64; ++k) {
        const auto bit = [k](int i) { return (k >> i) & 1; };
        if ((bit(0) && bit(3)) || (bit(1) && bit(4)) || (bit(2) && bit(5)))
            table |= std::uint64_t{1} << k;
    }
    const BDD_ZBDD f = function_of(manager, table, 6);
    EXPECT_EQ(f.size(), 14);
    manager.exhaustive_perm();
    EXPECT_EQ(f.size(), 6);
    for (int k = 0; k < 64; ++k)
        EXPECT_EQ(f.evaluate(static_cast<std::uint64_t>(k)), ((table >> k) & 1) != 0) << k;
}

TEST(DecisionDiagram, OneManagerAtATimeAndHandlesOutlivingItAreInert) {
    BDD_ZBDD kept;
    {
        BDD_ZBDD_MGR manager(2, 100, 100, true, false);
        EXPECT_INTERNAL_ERROR(BDD_ZBDD_MGR(1, 100, 100, true, false), "s_live_manager == nullptr", "BDD");
        kept = manager.ithvar(1);
        EXPECT_EQ(kept.variable(), 1);
    }
    EXPECT_EQ(kept.size(), 0);
    BDD_ZBDD_MGR next(1, 100, 100, true, false);
    EXPECT_TRUE(next.true_bdd().is_one());
}
