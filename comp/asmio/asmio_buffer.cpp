// The I/O standard, input-buffer, pull-up, bus-hold, clamp, slew, strength, duty-cycle and differential
// output groups: their atom phase and their factory rows. What they give the pins without an atom at the
// end of the phase is in asmio_buffer_unused.cpp.
#include "asmio_buffer.h"

#include "asmcc_caddy_export.h"
#include "asmcc_netlist_faq.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_die.h"
#include "bitsbase/asmdb_dirt.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_pad_info.h"
#include "devicetext/dev_strings.h"
#include "netutil/cut_atom_util.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <array>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asmio_reproduce_glitch_before_usermode", "enable_oct_rd_for_blvds",
                                          "force_VOD_setting_to_medium"};
} // namespace

namespace {

using MODEL = ASMIO_MODULAR_IO_PIN_MODEL;

// Settings, pad and standard data the groups read.
enum : int {
    SETTING_PCI_CLAMP = 5,
    SETTING_IO_STANDARD = 15,
    SETTING_DUTY_CYCLE = 16,
    SETTING_RESERVED_TYPE = 17,
    SETTING_18 = 18,
    SETTING_OCT_TYPE = 19,
    SETTING_WEAK_PULL_UP = 23,
    SETTING_BUS_HOLD = 24,
    SETTING_PRE_EMPHASIS = 99,
    SETTING_VOD = 100,
    SETTING_PULLUP_STRENGTH = 245,
    SETTING_PULLDOWN_STRENGTH = 246,
    SETTING_SLEW_RATE = 285,
    SETTING_DUTY_CYCLE_DELAY = 301,
};
enum : int {
    PAD_IS_OCTRUP = 35,
    PAD_IS_OCTRDN = 36,
    PAD_PAIR_PIN = 66,
    PAD_TRUE_DIFF_OUT = 123,
    PAD_HPS_POSITION = 149,
    PAD_STRING_POSITION = 7,
};
enum : int { STD_DIFFERENTIAL = 11, STD_12 = 12, STD_40 = 40, STD_41 = 41 };
const DB_OUTPUT_PORT_TYPE PAD_TO_IBUF = DB_OUTPUT_PORT_TYPE(116);
const DB_OUTPUT_PORT_TYPE BUFFER_OUT = DB_OUTPUT_PORT_TYPE(114);
const DB_INPUT_PORT_TYPE IBUF_COMPLEMENT = DB_INPUT_PORT_TYPE(11);
const DB_INPUT_PORT_TYPE OBUF_DATA_IN = DB_INPUT_PORT_TYPE(9);
const DB_INPUT_PORT_TYPE OBUF_OE = DB_INPUT_PORT_TYPE(21);
const int RESERVED_PIN = 3;

bool in_list(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}
bool in_range(int value, int first, int last) { return value >= first && value <= last; }

// The pad at the atom's own location.
const DEV_PAD* pad_of(const CDB_ATOM_NODE* atom) {
    return asmio_buffer::pad_at(static_cast<ulong32>(atom->get_location_index()));
}

// The standard data of the pad atom's standard at the pad of its location.
const DEV_IO_STANDARD_DESC* pad_atom_standard(const CDB_ATOM_NODE* pad_atom) {
    ASMIO_GROUP_CHECK(pad_atom != nullptr, "Illegal I/O Standard");
    return asmio_buffer::standard_at(pad_of(pad_atom), asmio_buffer::read_io_standard(pad_atom));
}

// The output enable of an output buffer tied to the level at which it never drives.
bool output_never_enabled(const CDB_ATOM_NODE* obuf) {
    const CDB_ATOM_ITERM* oe = asmio_connected_input(obuf, OBUF_OE);
    return oe != nullptr && oe->is_vcc_or_gnd() && oe->is_vcc() != obuf->is_active_high(OBUF_OE);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Shared reads

namespace asmio_buffer {

MODEL* pin_model() {
    MODEL* model = ASM_MODEL::s_modular_io_pin_model;
    ASMIO_GROUP_CHECK(model != nullptr, "s_modular_io_pin_model != NULL");
    return model;
}

bool hps_position(const DEV_PAD* pad, std::string& position) {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    if (proxy == nullptr || !proxy->is_hps_devce() || !pad_flag(pad, PAD_HPS_POSITION))
        return false;
    position = pad->is_valid_string_enum(PAD_STRING_POSITION) ? pad->get_string_data(PAD_STRING_POSITION) : "";
    return true;
}

const DEV_PAD* pad_at(ulong32 gid) {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    if (proxy == nullptr || proxy->get_pad_info() == nullptr)
        return nullptr;
    if (const DEV_PAD* pad = proxy->get_pad_info()->get_pad_by_global_id(gid))
        return pad;
    // A buffer of an I/O cell stands at the location of the cell's pad.
    const DEV_DIE_INFO* die = proxy->get_die_info();
    DEV_LOCATION location;
    if (die == nullptr || !die->get_location(gid, location))
        return nullptr;
    const ulong32 pad_gid = die->get_global_id(location, 602);
    return pad_gid != DEV_ILLEGAL_GLOBAL_ID && pad_gid != gid ? proxy->get_pad_info()->get_pad_by_global_id(pad_gid)
                                                              : nullptr;
}

bool pad_flag(const DEV_PAD* pad, int id) { return pad != nullptr && pad->is_valid_bool_enum(id) && pad->get_bool_data(id); }

bool standard_flag(const DEV_IO_STANDARD_DESC* desc, int id) {
    return desc != nullptr && desc->is_valid_bool_enum(id) && desc->get_bool_data(id);
}

const DEV_IO_STANDARD_DESC* standard_at(const DEV_PAD* pad, int standard) {
    return pad != nullptr ? pad->get_io_standard_desc_by_enum(standard) : nullptr;
}

int read_io_standard(const CDB_ATOM_NODE* atom) {
    return asmio_read_enum(atom, SETTING_IO_STANDARD, "Illegal I/O Standard");
}

CDB_ATOM_NODE* input_buffer_of_pad(const CDB_ATOM_NODE* pad_atom) {
    CDB_ATOM_OTERM* oterm = pad_atom->get_output_term_by_type(PAD_TO_IBUF, 0);
    if (!cdb_is_connected(oterm))
        return nullptr;
    CDB_ATOM_NODE* ibuf = oterm->get_first_fanout() != nullptr ? oterm->get_first_fanout()->get_my_node() : nullptr;
    ASMIO_GROUP_CHECK(ibuf != nullptr && ibuf->is_io_ibuf(), "io_ibuf->is_io_ibuf()");
    return ibuf;
}

} // namespace asmio_buffer

using namespace asmio_buffer;

// ---------------------------------------------------------------------------------------------------------
// I/O standard from the DIRT

namespace {

// The DIRT setting of a standard under an arch group's DIRT element: the first entry of the standard.
ulong32 iost_setting_from_dirt(const ASMDB_ARCH_GROUP_BASE* arch_group, bool oct_rd_for_blvds, int standard) {
    if (oct_rd_for_blvds && standard == 54)
        standard = 71;
    const ASMDB_DIRT* group_dirt = asm_get_dirt_for_arch_group(ASM_MODEL::s_dirt, arch_group);
    std::vector<const ASMDB_DIRT*> entries;
    if (group_dirt != nullptr)
        group_dirt->get_children(entries);
    for (const ASMDB_DIRT* index_dirt : entries) {
        ASMIO_GROUP_CHECK(index_dirt != nullptr, "index_dirt != NULL");
        const ASMDB_DIRT* io_standard_dirt = index_dirt->get_child(ASMDB_DIRT_TYPE(25));
        ASMIO_GROUP_CHECK(io_standard_dirt != nullptr, "io_standard_dirt != NULL");
        const std::string& text = io_standard_dirt->get_string();
        ASMIO_GROUP_CHECK(dstr_exists_dev_io_standard_enum_by_string(text.c_str()),
                          "::dstr_exists_dev_io_standard_enum_by_string(io_standard_str.c_str())");
        if (static_cast<int>(dstr_get_dev_io_standard_enum_by_string(text.c_str())) != standard)
            continue;
        const ASMDB_DIRT* settings_dirt = index_dirt->get_child(ASMDB_DIRT_TYPE(24));
        ASMIO_GROUP_CHECK(settings_dirt != nullptr, "settings_dirt != NULL");
        return settings_dirt->get_element(0);
    }
    ASMIO_GROUP_FAIL("Unsupported i/o standard");
}

// Whether an atom feeds only the calibration inputs (the given usages) of termination blocks, for an
// input buffer on an RUP or RDN pad.
bool drives_termination_block(CDB_ATOM_NODE* atom, std::initializer_list<int> usages) {
    const DEV_PAD* pad = pad_of(atom);
    ASMIO_GROUP_CHECK(pad != nullptr, "pad != NULL");
    ASMIO_GROUP_CHECK(pad->is_valid_bool_enum(PAD_IS_OCTRUP), "pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_OCTRUP_PAD)");
    ASMIO_GROUP_CHECK(pad->is_valid_bool_enum(PAD_IS_OCTRDN), "pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_OCTRDN_PAD)");
    if ((!pad->get_bool_data(PAD_IS_OCTRUP) && !pad->get_bool_data(PAD_IS_OCTRDN)) || !atom->is_io_ibuf())
        return false;
    bool driving_termination = false;
    bool driving_other = false;
    for (auto o = atom->begin_oterm(); o != atom->end_oterm(); ++o) {
        for (auto f = (*o)->begin_iterm_fanout(); f != (*o)->end_iterm_fanout(); ++f) {
            CDB_ATOM_ITERM* fanout = *f;
            ASMIO_GROUP_CHECK(fanout != nullptr && fanout->get_my_node() != nullptr, "fanout != NULL");
            if (in_list(fanout->get_any_usage_as(), usages)) {
                ASMIO_GROUP_CHECK(fanout->get_my_node()->is_termination(), "fanout->is_termination()");
                driving_termination = true;
            } else {
                driving_other = true;
            }
        }
    }
    ASMIO_GROUP_CHECK(!(driving_termination && driving_other), "!driving_other");
    return driving_termination;
}

struct IOST_DIRT_FAMILY {
    bool lvttl_for_output_only_xstl;
    bool structured_asic;
    bool check_calibration_pad;
};

} // namespace

ASMIO_MIO_SELECT_IOST_DIRT::ASMIO_MIO_SELECT_IOST_DIRT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group), m_reserved_pin_setting(3), m_vref_pin_setting(1),
      m_oct_rd_for_blvds(cfg_is_on("enable_oct_rd_for_blvds", false)) {
    const IOST_DIRT_FAMILY f = asmio_choose_by_family<IOST_DIRT_FAMILY>({
        {{14, 44}, {true, false, false}},
        {{42, 50, 51}, {false, false, true}},
        {{31, 32}, {false, true, true}},
    });
    m_lvttl_for_output_only_xstl = f.lvttl_for_output_only_xstl;
    m_check_calibration_pad = f.check_calibration_pad;
    m_require_caddy_target = f.structured_asic;
    const int db_block = static_cast<int>(arch_group->get_block_type());
    m_block_type = arch_group->get_block_type();
    m_require_pair_traits = false;
    if (f.structured_asic) {
        static const std::map<int, int> blocks = {{147, 60}, {148, 61}, {149, 134}, {180, 60}, {181, 61}, {182, 134}};
        auto found = blocks.find(db_block);
        ASMIO_GROUP_CHECK(found != blocks.end(), "Unknown Fixara Block Type");
        m_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(found->second);
        m_require_pair_traits = db_block >= 180;
    }
}

ulong32 ASMIO_MIO_SELECT_IOST_DIRT::get_iost_setting_from_dirt(int standard) const {
    return iost_setting_from_dirt(m_asmdb_arch_group, m_oct_rd_for_blvds, standard);
}

bool ASMIO_MIO_SELECT_IOST_DIRT::pad_drives_termination_block(CDB_ATOM_NODE* atom) const {
    return drives_termination_block(atom, {383, 384});
}

void ASMIO_MIO_SELECT_IOST_DIRT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    CDB_ATOM_NODE* pad_atom = facts->pad_atom();
    bool setting_18 = false;
    asmio_try_read_bool(atom, SETTING_18, setting_18);
    const bool output_only = m_lvttl_for_output_only_xstl && facts->has(MODEL::ASMIO_OBUF) && !facts->has(MODEL::ASMIO_IBUF);
    if (!(facts->has(MODEL::ASMIO_IBUF) || setting_18 || output_only) || !atom->is_io_pad())
        return;
    DEV_IO_STANDARD_ENUM standard = DEV_IO_STANDARD_ENUM(read_io_standard(atom));
    const DEV_PAD* pad = pad_of(atom);
    const bool pair = pad_flag(pad, PAD_PAIR_PIN);
    const DEV_IO_STANDARD_DESC* desc = standard_at(pad, standard);
    const bool differential = standard_flag(desc, STD_DIFFERENTIAL);
    const bool b40 = standard_flag(desc, STD_40);
    const bool option_on = asmio_option_714_on(pad_atom);
    MODEL* model = pin_model();
    if (output_only && model->check_for_xstl_standard(standard))
        model->get_lvttl_io_standard(standard);
    bool write = true;
    if (differential) {
        if (CDB_ATOM_NODE* ibuf = input_buffer_of_pad(atom)) {
            if (option_on)
                ASMIO_GROUP_CHECK(!cdb_is_connected(ibuf->get_output_term_by_type(BUFFER_OUT, 0)),
                                  "!cdb_is_connected(ibuf_oterm)");
        } else {
            write = false;
        }
    } else if (!facts->has(MODEL::ASMIO_IBUF)) {
        write = output_only;
    }
    if (b40)
        model->get_correct_io_standard(pad_atom, standard);
    ulong32 value = get_iost_setting_from_dirt(standard);
    const int reserved_type = asmio_read_enum(
        atom, SETTING_RESERVED_TYPE, "s_cga_interface->get_enum_data(atom, CGA_ENUM_IO_RESERVED_TYPE, &reserved_type)");
    if (reserved_type == RESERVED_PIN || (m_check_calibration_pad && pad_drives_termination_block(atom)))
        value = m_reserved_pin_setting;
    if (m_require_pair_traits)
        write = write && pair && b40;
    if (m_require_caddy_target &&
        !(write && ASM_MODEL::s_caddy_shack != nullptr &&
          ASM_MODEL::s_caddy_shack->get_target_atom(m_asmdb_arch_group->get_block_type(),
                                                    static_cast<ulong32>(facts->index()), true) != nullptr))
        return;
    if (write)
        this->write(*facts, value, streams);
}

ASMIO_MIO_INPUT_BUFFER_IOCSR_STD::ASMIO_MIO_INPUT_BUFFER_IOCSR_STD(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group), m_block_type(arch_group->get_block_type()) {}

void ASMIO_MIO_INPUT_BUFFER_IOCSR_STD::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts || !atom->is_io_pad())
        return;
    ulong32 value = 3;
    if (facts->has(MODEL::ASMIO_IBUF)) {
        CDB_ATOM_NODE* ibuf = input_buffer_of_pad(atom);
        if (ibuf != nullptr && cdb_is_connected(ibuf->get_output_term_by_type(BUFFER_OUT, 0))) {
            DEV_IO_STANDARD_ENUM standard = DEV_IO_STANDARD_ENUM(read_io_standard(atom));
            if (standard_flag(standard_at(pad_of(atom), standard), STD_DIFFERENTIAL))
                pin_model()->get_correct_io_standard(atom, standard);
            value = static_cast<ulong32>(pin_model()->get_io_input_buffer_control_setting(standard));
        }
    }
    const int reserved_type = asmio_read_enum(
        atom, SETTING_RESERVED_TYPE, "s_cga_interface->get_enum_data(atom, CGA_ENUM_IO_RESERVED_TYPE, &reserved_type)");
    if (reserved_type == RESERVED_PIN || drives_termination_block(atom, {5449}))
        value = 3;
    write(*facts, value, streams);
}

// ---------------------------------------------------------------------------------------------------------
// SSTL / LVDS input buffer

namespace {

struct SSTL_LVDS_FAMILY {
    bool require_caddy_target;
    bool wide_sstl_table;
    bool check_differential_input;
    int form; // 0 generic, 1 Sundra V, 2 Velmor V
};

// The class of a standard in the generic form: 1 uses the SSTL/LVDS buffer, 0 does not.
int sstl_lvds_class(int s, bool wide) {
    const bool always_uses = in_range(s, 26, 31) || in_range(s, 47, 52) || s == 54 || in_range(s, 71, 76) ||
                             in_range(s, 81, 83);
    const bool never_uses = in_range(s, 4, 7) || in_range(s, 10, 15) || s == 17 || s == 18;
    const bool wide_only = s == 37 || s == 38 || s == 41 || s == 42 || s == 44 || s == 45 || s == 55 ||
                           in_range(s, 62, 65) || s == 67 || s == 68;
    if (always_uses)
        return 1;
    if (never_uses)
        return 0;
    if (wide_only)
        return wide ? 1 : 0;
    ASMIO_GROUP_FAIL("Unknown I/O Standard");
}

// The general-purpose I/O whose input buffer shares the 4-I/O module with index (-1 when none).
long32 module_neighbour(long32 index, bool sundrav) {
    MODEL* model = pin_model();
    const ASMDB_DIE* die = ASM_MODEL::s_die;
    if (!sundrav) {
        const long32 sub = model->convert_index(index, ASMDB_ARCH_GROUP_BLOCK_TYPE(134), ASMDB_ARCH_GROUP_BLOCK_TYPE(270));
        if (sub != 1 && sub != 2)
            return -1;
        const long32 module = model->convert_index(index, ASMDB_ARCH_GROUP_BLOCK_TYPE(134), ASMDB_ARCH_GROUP_BLOCK_TYPE(269));
        static const std::string relation = "io_4iomodule_to_gpio";
        return die != nullptr ? die->convert_index(module * 4 + 3, &relation) : -1;
    }
    struct ROW {
        bool pellixv;
        int bcm;
        int sub;
        const char* relation;
    };
    static const ROW rows[] = {
        {false, 269, 270, "io_4iomodule_to_gpio"},       {false, 271, 272, "io_4iomodule_h_to_gpio_h"},
        {false, 273, 274, "io_4iomodule_vref_to_gpio_vref"}, {false, 275, 276, "io_4iomodule_vref_h_to_gpio_vref_h"},
        {true, 269, 270, "io_4iomodule_to_gpio_a"},      {true, 271, 272, "io_4iomodule_h_to_gpio"},
        {true, 275, 276, "io_4iomodule_vref_h_to_gpio"}, {true, 468, 469, "io_4iomodule_to_gpio"},
        {true, 470, 471, "io_4iomodule_h_px5_to_gpio"},
    };
    const bool pellixv = static_cast<int>(ASM_MODEL::s_user_family) == 17;
    const int bcm = static_cast<int>(model->get_bcm_block_type_for_io(index, ASMDB_ARCH_GROUP_BLOCK_TYPE(269)));
    const ROW* row = nullptr;
    for (const ROW& r : rows)
        if (r.pellixv == pellixv && r.bcm == bcm)
            row = &r;
    ASMIO_GROUP_CHECK(row != nullptr, "Unsupported IO BCM ");
    const long32 module = model->convert_index(index, ASMDB_ARCH_GROUP_BLOCK_TYPE(134), ASMDB_ARCH_GROUP_BLOCK_TYPE(row->bcm));
    const long32 sub = model->convert_index(index, ASMDB_ARCH_GROUP_BLOCK_TYPE(134), ASMDB_ARCH_GROUP_BLOCK_TYPE(row->sub));
    ASMIO_GROUP_CHECK(module != -2, "io_4iomodule_index != static_cast<DWORD>(-2)");
    ASMIO_GROUP_CHECK(sub != -2, "io_4iomodule_subindex != static_cast<DWORD>(-2)");
    if (sub != 2 && sub != 3)
        return -1;
    const std::string relation = row->relation;
    return die != nullptr ? die->convert_index(module * 4 + 1, &relation) : -1;
}

} // namespace

ASMIO_MIO_SSTL_LVDS_BUFFER_USED::ASMIO_MIO_SSTL_LVDS_BUFFER_USED(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group) {
    const SSTL_LVDS_FAMILY f = asmio_choose_by_family<SSTL_LVDS_FAMILY>({
        {{8}, {false, false, false, 1}},
        {{48}, {false, false, false, 2}},
        {{31, 32}, {true, true, true, 0}},
        {{42}, {false, true, false, 0}},
        {{50}, {false, false, false, 0}},
    });
    m_require_caddy_target = f.require_caddy_target;
    m_wide_sstl_table = f.wide_sstl_table;
    m_check_differential_input = f.check_differential_input;
    m_process = f.form == 1   ? &ASMIO_MIO_SSTL_LVDS_BUFFER_USED::process_sundrav_atom
                : f.form == 2 ? &ASMIO_MIO_SSTL_LVDS_BUFFER_USED::process_velmorv_atom
                              : &ASMIO_MIO_SSTL_LVDS_BUFFER_USED::process_generic_atom;
}

void ASMIO_MIO_SSTL_LVDS_BUFFER_USED::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    (this->*m_process)(atom, streams);
}

void ASMIO_MIO_SSTL_LVDS_BUFFER_USED::process_generic_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts || !atom->is_io_pad())
        return;
    const int standard = read_io_standard(atom);
    int cls = sstl_lvds_class(standard, m_wide_sstl_table);
    if (m_require_caddy_target && cls == 1 &&
        (ASM_MODEL::s_caddy_shack == nullptr ||
         ASM_MODEL::s_caddy_shack->get_target_atom(m_asmdb_arch_group->get_block_type(),
                                                   static_cast<ulong32>(facts->index()), true) == nullptr))
        cls = 0;
    if (m_check_differential_input && cls == 1) {
        bool setting_18 = false;
        asmio_try_read_bool(atom, SETTING_18, setting_18);
        if (!facts->has(MODEL::ASMIO_IBUF) && !setting_18)
            cls = 0;
        if (standard_flag(standard_at(pad_of(atom), standard), STD_DIFFERENTIAL) &&
            !cdb_is_connected(atom->get_output_term_by_type(PAD_TO_IBUF, 0)))
            cls = 0;
    }
    if (cls == 1)
        write(*facts, 1, streams);
}

void ASMIO_MIO_SSTL_LVDS_BUFFER_USED::process_sundrav_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    process_28nm_atom(atom, streams, true);
}

void ASMIO_MIO_SSTL_LVDS_BUFFER_USED::process_velmorv_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    process_28nm_atom(atom, streams, false);
}

void ASMIO_MIO_SSTL_LVDS_BUFFER_USED::process_28nm_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                                                        bool sundrav) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !atom->is_io_pad())
        return;
    MODEL::USAGE_MASK mask;
    pin_model()->get_io_mask(ASMDB_ARCH_GROUP_BLOCK_TYPE(134), index, mask);
    if (!mask.test(MODEL::ASMIO_IBUF))
        return;
    CDB_ATOM_NODE* ibuf = input_buffer_of_pad(atom);
    if (ibuf == nullptr || !cdb_is_connected(ibuf->get_output_term_by_type(BUFFER_OUT, 0)))
        return;
    DEV_IO_STANDARD_ENUM standard = DEV_IO_STANDARD_ENUM(read_io_standard(atom));
    if (standard_flag(standard_at(pad_of(atom), standard), STD_DIFFERENTIAL))
        pin_model()->get_correct_io_standard(atom, standard);
    const ulong32 value =
        pin_model()->get_LVDS_SSTL_input_option_setting(standard, m_asmdb_arch_group->get_block_type()) ? 1 : 0;
    const int s = standard;
    bool enable = true;
    if (static_cast<int>(m_asmdb_arch_group->get_block_type()) == 134 &&
        (s == 4 || s == 6 || in_range(s, 10, sundrav ? 19 : 13)))
        enable = false;
    const long32 neighbour = module_neighbour(index, sundrav);
    if (neighbour >= 0 && pin_model()->exists_io_pad_pointer(ASMDB_ARCH_GROUP_BLOCK_TYPE(134), neighbour)) {
        CDB_ATOM_NODE* a1_pad = pin_model()->get_io_pad_pointer(ASMDB_ARCH_GROUP_BLOCK_TYPE(134), neighbour);
        ASMIO_GROUP_CHECK(a1_pad != nullptr, "a1_pad->is_io_pad()");
        const int a1_standard = read_io_standard(a1_pad);
        if (standard_flag(standard_at(pad_of(a1_pad), a1_standard), STD_40)) {
            ASMIO_GROUP_CHECK(a1_pad->is_io_pad(), "a1_pad->is_io_pad()");
            CDB_ATOM_NODE* a1_ibuf = input_buffer_of_pad(a1_pad);
            if (a1_ibuf != nullptr && cdb_is_connected(a1_ibuf->get_input_term_by_type(IBUF_COMPLEMENT, 0)))
                enable = false;
        }
    }
    if (enable)
        mux_select(static_cast<ulong32>(index), value, streams);
}

// ---------------------------------------------------------------------------------------------------------
// Pull-up, bus hold, clamp, slew, output enable

namespace {

// The block type of the bus-hold and pull-up groups.
ASMDB_ARCH_GROUP_BLOCK_TYPE hold_block_type(const ASMDB_ARCH_GROUP_BASE* arch_group) {
    const int family = asmio_choose_by_family<int>({{{8, 14, 42, 44, 48, 50, 51}, 0}, {{31, 32}, 1}});
    if (family == 0)
        return arch_group->get_block_type();
    static const std::map<int, int> blocks = {{147, 60}, {148, 61}, {149, 134}};
    auto found = blocks.find(static_cast<int>(arch_group->get_block_type()));
    ASMIO_GROUP_CHECK(found != blocks.end(), "Unknown Fixara Block Type");
    return ASMDB_ARCH_GROUP_BLOCK_TYPE(found->second);
}

} // namespace

ASMIO_MIO_USE_BUS_HOLD::ASMIO_MIO_USE_BUS_HOLD(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group), m_block_type(hold_block_type(arch_group)) {}

void ASMIO_MIO_USE_BUS_HOLD::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    const bool as_ibuf = facts->has(MODEL::ASMIO_IBUF) && atom->is_io_ibuf();
    const bool as_obuf = facts->has(MODEL::ASMIO_OBUF) && atom->is_io_obuf();
    ASMIO_GROUP_CHECK(!(as_ibuf && as_obuf), "set_bits != true");
    if (as_ibuf || as_obuf)
        write(*facts, asmio_read_bool(atom, SETTING_BUS_HOLD, "Illegal bus_hold atom state") ? 1 : 0, streams);
}

ASMIO_MIO_USE_PULL_UP::ASMIO_MIO_USE_PULL_UP(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group), m_block_type(hold_block_type(arch_group)) {}

void ASMIO_MIO_USE_PULL_UP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !atom->is_io_pad())
        return;
    const bool on = asmio_read_bool(atom, SETTING_WEAK_PULL_UP, "Illegal weak pullup atom state");
    mux_select(static_cast<ulong32>(index), on ? 1 : 0, streams);
}

void ASMIO_MIO_USE_PCI_DIODE_CLAMP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !atom->is_io_pad())
        return;
    const bool on = asmio_read_bool(atom, SETTING_PCI_CLAMP, "Illegal PCI DIODE setting");
    mux_select(static_cast<ulong32>(index), on ? 1 : 0, streams);
}

void ASMIO_MIO_SET_SLEW_RATE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !atom->is_io_obuf())
        return;
    const long32 slew = asmio_read_int(atom, SETTING_SLEW_RATE, "Illegal SLEW RATE setting");
    if (static_cast<ulong32>(slew) != ZEN_ALL_ONES)
        mux_select(static_cast<ulong32>(index), static_cast<ulong32>(slew), streams);
}

void ASMIO_MIO_OUTPUT_ENABLE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index != -1 && atom->is_io_obuf())
        mux_select(static_cast<ulong32>(index), 1, streams);
}

// ---------------------------------------------------------------------------------------------------------
// Strengths

namespace {

// Termination kinds whose output strength comes from calibration.
bool calibrated_oct(int kind) { return in_list(kind, {14, 16, 19, 20, 21}); }

ASMDB_ARCH_GROUP_BLOCK_TYPE strength_block_type(const ASMDB_ARCH_GROUP_BASE* arch_group) {
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    if (family != 31 && family != 32)
        return arch_group->get_block_type();
    ASMIO_GROUP_CHECK(static_cast<int>(arch_group->get_block_type()) == 152, "Unknown Fixara Block Type");
    return ASMDB_ARCH_GROUP_BLOCK_TYPE(134);
}

} // namespace

ASMIO_MIO_STRENGTH_GROUP::ASMIO_MIO_STRENGTH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, const TEXTS& texts,
                                                   ulong32 unused_strength)
    : ASMIO_IO_GROUP(arch_group), m_texts(texts), m_unused_strength(unused_strength),
      m_block_type(strength_block_type(arch_group)) {}

ASMIO_MIO_SET_PULLDOWN_STRENGTH::ASMIO_MIO_SET_PULLDOWN_STRENGTH(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_MIO_STRENGTH_GROUP(arch_group,
                               {SETTING_PULLDOWN_STRENGTH, "Illegal pulldown strength value", "pulldown_strength > 0"},
                               asmio_choose_by_family<ulong32>({{{14, 44}, 511}, {{42}, 255}, {{31, 32, 50, 51}, 127}})) {}

ASMIO_MIO_SET_PULLUP_STRENGTH::ASMIO_MIO_SET_PULLUP_STRENGTH(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_MIO_STRENGTH_GROUP(arch_group,
                               {SETTING_PULLUP_STRENGTH, "Illegal pullup strength value", "pullup_strength > 0"},
                               asmio_choose_by_family<ulong32>({{{14, 42, 44}, 255}, {{31, 32, 50, 51}, 127}})) {}

void ASMIO_MIO_STRENGTH_GROUP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !atom->is_io_obuf())
        return;
    if (calibrated_oct(asmio_read_enum(atom, SETTING_OCT_TYPE, "Illegal oct type")) || output_never_enabled(atom))
        return;
    const long32 strength = asmio_read_int(atom, m_texts.setting, m_texts.read_error);
    CDB_ATOM_NODE* pad_atom = pin_model()->get_io_pad_pointer(m_asmdb_arch_group->get_block_type(), index);
    if (!standard_flag(pad_atom_standard(pad_atom), STD_41))
        ASMIO_GROUP_CHECK(strength > 0, m_texts.positive_error);
    mux_select(static_cast<ulong32>(index), static_cast<ulong32>(strength), streams);
}

ASMIO_MIO_SET_DRIVE_STRENGTH::ASMIO_MIO_SET_DRIVE_STRENGTH(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group), m_block_type(arch_group->get_block_type()) {
    const bool sundrav = asmio_choose_by_family<bool>({{{8}, true}, {{48}, false}});
    m_unused_drive_strength = sundrav ? 255 : 65535;
    m_zero_vref_pins = sundrav;
    m_track_programmed_pins = sundrav && !cfg_is_on("asmio_reproduce_glitch_before_usermode", false);
}

void ASMIO_MIO_SET_DRIVE_STRENGTH::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !atom->is_io_obuf())
        return;
    const int oct = asmio_read_enum(atom, SETTING_OCT_TYPE, "Illegal oct type");
    if (in_range(oct, 13, 21) || in_range(oct, 34, 38) || output_never_enabled(atom))
        return;
    const long32 pullup = asmio_read_int(atom, SETTING_PULLUP_STRENGTH, "Illegal pullup strength value");
    const long32 pulldown = asmio_read_int(atom, SETTING_PULLDOWN_STRENGTH, "Illegal pulldown strength value");
    CDB_ATOM_NODE* pad_atom = pin_model()->get_io_pad_pointer(m_asmdb_arch_group->get_block_type(), index);
    if (standard_flag(pad_atom_standard(pad_atom), STD_41))
        return;
    long32 code = 0;
    if (static_cast<int>(ASM_MODEL::s_base_family) == 48) {
        ASMIO_GROUP_CHECK(pullup >= 0 && pullup <= 255, "pullup_strength >= 0 && pullup_strength <= 255");
        ASMIO_GROUP_CHECK(pulldown >= 0 && pulldown <= 255, "pulldown_strength >= 0 && pulldown_strength <= 255");
        code = pullup * 256 + pulldown;
        ASMIO_GROUP_CHECK(code >= 0 && code <= 65535, "drive_strength >= 0 && drive_strength <= 65535");
    } else if (static_cast<int>(ASM_MODEL::s_base_family) == 8) {
        ASMIO_GROUP_CHECK(pullup >= 0 && pullup <= 1023, "pullup_strength >= 0 && pullup_strength <= 1023");
        ASMIO_GROUP_CHECK(pulldown >= 0 && pulldown <= 1023, "pulldown_strength >= 0 && pulldown_strength <= 1023");
        code = pullup * 1024 + pulldown;
        ASMIO_GROUP_CHECK(code >= 0 && code <= 1048575, "drive_strength >= 0 && drive_strength <= 1048575");
    } else {
        ASMIO_GROUP_FAIL("Unsupported Family");
    }
    mux_select(static_cast<ulong32>(index), static_cast<ulong32>(code), streams);
    if (m_track_programmed_pins)
        m_programmed_pins[static_cast<ulong32>(index)] = 1;
}

// ---------------------------------------------------------------------------------------------------------
// Duty cycle

ASMIO_MIO_OUTPUT_DUTY_CYCLE::ASMIO_MIO_OUTPUT_DUTY_CYCLE(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group) {
    m_enabled = asmio_choose_by_family<bool>({{{8, 31, 32, 48, 50, 51}, true}, {{14, 44}, false}});
    m_double_delay = static_cast<int>(ASM_MODEL::s_base_family) == 48;
}

void ASMIO_MIO_OUTPUT_DUTY_CYCLE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !m_enabled || !atom->is_io_obuf())
        return;
    const int duty = asmio_read_enum(atom, SETTING_DUTY_CYCLE, "Illegal OUTPUT_DUTY_CYCLE setting");
    long32 delay = asmio_read_int(atom, SETTING_DUTY_CYCLE_DELAY, "Illegal OUTPUT_DUTY_CYCLE_DELAY Standard");
    if (m_double_delay)
        delay *= 2;
    // Settings by duty-cycle value (2 to 4) for the delays 50, 100 and 150.
    static const std::map<int, std::array<ulong32, 3>> settings = {{2, {4, 5, 6}}, {3, {1, 2, 3}}, {4, {7, 8, 9}}};
    ulong32 setting = 0;
    if (duty != 1) {
        auto row = settings.find(duty);
        ASMIO_GROUP_CHECK(row != settings.end(), "Unexpected Duty Cycle Enum");
        ASMIO_GROUP_CHECK(delay == 50 || delay == 100 || delay == 150, "Unexpected delay value");
        setting = row->second[static_cast<std::size_t>(delay / 50 - 1)];
    }
    mux_select(static_cast<ulong32>(index), setting, streams);
}

// ---------------------------------------------------------------------------------------------------------
// Differential outputs

namespace {

// The pseudo-differential table of base families 8 and 48. The parts of both families also list 1.8 V and
// 1.5 V (8, 9: single-ended, as 4 to 7), RSDS (59: driven pseudo-differentially, as Mini-LVDS) and LVPECL
// (61: no pseudo-differential output, as LVDS).
ulong32 pseudo_differential_setting(int s) {
    if (in_list(s, {48, 49, 51, 52, 54, 55, 59}) || in_range(s, 62, 65) || in_range(s, 67, 69) ||
        in_range(s, 71, 80) || s == 82 || s == 83)
        return 1;
    if (in_range(s, 4, 15) || s == 17 || s == 18 || in_range(s, 26, 35) || s == 37 || s == 38 || s == 41 ||
        s == 42 || in_range(s, 44, 47) || s == 50 || s == 61 || s == 81)
        return 0;
    ASMIO_GROUP_FAIL("Unknown I/O Standard");
}

// The routing element of the node that drives an output buffer's data input (port 9), one more hop back
// when asked; null when the input has no source.
CDB_RE_NODE* driver_routing_element(CDB_ATOM_NODE* obuf, bool extra_hop, CDB_ATOM_NODE** driver) {
    *driver = nullptr;
    CDB_ATOM_ITERM* data = obuf != nullptr ? obuf->get_input_term_by_type(OBUF_DATA_IN, 0) : nullptr;
    if (!cdb_is_connected(data) || data->get_source() == nullptr)
        return nullptr;
    CDB_ATOM_NODE* src = data->get_source()->get_my_node();
    if (extra_hop && src != nullptr) {
        CDB_ATOM_ITERM* single = src->get_single_iterm();
        if (single != nullptr && single->get_source() != nullptr)
            src = single->get_source()->get_my_node();
    }
    *driver = src;
    return src != nullptr ? src->get_routing_element() : nullptr;
}

bool is_lvds_route(const CDB_RE_NODE* re) {
    return re != nullptr && (re->get_re_type() == 1540 || re->get_re_type() == 1569);
}

// The die's value of a location (argument 1).
long32 die_value(const CDB_ATOM_NODE* atom) {
    long32 value = 0;
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    if (atom != nullptr && proxy != nullptr && proxy->get_die_info() != nullptr)
        proxy->get_die_info()->get_int_data(static_cast<ulong32>(atom->get_location_index()), 1,
                                            &value);
    return value;
}

} // namespace

ASMIO_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT::ASMIO_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group), m_oct_rd_for_blvds(cfg_is_on("enable_oct_rd_for_blvds", false)) {
    const bool dirt = asmio_choose_by_family<bool>({{{8, 48}, false}, {{14, 31, 32, 42, 44, 50, 51}, true}});
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    m_follow_extra_hop = family == 42;
    m_single_partner_input = family == 8 || family == 48;
    m_use_dirt_lookup = dirt;
}

ulong32 ASMIO_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT::get_iost_setting_from_dirt(int standard) const {
    return iost_setting_from_dirt(m_asmdb_arch_group, m_oct_rd_for_blvds, standard);
}

void ASMIO_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts || !facts->has(MODEL::ASMIO_OBUF) || !atom->is_io_pad())
        return;
    bool write = true;
    const int standard = read_io_standard(atom);
    const DEV_PAD* pad = pad_of(atom);
    std::string position;
    const bool positive = hps_position(pad, position) ? (position == "A0" || position == "B0")
                                                      : pad_flag(pad, PAD_PAIR_PIN);
    const ulong32 value = m_use_dirt_lookup ? get_iost_setting_from_dirt(standard) : pseudo_differential_setting(standard);
    const DEV_IO_STANDARD_DESC* desc = standard_at(pad, standard);
    if (standard_flag(desc, STD_DIFFERENTIAL) && !standard_flag(desc, STD_12)) {
        bool setting_18 = false;
        asmio_try_read_bool(atom, SETTING_18, setting_18);
        write = setting_18;
        const CUT_ATOM_IO* io = ASM_MODEL::s_cut_io_util;
        CDB_ATOM_NODE* partner = io != nullptr ? io->get_partner_pin(atom) : nullptr;
        long32 phys = 1;
        CDB_ATOM_ITERM* pad_in = atom->get_single_iterm();
        CDB_ATOM_NODE* obuf = pad_in != nullptr && pad_in->get_source() != nullptr ? pad_in->get_source()->get_my_node() : nullptr;
        CDB_ATOM_NODE* driver = nullptr;
        const CDB_RE_NODE* re = driver_routing_element(obuf, m_follow_extra_hop, &driver);
        if (m_follow_extra_hop && driver != nullptr)
            phys = die_value(driver);
        if (is_lvds_route(re))
            write = phys != 47;
        if (partner != nullptr) {
            if (m_single_partner_input)
                ASMIO_GROUP_CHECK(partner->get_number_of_iterms() == 1, "loop_counter == 1");
            CDB_ATOM_ITERM* term = partner->get_single_iterm();
            if (cdb_is_connected(term) && !term->is_vcc_or_gnd()) {
                if (!write) {
                    bool partner_18 = false;
                    asmio_try_read_bool(partner, SETTING_18, partner_18);
                    write = partner_18;
                }
                CDB_ATOM_NODE* partner_obuf = term->get_source() != nullptr ? term->get_source()->get_my_node() : nullptr;
                CDB_ATOM_NODE* partner_driver = nullptr;
                if (is_lvds_route(driver_routing_element(partner_obuf, m_follow_extra_hop, &partner_driver))) {
                    if (phys == 47)
                        return;
                    write = true;
                }
            }
        }
    }
    if (write && positive)
        this->write(*facts, value, streams);
}

ASMIO_MIO_USE_DIFFERENTIAL_OUTPUT::ASMIO_MIO_USE_DIFFERENTIAL_OUTPUT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group),
      m_require_true_diff_buffer(
          asmio_choose_by_family<bool>({{{8, 31, 32, 48}, true}, {{14, 42, 44, 50, 51}, false}})) {}

void ASMIO_MIO_USE_DIFFERENTIAL_OUTPUT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts || !atom->is_io_pad())
        return;
    const bool obuf_used = facts->has(MODEL::ASMIO_OBUF);
    const int standard = read_io_standard(atom);
    const DEV_PAD* pad = pad_of(atom);
    bool positive = pad_flag(pad, PAD_PAIR_PIN);
    bool true_buffer = pad_flag(pad, PAD_TRUE_DIFF_OUT);
    std::string position;
    if (hps_position(pad, position)) {
        positive = position == "A0" || position == "B0";
        true_buffer = position == "B0" || position == "B1";
    }
    const bool b41 = standard_flag(standard_at(pad, standard), STD_41);
    if (m_require_true_diff_buffer ? !(b41 && true_buffer) : !obuf_used)
        return;
    if (positive)
        write(*facts, b41 ? 1 : 0, streams);
}

namespace {

// The VOD or pre-emphasis value of an output buffer; false when the standard has none.
bool differential_swing(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 index, CDB_ATOM_NODE* obuf, int setting,
                        const char* read_error, long32& value) {
    CDB_ATOM_NODE* pad_atom = pin_model()->get_io_pad_pointer(arch_group->get_block_type(), index);
    ASMIO_GROUP_CHECK(pad_atom != nullptr, "Illegal I/O Standard");
    const DEV_PAD* pad = pad_of(obuf);
    const DEV_IO_STANDARD_DESC* desc = standard_at(pad, read_io_standard(pad_atom));
    if (!standard_flag(desc, STD_41))
        return false;
    ASMIO_GROUP_CHECK(standard_flag(desc, STD_DIFFERENTIAL), "is_differential");
    ASMIO_GROUP_CHECK(pad_flag(pad, PAD_TRUE_DIFF_OUT),
                      "dev_pad->is_valid_bool_enum(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_OUT_BUFFER) && "
                      "dev_pad->get_bool_data(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_OUT_BUFFER)");
    value = asmio_read_int(obuf, setting, read_error);
    return true;
}

} // namespace

ASMIO_MIO_SET_VOD::ASMIO_MIO_SET_VOD(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMIO_IO_GROUP(arch_group) {
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    const bool medium_family = family == 14 || family == 44;
    m_force_medium_vod = medium_family && cfg_is_on("force_VOD_setting_to_medium", false);
    m_medium_vod_setting = medium_family ? 2 : 0;
}

void ASMIO_MIO_SET_VOD::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    long32 value = 0;
    if (index == -1 || !atom->is_io_obuf() ||
        !differential_swing(m_asmdb_arch_group, index, atom, SETTING_VOD, "Illegal VOD setting", value))
        return;
    if (m_force_medium_vod && value == 1)
        value = static_cast<long32>(m_medium_vod_setting);
    mux_select(static_cast<ulong32>(index), static_cast<ulong32>(value), streams);
    m_vod_written_pins.push_back(static_cast<ulong32>(index));
}

void ASMIO_MIO_SET_PRE_EMPHASIS_AMPLITUDE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    long32 value = 0;
    if (index != -1 && atom->is_io_obuf() &&
        differential_swing(m_asmdb_arch_group, index, atom, SETTING_PRE_EMPHASIS, "Illegal Pre-Emphasis setting", value))
        mux_select(static_cast<ulong32>(index), static_cast<ulong32>(value), streams);
}

// ---------------------------------------------------------------------------------------------------------
// Factory rows

namespace {

const ASMIO_FACTORY_ROW k_mio_rows[] = {
    ASMIO_ROW(147, 147, ASMIO_MIO_SSTL_LVDS_BUFFER_USED),
    ASMIO_ROW(148, 148, ASMIO_MIO_INPUT_BUFFER_IOCSR_STD),
    ASMIO_ROW(227, 229, ASMIO_MIO_SET_SLEW_RATE),
    ASMIO_ROW(230, 230, ASMIO_MIO_SET_VOD),
    ASMIO_ROW(231, 231, ASMIO_MIO_SET_PRE_EMPHASIS_AMPLITUDE),
    ASMIO_ROW(232, 232, ASMIO_MIO_USE_DIFFERENTIAL_OUTPUT),
    ASMIO_ROW(242, 242, ASMIO_MIO_USE_PCI_DIODE_CLAMP),
    ASMIO_ROW(243, 243, ASMIO_MIO_SET_PULLDOWN_STRENGTH),
    ASMIO_ROW(244, 244, ASMIO_MIO_SET_PULLUP_STRENGTH),
    ASMIO_ROW(245, 245, ASMIO_MIO_SET_DRIVE_STRENGTH),
    ASMIO_ROW(249, 249, ASMIO_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT),
    ASMIO_ROW(250, 250, ASMIO_MIO_SELECT_IOST_DIRT),
    ASMIO_ROW(301, 301, ASMIO_MIO_USE_BUS_HOLD),
    ASMIO_ROW(302, 302, ASMIO_MIO_USE_PULL_UP),
    ASMIO_ROW(303, 303, ASMIO_MIO_OUTPUT_DUTY_CYCLE),
    ASMIO_ROW(2545, 2545, ASMIO_MIO_OUTPUT_ENABLE),
};
const ASMIO_FACTORY_ROWS k_mio_registered(ASMIO_FACTORY_MIO, k_mio_rows);

const ASMIO_FACTORY_ROW k_sundrav_rows[] = {
    ASMIO_ROW(147, 147, ASMIO_MIO_SSTL_LVDS_BUFFER_USED),
    ASMIO_ROW(148, 148, ASMIO_MIO_INPUT_BUFFER_IOCSR_STD),
    ASMIO_ROW(229, 229, ASMIO_MIO_SET_SLEW_RATE),
    ASMIO_ROW(230, 230, ASMIO_MIO_SET_VOD),
    ASMIO_ROW(231, 231, ASMIO_MIO_SET_PRE_EMPHASIS_AMPLITUDE),
    ASMIO_ROW(232, 232, ASMIO_MIO_USE_DIFFERENTIAL_OUTPUT),
    ASMIO_ROW(242, 242, ASMIO_MIO_USE_PCI_DIODE_CLAMP),
    ASMIO_ROW(245, 245, ASMIO_MIO_SET_DRIVE_STRENGTH),
    ASMIO_ROW(249, 249, ASMIO_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT),
    ASMIO_ROW(301, 301, ASMIO_MIO_USE_BUS_HOLD),
    ASMIO_ROW(302, 302, ASMIO_MIO_USE_PULL_UP),
    ASMIO_ROW(303, 303, ASMIO_MIO_OUTPUT_DUTY_CYCLE),
};
const ASMIO_FACTORY_ROWS k_sundrav_registered(ASMIO_FACTORY_SUNDRAV_MIO, k_sundrav_rows);

} // namespace
