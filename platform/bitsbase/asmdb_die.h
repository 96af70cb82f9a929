// The assembler database's die: named index relations between block kinds, and per-block-kind
// information (exported ports, Trellan data buffers, placement of block-level bits).
#pragma once

#include "bitsbase/asmdb_types.h"
#include "platform_export.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DEV_DIE_INFO;

// The location order of transceiver blocks (of the gids of a block type's global-id map): by X, then Y,
// then the third coordinate (location kind 15), then gid; a coordinate the location lacks counts as -1,
// and a gid the die cannot place comes after every placed one.
class PLATFORM_EXPORT ASMDB_HSSI_GID_LOCATION_SORT_FN {
public:
    explicit ASMDB_HSSI_GID_LOCATION_SORT_FN(const DEV_DIE_INFO& die) : m_die(&die) {}
    bool operator()(ulong32 a, ulong32 b) const;

private:
    const DEV_DIE_INFO* m_die;
};

class PLATFORM_EXPORT ASMDB_DIE {
public:
    // The index related to `index` by the named relation (e.g. "gpio_to_dqs_index"); -1 when the
    // relation has no entry for it. A null relation is an internal error.
    long32 convert_index(long32 index, const std::string* relation) const;

    // Builder: one entry of a relation (a later entry for the same index replaces the earlier one).
    void add_index_relation(const std::string& relation, long32 from, long32 to);

    // Appends the default bits of a block type, addressed inside its block's own bit space (a block
    // assembled in a subspace), to the streams' bit settings; nothing for a block type without any.
    void get_local_block_default_bits(ASMDB_SETTING_STREAMS& streams,
                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
    // Builder: one default bit of a block type, in the order given.
    void add_local_block_default_bit(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const DB_BIT_SETTING& bit);

private:
    std::map<std::string, std::map<long32, long32>> m_relations;
    std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, std::vector<DB_BIT_SETTING>> m_local_default_bits;
};

// A bit inside a named Trellan data buffer.
struct ASMDB_TRELLAN_ADDRESS {
    std::string buffer_name;
    ulong32 bit_address = 0;
};

class PLATFORM_EXPORT ASMDB_BLOCK_INFO {
public:
    explicit ASMDB_BLOCK_INFO(const std::string& icd_block_name);

    const std::string& get_icd_block_name() const { return m_icd_block_name; }
    // Lower-case port key ("name" or "name[index]") -> block-level bit; null when the block has none.
    const std::map<std::string, ulong32>* get_exported_port_map() const { return m_exported_ports.get(); }
    // Block-level bit -> Trellan bit; null when the block has no Trellan data.
    const std::map<int, ASMDB_TRELLAN_ADDRESS>* get_block_bit_to_trellan_bit_map() const {
        return m_trellan_bits.get();
    }
    // Buffer name -> count c (the buffer holds 16 x c bits).
    const std::map<std::string, ulong32>& get_trellan_data_buffer_map() const { return m_trellan_buffers; }

    // Turns block-level bit addresses into full-chip addresses of the block at `block_index`: each
    // address is added to the block's base address. A block without a base address, or an address
    // past 32 bits, is an internal error.
    void calculate_bits(std::vector<DB_BIT_SETTING>& bits, ulong32 block_index) const;

    // Builders.
    void add_exported_port(const std::string& key, ulong32 block_bit);
    void add_trellan_bit(int block_bit, const ASMDB_TRELLAN_ADDRESS& address);
    void add_trellan_data_buffer(const std::string& name, ulong32 count);
    void set_block_base_address(ulong32 block_index, ulong32 address);

private:
    std::string m_icd_block_name;
    std::unique_ptr<std::map<std::string, ulong32>> m_exported_ports;
    std::unique_ptr<std::map<int, ASMDB_TRELLAN_ADDRESS>> m_trellan_bits;
    std::map<std::string, ulong32> m_trellan_buffers;
    std::map<ulong32, ulong32> m_base_addresses;
};
