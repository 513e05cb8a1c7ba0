#pragma once
// The millisecond clock of runs. Real time normally; virtual time for tests and headless runs,
// where every timed wait advances the clock instead of sleeping.

#include <atomic>
#include <chrono>
#include <cstdint>

class SX_Clock {
public:
    virtual ~SX_Clock() = default;
    // Milliseconds since an arbitrary start; wraps like a 32-bit tick count would not, it is 64-bit.
    virtual int64_t NowMs() = 0;
    // Waits [ms] milliseconds (a virtual clock only moves its time forward).
    virtual void SleepMs(int64_t ms) = 0;
    virtual bool IsVirtual() const = 0;
};

class SX_RealClock final : public SX_Clock {
public:
    int64_t NowMs() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now() - m_start).count();
    }
    // Defined by the back end: the desktop's thread sleeps, a browser's page is given back.
    void SleepMs(int64_t ms) override;
    bool IsVirtual() const override { return false; }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

class SX_VirtualClock final : public SX_Clock {
public:
    int64_t NowMs() override { return m_now.load(std::memory_order_relaxed); }
    void SleepMs(int64_t ms) override {
        if (ms > 0) m_now.fetch_add(ms, std::memory_order_relaxed);
    }
    bool IsVirtual() const override { return true; }

private:
    std::atomic<int64_t> m_now{0};
};
