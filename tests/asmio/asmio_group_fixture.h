// One I/O cell of block type 134 (index 0) and the setting groups over it, in a few lines.
//
// CELL places atoms on the cell's parts (pad, buffers, output, output-enable and input paths, the
// half-rate stages) and records each in the pin model's usage mask as the model's atom phase would,
// before the next group runs.
// GROUP creates a setting group through a factory over a recording arch group; run() drives one atom
// with the cell's block index set and returns the writes.
#pragma once

#include "asmio_fixture.h"

#include "asmio_export.h"
#include "asmio_group.h"
#include "bitsbase/asmdb_arch_group.h"
#include "devicebase/dev_location.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace asmio_test {

// Location elements of the cell's parts.
enum : int {
    EL_IN = 606,
    EL_OUT = 607,
    EL_OE = 608,
    EL_HALF_RATE = 604,
    EL_PAD = 602,
    EL_OBUF = 600,
    EL_IBUF = 599
};

class CELL {
public:
    explicit CELL(int family, int user_family = -1) : m_device(family) {
        if (family == 8 || family == 48) {
            module_family_gpios(family);
        } else {
            m_device.gid(kPad, EL_PAD);
            m_device.io_table(134, {kPad});
        }
        m_context = std::make_unique<CONTEXT>(m_device, user_family);
        m_model = m_context->build();
        ASM_MODEL::register_chip_model(&m_chip_model);
    }
    ~CELL() {
        ASM_MODEL::unregister_chip_model();
        m_model.reset();
    }

    // An atom of a table type or kind on a new gid of the element (physical implementation `phys`), put in
    // the cell's usage mask. Families 8 and 48 classify by the block a part sits in: `path` names it
    // (840 output-enable path, 841 output path, 842 input path; 0 none), `sub_block` the part's name there.
    CDB_ATOM_NODE* add(int type, int element, long32 phys = 1, int path = 0,
                       const std::string& sub_block = "") {
        const ulong32 gid = next_gid(element, phys, path, sub_block);
        CDB_ATOM_NODE* atom = m_atoms.add(type, gid, element);
        m_pending.push_back(atom);
        return atom;
    }
    CDB_ATOM_NODE* add(CDB_ATOM_IO_KIND kind, int element, long32 phys = 1, int path = 0,
                       const std::string& sub_block = "") {
        return add(cdb_atom_io_kind_type(kind), element, phys, path, sub_block);
    }
    // A register in physical implementation `mode` (394 input, 395 output, 396 output enable, 551 resync).
    CDB_ATOM_NODE* add_register(long32 mode, int element, int path = 0) {
        const ulong32 gid = next_gid(element, 1, path, "");
        CDB_ATOM_NODE* atom = m_atoms.add(T_FF, gid, element, "ff");
        atom->set_mode(static_cast<int>(mode));
        CGA_SETTING_STORE::get().set_enum(atom->get_id(), 71, static_cast<int>(mode));
        m_pending.push_back(atom);
        return atom;
    }
    // A core signal that drives inputs.
    CDB_ATOM_NODE* signal() {
        if (m_signal == nullptr)
            m_signal = m_atoms.add(T_LCELL, next_gid(7, 1, 0, ""), 7, "core");
        return m_signal;
    }
    void drive(CDB_ATOM_NODE* atom, int port, bool inverted = false, unsigned short index = 0) {
        m_atoms.builder().connect(signal(), DB_OUTPUT_PORT_TYPE(3), 0, atom, DB_INPUT_PORT_TYPE(port), index);
        if (inverted)
            m_atoms.builder().set_inverted(atom, DB_INPUT_PORT_TYPE(port), index);
    }
    void tie(CDB_ATOM_NODE* atom, int port, bool vcc, unsigned short index = 0) {
        if (vcc)
            m_atoms.builder().tie_vcc(atom, DB_INPUT_PORT_TYPE(port), index);
        else
            m_atoms.builder().tie_gnd(atom, DB_INPUT_PORT_TYPE(port), index);
    }
    void set_enum(CDB_ATOM_NODE* atom, int id, int value) {
        CGA_SETTING_STORE::get().set_enum(atom->get_id(), id, value);
    }
    void set_bool(CDB_ATOM_NODE* atom, int id, bool value) {
        CGA_SETTING_STORE::get().set_bool(atom->get_id(), id, value);
    }

    // Records the atoms added since the last call in the usage mask. The die's placement is read once,
    // at the first classification by containing block: in families 8 and 48 add every atom first.
    void commit() {
        for (CDB_ATOM_NODE* atom : m_pending)
            m_model->put_atom_in_mask(B(134), 0, atom);
        m_pending.clear();
    }

    MODEL& model() { return *m_model; }
    CONTEXT& context() { return *m_context; }
    DEVICE& device() { return m_device; }

private:
    static constexpr ulong32 kPad = 1000;
    // Families 8 and 48 group their GPIOs in 4-I/O modules: the cell is the first of a few bonded GPIOs
    // (8 for family 8, 4 for 48), with the die relations the pin model's builders read.
    void module_family_gpios(int family) {
        const int count = family == 8 ? 8 : 4;
        const int representatives = family == 8 ? 2 : 1;
        const std::string regdqs = family == 8 ? "ir_ioregdqs16" : "ir_ioregdqs12";
        std::vector<ulong32> gids;
        for (int g = 0; g < count; ++g) {
            m_device.pad(kPad + g);
            gids.push_back(kPad + g);
            m_device.relation("gpio_to_io_4iomodule", g, g);
            m_device.relation("gpio_to_group_index", g, g < representatives ? 0 : 1);
            m_device.relation("gpio_to_dqs_index", g, 0);
            m_device.relation("gpio_vref_to_io_4iomodule_vref", g, 100 + g);
            m_device.relation("gpio_vref_to_group_index", g, 1);
            m_device.relation("gpio_to_" + regdqs + "_block_index", g, 0);
            m_device.relation("gpio_to_" + regdqs + "_group_index", g, g);
        }
        m_device.io_table(134, gids);
        m_device.io_table(52, {});
        m_device.element(743);
        m_device.element(1675);
    }
    ulong32 next_gid(int element, long32 phys, int path, const std::string& sub_block) {
        const ulong32 gid = m_next_gid++;
        DEV_GID_RECORD* record =
            m_device.gid(gid, element, phys, path != 0 ? path_gid(path) : DEV_ILLEGAL_GLOBAL_ID);
        if (!sub_block.empty())
            record->data.set_string_data(1, sub_block);
        return gid;
    }
    // The block of a path, inside a top block (made once).
    ulong32 path_gid(int path) {
        auto it = m_paths.find(path);
        if (it != m_paths.end())
            return it->second;
        if (m_top == DEV_ILLEGAL_GLOBAL_ID) {
            m_top = m_next_gid++;
            m_device.gid(m_top, 1)->location.set_location(DEV_LOCATION_X, static_cast<long32>(m_top));
        }
        const ulong32 gid = m_next_gid++;
        DEV_GID_RECORD* record = m_device.gid(gid, path, 1, m_top);
        record->location.set_location(DEV_LOCATION_X, static_cast<long32>(gid));
        record->location.set_location(DEV_LOCATION_Y, 0);
        record->location.set_location(DEV_LOCATION_Z, 0);
        m_paths[path] = gid;
        return gid;
    }

    DEVICE m_device;
    std::unique_ptr<CONTEXT> m_context;
    std::unique_ptr<MODEL> m_model;
    ATOMS m_atoms;
    std::vector<CDB_ATOM_NODE*> m_pending;
    CDB_ATOM_NODE* m_signal = nullptr;
    ulong32 m_next_gid = 2000;
    ulong32 m_top = DEV_ILLEGAL_GLOBAL_ID;
    std::map<int, ulong32> m_paths;
    ASMCC_CHIP_MODEL m_chip_model;
};

// A setting group of the general factory (or the Sundra V one for base family 8) over a recording arch
// group of block type 134, for the atoms of a cell.
class GROUP {
public:
    GROUP(CELL& cell, ulong32 type, long32 arch_index = -1)
        : m_cell(cell), m_arch_group(ASMDB_ARCH_GROUP_TYPE(type), B(134), arch_index) {
        const bool sundrav = static_cast<int>(ASM_MODEL::s_base_family) == 8;
        m_group.reset(sundrav
                          ? asmio_search_for_sundrav_mio_arch_groups(&m_arch_group, nullptr, nullptr, true)
                          : asmio_search_for_mio_arch_groups(&m_arch_group, nullptr, nullptr));
    }
    ASM_ARCH_GROUP* get() const { return m_group.get(); }
    // The values written for one atom at the cell's block index (or at `block_index`).
    std::vector<ulong32> run(CDB_ATOM_NODE* atom, long32 block_index = 0) {
        m_cell.commit();
        m_arch_group.m_records.clear();
        ASM_MODEL::s_gpio_index = block_index;
        ASMDB_SETTING_STREAMS streams;
        m_group->process_atom(atom, streams);
        ASM_MODEL::s_gpio_index = -1;
        std::vector<ulong32> values;
        for (const ASMDB_SELECT_RECORD& record : m_arch_group.m_records)
            values.push_back(record.value);
        return values;
    }
    const std::vector<ASMDB_SELECT_RECORD>& records() const { return m_arch_group.m_records; }

private:
    CELL& m_cell;
    ASMDB_RECORDING_ARCH_GROUP m_arch_group;
    std::unique_ptr<ASM_ARCH_GROUP> m_group;
};

using WRITES = std::vector<ulong32>;

} // namespace asmio_test
