#pragma once
// SX_LockKeys: what the status bar shows of Caps Lock, Num Lock and Scroll Lock. Qt cannot read
// the state of the lock keys, so it is learned from key presses: a lock key's own press toggles
// it, a typed letter tells Caps Lock (its case against Shift), and a keypad key tells Num Lock
// (a digit or a movement). Scroll Lock is known only from its presses. A lock counts as off
// until something tells otherwise.

class QKeyEvent;

class SX_LockKeys {
public:
    enum class Lock { Caps, Num, Scroll };
    static constexpr int kLocks = 3;

    // Learns from one key press; true when a lock's state changed.
    bool Observe(const QKeyEvent& e);
    bool on(Lock lock) const { return m_on[int(lock)]; }

private:
    bool Set(Lock lock, bool on);

    bool m_on[kLocks] = {};
};
