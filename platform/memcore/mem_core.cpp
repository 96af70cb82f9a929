#include "memcore/mem_core.h"

#include "msgcore/msg_post.h"
#include "standin/standin_reset.h"

#include <sys/mman.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace {

struct TRACKER_COUNTS {
    long long allocations = 0;
    long long frees = 0;
    unsigned long long bytes = 0;
};

struct MEM_STATE {
    std::map<std::string, TRACKER_COUNTS> trackers;
    // Tracker names are literals: their address finds the counts without comparing text.
    std::unordered_map<const char*, TRACKER_COUNTS*> by_address;
    std::map<std::string, int> tags;
    bool fail_next = false;
};

// Never destroyed: objects of other statics that hold tracked memory are freed after it at exit.
MEM_STATE& state() {
    static auto* s_state = new MEM_STATE;
    return *s_state;
}

TRACKER_COUNTS& counts_of(const char* tracker) {
    MEM_STATE& s = state();
    auto it = s.by_address.find(tracker);
    if (it != s.by_address.end())
        return *it->second;
    TRACKER_COUNTS* counts = &s.trackers[tracker ? tracker : ""];
    s.by_address.emplace(tracker, counts);
    return *counts;
}

void reset_tracking() {
    state().by_address.clear();
    state().trackers.clear();
    state().fail_next = false;
}

const bool s_reset_registered = standin_register_reset("memcore", reset_tracking);

} // namespace

MEM_INITIALIZER::MEM_INITIALIZER(const char* tag) : m_tag(tag ? tag : "") { ++state().tags[m_tag]; }

MEM_INITIALIZER::~MEM_INITIALIZER() {
    auto it = state().tags.find(m_tag);
    if (it != state().tags.end() && --it->second == 0)
        state().tags.erase(it);
}

MEM_SEGMENT* MEM_MANAGER::get_default_segment() {
    static MEM_SEGMENT s_default("default");
    return &s_default;
}

bool mem_take_forced_failure() {
    bool fail = state().fail_next;
    state().fail_next = false;
    return fail;
}

void mem_note_allocation(const char* tracker, const char* /*file*/, std::size_t bytes) {
    TRACKER_COUNTS& counts = counts_of(tracker);
    ++counts.allocations;
    counts.bytes += bytes;
}

void mem_note_free(const char* tracker, const char* /*file*/) { ++counts_of(tracker).frees; }

void mem_fail_next_allocation() { state().fail_next = true; }

long long mem_live_count(const char* tracker) {
    auto it = state().trackers.find(tracker ? tracker : "");
    return it == state().trackers.end() ? 0 : it->second.allocations - it->second.frees;
}

long long mem_allocation_count(const char* tracker) {
    auto it = state().trackers.find(tracker ? tracker : "");
    return it == state().trackers.end() ? 0 : it->second.allocations;
}

bool mem_tag_is_registered(const char* tag) { return state().tags.count(tag ? tag : "") != 0; }

void mem_reset_tracking() { reset_tracking(); }

bool mem_msg_local_vdebug(const char* tag, const char* format, va_list args) {
    return msg_local_vdebug(tag, 2, format, args);
}

void mem_give_back_free_heap() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

namespace {
constexpr std::size_t HUGE_PAGE = std::size_t(2) << 20;
} // namespace

void* mem_map_huge_region(std::size_t bytes) {
    const std::size_t mapped = bytes + HUGE_PAGE;
    void* raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    // Give back the unaligned head and the tail beyond the region.
    if (aligned > start)
        ::munmap(raw, aligned - start);
    const std::uintptr_t tail = aligned + bytes;
    if (start + mapped > tail)
        ::munmap(reinterpret_cast<void*>(tail), start + mapped - tail);
    ::madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void mem_unmap_huge_region(void* region, std::size_t bytes) {
    if (region != nullptr)
        ::munmap(region, bytes);
}
