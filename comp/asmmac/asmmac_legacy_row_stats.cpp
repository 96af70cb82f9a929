// The register statistics of one data row of a DSP block.
#include "asmmac_legacy_util.h"

ASM_MAC_ROW_DATA_REG_STATS::ASM_MAC_ROW_DATA_REG_STATS() {}

ulong32 ASM_MAC_ROW_DATA_REG_STATS::look_up_physical(const long32* logical_to_physical_map,
                                                     ulong32 logical_index) const {
    ASMMAC_LEGACY_CHECK(logical_to_physical_map != nullptr, "logical_to_physical_map != NULL");
    // The single-MAC model's maps hold at least four entries, so this bound never reads past one.
    ASMMAC_LEGACY_CHECK(logical_index < 4, "logical_index < 4");
    const long32 physical = logical_to_physical_map[logical_index];
    ASMMAC_LEGACY_CHECK(physical != -1, "Illegal mac routing");
    return static_cast<ulong32>(physical);
}

void ASM_MAC_ROW_DATA_REG_STATS::set_row_register_data(MAC_ROW_REGISTER_TYPE type, bool used, ulong32 clk,
                                                       ulong32 clr, const long32* clk_map,
                                                       const long32* clr_map) {
    bool* value = nullptr;
    bool* known = nullptr;
    ulong32* clock = nullptr;
    ulong32* clear = nullptr;
    switch (type) {
    case IREG_LOWER:
        value = &m_ireg_lower, known = &m_ireg_lower_known, clock = &m_ireg_lower_clk,
        clear = &m_ireg_lower_clr;
        break;
    case IREG_UPPER:
        value = &m_ireg_upper, known = &m_ireg_upper_known, clock = &m_ireg_upper_clk,
        clear = &m_ireg_upper_clr;
        break;
    case PREG:
        value = &m_preg, known = &m_preg_known, clock = &m_preg_clk, clear = &m_preg_clr;
        break;
    case OREG_LOWER:
        value = &m_oreg_lower, known = &m_oreg_lower_known, clock = &m_oreg_lower_clk,
        clear = &m_oreg_lower_clr;
        break;
    case OREG_UPPER:
        value = &m_oreg_upper, known = &m_oreg_upper_known, clock = &m_oreg_upper_clk,
        clear = &m_oreg_upper_clr;
        break;
    default:
        ASMMAC_LEGACY_ERROR("Illegal regsiter");
    }
    // The block's pipeline reset holds the register used whichever atom states it first: an unused
    // statement after the reset agrees with it, as one before it would have been overwritten.
    if (type == PREG && m_preg_forced && !used)
        return;
    if (!*known) {
        *known = true;
        *value = used;
        if (used) {
            *clock = look_up_physical(clk_map, clk);
            *clear = look_up_physical(clr_map, clr);
        }
        return;
    }
    ASMMAC_LEGACY_CHECK(*value == used, "Illegal fit");
    if (used) {
        ASMMAC_LEGACY_CHECK(look_up_physical(clk_map, clk) == *clock, "Illegal fit");
        ASMMAC_LEGACY_CHECK(look_up_physical(clr_map, clr) == *clear, "Illegal fit");
    }
}

namespace {

void set_scan_flag(bool& value, bool& known, bool feeds, bool overwrite) {
    if (!known) {
        value = feeds;
        known = true;
    } else if (!overwrite) {
        ASMMAC_LEGACY_CHECK(value == feeds, "Illegal fit");
    } else if (feeds) {
        value = true;
    }
}

void swap_lines(std::initializer_list<ulong32*> lines, ulong32 from, ulong32 to) {
    for (ulong32* line : lines)
        if (*line == from)
            *line = to;
}

} // namespace

void ASM_MAC_ROW_DATA_REG_STATS::set_scan_in_feeds_lower(bool feeds, bool overwrite) {
    set_scan_flag(m_scan_in_feeds_lower, m_scan_in_feeds_lower_known, feeds, overwrite);
}

void ASM_MAC_ROW_DATA_REG_STATS::set_scan_in_feeds_upper(bool feeds, bool overwrite) {
    set_scan_flag(m_scan_in_feeds_upper, m_scan_in_feeds_upper_known, feeds, overwrite);
}

void ASM_MAC_ROW_DATA_REG_STATS::swap_physical_clk_index(ulong32 from, ulong32 to) {
    swap_lines({&m_ireg_lower_clk, &m_ireg_upper_clk, &m_preg_clk, &m_oreg_lower_clk, &m_oreg_upper_clk},
               from, to);
}

void ASM_MAC_ROW_DATA_REG_STATS::swap_physical_clr_index(ulong32 from, ulong32 to) {
    swap_lines({&m_ireg_lower_clr, &m_ireg_upper_clr, &m_preg_clr, &m_oreg_lower_clr, &m_oreg_upper_clr},
               from, to);
}
