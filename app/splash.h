#pragma once
// SX_StartScreen: the start-up screen, which is also the About box. A picture painted by code
// with the version text in its top right corner. A timer, a key press or a mouse button
// anywhere in the application closes it; the key or click is not handled otherwise.

#include <QImage>
#include <QWidget>

class SX_StartScreen : public QWidget {
    Q_OBJECT
public:
    // Stays [milliseconds] (0: until a key or a click), centred over [over].
    SX_StartScreen(const QString& version, int milliseconds, QWidget* over);
    ~SX_StartScreen() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QImage m_picture;
};
