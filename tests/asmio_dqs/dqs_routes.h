// Routing for the groups that look for named block connections on an input's path: each driven input
// gets a driver element and, above it, the named connections asked for; a current device knows the
// names.
//
//     ROUTES r(bench);
//     r.drive(atom, 579, {{779, "HR_RSC_CLK"}});   // the clock from a core element under HR_RSC_CLK
//     r.make_current();                             // before the first name look-up
#pragma once

#include "dqs_fixture.h"

#include "devicebase/dev_database.h"
#include "devicectl/dmgr_utility.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"

#include <string>
#include <utility>
#include <vector>

namespace dqs_test {

class ROUTES {
public:
    using PATH = std::vector<std::pair<int, std::string>>; // (routing type, name), nearest the input first

    explicit ROUTES(BENCH& bench) : m_bench(bench) {}
    ~ROUTES() {
        if (m_current)
            DMGR_UTILITY::destroy_device();
    }
    ROUTES(const ROUTES&) = delete;
    ROUTES& operator=(const ROUTES&) = delete;

    // Drives the atom's input (port, literal) from one core output, through a core routing element (type
    // 445) and the path above it; `inverted` marks the input inverted. Returns the core output, so that
    // other inputs can share the signal.
    CDB_ATOM_OTERM* drive(CDB_ATOM_NODE* atom, int port, const PATH& path, bool inverted = false,
                          unsigned short literal = 0) {
        CDB_ATOM_ITERM* iterm = m_bench.atoms.builder().connect(core(), DB_OUTPUT_PORT_TYPE(9), m_outputs++,
                                                                atom, DB_INPUT_PORT_TYPE(port), literal);
        if (inverted)
            m_bench.atoms.builder().set_inverted(atom, DB_INPUT_PORT_TYPE(port), literal);
        CDB_RE_NODE* below = m_builder.add_node(445, m_next_gid++);
        m_builder.connect(below, own(atom), iterm->get_port_index());
        for (const auto& step : path) {
            const ulong32 gid = m_next_gid++;
            m_named.push_back({gid, step.second});
            CDB_RE_NODE* node = m_builder.add_node(step.first, gid);
            m_builder.connect(node, below);
            below = node;
        }
        return iterm->get_source();
    }
    // Connects another input of the atom to a core output (no routing).
    void share(CDB_ATOM_OTERM* output, CDB_ATOM_NODE* atom, int port, bool inverted = false) {
        output->add_fanout(atom->add_input_term(DB_INPUT_PORT_TYPE(port), 0));
        if (inverted)
            m_bench.atoms.builder().set_inverted(atom, DB_INPUT_PORT_TYPE(port), 0);
    }

    // A current device whose routing graph names the path elements.
    void make_current() {
        DEV_DATABASE_BUILDER builder(true);
        builder.add_family(DEV_FAMILY_ENUM(14), "F");
        DEV_DEVICE_DATA& data = builder.add_device(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(14), "D");
        int element = 9100;
        for (const auto& named : m_named) {
            data.add_element(DEV_ELEMENT_ENUM(element));
            data.add_gid(named.first, DEV_ELEMENT_ENUM(element))->location[DEV_LOCATION_INDEX] = 0;
            data.m_blc.push_back(DEV_BLC_RECORD{DEV_ELEMENT_ENUM(element), 0, DEV_ELEMENT_ENUM(40), "in",
                                                named.second + "[0]"});
            ++element;
        }
        builder.add_part(DEV_PART_ENUM(1), "P", DEV_DEVICE_ENUM(7));
        m_current = DMGR_UTILITY::create_device(DEV_PART_ENUM(1));
    }

private:
    CDB_ATOM_NODE* core() {
        if (m_core == nullptr)
            m_core = m_bench.atom(T_LCELL, 7);
        return m_core;
    }
    CDB_RE_NODE* own(CDB_ATOM_NODE* atom) {
        if (atom->get_routing_element() == nullptr)
            m_builder.add_node(50, m_next_gid++, atom);
        return atom->get_routing_element();
    }

    BENCH& m_bench;
    CDB_RE_NETLIST m_routing;
    CDB_RE_NETLIST_BUILDER m_builder{m_routing};
    std::vector<std::pair<ulong32, std::string>> m_named;
    CDB_ATOM_NODE* m_core = nullptr;
    unsigned short m_outputs = 0;
    ulong32 m_next_gid = 7000;
    bool m_current = false;
};

} // namespace dqs_test
