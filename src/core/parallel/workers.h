// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

// Work spread over threads, with the standard library's threads alone: one place that says how
// many threads the program may use and runs a loop's items over them.
namespace workers {

// The environment variable that sets the number of threads.
inline constexpr char kThreadsVariable[] = "PLANOX_THREADS";
// Beyond this many threads, work only waits on its own bookkeeping.
inline constexpr int kMostThreads = 256;

// The threads work may spread over: PLANOX_THREADS when it holds a whole number from 1 up (at most
// kMostThreads), otherwise the CPUs this process may run on, its CPU affinity, which a container,
// taskset or a scheduler may hold below the machine's count. At least 1.
int available();

// `wanted` threads, or available() when `wanted` is 0 or less, and no more than there are `items`
// to share out (at least 1).
int countFor(qsizetype items, int wanted = 0);

using Stop = std::function<bool()>;

// Runs work(begin, end) over the indices below `count` in chunks of `chunk` indices that
// `threads` threads, the calling one among them, take in turn, so that costly and cheap items even
// out. Takes no more chunks once stop() is true; returns when every chunk taken is done.
void forEach(qsizetype count, int threads, qsizetype chunk, const std::function<void(qsizetype, qsizetype)>& work,
             const Stop& stop = {});

// Runs work(index, finish) for every index below `count` on `threads` threads, one index at a
// time, while the calling thread hands each item that the work passes to finish() on to
// finished(item), one at a time and in the order they finish: callbacks that must come from one
// thread come from the caller's. With one thread everything runs on the calling thread. Takes no
// more indices once stop() is true.
using Finish = std::function<void(qsizetype)>;
void forEachFinishing(qsizetype count, int threads, const std::function<void(qsizetype, const Finish&)>& work,
                      const Finish& finished, const Stop& stop = {});

} // namespace workers
