// A bench for the DQS setting groups: a small device, a pin model whose index conversions and pad
// look-ups a test lists, the groups' database arch groups recording every write, and the atoms.
#pragma once

#include "../asmio/asmio_fixture.h"

#include "asmio_dqs_export.h"
#include "asmio_export.h"
#include "bitsbase/asmdb_arch_group.h"

#include <cxxabi.h>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace dqs_test {

using namespace asmio_test;

// The pin model with the conversions and DQS-pin look-ups a test gives it.
class BENCH_MODEL : public MODEL {
public:
    using MODEL::MODEL;
    long32 convert_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE from, ASMDB_ARCH_GROUP_BLOCK_TYPE to) const override {
        auto it = m_conversions.find(std::make_tuple(static_cast<int>(from), static_cast<int>(to), index));
        return it == m_conversions.end() ? -1 : it->second;
    }
    ulong32 look_up_advanced_io_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE) const override {
        auto it = m_advanced.find(gid);
        return it == m_advanced.end() ? ZEN_ALL_ONES : it->second;
    }
    void conversion(int from, int to, long32 index, long32 result) { m_conversions[{from, to, index}] = result; }
    void advanced(unsigned int gid, ulong32 index) { m_advanced[gid] = index; }

private:
    std::map<std::tuple<int, int, long32>, long32> m_conversions;
    std::map<unsigned int, ulong32> m_advanced;
};

using FACTORY = ASM_ARCH_GROUP* (*)(const ASMDB_ARCH_GROUP_BASE*);

inline ASM_ARCH_GROUP* generic(const ASMDB_ARCH_GROUP_BASE* g) { return asmio_search_for_dqs_arch_groups(g, nullptr, nullptr); }
inline ASM_ARCH_GROUP* vl5(const ASMDB_ARCH_GROUP_BASE* g) { return asmio_search_for_vl5_dqs_arch_groups(g, nullptr, nullptr); }
inline ASM_ARCH_GROUP* sundrav(const ASMDB_ARCH_GROUP_BASE* g) {
    return asmio_search_for_sundrav_dqs_arch_groups(g, nullptr, nullptr, true);
}

// The class name of a group without its namespace.
inline std::string class_name(const ASM_ARCH_GROUP& group) {
    int status = 0;
    char* text = abi::__cxa_demangle(typeid(group).name(), nullptr, nullptr, &status);
    std::string name = text != nullptr ? text : typeid(group).name();
    std::free(text);
    const std::string::size_type colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Everything one test needs. Set up the device first, then start().
class BENCH {
public:
    // The pin model is built as for a generic family; the groups then see `family`.
    explicit BENCH(int family, int device_enum = 7) : device(14, device_enum), m_family(family) {}

    void start(int user_family = -1) {
        context = std::make_unique<CONTEXT>(device);
        model = std::make_unique<BENCH_MODEL>(&context->chip(), nullptr, nullptr);
        ASM_MODEL::register_modular_io_pin_model(model.get());
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(m_family));
        ASM_MODEL::register_user_family(DEV_FAMILY_ENUM(user_family < 0 ? m_family : user_family));
        CDB_ATOM_NODE::set_netlist(&atoms.netlist());
    }

    // A group of the factory for an arch group of (type, block type, index); null when the factory has
    // none.
    ASM_ARCH_GROUP* group(FACTORY factory, int type, int block_type = 52, long32 index = -1) {
        m_db.push_back(std::make_unique<ASMDB_RECORDING_ARCH_GROUP>(ASMDB_ARCH_GROUP_TYPE(type),
                                                                   B(block_type), index, &log));
        ASM_ARCH_GROUP* made = factory(m_db.back().get());
        if (made != nullptr)
            m_groups.emplace_back(made);
        return made;
    }

    // What one atom makes the group write, one "type/index select(block, value)" line per write.
    std::string run(ASM_ARCH_GROUP* g, CDB_ATOM_NODE* atom) {
        log.clear();
        g->process_atom(atom, streams);
        return asmdb_to_string(log);
    }
    std::string end_of_phase(ASM_ARCH_GROUP* g) {
        log.clear();
        g->process_end_of_phase(streams);
        return asmdb_to_string(log);
    }

    // An atom at a new gid of the element (physical implementation phys).
    CDB_ATOM_NODE* atom(int type, int element, long32 phys = 1) {
        const ulong32 gid = m_next_gid++;
        device.gid(gid, element, phys);
        return atoms.add(type, gid, element);
    }
    CDB_ATOM_NODE* atom(CDB_ATOM_IO_KIND kind, int element, long32 phys = 1) {
        return atom(cdb_atom_io_kind_type(kind), element, phys);
    }
    // The die's record of an atom's location (its sub-block name is string datum 1).
    DEV_GID_RECORD& record(const CDB_ATOM_NODE* atom) {
        return const_cast<DEV_GID_RECORD&>(*device.data().find_gid(atom->get_location_index()));
    }
    // Records the atom's usage in the mask of I/O block (kind, index).
    void use(CDB_ATOM_NODE* atom, int kind, long32 index) { model->put_atom_in_mask(B(kind), index, atom); }

    CGA_SETTING_STORE& settings() { return CGA_SETTING_STORE::get(); }

    DEVICE device;
    std::unique_ptr<CONTEXT> context;
    std::unique_ptr<BENCH_MODEL> model;
    ATOMS atoms;
    std::vector<ASMDB_SELECT_RECORD> log;
    ASMDB_SETTING_STREAMS streams;

private:
    std::vector<std::unique_ptr<ASMDB_RECORDING_ARCH_GROUP>> m_db;
    std::vector<std::unique_ptr<ASM_ARCH_GROUP>> m_groups;
    int m_family;
    ulong32 m_next_gid = 100;
};

// A DQS-base group whose shared rules a test calls directly.
class PROBE : public ASMIO_MIO_DQS_ARCH_GROUP {
public:
    using ASMIO_MIO_DQS_ARCH_GROUP::ASMIO_MIO_DQS_ARCH_GROUP;
};

class DQS_TEST : public PIN_MODEL_TEST {};

} // namespace dqs_test
