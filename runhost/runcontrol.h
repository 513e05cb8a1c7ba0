#pragma once
// SX_RunControl: carries out the requests of the user interface that wait for the run thread
// (Pause and Stop wait until the run has taken them), on a thread of its own.
//
// The user-interface thread must never wait for the run thread: the run thread may itself be
// waiting for the user-interface thread to close a dialog. So these waits happen here, one
// request after the other, and whatever follows them is handed back to the user-interface
// thread through its event loop.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class SX_RunControl {
public:
    SX_RunControl();
    // Finishes the requests already posted, then ends the thread.
    ~SX_RunControl();
    SX_RunControl(const SX_RunControl&) = delete;
    SX_RunControl& operator=(const SX_RunControl&) = delete;

    // Runs [work] on the control thread after everything posted before it.
    void Post(std::function<void()> work);
    // Nothing is posted or running.
    bool Idle();

private:
    void Loop();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_queue;
    bool m_busy = false;
    bool m_ending = false;
    std::thread m_thread;
};
