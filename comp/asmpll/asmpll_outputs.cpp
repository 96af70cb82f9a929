// The counter, DLL/external-clock and VCO-buffer enables of the FFPLL blocks: one table over the
// counter-group and FPLL-group conversions of the FFPLL base.
#define ASMPLL_SOURCE "comp/asmpll/asmpll_outputs"
#include "asmpll_util.h"

#include "asmpll_outputs.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"

using namespace asmpll;

namespace {

constexpr int BLOCK_FPLL = 371;
constexpr int PORT_COUNTER_OUT = 4424;

// One own type: the class, the counter groups it serves (first..last), and for a VCO buffer the
// counter's VCO input and the FPLL group that must drive it.
struct ENABLE_ROW {
    int own_type;
    ASMPLL_OUTPUT_ENABLE::KIND kind;
    long32 first_group;
    long32 last_group;
    int vco_port;
    long32 fpll_group;
};

using K = ASMPLL_OUTPUT_ENABLE;

std::vector<ENABLE_ROW> make_rows() {
    std::vector<ENABLE_ROW> rows;
    for (int k = 0; k < 18; ++k)
        rows.push_back({3306 + k, K::COUNTER, k, k, 0, -1});
    const long32 dll_groups[] = {0, 1, 2, 3, 14, 15, 16, 17};
    for (int i = 0; i < 8; ++i)
        rows.push_back({3298 + i, K::DLL_EXTCLK, dll_groups[i], dll_groups[i], 0, -1});
    rows.push_back({3324, K::VCO_BUFFER, 4, 17, 6958, 0});
    rows.push_back({3325, K::VCO_BUFFER, 0, 13, 6959, 1});
    rows.push_back({3326, K::VCO_BUFFER, 14, 17, 6958, 0});
    rows.push_back({3327, K::VCO_BUFFER, 0, 3, 6959, 1});
    return rows;
}

const ENABLE_ROW* row_of(int own_type, ASMPLL_OUTPUT_ENABLE::KIND kind) {
    static const std::vector<ENABLE_ROW> ROWS = make_rows();
    for (const ENABLE_ROW& row : ROWS)
        if (row.own_type == own_type && row.kind == kind)
            return &row;
    return nullptr;
}

// Whether the counter's output feeds a PLL DLL-clock or external-clock output.
bool drives_dll_or_extclk(const CDB_ATOM_NODE* counter) {
    const CDB_ATOM_OTERM* oterm = counter->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(PORT_COUNTER_OUT), 0);
    if (!asm_is_connected(oterm))
        return false;
    for (const CDB_ATOM_ITERM* iterm : oterm->get_fanout()) {
        ASMPLL_CHECK(NULL != iterm);
        const CDB_ATOM_NODE* fanout = iterm->get_my_node();
        ASMPLL_CHECK(NULL != fanout);
        if (fanout->is_pll_dll_output() || fanout->is_pll_extclk_output())
            return true;
    }
    return false;
}

} // namespace

bool asmpll_vco_buffer_row(int own_type, long32* first_group, long32* last_group, int* vco_port,
                           long32* fpll_group) {
    const ENABLE_ROW* row = row_of(own_type, ASMPLL_OUTPUT_ENABLE::VCO_BUFFER);
    if (row == nullptr)
        return false;
    *first_group = row->first_group;
    *last_group = row->last_group;
    *vco_port = row->vco_port;
    *fpll_group = row->fpll_group;
    return true;
}

ASMPLL_OUTPUT_ENABLE::ASMPLL_OUTPUT_ENABLE(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, KIND kind)
    : ASMPLL_PL_FFPLL_ARCH_GROUP(arch_group, block_type), m_kind(kind) {}

void ASMPLL_OUTPUT_ENABLE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
    resolve_index(atom, &index, &block_type);
    if (index == -1)
        return;
    const long32 group_index = convert_to_group_index(index, ASMPLL_CCNT_GROUP_RELATION);
    ASMPLL_CHECK(-1 != group_index);
    const ENABLE_ROW* row = row_of(static_cast<int>(own_type()), m_kind);
    switch (m_kind) {
    case COUNTER:
        if (row == nullptr)
            ASMPLL_ERROR("unknown arch_type for ASMPLL COUNTER ENABLE archgroup");
        if (group_index == row->first_group)
            mux_select(static_cast<ulong32>(get_ffpll_index_of_atom(index)), 1, streams);
        break;
    case DLL_EXTCLK:
        if (row == nullptr)
            ASMPLL_ERROR("unknown arch_type for ASMPLL_DLL_EXTCLK_ENABLE archgroup");
        if (group_index == row->first_group) {
            ASMPLL_CHECK((NULL != atom) && (atom->is_pll_output_counter()));
            mux_select(static_cast<ulong32>(get_ffpll_index_of_atom(index)),
                       drives_dll_or_extclk(atom) ? 1 : 0, streams);
        }
        break;
    case VCO_BUFFER: {
        if (row == nullptr)
            ASMPLL_ERROR("unknown arch_type for ASMPLL_FPLL_VCO_BUFFER_ENABLE archgroup");
        if (group_index < 0 || group_index >= 18)
            ASMPLL_ERROR("(index >= 0) && (index < 18)");
        if (group_index < row->first_group || group_index > row->last_group)
            return;
        ASMPLL_CHECK((NULL != atom) && (atom->is_pll_output_counter()));
        const CDB_ATOM_ITERM* vco = atom->get_input_term_by_type(P(row->vco_port), 0);
        if (vco == nullptr || !vco->is_connected())
            return;
        const CDB_ATOM_OTERM* source = vco->get_source();
        const CDB_ATOM_NODE* fpll_atom = source == nullptr ? nullptr : source->get_my_node();
        ASMPLL_CHECK((NULL != fpll_atom) && (fpll_atom->is_fractional_pll()));
        ASMPLL_CHECK(NULL != ASM_MODEL::s_chip_model);
        const long32 fpll_block = ASM_MODEL::s_chip_model->get_index(fpll_atom->get_location_index(),
                                                                     ASMDB_ARCH_GROUP_BLOCK_TYPE(BLOCK_FPLL));
        const long32 fpll_index = convert_to_group_index(fpll_block, ASMPLL_FPLL_GROUP_RELATION);
        if (fpll_index != row->fpll_group)
            ASMPLL_ERROR("fpll_index == index");
        mux_select(static_cast<ulong32>(get_ffpll_index_of_atom(index)), 1, streams);
        break;
    }
    }
}
