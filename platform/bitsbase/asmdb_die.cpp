#include "bitsbase/asmdb_die.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "msgcore/msg_internal_error.h"

#include <tuple>

long32 ASMDB_DIE::convert_index(long32 index, const std::string* relation) const {
    ZEN_CHECK(relation != nullptr, "ASMDB");
    auto table = m_relations.find(*relation);
    if (table == m_relations.end())
        return -1;
    auto entry = table->second.find(index);
    return entry == table->second.end() ? -1 : entry->second;
}

void ASMDB_DIE::add_index_relation(const std::string& relation, long32 from, long32 to) {
    m_relations[relation][from] = to;
}

ASMDB_BLOCK_INFO::ASMDB_BLOCK_INFO(const std::string& icd_block_name) : m_icd_block_name(icd_block_name) {}

void ASMDB_BLOCK_INFO::calculate_bits(std::vector<DB_BIT_SETTING>& bits, ulong32 block_index) const {
    auto base = m_base_addresses.find(block_index);
    if (base == m_base_addresses.end())
        MSG_INTERNAL_ERROR::report("Block index has no base address", "ASMDB", __FILE__, __LINE__);
    for (auto& bit : bits) {
        std::uint64_t address = std::uint64_t(base->second) + bit.addr;
        if (address > ZEN_ALL_ONES)
            MSG_INTERNAL_ERROR::report("Block bit address out of range", "ASMDB", __FILE__, __LINE__);
        bit.addr = static_cast<ulong32>(address);
    }
}

void ASMDB_BLOCK_INFO::add_exported_port(const std::string& key, ulong32 block_bit) {
    if (!m_exported_ports)
        m_exported_ports = std::make_unique<std::map<std::string, ulong32>>();
    (*m_exported_ports)[key] = block_bit;
}

void ASMDB_BLOCK_INFO::add_trellan_bit(int block_bit, const ASMDB_TRELLAN_ADDRESS& address) {
    if (!m_trellan_bits)
        m_trellan_bits = std::make_unique<std::map<int, ASMDB_TRELLAN_ADDRESS>>();
    (*m_trellan_bits)[block_bit] = address;
}

void ASMDB_BLOCK_INFO::add_trellan_data_buffer(const std::string& name, ulong32 count) {
    m_trellan_buffers[name] = count;
}

void ASMDB_BLOCK_INFO::set_block_base_address(ulong32 block_index, ulong32 address) {
    m_base_addresses[block_index] = address;
}

bool ASMDB_HSSI_GID_LOCATION_SORT_FN::operator()(ulong32 a, ulong32 b) const {
    // (unplaced, X, Y, Z, gid): the placed gids first.
    const auto key = [this](ulong32 gid) {
        DEV_LOCATION loc;
        const bool placed = m_die->get_location(gid, loc);
        return std::make_tuple(!placed, placed ? loc.get_location(13) : 0, placed ? loc.get_location(14) : 0,
                               placed ? loc.get_location(15) : 0, gid);
    };
    return key(a) < key(b);
}

void ASMDB_DIE::get_local_block_default_bits(ASMDB_SETTING_STREAMS& streams,
                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    auto it = m_local_default_bits.find(block_type);
    if (it == m_local_default_bits.end())
        return;
    std::vector<DB_BIT_SETTING>& bits = streams.get_bit_settings();
    bits.insert(bits.end(), it->second.begin(), it->second.end());
}

void ASMDB_DIE::add_local_block_default_bit(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                            const DB_BIT_SETTING& bit) {
    m_local_default_bits[block_type].push_back(bit);
}
