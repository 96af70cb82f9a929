// The output-enable inversion of the I/O cell.
#include "asmio_reg.h"

#include "asmio_internal.h"

#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "chipentry/cdb_chip_unused_pads.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_pad_info.h"
#include "netutil/cut_atom_util.h"
#include "settingsfile/cfg_settings.h"

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asm_pe_force_weak_pull_up"};
} // namespace

namespace {

using M = ASMIO_MODULAR_IO_PIN_MODEL;

bool is_fifo(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && atom->is_ir_fifo_userdes();
}

struct OE_VARIANT {
    bool differential_oe, pseudo_diff_oe_port, phase_align_oe_exclusive, check_oe1_to_txin_path, sundrav,
        fixara;
};

const DEV_PAD_INFO* pad_info() {
    return ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_pad_info() : nullptr;
}

// The node that drives an input of the atom (null when none).
CDB_ATOM_NODE* driver_of(const CDB_ATOM_NODE* atom, int p) {
    const CDB_ATOM_ITERM* iterm = atom != nullptr ? atom->get_input_term_by_type(asmio_port(p), 0) : nullptr;
    return iterm != nullptr && iterm->get_source() != nullptr ? iterm->get_source()->get_my_node() : nullptr;
}

// The output-buffer input of a pad atom (port 24), traced to its driving atom's output enable (port 21).
const CDB_ATOM_ITERM* obuf_oe_term(const CDB_ATOM_NODE* pad) {
    const CDB_ATOM_NODE* obuf = driver_of(pad, 24);
    return obuf != nullptr ? obuf->get_input_term_by_type(asmio_port(21), 0) : nullptr;
}

} // namespace

ASMIO_MIO_OE_INVERT::ASMIO_MIO_OE_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group), m_pin_block_type(arch_group->get_block_type()) {
    const OE_VARIANT v = asmio_choose_by_family<OE_VARIANT>({
        {{14, 44}, {false, false, true, false, false, false}},
        {{42, 50, 51}, {true, false, true, false, false, false}},
        {{48}, {true, true, false, false, false, false}},
        {{8}, {true, true, false, true, true, false}},
        {{31, 32}, {true, false, true, false, false, true}},
    });
    m_can_have_differential_oe_signal = v.differential_oe;
    m_can_have_bidir_differential_pins = v.differential_oe;
    m_unused_output_oe_invert = true;
    m_pseudo_diff_oe_port = v.pseudo_diff_oe_port;
    m_phase_align_oe_exclusive = v.phase_align_oe_exclusive;
    m_check_oe1_to_txin_path = v.check_oe1_to_txin_path;
    m_invert_oe0 = v.sundrav && asmio_sundrav_invert_oe0();
    if (v.fixara) {
        const int database = static_cast<int>(arch_group->get_block_type());
        if (database == 188)
            m_pin_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(60);
        else if (database == 189)
            m_pin_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(61);
        else if (database == 190)
            m_pin_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(134);
        else
            ASMIO_GROUP_FAIL("Unknown Fixara Block Type");
    }
}

void ASMIO_MIO_OE_INVERT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts)
        return;
    const long32 idx = group_index();
    CDB_ATOM_NODE* pad = facts->pad_atom();
    ASMIO_GROUP_CHECK(pad != nullptr, "pad_atom != NULL");
    DEV_IO_STANDARD_ENUM io_standard =
        static_cast<DEV_IO_STANDARD_ENUM>(asmio_read_enum(pad, 15, "Illegal I/O Standard"));
    const DEV_PAD* dev_pad =
        pad_info() != nullptr ? pad_info()->get_pad_by_global_id(pad->get_location_index()) : nullptr;
    const DEV_IO_STANDARD_DESC* desc =
        dev_pad != nullptr ? dev_pad->get_io_standard_desc_by_enum(static_cast<int>(io_standard)) : nullptr;
    const bool is_differential = asmio_data_flag(desc, 11);
    const bool use_differential = asmio_data_flag(desc, 41);
    const bool differential_input = asmio_data_flag(desc, 40);

    if (use_differential && facts->has(M::ASMIO_OBUF)) {
        ASMIO_GROUP_CHECK(is_differential, "is_differential");
        ASMIO_GROUP_CHECK(asmio_data_flag(dev_pad, 123),
                          "dev_pad->is_valid_bool_enum(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_OUT_BUFFER) && "
                          "dev_pad->get_bool_data(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_OUT_BUFFER)");
    }
    CDB_ATOM_NODE* complement =
        ASM_MODEL::s_cut_io_util != nullptr ? ASM_MODEL::s_cut_io_util->get_partner_pin(pad) : nullptr;
    const bool option = asmio_option_714_on(pad);
    const bool bidir_standard = static_cast<int>(io_standard) == 54;
    bool pseudo = false;
    const CDB_ATOM_OTERM* pad_out = pad->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(116), 0);
    if (pad_out != nullptr && pad_out->has_fanout()) {
        const CDB_ATOM_NODE* io_ibuf = pad_out->get_first_fanout()->get_my_node();
        ASMIO_GROUP_CHECK(io_ibuf != nullptr && io_ibuf->is_io_ibuf(), "io_ibuf->is_io_ibuf()");
        pseudo = !asmio_is_connected(io_ibuf, 11) &&
                 ASM_MODEL::s_modular_io_pin_model->check_for_diff_xstl_standard(io_standard);
    }
    if (differential_input && facts->has(M::ASMIO_IBUF)) {
        ASMIO_GROUP_CHECK(is_differential, "is_differential");
        const bool hps_pad = ASM_MODEL::s_ddb_proxy->is_hps_devce() && asmio_data_flag(dev_pad, 149);
        if (!(option || pseudo || hps_pad))
            ASMIO_GROUP_CHECK(asmio_data_flag(dev_pad, 122),
                              "dev_pad->is_valid_bool_enum(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_IN_BUFFER) && "
                              "dev_pad->get_bool_data(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_IN_BUFFER)");
    }

    // The port to follow, whether the atom is its element, and the switches of the value.
    int p = 0;
    unsigned short pi = 0;
    bool m = false;
    bool no_adjust = false, oe0 = false, buffer_check = false, tx_path = false;
    bool decided = false;
    ulong32 value = 0;
    auto invert_idx0 = [&](ulong32 v) { return oe0 && idx == 0 && m_invert_oe0 ? 1 - v : v; };
    auto finish = [&](ulong32 v) {
        write(*facts, invert_idx0(v), streams);
        if (buffer_check) {
            const CDB_ATOM_ITERM* obuf_iterm = asmio_connected_input(atom, asmio_port(21));
            ASMIO_GROUP_CHECK(obuf_iterm != nullptr, "OBUF MUST BE CONNECTED!!!");
            ASMIO_GROUP_CHECK(!obuf_iterm->is_inverted(), "!(obuf_iterm->is_inverted())");
        }
    };

    if (facts->has(M::ASMIO_DDIO_OUT_HR_OE)) {
        m = facts->io_type() == M::ASMIO_DDIO_OUT_HR_OE;
        no_adjust = true;
        ASMIO_GROUP_CHECK(idx == 0 || idx == 1, "Invalid Index");
        p = idx == 0 ? 548 : 549;
    } else if (facts->has(M::ASMIO_OUTPUT_PHASE_ALIGN_OE)) {
        if (m_phase_align_oe_exclusive) {
            asmio_require_clear(*facts, M::ASMIO_OE_FF);
            asmio_require_clear(*facts, M::ASMIO_DDIO_OE);
        }
        p = 19;
        pi = static_cast<unsigned short>(idx < 0 ? 0 : idx);
        m = facts->io_type() == M::ASMIO_OUTPUT_PHASE_ALIGN_OE;
    } else if (facts->has(M::ASMIO_OE_FF)) {
        asmio_require_clear(*facts, M::ASMIO_DDIO_OE);
        p = 19;
        m = ASM_MODEL::atom_is_a_ff_in_mode(atom, static_cast<DEV_PHYS_IMPL_ENUM>(396));
        buffer_check = atom->is_io_obuf();
        no_adjust = m_pseudo_diff_oe_port;
    } else if (facts->has(M::ASMIO_DDIO_OE)) {
        p = 21;
        m = asmio_element_test(
            ASMIO_ELEMENT_RULE(M::ASMIO_DDIO_OE, ASMIO_NO_REGISTER_KIND, ASMIO_ELEMENT_TEST::DDIO_OE_AT, 0),
            *facts);
        no_adjust = m_pseudo_diff_oe_port;
    } else if (facts->has(M::ASMIO_PSEUDO_DIFF_OUT)) {
        ASMIO_GROUP_CHECK(is_differential, "is_differential");
        ASMIO_GROUP_CHECK(!use_differential, "!use_differential");
        const bool pseudo_diff_atom =
            asmio_element_test(ASMIO_ELEMENT_RULE(M::ASMIO_PSEUDO_DIFF_OUT, ASMIO_NO_REGISTER_KIND,
                                                  ASMIO_ELEMENT_TEST::PSEUDO_DIFF_OUT),
                               *facts);
        if (m_pseudo_diff_oe_port) {
            p = 840;
            m = pseudo_diff_atom;
            no_adjust = true;
            oe0 = true;
        } else {
            p = 21;
            m = atom->is_io_obuf();
        }
        tx_path = m_check_oe1_to_txin_path && pseudo_diff_atom && idx == 1;
    } else if (facts->has(M::ASMIO_T9_DELAY_OE) || facts->has(M::ASMIO_T10_DELAY_OE)) {
        p = 19;
        m = atom->is_delay_chain() && facts->phys_impl() == (facts->has(M::ASMIO_T9_DELAY_OE) ? 450 : 454);
    } else if (facts->has(M::ASMIO_OBUF) && !facts->has(M::ASMIO_IR_FIFO_USERDES)) {
        p = 21;
        m = atom->is_io_obuf();
        oe0 = true;
        tx_path = m_check_oe1_to_txin_path && atom->is_io_obuf() && idx == 1;
    } else if (!facts->has(M::ASMIO_IBUF) && !facts->has(M::ASMIO_IN_FF)) {
        bool pad_case = false;
        if (facts->has(M::ASMIO_IR_FIFO_USERDES) && m_check_oe1_to_txin_path) {
            if (is_fifo(atom) && idx == 1) {
                tx_path = true;
            } else if (atom->is_io_obuf() && idx == 0) {
                p = 21;
                m = true;
                oe0 = true;
            } else {
                if (!atom->is_io_pad())
                    return;
                oe0 = idx == 0;
                pad_case = true;
            }
        } else if (facts->has(M::ASMIO_PAD)) {
            ASMIO_GROUP_CHECK(atom->is_io_pad(), "atom->is_io_pad()");
            pad_case = true;
        } else {
            ASMIO_GROUP_FAIL("Unknown I/O mask state");
        }
        if (pad_case) {
            bool ignored = false;
            const bool has_negative = asmio_try_read_bool(atom, 18, ignored);
            const bool has_positive_complement =
                complement != nullptr && asmio_try_read_bool(complement, 17, ignored);
            if ((!use_differential && !differential_input) || !has_negative)
                return;
            ASMIO_GROUP_CHECK(has_positive_complement, "has_positive_complement");
            const bool data_connected = asmio_is_connected(atom, 24);
            const CDB_ATOM_OTERM* out =
                atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(116), 0);
            if (out != nullptr && out->has_fanout() && differential_input) {
                ASMIO_GROUP_CHECK(
                    !data_connected ||
                        (ASM_MODEL::s_modular_io_pin_model->check_for_diff_xstl_standard(io_standard) &&
                         (m_can_have_bidir_differential_pins || bidir_standard)),
                    "!(cdb_is_connected(atom_iterm)) || (is_diff_xstl_io_standard && "
                    "(m_can_have_bidir_differential_pins || io_standard_can_have_differential_bidir))");
                const CDB_ATOM_NODE* io_ibuf = out->get_first_fanout()->get_my_node();
                ASMIO_GROUP_CHECK(io_ibuf != nullptr && io_ibuf->is_io_ibuf(), "io_ibuf->is_io_ibuf()");
                decided = true;
                value = 0;
                oe0 = oe0 || idx == 0;
            }
            if (data_connected && use_differential) {
                const CDB_ATOM_NODE* drv = driver_of(atom, 24);
                if (m_check_oe1_to_txin_path && idx == 1) {
                    tx_path = true;
                } else if (drv != nullptr) {
                    decided = true;
                    value =
                        drv->is_default_high(asmio_port(21)) == drv->is_active_high(asmio_port(21)) ? 1 : 0;
                    oe0 = oe0 || idx == 0;
                }
            }
            if (!tx_path) {
                if (decided)
                    finish(value);
                return;
            }
        }
    } else {
        // An input.
        write(*facts, idx == 0 && m_invert_oe0 ? 1 : 0, streams);
        return;
    }

    if (tx_path) {
        // The TX input path (family 8): a FIFO that drives the TX input enables the output.
        if (is_fifo(atom)) {
            if (asmio_is_connected(atom, 6863))
                finish(1);
            return;
        }
        if (atom->is_io_pad()) {
            finish(1);
            return;
        }
        const CDB_ATOM_ITERM* reached = atom->get_input_term_by_type(asmio_port(p), 0);
        if (asmio_detail::is_pseudo_diff_out(atom)) {
            if (reached == nullptr)
                return;
            if (reached->is_connected())
                reached = atom->get_input_term_by_type(asmio_port(10), 0);
        } else if (atom->is_io_obuf()) {
            ASMIO_GROUP_CHECK(reached != nullptr && reached->get_source() != nullptr, "oterm != NULL");
            CDB_ATOM_NODE* drv = reached->get_source()->get_my_node();
            if (asmio_detail::is_pseudo_diff_out(drv))
                reached = drv->get_input_term_by_type(asmio_port(10), 0);
        }
        if (reached != nullptr && reached->is_connected() && !reached->is_vcc_or_gnd() &&
            reached->get_source() != nullptr && is_fifo(reached->get_source()->get_my_node()) &&
            asmio_is_connected(reached->get_source()->get_my_node(), 6863)) {
            finish(1);
            return;
        }
    }

    if (!m) {
        if (decided)
            finish(value);
        return;
    }
    const CDB_ATOM_ITERM* term = atom->get_input_term_by_type(asmio_port(p), pi);
    const bool default_high = atom->is_default_high(asmio_port(p));
    const bool active_high = atom->is_active_high(asmio_port(p));
    if (term != nullptr && term->is_connected() && term->is_vcc_or_gnd()) {
        value = term->is_vcc() != default_high ? 1 : 0;
        if (is_differential && !no_adjust)
            value = (use_differential ? default_high == active_high : default_high != active_high) ? 1 : 0;
    } else if (term != nullptr && term->is_connected()) {
        value = term->is_inverted() ? 1 : 0;
        if (is_differential) {
            ASMIO_GROUP_CHECK(m_can_have_differential_oe_signal || bidir_standard,
                              "CANNOT HAVE OE SIGNAL CONNECTED FOR I/O STANDARD");
            ASMIO_GROUP_CHECK(!use_differential, "!use_differential");
            const CDB_ATOM_ITERM* io_obuf_iterm = obuf_oe_term(pad);
            const CDB_ATOM_ITERM* comp_obuf_iterm = obuf_oe_term(complement);
            ASMIO_GROUP_CHECK(comp_obuf_iterm != nullptr && comp_obuf_iterm->is_connected() &&
                                  io_obuf_iterm != nullptr && io_obuf_iterm->is_connected(),
                              "::cdb_is_connected(comp_obuf_iterm) && ::cdb_is_connected(io_obuf_iterm)");
            ASMIO_GROUP_CHECK(io_obuf_iterm->is_inverted() == comp_obuf_iterm->is_inverted(),
                              "io_obuf_iterm->is_inverted() == comp_obuf_iterm->is_inverted()");
            if (!m_pseudo_diff_oe_port) {
                ASMDB_ARCH_GROUP_BLOCK_TYPE comp_type = BLOCK_NO_TYPE;
                const ulong32 comp_index = ASM_MODEL::s_modular_io_pin_model->look_up_io_block_type_and_index(
                    complement->get_location_index(), comp_type);
                ASMIO_ATOM_FACTS comp_facts(complement, comp_type, static_cast<long32>(comp_index));
                for (M::ASMIO_IO_USAGE_ENUM flag :
                     {M::ASMIO_OE_FF, M::ASMIO_DDIO_OE, M::ASMIO_DDIO_OUT_HR_OE,
                      M::ASMIO_OUTPUT_PHASE_ALIGN_OE, M::ASMIO_T9_DELAY_OE, M::ASMIO_T10_DELAY_OE})
                    ASMIO_GROUP_CHECK(facts->has(flag) == comp_facts.has(flag),
                                      "(" + asmio_mask_test_text(flag) + ") == (comp_" +
                                          asmio_mask_test_text(flag) + ")");
            }
        }
    } else {
        value = (use_differential ? default_high == active_high : default_high != active_high) ? 1 : 0;
    }
    finish(value);
}

void ASMIO_MIO_OE_INVERT::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const DEV_PAD_INFO* pads = pad_info();
    const int block_type = static_cast<int>(m_asmdb_arch_group->get_block_type());
    const bool force = cfg_is_on("asm_pe_force_weak_pull_up", false) && block_type != 60 && block_type != 61;
    const ASM_IO_PIN_MODE_TYPE unused_mode = ASM_MODEL::s_modular_io_pin_model->get_unused_pin_mode();
    const bool invert_all = group_index() == 0 && m_invert_oe0;
    write_pin_list(
        m_pin_block_type,
        [&](ulong32 i, M::IO_PIN_TYPE type, ulong32& out) {
            unsigned int gid = DEV_ILLEGAL_GLOBAL_ID;
            ASM_MODEL::s_modular_io_pin_model->look_up_io_gid(m_pin_block_type, static_cast<long32>(i), gid);
            ASMIO_GROUP_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "pad_gid!=DEV_ILLEGAL_GLOBAL_ID");
            const DEV_PAD* pad = pads != nullptr ? pads->get_pad_by_global_id(gid) : nullptr;
            const ulong32 pad_id =
                pads != nullptr ? pads->get_pad_id_by_global_id(gid) : DEV_ILLEGAL_GLOBAL_ID;
            bool value = false;
            switch (type) {
            case M::UNBONDED:
                if (pad != nullptr && pad->is_valid_int_enum(32) && pad->get_int_data(32) == 0)
                    value = !m_unused_output_oe_invert;
                else
                    value = !force;
                break;
            case M::UNUSED: {
                const int config = cdb_get_config_at_unused_pad(ASM_MODEL::s_chip, pad_id);
                if (unused_mode == ASM_IO_PIN_MODE_INPUT || config == 1 || config == 2)
                    value = !m_unused_output_oe_invert;
                else if (unused_mode == ASM_IO_PIN_MODE_OUTPUT)
                    value = m_unused_output_oe_invert;
                else
                    ASMIO_GROUP_FAIL("Unsupported unused pin mode");
                break;
            }
            case M::USED:
                return false;
            case M::VREF:
                value = !m_unused_output_oe_invert;
                break;
            }
            out = (value != invert_all) ? 1 : 0;
            return true;
        },
        streams);
}

namespace {
const ASMIO_FACTORY_ROW kRows[] = {ASMIO_ROW(265, 265, ASMIO_MIO_OE_INVERT)};
const ASMIO_FACTORY_ROWS kGeneral(ASMIO_FACTORY_MIO, kRows);
const ASMIO_FACTORY_ROWS kSundrav(ASMIO_FACTORY_SUNDRAV_MIO, kRows);
} // namespace
