#include "core/budget.h"

#include "core/sanitized.h"

#include <algorithm>
#include <unistd.h>

#if defined(SX_SANITIZED_BUILD)
// The sanitizers' allocator replaces the C library's; it answers this itself.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#elif defined(__EMSCRIPTEN__)
// The browser build's allocator (dlmalloc) answers this; its headers leave it out.
struct mallinfo {
    size_t arena, ordblks, smblks, hblks, hblkhd, usmblks, fsmblks, uordblks, fordblks, keepcost;
};
extern "C" struct mallinfo mallinfo();
#endif

constinit thread_local SX_GrowthMeter t_growthMeter;

namespace {

constexpr int64_t kMB = int64_t(1) << 20;
// What a run gets by default: half of the physical memory, never more than this.
constexpr int64_t kMaxDefaultLimit = int64_t(8) << 30;
// Used when the system does not say how much memory it has.
constexpr int64_t kFallbackLimit = int64_t(2) << 30;
// The heap is measured after about 1/64 of the limit has been charged, so a run overshoots by
// a small share at most; within these bounds, so measuring stays rare and small limits work.
constexpr int64_t kMinCheckEvery = int64_t(256) << 10;
constexpr int64_t kMaxCheckEvery = 64 * kMB;

// The bytes the allocator has handed out and not taken back, over all threads.
int64_t HeapInUse() {
#if defined(SX_SANITIZED_BUILD)
    return int64_t(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    struct mallinfo2 info = mallinfo2();
    return int64_t(info.uordblks + info.hblkhd);
#elif defined(__EMSCRIPTEN__)
    return int64_t(mallinfo().uordblks);
#else
    return 0; // only the charges themselves count
#endif
}

} // namespace

SX_MemoryBudget::SX_MemoryBudget(int64_t limitBytes, ExceededHandler onExceeded)
    : m_limit(limitBytes), m_baseline(HeapInUse()), m_onExceeded(std::move(onExceeded)),
      m_previous(t_growthMeter) {
    t_growthMeter = {0, size_t(std::clamp(m_limit / 64, kMinCheckEvery, kMaxCheckEvery)), this};
}

SX_MemoryBudget::~SX_MemoryBudget() {
    t_growthMeter = m_previous;
}

int64_t SX_MemoryBudget::DefaultLimit() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return kFallbackLimit;
    return std::min(int64_t(pages) * pageSize / 2, kMaxDefaultLimit);
}

void SX_MemoryBudget::Refuse(int64_t reachedBytes) {
    t_growthMeter.checkEvery = 0;
    if (m_exceeded) return;
    m_exceeded = true;
    if (m_onExceeded) m_onExceeded(reachedBytes);
}

bool ChargeGrowthSlow(size_t bytes) {
    SX_GrowthMeter& m = t_growthMeter;
    SX_MemoryBudget* budget = m.budget;
    if (!budget) {
        m.sinceCheck = 0;
        return true;
    }
    if (budget->m_exceeded) return false;
    const int64_t used = std::max<int64_t>(0, HeapInUse() - budget->m_baseline);
    // Through 64 bits: size_t may have 32 (the browser build).
    const int64_t reached = used + int64_t(std::min<uint64_t>(bytes, uint64_t(INT64_MAX - used)));
    if (reached > budget->m_limit) {
        budget->Refuse(reached);
        return false;
    }
    m.sinceCheck = 0;
    return true;
}

int64_t GrowthHeadroom() {
    const SX_MemoryBudget* budget = t_growthMeter.budget;
    if (!budget) return INT64_MAX;
    if (budget->m_exceeded) return 0;
    return std::max<int64_t>(0, budget->m_limit - std::max<int64_t>(0, HeapInUse() - budget->m_baseline));
}

void GrowthFailed(size_t bytes) {
    SX_MemoryBudget* budget = t_growthMeter.budget;
    if (!budget) return;
    const int64_t used = std::max<int64_t>(0, HeapInUse() - budget->m_baseline);
    budget->Refuse(used + int64_t(std::min<uint64_t>(bytes, uint64_t(INT64_MAX - used))));
}
