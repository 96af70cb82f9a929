// A compilation for the pin-panel tests: a device of its own family with four pads on two banks, a chip
// entry whose netlist the test builds, and the collector over both.
#pragma once

#include "rpt_panel_fixture.h"

#include "devicetext/dev_strings.h"

#include <memory>
#include <string>
#include <vector>

namespace rpt_pin_test {

constexpr auto FAMILY = static_cast<DEV_FAMILY_ENUM>(20);
constexpr auto DEVICE = static_cast<DEV_DEVICE_ENUM>(100);
constexpr auto PART = static_cast<DEV_PART_ENUM>(900);
constexpr int PIN = 5;
constexpr int IO_PAD = 4;
constexpr int IBUF = 6;
constexpr int OBUF = 7;
constexpr int LCELL_COMB = 2;
constexpr int LCELL_FF = 3;
// The title location kind 13 takes from its descriptor; kind 14 has no descriptor text.
constexpr const char* LOC13 = "X position";
constexpr int FF = 31;
constexpr int IO_ELEMENT = 163;
// Gids of the four pads (pins A1 to A4): banks 0, 0, 1, 1.
constexpr ulong32 PAD_GID = 1000;

using rpt_test::in;
using rpt_test::out;

using ROWS = std::vector<std::vector<std::string>>;

// The user text of a voltage.
inline std::string volts(DEV_VOLTAGE_ENUM v) {
    return dstr_get_user_string(v);
}

inline ROWS texts_of(const RDB_OBJECT* object) {
    ROWS rows;
    const auto* table = dynamic_cast<const RDB_TABLE_OBJECT*>(object);
    if (table == nullptr)
        return rows;
    for (const RDB_TABLE_ROW* row : *table) {
        rows.emplace_back();
        for (const RDB_TABLE_ELEMENT* e : *row)
            rows.back().push_back(e->get_string());
    }
    return rows;
}

class PIN_PANEL_TEST : public rpt_test::PANEL_TEST {
protected:
    void SetUp() override {
        PANEL_TEST::SetUp();
        DEV_DATABASE_BUILDER b;
        b.add_family(FAMILY, "Testfam");
        DEV_DEVICE_DATA& d = b.add_device(DEVICE, FAMILY, "TF1");
        DEV_ELEMENT_DESC& io = d.add_element(static_cast<DEV_ELEMENT_ENUM>(IO_ELEMENT));
        io.add_location_enum(static_cast<DEV_LOCATION_ENUM>(13));
        io.add_location_enum(static_cast<DEV_LOCATION_ENUM>(14));
        io.set_bool_data(5, false);
        d.add_location(static_cast<DEV_LOCATION_ENUM>(13)).set_string_data(2, LOC13);
        d.add_location(static_cast<DEV_LOCATION_ENUM>(14));
        d.m_has_die = true;
        d.m_has_pads = true;
        d.m_pad_info.set_int_data(4, 2);
        d.add_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(4)).set_int_data(23, 10);
        DEV_PACKAGE_RECORD& package = d.add_package(static_cast<DEV_PACKAGE_ENUM>(1));
        for (ulong32 i = 0; i < 4; ++i) {
            DEV_GID_RECORD* gid = d.add_gid(PAD_GID + i, static_cast<DEV_ELEMENT_ENUM>(IO_ELEMENT));
            gid->location[DEV_LOCATION_X] = i < 2 ? 0 : 9;
            gid->location[DEV_LOCATION_Y] = static_cast<long32>(i);
            DEV_PAD_RECORD& pad = d.add_pad();
            pad.gid = PAD_GID + i;
            pad.data.set_int_data(2, i < 2 ? 0 : 1);
            package.pins.push_back({"A" + std::to_string(i + 1), {pad.id}, {}});
        }
        b.add_part(PART, "TF1P", DEVICE).package = static_cast<DEV_PACKAGE_ENUM>(1);
        build_chip(FAMILY, FAMILY);
    }

    void TearDown() override {
        m_objects.clear();
        PANEL_TEST::TearDown();
    }

public:
    // The device's data, to change before make_device.
    DEV_DEVICE_DATA& device_data() { return *DEV_DATABASE_BUILDER().device(DEVICE); }
    void set_basic_flags(const std::vector<int>& flags, bool value = true) {
        for (int flag : flags)
            device_data().m_basic.set_bool_data(flag, value);
    }
    void make_device() { ASSERT_TRUE(DMGR_UTILITY::create_device(PART)); }
    // The device made again with more basic-information flags; the netlist stays.
    void remake_device(const std::vector<int>& flags) {
        m_collector.reset();
        m_objects.clear();
        DMGR_UTILITY::destroy_device();
        set_basic_flags(flags);
        make_device();
    }
    // A fresh device and netlist, for tests that loop over configurations.
    void start_over() {
        TearDown();
        SetUp();
    }

    using PANEL_TEST::atom;
    // A pin placed on pad `pad` (0 to 3, -1 unplaced) with I/O standard 4.
    CDB_ATOM_NODE* pin(const std::string& name, CDB_ATOM_NETLIST_BUILDER::PIN_DIRECTION direction,
                       int pad = -1, int type = PIN) {
        CDB_ATOM_NODE* node = m_builder->add_pin(type, name, direction, "top|" + name);
        node->set_instance_name(hdb_make_instance_name("top|" + name));
        if (pad >= 0)
            m_builder->set_location(node, PAD_GID + static_cast<ulong32>(pad), IO_ELEMENT);
        node->set_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(4));
        return node;
    }
    CDB_ATOM_ITERM* connect(CDB_ATOM_NODE* src, int out_port, CDB_ATOM_NODE* dst, int in_port) {
        return wire(src, out_port, dst, in_port);
    }

    RPT_COLLECTOR& collector(DEV_FAMILY_ENUM internal = FAMILY) {
        if (m_collector == nullptr) {
            m_chip->set_internal_family_enum(internal);
            m_info.set_families(internal, FAMILY);
            m_collector = std::make_unique<RPT_COLLECTOR>(&m_facade, &m_info);
        }
        return *m_collector;
    }

    // A panel's table as texts, and its object (kept until the test ends).
    ROWS panel(RDB_OBJECT* (RPT_COLLECTOR::*collect)()) {
        m_objects.emplace_back((collector().*collect)());
        return texts_of(m_objects.back().get());
    }

    std::vector<std::unique_ptr<RDB_OBJECT>> m_objects;
};

} // namespace rpt_pin_test
