// The lock state from X11's keyboard indicators. Kept apart: the X headers define names
// (None, Bool, Status) that clash with Qt's.

#include "app/lockkeys.h"

#include <QGuiApplication>

#if SX_HAVE_XLIB
#include <X11/XKBlib.h>
#endif

std::optional<SX_LockKeys::State> SX_LockKeys::ReadPlatformState() {
#if SX_HAVE_XLIB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) return std::nullopt; // not on X11
    // Qt's own Xlib display where it keeps one; else a short connection of our own to the
    // display Qt uses.
    Display* display = x11->display();
    const bool own = !display;
    if (own) display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    struct Closer {
        Display* display;
        bool own;
        ~Closer() {
            if (own) XCloseDisplay(display);
        }
    } closer{display, own};
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, nullptr, nullptr, nullptr, &major, &minor)) return std::nullopt;
    // The indicators by their standard names, in the order of Lock; which bit each one has
    // depends on the keyboard's description.
    static const char* const kNames[kLocks] = {"Caps Lock", "Num Lock", "Scroll Lock"};
    State state{};
    for (int i = 0; i < kLocks; ++i) {
        const Atom name = XInternAtom(display, kNames[i], True);
        Bool on = False;
        if (name != None && XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr))
            state[size_t(i)] = on;
    }
    return state;
#else
    return std::nullopt;
#endif
}
