// Input register modes, half-rate stages, negative edge and DQS clock selections of the I/O cell.
#include "asmio_reg_input.h"

#include "asmcc_proxy_export.h"
#include "asmio_internal.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "routenet/cdb_re_netlist.h"

using namespace asmio_reg;
using namespace asmio_detail;

namespace {

using M = ASMIO_MODULAR_IO_PIN_MODEL;
using USAGE = M::ASMIO_IO_USAGE_ENUM;

// The data-in mux walk of the input register mode: elements that lead to the input register, and
// elements that lead elsewhere.
DATAIN_STEP register_mode_step(CDB_RE_NODE* element) {
    const long32 type = static_cast<long32>(element->get_re_type());
    if (is_one_of(type, {1328, 1444, 1533})) {
        CDB_ATOM_NODE* in_reg = element->get_atom();
        ASMIO_GROUP_CHECK(in_reg != nullptr && is_ff(in_reg, 394),
                          "ASM_MODEL::atom_is_a_ff_in_mode(in_reg, DEV_PHYS_IMPL_IO_IN_FF)");
        return DATAIN_STEP::SKIP;
    }
    if (is_one_of(type, {53,   212,  229,  239,  395,  1322, 1323, 1336, 1337, 1338, 1339, 1340,
                         1400, 1401, 1402, 1448, 1457, 1469, 1473, 1538, 1550, 1552, 1558, 1559}))
        return DATAIN_STEP::SKIP;
    return DATAIN_STEP::FAIL;
}

// Whether the atom is the used half-rate stage of the group's register.
bool half_rate_stage_of(const ASMIO_ATOM_FACTS& facts, long32 kind, USAGE io_type) {
    return (facts.has(M::ASMIO_DDIO_OUT_HR_OE) && kind == 396 && io_type == M::ASMIO_DDIO_OUT_HR_OE) ||
           (facts.has(M::ASMIO_DDIO_OUT_HR_LO) && kind == 395 && io_type == M::ASMIO_DDIO_OUT_HR_LO) ||
           (facts.has(M::ASMIO_DDIO_OUT_HR_HI) && kind == 395 && io_type == M::ASMIO_DDIO_OUT_HR_HI);
}

// The atom-kind query of a clock source on the PHY side. No atom type of this netlist is one: a
// half-rate stage counts as clocked from the PHY through a clock-phase select.
bool is_phy_clock_source(const CDB_ATOM_NODE*) {
    return false;
}

int delay_mode(const CDB_ATOM_NODE* atom, int id) {
    return asmio_read_enum(atom, id, "Illegal delay state");
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_SELECT_INPUT_REGISTER_MODE::ASMIO_MIO_SELECT_INPUT_REGISTER_MODE(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group) {
    asmio_choose_by_family<bool>({{{31, 32, 42, 50, 51}, true}});
    switch (group_type()) {
    case 234:
        m_slot = static_cast<ulong32>(group_index() + 2);
        break;
    case 235:
        m_slot = static_cast<ulong32>(group_index());
        break;
    default:
        ASMIO_GROUP_FAIL("Unsupported archgroup");
    }
}

void ASMIO_MIO_SELECT_INPUT_REGISTER_MODE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f)
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    const ulong32 s = m_slot;
    bool h = false;
    ulong32 v = 0;
    int o = 0;
    unsigned short oi = 0;
    if (facts.has(M::ASMIO_INPUT_PHASE_ALIGN_LO) || facts.has(M::ASMIO_INPUT_PHASE_ALIGN_HI)) {
        h = is_input_phase_alignment(atom) &&
            ((facts.phys_impl() == 444 && (s == 0 || s == 3)) || (facts.phys_impl() == 443 && s == 1));
        v = 2;
        o = 3;
    } else if (facts.has(M::ASMIO_IN_RESYNC_HI) || facts.has(M::ASMIO_IN_RESYNC_LO)) {
        h = is_ff(atom, 551) &&
            ((s == 0 && facts.has(M::ASMIO_IN_RESYNC_HI)) || (s == 1 && facts.has(M::ASMIO_IN_RESYNC_LO)));
        v = 2;
        o = 10;
    } else if (facts.has(M::ASMIO_IN_FF)) {
        asmio_require_clear(facts, M::ASMIO_DDIO_IN);
        h = is_ff(atom, 394) && (s == 0 || s == 3);
        v = 3;
        o = 10;
    } else if (facts.has(M::ASMIO_DDIO_IN)) {
        h = atom->is_ddio_in();
        v = 3;
        o = (s == 0 || s == 3) ? 510 : (s == 1 || s == 2) ? 509 : 9983;
    } else if (facts.has(M::ASMIO_IBUF)) {
        h = atom->is_io_ibuf();
        v = 0;
        o = 114;
    } else if (!facts.has(M::ASMIO_OBUF) && !facts.has(M::ASMIO_PAD)) {
        ASMIO_GROUP_FAIL("Unknown I/O mask state");
    }
    if (facts.has(M::ASMIO_HALF_RATE_INPUT)) {
        ASMIO_GROUP_CHECK(facts.has(M::ASMIO_DDIO_IN), asmio_mask_requirement_text({M::ASMIO_DDIO_IN}));
        h = is_half_rate_input(atom);
        v = 1;
        o = 3;
        oi = s <= 3 ? static_cast<unsigned short>(3 - s) : 0;
    }
    if (h && datain_reaches_slot(atom, o, oi, s, &register_mode_step, true))
        write(facts, v, streams);
}

// ---------------------------------------------------------------------------------------------------------

void ASMIO_MIO_USE_HALF_RATE_MUX::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (facts && half_rate_stage_of(*facts, register_kind(), facts->io_type()))
        write(*facts, 1, streams);
}

void ASMIO_MIO_HALF_RATE_CORE_OR_PHY_CLK_SELECT::process_atom(CDB_ATOM_NODE* atom,
                                                              ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts || !half_rate_stage_of(*facts, register_kind(), facts->io_type()))
        return;
    const CDB_ATOM_ITERM* iterm_hi = atom->get_input_term_by_type(in_port(579), 0);
    const CDB_ATOM_ITERM* iterm_lo = atom->get_input_term_by_type(in_port(580), 0);
    for (const CDB_ATOM_ITERM* iterm : {iterm_hi, iterm_lo})
        ASMIO_GROUP_CHECK(cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd(),
                          "cdb_is_connected(iterm_lo) && !iterm_lo->is_vcc_or_gnd()");
    const CDB_ATOM_NODE* source_atom_hi = iterm_hi->get_source()->get_my_node();
    const CDB_ATOM_NODE* source_atom_lo = iterm_lo->get_source()->get_my_node();
    ASMIO_GROUP_CHECK(source_atom_hi == source_atom_lo, "source_atom_hi == source_atom_lo");
    const bool phy = is_phy_clock_source(source_atom_hi) || is_clk_phase_select(source_atom_hi);
    write(*facts, phy ? 1 : 0, streams);
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_HALF_RATE_SELECTION_MUX::ASMIO_MIO_HALF_RATE_SELECTION_MUX(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                                     long32 register_kind)
    : ASMIO_IO_GROUP(arch_group, register_kind),
      m_handler(asmio_choose_by_family<HANDLER>({
          {{8, 48}, &ASMIO_MIO_HALF_RATE_SELECTION_MUX::process_atom_vl5},
          {{14, 31, 32, 42, 44, 50, 51}, &ASMIO_MIO_HALF_RATE_SELECTION_MUX::process_atom_general},
      })) {}

void ASMIO_MIO_HALF_RATE_SELECTION_MUX::process_atom_vl5(CDB_ATOM_NODE* atom,
                                                         ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f)
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    const bool half = facts.has(M::ASMIO_DDIO_OUT_HR_OE) || facts.has(M::ASMIO_DDIO_OUT_HR_LO) ||
                      facts.has(M::ASMIO_DDIO_OUT_HR_HI);
    const USAGE io_type = facts.io_type();
    bool read_mode = false;
    if (facts.has(M::ASMIO_OUTPUT_PHASE_ALIGN_OE) && io_type == M::ASMIO_OUTPUT_PHASE_ALIGN_OE) {
        read_mode = true;
    } else if (facts.has(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI) &&
               io_type == M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI) {
        read_mode = true;
    } else if (facts.has(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO)) {
        if (io_type != M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO)
            return;
        read_mode = true;
    } else if (!facts.has(M::ASMIO_OUTPUT_PHASE_ALIGN_OE) && !facts.has(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI) &&
               half) {
        write(facts, 1, streams);
        return;
    }
    if (!read_mode)
        return;
    switch (delay_mode(atom, 87)) {
    case 0:
    case 4:
        write(facts, 2, streams);
        return;
    case 1:
    case 5:
        write(facts, half ? 1 : 0, streams);
        return;
    case 2:
        write(facts, 3, streams);
        return;
    case 3:
        write(facts, 4, streams);
        return;
    default:
        ASMIO_GROUP_FAIL("Unknown delay mode");
    }
}

void ASMIO_MIO_HALF_RATE_SELECTION_MUX::process_atom_general(CDB_ATOM_NODE* atom,
                                                             ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f)
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    const long32 kind = register_kind();
    const bool half =
        (facts.has(M::ASMIO_DDIO_OUT_HR_OE) && kind == 396) ||
        ((facts.has(M::ASMIO_DDIO_OUT_HR_LO) || facts.has(M::ASMIO_DDIO_OUT_HR_HI)) && kind == 395);
    const bool oe_stage = facts.has(M::ASMIO_OUTPUT_PHASE_ALIGN_OE) && kind == 396;
    const bool out_stage = facts.has(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT) && kind == 395;
    const USAGE io_type = facts.io_type();
    if ((oe_stage && io_type == M::ASMIO_OUTPUT_PHASE_ALIGN_OE) ||
        (out_stage && io_type == M::ASMIO_OUTPUT_PHASE_ALIGN_OUT)) {
        const int mode = delay_mode(atom, 87);
        if (asmio_read_bool(atom, 274, "Illegal input reg state")) {
            write(facts, half ? 1 : 0, streams);
            return;
        }
        switch (mode) {
        case 0:
            write(facts, 3, streams);
            return;
        case 1:
        case 4:
            write(facts, 2, streams);
            return;
        default:
            ASMIO_GROUP_FAIL("Unknown delay mode");
        }
    }
    if (out_stage || oe_stage || !half)
        return;
    write(facts, 1, streams);
}

// ---------------------------------------------------------------------------------------------------------

void ASMIO_MIO_SELECT_NEG_EDGE_OUT_REG::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    const USAGE io_type = facts->io_type();
    bool stage = false;
    for (USAGE flag : {M::ASMIO_OUTPUT_PHASE_ALIGN_OUT, M::ASMIO_OUTPUT_PHASE_ALIGN_OE,
                       M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO})
        stage = stage || (facts->has(flag) && io_type == flag);
    if (!stage)
        return;
    switch (delay_mode(atom, 88)) {
    case 0:
        write(*facts, 1, streams);
        return;
    case 1:
        write(*facts, 0, streams);
        return;
    case 4:
        return;
    default:
        ASMIO_GROUP_FAIL("Unknown delay mode");
    }
}

void ASMIO_MIO_DQS_CLK_SELECTION_MUX_ENA::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1)
        return;
    const USAGE io_type = io_type_of(atom);
    if (is_one_of(io_type, {M::ASMIO_OUTPUT_PHASE_ALIGN_OE, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO,
                            M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI}))
        mux_select(static_cast<ulong32>(index), 1, streams);
}

void ASMIO_MIO_OEREG_CLK_INVERT_ENA::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1)
        return;
    const USAGE io_type = io_type_of(atom);
    if (is_one_of(io_type, {M::ASMIO_DDIO_OUT_HR_LO, M::ASMIO_DDIO_OUT_HR_HI, M::ASMIO_DDIO_OUT_HR_OE,
                            M::ASMIO_OE_FF, M::ASMIO_OUT_FF}))
        mux_select(static_cast<ulong32>(index), 1, streams);
}

// ---------------------------------------------------------------------------------------------------------

void ASMIO_MIO_SELECT_DQS_INPUT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    bool candidate = false;
    bool dqs_check = false;
    if (facts->has(M::ASMIO_DDIO_IN)) {
        asmio_require_clear(*facts, M::ASMIO_IN_FF);
        candidate = dqs_check = atom->is_ddio_in();
    } else if (facts->has(M::ASMIO_IN_FF)) {
        candidate = facts->location_element() == 606;
    }
    if (!candidate)
        return;
    ulong32 v = 0;
    const CDB_ATOM_ITERM* clock = asmio_connected_input(atom, in_port(7));
    if (clock != nullptr && !clock->is_vcc_or_gnd()) {
        const CDB_RE_NODE* re_source = asmio_routing_source(atom, in_port(7));
        ASMIO_GROUP_CHECK(re_source != nullptr, "re_source != NULL");
        const long32 type = static_cast<long32>(re_source->get_re_type());
        if (is_one_of(type, {310, 311, 318}))
            v = 1;
        else if (!is_one_of(type, {191, 217, 220, 223, 292, 395, 1322}))
            asmio_illegal_re_type();
    }
    bool dqs = false;
    if (dqs_check && asmio_try_read_bool(atom, 122, dqs))
        ASMIO_GROUP_CHECK((dqs ? 1u : 0u) == v, "Bad usage of DQS input clock");
    write(*facts, v, streams);
}

void ASMIO_MIO_SELECT_NDQS_CLK_INPUT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts || !facts->has(M::ASMIO_DDIO_IN))
        return;
    asmio_require_clear(*facts, M::ASMIO_IN_FF);
    if (atom->is_ddio_in())
        write(*facts, asmio_read_bool(atom, 229, "Illegal DQS value") ? 1 : 0, streams);
}

// ---------------------------------------------------------------------------------------------------------
// Factory rows

namespace {

const ASMIO_FACTORY_ROW kRows[] = {
    ASMIO_ROW(234, 235, ASMIO_MIO_SELECT_INPUT_REGISTER_MODE),
    ASMIO_ROW(274, 274, ASMIO_MIO_OEREG_CLK_INVERT_ENA),
    ASMIO_ROW(281, 281, ASMIO_MIO_SELECT_DQS_INPUT),
    ASMIO_ROW(282, 282, ASMIO_MIO_SELECT_NDQS_CLK_INPUT),
    ASMIO_ROW_KIND(291, 291, ASMIO_MIO_USE_HALF_RATE_MUX, 396),
    ASMIO_ROW_KIND(292, 292, ASMIO_MIO_USE_HALF_RATE_MUX, 395),
    ASMIO_ROW_KIND(294, 294, ASMIO_MIO_HALF_RATE_SELECTION_MUX, 395),
    ASMIO_ROW_KIND(295, 295, ASMIO_MIO_HALF_RATE_SELECTION_MUX, 396),
    ASMIO_ROW(298, 298, ASMIO_MIO_DQS_CLK_SELECTION_MUX_ENA),
    ASMIO_ROW(304, 304, ASMIO_MIO_SELECT_NEG_EDGE_OUT_REG),
    ASMIO_ROW_KIND(2576, 2576, ASMIO_MIO_HALF_RATE_CORE_OR_PHY_CLK_SELECT, 396),
    ASMIO_ROW_KIND(2605, 2605, ASMIO_MIO_HALF_RATE_CORE_OR_PHY_CLK_SELECT, 395),
};
const ASMIO_FACTORY_ROWS kRegistered(ASMIO_FACTORY_MIO, kRows);

const ASMIO_FACTORY_ROW kSundravRows[] = {
    ASMIO_ROW(274, 274, ASMIO_MIO_OEREG_CLK_INVERT_ENA),
};
const ASMIO_FACTORY_ROWS kSundravRegistered(ASMIO_FACTORY_SUNDRAV_MIO, kSundravRows);

} // namespace
