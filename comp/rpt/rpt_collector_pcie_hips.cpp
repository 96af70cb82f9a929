// PCI Express hard-IP table: one row of property names, one row of values per hard IP in netlist order,
// transposed so that each block is a column.
#include "rpt_atom_settings.h"
#include "rpt_collector.h"
#include "rpt_collector_util.h"
#include "rpt_property_list.h"

#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "netutil/cut_rpt_utility.h"
#include "ztl_bool_vector_sys.h"

#include <cmath>
#include <cstdio>

namespace {

// The setting reads of the table are not tested: a setting the block lacks reads as false, 0 or empty.
bool flag(const CDB_ATOM_NODE* atom, int id) {
    bool value = false;
    rpt_read_bool_setting(atom, id, &value);
    return value;
}
ulong32 number(const CDB_ATOM_NODE* atom, int id) {
    ulong32 value = 0;
    rpt_read_uint_setting(atom, id, &value);
    return value;
}
std::string bits(const CDB_ATOM_NODE* atom, int id) {
    ZTL_BOOL_VECTOR vector;
    const CGA_INTERFACE* cga = cga_current_interface();
    if (cga != nullptr)
        cga->get_bitvec_data(atom, static_cast<CGA_BITVEC_DATA_ENUM>(id), &vector);
    return rpt_bool_vector_to_bit_string(vector);
}
std::string enum_text(const CDB_ATOM_NODE* atom, int id, const char* type) {
    int value = 0;
    rpt_read_enum_setting(atom, id, &value);
    const char* text = astr_lookup_user_string(type, value);
    return text != nullptr ? text : std::string();
}
std::string hex(ulong32 value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%lx", static_cast<unsigned long>(value));
    return buffer;
}
// 2 to the power n, truncated to an int.
long long power_of_two(ulong32 n) {
    return static_cast<long long>(std::pow(2.0, static_cast<double>(n)));
}
std::string bar_type(const CDB_ATOM_NODE* atom, int wide, int prefetch) {
    return std::string(flag(atom, wide) ? "64-bit " : "32-bit ") +
           (flag(atom, prefetch) ? "Prefetchable" : "Non-Prefetchable");
}

using VALUE = std::function<std::string(CDB_ATOM_NODE*)>;
struct PROPERTY {
    const char* name;
    VALUE value;
};

VALUE words(int id, const char* on, const char* off) {
    return [=](CDB_ATOM_NODE* a) { return std::string(flag(a, id) ? on : off); };
}
VALUE id_of(int id) {
    return [=](CDB_ATOM_NODE* a) { return hex(number(a, id)); };
}
VALUE decimal(int id) {
    return [=](CDB_ATOM_NODE* a) { return std::to_string(number(a, id)); };
}
VALUE bar(int wide, int prefetch) {
    return [=](CDB_ATOM_NODE* a) { return bar_type(a, wide, prefetch); };
}
VALUE bar_size(int id) {
    return [=](CDB_ATOM_NODE* a) { return std::to_string(number(a, id)) + " bits"; };
}

const std::vector<PROPERTY>& properties() {
    static const std::vector<PROPERTY> s_properties = {
        {"Name", [](CDB_ATOM_NODE* a) { return rpt_get_atom_short_name(a); }},
        {"Location",
         [](CDB_ATOM_NODE* a) { return CUT_RPT_UTILITY::get_atom_location_name(a, false, false); }},
        {"Protocol Spec", words(342, "2.0", "1.1")},
        {"Datarate Spec", words(288, "5 Gbps", "2.5 Gbps")},
        {"Link Width",
         [](CDB_ATOM_NODE* a) {
             const std::string lanes = bits(a, 2);
             return std::string(lanes == "11110000" ? "4" : lanes == "00000000" ? "8" : "1");
         }},
        {"Max Payload Size (bytes)",
         [](CDB_ATOM_NODE* a) {
             return std::to_string(static_cast<int>(power_of_two(number(a, 196))) << 7);
         }},
        {"Virtual Channels",
         [](CDB_ATOM_NODE* a) { return std::string(bits(a, 1) == "0000000" ? "1" : "2"); }},
        {"BAR Registers", [](CDB_ATOM_NODE*) { return std::string(); }},
        {" BAR0 Type", bar(306, 307)},
        {" BAR0 Size", bar_size(232)},
        {" BAR1 Type", bar(309, 310)},
        {" BAR1 Size", bar_size(233)},
        {" BAR2 Type", bar(312, 313)},
        {" BAR2 Size", bar_size(234)},
        {" BAR3 Type", bar(315, 316)},
        {" BAR3 Size", bar_size(235)},
        {" BAR4 Type", bar(318, 319)},
        {" BAR4 Size", bar_size(236)},
        {" BAR5 Type", bar(321, 322)},
        {" BAR5 Size", bar_size(237)},
        {"BAR I/O", [](CDB_ATOM_NODE* a) { return enum_text(a, 95, "CDB_PCIE_HIP_BAR_IO_SIZE_ENUM"); }},
        {"BAR Prefetch", decimal(167)},
        {"Device ID", id_of(187)},
        {"Subsystem ID", id_of(193)},
        {"Revision ID", id_of(189)},
        {"Vendor ID", id_of(185)},
        {"Subsystem Vendor ID", id_of(192)},
        {"Class Code", id_of(191)},
        {"Link Port Number", id_of(181)},
        {"Tags Supported", words(292, "64", "32")},
        {"Completion Timeout",
         [](CDB_ATOM_NODE* a) { return enum_text(a, 94, "CDB_PCIE_HIP_COMP_TIMEOUT_ENUM"); }},
        {"MSI Messages",
         [](CDB_ATOM_NODE* a) { return std::to_string(static_cast<int>(power_of_two(number(a, 174)))); }},
        {"MSI-X", words(298, "Yes", "No")},
        {" MSI-X Table Size", id_of(238)},
        {" MSI-X Offset", id_of(240)},
        {" MSI-X BAR", decimal(239)},
        {" MSI-X PBA Offset", id_of(242)},
        {" MSI-X PBA BAR", decimal(241)},
        {"Advanced Error Reporting", words(291, "Yes", "No")},
        {"ECRC Check", words(294, "Yes", "No")},
        {"ECRC Generation", words(341, "Yes", "No")},
        {"ECRC Forwarding", words(286, "Yes", "No")},
        {"RX/Retry Buffer ECC", words(402, "Yes", "No")},
    };
    return s_properties;
}

} // namespace

std::string rpt_bool_vector_to_bit_string(const ZTL_BOOL_VECTOR& vector) {
    const std::size_t n = vector.size();
    std::string text(n, '0');
    for (std::size_t i = 0; i < n; ++i)
        if (vector.test(static_cast<unsigned>(i)))
            text[n - 1 - i] = '1';
    return text;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_pcie_hip_table() {
    rpt_debug("Entering PCIe HIP rpt info");
    RDB_TABLE_OBJECT* table = nullptr;
    for (CDB_ATOM_NODE* atom : rpt_atoms_of(m_atom_netlist)) {
        if (atom == nullptr || !atom->is_hssi_pcie_hip())
            continue;
        if (table == nullptr) {
            table = create_table_object("PCI Express Hard-IP Blocks");
            RPT_STRINGS names;
            for (const PROPERTY& p : properties())
                names.push_back(p.name);
            table->add_row(rpt_create_string_row(names));
        }
        RPT_STRINGS values;
        for (const PROPERTY& p : properties())
            values.push_back(p.value(atom));
        table->add_row(rpt_create_string_row(values));
    }
    if (table == nullptr)
        return nullptr;
    RDB_TABLE_OBJECT* transposed = rpt_transpose_table(table);
    delete table;
    return transposed;
}
