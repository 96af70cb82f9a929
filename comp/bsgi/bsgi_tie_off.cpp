// The tie-offs of imported block ports: one table per block kind, read by one engine.
#include "bsgi_block_import_export.h"

#include "bsg_netlist_export.h"
#include "bsg_recipe_export.h"
#include "bsgi_compiler_proxy_export.h"
#include "bsgi_die_graph_export.h"
#include "bsgi_internal.h"

#include <cstring>
#include <iterator>

namespace {

using TIE_OFF = BSGI_TIE_OFF_MANAGER::TIE_OFF;
constexpr BSG_PORT::CONNECTION_TYPE VCC = BSG_PORT::VCC;
constexpr BSG_PORT::CONNECTION_TYPE GND = BSG_PORT::GND;
constexpr BSG_PORT::CONNECTION_TYPE X = BSG_PORT::UNKNOWN_X;
constexpr bool SEPARATE = true;
constexpr bool SHARED = false;

const TIE_OFF LAB_TABLE[] = {
    {"labclka", VCC, SHARED},         {"labclkb", VCC, SHARED},         {"labclkc", VCC, SHARED},
    {"labclkd", VCC, SHARED},         {"leima", VCC, SHARED},           {"leimb", VCC, SHARED},
    {"leimdc0_", VCC, SHARED},        {"leimdc1_", VCC, SHARED},        {"leime0_", VCC, SHARED},
    {"leime1_", VCC, SHARED},         {"leimf0_", VCC, SHARED},         {"leimf1_", VCC, SHARED},
    {"lsima", VCC, SHARED},           {"lsimb", VCC, SHARED},           {"lsimc", VCC, SHARED},
    {"lsimd", VCC, SHARED},           {"lsime", VCC, SHARED},           {"lsimf", VCC, SHARED},
    {"labnccin", VCC, SHARED},        {"labatscin", GND, SHARED},       {"frzlogic", GND, SEPARATE},
    {"frzreg", GND, SEPARATE},        {"nfrzdrv", VCC, SEPARATE},       {"tverify", GND, SEPARATE},
    {"tverify_opbii", GND, SEPARATE}, {"tverify_opbit", GND, SEPARATE}, {"clk0regscan", GND, SHARED},
    {"regscan", GND, SHARED},         {"regscanclken", GND, SHARED},    {"regscanin_l", GND, SHARED},
    {"regscanin_r", GND, SHARED},     {"vcchg_la", VCC, SHARED},        {"vccl_la", VCC, SHARED},
};

const TIE_OFF DSP_TABLE[] = {
    {"leim", VCC, SHARED},  {"labclk", VCC, SHARED},     {"cascadein", X, SHARED},
    {"chainin", X, SHARED}, {"redcascadein", X, SHARED}, {"redchainin", X, SHARED},
};

const TIE_OFF M20K_TABLE[] = {{"leiml", VCC, SHARED}, {"clkmx", VCC, SHARED}};

const TIE_OFF IO_TABLE[] = {{"frzlogic", GND, SEPARATE},
                            {"frzreg", GND, SEPARATE},
                            {"nfrzdrv", VCC, SEPARATE},
                            {"csren", VCC, SHARED}};

const TIE_OFF DCM_TABLE[] = {
    {"ch0_pcs_chnl_hip_frzreg", GND, SEPARATE},
    {"ch0_pld_chnl_hip_frzreg", GND, SEPARATE},
    {"ch1_pcs_chnl_hip_frzreg", GND, SEPARATE},
    {"ch1_pld_chnl_hip_frzreg", GND, SEPARATE},
    {"ch2_pcs_chnl_hip_frzreg", GND, SEPARATE},
    {"ch2_pld_chnl_hip_frzreg", GND, SEPARATE},
    {"ch3_pcs_chnl_hip_frzreg", GND, SEPARATE},
    {"ch3_pld_chnl_hip_frzreg", GND, SEPARATE},
    {"ch4_pcs_chnl_hip_frzreg", GND, SEPARATE},
    {"ch4_pld_chnl_hip_frzreg", GND, SEPARATE},
    {"ch5_pcs_chnl_hip_frzreg", GND, SEPARATE},
    {"ch5_pld_chnl_hip_frzreg", GND, SEPARATE},
    {"frzlogic", GND, SEPARATE},
    {"nfrzdrv", VCC, SEPARATE},
    {"nfrzdrv__tfthru", VCC, SEPARATE},
    {"nfrzlogic", VCC, SEPARATE},
    {"nfrzlogic__tfthru", VCC, SEPARATE},
    {"ch0_pcs_chnl_hip_nfrzdrv", VCC, SEPARATE},
    {"ch0_pld_chnl_hip_nfrzdrv", VCC, SEPARATE},
    {"ch1_pcs_chnl_hip_nfrzdrv", VCC, SEPARATE},
    {"ch1_pld_chnl_hip_nfrzdrv", VCC, SEPARATE},
    {"ch2_pcs_chnl_hip_nfrzdrv", VCC, SEPARATE},
    {"ch2_pld_chnl_hip_nfrzdrv", VCC, SEPARATE},
    {"ch3_pcs_chnl_hip_nfrzdrv", VCC, SEPARATE},
    {"ch3_pld_chnl_hip_nfrzdrv", VCC, SEPARATE},
    {"ch4_pcs_chnl_hip_nfrzdrv", VCC, SEPARATE},
    {"ch4_pld_chnl_hip_nfrzdrv", VCC, SEPARATE},
    {"ch5_pcs_chnl_hip_nfrzdrv", VCC, SEPARATE},
    {"ch5_pld_chnl_hip_nfrzdrv", VCC, SEPARATE},
    {"csr_en", VCC, SHARED},
    {"tregscanclk0_b", GND, SHARED},
    {"tregscanclk0_t", GND, SHARED},
};

const TIE_OFF HSSI_TABLE[] = {
    {"ch0_pld_partial_reconfig", VCC, SHARED}, {"ch1_pld_partial_reconfig", VCC, SHARED},
    {"ch2_pld_partial_reconfig", VCC, SHARED}, {"ch3_pld_partial_reconfig", VCC, SHARED},
    {"ch4_pld_partial_reconfig", VCC, SHARED}, {"ch5_pld_partial_reconfig", VCC, SHARED},
    {"ch0_pld_pma_nrpi_freeze", VCC, SHARED},  {"ch1_pld_pma_nrpi_freeze", VCC, SHARED},
    {"ch2_pld_pma_nrpi_freeze", VCC, SHARED},  {"ch3_pld_pma_nrpi_freeze", VCC, SHARED},
    {"ch4_pld_pma_nrpi_freeze", VCC, SHARED},  {"ch5_pld_pma_nrpi_freeze", VCC, SHARED},
    {"ch0_pld_scan_mode_n", VCC, SHARED},      {"ch1_pld_scan_mode_n", VCC, SHARED},
    {"ch2_pld_scan_mode_n", VCC, SHARED},      {"ch3_pld_scan_mode_n", VCC, SHARED},
    {"ch4_pld_scan_mode_n", VCC, SHARED},      {"ch5_pld_scan_mode_n", VCC, SHARED},
    {"ch0_pld_scan_shift_n", VCC, SHARED},     {"ch1_pld_scan_shift_n", VCC, SHARED},
    {"ch2_pld_scan_shift_n", VCC, SHARED},     {"ch3_pld_scan_shift_n", VCC, SHARED},
    {"ch4_pld_scan_shift_n", VCC, SHARED},     {"ch5_pld_scan_shift_n", VCC, SHARED},
    {"pcs_frzreg_in_bot", GND, SEPARATE},      {"pcs_nfrzdrv_in_bot", VCC, SEPARATE},
    {"pcs_plniotri_in_bot", VCC, SHARED},      {"pcs_usermode_in_bot", VCC, SHARED},
    {"iocsr_rdy_dly_in_bot", VCC, SHARED},     {"iocsr_rdy_in_bot", VCC, SHARED},
    {"pcs_npor_in_bot", VCC, SEPARATE},        {"csrin", GND, SHARED},
};

// Which table a node type takes, and whether its CRF-routed inputs are tied high too; the first row
// that matches decides. The HSSI row matches any type that contains "hssi", the others whole types.
struct BLOCK_KIND {
    const char* const* types; // null: any type containing "hssi"
    const TIE_OFF* table;
    std::size_t count;
    bool routed_inputs;
};

const char* const LAB_TYPES[] = {"la_lab", "la_mlab", nullptr};
const char* const DSP_TYPES[] = {"ds_dsp", nullptr};
const char* const M20K_TYPES[] = {"mm_m20k", nullptr};
const char* const IO_TYPES[] = {"io_48_ddr_tile", "io_48_lvds_tile", nullptr};
const char* const DCM_TYPES[] = {"cc_dcm_io_t",           "cc_dcm_io_t_lpmux", "cc_dcm_io_m",
                                 "cc_dcm_io_b_1",         "cc_dcm_io_b_2",     "cc_dcm_io_b_lpmux",
                                 "cc_dcm_io_t_lpmux_hip", "cc_dcm_io_t_hip",   "cc_dcm_io_m_hip",
                                 "cc_dcm_io_b_hip_0",     "cc_dcm_io_b",       nullptr};

const BLOCK_KIND BLOCK_KINDS[] = {
    {LAB_TYPES, LAB_TABLE, std::size(LAB_TABLE), false},
    {DSP_TYPES, DSP_TABLE, std::size(DSP_TABLE), false},
    {M20K_TYPES, M20K_TABLE, std::size(M20K_TABLE), false},
    {IO_TYPES, IO_TABLE, std::size(IO_TABLE), true},
    {DCM_TYPES, DCM_TABLE, std::size(DCM_TABLE), true},
    {nullptr, HSSI_TABLE, std::size(HSSI_TABLE), true},
};

bool matches(const BLOCK_KIND& kind, const std::string& type) {
    if (kind.types == nullptr)
        return type.find("hssi") != std::string::npos;
    for (const char* const* name = kind.types; *name != nullptr; ++name)
        if (type == *name)
            return true;
    return false;
}

} // namespace

BSGI_TIE_OFF_MANAGER::~BSGI_TIE_OFF_MANAGER() = default;

void BSGI_TIE_OFF_MANAGER::tie_off_block(BSG_NODE* node, BSG_RECIPE* recipe) {
    for (const BLOCK_KIND& kind : BLOCK_KINDS) {
        if (!matches(kind, node->get_node_type()))
            continue;
        apply_tie_off_table(node, kind.table, kind.count);
        if (kind.routed_inputs)
            tie_off_routed_inputs(node, recipe);
        return;
    }
}

void BSGI_TIE_OFF_MANAGER::apply_tie_off_table(BSG_NODE* node, const TIE_OFF* table, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const TIE_OFF& tie_off = table[i];
        BSGI_CHECK(
            tie_off.setting == BSG_PORT::VCC || tie_off.setting == BSG_PORT::GND ||
                tie_off.setting == BSG_PORT::UNKNOWN_X || tie_off.setting == BSG_PORT::HI_Z,
            "tie_off.setting == BSG_PORT::VCC || tie_off.setting == BSG_PORT::GND || tie_off.setting == "
            "BSG_PORT::UNKNOWN_X || tie_off.setting == BSG_PORT::HI_Z");
        for (BSG_PORT* port : node->get_ports()) {
            if (port->get_name() != tie_off.port || port->get_net() != nullptr)
                continue;
            port->set_connection_type(tie_off.setting);
            if (!tie_off.separate)
                continue;
            BSGI_CHECK(!port->get_properties()->has_int_key("needs_separate_net"),
                       "!ports[i]->get_properties()->has_int_key(\"needs_separate_net\")");
            port->get_properties()->set_int("needs_separate_net", 1);
        }
    }
}

void BSGI_TIE_OFF_MANAGER::tie_off_routed_inputs(BSG_NODE* node, BSG_RECIPE* recipe) {
    BSGI_CHECK(BSGI_DEV_PROXY::s_instance != nullptr, "s_instance");
    std::vector<std::string> names;
    BSGI_DEV_PROXY::s_instance->get_route_proxy()->get_crf_driven_port_names(node->get_name(), names);
    for (const std::string& name : names) {
        BSG_PORT* port = node->lookup_full_port_string(name);
        BSGI_CHECK(port != nullptr, "port");
        BSGI_CHECK(port->get_direction() != BSG_END_POINT::OUTPUT,
                   "port->get_direction() != BSG_END_POINT::OUTPUT");
        recipe->add_operation(BSG_TIE_OFF_UNCONNECTED_PORT_OP(port, BSG_PORT::VCC));
    }
}
