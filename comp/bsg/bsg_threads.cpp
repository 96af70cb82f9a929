#include "bsg_threads.h"

namespace {

// The threads set for every pass: 0 lets each pass choose.
std::atomic<unsigned> s_threads{0};

// A pass over fewer items than this runs on one thread, when it chooses; at most this many threads.
constexpr std::size_t PARALLEL_ITEMS = 16384;
constexpr unsigned MAX_CHOSEN_THREADS = 4;

} // namespace

unsigned bsg_threads_for(std::size_t items) {
    const unsigned set = s_threads.load();
    if (set != 0)
        return set;
    if (items < PARALLEL_ITEMS)
        return 1;
    return std::max(1u, std::min(MAX_CHOSEN_THREADS, std::thread::hardware_concurrency()));
}

void bsg_set_threads(unsigned threads) {
    s_threads.store(threads);
}
