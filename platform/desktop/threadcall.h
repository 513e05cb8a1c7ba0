#pragma once
// CallAndWait: runs work on the thread of a post queue and waits until it has run, as a modal
// dialog asked for by the run thread needs.
//
// The hand-over is ours, through a standard mutex and condition variable, not a blocking queued
// connection: that one waits on a semaphore inside Qt, where ThreadSanitizer cannot see it, so
// the answer the work wrote would look like a race on the waiting side. The mutex is taken on
// both sides of each crossing: what the caller wrote before the call is seen by the work, and
// what the work wrote is seen by the caller once the call returns.

#include "platform/desktop/postqueue.h"

#include <QThread>

#include <condition_variable>
#include <mutex>

// Runs [work] on the thread of [queue] (at once when that is the calling thread) and returns
// once it has run. [queue]'s thread must not wait for the caller meanwhile.
template <typename Work> void CallAndWait(SX_PostQueue& queue, Work&& work) {
    if (QThread::currentThread() == queue.thread()) {
        work();
        return;
    }
    struct Crossing {
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
    } crossing;
    std::unique_lock lock(crossing.mutex);
    queue.Post([&crossing, &work] {
        // Taken only once the caller waits: it published everything the work reads.
        { std::lock_guard before(crossing.mutex); }
        work();
        std::lock_guard after(crossing.mutex);
        crossing.done = true;
        crossing.finished.notify_all();
    });
    crossing.finished.wait(lock, [&crossing] { return crossing.done; });
}
