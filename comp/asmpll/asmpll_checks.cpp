// The checks of placed PLL atoms against what the external-feedback groups follow (see asmpll_checks.h).
#include "asmpll_checks.h"

#include "asmcc_model_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "ztl_enum_sys.h"

#include <set>
#include <stdexcept>
#include <string>

namespace {

constexpr int SETTING_EXTCLK_SOURCE = 178;
constexpr int SETTING_COUNTER_SOURCE = 5021;
constexpr int SETTING_COUNTER_FPLL = 5022;
constexpr int PORT_LVDS_CLOCK = 33;
constexpr int PORT_DPA_CLOCK = 227;
constexpr int RE_IM_SYSCLK = 816;

enum ASMPLL_CHECKED_ENUM : int {};

} // namespace

std::string asmpll_atom_words(const CDB_ATOM_NODE* atom) {
    const char* kind = atom->is_pll_extclk_output()    ? "PLL external clock output atom"
                       : atom->is_pll_output_counter() ? "PLL output counter atom"
                       : atom->is_fractional_pll()     ? "fractional PLL atom"
                       : atom->is_lvds_rx()            ? "LVDS receiver atom"
                       : atom->is_lvds_tx()            ? "LVDS transmitter atom"
                                                       : "atom";
    return std::string(kind) + " \"" + atom->get_name() + "\" (id " + std::to_string(atom->get_id()) + ")";
}

namespace {

std::string atom_words(const CDB_ATOM_NODE* atom) {
    return asmpll_atom_words(atom);
}

[[noreturn]] void refuse(const CDB_ATOM_NODE* atom, const std::string& fault) {
    asmpll_refuse_atom(atom, fault);
}

// The enumeration setting's value, its default when the project leaves it out.
int enum_value(const CDB_ATOM_NODE* atom, int setting) {
    ZTL_ENUM_TYPE<ASMPLL_CHECKED_ENUM> value;
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    if (cga == nullptr || !cga->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(setting), &value))
        return 0;
    return static_cast<int>(value.get_value());
}

std::string input_words(int port, unsigned short literal) {
    return "input port " + std::to_string(port) + "[" + std::to_string(literal) + "]";
}

// The atom driving the input that a setting names; refuses an unconnected one.
const CDB_ATOM_NODE* driver_named_by(const CDB_ATOM_NODE* atom, int port, unsigned short literal,
                                     const std::string& named_by) {
    const CDB_ATOM_ITERM* iterm =
        atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(port), literal);
    const CDB_ATOM_OTERM* oterm = iterm == nullptr || !iterm->is_connected() ? nullptr : iterm->get_source();
    const CDB_ATOM_NODE* driver = oterm == nullptr ? nullptr : oterm->get_my_node();
    if (driver == nullptr)
        refuse(atom, named_by + " names " + input_words(port, literal) + ", which is not connected");
    return driver;
}

} // namespace

void asmpll_check_external_clock_output(const CDB_ATOM_NODE* output) {
    const int source = enum_value(output, SETTING_EXTCLK_SOURCE);
    std::string text;
    astr_get_enum_data_user_string(static_cast<CGA_ENUM_DATA_ENUM>(SETTING_EXTCLK_SOURCE), source, &text);
    const std::string named_by =
        "its source \"" + text + "\" (CGA_ENUM_PLL_EXTCLK_CNT_SRC, " + std::to_string(source) + ")";
    const CDB_ATOM_NODE* atom = nullptr;
    if (source == 16 || source == 18) {
        atom = driver_named_by(output, source == 16 ? 6946 : 6947, 0, named_by);
        if (!atom->is_fractional_pll())
            refuse(output, named_by + " is driven by " + atom_words(atom) + ", not by a fractional PLL");
        return;
    }
    if (!(source >= 0 && source <= 15) && source != 17 && source != 19)
        refuse(output,
               "CGA_ENUM_PLL_EXTCLK_CNT_SRC is " + std::to_string(source) + ", which names no source");
    const long32 counter = asm_get_index_from_string(text.c_str());
    atom = driver_named_by(output, 3253, static_cast<unsigned short>(counter), named_by);
    // Back along the counters to the fractional PLL.
    std::set<const CDB_ATOM_NODE*> passed;
    const CDB_ATOM_NODE* fed = output;
    while (!atom->is_fractional_pll()) {
        if (!atom->is_pll_output_counter())
            refuse(fed, "it is driven by " + atom_words(atom) +
                            ", which is neither a PLL output counter nor a fractional PLL");
        if (!passed.insert(atom).second)
            refuse(atom, "its chain of output counters comes back to itself");
        const int counter_source = enum_value(atom, SETTING_COUNTER_SOURCE);
        int port = 0;
        std::string setting = "CGA_ENUM_C_CNT_IN_SRC " + std::to_string(counter_source);
        switch (counter_source) {
        case 0: {
            const int fpll = enum_value(atom, SETTING_COUNTER_FPLL);
            port = fpll == 0 ? 6958 : 6959;
            setting += " with CGA_ENUM_PLL_C_CNT_FPLL_SRC " + std::to_string(fpll);
            break;
        }
        case 1:
            port = 832;
            break;
        case 2:
            port = 6954;
            break;
        case 3:
            port = 6955;
            break;
        default:
            refuse(atom,
                   "CGA_ENUM_C_CNT_IN_SRC is " + std::to_string(counter_source) + ", which names no input");
        }
        fed = atom;
        atom = driver_named_by(atom, port, 0, setting);
    }
}

void asmpll_check_velmorv_lvds_clocks(CDB_ATOM_NODE* atom) {
    auto driver_of = [&](int port) -> const CDB_ATOM_NODE* {
        const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(port), 0);
        if (iterm == nullptr || !iterm->is_connected() || iterm->is_vcc_or_gnd() ||
            iterm->get_source() == nullptr)
            return nullptr;
        return iterm->get_source()->get_my_node();
    };
    if (atom->is_lvds_rx())
        if (const CDB_ATOM_NODE* dpa = driver_of(PORT_DPA_CLOCK); dpa != nullptr && !dpa->is_pll_dpa_output())
            refuse(atom, "its DPA clock (" + input_words(PORT_DPA_CLOCK, 0) + ") is driven by " +
                             atom_words(dpa) + "; it takes the clock of a PLL DPA output");
    const CDB_ATOM_NODE* clock = driver_of(PORT_LVDS_CLOCK);
    if (clock == nullptr)
        return;
    if (!clock->is_pll_lvds_output() && !clock->is_io_ibuf())
        refuse(atom, "its LVDS clock (" + input_words(PORT_LVDS_CLOCK, 0) + ") is driven by " +
                         atom_words(clock) + "; it takes the clock of a PLL LVDS output or an input buffer");
    const auto on_line = [&](const char* name) {
        unsigned long index = 0;
        return asmcc_check_for_specific_re_on_input_path(
            atom, static_cast<DB_INPUT_PORT_TYPE>(PORT_LVDS_CLOCK), 0, static_cast<CDB_RE_TYPE>(RE_IM_SYSCLK),
            name, -1, true, &index);
    };
    if (!on_line("LVDS_CLKA") && !on_line("LVDS_CLKB"))
        refuse(atom, "its LVDS clock (" + input_words(PORT_LVDS_CLOCK, 0) + ") from " + atom_words(clock) +
                         " reaches it on neither LVDS clock line (LVDS_CLKA, LVDS_CLKB)");
}

void asmpll_refuse_atom(const CDB_ATOM_NODE* atom, const std::string& fault) {
    throw std::runtime_error(asmpll_atom_words(atom) + ": " + fault);
}
