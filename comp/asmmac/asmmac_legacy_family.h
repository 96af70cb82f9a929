// What the family models of the Korrin kind (Korrin, Tavix, Parvex) share: the register of an atom port
// and bounded access to the cache lists.
#pragma once

#include "asmmac_legacy_util.h"

#include "atomnet/cdb_atom_node.h"
#include "netutil/cut_mac_util.h"

#include <vector>

namespace asmmac_legacy {

// The bus index of a single-bit control port.
const ulong32 NO_BUS_INDEX = 65535;

// A register as an atom states it: used, logical clock, logical clear.
struct REGISTER {
    bool used;
    ulong32 clk;
    ulong32 clr;
};

inline REGISTER input_register(const CDB_ATOM_NODE* atom, int port) {
    return {CUT_MAC_UTIL::is_input_port_registered(atom, P(port)),
            CUT_MAC_UTIL::get_input_port_clock(atom, P(port)),
            CUT_MAC_UTIL::get_input_port_clear(atom, P(port))};
}

inline REGISTER output_register(const CDB_ATOM_NODE* atom, int port) {
    return {CUT_MAC_UTIL::is_output_port_registered(atom, OP(port)),
            CUT_MAC_UTIL::get_output_port_clock(atom, OP(port)),
            CUT_MAC_UTIL::get_output_port_clear(atom, OP(port))};
}

// Records a register of a data row with the shared logical-to-physical maps.
inline void record_row_register(ASM_MAC_ROW_DATA_REG_STATS& row, ASM_MAC_ROW_DATA_REG_STATS::MAC_ROW_REGISTER_TYPE type,
                                const REGISTER& reg) {
    row.set_row_register_data(type, reg.used, reg.clk, reg.clr, ASM_SINGLE_MAC_MODEL::s_clk_logical_to_physical_map,
                              ASM_SINGLE_MAC_MODEL::s_clr_logical_to_physical_map);
}

// The registers of a multiplier on its two line rows (A side, B side): at sub-location 1 the upper input
// registers and B's pipeline register; 9 wide the lower input registers and A's pipeline register; 18 wide
// both input halves and both pipeline registers, except that with keep_used_preg a row whose pipeline
// register is already recorded as used keeps it (a bypassed multiplier). Any other width is "Illegal
// location".
inline void record_mult_registers(ASM_MAC_ROW_DATA_REG_STATS& a_row, ASM_MAC_ROW_DATA_REG_STATS& b_row,
                                  const CDB_ATOM_NODE* mult, ulong32 sub_location, ulong32 width,
                                  bool keep_used_preg = false) {
    using ROW = ASM_MAC_ROW_DATA_REG_STATS;
    const REGISTER a = input_register(mult, 12);
    const REGISTER b = input_register(mult, 13);
    const REGISTER p = output_register(mult, 3);
    if (sub_location == 1) {
        record_row_register(a_row, ROW::IREG_UPPER, a);
        record_row_register(b_row, ROW::IREG_UPPER, b);
        record_row_register(b_row, ROW::PREG, p);
    } else if (width == 9) {
        record_row_register(a_row, ROW::IREG_LOWER, a);
        record_row_register(a_row, ROW::PREG, p);
        record_row_register(b_row, ROW::IREG_LOWER, b);
    } else if (width == 18) {
        for (ROW* row : {&a_row, &b_row}) {
            const REGISTER& in = row == &a_row ? a : b;
            record_row_register(*row, ROW::IREG_LOWER, in);
            record_row_register(*row, ROW::IREG_UPPER, in);
            if (!(keep_used_preg && row->get_preg()))
                record_row_register(*row, ROW::PREG, p);
        }
    } else {
        ASMMAC_LEGACY_ERROR("Illegal location");
    }
}

template <typename T> T& element(std::vector<T>& list, ulong32 index, const char* text) {
    ASMMAC_LEGACY_CHECK(index < list.size(), text);
    return list[index];
}

// The output-only rows of a mac_out at `index`: line rows index to index + width / 9 - 1, both output
// registers (the Tavix and the Parvex models).
void record_output_only_rows(std::vector<ASM_MAC_ROW_DATA_REG_STATS>& rows, const CDB_ATOM_NODE* mac_out,
                             ulong32 index, ulong32 width);

} // namespace asmmac_legacy
