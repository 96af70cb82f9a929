// RAM power, delay and duty-cycle settings (see asm_ram_power.h).
#define ASMRAM_SOURCE "comp/asmram/asm_ram"
#include "asm_ram_power.h"

#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "asmram_msgs.h"
#include "asmram_util.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_dirt.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_part_manager.h"
#include "msgcore/msg_post.h"
#include "netutil/cut_operating_conditions.h"
#include "netutil/cut_ram_util.h"
#include "settingsfile/cfg_settings.h"
#include "ztl_enum_sys.h"

#include <memory>
#include <string>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"sundraii_ram_lock_patch", "vliv_ram_lock_patch"};
} // namespace

using namespace asmram;

// ---- high-speed/low-power tiles ----

namespace {

// The tile setting of every block of the kind, in EAB order.
std::vector<int> tile_settings_of_blocks(int element, ulong32 num_eab) {
    std::unique_ptr<ASM_HSLP_UTIL> hslp(new ASM_HSLP_UTIL());
    ASMRAM_CHECK(num_eab <= hslp->get_num_tiles(), "num_eab <= hslp_util->get_num_tiles()");
    const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy->get_die_info();
    std::vector<int> settings;
    for (ulong32 i = 0; i < num_eab; ++i) {
        const ulong32 gid = die->get_global_id(element, i);
        ASMRAM_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
        DEV_LOCATION loc;
        die->get_location(gid, loc);
        settings.push_back(static_cast<int>(hslp->get_tile_setting(loc[13], loc[14])));
    }
    return settings;
}

} // namespace

void ASM_RAM_HIGH_SPEED_LOW_POWER::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const int bt = block_type_number();
    ASMRAM_CHECK(bt == 39 || bt == 40, "Unexpected RAM Type");
    const ulong32 n = num_eab();
    const std::vector<int> tiles = tile_settings_of_blocks(bt == 39 ? 260 : 261, n);
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) == 1)
            ASMRAM_CHECK(tiles[eab] == 0, "Used RAM blocks must be high speed");
        else if (tiles[eab] == 0)
            mux_select(eab, 0, streams);
    }
}

void ASMRAM_RAM_HIGH_SPEED_LOW_POWER_VL5::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 n = num_eab();
    const std::vector<int> tiles = tile_settings_of_blocks(260, n);
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) != 1)
            continue;
        ASMRAM_CHECK(tiles[eab] == 0, "Used RAM blocks must be VSS");
        ASMDB_SETTING_STREAMS own;
        mux_select_cga_enum(eab, 0, own);
        std::vector<DB_BIT_SETTING>& bits = streams.get_bit_settings();
        bits.insert(bits.end(), own.get_bit_settings().begin(), own.get_bit_settings().end());
    }
}

// ---- voltage ----

void ASM_RAM_VOLTAGE::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 value = static_cast<ulong32>(ASM_MODEL::s_chip->get_nominal_core_voltage() / 100);
    const bool every_block = static_cast<int>(ASM_MODEL::s_user_family) == 16;
    const ulong32 n = num_eab();
    for (ulong32 eab = 0; eab < n; ++eab)
        if (every_block || usage(eab) == 1)
            mux_select(eab, value, streams);
}

// ---- delay from the mode flags ----

void ASM_RAM_VLIII_RAM_DELAY::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const int port = group_index() == 0 ? 0 : 1;
    const int bt = block_type_number();
    const ulong32 n = num_eab();
    for (ulong32 eab = 0; eab < n; ++eab) {
        const int u = usage(eab);
        if (u == 0)
            continue;
        ASMRAM_CHECK(u == 1, "Unsupported RAM usage");
        const ASMRAM_FLAGS own = mode(eab, port);
        const ASMRAM_FLAGS other = mode(eab, 1 - port);
        ulong32 value = 4;
        if (!t(own, 80) && !t(other, 80)) {
            const bool a =
                (t(own, 4) || t(own, 1)) && !t(own, 54) && !t(own, 31) && !any(other, {4, 1, 3, 29});
            const bool b = t(own, 77) && !t(own, 1) &&
                           ((bt == 40 && any(own, {39, 17, 40, 18})) || (bt == 39 && t(own, 14)));
            value = a && b ? 3 : a ? 1 : b ? 2 : 0;
        }
        mux_select(eab, value, streams);
    }
}

// ---- delays from the device-data tree ----

namespace {

const ASMDB_DIRT* value_child(const ASMDB_DIRT* element) {
    return element->get_child(DT(24));
}

long32 value_of(const ASMDB_DIRT* element) {
    return value_child(element)->get_integer(0);
}

std::string name_of(const ASMDB_DIRT* element) {
    const ASMDB_DIRT* name = element->get_child(DT(4));
    return name == nullptr ? std::string() : name->get_string();
}

std::vector<const ASMDB_DIRT*> children_of(const ASMDB_DIRT* element) {
    std::vector<const ASMDB_DIRT*> children;
    element->get_children(children);
    return children;
}

struct MODE_DELAYS {
    long32 default_value = -1;
    long32 single_port = -1;
    long32 dual_port = -1;
    long32 rom = -1;

    void set(const std::string& mode, long32 value) {
        if (mode == "SINGLE_PORT")
            single_port = value;
        else if (mode == "DUAL_PORT")
            dual_port = value;
        else if (mode == "ROM")
            rom = value;
        else
            ASMRAM_ERROR("Unexpected Mode");
    }
};

} // namespace

void ASM_RAM_DELAY_DIRT::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const DEV_PART_ENUM part = ASM_MODEL::s_ddb_proxy->get_basic_info()->get_part_enum();
    const DEV_PART_MANAGER* parts = ASM_MODEL::s_dev_part_manager;
    const bool engineering_sample = parts->test_part_trait_of(part, 13);
    const int variant = parts->get_family_variant_of(part);
    const int grade = static_cast<int>(parts->get_temperature_grade_of(part));

    CUT_OPERATING_CONDITIONS conditions(ASM_MODEL::s_cmp);
    if (!conditions.read_operating_conditions_from_chip_entry())
        asmram_debug("WARNING: No operating conditions found in CHIP_ENTRY.");
    const bool extreme =
        variant != 13 && grade == 2 &&
        (conditions.get_min_junction_temperature() < 0 || conditions.get_max_junction_temperature() >= 86);

    MODE_DELAYS delays;
    const ASMDB_DIRT* root = asm_get_dirt_for_arch_group(ASM_MODEL::s_dirt, m_asmdb_arch_group);
    const char* status = engineering_sample ? "ENGINEERING_SAMPLE" : "PRODUCTION";
    for (const ASMDB_DIRT* e1 : root == nullptr ? std::vector<const ASMDB_DIRT*>() : children_of(root)) {
        ASMRAM_CHECK(e1 != nullptr, "index_dirt != NULL");
        if (name_of(e1) != status)
            continue;
        if (value_child(e1) != nullptr)
            delays.default_value = value_of(e1);
        for (const ASMDB_DIRT* e2 : children_of(e1)) {
            ASMRAM_CHECK(e2 != nullptr, "index_dirt2 !=NULL");
            if (!e2->is_inner_node())
                continue;
            const std::string mode_name = name_of(e2);
            if (value_child(e2) != nullptr) {
                delays.set(mode_name, value_of(e2));
                continue;
            }
            for (const ASMDB_DIRT* e3 : children_of(e2)) {
                ASMRAM_CHECK(e3 != nullptr, "index_dirt3 !=NULL");
                if (!e3->is_inner_node())
                    continue;
                ASMRAM_CHECK(value_child(e3) != nullptr, "settings_dirt3 != NULL");
                const std::string condition = name_of(e3);
                if ((condition == "NGT_INDUSTRIAL_EXTREME_TEMP" && extreme) ||
                    (condition == "NOT_NGT_INDUSTRIAL_EXTREME_TEMP" && !extreme))
                    delays.set(mode_name, value_of(e3));
            }
        }
    }

    const bool by_mode = delays.single_port != -1 || delays.dual_port != -1 || delays.rom != -1;
    const ulong32 n = num_eab();
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) == 0)
            continue;
        long32 value = delays.default_value;
        if (by_mode) {
            const ASMRAM_FLAGS flags = mode(eab, 0);
            if (any(flags, {3, 29, 54}))
                value = delays.dual_port;
            else if (t(flags, 1))
                value = delays.rom;
            else if (t(flags, 4))
                value = delays.single_port;
            else
                ASMRAM_ERROR("Unsupported RAM usage");
        }
        mux_select(eab, static_cast<ulong32>(value), streams);
    }
}

namespace {

const char* const VL5_DELAY_NAMES[] = {"WORD_LINE_BIAS_LEVEL",
                                       "DUMMY_PULL_DOWN",
                                       "WRITE_TIMER_PULSE_WIDTH",
                                       "WORD_LINE_ENABLE_DELAY",
                                       "WRITE_EN_DELAY",
                                       "DUMMY_WORD_LINE_DELAY",
                                       "SENSE_ASMP_ENABLE_DELAY",
                                       "OUTPUT_ENABLE_DELAY",
                                       "OUTPUT_ENABLE_PULSE_WIDTH",
                                       "NEGATIVE_BITLINE_ENABLE_DELAY",
                                       "FAST_READ"};

} // namespace

void ASMRAM_RAM_DELAY_DIRT_VL5::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ASMDB_DIRT* root =
        asm_get_dirt_for_arch_group(ASM_MODEL::s_dirt, m_asmdb_arch_group->get_type(), -1, db_block_type());
    ASMRAM_CHECK(root != nullptr, "arch_group_dirt != NULL");
    const long32 index = group_index();
    // Indexes 11 to 21 repeat the names of 0 to 10; a higher index names no setting.
    const std::string name = index >= 0 && index <= 21 ? VL5_DELAY_NAMES[index % 11] : "";
    long32 plain = -1, ecc = -1;
    for (const ASMDB_DIRT* e1 : children_of(root)) {
        ASMRAM_CHECK(e1 != nullptr, "index_dirt != NULL");
        if (name.empty() || name_of(e1) != name)
            continue;
        if (value_child(e1) != nullptr) {
            plain = value_of(e1);
            continue;
        }
        for (const ASMDB_DIRT* e2 : children_of(e1)) {
            ASMRAM_CHECK(e2 != nullptr, "index_dirt2 !=NULL");
            if (!e2->is_inner_node() || value_child(e2) == nullptr)
                continue;
            if (name_of(e2) == "ECC_ENABLED")
                ecc = value_of(e2);
            else if (name_of(e2) == "ECC_DISABLED")
                plain = value_of(e2);
        }
    }
    const ulong32 n = num_eab();
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) != 1)
            continue;
        const long32 value = index == 10 && t(mode(eab, 0), 80) ? ecc : plain;
        mux_select(eab, static_cast<ulong32>(value), streams);
    }
}

// ---- duty-cycle dependency ----

ASM_RAM_ENABLE_DCD::ASM_RAM_ENABLE_DCD(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model)
    : ASMRAM_ATOM_GROUP(arch_group, ram_model) {
    const int family = base_family();
    const int bt = static_cast<int>(arch_group->get_block_type());
    if (family == 31 || family == 32) {
        if (bt == 39) {
            m_force_dcd_on = true;
            m_use_atom_dcd_setting = false;
        } else if (bt == 40) {
            m_use_atom_dcd_setting = false;
        } else {
            ASMRAM_ERROR("Unexpected Block");
        }
    } else if (family == 42 || family == 50) {
        if (cfg_is_on("vliv_ram_lock_patch", false) || cfg_is_on("sundraii_ram_lock_patch", false)) {
            m_force_dcd_on = true;
            std::unique_ptr<MSG_POST> warning(WASMRAM_ASMRAM_DCD_ON());
            warning->post();
        } else if (bt == 39) {
            m_force_dcd_on = true;
        } else if (bt != 40) {
            ASMRAM_ERROR("Unexpected block");
        }
    } else if (family == 51) {
        if (bt != 39 && bt != 40)
            ASMRAM_ERROR("Unexpected block");
    } else {
        ASMRAM_ERROR("Unexpected_family");
    }
}

void ASM_RAM_ENABLE_DCD::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const int bt = static_cast<int>(m_asmdb_arch_group->get_block_type());
    long32 eab = -1;
    if (bt == 39)
        eab = ASM_MODEL::s_eab_index_meab;
    else if (bt == 40)
        eab = ASM_MODEL::s_eab_index_mram;
    else
        ASMRAM_ERROR("Unexpected Ram Type");
    if (eab == -1)
        return;
    if (m_force_dcd_on) {
        mux_select(static_cast<ulong32>(eab), 1, streams);
        return;
    }
    if (!m_use_atom_dcd_setting)
        return;
    if (t(CUT_RAM_UTIL::get_ram_mode(atom, 0), 31) || t(CUT_RAM_UTIL::get_ram_mode(atom, 1), 31)) {
        // A packed RAM is served by the group of its physical port.
        const int physical = CUT_RAM_UTIL::get_physical_port(atom);
        const long32 index = m_asmdb_arch_group->get_index();
        if ((index == 0 && physical != 0) || (index == 1 && physical != 1))
            return;
    }
    enum CDB_CLOCK_DUTY_CYCLE_DEPENDENCE_ENUM : int {};
    ZTL_ENUM_TYPE<CDB_CLOCK_DUTY_CYCLE_DEPENDENCE_ENUM> dcd_setting(-1);
    ASMRAM_CHECK(ASM_MODEL::s_cga_interface->get_enum_data(atom, CGA_ENUM_DATA_ENUM(125), &dcd_setting),
                 "s_cga_interface->get_enum_data(atom, CGA_ENUM_CLOCK_DUTY_CYCLE_DEPENDENCE, &dcd_setting)");
    mux_select(static_cast<ulong32>(eab), static_cast<ulong32>(dcd_setting.get_int_value()), streams);
}
