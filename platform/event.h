#pragma once
// A manual-reset event: once set, every wait returns until it is reset.

#include <condition_variable>
#include <mutex>

class SX_Event {
public:
    // Notifies while holding the lock: a waiter that sees the event set may destroy it at
    // once (a request record goes as soon as its completion is seen), so the setter must be
    // done with the condition variable before the waiter can look.
    void Set() {
        std::lock_guard lock(m_mutex);
        m_signalled = true;
        m_changed.notify_all();
    }
    void Reset() {
        std::lock_guard lock(m_mutex);
        m_signalled = false;
    }
    void Wait() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_signalled; });
    }
    bool IsSet() {
        std::lock_guard lock(m_mutex);
        return m_signalled;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_signalled = false;
};
