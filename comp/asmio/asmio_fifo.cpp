// The I/O FIFO control groups: the write enable and its half-rate form, the output delay control of a DDIO
// output FIFO, the bypass of the read-enable register, the write-clock select and the inversions of the
// FIFO control inputs. Each writes at a DQS block: the current atom's DQS index, or for a read FIFO its
// GPIO index converted to the DQS block. With their factory rows.
#include "asmio_dqs_internal.h"

#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"

using namespace asmio_detail;

namespace {

// Usages of the I/O block behind a DQS index, and of the atoms.
enum : int { USAGE_READ_FIFO_READ_ENABLE = 41, USAGE_DDIO_OUT_FIFO_CTRL = 59, USAGE_FF_FIFO_CTRL = 60 };
enum : int { DQS_BLOCK = 52, GPIO_BLOCK = 134 };

DB_INPUT_PORT_TYPE in(int port) {
    return static_cast<DB_INPUT_PORT_TYPE>(port);
}

bool is_fifo_ctrl_ddio(const CDB_ATOM_NODE* atom, int usage) {
    return is_ddio_out(atom) && usage == USAGE_DDIO_OUT_FIFO_CTRL;
}
bool is_fifo_ctrl_register(const CDB_ATOM_NODE* atom, int usage) {
    return atom->is_ff() && usage == USAGE_FF_FIFO_CTRL;
}

bool on_input_path(CDB_ATOM_NODE* atom, int port, int re_type, const char* name) {
    return asmcc_check_for_specific_re_on_input_path(atom, in(port), 0, CDB_RE_TYPE(re_type), name, 0, true,
                                                     nullptr);
}

} // namespace

// The groups' shared steps.
class ASMIO_FIFO_CTRL_GROUP : public ASMIO_MIO_DQS_ARCH_GROUP {
public:
    using ASMIO_MIO_DQS_ARCH_GROUP::ASMIO_MIO_DQS_ARCH_GROUP;
    int query_atom() override { return 1; }

protected:
    // The DQS block of a read FIFO's GPIO index (-1 without one).
    static long32 dqs_of_gpio() {
        return s_gpio_index == -1 ? -1 : conv(s_gpio_index, GPIO_BLOCK, DQS_BLOCK);
    }
    bool mask_has(long32 dqs_index, std::initializer_list<int> flags) const {
        USAGE_MASK mask;
        get_io_mask_for_dqs_index(dqs_index, mask);
        for (int flag : flags)
            if (mask.test(usage_of(flag)))
                return true;
        return false;
    }
};

#define ASMIO_FIFO_CTRL_CLASS(NAME) ASMIO_DQS_GROUP(NAME, ASMIO_FIFO_CTRL_GROUP)
ASMIO_FIFO_CTRL_CLASS(ASM_FIFO_CTRL_DDIO_OUT_DLY_CNTRL);
ASMIO_FIFO_CTRL_CLASS(ASM_FIFO_CTRL_WRITE_ENABLE);
ASMIO_FIFO_CTRL_CLASS(ASM_FIFO_CTRL_WRITE_EN_HALF_RATE);
ASMIO_FIFO_CTRL_CLASS(ASM_FIFO_CTRL_READ_EN_REG_BYPASS);
ASMIO_FIFO_CTRL_CLASS(ASM_FIFO_CTRL_PROGRAMMABLE_INVERT);
ASMIO_FIFO_CTRL_CLASS(ASM_FIFO_WRCLK_SELECTION);
#undef ASMIO_FIFO_CTRL_CLASS

void ASM_FIFO_CTRL_WRITE_ENABLE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_dqs_index == -1)
        return;
    const int usage = atom_usage(atom);
    if (is_fifo_ctrl_ddio(atom, usage) || is_fifo_ctrl_register(atom, usage))
        mux_select(static_cast<ulong32>(s_dqs_index), 1, streams);
}

void ASM_FIFO_CTRL_DDIO_OUT_DLY_CNTRL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_dqs_index == -1 || !is_ddio_out(atom))
        return;
    if (mask_has(s_dqs_index, {USAGE_DDIO_OUT_FIFO_CTRL}))
        mux_select(static_cast<ulong32>(s_dqs_index), 0, streams);
}

void ASM_FIFO_CTRL_WRITE_EN_HALF_RATE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_gpio_index == -1 || !is_read_fifo(atom))
        return;
    const bool half_rate = read_bool(atom, 484, "Illegal use half rate read value");
    // A GPIO without a DQS block has no FIFO control to set.
    const long32 index = dqs_of_gpio();
    if (index == -1)
        return;
    if (mask_has(index, {USAGE_DDIO_OUT_FIFO_CTRL, USAGE_FF_FIFO_CTRL}))
        mux_select(static_cast<ulong32>(index), half_rate ? 1 : 0, streams);
}

void ASM_FIFO_CTRL_READ_EN_REG_BYPASS::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_dqs_index == -1 || !mask_has(s_dqs_index, {USAGE_READ_FIFO_READ_ENABLE}) ||
        !is_read_fifo_read_enable(atom))
        return;
    const bool stalled = read_bool(
        atom, 485,
        "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_STALLED_READ_ENABLE, &use_stalled_read_enable)");
    mux_select(static_cast<ulong32>(s_dqs_index), stalled ? 0 : 1, streams);
}

void ASM_FIFO_CTRL_PROGRAMMABLE_INVERT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = s_dqs_index;
    const bool read_fifo = is_read_fifo(atom);
    if (s_gpio_index != -1 && read_fifo)
        index = dqs_of_gpio();
    if (index == -1 ||
        !mask_has(index, {USAGE_READ_FIFO_READ_ENABLE, USAGE_DDIO_OUT_FIFO_CTRL, USAGE_FF_FIFO_CTRL}))
        return;
    const int usage = atom_usage(atom);
    const bool ddio = is_fifo_ctrl_ddio(atom, usage);
    const bool reg = is_fifo_ctrl_register(atom, usage);
    const bool read_enable = is_read_fifo_read_enable(atom);
    const int type = arch_type();
    int port = -1;
    switch (type) {
    case 2641:
        port = ddio ? 549 : -1;
        break;
    case 2642:
        port = ddio ? 548 : reg ? 19 : -1;
        break;
    case 486:
        port = ddio ? 579 : reg ? 7 : -1;
        break;
    case 948:
        port = read_enable ? 3204 : -1;
        break;
    case 2644:
        port = read_enable ? 44 : -1;
        break;
    case 2645:
        port = reg ? 6 : (ddio || read_enable || read_fifo) ? 71 : -1;
        break;
    case 2646:
        port = read_enable ? 3209 : -1;
        break;
    default:
        ASMIO_FAIL("unknown case for ASM_FIFO_CTRL_PROGRAMMABLE_INVERT");
    }
    if (port == -1)
        return;
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(in(port), 0);
    if (!is_used(iterm))
        return;
    const bool inverted = inversion_of(atom, iterm, in(port)) != 0;
    bool value = inverted;
    if (type == 486) {
        // The half-rate resynchronisation clock from the core, off the DQS bus, under an inverted DQS-enable
        // DDIO clock already carries the inversion.
        ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_VL5_LEVELING_MUX_USAGE* record = nullptr;
        s_modular_io_pin_model->get_vl5_leveling_mux_usage(index, record);
        ASMIO_REQUIRE(record != nullptr, "usage != NULL");
        if (!record->m_hr_rsc_clock_on_dqs_bus && record->m_hr_rsc_clock_from_core &&
            record->m_ddio_dqsena_clock_inverted)
            value = !inverted;
    }
    mux_select(static_cast<ulong32>(index), value ? 1 : 0, streams);
}

void ASM_FIFO_WRCLK_SELECTION::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_dqs_index == -1)
        return;
    const int usage = atom_usage(atom);
    int port = -1;
    if (is_fifo_ctrl_ddio(atom, usage))
        port = 579;
    if (is_fifo_ctrl_register(atom, usage))
        port = 7;
    if (port == -1 || !is_driven(atom->get_input_term_by_type(in(port), 0)))
        return;
    const bool hr = on_input_path(atom, port, 779, "HR_RSC_CLK");
    const bool bus = on_input_path(atom, port, 779, "DQS_BUS");
    ASMIO_REQUIRE(hr != bus, "hr_rsc_clk ^ dqsbus");
    const ulong32 value = hr ? 0 : on_input_path(atom, port, 775, "NDQS_BUS") ? 2 : 1;
    mux_select(static_cast<ulong32>(s_dqs_index), value, streams);
}

namespace {

const ASMIO_FACTORY_ROW k_mio_rows[] = {
    ASMIO_ROW(456, 456, ASM_FIFO_WRCLK_SELECTION),
    ASMIO_ROW(486, 486, ASM_FIFO_CTRL_PROGRAMMABLE_INVERT),
    ASMIO_ROW(948, 948, ASM_FIFO_CTRL_PROGRAMMABLE_INVERT),
    ASMIO_ROW(2638, 2638, ASM_FIFO_CTRL_DDIO_OUT_DLY_CNTRL),
    ASMIO_ROW(2639, 2639, ASM_FIFO_CTRL_WRITE_ENABLE),
    ASMIO_ROW(2640, 2640, ASM_FIFO_CTRL_WRITE_EN_HALF_RATE),
    ASMIO_ROW(2641, 2642, ASM_FIFO_CTRL_PROGRAMMABLE_INVERT),
    ASMIO_ROW(2643, 2643, ASM_FIFO_CTRL_READ_EN_REG_BYPASS),
    ASMIO_ROW(2644, 2646, ASM_FIFO_CTRL_PROGRAMMABLE_INVERT),
};
const ASMIO_FACTORY_ROWS k_mio_registered(ASMIO_FACTORY_MIO, k_mio_rows);

} // namespace
