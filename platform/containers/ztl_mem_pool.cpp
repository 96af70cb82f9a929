#include "containers/ztl_mem_pool.h"

#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"

#include <algorithm>

namespace {

const char* const kChunkTracker = "ZTL_MEM_POOL_CHUNK";
const char* const kFile = "containers/ztl_mem_pool";

std::size_t round_up_to(std::size_t value, std::size_t multiple) {
    return (value + multiple - 1) / multiple * multiple;
}

} // namespace

ZTL_MEM_POOL_SETUP_TABLE::ZTL_MEM_POOL_SETUP_TABLE(ulong32 blocks_per_chunk, ulong32 chunk_bytes,
                                                   ulong32 alignment, ulong32 shift)
    : ZTL_MEM_POOL_SETUP_TABLE(0, blocks_per_chunk, chunk_bytes, alignment, shift) {}

ZTL_MEM_POOL_SETUP_TABLE::ZTL_MEM_POOL_SETUP_TABLE(std::uint8_t flags, ulong32 blocks_per_chunk,
                                                   ulong32 chunk_bytes, ulong32 alignment, ulong32 shift)
    : m_flags(flags), m_blocks_per_chunk(blocks_per_chunk), m_chunk_bytes(chunk_bytes),
      m_alignment(alignment), m_shift(shift) {}

ZTL_MEM_POOL::ZTL_MEM_POOL(const ZTL_MEM_POOL_SETUP_TABLE& setup, std::size_t block_size,
                           std::size_t block_align)
    : m_block_size(block_size), m_blocks_per_chunk(std::max<std::size_t>(setup.get_blocks_per_chunk(), 1)) {
    ZEN_CHECK(block_align != 0 && alignof(std::max_align_t) % block_align == 0, "ZTL");
    std::size_t align = std::max<std::size_t>(block_align, setup.get_alignment());
    // A table alignment that is no power of two, or wider than a chunk's, falls back to the chunk's.
    if ((align & (align - 1)) != 0 || align > alignof(std::max_align_t))
        align = alignof(std::max_align_t);
    m_stride = round_up_to(std::max<std::size_t>(block_size, 1), align);
}

ZTL_MEM_POOL::~ZTL_MEM_POOL() {
    for (std::max_align_t* chunk : m_chunks)
        mem_delete_array_wrapper(chunk, kChunkTracker, kFile);
}

void* ZTL_MEM_POOL::allocate() {
    if (m_chunks.empty() || m_used_in_last_chunk == m_blocks_per_chunk) {
        std::size_t units =
            round_up_to(m_stride * m_blocks_per_chunk, sizeof(std::max_align_t)) / sizeof(std::max_align_t);
        std::max_align_t* chunk = mem_new_array_wrapper<std::max_align_t>(units, kChunkTracker, kFile);
        if (chunk == nullptr)
            return nullptr;
        m_chunks.push_back(chunk);
        m_used_in_last_chunk = 0;
    }
    unsigned char* base = reinterpret_cast<unsigned char*>(m_chunks.back());
    void* block = base + m_used_in_last_chunk * m_stride;
    ++m_used_in_last_chunk;
    ++m_block_count;
    return block;
}
