// What the buffer groups give the pins that carry no atom of the design (unbonded, unused and VREF pins)
// at the end of the atom phase, and the medium differential swing of unprogrammed pairs.
#include "asmio_buffer.h"

#include "asmcc_proxy_export.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_dirt.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_pad_info.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asm_pe_force_weak_pull_up"};
} // namespace

namespace {

using MODEL = ASMIO_MODULAR_IO_PIN_MODEL;

using asmio_buffer::pin_model;

bool is_clock_input_block(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    return static_cast<int>(block_type) == 60 || static_cast<int>(block_type) == 61;
}

// The chip's configuration of the unused pad of pin i of a block type.
int unused_pad_config(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, ulong32 i) {
    unsigned int gid = DEV_ILLEGAL_GLOBAL_ID;
    pin_model()->look_up_io_gid(block_type, static_cast<long32>(i), gid);
    ASMIO_GROUP_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "pad_gid!=DEV_ILLEGAL_GLOBAL_ID");
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    const ulong32 pad_id = proxy != nullptr && proxy->get_pad_info() != nullptr
                               ? proxy->get_pad_info()->get_pad_id_by_global_id(gid)
                               : DEV_ILLEGAL_PAD_ID;
    return ASM_MODEL::s_chip != nullptr ? ASM_MODEL::s_chip->get_config_at_unused_pad(pad_id) : 0;
}

// The DIRT's pad-type cache of a block type must exist.
void require_pad_type_cache(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    const ASMDB_DIRT* dirt = ASM_MODEL::s_dirt;
    ASMIO_GROUP_CHECK(dirt != nullptr, "dirt != NULL");
    const ASMDB_DIRT* index_cache = dirt->get_child(ASMDB_DIRT_TYPE(23));
    ASMIO_GROUP_CHECK(index_cache != nullptr, "index_cache != NULL");
    const ASMDB_DIRT* pad_type_cache = nullptr;
    std::vector<const ASMDB_DIRT*> children;
    index_cache->get_children(children);
    for (const ASMDB_DIRT* child : children)
        if (child != nullptr && child->get_index() == static_cast<long32>(block_type))
            pad_type_cache = child;
    ASMIO_GROUP_CHECK(pad_type_cache != nullptr, "pad_type_cache != NULL");
}

} // namespace

void ASMIO_MIO_USE_BUS_HOLD::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    if (static_cast<int>(pin_model()->get_unused_pins_reserved_mode()) != 3 || is_clock_input_block(m_asmdb_arch_group->get_block_type()))
        return;
    const std::vector<MODEL::IO_PIN_TYPE> types = asmio_pin_types_of(m_block_type);
    for (ulong32 i = 0; i < types.size(); ++i)
        if (types[i] == MODEL::UNUSED)
            mux_select(i, 1, streams);
}

void ASMIO_MIO_USE_PULL_UP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const bool clock_block = is_clock_input_block(m_asmdb_arch_group->get_block_type());
    const bool force = cfg_is_on("asm_pe_force_weak_pull_up", false) && !clock_block;
    const bool reserved = static_cast<int>(pin_model()->get_unused_pins_reserved_mode()) == 4 && !clock_block;
    const std::vector<MODEL::IO_PIN_TYPE> types = asmio_pin_types_of(m_block_type);
    for (ulong32 i = 0; i < types.size(); ++i) {
        switch (types[i]) {
        case MODEL::UNBONDED:
        case MODEL::VREF:
            mux_select(i, force ? 1 : 0, streams);
            break;
        case MODEL::UNUSED:
            mux_select(i, unused_pad_config(m_block_type, i) == 2 || reserved ? 1 : 0, streams);
            break;
        case MODEL::USED:
            break;
        }
    }
}

void ASMIO_MIO_SELECT_IOST_DIRT::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const std::vector<MODEL::IO_PIN_TYPE> types = asmio_pin_types_of(m_block_type);
    for (ulong32 i = 0; i < types.size(); ++i)
        if (types[i] == MODEL::VREF)
            mux_select(i, m_vref_pin_setting, streams);
}

void ASMIO_MIO_INPUT_BUFFER_IOCSR_STD::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const std::vector<MODEL::IO_PIN_TYPE> types = asmio_pin_types_of(m_block_type);
    for (ulong32 i = 0; i < types.size(); ++i)
        if (types[i] == MODEL::VREF)
            mux_select(i, 1, streams);
}

void ASMIO_MIO_STRENGTH_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ASMDB_ARCH_GROUP_BLOCK_TYPE db_block = m_asmdb_arch_group->get_block_type();
    if (static_cast<int>(db_block) != 5 && static_cast<int>(db_block) != 6)
        return;
    require_pad_type_cache(db_block);
    const bool output_mode = static_cast<int>(pin_model()->get_unused_pin_mode()) == 1;
    const std::vector<MODEL::IO_PIN_TYPE> types = asmio_pin_types_of(db_block);
    for (ulong32 i = 0; i < types.size(); ++i)
        if (types[i] == MODEL::UNBONDED || ((types[i] == MODEL::UNUSED || types[i] == MODEL::VREF) && output_mode))
            mux_select(i, m_unused_strength, streams);
}

void ASMIO_MIO_SET_DRIVE_STRENGTH::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ASMDB_ARCH_GROUP_BLOCK_TYPE gpio = ASMDB_ARCH_GROUP_BLOCK_TYPE(134);
    if (m_asmdb_arch_group->get_block_type() != gpio)
        return;
    require_pad_type_cache(gpio);
    const bool output_mode = static_cast<int>(pin_model()->get_unused_pin_mode()) == 1;
    const std::vector<MODEL::IO_PIN_TYPE> types = asmio_pin_types_of(gpio);
    for (ulong32 i = 0; i < types.size(); ++i) {
        const ulong32 value = m_unused_drive_strength;
        switch (types[i]) {
        case MODEL::UNBONDED:
            mux_select(i, value, streams);
            break;
        case MODEL::USED:
            if (m_track_programmed_pins && m_programmed_pins[i] != 1)
                mux_select(i, 0, streams);
            break;
        case MODEL::UNUSED:
        case MODEL::VREF:
            if (output_mode || unused_pad_config(m_block_type, i) == 3)
                mux_select(i, value, streams);
            else if (m_track_programmed_pins)
                mux_select(i, 0, streams);
            if (m_zero_vref_pins && types[i] == MODEL::VREF)
                mux_select(i, 0, streams);
            break;
        }
    }
}

void ASMIO_MIO_SET_VOD::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    if (!m_force_medium_vod)
        return;
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    ASMIO_GROUP_CHECK(proxy != nullptr, "s_ddb_proxy != NULL");
    const DEV_DIE_INFO* die = proxy->get_die_info();
    const DEV_PAD_INFO* pads = proxy->get_pad_info();
    if (die == nullptr || pads == nullptr)
        return;
    auto written = [&](long32 index) {
        return index >= 0 && std::find(m_vod_written_pins.begin(), m_vod_written_pins.end(),
                                       static_cast<ulong32>(index)) != m_vod_written_pins.end();
    };
    const ulong32 count = die->get_number_of_elements(602);
    for (ulong32 n = 0; n < count; ++n) {
        const ulong32 gid = die->get_global_id(602, n);
        const DEV_PAD* pad = pads->get_pad_by_global_id(gid);
        if (pad == nullptr)
            continue;
        ASMDB_ARCH_GROUP_BLOCK_TYPE type = BLOCK_NO_TYPE;
        const long32 index = static_cast<long32>(pin_model()->look_up_io_block_type_and_index(gid, type));
        if (static_cast<int>(type) != 5 || index == -1 || index == -2)
            continue;
        long32 complement = -1;
        if (pad->is_valid_int_enum(6)) {
            const DEV_PAD* partner = pads->get_pad(static_cast<ulong32>(pad->get_int_data(6)));
            if (partner != nullptr) {
                ASMDB_ARCH_GROUP_BLOCK_TYPE partner_type = BLOCK_NO_TYPE;
                complement = static_cast<long32>(pin_model()->look_up_io_block_type_and_index(
                    static_cast<unsigned int>(partner->get_int_data(0)), partner_type));
            }
        }
        if (!written(index) && !written(complement))
            mux_select(static_cast<ulong32>(index), m_medium_vod_setting, streams);
    }
}
