#pragma once
// SX_PostQueue: hands closures to the thread of a Qt object, in the order they were posted.
//
// Qt's queued calls would carry each closure inside an event through Qt's own queue, whose
// locking ThreadSanitizer cannot see (the distribution's Qt is not instrumented): every capture
// would then look raced between the posting thread and the thread that runs it. Here the
// closures pass through a standard mutex, which it sees, and Qt carries only an empty wake-up
// per closure, so a closure keeps its place among the thread's other events.

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

class SX_PostQueue : public QObject {
    Q_OBJECT
public:
    // Runs its closures on the thread of [parent] (the creating thread without one).
    explicit SX_PostQueue(QObject* parent = nullptr);

    // Queues [work] for the queue's thread; callable from any thread. Closures still queued when
    // the queue is destroyed are dropped.
    void Post(std::function<void()> work);

private:
    // Runs the oldest closure; one wake-up per closure.
    Q_INVOKABLE void RunOne();

    std::mutex m_mutex;
    std::deque<std::function<void()>> m_pending;
};

// The queue of the application's thread: it lives as long as the process. Make it first on that
// thread, before another thread posts to it.
SX_PostQueue& ApplicationQueue();
