// The base of the DSP setting classes (its row-index helpers and walks) and the generic readers that
// run the control-signal classes' descriptor rows.
#include "asmmac_legacy_classes.h"
#include "asmmac_legacy_util.h"

#include "asmcc_proxy_export.h"
#include "bitsbase/asmdb_arch_group.h"
#include "routenet/cdb_re_netlist.h"

namespace {

using namespace asmmac_legacy;
using MODEL = ASM_SINGLE_MAC_MODEL;

bool family_is(std::initializer_list<int> families) {
    return family_in(base_family(), families);
}

ulong32 num_elem(int element) {
    return ASM_MODEL::s_ddb_proxy->get_num_elem(DEV_ELEMENT_ENUM(element));
}

// The data lines of one row (device-data type 207 of the DSP block type); the helpers divide by it.
ulong32 lines_per_row() {
    const ulong32 lines = mac_constant(207);
    ASMMAC_LEGACY_CHECK(lines != 0, "get_constant(207, BLOCK_MAC) != 0");
    return lines;
}

// The families whose single-MAC models exist only for the blocks that hold atoms.
bool models_on_first_atom() {
    return family_is({30, 31, 32});
}

} // namespace

// ---- the base ----

ASM_MAC_ARCH_GROUP::ASM_MAC_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                       const ASM_MAC_MODEL* mac_model)
    : ASM_ARCH_GROUP(arch_group), m_mac_model(mac_model) {
    ASMMAC_LEGACY_CHECK(m_mac_model != nullptr, "m_mac_model != NULL");
}

ASM_MAC_ARCH_GROUP::~ASM_MAC_ARCH_GROUP() {}

ulong32 ASM_MAC_ARCH_GROUP::get_row_data_index(ulong32 local_row, ulong32 bit_index) const {
    const ulong32 c = lines_per_row();
    if (family_is({6, 14, 15, 44, 30}))
        return 2 * local_row + (bit_index >= c ? 1 : 0);
    if (family_is({31, 32, 42, 50, 51})) {
        const ulong32 input_num = bit_index / c;
        ASMMAC_LEGACY_CHECK(input_num < 4, "input_num < 4");
        return 4 * local_row + input_num;
    }
    if (family_is({56}))
        return local_row;
    ASMMAC_LEGACY_ERROR("Unexpect MAC Family");
}

ulong32 ASM_MAC_ARCH_GROUP::get_row_slot_index(ulong32 local_row, ulong32 sub_index) const {
    if (family_is({6, 14, 15, 44, 30}))
        return 2 * local_row + (sub_index != 0 ? 1 : 0);
    if (family_is({31, 32, 42, 50, 51}))
        return 4 * local_row + sub_index;
    if (family_is({56}))
        return local_row;
    ASMMAC_LEGACY_ERROR("Unexpect MAC Family");
}

ulong32 ASM_MAC_ARCH_GROUP::get_mac_index_of_row(ulong32 row) const {
    if (family_is({6, 14, 15, 44, 42, 50, 51}))
        return row / 2;
    if (family_is({56}))
        return row;
    ASMMAC_LEGACY_ERROR("Unexpect MAC Family");
}

ulong32 ASM_MAC_ARCH_GROUP::group_index() const {
    return static_cast<ulong32>(m_asmdb_arch_group->get_index());
}

void ASM_MAC_ARCH_GROUP::walk_rows(
    const std::function<void(ulong32, const ASM_SINGLE_MAC_MODEL&, ulong32)>& visit) const {
    const ulong32 rows = num_elem(282);
    const bool skip_missing = models_on_first_atom();
    for (ulong32 r = 0; r < rows; ++r) {
        ulong32 local_row = 0;
        // A row of a block that holds no atom has no model there: nothing to write, as for an unused block.
        const ASM_SINGLE_MAC_MODEL* model = skip_missing
                                                ? m_mac_model->find_row_model(r, local_row)
                                                : m_mac_model->map_row_index_to_single_mac_model(r, local_row);
        if (model != nullptr && model->is_used())
            visit(r, *model, local_row);
    }
}

void ASM_MAC_ARCH_GROUP::walk_models(
    bool test_mode, const std::function<void(ulong32, const ASM_SINGLE_MAC_MODEL&)>& visit) const {
    const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = m_asmdb_arch_group->get_block_type();
    for (auto it = m_mac_model->get_single_mac_model_begin(); it != m_mac_model->get_single_mac_model_end();
         ++it) {
        const ASM_SINGLE_MAC_MODEL& model = *it->second;
        if (model.is_used() && (!test_mode || model.is_mode(block_type)))
            visit(it->first, model);
    }
}

void ASM_MAC_ARCH_GROUP::walk_blocks(
    const std::function<void(ulong32, const ASM_SINGLE_MAC_MODEL&)>& visit) const {
    const ulong32 blocks = num_elem(262);
    const bool skip_missing = models_on_first_atom();
    auto it = m_mac_model->get_single_mac_model_begin();
    const auto end = m_mac_model->get_single_mac_model_end();
    for (ulong32 k = 0; k < blocks; ++k) {
        if (skip_missing) {
            // Blocks that hold no atom have no model there: nothing to write, as for an unused block.
            while (it != end && it->first < k)
                ++it;
            if (it == end || it->first != k)
                continue;
        }
        const ASM_SINGLE_MAC_MODEL* model = m_mac_model->get_single_mac_model(k);
        if (model->is_used())
            visit(k, *model);
    }
}

// ---- the control-signal classes ----

ASM_MAC_SETTING_GROUP::ASM_MAC_SETTING_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                             const ASM_MAC_MODEL* mac_model,
                                             const ASMMAC_SETTING_CLASS_ROW& row)
    : ASM_MAC_ARCH_GROUP(arch_group, mac_model), m_row(row) {}

ASM_MAC_SETTING_GROUP::~ASM_MAC_SETTING_GROUP() {}

void ASM_MAC_SETTING_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 g = group_index();
    // The line that a block walk or a model walk reads, the same in every block.
    ulong32 line = g;
    if (m_row.line == ASMMAC_LINE_2G) {
        // Twice an index of 2^31 or more is no line of any block.
        ASMMAC_LEGACY_CHECK(g < 0x80000000u, "line_index < reg_stats_list.size()");
        line = 2 * g;
    }
    if (m_row.line == ASMMAC_LINE_FX_DATA)
        line = g / lines_per_row();
    auto write = [&](ulong32 setting_index, const ASM_SINGLE_MAC_MODEL& model, ulong32 unit_line,
                     ulong32 local_row) {
        ulong32 value = 0;
        if (read(model, swapped_line(model, unit_line), local_row, value))
            mux_select(setting_index, value, streams);
    };
    // The line of a visited row: its slot, its row-data index or the local row itself.
    auto row_line = [&](ulong32 local_row) {
        switch (m_row.line) {
        case ASMMAC_LINE_ROW_SLOT:
            return get_row_slot_index(local_row, g);
        case ASMMAC_LINE_ROW_DATA:
            return get_row_data_index(local_row, g);
        case ASMMAC_LINE_LOCAL_ROW:
            return local_row;
        default:
            return line;
        }
    };
    switch (m_row.walk) {
    case ASMMAC_WALK_BLOCK:
        walk_blocks([&](ulong32 block, const ASM_SINGLE_MAC_MODEL& model) { write(block, model, line, 0); });
        break;
    case ASMMAC_WALK_MODEL:
    case ASMMAC_WALK_USED:
        walk_models(m_row.walk == ASMMAC_WALK_MODEL,
                    [&](ulong32 block, const ASM_SINGLE_MAC_MODEL& model) { write(block, model, line, 0); });
        break;
    case ASMMAC_WALK_ROW_BLOCK:
        walk_rows([&](ulong32 row, const ASM_SINGLE_MAC_MODEL& model, ulong32 local_row) {
            // The row's line first, then its block, as both may refuse the family.
            const ulong32 unit_line = row_line(local_row);
            const ulong32 setting_index = get_mac_index_of_row(row);
            write(setting_index, model, unit_line, local_row);
        });
        break;
    case ASMMAC_WALK_ROW:
        walk_rows([&](ulong32 row, const ASM_SINGLE_MAC_MODEL& model, ulong32 local_row) {
            write(row, model, row_line(local_row), local_row);
        });
        break;
    }
}

bool ASM_MAC_SETTING_GROUP::read(const ASM_SINGLE_MAC_MODEL& model, ulong32 line, ulong32 local_row,
                                 ulong32& value) const {
    const auto kind = static_cast<MODEL::MAC_INPUT_PORT_TYPE>(m_row.key);
    switch (m_row.reader) {
    case ASMMAC_READ_PIA:
    case ASMMAC_READ_FAST_MUX:
        return read_routing(model, line, value);
    case ASMMAC_READ_INVERSION: {
        bool inverted = false;
        if (!model.look_up_port_stats(kind, line, inverted))
            return false;
        value = inverted ? 1 : 0;
        return true;
    }
    case ASMMAC_READ_REGISTER:
    case ASMMAC_READ_SELECT: {
        const MODEL::MAC_SIGNAL_REG_STATS& stats = model.look_up_signal_reg_stats(kind, line);
        switch (m_row.part) {
        case ASMMAC_IREG:
            value = stats.ireg_used ? 1 : 0;
            return true;
        case ASMMAC_PREG:
            value = stats.preg_used ? 1 : 0;
            return true;
        case ASMMAC_OREG:
            value = stats.oreg_used ? 1 : 0;
            return true;
        case ASMMAC_IREG_CLK:
            value = stats.ireg_clk;
            return stats.ireg_used;
        case ASMMAC_IREG_CLR:
            value = stats.ireg_clr;
            return stats.ireg_used;
        case ASMMAC_PREG_CLK:
            value = stats.preg_clk;
            return stats.preg_used;
        case ASMMAC_PREG_CLR:
            value = stats.preg_clr;
            return stats.preg_used;
        }
        ASMMAC_LEGACY_ERROR("Unknown register part");
    }
    case ASMMAC_READ_CONNECTION: {
        bool connected = false;
        switch (m_row.key) {
        case ASMMAC_GROW_LOWER_TO_GROW_LOWER:
            connected = model.is_connected_grow_lower_ireg_to_grow_lower_out();
            break;
        case ASMMAC_GROW_UPPER_TO_HROW_LOWER:
            connected = model.is_connected_grow_upper_ireg_to_hrow_lower_out();
            break;
        case ASMMAC_HROW_LOWER_TO_GROW_UPPER:
            connected = model.is_connected_hrow_lower_ireg_to_grow_upper_out();
            break;
        case ASMMAC_HROW_UPPER_TO_HROW_UPPER:
            connected = model.is_connected_hrow_upper_ireg_to_hrow_upper_out();
            break;
        default:
            ASMMAC_LEGACY_ERROR("Unknown connection");
        }
        value = connected ? 1 : 0;
        return true;
    }
    case ASMMAC_READ_USAGE_MODE: {
        // The group names a pair of rows: row 2g (row 0 for the group without an index).
        const ulong32 g = group_index();
        ulong32 mode_row = 0;
        if (g != ZEN_ALL_ONES) {
            // 2g must be a row of the block (g is compared, so that 2g cannot wrap).
            const ulong32 rows = model.get_num_output_rows();
            ASMMAC_LEGACY_CHECK(g < (rows + 1) / 2, "mode_row < get_num_output_rows()");
            mode_row = 2 * g;
        }
        const ASM_MAC_MODE_ENUM mode = model.get_mode(mode_row);
        if ((m_row.flags & ASMMAC_SKIP_UNSET) != 0 && mode == ASM_MAC_MODE_UNSET)
            return false;
        value = static_cast<ulong32>(mode);
        return true;
    }
    case ASMMAC_READ_ROW_SOURCE:
    case ASMMAC_READ_ROW_INVERSION:
    case ASMMAC_READ_ROW_REGISTER:
    case ASMMAC_READ_REG_CONTROL:
    case ASMMAC_READ_FEATURE:
    case ASMMAC_READ_RESET_PIPELINE:
    case ASMMAC_READ_USED:
        return read_row_feature(model, line, value);
    case ASMMAC_READ_NINE_BIT: {
        const ulong32 width = model.get_base_width(m_row.walk == ASMMAC_WALK_ROW_BLOCK ? local_row : 0);
        if ((m_row.flags & ASMMAC_STRICT) != 0)
            ASMMAC_LEGACY_CHECK(width == 9 || width == 18, "Illegal width");
        value = width == 9 ? 1 : 0;
        return true;
    }
    }
    ASMMAC_LEGACY_ERROR("Unknown setting reader");
}

bool ASM_MAC_SETTING_GROUP::read_routing(const ASM_SINGLE_MAC_MODEL& model, ulong32 line,
                                         ulong32& value) const {
    const CDB_RE_NODE* source =
        model.look_up_port_source(static_cast<MODEL::MAC_INPUT_PORT_TYPE>(m_row.key), line);
    if (source == nullptr)
        return false;
    // Both are read before the type is judged.
    const int type = static_cast<int>(source->get_re_type());
    const ulong32 index = static_cast<ulong32>(ASM_MODEL::s_re_proxy->get_index(source));
    const bool pia = type == 191;
    const bool dedicated = type == 217 || type == 222;
    const bool fast_mux = m_row.reader == ASMMAC_READ_FAST_MUX;
    if (pia) {
        value = fast_mux ? 0 : index;
        return true;
    }
    if (dedicated && (fast_mux || (m_row.flags & ASMMAC_STRICT) == 0)) {
        value = index + 1;
        return fast_mux;
    }
    ASMMAC_LEGACY_ERROR("Illegal RE type");
}
