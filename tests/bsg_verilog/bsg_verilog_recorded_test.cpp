// The Verilog writer against texts recorded from an earlier build: random netlists of every shape the
// model allows (clashing and escaped names, buses with gaps, every connection type, tie-offs, properties,
// pins on two nets, large indexes), the host's generated netlist, and edited ones.
// A change of the writer's or the model's storage must leave every text byte for byte as it was; the
// table holds each text's size and hash (BSG_RECORD_VERILOG=1 prints the table instead of checking it).
#include "bsg_netlist_export.h"
#include "bsg_netlist_verilog_gen_export.h"
#include "gencore/gen_time.h"
#include "zen_blocknet_gen.h"

#include "zen_test.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// 01/01/2026 00:00:00 UTC.
constexpr std::time_t FROZEN = 1767225600;

// A random netlist built through the model's own calls. Only the generator's raw numbers are used, so
// the netlist is the same wherever the test runs. Each draw is a statement of its own: the order in which
// a call's arguments (or an operator's operands) are evaluated is the compiler's choice, and two draws in
// one call would give another netlist with another compiler. The draws are in the order the table was
// recorded with.
class RANDOM_NETLIST {
public:
    explicit RANDOM_NETLIST(std::uint32_t seed) : m_random(seed) {}

    void build(BSG_NETLIST& netlist, int nodes, int nets) {
        netlist.set_design_name(pick({"top", "chip", "module", "a b", "x|y"}));
        if (below(3) == 0) {
            netlist.get_properties()->set_string("origin", "random " + num(below(100)));
            netlist.get_properties()->set_int("seed", static_cast<int>(below(1000)));
        }
        for (int i = 0; i < nets; ++i)
            m_nets.push_back(net_name(i));
        const int pins = static_cast<int>(below(12));
        for (int i = 0; i < pins; ++i) {
            const int bus_index = static_cast<int>(below(4));
            const BSG_END_POINT::DIRECTION pin_direction = direction();
            const std::string name = pick({"clk", "d", "q", "io", "wire", "p q", "top:d", "u0"});
            auto* pin = new BSG_PIN(&netlist, name, pin_direction, bus_index);
            netlist.add_pin(pin);
            const std::string& net = some_net();
            if (below(5) != 0)
                pin->connect_net(net);
            // A pin is on a net once: its second net is another one.
            const std::string& bidir = some_net();
            if (below(3) == 0 && bidir != net)
                pin->set_bidir_net(bidir);
        }
        for (int i = 0; i < nodes; ++i)
            add_node(netlist, i);
    }

    // Renames, deletions and merges through the model, as an edit would make them.
    void edit(BSG_NETLIST& netlist) {
        if (m_nets.empty())
            for (BSG_NET* net : netlist.get_nets())
                m_nets.push_back(net->get_name());
        const std::vector<BSG_NODE*> nodes = netlist.get_nodes();
        for (std::size_t i = 0; i < nodes.size(); i += 1 + below(7)) {
            const std::string name = nodes[i]->get_name();
            switch (below(3)) {
            case 0:
                netlist.delete_node(name);
                break;
            case 1:
                if (netlist.lookup_node(name + "_r") == nullptr)
                    netlist.rename_node(name, name + "_r");
                break;
            default:
                if (!nodes[i]->get_ports().empty())
                    nodes[i]->get_ports()[0]->set_connection_type(BSG_PORT::GND);
            }
        }
        const std::vector<BSG_NET*> nets = netlist.get_nets();
        for (std::size_t i = 0; i + 1 < nets.size(); i += 2 + below(9)) {
            const std::string name = nets[i]->get_name();
            switch (below(3)) {
            case 0:
                netlist.delete_net(name);
                break;
            case 1:
                if (netlist.lookup_net("ren_" + name) == nullptr)
                    netlist.rename_net(name, "ren_" + name);
                break;
            default:
                nets[i + 1]->merge(&netlist, name);
            }
        }
        netlist.create_net("fresh_" + num(below(50)));
        BSG_NODE* late = netlist.create_node("late|" + num(below(50)));
        late->set_node_type("zlate");
        add_ports(late);
    }

private:
    std::uint32_t below(std::uint32_t n) { return m_random() % n; }
    static std::string num(std::uint32_t n) { return std::to_string(n); }
    std::string pick(std::initializer_list<const char*> texts) {
        return *(texts.begin() + below(static_cast<std::uint32_t>(texts.size())));
    }
    BSG_END_POINT::DIRECTION direction() { return static_cast<BSG_END_POINT::DIRECTION>(below(3)); }

    // Names that clean alike, that need escaping, that are keywords, that clash with nodes and pins.
    std::string net_name(int i) {
        switch (below(10)) {
        case 0:
            return "top:u" + num(i) + "|q";
        case 1:
            return "a:u" + num(below(40)) + "|y";
        case 2:
            return "u" + num(below(60));
        case 3:
            return "n " + num(i);
        case 4:
            return pick({"wire", "clk", "d", "dummy_wire_0", "dummy_wire_3", "bidir_gnd0", "bidir_vcc1"});
        case 5:
            return "top:mid:u" + num(i) + "|low|q[" + num(below(8)) + "]";
        case 6:
            return "a_very_long_net_name_beyond_the_short_form_" + num(i);
        default:
            return "n" + num(i);
        }
    }
    std::string node_name(int i) {
        switch (below(8)) {
        case 0:
            return "top:u" + num(i) + "|q";
        case 1:
            return "u" + num(i);
        case 2:
            return "u" + num(below(60));
        case 3: {
            const std::string suffix = num(below(3));
            return pick({"module", "assign", "d", "clk", "x y"}) + suffix;
        }
        case 4:
            return "inst_with_a_long_hierarchical_name|level|" + num(i);
        default:
            return "g" + num(i);
        }
    }
    const std::string& some_net() { return m_nets[below(static_cast<std::uint32_t>(m_nets.size()))]; }

    void add_ports(BSG_NODE* node) {
        static const char* const PORT_NAMES[] = {"A", "B", "D", "Q", "CLK", "wire", "in put", "S"};
        const int ports = static_cast<int>(below(9));
        for (int p = 0; p < ports; ++p) {
            const std::string name = PORT_NAMES[below(8)];
            // Mostly single bits; sometimes a bus with gaps, given in any order.
            const int bus_index = below(3) == 0 ? static_cast<int>(below(6)) : 0;
            const auto type = static_cast<BSG_PORT::CONNECTION_TYPE>(below(7));
            auto* port = new BSG_PORT(node, name, direction(), bus_index, type);
            node->add_port(port);
            if (type == BSG_PORT::SIGNAL || type == BSG_PORT::INVERTED_SIGNAL) {
                port->connect_net(some_net());
                port->set_connection_type(type);
            }
            if ((type == BSG_PORT::VCC || type == BSG_PORT::GND) && below(3) == 0)
                port->get_properties()->set_int("needs_separate_net", 1);
        }
    }

    void add_node(BSG_NETLIST& netlist, int i) {
        BSG_NODE* node = netlist.create_node(node_name(i));
        node->set_node_type(pick({"zlut", "zreg", "z ram", "and", "zlut"}));
        const int parameters = static_cast<int>(below(3));
        for (int p = 0; p < parameters; ++p) {
            const std::string value = num(below(256));
            node->add_param(pick({"INIT", "WIDTH", "LUT_MASK", "a b"}), value);
        }
        if (below(9) == 0) {
            node->get_properties()->set_string("source", "line " + num(i) + "\nnext");
            node->get_properties()->set_int("line", i);
        }
        add_ports(node);
    }

    std::mt19937 m_random;
    std::vector<std::string> m_nets;
};

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

std::string verilog(BSG_NETLIST& netlist) {
    std::ostringstream os;
    netlist.write_verilog(os);
    return os.str();
}

struct RECORDED {
    std::uint32_t seed;
    int nodes;
    int nets;
    bool edited;
    std::size_t size;
    std::uint64_t hash;
};

// Sizes and hashes of the texts as recorded.
const RECORDED RECORDED_TEXTS[] = {
    // clang-format off
    {1, 1, 3, false, 1077, 0xe553a042375efbadull},
    {2, 3, 5, false, 1153, 0xc5136ba09fcce177ull},
    {3, 10, 20, true, 2984, 0x2e2cd6c624f81c4full},
    {4, 50, 60, false, 10544, 0x8aaffedc9557411eull},
    {5, 200, 150, false, 39082, 0x8d75760f1bdf815cull},
    {6, 30, 200, true, 6855, 0xc59e03a30d34dcadull},
    {7, 400, 300, false, 75377, 0x169388341603bcebull},
    {8, 0, 1, false, 473, 0xad18013b1a3485f3ull},
    {9, 1, 3, true, 1212, 0x59c7a3250562130dull},
    {10, 3, 5, false, 882, 0x36c6708554bc9e13ull},
    {11, 10, 20, false, 3745, 0xb632d574082f6791ull},
    {12, 50, 60, true, 9977, 0x1a6018547661df81ull},
    {13, 200, 150, false, 43627, 0x5b4535507173e6d5ull},
    {14, 30, 200, false, 7701, 0x75375fa8a8477752ull},
    {15, 400, 300, true, 79440, 0xfe948c81cdb70570ull},
    {16, 0, 1, false, 503, 0x2509655b9fb84112ull},
    {17, 1, 3, false, 620, 0xe924af0a22c5e711ull},
    {18, 3, 5, true, 1398, 0xcde47334f1e138bdull},
    {19, 10, 20, false, 2415, 0x054b24a9db983645ull},
    {20, 50, 60, false, 10320, 0xd1f62f2b2c1ee9cbull},
    {21, 200, 150, true, 37824, 0x6e54ea7eb0d76e15ull},
    {22, 30, 200, false, 6857, 0x4c75616b002e5262ull},
    {23, 400, 300, false, 85227, 0x8696b6c4e49ba284ull},
    {24, 0, 1, true, 1209, 0xf703582f8972f4e7ull},
    {25, 1, 3, false, 1136, 0xa8fb3a463f3c9835ull},
    {26, 3, 5, false, 1696, 0x9e64c390fe8c74cbull},
    {27, 10, 20, true, 2856, 0x0f67ab093b942fdcull},
    {28, 50, 60, false, 9863, 0x0ef8954d592fd089ull},
    {29, 200, 150, false, 38644, 0x68d4af3d29923a9dull},
    {30, 30, 200, true, 7219, 0xf23c0e900732d9beull},
    {31, 400, 300, false, 78625, 0xa1e3ebd50d1f3c88ull},
    {32, 0, 1, false, 725, 0x8ca2365ae485ea8full},
    {33, 1, 3, true, 969, 0x3d13555ed9c1e3f0ull},
    {34, 3, 5, false, 1187, 0x37f2b9b493bdff8dull},
    {35, 10, 20, false, 2729, 0x67a09fa55d44b4a1ull},
    {36, 50, 60, true, 9882, 0xd8fbc3086da50b64ull},
    {37, 200, 150, false, 44556, 0x87e6272c928158fbull},
    {38, 30, 200, false, 6082, 0x821fcba5c79e5de2ull},
    {39, 400, 300, true, 78488, 0x4094c168fbc8fc51ull},
    {40, 0, 1, false, 402, 0x70105e32a0a19380ull},
    {41, 5000, 9000, false, 988958, 0x3bd600644c8ab038ull},
    {42, 6000, 12000, true, 1062080, 0x3d91c34fb9f83156ull},
    {0, 3000, 0, true, 781146, 0x1317092df3336788ull},
    // clang-format on
};

class BsgVerilogRecorded : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        gen_freeze_clock(FROZEN);
    }
};

// The threads of the writes while it lives.
class THREADS {
public:
    explicit THREADS(unsigned threads) { BSG_NETLIST_VERILOG_GEN::set_threads(threads); }
    ~THREADS() { BSG_NETLIST_VERILOG_GEN::set_threads(0); }
    THREADS(const THREADS&) = delete;
    THREADS& operator=(const THREADS&) = delete;
};

// The nodes the writes plan and print at a time while it lives.
class ROUNDS {
public:
    explicit ROUNDS(std::size_t nodes) { BSG_NETLIST_VERILOG_GEN::set_round_nodes(nodes); }
    ~ROUNDS() { BSG_NETLIST_VERILOG_GEN::set_round_nodes(0); }
    ROUNDS(const ROUNDS&) = delete;
    ROUNDS& operator=(const ROUNDS&) = delete;
};

// Writes every recorded netlist and checks its text.
void check_recorded_texts() {
    const bool recording = std::getenv("BSG_RECORD_VERILOG") != nullptr;
    for (const RECORDED& recorded : RECORDED_TEXTS) {
        BSG_NETLIST netlist;
        RANDOM_NETLIST random(recorded.seed);
        // Seed 0: the host's generated netlist.
        if (recorded.seed == 0)
            zen_generate_blocknet(netlist, recorded.nodes);
        else
            random.build(netlist, recorded.nodes, recorded.nets);
        const std::string first = verilog(netlist);
        // The nets made for a write are gone again: a second write is the same text.
        EXPECT_EQ(verilog(netlist), first) << "seed " << recorded.seed;
        std::string text = first;
        if (recorded.edited) {
            random.edit(netlist);
            text = verilog(netlist);
        }
        if (recording) {
            std::printf("    {%u, %d, %d, %s, %zu, 0x%016" PRIx64 "ull},\n", recorded.seed, recorded.nodes,
                        recorded.nets, recorded.edited ? "true" : "false", text.size(), fnv1a(text));
            continue;
        }
        EXPECT_EQ(text.size(), recorded.size) << "seed " << recorded.seed;
        EXPECT_EQ(fnv1a(text), recorded.hash) << "seed " << recorded.seed;
    }
}

TEST_F(BsgVerilogRecorded, RandomAndEditedNetlistsWriteTheRecordedTexts) {
    check_recorded_texts();
}

// The large netlists are planned, named and printed in several runs of nodes; on several threads the
// runs are done side by side, and the texts stay the same.
TEST_F(BsgVerilogRecorded, SeveralThreadsWriteTheRecordedTexts) {
    for (unsigned threads : {1u, 2u, 3u}) {
        SCOPED_TRACE("threads " + std::to_string(threads));
        THREADS set(threads);
        check_recorded_texts();
    }
}

// A write of more nodes than a round checks and plans them a round at a time, and plans each round again
// to print it: the dummy wires and tie-off nets of the first time are the ones the text uses, in the
// order made. Rounds of one node, of a few (a range of nodes split), and of a range and one more.
TEST_F(BsgVerilogRecorded, WritesInRoundsOfNodesWriteTheRecordedTexts) {
    const std::pair<std::size_t, unsigned> rounds_and_threads[] = {{1, 1}, {7, 3}, {2049, 1}, {2049, 3}};
    for (const auto& [round, threads] : rounds_and_threads) {
        SCOPED_TRACE("round " + std::to_string(round) + ", threads " + std::to_string(threads));
        ROUNDS set_round(round);
        THREADS set(threads);
        check_recorded_texts();
    }
}

// A generator that writes again after another generator wrote the netlist reads its names from its own
// tables, not from the objects: the runs of nodes leave those names to the pass in order, and the texts
// are those of one thread.
TEST_F(BsgVerilogRecorded, AGeneratorWritingAgainAfterAnotherWritesAsOneThreadDoes) {
    auto texts_on = [](unsigned threads, std::size_t round) {
        THREADS set(threads);
        ROUNDS set_round(round);
        BSG_NETLIST netlist;
        RANDOM_NETLIST random(41);
        random.build(netlist, 5000, 9000);
        BSG_CDB_ATOM_VERILOG_NAME_GEN first;
        BSG_CDB_ATOM_VERILOG_NAME_GEN second;
        std::vector<std::string> texts;
        for (BSG_CDB_ATOM_VERILOG_NAME_GEN* gen : {&first, &second, &first}) {
            std::ostringstream os;
            BSG_NETLIST_VERILOG_GEN writer(&netlist, gen, true);
            writer.stream_verilog(os);
            texts.push_back(os.str());
        }
        return texts;
    };
    const std::vector<std::string> one = texts_on(1, 0);
    EXPECT_EQ(one[0].size(), 988958u);
    EXPECT_EQ(fnv1a(one[0]), 0x3bd600644c8ab038ull);
    // The first generator's second write names the new dummy wires after the names it gave before.
    EXPECT_NE(one[2], one[0]);
    for (const auto& [threads, round] : {std::pair<unsigned, std::size_t>{3, 0}, {1, 999}, {3, 999}}) {
        const std::vector<std::string> other = texts_on(threads, round);
        for (std::size_t i = 0; i < one.size(); ++i) {
            EXPECT_EQ(other[i].size(), one[i].size()) << "write " << i << ", threads " << threads;
            EXPECT_TRUE(other[i] == one[i])
                << "write " << i << ", threads " << threads << ", round " << round;
        }
    }
}

// On several threads a write that fails stops with the failure that comes first in node order, writes
// nothing and leaves no net it made, whichever run of nodes finds its failure first; also when the nodes
// are checked a round at a time and the failures lie in later rounds than the first.
TEST_F(BsgVerilogRecorded, OnSeveralThreadsTheFirstFailureInNodeOrderStopsTheWrite) {
    THREADS set(3);
    struct CASE {
        bool missing_net_first;
        std::size_t round;
        const char* failure;
    };
    for (const CASE& c : {CASE{true, 0, "port->get_net()"}, CASE{false, 0, "m_type is not set"},
                          CASE{true, 1500, "port->get_net()"}, CASE{false, 1500, "m_type is not set"}}) {
        SCOPED_TRACE("round " + std::to_string(c.round));
        ROUNDS set_round(c.round);
        BSG_NETLIST netlist;
        zen_generate_blocknet(netlist, 7000);
        std::vector<std::string> nets_before;
        for (BSG_NET* net : netlist.get_nets())
            nets_before.push_back(net->get_name());
        // Descending by name: the node at 4000 lies in an earlier run than the one at 6000, and the
        // runs before them make dummy wires.
        const std::vector<BSG_NODE*> nodes = netlist.get_nodes();
        BSG_NODE* no_net = nodes[c.missing_net_first ? 4000 : 6000];
        BSG_NODE* no_type = nodes[c.missing_net_first ? 6000 : 4000];
        no_net->add_port(new BSG_PORT(no_net, "P", BSG_END_POINT::INPUT, 0, BSG_PORT::SIGNAL));
        no_type->set_node_type("");
        std::ostringstream os;
        EXPECT_INTERNAL_ERROR(netlist.write_verilog(os), c.failure, "BSG");
        EXPECT_EQ(os.str(), "");
        std::vector<std::string> nets_after;
        for (BSG_NET* net : netlist.get_nets())
            nets_after.push_back(net->get_name());
        EXPECT_EQ(nets_after, nets_before);
    }
}

} // namespace
