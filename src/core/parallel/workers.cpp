// SPDX-License-Identifier: GPL-3.0-or-later
#include "parallel/workers.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

// The CPUs the calling thread may run on; 0 when the system cannot say.
int affinityCount() {
#ifdef __linux__
    // The mask grows until it holds every CPU the kernel knows of.
    for (int cpus = 1024; cpus <= (1 << 20); cpus *= 2) {
        // A plain cpu_set_t has room for 1024 CPUs only, so the mask is allocated by size and must
        // go back through CPU_FREE on every pass.
        cpu_set_t* set = CPU_ALLOC(std::size_t(cpus));
        if (!set)
            return 0;
        const std::size_t size = CPU_ALLOC_SIZE(std::size_t(cpus));
        CPU_ZERO_S(size, set);
        const bool read = sched_getaffinity(0, size, set) == 0;
        const int count = read ? CPU_COUNT_S(size, set) : 0;
        CPU_FREE(set);
        if (read)
            return count;
        // EINVAL is the answer to a mask too small for the kernel, which the next, doubled size
        // may cure; a larger mask helps with no other error.
        if (errno != EINVAL)
            return 0;
    }
#endif
    return 0;
}

// The value of PLANOX_THREADS when it is a whole number from 1 up; 0 otherwise.
int threadsSetting() {
    const char* text = std::getenv(workers::kThreadsVariable);
    if (!text)
        return 0;
    const char* end = text + std::strlen(text);
    long value = 0;
    const auto [stop, error] = std::from_chars(text, end, value);
    // The whole text must be the number, so "8x" and " 8" give 0. A number too large for long also
    // gives 0, whereas 1000 is merely cut to 256.
    if (error != std::errc() || stop != end || value < 1)
        return 0;
    return int(std::min<long>(value, workers::kMostThreads));
}

} // namespace

namespace workers {

int available() {
    if (const int set = threadsSetting())
        return set;
    if (const int cpus = affinityCount())
        return std::min(cpus, kMostThreads);
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(kMostThreads)));
}

int countFor(qsizetype items, int wanted) {
    const int threads = wanted > 0 ? std::min(wanted, kMostThreads) : available();
    // The clamp needs an upper bound of at least 1, which both branches above give. 3 items with 8
    // wanted make 3 threads; 0 items still make 1.
    return int(std::clamp<qsizetype>(items, 1, threads));
}

void forEach(qsizetype count, int threads, qsizetype chunk, const std::function<void(qsizetype, qsizetype)>& work,
             const Stop& stop) {
    if (count <= 0)
        return;
    chunk = std::max<qsizetype>(chunk, 1);
    std::atomic<qsizetype> next{0};
    auto run = [&] {
        for (;;) {
            // Asked before a chunk is claimed, so a claimed chunk is always run. With several
            // threads, stop and work are called concurrently and must allow for it.
            if (stop && stop())
                return;
            // Relaxed order suffices: the counter only has to hand out distinct ranges, and the
            // joins below make the results visible to the caller.
            const qsizetype begin = next.fetch_add(chunk, std::memory_order_relaxed);
            if (begin >= count)
                return;
            work(begin, std::min(count, begin + chunk));
        }
    };
    // Rounds up without adding count and chunk: 10 items in chunks of 4 give 9 / 4 + 1 = 3, namely
    // 0-3, 4-7 and 8-9.
    const qsizetype chunks = (count - 1) / chunk + 1;
    // One less than the threads in use, since the caller works too: 3 chunks on 8 threads start 2
    // helpers.
    const int helpers = int(std::clamp<qsizetype>(chunks, 1, std::clamp(threads, 1, kMostThreads)) - 1);
    std::vector<std::thread> started;
    started.reserve(std::size_t(helpers));
    for (int i = 0; i < helpers; ++i)
        started.emplace_back(run);
    run();
    // The helpers use locals of this call by reference, so it must not return before they end.
    for (std::thread& thread : started)
        thread.join();
}

void forEachFinishing(qsizetype count, int threads, const std::function<void(qsizetype, const Finish&)>& work,
                      const Finish& finished, const Stop& stop) {
    if (count <= 0)
        return;
    threads = int(std::clamp<qsizetype>(count, 1, std::clamp(threads, 1, kMostThreads)));
    // Here finished is itself the finish callback, so it runs inside work and not after it.
    if (threads == 1) {
        for (qsizetype i = 0; i < count && !(stop && stop()); ++i)
            work(i, finished);
        return;
    }
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<qsizetype> done;
    int running = threads;
    std::atomic<qsizetype> next{0};
    const Finish finish = [&](qsizetype item) {
        const std::lock_guard lock(mutex);
        done.push_back(item);
        changed.notify_one();
    };
    auto run = [&] {
        for (;;) {
            // A stop is turned into an index past the end, so both ways out pass through the
            // count-down below.
            const qsizetype i = (stop && stop()) ? count : next.fetch_add(1, std::memory_order_relaxed);
            if (i >= count)
                break;
            work(i, finish);
        }
        // The count drops under the mutex, so the waiting caller cannot miss the last worker
        // between testing its condition and going to sleep.
        const std::lock_guard lock(mutex);
        --running;
        changed.notify_one();
    };
    std::vector<std::thread> started;
    started.reserve(std::size_t(threads));
    for (int i = 0; i < threads; ++i)
        started.emplace_back(run);
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [&] { return !done.empty() || running == 0; });
        while (!done.empty()) {
            const qsizetype item = done.front();
            done.pop_front();
            // Released during the callback, so that workers can queue further items while a slow
            // one runs.
            lock.unlock();
            finished(item);
            lock.lock();
        }
        // Tested with the lock held and the queue empty. A worker counts itself out only after its
        // last work call, so an item finished within work cannot be left behind.
        if (running == 0)
            break;
    }
    lock.unlock();
    for (std::thread& thread : started)
        thread.join();
}

} // namespace workers
