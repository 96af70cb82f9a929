// The assembler context of one RAM-module test: a device of the chosen base family with a few RAM blocks
// of each kind, the constants of its RAM blocks, the device and routing proxies, and small builders for
// RAM atoms whose inputs are driven through routing chains.
#pragma once

#include "asm_module_test.h"
#include "asmram_model_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "netutil/cut_ram_util.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

namespace asmram_test {

const char* const TAG = "ASMRAM";

inline CUT_RAM_MODE flags(std::initializer_list<int> set) {
    CUT_RAM_MODE mode;
    for (int n : set)
        mode.set(CDB_RAM_FLAG_ENUM(n));
    return mode;
}

// Resets the current-atom statics between atoms.
class RESETTER : public ASM_ATOM_PREPROCESSOR {
public:
    RESETTER() : ASM_ATOM_PREPROCESSOR(0) {}
    using ASM_ATOM_PREPROCESSOR::reset_static_indicies;

protected:
    void pre_process_atom_impl(CDB_ATOM_NODE*) override {}
};

class RAM_TEST : public zen_test::ASM_MODULE_TEST {
protected:
    void TearDown() override {
        release();
        zen_test::ASM_MODULE_TEST::TearDown();
    }

    // The run's device: `blocks` RAM blocks of each kind, and the RAM constants (line counts per block
    // type); `overrides` replaces single constants (type -> value) of every block type.
    void set_up_family(int family, ulong32 blocks = 2, std::map<int, ulong32> overrides = {}) {
        release();
        m_family = family;
        make_device(family, "RAMDEV",
                    [blocks](int element) { return element >= 259 && element <= 261 ? blocks : 1; });
        data->add_element(DEV_ELEMENT_ENUM(300));
        open_device(family);
        std::map<int, ulong32> constants = {{211, 1}, {217, 2},  {218, 2},  {219, 2}, {220, 36}, {221, 36},
                                            {222, 2}, {223, 13}, {224, 13}, {225, 9}, {227, 2},  {228, 9},
                                            {230, 4}, {231, 4},  {232, 1},  {233, 1}};
        for (const auto& o : overrides)
            constants[o.first] = o.second;
        // The small blocks have no port-B data lines.
        auto node_of = [&](bool small) {
            std::map<int, ulong32> values = constants;
            if (small)
                values[221] = values[231] = 0;
            return block_table_json(values);
        };
        std::string json = "{\"type\": 1, \"children\": [";
        for (int dirt : {61, 59, 60})
            json += "{\"type\": " + std::to_string(dirt) + ", \"children\": [" + node_of(dirt == 61) + "]},";
        json += "{\"type\": 2, \"children\": [{\"type\": 63, \"children\": [" + node_of(false) + "]}]}]}";
        load_dirt(json);
        ASSERT_NE(dirt, nullptr);
        register_context(family);
        ASM_MODEL::s_eab_index = ASM_MODEL::s_eab_index_seab = ASM_MODEL::s_eab_index_meab =
            ASM_MODEL::s_eab_index_mram = -1;
    }

    void release() {
        RESETTER::reset_static_indicies();
        release_context();
        ASM_RAM_MODEL_SPACE::s_ram_append_data_inputs = false;
        ASM_RAM_MODEL_SPACE::s_default_on_ram_append_data_inputs = false;
        ASM_RAM_MODEL_SPACE::s_dump_ram_routing = false;
    }

    // A RAM atom with the mode flags of its two ports and its mixed-port feed-through mode.
    CDB_ATOM_NODE* ram_atom(const std::string& name, const CUT_RAM_MODE& a, const CUT_RAM_MODE& b,
                            int feed_mode = 1) {
        CDB_ATOM_NODE* atom = atoms.add_atom(10, name, "top|" + name);
        re.add_node(10, m_next_gid++, atom);
        CUT_RAM_UTIL::set_ram_mode(atom, 0, a);
        CUT_RAM_UTIL::set_ram_mode(atom, 1, b);
        ASM_MODEL::s_cga_interface->set_enum_data(atom, CGA_ENUM_DATA_ENUM(29), feed_mode);
        return atom;
    }

    // A routing element of that type whose index within its block is `index`.
    CDB_RE_NODE* routing_node(int type, ulong32 index) {
        const ulong32 gid = m_next_gid++;
        DEV_GID_RECORD* record = data->add_gid(gid, DEV_ELEMENT_ENUM(300));
        record->location[DEV_LOCATION_INDEX] = index;
        record->location[DEV_LOCATION_SUB_LOC] = index;
        record->location[DEV_LOCATION_Z] = index;
        return re.add_node(type, gid);
    }

    // Drives input (port, line) of the RAM atom from a new logic atom through a routing element of type
    // `driver_type` with index `driver_index`; returns that element.
    CDB_RE_NODE* drive(CDB_ATOM_NODE* ram, int port, unsigned short line, int driver_type,
                       ulong32 driver_index, CDB_ATOM_NODE* source = nullptr) {
        if (source == nullptr) {
            source =
                atoms.add_atom(2, "src" + std::to_string(m_next_gid), "top|src" + std::to_string(m_next_gid));
            re.add_node(2, m_next_gid++, source);
        }
        CDB_ATOM_ITERM* iterm = atoms.connect(source, DB_COMB_OUT, 0, ram, DB_INPUT_PORT_TYPE(port), line);
        CDB_RE_NODE* driver = routing_node(driver_type, driver_index);
        re.connect(source->get_routing_element(), driver, 0, DB_COMB_OUT);
        re.connect(driver, ram->get_routing_element(), iterm->get_port_index());
        return driver;
    }

    int m_family = 0;
};

} // namespace asmram_test
