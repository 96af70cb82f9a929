// A bench for the I/O register setting groups: one I/O block (block type 5, index 0) whose atoms sit on
// gids of their own, the pin model run over them as the host runs it, the routing elements that drive
// their inputs, and groups built by the general factory over recording arch groups.
//
//     REG_BENCH b(14);
//     CDB_ATOM_NODE* reg = b.reg(607, 395);
//     b.drive(reg, 8, 0, 191, 6);        // clock enable from a LAB line of mux index 6
//     b.start();
//     EXPECT_EQ(b.run(257, -1, reg), (WRITES{6}));
#pragma once

#include "asmio_export.h"
#include "asmio_fixture.h"

#include "asmcc_chip_model_export.h"

#include "bitsbase/asmdb_arch_group.h"
#include "devicebase/dev_database.h"
#include "devicectl/dmgr_utility.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace asmio_test {

// The values a group wrote for one atom, in order.
using WRITES = std::vector<ulong32>;

class REG_BENCH {
public:
    static constexpr int BLOCK = 5;

    // The pin model is built on a device of base family 14 (no conversion maps); the groups and the
    // atom phase then see `family`.
    explicit REG_BENCH(int family) : device(14), m_family(family) {
        device.gid(PAD_GID, 602);
        device.pad(PAD_GID);
        device.io_table(BLOCK, {PAD_GID});
        m_core = atoms.add(T_LCELL, next_gid(7), 7, "core");
    }
    ~REG_BENCH() {
        if (m_re_proxy)
            ASM_MODEL::unregister_re_proxy();
        if (m_family_only)
            ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(0));
        if (m_chip_model_registered && ASM_MODEL::s_chip_model == &m_chip_model)
            ASM_MODEL::unregister_chip_model();
        if (m_current)
            DMGR_UTILITY::destroy_device();
    }

    // An atom of the block at a fresh gid of (element, physical implementation).
    // `containers` lists the placement blocks around it, innermost first, and `sub_block` names it
    // inside them (base families 8 and 48 classify by both).
    CDB_ATOM_NODE* atom(int type, int element, long32 phys = 1, const std::string& name = "a",
                        const std::vector<int>& containers = {}, const std::string& sub_block = "") {
        const ulong32 gid = next_gid(element, phys);
        if (!containers.empty()) {
            ulong32 outer = top_block();
            for (auto it = containers.rbegin(); it != containers.rend(); ++it) {
                const ulong32 container = next_gid(*it);
                DEV_GID_RECORD& record = gid_record(container);
                record.container = outer;
                record.location.set_location(DEV_LOCATION_X, static_cast<long32>(container));
                record.location.set_location(DEV_LOCATION_Y, 0);
                record.location.set_location(DEV_LOCATION_Z, 0);
                outer = container;
            }
            gid_record(gid).container = outer;
        }
        if (!sub_block.empty())
            gid_record(gid).data.set_string_data(1, sub_block);
        return atoms.add(type, gid, element, name);
    }
    CDB_ATOM_NODE* atom(CDB_ATOM_IO_KIND kind, int element, long32 phys = 1, const std::string& name = "a",
                        const std::vector<int>& containers = {}, const std::string& sub_block = "") {
        return atom(cdb_atom_io_kind_type(kind), element, phys, name, containers, sub_block);
    }
    // An atom outside the block (a configuration atom that drives the block's atoms, say).
    CDB_ATOM_NODE* outside(int type) {
        CDB_ATOM_NODE* a = atoms.add(type, next_gid(7), 7, "outside");
        m_outside.push_back(a);
        return a;
    }
    CDB_ATOM_NODE* outside(CDB_ATOM_IO_KIND kind) { return outside(cdb_atom_io_kind_type(kind)); }
    // A register of the block in a mode (394 input, 395 output, 396 output enable, 551 resynchronisation).
    CDB_ATOM_NODE* reg(int element, int mode, long32 phys = 1, const std::vector<int>& containers = {}) {
        CDB_ATOM_NODE* ff = atom(T_FF, element, phys, "ff", containers);
        ff->set_mode(mode);
        CGA_SETTING_STORE::get().set_enum(ff->get_id(), 71, mode);
        return ff;
    }
    // An output-phase-alignment atom at an element (607 output, 608 output enable) with a plain clock
    // profile; the pin model files it under DQS group 0.
    CDB_ATOM_NODE* opa(int element) {
        CDB_ATOM_NODE* a = atom(CDB_ATOM_IO_KIND_OUTPUT_PHASE_ALIGNMENT, element, 1, "opa");
        CGA_SETTING_STORE& store = CGA_SETTING_STORE::get();
        store.set_bool(a->get_id(), 238, true);
        store.set_bool(a->get_id(), 234, false);
        store.set_bool(a->get_id(), 236, false);
        store.set_bool(a->get_id(), 237, true);
        store.set_uint(a->get_id(), 141, 0);
        store.set_uint(a->get_id(), 142, 2);
        store.set_enum(a->get_id(), 90, 1);
        return a;
    }
    // The block's pad atom (made once).
    CDB_ATOM_NODE* pad() {
        if (m_pad == nullptr)
            m_pad = atoms.add(T_IO_PAD, PAD_GID, 602, "pad");
        return m_pad;
    }

    // Drives the atom's input (port, literal) from a core signal through a routing element of `re_type`
    // whose mux index is `mux`; returns that element.
    // A signal >= 0 names the core output that drives it, so that several inputs share one signal.
    CDB_RE_NODE* drive(CDB_ATOM_NODE* atom, int port, int literal, int re_type, long32 mux, int signal = -1) {
        const unsigned short out =
            signal >= 0 ? static_cast<unsigned short>(1000 + signal) : m_core_outputs++;
        CDB_ATOM_ITERM* iterm = atoms.builder().connect(m_core, DB_OUTPUT_PORT_TYPE(9), out, atom,
                                                        DB_INPUT_PORT_TYPE(port), literal);
        CDB_RE_NODE* source = element(re_type, mux);
        routing_builder.connect(source, routing_node(atom), iterm->get_port_index());
        return source;
    }
    // Feeds the atom's output (port, literal) to the core and, on the routing side, the same output of the
    // atom's routing element to routing elements of (type, mux index); returns them.
    std::vector<CDB_RE_NODE*> feed(CDB_ATOM_NODE* atom, int port, int literal,
                                   const std::vector<std::pair<int, long32>>& sinks) {
        atoms.builder().connect(atom, DB_OUTPUT_PORT_TYPE(port), literal, m_core, DB_INPUT_PORT_TYPE(0),
                                m_core_inputs++);
        CDB_RE_NODE* own = routing_node(atom);
        CDB_RE_OBJECT* re_out = nullptr;
        for (unsigned place = 0; place < atom->get_number_of_oterms(); ++place) {
            CDB_ATOM_OTERM* oterm = atom->get_output_term(place);
            if (own->get_output_term(place) == nullptr)
                own->add_output_term(oterm->get_port_type());
            if (oterm == atom->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(port), literal))
                re_out = own->get_output_term(place);
        }
        std::vector<CDB_RE_NODE*> nodes;
        for (const auto& sink : sinks) {
            CDB_RE_NODE* node = element(sink.first, sink.second);
            routing_builder.input(node, 0)->set_source(re_out);
            nodes.push_back(node);
        }
        return nodes;
    }
    // Drives the input from a core signal whose routing path passes a block connection of `re_type`
    // named `name` (index 0) just above the input's driver; asks for the current device.
    void drive_named(CDB_ATOM_NODE* atom, int port, int literal, int re_type, const std::string& name) {
        drive_named(atom, port, literal, re_type, std::vector<std::string>{name});
    }
    // The same with several block connections on the path, the first nearest the input.
    void drive_named(CDB_ATOM_NODE* atom, int port, int literal, int re_type,
                     const std::vector<std::string>& names) {
        CDB_RE_NODE* below = drive(atom, port, literal, 1, 0);
        for (const std::string& name : names) {
            const int element = 9100 + static_cast<int>(m_named.size());
            const ulong32 gid = next_gid(element);
            gid_record(gid).location[DEV_LOCATION_INDEX] = 0;
            m_named.push_back({gid, element, name});
            CDB_RE_NODE* node = routing_builder.add_node(re_type, gid);
            routing_builder.connect(node, below);
            below = node;
        }
    }
    // A gid of the bench's die, to change.
    DEV_GID_RECORD& gid_record(ulong32 gid) {
        return *const_cast<DEV_GID_RECORD*>(device.data().find_gid(gid));
    }
    // A routing element of a type with a mux index on the die.
    CDB_RE_NODE* element(int re_type, long32 mux) {
        const ulong32 gid = next_gid(9000);
        gid_record(gid).location[DEV_LOCATION_INDEX] = mux;
        return routing_builder.add_node(re_type, gid);
    }
    // The atom's own routing element (made once).
    CDB_RE_NODE* routing_node(CDB_ATOM_NODE* atom) {
        if (atom->get_routing_element() == nullptr)
            routing_builder.add_node(50, next_gid(9001), atom);
        return atom->get_routing_element();
    }
    // Ties or opens an input of the atom.
    void tie(CDB_ATOM_NODE* atom, int port, int literal, bool vcc) {
        if (vcc)
            atoms.builder().tie_vcc(atom, DB_INPUT_PORT_TYPE(port), literal);
        else
            atoms.builder().tie_gnd(atom, DB_INPUT_PORT_TYPE(port), literal);
    }
    void open(CDB_ATOM_NODE* atom, int port, int literal) {
        atom->add_input_term(DB_INPUT_PORT_TYPE(port), literal);
    }

    // Registers the context and runs the pin model's atom phase over every atom of the block.
    void start(int user_family = -1) {
        m_context = std::make_unique<CONTEXT>(device, user_family);
        m_model = m_context->build();
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(m_family));
        // A bench started later in the same test takes over the shared context.
        if (ASM_MODEL::s_chip_model != nullptr)
            ASM_MODEL::unregister_chip_model();
        ASM_MODEL::register_chip_model(&m_chip_model);
        m_chip_model_registered = true;
        ASM_MODEL::register_re_proxy(DEV_FAMILY_ENUM(m_family), &m_context->die_info());
        m_re_proxy = true;
        // The routing-name look-ups ask the current device.
        make_current();
        ASMDB_SETTING_STREAMS streams;
        for (CDB_ATOM_NODE* a : block_atoms()) {
            at_block(a);
            m_model->process_atom(a, streams);
        }
        INDEX_RESET::reset();
    }

    // The group the general factory builds for (type, group index), over a recording arch group.
    std::unique_ptr<ASM_ARCH_GROUP> group(int type, long32 group_index = -1, int block_type = BLOCK) {
        m_arch_groups.push_back(std::make_unique<ASMDB_RECORDING_ARCH_GROUP>(ASMDB_ARCH_GROUP_TYPE(type),
                                                                             B(block_type), group_index));
        if (m_context == nullptr) {
            // Constructors read only the family.
            ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(m_family));
            m_family_only = true;
        }
        return std::unique_ptr<ASM_ARCH_GROUP>(asmio_search_for_mio_arch_groups(
            m_arch_groups.back().get(), m_context != nullptr ? &m_context->chip() : nullptr, nullptr));
    }
    // The group the Sundra V factory builds for a type, with its user-family flag.
    std::unique_ptr<ASM_ARCH_GROUP> sundrav_group(int type, bool is_sundrav_user_family,
                                                  long32 group_index = -1) {
        m_arch_groups.push_back(
            std::make_unique<ASMDB_RECORDING_ARCH_GROUP>(ASMDB_ARCH_GROUP_TYPE(type), B(BLOCK), group_index));
        return std::unique_ptr<ASM_ARCH_GROUP>(asmio_search_for_sundrav_mio_arch_groups(
            m_arch_groups.back().get(), m_context != nullptr ? &m_context->chip() : nullptr, nullptr,
            is_sundrav_user_family));
    }
    // The values a group of (type, group index) writes for one atom of the block (block index `index`;
    // -1: the atom lies in no block of the group's kind).
    WRITES run(int type, long32 group_index, CDB_ATOM_NODE* atom, long32 index = 0) {
        std::unique_ptr<ASM_ARCH_GROUP> g = group(type, group_index);
        EXPECT_NE(g, nullptr) << type;
        if (g == nullptr)
            return {};
        return run(*g, atom, index);
    }
    WRITES run(ASM_ARCH_GROUP& g, CDB_ATOM_NODE* atom, long32 index = 0) {
        std::vector<ASMDB_SELECT_RECORD>& log = m_arch_groups.back()->log();
        log.clear();
        INDEX_RESET::reset();
        ASM_MODEL::s_hio_index = index;
        ASMDB_SETTING_STREAMS streams;
        static_cast<ASM_MODEL&>(g).process_atom(atom, streams);
        INDEX_RESET::reset();
        WRITES values;
        for (const ASMDB_SELECT_RECORD& r : log) {
            EXPECT_EQ(r.index, static_cast<ulong32>(index));
            values.push_back(r.value);
        }
        return values;
    }
    // The forms of the last group's writes.
    std::vector<ASMDB_SELECT_RECORD>& last_log() { return m_arch_groups.back()->log(); }

    MODEL& model() { return *m_model; }
    CONTEXT& context() { return *m_context; }

    DEVICE device;
    ATOMS atoms;
    CDB_RE_NETLIST routing;
    CDB_RE_NETLIST_BUILDER routing_builder{routing};

private:
    static constexpr ulong32 PAD_GID = 100;

    ulong32 next_gid(int element, long32 phys = 1) {
        const ulong32 gid = m_next_gid++;
        device.gid(gid, element, phys);
        return gid;
    }
    // Every atom but the core driver lies in the block.
    std::vector<CDB_ATOM_NODE*> block_atoms() {
        std::vector<CDB_ATOM_NODE*> list;
        for (auto it = atoms.netlist().begin_node_list(); it != atoms.netlist().end_node_list(); ++it)
            if (*it != nullptr && *it != m_core &&
                std::find(m_outside.begin(), m_outside.end(), *it) == m_outside.end())
                list.push_back(*it);
        return list;
    }
    static void at_block(CDB_ATOM_NODE* a) {
        INDEX_RESET::reset();
        ASM_MODEL::s_hio_index = 0;
        if (cdb_atom_is_io_kind(a, CDB_ATOM_IO_KIND_OUTPUT_PHASE_ALIGNMENT))
            ASM_MODEL::s_dqs_index = 0;
    }

    // A current device with the bench's die, for the routing-name look-ups.
    void make_current() {
        DEV_DATABASE_BUILDER builder(true);
        builder.add_family(DEV_FAMILY_ENUM(14), "F");
        DEV_DEVICE_DATA& data = builder.add_device(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(14), "D");
        for (const NAMED& n : m_named) {
            data.add_element(DEV_ELEMENT_ENUM(n.element));
            data.add_gid(n.gid, DEV_ELEMENT_ENUM(n.element))->location[DEV_LOCATION_INDEX] = 0;
            data.m_blc.push_back(
                DEV_BLC_RECORD{DEV_ELEMENT_ENUM(n.element), 0, DEV_ELEMENT_ENUM(40), "in", n.name + "[0]"});
        }
        builder.add_part(DEV_PART_ENUM(1), "P", DEV_DEVICE_ENUM(7));
        ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_ENUM(1)));
        m_current = true;
    }
    // The block that every container chain sits in (made once).
    ulong32 top_block() {
        if (m_top == DEV_ILLEGAL_GLOBAL_ID) {
            m_top = next_gid(1);
            gid_record(m_top).location.set_location(DEV_LOCATION_X, static_cast<long32>(m_top));
        }
        return m_top;
    }

    int m_family;
    ulong32 m_top = DEV_ILLEGAL_GLOBAL_ID;
    ASMCC_CHIP_MODEL m_chip_model;
    bool m_chip_model_registered = false;
    struct NAMED {
        ulong32 gid;
        int element;
        std::string name;
    };
    std::vector<NAMED> m_named;
    bool m_current = false;
    ulong32 m_next_gid = 200;
    CDB_ATOM_NODE* m_core = nullptr;
    CDB_ATOM_NODE* m_pad = nullptr;
    std::vector<CDB_ATOM_NODE*> m_outside;
    unsigned short m_core_outputs = 0;
    unsigned short m_core_inputs = 0;
    std::unique_ptr<CONTEXT> m_context;
    std::unique_ptr<MODEL> m_model;
    std::vector<std::unique_ptr<ASMDB_RECORDING_ARCH_GROUP>> m_arch_groups;
    bool m_re_proxy = false;
    bool m_family_only = false;
};

} // namespace asmio_test
