// The thread that waits for the run thread on behalf of the user interface.

#include "runhost/runcontrol.h"

// m_thread is declared last and so is initialised last: the mutex, the queue and the flags exist
// before Loop first touches them.
SX_RunControl::SX_RunControl() : m_thread([this] { Loop(); }) {}

SX_RunControl::~SX_RunControl() {
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void SX_RunControl::Post(std::function<void()> work) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(work));
    }
    m_changed.notify_all();
}

bool SX_RunControl::Idle() {
    std::lock_guard lock(m_mutex);
    return m_queue.empty() && !m_busy;
}

// m_ending ends the loop only once the queue is empty, so requests still waiting at destruction
// are carried out.
void SX_RunControl::Loop() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_ending || !m_queue.empty(); });
            if (m_queue.empty()) return;
            work = std::move(m_queue.front());
            m_queue.pop_front();
            // Set under the same lock as the removal, so Idle cannot find the queue empty while
            // the request has yet to run.
            m_busy = true;
        }
        work();
        std::lock_guard lock(m_mutex);
        m_busy = false;
    }
}
