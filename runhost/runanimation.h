#pragma once
// File > Export Animation... of the RUN window: the program of the last Go runs again on
// virtual time, off the screen, and what the window would have shown becomes an animated GIF
// or WebP. A progress dialog with Cancel stays up meanwhile; a cancelled export writes nothing.

#include "runhost/animexport.h"

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class SX_RunView;

// The choices of an export: format, frames per second, pace, size, loop and length.
class SX_AnimationDialog : public QDialog {
    Q_OBJECT
public:
    SX_AnimationDialog(SX_Size window, SX_AnimationFormat format, QWidget* parent = nullptr);
    SX_AnimationSettings settings() const;

    QComboBox* formatBox() const { return m_format; }
    QComboBox* fpsBox() const { return m_fps; }
    QComboBox* paceBox() const { return m_pace; }
    QSpinBox* speedBox() const { return m_speed; }
    QComboBox* sizeBox() const { return m_size; }
    QCheckBox* loopBox() const { return m_loop; }
    QDoubleSpinBox* secondsBox() const { return m_seconds; }

private:
    QComboBox* m_format;
    QComboBox* m_fps;
    QComboBox* m_pace;
    QSpinBox* m_speed; // primitives per second, for the drawing speed
    QComboBox* m_size;
    QCheckBox* m_loop;
    QDoubleSpinBox* m_seconds;
};

// Asks for a file and the choices, then exports with a progress dialog. Messages report what
// could not be done.
void ExportAnimation(SX_RunView& view);

// Exports [view]'s program to [path] with [settings]; [progress] sees the share done and may
// cancel (see SX_AnimationExport). None when nothing could be started: no drawing yet, a run in
// progress or the run thread busy.
std::optional<SX_AnimationResult> ExportAnimationTo(SX_RunView& view, const QString& path,
                                                    const SX_AnimationSettings& settings,
                                                    const SX_AnimationExport::Progress& progress);

// What a failed export tells the user.
QString AnimationFailureText(const SX_AnimationResult& result, const QString& path);
