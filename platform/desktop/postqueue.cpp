#include "platform/desktop/postqueue.h"

#include <QCoreApplication>
#include <QThread>

SX_PostQueue::SX_PostQueue(QObject* parent) : QObject(parent) {}

void SX_PostQueue::Post(std::function<void()> work) {
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back(std::move(work));
    }
    // By name: the call event is then made inside Qt, and nothing of ours crosses with it.
    QMetaObject::invokeMethod(this, "RunOne", Qt::QueuedConnection);
}

void SX_PostQueue::RunOne() {
    std::function<void()> work;
    {
        std::lock_guard lock(m_mutex);
        if (m_pending.empty()) return;
        work = std::move(m_pending.front());
        m_pending.pop_front();
    }
    work();
}

SX_PostQueue& ApplicationQueue() {
    // Never destroyed: closures may be posted while the process winds down.
    static SX_PostQueue* queue = [] {
        auto* made = new SX_PostQueue;
        if (QCoreApplication* app = QCoreApplication::instance()) made->moveToThread(app->thread());
        return made;
    }();
    return *queue;
}
