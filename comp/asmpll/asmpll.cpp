// The PLL module's factory (one table of type ranges, classes and block types) and the patterns its
// setting groups share.
#define ASMPLL_SOURCE "comp/asmpll/asmpll"
#include "asmpll_util.h"

#include "asmpll_block_rules.h"
#include "asmpll_clockspine.h"
#include "asmpll_fpll.h"
#include "asmpll_imsysclk.h"
#include "asmpll_outputs.h"
#include "asmpll_pl_aux.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_arch_group.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "memcore/mem_core.h"
#include "ztl_enum_sys.h"

#include <algorithm>

using namespace asmpll;

namespace {

// Each group is allocated under the module's tracker.
template <typename T>
ASM_ARCH_GROUP* make(const ASMDB_ARCH_GROUP_BASE* arch_group, ASMDB_ARCH_GROUP_BLOCK_TYPE) {
    return mem_new_wrapper<T>(ASMPLL_TAG, ASMPLL_FACTORY_SOURCE, arch_group);
}

// A group that reports the row's block type.
template <typename T>
ASM_ARCH_GROUP* make_with_block_type(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    return mem_new_wrapper<T>(ASMPLL_TAG, ASMPLL_FACTORY_SOURCE, arch_group, block_type);
}

// The plain groups take part in no phase and write nothing.
ASM_ARCH_GROUP* make_plain(const ASMDB_ARCH_GROUP_BASE* arch_group, ASMDB_ARCH_GROUP_BLOCK_TYPE) {
    return mem_new_wrapper<ASM_ARCH_GROUP>(ASMPLL_TAG, ASMPLL_FACTORY_SOURCE, arch_group);
}

const char* const PLAIN = "ASM_ARCH_GROUP";
constexpr int BLOCK_PLL = 375; // the block type of the counter, external-clock and VCO-buffer groups

} // namespace

// Setting classes are entered here (their maker) as they are built; a row without one answers null.
const std::vector<ASMPLL_FACTORY_ROW>& asmpll_factory_rows() {
    static const std::vector<ASMPLL_FACTORY_ROW> ROWS = {
        {2718, 2721, "ASMPLL_CLKBUF_INPUT_SELECT", make<ASMPLL_CLKBUF_INPUT_SELECT>, 0},
        {2722, 2724, "ASMPLL_CLKBUF_PREMUX_IQCLK_INPUT_SELECT", make<ASMPLL_CLKBUF_PREMUX_IQCLK_INPUT_SELECT>,
         0},
        {2725, 2726, "ASMPLL_CLKBUF_CGA_ENUM", make<ASMPLL_CLKBUF_CGA_ENUM>, 0},
        {2727, 2732, "ASMPLL_CLKBUF_FPLL_FEEDBACK", make<ASMPLL_CLKBUF_FPLL_FEEDBACK>, 0},
        {2733, 2733, "ASMPLL_CLKBUF_DYANMIC_SWITCH_CLK_SELECT", make<ASMPLL_CLKBUF_DYANMIC_SWITCH_CLK_SELECT>,
         0},
        {2734, 2734, "ASMPLL_CLKBUF_INPUT_SELECT", make<ASMPLL_CLKBUF_INPUT_SELECT>, 0},
        {2735, 2735, "ASMPLL_CLKBUF_CGA_ENUM", make<ASMPLL_CLKBUF_CGA_ENUM>, 0},
        {2736, 2736, "ASMPLL_CLKBUF_BURST_ENABLE", make<ASMPLL_CLKBUF_BURST_ENABLE>, 0},
        {2737, 2738, "ASMPLL_CLKBUF_CGA_ENUM", make<ASMPLL_CLKBUF_CGA_ENUM>, 0},
        {2739, 2744, "ASMPLL_CLKBUF_PROG_INV", make<ASMPLL_CLKBUF_PROG_INV>, 0},
        {2755, 2756, "ASMPLL_IMSYSCLK_EFB", make<ASMPLL_IMSYSCLK_EFB>, 0},
        {2757, 2757, "ASMPLL_IMSYSCLK_EXTCLKOUT_MUX_ENABLE", make<ASMPLL_IMSYSCLK_EXTCLKOUT_MUX_ENABLE>, 0},
        {2758, 2758, "ASMPLL_IMSYSCLK_LVDS_VCOPH", make<ASMPLL_IMSYSCLK_LVDS_VCOPH>, 0},
        {2759, 2759, "ASMPLL_AT_IMSYSCLK_PHYCLK_MUX_SELECT", make<ASMPLL_AT_IMSYSCLK_PHYCLK_MUX_SELECT>, 0},
        {2760, 2767, "ASMPLL_AT_IMSYSCLK_LVDSCLK", make<ASMPLL_AT_IMSYSCLK_LVDSCLK>, 0},
        {2768, 2768, "ASMPLL_IMSYSCLK_LVDS_VCOPH", make<ASMPLL_IMSYSCLK_LVDS_VCOPH>, 0},
        {2769, 2769, "ASMPLL_AT_IMSYSCLK_LVDS_FBIN_SELECT", make<ASMPLL_AT_IMSYSCLK_LVDS_FBIN_SELECT>, 0},
        {3200, 3200, "ASMPLL_PCLK_INTERNAL_GLOBAL_SELECT", make<ASMPLL_PCLK_INTERNAL_GLOBAL_SELECT>, 0},
        {3201, 3221, "ASMPLL_FPLL_PROG_INV", make<ASMPLL_FPLL_PROG_INV>, 0},
        {3296, 3297, PLAIN, make_plain, 0},
        {3298, 3305, "ASMPLL_DLL_EXTCLK_ENABLE", make_with_block_type<ASMPLL_DLL_EXTCLK_ENABLE>, BLOCK_PLL},
        {3306, 3323, "ASMPLL_COUNTER_ENABLE", make_with_block_type<ASMPLL_COUNTER_ENABLE>, BLOCK_PLL},
        {3324, 3327, "ASMPLL_FPLL_VCO_BUFFER_ENABLE", make_with_block_type<ASMPLL_FPLL_VCO_BUFFER_ENABLE>,
         BLOCK_PLL},
        {3341, 3341, "ASMPLL_FPLL_CGA_INT", make<ASMPLL_FPLL_CGA_INT>, 0},
        {3345, 3345, "ASMPLL_FPLL_ENABLE", make<ASMPLL_FPLL_ENABLE>, 0},
        {3352, 3353, "ASMPLL_FPLL_CGA_INT", make<ASMPLL_FPLL_CGA_INT>, 0},
        {3361, 3364, "ASMPLL_FPLL_CGA_INT", make<ASMPLL_FPLL_CGA_INT>, 0},
        {3377, 3378, "ASMPLL_FPLL_CGA_INT", make<ASMPLL_FPLL_CGA_INT>, 0},
        {3381, 3381, "ASMPLL_FPLL_CGA_UINT", make<ASMPLL_FPLL_CGA_UINT>, 0},
        {3421, 3422, "ASMPLL_FPLL_CGA_BOOL", make<ASMPLL_FPLL_CGA_BOOL>, 0},
        {3423, 3424, "ASMPLL_FPLL_CGA_INT", make<ASMPLL_FPLL_CGA_INT>, 0},
        {3425, 3426, "ASMPLL_FPLL_CGA_BOOL", make<ASMPLL_FPLL_CGA_BOOL>, 0},
        {3427, 3428, "ASMPLL_FPLL_CGA_INT", make<ASMPLL_FPLL_CGA_INT>, 0},
        {3430, 3431, "ASMPLL_FPLL_CGA_INT", make<ASMPLL_FPLL_CGA_INT>, 0},
        {3434, 3440, PLAIN, make_plain, 0},
        {4444, 4444, "ASMPLL_PL_AUX_POF_COMPATIBILITY", make<ASMPLL_PL_AUX_POF_COMPATIBILITY>, 0},
        {4445, 4445, PLAIN, make_plain, 0},
        {4446, 4446, "ASMPLL_PL_AUX_BG_POWERDOWN", make<ASMPLL_PL_AUX_BG_POWERDOWN>, 0},
        {4447, 4448, PLAIN, make_plain, 0},
        {4449, 4452, "ASMPLL_PL_AUX_TRUE", make<ASMPLL_PL_AUX_TRUE>, 0},
        {4453, 4455, "ASMPLL_PL_AUX_CGA", make<ASMPLL_PL_AUX_CGA>, 0},
        {4456, 4457, "ASMPLL_PL_AUX_TRUE", make<ASMPLL_PL_AUX_TRUE>, 0},
    };
    return ROWS;
}

const ASMPLL_FACTORY_ROW* asmpll_factory_row(int type) {
    const std::vector<ASMPLL_FACTORY_ROW>& rows = asmpll_factory_rows();
    // The first row that ends at or after the type.
    const auto it = std::lower_bound(rows.begin(), rows.end(), type,
                                     [](const ASMPLL_FACTORY_ROW& row, int t) { return row.last < t; });
    return it != rows.end() && it->first <= type ? &*it : nullptr;
}

ASM_ARCH_GROUP* asmpll_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                              const CDB_CHIP_DB_ENTRY* chip, const FIO_PATH*) {
    if (arch_group == nullptr)
        return nullptr;
    // The rows of the block rules that hold the atoms against a group the database lists, before any atom
    // is processed.
    asmpll_check_listed_group_rules(chip, static_cast<int>(arch_group->get_type()));
    const ASMPLL_FACTORY_ROW* row = asmpll_factory_row(static_cast<int>(arch_group->get_type()));
    if (row == nullptr || row->make == nullptr)
        return nullptr;
    return row->make(arch_group, static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(row->block_type));
}

// ---- the shared patterns of the setting groups ----

namespace {

// The settings interface's view of an enumeration the group only passes on as a number.
enum ASMPLL_ANY_CGA_ENUM : int {};

[[noreturn]] void report(const char* text, const char* source, int line) {
    MSG_INTERNAL_ERROR::report(text, ASMPLL_TAG, source, line);
}

} // namespace

bool ASMPLL_ARCH_GROUP::current_atom_in(std::initializer_list<int> block_types, bool own_block_type) const {
    if (ASM_MODEL::s_atom_asm_index == -1)
        return false;
    const int current = static_cast<int>(ASM_MODEL::s_atom_block_type);
    if (own_block_type && current != static_cast<int>(get_block_type()))
        return false;
    return block_types.size() == 0 ||
           std::find(block_types.begin(), block_types.end(), current) != block_types.end();
}

ASMDB_ARCH_GROUP_TYPE ASMPLL_ARCH_GROUP::own_type() const {
    return m_asmdb_arch_group->get_type();
}

ulong32 ASMPLL_ARCH_GROUP::own_index() const {
    return static_cast<ulong32>(m_asmdb_arch_group->get_index());
}

void ASMPLL_ARCH_GROUP::write_model_records(unsigned int gid, ulong32 block_index,
                                            ASMDB_SETTING_STREAMS& streams) const {
    ASMPLL_MODEL_BASE* model = ASM_MODEL::s_asmpll_model;
    // Without a model (a family the module builds none for) nothing was filed.
    if (model == nullptr)
        return;
    for (const ASMPLL_AG_INDEX_AND_SETTING* record :
         model->get_28nm_model()->get_clkbuf_ag_index_and_setting(gid, own_type(), own_index()))
        mux_select(block_index, record->setting, streams);
}

long32 ASMPLL_ARCH_GROUP::convert_block_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE from,
                                              ASMDB_ARCH_GROUP_BLOCK_TYPE to, const char* source) const {
    const ASMCC_CHIP_MODEL* chip_model = ASM_MODEL::s_chip_model;
    if (chip_model == nullptr)
        report("s_chip_model != NULL", source, __LINE__);
    return chip_model->convert_index(index, from, to);
}

void ASMPLL_ARCH_GROUP::sweep_elements(int element, const char* missing_kind_text, const char* source,
                                       const ELEMENT_VISIT& visit) const {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    const DEV_BASIC_INFO* basic = proxy == nullptr ? nullptr : proxy->get_basic_info();
    const DEV_DIE_INFO* die = proxy == nullptr ? nullptr : proxy->get_die_info();
    const DEV_ELEMENT_DESC* desc = basic == nullptr ? nullptr : basic->get_element_by_enum(element);
    if (desc == nullptr || die == nullptr)
        report(missing_kind_text, source, __LINE__);
    const ASMCC_CHIP_MODEL* chip_model = ASM_MODEL::s_chip_model;
    const ulong32 count = die->get_number_of_elements(desc);
    if (count != 0 && chip_model == nullptr)
        report("s_chip_model != NULL", source, __LINE__);
    for (ulong32 i = 0; i < count; ++i) {
        const ulong32 gid = die->get_global_id(desc, i);
        if (gid == DEV_ILLEGAL_GLOBAL_ID)
            report("gid != DEV_ILLEGAL_GLOBAL_ID", source, __LINE__);
        long32 index = -1;
        ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(0);
        chip_model->get_index_and_type(static_cast<DEV_ELEMENT_ENUM>(element), gid, &index, &block_type);
        visit(gid, index, block_type);
    }
}

bool ASMPLL_ARCH_GROUP::port_inversion(const CDB_ATOM_NODE* atom, int port, unsigned short literal,
                                       ulong32* value) const {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(P(port), literal);
    if (iterm == nullptr || !iterm->is_connected())
        return false;
    if (iterm->is_vcc_or_gnd())
        *value = iterm->is_vcc() != atom->is_default_high(P(port)) ? 1 : 0;
    else
        *value = iterm->is_inverted() ? 1 : 0;
    return true;
}

ulong32 ASMPLL_ARCH_GROUP::read_cga_enum(const CDB_ATOM_NODE* atom, int setting_id, const char* failure_text,
                                         const char* source) const {
    ZTL_ENUM_TYPE<ASMPLL_ANY_CGA_ENUM> value;
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    if (cga == nullptr || !cga->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(setting_id), &value))
        report(failure_text, source, __LINE__);
    return static_cast<ulong32>(value.get_value());
}
