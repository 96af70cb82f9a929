// The 28 nm value-mapping setting groups: the engine and the table of each class.
#define ASMGX_SOURCE "comp/asmgx/asmgx_pm_pma3"
#include "asmgx_pm_pma3_values.h"
#include "asmgx_28nm_util.h"
#include "asmgx_groups.h"

#include "asmcc_netlist_faq.h"
#include "asmgx_export.h"
#include "atomsettings/cga_atom_defaults.h"
#include "atomtext/astr_text.h"
#include "compframe/cmp_setting_domains.h"
#include "memcore/mem_core.h"
#include "ztl_bool_vector_sys.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <set>

using namespace asmgx;

namespace {

// The block types of the PMA triplets' channel, clock and PLL blocks each table class accepts.
const std::vector<int> ENUM_BLOCKS = {306, 308, 309, 310, 311, 313, 318, 320, 321, 322, 323, 325,
                                      330, 332, 333, 334, 335, 337, 342, 344, 345, 346, 347, 349};
const std::vector<int> INT_BLOCKS = {310, 311, 322, 323, 334, 335, 346, 347};
const std::vector<int> UINT_BLOCKS = {306, 307, 308, 309, 312, 318, 319, 320, 321, 324,
                                      330, 331, 332, 333, 336, 342, 343, 344, 345, 348};
const std::vector<int> BOOL_BLOCKS = {306, 307, 308, 309, 310, 311, 312, 318, 319, 320, 321, 322, 323, 324,
                                      330, 331, 332, 333, 334, 335, 336, 342, 343, 344, 345, 346, 347, 348};
const std::vector<int> BITVEC_BLOCKS = {309, 321, 333, 345};
const std::vector<int> TEXT_BLOCKS = {306, 307, 308, 309, 310, 311, 312, 318, 319, 320, 321,
                                      322, 323, 324, 330, 331, 332, 333, 334, 335, 336, 342,
                                      343, 344, 345, 346, 347, 348, 357, 359, 361};
const std::vector<int> AUX_BLOCKS = {442, 487};

const char* const ENUM_READ = "Failed to get enum data from atom";
const char* const NO_HOLDER = "enum_base != NULL";
const char* const AUX_READ = "Illegal PMA_AUX atom state";

const ASMGX_PMA3_CLASS PMA3_ENUM = {
    "ASMGX_PM_PMA3_CGA_ENUM_TO_ENUM",
    PMA3_KIND::ENUM,
    ENUM_BLOCKS,
    "unknown arch_type for ASMGX_PM_PMA3_CGA_ENUM_TO_ENUM archgroup",
    ENUM_READ,
    NO_HOLDER,
    true,
    {
        {2881, 4999, "CDB_VELMORV_CGB_X1_CLOCK_SOURCE_SEL_ENUM", PMA3_PLAIN}, // CGA_ENUM_X1_CLOCK_SOURCE_SEL
        {2883, 5000, "CDB_XN_CLOCK_SOURCE_SEL_ENUM", PMA3_PLAIN},             // CGA_ENUM_XN_CLOCK_SOURCE_SEL
        {2903, 4991, "CDB_PM_TX_TX_POWERDOWN_ENUM", PMA3_PLAIN},
        {2908, 4990, "CDB_PM_TERM_SEL_ENUM", PMA3_PLAIN},
        {2918, 4987, "CDB_PM_TX_LOCAL_IB_EN_ENUM", PMA3_PLAIN},
        {2940, 4977, "CDB_PM_TERM_SEL_ENUM", PMA3_RX_BUF_END},
        {2943, 12200, "CDB_PM_RX_SD_INPUT_VCM_SEL_ENUM", PMA3_PLAIN},
        {3020, 12257, "CDB_PM_DFE_TOP_PHASE_STEPS_SEL_DFE_ENUM", PMA3_PLAIN},
        {3049, 12285, "CDB_PM_ODI_EYE_PDB_ODI_ENUM", PMA3_PLAIN},
        {3059, 4934, "CDB_CDR_REFCLK_SELECT_ENUM", PMA3_REFCLK},
        {3068, 141, "CDB_CDR_PLL_FB_SEL_ENUM", PMA3_PLAIN}, // CGA_ENUM_FB_SEL
        {3070, 144, "CDB_CDR_PLL_RIPPLE_CAP_CTRL_ENUM", PMA3_PLAIN},
        {3073, 140, "CDB_CDR_PLL_CHARGE_PUMP_CURRENT_CTRL_ENUM", PMA3_PLAIN},
        {3076, 174, "CDB_ATT_CDR_REGULATOR_VOLT_INC_ENUM", PMA3_WORKAROUND},
        {3078, 142, "CDB_CDR_PLL_BBPD_SALATCH_OFFSET_CTRL_ENUM", PMA3_PLAIN},
        {3079, 138, "CDB_CDR_PLL_BBPD_SALATCH_OFFSET_CTRL_ENUM", PMA3_PLAIN},
        {3080, 145, "CDB_CDR_PLL_BBPD_SALATCH_OFFSET_CTRL_ENUM", PMA3_PLAIN},
        {3081, 146, "CDB_CDR_PLL_BBPD_SALATCH_OFFSET_CTRL_ENUM", PMA3_PLAIN},
        {3082, 139, "CDB_CDR_BBPD_SALATCH_SEL_ENUM", PMA3_PLAIN},
        {3088, 3514, "CDB_CLOCK_MONITOR_ENUM", PMA3_PLAIN},
        {3091, 11519, "CDB_EYE_MONITOR_BBPD_DATA_CTRL_ENUM", PMA3_PLAIN},
        {3093, 3513, "CDB_CDR_ATB_SELECT_ENUM", PMA3_WORKAROUND},
        {3095, 11520, "CDB_GPON_LOCK2REF_CTRL_ENUM", PMA3_PLAIN},
        {3097, 3516, "CDB_VCO_OVERANGE_REF_ENUM", PMA3_PLAIN},
        {3137, 12369, "CDB_PM_LC_CMU_SEL_BUF14G_ENUM", PMA3_PLAIN},
        {3138, 12370, "CDB_PM_LC_CMU_SEL_BUF8G_ENUM", PMA3_PLAIN},
        {4546, 12209, "CDB_PM_DFE_TOP_PI_BW_ENUM", PMA3_PLAIN},
        {4555, 5002, "CDB_PM_CGB_FREF_VCO_BYPASS_ENUM", PMA3_PLAIN},
        {4556, 5001, "CDB_PM_CGB_PCIE_RST_ENUM", PMA3_PLAIN},
    }};

const ASMGX_PMA3_CLASS PMA3_INT = {"ASMGX_PM_PMA3_CGA_INT_TO_ENUM",
                                   PMA3_KIND::INT,
                                   INT_BLOCKS,
                                   "unknown arch_type for ASMGX_PM_PMA3_CGA_INT_TO_ENUM archgroup",
                                   "Failed to get int data from atom.",
                                   nullptr,
                                   true,
                                   {
                                       {3064, 330, nullptr, PMA3_PLAIN}, // CGA_INT_REF_CLK_DIV
                                       {3116, 330, nullptr, PMA3_PLAIN},
                                       {3065, 326, nullptr, PMA3_PLAIN}, // CGA_INT_M_COUNTER
                                       {3117, 326, nullptr, PMA3_PLAIN},
                                       {3066, 331, nullptr, PMA3_PLAIN}, // CGA_INT_PFD_L_COUNTER
                                       {3067, 329, nullptr, PMA3_PLAIN}, // CGA_INT_PD_L_COUNTER
                                       {3069, 332, nullptr, PMA3_PLAIN},
                                       {3071, 325, nullptr, PMA3_PLAIN},
                                       {3072, 328, nullptr, PMA3_PLAIN},
                                       {3074, 327, nullptr, PMA3_PLAIN},
                                       {3075, 333, nullptr, PMA3_PLAIN},
                                       {3094, 413, nullptr, PMA3_WORKAROUND},
                                       {3119, 343, nullptr, PMA3_PLAIN}, // CGA_INT_L_COUNTER
                                       {3121, 520, nullptr, PMA3_PLAIN},
                                       {3123, 518, nullptr, PMA3_PLAIN},
                                       {3124, 519, nullptr, PMA3_PLAIN},
                                   }};

const ASMGX_PMA3_CLASS PMA3_UINT = {"ASMGX_PM_PMA3_CGA_UINT_TO_ENUM",
                                    PMA3_KIND::UINT,
                                    UINT_BLOCKS,
                                    "unknown arch_type for ASMGX_PM_PMA3_CGA_UINT_TO_ENUM archgroup",
                                    "Failed to get uint data from atom.",
                                    nullptr,
                                    false,
                                    {
                                        {2880, 322, nullptr, PMA3_PLAIN}, // CGA_UINT_MODE
                                        {2898, 322, nullptr, PMA3_PLAIN},
                                        {3104, 322, nullptr, PMA3_PLAIN},
                                        {3155, 322, nullptr, PMA3_ATT_TRIPLET},
                                        {2882, 501, nullptr, PMA3_PLAIN}, // CGA_UINT_X1_DIV_M_SEL
                                        {2899, 502, nullptr, PMA3_PLAIN},
                                        {2904, 531, nullptr, PMA3_PLAIN},
                                        {2905, 500, nullptr, PMA3_PLAIN},
                                        {2906, 497, nullptr, PMA3_PLAIN},
                                        {2907, 529, nullptr, PMA3_PLAIN},
                                        {2911, 499, nullptr, PMA3_PLAIN},
                                        {2927, 498, nullptr, PMA3_PLAIN},
                                        {2938, 492, nullptr, PMA3_PLAIN},
                                        {2962, 494, nullptr, PMA3_PLAIN},
                                        {2963, 493, nullptr, PMA3_PLAIN},
                                        {2964, 495, nullptr, PMA3_PLAIN},
                                    }};

const ASMGX_PMA3_CLASS PMA3_BOOL = {
    "ASMGX_PM_PMA3_CGA_BOOL_TO_ENUM",
    PMA3_KIND::BOOL,
    BOOL_BLOCKS,
    "unknown arch_type for ASMGX_PM_PMA3_CGA_BOOL_TO_ENUM archgroup",
    "Failed to get bool data from atom.",
    nullptr,
    true,
    {
        {2879, 494, nullptr, PMA3_PLAIN}, // CGA_BOOL_AUTO_NEGOTIATION
        {2897, 494, nullptr, PMA3_PLAIN},          {3105, 494, nullptr, PMA3_PLAIN},
        {2893, 613, nullptr, PMA3_PLAIN},          {2894, 794, nullptr, PMA3_PLAIN},
        {2895, 612, nullptr, PMA3_PLAIN},          {2896, 795, nullptr, PMA3_PLAIN},
        {2912, 793, nullptr, PMA3_PLAIN},          {2913, 792, nullptr, PMA3_PLAIN},
        {2922, 791, nullptr, PMA3_PLAIN},          {2925, 611, nullptr, PMA3_PLAIN},
        {2932, 789, nullptr, PMA3_PLAIN},          {2957, 787, nullptr, PMA3_PLAIN},
        {2965, 606, nullptr, PMA3_PLAIN},          {3063, 581, nullptr, PMA3_WORKAROUND},
        {3077, 582, nullptr, PMA3_PLAIN},          {3083, 580, nullptr, PMA3_PLAIN},
        {3084, 469, nullptr, PMA3_PLAIN},          {3085, 470, nullptr, PMA3_PLAIN},
        {3086, 472, nullptr, PMA3_PLAIN},          {3087, 583, nullptr, PMA3_PLAIN},
        {3090, 577, nullptr, PMA3_PLAIN}, // CGA_BOOL_CGB_CLK_ENABLE
        {3092, 584, nullptr, PMA3_PLAIN},          {3096, 585, nullptr, PMA3_PLAIN},
        {3098, 578, nullptr, PMA3_CMU_PIN_REFCLK}, {3100, 579, nullptr, PMA3_PLAIN},
        {3106, 608, nullptr, PMA3_PLAIN},          {3108, 609, nullptr, PMA3_PLAIN},
        {3109, 790, nullptr, PMA3_PLAIN},          {3126, 797, nullptr, PMA3_PLAIN},
    }};

const ASMGX_PMA3_CLASS PMA3_BITVEC = {"ASMGX_PM_PMA3_CGA_BITVEC_TO_BITVEC",
                                      PMA3_KIND::BITVEC,
                                      BITVEC_BLOCKS,
                                      "unknown arch_type for PMA3_CGA_BITVEC archgroup",
                                      "Failed to get bitvec data from atom.",
                                      nullptr,
                                      false,
                                      {
                                          {3001, 3901, nullptr, PMA3_PLAIN},
                                          {3003, 3902, nullptr, PMA3_PLAIN},
                                          {3005, 3903, nullptr, PMA3_FOUR_BITS},
                                          {3007, 3904, nullptr, PMA3_PLAIN},
                                          {3009, 3905, nullptr, PMA3_PLAIN},
                                          {3011, 3906, nullptr, PMA3_FOUR_BITS},
                                      }};

// The setting-text group: the user text of each enum value names the configuration setting.
const ASMGX_PMA3_CLASS PMA3_TEXT = {
    "ASMGX_PM_PMA3_CGA_ENUM_TO_NATIVE_CGA_BY_STR",
    PMA3_KIND::TEXT,
    TEXT_BLOCKS,
    "unknown arch_type for ASMGX_PM_PMA3_CGA_ENUM_TO_NATIVE_CGA_BY_STR archgroup",
    ENUM_READ,
    NO_HOLDER,
    true,
    {
#include "asmgx_pm_pma3_text_rows.inc"
    }};

// The ATT classes read the setting the factory gives; they apply no block-type list.
const ASMGX_PMA3_CLASS ATT_ENUM = {
    "ASMGX_PM_ATT_CGA_ENUM_TO_ENUM",         PMA3_KIND::ENUM,       {},    nullptr,
    "Failed to get enum data from ATT atom", "m_enum_base != NULL", false, {}};
const ASMGX_PMA3_CLASS ATT_INT = {"ASMGX_PM_ATT_CGA_INT_TO_ENUM",         PMA3_KIND::INT, {},    nullptr,
                                  "Failed to get int data from ATT atom", nullptr,        false, {}};
const ASMGX_PMA3_CLASS ATT_BOOL = {"ASMGX_PM_ATT_CGA_BOOL_TO_ENUM",         PMA3_KIND::BOOL, {},    nullptr,
                                   "Failed to get bool data from ATT atom", nullptr,         false, {}};
const ASMGX_PMA3_CLASS ATT_BITVEC = {
    "ASMGX_PM_ATT_CGA_BITVEC_TO_BITVEC",       PMA3_KIND::BITVEC, {},    nullptr,
    "Failed to get vitvec data from ATT atom", nullptr,           false, {}};

// The auxiliary PMA block's groups.
const ASMGX_PMA3_CLASS AUX_BOOL = {"ASMGX_PMA_AUX_CGA_BOOL",
                                   PMA3_KIND::BOOL,
                                   AUX_BLOCKS,
                                   "unknown arch_type for PMA_AUX_CGA_BOOL archgroup",
                                   AUX_READ,
                                   nullptr,
                                   false,
                                   {{4458, 601, nullptr, PMA3_PLAIN},
                                    {4459, 603, nullptr, PMA3_PLAIN},
                                    {4461, 605, nullptr, PMA3_PLAIN},
                                    {4466, 604, nullptr, PMA3_PLAIN},
                                    {4469, 602, nullptr, PMA3_PLAIN}}};
const ASMGX_PMA3_CLASS AUX_UINT = {"ASMGX_PMA_AUX_CGA_UINT",
                                   PMA3_KIND::UINT,
                                   AUX_BLOCKS,
                                   "unknown arch_type for PMA_AUX_CGA_UINT archgroup",
                                   AUX_READ,
                                   nullptr,
                                   false,
                                   {{4460, 490, nullptr, PMA3_PLAIN}, {4462, 491, nullptr, PMA3_PLAIN}}};
const ASMGX_PMA3_CLASS AUX_ENUM = {"ASMGX_PMA_AUX_CGA_ENUM",
                                   PMA3_KIND::ENUM,
                                   AUX_BLOCKS,
                                   "unknown arch_type for PMA_AUX_CGA_ENUM archgroup",
                                   AUX_READ,
                                   NO_HOLDER,
                                   false,
                                   {{4463, 4930, "CDB_PM_AUX_CAL_RESULT_STATUS_ENUM", PMA3_PLAIN},
                                    {4464, 4931, "CDB_CAL_IMP_ENUM", PMA3_PLAIN},
                                    {4465, 4932, "CDB_CAL_IMP_ENUM", PMA3_PLAIN},
                                    {4467, 4929, "CDB_CAL_CLK_SOURCE_ENUM", PMA3_PLAIN}}};
const ASMGX_PMA3_CLASS AUX_BITVEC = {"ASMGX_PMA_AUX_CGA_BITVEC",
                                     PMA3_KIND::BITVEC,
                                     AUX_BLOCKS,
                                     "unknown arch_type for PMA_AUX_CGA_BITVEC archgroup",
                                     AUX_READ,
                                     nullptr,
                                     false,
                                     {{4468, 1732, nullptr, PMA3_PLAIN}}};

const ASMGX_PMA3_CLASS* const CLASSES[] = {&PMA3_ENUM, &PMA3_INT, &PMA3_UINT, &PMA3_BOOL, &PMA3_BITVEC,
                                           &PMA3_TEXT, &ATT_ENUM, &ATT_INT,   &ATT_BOOL,  &ATT_BITVEC,
                                           &AUX_BOOL,  &AUX_UINT, &AUX_ENUM,  &AUX_BITVEC};

bool is_one_of(int value, const std::vector<int>& values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

ASMGX_28NM_BASE_MODEL* model_28nm() {
    return gx_model()->get_28nm_base_model();
}

// The bits of a bit-vector setting; false when the atom has none.
bool read_bits(const CDB_ATOM_NODE* atom, int id, ZTL_BOOL_VECTOR* bits) {
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    return cga != nullptr && cga->get_bitvec_data(atom, CGA_BITVEC_DATA_ENUM(id), bits);
}

bool read_holder(const CDB_ATOM_NODE* atom, int id, ASMGX_ENUM_HOLDER* holder) {
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    return cga != nullptr && cga->get_enum_data(atom, CGA_ENUM_DATA_ENUM(id), holder);
}

// A holder of the row's enum type for one read, returned to the tracker afterwards.
struct READ_HOLDER {
    explicit READ_HOLDER(const char* enum_type)
        : holder(mem_new_wrapper<ASMGX_ENUM_HOLDER>(ASMGX_ENUM_HOLDER_TRACKER, ASMGX_SOURCE, enum_type, -1)) {
    }
    ~READ_HOLDER() {
        if (holder != nullptr)
            mem_delete_wrapper(holder, ASMGX_ENUM_HOLDER_TRACKER, ASMGX_SOURCE);
    }
    READ_HOLDER(const READ_HOLDER&) = delete;
    READ_HOLDER& operator=(const READ_HOLDER&) = delete;
    ASMGX_ENUM_HOLDER* holder;
};

CGA_DATA_KIND cga_kind(PMA3_KIND kind) {
    switch (kind) {
    case PMA3_KIND::INT:
        return CGA_KIND_INT;
    case PMA3_KIND::UINT:
        return CGA_KIND_UINT;
    case PMA3_KIND::BOOL:
        return CGA_KIND_BOOL;
    case PMA3_KIND::BITVEC:
        return CGA_KIND_BITVEC;
    default:
        return CGA_KIND_ENUM;
    }
}

// The value groups the Velmor V bank (VL50GX) lists at the blocks of each atom kind.
constexpr int FAMILY_VELMOR_V = 48;
// clang-format off
const std::vector<ASMGX_28NM_BANK_ROWS> BANK_ROWS = {
    {FAMILY_VELMOR_V, "ASMGX_PM_PMA3_CGA_ENUM_TO_ENUM", CDB_ATOM_ROLE_CDR_PLL,
     "a CDR PLL", {335}, {3070, 3073, 3078, 3079, 3080, 3081, 3082, 3088, 3091, 3095, 3097}},
    {FAMILY_VELMOR_V, "ASMGX_PM_PMA3_CGA_ENUM_TO_ENUM", CDB_ATOM_ROLE_LC_PLL,
     "an LC PLL", {334}, {3093, 3137, 3138}},
    {FAMILY_VELMOR_V, "ASMGX_PM_PMA3_CGA_ENUM_TO_ENUM", CDB_ATOM_ROLE_HSSI_PMA_TX_CGB,
     "a TX CGB", {330}, {4555, 4556}},
    {FAMILY_VELMOR_V, "ASMGX_PM_PMA3_CGA_ENUM_TO_ENUM", CDB_ATOM_ROLE_HSSI_PMA_TX_BUF,
     "a transmitter buffer", {332}, {2903, 2908, 2918}},
    {FAMILY_VELMOR_V, "ASMGX_PM_PMA3_CGA_ENUM_TO_ENUM", CDB_ATOM_ROLE_HSSI_CDR_REFCLK_SELECT,
     "a CDR reference-clock select", {333}, {2940, 2943, 3020, 3049, 4546}},
    {FAMILY_VELMOR_V, "ASMGX_PM_PMA3_CGA_INT_TO_ENUM", CDB_ATOM_ROLE_CDR_PLL,
     "a CDR PLL", {335}, {3066, 3067, 3069, 3071, 3072, 3074, 3075}},
    {FAMILY_VELMOR_V, "ASMGX_PM_PMA3_CGA_INT_TO_ENUM", CDB_ATOM_ROLE_LC_PLL,
     "an LC PLL", {334}, {3094, 3121, 3123, 3124}},
    {FAMILY_VELMOR_V, "ASMGX_PM_PMA3_CGA_UINT_TO_ENUM", CDB_ATOM_ROLE_HSSI_PMA_TX_SER,
     "a transmitter serializer", {331}, {2898, 2899, 2904, 2905, 2906, 2907, 2911, 2927}},
    {FAMILY_VELMOR_V, "ASMGX_PM_PMA3_CGA_UINT_TO_ENUM", CDB_ATOM_ROLE_HSSI_PMA_RX_DESER,
     "a receiver deserializer", {348}, {2938, 2962, 2963, 2964, 3104, 3155}},
    {FAMILY_VELMOR_V, "ASMGX_PM_PMA3_CGA_BOOL_TO_ENUM", CDB_ATOM_ROLE_HSSI_PMA_TX_SER,
     "a transmitter serializer", {331}, {2893, 2894, 2895, 2896, 2897, 2912, 2913, 2922, 2925}},
    {FAMILY_VELMOR_V, "ASMGX_PM_PMA3_CGA_BOOL_TO_ENUM", CDB_ATOM_ROLE_HSSI_PMA_RX_DESER,
     "a receiver deserializer", {348}, {2932, 2957, 2965, 3105, 3106, 3108, 3109}},
    {FAMILY_VELMOR_V, "ASMGX_PM_PMA3_CGA_BOOL_TO_ENUM", CDB_ATOM_ROLE_LC_PLL,
     "an LC PLL", {334}, {3063, 3126}},
    {FAMILY_VELMOR_V, "ASMGX_PM_PMA3_CGA_BOOL_TO_ENUM", CDB_ATOM_ROLE_CDR_PLL,
     "a CDR PLL", {335}, {3077, 3083, 3084, 3085, 3086, 3087, 3092, 3096, 3098, 3100}},
    {FAMILY_VELMOR_V, "ASMGX_PM_PMA3_CGA_BITVEC_TO_BITVEC", CDB_ATOM_ROLE_HSSI_CDR_REFCLK_SELECT,
     "a CDR reference-clock select", {333}, {3001, 3003, 3005, 3007, 3009, 3011}},
};
// clang-format on

// ---- the settings the bank's value groups read without a default ----
//
// An atom of the bank that lacks one is refused by name when the project is opened, before a group could
// stop on the missing value: the ATT value groups' settings of an ATT CDR (the factory gives each group
// its setting; the receive ATT sites hold the ATT CDRs), and the settings of the table rows the bank
// lists at the blocks of each atom kind. A domain takes any value of its kind: what a field's bits cannot
// hold is refused by name where the group writes it.

bool has_default(CDB_ATOM_ROLE role, CGA_DATA_KIND kind, int id) {
    for (const CGA_ATOM_DEFAULT& d : cga_atom_defaults())
        if (d.role == role && d.kind == kind && d.id == id)
            return true;
    return false;
}

CMP_SETTING_DOMAIN required_setting(int family, CDB_ATOM_ROLE role, CGA_DATA_KIND kind, int id, int type,
                                    const char* atom) {
    const std::string group = " (read by its group " + std::to_string(type) + ")";
    CMP_SETTING_DOMAIN domain{
        kind, id, {{0, INT_MAX}}, std::string(atom) + "'s value of setting " + std::to_string(id) + group};
    switch (kind) {
    case CGA_KIND_BOOL:
        domain.values = {{0, 1}};
        break;
    case CGA_KIND_INT:
        domain.values = {{INT_MIN, INT_MAX}};
        break;
    case CGA_KIND_UINT:
        domain.values = {{0, UINT_MAX}};
        break;
    case CGA_KIND_BITVEC:
        domain.values = {{1, 1}};
        domain.measure = CMP_DOMAIN_MEASURE::LENGTH;
        domain.what = std::string(atom) + "'s one-bit vector " + std::to_string(id) + group;
        break;
    default:
        break;
    }
    domain.role = static_cast<int>(role);
    domain.families = {family};
    domain.required = true;
    return domain;
}

CGA_DATA_KIND kind_of_class(const char* name) {
    if (std::strstr(name, "_CGA_ENUM_") != nullptr)
        return CGA_KIND_ENUM;
    if (std::strstr(name, "_CGA_INT_") != nullptr)
        return CGA_KIND_INT;
    if (std::strstr(name, "_CGA_UINT_") != nullptr)
        return CGA_KIND_UINT;
    if (std::strstr(name, "_CGA_BOOL_") != nullptr)
        return CGA_KIND_BOOL;
    return CGA_KIND_BITVEC;
}

// The atom kind of the auxiliary PMA block (the block types 442 and 487 its groups accept).
const char* const AUX_ATOM_TYPE = "CDB_ATOM_VELMORV_HSSI_PMA_AUX";

// The bank's triplet bit-vector fields hold four bits per site: a vector the group writes bit by bit is
// at most that long (an empty one writes nothing), while one the group cuts or pads to four bits may be
// of any length.
constexpr int PMA3_BITVEC_BITS = 4;

void bit_vector_length(CMP_SETTING_DOMAIN& domain, const ASMGX_PMA3_ROW& row, const char* atom) {
    const std::string group = " (read by its group " + std::to_string(row.type) + ")";
    if (row.rule == PMA3_FOUR_BITS) {
        domain.values = {{0, INT_MAX}};
        domain.what = std::string(atom) + "'s bit vector " + std::to_string(row.setting) + group;
    } else {
        domain.values = {{0, PMA3_BITVEC_BITS}};
        domain.what = std::string(atom) + "'s bit vector " + std::to_string(row.setting) + " of at most " +
                      std::to_string(PMA3_BITVEC_BITS) + " bits" + group;
    }
}

std::vector<CMP_SETTING_DOMAIN> bank_domains() {
    std::vector<CMP_SETTING_DOMAIN> domains;
    std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> seen; // family, role, kind, id
    auto add = [&](int family, CDB_ATOM_ROLE role, CGA_DATA_KIND kind, int id, int type, const char* atom) {
        if (id >= 0 && !has_default(role, kind, id) && seen.insert({{family, role}, {kind, id}}).second)
            domains.push_back(required_setting(family, role, kind, id, type, atom));
    };
    for (const ASMGX_FACTORY_ROW& row : asmgx_factory_rows())
        if (std::strncmp(row.name, "ASMGX_PM_ATT_CGA_", 17) == 0)
            for (int type = row.first; type <= row.last; ++type)
                add(FAMILY_VELMOR_V, CDB_ATOM_ROLE_ATT, kind_of_class(row.name),
                    asmgx_factory_arguments(type).setting_id, type, "an ATT CDR");
    for (const ASMGX_28NM_BANK_ROWS& rows : BANK_ROWS)
        for (const ASMGX_PMA3_CLASS* table : CLASSES)
            if (std::strcmp(table->class_name, rows.class_name) == 0)
                for (const ASMGX_PMA3_ROW& row : table->rows)
                    if (std::find(rows.types.begin(), rows.types.end(), row.type) != rows.types.end()) {
                        const std::size_t before = domains.size();
                        add(rows.family, rows.role, kind_of_class(rows.class_name), row.setting, row.type,
                            rows.atom);
                        if (table == &PMA3_BITVEC && domains.size() > before)
                            bit_vector_length(domains.back(), row, rows.atom);
                    }
    // The auxiliary PMA block's groups read every setting of their tables from the block's one atom kind.
    for (const ASMGX_PMA3_CLASS* table : {&AUX_BOOL, &AUX_UINT, &AUX_ENUM, &AUX_BITVEC})
        for (const ASMGX_PMA3_ROW& row : table->rows) {
            const std::size_t before = domains.size();
            add(FAMILY_VELMOR_V, CDB_ATOM_ROLE(-1), cga_kind(table->kind), row.setting, row.type,
                "an auxiliary PMA block");
            if (domains.size() > before) {
                domains.back().role = -1;
                domains.back().atom_type = AUX_ATOM_TYPE;
            }
        }
    return domains;
}

[[maybe_unused]] const bool s_domains_registered = cmp_register_setting_domains(ASMGX_TAG, bank_domains());

} // namespace

namespace asmgx {

const std::map<std::string, const ASMGX_PMA3_CLASS*>& asmgx_pma3_value_classes() {
    static const std::map<std::string, const ASMGX_PMA3_CLASS*> CLASS_MAP = [] {
        std::map<std::string, const ASMGX_PMA3_CLASS*> map;
        for (const ASMGX_PMA3_CLASS* table : CLASSES)
            map[table->class_name] = table;
        return map;
    }();
    return CLASS_MAP;
}

const std::map<std::string, std::vector<int>>& asmgx_pma3_value_class_ids() {
    static const std::map<std::string, std::vector<int>> IDS = [] {
        std::map<std::string, std::vector<int>> ids;
        for (const ASMGX_PMA3_CLASS* table : CLASSES) {
            if (table->rows.empty())
                continue;
            std::vector<int>& list = ids[table->class_name];
            for (const ASMGX_PMA3_ROW& row : table->rows)
                list.push_back(row.type);
            std::sort(list.begin(), list.end());
        }
        return ids;
    }();
    return IDS;
}

} // namespace asmgx

const std::vector<ASMGX_28NM_BANK_ROWS>& asmgx_28nm_bank_rows() {
    return BANK_ROWS;
}

const char* asmgx_setting_text_enum_type(int type) {
    for (const ASMGX_PMA3_ROW& row : PMA3_TEXT.rows)
        if (row.type == type)
            return row.enum_type;
    return nullptr;
}

namespace asmgx {

ASMGX_PMA3_VALUE_GROUP::ASMGX_PMA3_VALUE_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                               const ASMGX_PMA3_CLASS& table, long32 att_setting)
    : ASMGX_ARCH_GROUP(arch_group), m_table(table),
      m_att_setting(att_setting), m_att_row{static_cast<int>(arch_group->get_type()),
                                            static_cast<int>(att_setting), nullptr, PMA3_PLAIN} {}

void ASMGX_PMA3_VALUE_GROUP::fail(const char* text) const {
    MSG_INTERNAL_ERROR::report(text, ASMGX_TAG, ASMGX_SOURCE, __LINE__);
}

int ASMGX_PMA3_VALUE_GROUP::query_end_of_phase() {
    if (!m_table.end_of_phase)
        return 0;
    const ASMCC_NETLIST_FAQ* faq = ASM_MODEL::s_netlist_faq;
    return faq == nullptr || faq->generate_netlist_with_prewired_periphery() ? 1 : 0;
}

const ASMGX_PMA3_ROW* ASMGX_PMA3_VALUE_GROUP::row_of_type() const {
    if (m_table.rows.empty())
        return &m_att_row;
    const int type = static_cast<int>(m_asmdb_arch_group->get_type());
    for (const ASMGX_PMA3_ROW& row : m_table.rows)
        if (row.type == type)
            return &row;
    return nullptr;
}

void ASMGX_PMA3_VALUE_GROUP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    // The current-atom gate: a block of the group's block type, and of the class's list.
    const int block_type = static_cast<int>(ASM_MODEL::s_atom_block_type);
    const bool gate = static_cast<ulong32>(ASM_MODEL::s_atom_asm_index) != ZEN_ALL_ONES &&
                      block_type == static_cast<int>(m_asmdb_arch_group->get_block_type()) &&
                      (m_table.block_types.empty() || is_one_of(block_type, m_table.block_types));
    const ASMGX_PMA3_ROW* row = gate ? row_of_type() : nullptr;
    if (gate && row == nullptr)
        fail(m_table.unknown_type);
    if (row != nullptr)
        write_row(atom, *row, streams);
    // The mode of an ATT atom's triplet is written at its PMA interfaces, whatever the gate says.
    if (!m_table.rows.empty() && static_cast<int>(m_asmdb_arch_group->get_type()) == 3155)
        write_att_triplet(atom, streams);
}

void ASMGX_PMA3_VALUE_GROUP::write_row(CDB_ATOM_NODE* atom, const ASMGX_PMA3_ROW& row,
                                       ASMDB_SETTING_STREAMS& streams) {
    // An LC PLL of the analog-test-bus workaround takes the model's value at the end of the phase.
    if (row.rule == PMA3_WORKAROUND &&
        model_28nm()->is_part_of_lc_pll_atb_workaround(atom->get_location_index()) != 0)
        return;
    if (m_table.kind == PMA3_KIND::BITVEC) {
        write_bits(atom, row, streams);
        return;
    }
    if (m_table.kind == PMA3_KIND::TEXT) {
        write_text(atom, row, streams);
        return;
    }
    ulong32 value = 0;
    if (row.rule == PMA3_REFCLK)
        value = refclk_select(atom, row);
    else if (row.rule == PMA3_CMU_PIN_REFCLK &&
             model_28nm()->cmu_pll_and_rx_pin_as_refclk_in_same_channel(atom))
        value = 1;
    else
        value = read_number(atom, row);
    const ulong32 index = static_cast<ulong32>(ASM_MODEL::s_atom_asm_index);
    // A project's value too large for the group's bits is the project's fault, refused by name.
    if (!m_asmdb_arch_group->holds_setting(index, value))
        asmgx_refuse_value_outside_the_bits(atom, cga_kind(m_table.kind), row.setting, value, value);
    mux_select(index, value, streams);
}

int ASMGX_PMA3_VALUE_GROUP::read_enum(CDB_ATOM_NODE* atom, const ASMGX_PMA3_ROW& row,
                                      const char* failure) const {
    ASMGX_ENUM_HOLDER* own = own_holder();
    if (own != nullptr || m_table.rows.empty()) {
        // The ATT enum class reads into the holder it owns, which keeps the last value read.
        if (own == nullptr)
            fail(m_table.no_holder);
        if (!read_holder(atom, row.setting, own))
            fail(failure);
        return own->get_int_value();
    }
    const READ_HOLDER read(row.enum_type);
    if (read.holder == nullptr)
        fail(m_table.no_holder);
    if (!read_holder(atom, row.setting, read.holder))
        fail(failure);
    return read.holder->get_int_value();
}

ulong32 ASMGX_PMA3_VALUE_GROUP::read_number(CDB_ATOM_NODE* atom, const ASMGX_PMA3_ROW& row) const {
    switch (m_table.kind) {
    case PMA3_KIND::ENUM:
        return static_cast<ulong32>(read_enum(atom, row, m_table.read_failure));
    case PMA3_KIND::INT: {
        long32 value = -1;
        if (!asmgx_read_int(atom, row.setting, &value))
            fail(m_table.read_failure);
        return static_cast<ulong32>(value);
    }
    case PMA3_KIND::UINT: {
        // The auxiliary block presets 0, the triplets -1; a successful read sets it either way.
        ulong32 value = &m_table == &AUX_UINT ? 0 : ZEN_ALL_ONES;
        if (!asmgx_read_uint(atom, row.setting, &value))
            fail(m_table.read_failure);
        return value;
    }
    case PMA3_KIND::BOOL: {
        bool value = false;
        if (!asmgx_read_bool(atom, row.setting, &value))
            fail(m_table.read_failure);
        return value ? 1 : 0;
    }
    default:
        fail("unexpected setting kind");
    }
}

void ASMGX_PMA3_VALUE_GROUP::write_bits(CDB_ATOM_NODE* atom, const ASMGX_PMA3_ROW& row,
                                        ASMDB_SETTING_STREAMS& streams) {
    ZTL_BOOL_VECTOR bits;
    if (!read_bits(atom, row.setting, &bits))
        fail(m_table.read_failure);
    const ulong32 index = static_cast<ulong32>(ASM_MODEL::s_atom_asm_index);
    if (&m_table != &PMA3_BITVEC) {
        // The ATT and auxiliary vectors are one bit, written as the value.
        if (bits.size() != 1)
            fail("bitvec_size == 1");
        mux_select(index, bits.test(0) ? 1 : 0, streams);
        return;
    }
    const unsigned size = row.rule == PMA3_FOUR_BITS ? 4 : bits.size();
    for (unsigned i = 0; i < size; ++i)
        mux_select(index, i, bits.test(i), streams);
}

void ASMGX_PMA3_VALUE_GROUP::write_text(CDB_ATOM_NODE* atom, const ASMGX_PMA3_ROW& row,
                                        ASMDB_SETTING_STREAMS& streams) {
    const int value = read_enum(atom, row, m_table.read_failure);
    const char* text = astr_lookup_user_string(row.enum_type, value);
    // A number the enum does not hold has no text to name a setting by: the project's fault.
    if (text == nullptr)
        asmgx_refuse_atom(atom, asmgx_setting_text(CGA_KIND_ENUM, row.setting) + " is " +
                                    std::to_string(value) + ", which is no value of " + row.enum_type);
    mux_select_cga_enum(static_cast<ulong32>(ASM_MODEL::s_atom_asm_index), std::string(text), streams);
}

ulong32 ASMGX_PMA3_VALUE_GROUP::refclk_select(CDB_ATOM_NODE* atom, const ASMGX_PMA3_ROW& row) const {
    const int value = read_enum(atom, row, m_table.read_failure);
    // The CDR PLL the select feeds.
    const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(4510), 0);
    const CDB_ATOM_ITERM* atom_iterm = oterm != nullptr ? oterm->get_first_fanout() : nullptr;
    if (atom_iterm == nullptr)
        fail("atom_iterm");
    const CDB_ATOM_NODE* cdr_pll = nullptr;
    for (const CDB_ATOM_ITERM* iterm : oterm->get_fanout())
        if (iterm != nullptr && iterm->get_my_node() != nullptr && iterm->get_my_node()->is_cdr_pll()) {
            cdr_pll = iterm->get_my_node();
            break;
        }
    if (cdr_pll == nullptr)
        fail("atom_iterm->get_my_node()->is_cdr_pll()");
    bool cdr_flag = false;
    if (!asmgx_read_bool(cdr_pll, 575, &cdr_flag))
        fail("Failed to get bool data from atom");
    if (value != 5 || cdr_flag ||
        model_28nm()->get_hssi_channel_index(atom->get_location_index()) != 1)
        return static_cast<ulong32>(value);
    // A dedicated reference clock of channel 1 from a pin of the same triplet selects 0.
    const CDB_ATOM_ITERM* refclk = atom->get_input_term_by_type(IP(6685), 0);
    if (refclk == nullptr || !cdb_is_connected(refclk) || refclk->is_vcc_or_gnd())
        return static_cast<ulong32>(value);
    const CDB_ATOM_NODE* divider =
        refclk->get_source() != nullptr ? refclk->get_source()->get_my_node() : nullptr;
    if (divider == nullptr || !divider->is_hssi_refclk_divider())
        fail("atom_node->is_hssi_refclk_divider()");
    const CDB_ATOM_ITERM* pin = divider->get_input_term_by_type(IP(3259), 0);
    const CDB_ATOM_NODE* ibuf =
        pin != nullptr && pin->get_source() != nullptr ? pin->get_source()->get_my_node() : nullptr;
    if (ibuf == nullptr || !ibuf->is_io_ibuf())
        fail("atom_node->is_io_ibuf()");
    const ASMCC_CHIP_MODEL* chip_model = chip_model_28nm();
    const unsigned ibuf_triplet =
        ibuf->get_location_index() == DEV_ILLEGAL_GLOBAL_ID
            ? DEV_ILLEGAL_GLOBAL_ID
            : container_of(chip_model, ibuf->get_location_index(), ELEMENT_PMA_TRIPLET, true);
    const unsigned own_triplet =
        container_of(chip_model, atom->get_location_index(), ELEMENT_PMA_TRIPLET, true);
    return ibuf_triplet != DEV_ILLEGAL_GLOBAL_ID && ibuf_triplet == own_triplet ? 0
                                                                                : static_cast<ulong32>(value);
}

void ASMGX_PMA3_VALUE_GROUP::write_att_triplet(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const int block_type = static_cast<int>(m_asmdb_arch_group->get_block_type());
    if (!((atom->is_hssi_pma_att_rx_deser() && block_type == 348) ||
          (atom->is_hssi_pma_att_tx_ser() && block_type == 336)))
        return;
    std::vector<long> indexes;
    model_28nm()->get_velmorv_model()->get_pma_interface_indexes(atom->get_location_index(), indexes,
                                                                 m_asmdb_arch_group->get_block_type());
    for (long index : indexes)
        mux_select(static_cast<ulong32>(index), 2, streams);
}

void ASMGX_PMA3_VALUE_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ASMGX_PMA3_ROW* row = row_of_type();
    if (row == nullptr)
        return;
    const ASMDB_ARCH_GROUP_TYPE type = m_asmdb_arch_group->get_type();
    const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = m_asmdb_arch_group->get_block_type();
    std::vector<long> indexes;
    unsigned long value = 0;
    switch (row->rule) {
    case PMA3_WORKAROUND:
        if (model_28nm()->set_lc_pll_atb_workaround_bit(type, block_type, indexes, value) == 0)
            return;
        break;
    case PMA3_RX_BUF_END:
        model_28nm()->collect_pma_rx_buf_enum_settings(type, block_type, indexes, value);
        break;
    case PMA3_RX_BUF_TEXT_END: {
        std::string text;
        model_28nm()->collect_pma_rx_buf_cga_enum_settings(type, block_type, indexes, text);
        for (long index : indexes)
            mux_select_cga_enum(static_cast<ulong32>(index), text, streams);
        return;
    }
    default:
        return;
    }
    for (long index : indexes)
        mux_select(static_cast<ulong32>(index), static_cast<ulong32>(value), streams);
}

} // namespace asmgx

// ---- the classes: each its table ----

#define ASMGX_DEFINE_PMA3_VALUE_CLASS(NAME, TABLE)                                                           \
    NAME::NAME(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMGX_PMA3_VALUE_GROUP(arch_group, TABLE) {}
#define ASMGX_DEFINE_ATT_VALUE_CLASS(NAME, TABLE)                                                            \
    NAME::NAME(const ASMDB_ARCH_GROUP_BASE* arch_group, ulong32 setting_id)                                  \
        : ASMGX_PMA3_VALUE_GROUP(arch_group, TABLE, static_cast<long32>(setting_id)) {}

ASMGX_DEFINE_PMA3_VALUE_CLASS(ASMGX_PM_PMA3_CGA_ENUM_TO_ENUM, PMA3_ENUM)
ASMGX_DEFINE_PMA3_VALUE_CLASS(ASMGX_PM_PMA3_CGA_INT_TO_ENUM, PMA3_INT)
ASMGX_DEFINE_PMA3_VALUE_CLASS(ASMGX_PM_PMA3_CGA_UINT_TO_ENUM, PMA3_UINT)
ASMGX_DEFINE_PMA3_VALUE_CLASS(ASMGX_PM_PMA3_CGA_BOOL_TO_ENUM, PMA3_BOOL)
ASMGX_DEFINE_PMA3_VALUE_CLASS(ASMGX_PM_PMA3_CGA_BITVEC_TO_BITVEC, PMA3_BITVEC)
ASMGX_DEFINE_PMA3_VALUE_CLASS(ASMGX_PM_PMA3_CGA_ENUM_TO_NATIVE_CGA_BY_STR, PMA3_TEXT)
ASMGX_DEFINE_PMA3_VALUE_CLASS(ASMGX_PMA_AUX_CGA_BOOL, AUX_BOOL)
ASMGX_DEFINE_PMA3_VALUE_CLASS(ASMGX_PMA_AUX_CGA_UINT, AUX_UINT)
ASMGX_DEFINE_PMA3_VALUE_CLASS(ASMGX_PMA_AUX_CGA_ENUM, AUX_ENUM)
ASMGX_DEFINE_PMA3_VALUE_CLASS(ASMGX_PMA_AUX_CGA_BITVEC, AUX_BITVEC)
ASMGX_DEFINE_ATT_VALUE_CLASS(ASMGX_PM_ATT_CGA_INT_TO_ENUM, ATT_INT)
ASMGX_DEFINE_ATT_VALUE_CLASS(ASMGX_PM_ATT_CGA_BOOL_TO_ENUM, ATT_BOOL)
ASMGX_DEFINE_ATT_VALUE_CLASS(ASMGX_PM_ATT_CGA_BITVEC_TO_BITVEC, ATT_BITVEC)

ASMGX_PM_ATT_CGA_ENUM_TO_ENUM::ASMGX_PM_ATT_CGA_ENUM_TO_ENUM(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                             ASMGX_ENUM_HOLDER* holder, ulong32 setting_id)
    : ASMGX_PMA3_VALUE_GROUP(arch_group, ATT_ENUM, static_cast<long32>(setting_id)), m_enum_base(holder) {}

ASMGX_PM_ATT_CGA_ENUM_TO_ENUM::~ASMGX_PM_ATT_CGA_ENUM_TO_ENUM() {
    if (m_enum_base != nullptr)
        mem_delete_wrapper(m_enum_base, ASMGX_ENUM_HOLDER_TRACKER, "comp/asmgx/asmgx");
    m_enum_base = nullptr;
}
