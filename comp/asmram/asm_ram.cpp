// The RAM module's entry: the factory of the RAM setting groups, their base class and the debug line.
#define ASMRAM_SOURCE "comp/asmram/asm_ram"
#include "asmram_util.h"

#include "asmram_content_export.h"
#include "asm_ram_interface.h"
#include "asmram_fxram.h"
#include "asm_ram_modes.h"
#include "asm_ram_ms.h"
#include "asm_ram_power.h"
#include "asm_ram_registers.h"

#include "asmram_export.h"
#include "bitsbase/asmdb_arch_group.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "msgcore/msg_post.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <cstdarg>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asm_randomized_checkerboard_pattern_seed"};
} // namespace

void asmram_debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    msg_local_vdebug(ASMRAM_TAG, 2, format, args);
    va_end(args);
}

// Setting classes are entered here (their maker) as they are built; a row without one answers null.
const std::vector<ASMRAM_FACTORY_ROW>& asmram_factory_rows() {
    static const std::vector<ASMRAM_FACTORY_ROW> ROWS = {
        {76, "ASMRAM_VL5_MEAB_ROWCLK", ASMRAM_ARGS_MODEL, asmram_make<ASMRAM_VL5_MEAB_ROWCLK>},
        {570, "ASM_RAM_MS_BYTE_ENABLE_INPUT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_MS_BYTE_ENABLE_INPUT>},
        {571, "ASM_RAM_MS_BYTE_ENABLE_INPUT_B", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_MS_BYTE_ENABLE_INPUT_B>},
        {572, "ASM_RAM_MS_READ_ADDRESS_INPUT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_MS_READ_ADDRESS_INPUT>},
        {573, "ASM_RAM_MS_WRITE_ADDRESS_INPUT", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_MS_WRITE_ADDRESS_INPUT>},
        {574, "ASM_RAM_MS_ADDRESS_STALL_INPUT", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_MS_ADDRESS_STALL_INPUT>},
        {575, "ASM_RAM_MS_ADDRESS_STALL_INPUT_B", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_MS_ADDRESS_STALL_INPUT_B>},
        {576, "ASM_RAM_MS_DATA_INPUT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_MS_DATA_INPUT>},
        {577, "ASM_RAM_MS_DATA_INPUT_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_MS_DATA_INPUT_B>},
        {578, "ASM_RAM_CE_FAST_MUX", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_CE_FAST_MUX>},
        {579, "ASM_RAM_ENABLE_CLEAR", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_ENABLE_CLEAR>},
        {580, "ASM_RAM_ENABLE_CLEAR_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_ENABLE_CLEAR_B>},
        {581, "ASM_RAM_CLEAR_FAST_MUX", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_CLEAR_FAST_MUX>},
        {582, "ASM_RAM_CLOCK_FAST_MUX", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_CLOCK_FAST_MUX>},
        {583, "ASM_RAM_RE_FAST_MUX", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_RE_FAST_MUX>},
        {584, "ASM_RAM_WE_FAST_MUX", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_WE_FAST_MUX>},
        {585, "ASM_RAM_WERE_FAST_MUX", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_WERE_FAST_MUX>},
        {586, "ASM_RAM_CE_INVERT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_CE_INVERT>},
        {587, "ASM_RAM_CLEAR_INVERT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_CLEAR_INVERT>},
        {588, "ASM_RAM_CLOCK_INVERT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_CLOCK_INVERT>},
        {589, "ASM_RAM_READ_ENABLE_INVERT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_READ_ENABLE_INVERT>},
        {590, "ASM_RAM_WRITE_ENABLE_INVERT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_WRITE_ENABLE_INVERT>},
        {591, "ASM_RAM_DATA_WRITE_MODE", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_DATA_WRITE_MODE>},
        {592, "ASM_RAM_DATA_WRITE_MODE_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_DATA_WRITE_MODE_B>},
        {593, "ASM_RAM_REG_DATA_OUT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_REG_DATA_OUT>},
        {594, "ASM_RAM_REG_DATA_OUT_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_REG_DATA_OUT_B>},
        {595, "ASM_RAM_SELECT_CLK_BYTE_ENABLE_B", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_SELECT_CLK_BYTE_ENABLE_B>},
        {596, "ASM_RAM_SELECT_CLK_INPUT_VELMOR_MRAM", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_SELECT_CLK_INPUT_VELMOR_MRAM>},
        {597, "ASM_RAM_SELECT_CLK_INPUT_VELMOR_MRAM_B", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_SELECT_CLK_INPUT_VELMOR_MRAM_B>},
        {598, "ASM_RAM_SELECT_CLK_DATA_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_SELECT_CLK_DATA_B>},
        {599, "ASM_RAM_SELECT_CLK_DATA_OUT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_SELECT_CLK_DATA_OUT>},
        {600, "ASM_RAM_SELECT_CLK_DATA_OUT_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_SELECT_CLK_DATA_OUT_B>},
        {601, "ASM_RAM_SELECT_CLK_READ_ADDRESS_B", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_SELECT_CLK_READ_ADDRESS_B>},
        {602, "ASM_RAM_SELECT_CLK_READ_ENABLE_B", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_SELECT_CLK_READ_ENABLE_B>},
        {603, "ASM_RAM_SELECT_CLK_READ_ENABLE_READ_ADDRESS_B", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_SELECT_CLK_READ_ENABLE_READ_ADDRESS_B>},
        {604, "ASM_RAM_SELECT_CLK_BYTE_ENABLE_DATA_B", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_SELECT_CLK_BYTE_ENABLE_DATA_B>},
        {605, "ASM_RAM_ENABLE_CE", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_ENABLE_CE>},
        {606, "ASM_RAM_ENABLE_CE_INPUT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_ENABLE_CE_INPUT>},
        {607, "ASM_RAM_ENABLE_CE_INPUT_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_ENABLE_CE_INPUT_B>},
        {608, "ASM_RAM_ENABLE_CE_OUTPUT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_ENABLE_CE_OUTPUT>},
        {609, "ASM_RAM_ENABLE_CE_OUTPUT_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_ENABLE_CE_OUTPUT_B>},
        {610, "ASM_RAM_CE_SELECT_INPUT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_CE_SELECT_INPUT>},
        {611, "ASM_RAM_CE_SELECT_INPUT_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_CE_SELECT_INPUT_B>},
        {612, "ASM_RAM_CE_SELECT_CORE", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_CE_SELECT_CORE>},
        {613, "ASM_RAM_CE_SELECT_CORE_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_CE_SELECT_CORE_B>},
        {614, "ASM_RAM_CE_SELECT_OUTPUT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_CE_SELECT_OUTPUT>},
        {615, "ASM_RAM_CE_SELECT_OUTPUT_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_CE_SELECT_OUTPUT_B>},
        {616, "ASM_RAM_SELECT_CLR_BYTE_ENABLE_B", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_SELECT_CLR_BYTE_ENABLE_B>},
        {617, "ASM_RAM_SELECT_CLR_DATA_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_SELECT_CLR_DATA_B>},
        {618, "ASM_RAM_SELECT_CLR_DATA_OUT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_SELECT_CLR_DATA_OUT>},
        {619, "ASM_RAM_SELECT_CLR_DATA_OUT_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_SELECT_CLR_DATA_OUT_B>},
        {620, "ASM_RAM_SELECT_CLR_READ_ADDRESS_B", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_SELECT_CLR_READ_ADDRESS_B>},
        {621, "ASM_RAM_SELECT_CLR_READ_ENABLE_B", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_SELECT_CLR_READ_ENABLE_B>},
        {622, "ASM_RAM_IS_ROM_ONLY", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_IS_ROM_ONLY>},
        {623, "ASM_RAM_USE_MIF", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_USE_MIF>},
        {624, "ASM_RAM_USAGE_MODE", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_USAGE_MODE>},
        {625, "ASM_RAM_USAGE_MODE_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_USAGE_MODE_B>},
        {626, "ASM_RAM_USE_CE", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_USE_CE>},
        {627, "ASM_RAM_USE_CLR", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_USE_CLR>},
        {628, "ASM_RAM_USE_CLR_BYTE_ENABLE", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_USE_CLR_BYTE_ENABLE>},
        {629, "ASM_RAM_USE_CLR_BYTE_ENABLE_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_USE_CLR_BYTE_ENABLE_B>},
        {630, "ASM_RAM_USE_CLR_READ_ADDRESS", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_USE_CLR_READ_ADDRESS>},
        {631, "ASM_RAM_USE_CLR_READ_ADDRESS_B", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_USE_CLR_READ_ADDRESS_B>},
        {632, "ASM_RAM_USE_CLR_DATA_IN", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_USE_CLR_DATA_IN>},
        {633, "ASM_RAM_USE_CLR_DATA_IN_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_USE_CLR_DATA_IN_B>},
        {634, "ASM_RAM_USE_CLR_DATA_OUT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_USE_CLR_DATA_OUT>},
        {635, "ASM_RAM_USE_CLR_DATA_OUT_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_USE_CLR_DATA_OUT_B>},
        {636, "ASM_RAM_USE_CLR_DATA_OUT_LATCH", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_USE_CLR_DATA_OUT_LATCH>},
        {637, "ASM_RAM_USE_CLR_DATA_OUT_LATCH_B", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_USE_CLR_DATA_OUT_LATCH_B>},
        {638, "ASM_RAM_USE_CLR_READ_ENABLE_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_USE_CLR_READ_ENABLE_B>},
        {639, "ASM_RAM_USE_CLR_WRITE_ENABLE", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_USE_CLR_WRITE_ENABLE>},
        {640, "ASM_RAM_SENSE_AMP_MARGIN", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_SENSE_AMP_MARGIN>},
        {641, "ASM_RAM_USE_EXTENDED_READ_PULSE_TAVIX", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_USE_EXTENDED_READ_PULSE_TAVIX>},
        {642, "ASM_RAM_USE_EXTENDED_WRITE_PULSE_PARVEX", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_USE_EXTENDED_WRITE_PULSE_PARVEX>},
        {643, "ASM_RAM_ENABLE", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_ENABLE>},
        {644, "ASM_RAM_CONTENT_KRN_SEAB", ASMRAM_ARGS_MODEL_PATH, asmram_make_content_krn_seab},
        {645, "ASM_RAM_CONTENT_KRN_MEAB", ASMRAM_ARGS_MODEL_PATH, asmram_make_content_krn_meab},
        {646, "ASM_RAM_CONTENT_GRENDAL_MRAM", ASMRAM_ARGS_MODEL_PATH, asmram_make_content_grendal_mram},
        {647, "ASMRAM_RAM_CONTENT_RLX_FXRAM", ASMRAM_ARGS_GROUP,
         asmram_make_group<ASMRAM_RAM_CONTENT_RLX_FXRAM>},
        {648, "ASM_RAM_USE_TRUE_DUAL_PORT_MODE", ASMRAM_ARGS_MODEL,
         asmram_make<ASM_RAM_USE_TRUE_DUAL_PORT_MODE>},
        {649, "ASM_RAM_USE_PACKED_MODE", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_USE_PACKED_MODE>},
        {650, "ASM_RAM_PIA_TO_INPUT_KRN", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_PIA_TO_INPUT_KRN>},
        {651, "ASM_RAM_FLOW_THROUGH_MODE", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_FLOW_THROUGH_MODE>},
        {652, "ASM_RAM_FLOW_THROUGH_MODE_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_FLOW_THROUGH_MODE_B>},
        {653, "ASM_RAM_NEW_DATA_MODE", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_NEW_DATA_MODE>},
        {654, "ASM_RAM_NEW_DATA_MODE_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_NEW_DATA_MODE_B>},
        {655, "ASM_RAM_WRITE_OPTION", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_WRITE_OPTION>},
        {656, "ASM_RAM_WRITE_OPTION_B", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_WRITE_OPTION_B>},
        {657, "ASM_RAM_ENABLE_DCD", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_ENABLE_DCD>},
        {658, "ASM_RAM_ENABLE_ECC", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_ENABLE_ECC>},
        {659, "ASMRAM_RAM_ECC_ENABLE", ASMRAM_ARGS_MODEL, asmram_make<ASMRAM_RAM_ECC_ENABLE>},
        {660, "ASMRAM_RAM_BIST_ENABLE", ASMRAM_ARGS_MODEL, asmram_make<ASMRAM_RAM_BIST_ENABLE>},
        {661, "ASMRAM_RAM_ERAM_POWERDOWN", ASMRAM_ARGS_MODEL, asmram_make<ASMRAM_RAM_ERAM_POWERDOWN>},
        {662, "ASM_RAM_HIGH_SPEED_LOW_POWER", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_HIGH_SPEED_LOW_POWER>},
        {663, "ASMRAM_RAM_HIGH_SPEED_LOW_POWER_VL5", ASMRAM_ARGS_MODEL,
         asmram_make<ASMRAM_RAM_HIGH_SPEED_LOW_POWER_VL5>},
        {664, "ASM_RAM_VLIII_RAM_DELAY", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_VLIII_RAM_DELAY>},
        {665, "ASM_RAM_DELAY_DIRT", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_DELAY_DIRT>},
        {666, "ASMRAM_RAM_DELAY_DIRT_VL5", ASMRAM_ARGS_MODEL, asmram_make<ASMRAM_RAM_DELAY_DIRT_VL5>},
        {667, "ASM_RAM_VOLTAGE", ASMRAM_ARGS_MODEL, asmram_make<ASM_RAM_VOLTAGE>},
        {668, "ASMRAM_RAM_WE_INPUT", ASMRAM_ARGS_MODEL, asmram_make<ASMRAM_RAM_WE_INPUT>},
        {669, "ASMRAM_RAM_RE_INPUT", ASMRAM_ARGS_MODEL, asmram_make<ASMRAM_RAM_RE_INPUT>},
        {670, "ASMRAM_RAM_CLEAR_INPUT", ASMRAM_ARGS_MODEL, asmram_make<ASMRAM_RAM_CLEAR_INPUT>},
        {671, "ASMRAM_RAM_CLOCK_INPUT", ASMRAM_ARGS_MODEL, asmram_make<ASMRAM_RAM_CLOCK_INPUT>},
        {672, "ASMRAM_RAM_CE_INPUT", ASMRAM_ARGS_MODEL, asmram_make<ASMRAM_RAM_CE_INPUT>},
        {673, "ASMRAM_RAM_CORECLK_STAGE0_SEL", ASMRAM_ARGS_MODEL, asmram_make<ASMRAM_RAM_CORECLK_STAGE0_SEL>},
        {674, "ASMRAM_RAM_INCLK_STAGE0_SEL", ASMRAM_ARGS_MODEL, asmram_make<ASMRAM_RAM_INCLK_STAGE0_SEL>},
        {675, "ASMRAM_RAM_OUTCLK_STAGE0_SEL", ASMRAM_ARGS_MODEL, asmram_make<ASMRAM_RAM_OUTCLK_STAGE0_SEL>},
        {676, "ASMRAM_OUTCLR_ENABLE", ASMRAM_ARGS_MODEL, asmram_make<ASMRAM_OUTCLR_ENABLE>},
        {677, "ASMRAM_FXRAM_INVERT_PORT", ASMRAM_ARGS_GROUP_PORT,
         asmram_make_port_group<ASMRAM_FXRAM_INVERT_PORT>},
        {678, "ASMRAM_FXRAM_INVERT_PORT", ASMRAM_ARGS_GROUP_PORT,
         asmram_make_port_group<ASMRAM_FXRAM_INVERT_PORT>},
        {679, "ASMRAM_FXRAM_INVERT_PORT", ASMRAM_ARGS_GROUP_PORT,
         asmram_make_port_group<ASMRAM_FXRAM_INVERT_PORT>},
        {680, "ASMRAM_FXRAM_REG_READ_ADDRESS", ASMRAM_ARGS_GROUP,
         asmram_make_group<ASMRAM_FXRAM_REG_READ_ADDRESS>},
        {681, "ASMRAM_FXRAM_REG_READ_DATAOUT", ASMRAM_ARGS_GROUP,
         asmram_make_group<ASMRAM_FXRAM_REG_READ_DATAOUT>},
        {682, "ASMRAM_FXRAM_SELECT_READ_CLOCK", ASMRAM_ARGS_GROUP,
         asmram_make_group<ASMRAM_FXRAM_SELECT_READ_CLOCK>},
        {2750, "ASMRAM_VL5_MEAB_LEIM", ASMRAM_ARGS_MODEL, asmram_make<ASMRAM_VL5_MEAB_LEIM>},
    };
    return ROWS;
}

namespace {

const ASMRAM_FACTORY_ROW* find_row(int type) {
    const std::vector<ASMRAM_FACTORY_ROW>& rows = asmram_factory_rows();
    const auto it = std::lower_bound(rows.begin(), rows.end(), type,
                                     [](const ASMRAM_FACTORY_ROW& row, int t) { return row.type < t; });
    return it != rows.end() && it->type == type ? &*it : nullptr;
}

// The port number that the arch group's index selects for the port rows.
int port_for_index(int type, long32 index) {
    static const int PORTS_677[] = {33, 34};
    static const int PORTS_678[] = {37, 38};
    static const int PORTS_679[] = {39, 40, 41, 42};
    const int* ports = type == 677 ? PORTS_677 : type == 678 ? PORTS_678 : PORTS_679;
    const long32 count = type == 679 ? 4 : 2;
    ASMRAM_CHECK(index >= 0 && index < count, "Unexpected index");
    return ports[index];
}

} // namespace

ASMRAM_GROUP_PLAN asmram_plan_arch_group(const ASMDB_ARCH_GROUP_BASE* arch_group, const FIO_PATH* path,
                                         const ASM_RAM_MODEL_BASE* ram_model) {
    ASMRAM_GROUP_PLAN plan;
    plan.arch_group = arch_group;
    plan.row = find_row(static_cast<int>(arch_group->get_type()));
    if (plan.row == nullptr)
        return plan;
    switch (plan.row->args) {
    case ASMRAM_ARGS_MODEL_PATH:
        plan.path = path;
        plan.ram_model = const_cast<ASM_RAM_MODEL_BASE*>(ram_model);
        break;
    case ASMRAM_ARGS_MODEL:
        plan.ram_model = const_cast<ASM_RAM_MODEL_BASE*>(ram_model);
        break;
    case ASMRAM_ARGS_GROUP_PORT:
        plan.port = port_for_index(plan.row->type, arch_group->get_index());
        break;
    case ASMRAM_ARGS_GROUP:
        break;
    }
    return plan;
}

ASM_ARCH_GROUP* asmram_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                              const CDB_CHIP_DB_ENTRY*, const FIO_PATH* path,
                                              const ASM_RAM_MODEL_BASE* ram_model) {
    const ASMRAM_GROUP_PLAN plan = asmram_plan_arch_group(arch_group, path, ram_model);
    if (plan.row == nullptr || plan.row->make == nullptr)
        return nullptr;
    return plan.row->make(plan);
}

// ---- the setting-group base ----

ASM_RAM_ARCH_GROUP::ASM_RAM_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model)
    : ASM_ARCH_GROUP(arch_group), m_ram_model(ram_model), m_uninitialized_content_pattern(3) {
    ASMRAM_CHECK(m_ram_model != nullptr, "m_ram_model != NULL");
    const HDB_SECTION* section =
        ASM_MODEL::s_cap == nullptr ? nullptr : ASM_MODEL::s_cap->find_section(ACF_SECTION_TYPE_ENUM(12));
    const HDB_ENUM_OPTION* option =
        section == nullptr ? nullptr
                           : HDB_ENUM_OPTION::get_enum_option(section, ACF_VARIABLE_TYPE_ENUM(1064));
    if (option != nullptr)
        m_uninitialized_content_pattern = static_cast<int>(option->get_value());
    m_pattern_rand.seed(
        static_cast<ulong32>(cfg_get_int_value("asm_randomized_checkerboard_pattern_seed", 1)));
}

ASM_RAM_ARCH_GROUP::~ASM_RAM_ARCH_GROUP() {}

bool ASM_RAM_ARCH_GROUP::get_uninitialized_content_bit(bool checkerboard_phase) {
    switch (m_uninitialized_content_pattern) {
    case 288:
        return false;
    case 289:
        return true;
    case 2:
    case 286:
        return checkerboard_phase;
    case 287:
        return !checkerboard_phase;
    case 290:
        return (m_pattern_rand.get_rand() & 1) != 0;
    default:
        ASMRAM_ERROR("Unsupported USE_CHECKERED_PATTERN_AS_UNINITIALIZED_RAM_CONTENT assignment");
    }
}
