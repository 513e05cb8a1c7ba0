/*
 * Shows a progress bar over the application's window and keeps it painted while the caller is
 * busy. The constructor sizes, centres and shows the window, and SetProgress moves the bar. Both
 * then run the pending events themselves but leave user input queued, so no click or key starts
 * other work meanwhile.
 */
#include "editor/progresswindow.h"

#include <QApplication>
#include <QMainWindow>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// The window the bar is centred over: the active one, or the first visible top-level window.
QWidget* MainWindow() {
    if (QWidget* active = QApplication::activeWindow()) return active->window();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
}

} // namespace

SX_ProgressWindow::SX_ProgressWindow(const QString& title)
    : QWidget(MainWindow(), Qt::Tool | Qt::WindowTitleHint), m_bar(new QProgressBar(this)) {
    setWindowTitle(title);
    m_bar->setRange(0, kRange);
    m_bar->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_bar);
    QSize size = kSize;
    if (const QWidget* main = parentWidget()) {
        // Never larger than the window it stands over.
        size = size.boundedTo(main->size() - QSize(10, 10));
        const QRect frame = main->frameGeometry();
        move(frame.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    setFixedSize(size);
    show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SX_ProgressWindow::SetProgress(int permille) {
    m_bar->setValue(permille);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int SX_ProgressWindow::progress() const {
    return m_bar->value();
}
