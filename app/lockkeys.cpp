// The lock keys' state, as far as key presses tell it.

#include "app/lockkeys.h"

#include <QKeyEvent>

namespace {

// Keypad keys that give a movement while Num Lock is off.
bool IsKeypadMovement(int key) {
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Clear:
        return true;
    default:
        return false;
    }
}

} // namespace

bool SX_LockKeys::Set(Lock lock, bool on) {
    const bool changed = m_on[int(lock)] != on;
    m_on[int(lock)] = on;
    return changed;
}

bool SX_LockKeys::Seed(const State& state) {
    bool changed = false;
    for (int i = 0; i < kLocks; ++i)
        changed |= Set(Lock(i), state[size_t(i)]);
    return changed;
}

bool SX_LockKeys::Observe(const QKeyEvent& e) {
    const int key = e.key();
    const Qt::KeyboardModifiers mods = e.modifiers();
    // A held lock key repeats without toggling again.
    if (!e.isAutoRepeat()) {
        if (key == Qt::Key_CapsLock) return Set(Lock::Caps, !on(Lock::Caps));
        if (key == Qt::Key_NumLock) return Set(Lock::Num, !on(Lock::Num));
        if (key == Qt::Key_ScrollLock) return Set(Lock::Scroll, !on(Lock::Scroll));
    }
    // With Ctrl, Alt or Meta held the key makes no character to read.
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const bool shift = mods & Qt::ShiftModifier;
    if (mods & Qt::KeypadModifier) {
        // Shift turns the keypad's meaning round while it is held.
        if (shift) return false;
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return Set(Lock::Num, true);
        if (IsKeypadMovement(key)) return Set(Lock::Num, false);
        return false;
    }
    const QString text = e.text();
    if (text.size() != 1 || !text[0].isLetter() || text[0].toUpper() == text[0].toLower()) return false;
    return Set(Lock::Caps, text[0].isUpper() != shift);
}
