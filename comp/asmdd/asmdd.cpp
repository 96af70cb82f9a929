// The base of the generated setting writers: the bit-vector write, the PMA channel count and the PCS
// index of a transceiver element, and the module's debug line.
#define ASMDD_SOURCE "comp/asmdd/asmdd"
#include "asmdd_mapper.h"
#include "asmdd_util.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "asmgx_28nm_export.h"
#include "bitsbase/asmdb_arch_group.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "diegraph/dkrn_die_info.h"
#include "msgcore/msg_post.h"
#include "ztl_bool_vector_sys.h"

#include <cstdarg>

namespace {

constexpr int ELEMENT_PMA_TRIPLET = 819;

const DKRN_DIE_INFO* die_graph() {
    const DKRN_DIE_INFO* dkrn_die_info = ASM_MODEL::s_ddb_proxy->get_die_info()->get_krn_die_info();
    ASMDD_CHECK(dkrn_die_info != NULL);
    return dkrn_die_info;
}

std::string subblock_name(const DKRN_DIE_INFO* dkrn_die_info, unsigned gid) {
    const DKRN_SUBBLOCK_INFO* subblock = dkrn_die_info->get_place_info()->get_subblock_info(gid);
    return subblock != nullptr ? subblock->get_name() : std::string();
}

// The left-side channel count of the die the count was made for: every right-side element asks for it,
// and it does not change within an assembly.
struct PMA_CHANNEL_COUNT {
    const DEV_DIE_INFO* die_info = nullptr;
    ulong32 channels = 0;
};
PMA_CHANNEL_COUNT& pma_channel_count() {
    static PMA_CHANNEL_COUNT count;
    return count;
}

} // namespace

ASMDD_ARCH_GROUP::ASMDD_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* asmdb_arch_group)
    : ASM_ARCH_GROUP(asmdb_arch_group) {}

ASMDD_ARCH_GROUP::~ASMDD_ARCH_GROUP() = default;

void ASMDD_ARCH_GROUP::vector_mux_select(ulong32 index, ZTL_BOOL_VECTOR& bits,
                                         ASMDB_SETTING_STREAMS& streams) const {
    const unsigned size = bits.size();
    for (unsigned i = 0; i < size; ++i)
        mux_select(index, i, ((bits.word(i / 32) >> (i % 32)) & 1u) != 0, streams);
}

ulong32 ASMDD_ARCH_GROUP::get_pma_channel_number() const {
    const DEV_ELEMENT_DESC* elem_desc =
        ASM_MODEL::s_ddb_proxy->get_basic_info()->get_element_by_enum(ELEMENT_PMA_TRIPLET);
    ASMDD_CHECK(elem_desc != NULL);
    const DEV_DIE_INFO* die_info = ASM_MODEL::s_ddb_proxy->get_die_info();
    const DKRN_DIE_INFO* dkrn_die_info = die_graph();
    PMA_CHANNEL_COUNT& cached = pma_channel_count();
    if (cached.die_info == die_info)
        return cached.channels;
    ulong32 left_blocks = 0;
    const ulong32 count = die_info->get_number_of_elements(elem_desc);
    for (ulong32 n = 0; n < count; ++n)
        if (subblock_name(dkrn_die_info, die_info->get_global_id(elem_desc, n)).find("PMA_L") !=
            std::string::npos)
            ++left_blocks;
    cached.die_info = die_info;
    cached.channels = 3 * left_blocks;
    return cached.channels;
}

ulong32 ASMDD_ARCH_GROUP::get_corresponding_pcs_index(ulong32 gid) const {
    ASMDD_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    const unsigned container_gid = ASM_MODEL::s_chip_model->get_container_device_gid(
        gid, DEV_ELEMENT_ENUM(ELEMENT_PMA_TRIPLET), -1, false);
    ASMDD_CHECK(container_gid != DEV_ILLEGAL_GLOBAL_ID);
    // The channel index is an operation of the registered 28 nm model (the downcast stops for another
    // family's model); a run without a transceiver model has no channel to number.
    ASMDD_CHECK(ASM_MODEL::s_gx_model != NULL);
    ulong32 channel = ASM_MODEL::s_gx_model->get_28nm_base_model()->get_hssi_channel_index(gid);
    const std::string name = subblock_name(die_graph(), container_gid);
    const ulong32 pma_index = static_cast<ulong32>(asm_get_index_from_string_at_end(name.c_str()));
    if (name.find("PMA_R") != std::string::npos)
        channel += get_pma_channel_number();
    const ulong32 result = channel + 3 * pma_index;
    asmdd_debug("Processing corresponding PCS Index -> GID:%d, corresponding pcs_index: %d, pma_index: %d, "
                "pma_channel_index: %d",
                static_cast<int>(gid), static_cast<int>(result), static_cast<int>(pma_index),
                static_cast<int>(channel));
    return result;
}

long32 ASMDD_ARCH_GROUP::writer_block_index(const CDB_ATOM_NODE* atom, ASMDD_INDEX_RULE rule) const {
    if (rule == ASMDD_SHARED_CONTEXT_INDEX) {
        const long32 index = ASM_MODEL::s_atom_asm_index;
        const bool ours = index != -1 && static_cast<int>(ASM_MODEL::s_atom_block_type) == 406 &&
                          static_cast<int>(m_asmdb_arch_group->get_block_type()) == 380;
        return ours ? index : -1;
    }
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
    resolve_index(atom, &index, &block_type);
    return index;
}

bool asmdd_debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const bool shown = msg_local_vdebug(ASMDD_TAG, 2, format, args);
    va_end(args);
    return shown;
}

namespace asmdd {

void check_mapping_size(std::size_t size, std::size_t pairs, const std::string& name, const char* source) {
    if (size != pairs)
        ASMDD_ERROR_AT(source, ("Invalid mapping generated for " + name).c_str());
}

void begin_assembly() {
    pma_channel_count() = PMA_CHANNEL_COUNT();
}

} // namespace asmdd
