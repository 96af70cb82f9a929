// The context of one PLL-model test: a current device whose die knows the places, the routing elements'
// block-connection names and the clock-buffer clusters and PLL containers a test adds; the device proxy,
// a chip model and the settings interface; and builders for atoms whose inputs are driven through
// chains of routing elements.
//
//     PLL_TEST: use_family(8, 8); auto* buf = atom(T_CLKBUF);
//     drive(source(), buf, 69, 0, {re(795, "GCLKMUXSEL0_RE[4]")});
//     make_current(); OPEN<ASMPLL_28NM_SUNDRAV_MODEL> model; model.process_atom(buf, streams);
#pragma once

#include "asmcc_chip_model_export.h"
#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "asmpll_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_device.h"
#include "devicectl/dmgr_utility.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"
#include "zen_test.h"

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace asmpll_test {

const char* const TAG = "ASMPLL";
constexpr ulong32 ALL = 0xFFFFFFFFu;

// Atom types of the kinds the model dispatches on.
constexpr int T_LCELL = 2;
constexpr int T_IO_IBUF = 6;
constexpr int T_CLKBUF = 14;
constexpr int T_CLKSEL = 15;
constexpr int T_SUNDRAV_FPLL = 184;
constexpr int T_VELMORV_LVDS_RX = 223;
constexpr int T_VELMORV_LVDS_TX = 224;
constexpr int T_VELMORV_PLL_LVDS = 800;
constexpr int T_SUNDRAV_PLL_LVDS = 801;
constexpr int T_PELLIXV_PLL_LVDS = 802;
constexpr int T_VELMORV_PLL_DPA = 809;
constexpr int T_SUNDRAV_PLL_DPA = 810;
constexpr int T_SUNDRAV_SERDES_DPA = 811;
constexpr int T_IR_FIFO_USERDES = 812;
constexpr int T_LVDS_FOUR_CLOCK = 813;
constexpr int T_LEVELING_DELAY_CHAIN = 2920;

// The protected parts of a family model, for the tests.
template <class MODEL> class OPEN : public MODEL {
public:
    using MODEL::get_index_from_string_at_end;
    using MODEL::m_blc_to_archgroup_type_map;
    using MODEL::m_clkbuf_atom_info_map;
    using MODEL::process_lvds_rxtx_atom;
    using MODEL::process_serdes_dpa_atom;

    // Every record of the gid as (type, setting, index, origin), in map order.
    std::vector<std::tuple<int, ulong32, ulong32, ulong32>> all(ulong32 gid) const {
        std::vector<std::tuple<int, ulong32, ulong32, ulong32>> out;
        auto found = m_clkbuf_atom_info_map.find(gid);
        if (found != m_clkbuf_atom_info_map.end())
            for (const auto& r : found->second->ag_settings)
                out.emplace_back(static_cast<int>(r.first), r.second->setting, r.second->ag_index,
                                 r.second->origin);
        return out;
    }
};

using RECORDS = std::vector<std::tuple<int, ulong32, ulong32, ulong32>>;

class CHIP_MODEL : public ASMCC_CHIP_MODEL {};

class PLL_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        zen_test::STANDIN_TEST::SetUp();
        m_db = std::make_unique<DEV_DATABASE_BUILDER>(true);
    }
    void TearDown() override {
        ASM_MODEL::register_asmpll_model(nullptr);
        ASM_MODEL::unregister_chip_model();
        ASM_MODEL::unregister_cga_interface();
        ASM_MODEL::register_ddb_proxy(nullptr);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(0));
        ASM_MODEL::register_user_family(DEV_FAMILY_ENUM(0));
        m_chip_model.reset();
        m_proxy.reset();
        DMGR_UTILITY::destroy_device();
        zen_test::STANDIN_TEST::TearDown();
    }

    // The run's base and user family; call first.
    void use_family(int base, int user) {
        m_base = base;
        m_user = user;
        m_db->add_family(DEV_FAMILY_ENUM(base), "BASE");
        if (user != base)
            m_db->add_family(DEV_FAMILY_ENUM(user), "USER").base_family = DEV_FAMILY_ENUM(base);
        m_data = &m_db->add_device(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(user), "PLLDEV");
        // The proxy reads the logic array's kind and size.
        for (int element : {227, 1021, 811, 5000})
            m_data->add_element(DEV_ELEMENT_ENUM(element));
        m_data->m_basic.set_int_data(23, 10);
    }

    // A place of the element kind at (x, y), with an optional location name and container.
    ulong32 place(int element, long32 x, long32 y, const std::string& name = "", ulong32 container = ALL) {
        const ulong32 gid = m_next_gid++;
        m_data->add_element(DEV_ELEMENT_ENUM(element));
        DEV_GID_RECORD* record = m_data->add_gid(gid, DEV_ELEMENT_ENUM(element));
        record->location[DEV_LOCATION_X] = x;
        record->location[DEV_LOCATION_Y] = y;
        record->location[DEV_LOCATION_Z] = 0;
        record->name = name;
        record->container = container;
        return gid;
    }

    // A routing element of the type at (x, y); a non-empty blc ("NAME[index]") is its block-connection
    // name on the die.
    CDB_RE_NODE* re(int re_type, const std::string& blc = "", long32 x = 0, long32 y = 0) {
        const int element = m_next_element++;
        const ulong32 gid = place(element, x, y);
        gid_record(gid)->location[DEV_LOCATION_INDEX] = 0;
        if (!blc.empty())
            m_data->m_blc.push_back(
                DEV_BLC_RECORD{DEV_ELEMENT_ENUM(element), 0, DEV_ELEMENT_ENUM(40), "in", blc});
        return m_routing.add_node(re_type, gid);
    }
    DEV_GID_RECORD* gid_record(ulong32 gid) { return const_cast<DEV_GID_RECORD*>(m_data->find_gid(gid)); }

    // An atom of the type placed at a place of its own at (x, y) (of the element kind), with its own
    // routing element.
    CDB_ATOM_NODE* atom(int type, long32 x = 0, long32 y = 0, ulong32 container = ALL, int element = 5000) {
        const ulong32 gid = place(element, x, y, "", container);
        CDB_ATOM_NODE* node =
            m_atoms.add_atom(type, "a" + std::to_string(gid), "top|a" + std::to_string(gid));
        m_atoms.set_location(node, gid, element);
        m_routing.add_node(1, gid, node);
        return node;
    }
    // The physical implementation of an atom's place.
    void set_phys_impl(const CDB_ATOM_NODE* node, long32 value) {
        gid_record(node->get_location_index())->data.set_int_data(0, value);
    }

    // Drives (dst, port, literal) from output `out` of src through the routing elements of path (the
    // element nearest the input first); returns the input.
    CDB_ATOM_ITERM* drive(CDB_ATOM_NODE* src, CDB_ATOM_NODE* dst, int port, unsigned short literal,
                          const std::vector<CDB_RE_NODE*>& path, unsigned short out = 0) {
        CDB_ATOM_ITERM* iterm =
            m_atoms.connect(src, DB_OUTPUT_PORT_TYPE(9), out, dst, DB_INPUT_PORT_TYPE(port), literal);
        CDB_RE_NODE* below = dst->get_routing_element();
        unsigned place_in = iterm->get_port_index();
        for (CDB_RE_NODE* node : path) {
            m_routing.connect(node, below, place_in);
            below = node;
            place_in = 0;
        }
        m_routing.connect(src->get_routing_element(), below, place_in, DB_OUTPUT_PORT_TYPE(9 + out));
        return iterm;
    }
    // A plain core source.
    CDB_ATOM_NODE* core() { return atom(T_LCELL); }

    // Makes the device current and fills the shared context; call before the model runs.
    void make_current() {
        m_db->add_part(DEV_PART_ENUM(1), "PLLPART", DEV_DEVICE_ENUM(7)).traits = m_part_traits;
        ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_ENUM(1)));
        DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
        m_proxy = std::make_unique<ASM_DDB_PROXY>(device->get_basic_info(), device->get_die_info(), nullptr,
                                                  nullptr, DEV_SPEED_ENUM(6));
        ASM_MODEL::register_ddb_proxy(m_proxy.get());
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(m_base));
        ASM_MODEL::register_user_family(DEV_FAMILY_ENUM(m_user));
        ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(m_base));
        m_chip_model.reset(new CHIP_MODEL());
        ASM_MODEL::register_chip_model(m_chip_model.get());
    }

    void set_enum(const CDB_ATOM_NODE* node, int id, int value) {
        ASM_MODEL::s_cga_interface->set_enum_data(node, CGA_ENUM_DATA_ENUM(id), value);
    }

    int m_base = 0;
    std::set<int> m_part_traits; // of the part make_current adds
    int m_user = 0;
    std::unique_ptr<DEV_DATABASE_BUILDER> m_db;
    DEV_DEVICE_DATA* m_data = nullptr;
    ulong32 m_next_gid = 100;
    int m_next_element = 9000;
    std::unique_ptr<ASM_DDB_PROXY> m_proxy;
    std::unique_ptr<CHIP_MODEL> m_chip_model;
    CDB_ATOM_NETLIST m_atom_netlist;
    CDB_ATOM_NETLIST_BUILDER m_atoms{m_atom_netlist};
    CDB_RE_NETLIST m_routing_netlist;
    CDB_RE_NETLIST_BUILDER m_routing{m_routing_netlist};
    ASMDB_SETTING_STREAMS streams;
};

} // namespace asmpll_test
