#include "platform/desktop/postqueue.h"
#include "platform/desktop/threadcall.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

// Closures posted from another thread run on the queue's thread, in the order posted, among
// the thread's other events.
TEST(PostQueue, RunsClosuresOnItsThreadInOrder) {
    SX_PostQueue queue;
    QThread* const home = QThread::currentThread();
    std::vector<int> ran;
    bool allOnHome = true;
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i)
            queue.Post([&, i] {
                ran.push_back(i);
                allOnHome = allOnHome && QThread::currentThread() == home;
            });
    });
    poster.join();
    EXPECT_TRUE(ran.empty()); // nothing runs before the thread's event loop turns
    QCoreApplication::processEvents();
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(ran[size_t(i)], i);
    EXPECT_TRUE(allOnHome);
}

TEST(PostQueue, DropsWhatIsQueuedWhenDestroyed) {
    bool ran = false;
    {
        SX_PostQueue queue;
        queue.Post([&ran] { ran = true; });
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

// The caller waits for the answer; on the queue's own thread the work runs at once.
TEST(PostQueue, CallAndWaitReturnsOnceTheWorkHasRun) {
    SX_PostQueue queue;
    int answer = 0;
    std::atomic<bool> returned{false};
    std::thread caller([&] {
        CallAndWait(queue, [&answer] { answer = 42; });
        returned = true;
    });
    while (!returned)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    caller.join();
    EXPECT_EQ(answer, 42);

    CallAndWait(queue, [&answer] { answer = 7; });
    EXPECT_EQ(answer, 7);
}

} // namespace
