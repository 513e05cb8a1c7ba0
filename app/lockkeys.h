#pragma once
// SX_LockKeys: what the status bar shows of Caps Lock, Num Lock and Scroll Lock. Qt cannot read
// the state of the lock keys, so where the window system tells it (X11's keyboard indicators)
// it is read at start and whenever the application becomes active again; meanwhile, and
// everywhere else, it is learned from key presses: a lock key's own press toggles it, a typed
// letter tells Caps Lock (its case against Shift), and a keypad key tells Num Lock (a digit or a
// movement). Without the window system's word a lock counts as off until something tells
// otherwise.

#include <array>
#include <optional>

class QKeyEvent;

class SX_LockKeys {
public:
    enum class Lock { Caps, Num, Scroll };
    static constexpr int kLocks = 3;

    using State = std::array<bool, kLocks>;

    // Learns from one key press; true when a lock's state changed.
    bool Observe(const QKeyEvent& e);
    // Takes the state the window system tells; true when a lock's state changed.
    bool Seed(const State& state);
    // The lock state as the window system has it, or nothing where it cannot tell (offscreen,
    // Wayland, no X keyboard extension).
    static std::optional<State> ReadPlatformState();
    bool on(Lock lock) const { return m_on[int(lock)]; }

private:
    bool Set(Lock lock, bool on);

    bool m_on[kLocks] = {};
};
