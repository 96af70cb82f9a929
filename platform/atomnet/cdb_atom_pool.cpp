#include "atomnet/cdb_atom_pool.h"

#include <map>

namespace {
// Slots per block.
constexpr std::size_t BLOCK_SLOTS = 4096;
} // namespace

CDB_ATOM_POOL& CDB_ATOM_POOL::of_size(std::size_t size) {
    // Never destroyed: objects may be deleted while the program ends.
    static auto* s_pools = new std::map<std::size_t, CDB_ATOM_POOL*>;
    CDB_ATOM_POOL*& pool = (*s_pools)[size];
    if (pool == nullptr)
        pool = new CDB_ATOM_POOL(size);
    return *pool;
}

void* CDB_ATOM_POOL::allocate() {
    if (m_free != nullptr) {
        void* slot = m_free;
        m_free = *static_cast<void**>(slot);
        return slot;
    }
    if (m_next == m_end) {
        m_next = static_cast<char*>(::operator new(m_size* BLOCK_SLOTS));
        m_end = m_next + m_size * BLOCK_SLOTS;
    }
    void* slot = m_next;
    m_next += m_size;
    return slot;
}

void CDB_ATOM_POOL::release(void* slot) {
    *static_cast<void**>(slot) = m_free;
    m_free = slot;
}
