// The real clock's waits on the desktop: the run thread sleeps.

#include "platform/clock.h"

#include <thread>

void SX_RealClock::SleepMs(int64_t ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
