#include "hosts/zen_asm_caddy_shack.h"

#include "asmcc_bitfield.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "imagebits/pgmio_bitfield.h"
#include "msgcore/msg_internal_error.h"

#include <cstdint>
#include <string>

namespace {

const char* const TAG = "ZASM";

// Word-vector setting 3: the block image the clean-up downloads into a target atom.
const CGA_UINT_VEC_DATA_ENUM BLOCK_IMAGE = CGA_UINT_VEC_DATA_ENUM(3);

bool is_block_target(const CDB_ATOM_NODE* atom) {
    return atom->is_bcm() || atom->takes_sized_image();
}

// The block type's widest arch group (the first of equal width); null when it has none.
const ASMDB_ARCH_GROUP_RECORD* widest_group(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                            const std::vector<ASMDB_ARCH_GROUP_RECORD>& arch_groups) {
    const ASMDB_ARCH_GROUP_RECORD* widest = nullptr;
    for (const ASMDB_ARCH_GROUP_RECORD& record : arch_groups)
        if (record.block_type == block_type &&
            (widest == nullptr || record.bits_per_index > widest->bits_per_index))
            widest = &record;
    return widest;
}

} // namespace

ZEN_ASM_CADDY_SHACK::ZEN_ASM_CADDY_SHACK(const std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, ulong32>& block_bits)
    : m_block_bits(block_bits) {}

void ZEN_ASM_CADDY_SHACK::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    const ASMDB_ARCH_GROUP_BLOCK_TYPE type = ASM_MODEL::s_atom_block_type;
    const long32 index = ASM_MODEL::s_atom_asm_index;
    const bool on_block = type != BLOCK_NO_TYPE && index >= 0;
    if (on_block)
        m_gid_to_block_map[static_cast<unsigned int>(atom->get_location_index())] = {
            type, static_cast<ulong32>(index)};
    auto bits = m_block_bits.find(type);
    if (!on_block || !is_block_target(atom) || bits == m_block_bits.end()) {
        push_atom_on_purge_list(atom);
        return;
    }
    CADDY_MAP*& caddies = m_block_caddy_map[type];
    if (caddies == nullptr)
        caddies = new CADDY_MAP;
    ASMCC_ATOM_CADDY*& caddy = (*caddies)[static_cast<ulong32>(index)];
    if (caddy != nullptr)
        MSG_INTERNAL_ERROR::report(("two block-configuration atoms on block " + std::to_string(index) +
                                    " of block type " + std::to_string(static_cast<int>(type)))
                                       .c_str(),
                                   TAG, __FILE__, __LINE__);
    std::vector<DB_BIT_SETTING> none;
    caddy = new ASMCC_ATOM_CADDY(bits->second, false, atom, static_cast<ulong32>(index), none);
    create_registered_oterm_list(atom, type, static_cast<ulong32>(index));
}

std::vector<std::pair<ASMDB_ARCH_GROUP_BLOCK_TYPE, ASMCC_ATOM_CADDY*>>
ZEN_ASM_CADDY_SHACK::get_caddies() const {
    std::vector<std::pair<ASMDB_ARCH_GROUP_BLOCK_TYPE, ASMCC_ATOM_CADDY*>> caddies;
    for (const auto& type : m_block_caddy_map)
        if (type.second != nullptr)
            for (const auto& indexed : *type.second)
                caddies.emplace_back(type.first, indexed.second);
    return caddies;
}

std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, ulong32>
zen_asm_caddy_bits_per_block_type(const std::vector<ASMDB_ARCH_GROUP_RECORD>& arch_groups) {
    std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, ulong32> bits;
    for (const ASMDB_ARCH_GROUP_RECORD& record : arch_groups) {
        if (record.block_type == BLOCK_NO_TYPE)
            continue;
        ulong32& widest = bits[record.block_type];
        if (record.bits_per_index > widest)
            widest = record.bits_per_index;
    }
    return bits;
}

std::vector<DB_BIT_SETTING>
zen_asm_block_image_bits(ASMCC_ATOM_CADDY& caddy, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                         const std::vector<ASMDB_ARCH_GROUP_RECORD>& arch_groups) {
    std::vector<DB_BIT_SETTING> bits;
    CDB_ATOM_NODE* atom = caddy.get_target_atom();
    const ulong32 bit_size = caddy.get_bitfield()->get_pgmio_bitfield()->get_bit_size();
    const ASMDB_ARCH_GROUP_RECORD* layout = widest_group(block_type, arch_groups);
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    long32 words = 0;
    if (atom == nullptr || atom->has_no_bits() || bit_size == 0 || layout == nullptr || cga == nullptr ||
        !cga->get_uint_vec_size(atom, BLOCK_IMAGE, &words))
        return bits;
    const unsigned first = atom->is_bcm() ? 0 : 1; // a sized image leads with its size word
    for (ulong32 b = 0; b < bit_size; ++b) {
        const unsigned word = first + b / 32;
        ulong32 value = 0;
        if (static_cast<long32>(word) >= words || !cga->get_uint_vec_data(atom, BLOCK_IMAGE, word, &value))
            MSG_INTERNAL_ERROR::report("the block image of a target atom is shorter than its block", TAG,
                                       __FILE__, __LINE__);
        if (((value >> (b % 32)) & 1u) == 0)
            continue;
        const std::uint64_t address =
            std::uint64_t(layout->base) + std::uint64_t(caddy.get_block_index()) * layout->bits_per_index + b;
        if (b >= layout->bits_per_index || address > 0x7FFFFFFFu)
            MSG_INTERNAL_ERROR::report("a block image bit lies outside its block's place in the image", TAG,
                                       __FILE__, __LINE__);
        bits.push_back(DB_BIT_SETTING{static_cast<ulong32>(address), 1});
    }
    return bits;
}
