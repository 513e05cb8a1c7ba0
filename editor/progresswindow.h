#pragma once
// SX_ProgressWindow: the small captioned bar shown while a document file is read or written.
// Big files with pictures and sounds take a while; the bar shows that something happens.

#include <QString>
#include <QWidget>

class QProgressBar;

class SX_ProgressWindow : public QWidget {
public:
    static constexpr int kRange = 1000;
    static constexpr QSize kSize{400, 40};

    // Shows the window captioned [title], centred over the application's main window.
    explicit SX_ProgressWindow(const QString& title);
    // Moves the bar to [permille] (0 to kRange) and lets it paint.
    void SetProgress(int permille);
    int progress() const;

private:
    QProgressBar* m_bar;
};
