// Animation export: every example as GIF and WebP at 25 frames a second and the window's size,
// up to a minute of its run, at Full pace and at Fast (where still drawings take time too).
// Prints the length of each animation, the real time the export took, how many times faster
// than real time that is (the goal: at least 10, for animations of a second or more), and the
// file's size; then the walking example as a GIF of 10 s (the goal: under 500 KB).

#include "builtins/commands.h"
#include "engine/runhost_iface.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "runhost/animexport.h"
#include "runhost/runthread.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Exporter {
    SX_Environment env{TheCmdTable()};
    SX_VirtualClock clock;
    SX_Preferences prefs;
    SX_RunThread thread{env, clock, prefs};
    SX_HeadlessHost host;
    Exporter() { thread.Start(); }
    ~Exporter() { thread.StopRunThread(); }

    // Exports [example]; false when it does not compile or the file is not written.
    bool Export(const fs::path& example, SX_AnimationFormat format, RunPace pace, double maxSeconds,
                const fs::path& file, SX_AnimationResult* result, double* wallSeconds) {
        auto program = MakeProgram(env, example.string(), ReadFile(example), true);
        if (program->status != ProgramStatus::Good) return false;
        SX_AnimationSettings settings;
        settings.format = format;
        settings.fps = 25;
        settings.pace = pace;
        settings.maxSeconds = maxSeconds;
        const auto start = std::chrono::steady_clock::now();
        *result = SX_AnimationExport(thread, settings).Export(*program, host, {640, 480}, file);
        *wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return result->outcome == SX_AnimationOutcome::Written;
    }
};

} // namespace

int main(int, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    QTemporaryDir dir;
    Exporter exporter;
    bool ok = true;
    std::printf("%-20s %-5s %-5s %9s %9s %9s %10s\n", "example", "pace", "file", "length s", "export s",
                "x real", "bytes");
    std::vector<fs::path> examples;
    for (const auto& entry : fs::directory_iterator(fs::path(SX_SOURCE_DIR) / "examples"))
        if (entry.path().extension() == ".SX") examples.push_back(entry.path());
    std::sort(examples.begin(), examples.end());
    const std::pair<RunPace, const char*> paces[] = {{RunPace::Full, "full"}, {RunPace::Fast, "fast"}};
    const std::pair<SX_AnimationFormat, const char*> formats[] = {{SX_AnimationFormat::Gif, "gif"},
                                                                  {SX_AnimationFormat::WebP, "webp"}};
    for (const fs::path& example : examples)
        for (const auto& [pace, paceName] : paces)
            for (const auto& [format, ext] : formats) {
                const fs::path file = dir.filePath(QStringLiteral("a.") + ext).toStdString();
                SX_AnimationResult result;
                double wall = 0;
                if (!exporter.Export(example, format, pace, 60, file, &result, &wall)) {
                    std::printf("%-20s %-5s %-5s not exported\n", example.filename().c_str(), paceName, ext);
                    ok = false;
                    continue;
                }
                const double length = double(result.lengthMs) / 1000.0;
                std::printf("%-20s %-5s %-5s %9.2f %9.3f %9.0f %10ju\n", example.filename().c_str(), paceName,
                            ext, length, wall, length / wall, uintmax_t(fs::file_size(file)));
                // A still drawing at Full pace is one frame long: there is no real time to beat.
                if (length >= 1 && length / wall < 10) ok = false;
            }
    const fs::path walking = fs::path(SX_SOURCE_DIR) / "examples" / "walking.SX";
    const fs::path gif = dir.filePath(QStringLiteral("walking.gif")).toStdString();
    SX_AnimationResult result;
    double wall = 0;
    if (exporter.Export(walking, SX_AnimationFormat::Gif, RunPace::Full, 10, gif, &result, &wall)) {
        const uintmax_t bytes = fs::file_size(gif);
        std::printf("walking.SX as GIF for 10 s: %ju bytes (%s 500 KB), %d frames\n", bytes,
                    bytes < 500 * 1024 ? "under" : "over", result.frames);
        if (bytes >= 500 * 1024) ok = false;
    } else {
        ok = false;
    }
    return ok ? 0 : 1;
}
