#include "decisiondiagram/bdd_zbdd.h"

#include "msgcore/msg_internal_error.h"

#include <bdd.h>
// The package's plain interface: node numbers, no C++ wrapper objects.
#undef bdd_init
#undef bdd_ithvar

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <unordered_set>

namespace {

constexpr const char* TAG = "BDD";
constexpr int MAX_VARS = 16;
constexpr int MAX_EXHAUSTIVE_VARS = 6;

// The live manager and the generation of the package run it started; handles of an earlier run are
// inert.
BDD_ZBDD_MGR* s_live_manager = nullptr;
std::uint64_t s_generation = 0;

// The package's error hook runs inside the package's C code: it only records the error, which the
// calling operation reports once the package has returned.
int s_package_error = 0;

void bdd_package_error(int code) {
    s_package_error = code;
}

void check_package() {
    if (s_package_error == 0)
        return;
    const std::string text = std::string("decision diagram package: ") + bdd_errstring(s_package_error);
    s_package_error = 0;
    MSG_INTERNAL_ERROR::report(text.c_str(), TAG, __FILE__, __LINE__);
}

void quiet_gbc(int, bddGbcStat*) {}

} // namespace

// ---- handles ----

BDD_ZBDD::BDD_ZBDD(BDD_ZBDD_MGR* manager, int value) : BDD_ZBDD(manager, value != 0 ? 1 : 0, true) {}

BDD_ZBDD::BDD_ZBDD(BDD_ZBDD_MGR* manager, int root, bool) : m_root(root) {
    check_package();
    ZEN_CHECK(manager != nullptr && manager == s_live_manager, TAG);
    ZEN_CHECK(root >= 0, TAG);
    m_manager = manager;
    m_generation = manager->m_generation;
    m_manager->hold(m_root);
}

BDD_ZBDD::BDD_ZBDD(const BDD_ZBDD& other)
    : m_manager(other.m_manager), m_generation(other.m_generation), m_root(other.m_root) {
    if (is_live())
        m_manager->hold(m_root);
}

BDD_ZBDD& BDD_ZBDD::operator=(const BDD_ZBDD& other) {
    if (this == &other)
        return *this;
    if (other.is_live())
        other.m_manager->hold(other.m_root);
    release();
    m_manager = other.m_manager;
    m_generation = other.m_generation;
    m_root = other.m_root;
    return *this;
}

BDD_ZBDD::~BDD_ZBDD() {
    release();
}

bool BDD_ZBDD::is_live() const {
    return m_manager != nullptr && m_manager == s_live_manager && m_generation == m_manager->m_generation;
}

void BDD_ZBDD::release() {
    if (is_live())
        m_manager->release(m_root);
    m_manager = nullptr;
}

BDD_ZBDD& BDD_ZBDD::operator|=(const BDD_ZBDD& other) {
    ZEN_CHECK(is_live() && other.is_live(), TAG);
    *this = BDD_ZBDD(m_manager, bdd_or(m_root, other.m_root), true);
    return *this;
}

BDD_ZBDD& BDD_ZBDD::operator&=(const BDD_ZBDD& other) {
    ZEN_CHECK(is_live() && other.is_live(), TAG);
    *this = BDD_ZBDD(m_manager, bdd_and(m_root, other.m_root), true);
    return *this;
}

BDD_ZBDD BDD_ZBDD::operator!() const {
    ZEN_CHECK(is_live(), TAG);
    return BDD_ZBDD(m_manager, bdd_not(m_root), true);
}

int BDD_ZBDD::variable() const {
    if (is_constant() || !is_live())
        return -1;
    return bdd_var(m_root);
}

BDD_ZBDD BDD_ZBDD::high_child() const {
    if (is_constant() || !is_live())
        return *this;
    return BDD_ZBDD(m_manager, bdd_high(m_root), true);
}

BDD_ZBDD BDD_ZBDD::low_child() const {
    if (is_constant() || !is_live())
        return *this;
    return BDD_ZBDD(m_manager, bdd_low(m_root), true);
}

int BDD_ZBDD::size() const {
    if (is_constant() || !is_live())
        return 0;
    return bdd_nodecount(m_root);
}

void BDD_ZBDD::get_top_order(std::vector<BDD_ZBDD>* nodes, bool with_constants) const {
    ZEN_CHECK(nodes != nullptr, TAG);
    nodes->clear();
    if (!is_live())
        return;
    if (with_constants) {
        nodes->push_back(BDD_ZBDD(m_manager, 0, true));
        nodes->push_back(BDD_ZBDD(m_manager, 1, true));
    }
    // Post-order without recursion: a node is listed once both children are.
    std::unordered_set<int> listed;
    std::vector<std::pair<int, bool>> stack{{m_root, false}};
    while (!stack.empty()) {
        auto [root, expanded] = stack.back();
        stack.pop_back();
        if (root < 2 || listed.count(root) != 0)
            continue;
        if (expanded) {
            listed.insert(root);
            nodes->push_back(BDD_ZBDD(m_manager, root, true));
            continue;
        }
        stack.push_back({root, true});
        stack.push_back({bdd_high(root), false});
        stack.push_back({bdd_low(root), false});
    }
}

namespace {

bool evaluate_root(int root, std::uint64_t assignment) {
    while (root >= 2)
        root = ((assignment >> bdd_var(root)) & 1) != 0 ? bdd_high(root) : bdd_low(root);
    return root == 1;
}

} // namespace

bool BDD_ZBDD::evaluate(std::uint64_t assignment) const {
    return is_live() && evaluate_root(m_root, assignment);
}

// ---- manager ----

BDD_ZBDD_MGR::BDD_ZBDD_MGR(int num_vars, int node_size, int cache_size, bool reorder, bool)
    : m_num_vars(num_vars), m_reorder(reorder) {
    ZEN_CHECK(num_vars >= 0 && num_vars <= MAX_VARS, TAG);
    ZEN_CHECK(s_live_manager == nullptr, TAG);
    if (bdd_init(std::max(node_size, 64), std::max(cache_size, 64)) < 0)
        ZEN_INTERNAL_ERROR("bdd_init", TAG);
    bdd_error_hook(bdd_package_error);
    bdd_gbc_hook(quiet_gbc);
    bdd_reorder_hook(nullptr);
    bdd_reorder_verbose(0);
    bdd_setvarnum(std::max(num_vars, 1));
    check_package();
    m_generation = ++s_generation;
    s_live_manager = this;
}

BDD_ZBDD_MGR::~BDD_ZBDD_MGR() {
    s_live_manager = nullptr;
    bdd_done();
}

BDD_ZBDD BDD_ZBDD_MGR::ithvar(int i) {
    ZEN_CHECK(i >= 0 && i < m_num_vars, TAG);
    return BDD_ZBDD(this, bdd_ithvar(i), true);
}

BDD_ZBDD BDD_ZBDD_MGR::false_bdd() {
    return BDD_ZBDD(this, 0, true);
}

BDD_ZBDD BDD_ZBDD_MGR::true_bdd() {
    return BDD_ZBDD(this, 1, true);
}

BDD_ZBDD BDD_ZBDD_MGR::build_cube(const std::vector<BDD_ZBDD*>& vars, std::uint64_t combination, int n) {
    ZEN_CHECK(n >= 0 && n <= static_cast<int>(vars.size()), TAG);
    BDD_ZBDD cube = true_bdd();
    for (int k = 0; k < n; ++k) {
        ZEN_CHECK(vars[k] != nullptr, TAG);
        if (((combination >> k) & 1) != 0)
            cube &= *vars[k];
        else
            cube &= !*vars[k];
    }
    return cube;
}

void BDD_ZBDD_MGR::garbage_collect() {
    bdd_gbc();
}

int BDD_ZBDD_MGR::live_node_count() {
    bdd_gbc();
    return bdd_getnodenum() - 2 * std::max(m_num_vars, 1);
}

std::vector<int> BDD_ZBDD_MGR::get_order() const {
    std::vector<int> order(m_num_vars);
    for (int level = 0; level < m_num_vars; ++level)
        order[level] = bdd_level2var(level);
    return order;
}

void BDD_ZBDD_MGR::hold(int root) {
    bdd_addref(root);
    ++m_live_roots[root];
}

void BDD_ZBDD_MGR::release(int root) {
    bdd_delref(root);
    auto it = m_live_roots.find(root);
    if (it != m_live_roots.end() && --it->second == 0)
        m_live_roots.erase(it);
}

namespace {

// Truth tables over at most six variables: bit k is the value for the assignment k (bit v of k is
// variable v). The cofactors of variable v keep the table's width, so they no longer depend on v.
std::uint64_t cofactor(std::uint64_t table, int v, bool value, int n) {
    static const std::uint64_t ZERO_HALF[6] = {0x5555555555555555ull, 0x3333333333333333ull,
                                               0x0F0F0F0F0F0F0F0Full, 0x00FF00FF00FF00FFull,
                                               0x0000FFFF0000FFFFull, 0x00000000FFFFFFFFull};
    const unsigned shift = 1u << v;
    std::uint64_t result = value ? (table & ~ZERO_HALF[v]) >> shift : table & ZERO_HALF[v];
    result |= result << shift;
    return n >= 6 ? result : result & ((std::uint64_t{1} << (1u << n)) - 1);
}

// The nodes of the reduced ordered diagrams of the tables for a variable order (level -> variable): one
// per distinct non-constant function met while cofactoring. A cofactor no longer depends on the variables
// above it, so a function is one node wherever it is met.
int diagram_nodes(const std::vector<std::uint64_t>& tables, const std::vector<int>& order, int n) {
    const std::uint64_t ones = n >= 6 ? ~std::uint64_t{0} : (std::uint64_t{1} << (1u << n)) - 1;
    std::vector<std::uint64_t> seen;
    std::vector<std::uint64_t> work;
    seen.reserve(64);
    work.reserve(64);
    const auto push = [&](std::uint64_t f) {
        if (f == 0 || f == ones || std::find(seen.begin(), seen.end(), f) != seen.end())
            return;
        seen.push_back(f);
        work.push_back(f);
    };
    int total = 0;
    for (std::uint64_t table : tables) {
        push(table);
        while (!work.empty()) {
            const std::uint64_t f = work.back();
            work.pop_back();
            for (int level = 0; level < n; ++level) {
                const int v = order[static_cast<std::size_t>(level)];
                const std::uint64_t f0 = cofactor(f, v, false, n);
                const std::uint64_t f1 = cofactor(f, v, true, n);
                if (f0 != f1) {
                    ++total;
                    push(f0);
                    push(f1);
                    break;
                }
            }
        }
    }
    return total;
}

} // namespace

void BDD_ZBDD_MGR::exhaustive_perm() {
    if (!m_reorder || m_num_vars < 2)
        return;
    ZEN_CHECK(m_num_vars <= MAX_EXHAUSTIVE_VARS, TAG);
    // The live diagrams' functions decide: a diagram's size for an order follows from its truth table, so
    // the orders are tried on the tables and the package is reordered once, to the best.
    std::vector<std::uint64_t> tables;
    const int points = 1 << m_num_vars;
    for (const auto& live : m_live_roots) {
        if (live.first < 2)
            continue;
        std::uint64_t table = 0;
        for (int k = 0; k < points; ++k)
            if (evaluate_root(live.first, static_cast<std::uint64_t>(k)))
                table |= std::uint64_t{1} << k;
        tables.push_back(table);
    }
    const std::vector<int> current = get_order();
    std::vector<int> best = current;
    int best_count = diagram_nodes(tables, current, m_num_vars);
    std::vector<int> order(m_num_vars);
    std::iota(order.begin(), order.end(), 0);
    do {
        const int count = diagram_nodes(tables, order, m_num_vars);
        if (count < best_count) {
            best_count = count;
            best = order;
        }
    } while (std::next_permutation(order.begin(), order.end()));
    if (best != current) {
        bdd_setvarorder(best.data());
        check_package();
    }
}

void BDD_ZBDD_MGR::sifting_reorder(int, int, int) {
    if (!m_reorder || m_num_vars < 2)
        return;
    // Sifting moves blocks: one block per variable for the run.
    bdd_varblockall();
    bdd_reorder(BDD_REORDER_SIFT);
    bdd_clrvarblocks();
    check_package();
}
