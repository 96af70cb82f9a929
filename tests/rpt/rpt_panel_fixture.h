// A compile with one chip entry, a small current device and a collector, for the panel tests.
#pragma once

#include "rpt_collector.h"
#include "rpt_manager.h"

#include "zen_test.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_database.h"
#include "devicectl/dmgr_utility.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_section.h"
#include "reportbase/rdb_table.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rpt_test {

constexpr auto FAMILY = static_cast<DEV_FAMILY_ENUM>(42);
constexpr auto PART = static_cast<DEV_PART_ENUM>(1);
inline DB_INPUT_PORT_TYPE in(int port) {
    return static_cast<DB_INPUT_PORT_TYPE>(port);
}
inline DB_OUTPUT_PORT_TYPE out(int port) {
    return static_cast<DB_OUTPUT_PORT_TYPE>(port);
}

// Atom types of the type table.
constexpr int LCELL_COMB = 2, LCELL_FF = 3, PIN = 5, RAM = 10, CLKBUF = 14, WIRE = 28, LUTRAM = 40;

using TABLE_TEXTS = std::vector<std::vector<std::string>>;

inline TABLE_TEXTS texts_of(const RDB_TABLE_OBJECT* table) {
    TABLE_TEXTS rows;
    for (const RDB_TABLE_ROW* row : *table) {
        rows.emplace_back();
        for (const RDB_TABLE_ELEMENT* e : *row)
            rows.back().push_back(e->get_string());
    }
    return rows;
}

// The cells of one column, header first.
inline std::vector<std::string> column_of(const RDB_TABLE_OBJECT* table, const std::string& title) {
    const TABLE_TEXTS rows = texts_of(table);
    std::vector<std::string> cells;
    for (std::size_t c = 0; !rows.empty() && c < rows[0].size(); ++c)
        if (rows[0][c] == title)
            for (const auto& row : rows)
                cells.push_back(c < row.size() ? row[c] : "<missing>");
    return cells;
}

// The first cell of every row.
inline std::vector<std::string> labels_of(const RDB_TABLE_OBJECT* table) {
    std::vector<std::string> labels;
    for (const auto& row : texts_of(table))
        labels.push_back(row.empty() ? "<empty>" : row[0]);
    return labels;
}

// The cells after the label of the first row with that label; empty when there is none.
inline std::vector<std::string> cells_of(const RDB_TABLE_OBJECT* table, const std::string& label) {
    for (const auto& row : texts_of(table))
        if (!row.empty() && row[0] == label)
            return std::vector<std::string>(row.begin() + 1, row.end());
    return {};
}

// How many debug lines of the report library read exactly the text.
inline int debug_count(const std::string& text) {
    const auto lines = zen_test::debug_lines_of("RPT");
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

inline bool has_label(const RDB_TABLE_OBJECT* table, const std::string& label) {
    const auto labels = labels_of(table);
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

class PANEL_TEST : public zen_test::STANDIN_TEST {
protected:
    void TearDown() override {
        m_collector.reset();
        zen_test::STANDIN_TEST::TearDown();
    }

    // The device: named gids that tests place atoms on, plus whatever the test adds to the data.
    void build_device(const std::function<void(DEV_DEVICE_DATA&)>& more = nullptr) {
        DEV_DATABASE_BUILDER b(true);
        b.add_family(FAMILY, "Fam");
        DEV_DEVICE_DATA& d = b.add_device(static_cast<DEV_DEVICE_ENUM>(1), FAMILY, "D1");
        d.add_element(static_cast<DEV_ELEMENT_ENUM>(30)).set_string_data(0, "LAB");
        if (more)
            more(d);
        b.add_part(PART, "D1P", static_cast<DEV_DEVICE_ENUM>(1));
        ASSERT_TRUE(DMGR_UTILITY::create_device(PART));
    }

    static DEV_GID_RECORD* add_gid(DEV_DEVICE_DATA& d, ulong32 gid, int element, const std::string& name,
                                   long32 sub = 0) {
        DEV_GID_RECORD* r = d.add_gid(gid, static_cast<DEV_ELEMENT_ENUM>(element));
        r->name = name;
        r->location[DEV_LOCATION_X] = 1;
        r->location[DEV_LOCATION_Y] = 1;
        r->location[DEV_LOCATION_INDEX] = sub;
        return r;
    }

    void build_chip(DEV_FAMILY_ENUM base = FAMILY, DEV_FAMILY_ENUM internal = FAMILY) {
        m_cap = std::make_unique<HDB_CMP_ACTION_PT_INSTANCE>("rev");
        auto* entries = new CDB_DB_ENTRIES(m_cap.get());
        m_chip = new CDB_CHIP_DB_ENTRY(0);
        m_chip->set_internal_family_enum(internal);
        m_netlist = new CDB_ATOM_NETLIST();
        m_chip->set_atom_netlist(m_netlist);
        m_routing = new CDB_RE_NETLIST();
        m_chip->set_re_netlist(m_routing);
        entries->set_chip_db_entry(0, m_chip);
        CDB_CMP_ENTRY::set_db_entries(m_cap.get(), entries);
        m_facade.script_cap(m_cap.get());
        m_facade.script_base_family(base);
        m_facade.script_dump_name("rev");
        m_builder = std::make_unique<CDB_ATOM_NETLIST_BUILDER>(*m_netlist);
        cga_init_for(base);
    }

    RPT_COLLECTOR& collector() {
        if (!m_collector)
            m_collector = std::make_unique<RPT_COLLECTOR>(&m_facade, &m_info);
        return *m_collector;
    }

    // An atom named by its hierarchy path below "top".
    CDB_ATOM_NODE* atom(int type, const std::string& name) {
        CDB_ATOM_NODE* a = m_builder->add_atom(type, name, "top|" + name);
        a->set_instance_name(hdb_make_instance_name("top|" + name));
        return a;
    }
    // Settings of an atom by numeric id.
    static void set_int(CDB_ATOM_NODE* a, int id, long32 v) {
        cga_current_interface()->set_int_data(a, static_cast<CGA_INT_DATA_ENUM>(id), v);
    }
    static void set_uint(CDB_ATOM_NODE* a, int id, ulong32 v) {
        cga_current_interface()->set_uint_data(a, static_cast<CGA_UINT_DATA_ENUM>(id), v);
    }
    static void set_enum(CDB_ATOM_NODE* a, int id, int v) {
        cga_current_interface()->set_enum_data(a, static_cast<CGA_ENUM_DATA_ENUM>(id), v);
    }
    static void set_bool(CDB_ATOM_NODE* a, int id, bool v) {
        cga_current_interface()->set_bool_data(a, static_cast<CGA_BOOL_DATA_ENUM>(id), v);
    }
    CDB_ATOM_ITERM* wire(CDB_ATOM_NODE* src, int out_port, CDB_ATOM_NODE* dst, int in_port,
                         unsigned short index = 0) {
        return m_builder->connect(src, out(out_port), 0, dst, in(in_port), index);
    }

    CMP_FACADE m_facade;
    RPT_DEVICE_INFO m_info;
    std::unique_ptr<HDB_CMP_ACTION_PT_INSTANCE> m_cap;
    CDB_CHIP_DB_ENTRY* m_chip = nullptr;
    CDB_ATOM_NETLIST* m_netlist = nullptr;
    CDB_RE_NETLIST* m_routing = nullptr;
    std::unique_ptr<CDB_ATOM_NETLIST_BUILDER> m_builder;
    std::unique_ptr<RPT_COLLECTOR> m_collector;
};

} // namespace rpt_test
