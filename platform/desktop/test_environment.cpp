// The platform tests draw text, which needs a QGuiApplication (on the offscreen platform that
// CTest selects). A global environment makes it once for the whole run.

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class GuiApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // Qt warns when the runtime folder is missing; a private temporary one keeps the log clean.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            m_runtimeDir = std::make_unique<QTemporaryDir>();
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtimeDir->path()));
        }
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QGuiApplication>(s_argc, s_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    static inline int s_argc = 1;
    static inline char s_name[] = "platform_tests";
    static inline char* s_argv[] = {s_name, nullptr};
    std::unique_ptr<QTemporaryDir> m_runtimeDir;
    std::unique_ptr<QGuiApplication> m_app;
};

[[maybe_unused]] testing::Environment* const s_environment =
    testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

} // namespace
