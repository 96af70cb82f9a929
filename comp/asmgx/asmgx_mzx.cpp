// Atom location and atom processing of the shared families (told on the MZX model), the MZX model's own
// parts and the MZX subspace manager.
#define ASMGX_SOURCE "comp/asmgx/asmgx_mzx"
#include "asmgx_util.h"

#include "asmcc_bitfield.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "bitsbase/asmdb_die.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_part_manager.h"
#include "settingsfile/cfg_settings.h"
#include "ztl_enum_sys.h"

#include <cstdio>
#include <string>

using namespace asmgx;

namespace {

enum ASMGX_ANY_CGA_ENUM : int {};

const DEV_DIE_INFO* die_info_of_proxy() {
    return ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
}

[[noreturn]] void illegal_state(int line) {
    MSG_INTERNAL_ERROR::report("Illegal HSSI atom state", ASMGX_TAG, ASMGX_SOURCE, line);
}

// The required PMA factor of a PCS setting combination; 0 when the combination is not allowed.
struct WIDTH_ROW {
    bool coder_used;
    ulong32 width;
    bool double_serializer;
    bool double_data;
    ulong32 pma_factor;
};
const WIDTH_ROW WIDTH_ROWS[] = {
    {false, 8, false, false, 8},  {false, 10, false, false, 10}, {false, 16, false, true, 8},
    {false, 16, true, false, 16}, {false, 20, false, true, 10},  {false, 20, true, false, 20},
    {false, 32, true, true, 16},  {false, 40, true, true, 20},   {true, 8, false, false, 10},
    {true, 16, false, true, 10},  {true, 16, true, false, 20},   {true, 32, true, true, 20}};

ulong32 required_pma_factor(bool coder_used, ulong32 width, bool double_serializer, bool double_data) {
    for (const WIDTH_ROW& row : WIDTH_ROWS)
        if (row.coder_used == coder_used && row.width == width &&
            row.double_serializer == double_serializer && row.double_data == double_data)
            return row.pma_factor;
    return 0;
}

// The settings of one direction's width check.
struct WIDTH_CHECK {
    int double_serializer_id; // 172 receiver, 171 transmitter
    int coder_id;             // 53 receiver, 48 transmitter
    int factor_id;            // 120 receiver, 121 transmitter
    const char* factor_name;
    const char* serializer_name;
    const char* coder_name;
};
const WIDTH_CHECK RX_CHECK = {
    172, 53, 120, "deserialization_factor", "use_deserializer_double_data_mode", "dec_8b_10b_mode"};
const WIDTH_CHECK TX_CHECK = {
    171, 48, 121, "serialization_factor", "use_serializer_double_data_mode", "enc_8b_10b_mode"};
// A family without double-width (de)serializers reads no serializer flag and names none.
const WIDTH_CHECK RX_CHECK_SINGLE = {-1, 53, 120, "deserialization_factor", nullptr, "dec_8b_10b_mode"};
const WIDTH_CHECK TX_CHECK_SINGLE = {-1, 48, 121, "serialization_factor", nullptr, "enc_8b_10b_mode"};

const WIDTH_CHECK& width_check_of(bool receiver, bool double_width_serializers) {
    if (receiver)
        return double_width_serializers ? RX_CHECK : RX_CHECK_SINGLE;
    return double_width_serializers ? TX_CHECK : TX_CHECK_SINGLE;
}

void check_pcs_pma_width(bool receiver, bool double_width_serializers, const CDB_ATOM_NODE* pcs,
                         const CDB_ATOM_NODE* pma, int line) {
    const WIDTH_CHECK& check = width_check_of(receiver, double_width_serializers);
    ASMGX_PCS_PMA_WIDTH w;
    if (!asmgx_read_pcs_pma_width(receiver, double_width_serializers, pcs, pma, &w))
        illegal_state(line);
    if (w.required == w.factor && w.factor != 0)
        return;
    const bool serializer = check.serializer_name != nullptr;
    const std::string text = std::string(check.factor_name) + " = " + std::to_string(w.factor) + "\n" +
                             (serializer ? std::string(check.serializer_name) + " = " +
                                               std::to_string(w.double_serializer ? 1 : 0) + "\n"
                                         : std::string()) +
                             "(" + check.coder_name + "==none) = " + std::to_string(w.coder_used ? 0 : 1) +
                             "\nchannel_width = " + std::to_string(w.width) +
                             "\nuse_double_data_mode = " + std::to_string(w.double_data ? 1 : 0) +
                             "\nThe PMA " + check.factor_name + " does not match the PCS parameters " +
                             (serializer ? std::string(check.serializer_name) + ", " : std::string()) +
                             check.coder_name + ", channel_width, and use_double_data_mode";
    MSG_INTERNAL_ERROR::report(text.c_str(), ASMGX_TAG, ASMGX_SOURCE, line);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Settings helpers

namespace asmgx {

bool asmgx_read_pcs_pma_width(bool receiver, bool double_width_serializers, const CDB_ATOM_NODE* pcs,
                              const CDB_ATOM_NODE* pma, ASMGX_PCS_PMA_WIDTH* width) {
    const WIDTH_CHECK& check = width_check_of(receiver, double_width_serializers);
    ASMGX_PCS_PMA_WIDTH w;
    int coder = -1;
    if ((check.double_serializer_id >= 0 &&
         !asmgx_read_bool(pcs, check.double_serializer_id, &w.double_serializer)) ||
        !asmgx_read_enum(pcs, check.coder_id, &coder) || !asmgx_read_uint(pcs, 38, &w.width) ||
        !asmgx_read_bool(pcs, 57, &w.double_data) || !asmgx_read_uint(pma, check.factor_id, &w.factor))
        return false;
    w.coder_used = coder != 0;
    w.required = required_pma_factor(w.coder_used, w.width, w.double_serializer, w.double_data);
    *width = w;
    return true;
}

bool asmgx_read_bool(const CDB_ATOM_NODE* atom, int id, bool* value) {
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    return cga != nullptr && cga->get_bool_data(atom, CGA_BOOL_DATA_ENUM(id), value);
}

bool asmgx_read_uint(const CDB_ATOM_NODE* atom, int id, ulong32* value) {
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    return cga != nullptr && cga->get_uint_data(atom, CGA_UINT_DATA_ENUM(id), value);
}

bool asmgx_read_int(const CDB_ATOM_NODE* atom, int id, long32* value) {
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    return cga != nullptr && cga->get_int_data(atom, CGA_INT_DATA_ENUM(id), value);
}

bool asmgx_read_time(const CDB_ATOM_NODE* atom, int id, BIG_TIME* value) {
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    return cga != nullptr && cga->get_time_data(atom, CGA_TIME_DATA_ENUM(id), value);
}

bool asmgx_read_string(const CDB_ATOM_NODE* atom, int id, std::string* value) {
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    return cga != nullptr && cga->get_string_data(atom, CGA_STRING_DATA_ENUM(id), value);
}

bool asmgx_read_enum(const CDB_ATOM_NODE* atom, int id, int* value) {
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    ZTL_ENUM_TYPE<ASMGX_ANY_CGA_ENUM> holder;
    if (cga == nullptr || !cga->get_enum_data(atom, CGA_ENUM_DATA_ENUM(id), &holder))
        return false;
    *value = holder.get_int_value();
    return true;
}

bool asmgx_read_enum_vector_size(const CDB_ATOM_NODE* atom, int id, unsigned* size) {
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    return cga != nullptr && cga->get_vector_size(atom, CGA_ENUM_VEC_DATA_ENUM(id), size);
}

unsigned asmgx_cmu_map_size(const CDB_ATOM_NODE* cmu_atom, int id) {
    unsigned size = 0;
    if (!asmgx_read_enum_vector_size(cmu_atom, id, &size)) {
        const char* name = astr_get_setting_name(CGA_KIND_ENUM_VEC, id);
        asmgx_refuse_atom(cmu_atom, "it gives no " + std::string(name != nullptr ? name : "mapping vector") +
                                        " (enum-vector setting " + std::to_string(id) +
                                        "), the CMU map its quad's channels and PLLs are configured from");
    }
    return size;
}

unsigned asmgx_cmu_map_size(const CDB_ATOM_NODE* cmu_atom, int id, unsigned stride, const char* size_text) {
    const unsigned size = asmgx_cmu_map_size(cmu_atom, id);
    if (size % stride != 0)
        MSG_INTERNAL_ERROR::report(size_text, ASMGX_TAG, ASMGX_SOURCE, __LINE__);
    return size;
}

bool asmgx_read_enum_vector_entry(const CDB_ATOM_NODE* atom, int id, int position, int* value) {
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    ZTL_ENUM_TYPE<ASMGX_ANY_CGA_ENUM> holder;
    if (cga == nullptr || !cga->get_enum_vector_element(atom, CGA_ENUM_VEC_DATA_ENUM(id), position, &holder))
        return false;
    *value = holder.get_int_value();
    return true;
}

} // namespace asmgx

// ---------------------------------------------------------------------------------------------------------
// Shared atom processing and channel queries

void ASMGX_MODEL_BASE_SHARED::process_shared_atom(CDB_ATOM_NODE* atom) {
    if (atom->is_hssi_cmu()) {
        long32 index = -1;
        ASMDB_ARCH_GROUP_BLOCK_TYPE type = BT(0);
        get_index_and_type(atom, &index, &type);
        const ASMDB_ARCH_GROUP_BLOCK_TYPE container = get_container_block_type(type);
        std::unique_ptr<CMU_MAP>& cmu_map = m_cmu_atom_cache[container];
        if (!cmu_map)
            cmu_map = std::make_unique<CMU_MAP>();
        const long32 container_index = convert_cmu_index(index, type, container);
        ASMGX_CHECK(container_index != -1);
        cmu_map->emplace(container_index, atom);
        return;
    }
    if (atom->is_hssi_rx_pcs()) {
        // The PMA drives the PCS's data input (port 19); a PCS without that driver is refused rather
        // than followed.
        const CDB_ATOM_ITERM* data_in = atom->get_input_term_by_type(IP(19), 0);
        const CDB_ATOM_OTERM* source = data_in != nullptr ? data_in->get_source() : nullptr;
        const CDB_ATOM_NODE* pma_atom = source != nullptr ? source->get_my_node() : nullptr;
        ASMGX_CHECK(pma_atom != NULL);
        ASMGX_CHECK(pma_atom->is_hssi_rx_pma());
        check_pcs_pma_width(true, has_double_width_serializers(), atom, pma_atom, __LINE__);
        return;
    }
    if (atom->is_hssi_tx_pcs()) {
        const CDB_ATOM_OTERM* pcs_dataout_oterm = atom->get_output_term_by_type(OP(3), 0);
        ASMGX_CHECK(pcs_dataout_oterm != NULL);
        ASMGX_CHECK(pcs_dataout_oterm->get_number_of_fanout() == 1);
        const CDB_ATOM_NODE* pma_atom = pcs_dataout_oterm->get_fanout().front()->get_my_node();
        ASMGX_CHECK(pma_atom->is_hssi_tx_pma());
        check_pcs_pma_width(false, has_double_width_serializers(), atom, pma_atom, __LINE__);
    }
}

void ASMGX_MODEL_BASE_SHARED::get_channel_mode(CDB_ATOM_NODE* atom, ASMGX_CHANNEL_MODE& mode) const {
    ulong32 width = 0;
    bool double_data = false;
    bool width_read = false;
    if (atom->is_hssi_tx_pcs() || atom->is_hssi_rx_pcs()) {
        width_read = asmgx_read_uint(atom, 38, &width);
        if (!asmgx_read_bool(atom, 57, &double_data))
            illegal_state(__LINE__);
    } else if (atom->is_hssi_tx_pma()) {
        width_read = asmgx_read_uint(atom, 121, &width);
    } else {
        ASMGX_ERROR("Function requires either a TX/RX PCS or PMA atom");
    }
    if (!width_read)
        illegal_state(__LINE__);
    mode = channel_mode_of(width, double_data);
}

CDB_ATOM_NODE* ASMGX_MODEL_BASE_SHARED::get_corresponding_cmu_atom(CDB_ATOM_NODE* atom) const {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = BT(0);
    get_index_and_type(atom, &index, &type);
    if (index == -1 || atom->is_hssi_pcie_hip())
        return nullptr;
    const ASMDB_ARCH_GROUP_BLOCK_TYPE container = get_container_block_type(type);
    // A quad without a CMU atom answers null; the callers that need one say so.
    auto it1 = m_cmu_atom_cache.find(container);
    if (it1 == m_cmu_atom_cache.end())
        return nullptr;
    const CMU_MAP* cmu_map = it1->second.get();
    ASMGX_CHECK(cmu_map != NULL);
    const long32 container_index = convert_index(index, type, container);
    ASMGX_CHECK(container_index != -1);
    auto it2 = cmu_map->find(container_index);
    return it2 != cmu_map->end() ? it2->second : nullptr;
}

namespace {

// The channel (plus 4 on a CMU channel) and the quad number of a transmitter PMA or clock divider; the
// quad comes from `model`. False when the gid has no channel number and `skip_without_channel` is set.
bool channel_and_quad(const ASMGX_MODEL_BASE* model, unsigned int gid, bool clkdiv, bool skip_without_channel,
                      long32* channel, long32* quad_number) {
    const DEV_DIE_INFO* die_info = die_info_of_proxy();
    ASMGX_CHECK(die_info != NULL);
    ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    long32 channel_num = -1;
    if (!die_info->get_int_data(gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel_num)) {
        if (skip_without_channel)
            return false;
        ASMGX_ERROR(
            clkdiv
                ? "die_info->get_int_data(gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &clkdiv_channel_num)"
                : "die_info->get_int_data(gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &tx_pma_channel_num)");
    }
    if (channel_num >= 4)
        ASMGX_ERROR(clkdiv ? "clkdiv_channel_num < 4" : "tx_pma_channel_num < 4");
    bool is_central_channel = false;
    if (!die_info->get_bool_data(gid, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &is_central_channel))
        ASMGX_ERROR(
            "die_info->get_bool_data(gid, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &is_central_channel)");
    if (is_central_channel)
        channel_num += 4;
    const unsigned int quad_gid = model->get_container_device_gid(gid, DEV_ELEMENT_ENUM(ELEMENT_QUAD));
    ASMGX_CHECK(quad_gid != DEV_ILLEGAL_GLOBAL_ID);
    long32 quad_num = -1;
    if (!die_info->get_int_data(quad_gid, DEV_DIE_INFO_INT_QUAD_NUMBER, &quad_num))
        ASMGX_ERROR(clkdiv
                        ? "die_info->get_int_data(quad_gid, DEV_DIE_INFO_INT_QUAD_NUMBER, &clkdiv_quad_num)"
                        : "die_info->get_int_data(quad_gid, DEV_DIE_INFO_INT_QUAD_NUMBER, &tx_pma_quad_num)");
    *channel = channel_num;
    *quad_number = quad_num;
    return true;
}

} // namespace

CDB_ATOM_NODE* ASMGX_MODEL_BASE_SHARED::get_clkdiv_atom_from_tx_pma(CDB_ATOM_NODE* tx_pma_atom) const {
    ASMGX_CHECK(tx_pma_atom->is_hssi_tx_pma());
    const ASMGX_MODEL_BASE* registered = ASM_MODEL::s_gx_model != nullptr ? ASM_MODEL::s_gx_model : this;
    long32 channel = 0;
    long32 quad = 0;
    channel_and_quad(registered, static_cast<unsigned int>(tx_pma_atom->get_location_index()), false, false,
                     &channel, &quad);
    static const int GROUPS[5][3] = {
        {689, 689, 681}, {480, 479, 682}, {691, 690, 683}, {693, 692, 700}, {686, 685, 702}};
    for (const auto& group : GROUPS)
        for (int k = 0; k < 3; ++k)
            for (unsigned short port_index = 0; port_index < (k < 2 ? 2 : 1); ++port_index) {
                const CDB_ATOM_ITERM* iterm = tx_pma_atom->get_input_term_by_type(IP(group[k]), port_index);
                if (iterm == nullptr || !cdb_is_connected(iterm) || iterm->is_vcc_or_gnd() ||
                    iterm->get_source() == nullptr)
                    continue;
                CDB_ATOM_NODE* src_atom = iterm->get_source()->get_my_node();
                ASMGX_CHECK(src_atom->is_hssi_clock_divider());
                const unsigned int gid = static_cast<unsigned int>(src_atom->get_location_index());
                ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
                long32 clkdiv_channel = 0;
                long32 clkdiv_quad = 0;
                if (!channel_and_quad(registered, gid, true, true, &clkdiv_channel, &clkdiv_quad))
                    continue;
                if (clkdiv_quad == quad && clkdiv_channel == channel)
                    return src_atom;
            }
    return nullptr;
}

CDB_ATOM_NODE* ASMGX_MODEL_BASE_SHARED::get_tx_pma_atom_from_clkdiv(CDB_ATOM_NODE* clkdiv_atom) const {
    ASMGX_CHECK(clkdiv_atom->is_hssi_clock_divider());
    long32 channel = 0;
    long32 quad = 0;
    channel_and_quad(this, static_cast<unsigned int>(clkdiv_atom->get_location_index()), true, false,
                     &channel, &quad);
    for (int port : {667, 394, 393, 666, 671, 670}) {
        const CDB_ATOM_OTERM* oterm = clkdiv_atom->get_output_term_by_type(OP(port), 0);
        if (oterm == nullptr)
            continue;
        CDB_ATOM_NODE* result = nullptr;
        for (const CDB_ATOM_ITERM* oterm_dest : oterm->get_fanout()) {
            ASMGX_CHECK(oterm_dest != NULL);
            CDB_ATOM_NODE* dest_atom = oterm_dest->get_my_node();
            ASMGX_CHECK(dest_atom != NULL);
            if (!dest_atom->is_hssi_tx_pma())
                continue;
            long32 pma_channel = 0;
            long32 pma_quad = 0;
            channel_and_quad(this, static_cast<unsigned int>(dest_atom->get_location_index()), false, false,
                             &pma_channel, &pma_quad);
            if (pma_quad == quad && pma_channel == channel)
                result = dest_atom;
        }
        if (result != nullptr)
            return result;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// ASMGX_MZX_MODEL

namespace {

// The MZX block types, in the order their gid maps load.
const std::vector<int> MZX_BLOCK_TYPES = {66, 69, 219, 218, 221, 220, 223, 222, 228, 230, 234, 239, 241, 240,
                                          73, 72, 231, 243, 232, 233, 227, 225, 224, 242, 238, 235, 236, 237};

} // namespace

ASMGX_MZX_MODEL::ASMGX_MZX_MODEL() {
    ASM_MODEL::register_gx_model(this);
    build_tables(MZX_BLOCK_TYPES);
    read_revision_flags();
}

void ASMGX_MZX_MODEL::read_revision_flags() {
    const DEV_BASIC_INFO* basic_info = ASM_MODEL::s_ddb_proxy->get_basic_info();
    ASMGX_CHECK(basic_info != NULL);
    const DEV_PART_ENUM part = basic_info->get_part_enum();
    const DEV_DEVICE_ENUM device = basic_info->get_device_enum();
    const int base_device = static_cast<int>(asmcc_get_base_device(device));
    const DEV_PART_MANAGER* parts = ASM_MODEL::s_dev_part_manager;
    DEV_PART_MANAGER local_parts;
    if (parts == nullptr)
        parts = &local_parts;
    const bool trait = part != DEV_PART_INVALID && parts->test_part_trait_of(part, 13);
    const int variant = part != DEV_PART_INVALID ? parts->get_family_variant_of(part) : -1;
    m_es = trait && base_device == 443;
    m_gt_es = trait && variant == 13;
    m_gx_es = trait && (static_cast<int>(device) == 443 || static_cast<int>(device) == 456);
    m_rev_b = !trait;
    m_px5_rev_a = trait && base_device == 456;
}

void ASMGX_MZX_MODEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    process_shared_atom(atom);
}

namespace asmgx {

int block_type_of(const std::vector<IMPL_ROW>& rows, int impl, const char* prefix, const char* word,
                  int line) {
    for (const IMPL_ROW& row : rows)
        if (row.impl == impl || row.impl == -1)
            return row.block_type;
    MSG_INTERNAL_ERROR::report((std::string(prefix) + word + "!").c_str(), ASMGX_TAG, ASMGX_SOURCE, line);
}

int block_type_of_kind(const CDB_ATOM_NODE* atom, unsigned int gid, const std::vector<KIND_BLOCKS>& kinds,
                       const char* prefix) {
    for (const KIND_BLOCKS& kind : kinds)
        if ((atom->*kind.is_kind)())
            return kind.word == nullptr
                       ? kind.rows.front().block_type
                       : block_type_of(kind.rows, asmgx_phys_impl(gid), prefix, kind.word, __LINE__);
    return -1;
}

} // namespace asmgx

void ASMGX_MZX_MODEL::get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                                         ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const {
    using N = CDB_ATOM_NODE;
    static const std::vector<KIND_BLOCKS> KINDS = {
        {&N::is_hssi_rx_pcs, nullptr, {{-1, 218}}},
        {&N::is_hssi_tx_pcs, nullptr, {{-1, 219}}},
        {&N::is_hssi_rx_pma, "RX_PMA", {{458, 220}, {459, 222}, {460, 224}}},
        {&N::is_hssi_tx_pma, "TX_PMA", {{458, 221}, {459, 223}, {460, 225}}},
        {&N::is_hssi_pcie_hip, nullptr, {{-1, 228}}},
        {&N::is_hssi_clock_divider,
         "hssi_clock_divider",
         {{464, 239}, {465, 240}, {466, 241}, {467, 242}, {468, 243}}},
        {&N::is_hssi_pll,
         "hssi_pll",
         {{469, 230}, {470, 234}, {471, 236}, {472, 237}, {473, 235}, {474, 232}}},
        {&N::is_hssi_cmu, "hssi_cmu", {{459, 69}, {460, 238}, {474, 233}}},
        {&N::is_hssi_refclk_divider, "refclk_divider", {{1, 73}, {460, 226}}},
        {&N::is_hssi_calibration, "hssi_calibration", {{1, 72}}}};
    const unsigned int gid = static_cast<unsigned int>(atom->get_location_index());
    const int block = block_type_of_kind(atom, gid, KINDS, "Unsupported physical implementaion type for ");
    if (block >= 0)
        *type = BT(block);
    locate_in_gid_map(gid, type, index);
}

namespace asmgx {

long32 shared_get_index(
    const ASMGX_MODEL_BASE_SHARED& model, unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type,
    const std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, std::unique_ptr<ASMGX_MODEL_BASE_SHARED::GID_MAP>>& cache) {
    (void)model;
    ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    auto cache_iter = cache.find(type);
    ASMGX_CHECK(cache_iter != cache.end());
    const ASMGX_MODEL_BASE_SHARED::GID_MAP* gid_map = cache_iter->second.get();
    ASMGX_CHECK(gid_map != NULL);
    auto gid_iter = gid_map->find(gid);
    ASMGX_CHECK(gid_iter != gid_map->end());
    return static_cast<long32>(gid_iter->second);
}

} // namespace asmgx

long32 ASMGX_MZX_MODEL::get_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const {
    return shared_get_index(*this, gid, type, m_gidmap_block_cache);
}

void asmgx::asmgx_clear_port_on_pma_direct(const CDB_ATOM_NODE* atom, bool flag, DB_INPUT_PORT_TYPE& port) {
    bool value = false;
    if (!asmgx_read_bool(atom, 371, &value))
        illegal_state(__LINE__);
    if (value == flag)
        port = IP(PORT_NONE);
}

void ASMGX_MZX_MODEL::translate_rx_pcs_pma_atom(CDB_ATOM_NODE* atom, bool flag,
                                                DB_INPUT_PORT_TYPE& port) const {
    asmgx_clear_port_on_pma_direct(atom, flag, port);
}

void ASMGX_MZX_MODEL::find_input_port_type(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                                           ASMDB_ARCH_GROUP_TYPE arch, long32 port_index, long32 selection,
                                           DB_INPUT_PORT_TYPE& port, long32& index, bool& flag1, bool& flag2,
                                           bool& flag3) const {
    find_shared_input_port_type(atom, block, arch, port_index, selection, port, index, flag1, flag2, flag3);
}

// ---------------------------------------------------------------------------------------------------------
// ASMGX_SUBSPACE_CZAR_MZX

namespace {

const CFG_KNOWN_SWITCHES s_known_switches{"asmgx_print_dprio_reg_backwards"};

// The block types whose die defaults fill a quad's subspace, in the order they are applied.
const int QUAD_DEFAULT_BLOCK_TYPES[] = {218, 219, 220, 222, 221, 223, 239, 241, 240, 230, 234, 69, 73};

std::string hex_text(ulong32 value) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(value));
    return text;
}

} // namespace

ASMGX_SUBSPACE_CZAR_MZX::ASMGX_SUBSPACE_CZAR_MZX() {
    ASM_MODEL::register_subspace_czar(this);
    m_print_backwards = cfg_is_on("asmgx_print_dprio_reg_backwards", false);
}

ASMGX_SUBSPACE_CZAR_MZX::~ASMGX_SUBSPACE_CZAR_MZX() {
    if (ASM_MODEL::s_subspace_czar == this)
        ASM_MODEL::register_subspace_czar(nullptr);
}

void ASMGX_SUBSPACE_CZAR_MZX::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    if (!atom->is_hssi_cmu())
        return;
    const ASMGX_MODEL_BASE* model = ASM_MODEL::s_gx_model;
    ASMGX_CHECK(model != NULL);
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = BT(0);
    model->get_index_and_type(atom, &index, &type);
    if (type != BLOCK_CMU)
        return;
    generate_new_subspace(static_cast<ulong32>(model->convert_index(index, BT(BLOCK_CMU), BT(BLOCK_QUAD))),
                          BT(BLOCK_QUAD), QUAD_SUBSPACE_BITS);
}

void ASMGX_SUBSPACE_CZAR_MZX::set_bits(ulong32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                       std::vector<DB_BIT_SETTING>& bits) {
    const ASMGX_MODEL_BASE* model = ASM_MODEL::s_gx_model;
    ASMGX_CHECK(model != NULL);
    const long32 quad = model->convert_index(static_cast<long32>(index), block_type, BT(BLOCK_QUAD));
    write_bits_to_subspace(static_cast<ulong32>(quad), BT(BLOCK_QUAD), bits);
}

ulong32 ASMGX_SUBSPACE_CZAR_MZX::get_subspace_index(ulong32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    const ASMGX_MODEL_BASE* model = ASM_MODEL::s_gx_model;
    ASMGX_CHECK(model != NULL);
    return static_cast<ulong32>(
        model->convert_index(static_cast<long32>(index), block_type, BT(BLOCK_DEFAULT)));
}

unsigned int ASMGX_SUBSPACE_CZAR_MZX::get_gid_for_subspace(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                           ulong32 index) const {
    const ASMGX_MODEL_BASE* model = ASM_MODEL::s_gx_model;
    ASMGX_CHECK(model != NULL);
    return model->get_global_id(static_cast<long32>(index), block_type);
}

void ASMGX_SUBSPACE_CZAR_MZX::initialize_subspaces(const ASMDB_DIE* die) {
    for (const auto& type_entry : m_subspaces) {
        const INDEX_MAP* index_map = type_entry.second;
        ASMGX_CHECK(index_map != NULL);
        for (const auto& index_entry : *index_map) {
            // Each subspace takes its own defaults only: a stream per subspace keeps the work linear in
            // the number of quads.
            ASMDB_SETTING_STREAMS streams;
            if (type_entry.first == BLOCK_QUAD) {
                ASMGX_CHECK(die != NULL);
                for (int block_type : QUAD_DEFAULT_BLOCK_TYPES)
                    die->get_local_block_default_bits(streams, BT(block_type));
            }
            ASM_BITFIELD* asm_bitfield = index_entry.second;
            ASMGX_CHECK(asm_bitfield != NULL);
            asm_bitfield->silent_set_bits(streams.get_bit_settings());
        }
    }
}

ulong32 ASMGX_SUBSPACE_CZAR_MZX::dprio_page_registers(ulong32 page) {
    static const ulong32 LOW_PAGES[4] = {4, 23, 8, 18};
    static const ulong32 HIGH_PAGES[4] = {0, 0, 8, 13};
    if (page < 16)
        return LOW_PAGES[page % 4];
    if (page < 24)
        return HIGH_PAGES[page % 4];
    return page == 24 ? 4 : 0;
}

void ASMGX_SUBSPACE_CZAR_MZX::print(std::ostream* os, std::vector<std::string>* lines, ulong32 index,
                                    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    auto type_iter = this->m_subspaces.find(block_type);
    ASMGX_CHECK(type_iter != this->m_subspaces.end());
    const INDEX_MAP* index_map = type_iter->second;
    ASMGX_CHECK(index_map != NULL);
    auto index_iter = index_map->find(index);
    ASMGX_CHECK(index_iter != index_map->end());
    const ASM_BITFIELD* asm_bitfield = index_iter->second;
    ASMGX_CHECK(asm_bitfield != NULL);
    const unsigned char* cff_base_address = asm_bitfield->get_cff_base_address();
    ASMGX_CHECK(cff_base_address != NULL);
    if (block_type != BLOCK_QUAD)
        ASMGX_ERROR("unknown subspace found");
    for (ulong32 page = 0; page < 25; ++page)
        for (ulong32 reg = 0; reg < dprio_page_registers(page); ++reg) {
            const ulong32 address = page * 256 + reg;
            const unsigned word = cff_base_address[2 * address] | (cff_base_address[2 * address + 1] << 8);
            std::string bits(16, '0');
            for (int b = 0; b < 16; ++b)
                if ((word >> b) & 1u)
                    bits[15 - b] = '1';
            if (m_print_backwards)
                bits.assign(bits.rbegin(), bits.rend());
            if (os != nullptr)
                *os << bits << "\t// " << hex_text(page) << ", " << hex_text(reg) << "\n";
            if (lines != nullptr)
                lines->push_back(bits);
        }
}
