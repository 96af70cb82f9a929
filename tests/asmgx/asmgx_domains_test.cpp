// The transceiver groups' value tables held against the setting domains the module registers: over a span
// of values around each table, a value the group takes is one the domains take, and a value the group
// stops on (its table lacks it) is one the domains refuse. A row added to a table, or a domain narrowed
// or widened by hand, fails here. The self-test modes are read from the device data's own trees.
#include "asmgx_groups_fixture.h"

#include "compframe/cmp_setting_domains.h"
#include "msgcore/msg_internal_error.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <tuple>

using namespace zen_test;

namespace {

using SETTING = std::tuple<CGA_DATA_KIND, int, long long>;

class ASMGX_DOMAINS_TEST : public ASMGX_GROUPS_TEST {
protected:
    void set(CDB_ATOM_NODE* atom, const SETTING& s) {
        const auto [kind, id, value] = s;
        switch (kind) {
        case CGA_KIND_BOOL:
            settings.set_bool(atom->get_id(), id, value != 0);
            break;
        case CGA_KIND_ENUM:
            settings.set_enum(atom->get_id(), id, static_cast<int>(value));
            break;
        case CGA_KIND_INT:
            settings.set_int(atom->get_id(), id, static_cast<long32>(value));
            break;
        default:
            settings.set_uint(atom->get_id(), id, static_cast<ulong32>(value));
        }
    }

    // Whether the group runs through the atom without stopping or refusing it.
    bool group_takes(int arch, int block, CDB_ATOM_NODE* atom) {
        try {
            run(arch, block, atom);
            return true;
        } catch (const MSG_INTERNAL_ERROR_EXCEPTION&) {
            return false;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    // The family's self-test trees of the shipped device data, as the device's data tree holds them.
    void load_device_trees(int family) {
        std::ifstream in(std::string(ZEN_SOURCE_DIR) + "/platform/data/asmdb/asmgx.json");
        ASSERT_TRUE(in.good());
        const nlohmann::json data = nlohmann::json::parse(in);
        for (const nlohmann::json& tree : data["dirt"])
            if (tree["family"] == family && tree["node"]["type"] == 30) {
                load_dirt("{\"type\": 0, \"children\": [" + tree["node"].dump() + "]}");
                ASM_MODEL::register_asmdb_dirt(dirt.get());
                return;
            }
        FAIL() << "no arch-group trees for family " << family;
    }
};

struct CASE {
    const char* what;
    int family;
    int arch, block, atom_type;
    CGA_DATA_KIND kind;
    int id;
    long long from, to;
    std::vector<SETTING> fixed; // the atom's other settings
    bool device_trees = false;
};

TEST_F(ASMGX_DOMAINS_TEST, EachTableTakesExactlyTheValuesItsDomainsTake) {
    constexpr int PLL = 155, RX = T_RX_PCS, TX = T_TX_PCS;
    const SETTING check_on{CGA_KIND_BOOL, 54, 1}, self_test{CGA_KIND_BOOL, 201, 1};
    auto width = [](long long w) { return SETTING{CGA_KIND_UINT, 38, w}; };
    auto rx_coder = [](long long c) { return SETTING{CGA_KIND_ENUM, 53, c}; };
    auto tx_coder = [](long long c) { return SETTING{CGA_KIND_ENUM, 48, c}; };
    auto bool_setting = [](int id, bool on) { return SETTING{CGA_KIND_BOOL, id, on ? 1 : 0}; };
    const std::vector<CASE> cases = {
        {"charge pump, revised and high-current codes", 32, 1617, 234, PLL, CGA_KIND_INT, 317, -1, 210, {}},
        {"charge pump", 42, 1617, 234, PLL, CGA_KIND_INT, 317, -1, 210, {}},
        {"regulator, revised codes", 32, 1130, 234, PLL, CGA_KIND_INT, 320, -1, 35, {}},
        {"regulator", 42, 1130, 234, PLL, CGA_KIND_INT, 320, -1, 35, {}},
        {"run length, 16 bits single width", 50, 1240, 218, RX, CGA_KIND_UINT, 40, 0, 700,
         {width(16), rx_coder(0), check_on, bool_setting(181, false)}},
        {"run length, 20 bits double width", 50, 1240, 218, RX, CGA_KIND_UINT, 40, 0, 700,
         {width(20), rx_coder(0), check_on, bool_setting(181, true)}},
        {"run length, 16 bits with a coder at double width", 42, 1240, 218, RX, CGA_KIND_UINT, 40, 0, 700,
         {width(16), rx_coder(1), check_on, bool_setting(181, true)}},
        {"run length, no double width on the family", 44, 1240, 218, RX, CGA_KIND_UINT, 40, 0, 700,
         {width(10), rx_coder(0), check_on, bool_setting(181, true)}},
        {"run length, check off", 44, 1240, 218, RX, CGA_KIND_UINT, 40, 0, 50,
         {width(10), rx_coder(0), bool_setting(54, false), bool_setting(181, false)}},
        {"receiver self test, 8 bits single width", 50, 1211, 218, RX, CGA_KIND_ENUM, 56, -1, 12,
         {self_test, width(8), rx_coder(0), bool_setting(172, false)}, true},
        {"receiver self test, 8 bits with a coder", 50, 1211, 218, RX, CGA_KIND_ENUM, 56, -1, 12,
         {self_test, width(8), rx_coder(1), bool_setting(172, false)}, true},
        {"receiver self test, 20 bits double width", 50, 1211, 218, RX, CGA_KIND_ENUM, 56, -1, 12,
         {self_test, width(20), rx_coder(0), bool_setting(172, true)}, true},
        {"transmitter self test, 16 bits double width", 50, 1206, 219, TX, CGA_KIND_ENUM, 56, -1, 12,
         {self_test, width(16), tx_coder(0), bool_setting(171, true)}, true},
        {"transmitter self test, 40 bits single width", 50, 1206, 219, TX, CGA_KIND_ENUM, 56, -1, 12,
         {self_test, width(40), tx_coder(0), bool_setting(171, false)}, true},
        {"transmitter self test, an illegal width", 50, 1206, 219, TX, CGA_KIND_UINT, 38, 0, 50,
         {self_test, SETTING{CGA_KIND_ENUM, 56, 3}, tx_coder(0), bool_setting(171, false)}, true},
    };
    int n = 0;
    for (const CASE& c : cases) {
        open_plain(c.family);
        if (c.device_trees)
            load_device_trees(c.family);
        std::size_t taken = 0;
        for (long long value = c.from; value <= c.to; ++value) {
            CDB_ATOM_NODE* atom = atom_at(c.atom_type, "a" + std::to_string(n++), 0, c.block);
            std::vector<CMP_SETTING_VALUE> held;
            for (const SETTING& s : c.fixed) {
                set(atom, s);
                held.push_back({std::get<0>(s), std::get<1>(s), std::get<2>(s)});
            }
            set(atom, {c.kind, c.id, value});
            held.push_back({c.kind, c.id, value});
            const bool by_group = group_takes(c.arch, c.block, atom);
            const bool by_domains = !cmp_check_domains(static_cast<CDB_ATOM_TYPE>(c.atom_type), c.family, held, nullptr);
            EXPECT_EQ(by_group, by_domains) << c.what << ": " << value;
            taken += by_group ? 1 : 0;
        }
        // Each span holds values of both kinds (a span that the group takes whole tests nothing).
        EXPECT_GT(taken, 0u) << c.what;
        release_context();
    }
}

} // namespace
