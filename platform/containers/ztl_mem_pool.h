// A pool of fixed-size blocks carved from chunks. Blocks are never returned one by one: destroying the
// pool releases every chunk at once.
#pragma once

#include "platform_export.h"

#include "zen_long_sys.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// How a pool lays out its chunks. The pool uses the block count of a chunk and the alignment; the flag
// byte and the other numbers are kept as given.
class PLATFORM_EXPORT ZTL_MEM_POOL_SETUP_TABLE {
public:
    ZTL_MEM_POOL_SETUP_TABLE(ulong32 blocks_per_chunk, ulong32 chunk_bytes, ulong32 alignment, ulong32 shift);
    ZTL_MEM_POOL_SETUP_TABLE(std::uint8_t flags, ulong32 blocks_per_chunk, ulong32 chunk_bytes,
                             ulong32 alignment, ulong32 shift);

    std::uint8_t get_flags() const { return m_flags; }
    ulong32 get_blocks_per_chunk() const { return m_blocks_per_chunk; }
    ulong32 get_chunk_bytes() const { return m_chunk_bytes; }
    ulong32 get_alignment() const { return m_alignment; }
    ulong32 get_shift() const { return m_shift; }

private:
    std::uint8_t m_flags;
    ulong32 m_blocks_per_chunk;
    ulong32 m_chunk_bytes;
    ulong32 m_alignment;
    ulong32 m_shift;
};

class PLATFORM_EXPORT ZTL_MEM_POOL {
public:
    // Blocks of block_size bytes, each aligned to block_align (at most alignof(std::max_align_t)) and to
    // the table's alignment.
    ZTL_MEM_POOL(const ZTL_MEM_POOL_SETUP_TABLE& setup, std::size_t block_size,
                 std::size_t block_align = alignof(std::max_align_t));
    ~ZTL_MEM_POOL();
    ZTL_MEM_POOL(const ZTL_MEM_POOL&) = delete;
    ZTL_MEM_POOL& operator=(const ZTL_MEM_POOL&) = delete;

    // A fresh block (zeroed), or null when a new chunk cannot be had.
    void* allocate();

    std::size_t get_block_size() const { return m_block_size; }
    std::size_t get_block_stride() const { return m_stride; }
    std::size_t get_block_count() const { return m_block_count; }
    std::size_t get_chunk_count() const { return m_chunks.size(); }

private:
    std::size_t m_block_size;
    std::size_t m_stride;
    std::size_t m_blocks_per_chunk;
    std::vector<std::max_align_t*> m_chunks;
    std::size_t m_used_in_last_chunk = 0;
    std::size_t m_block_count = 0;
};
