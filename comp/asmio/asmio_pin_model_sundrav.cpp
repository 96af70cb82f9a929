// The pin model of the 28 nm families: the classifiers of base families 48 and 8, and the conversion maps
// of base family 48 and of user family 8, copied from the database's named relations.
#include "asmio_internal.h"

#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_pad_info.h"

#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <fstream>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asmio_dump_model"};
} // namespace

using namespace asmio_detail;

namespace {

// The register rules of the input, output, output-enable and termination paths, which both 28 nm
// families share; a later path replaces an earlier result.
void classify_register_paths(ulong32 gid, int elem, long32 phys, int mode,
                             ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM& usage) {
    using M = ASMIO_MODULAR_IO_PIN_MODEL;
    if (is_inside(gid, 842)) {
        ASMIO_REQUIRE(elem == 606, "Unknown FF element in the io input path");
        ASMIO_REQUIRE(mode == 394, "atom->get_mode() == DEV_PHYS_IMPL_IO_IN_FF");
        usage = M::ASMIO_IN_FF;
    }
    struct PATH {
        int container;
        int register_elem;
        long32 shared_phys;
        M::ASMIO_IO_USAGE_ENUM shared_usage, own_usage;
        const char* phys_text;
        const char* unknown_text;
    };
    static const PATH paths[] = {
        {841, 607, 395, M::ASMIO_OUT_2X_FF, M::ASMIO_OUT_FF, "phys_impl == DEV_PHYS_IMPL_IO_OUT_FF",
         "Unknown FF element in the io output path"},
        {840, 608, 396, M::ASMIO_OE_2X_FF, M::ASMIO_OE_FF, "phys_impl == DEV_PHYS_IMPL_IO_OE_FF",
         "Unknown FF element in the io output enable path"},
        {843, 608, 396, M::ASMIO_OCT_2X_FF, M::ASMIO_DQS_FF_RTENA, "phys_impl == DEV_PHYS_IMPL_IO_OE_FF",
         "Unknown FF element in the Dynamic OCT path"},
    };
    for (const PATH& path : paths) {
        if (!is_inside(gid, path.container))
            continue;
        if (elem == 596) {
            ASMIO_REQUIRE(phys == path.shared_phys, path.phys_text);
            usage = path.shared_usage;
        } else if (elem == path.register_elem) {
            usage = path.own_usage;
        } else {
            ASMIO_FAIL(path.unknown_text);
        }
    }
}

// One container rule: the atom inside `container` takes `result`, or the listed name's result.
struct NAMED {
    const char* name;
    int usage;
};

int find_name(const std::string& name, std::initializer_list<NAMED> table) {
    for (const NAMED& row : table)
        if (name == row.name)
            return row.usage;
    return -1;
}

} // namespace

void ASMIO_MODULAR_IO_PIN_MODEL::get_io_type_for_velmorv(CDB_ATOM_NODE* atom, ASMIO_IO_USAGE_ENUM& usage) {
    usage = ASMIO_USAGE_NOT_CLASSIFIED;
    const ulong32 gid = atom->get_location_index();
    const int elem = atom->get_location_element();
    const long32 phys = read_phys_impl(gid);
    auto req_elem = [&](int e) { ASMIO_REQUIRE(elem == e, element_requirement_text(e).c_str()); };
    auto req_phys = [&]() { ASMIO_REQUIRE(phys == 1, "phys_impl == DEV_PHYS_IMPL_DEFAULT"); };
    auto simple = [&](int e, int result) {
        req_elem(e);
        req_phys();
        usage = usage_of(result);
    };
    auto inside = [&](int container) { return is_inside(gid, container); };

    if (atom->is_io_ibuf()) {
        simple(599, ASMIO_IBUF);
    } else if (atom->is_io_obuf()) {
        simple(600, ASMIO_OBUF);
    } else if (atom->is_io_pad()) {
        simple(602, ASMIO_PAD);
    } else if (is_pseudo_diff_out(atom)) {
        simple(676, ASMIO_PSEUDO_DIFF_OUT);
    } else if (atom->is_ddio_in()) {
        simple(606, ASMIO_DDIO_IN);
    } else if (is_read_fifo(atom)) {
        simple(839, ASMIO_READ_FIFO);
    } else if (is_input_phase_alignment(atom)) {
        req_elem(632);
        const int found = find_name(get_ic_design_string(gid), {{"input_phase_alignment0", ASMIO_INPUT_PHASE_ALIGN_LO},
                                                                {"input_phase_alignment1", ASMIO_INPUT_PHASE_ALIGN_HI}});
        ASMIO_REQUIRE(found != -1, "Unknown input phase alignment");
        usage = usage_of(found);
    } else if (atom->is_delay_chain()) {
        req_elem(630);
        get_delay_chain_type_for_velmorv(gid, usage);
    } else if (is_half_rate_input(atom)) {
        simple(634, ASMIO_HALF_RATE_INPUT);
    } else if (is_ddio_out(atom)) {
        if (inside(841)) {
            const std::string name = get_ic_design_string(gid);
            if (name == "ddio_out0") {
                req_elem(604);
                usage = ASMIO_DDIO_OUT_HR_LO;
            } else if (name == "ddio_out1") {
                req_elem(604);
                usage = ASMIO_DDIO_OUT_HR_HI;
            } else if (name == "mp_ddio_out0") {
                req_elem(607);
                usage = ASMIO_DDIO_OUT;
            } else {
                ASMIO_FAIL("Unknown DDIO OUT element in the io output path");
            }
        }
        if (inside(840)) {
            req_elem(604);
            usage = ASMIO_DDIO_OUT_HR_OE;
        }
        if (inside(848)) {
            req_elem(607);
            usage = ASMIO_DDIO_OUT_FIFO_CTRL;
        }
        if (inside(843))
            usage = ASMIO_DQS_DDIO_OUT_RTENA;
        if (inside(845))
            usage = ASMIO_DDIO_OUT_DQSENA;
        if (inside(1148)) {
            usage = ASMIO_DQS_DDIO_OUT_MRANK;
            return;
        }
        ASMIO_REQUIRE(usage != ASMIO_USAGE_NOT_CLASSIFIED, "Unknown DDIO OUT element");
    } else if (is_output_alignment(atom)) {
        if (inside(841)) {
            const int found = find_name(get_ic_design_string(gid), {{"output_alignment0", ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO},
                                                                    {"output_alignment1", ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI}});
            ASMIO_REQUIRE(found != -1, "Unknown phase alignment type in the io output path");
            usage = usage_of(found);
        }
        if (inside(840))
            usage = ASMIO_OUTPUT_PHASE_ALIGN_OE;
        if (inside(843))
            usage = ASMIO_DQS_OUTPUT_PHASE_ALIGN_RTENA;
        if (inside(1148)) {
            usage = ASMIO_DQS_OUTPUT_PHASE_ALIGN_MRANK;
            return;
        }
        ASMIO_REQUIRE(usage != ASMIO_USAGE_NOT_CLASSIFIED, "Unknown output phase alignment");
    } else if (is_ddio_oe(atom)) {
        if (inside(840)) {
            req_phys();
            usage = ASMIO_DDIO_OE;
        }
        if (inside(843)) {
            req_phys();
            usage = ASMIO_DQS_DDIO_OE_RTENA;
        }
        if (inside(1148)) {
            usage = ASMIO_DQS_DDIO_OE_MRANK;
            return;
        }
        ASMIO_REQUIRE(usage != ASMIO_USAGE_NOT_CLASSIFIED, "Unknown DDIO_OE element type");
    } else if (atom->is_ff()) {
        classify_register_paths(gid, elem, phys, atom->get_mode(), usage);
        if (inside(845))
            usage = ASMIO_DQS_FF_DQSENA;
        if (inside(848)) {
            ASMIO_REQUIRE(elem == 607, "elem_type == DEV_ELEMENT_MP_DDIO_OUT");
            usage = ASMIO_FF_FIFO_CTRL;
        }
        if (inside(1148)) {
            if (elem == 596) {
                ASMIO_REQUIRE(phys == 396, "phys_impl == DEV_PHYS_IMPL_IO_OE_FF");
                usage = ASMIO_MRANK_2X_FF;
            } else if (elem == 608) {
                usage = ASMIO_DQS_FF_MRANK;
            } else {
                ASMIO_FAIL("Unknown FF element in the Dynamic OCT path");
            }
            return;
        }
        ASMIO_REQUIRE(usage != ASMIO_USAGE_NOT_CLASSIFIED, "Unknown FF element");
    } else if (is_duty_cycle_adjustment(atom)) {
        req_elem(837);
        usage = ASMIO_OUT_ENA_DUTY_CYCLE_ADJ;
    } else if (is_dqs_delay_chain(atom)) {
        simple(627, ASMIO_DQS_DELAY_CHAIN);
    } else if (is_read_fifo_read_enable(atom)) {
        simple(1046, ASMIO_READ_FIFO_READ_ENABLE);
    } else if (is_dqs_enable_ctrl(atom)) {
        simple(629, ASMIO_DQS_ENABLE_CTRL);
    } else if (is_clk_phase_select(atom)) {
        req_elem(834);
        req_phys();
        get_clk_phase_select_type_for_velmorv(gid, usage);
    } else if (is_dqs_config(atom)) {
        simple(636, ASMIO_DQS_CONFIG);
    } else if (is_io_config(atom)) {
        simple(635, ASMIO_IO_CONFIG);
    } else if (is_io_clock_divider(atom)) {
        simple(631, ASMIO_IO_CLK_DIV);
    }
}

void ASMIO_MODULAR_IO_PIN_MODEL::get_io_type_for_sundrav(CDB_ATOM_NODE* atom, ASMIO_IO_USAGE_ENUM& usage) {
    usage = ASMIO_USAGE_NOT_CLASSIFIED;
    const ulong32 gid = atom->get_location_index();
    const int elem = atom->get_location_element();
    const long32 phys = read_phys_impl(gid);
    const bool soc = s_ddb_proxy->is_hps_devce();
    auto req_elem = [&](int e) { ASMIO_REQUIRE(elem == e, element_requirement_text(e).c_str()); };
    auto req_phys = [&]() { ASMIO_REQUIRE(phys == 1, "phys_impl == DEV_PHYS_IMPL_DEFAULT"); };
    auto simple = [&](int e, int result, bool waived_on_soc) {
        req_elem(e);
        if (!(waived_on_soc && soc))
            req_phys();
        usage = usage_of(result);
    };
    auto inside = [&](int container) { return is_inside(gid, container); };

    if (atom->is_io_ibuf()) {
        simple(599, ASMIO_IBUF, true);
    } else if (atom->is_io_obuf()) {
        simple(600, ASMIO_OBUF, true);
    } else if (atom->is_io_pad()) {
        simple(602, ASMIO_PAD, true);
    } else if (is_pseudo_diff_out(atom)) {
        simple(676, ASMIO_PSEUDO_DIFF_OUT, false);
    } else if (atom->is_ddio_in()) {
        simple(606, ASMIO_DDIO_IN, true);
    } else if (is_read_fifo(atom)) {
        simple(839, ASMIO_READ_FIFO, true);
    } else if (atom->is_ir_fifo_userdes()) {
        simple(1730, ASMIO_IR_FIFO_USERDES, true);
    } else if (is_input_phase_alignment(atom)) {
        req_elem(632);
        const int found = find_name(get_ic_design_string(gid), {{"input_phase_alignment0", ASMIO_INPUT_PHASE_ALIGN_LO},
                                                                {"input_phase_alignment1", ASMIO_INPUT_PHASE_ALIGN_HI}});
        ASMIO_REQUIRE(found != -1, "Unknown input phase alignment");
        usage = usage_of(found);
    } else if (atom->is_delay_chain()) {
        req_elem(630);
        get_delay_chain_type_for_sundrav(gid, usage);
    } else if (is_half_rate_input(atom)) {
        simple(634, ASMIO_HALF_RATE_INPUT, false);
    } else if (is_ddio_out(atom)) {
        const std::string name = get_ic_design_string_in_blc_auto(gid);
        if (inside(841)) {
            if (name == "DDIO_OUT0") {
                req_elem(604);
                usage = ASMIO_DDIO_OUT_HR_LO;
            } else if (name == "DDIO_OUT1") {
                req_elem(604);
                usage = ASMIO_DDIO_OUT_HR_HI;
            } else if (name == "MP_DDIO_OUT0") {
                req_elem(607);
                usage = ASMIO_DDIO_OUT;
            } else {
                ASMIO_FAIL("Unknown DDIO OUT element in the io output path");
            }
        }
        if (inside(840)) {
            req_elem(604);
            usage = ASMIO_DDIO_OUT_HR_OE;
        }
        if (inside(848)) {
            req_elem(607);
            usage = ASMIO_DDIO_OUT_FIFO_CTRL;
        }
        if (inside(843))
            usage = ASMIO_DQS_DDIO_OUT_RTENA;
        if (inside(845)) {
            if (name == "DDIO_OUT0") {
                req_elem(604);
                usage = ASMIO_DQS_DDIO_OUT_DQSENA_HI;
            } else if (name == "DDIO_OUT1") {
                req_elem(604);
                usage = ASMIO_DQS_DDIO_OUT_DQSENA_LO;
            } else {
                ASMIO_FAIL("Unknown DDIO OUT element in the io output path");
            }
        }
        if (inside(1118)) {
            if (name == "DDIO_OUT0") {
                req_elem(604);
                usage = ASMIO_DDIO_OUT_LFIFO_HR_HI;
            } else if (name == "DDIO_OUT1") {
                req_elem(604);
                usage = ASMIO_DDIO_OUT_LFIFO_HR_LO;
            }
        }
        ASMIO_REQUIRE(usage != ASMIO_USAGE_NOT_CLASSIFIED, "Unknown DDIO OUT element");
    } else if (is_output_alignment(atom)) {
        if (inside(841)) {
            const int found = find_name(get_ic_design_string(gid), {{"output_alignment0", ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO},
                                                                    {"output_alignment1", ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI}});
            ASMIO_REQUIRE(found != -1, "Unknown phase alignment type in the io output path");
            usage = usage_of(found);
        }
        if (inside(840))
            usage = ASMIO_OUTPUT_PHASE_ALIGN_OE;
        if (inside(843)) {
            usage = ASMIO_DQS_OUTPUT_PHASE_ALIGN_RTENA;
            return;
        }
        ASMIO_REQUIRE(usage != ASMIO_USAGE_NOT_CLASSIFIED, "Unknown output phase alignment");
    } else if (is_ddio_oe(atom)) {
        if (inside(840)) {
            req_phys();
            usage = ASMIO_DDIO_OE;
        }
        if (inside(843)) {
            req_phys();
            usage = ASMIO_DQS_DDIO_OE_RTENA;
            return;
        }
        ASMIO_REQUIRE(usage != ASMIO_USAGE_NOT_CLASSIFIED, "Unknown DDIO_OE element type");
    } else if (atom->is_ff()) {
        classify_register_paths(gid, elem, phys, atom->get_mode(), usage);
        if (inside(845)) {
            ASMIO_REQUIRE(get_ic_design_string_in_blc_auto(gid) == "FF0", "Unknown FF element in the DQS postamble path");
            usage = ASMIO_DQS_FF_DQSENA;
        }
        if (inside(848)) {
            ASMIO_REQUIRE(elem == 607, "elem_type == DEV_ELEMENT_MP_DDIO_OUT");
            usage = ASMIO_FF_FIFO_CTRL;
            return;
        }
        ASMIO_REQUIRE(usage != ASMIO_USAGE_NOT_CLASSIFIED, "Unknown FF element");
    } else if (is_virtual_fifo(atom)) {
        if (inside(845) && get_ic_design_string_in_blc_auto(gid) == "VFIFO0")
            usage = ASMIO_DQS_VFF_DQSENA;
    } else if (is_duty_cycle_adjustment(atom)) {
        req_elem(837);
        usage = ASMIO_OUT_ENA_DUTY_CYCLE_ADJ;
    } else if (is_dqs_delay_chain(atom)) {
        simple(627, ASMIO_DQS_DELAY_CHAIN, false);
    } else if (is_read_fifo_read_enable(atom)) {
        simple(1046, ASMIO_READ_FIFO_READ_ENABLE, false);
    } else if (is_dqs_enable_ctrl(atom)) {
        simple(629, ASMIO_DQS_ENABLE_CTRL, false);
    } else if (is_clk_phase_select(atom)) {
        req_elem(834);
        req_phys();
        get_clk_phase_select_type_for_sundrav(gid, usage);
    } else if (is_dqs_config(atom)) {
        simple(636, ASMIO_DQS_CONFIG, false);
    } else if (is_io_config(atom)) {
        simple(635, ASMIO_IO_CONFIG, false);
    } else if (is_io_clock_divider(atom)) {
        simple(631, ASMIO_IO_CLK_DIV, false);
    } else if (is_lfifo(atom)) {
        simple(1111, ASMIO_DQS_LFIFO, false);
    } else if (is_read_fifo_read_clock_select(atom)) {
        simple(1104, ASMIO_READ_FIFO_READ_CLOCK_SELECT, false);
    }
}

namespace {

struct DELAY_RULE {
    int container;
    std::initializer_list<NAMED> names;
    const char* error;
};

void classify_delay_chain(unsigned int gid, const std::string& name, std::initializer_list<DELAY_RULE> rules,
                          ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM& usage) {
    usage = ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_USAGE_NOT_CLASSIFIED;
    for (const DELAY_RULE& rule : rules) {
        if (!is_inside(gid, rule.container))
            continue;
        const int found = find_name(name, rule.names);
        ASMIO_REQUIRE(found != -1, rule.error);
        usage = usage_of(found);
    }
    ASMIO_REQUIRE(usage != ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_USAGE_NOT_CLASSIFIED, "Unknown Delay Chain");
}

} // namespace

void ASMIO_MODULAR_IO_PIN_MODEL::get_delay_chain_type_for_velmorv(unsigned int gid, ASMIO_IO_USAGE_ENUM& usage) const {
    classify_delay_chain(
        gid, get_ic_design_string(gid),
        {{842,
          {{"delay_chain_t1", ASMIO_T1_DELAY},
           {"delay_chain_t1_b", ASMIO_T1B_DELAY},
           {"delay_chain_t8a", ASMIO_T8A_DELAY_IN},
           {"delay_chain_t8b", ASMIO_T8B_DELAY_IN},
           {"delay_chain_trf", ASMIO_TRF_DELAY_IN}},
          "Unknown Delay Chain in the io input path"},
         {841,
          {{"delay_chain_t9", ASMIO_T9_DELAY_OUT},
           {"delay_chain_t9_b", ASMIO_T9B_DELAY_OUT},
           {"delay_chain_t10", ASMIO_T10_DELAY_OUT}},
          "Unknown Delay Chain in the io output path"},
         {840,
          {{"delay_chain_t9", ASMIO_T9_DELAY_OE},
           {"delay_chain_t9_b", ASMIO_T9B_DELAY_OE},
           {"delay_chain_t10", ASMIO_T10_DELAY_OE}},
          "Unknown Delay Chain in the io output enable path"},
         {846,
          {{"delay_chain_t7a", ASMIO_T7A_DELAY}, {"delay_chain_t7b", ASMIO_T7B_DELAY}},
          "Unknown Delay Chain in the DQS delay chain path"},
         {843,
          {{"t9", ASMIO_DQS_T9_DELAY_RTENA}, {"t9_b", ASMIO_DQS_T9B_DELAY_RTENA}, {"t10", ASMIO_DQS_T10_DELAY_RTENA}},
          "Unknown Delay Chain in the dynamic OCT control path"},
         {845,
          {{"delay_chain_t11_disable_n", ASMIO_DQS_T11_DISABLE_N_DELAY_CHAIN},
           {"delay_chain_t11_enable", ASMIO_DQS_T11_ENABLE_DELAY_CHAIN}},
          "Unknown Delay Chain in the DQS Postamble path"},
         {847, {{"delay_chain_t11_mrank", ASMIO_DQS_T11_DELAY_MRANK}}, "Unknown Delay Chain in the DQS Postamble path"},
         {1148,
          {{"t9", ASMIO_DQS_T9_DELAY_MRANK}, {"t9_b", ASMIO_DQS_T9B_DELAY_MRANK}, {"t10", ASMIO_DQS_T10_DELAY_MRANK}},
          "Unknown Delay Chain in the multi rank write control path"}},
        usage);
}

void ASMIO_MODULAR_IO_PIN_MODEL::get_delay_chain_type_for_sundrav(unsigned int gid, ASMIO_IO_USAGE_ENUM& usage) const {
    classify_delay_chain(gid, get_ic_design_string_in_blc_auto(gid),
                         {{842, {{"DELAY_CHAIN_T1", ASMIO_T1_DELAY}}, "Unknown Delay Chain in the io input path"},
                          {841, {{"DELAY_CHAIN_T9", ASMIO_T9_DELAY_OUT}}, "Unknown Delay Chain in the io output path"},
                          {840, {{"DELAY_CHAIN_T9", ASMIO_T9_DELAY_OE}}, "Unknown Delay Chain in the io output enable path"},
                          {846, {{"DELAY_CHAIN_T7", ASMIO_T7_DELAY}}, "Unknown Delay Chain in the DQS delay chain path"},
                          {843, {{"T9", ASMIO_DQS_T9_DELAY_RTENA}}, "Unknown Delay Chain in the dynamic OCT control path"},
                          {845,
                           {{"DELAY_CHAIN_T11_DISABLE_N", ASMIO_DQS_T11_DISABLE_N_DELAY_CHAIN},
                            {"DELAY_CHAIN_T11_ENABLE", ASMIO_DQS_T11_ENABLE_DELAY_CHAIN}},
                           "Unknown Delay Chain in the DQS Postamble path"}},
                         usage);
}

void ASMIO_MODULAR_IO_PIN_MODEL::get_clk_phase_select_type_for_velmorv(unsigned int gid,
                                                                       ASMIO_IO_USAGE_ENUM& usage) const {
    const int found = find_name(get_ic_design_string(gid), {{"addr_select", ASMIO_CLK_PHASE_ADDR_SELECT},
                                                            {"ck_2x_select", ASMIO_CLK_PHASE_CK_2X_SELECT},
                                                            {"dqs_0phase_select", ASMIO_CLK_PHASE_DQS_0PHASE_SELECT},
                                                            {"dqs_2x_select", ASMIO_CLK_PHASE_DQS_2X_SELECT},
                                                            {"dqs_select", ASMIO_CLK_PHASE_DQS_SELECT},
                                                            {"dq_0phase_select", ASMIO_CLK_PHASE_DQ_0PHASE_SELECT},
                                                            {"dq_2x_select", ASMIO_CLK_PHASE_DQ_2X_SELECT},
                                                            {"dq_select", ASMIO_CLK_PHASE_DQ_SELECT},
                                                            {"io_clkdiv0", ASMIO_CLK_PHASE_IO_CLKDIV0_SELECT},
                                                            {"pst_0phase_select", ASMIO_CLK_PHASE_PST_0PHASE_SELECT},
                                                            {"pst_select", ASMIO_CLK_PHASE_PST_SELECT},
                                                            {"rsc_0phase_select", ASMIO_CLK_PHASE_RSC_0PHASE_SELECT},
                                                            {"rsc_select", ASMIO_CLK_PHASE_RSC_SELECT}});
    if (found != -1)
        usage = usage_of(found);
}

void ASMIO_MODULAR_IO_PIN_MODEL::get_clk_phase_select_type_for_sundrav(unsigned int gid,
                                                                       ASMIO_IO_USAGE_ENUM& usage) const {
    const int found = find_name(get_ic_design_string_in_blc_auto(gid), {{"ADDR_SELECT", ASMIO_CLK_PHASE_ADDR_SELECT},
                                                                        {"DQS_2X_SELECT", ASMIO_CLK_PHASE_DQS_2X_SELECT},
                                                                        {"DQS_SELECT", ASMIO_CLK_PHASE_DQS_SELECT},
                                                                        {"DQ_SELECT", ASMIO_CLK_PHASE_DQ_SELECT},
                                                                        {"PST_0PHASE_SELECT", ASMIO_CLK_PHASE_PST_0PHASE_SELECT},
                                                                        {"PST_SELECT", ASMIO_CLK_PHASE_PST_SELECT},
                                                                        {"SEQ_HR_SELECT", ASMIO_CLK_PHASE_SEQ_HR_SEL}});
    if (found != -1)
        usage = usage_of(found);
}

// ---------------------------------------------------------------------------------------------------------
// Conversion maps from the database's relations

namespace {

const DEV_BASIC_INFO* builder_basic_info() {
    const DEV_BASIC_INFO* basic = ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_basic_info() : nullptr;
    ASMIO_REQUIRE(basic != nullptr, "basic_info != NULL");
    return basic;
}

const DEV_DIE_INFO* builder_die_info() {
    const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    ASMIO_REQUIRE(die != nullptr, "die_info != NULL");
    return die;
}

// Leveling delay chain -> its ir_lvl_top block, for every leveling delay chain of the device.
void fill_leveling_map(std::map<long32, long32>* lev_map) {
    const DEV_BASIC_INFO* basic = builder_basic_info();
    const DEV_DIE_INFO* die = builder_die_info();
    const DEV_ELEMENT_DESC* elem_desc_ir_lvl_top = basic->get_element_by_enum(1675);
    ASMIO_REQUIRE(elem_desc_ir_lvl_top != nullptr, "elem_desc_ir_lvl_top != NULL");
    const DEV_ELEMENT_DESC* elem_desc_lev = basic->get_element_by_enum(743);
    ASMIO_REQUIRE(elem_desc_lev != nullptr, "elem_desc_lev != NULL");
    const ulong32 levelings = die->get_number_of_elements(elem_desc_lev);
    for (ulong32 i = 0; i < levelings; ++i) {
        std::string relation = "leveling_delay_chain_to_ir_lvl_top";
        const long32 new_index = ASM_MODEL::s_die->convert_index(static_cast<long32>(i), &relation);
        ASMIO_REQUIRE(new_index != -1, "new_index != static_cast<DWORD>(-1)");
        (*lev_map)[static_cast<long32>(i)] = new_index;
        ASMIO_REQUIRE(die->get_global_id(elem_desc_ir_lvl_top, static_cast<ulong32>(new_index)) != DEV_ILLEGAL_GLOBAL_ID &&
                          die->get_global_id(elem_desc_lev, i) != DEV_ILLEGAL_GLOBAL_ID,
                      "gid != DEV_ILLEGAL_GLOBAL_ID");
    }
}

void require_pad(ulong32 gid) {
    const DEV_PAD_INFO* pads = ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_pad_info() : nullptr;
    ASMIO_REQUIRE(pads != nullptr && pads->get_pad_by_global_id(gid) != nullptr, "dev_pad != NULL");
}

} // namespace

// The list of module representatives, in the working directory, under asmio_dump_model.
void asmio_detail::open_representative_dump(std::unique_ptr<FIO_OUTPUT_FILE>& dump, const char* name) {
    if (!cfg_is_on("asmio_dump_model", false))
        return;
    dump = std::make_unique<FIO_OUTPUT_FILE>(name);
}

void asmio_detail::close_representative_dump(std::unique_ptr<FIO_OUTPUT_FILE>& dump) {
    if (dump != nullptr && !dump->commit())
        fio_post_cannot_write(dump->path(), dump->reason());
    dump.reset();
}

void ASMIO_MODULAR_IO_PIN_MODEL::build_conversion_maps_for_velmor5() {
    fill_leveling_map(create_conversion_map(block(159), block(267)));

    struct RELATION {
        const char* name;
        int to;
        const char* error;
    };
    auto fill = [&](int from, const GID_MAP& walk, std::initializer_list<RELATION> relations, bool pads) {
        std::vector<INDEX_MAP*> maps;
        for (const RELATION& r : relations)
            maps.push_back(create_conversion_map(block(from), block(r.to)));
        for (const auto& entry : walk) {
            if (pads)
                require_pad(entry.first);
            std::size_t k = 0;
            for (const RELATION& r : relations) {
                std::string relation = r.name;
                const long32 value = s_die->convert_index(static_cast<long32>(entry.second), &relation);
                ASMIO_REQUIRE(value != -1, r.error);
                (*maps[k++])[static_cast<long32>(entry.second)] = value;
            }
        }
    };
    fill(52, advanced_cache_entry(block(52), "dqs_map != NULL", __LINE__),
         {{"dqs_to_gpio_reverse_index", 134, "gpio_index != static_cast<DWORD>(-1)"},
          {"dqs_to_ir_ioregdqs12_index", 277, "ir_ioregdqs12_index != static_cast<DWORD>(-1)"},
          {"dqs_to_ir_lvl_top_index", 267, "ir_lvl_top_index != static_cast<DWORD>(-1)"},
          {"dqs_to_dqs_sub_index", 281, "dqs_sub_index != static_cast<DWORD>(-1)"},
          {"dqs_to_dev_io_index", 62, "dev_io_index != static_cast<DWORD>(-1)"}},
         false);
    const GID_MAP& gpio_map = gid_cache_entry(block(134), "gpio_map != NULL", __LINE__);
    const char* const kNew = "new_index != static_cast<DWORD>(-1)";
    fill(134, gpio_map,
         {{"gpio_to_io_4iomodule", 269, kNew},
          {"gpio_to_group_index", 270, kNew},
          {"gpio_to_ir_ioregdqs12_block_index", 277, kNew},
          {"gpio_to_ir_ioregdqs12_group_index", 278, kNew},
          {"gpio_to_dqs_index", 52, kNew}},
         true);

    INDEX_MAP* reverse = create_conversion_map(block(269), block(134));
    ulong32 num_io_4iomodule = 0;
    const ulong32 num_gpio = static_cast<ulong32>(gpio_map.size());
    for (const auto& entry : gpio_map) {
        require_pad(entry.first);
        std::string module_relation = "gpio_to_io_4iomodule";
        std::string group_relation = "gpio_to_group_index";
        const long32 m = s_die->convert_index(static_cast<long32>(entry.second), &module_relation);
        ASMIO_REQUIRE(m != -1, "io_4iomodule_index != static_cast<DWORD>(-1)");
        const long32 p = s_die->convert_index(static_cast<long32>(entry.second), &group_relation);
        ASMIO_REQUIRE(p != -1, "io_4iomodule_group_index != static_cast<DWORD>(-1)");
        if (p == 0) {
            (*reverse)[m] = static_cast<long32>(entry.second);
            ++num_io_4iomodule;
        }
    }
    ASMIO_REQUIRE(num_io_4iomodule == num_gpio / 4, "num_io_4iomodule == num_gpio/4");
    write_builder_dump();
}

void ASMIO_MODULAR_IO_PIN_MODEL::build_conversion_maps_for_sundra5() {
    const DEV_BASIC_INFO* basic = builder_basic_info();
    static const int kHpsDevices[] = {54, 55, 56, 57, 58, 74, 75};
    const bool hps = std::find(std::begin(kHpsDevices), std::end(kHpsDevices),
                               static_cast<int>(basic->get_device_enum())) != std::end(kHpsDevices) ||
                     s_ddb_proxy->is_hps_devce();

    fill_leveling_map(create_conversion_map(block(159), block(267)));

    // (relation, to block type, filled only on HPS devices)
    struct RELATION {
        const char* name;
        int to;
        bool hps_only;
    };
    auto fill = [&](int from, const GID_MAP& walk, std::initializer_list<RELATION> relations, bool pads) {
        std::vector<INDEX_MAP*> maps;
        for (const RELATION& r : relations)
            maps.push_back(create_conversion_map(block(from), block(r.to)));
        for (const auto& entry : walk) {
            if (pads)
                require_pad(entry.first);
            std::size_t k = 0;
            for (const RELATION& r : relations) {
                INDEX_MAP* map = maps[k++];
                if (!r.hps_only || hps)
                    add_conversion_index(r.name, entry.second, map);
            }
        }
    };
    fill(52, advanced_cache_entry(block(52), "dqs_map != NULL", __LINE__),
         {{"dqs_to_gpio_reverse_index", 134, false},
          {"dqs_to_ir_ioregdqs16_index", 279, false},
          {"dqs_to_ir_lvl_top_index", 267, false},
          {"dqs_to_dev_io_index", 62, false},
          {"dqs_to_h_ir_ioregdqs16_index", 476, true}},
         false);
    fill(134, gid_cache_entry(block(134), "gpio_map != NULL", __LINE__),
         {{"gpio_to_io_4iomodule", 269, false},
          {"gpio_to_group_index", 270, false},
          {"gpio_vref_to_io_4iomodule_vref", 273, false},
          {"gpio_vref_to_group_index", 274, false},
          {"gpio_vref_h_to_io_4iomodule_vref_h", 275, true},
          {"gpio_vref_h_to_group_index", 276, true},
          {"gpio_h_to_io_4iomodule_h", 271, true},
          {"gpio_h_to_group_index", 272, true},
          {"gpio_to_h_ir_ioregdqs16_block_index", 476, true},
          {"gpio_to_h_ir_ioregdqs16_group_index", 477, true},
          {"gpio_to_ir_ioregdqs16_block_index", 279, false},
          {"gpio_to_ir_ioregdqs16_group_index", 280, false},
          {"gpio_to_dqs_index", 52, false}},
         true);

    for (int outer : {269, 271, 273, 275})
        create_conversion_outer(block(outer));
    std::unique_ptr<FIO_OUTPUT_FILE> dump;
    open_representative_dump(dump, "su5_pin_model_dump.txt");
    const GID_MAP& gpio_map = gid_cache_entry(block(134), "gpio_map != NULL", __LINE__);
    const ulong32 num_gpio = static_cast<ulong32>(gpio_map.size());
    INDEX_MAP* module_map = create_conversion_map(block(269), block(134));
    INDEX_MAP* vref_map = create_conversion_map(block(273), block(134));
    INDEX_MAP* h_map = hps ? create_conversion_map(block(271), block(134)) : nullptr;
    INDEX_MAP* vref_h_map = hps ? create_conversion_map(block(275), block(134)) : nullptr;
    ulong32 num_io_4iomodule = 0;
    auto represent = [&](INDEX_MAP* map, long32 module, long32 gpio, const char* label) {
        (*map)[module] = gpio;
        ++num_io_4iomodule;
        if (dump != nullptr)
            dump->stream() << label << module << "gpio_index: " << gpio << "\n";
    };
    for (const auto& entry : gpio_map) {
        require_pad(entry.first);
        const long32 g = static_cast<long32>(entry.second);
        const long32 m = convert_index("gpio_to_io_4iomodule", entry.second);
        const long32 p = convert_index("gpio_to_group_index", entry.second);
        const long32 mv = convert_index("gpio_vref_to_io_4iomodule_vref", entry.second);
        const long32 pv = convert_index("gpio_vref_to_group_index", entry.second);
        if (p == 0 && m >= 0)
            represent(module_map, m, g, "io_4iomodule_index: ");
        else if (pv == 0 && mv >= 0)
            represent(vref_map, mv, g, "io_4iomodule_vref_index: ");
        if (hps) {
            const long32 mh = convert_index("gpio_h_to_io_4iomodule_h", entry.second);
            const long32 ph = convert_index("gpio_h_to_group_index", entry.second);
            const long32 mvh = convert_index("gpio_vref_h_to_io_4iomodule_vref_h", entry.second);
            const long32 pvh = convert_index("gpio_vref_h_to_group_index", entry.second);
            if (pvh == 0 && mvh >= 0)
                represent(vref_h_map, mvh, g, "io_4iomodule_vref_h_index: ");
            else if (ph == 0 && mh >= 0)
                represent(h_map, mh, g, "io_4iomodule_h_index: ");
        }
    }
    if (!hps)
        ASMIO_REQUIRE(num_io_4iomodule == num_gpio / 4, "num_io_4iomodule == num_gpio/4");
    close_representative_dump(dump);
    write_builder_dump();
}
