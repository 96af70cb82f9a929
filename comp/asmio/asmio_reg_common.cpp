// Steps shared by several register groups: the data-in mux walk, the dynamic control check of the delay
// chains and the named clock sources.
#include "asmio_reg_common.h"

#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "asmio_internal.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "msgcore/msg_post.h"
#include "routenet/cdb_re_netlist.h"

#include <algorithm>

namespace asmio_reg {

bool is_one_of(long32 value, std::initializer_list<long32> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool datain_reaches_slot(CDB_ATOM_NODE* atom, int port, unsigned short index, ulong32 slot,
                         DATAIN_STEP (*step_for)(CDB_RE_NODE* element), bool debug_atom_id) {
    CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(out_port(port), index);
    ASMIO_GROUP_CHECK(oterm != nullptr, "atom_oterm != NULL");
    ASMIO_GROUP_CHECK(oterm->has_fanout(), "atom_oterm->has_fanout()");
    CDB_RE_OBJECT* re_oterm = oterm->get_equivalent_re_oterm();
    ASMIO_GROUP_CHECK(re_oterm != nullptr, "re_oterm != NULL");
    for (auto it = re_oterm->begin_fanout(); it != re_oterm->end_fanout(); ++it) {
        CDB_RE_NODE* element = (*it)->get_my_node();
        if (element == nullptr)
            continue;
        if (static_cast<int>(element->get_re_type()) == 228) {
            if (ASM_MODEL::s_re_proxy->get_index(element) == slot)
                return true;
            continue;
        }
        switch (step_for(element)) {
        case DATAIN_STEP::MATCH:
            return true;
        case DATAIN_STEP::SKIP:
            break;
        case DATAIN_STEP::FAIL:
            if (debug_atom_id)
                msg_local_debug(ASMIO_TAG, 2, "Failing Atom ID = %d\n", static_cast<int>(atom->get_id()));
            ASMIO_GROUP_FAIL("Unable to handle RE.");
        }
    }
    return false;
}

bool is_ff(CDB_ATOM_NODE* atom, int mode) {
    return ASM_MODEL::atom_is_a_ff_in_mode(atom, static_cast<DEV_PHYS_IMPL_ENUM>(mode));
}

ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM io_type_of(CDB_ATOM_NODE* atom) {
    ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM usage =
        ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_USAGE_NOT_CLASSIFIED;
    ASM_MODEL::s_modular_io_pin_model->get_io_type(atom, usage);
    return usage;
}

void check_family(std::initializer_list<int> families) {
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    ASMIO_GROUP_CHECK(std::find(families.begin(), families.end(), family) != families.end(),
                      "Unsupported Family");
}

CDB_ATOM_NODE* io_config_source(CDB_ATOM_NODE* atom, int port, unsigned short literal, int& usage) {
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(in_port(port), literal);
    ASMIO_GROUP_CHECK(cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd(),
                      "cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()");
    CDB_ATOM_OTERM* oterm = iterm->get_source();
    ASMIO_GROUP_CHECK(oterm != nullptr, "oterm != NULL");
    CDB_ATOM_NODE* io_config = oterm->get_my_node();
    ASMIO_GROUP_CHECK(io_config != nullptr, "io_config != NULL");
    ASMIO_GROUP_CHECK(asmio_detail::is_io_config(io_config), "io_config->is_io_config()");
    usage = static_cast<int>(oterm->get_any_usage_as());
    return io_config;
}

CDB_ATOM_NODE* check_dynamic_control(CDB_ATOM_NODE* atom, int port, int count, int source_usage,
                                     const char* usage_text) {
    CDB_ATOM_NODE* io_config = nullptr;
    for (int literal = 0; literal < count; ++literal) {
        int usage = 0;
        io_config = io_config_source(atom, port, static_cast<unsigned short>(literal), usage);
        ASMIO_GROUP_CHECK(usage == source_usage, usage_text);
    }
    return io_config;
}

void check_enhanced_mode(const CDB_ATOM_NODE* io_config) {
    bool enhanced_mode = false;
    ASMIO_GROUP_CHECK(io_config != nullptr && asmio_try_read_bool(io_config, 433, enhanced_mode),
                      "Illegal IO_CONFIG atom found");
    ASMIO_GROUP_CHECK(enhanced_mode, "enhanced_mode");
}

bool clock_source_named(CDB_ATOM_NODE* atom, int port, int re_type, const char* name) {
    return asmcc_check_for_specific_re_on_input_path(
        atom, in_port(port), 0, static_cast<CDB_RE_TYPE>(re_type), name, 0, true, nullptr);
}

} // namespace asmio_reg
