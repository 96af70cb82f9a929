// A short queue of batches from a producing thread to a consuming one; emptied batches go back for reuse.
// Either side may stop the other: the consumer by stop() (however it leaves), the producer by a last batch
// or by failing with an exception, which the consumer gets after the batches before it.
//
// A BATCH has `last` and `parsed_ok` flags and a clear() that empties it for reuse.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

template <typename BATCH> class CMP_BATCH_QUEUE {
public:
    static constexpr std::size_t DEPTH = 4;

    // A batch to fill (reused when one came back), null once the consumer stopped.
    std::unique_ptr<BATCH> take_empty() {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_stopped)
            return nullptr;
        if (m_empty.empty())
            return std::make_unique<BATCH>();
        std::unique_ptr<BATCH> batch = std::move(m_empty.back());
        m_empty.pop_back();
        return batch;
    }
    // Hands a filled batch over, waiting while the queue is full; false once the consumer stopped.
    bool put_full(std::unique_ptr<BATCH> batch) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_space.wait(lock, [this] { return m_stopped || m_full.size() < DEPTH; });
        if (m_stopped)
            return false;
        m_full.push_back(std::move(batch));
        m_ready.notify_one();
        return true;
    }
    // The next filled batch; once the producer failed and every batch before the failure was taken, its
    // exception.
    std::unique_ptr<BATCH> take_full() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_ready.wait(lock, [this] { return !m_full.empty() || m_failure; });
        if (m_full.empty())
            std::rethrow_exception(m_failure);
        std::unique_ptr<BATCH> batch = std::move(m_full.front());
        m_full.pop_front();
        m_space.notify_one();
        return batch;
    }
    void give_back(std::unique_ptr<BATCH> batch) {
        batch->clear();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_empty.push_back(std::move(batch));
    }
    // The producer ends with an exception: the consumer gets it after the batches before it.
    void fail(std::exception_ptr failure) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failure = std::move(failure);
        m_ready.notify_one();
    }
    void stop() {
        std::lock_guard<std::mutex> lock(m_mutex); // set under the lock, so no wait misses it
        m_stopped = true;
        m_space.notify_all();
    }
    bool stopped() const { return m_stopped.load(std::memory_order_relaxed); }

private:
    std::mutex m_mutex;
    std::condition_variable m_space;
    std::condition_variable m_ready;
    std::deque<std::unique_ptr<BATCH>> m_full;
    std::vector<std::unique_ptr<BATCH>> m_empty;
    std::atomic<bool> m_stopped{false};
    std::exception_ptr m_failure;
};

// Stops the queue and joins its producing thread when it goes, however the consumer leaves.
template <typename BATCH> class CMP_PRODUCER_JOIN {
public:
    CMP_PRODUCER_JOIN(CMP_BATCH_QUEUE<BATCH>& queue, std::thread& producer)
        : m_queue(queue), m_producer(producer) {}
    CMP_PRODUCER_JOIN(const CMP_PRODUCER_JOIN&) = delete;
    CMP_PRODUCER_JOIN& operator=(const CMP_PRODUCER_JOIN&) = delete;
    ~CMP_PRODUCER_JOIN() {
        m_queue.stop();
        m_producer.join();
    }

private:
    CMP_BATCH_QUEUE<BATCH>& m_queue;
    std::thread& m_producer;
};
