// A small device and shared assembler context for the I/O pin model, built in a few lines.
//
// DEVICE holds the device data (gids, pads, a package), the DIRT tables and the die's relations; the
// fixture registers the context (family, proxies, DIRT, die, chip) the model reads and clears it after
// each test. IO_BLOCK places the atoms of one I/O block (pad, buffers, registers, ...) on their own gids.
#pragma once

#include "asmio_pin_model_export.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_io_kinds.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_die.h"
#include "bitsbase/asmdb_dirt.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_pad_info.h"
#include "hierbase/hdb_section.h"
#include "zen_test.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace asmio_test {

using MODEL = ASMIO_MODULAR_IO_PIN_MODEL;
using USAGE = MODEL::ASMIO_IO_USAGE_ENUM;
const char* const TAG = "ASMIO";
inline ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
inline USAGE U(int u) { return static_cast<USAGE>(u); }

// Device data under construction.
class DEVICE {
public:
    explicit DEVICE(int family, int device = 7)
        : m_data(std::make_shared<DEV_DEVICE_DATA>(DEV_DEVICE_ENUM(device), DEV_FAMILY_ENUM(family), "D")),
          m_family(family) {
        m_package = &m_data->add_package(DEV_PACKAGE_ENUM(1));
        // The element kinds whose counts the device proxy reads.
        for (int element : {7, 15, 50, 163, 227, 250, 251, 259, 260, 261, 508, 509, 597}) {
            DEV_ELEMENT_DESC& desc = m_data->add_element(DEV_ELEMENT_ENUM(element));
            desc.set_int_data(1, 10);
            desc.set_int_data(13, 1);
        }
        m_data->m_basic.set_int_data(23, 10);
    }

    // A gid of an element kind (physical implementation 1 unless given) inside `container` (0: none).
    DEV_GID_RECORD* gid(ulong32 gid, int element, long32 phys = 1, ulong32 container = DEV_ILLEGAL_GLOBAL_ID) {
        if (m_data->find_element(element) == nullptr)
            m_data->add_element(DEV_ELEMENT_ENUM(element));
        DEV_GID_RECORD* record = m_data->add_gid(gid, DEV_ELEMENT_ENUM(element));
        if (phys >= 0)
            record->data.set_int_data(0, phys);
        record->container = container;
        return record;
    }
    // A pad at a gid (added to the die as an I/O pad element 602 when new); bonded by default.
    DEV_PAD_RECORD& pad(ulong32 gid, bool bonded = true) {
        if (m_data->find_gid(gid) == nullptr)
            this->gid(gid, 602);
        DEV_PAD_RECORD& pad = m_data->add_pad();
        pad.gid = gid;
        pad.data.set_int_data(0, static_cast<long32>(gid));
        if (bonded)
            pad.data.set_bool_data(0, true);
        return pad;
    }
    // A package pin; pad_number >= 0 names a pad through pin datum 15.
    void pin(long32 pad_number) {
        DEV_PIN_RECORD pin;
        pin.name = "P" + std::to_string(m_package->pins.size());
        if (pad_number >= 0)
            pin.data.set_int_data(15, pad_number);
        m_package->pins.push_back(pin);
    }
    // A child table of the I/O index cache (block type and its gids in index order).
    void io_table(int block_type, std::vector<ulong32> gids) { m_io_tables.push_back({block_type, std::move(gids)}); }
    void dqs_clock_tree(int tree_index, std::vector<ulong32> gids) { m_trees.push_back({tree_index, std::move(gids)}); }
    void relation(const std::string& name, long32 from, long32 to) { m_die.add_index_relation(name, from, to); }
    void element(int element) {
        if (m_data->find_element(element) == nullptr)
            m_data->add_element(DEV_ELEMENT_ENUM(element));
    }

    DEV_DEVICE_DATA& data() { return *m_data; }
    int family() const { return m_family; }

private:
    friend class CONTEXT;
    struct TABLE {
        int index;
        std::vector<ulong32> gids;
    };
    std::shared_ptr<DEV_DEVICE_DATA> m_data;
    int m_family;
    DEV_PACKAGE_RECORD* m_package;
    std::vector<TABLE> m_io_tables;
    std::vector<TABLE> m_trees;
    ASMDB_DIE m_die;
};

// The registered context of one device; lives for one test.
class CONTEXT {
public:
    CONTEXT(DEVICE& device, int user_family = -1, int reserved_mode = 0, bool hps = false)
        : m_device(device), m_basic(DEV_FAMILY_ENUM(device.family()), device.m_data->m_device, DEV_PART_INVALID,
                                    device.m_data),
          m_die_info(device.m_data), m_pads(device.m_data, nullptr), m_pkg(device.m_data, *device.m_package),
          m_proxy(&m_basic, &m_die_info, &m_pads, &m_pkg, DEV_SPEED_ENUM(6)), m_hdb_chip("top") {
        (void)hps;
        m_dirt = std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(1), ASMDB_DIRT::INNER);
        ASMDB_DIRT* cache = m_dirt->add_child(std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(23), ASMDB_DIRT::INNER));
        for (const auto& t : device.m_io_tables) {
            ASMDB_DIRT* child =
                cache->add_child(std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(24), ASMDB_DIRT::INTEGER, t.index));
            for (ulong32 gid : t.gids)
                child->add_integer(static_cast<long32>(gid));
        }
        ASMDB_DIRT* tree = m_dirt->add_child(std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(173), ASMDB_DIRT::INNER));
        for (const auto& t : device.m_trees) {
            ASMDB_DIRT* child =
                tree->add_child(std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(24), ASMDB_DIRT::INTEGER, t.index));
            for (ulong32 gid : t.gids)
                child->add_integer(static_cast<long32>(gid));
        }
        m_chip.set_base_family_enum(DEV_FAMILY_ENUM(device.family()));
        m_chip.set_user_family_enum(DEV_FAMILY_ENUM(user_family < 0 ? device.family() : user_family));
        m_chip.set_unused_pins_reserved_mode(CDB_CHIP_DB_ENTRY::RESERVED_MODE(reserved_mode));
        m_chip.set_chip(&m_hdb_chip);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(device.family()));
        ASM_MODEL::register_user_family(DEV_FAMILY_ENUM(user_family < 0 ? device.family() : user_family));
        ASM_MODEL::register_ddb_proxy(&m_proxy);
        ASM_MODEL::register_asmdb_dirt(m_dirt.get());
        ASM_MODEL::register_asmdb_die(&device.m_die);
        ASM_MODEL::register_chip(&m_chip);
        ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(device.family()));
    }
    ~CONTEXT() {
        ASM_MODEL::register_modular_io_pin_model(nullptr);
        ASM_MODEL::register_ddb_proxy(nullptr);
        ASM_MODEL::register_asmdb_dirt(nullptr);
        ASM_MODEL::register_asmdb_die(nullptr);
        ASM_MODEL::register_chip(nullptr);
        ASM_MODEL::unregister_cga_interface();
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(0));
    }

    std::unique_ptr<MODEL> build() { return std::make_unique<MODEL>(&m_chip, nullptr, &m_pads); }
    CDB_CHIP_DB_ENTRY& chip() { return m_chip; }
    HDB_CHIP& hdb_chip() { return m_hdb_chip; }
    DEV_DIE_INFO& die_info() { return m_die_info; }

private:
    DEVICE& m_device;
    DEV_BASIC_INFO m_basic;
    DEV_DIE_INFO m_die_info;
    DEV_PAD_INFO m_pads;
    DEV_PKG_INFO m_pkg;
    ASM_DDB_PROXY m_proxy;
    std::unique_ptr<ASMDB_DIRT> m_dirt;
    CDB_CHIP_DB_ENTRY m_chip;
    HDB_CHIP m_hdb_chip;
};

// Atoms of a netlist placed on gids of the device; the per-kind indexes of the current atom are set by
// the test.
class ATOMS {
public:
    ATOMS() : m_builder(m_netlist) {}
    // An atom of a table type at a gid and element.
    CDB_ATOM_NODE* add(int type, ulong32 gid, int element, const std::string& name = "a") {
        CDB_ATOM_NODE* atom = m_builder.add_atom(type, name + std::to_string(m_count++), "top|" + name);
        m_builder.set_location(atom, gid, element);
        return atom;
    }
    CDB_ATOM_NODE* add(CDB_ATOM_IO_KIND kind, ulong32 gid, int element, const std::string& name = "a") {
        return add(cdb_atom_io_kind_type(kind), gid, element, name);
    }
    CDB_ATOM_NETLIST& netlist() { return m_netlist; }
    CDB_ATOM_NETLIST_BUILDER& builder() { return m_builder; }

private:
    CDB_ATOM_NETLIST m_netlist;
    CDB_ATOM_NETLIST_BUILDER m_builder;
    int m_count = 0;
};

// Atom types of the table used by the tests.
enum : int { T_IO_PAD = 4, T_IO_IBUF = 6, T_IO_OBUF = 7, T_DDIO_IN = 16, T_DELAY_CHAIN = 20, T_FF = 31, T_LCELL = 2 };

// Every per-kind block index back to -1.
class INDEX_RESET : public ASM_ATOM_PREPROCESSOR {
public:
    INDEX_RESET() : ASM_ATOM_PREPROCESSOR(0) {}
    static void reset() { reset_static_indicies(); }

protected:
    void pre_process_atom_impl(CDB_ATOM_NODE*) override {}
};

class PIN_MODEL_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        zen_test::STANDIN_TEST::SetUp();
        INDEX_RESET::reset();
    }
    void TearDown() override {
        INDEX_RESET::reset();
        ASM_MODEL::unregister_chip_model();
        zen_test::STANDIN_TEST::TearDown();
    }
};

} // namespace asmio_test
