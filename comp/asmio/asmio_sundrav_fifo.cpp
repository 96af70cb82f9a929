// The Sundra V FIFO, 2x register, half-rate path and loopback groups, and their factory rows.
#include "asmio_sundrav_fifo.h"

#include "asmio_dqs_internal.h"

#include "bitsbase/asmdb_arch_group.h"
#include "asmcc_util_export.h"
#include "asmio_internal.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"

namespace {

using MODEL = ASMIO_MODULAR_IO_PIN_MODEL;

// The I/O types of the atoms these groups serve.
enum : int {
    IO_IN_FF = 5,
    IO_DDIO_IN = 9,
    IO_DDIO_OUT_HR_OE = 29,
    IO_DDIO_OUT_HR_LO = 33,
    IO_DDIO_OUT_HR_HI = 34,
    IO_IR_FIFO_USERDES = 42,
    IO_READ_FIFO_READ_CLOCK_SELECT = 43,
    IO_OUT_2X_FF = 65,
    IO_OE_2X_FF = 66,
};
enum : int {
    SETTING_BITSLIP = 503,
    SETTING_LOOPBACK = 518,
    SETTING_DYNAMIC_FIFO_MODE = 616,
    SETTING_TXOUT_FCLK = 618,
    SETTING_FIFO_MODE = 5019,
};
const char* const ILLEGAL_FIFO_STATE = "Illegal FIFO atom state";
const char* const UNKNOWN_RCLK_SOURCE = "unknown clock source for MIO_FIFO_RCLK_SEL_MUX archgroup";

MODEL::ASMIO_IO_USAGE_ENUM flag(int value) { return static_cast<MODEL::ASMIO_IO_USAGE_ENUM>(value); }

DB_INPUT_PORT_TYPE in(int port) { return static_cast<DB_INPUT_PORT_TYPE>(port); }

// An input that exists, is connected and is not tied.
bool driven(const CDB_ATOM_ITERM* term) { return cdb_is_connected(term) && !term->is_vcc_or_gnd(); }

// The three half-rate DDIO output stages, each by its mask flag and I/O type.
bool half_rate_output_stage(ASMIO_ATOM_FACTS& facts) {
    const int type = static_cast<int>(facts.io_type());
    return (facts.has(flag(IO_DDIO_OUT_HR_OE)) && type == IO_DDIO_OUT_HR_OE) ||
           (facts.has(flag(IO_DDIO_OUT_HR_LO)) && type == IO_DDIO_OUT_HR_LO) ||
           (facts.has(flag(IO_DDIO_OUT_HR_HI)) && type == IO_DDIO_OUT_HR_HI);
}

bool name_on_input_path(CDB_ATOM_NODE* atom, int port, int re_type, const char* name) {
    return asmcc_check_for_specific_re_on_input_path(atom, in(port), 0, CDB_RE_TYPE(re_type), name, 0, true, nullptr);
}

// The core-clock kinds of a clock source.
bool is_core_clock(const CDB_ATOM_NODE* atom) { return atom->is_clkbuf() || atom->is_clksel(); }

} // namespace

void ASMIO_SUNDRAV_PATH_GROUP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    ulong32 value = 0;
    if (facts && value_for(*facts, value))
        write(*facts, value, streams);
}

bool ASMIO_MIO_BITSLIP_CFG::value_for(ASMIO_ATOM_FACTS& facts, ulong32& value) {
    if (static_cast<int>(facts.io_type()) != IO_IR_FIFO_USERDES)
        return false;
    value = asmio_read_uint(facts.atom(), SETTING_BITSLIP, ILLEGAL_FIFO_STATE);
    return true;
}

bool ASMIO_MIO_TXOUT_FCLK_SELECT::value_for(ASMIO_ATOM_FACTS& facts, ulong32& value) {
    if (static_cast<int>(facts.io_type()) != IO_IR_FIFO_USERDES)
        return false;
    bool on = false;
    asmio_try_read_bool(facts.atom(), SETTING_TXOUT_FCLK, on);
    value = on ? 1 : 0;
    return true;
}

bool ASMIO_MIO_IP_SC_OR_FIFO_MODE_SEL::value_for(ASMIO_ATOM_FACTS& facts, ulong32& value) {
    if (static_cast<int>(facts.io_type()) != IO_IR_FIFO_USERDES)
        return false;
    value = asmio_read_bool(facts.atom(), SETTING_DYNAMIC_FIFO_MODE,
                            "s_cga_interface->get_bool_data(atom, CGA_BOOL_IR_FIFO_USERDES_A_USE_DYNAMIC_FIFO_MODE, "
                            "&use_dynamic_fifo_mode)")
                ? 1
                : 0;
    return true;
}

bool ASMIO_MIO_FIFO_MODE_SEL::value_for(ASMIO_ATOM_FACTS& facts, ulong32& value) {
    if (static_cast<int>(facts.io_type()) != IO_IR_FIFO_USERDES)
        return false;
    CDB_ATOM_NODE* atom = facts.atom();
    const int mode = asmio_read_enum(atom, SETTING_FIFO_MODE, ILLEGAL_FIFO_STATE);
    static const int settings[] = {0, 1, 2, 3, 5};
    ASMIO_GROUP_CHECK(mode >= 0 && mode <= 4, "Unhandled fifo mode");
    value = static_cast<ulong32>(settings[mode]);
    if (mode >= 2) {
        // The serial clock of the deserializer modes comes from the receiver (or, in Pellix V, the PLL).
        const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(in(6864), 0);
        ASMIO_GROUP_CHECK(driven(iterm), "cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()");
        const CDB_ATOM_OTERM* oterm = iterm->get_source();
        ASMIO_GROUP_CHECK(oterm != nullptr && oterm->get_my_node() != nullptr, "oterm != NULL");
        const CDB_ATOM_NODE* lvds_atom = oterm->get_my_node();
        if (static_cast<int>(ASM_MODEL::s_user_family) == 17)
            ASMIO_GROUP_CHECK(lvds_atom->is_pll_lvds_output(), "lvds_atom->is_pll_lvds_output()");
        else
            ASMIO_GROUP_CHECK(lvds_atom->is_serdes_dpa(), "lvds_atom->is_serdes_dpa()");
    }
    return true;
}

bool ASMIO_MIO_INPUT_PATH_CE_EN::value_for(ASMIO_ATOM_FACTS& facts, ulong32& value) {
    const int type = static_cast<int>(facts.io_type());
    CDB_ATOM_NODE* atom = facts.atom();
    if (type == IO_IN_FF || type == IO_DDIO_IN) {
        const CDB_ATOM_ITERM* ce = atom->get_input_term_by_type(in(8), 0);
        if (!cdb_is_connected(ce)) {
            value = 0;
            return true;
        }
        // A clock enable tied to its always-enabled level needs no enable.
        if (ce->is_vcc_or_gnd() && ce->is_vcc() && atom->is_default_high(in(8)))
            return false;
        value = 1;
        return true;
    }
    if (type == IO_IR_FIFO_USERDES) {
        value = cdb_is_connected(atom->get_input_term_by_type(in(6854), 0)) ? 1 : 0;
        return true;
    }
    return false;
}

bool ASMIO_MIO_OE_2X_CLK_EN::value_for(ASMIO_ATOM_FACTS& facts, ulong32& value) {
    value = 1;
    return static_cast<int>(facts.io_type()) == IO_OUT_2X_FF || static_cast<int>(facts.io_type()) == IO_OE_2X_FF;
}

bool ASMIO_MIO_OE_2X_CLK_INV::value_for(ASMIO_ATOM_FACTS& facts, ulong32& value) {
    const int type = static_cast<int>(facts.io_type());
    if (!((facts.has(flag(IO_OE_2X_FF)) && type == IO_OE_2X_FF) || (facts.has(flag(IO_OUT_2X_FF)) && type == IO_OUT_2X_FF)))
        return false;
    return asmio_port_polarity(facts.atom(), in(7), 0, value);
}

bool ASMIO_MIO_OE_HALF_RATE_BYP_MUX::value_for(ASMIO_ATOM_FACTS& facts, ulong32& value) {
    if (!half_rate_output_stage(facts))
        return false;
    const CDB_ATOM_ITERM* term = facts.atom()->get_input_term_by_type(in(73), 0);
    value = cdb_is_connected(term) && term->is_vcc() ? 0 : 1;
    return true;
}

bool ASMIO_MIO_HALF_RATE_CORE_OR_PHY_CLK_MUX_SELECT::value_for(ASMIO_ATOM_FACTS& facts, ulong32& value) {
    if (!half_rate_output_stage(facts))
        return false;
    CDB_ATOM_NODE* atom = facts.atom();
    const CDB_ATOM_ITERM* hi = atom->get_input_term_by_type(in(579), 0);
    value = 0;
    if (!driven(hi))
        return true;
    const CDB_ATOM_ITERM* lo = atom->get_input_term_by_type(in(580), 0);
    ASMIO_GROUP_CHECK(driven(lo), "cdb_is_connected(iterm_lo) && !iterm_lo->is_vcc_or_gnd()");
    const CDB_ATOM_NODE* source_hi = hi->get_source() != nullptr ? hi->get_source()->get_my_node() : nullptr;
    const CDB_ATOM_NODE* source_lo = lo->get_source() != nullptr ? lo->get_source()->get_my_node() : nullptr;
    ASMIO_GROUP_CHECK(source_hi == source_lo, "source_atom_hi == source_atom_lo");
    value = source_hi != nullptr && is_core_clock(source_hi) ? 1 : 0;
    return true;
}

bool ASMIO_MIO_FIFO_RCLK_SEL_MUX::value_for(ASMIO_ATOM_FACTS& facts, ulong32& value) {
    CDB_ATOM_NODE* atom = facts.atom();
    if (!atom->is_ir_fifo_userdes() || static_cast<int>(facts.io_type()) != IO_IR_FIFO_USERDES)
        return false;
    const CDB_ATOM_ITERM* clock = atom->get_input_term_by_type(in(6859), 0);
    if (!cdb_is_connected(clock))
        return false;
    if (clock->is_vcc_or_gnd()) {
        value = 3;
        return true;
    }
    const bool clkin1 = name_on_input_path(atom, 6859, 587, "CLKIN1");
    const bool dqs = name_on_input_path(atom, 6859, 775, "DQS_CLK");
    const bool seq = name_on_input_path(atom, 6859, 775, "SEQ_HR_CLK");
    if (clkin1 || dqs || seq) {
        value = clkin1 ? 0 : dqs ? 1 : 2;
        return true;
    }
    // A read clock from an I/O configuration atom through a clock divider is set elsewhere.
    const CDB_ATOM_OTERM* oterm = clock->get_source();
    ASMIO_GROUP_CHECK(oterm != nullptr && oterm->get_my_node() != nullptr, "oterm != NULL");
    const CDB_ATOM_NODE* divider = oterm->get_my_node();
    ASMIO_GROUP_CHECK(asmio_detail::is_io_clock_divider(divider), UNKNOWN_RCLK_SOURCE);
    const CDB_ATOM_ITERM* dest_atom_iterm = divider->get_input_term_by_type(in(3405), 0);
    ASMIO_GROUP_CHECK(cdb_is_connected(dest_atom_iterm), "cdb_is_connected(dest_atom_iterm)");
    const CDB_ATOM_OTERM* io_config_oterm = dest_atom_iterm->get_source();
    ASMIO_GROUP_CHECK(io_config_oterm != nullptr && io_config_oterm->get_my_node() != nullptr,
                      "io_config_oterm != NULL");
    ASMIO_GROUP_CHECK(asmio_detail::is_io_config(io_config_oterm->get_my_node()), UNKNOWN_RCLK_SOURCE);
    return false;
}

void ASMIO_PELLIXV_RX_ENABLE_LOOPBACK_PATH::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!atom->is_io_ibuf() || ASM_MODEL::s_gpio_index == -1)
        return;
    bool loopback = false;
    asmio_try_read_bool(atom, SETTING_LOOPBACK, loopback);
    if (!loopback)
        return;
    MODEL* model = ASM_MODEL::s_modular_io_pin_model;
    ASMIO_GROUP_CHECK(model != nullptr, "s_modular_io_pin_model != NULL");
    const ASMDB_ARCH_GROUP_BLOCK_TYPE gpio = ASMDB_ARCH_GROUP_BLOCK_TYPE(134);
    ASMDB_ARCH_GROUP_BLOCK_TYPE target = ASMDB_ARCH_GROUP_BLOCK_TYPE(468);
    long32 module = model->convert_index(ASM_MODEL::s_gpio_index, gpio, target);
    if (module == -2) {
        target = ASMDB_ARCH_GROUP_BLOCK_TYPE(470);
        module = model->convert_index(ASM_MODEL::s_gpio_index, gpio, target);
    }
    ASMIO_GROUP_CHECK(module != -2 && module != -1,
                      "(io_4iomodule_index != static_cast<DWORD>(-2)) && (io_4iomodule_index != "
                      "static_cast<DWORD>(-1))");
    if (m_asmdb_arch_group->get_block_type() == target)
        mux_select(static_cast<ulong32>(module), 1, streams);
}

// ---------------------------------------------------------------------------------------------------------
// The groups on the DQS base: they write at the I/O block's own index.

ASMIO_DQS_GROUP(ASMIO_MIO_SUNDRAV_EXISTS_ATOM, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_SUNDRAV_PROGRAMMABLE_INVERT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_FIFO_WCLK_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);

void ASMIO_MIO_SUNDRAV_EXISTS_ATOM::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    facts->phys_impl();
    const int type = static_cast<int>(facts->io_type());
    switch (arch_type()) {
    case 4499:
        if (type == IO_IR_FIFO_USERDES || type == IO_DDIO_IN || type == IO_IN_FF)
            write(*facts, 1, streams);
        break;
    case 4510:
        if (type == IO_DDIO_OUT_HR_OE || type == IO_DDIO_OUT_HR_LO || type == IO_DDIO_OUT_HR_HI)
            write(*facts, driven(atom->get_input_term_by_type(in(73), 0)) ? 1 : 0, streams);
        break;
    case 4512:
        if (type == IO_READ_FIFO_READ_CLOCK_SELECT)
            write(*facts, driven(atom->get_input_term_by_type(in(3405), 0)) ? 1 : 0, streams);
        break;
    default:
        ASMIO_GROUP_FAIL("unknown arch_type for MIO_DQS_EXISTS_ATOM archgroup");
    }
}

void ASMIO_MIO_SUNDRAV_PROGRAMMABLE_INVERT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    DB_INPUT_PORT_TYPE port = DB_INPUT_PORT_TYPE(9224);
    unsigned short port_index = 0;
    if (get_sundrav_dqs_input_port_status(atom, &port, &port_index))
        write_input_inversion(atom, port, port_index, facts->index(), streams);
}

void ASMIO_MIO_FIFO_WCLK_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    const int type = static_cast<int>(facts->io_type());
    int port = -1;
    if (type == IO_IN_FF || type == IO_DDIO_IN)
        port = 7;
    else if (type == IO_IR_FIFO_USERDES)
        port = 6864;
    if (port == -1)
        return;
    const bool clkin0 = name_on_input_path(atom, port, 587, "CLKIN0");
    const bool dqsbus = name_on_input_path(atom, port, 588, "DQS_BUS");
    const bool fclk = name_on_input_path(atom, port, 587, "FCLK");
    ASMIO_GROUP_CHECK(clkin0 != (fclk != dqsbus), "found_clkin0 ^ found_dqsbus ^ found_fclk");
    // A write clock from the FCLK network is set with the deserializer's clocks.
    if (!fclk)
        write(*facts, clkin0 ? 0 : 1, streams);
}

namespace {

const ASMIO_FACTORY_ROW k_sundrav_rows[] = {
    ASMIO_ROW(2576, 2576, ASMIO_MIO_HALF_RATE_CORE_OR_PHY_CLK_MUX_SELECT),
    ASMIO_ROW(4485, 4485, ASMIO_MIO_BITSLIP_CFG),
    ASMIO_ROW(4486, 4486, ASMIO_MIO_TXOUT_FCLK_SELECT),
    ASMIO_ROW(4487, 4487, ASMIO_MIO_INPUT_PATH_CE_EN),
    ASMIO_ROW(4496, 4496, ASMIO_MIO_IP_SC_OR_FIFO_MODE_SEL),
    ASMIO_ROW(4497, 4497, ASMIO_MIO_FIFO_MODE_SEL),
    ASMIO_ROW(4499, 4499, ASMIO_MIO_SUNDRAV_EXISTS_ATOM),
    ASMIO_ROW(4500, 4500, ASMIO_MIO_SUNDRAV_PROGRAMMABLE_INVERT),
    ASMIO_ROW(4501, 4501, ASMIO_MIO_FIFO_WCLK_SELECT),
    ASMIO_ROW(4507, 4507, ASMIO_MIO_OE_2X_CLK_EN),
    ASMIO_ROW(4508, 4508, ASMIO_MIO_OE_2X_CLK_INV),
    ASMIO_ROW(4509, 4509, ASMIO_MIO_OE_HALF_RATE_BYP_MUX),
    ASMIO_ROW(4510, 4510, ASMIO_MIO_SUNDRAV_EXISTS_ATOM),
    ASMIO_ROW(4511, 4511, ASMIO_MIO_FIFO_RCLK_SEL_MUX),
    ASMIO_ROW(4512, 4512, ASMIO_MIO_SUNDRAV_EXISTS_ATOM),
    ASMIO_ROW(4524, 4524, ASMIO_MIO_SUNDRAV_PROGRAMMABLE_INVERT),
    ASMIO_ROW(4561, 4561, ASMIO_PELLIXV_RX_ENABLE_LOOPBACK_PATH),
};
const ASMIO_FACTORY_ROWS k_sundrav_registered(ASMIO_FACTORY_SUNDRAV_MIO, k_sundrav_rows);

} // namespace
