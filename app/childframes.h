#pragma once
// The MDI child frames: SX_ChildFrameEdit holds a program document and its edit view;
// SX_ChildFrameRun holds a RUN document and its view. Neither closes while its program runs,
// and a RUN frame is neither resized, minimised nor maximised meanwhile (it may be moved).

#include <QMdiSubWindow>

class SX_App;
class SX_Doc;
class SX_EditView;
class SX_RunDoc;
class SX_RunView;

class SX_ChildFrameEdit : public QMdiSubWindow {
    Q_OBJECT
public:
    // The frame owns [doc] and makes its view.
    SX_ChildFrameEdit(SX_App& app, SX_Doc* doc, QWidget* parent = nullptr);

    SX_Doc& doc() const { return *m_doc; }
    SX_EditView& view() const { return *m_view; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    SX_App& m_app;
    SX_Doc* m_doc;
    SX_EditView* m_view;
};

class SX_ChildFrameRun : public QMdiSubWindow {
    Q_OBJECT
public:
    // The frame owns [doc] and makes its view.
    SX_ChildFrameRun(SX_App& app, SX_RunDoc* doc, QWidget* parent = nullptr);

    SX_RunDoc& doc() const { return *m_doc; }
    SX_RunView& view() const { return *m_view; }
    // The frame's size around a client area of [client], as the frame is laid out now.
    QSize FrameSizeFor(QSize client);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Keeps the frame's place in the program document for the next RUN window.
    void StoreRect();

    SX_RunDoc* m_doc;
    SX_RunView* m_view = nullptr;
};
