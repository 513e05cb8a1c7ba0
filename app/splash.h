#pragma once
// SX_StartScreen: the start-up screen, which is also the About box. A picture painted by code,
// put together tile by tile over what was on the screen, with the version text in its top right
// corner once it is whole. A timer, a key press or a mouse button anywhere in the application
// closes it (the key or click is not handled otherwise): the tiles then give back what was
// underneath before the window goes.

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

// One tile of the tile drawing: [source] of the image being brought in is copied to [target],
// framed in the first pass.
struct SX_TileStep {
    QRect source;
    QPoint target;
    bool framed = false;
};

// The steps that bring in an image of [size]: an 8 x 8 grid of tiles in a fixed scattered
// order, first each tile's top-left third, shifted and framed, then every whole tile.
std::vector<SX_TileStep> TileSteps(QSize size);

class SX_StartScreen : public QWidget {
    Q_OBJECT
public:
    // Stays [milliseconds] (0: the About box, until a key or a click), centred over [over].
    SX_StartScreen(const QString& version, int milliseconds, QWidget* over);
    ~SX_StartScreen() override;

    // Goes at once, without giving the tiles back (the application is ending).
    void CloseNow();
    // The picture is whole (with its version text), until closing starts.
    bool opened() const { return m_opened && !m_closing; }
    // The closing tiles are being drawn.
    bool closing() const { return m_closing; }

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // What the screen shows where this window stands, as far as it can be known.
    QImage Underneath() const;
    // Draws the tiles of [source] onto what is shown, [pauseMs] apart (0: all at once).
    void StartTiles(const QImage& source, int pauseMs);
    void DrawNextTile();
    void DrawVersion();

    QImage m_picture;
    QString m_version;
    QPointer<QWidget> m_over;
    QImage m_desktop; // the screen before the window was shown; null where it cannot be read
    QImage m_shown;   // what the window shows, built up tile by tile
    QImage m_source;  // what the tiles bring in: the picture, or what was underneath
    std::vector<SX_TileStep> m_steps;
    size_t m_next = 0;
    QTimer m_tileTimer;
    bool m_about;
    bool m_opened = false;
    bool m_closing = false;
    bool m_finished = false;
};
