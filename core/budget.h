#pragma once
// SX_MemoryBudget: how much a run may grow its program's values (string contents, list slots,
// table entries and keys, exec'd text, recordings) above what the process held as it began.
//
// Growth points charge the bytes they are about to add. On the fast path a charge only adds to
// a counter of this thread; once the counter reaches a chunk (a small share of the limit), the
// heap in use is measured and compared with the limit, so what a program frees is accounted
// without being tracked. The first refused charge tells the budget's handler (which records the
// run-time error), and from then on every charge of the run is refused, so appends and copies
// stop instead of growing further. A thread without a budget grants every charge.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

class SX_MemoryBudget;

// The current thread's charge counter; only ChargeGrowth and the budget touch it.
struct SX_GrowthMeter {
    size_t sinceCheck = 0;
    size_t checkEvery = SIZE_MAX; // 0 once the budget has refused a charge
    SX_MemoryBudget* budget = nullptr;
};

class SX_MemoryBudget {
public:
    // Told once, with the bytes the run would have reached, when a charge is refused.
    using ExceededHandler = std::function<void(int64_t reachedBytes)>;

    // Installs the budget on the current thread until it is destroyed (the one it replaces
    // comes back then); [limitBytes] above the heap in use now.
    SX_MemoryBudget(int64_t limitBytes, ExceededHandler onExceeded);
    ~SX_MemoryBudget();
    SX_MemoryBudget(const SX_MemoryBudget&) = delete;
    SX_MemoryBudget& operator=(const SX_MemoryBudget&) = delete;

    int64_t limit() const { return m_limit; }
    bool exceeded() const { return m_exceeded; }

    // The share of physical memory a run gets when nothing else is set: half, at most 8 GB.
    static int64_t DefaultLimit();

private:
    friend bool ChargeGrowthSlow(size_t bytes);
    friend void GrowthFailed(size_t bytes);
    friend int64_t GrowthHeadroom();

    void Refuse(int64_t reachedBytes);

    int64_t m_limit;
    int64_t m_baseline;
    ExceededHandler m_onExceeded;
    bool m_exceeded = false;
    SX_GrowthMeter m_previous;
};

extern constinit thread_local SX_GrowthMeter t_growthMeter;

bool ChargeGrowthSlow(size_t bytes);

// Charges [bytes] that a program's value is about to grow by; false when the budget refuses
// them (its handler has been told), and the caller then leaves the value as it is.
[[nodiscard]] inline bool ChargeGrowth(size_t bytes) {
    SX_GrowthMeter& m = t_growthMeter;
    m.sinceCheck += bytes;
    if (m.sinceCheck < m.checkEvery) return true;
    return ChargeGrowthSlow(bytes);
}

// The budget of this thread has refused a charge: copies stop early, the run is ending.
inline bool GrowthRefused() {
    return t_growthMeter.checkEvery == 0;
}

// What the current thread's budget would still grant, measured now: 0 once it has refused a
// charge; INT64_MAX for a thread without a budget.
int64_t GrowthHeadroom();

// Allocating [bytes] for a program's value failed: refused as if over the budget.
void GrowthFailed(size_t bytes);

// Makes room in [bytes] (a string or a vector of bytes) for [size] bytes, charging what the
// allocation adds; false when the budget refused it or the allocation failed (the handler has
// been told), and [bytes] is then left as it was.
template <typename Bytes> [[nodiscard]] bool ReserveBytes(Bytes& bytes, size_t size) {
    if (size <= bytes.capacity()) return !GrowthRefused();
    // The library at least doubles what it holds.
    const size_t allocated = std::max(size, 2 * bytes.capacity());
    if (!ChargeGrowth(allocated)) return false;
    try {
        bytes.reserve(size);
    } catch (const std::bad_alloc&) {
        GrowthFailed(allocated);
        return false;
    } catch (const std::length_error&) {
        GrowthFailed(allocated);
        return false;
    }
    return true;
}

[[nodiscard]] inline bool ReserveText(std::string& text, size_t size) {
    return ReserveBytes(text, size);
}
