// Edit and RUN child frames.

#include "app/childframes.h"

#include "app/application.h"
#include "app/mainframe.h"
#include "app/texts.h"
#include "editor/doc.h"
#include "editor/editview.h"
#include "runhost/rundoc.h"
#include "runhost/runview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStyle>

// ---- edit frames

SX_ChildFrameEdit::SX_ChildFrameEdit(SX_App& app, SX_Doc* doc, QWidget* parent)
    : QMdiSubWindow(parent), m_app(app), m_doc(doc) {
    setAttribute(Qt::WA_DeleteOnClose);
    m_view = new SX_EditView(*m_doc, app, this);
    // Children go in the order they came: the document, taken after the view, outlives it.
    m_doc->setParent(this);
    setWidget(m_view);
    connect(m_view, &SX_EditView::titleChanged, this, &QWidget::setWindowTitle);
    setWindowTitle(m_view->frameTitle());
}

void SX_ChildFrameEdit::closeEvent(QCloseEvent* e) {
    // The document's program runs in a RUN window: the frame stays.
    if (m_doc->running()) {
        QApplication::beep();
        e->ignore();
        return;
    }
    if (m_doc->isModified()) {
        const QString name = m_doc->hasPath() ? m_doc->path() : m_doc->title();
        const auto answer = m_app.mainFrame()->AskToSave(this, name);
        if (answer == QMessageBox::Cancel ||
            (answer == QMessageBox::Yes && !m_app.SaveDocument(*this, false))) {
            e->ignore();
            return;
        }
    }
    QMdiSubWindow::closeEvent(e);
}

// ---- RUN frames

SX_ChildFrameRun::SX_ChildFrameRun(SX_App& app, SX_RunDoc* doc, QWidget* parent)
    : QMdiSubWindow(parent), m_doc(doc) {
    setAttribute(Qt::WA_DeleteOnClose);
    m_view = new SX_RunView(*m_doc, app, this);
    // Children go in the order they came: the document, taken after the view, outlives it.
    m_doc->setParent(this);
    setWidget(m_view);
    connect(m_view, &SX_RunView::titleChanged, this, &QWidget::setWindowTitle);
}

void SX_ChildFrameRun::closeEvent(QCloseEvent* e) {
    if (m_view->RunInProgress()) {
        QApplication::beep();
        e->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(e);
}

bool SX_ChildFrameRun::event(QEvent* e) {
    const QEvent::Type type = e->type();
    if (m_view && m_view->RunInProgress() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        // While the program runs only the caption may be pressed, to move the window; the
        // borders, the system menu and the buttons beep.
        const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
        const int frameWidth = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        const int button = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        const QRect caption(frameWidth + button, frameWidth, width() - 2 * frameWidth - 4 * button, button);
        if (!m_view->geometry().contains(at) &&
            (type == QEvent::MouseButtonDblClick || !caption.contains(at))) {
            QApplication::beep();
            return true;
        }
    }
    return QMdiSubWindow::event(e);
}

QSize SX_ChildFrameRun::FrameSizeFor(QSize client) {
    layout()->activate();
    return client + (size() - m_view->size());
}

void SX_ChildFrameRun::StoreRect() {
    // A window squeezed below the least useful size is not the place for the next one.
    if (!m_view) return;
    const QSize client = m_view->size();
    if (client.width() < SX_RunView::kLeastClientSize.width() ||
        client.height() < SX_RunView::kLeastClientSize.height())
        return;
    if (auto* program = dynamic_cast<SX_Doc*>(m_doc->source());
        program && isVisible() && !isMaximized() && !isMinimized())
        program->setWindow(SX_DocWindow::Run, geometry());
}

void SX_ChildFrameRun::moveEvent(QMoveEvent* e) {
    QMdiSubWindow::moveEvent(e);
    StoreRect();
}

void SX_ChildFrameRun::resizeEvent(QResizeEvent* e) {
    QMdiSubWindow::resizeEvent(e);
    StoreRect();
}
