#pragma once
// What the soak benchmarks share: the memory of the process, and a Qt application on the
// offscreen platform (with a runtime folder of its own unless one is set) for the run thread's
// surfaces and fonts.

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <fstream>
#include <memory>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

inline double ResidentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return double(resident) * double(sysconf(_SC_PAGE_SIZE)) / 1048576.0;
}

// The heap in use (0 where the C library does not say).
inline double HeapMB() {
#if defined(__GLIBC__)
    struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1048576.0;
#else
    return 0;
#endif
}

class SX_SoakApp {
public:
    explicit SX_SoakApp(char* program) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            m_runtimeDir = std::make_unique<QTemporaryDir>();
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtimeDir->path()));
        }
        m_argv[0] = program;
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }

private:
    std::unique_ptr<QTemporaryDir> m_runtimeDir;
    int m_argc = 1;
    char* m_argv[2] = {nullptr, nullptr};
    std::unique_ptr<QGuiApplication> m_app;
};
