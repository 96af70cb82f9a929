// The I/O pin model: construction, queries, atom processing, classification of the generic families,
// fan-out tests, I/O-standard helpers and the text dump.
#include "asmio_internal.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "asmio_export.h"
#include "atomnet/cdb_atom_io_kinds.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_types.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_dirt.h"
#include "bitsbase/asmdb_translator.h"
#include "buildinfo/ver_info.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_pad_info.h"
#include "filecore/fio_output_file.h"
#include "gencore/gen_time.h"
#include "hierbase/hdb_section.h"
#include "msgcore/msg_post.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <ostream>
#include <unordered_set>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asmio_dump_conversion_maps", "asmio_dump_model"};
} // namespace

using namespace asmio_detail;

namespace asmio_detail {

long32 read_phys_impl(ulong32 gid) {
    long32 phys_impl_temp = 0;
    const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    ASMIO_REQUIRE(die != nullptr && die->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &phys_impl_temp),
                  "s_ddb_proxy->get_die_info()->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &phys_impl_temp)");
    return phys_impl_temp;
}

std::string element_requirement_text(int element) {
    static const std::map<int, const char*> names = {
        {599, "DEV_ELEMENT_IO_INPUT_BUFFER"},
        {600, "DEV_ELEMENT_IO_OUTPUT_BUFFER"},
        {602, "DEV_ELEMENT_IO_PAD"},
        {604, "DEV_ELEMENT_DDIO_OUT"},
        {606, "DEV_ELEMENT_MP_DDIO_IN"},
        {607, "DEV_ELEMENT_MP_DDIO_OUT"},
        {627, "DEV_ELEMENT_DQS_DELAY_CHAIN"},
        {628, "DEV_ELEMENT_DQS_ENABLE"},
        {629, "DEV_ELEMENT_DQS_ENABLE_CTRL"},
        {630, "DEV_ELEMENT_DELAY_CHAIN"},
        {631, "DEV_ELEMENT_IO_CLOCK_DIVIDER"},
        {632, "DEV_ELEMENT_INPUT_PHASE_ALIGNMENT"},
        {634, "DEV_ELEMENT_HALF_RATE_INPUT"},
        {635, "DEV_ELEMENT_IO_CONFIG"},
        {636, "DEV_ELEMENT_DQS_CONFIG"},
        {676, "DEV_ELEMENT_PSEUDO_DIFF_OUT"},
        {834, "DEV_ELEMENT_CLK_PHASE_SELECT"},
        {837, "DEV_ELEMENT_DUTY_CYCLE_ADJUSTMENT"},
        {839, "DEV_ELEMENT_READ_FIFO"},
        {1046, "DEV_ELEMENT_READ_FIFO_READ_ENABLE"},
        {1104, "DEV_ELEMENT_READ_FIFO_READ_CLOCK_SELECT"},
        {1111, "DEV_ELEMENT_LFIFO"},
        {1730, "DEV_ELEMENT_IR_FIFO_USERDES"},
    };
    auto it = names.find(element);
    return std::string("elem_type == ") + (it != names.end() ? it->second : std::to_string(element).c_str());
}

#define ASMIO_KIND_TEST(fn, kind)                                                                            \
    bool fn(const CDB_ATOM_NODE* atom) { return cdb_atom_is_io_kind(atom, kind); }
ASMIO_KIND_TEST(is_ddio_out, CDB_ATOM_IO_KIND_DDIO_OUT)
ASMIO_KIND_TEST(is_ddio_oe, CDB_ATOM_IO_KIND_DDIO_OE)
ASMIO_KIND_TEST(is_half_rate_input, CDB_ATOM_IO_KIND_HALF_RATE_INPUT)
ASMIO_KIND_TEST(is_pseudo_diff_out, CDB_ATOM_IO_KIND_PSEUDO_DIFF_OUT)
ASMIO_KIND_TEST(is_input_phase_alignment, CDB_ATOM_IO_KIND_INPUT_PHASE_ALIGNMENT)
ASMIO_KIND_TEST(is_output_phase_alignment, CDB_ATOM_IO_KIND_OUTPUT_PHASE_ALIGNMENT)
ASMIO_KIND_TEST(is_output_alignment, CDB_ATOM_IO_KIND_OUTPUT_ALIGNMENT)
ASMIO_KIND_TEST(is_dqs_delay_chain, CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN)
ASMIO_KIND_TEST(is_dqs_enable, CDB_ATOM_IO_KIND_DQS_ENABLE)
ASMIO_KIND_TEST(is_dqs_enable_ctrl, CDB_ATOM_IO_KIND_DQS_ENABLE_CTRL)
ASMIO_KIND_TEST(is_io_clock_divider, CDB_ATOM_IO_KIND_IO_CLOCK_DIVIDER)
ASMIO_KIND_TEST(is_duty_cycle_adjustment, CDB_ATOM_IO_KIND_DUTY_CYCLE_ADJUSTMENT)
ASMIO_KIND_TEST(is_read_fifo, CDB_ATOM_IO_KIND_READ_FIFO)
ASMIO_KIND_TEST(is_read_fifo_read_enable, CDB_ATOM_IO_KIND_READ_FIFO_READ_ENABLE)
ASMIO_KIND_TEST(is_read_fifo_read_clock_select, CDB_ATOM_IO_KIND_READ_FIFO_READ_CLOCK_SELECT)
ASMIO_KIND_TEST(is_virtual_fifo, CDB_ATOM_IO_KIND_VIRTUAL_FIFO)
ASMIO_KIND_TEST(is_io_config, CDB_ATOM_IO_KIND_IO_CONFIG)
ASMIO_KIND_TEST(is_dqs_config, CDB_ATOM_IO_KIND_DQS_CONFIG)
ASMIO_KIND_TEST(is_clk_phase_select, CDB_ATOM_IO_KIND_CLK_PHASE_SELECT)
ASMIO_KIND_TEST(is_lfifo, CDB_ATOM_IO_KIND_LFIFO)
#undef ASMIO_KIND_TEST

bool is_inside(ulong32 gid, int container) {
    ASMIO_REQUIRE(ASM_MODEL::s_chip_model != nullptr, "s_chip_model != NULL");
    return ASM_MODEL::s_chip_model->get_container_device_gid(gid, static_cast<DEV_ELEMENT_ENUM>(container), -1,
                                                             false) != DEV_ILLEGAL_GLOBAL_ID;
}

} // namespace asmio_detail

namespace {

const char* const kUsageNames[95] = {"",
                                     "PAD",
                                     "OBUF",
                                     "IBUF",
                                     "OUT_FF",
                                     "IN_FF",
                                     "OE_FF",
                                     "DDIO_OE",
                                     "DDIO_OUT",
                                     "DDIO_IN",
                                     "DQS_DELAY_CHAIN",
                                     "T7",
                                     "DQS_ENA",
                                     "T11",
                                     "DQS_ENA_CTRL",
                                     "DDIO_OUT_DQSENA",
                                     "DQS_DDIO_OUT_DQSENA_HI",
                                     "DQS_DDIO_OUT_DQSENA_LO",
                                     "DDIO_OUT_RTENA",
                                     "DDIO_OE_RTENA",
                                     "FF_RTENA",
                                     "OUT_PH_ALN_RTENA",
                                     "IO_CLK_DIV",
                                     "T9_RTENA",
                                     "T10_RTENA",
                                     "DQS_CONFIG",
                                     "",
                                     "OUT_PH_ALN_OE",
                                     "OUT_PH_ALN_OUT",
                                     "DDIO_OUT_HR_OE",
                                     "HALF_RATE_INPUT",
                                     "IN_PH_ALN_LO",
                                     "IN_PH_ALN_HI",
                                     "DDIO_OUT_HR_LO",
                                     "DDIO_OUT_HR_HI",
                                     "DDIO_OUT_LFIFO_HR_LO",
                                     "DDIO_OUT_LFIFO_HR_HI",
                                     "DQS_LFIFO",
                                     "IO_CONFIG",
                                     "PSEUDO_DIFF_OUT",
                                     "READ_FIFO",
                                     "READ_FIFO_READ_ENABLE",
                                     "IR_FIFO_USERDES",
                                     "READ_FIFO_READ_CLOCK_SELECT:",
                                     "IN_RESYNC_LO",
                                     "IN_RESYNC_HI",
                                     "T1",
                                     "T9_OUT",
                                     "T9_OE",
                                     "T10_OUT",
                                     "T10_OE",
                                     "T8A_IN",
                                     "T8B_IN",
                                     "TRF_IN",
                                     "OUTPUT_PHASE_ALIGN_LO",
                                     "OUTPUT_PHASE_ALIGN_HI",
                                     "OUT_ENA_DUTY_CYCLE_ADJ",
                                     "T7A",
                                     "T7B",
                                     "DDIO_OUT_FIFO_CTRL",
                                     "FF_FIFO_CTRL",
                                     "DQS_FF_DQSENA",
                                     "DQS_VFF_DQSENA",
                                     "T11 DISABLE",
                                     "T11 ENABLE",
                                     "OUT_2X_FF",
                                     "OE_2X_FF",
                                     "OCT_2X_FF",
                                     "CLK_PHASE_ADDR_SELECT",
                                     "CLK_PHASE_CK_2X_SELECT",
                                     "CLK_PHASE_DQS_0PHASE_SELECT",
                                     "CLK_PHASE_DQS_2X_SELECT",
                                     "CLK_PHASE_DQS_SELECT",
                                     "CLK_PHASE_DQ_0PHASE_SELECT",
                                     "CLK_PHASE_DQ_2X_SELECT",
                                     "CLK_PHASE_DQ_SELECT",
                                     "CLK_PHASE_IO_CLKDIV0_SELECT",
                                     "CLK_PHASE_PST_0PHASE_SELECT",
                                     "CLK_PHASE_PST_SELECT",
                                     "CLK_PHASE_RSC_0PHASE_SELECT",
                                     "CLK_PHASE_RSC_SELECT",
                                     "CLK_PHASE_SEQ_HR_SEL",
                                     "T1B",
                                     "T9B_OUT",
                                     "T9B_OE",
                                     "T9B_RTENA",
                                     "DDIO_OUT_MRANK",
                                     "FF_MRANK",
                                     "DDIO_OE__MRANK",
                                     "OUT_PH_ALN_MRANK",
                                     "T9_MRANK",
                                     "T9B_MRANK",
                                     "HALF_RATE_MRANK",
                                     "T10_MRANK",
                                     "T11_MRANK"};

const char* const kPinModeNames[7] = {"INPUT",         "OUTPUT",
                                      "TRISTATE_OUTPUT", "OPEN_DRAIN",
                                      "TRISTATE_OPEN_DRAIN", "REG_TRISTATE_OUTPUT",
                                      "REG_TRISTATE_OPEN_DRAIN"};
const char* const kReservedModeTexts[6] = {"as input-tristated",
                                           "as output driving ground",
                                           "as output driving unspecified",
                                           "as input-tristated (with bus-hold)",
                                           "as input-tristated (with weak pull-up)",
                                           "unreserved"};

// Block types of the gid-map cache and of the advanced cache.
bool is_gidmap_block_type(int t) {
    static const std::unordered_set<int> types = {3,   4,   5,   6,   9,   60,  61,  64,  65,  134, 139, 140, 141,
                                                  142, 143, 144, 145, 146, 147, 148, 149, 152, 167, 168, 169, 172,
                                                  173, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190,
                                                  191, 192, 194, 195, 196, 198, 199, 200, 201, 202, 205, 206, 207,
                                                  210};
    return types.count(t) != 0;
}

// Block types whose blocks are the I/O pins of the device: 3, 4, 9 start unused, the rest unbonded.
// The multi-standard and high-speed I/O kinds (139 to 210) share the pins of their base kind.
bool initial_pin_type(int t, ASMIO_MODULAR_IO_PIN_MODEL::IO_PIN_TYPE& type) {
    switch (t) {
    case 3:
    case 4:
    case 9:
        type = ASMIO_MODULAR_IO_PIN_MODEL::UNUSED;
        return true;
    case 5:
    case 6:
    case 60:
    case 61:
    case 64:
    case 65:
    case 134:
        type = ASMIO_MODULAR_IO_PIN_MODEL::UNBONDED;
        return true;
    default:
        if (t >= 139 && t <= 210 && is_gidmap_block_type(t)) {
            type = ASMIO_MODULAR_IO_PIN_MODEL::UNBONDED;
            return true;
        }
        return false;
    }
}

template <typename MAP> void delete_values(MAP& map, const char* null_text) {
    for (auto& entry : map) {
        ASMIO_REQUIRE(entry.second != nullptr, null_text);
        delete entry.second;
    }
    map.clear();
}

// Whether two inputs carry one signal: the same driver (or the same constant) with the same polarity.
bool same_signal(const CDB_ATOM_ITERM* a, const CDB_ATOM_ITERM* b) {
    if (a->is_vcc_or_gnd() || b->is_vcc_or_gnd())
        return a->is_vcc() == b->is_vcc() && a->is_gnd() == b->is_gnd() && a->is_inverted() == b->is_inverted();
    return a->get_source() == b->get_source() && a->is_inverted() == b->is_inverted();
}

bool inversion_fits(bool inverted, ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_INVERSION_STATUS inversion) {
    switch (inversion) {
    case ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_INV_ANY:
        return true;
    case ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_INV_POS:
        return !inverted;
    case ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_INV_NEG:
        return inverted;
    }
    return false;
}

std::string atom_type_debug_name(const CDB_ATOM_NODE* atom) {
    const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(atom->get_atom_type());
    return info != nullptr ? info->name : std::to_string(static_cast<int>(atom->get_atom_type()));
}

} // namespace

const char* asmio_usage_dump_name(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM usage) {
    return usage >= 0 && usage < 95 ? kUsageNames[usage] : "";
}

// ---------------------------------------------------------------------------------------------------------
// Construction

ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_MODULAR_IO_PIN_MODEL(const CDB_CHIP_DB_ENTRY* chip, const DEV_DIE_INFO*,
                                                       const DEV_PAD_INFO* pad_info) {
    // A construction that stops leaves nothing allocated behind.
    try {
        construct(chip, pad_info);
    } catch (...) {
        release_all();
        throw;
    }
}

void ASMIO_MODULAR_IO_PIN_MODEL::construct(const CDB_CHIP_DB_ENTRY* chip, const DEV_PAD_INFO* pad_info) {
    init_pin_modes_from_chip(chip);
    ASM_MODEL::register_modular_io_pin_model(this);
    read_gidmap_block_cache_from_dirt();

    for (auto& entry : m_gidmap_block_cache) {
        ASMIO_REQUIRE(entry.second != nullptr, "gid_map != NULL");
        IO_PIN_TYPE initial = UNBONDED;
        ASMIO_REQUIRE(initial_pin_type(entry.first, initial), "unknown I/O GID MAP");
        PIN_LIST* list = new PIN_LIST;
        for (ulong32 i = 0; i < entry.second->size(); ++i)
            (*list)[i] = initial;
        auto old = m_pin_type_list.find(entry.first);
        if (old != m_pin_type_list.end())
            delete old->second;
        m_pin_type_list[entry.first] = list;
    }

    // The entry of a pad's global id in its pin list.
    auto pin_entry = [this](ulong32 gid) -> IO_PIN_TYPE& {
        ASMDB_ARCH_GROUP_BLOCK_TYPE type = BLOCK_NO_TYPE;
        ulong32 index = look_up_io_block_type_and_index(gid, type);
        auto block_iter = m_pin_type_list.find(type);
        ASMIO_REQUIRE(block_iter != m_pin_type_list.end(), "block_iter != this->m_pin_type_list.end()");
        PIN_LIST* pin_list = block_iter->second;
        ASMIO_REQUIRE(pin_list != nullptr, "pin_list != NULL");
        auto pin_iter = pin_list->find(index);
        ASMIO_REQUIRE(pin_iter != pin_list->end(), "pin_iter != pin_list->end()");
        return pin_iter->second;
    };
    auto pad_gid = [](const DEV_PAD* pad) {
        return pad->is_valid_int_enum(0) ? static_cast<ulong32>(pad->get_int_data(0)) : pad->get_global_id();
    };

    const DEV_PAD_INFO* pads = pad_info != nullptr ? pad_info : (s_ddb_proxy != nullptr ? s_ddb_proxy->get_pad_info() : nullptr);
    const DEV_PKG_INFO* pkg = s_ddb_proxy != nullptr ? s_ddb_proxy->get_pkg_info() : nullptr;
    if (pkg != nullptr && pads != nullptr) {
        for (ulong32 pin = 0; pin < pkg->get_number_of_pins(); ++pin) {
            if (!pkg->is_valid_pin_int_enum(pin, 15))
                continue;
            const DEV_PAD* dev_pad = pads->get_pad(static_cast<ulong32>(pkg->get_pin_int_data(pin, 15)));
            ASMIO_REQUIRE(dev_pad != nullptr, "dev_pad != NULL");
            ASMIO_REQUIRE(!(dev_pad->is_valid_bool_enum(0) && dev_pad->get_bool_data(0)),
                          "!dev_pad->get_bool_data(DEV_PAD_BOOL_IS_BONDED)");
            IO_PIN_TYPE& entry = pin_entry(pad_gid(dev_pad));
            ASMIO_REQUIRE(entry == UNBONDED, "pin_iter->second == UNBONDED");
            entry = VREF;
        }
    }
    if (pads != nullptr) {
        for (ulong32 p = 0; p < pads->get_number_of_pads(); ++p) {
            const DEV_PAD* pad = pads->get_pad(p);
            const bool bonded = pad->is_valid_bool_enum(0) && pad->get_bool_data(0);
            const bool forced = pad->is_valid_int_enum(32) && pad->get_int_data(32) == 1;
            const bool candidate = pad->is_valid_bool_enum(18) && pad->get_bool_data(18);
            if (!bonded && !forced)
                continue;
            IO_PIN_TYPE type = UNUSED;
            if (forced) {
                type = VREF;
                msg_local_debug(ASMIO_TAG, 2, "Force set pin %s as vref type\n", pad->get_string_data(5).c_str());
            } else if (candidate) {
                const ulong32 pin_id =
                    pad->is_valid_int_enum(1) ? static_cast<ulong32>(pad->get_int_data(1)) : DEV_ILLEGAL_PIN_ID;
                ASMIO_REQUIRE(pin_id != DEV_ILLEGAL_PIN_ID, "pin_id != DEV_ILLEGAL_PIN_ID");
                type = chip->get_voltage_at_pin(static_cast<int>(pin_id)) != 1 ? VREF : UNUSED;
            }
            IO_PIN_TYPE& entry = pin_entry(pad_gid(pad));
            ASMIO_REQUIRE(entry == UNBONDED || entry == UNUSED,
                          "(pin_iter->second == UNBONDED) || (pin_iter->second == UNUSED)");
            entry = type;
        }
    }

    switch (static_cast<int>(s_base_family)) {
    case 8:
        if (chip->get_user_family_enum() == 8)
            build_conversion_maps_for_sundra5();
        else if (chip->get_user_family_enum() == 17)
            build_conversion_maps_for_pellix5();
        else
            ASMIO_FAIL("unknown user family for ASMIO_MODULAR_PIN_MODEL");
        m_ddio_out_clock_check = false;
        break;
    case 14:
    case 44:
        break;
    case 31:
    case 32:
        read_rlx_dqs_clock_tree_from_dirt();
        build_conversion_maps_for_rlx();
        break;
    case 42:
        build_conversion_maps_for_zarvid();
        break;
    case 48:
        build_conversion_maps_for_velmor5();
        m_ddio_out_clock_check = false;
        break;
    case 50:
    case 51:
        build_conversion_maps_for_grendal();
        break;
    default:
        ASMIO_FAIL("unknown family for ASMIO_MODULAR_PIN_MODEL");
    }
}

ASMIO_MODULAR_IO_PIN_MODEL::~ASMIO_MODULAR_IO_PIN_MODEL() { release_all(); }

void ASMIO_MODULAR_IO_PIN_MODEL::release_all() {
    for (auto& outer : m_conversion_maps) {
        ASMIO_REQUIRE(outer.second != nullptr, "conv_map_cache != NULL");
        delete_values(*outer.second, "conv_map != NULL");
        delete outer.second;
    }
    m_conversion_maps.clear();
    delete_values(m_gidmap_block_cache, "gid_map != NULL");
    delete_values(m_advanced_gidmap_block_cache, "gid_map != NULL");
    for (auto& entry : m_index_to_atom) {
        ASMIO_REQUIRE(entry.second != nullptr, "index_to_atom != NULL");
        delete_values(*entry.second, "usage_flag != NULL");
        delete entry.second;
    }
    m_index_to_atom.clear();
    delete_values(m_index_to_pad, "pad_cache != NULL");
    delete_values(m_pin_type_list, "pin_list != NULL");
    delete_values(m_dqs_clock_usage, "opa_clk_usage != NULL");
    delete_values(m_dq_clock_usage, "opa_clk_usage != NULL");
    delete_values(m_vl5_leveling_mux_usage, "vl5_leveling_mux_usage != NULL");
}

void ASMIO_MODULAR_IO_PIN_MODEL::init_pin_modes_from_chip(const CDB_CHIP_DB_ENTRY* chip) {
    ASMIO_REQUIRE(asmio_covers_base_family(static_cast<int>(s_base_family)), "Unsupported family");
    m_unbonded_pin_mode = ASM_IO_PIN_MODE_OUTPUT;
    const int mode = static_cast<int>(chip->get_unused_pins_reserved_mode());
    switch (mode) {
    case 0:
    case 3:
    case 4:
        m_unused_pin_mode = ASM_IO_PIN_MODE_INPUT;
        break;
    case 1:
    case 2:
    case 5:
        m_unused_pin_mode = ASM_IO_PIN_MODE_OUTPUT;
        break;
    default:
        ASMIO_FAIL("Unsupported device option");
    }
    m_unused_pins_reserved_mode = static_cast<UNUSED_PINS_RESERVED_MODE>(mode);
}

void ASMIO_MODULAR_IO_PIN_MODEL::read_gidmap_block_cache_from_dirt() {
    ASMIO_REQUIRE(s_dirt != nullptr, "dirt != NULL");
    const ASMDB_DIRT* index_cache = s_dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(23));
    ASMIO_REQUIRE(index_cache != nullptr, "index_cache != NULL");
    std::vector<const ASMDB_DIRT*> children;
    index_cache->get_children(children);
    for (const ASMDB_DIRT* child : children) {
        const int type = child->get_index();
        std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, GID_MAP*>* cache = nullptr;
        if (is_gidmap_block_type(type))
            cache = &m_gidmap_block_cache;
        else if (type >= 52 && type <= 57)
            cache = &m_advanced_gidmap_block_cache;
        else
            continue;
        GID_MAP* map = new GID_MAP;
        for (ulong32 i = 0; i < child->get_num_elements(); ++i)
            (*map)[child->get_element(i)] = i;
        auto old = cache->find(block(type));
        if (old != cache->end())
            delete old->second;
        (*cache)[block(type)] = map;
    }
}

void ASMIO_MODULAR_IO_PIN_MODEL::read_rlx_dqs_clock_tree_from_dirt() {
    ASMIO_REQUIRE(s_dirt != nullptr, "dirt != NULL");
    const ASMDB_DIRT* tree = s_dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(173));
    ASMIO_REQUIRE(tree != nullptr, "index_cache != NULL");
    GID_MAP* map = new GID_MAP;
    std::vector<const ASMDB_DIRT*> children;
    tree->get_children(children);
    for (const ASMDB_DIRT* child : children)
        for (ulong32 i = 0; i < child->get_num_elements(); ++i)
            (*map)[child->get_element(i)] = static_cast<ulong32>(child->get_index());
    auto old = m_advanced_gidmap_block_cache.find(block(138));
    if (old != m_advanced_gidmap_block_cache.end())
        delete old->second;
    m_advanced_gidmap_block_cache[block(138)] = map;
}

void ASMIO_MODULAR_IO_PIN_MODEL::construct_gid_to_pin_index_map(std::map<unsigned int, ulong32>& map,
                                                                ASMDB_ARCH_GROUP_BLOCK_TYPE type) {
    ASMIO_REQUIRE(map.size() == 0, "gid_to_pin_index_map.size() == 0");
    ASMIO_REQUIRE(s_dirt != nullptr, "dirt != NULL");
    const ASMDB_DIRT* index_cache = s_dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(23));
    ASMIO_REQUIRE(index_cache != nullptr, "index_cache != NULL");
    const ASMDB_DIRT* pad_type_cache = nullptr;
    std::vector<const ASMDB_DIRT*> children;
    index_cache->get_children(children);
    for (const ASMDB_DIRT* child : children)
        if (child->get_index() == static_cast<long32>(type))
            pad_type_cache = child;
    ASMIO_REQUIRE(pad_type_cache != nullptr, "pad_type_cache != NULL");
    for (ulong32 i = 0; i < pad_type_cache->get_num_elements(); ++i)
        map[pad_type_cache->get_element(i)] = i;
}

// ---------------------------------------------------------------------------------------------------------
// Queries

bool ASMIO_MODULAR_IO_PIN_MODEL::exists_io_mask(ASMDB_ARCH_GROUP_BLOCK_TYPE type, long32 index) const {
    auto iter = m_index_to_atom.find(type);
    if (iter == m_index_to_atom.end())
        return false;
    ASMIO_REQUIRE(iter->second != nullptr, "map != NULL");
    return iter->second->count(index) != 0;
}

void ASMIO_MODULAR_IO_PIN_MODEL::get_io_mask(ASMDB_ARCH_GROUP_BLOCK_TYPE type, long32 index,
                                             USAGE_MASK& mask) const {
    auto iter = m_index_to_atom.find(type);
    ASMIO_REQUIRE(iter != m_index_to_atom.end(), "iter != this->m_index_to_atom.end()");
    const auto* map = iter->second;
    ASMIO_REQUIRE(map != nullptr, "map != NULL");
    auto map_iter = map->find(index);
    ASMIO_REQUIRE(map_iter != map->end(), "map_iter != map->end()");
    ASMIO_REQUIRE(map_iter->second != nullptr, "found_flag != NULL");
    mask = *map_iter->second;
}

bool ASMIO_MODULAR_IO_PIN_MODEL::exists_io_pad_pointer(ASMDB_ARCH_GROUP_BLOCK_TYPE type, long32 index) const {
    auto iter = m_index_to_pad.find(type);
    if (iter == m_index_to_pad.end())
        return false;
    ASMIO_REQUIRE(iter->second != nullptr, "cache != NULL");
    return iter->second->count(index) != 0;
}

CDB_ATOM_NODE* ASMIO_MODULAR_IO_PIN_MODEL::get_io_pad_pointer(ASMDB_ARCH_GROUP_BLOCK_TYPE type,
                                                              long32 index) const {
    auto iter = m_index_to_pad.find(type);
    ASMIO_REQUIRE(iter != m_index_to_pad.end(), "iter != this->m_index_to_pad.end()");
    const auto* cache = iter->second;
    ASMIO_REQUIRE(cache != nullptr, "cache != NULL");
    auto cache_iter = cache->find(index);
    ASMIO_REQUIRE(cache_iter != cache->end(), "cache_iter != cache->end()");
    return cache_iter->second;
}

ulong32 ASMIO_MODULAR_IO_PIN_MODEL::get_pin_type_list_size(ASMDB_ARCH_GROUP_BLOCK_TYPE type) const {
    ASMIO_REQUIRE(type != BLOCK_NO_TYPE, "Illegal function call");
    auto iter = m_pin_type_list.find(type);
    ASMIO_REQUIRE(iter != m_pin_type_list.end(), "iter != this->m_pin_type_list.end()");
    ASMIO_REQUIRE(iter->second != nullptr, "found_list != NULL");
    return static_cast<ulong32>(iter->second->size());
}

void ASMIO_MODULAR_IO_PIN_MODEL::get_pin_types(ASMDB_ARCH_GROUP_BLOCK_TYPE type,
                                               std::map<ulong32, IO_PIN_TYPE>& pin_types) const {
    ASMIO_REQUIRE(type != BLOCK_NO_TYPE, "Illegal function call");
    auto iter = m_pin_type_list.find(type);
    ASMIO_REQUIRE(iter != m_pin_type_list.end(), "iter != this->m_pin_type_list.end()");
    ASMIO_REQUIRE(iter->second != nullptr, "found_list != NULL");
    if (&pin_types != iter->second)
        pin_types = *iter->second;
}

ulong32 ASMIO_MODULAR_IO_PIN_MODEL::look_up_io_block_type_and_index(unsigned int gid,
                                                                    ASMDB_ARCH_GROUP_BLOCK_TYPE& type) const {
    type = BLOCK_NO_TYPE;
    for (const auto& entry : m_gidmap_block_cache) {
        if (entry.second == nullptr)
            continue;
        auto it = entry.second->find(gid);
        if (it != entry.second->end()) {
            type = entry.first;
            return it->second;
        }
    }
    return ZEN_ALL_ONES;
}

void ASMIO_MODULAR_IO_PIN_MODEL::look_up_io_gid(ASMDB_ARCH_GROUP_BLOCK_TYPE type, long32 index,
                                                unsigned int& gid) const {
    auto iter = m_gidmap_block_cache.find(type);
    if (iter == m_gidmap_block_cache.end() || iter->second == nullptr)
        return;
    for (const auto& entry : *iter->second)
        if (entry.second == static_cast<ulong32>(index)) {
            gid = entry.first;
            return;
        }
}

ulong32 ASMIO_MODULAR_IO_PIN_MODEL::look_up_advanced_io_index(unsigned int gid,
                                                              ASMDB_ARCH_GROUP_BLOCK_TYPE type) const {
    auto iter = m_advanced_gidmap_block_cache.find(type);
    if (iter == m_advanced_gidmap_block_cache.end())
        return ZEN_ALL_ONES;
    const GID_MAP* gid_map = iter->second;
    ASMIO_REQUIRE(gid_map != nullptr, "gid_map != NULL");
    auto it = gid_map->find(gid);
    return it == gid_map->end() ? ZEN_ALL_ONES : it->second;
}

long32 ASMIO_MODULAR_IO_PIN_MODEL::convert_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE from,
                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE to) const {
    auto outer = m_conversion_maps.find(from);
    if (outer == m_conversion_maps.end())
        return -1;
    const CONVERSION_INNER* map_cache = outer->second;
    ASMIO_REQUIRE(map_cache != nullptr, "map_cache != NULL");
    auto inner = map_cache->find(to);
    if (inner == map_cache->end())
        return -1;
    const INDEX_MAP* map = inner->second;
    ASMIO_REQUIRE(map != nullptr, "map != NULL");
    auto it = map->find(index);
    return it == map->end() ? -1 : it->second;
}

bool ASMIO_MODULAR_IO_PIN_MODEL::out_phase_align_uses_dqs_clk(CDB_ATOM_NODE* atom, ulong32 dqs_index) const {
    ASMIO_REQUIRE(atom != nullptr && is_output_phase_alignment(atom),
                  "(atom != NULL) && atom->is_output_phase_alignment()");
    ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE profile;
    create_opa_clock_profile(atom, &profile);
    auto dqs = m_dqs_clock_usage.find(dqs_index);
    auto dq = m_dq_clock_usage.find(dqs_index);
    const bool dqs_match = dqs != m_dqs_clock_usage.end() && opa_clocks_match(dqs->second, &profile);
    const bool dq_match = dq != m_dq_clock_usage.end() && opa_clocks_match(dq->second, &profile);
    ASMIO_REQUIRE(dqs_match || dq_match, "can't find match for OUTPUT_PHASE_ALIGNMENT atom clock usage");
    return dqs_match;
}

// The walk enters every routing element once, however often reconvergent routing reaches it, and keeps
// its own stack, so deep chains need no deep recursion.
void ASMIO_MODULAR_IO_PIN_MODEL::walk_fanout(CDB_RE_NODE* start, CDB_RE_NODE* start_from,
                                             std::vector<CDB_RE_NODE*>& found, std::vector<CDB_RE_NODE*>& ends,
                                             std::vector<const CDB_RE_NODE*>& visited) {
    std::unordered_set<const CDB_RE_NODE*> seen(visited.begin(), visited.end());
    struct STEP {
        CDB_RE_NODE* node;
        CDB_RE_NODE* entered_from;
    };
    std::vector<STEP> stack{{start, start_from}};
    while (!stack.empty()) {
        STEP step = stack.back();
        stack.pop_back();
        CDB_RE_NODE* node = step.node;
        if (node->is_an_atom() || !seen.insert(node).second)
            continue;
        visited.push_back(node);
        CDB_RE_OBJECT* re_oterm = node->get_single_oterm();
        ASMIO_REQUIRE(re_oterm != nullptr, "re_oterm != 0");
        const int re_type = node->get_re_type();
        if (re_type == 47 || re_type == 48 || re_type == 445) {
            found.push_back(step.entered_from);
            continue;
        }
        std::vector<STEP> next;
        for (CDB_RE_OBJECT* fanout_term : re_oterm->get_fanout()) {
            CDB_RE_NODE* fanout = fanout_term != nullptr ? fanout_term->get_my_node() : nullptr;
            ASMIO_REQUIRE(fanout != nullptr, "fanout != 0");
            if (fanout->is_an_atom()) {
                ends.push_back(step.entered_from);
            } else {
                next.push_back({fanout, node});
            }
        }
        for (auto it = next.rbegin(); it != next.rend(); ++it)
            stack.push_back(*it);
    }
}

void ASMIO_MODULAR_IO_PIN_MODEL::search_for_nodes(CDB_RE_NODE* node, CDB_RE_NODE* entered_from,
                                                  std::vector<CDB_RE_NODE*>& found,
                                                  std::vector<CDB_RE_NODE*>& ends) {
    std::vector<const CDB_RE_NODE*> visited;
    walk_fanout(node, entered_from, found, ends, visited);
}

void ASMIO_MODULAR_IO_PIN_MODEL::find_res_from_output(CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port,
                                                      unsigned short port_index, std::vector<CDB_RE_NODE*>& found,
                                                      std::vector<CDB_RE_NODE*>& ends) {
    CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(port, port_index);
    if (oterm == nullptr || !cdb_is_connected(oterm))
        return;
    CDB_RE_OBJECT* re_oterm = oterm->get_equivalent_re_oterm();
    if (re_oterm == nullptr)
        return;
    std::vector<const CDB_RE_NODE*> visited;
    for (CDB_RE_OBJECT* fanout_term : re_oterm->get_fanout()) {
        CDB_RE_NODE* n = fanout_term != nullptr ? fanout_term->get_my_node() : nullptr;
        ASMIO_REQUIRE(n != nullptr, "fanout != 0");
        if (n->is_an_atom() || std::find(visited.begin(), visited.end(), n) != visited.end())
            continue;
        CDB_RE_OBJECT* n_oterm = n->get_single_oterm();
        ASMIO_REQUIRE(n_oterm != nullptr, "re_oterm != 0");
        const int re_type = n->get_re_type();
        if (re_type == 47 || re_type == 48 || re_type == 445) {
            visited.push_back(n);
            found.push_back(nullptr);
            continue;
        }
        // The first level was entered from the atom itself: its records are null; deeper levels name n.
        visited.push_back(n);
        for (CDB_RE_OBJECT* m_term : n_oterm->get_fanout()) {
            CDB_RE_NODE* m = m_term != nullptr ? m_term->get_my_node() : nullptr;
            ASMIO_REQUIRE(m != nullptr, "fanout != 0");
            if (m->is_an_atom()) {
                ends.push_back(nullptr);
            } else {
                walk_fanout(m, n, found, ends, visited);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Atom processing

void ASMIO_MODULAR_IO_PIN_MODEL::mark_pin_used(ASMDB_ARCH_GROUP_BLOCK_TYPE type, long32 index) {
    auto block_iter = m_pin_type_list.find(type);
    ASMIO_REQUIRE(block_iter != m_pin_type_list.end(), "block_iter != this->m_pin_type_list.end()");
    PIN_LIST* pin_list = block_iter->second;
    ASMIO_REQUIRE(pin_list != nullptr, "pin_list != NULL");
    auto elem_iter = pin_list->find(static_cast<ulong32>(index));
    ASMIO_REQUIRE(elem_iter != pin_list->end(), "elem_iter != pin_list->end()");
    const IO_PIN_TYPE pin_type = elem_iter->second;
    ASMIO_REQUIRE(pin_type == UNUSED || pin_type == USED, "(pin_type == UNUSED) || (pin_type == USED)");
    elem_iter->second = USED;
}

void ASMIO_MODULAR_IO_PIN_MODEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    static const int kHsioTypes[] = {134, 143, 145, 149, 191, 192, 144, 146, 202, 210, 190, 187, 186, 198, 199,
                                     200, 201, 152, 196, 207, 182, 183, 179, 178, 165, 169, 172, 173, 55};
    static const int kMiioTypes[] = {141, 147, 142, 184, 188, 194, 205, 180, 168};
    static const int kClknTypes[] = {139, 148, 140, 189, 185, 195, 206, 181, 167};

    auto place = [&](int pin_list, long32 index) {
        mark_pin_used(block(pin_list), index);
        put_atom_in_mask(block(pin_list), index, atom);
    };
    if (s_hio_index != -1) {
        place(5, s_hio_index);
    } else if (s_vio_index != -1) {
        place(6, s_vio_index);
    } else if (s_clk_index != -1) {
        place(60, s_clk_index);
    } else if (s_clka_index != -1) {
        place(61, s_clka_index);
    } else if (s_jtag_pad_index != -1) {
        place(9, s_jtag_pad_index);
    } else if (s_dqs_index != -1) {
        int type = 5;
        long32 io_index = convert_index(s_dqs_index, block(52), block(5));
        if (io_index == -1) {
            type = 6;
            io_index = convert_index(s_dqs_index, block(52), block(6));
        }
        if (io_index == -1) {
            type = 134;
            io_index = convert_index(s_dqs_index, block(52), block(134));
        }
        ASMIO_REQUIRE(io_index != -1, "io_index != -1");
        put_atom_in_mask(block(type), io_index, atom);
    } else if (s_hsio_index != -1) {
        mark_pin_used(block(134), s_hsio_index);
        for (int type : kHsioTypes)
            put_atom_in_mask(block(type), s_hsio_index, atom);
    } else if (s_miio_index != -1) {
        mark_pin_used(block(60), s_miio_index);
        for (int type : kMiioTypes)
            put_atom_in_mask(block(type), s_miio_index, atom);
    } else if (s_clkn_index != -1) {
        mark_pin_used(block(61), s_clkn_index);
        for (int type : kClknTypes)
            put_atom_in_mask(block(type), s_clkn_index, atom);
    } else if (s_gpio_index != -1) {
        place(134, s_gpio_index);
    }

    if (is_output_phase_alignment(atom)) {
        long32 dqs_index = s_dqs_index;
        if (dqs_index == -1) {
            if (s_hio_index != -1)
                dqs_index = convert_index(s_hio_index, block(5), block(52));
            else if (s_vio_index != -1)
                dqs_index = convert_index(s_vio_index, block(6), block(52));
            else if (s_hsio_index != -1)
                dqs_index = convert_index(s_hsio_index, block(134), block(52));
        }
        ASMIO_REQUIRE(dqs_index != -1, "dqs_index != -1");
        process_output_phase_alignment(atom, static_cast<ulong32>(dqs_index));
    }
    check_atom_rules(atom);

    if ((s_gpio_index != -1 || s_dqs_index != -1) && s_base_family == 48) {
        USAGE usage = ASMIO_USAGE_NOT_CLASSIFIED;
        s_modular_io_pin_model->get_io_type(atom, usage);
        ASMIO_REQUIRE(usage != ASMIO_HALF_RATE_INPUT, "Detected unsupported input half rate atom.");
        if (usage == ASMIO_DDIO_OUT_DQSENA || usage == ASMIO_IO_CLK_DIV ||
            (is_ddio_out(atom) && usage == ASMIO_DDIO_OUT_FIFO_CTRL) || (atom->is_ff() && usage == ASMIO_FF_FIFO_CTRL))
            compute_vl5_leveling_mux_usage_cache(atom);
    }
}

// The structural rules of DDIO output, half-rate input and configuration atoms.
void ASMIO_MODULAR_IO_PIN_MODEL::check_atom_rules(CDB_ATOM_NODE* atom) {
    if (is_ddio_out(atom)) {
        if (m_ddio_out_clock_check)
            ASMIO_REQUIRE(!cdb_is_connected(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(7), 0)),
                          "did not expect to see connected DB_CLOCK for DDIO_OUT atom");
        CDB_ATOM_ITERM* clkhi_iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(579), 0);
        CDB_ATOM_ITERM* clklo_iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(580), 0);
        CDB_ATOM_ITERM* muxsel_iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(581), 0);
        if (cdb_is_connected(clkhi_iterm) || cdb_is_connected(clklo_iterm) || cdb_is_connected(muxsel_iterm)) {
            ASMIO_REQUIRE(cdb_is_connected(clkhi_iterm) && cdb_is_connected(clklo_iterm) &&
                              cdb_is_connected(muxsel_iterm),
                          "::cdb_is_connected(clkhi_iterm) && ::cdb_is_connected(clklo_iterm) && "
                          "::cdb_is_connected(muxsel_iterm)");
            ASMIO_REQUIRE(same_signal(clkhi_iterm, clklo_iterm) && same_signal(clkhi_iterm, muxsel_iterm),
                          "(clkhi_sig.is_equal_to(clklo_sig)) && (clkhi_sig.is_equal_to(muxsel_sig))");
        }
        const long32 phys = read_phys_impl(atom->get_location_index());
        if ((phys >= 436 && phys <= 440) || phys == 557) {
            CDB_ATOM_ITERM* spreset_iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(72), 0);
            ASMIO_REQUIRE(!cdb_is_connected(spreset_iterm) ||
                              (spreset_iterm->is_vcc_or_gnd() &&
                               (spreset_iterm->is_gnd() == atom->is_active_high(DB_INPUT_PORT_TYPE(72)))),
                          "!cdb_is_connected(spreset_iterm) || (spreset_iterm->is_vcc_or_gnd() && "
                          "(spreset_iterm->is_gnd() == atom->is_active_high(DB_SRESET)))");
            CDB_ATOM_ITERM* ce_iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(8), 0);
            ASMIO_REQUIRE(!cdb_is_connected(ce_iterm) ||
                              (ce_iterm->is_vcc_or_gnd() &&
                               (ce_iterm->is_vcc() == atom->is_active_high(DB_INPUT_PORT_TYPE(8)))),
                          "!cdb_is_connected(ce_iterm) || (ce_iterm->is_vcc_or_gnd() && "
                          "(ce_iterm->is_vcc() == atom->is_active_high(DB_CLOCK_ENABLE)))");
        }
    }

    if (is_half_rate_input(atom)) {
        bool bypass = false;
        ASMIO_REQUIRE(s_cga_interface != nullptr &&
                          s_cga_interface->get_bool_data(atom, CGA_BOOL_DATA_ENUM(244), &bypass),
                      "Illegal dataout bypass value");
        if (bypass) {
            CDB_ATOM_ITERM* dataout_bypass_iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(564), 0);
            ASMIO_REQUIRE(cdb_is_connected(dataout_bypass_iterm), "cdb_is_connected(dataout_bypass_iterm)");
            CDB_ATOM_OTERM* dqs_config_oterm = dataout_bypass_iterm->get_source();
            ASMIO_REQUIRE(dqs_config_oterm != nullptr, "dqs_config_oterm != NULL");
            ASMIO_REQUIRE(dqs_config_oterm->get_any_usage_as() == DB_OUTPUT_PORT_TYPE(535),
                          "dqs_config_oterm->get_any_usage_as() == DB_ENA_DATAOUT_BYPASS");
            ASMIO_REQUIRE(is_dqs_config(dqs_config_oterm->get_my_node()),
                          "(dqs_config_oterm->get_my_node())->is_dqs_config()");
            CDB_ATOM_ITERM* direct_in_iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(563), 0);
            ASMIO_REQUIRE(cdb_is_connected(direct_in_iterm), "cdb_is_connected(direct_in_iterm)");
            CDB_ATOM_OTERM* io_ibuf_oterm = direct_in_iterm->get_source();
            ASMIO_REQUIRE(io_ibuf_oterm != nullptr, "io_ibuf_oterm != NULL");
            ASMIO_REQUIRE(io_ibuf_oterm->get_any_usage_as() == DB_OUTPUT_PORT_TYPE(114),
                          "io_ibuf_oterm->get_any_usage_as() == DB_BUFFER_OUT");
            ASMIO_REQUIRE(io_ibuf_oterm->get_my_node() != nullptr && io_ibuf_oterm->get_my_node()->is_io_ibuf(),
                          "(io_ibuf_oterm->get_my_node())->is_io_ibuf()");
            ASMIO_REQUIRE(!direct_in_iterm->is_inverted(), "!direct_in_iterm->is_inverted()");
        }
    }

    const int family = static_cast<int>(s_base_family);
    if ((is_io_config(atom) || is_dqs_config(atom)) && family != 8 && family != 48) {
        ASMIO_REQUIRE(family == 31 || family == 32 || family == 50 || family == 51, "Unsupported Family");
        bool enhanced_mode = false;
        ASMIO_REQUIRE(s_cga_interface != nullptr &&
                          s_cga_interface->get_bool_data(atom, CGA_BOOL_DATA_ENUM(433), &enhanced_mode),
                      "Illegal DQS_CONFIG / IO_CONFIG atom found");
        if (family == 51)
            ASMIO_REQUIRE(!enhanced_mode, "!enhanced_mode");
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
            CDB_ATOM_OTERM* scan_chain_output = *it;
            ASMIO_REQUIRE(scan_chain_output != nullptr, "scan_chain_output != NULL");
            const int out_usage = scan_chain_output->get_any_usage_as();
            if (out_usage == 3 || !cdb_is_connected(scan_chain_output))
                continue;
            for (auto f = scan_chain_output->begin_iterm_fanout(); f != scan_chain_output->end_iterm_fanout(); ++f) {
                CDB_ATOM_ITERM* fanout = *f;
                CDB_ATOM_NODE* dest_node = fanout != nullptr ? fanout->get_my_node() : nullptr;
                ASMIO_REQUIRE(dest_node != nullptr, "dest_node != NULL");
                if (fanout->is_inverted()) {
                    const long32 dest_phys = read_phys_impl(dest_node->get_location_index());
                    const std::string text = "found illegal scan chain inversion on path: " +
                                             std::to_string(out_usage) + " --> " +
                                             std::to_string(static_cast<int>(fanout->get_any_usage_as())) + " (" +
                                             atom_type_debug_name(dest_node) + ", " +
                                             std::to_string(static_cast<int>(dest_node->get_location_element())) +
                                             ", " + std::to_string(dest_phys) + ")";
                    msg_local_debug(ASMIO_TAG, 2, "%s\n", text.c_str());
                    ASMIO_FAIL(text.c_str());
                }
                ASMIO_REQUIRE(asm_is_direct_connection(atom, fanout), "asm_is_direct_connection(atom, fanout)");
            }
            if (is_dqs_config(atom)) {
                static const int kLimited[] = {531, 536, 537, 538, 557, 559};
                if (std::find(std::begin(kLimited), std::end(kLimited), out_usage) != std::end(kLimited))
                    ASMIO_REQUIRE(scan_chain_output->get_number_of_fanout() < 2,
                                  "scan_chain_output->has_fanout_less_than(2)");
            }
        }
    }
}

void ASMIO_MODULAR_IO_PIN_MODEL::put_atom_in_mask(ASMDB_ARCH_GROUP_BLOCK_TYPE type, long32 index,
                                                  CDB_ATOM_NODE* atom) {
    ASMIO_REQUIRE(type != BLOCK_NO_TYPE, "Illegal function call");
    const long32 phys = read_phys_impl(atom->get_location_index());
    USAGE usage = ASMIO_USAGE_NOT_CLASSIFIED;
    get_io_type(atom, usage);
    if (usage == ASMIO_USAGE_NOT_CLASSIFIED) {
        const std::string text = "IO atom type " + atom_type_debug_name(atom) + " , dev type " +
                                 std::to_string(static_cast<int>(atom->get_location_element())) + " , phys impl " +
                                 std::to_string(phys) + " not yet supported";
        ASMIO_FAIL(text.c_str());
    }
    auto*& short_vec = m_index_to_atom[type];
    if (short_vec == nullptr)
        short_vec = new std::map<long32, USAGE_MASK*>;
    ASMIO_REQUIRE(short_vec != nullptr, "short_vec != NULL");
    USAGE_MASK*& io_flag = (*short_vec)[index];
    if (io_flag == nullptr)
        io_flag = new USAGE_MASK;
    ASMIO_REQUIRE(io_flag != nullptr, "io_flag != NULL");
    io_flag->set(usage);
    if (usage == ASMIO_PAD) {
        auto*& pad_vec = m_index_to_pad[type];
        if (pad_vec == nullptr)
            pad_vec = new std::map<long32, CDB_ATOM_NODE*>;
        ASMIO_REQUIRE(pad_vec != nullptr, "pad_vec != NULL");
        ASMIO_REQUIRE(pad_vec->find(index) == pad_vec->end(), "pad_iter == pad_vec->end()");
        (*pad_vec)[index] = atom;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Output-phase-alignment clock profiles

void ASMIO_MODULAR_IO_PIN_MODEL::process_output_phase_alignment(CDB_ATOM_NODE* atom, ulong32 dqs_index) {
    ASMIO_REQUIRE(atom != nullptr && is_output_phase_alignment(atom),
                  "(atom != NULL) && atom->is_output_phase_alignment()");
    auto fresh_owner = std::make_unique<ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE>();
    ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* fresh = fresh_owner.get();
    create_opa_clock_profile(atom, fresh);

    auto dqs_iter = m_dqs_clock_usage.find(dqs_index);
    auto dq_iter = m_dq_clock_usage.find(dqs_index);
    ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* dqs = nullptr;
    ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* dq = nullptr;
    if (dqs_iter != m_dqs_clock_usage.end()) {
        dqs = dqs_iter->second;
        ASMIO_REQUIRE(dqs != nullptr, "dqs_usage != NULL");
    }
    if (dq_iter != m_dq_clock_usage.end()) {
        dq = dq_iter->second;
        ASMIO_REQUIRE(dq != nullptr, "dq_usage != NULL");
    }
    const bool m1 = opa_clocks_match(dqs, fresh);
    const bool m2 = opa_clocks_match(dq, fresh);
    const bool m3 = opa_clocks_match(dqs, dq);

    const bool dqs_case = (dq != nullptr && dq->locked && !m2) || (fresh->locked && fresh->locked_to_dqs_clock);
    const bool dq_case = (dqs != nullptr && dqs->locked && !m1) || (fresh->locked && !fresh->locked_to_dqs_clock);
    // The fresh profile goes to one side (`mine`, matching it when `mine_matches`); a side that does not
    // match moves to its partner's place, or merges with the partner there.
    auto take_side = [&](OPA_MAP& mine_map, OPA_MAP& other_map, ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* mine,
                         ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* other, bool mine_matches,
                         const char* unlocked_text) {
        if (mine == nullptr) {
            mine_map[dqs_index] = fresh_owner.release();
        } else if (mine_matches) {
            update_opa_clock_profile(mine, fresh);
        } else {
            ASMIO_REQUIRE(!mine->locked, unlocked_text);
            if (other != nullptr) {
                ASMIO_REQUIRE(m3, "dqs_usage_matches_dq_usage");
                update_opa_clock_profile(other, mine);
                delete mine;
            } else {
                other_map[dqs_index] = mine;
            }
            mine_map[dqs_index] = fresh_owner.release();
        }
    };
    if (dqs_case) {
        take_side(m_dqs_clock_usage, m_dq_clock_usage, dqs, dq, m1, "!dqs_usage->locked");
    } else if (dq_case) {
        take_side(m_dq_clock_usage, m_dqs_clock_usage, dq, dqs, m2, "!dq_usage->locked");
    } else if (m1) {
        update_opa_clock_profile(dqs, fresh);
    } else if (m2) {
        update_opa_clock_profile(dq, fresh);
    } else {
        ASMIO_REQUIRE(!fresh->locked, "!clk_usage->locked");
        ASMIO_REQUIRE(dqs == nullptr || dq == nullptr, "(dqs_usage == NULL) || (dq_usage == NULL)");
        if (dq != nullptr)
            m_dqs_clock_usage[dqs_index] = fresh_owner.release();
        else
            m_dq_clock_usage[dqs_index] = fresh_owner.release();
    }
}

void ASMIO_MODULAR_IO_PIN_MODEL::create_opa_clock_profile(CDB_ATOM_NODE* atom,
                                                          ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* usage) const {
    const bool is_oct_path = atom->get_location_element() == 638;
    bool using_dqs_pad = false;
    ASMIO_REQUIRE(s_cga_interface != nullptr, "s_cga_interface != NULL");
    if (CDB_ATOM_NODE* pad_atom = get_pad_atom_for_output_phase_alignment(atom)) {
        ASMIO_REQUIRE(pad_atom->is_io_pad(), "pad_atom->is_io_pad()");
        ASMIO_REQUIRE(s_cga_interface->get_bool_data(pad_atom, CGA_BOOL_DATA_ENUM(103), &using_dqs_pad),
                      "s_cga_interface->get_bool_data(pad_atom, CGA_BOOL_IS_DQS, &using_dqs_pad)");
    }
    bool use_primary_clock = true, use_phasectrlin = false, use_delayed_clock = false, use_phasectrl_clock = false;
    ulong32 phase_setting = 0, phase_setting_for_delayed_clock = 2;
    ZTL_ENUM_TYPE<ASM_IO_PIN_MODE_TYPE> invert_phase;
    ASMIO_REQUIRE(s_cga_interface->get_bool_data(atom, CGA_BOOL_DATA_ENUM(238), &use_primary_clock),
                  "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_PRIMARY_CLOCK, &use_primary_clock)");
    ASMIO_REQUIRE(s_cga_interface->get_bool_data(atom, CGA_BOOL_DATA_ENUM(234), &use_phasectrlin),
                  "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_PHASECTRLIN, &use_phasectrlin)");
    ASMIO_REQUIRE(s_cga_interface->get_bool_data(atom, CGA_BOOL_DATA_ENUM(236), &use_delayed_clock),
                  "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_DELAYED_CLOCK, &use_delayed_clock)");
    ASMIO_REQUIRE(s_cga_interface->get_bool_data(atom, CGA_BOOL_DATA_ENUM(237), &use_phasectrl_clock),
                  "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_PHASECTRL_CLOCK, &use_phasectrl_clock)");
    ASMIO_REQUIRE(s_cga_interface->get_uint_data(atom, CGA_UINT_DATA_ENUM(141), &phase_setting),
                  "s_cga_interface->get_uint_data(atom, CGA_UINT_PHASE_SETTING, &phase_setting)");
    ASMIO_REQUIRE(s_cga_interface->get_uint_data(atom, CGA_UINT_DATA_ENUM(142), &phase_setting_for_delayed_clock),
                  "s_cga_interface->get_uint_data(atom, CGA_UINT_PHASE_SETTING_FOR_DELAYED_CLOCK, "
                  "&phase_setting_for_delayed_clock)");
    ASMIO_REQUIRE(s_cga_interface->get_enum_data(atom, CGA_ENUM_DATA_ENUM(90), &invert_phase),
                  "s_cga_interface->get_enum_data(atom, CGA_ENUM_INVERT_PHASE, &invert_phase)");
    usage->use_primary_clock = use_primary_clock;
    usage->use_phasectrlin = use_phasectrlin;
    usage->use_delayed_clock = use_delayed_clock;
    usage->use_phasectrl_clock = use_phasectrl_clock;
    usage->phase_setting = phase_setting;
    usage->phase_setting_for_delayed_clock = phase_setting_for_delayed_clock;
    usage->invert_phase = invert_phase.get_int_value();
    usage->locked = false;
    usage->locked_to_dqs_clock = false;

    ASMIO_REQUIRE(!(is_oct_path && !use_phasectrl_clock),
                  "must set USE_PHASECTRL_CLOCK=TRUE on OUTPUT_PHASE_ALIGNMENT on OCT path");

    bool found_dqs_config = false;
    bool dqs_config_indicates_dqs_clk = false;
    // A connected input must come from a DQS configuration, through its DQS or DQ output of one kind;
    // every such input agrees with the first on DQS or DQ.
    auto check_config_source = [&](CDB_ATOM_ITERM* iterm, int dqs_type, int dq_type, const char* kind_text,
                                   const char* agree_text) {
        if (!cdb_is_connected(iterm) || iterm->is_vcc_or_gnd())
            return;
        CDB_ATOM_OTERM* source_term = iterm->get_source();
        CDB_ATOM_NODE* source = source_term != nullptr ? source_term->get_my_node() : nullptr;
        ASMIO_REQUIRE(is_dqs_config(source), "source->is_dqs_config()");
        const int source_type = source_term->get_any_usage_as();
        ASMIO_REQUIRE(source_type == dqs_type || source_type == dq_type, kind_text);
        if (!found_dqs_config) {
            found_dqs_config = true;
            dqs_config_indicates_dqs_clk = source_type == dqs_type;
        } else {
            ASMIO_REQUIRE(dqs_config_indicates_dqs_clk ? source_type == dqs_type : source_type == dq_type,
                          agree_text);
        }
    };
    for (unsigned short i = 0; i < 4; ++i)
        check_config_source(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(557), i), 539, 540,
                            "(source_type == DB_DQS_OUTPUT_PHASE_SETTING) || (source_type == DB_DQ_OUTPUT_PHASE_SETTING)",
                            "dqs_config_indicates_dqs_clk ? (source_type == DB_DQS_OUTPUT_PHASE_SETTING) : "
                            "(source_type == DB_DQ_OUTPUT_PHASE_SETTING)");
    if (use_phasectrlin)
        ASMIO_REQUIRE(found_dqs_config, "found_dqs_config");
    check_config_source(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(572), 0), 560, 561,
                        "(source_type == DB_DQS_OUTPUT_PHASE_INVERT) || (source_type == DB_DQ_OUTPUT_PHASE_INVERT)",
                        "dqs_config_indicates_dqs_clk ? (source_type == DB_DQS_OUTPUT_PHASE_INVERT) : "
                        "(source_type == DB_DQ_OUTPUT_PHASE_INVERT)");
    if (usage->invert_phase == 4)
        ASMIO_REQUIRE(found_dqs_config, "found_dqs_config");
    if (found_dqs_config) {
        if (!usage->locked) {
            usage->locked = true;
            usage->locked_to_dqs_clock = dqs_config_indicates_dqs_clk;
        } else {
            ASMIO_REQUIRE(usage->locked_to_dqs_clock == dqs_config_indicates_dqs_clk,
                          "usage->locked_to_dqs_clock == dqs_config_indicates_dqs_clk");
        }
    }

    const bool p = use_primary_clock, c = use_phasectrl_clock, d = use_delayed_clock;
    if ((!d && (p || using_dqs_pad || !c || is_oct_path)) || (d && (using_dqs_pad || !c || is_oct_path))) {
        if (!usage->locked) {
            usage->locked = true;
            usage->locked_to_dqs_clock = true;
        } else {
            ASMIO_REQUIRE(usage->locked_to_dqs_clock, "usage->locked_to_dqs_clock");
        }
    }
    if (!p) {
        if (!usage->locked) {
            usage->locked = true;
            usage->locked_to_dqs_clock = false;
        } else {
            ASMIO_REQUIRE(!usage->locked_to_dqs_clock, "!usage->locked_to_dqs_clock");
        }
    }
}

CDB_ATOM_NODE* ASMIO_MODULAR_IO_PIN_MODEL::get_pad_atom_for_output_phase_alignment(CDB_ATOM_NODE* opa) const {
    ASMIO_REQUIRE(opa != nullptr && is_output_phase_alignment(opa),
                  "(opa != NULL) && (opa->is_output_phase_alignment())");
    CDB_ATOM_NODE* current = opa;
    CDB_ATOM_NODE* obuf = nullptr;
    std::unordered_set<const CDB_ATOM_NODE*> seen{current};
    while (current != nullptr && obuf == nullptr) {
        CDB_ATOM_OTERM* oterm = current->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(3), 0);
        CDB_ATOM_NODE* next = nullptr;
        if (oterm != nullptr) {
            for (auto f = oterm->begin_iterm_fanout(); f != oterm->end_iterm_fanout(); ++f) {
                CDB_ATOM_NODE* fanout = *f != nullptr ? (*f)->get_my_node() : nullptr;
                ASMIO_REQUIRE(fanout != nullptr, "fanout != NULL");
                if (fanout->is_io_obuf()) {
                    obuf = fanout;
                    break;
                }
                if (fanout->is_delay_chain() && next == nullptr && seen.insert(fanout).second)
                    next = fanout;
            }
        }
        current = next;
    }
    if (obuf == nullptr)
        return nullptr;
    CDB_ATOM_OTERM* buffer_out = obuf->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(114), 0);
    if (buffer_out == nullptr || buffer_out->get_first_fanout() == nullptr)
        return nullptr;
    CDB_ATOM_NODE* fanout = buffer_out->get_first_fanout()->get_my_node();
    ASMIO_REQUIRE(fanout != nullptr, "fanout != NULL");
    return fanout->is_io_pad() ? fanout : nullptr;
}

bool ASMIO_MODULAR_IO_PIN_MODEL::opa_clocks_match(const ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* usage1,
                                                  const ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* usage2) const {
    if (usage1 == nullptr || usage2 == nullptr)
        return false;
    if (usage1->use_primary_clock != usage2->use_primary_clock ||
        usage1->use_delayed_clock != usage2->use_delayed_clock)
        return false;
    if (usage1->use_delayed_clock &&
        usage1->phase_setting_for_delayed_clock != usage2->phase_setting_for_delayed_clock)
        return false;
    const bool either_unlocked = !usage1->locked || !usage2->locked;
    if (!usage1->use_phasectrl_clock || !usage2->use_phasectrl_clock)
        return either_unlocked || usage1->locked_to_dqs_clock == usage2->locked_to_dqs_clock;
    if (usage1->use_phasectrlin != usage2->use_phasectrlin || usage1->invert_phase != usage2->invert_phase)
        return false;
    if (usage1->use_phasectrlin)
        ASMIO_REQUIRE(usage1->locked && usage2->locked, "usage1->locked && usage2->locked");
    else if (usage1->phase_setting != usage2->phase_setting)
        return false;
    if (usage1->invert_phase == 4)
        ASMIO_REQUIRE(usage1->locked && usage2->locked, "usage1->locked && usage2->locked");
    return either_unlocked || usage1->locked_to_dqs_clock == usage2->locked_to_dqs_clock;
}

void ASMIO_MODULAR_IO_PIN_MODEL::update_opa_clock_profile(ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* cached,
                                                          const ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* fresh) {
    ASMIO_REQUIRE(cached != nullptr && fresh != nullptr, "(cached_usage != NULL) && (new_usage != NULL)");
    if (!cached->use_phasectrl_clock && fresh->use_phasectrl_clock) {
        cached->use_phasectrl_clock = true;
        cached->invert_phase = fresh->invert_phase;
        cached->phase_setting = fresh->phase_setting;
        cached->use_phasectrlin = fresh->use_phasectrlin;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Leveling-mux cache (base family 48)

void ASMIO_MODULAR_IO_PIN_MODEL::compute_vl5_leveling_mux_usage_cache(CDB_ATOM_NODE* atom) {
    if (s_dqs_index != -1) {
        ASMIO_VL5_LEVELING_MUX_USAGE*& record = m_vl5_leveling_mux_usage[static_cast<ulong32>(s_dqs_index)];
        if (record == nullptr)
            record = new ASMIO_VL5_LEVELING_MUX_USAGE;
        ASMIO_REQUIRE(record != nullptr, "usage != NULL");

        USAGE usage = ASMIO_USAGE_NOT_CLASSIFIED;
        get_io_type(atom, usage);
        int port = -1;
        if (is_ddio_out(atom) && usage == ASMIO_DDIO_OUT_FIFO_CTRL)
            port = 579;
        if (atom->is_ff() && usage == ASMIO_FF_FIFO_CTRL)
            port = 7;
        if (port != -1) {
            CDB_ATOM_ITERM* clock = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(port), 0);
            if (clock == nullptr || !cdb_is_connected(clock) || clock->is_vcc_or_gnd()) {
                record->m_hr_rsc_clock_on_dqs_bus = true;
            } else {
                const bool hr = asmcc_check_for_specific_re_on_input_path(
                    atom, DB_INPUT_PORT_TYPE(port), 0, CDB_RE_TYPE(779), "HR_RSC_CLK", 0, true, nullptr);
                const bool bus = asmcc_check_for_specific_re_on_input_path(atom, DB_INPUT_PORT_TYPE(port), 0,
                                                                           CDB_RE_TYPE(779), "DQS_BUS", 0, true,
                                                                           nullptr);
                ASMIO_REQUIRE(hr != bus, "hr_rsc_clk ^ dqsbus");
                if (bus)
                    record->m_hr_rsc_clock_on_dqs_bus = true;
                if (hr) {
                    std::vector<CDB_RE_NODE*> res;
                    if (!asmcc_find_core_res_to_input(atom, DB_INPUT_PORT_TYPE(port), 0, res))
                        record->m_hr_rsc_clock_from_core = false;
                }
            }
        }

        usage = ASMIO_USAGE_NOT_CLASSIFIED;
        get_io_type(atom, usage);
        if (usage == ASMIO_DDIO_OUT_DQSENA || usage == ASMIO_IO_CLK_DIV) {
            const int local_port = usage == ASMIO_DDIO_OUT_DQSENA ? 579 : 7;
            const bool relevant =
                usage == ASMIO_DDIO_OUT_DQSENA
                    ? asmcc_check_for_specific_re_on_input_path(atom, DB_INPUT_PORT_TYPE(579), 0, CDB_RE_TYPE(775),
                                                                "IOEHR_RSC_CLKK", 0, true, nullptr)
                    : is_io_clock_divider(atom);
            if (relevant) {
                ASMIO_REQUIRE(atom->implements(DB_INPUT_PORT_TYPE(local_port)), "atom->implements(local_port)");
                CDB_ATOM_ITERM* input = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(local_port), 0);
                if (input != nullptr && cdb_is_connected(input)) {
                    bool inv = input->is_inverted();
                    if (input->is_vcc_or_gnd())
                        inv = input->is_vcc() != atom->is_active_high(DB_INPUT_PORT_TYPE(local_port));
                    if (usage == ASMIO_DDIO_OUT_DQSENA)
                        record->m_ddio_dqsena_clock_inverted = inv;
                    else
                        record->m_clock_divider_clock_inverted = inv;
                }
            }
        }
    }
    if (s_gpio_index != -1 && is_half_rate_input(atom))
        ASMIO_FAIL("Half rate input atom not supported");
}

void ASMIO_MODULAR_IO_PIN_MODEL::get_vl5_leveling_mux_usage(long32 dqs_index, ASMIO_VL5_LEVELING_MUX_USAGE*& usage) {
    usage = nullptr;
    ASMIO_REQUIRE(dqs_index != -1, "dqs_index != -1");
    auto it = m_vl5_leveling_mux_usage.find(static_cast<ulong32>(dqs_index));
    if (it != m_vl5_leveling_mux_usage.end())
        usage = it->second;
}

// ---------------------------------------------------------------------------------------------------------
// Text dump

void ASMIO_MODULAR_IO_PIN_MODEL::process_end_of_phase(ASMDB_SETTING_STREAMS&) {
    if (!cfg_is_on("asmio_dump_model", false))
        return;
    ASMIO_REQUIRE(s_chip != nullptr && s_chip->get_chip() != nullptr, "hdb_chip != NULL");
    // The design name becomes a file name inside the project folder: a name that could leave it (a
    // separator, "." or "..") is refused by the path.
    const std::string base = s_chip->get_chip()->get_name() + "_asmio_model";
    ASMIO_REQUIRE(fio_is_safe_file_name(base), "the design name is not a plain file name");
    FIO_PATH path = s_project_path;
    path.base(base);
    path.extension("txt");
    FIO_OUTPUT_FILE file(path.fullpath());
    print(file.stream(), 0);
    if (!file.commit())
        fio_post_cannot_write(path.fullpath(), file.reason());
}

void ASMIO_MODULAR_IO_PIN_MODEL::print(std::ostream& out, int level) const {
    const bool dump_maps = cfg_is_on("asmio_dump_conversion_maps", false);
    const DEV_BASIC_INFO* basic_info = s_ddb_proxy != nullptr ? s_ddb_proxy->get_basic_info() : nullptr;
    ASMIO_REQUIRE(basic_info != nullptr, "basic_info != NULL");
    const DEV_PAD_INFO* pad_info = s_ddb_proxy->get_pad_info();
    ASMIO_REQUIRE(pad_info != nullptr, "pad_info != NULL");
    ASMIO_REQUIRE(s_chip != nullptr && s_chip->get_chip() != nullptr, "hdb_chip != NULL");
    const std::string i0(static_cast<std::size_t>(std::max(level, 0)), '\t');
    const std::string i1 = i0 + "\t";
    const std::string i2 = i1 + "\t";

    out << i0 << "-- Assembler IO modeling debug information\n";
    out << i0 << "-- Device: " << basic_info->get_string_data(3) << "\n";
    out << i0 << "-- Design Name: " << s_chip->get_chip()->get_name() << "\n";
    out << i0 << "-- Generated on: " << gen_get_current_date_and_time() << "\n";
    out << i0 << "-- " << ver_get_full_version(true) << "\n\n\n";

    ASMIO_REQUIRE(m_unused_pins_reserved_mode >= 0 && m_unused_pins_reserved_mode <= 5, "unknown reserved pins mode");
    ASMIO_REQUIRE(m_unused_pin_mode >= 0 && m_unused_pin_mode <= 6 && m_unbonded_pin_mode >= 0 &&
                      m_unbonded_pin_mode <= 6,
                  "unknown pin mode type");
    out << i0 << "Unused pins reserved mode: " << kReservedModeTexts[m_unused_pins_reserved_mode] << "\n";
    out << i0 << "Unused pin mode: " << kPinModeNames[m_unused_pin_mode] << "\n";
    out << i0 << "Unbonded pin mode: " << kPinModeNames[m_unbonded_pin_mode] << "\n";
    out << "\n\n";

    out << i0 << "listing I/Os...\n\n";
    for (const auto& entry : m_gidmap_block_cache) {
        ASMIO_REQUIRE(entry.second != nullptr, "gid_map != NULL");
        out << i0 << "Block Type: " << asmdb_get_debug_string(entry.first) << "\n\n";
        for (const auto& gid_index : *entry.second) {
            const DEV_PAD* pad = pad_info->get_pad_by_global_id(gid_index.first);
            ASMIO_REQUIRE(pad != nullptr, "pad != NULL");
            const long32 index = static_cast<long32>(gid_index.second);
            out << i1 << "Pad " << pad->get_id() << ", Index " << index;
            if (exists_io_mask(entry.first, index)) {
                USAGE_MASK mask;
                get_io_mask(entry.first, index, mask);
                out << ", Usage={ ";
                for (int v = 0; v < 95; ++v)
                    if (mask.test(usage_of(v)))
                        out << kUsageNames[v] << " ";
                out << "}";
            }
            if (exists_io_pad_pointer(entry.first, index)) {
                CDB_ATOM_NODE* pad_atom = get_io_pad_pointer(entry.first, index);
                if (pad_atom != nullptr && !pad_atom->get_string_hpath().empty())
                    out << " -- " << pad_atom->get_string_hpath();
            }
            out << "\n";
        }
        out << "\n";
    }

    if (!m_dqs_clock_usage.empty() || !m_dq_clock_usage.empty()) {
        out << "\n\n";
        out << i0 << "listing OUTPUT_PHASE_ALIGNMENT clock usage...\n";
        out << i0
            << "USE_PRIMARY_CLOCK USE_PHASECTRL_CLOCK USE_PHASECTRLIN LOCKED LOCKED_TO_DQS_CLOCK"
               " USE_DELAYED_CLOCK PHASE_SETTING PHASE_SETTING_FOR_DELAYED_CLOCK INVERT_PHASE\n"
               "\n\n\n";
        auto block_cache_iter = m_advanced_gidmap_block_cache.find(block(52));
        ASMIO_REQUIRE(block_cache_iter != m_advanced_gidmap_block_cache.end(),
                      "block_cache_iter != this->m_advanced_gidmap_block_cache.end()");
        ASMIO_REQUIRE(block_cache_iter->second != nullptr, "gid_map != NULL");
        auto line = [&](ulong32 i, const ASMIO_OUTPUT_PHASE_ALIGNMENT_CLOCK_USAGE* u, const char* which) {
            out << i1 << i << which << u->use_primary_clock << "\t" << u->use_phasectrl_clock << "\t"
                << u->use_phasectrlin << "\t" << u->locked << "\t" << u->locked_to_dqs_clock << "\t"
                << u->use_delayed_clock << "\t" << u->phase_setting << "\t" << u->phase_setting_for_delayed_clock
                << "\t" << u->invert_phase << "\n";
        };
        for (ulong32 i = 0; i < block_cache_iter->second->size(); ++i) {
            auto dqs = m_dqs_clock_usage.find(i);
            if (dqs != m_dqs_clock_usage.end()) {
                ASMIO_REQUIRE(dqs->second != nullptr, "dqs_usage != NULL");
                line(i, dqs->second, ": DQS_CLK\t");
            }
            auto dq = m_dq_clock_usage.find(i);
            if (dq != m_dq_clock_usage.end()) {
                ASMIO_REQUIRE(dq->second != nullptr, "dq_usage != NULL");
                line(i, dq->second, ": DQ_CLK\t");
            }
        }
    }

    if (dump_maps) {
        out << "\n\n";
        out << i0 << "listing I/O conversion maps...\n\n\n\n";
        for (const auto& outer : m_conversion_maps) {
            ASMIO_REQUIRE(outer.second != nullptr, "conv_map_cache != NULL");
            for (const auto& inner : *outer.second) {
                ASMIO_REQUIRE(inner.second != nullptr, "conv_map != NULL");
                out << i1 << "converting from " << asmdb_get_debug_string(outer.first) << " to "
                    << asmdb_get_debug_string(inner.first) << "\n\n";
                for (const auto& entry : *inner.second)
                    out << i2 << entry.first << "\t" << entry.second << "\n";
                out << "\n";
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Classification

void ASMIO_MODULAR_IO_PIN_MODEL::get_io_type(CDB_ATOM_NODE* atom, ASMIO_IO_USAGE_ENUM& usage) {
    const ulong32 gid = atom->get_location_index();
    const DEV_ELEMENT_ENUM elem = atom->get_location_element();
    const long32 phys = read_phys_impl(gid);
    switch (static_cast<int>(s_base_family)) {
    case 48:
        get_io_type_for_velmorv(atom, usage);
        break;
    case 8:
        get_io_type_for_sundrav(atom, usage);
        break;
    default:
        get_io_type_generic(atom, usage, elem, phys);
        break;
    }
}

void ASMIO_MODULAR_IO_PIN_MODEL::get_io_type_generic(CDB_ATOM_NODE* atom, ASMIO_IO_USAGE_ENUM& usage,
                                                     DEV_ELEMENT_ENUM elem, long32 phys) {
    auto req_elem = [&](int e) { ASMIO_REQUIRE(elem == e, element_requirement_text(e).c_str()); };
    auto req_phys = [&]() { ASMIO_REQUIRE(phys == 1, "phys_impl == DEV_PHYS_IMPL_DEFAULT"); };
    // Kinds that need one element and the default implementation.
    auto simple = [&](int e, int result) {
        req_elem(e);
        req_phys();
        usage = usage_of(result);
    };

    if (atom->is_ff()) {
        auto req_mode = [&](int mode, const char* text) { ASMIO_REQUIRE(atom->get_mode() == mode, text); };
        switch (static_cast<int>(elem)) {
        case 607:
            req_mode(395, "atom->get_mode() == DEV_PHYS_IMPL_IO_OUT_FF");
            req_phys();
            usage = ASMIO_OUT_FF;
            break;
        case 608:
            req_mode(396, "atom->get_mode() == DEV_PHYS_IMPL_IO_OE_FF");
            req_phys();
            usage = ASMIO_OE_FF;
            break;
        case 596:
            if (phys == 394) {
                req_mode(394, "atom->get_mode() == DEV_PHYS_IMPL_IO_IN_FF");
                usage = ASMIO_IN_FF;
            } else if (phys == 551) {
                classify_resync_register(atom, usage);
            }
            break;
        case 606:
            req_mode(394, "atom->get_mode() == DEV_PHYS_IMPL_IO_IN_FF");
            req_phys();
            usage = ASMIO_IN_FF;
            break;
        case 638:
            req_mode(397, "atom->get_mode() == DEV_PHYS_IMPL_IO_OCT_FF");
            req_phys();
            usage = ASMIO_DQS_FF_RTENA;
            break;
        default:
            break;
        }
        return;
    }

    if (is_ddio_oe(atom)) {
        req_phys();
        if (elem == 608)
            usage = ASMIO_DDIO_OE;
        else if (elem == 638)
            usage = ASMIO_DQS_DDIO_OE_RTENA;
    } else if (is_ddio_out(atom)) {
        if (elem == 607) {
            req_phys();
            usage = ASMIO_DDIO_OUT;
            return;
        }
        static const std::map<long32, USAGE> by_phys = {{436, ASMIO_DDIO_OUT_HR_LO},
                                                        {437, ASMIO_DDIO_OUT_HR_HI},
                                                        {438, ASMIO_DDIO_OUT_HR_OE},
                                                        {439, ASMIO_DQS_DDIO_OUT_RTENA},
                                                        {440, ASMIO_DDIO_OUT_DQSENA}};
        auto it = by_phys.find(phys);
        if (it != by_phys.end()) {
            req_elem(604);
            usage = it->second;
        }
    } else if (atom->is_ddio_in()) {
        simple(606, ASMIO_DDIO_IN);
    } else if (atom->is_io_ibuf()) {
        simple(599, ASMIO_IBUF);
    } else if (atom->is_io_obuf()) {
        simple(600, ASMIO_OBUF);
    } else if (atom->is_io_pad()) {
        simple(602, ASMIO_PAD);
    } else if (is_half_rate_input(atom)) {
        simple(634, ASMIO_HALF_RATE_INPUT);
    } else if (is_io_config(atom)) {
        simple(635, ASMIO_IO_CONFIG);
    } else if (is_dqs_config(atom)) {
        simple(636, ASMIO_DQS_CONFIG);
    } else if (is_pseudo_diff_out(atom)) {
        simple(676, ASMIO_PSEUDO_DIFF_OUT);
    } else if (is_input_phase_alignment(atom)) {
        req_elem(632);
        if (phys == 443)
            usage = ASMIO_INPUT_PHASE_ALIGN_LO;
        else if (phys == 444)
            usage = ASMIO_INPUT_PHASE_ALIGN_HI;
    } else if (is_output_phase_alignment(atom)) {
        req_phys();
        if (elem == 608)
            usage = ASMIO_OUTPUT_PHASE_ALIGN_OE;
        else if (elem == 638)
            usage = ASMIO_DQS_OUTPUT_PHASE_ALIGN_RTENA;
        else if (elem == 607)
            usage = ASMIO_OUTPUT_PHASE_ALIGN_OUT;
    } else if (is_dqs_delay_chain(atom)) {
        simple(627, ASMIO_DQS_DELAY_CHAIN);
    } else if (is_dqs_enable(atom)) {
        simple(628, ASMIO_DQS_ENABLE);
    } else if (is_dqs_enable_ctrl(atom)) {
        simple(629, ASMIO_DQS_ENABLE_CTRL);
    } else if (is_io_clock_divider(atom)) {
        simple(631, ASMIO_IO_CLK_DIV);
    } else if (is_clk_phase_select(atom)) {
        simple(834, ASMIO_CLK_PHASE_SELECT);
    } else if (atom->is_delay_chain()) {
        req_elem(630);
        static const std::map<long32, USAGE> by_phys = {
            {445, ASMIO_T1_DELAY},           {446, ASMIO_T7_DELAY},           {449, ASMIO_T9_DELAY_OUT},
            {450, ASMIO_T9_DELAY_OE},        {451, ASMIO_DQS_T9_DELAY_RTENA}, {453, ASMIO_T10_DELAY_OUT},
            {454, ASMIO_T10_DELAY_OE},       {455, ASMIO_DQS_T10_DELAY_RTENA}, {456, ASMIO_DQS_T11_DELAY_CHAIN}};
        auto it = by_phys.find(phys);
        if (it != by_phys.end())
            usage = it->second;
    }
}

// A register that resynchronises one half of a DDIO input lying in a cell of its own.
void ASMIO_MODULAR_IO_PIN_MODEL::classify_resync_register(CDB_ATOM_NODE* atom, ASMIO_IO_USAGE_ENUM& usage) {
    CDB_ATOM_OTERM* reg_out = atom->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(10), 0);
    if (!asm_is_connected(reg_out))
        return;
    CDB_RE_OBJECT* re_oterm = reg_out->get_equivalent_re_oterm();
    ASMIO_REQUIRE(re_oterm != nullptr, "re_oterm != NULL");
    ASMIO_REQUIRE(re_oterm->has_fanout_exactly(1), "re_oterm->has_fanout_exactly(1)");
    CDB_RE_NODE* datain = re_oterm->get_fanout().front()->get_my_node();
    ASMIO_REQUIRE(datain != nullptr && datain->get_re_type() == 228, "re_type == CDB_RE_IO_DATAIN_ENUM");
    const ulong32 gid2 = datain->get_global_id();
    ASMIO_REQUIRE(gid2 != DEV_ILLEGAL_GLOBAL_ID, "gid2 != DEV_ILLEGAL_GLOBAL_ID");
    DEV_LOCATION location;
    s_ddb_proxy->get_die_info()->get_location(gid2, location);
    const long32 index = location.get_location(DEV_LOCATION_SUB_LOC);
    ASMIO_REQUIRE(index == 1 || index == 0, "(index == 1) || (index == 0)");
    usage = index == 1 ? ASMIO_IN_RESYNC_LO : ASMIO_IN_RESYNC_HI;

    CDB_ATOM_ITERM* data_in = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(19), 0);
    CDB_RE_OBJECT* dst_re_iterm = data_in != nullptr ? data_in->get_equivalent_re_iterm() : nullptr;
    CDB_RE_OBJECT* source_oterm = dst_re_iterm != nullptr ? dst_re_iterm->get_source() : nullptr;
    CDB_RE_NODE* source = source_oterm != nullptr ? source_oterm->get_my_node() : nullptr;
    ASMIO_REQUIRE(source != nullptr && source->get_re_type() == 1555, "re_type == CDB_RE_GRENDAL_DDIO_IN_ENUM");
    CDB_ATOM_NODE* ddio_atom = source->get_atom();
    ASMIO_REQUIRE(ddio_atom != nullptr && ddio_atom->is_ddio_in(), "ddio_atom->is_ddio_in()");
    CDB_ATOM_OTERM* half = ddio_atom->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(index == 0 ? 510 : 509), 0);
    CDB_RE_OBJECT* half_re = half != nullptr ? half->get_equivalent_re_oterm() : nullptr;
    ASMIO_REQUIRE(half_re != nullptr, "re_oterm != NULL");
    ASMIO_REQUIRE(half_re->has_fanout_exactly(1), "re_oterm->has_fanout_exactly(1)");
    ASMIO_REQUIRE(half_re->get_fanout().front() == dst_re_iterm, "re_iterm == dst_re_iterm");
}

std::string ASMIO_MODULAR_IO_PIN_MODEL::get_ic_design_string_in_blc_auto(unsigned int gid) const {
    const DEV_DIE_INFO* die_info = s_ddb_proxy != nullptr ? s_ddb_proxy->get_die_info() : nullptr;
    ASMIO_REQUIRE(die_info != nullptr, "die_info != NULL");
    ASMIO_REQUIRE(die_info->get_krn_die_info() != nullptr, "dkrn_die_info != NULL");
    // The die keeps the name of each sub-block as string datum 1 of its gid.
    return die_info->get_string_data(gid, 1);
}

std::string ASMIO_MODULAR_IO_PIN_MODEL::get_ic_design_string(unsigned int gid) const {
    std::string name = get_ic_design_string_in_blc_auto(gid);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

ASMDB_ARCH_GROUP_BLOCK_TYPE ASMIO_MODULAR_IO_PIN_MODEL::get_bcm_block_type_for_io(long32 index,
                                                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE type) const {
    std::vector<int> candidates;
    if (type == 269)
        candidates = {470, 468, 271, 273, 269, 275};
    else if (type == 279)
        candidates = {472, 474, 476};
    else
        ASMIO_FAIL("Unsuported block");
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
    for (int candidate : candidates) {
        if (convert_index(index, block(134), block(candidate)) >= 0) {
            ASMIO_REQUIRE(block_type == BLOCK_NO_TYPE, "block_type == BLOCK_NO_TYPE");
            block_type = block(candidate);
        }
    }
    return block_type;
}

// ---------------------------------------------------------------------------------------------------------
// Fan-out tests

// The destination test of a usage; `classified` selects the rules of is_single_or_2_fanout.
bool ASMIO_MODULAR_IO_PIN_MODEL::fanout_destination_matches(CDB_ATOM_NODE* dest, ASMIO_IO_USAGE_ENUM usage,
                                                            bool classified) const {
    const long32 phys = read_phys_impl(dest->get_location_index());
    const int elem = dest->get_location_element();
    USAGE dest_usage = ASMIO_USAGE_NOT_CLASSIFIED;
    if (classified)
        s_modular_io_pin_model->get_io_type(dest, dest_usage);
    const bool same = dest_usage == usage;
    switch (static_cast<int>(usage)) {
    case 1:
        return dest->is_io_pad();
    case 2:
        return dest->is_io_obuf();
    case 3:
        return dest->is_io_ibuf();
    case 9:
        return dest->is_ddio_in();
    case 10:
        return is_dqs_delay_chain(dest);
    case 12:
        return is_dqs_enable(dest);
    case 14:
        return is_dqs_enable_ctrl(dest);
    case 22:
        return is_io_clock_divider(dest);
    case 25:
        return is_dqs_config(dest);
    case 30:
        return is_half_rate_input(dest);
    case 38:
        return is_io_config(dest);
    default:
        break;
    }
    if (classified) {
        switch (static_cast<int>(usage)) {
        case 4: case 5: case 6: case 20: case 67: case 87:
            return dest->is_ff() && same;
        case 7: case 19: case 88:
            return is_ddio_oe(dest) && same;
        case 8: case 15: case 18: case 29: case 33: case 34:
            return is_ddio_out(dest) && same;
        case 11: case 23: case 24: case 46: case 47: case 48: case 49: case 50: case 90: case 93:
            return dest->is_delay_chain() && same;
        case 21: case 89:
            return is_output_alignment(dest) && same;
        case 27: case 28:
            return is_output_phase_alignment(dest) && same;
        case 31: case 32:
            return is_input_phase_alignment(dest) && same;
        case 63: case 64:
            return dest->is_delay_chain() && phys == 456;
        default:
            ASMIO_FAIL("unknown asmio usage");
        }
    }
    static const std::map<int, int> ff_elem = {{4, 607}, {5, 606}, {6, 608}, {20, 638}};
    static const std::map<int, int> oe_elem = {{7, 608}, {19, 638}};
    static const std::map<int, int> out_phys = {{15, 440}, {18, 439}, {29, 438}, {33, 436}, {34, 437}};
    static const std::map<int, int> chain_phys = {{11, 446}, {13, 456}, {23, 451}, {24, 455}, {46, 445},
                                                  {47, 449}, {48, 450}, {49, 453}, {50, 454}};
    static const std::map<int, int> opa_elem = {{21, 638}, {27, 608}, {28, 607}};
    const int u = usage;
    if (ff_elem.count(u))
        return dest->is_ff() && elem == ff_elem.at(u);
    if (oe_elem.count(u))
        return is_ddio_oe(dest) && elem == oe_elem.at(u);
    if (u == 8)
        return is_ddio_out(dest) && elem == 607;
    if (out_phys.count(u))
        return is_ddio_out(dest) && phys == out_phys.at(u);
    if (chain_phys.count(u))
        return dest->is_delay_chain() && phys == chain_phys.at(u);
    if (opa_elem.count(u))
        return is_output_phase_alignment(dest) && elem == opa_elem.at(u);
    if (u == 31 || u == 32)
        return is_input_phase_alignment(dest) && phys == (u == 31 ? 443 : 444);
    ASMIO_FAIL("unknown asmio usage");
}

bool ASMIO_MODULAR_IO_PIN_MODEL::is_single_direct_connect(CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE out_port,
                                                          unsigned short out_index, ASMIO_IO_USAGE_ENUM usage,
                                                          DB_INPUT_PORT_TYPE in_port, unsigned short in_index,
                                                          ASMIO_INVERSION_STATUS inversion) const {
    if (atom == nullptr || !atom->implements(out_port))
        return false;
    CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(out_port, out_index);
    if (oterm == nullptr || oterm->get_number_of_fanout() != 1)
        return false;
    CDB_ATOM_ITERM* iterm = oterm->get_first_fanout();
    ASMIO_REQUIRE(iterm != nullptr, "iterm != NULL");
    if (iterm->get_any_usage_as() != in_port || iterm->get_literal_index() != in_index ||
        !asm_is_direct_connection(atom, iterm))
        return false;
    if (!inversion_fits(iterm->is_inverted(), inversion))
        return false;
    CDB_ATOM_NODE* dest_atom = iterm->get_my_node();
    ASMIO_REQUIRE(dest_atom != nullptr, "dest_atom != NULL");
    return fanout_destination_matches(dest_atom, usage, false);
}

bool ASMIO_MODULAR_IO_PIN_MODEL::is_single_or_2_fanout(CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE out_port,
                                                       unsigned short out_index, ASMIO_IO_USAGE_ENUM usage,
                                                       DB_INPUT_PORT_TYPE in_port, unsigned short in_index,
                                                       ASMIO_INVERSION_STATUS inversion) const {
    if (atom == nullptr || !atom->implements(out_port))
        return false;
    CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(out_port, out_index);
    if (oterm == nullptr)
        return false;
    const unsigned fanouts = oterm->get_number_of_fanout();
    const bool two_allowed = usage == ASMIO_DQS_T11_DISABLE_N_DELAY_CHAIN || usage == ASMIO_DQS_T11_ENABLE_DELAY_CHAIN;
    if (!(fanouts == 1 || (two_allowed && fanouts == 2)))
        return false;
    ASMIO_REQUIRE(oterm->get_first_fanout() != nullptr, "iterm != NULL");
    bool answer = false;
    bool clean = true;
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it) {
        CDB_ATOM_ITERM* iterm = *it;
        if (iterm->get_any_usage_as() != in_port || iterm->get_literal_index() != in_index ||
            !asm_two_atoms_connected_via_blc(atom, iterm) || !inversion_fits(iterm->is_inverted(), inversion))
            continue;
        CDB_ATOM_NODE* dest_atom = iterm->get_my_node();
        ASMIO_REQUIRE(dest_atom != nullptr, "dest_atom != NULL");
        ASMIO_REQUIRE(usage >= 1 && usage <= 93, "unknown asmio usage");
        if (fanout_destination_matches(dest_atom, usage, true)) {
            if (clean)
                answer = true;
        } else {
            answer = false;
            clean = false;
        }
    }
    return answer;
}

// ---------------------------------------------------------------------------------------------------------
// I/O-standard helpers

namespace {

struct INB_ROW {
    int inb_class;
    bool pci, lvds, sstl;
    bool family_48, family_8;
};

// The input-buffer row of a standard for one family; false when the family has none. The Sundra V parts
// also list 1.8 V (8, single-ended as 7 and 9), RSDS and LVPECL (59, 61, received by the LVDS buffer as 56
// to 58).
bool input_buffer_row(int standard, int family, INB_ROW& row) {
    auto in = [&](std::initializer_list<int> list) {
        return std::find(list.begin(), list.end(), standard) != list.end();
    };
    auto range = [&](int a, int b) { return standard >= a && standard <= b; };
    const bool f48 = family == 48, f8 = family == 8;
    if (standard < 4 || standard > 83)
        return false;
    if (in({4, 6, 10})) {
        row = {0, false, false, false, true, true};
    } else if (in({5, 7, 8, 9})) {
        row = {0, false, false, false, false, true};
    } else if (in({11, 12, 13})) {
        row = {1, false, false, false, true, true};
    } else if (range(14, 19)) {
        row = {0, true, false, false, false, true};
    } else if (in({26, 27})) {
        row = {2, false, false, false, true, true};
    } else if (range(28, 34) || in({37, 38, 41, 42, 44, 45, 46, 50, 52, 81, 83})) {
        row = {2, false, false, true, true, true};
    } else if (standard == 35) {
        row = {2, false, false, true, true, false};
    } else if (in({47, 49, 55, 67, 68, 69}) || range(62, 65) || range(71, 79)) {
        row = {3, false, true, true, true, true};
    } else if (in({56, 57, 58, 59, 61})) {
        row = {3, false, true, true, false, true};
    } else if (standard == 80) {
        row = {3, false, true, true, true, false};
    } else {
        return false;
    }
    return (f48 && row.family_48) || (f8 && row.family_8);
}

INB_ROW family_row(DEV_IO_STANDARD_ENUM standard, int family) {
    INB_ROW row{};
    ASMIO_REQUIRE(input_buffer_row(standard, family, row), "Unknown I/O Standard");
    return row;
}

void require_inb_family() {
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    ASMIO_REQUIRE(family == 48 || family == 8, "unknown family get_input_buffer_cff_sttings");
}

} // namespace

void ASMIO_MODULAR_IO_PIN_MODEL::get_input_buffer_cff_sttings(DEV_IO_STANDARD_ENUM standard,
                                                              ASM_IOCSR_INB_STD_ENUM& inb_standard, bool& pci_switch,
                                                              bool& lvds_option, bool& sstl_option) const {
    require_inb_family();
    if (s_base_family == 48)
        get_input_buffer_cff_sttings_for_velmor5(standard, inb_standard, pci_switch, lvds_option, sstl_option);
    else
        get_input_buffer_cff_sttings_for_sundra5(standard, inb_standard, pci_switch, lvds_option, sstl_option);
}

void ASMIO_MODULAR_IO_PIN_MODEL::get_input_buffer_cff_sttings_for_velmor5(DEV_IO_STANDARD_ENUM standard,
                                                                          ASM_IOCSR_INB_STD_ENUM& inb_standard,
                                                                          bool& pci_switch, bool& lvds_option,
                                                                          bool& sstl_option) const {
    const INB_ROW row = family_row(standard, 48);
    inb_standard = static_cast<ASM_IOCSR_INB_STD_ENUM>(row.inb_class);
    pci_switch = row.pci;
    lvds_option = row.lvds;
    sstl_option = row.sstl;
}

void ASMIO_MODULAR_IO_PIN_MODEL::get_input_buffer_cff_sttings_for_sundra5(DEV_IO_STANDARD_ENUM standard,
                                                                          ASM_IOCSR_INB_STD_ENUM& inb_standard,
                                                                          bool& pci_switch, bool& lvds_option,
                                                                          bool& sstl_option) const {
    const INB_ROW row = family_row(standard, 8);
    inb_standard = static_cast<ASM_IOCSR_INB_STD_ENUM>(row.inb_class);
    pci_switch = row.pci;
    lvds_option = row.lvds;
    sstl_option = row.sstl;
}

bool ASMIO_MODULAR_IO_PIN_MODEL::get_PCI_switch_control_setting(DEV_IO_STANDARD_ENUM standard) const {
    require_inb_family();
    return family_row(standard, s_base_family).pci;
}

bool ASMIO_MODULAR_IO_PIN_MODEL::get_LVDS_SSTL_input_option_setting(DEV_IO_STANDARD_ENUM standard,
                                                                    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    require_inb_family();
    const INB_ROW row = family_row(standard, s_base_family);
    if (block_type == 134)
        return row.sstl;
    if (block_type == 182)
        return row.lvds;
    return false;
}

ASM_IOCSR_INB_STD_ENUM ASMIO_MODULAR_IO_PIN_MODEL::get_io_input_buffer_control_setting(
    DEV_IO_STANDARD_ENUM standard) const {
    require_inb_family();
    return static_cast<ASM_IOCSR_INB_STD_ENUM>(family_row(standard, s_base_family).inb_class);
}

bool ASMIO_MODULAR_IO_PIN_MODEL::check_for_xstl_standard(DEV_IO_STANDARD_ENUM& standard) const {
    const int s = standard;
    return (s >= 26 && s <= 29) || s == 37 || s == 38 || s == 41 || s == 42 || s == 44 || s == 45 ||
           (s >= 62 && s <= 65) || s == 67 || s == 68 || (s >= 71 && s <= 74);
}

bool ASMIO_MODULAR_IO_PIN_MODEL::check_for_diff_xstl_standard(DEV_IO_STANDARD_ENUM& standard) const {
    const int s = standard;
    return (s >= 62 && s <= 65) || s == 67 || s == 68 || (s >= 71 && s <= 80);
}

void ASMIO_MODULAR_IO_PIN_MODEL::get_lvttl_io_standard(DEV_IO_STANDARD_ENUM& standard) {
    static const std::map<int, int> lvttl = {{26, 10}, {27, 10}, {71, 10}, {72, 10}, {28, 11}, {29, 11},
                                             {41, 11}, {42, 11}, {64, 11}, {65, 11}, {73, 11}, {74, 11},
                                             {37, 12}, {38, 12}, {62, 12}, {63, 12}, {44, 13}, {45, 13},
                                             {67, 13}, {68, 13}};
    auto it = lvttl.find(standard);
    ASMIO_REQUIRE(it != lvttl.end(), "UNKNOWN XSTL IOST FOR BOUNDARY SCAN");
    standard = static_cast<DEV_IO_STANDARD_ENUM>(it->second);
}

void ASMIO_MODULAR_IO_PIN_MODEL::get_correct_io_standard(CDB_ATOM_NODE* pad_atom, DEV_IO_STANDARD_ENUM& standard) {
    ASMIO_REQUIRE(pad_atom != nullptr && pad_atom->is_io_pad(), "io_pad->is_io_pad()");
    CDB_ATOM_OTERM* oterm = pad_atom->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(116), 0);
    if (!cdb_is_connected(oterm))
        return;
    CDB_ATOM_NODE* io_ibuf = oterm->get_first_fanout()->get_my_node();
    ASMIO_REQUIRE(io_ibuf != nullptr && io_ibuf->is_io_ibuf(), "io_ibuf->is_io_ibuf()");
    CDB_ATOM_ITERM* complement = io_ibuf->get_input_term_by_type(DB_INPUT_PORT_TYPE(11), 0);
    if (complement != nullptr && cdb_is_connected(complement))
        return;
    static const std::map<int, int> single_ended = {{62, 37}, {63, 38}, {64, 41}, {65, 42},
                                                    {67, 44}, {68, 45}, {71, 26}, {72, 27},
                                                    {73, 28}, {74, 29}, {75, 30}, {76, 31}};
    auto it = single_ended.find(standard);
    ASMIO_REQUIRE(it != single_ended.end(), "UNKNOWN DIFFERENTIAL IOST WITH SINGLE ENDED INPUT BUFFER");
    standard = static_cast<DEV_IO_STANDARD_ENUM>(it->second);
}

// ---------------------------------------------------------------------------------------------------------
// Conversion maps: shared steps

ASMIO_MODULAR_IO_PIN_MODEL::CONVERSION_INNER*
ASMIO_MODULAR_IO_PIN_MODEL::create_conversion_outer(ASMDB_ARCH_GROUP_BLOCK_TYPE from) {
    CONVERSION_INNER*& inner = m_conversion_maps[from];
    if (inner == nullptr)
        inner = new CONVERSION_INNER;
    return inner;
}

ASMIO_MODULAR_IO_PIN_MODEL::INDEX_MAP*
ASMIO_MODULAR_IO_PIN_MODEL::create_conversion_map(ASMDB_ARCH_GROUP_BLOCK_TYPE from, ASMDB_ARCH_GROUP_BLOCK_TYPE to) {
    INDEX_MAP*& map = (*create_conversion_outer(from))[to];
    if (map == nullptr)
        map = new INDEX_MAP;
    return map;
}

const ASMIO_MODULAR_IO_PIN_MODEL::GID_MAP&
ASMIO_MODULAR_IO_PIN_MODEL::gid_cache_entry(ASMDB_ARCH_GROUP_BLOCK_TYPE type, const char* null_text, int line) const {
    auto gidmap_cache_iter = m_gidmap_block_cache.find(type);
    if (gidmap_cache_iter == m_gidmap_block_cache.end())
        MSG_INTERNAL_ERROR::report("gidmap_cache_iter != this->m_gidmap_block_cache.end()", ASMIO_TAG, __FILE__, line);
    if (gidmap_cache_iter->second == nullptr)
        MSG_INTERNAL_ERROR::report(null_text, ASMIO_TAG, __FILE__, line);
    return *gidmap_cache_iter->second;
}

const ASMIO_MODULAR_IO_PIN_MODEL::GID_MAP&
ASMIO_MODULAR_IO_PIN_MODEL::advanced_cache_entry(ASMDB_ARCH_GROUP_BLOCK_TYPE type, const char* null_text,
                                                 int line) const {
    auto gidmap_cache_iter = m_advanced_gidmap_block_cache.find(type);
    if (gidmap_cache_iter == m_advanced_gidmap_block_cache.end())
        MSG_INTERNAL_ERROR::report("gidmap_cache_iter != this->m_advanced_gidmap_block_cache.end()", ASMIO_TAG,
                                   __FILE__, line);
    if (gidmap_cache_iter->second == nullptr)
        MSG_INTERNAL_ERROR::report(null_text, ASMIO_TAG, __FILE__, line);
    return *gidmap_cache_iter->second;
}

long32 ASMIO_MODULAR_IO_PIN_MODEL::convert_index(std::string relation, ulong32 index) {
    ASMIO_REQUIRE(s_die != nullptr, "s_die != NULL");
    const long32 result = s_die->convert_index(static_cast<long32>(index), &relation);
    ASMIO_REQUIRE(result != -1, "index != -1");
    return result;
}

void ASMIO_MODULAR_IO_PIN_MODEL::add_conversion_index(std::string relation, ulong32 index, INDEX_MAP* map) {
    ASMIO_REQUIRE(s_die != nullptr, "s_die != NULL");
    const long32 result = s_die->convert_index(static_cast<long32>(index), &relation);
    ASMIO_REQUIRE(result != -1, "gpio_index != static_cast<DWORD>(-1)");
    (*map)[static_cast<long32>(index)] = result;
}

// The model dump of the builders that read the database's relations, under asmio_dump_model.
void ASMIO_MODULAR_IO_PIN_MODEL::write_builder_dump() const {
    if (!cfg_is_on("asmio_dump_model", false))
        return;
    FIO_PATH path = s_project_path;
    path.base("asmio_model");
    path.extension("txt", "");
    FIO_OUTPUT_FILE file(path.fullpath());
    print(file.stream(), 0);
    if (!file.commit())
        fio_post_cannot_write(path.fullpath(), file.reason());
}

// ---------------------------------------------------------------------------------------------------------
// Conversion maps of the families whose relations come from the pads

namespace {

bool pad_bool(const DEV_PAD* pad, int id) { return pad->is_valid_bool_enum(id) && pad->get_bool_data(id); }

const DEV_PAD_INFO* builder_pad_info() {
    const DEV_PAD_INFO* pad_info = ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_pad_info() : nullptr;
    ASMIO_REQUIRE(pad_info != nullptr, "pad_info != NULL");
    return pad_info;
}

// The global id of the DQS pad that a pad names by an integer item (rules b and c).
ulong32 referenced_dqs_gid(const DEV_PAD_INFO* pad_info, const DEV_PAD* dev_pad, int item, const char* item_text) {
    ASMIO_REQUIRE(dev_pad->is_valid_int_enum(item), item_text);
    const DEV_PAD* dqs_pad = pad_info->get_pad(static_cast<ulong32>(dev_pad->get_int_data(item)));
    ASMIO_REQUIRE(dqs_pad != nullptr, "dqs_pad != NULL");
    ASMIO_REQUIRE(pad_bool(dqs_pad, 24), "dqs_pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_DQS_PAD) && "
                                         "dqs_pad->get_bool_data(DEV_PAD_BOOL_IS_DQS_PAD)");
    ASMIO_REQUIRE(dqs_pad->is_valid_int_enum(0), "dqs_pad->is_valid_int_enum(DEV_PAD_INT_ELEMENT_GLOBAL_ID)");
    return static_cast<ulong32>(dqs_pad->get_int_data(0));
}

// The DQS pad that serves an I/O pad (rules a to d); all ones when none does. `unused_rule` tells a pin of
// an unused DQS block; `unused_needs_side` asks for a VIO-side item besides it.
ulong32 serving_dqs_gid(const DEV_PAD_INFO* pad_info, const DEV_PAD* dev_pad, ulong32 io_gid, bool allow_unused,
                        bool unused_needs_side, bool& unused_rule) {
    unused_rule = false;
    if (pad_bool(dev_pad, 24))
        return io_gid;
    if (pad_bool(dev_pad, 26))
        return referenced_dqs_gid(pad_info, dev_pad, 13, "dev_pad->is_valid_int_enum(DEV_PAD_INT_DQS_COMPLEMENT_PAD_ID)");
    if (pad_bool(dev_pad, 34))
        return referenced_dqs_gid(pad_info, dev_pad, 20,
                                  "dev_pad->is_valid_int_enum(DEV_PAD_INT_CORRESPONDING_X4_DQS_PAD_ID)");
    if (allow_unused && pad_bool(dev_pad, 13) && (!unused_needs_side || pad_bool(dev_pad, 1) || pad_bool(dev_pad, 2))) {
        unused_rule = true;
        return io_gid;
    }
    return DEV_ILLEGAL_GLOBAL_ID;
}

// An I/O and the DQS pad that serves it lie in one dynamic termination group.
void check_oct_group(const DEV_PAD_INFO* pad_info, const DEV_PAD* dev_pad, ulong32 dqs_gid) {
    const DEV_PAD* dqs_pad = pad_info->get_pad_by_global_id(dqs_gid);
    ASMIO_REQUIRE(dev_pad->is_valid_int_enum(15), "dev_pad->is_valid_int_enum(DEV_PAD_INT_DYNAMIC_OCT_GROUP)");
    ASMIO_REQUIRE(dqs_pad != nullptr && dqs_pad->is_valid_int_enum(15),
                  "dqs_pad->is_valid_int_enum(DEV_PAD_INT_DYNAMIC_OCT_GROUP)");
    ASMIO_REQUIRE(dqs_pad->get_int_data(15) == dev_pad->get_int_data(15), "dqs_oct_group == local_oct_group");
}

// The position of a pin in its DQS group; false for a pin of none.
bool dq_position(const DEV_PAD* dev_pad, long32& position) {
    if (pad_bool(dev_pad, 24)) {
        position = 0;
    } else if (pad_bool(dev_pad, 26)) {
        position = 1;
    } else if (pad_bool(dev_pad, 34)) {
        ASMIO_REQUIRE(dev_pad->is_valid_string_enum(6),
                      "dev_pad->is_valid_string_enum(DEV_PAD_STRING_IC_AUXILIARY_FUNCTION_NAME)");
        const std::string& aux_name = dev_pad->get_string_data(6);
        const std::size_t DQ_STR_LEN = 8;
        ASMIO_REQUIRE(aux_name.size() >= DQ_STR_LEN, "aux_name.size() >= DQ_STR_LEN");
        ASMIO_REQUIRE(aux_name.substr(0, DQ_STR_LEN).find("DQ") != std::string::npos,
                      "strstr(dq_str.c_str(), \"DQ\") != NULL");
        const char eighth = aux_name[DQ_STR_LEN - 1];
        position = 2 + (eighth >= '0' && eighth <= '9' ? eighth - '0' : 0);
    } else {
        return false;
    }
    return true;
}

// Dynamic termination group -> the DQS block of that group.
std::map<long32, long32> dqs_oct_groups(const DEV_PAD_INFO* pad_info, const std::map<ulong32, ulong32>& dqs_gid_map) {
    std::map<long32, long32> dqs_oct_map;
    for (const auto& entry : dqs_gid_map) {
        const DEV_PAD* dev_pad = pad_info->get_pad_by_global_id(entry.first);
        ASMIO_REQUIRE(dev_pad != nullptr, "dev_pad != NULL");
        if (!dev_pad->is_valid_int_enum(15))
            continue;
        ASMIO_REQUIRE(dqs_oct_map.find(dev_pad->get_int_data(15)) == dqs_oct_map.end(), "oct_map_iter == dqs_oct_map.end()");
        dqs_oct_map[dev_pad->get_int_data(15)] = static_cast<long32>(entry.second);
    }
    return dqs_oct_map;
}

} // namespace

// The bank map (unless Zarvid) and the two side maps of the DQS blocks; gives the side counts.
void ASMIO_MODULAR_IO_PIN_MODEL::dqs_bank_and_side_maps(bool with_bank, ulong32& num_dqs_hio, ulong32& num_dqs_vio) {
    const DEV_PAD_INFO* pad_info = builder_pad_info();
    const GID_MAP& dqs_gid_map = advanced_cache_entry(block(52), "dqs_gid_map != NULL", __LINE__);
    const ulong32 NUM_DQS = static_cast<ulong32>(dqs_gid_map.size());
    auto dqs_pad_of = [&](ulong32 gid) {
        const DEV_PAD* dev_pad = pad_info->get_pad_by_global_id(gid);
        ASMIO_REQUIRE(dev_pad != nullptr, "dev_pad != NULL");
        return dev_pad;
    };
    if (with_bank) {
        INDEX_MAP* leveling_cache = create_conversion_map(block(52), block(55));
        for (const auto& entry : dqs_gid_map) {
            const DEV_PAD* dev_pad = dqs_pad_of(entry.first);
            ASMIO_REQUIRE(dev_pad->is_valid_int_enum(2), "dev_pad->is_valid_int_enum(DEV_PAD_INT_IO_BANK_ID)");
            (*leveling_cache)[static_cast<long32>(entry.second)] = dev_pad->get_int_data(2);
        }
        ASMIO_REQUIRE(leveling_cache->size() == NUM_DQS, "leveling_cache->size() == NUM_DQS");
    }
    INDEX_MAP* to_hio_dqs = create_conversion_map(block(52), block(53));
    INDEX_MAP* to_vio_dqs = create_conversion_map(block(52), block(54));
    for (const auto& entry : dqs_gid_map) {
        const DEV_PAD* dev_pad = dqs_pad_of(entry.first);
        if (pad_bool(dev_pad, 4) || pad_bool(dev_pad, 3))
            (*to_hio_dqs)[static_cast<long32>(entry.second)] =
                static_cast<long32>(look_up_advanced_io_index(entry.first, block(53)));
        else if (pad_bool(dev_pad, 1) || pad_bool(dev_pad, 2))
            (*to_vio_dqs)[static_cast<long32>(entry.second)] =
                static_cast<long32>(look_up_advanced_io_index(entry.first, block(54)));
        else
            ASMIO_FAIL("don't know how to resolve DQS side location");
    }
    num_dqs_hio = static_cast<ulong32>(to_hio_dqs->size());
    num_dqs_vio = static_cast<ulong32>(to_vio_dqs->size());
    ASMIO_REQUIRE(num_dqs_vio + num_dqs_hio == NUM_DQS, "(num_dqs_vio + num_dqs_hio) == NUM_DQS");
}

// The Grendal and Zarvid builders share their DQS and I/O walks; Zarvid has no bank, OCT or position maps.
void ASMIO_MODULAR_IO_PIN_MODEL::grendal_family_maps(bool zarvid) {
    const DEV_PAD_INFO* pad_info = builder_pad_info();
    const GID_MAP& dqs_gid_map = advanced_cache_entry(block(52), "dqs_gid_map != NULL", __LINE__);
    const ulong32 NUM_DQS = static_cast<ulong32>(dqs_gid_map.size());
    ulong32 num_dqs_hio = 0, num_dqs_vio = 0;
    dqs_bank_and_side_maps(!zarvid, num_dqs_hio, num_dqs_vio);

    INDEX_MAP* hio_cache = create_conversion_map(block(52), block(5));
    INDEX_MAP* vio_cache = create_conversion_map(block(52), block(6));
    for (const auto& entry : dqs_gid_map) {
        ASMDB_ARCH_GROUP_BLOCK_TYPE type = BLOCK_NO_TYPE;
        const ulong32 index = look_up_io_block_type_and_index(entry.first, type);
        if (type == 5)
            (*hio_cache)[static_cast<long32>(entry.second)] = static_cast<long32>(index);
        else if (type == 6)
            (*vio_cache)[static_cast<long32>(entry.second)] = static_cast<long32>(index);
        else
            ASMIO_FAIL("don't know how to handle this DQS pin");
    }
    ASMIO_REQUIRE(vio_cache->size() + hio_cache->size() == NUM_DQS,
                  "(vio_cache->size() + hio_cache->size()) == NUM_DQS");

    if (!zarvid) {
        INDEX_MAP* to_leveling_hio = create_conversion_map(block(55), block(56));
        INDEX_MAP* to_leveling_vio = create_conversion_map(block(55), block(57));
        const GID_MAP& leveling_hio_map = advanced_cache_entry(block(56), "leveling_hio_map != NULL", __LINE__);
        const GID_MAP& leveling_vio_map = advanced_cache_entry(block(57), "leveling_vio_map != NULL", __LINE__);
        for (const auto& entry : leveling_hio_map)
            (*to_leveling_hio)[static_cast<long32>(entry.first)] = static_cast<long32>(entry.second);
        for (const auto& entry : leveling_vio_map)
            (*to_leveling_vio)[static_cast<long32>(entry.first)] = static_cast<long32>(entry.second);
    }

    // Serving DQS block of each I/O of one side; rule d only on the VIO side.
    ulong32 unused_dqs_blocks = 0;
    auto serve = [&](int io_type, const char* null_text, bool allow_unused) {
        INDEX_MAP* map = create_conversion_map(block(io_type), block(52));
        const GID_MAP& io_map = gid_cache_entry(block(io_type), null_text, __LINE__);
        for (const auto& entry : io_map) {
            const DEV_PAD* dev_pad = pad_info->get_pad_by_global_id(entry.first);
            ASMIO_REQUIRE(dev_pad != nullptr, "dev_pad != NULL");
            bool unused_rule = false;
            const ulong32 dqs_gid = serving_dqs_gid(pad_info, dev_pad, entry.first, allow_unused, false, unused_rule);
            if (dqs_gid == DEV_ILLEGAL_GLOBAL_ID)
                continue;
            if (unused_rule)
                ++unused_dqs_blocks;
            const ulong32 new_dqs_index = look_up_advanced_io_index(dqs_gid, block(52));
            ASMIO_REQUIRE(new_dqs_index != ZEN_ALL_ONES, "new_dqs_index != static_cast<DWORD>(-1)");
            (*map)[static_cast<long32>(entry.second)] = static_cast<long32>(new_dqs_index);
            if (!zarvid && !unused_rule)
                check_oct_group(pad_info, dev_pad, dqs_gid);
        }
        return map;
    };
    INDEX_MAP* from_hio_cache = serve(5, "hio_map != NULL", false);
    INDEX_MAP* from_vio_cache = serve(6, "vio_map != NULL", true);
    ASMIO_REQUIRE(((num_dqs_vio - unused_dqs_blocks) * 6) + unused_dqs_blocks == from_vio_cache->size(),
                  "(((num_dqs_vio - unused_dqs_blocks) * 6) + unused_dqs_blocks) == from_vio_cache->size()");
    ASMIO_REQUIRE(num_dqs_hio * 6 == from_hio_cache->size(), "(num_dqs_hio * 6) == from_hio_cache->size()");
    if (zarvid)
        return;

    // OCT group maps.
    const std::map<long32, long32> dqs_oct_map = dqs_oct_groups(pad_info, dqs_gid_map);
    ASMIO_REQUIRE(dqs_oct_map.size() == NUM_DQS - unused_dqs_blocks, "dqs_oct_map.size() == (NUM_DQS - unused_dqs_blocks)");
    auto oct = [&](int io_type, const char* null_text) {
        INDEX_MAP* map = create_conversion_map(block(io_type), block(58));
        for (const auto& entry : gid_cache_entry(block(io_type), null_text, __LINE__)) {
            const DEV_PAD* dev_pad = pad_info->get_pad_by_global_id(entry.first);
            ASMIO_REQUIRE(dev_pad != nullptr, "dev_pad != NULL");
            if (!dev_pad->is_valid_int_enum(15))
                continue;
            auto oct_map_iter = dqs_oct_map.find(dev_pad->get_int_data(15));
            ASMIO_REQUIRE(oct_map_iter != dqs_oct_map.end(), "oct_map_iter != dqs_oct_map.end()");
            (*map)[static_cast<long32>(entry.second)] = oct_map_iter->second;
        }
        return map;
    };
    INDEX_MAP* oct_hio = oct(5, "hio_map != NULL");
    INDEX_MAP* oct_vio = oct(6, "vio_map != NULL");
    ASMIO_REQUIRE((num_dqs_vio - unused_dqs_blocks) * 6 <= oct_vio->size(),
                  "((num_dqs_vio - unused_dqs_blocks) * 6) <= from_vio_cache->size()");
    ASMIO_REQUIRE(num_dqs_hio * 6 <= oct_hio->size(), "(num_dqs_hio * 6) <= from_hio_cache->size()");

    INDEX_MAP* pos_hio = nullptr;
    INDEX_MAP* pos_vio = nullptr;
    for (int io_type : {5, 6}) {
        INDEX_MAP* map = create_conversion_map(block(io_type), block(59));
        (io_type == 5 ? pos_hio : pos_vio) = map;
        for (const auto& entry : gid_cache_entry(block(io_type), io_type == 5 ? "hio_map != NULL" : "vio_map != NULL",
                                                 __LINE__)) {
            const DEV_PAD* dev_pad = pad_info->get_pad_by_global_id(entry.first);
            ASMIO_REQUIRE(dev_pad != nullptr, "dev_pad != NULL");
            long32 position = -1;
            if (dq_position(dev_pad, position))
                (*map)[static_cast<long32>(entry.second)] = position;
        }
    }
    ASMIO_REQUIRE((num_dqs_vio - unused_dqs_blocks) * 6 == pos_vio->size(),
                  "((num_dqs_vio - unused_dqs_blocks) * 6) == from_vio_cache->size()");
    ASMIO_REQUIRE(num_dqs_hio * 6 == pos_hio->size(), "(num_dqs_hio * 6) == from_hio_cache->size()");
}

void ASMIO_MODULAR_IO_PIN_MODEL::build_conversion_maps_for_grendal() { grendal_family_maps(false); }

void ASMIO_MODULAR_IO_PIN_MODEL::build_conversion_maps_for_zarvid() { grendal_family_maps(true); }

void ASMIO_MODULAR_IO_PIN_MODEL::build_conversion_maps_for_rlx() {
    const DEV_PAD_INFO* pad_info = builder_pad_info();
    const GID_MAP& dqs_gid_map = advanced_cache_entry(block(52), "dqs_gid_map != NULL", __LINE__);
    const ulong32 NUM_DQS = static_cast<ulong32>(dqs_gid_map.size());
    auto pad_of = [&](ulong32 gid) {
        const DEV_PAD* dev_pad = pad_info->get_pad_by_global_id(gid);
        ASMIO_REQUIRE(dev_pad != nullptr, "dev_pad != NULL");
        return dev_pad;
    };

    ulong32 num_dqs_hio = 0, num_dqs_vio = 0;
    dqs_bank_and_side_maps(true, num_dqs_hio, num_dqs_vio);

    INDEX_MAP* gpio_cache = create_conversion_map(block(52), block(134));
    for (const auto& entry : dqs_gid_map) {
        ASMDB_ARCH_GROUP_BLOCK_TYPE type = BLOCK_NO_TYPE;
        const ulong32 index = look_up_io_block_type_and_index(entry.first, type);
        ASMIO_REQUIRE(type == 134, "don't know how to handle this DQS pin");
        (*gpio_cache)[static_cast<long32>(entry.second)] = static_cast<long32>(index);
    }
    ASMIO_REQUIRE(gpio_cache->size() == NUM_DQS, "gpio_cache->size() == NUM_DQS");

    INDEX_MAP* dqs_clock_tree_cache = create_conversion_map(block(52), block(138));
    for (const auto& entry : dqs_gid_map) {
        pad_of(entry.first);
        (*dqs_clock_tree_cache)[static_cast<long32>(entry.second)] =
            static_cast<long32>(look_up_advanced_io_index(entry.first, block(138)));
    }
    ASMIO_REQUIRE(dqs_clock_tree_cache->size() == NUM_DQS, "dqs_clock_tree_cache->size() == NUM_DQS");

    const GID_MAP& gpio_map = gid_cache_entry(block(134), "gpio_map != NULL", __LINE__);
    INDEX_MAP* serving = create_conversion_map(block(134), block(52));
    for (const auto& entry : gpio_map) {
        const DEV_PAD* dev_pad = pad_of(entry.first);
        bool unused_rule = false;
        const ulong32 dqs_gid = serving_dqs_gid(pad_info, dev_pad, entry.first, true, true, unused_rule);
        if (dqs_gid == DEV_ILLEGAL_GLOBAL_ID)
            continue;
        const ulong32 new_dqs_index = look_up_advanced_io_index(dqs_gid, block(52));
        ASMIO_REQUIRE(new_dqs_index != ZEN_ALL_ONES, "new_dqs_index != static_cast<DWORD>(-1)");
        (*serving)[static_cast<long32>(entry.second)] = static_cast<long32>(new_dqs_index);
        if (!unused_rule)
            check_oct_group(pad_info, dev_pad, dqs_gid);
    }

    const std::map<long32, long32> dqs_oct_map = dqs_oct_groups(pad_info, dqs_gid_map);
    INDEX_MAP* oct_map = create_conversion_map(block(134), block(58));
    for (const auto& entry : gpio_map) {
        const DEV_PAD* dev_pad = pad_of(entry.first);
        if (!dev_pad->is_valid_int_enum(15))
            continue;
        auto oct_map_iter = dqs_oct_map.find(dev_pad->get_int_data(15));
        ASMIO_REQUIRE(oct_map_iter != dqs_oct_map.end(), "oct_map_iter != dqs_oct_map.end()");
        (*oct_map)[static_cast<long32>(entry.second)] = oct_map_iter->second;
    }

    INDEX_MAP* position_map = create_conversion_map(block(134), block(59));
    for (const auto& entry : gpio_map) {
        long32 position = -1;
        if (dq_position(pad_of(entry.first), position))
            (*position_map)[static_cast<long32>(entry.second)] = position;
    }
}
