// The CDATAIN source selection of the input register, and its factory rows.
#include "asmio_cdatain.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "asmio_buffer.h"
#include "asmio_internal.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_die.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_pad_info.h"
#include "routenet/cdb_re_netlist.h"

#include <map>
#include <string>

namespace {

using MODEL = ASMIO_MODULAR_IO_PIN_MODEL;
using CANDIDATES = std::vector<ASMIO_CDATAIN_CANDIDATE>;

const char* const UNKNOWN_ARCH_TYPE = "unknown arch type on cdatain mux of input register";
const char* const UNKNOWN_PIN_NAME = "Unknown io4moudle pin name";
const int IO_RE_TYPE = 587;
const ulong32 FIFTH_INPUT_TIED = 36;

using asmio_buffer::pin_model;

std::string cdata_name(long32 k) { return "CDATA" + std::to_string(k) + "IN"; }

DB_OUTPUT_PORT_TYPE out(int port) { return static_cast<DB_OUTPUT_PORT_TYPE>(port); }
DB_INPUT_PORT_TYPE in(int port) { return static_cast<DB_INPUT_PORT_TYPE>(port); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

// A read-FIFO output literal turns into the FIFO output's code.
ulong32 fifo_code(unsigned short literal, ulong32 code) {
    static const ulong32 codes[] = {6, 8, 10, 12};
    return literal < 4 ? codes[literal] : code;
}

long32 die_relation(long32 index, const char* relation) {
    const std::string name = relation;
    return ASM_MODEL::s_die != nullptr ? ASM_MODEL::s_die->convert_index(index, &name) : -1;
}

// The pad name of an atom's I/O cell (pad string 7).
std::string pad_name_of(const CDB_ATOM_NODE* atom) {
    const DEV_PAD* pad = asmio_buffer::pad_at(static_cast<ulong32>(atom->get_location_index()));
    return pad != nullptr && pad->is_valid_string_enum(7) ? pad->get_string_data(7) : std::string();
}

int pin_position(const std::string& name) {
    static const std::map<std::string, int> positions = {{"A0", 0}, {"A1", 1}, {"B0", 2}, {"B1", 3}};
    auto found = positions.find(name);
    ASMIO_GROUP_CHECK(found != positions.end(), UNKNOWN_PIN_NAME);
    return found->second;
}

// The rules both forms share, after their own first ones: the input register (`is_input_register`, the
// form's test of it), the DDIO input register, the input buffer (inputs 0 and 1 only).
void register_candidates(ASMIO_ATOM_FACTS& facts, long32 cdata_index, bool is_input_register, bool& gate,
                         CANDIDATES& candidates) {
    CDB_ATOM_NODE* atom = facts.atom();
    if (facts.has(MODEL::ASMIO_IN_FF)) {
        asmio_require_clear(facts, MODEL::ASMIO_DDIO_IN);
        gate = is_input_register;
        candidates = {{2, 10, 0}};
    } else if (facts.has(MODEL::ASMIO_DDIO_IN)) {
        gate = atom->is_ddio_in();
        candidates = {{2, cdata_index == 0 || cdata_index == 3 ? 510 : 509, 0}};
    } else if (facts.has(MODEL::ASMIO_IBUF)) {
        gate = atom->is_io_ibuf() && (cdata_index == 0 || cdata_index == 1);
        candidates = {{0, 114, 0}};
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The general form

ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER_MODE::ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER_MODE(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group) {
    switch (group_type()) {
    case 236:
    case 240:
        m_cdata_index = 0;
        break;
    case 237:
    case 241:
        m_cdata_index = 1;
        break;
    case 238:
        m_cdata_index = 2;
        break;
    case 239:
        m_cdata_index = 3;
        break;
    default:
        ASMIO_GROUP_FAIL("Unhandled arch type");
    }
}

ulong32 ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER_MODE::setting_of(ulong32 type, ulong32 code) {
    // Per type: the (codes, setting) rows; a code the type does not list stops with its input's text.
    struct ROW {
        std::vector<ulong32> codes;
        long32 setting; // -1: the code itself
    };
    static const std::map<ulong32, std::pair<std::vector<ROW>, const char*>> table = {
        {236, {{{{0, 6, 7}, 17}, {{1, 2}, 18}, {{3, 4}, 19}, {{5, 10, 11}, 20}},
               "unknown setting for CDATA0IN mux on input register"}},
        {237, {{{{0, 8, 9}, 21}, {{1, 2}, 22}, {{3, 12, 13}, 23}, {{5}, 5}},
               "unknown setting for CDATA1IN mux on input register"}},
        {238, {{{{2, 3, 5, 14, 15, 16}, -1}, {{10, 11}, 24}, {{12, 13}, 25}},
               "unknown setting for CDATA2IN mux on input register"}},
        {239, {{{{1, 2, 3, 5, 15, 16}, -1}, {{10, 11}, 24}, {{12, 13}, 25}},
               "unknown setting for CDATA3IN mux on input register"}},
        {240, {{{{0, 1, 3, 10, 11}, 0}, {{2, 4, 5, 6, 7}, 1}}, "unknown setting for CDATA0IN mux on input register"}},
        {241, {{{{0, 1, 3, 5}, 0}, {{2, 8, 9, 12, 13}, 1}}, "unknown setting for CDATA1IN mux on input register"}},
    };
    auto found = table.find(type);
    ASMIO_GROUP_CHECK(found != table.end(), UNKNOWN_ARCH_TYPE);
    for (const ROW& row : found->second.first)
        for (ulong32 c : row.codes)
            if (c == code)
                return row.setting < 0 ? code : static_cast<ulong32>(row.setting);
    ASMIO_GROUP_FAIL(found->second.second);
}

void ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER_MODE::select_if_connected(const CDB_ATOM_OTERM* oterm, ulong32 index,
                                                                       ulong32 value, ASMDB_SETTING_STREAMS& streams) {
    if (cdb_is_connected(oterm))
        mux_select(index, value, streams);
}

void ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER_MODE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts) {
        if (ASM_MODEL::s_rx_index != -1)
            process_rx_atom(atom, streams);
        return;
    }
    facts->phys_impl();
    bool gate = false;
    CANDIDATES candidates;
    const bool fifo = asmio_detail::is_read_fifo(atom);
    if (facts->has(MODEL::ASMIO_READ_FIFO)) {
        gate = fifo;
        candidates = {{6, 3, 0}, {8, 3, 1}, {10, 3, 2}, {12, 3, 3}};
    } else if (facts->has(MODEL::ASMIO_HALF_RATE_INPUT)) {
        ASMIO_GROUP_CHECK(facts->has(MODEL::ASMIO_DDIO_IN), asmio_mask_requirement_text({MODEL::ASMIO_DDIO_IN}));
        ASMIO_GROUP_FAIL("Half rate input to cdata#in connections are not supported");
    } else if (facts->has(MODEL::ASMIO_CLK_PHASE_SELECT)) {
        candidates = {{15, 3, 0}}; // the gate stays closed: nothing is written
    } else if (facts->has(MODEL::ASMIO_INPUT_PHASE_ALIGN_LO) || facts->has(MODEL::ASMIO_INPUT_PHASE_ALIGN_HI)) {
        ASMIO_GROUP_FAIL("IPA connections to cdatain are not supported");
    } else if (facts->has(MODEL::ASMIO_IO_CLK_DIV)) {
    } else {
        register_candidates(*facts, m_cdata_index, ASM_MODEL::atom_is_a_ff_in_mode(atom, DEV_PHYS_IMPL_ENUM(394)),
                            gate, candidates);
    }
    if (!gate)
        return;
    const std::string wanted = cdata_name(m_cdata_index);
    for (ASMIO_CDATAIN_CANDIDATE candidate : candidates) {
        std::vector<CDB_RE_NODE*> found, ends;
        pin_model()->find_res_from_output(atom, out(candidate.port), candidate.literal, found, ends);
        bool matched = false;
        for (CDB_RE_NODE* re_node : ends) {
            if (re_node == nullptr)
                continue;
            ASMIO_GROUP_CHECK(static_cast<int>(re_node->get_re_type()) == IO_RE_TYPE,
                              "CDB_RE_IO_RE_ENUM == re_node->get_re_type()");
            DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
            std::string block_name, re_name;
            unsigned long re_index = ZEN_ALL_ONES;
            asmcc_get_blc_re_string_name(re_node, element, block_name, re_name, re_index);
            if (re_name == wanted) {
                matched = true;
                if (fifo)
                    candidate.code = fifo_code(candidate.literal, candidate.code);
            }
        }
        if (matched)
            write(*facts, setting_of(group_type(), candidate.code), streams);
    }
}

void ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER_MODE::process_rx_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    ASMIO_GROUP_CHECK(ASM_MODEL::s_chip_model != nullptr, "s_chip_model != NULL");
    const long32 g = ASM_MODEL::s_chip_model->convert_index(ASM_MODEL::s_rx_index, block(129), block(134));
    const long32 m = pin_model()->convert_index(g, block(134), block(269));
    ASMIO_GROUP_CHECK(pin_model()->convert_index(g, block(134), block(270)) == 0, "io_4iomodule_subindex == 0");
    ulong32 gpio[4];
    for (int k = 0; k < 4; ++k)
        gpio[k] = static_cast<ulong32>(die_relation(4 * m + k, "io_4iomodule_to_gpio"));
    static const std::map<ulong32, ulong32> values = {{236, 19}, {237, 23}, {238, 3}, {239, 3}, {240, 0}, {241, 0}};
    auto value = values.find(group_type());
    ASMIO_GROUP_CHECK(value != values.end(), UNKNOWN_ARCH_TYPE);
    // (port, literal, module pin) in the order of each input.
    struct OUTPUT {
        int port;
        unsigned short literal;
        int pin;
    };
    static const std::vector<OUTPUT> outputs[] = {
        {{3, 6, 3}, {14, 0, 0}},
        {{13, 0, 0}, {3, 7, 3}},
        {{3, 8, 3}, {3, 0, 0}, {3, 2, 1}, {3, 4, 2}},
        {{3, 1, 0}, {3, 5, 2}, {3, 3, 1}, {3, 9, 3}},
    };
    ASMIO_GROUP_CHECK(m_cdata_index >= 0 && m_cdata_index <= 3, "Unhandled arch type for CDATA#IN");
    for (const OUTPUT& o : outputs[m_cdata_index])
        select_if_connected(atom->get_output_term_by_type(out(o.port), o.literal), gpio[o.pin], value->second,
                            streams);
}

// ---------------------------------------------------------------------------------------------------------
// The Sundra V form

ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER::ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER(
    const ASMDB_ARCH_GROUP_BASE* arch_group, bool is_sundrav_user_family)
    : ASMIO_IO_GROUP(arch_group), m_is_sundrav_user_family(is_sundrav_user_family) {
    const ulong32 type = group_type();
    ASMIO_GROUP_CHECK(type >= 4488 && type <= 4492, "Unhandled arch type");
    m_cdata_index = static_cast<long32>(type - 4488);
}

void ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER::select_if_connected(const CDB_ATOM_OTERM* oterm, ulong32 index,
                                                                  ulong32 value, ASMDB_SETTING_STREAMS& streams) {
    if (cdb_is_connected(oterm))
        mux_select(index, value, streams);
}

void ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (resolve_io_index_for_block() != -1)
        process_gpio_atom(atom, streams);
    else if (ASM_MODEL::s_rx_index != -1)
        process_rx_atom(atom, streams);
    if (!m_is_sundrav_user_family && atom->is_ir_fifo_userdes())
        process_deserializer_atom(atom, streams);
}

void ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER::process_gpio_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    if (m_cdata_index == 4 && atom->is_io_obuf()) {
        const CDB_ATOM_ITERM* term = atom->get_input_term_by_type(in(9), 0);
        if (term == nullptr)
            return;
        if (term->is_vcc_or_gnd()) {
            write(*facts, FIFTH_INPUT_TIED, streams);
            return;
        }
        const CDB_ATOM_NODE* source = term->get_source() != nullptr ? term->get_source()->get_my_node() : nullptr;
        ASMIO_GROUP_CHECK(ASM_MODEL::s_ddb_proxy != nullptr &&
                              ASM_MODEL::s_ddb_proxy->get_basic_info()->get_element_by_enum(DEV_ELEMENT_ENUM(602)) != nullptr,
                          "io_pad_desc != NULL");
        if (source == nullptr || !(source->is_delay_chain() || asmio_detail::is_dqs_delay_chain(source)))
            return;
        MODEL::ASMIO_IO_USAGE_ENUM usage = MODEL::ASMIO_USAGE_NOT_CLASSIFIED;
        pin_model()->get_io_type(const_cast<CDB_ATOM_NODE*>(source), usage);
        const int u = static_cast<int>(usage);
        if (u != 23 && u != 11 && u != 63 && u != 64 && u != 10)
            return;
        // Back along the routing to the element whose name marks the test path.
        const CDB_RE_OBJECT* re_iterm = term->get_equivalent_re_iterm();
        const CDB_RE_NODE* found = nullptr;
        while (re_iterm != nullptr && found == nullptr) {
            const CDB_RE_NODE* node = re_iterm->get_source() != nullptr ? re_iterm->get_source()->get_my_node() : nullptr;
            ASMIO_GROUP_CHECK(node != nullptr, "re_source != NULL");
            DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
            std::string block_name, re_name;
            unsigned long re_index = ZEN_ALL_ONES;
            asmcc_get_blc_re_string_name(node, element, block_name, re_name, re_index);
            if (re_name.find("DFT") != std::string::npos)
                found = node;
            else
                re_iterm = node->get_single_iterm();
        }
        ASMIO_GROUP_CHECK(found != nullptr, "re_is_useful");
        const ulong32 gid = found->get_global_id();
        ASMIO_GROUP_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
        const unsigned int container = ASM_MODEL::s_chip_model->get_local_element_container_gid(
            static_cast<unsigned int>(gid), DEV_ELEMENT_ENUM(163));
        const DEV_PAD* pad = asmio_buffer::pad_at(container);
        ASMIO_GROUP_CHECK(pad != nullptr, "Unknown IO gid");
        ASMDB_ARCH_GROUP_BLOCK_TYPE type = BLOCK_NO_TYPE;
        mux_select(pin_model()->look_up_io_block_type_and_index(static_cast<unsigned int>(pad->get_global_id()), type),
                   FIFTH_INPUT_TIED, streams);
        return;
    }
    if (m_cdata_index < 0 || m_cdata_index > 3)
        return;
    bool gate = false;
    CANDIDATES candidates;
    if (facts->has(MODEL::ASMIO_IR_FIFO_USERDES)) {
        gate = atom->is_ir_fifo_userdes();
        candidates = {{6, 4195, 0}, {8, 4195, 1}, {10, 4195, 2}, {12, 4195, 3}};
    } else {
        register_candidates(*facts, m_cdata_index, atom->is_ff() && atom->get_mode() == 394, gate, candidates);
    }
    if (!gate)
        return;
    for (ASMIO_CDATAIN_CANDIDATE candidate : candidates) {
        const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(out(candidate.port), candidate.literal);
        if (!cdb_is_connected(oterm) || oterm->get_first_fanout() == nullptr ||
            oterm->get_first_fanout()->get_my_node() == nullptr)
            continue;
        unsigned long count = 0;
        CDB_RE_NODE* found = nullptr;
        DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
        if (!asmcc_check_for_specific_re_on_output_path(atom, out(candidate.port), candidate.literal,
                                                        CDB_RE_TYPE(IO_RE_TYPE), cdata_name(m_cdata_index), -1, count,
                                                        &found, element))
            continue;
        const ulong32 value = atom->is_ir_fifo_userdes() ? fifo_code(candidate.literal, candidate.code) : candidate.code;
        write(*facts, value, streams);
    }
}

void ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER::write_deserializer(const CDB_ATOM_NODE* deserializer,
                                                                 const ulong32 pins[4], ulong32 first, ulong32 second,
                                                                 ASMDB_SETTING_STREAMS& streams) {
    int mode = -1;
    const bool read = asmio_try_read_enum(deserializer, 5019, mode);
    ASMIO_GROUP_CHECK(deserializer->is_ir_fifo_userdes() && read && mode == 3,
                      "atom_node->is_ir_fifo_userdes() && fifo_mode_enum ==CDB_A_RB_FIFO_MODE_DESERIALIZER_MODE");
    ASMIO_GROUP_CHECK(static_cast<ulong32>(deserializer->get_location_index()) != DEV_ILLEGAL_GLOBAL_ID,
                      "gid != DEV_ILLEGAL_GLOBAL_ID");
    static const int partners[] = {1, 0, 3, 2};
    const int own = pin_position(pad_name_of(deserializer));
    ASMIO_GROUP_CHECK(m_cdata_index <= 4, "Unhandled arch type for CDATA#IN");
    select_if_connected(deserializer->get_output_term_by_type(out(7824), static_cast<unsigned short>(m_cdata_index)),
                        pins[own], first, streams);
    select_if_connected(
        deserializer->get_output_term_by_type(out(7824), static_cast<unsigned short>(5 + m_cdata_index)),
        pins[partners[own]], second, streams);
}

void ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER::process_rx_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    ASMIO_GROUP_CHECK(ASM_MODEL::s_chip_model != nullptr, "s_chip_model != NULL");
    const long32 g = ASM_MODEL::s_chip_model->convert_index(ASM_MODEL::s_rx_index, block(355), block(134));
    long32 m = pin_model()->convert_index(g, block(134), block(269));
    const char* relation = "io_4iomodule_to_gpio";
    if (m == -2) {
        m = pin_model()->convert_index(g, block(134), block(273));
        relation = "io_4iomodule_vref_to_gpio_vref";
    }
    ASMIO_GROUP_CHECK(pin_model()->convert_index(g, block(134), block(270)) == 0, "io_4iomodule_subindex == 0");
    ulong32 pins[4];
    for (int k = 0; k < 4; ++k)
        pins[k] = static_cast<ulong32>(die_relation(4 * m + k, relation));
    const ulong32 first = 26 + static_cast<ulong32>(m_cdata_index);
    const ulong32 fifth_value = m_cdata_index == 4 ? FIFTH_INPUT_TIED : 1;
    const CDB_ATOM_OTERM* to_fifo = atom->get_output_term_by_type(out(4600), 0);
    if (!cdb_is_connected(to_fifo))
        return;
    for (int port : {4349, 4601}) {
        const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(out(port), 0);
        if (!cdb_is_connected(oterm))
            continue;
        const CDB_RE_OBJECT* re_oterm = oterm->get_equivalent_re_oterm();
        ASMIO_GROUP_CHECK(re_oterm != nullptr, "re_oterm != NULL");
        const CDB_RE_NODE* io_re = nullptr;
        while (re_oterm != nullptr && io_re == nullptr) {
            ASMIO_GROUP_CHECK(re_oterm->has_fanout_exactly(1), "re_oterm->has_fanout_exactly(1)");
            const CDB_RE_NODE* node = re_oterm->get_fanout().front()->get_my_node();
            if (node == nullptr)
                break;
            if (static_cast<int>(node->get_re_type()) == IO_RE_TYPE)
                io_re = node;
            else
                re_oterm = node->get_single_oterm();
        }
        if (io_re == nullptr || m_cdata_index != 4)
            continue;
        ASMIO_GROUP_CHECK(io_re->get_global_id() != DEV_ILLEGAL_GLOBAL_ID, "Cannot find valid IO pin");
        const DEV_PAD* pad = asmio_buffer::pad_at(io_re->get_global_id());
        ASMIO_GROUP_CHECK(pad != nullptr, "io_pad_desc != NULL");
        mux_select(pins[pin_position(pad->is_valid_string_enum(7) ? pad->get_string_data(7) : "")], fifth_value,
                   streams);
    }
    const CDB_ATOM_NODE* fifo = to_fifo->get_first_fanout()->get_my_node();
    const CDB_ATOM_OTERM* fifo_out = fifo != nullptr ? fifo->get_output_term_by_type(out(7814), 0) : nullptr;
    ASMIO_GROUP_CHECK(fifo_out != nullptr, "atom_oterm != NULL");
    const CDB_ATOM_NODE* deserializer =
        fifo_out->get_first_fanout() != nullptr ? fifo_out->get_first_fanout()->get_my_node() : nullptr;
    ASMIO_GROUP_CHECK(deserializer != nullptr,
                      "atom_node->is_ir_fifo_userdes() && fifo_mode_enum ==CDB_A_RB_FIFO_MODE_DESERIALIZER_MODE");
    write_deserializer(deserializer, pins, first, first + 5, streams);
}

void ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER::process_deserializer_atom(CDB_ATOM_NODE* atom,
                                                                       ASMDB_SETTING_STREAMS& streams) {
    // The module kinds of Pellix V, in the order they are tried: (module kind, sub-index kind, relation).
    struct KIND {
        int module, sub;
        const char* relation;
    };
    static const KIND kinds[] = {{269, 270, "io_4iomodule_to_gpio_a"},
                                 {468, 469, "io_4iomodule_to_gpio"},
                                 {470, 471, "io_4iomodule_h_px5_to_gpio"},
                                 {275, 276, "io_4iomodule_vref_h_to_gpio"},
                                 {271, 272, "io_4iomodule_h_to_gpio"}};
    const KIND* kind = nullptr;
    long32 m = -1;
    for (const KIND& k : kinds) {
        m = pin_model()->convert_index(ASM_MODEL::s_gpio_index, block(134), block(k.module));
        // Below 2^32 - 8: an index of a module.
        if (m >= 0) {
            kind = &k;
            break;
        }
    }
    ASMIO_GROUP_CHECK(kind != nullptr, "Bad Io index");
    if (pin_model()->convert_index(ASM_MODEL::s_gpio_index, block(134), block(kind->sub)) != 0)
        return;
    ulong32 pins[4];
    for (int k = 0; k < 4; ++k)
        pins[k] = static_cast<ulong32>(die_relation(4 * m + k, kind->relation));
    const ulong32 first = 26 + static_cast<ulong32>(m_cdata_index);
    const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(out(7814), 0);
    if (!cdb_is_connected(oterm))
        return;
    const CDB_ATOM_NODE* deserializer =
        oterm->get_first_fanout() != nullptr ? oterm->get_first_fanout()->get_my_node() : nullptr;
    ASMIO_GROUP_CHECK(deserializer != nullptr,
                      "atom_node->is_ir_fifo_userdes() && fifo_mode_enum ==CDB_A_RB_FIFO_MODE_DESERIALIZER_MODE");
    write_deserializer(deserializer, pins, first, first + 5, streams);
}

namespace {

const ASMIO_FACTORY_ROW k_mio_rows[] = {
    ASMIO_ROW(236, 241, ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER_MODE),
};
const ASMIO_FACTORY_ROWS k_mio_registered(ASMIO_FACTORY_MIO, k_mio_rows);

const ASMIO_FACTORY_ROW k_sundrav_rows[] = {
    ASMIO_ROW_FLAG(4488, 4492, ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER),
};
const ASMIO_FACTORY_ROWS k_sundrav_registered(ASMIO_FACTORY_SUNDRAV_MIO, k_sundrav_rows);

} // namespace
