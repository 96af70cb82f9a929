// Passes over the block netlist's large lists spread over a few threads: the Verilog writer's runs of
// nodes and names, the indexes' sort. The work is split the same way whatever the number of threads, so
// that the result never depends on it.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// The threads a pass over `items` uses: the count set with bsg_set_threads, or, while none is set (0),
// one below 16,384 items and else as many as the machine has, up to 4.
unsigned bsg_threads_for(std::size_t items);
void bsg_set_threads(unsigned threads);

// Starts work(t) for t from `first` below `last`, each on a thread of its own, as many as the system
// gives: a thread it refuses ends the starting, and the caller does without the rest.
template <class WORK>
void bsg_start_threads(std::vector<std::thread>& threads, unsigned first, unsigned last, WORK& work) {
    for (unsigned t = first; t < last; ++t) {
        try {
            threads.emplace_back(work, t);
        } catch (const std::system_error&) {
            return;
        }
    }
}

// Runs job(worker, r) for every r below `count`, on up to `threads` threads (the caller's one of them,
// worker 0): each worker takes the next r not yet taken. The job must not throw. Threads the system
// refuses are done without; the caller's thread does the rest.
template <class JOB> void bsg_run_ranges(std::size_t count, unsigned threads, JOB job) {
    std::atomic<std::size_t> next{0};
    auto work = [&next, count, &job](unsigned worker) {
        for (std::size_t r = next.fetch_add(1, std::memory_order_relaxed); r < count;
             r = next.fetch_add(1, std::memory_order_relaxed))
            job(worker, r);
    };
    std::vector<std::thread> helpers;
    bsg_start_threads(helpers, 1, static_cast<unsigned>(std::min<std::size_t>(threads, count)), work);
    work(0);
    for (std::thread& helper : helpers)
        helper.join();
}

// Runs make(worker, r) for every r below `count` on `threads` threads of their own, each taking the next
// r not yet taken, and take(r, drain) on the caller's thread in the order of r, each as soon as its
// make is done: a pass in order that need not wait for the passes made side by side. make must not
// throw. drain() waits until every make is done and the threads are gone, for a take that must not run
// beside them. A take that throws stops the threads from taking more; they are waited for, and the
// exception goes on. With one thread, make and take alternate on the caller's thread.
template <class MAKE, class TAKE>
void bsg_pipeline(std::size_t count, unsigned threads, MAKE make, TAKE take) {
    if (threads <= 1 || count <= 1) {
        for (std::size_t r = 0; r < count; ++r) {
            make(0u, r);
            take(r, [] {});
        }
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    const std::unique_ptr<std::atomic<bool>[]> done(new std::atomic<bool>[count]);
    for (std::size_t r = 0; r < count; ++r)
        done[r].store(false, std::memory_order_relaxed);
    std::mutex mutex;
    std::condition_variable ready;
    auto work = [&](unsigned worker) {
        while (!stop.load(std::memory_order_relaxed)) {
            const std::size_t r = next.fetch_add(1, std::memory_order_relaxed);
            if (r >= count)
                return;
            make(worker, r);
            {
                const std::lock_guard<std::mutex> lock(mutex);
                done[r].store(true, std::memory_order_release);
            }
            ready.notify_all();
        }
    };
    struct HELPERS {
        std::vector<std::thread> threads;
        std::atomic<bool>& stop;
        void join() {
            for (std::thread& thread : threads)
                thread.join();
            threads.clear();
        }
        ~HELPERS() {
            stop.store(true);
            join();
        }
    } helpers{{}, stop};
    bsg_start_threads(helpers.threads, 0, threads, work);
    // No thread at all: everything is made here first.
    if (helpers.threads.empty())
        work(0);
    auto drain = [&helpers] { helpers.join(); };
    for (std::size_t r = 0; r < count; ++r) {
        if (!done[r].load(std::memory_order_acquire)) {
            std::unique_lock<std::mutex> lock(mutex);
            ready.wait(lock, [&done, r] { return done[r].load(std::memory_order_acquire); });
        }
        take(r, drain);
    }
}

// Sorts [first, last) by `less`, which must order every two items one way (no two alike): each of
// `threads` parts is sorted on a thread of its own, then neighbouring parts are merged, two by two.
template <class IT, class LESS> void bsg_sort(IT first, IT last, LESS less, unsigned threads) {
    const std::size_t count = static_cast<std::size_t>(last - first);
    const std::size_t parts = std::min<std::size_t>(threads, count / 2);
    if (parts <= 1) {
        std::sort(first, last, less);
        return;
    }
    auto bound = [count, parts](std::size_t part) { return std::min(count, count / parts * part); };
    auto end_of = [&bound, parts, count](std::size_t part) { return part >= parts ? count : bound(part); };
    bsg_run_ranges(parts, threads, [&](unsigned, std::size_t part) {
        std::sort(first + bound(part), first + end_of(part + 1), less);
    });
    for (std::size_t width = 1; width < parts; width *= 2) {
        const std::size_t merges = (parts + 2 * width - 1) / (2 * width);
        bsg_run_ranges(merges, threads, [&](unsigned, std::size_t m) {
            const std::size_t left = m * 2 * width;
            if (left + width >= parts)
                return;
            std::inplace_merge(first + bound(left), first + end_of(left + width),
                               first + end_of(left + 2 * width), less);
        });
    }
}
