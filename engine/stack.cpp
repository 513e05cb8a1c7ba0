/*
 * Finds how low the calling thread's stack may grow, and runs work on a thread with a stack of
 * chosen size. The limit describes whichever thread asks, so take it on the thread that makes the
 * deep calls.
 */
#include "engine/stack.h"

#include "core/messages.h"

#include <pthread.h>

uintptr_t CurrentStackLimit(size_t reserve) {
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
    void* low = nullptr;
    size_t size = 0;
    int rc = pthread_attr_getstack(&attr, &low, &size);
    pthread_attr_destroy(&attr);
    if (rc != 0 || size <= reserve) return 0;
    return reinterpret_cast<uintptr_t>(low) + reserve;
}

namespace {

void* Trampoline(void* arg) {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
}

} // namespace

void RunOnLargeStack(const std::function<void()>& work, size_t stackSize) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, stackSize);
    pthread_t thread;
    // The thread borrows [work]; the join below holds this call until the thread has finished with
    // it.
    int rc = pthread_create(&thread, &attr, Trampoline, const_cast<std::function<void()>*>(&work));
    pthread_attr_destroy(&attr);
    if (rc != 0) ShowInternalError("RunOnLargeStack: pthread_create failed %d", {rc});
    pthread_join(thread, nullptr);
}
