#include "asmcc_io_atom_proxy_export.h"
#include "asmcc_proxy_export.h"

#include "asmcc_context_fixture.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_die_info.h"
#include "routenet/cdb_re_netlist_builder.h"

#include <memory>
#include <vector>

namespace {

using asmcc_test::CONTEXT_TEST;
const char* const TAG = "ASMCC";
const auto E = [](int e) { return DEV_ELEMENT_ENUM(e); };
const auto B = [](int b) { return ASMDB_ARCH_GROUP_BLOCK_TYPE(b); };

// Device data whose element kinds carry a local count (integer 1) and a PIA count (integer 13), with
// `count` instances of each on the die.
std::shared_ptr<DEV_DEVICE_DATA> device_data(int family, std::initializer_list<int> elements, ulong32 count,
                                             int device = 7) {
    auto data = std::make_shared<DEV_DEVICE_DATA>(DEV_DEVICE_ENUM(device), DEV_FAMILY_ENUM(family), "D");
    ulong32 gid = 100;
    for (int element : elements) {
        DEV_ELEMENT_DESC& desc = data->add_element(E(element));
        desc.set_int_data(1, element + 1);
        desc.set_int_data(13, element + 2);
        for (ulong32 i = 0; i < count; ++i)
            data->add_gid(gid++, E(element));
    }
    return data;
}

struct DEVICE {
    explicit DEVICE(std::shared_ptr<DEV_DEVICE_DATA> d, int family)
        : data(std::move(d)), basic(DEV_FAMILY_ENUM(family), data->m_device, DEV_PART_INVALID, data),
          die(data) {}
    ASM_DDB_PROXY proxy() const { return ASM_DDB_PROXY(&basic, &die, nullptr, nullptr, DEV_SPEED_ENUM(6)); }

    std::shared_ptr<DEV_DEVICE_DATA> data;
    DEV_BASIC_INFO basic;
    DEV_DIE_INFO die;
};

TEST_F(CONTEXT_TEST, DeviceProxyCountsFollowTheFamilyTable) {
    {
        // A macrocell family: no LABs or PLLs, macrocell and pad counts, device type 1.
        DEVICE device(device_data(34, {15, 50, 163, 227, 250, 251}, 3), 34);
        const ASM_DDB_PROXY proxy = device.proxy();
        EXPECT_EQ(proxy.get_device_type(), ASM_DEVICE_TYPE(1));
        EXPECT_EQ(proxy.get_num_labs(), 0u);
        EXPECT_EQ(proxy.get_num_plls(), 0u);
        EXPECT_EQ(proxy.get_num_total_macrocells(), 3u);
        EXPECT_EQ(proxy.get_num_macrocells_per_lab(), 251u);
        EXPECT_EQ(proxy.get_num_io_pads(), 3u);
        EXPECT_FALSE(proxy.die_has_lab_2x2_pia_mux());
        EXPECT_EQ(proxy.get_num_pia_lines_per_lab(), 252u); // L(251) without the 2x2 mux
        EXPECT_EQ(proxy.get_speed_grade(), DEV_SPEED_ENUM(6));
    }
    {
        DEVICE device(device_data(34, {15, 163, 250, 251}, 1), 34);
        device.data->m_basic.set_bool_data(1, true);
        EXPECT_EQ(device.proxy().get_num_pia_lines_per_lab(), 16u); // L(15) with it
    }
    {
        // A family with RAM records: PIA counts from the descriptors, address widths fixed.
        DEVICE device(device_data(6, {50, 227, 259, 260, 261, 509}, 2), 6);
        const ASM_DDB_PROXY proxy = device.proxy();
        EXPECT_EQ(proxy.get_device_type(), ASM_DEVICE_TYPE(2));
        EXPECT_EQ(proxy.get_num_labs(), 2u);
        EXPECT_EQ(proxy.get_num_lcells_per_lab(), 510u);
        EXPECT_EQ(proxy.get_num_pia_lines_per_lab(), 229u);
        EXPECT_EQ(proxy.get_num_pia_lines_per_io(), 229u);
        EXPECT_EQ(proxy.get_num_plls(), 2u);
        EXPECT_EQ(proxy.get_num_pia_lines_per_eab(B(38)), 261u);
        EXPECT_EQ(proxy.get_num_ram_read_address_lines(B(39)), 12u);
        EXPECT_EQ(proxy.get_num_ram_write_address_lines(B(40)), 16u);
        EXPECT_EQ(proxy.get_num_ram_cascade_address_lines(B(40)), 0u);
        EXPECT_EQ(proxy.get_num_pia_lines_per_eab(B(0)), 0u);
        EXPECT_EQ(proxy.get_num_blocks_per_eab(B(0)), 0u);
        EXPECT_EQ(proxy.get_num_eab(B(38)), 2u);
        EXPECT_EQ(proxy.get_elem_local_count(E(50)), 51u);
        EXPECT_FALSE(proxy.ram_atom_is_per_slice());
        EXPECT_EQ(proxy.get_num_rx_channels(), 0u);
        // A copy answers the same.
        ASM_DDB_PROXY copy = proxy;
        EXPECT_EQ(copy.get_num_pia_lines_per_eab(B(38)), 261u);
        EXPECT_EQ(copy.get_die_info(), &device.die);
    }
}

// The structured-ASIC part family has no row of its own: its devices count as those of the
// structured-ASIC families 31 and 32 (no LABs, PLLs from the die), so the host can place their blocks.
TEST_F(CONTEXT_TEST, FixaraDevicesCountAsTheStructuredAsicFamiliesDevices) {
    for (int family : {31, 32, 45}) {
        SCOPED_TRACE(family);
        DEVICE device(device_data(family, {50, 227, 260, 262}, 2), family);
        const ASM_DDB_PROXY proxy = device.proxy();
        EXPECT_EQ(proxy.get_num_plls(), 2u);
        EXPECT_EQ(proxy.get_num_labs(), 0u);
        EXPECT_EQ(proxy.get_num_lcells_per_lab(), 0u);
        EXPECT_EQ(proxy.get_num_pia_lines_per_lab(), 0u);
        EXPECT_EQ(proxy.get_device_type(), ASM_DEVICE_TYPE(2));
        EXPECT_EQ(proxy.get_num_elem(E(262)), 2u);
        EXPECT_EQ(proxy.get_num_ram_read_address_lines(B(39)), 0u);
    }
    DEVICE other(device_data(43, {50}, 1), 43); // a neighbour without a row
    EXPECT_INTERNAL_ERROR(other.proxy(), "Illegal device family", TAG);
}

TEST_F(CONTEXT_TEST, DeviceProxyRefusals) {
    DEVICE unknown(device_data(99, {227}, 1), 99);
    EXPECT_INTERNAL_ERROR(unknown.proxy(), "Illegal device family", TAG);
    DEVICE missing_kind(device_data(7, {50}, 1), 7);
    EXPECT_INTERNAL_ERROR(missing_kind.proxy(), "elem_desc != NULL", TAG);
    DEVICE no_pia(device_data(6, {50, 227, 259, 260, 261, 509}, 1), 6);
    no_pia.data->add_element(E(259)).clear_int_data(13);
    EXPECT_INTERNAL_ERROR(no_pia.proxy(),
                          "elem_desc->is_valid_int_enum(DEV_ELEMENT_DESC_INT_ASSOCIATED_PIA_COUNT)", TAG);
    DEVICE no_cells(device_data(9, {227}, 1), 9);
    EXPECT_INTERNAL_ERROR(no_cells.proxy(), "m_num_lcells_per_lab != 0 && m_num_lcells_per_lab != (DWORD)-1",
                          TAG);
    no_cells.data->m_basic.set_int_data(23, 5);
    EXPECT_EQ(no_cells.proxy().get_num_lcells_per_lab(), 10u);

    // Family 12: transceiver channels must match the transmitters and fill whole quads.
    DEVICE cdr(device_data(12, {7, 50, 190, 227, 259, 260}, 4), 12);
    EXPECT_INTERNAL_ERROR(cdr.proxy(), "elem_desc != NULL", TAG);
    cdr.data->add_element(E(191));
    cdr.data->add_element(E(398));
    cdr.data->add_gid(950, E(398));
    EXPECT_INTERNAL_ERROR(cdr.proxy(), "m_num_cdr_channels == this->get_num_elem(DEV_ELEMENT_HSSI_TX)", TAG);
    for (ulong32 gid = 900; gid < 904; ++gid)
        cdr.data->add_gid(gid, E(191));
    const ASM_DDB_PROXY proxy = cdr.proxy();
    EXPECT_EQ(proxy.get_num_cdr_channels(), 4u);
    EXPECT_EQ(proxy.get_num_cdr_quads(), 1u);
    EXPECT_EQ(proxy.get_num_pia_lines_per_eab(B(40)), 30u);
    cdr.data->add_gid(951, E(398));
    EXPECT_INTERNAL_ERROR(cdr.proxy(), "m_num_cdr_channels == (4*m_num_cdr_quads)", TAG);

    EXPECT_INTERNAL_ERROR(proxy.get_num_blocks_per_eab(B(38)), "Unsupported Block Type", TAG);
    EXPECT_INTERNAL_ERROR(proxy.get_num_pia_lines_per_eab(B(17)), "Unsupported Block Type", TAG);
    EXPECT_INTERNAL_ERROR(proxy.get_num_eab(B(0)), "Unsupported Block Type", TAG);
}

TEST_F(CONTEXT_TEST, BaseDeviceDecidesTheMemoryInterfaceAndTransceiverFlags) {
    struct CASE {
        int base_device;
        bool hmc_phy;
        bool hssi;
    };
    const CASE cases[] = {{154, false, true},  {153, false, true}, {155, false, false},
                          {158, false, false}, {0, true, true},    {159, true, true}};
    for (const CASE& c : cases) {
        DEV_DATABASE_BUILDER builder(true);
        builder.add_family(DEV_FAMILY_ENUM(8), "F8");
        DEV_DEVICE_DATA& d = builder.add_device(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(8), "D7");
        d.m_base_device = DEV_DEVICE_ENUM(c.base_device);
        auto data = device_data(8, {227}, 1);
        data->m_basic.set_int_data(23, 10);
        DEVICE device(data, 8);
        const ASM_DDB_PROXY proxy = device.proxy();
        EXPECT_EQ(proxy.is_device_with_hp_40_hmcphy(), c.hmc_phy) << c.base_device;
        EXPECT_EQ(proxy.is_hssi_device(), c.hssi) << c.base_device;
        EXPECT_EQ(proxy.get_num_lcells_per_lab(), 20u);
        EXPECT_FALSE(proxy.is_hps_devce());
        // A device without a base device is its own base.
        EXPECT_EQ(asmcc_get_base_device(DEV_DEVICE_ENUM(7)),
                  DEV_DEVICE_ENUM(c.base_device == 0 ? 7 : c.base_device));
    }
    EXPECT_EQ(asmcc_get_base_device(DEV_DEVICE_ENUM(321)), DEV_DEVICE_ENUM(321));
    auto data = device_data(17, {227}, 1);
    data->m_basic.set_int_data(23, 10);
    data->m_basic.set_bool_data(40, true);
    DEVICE soc(data, 17);
    EXPECT_TRUE(soc.proxy().is_hps_devce());
}

// A die with one routing element that has an index, X, Y, Z and sub-location.
struct ROUTING_DIE {
    ROUTING_DIE()
        : data(std::make_shared<DEV_DEVICE_DATA>(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(6), "D")), die(data) {
        data->add_element(E(300));
        for (ulong32 gid : {500u, 501u}) {
            DEV_GID_RECORD* record = data->add_gid(gid, E(300));
            record->location[DEV_LOCATION_INDEX] = 40 + gid;
            record->location[DEV_LOCATION_X] = 3;
            record->location[DEV_LOCATION_Y] = 4;
            record->location[DEV_LOCATION_Z] = 5;
            record->location[DEV_LOCATION_SUB_LOC] = 6;
        }
    }
    std::shared_ptr<DEV_DEVICE_DATA> data;
    DEV_DIE_INFO die;
};

TEST_F(CONTEXT_TEST, RoutingProxyIndexRowAndColumnByFamilyGroup) {
    ROUTING_DIE die;
    CDB_RE_NODE local(CDB_RE_TYPE(10), 501);
    local.set_index(77);
    local.set_row_col(8, 9);
    local.set_block_local_position(true);
    CDB_RE_NODE wire(CDB_RE_TYPE(10), 501);
    wire.set_index(77);
    wire.set_row_col(8, 9);
    struct CASE {
        int family;
        long index_local, index_wire, row, col, internal; // -1: "Unsupported family"
    };
    const CASE cases[] = {
        {2, 77, 77, 8, 9, -1},    {4, 77, 77, 8, 9, -1},    {5, 77, 77, 8, 9, -1},  {6, 6, 541, 3, 4, 1},
        {15, 6, 541, 3, 4, 1},    {30, 6, 541, 3, 4, -1},   {56, 6, 541, 3, 4, 1},  {8, 5, 541, -1, -1, -1},
        {14, 5, 541, 3, 4, 1},    {17, 5, 541, -1, -1, -1}, {31, 5, 541, 3, 4, -1}, {42, 5, 541, -1, -1, -1},
        {50, 5, 541, 3, 4, 1},    {51, 5, 541, 3, 4, 1},    {37, 1, 1, -1, -1, -1}, {44, 5, 541, -1, -1, -1},
        {48, 5, 541, -1, -1, -1}, {32, 5, 541, 3, 4, -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.family);
        ASM_RE_PROXY proxy(DEV_FAMILY_ENUM(c.family), &die.die);
        EXPECT_EQ(static_cast<long>(proxy.get_index(&local)), c.index_local);
        EXPECT_EQ(static_cast<long>(proxy.get_index(&wire)), c.index_wire);
        if (c.row < 0) {
            EXPECT_INTERNAL_ERROR(proxy.get_row(&local), "Unsupported family", TAG);
            EXPECT_INTERNAL_ERROR(proxy.get_col(&local), "Unsupported family", TAG);
        } else {
            EXPECT_EQ(proxy.get_row(&local), c.row);
            EXPECT_EQ(proxy.get_col(&local), c.col);
        }
        if (c.internal < 0)
            EXPECT_INTERNAL_ERROR(proxy.get_internal_index(501), "Unsupported family", TAG);
        else
            EXPECT_EQ(proxy.get_internal_index(501), static_cast<unsigned long>(c.internal));
    }
    for (int family : {0, 1, 3, 7, 57, 100})
        EXPECT_INTERNAL_ERROR(ASM_RE_PROXY(DEV_FAMILY_ENUM(family), &die.die), "Unsupported family", TAG);

    // A location without the asked component stops.
    CDB_RE_NODE unknown(CDB_RE_TYPE(10), 999);
    ASM_RE_PROXY proxy(DEV_FAMILY_ENUM(6), &die.die);
    EXPECT_INTERNAL_ERROR(proxy.get_index(&unknown), "dev_loc.location_exists(DEV_LOCATION_INDEX)", TAG);
    unknown.set_block_local_position(true);
    EXPECT_INTERNAL_ERROR(proxy.get_index(&unknown), "dev_loc.location_exists(DEV_LOCATION_SUB_LOC)", TAG);
    ASM_RE_PROXY z_proxy(DEV_FAMILY_ENUM(8), &die.die);
    EXPECT_INTERNAL_ERROR(z_proxy.get_index(&unknown), "dev_loc.location_exists(DEV_LOCATION_Z)", TAG);
    // A copy shares the locations and answers the same; the original frees them.
    ASM_RE_PROXY copy(proxy);
    EXPECT_EQ(copy.get_index(&local), 6u);
}

TEST_F(CONTEXT_TEST, FirstUsefulSourceSkipsPassThroughElements) {
    ROUTING_DIE die;
    ASM_RE_PROXY proxy(DEV_FAMILY_ENUM(6), &die.die);
    CDB_RE_NETLIST netlist;
    CDB_RE_NETLIST_BUILDER b(netlist);
    CDB_RE_NODE* useful = b.add_node(100, 1);
    CDB_RE_NODE* pass1 = b.add_node(124, 2);
    CDB_RE_NODE* pass2 = b.add_node(541, 3);
    CDB_RE_NODE* pass3 = b.add_node(333, 4);
    CDB_RE_NODE* sink = b.add_node(100, 5);
    b.connect_chain({useful, pass1, pass2, pass3, sink});
    EXPECT_EQ(proxy.get_first_useful_re_source(b.input(sink, 0)), useful);
    EXPECT_EQ(proxy.get_first_useful_re_source(b.input(pass1, 0)), useful);
    // An input driven straight by an element of another type gets that element, even a type next to a
    // pass-through range.
    for (int type : {123, 125, 239, 247, 252, 257, 264, 544}) {
        CDB_RE_NODE* other = b.add_node(type, 10 + type);
        CDB_RE_NODE* to = b.add_node(100, 2000 + type);
        b.connect(other, to);
        EXPECT_EQ(proxy.get_first_useful_re_source(b.input(to, 0)), other) << type;
    }
    EXPECT_INTERNAL_ERROR(proxy.get_first_useful_re_source(nullptr), "re_iterm != NULL", TAG);
    CDB_RE_OBJECT* tied = b.input(b.add_node(100, 60), 0);
    tied->set_vcc();
    EXPECT_INTERNAL_ERROR(proxy.get_first_useful_re_source(tied), "!re_iterm->is_vcc_or_gnd()", TAG);
    // A loop of pass-through elements ends where it comes back.
    CDB_RE_NODE* loop_a = b.add_node(230, 70);
    CDB_RE_NODE* loop_b = b.add_node(231, 71);
    b.connect_chain({loop_a, loop_b}, true);
    CDB_RE_NODE* loop_sink = b.add_node(100, 72);
    b.connect(loop_b, loop_sink);
    EXPECT_EQ(proxy.get_first_useful_re_source(b.input(loop_sink, 0)), loop_b);
}

TEST_F(CONTEXT_TEST, IoAtomProxyReadsTheModesOrStops) {
    EXPECT_INTERNAL_ERROR(ASM_IO_ATOM_PROXY(DEV_FAMILY_ENUM(6), DEV_FAMILY_ENUM(6), nullptr),
                          "m_cga_interface != NULL", TAG);
    CGA_INTERFACE* cga = ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(6));
    ASM_IO_ATOM_PROXY proxy(DEV_FAMILY_ENUM(6), DEV_FAMILY_ENUM(6), cga);
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NODE* io = CDB_ATOM_NETLIST_BUILDER(netlist).add_atom(11, "io");
    cga->set_bool_data(io, CGA_BOOL_DATA_ENUM(19), true);
    cga->set_bool_data(io, CGA_BOOL_DATA_ENUM(20), false);
    cga->set_bool_data(io, CGA_BOOL_DATA_ENUM(21), true);
    for (int id = 4; id <= 12; ++id)
        cga->set_enum_data(io, CGA_ENUM_DATA_ENUM(id), 100 + id);
    cga->set_enum_data(io, CGA_ENUM_DATA_ENUM(134), 3);
    EXPECT_TRUE(proxy.output_powers_up_high(io));
    EXPECT_FALSE(proxy.input_powers_up_high(io));
    EXPECT_TRUE(proxy.oe_powers_up_high(io));
    EXPECT_EQ(proxy.get_output_register_mode(io), 104);
    EXPECT_EQ(proxy.get_oe_register_mode(io), 105);
    EXPECT_EQ(proxy.get_input_register_mode(io), 106);
    EXPECT_EQ(proxy.get_output_reset_mode(io), 107);
    EXPECT_EQ(proxy.get_oe_reset_mode(io), 108);
    EXPECT_EQ(proxy.get_input_reset_mode(io), 109);
    EXPECT_EQ(proxy.get_output_synch_reset_mode(io), 110);
    EXPECT_EQ(proxy.get_oe_synch_reset_mode(io), 111);
    EXPECT_EQ(proxy.get_input_synch_reset_mode(io), 112);
    EXPECT_EQ(proxy.get_leveling_delay_clock_source(io), 3);

    CDB_ATOM_NODE* bare = CDB_ATOM_NETLIST_BUILDER(netlist).add_atom(11, "bare");
    EXPECT_INTERNAL_ERROR(proxy.output_powers_up_high(bare), "Illegal IO state", TAG);
    EXPECT_INTERNAL_ERROR(proxy.get_oe_synch_reset_mode(bare), "Illegal IO state", TAG);
    EXPECT_INTERNAL_ERROR(proxy.get_leveling_delay_clock_source(bare), "Illegal leveling state", TAG);
}

} // namespace
