// sxrun: runs programs headlessly, as the RUN window would, and reports; or parses and
// evaluates one expression, as the Expression Evaluator does.

#include "core/messages.h"
#include "engine/report.h"
#include "engine/run.h"
#include "engine/runstate.h"
#include "engine/stack.h"
#include "lang/eval.h"
#include "lang/parser.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "platform/event.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Exit statuses; other tools and tests depend on them.
constexpr int kExitFinished = 0;
constexpr int kExitRunError = kOutcomeRunError;
constexpr int kExitCompileError = kOutcomeCompileError;
constexpr int kExitUsage = 64;

constexpr const char* kUsage =
    "usage: sxrun [options] PROGRAM.SX [PROGRAM2.SX ...]   run programs headlessly and report\n"
    "       sxrun --eval 'EXPRESSION'                      parse and evaluate one expression\n"
    "\n"
    "  --size WxH          client size of the RUN window; default 640x480\n"
    "  --png FILE          after the (last) run, write what the RUN window shows as a PNG\n"
    "  --vars              after each run, print the global variables, sorted by name\n"
    "  --timeout SEC       after SEC seconds of wall time, request Stop\n"
    "  --keys TEXT         characters that get_char() receives, one per call\n"
    "  --form ANSWER       the answer to the next form(): fields separated by \"|\", or CANCEL\n"
    "  --file-dialog PATH  the answer to the next getFileName(); empty means Cancel\n"
    "  --virtual-time      timed waits take no real time; the clock advances as if they had\n"
    "  --repeat-limit N    turn the repeat-loop limit on with limit N\n"
    "  --call-limit N      turn the call-nesting limit on with limit N\n";

struct Options {
    int width = 640, height = 480;
    std::string png;
    bool vars = false;
    double timeoutSeconds = 0;
    std::string keys;
    std::vector<std::string> formAnswers;
    std::vector<std::string> fileDialogAnswers;
    bool virtualTime = false;
    SX_Preferences prefs;
    std::vector<std::string> programs;
    std::optional<std::string> eval;
};

void WriteLine(std::string_view label, std::string_view text) {
    std::fwrite(label.data(), 1, label.size(), stdout);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

bool ParseInt(const char* text, int* out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!end || *end || v < 0 || v > 1000000000) return false;
    *out = int(v);
    return true;
}

bool ParseArgs(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--eval") {
            const char* v = value();
            if (!v) return false;
            o->eval = v;
        } else if (a == "--size") {
            const char* v = value();
            if (!v || std::sscanf(v, "%dx%d", &o->width, &o->height) != 2 || o->width <= 0 || o->height <= 0)
                return false;
        } else if (a == "--png") {
            const char* v = value();
            if (!v) return false;
            o->png = v;
        } else if (a == "--vars") {
            o->vars = true;
        } else if (a == "--timeout") {
            const char* v = value();
            if (!v) return false;
            o->timeoutSeconds = std::atof(v);
        } else if (a == "--keys") {
            const char* v = value();
            if (!v) return false;
            o->keys = v;
        } else if (a == "--form") {
            const char* v = value();
            if (!v) return false;
            o->formAnswers.push_back(v);
        } else if (a == "--file-dialog") {
            const char* v = value();
            if (!v) return false;
            o->fileDialogAnswers.push_back(v);
        } else if (a == "--virtual-time") {
            o->virtualTime = true;
        } else if (a == "--repeat-limit") {
            const char* v = value();
            if (!v || !ParseInt(v, &o->prefs.repeatLoopLimit)) return false;
            o->prefs.repeatLoopLimitOn = true;
        } else if (a == "--call-limit") {
            const char* v = value();
            if (!v || !ParseInt(v, &o->prefs.callNestingLimit)) return false;
            o->prefs.callNestingLimitOn = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return false;
        } else {
            o->programs.emplace_back(a);
        }
    }
    return o->eval.has_value() != !o->programs.empty();
}

// The runner's host: errors are reported from the error record after each run, so the
// dialogs show nothing; a pause goes on at once, as nobody is there to continue it.
class ReportHost final : public SX_RunHost {
public:
    void ShowCompileError(const std::string&, const SX_SourceRange&) override {}
    void ShowRunError(RunErrorKind, const std::string&, const SX_SourceRange&) override {}
    void ShowSource(const SX_SourceRange&) override {}
    void OnPaused(SX_Event& resume) override { resume.Set(); }
    void OnResumed() override {}
};

// Posts Stop after the timeout unless the run ends first.
class StopTimer {
public:
    StopTimer(SX_RunState& run, double seconds) {
        if (seconds <= 0) return;
        m_thread = std::thread([this, &run, seconds] {
            std::unique_lock lock(m_mutex);
            auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            if (!m_done.wait_until(lock, deadline, [this] { return m_finished; }))
                while (!run.requests.Post({UiRequestKind::Stop, nullptr}) && !m_finished)
                    m_done.wait_for(lock, std::chrono::milliseconds(10));
        });
    }
    ~StopTimer() {
        if (!m_thread.joinable()) return;
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

class Runner {
public:
    explicit Runner(const Options& options) : m_options(options) {
        if (options.virtualTime) m_clock = std::make_unique<SX_VirtualClock>();
        else m_clock = std::make_unique<SX_RealClock>();
    }

    void LoadStartupLibrary() {
        std::error_code ec;
        LibraryStatus status = LoadLibraryFile(m_env, "_SX_startup.SX", fs::current_path(ec));
        if (status == LibraryStatus::HasErrors)
            std::fprintf(stderr, "%s\n", STRnResource(kSectionWindows, 9).c_str());
        if (status == LibraryStatus::NotOnlyFunctions)
            std::fprintf(stderr, "%s\n", STRnResource(kSectionWindows, 10).c_str());
    }

    int RunFile(const std::string& file) {
        std::error_code ec;
        fs::path path = fs::absolute(file, ec).lexically_normal();
        std::string text;
        if (ec || !fs::is_regular_file(path, ec) || !m_env.readProgramFile(path, &text)) {
            std::fprintf(stderr, "sxrun: cannot read %s\n", file.c_str());
            return kExitUsage;
        }
        // As Go in an edit window: the program's folder becomes the current directory.
        fs::current_path(path.parent_path(), ec);
        std::string source = path.string();
        auto program = MakeProgram(m_env, source, text, true);
        if (program->status == ProgramStatus::CompileError) {
            std::string report = CompileErrorReport(*program, source);
            std::fwrite(report.data(), 1, report.size(), stdout);
            return kExitCompileError;
        }
        SX_RunState run(m_env, m_host, *m_clock, m_options.prefs);
        {
            StopTimer timer(run, m_options.timeoutSeconds);
            RunProgramStatements(run, *program);
        }
        int status = kExitFinished;
        std::string report =
            RunReport(run, source, m_options.vars ? ReportVariables::Yes : ReportVariables::No, &status);
        std::fwrite(report.data(), 1, report.size(), stdout);
        std::fflush(stdout);
        return status;
    }

    int Evaluate(const std::string& expression) {
        SX_ObjNode root;
        std::string error = ParseString(root, expression);
        if (!error.empty()) {
            WriteLine("error: ", OneLine(error));
            return kExitCompileError;
        }
        WriteLine("interpretation: ", RenderExpr(root));
        SX_RunState run(m_env, m_host, *m_clock, m_options.prefs);
        run.stackLimit = CurrentStackLimit();
        SX_VarPtr value = EvalToVar(run, root);
        if (!value || run.Raised()) {
            WriteLine("error: ", OneLine(run.errorMessage));
            return kExitRunError;
        }
        WriteLine("value: ", ValueDisplayText(*value));
        return kExitFinished;
    }

private:
    const Options& m_options;
    SX_Environment m_env;
    ReportHost m_host;
    std::unique_ptr<SX_Clock> m_clock;
};

} // namespace

int main(int argc, char** argv) {
    SetInternalErrorReporter([](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });
    Options options;
    if (!ParseArgs(argc, argv, &options)) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    int status = kExitFinished;
    RunOnLargeStack([&] {
        Runner runner(options);
        if (options.eval) {
            status = runner.Evaluate(*options.eval);
            return;
        }
        runner.LoadStartupLibrary();
        for (const std::string& file : options.programs) {
            status = runner.RunFile(file);
            if (status == kExitUsage) return;
        }
    });
    std::fflush(stdout);
    return status;
}
