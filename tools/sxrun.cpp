// sxrun: runs programs headlessly, as the RUN window would, and reports; or parses and
// evaluates one expression, as the Expression Evaluator does.

#include "builtins/commands.h"
#include "core/budget.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/wholefile.h"
#include "docs/mediastores.h"
#include "docs/programfile.h"
#include "engine/canvas.h"
#include "engine/evaluation.h"
#include "engine/inkdescribe.h"
#include "engine/inkrecord.h"
#include "engine/report.h"
#include "engine/runstate.h"
#include "engine/scriptedhost.h"
#include "engine/sound.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "platform/desktop/drawingfile.h"
#include "platform/desktop/textcodec.h"
#include "platform/event.h"
#include "runhost/animexport.h"
#include "runhost/evalcontext.h"
#include "runhost/runthread.h"
#include "tools/runwindow.h"
#include "tools/toolargs.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Exit statuses; other tools and tests depend on them.
constexpr int kExitFinished = 0;
constexpr int kExitRunError = kOutcomeRunError;
constexpr int kExitCompileError = kOutcomeCompileError;
constexpr int kExitUsage = 64;
constexpr int kExitNeedsInput = 65;
constexpr int kExitCannotWrite = 73;
// How often an evaluation is looked at while it goes on.
constexpr int kEvalPollMs = 20;

constexpr const char* kUsage =
    "usage: sxrun [options] PROGRAM.SX [PROGRAM2.SX ...]   run programs headlessly and report\n"
    "                                                      (\"-\" reads a program from standard input)\n"
    "       sxrun --eval 'EXPRESSION'                      parse and evaluate one expression\n"
    "       sxrun --help | --version\n"
    "\n"
    "  --size WxH          client size of the RUN window, each side 1 to 16384; default 640x480\n"
    "  --png FILE          after the (last) run, write what the RUN window shows as a PNG\n"
    "  --ink FILE          after the (last) run, write what it drew, primitive by primitive with\n"
    "                      the statement and calls behind each, as JSON\n"
    "  --svg FILE          after the (last) run, run it again on an SVG drawing of the --size\n"
    "  --pdf FILE          the same on a PDF page of the --size\n"
    "  --gif FILE          after the (last) run, run it again on virtual time and write what\n"
    "                      the RUN window showed as an animated GIF\n"
    "  --webp FILE         the same as an animated WebP\n"
    "  --fps N             frames per second of --gif and --webp, 1 to 100; default 25\n"
    "  --pace P            the run's pace in the animation: full, fast, slow, or N primitives\n"
    "                      per second as the Drawing Timeline plays; default full\n"
    "  --scale F           the animation's size as a share of the --size, 0.1 to 4; default 1\n"
    "  --max-seconds S     the animation's length at most, above 0 to 3600; default 10\n"
    "  --vars              after each run, print the global variables, sorted by name\n"
    "  --describe          after each run, print what the drawing holds, in words\n"
    "  --timeout SEC       after SEC seconds of wall time (at most 1000000), request Stop\n"
    "  --keys TEXT         characters that get_char() receives, one per call\n"
    "  --form ANSWER       the answer to the next form(): fields separated by \"|\", or CANCEL\n"
    "  --file-dialog PATH  the answer to the next getFileName(); empty means Cancel; a relative\n"
    "                      PATH is taken from the program's folder\n"
    "  --virtual-time      timed waits take no real time; the clock advances as if they had\n"
    "  --repeat-limit N    turn the repeat-loop limit on with limit N\n"
    "  --call-limit N      turn the call-nesting limit on with limit N\n"
    "  --memory-limit MB   what each run's values may grow by, in megabytes; default half the\n"
    "                      physical memory, at most 8192\n"
    "  --sandbox           run untrusted programs: files only in a private temporary folder,\n"
    "                      no startup library, dialogs answered only as scripted, and unless\n"
    "                      given --timeout 10 and --memory-limit 256\n";

struct Options {
    int width = 640, height = 480;
    std::string png;
    std::string svg;
    std::string pdf;
    std::string ink;
    std::string gif;
    std::string webp;
    SX_AnimationSettings animation;
    bool vars = false;
    bool describe = false;
    SX_RunScript script; // --keys, --form, --file-dialog, --timeout and --virtual-time
    bool sandbox = false;
    SX_Preferences prefs;
    std::vector<std::string> programs;
    // Optional rather than an empty string, so that an empty expression given to --eval still
    // counts as given.
    std::optional<std::string> eval;
};

// Writes by length, because a string_view need not end in a null byte and the text may contain
// one.
void WriteLine(std::string_view label, std::string_view text) {
    std::fwrite(label.data(), 1, label.size(), stdout);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

// Each side of the RUN window at most: PNG files, drawing pages and the painter all take it.
constexpr int kMaxWindowSide = 16384;
// --timeout at most, in seconds (more than eleven days).
constexpr double kMaxTimeoutSeconds = 1e6;
// The limits and --memory-limit at most.
constexpr int kMaxOptionNumber = 1000000000;

// [text] as a whole number written in digits alone, from [low] to [high].
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return std::nullopt;
    return v;
}

// A RUN window's client size written WxH, each side from 1 to kMaxWindowSide.
std::optional<SX_Size> WindowSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    std::optional<int> width = WholeNumber(text.substr(0, x), 1, kMaxWindowSide);
    std::optional<int> height = WholeNumber(text.substr(x + 1), 1, kMaxWindowSide);
    if (!width || !height) return std::nullopt;
    return SX_Size{*width, *height};
}

// A number of seconds from 0 to kMaxTimeoutSeconds.
std::optional<double> Seconds(std::string_view text) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !(v >= 0 && v <= kMaxTimeoutSeconds))
        return std::nullopt;
    return v;
}

// --pace: full, fast, slow, or a drawing speed in primitives per second.
bool AnimationPace(std::string_view text, SX_AnimationSettings* animation) {
    static constexpr std::pair<std::string_view, RunPace> kPaces[] = {
        {"full", RunPace::Full}, {"fast", RunPace::Fast}, {"slow", RunPace::Slow}};
    for (const auto& [name, pace] : kPaces)
        if (text == name) {
            animation->pace = pace;
            animation->primitivesPerSecond = 0;
            return true;
        }
    std::optional<int> speed = WholeNumber(text, 1, kMaxOptionNumber);
    if (speed) animation->primitivesPerSecond = *speed;
    return speed.has_value();
}

// sxrun's options, as ParseArgs reads them.
constexpr SX_ToolOption kOptions[] = {
    {"eval", true},         {"size", true},       {"png", true},          {"ink", true},
    {"svg", true},          {"pdf", true},        {"vars", false},        {"timeout", true},
    {"keys", true},         {"form", true},       {"file-dialog", true},  {"virtual-time", false},
    {"repeat-limit", true}, {"call-limit", true}, {"memory-limit", true}, {"gif", true},
    {"webp", true},         {"fps", true},        {"pace", true},         {"scale", true},
    {"max-seconds", true},  {"sandbox", false},   {"describe", false},
};

// What a sandboxed run may take unless told otherwise.
constexpr double kSandboxSeconds = 10;
constexpr int kSandboxMemoryMB = 256;

// Reads the options and operands into [o]. False on a usage error, which [error] then tells.
bool ParseArgs(const SX_ToolArguments& args, Options* o, std::string* error) {
    for (const auto& [name, given] : args.options) {
        const std::string_view a = name;
        const char* v = given.c_str();
        // A value out of its option's range: names the option, the value and what it takes.
        auto refuse = [&](const char* v, std::string_view wants) {
            *error = SX_Format("%s %s: %s", {a, v, wants});
            return false;
        };
        auto whole = [&](const char* v, int low, std::string_view unit, int* out) {
            std::optional<int> number = WholeNumber(v, low, kMaxOptionNumber);
            if (number) *out = *number;
            return number ? true
                          : refuse(v, SX_Format("give %s from %d to %d", {unit, low, kMaxOptionNumber}));
        };
        if (a == "--eval") {
            o->eval = v;
        } else if (a == "--size") {
            std::optional<SX_Size> size = WindowSize(v);
            if (!size)
                return refuse(v, SX_Format("give WxH, each side from 1 to %d pixels", {kMaxWindowSide}));
            o->width = size->width;
            o->height = size->height;
        } else if (a == "--png") {
            o->png = v;
        } else if (a == "--ink") {
            o->ink = v;
        } else if (a == "--svg" || a == "--pdf") {
            (a == "--svg" ? o->svg : o->pdf) = v;
        } else if (a == "--gif" || a == "--webp") {
            (a == "--gif" ? o->gif : o->webp) = v;
        } else if (a == "--fps") {
            std::optional<int> fps = WholeNumber(v, kMinAnimationFps, kMaxAnimationFps);
            if (!fps)
                return refuse(v, SX_Format("give frames per second from %d to %d",
                                           {kMinAnimationFps, kMaxAnimationFps}));
            o->animation.fps = *fps;
        } else if (a == "--pace") {
            if (!AnimationPace(v, &o->animation))
                return refuse(v, SX_Format("give full, fast, slow or primitives per second from 1 to %d",
                                           {kMaxOptionNumber}));
        } else if (a == "--scale") {
            std::optional<double> scale = Seconds(v);
            if (!scale || *scale < kMinAnimationScale || *scale > kMaxAnimationScale)
                return refuse(
                    v, SX_Format("give a scale from %.1f to %.0f", {kMinAnimationScale, kMaxAnimationScale}));
            o->animation.scale = *scale;
        } else if (a == "--max-seconds") {
            std::optional<double> seconds = Seconds(v);
            if (!seconds || !(*seconds > 0) || *seconds > kMaxAnimationSeconds)
                return refuse(v, SX_Format("give seconds above 0 to %.0f", {kMaxAnimationSeconds}));
            o->animation.maxSeconds = *seconds;
        } else if (a == "--vars") {
            o->vars = true;
        } else if (a == "--describe") {
            o->describe = true;
        } else if (a == "--timeout") {
            std::optional<double> seconds = Seconds(v);
            if (!seconds) return refuse(v, SX_Format("give seconds from 0 to %.0f", {kMaxTimeoutSeconds}));
            o->script.timeoutSeconds = *seconds;
        } else if (SX_AddScriptAnswer(o->script, a.substr(2), v)) {
        } else if (a == "--virtual-time") {
            o->script.virtualTime = true;
        } else if (a == "--repeat-limit") {
            if (!whole(v, 0, "a number", &o->prefs.limits.repeatLoopLimit)) return false;
            o->prefs.limits.repeatLoopLimitOn = true;
        } else if (a == "--call-limit") {
            if (!whole(v, 0, "a number", &o->prefs.limits.callNestingLimit)) return false;
            o->prefs.limits.callNestingLimitOn = true;
        } else if (a == "--memory-limit") {
            if (!whole(v, 1, "megabytes", &o->prefs.memoryLimitMB)) return false;
        } else if (a == "--sandbox") {
            o->sandbox = true;
        }
    }
    if (o->sandbox) {
        auto given = [&args](std::string_view name) {
            return std::any_of(args.options.begin(), args.options.end(),
                               [name](const auto& option) { return option.first == name; });
        };
        if (!given("--timeout")) o->script.timeoutSeconds = kSandboxSeconds;
        // Its files are opened beneath the sandbox's folder, relative answers with them.
        o->script.keepRelativePaths = true;
        if (!given("--memory-limit")) o->prefs.memoryLimitMB = kSandboxMemoryMB;
    }
    o->programs = args.operands;
    // The window's images must fit in the share of the machine a run may take by default.
    const int64_t imageBytes = RunImageBytes({o->width, o->height}), share = SX_MemoryBudget::DefaultLimit();
    if (imageBytes > share) {
        *error = SX_Format(
            "--size %dx%d: its images take %ld MB, more than the %ld MB a run may take here",
            {o->width, o->height, int64_t((imageBytes + (1 << 20) - 1) >> 20), int64_t(share >> 20)});
        return false;
    }
    if (o->eval.has_value() == !o->programs.empty()) {
        *error = o->eval ? "--eval takes no program" : "give a program to run, or --eval EXPRESSION";
        return false;
    }
    return true;
}

// Asks for Stop after the timeout unless the run or the evaluation ends first, as the Stop
// button would.
class StopTimer {
public:
    StopTimer(std::function<void()> stop, double seconds) {
        if (seconds <= 0) return;
        m_thread = std::thread([this, stop = std::move(stop), seconds] {
            std::unique_lock lock(m_mutex);
            auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            if (!m_done.wait_until(lock, deadline, [this] { return m_finished; })) {
                lock.unlock();
                stop();
            }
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
    // Guarded by m_mutex.
    bool m_finished = false;
    std::thread m_thread;
};

// The private folder of a sandboxed run's files, removed with what it holds at the end.
class SandboxFolder {
public:
    SandboxFolder() {
        if (m_dir.isValid())
            m_fd = ::open(QFile::encodeName(m_dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    ~SandboxFolder() {
        if (m_fd >= 0) ::close(m_fd);
    }
    SandboxFolder(const SandboxFolder&) = delete;
    SandboxFolder& operator=(const SandboxFolder&) = delete;
    int fd() const { return m_fd; }

private:
    QTemporaryDir m_dir;
    int m_fd = -1;
};

// Reads all of standard input, as much as a program file may hold at most.
bool ReadStandardInput(std::string& bytes) {
    char buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        if (bytes.size() + n > kMaxProgramFileBytes) return false;
        bytes.append(buffer, n);
    }
    return !std::ferror(stdin);
}

// Runs programs the way the IDE does: compiled here, run on the run thread.
class Runner {
public:
    Runner(const Options& options, int fileFolder)
        : m_options(options), m_host(options.script),
          m_clock(options.script.virtualTime ? std::unique_ptr<SX_Clock>(new SX_VirtualClock)
                                             : std::unique_ptr<SX_Clock>(new SX_RealClock)),
          m_thread(m_env, *m_clock, m_options.prefs), m_fileFolder(fileFolder) {
        // Programs and libraries are documents: their headers are loaded, their messages
        // reported on standard error.
        m_reporter.message = [](WindowsMsg, const std::string& text) {
            std::fprintf(stderr, "%s\n", text.c_str());
        };
        m_reporter.notice = [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); };
        // Their pictures and sounds go into the stores, replacing those of the same names, as
        // far as the memory limit allows. The run thread is idle while a program compiles, or
        // is the thread that compiles (exec()).
        m_media.SetMemoryLimit(m_options.prefs.MemoryLimitBytes());
        m_env.readProgramFile = [this](const fs::path& path, SX_ProgramText* read) {
            return ReadProgramDocument(path, read, m_reporter, TakeMedia(), m_media.LoadOptions());
        };
        m_thread.Start(fileFolder);
    }
    ~Runner() { m_thread.StopRunThread(); }

    void LoadStartupLibrary() {
        std::error_code ec;
        LibraryStatus status = LoadLibraryFile(m_env, "_SX_startup.SX", fs::current_path(ec));
        if (status == LibraryStatus::HasErrors || status == LibraryStatus::TooDeep)
            std::fprintf(stderr, "%s\n", WindowsText(WindowsMsg::StartupErrors).c_str());
        if (status == LibraryStatus::NotOnlyFunctions)
            std::fprintf(stderr, "%s\n", WindowsText(WindowsMsg::StartupCode).c_str());
    }

    // Runs the program file [file], or with "-" the program on standard input (its folder is
    // the current one).
    int RunFile(const std::string& file) {
        SX_ProgramText read;
        std::string source = file;
        if (file == "-") {
            std::string bytes;
            if (!ReadStandardInput(bytes)) {
                std::fprintf(stderr, "sxrun: cannot read the program from standard input\n");
                return kExitUsage;
            }
            ReadProgramBytes(bytes, &read, m_reporter, TakeMedia(), m_media.LoadOptions());
        } else {
            std::error_code ec;
            fs::path path = fs::absolute(file, ec).lexically_normal();
            if (ec || !fs::is_regular_file(path, ec) || !m_env.readProgramFile(path, &read)) {
                std::fprintf(stderr, "sxrun: cannot read %s\n", file.c_str());
                return kExitUsage;
            }
            // As Go in an edit window: the program's folder becomes the current directory.
            fs::current_path(path.parent_path(), ec);
            source = path.string();
        }
        // The program's own Library statements read as its run does: in the sandbox, only
        // beneath the sandbox's folder.
        ConfineFilesTo(m_fileFolder);
        auto program = MakeProgram(m_env, source, read, true);
        ConfineFilesTo(-1);
        if (program->status == ProgramStatus::CompileError) {
            std::string report = CompileErrorReport(*program, source);
            std::fwrite(report.data(), 1, report.size(), stdout);
            return kExitCompileError;
        }
        SX_RunRequest request;
        request.program = program.get();
        request.host = &m_host;
        m_window = std::make_unique<SX_HeadlessWindow>(m_options.width, m_options.height);
        m_window->Bind(request);
        if (!m_options.ink.empty() || m_options.describe) {
            m_ink =
                // The program's own text is at hand: the run thread asks for it, and in the
                // sandbox could not read it again.
                std::make_unique<SX_InkRecord>(
                    [this, source, text = read.text](const std::string& name) -> std::optional<std::string> {
                        if (name == source) return text;
                        SX_ProgramText other;
                        if (name.starts_with('>') || !m_env.readProgramFile(name, &other))
                            return std::nullopt;
                        return std::move(other.text);
                    });
            request.ink = m_ink.get();
        }
        WaitForRun(request);
        int status = kExitFinished;
        std::string report = RunReport(request.result, source,
                                       m_options.vars ? ReportVariables::Yes : ReportVariables::No, &status);
        m_thread.ReleaseRun(request);
        if (m_options.describe)
            report += "drawing: " + TextToQString(DescribeDrawing(*m_ink)).toStdString() + "\n";
        std::fwrite(report.data(), 1, report.size(), stdout);
        std::fflush(stdout);
        m_lastProgram = std::move(program);
        return status;
    }

    // Runs the last program again on a drawing file of the --size, with the same answers to
    // what it asks, and writes the file. Errors were reported by the first run.
    bool WriteDrawing(SX_DrawingFormat format, const fs::path& file) {
        if (!m_lastProgram) {
            std::fprintf(stderr, "sxrun: no program ran, so there is no drawing for %s\n",
                         file.string().c_str());
            return false;
        }
        SX_DrawingFile drawing(format, QString::fromStdString(file.string()),
                               {m_options.width, m_options.height});
        // Checked before the run, so that no time goes into a program whose drawing cannot be
        // written.
        if (!drawing.ok()) {
            std::fprintf(stderr, "sxrun: cannot write %s\n", file.string().c_str());
            return false;
        }
        const SX_Rect whole{0, 0, m_options.width, m_options.height};
        // The first run has used up answers; without this the second could find none left and take
        // another course.
        m_host.Rewind();
        SX_RunRequest request;
        request.program = m_lastProgram.get();
        request.host = &m_host;
        // Neither m_window nor m_ink is attached to this request, so both keep what the first run
        // left in them.
        request.printRun = true;
        request.printTarget = &drawing.target();
        request.printRect = &whole;
        WaitForRun(request);
        m_thread.ReleaseRun(request);
        if (drawing.Finish()) return true;
        std::fprintf(stderr, "sxrun: cannot write %s\n", file.string().c_str());
        return false;
    }

    // Writes what the RUN window of the last run shows (its canvas) to [file].
    bool WritePng(const fs::path& file) {
        if (!m_window) {
            std::fprintf(stderr, "sxrun: no program ran, so there is no drawing for %s\n",
                         file.string().c_str());
            return false;
        }
        if (m_window->SavePng(file)) return true;
        std::fprintf(stderr, "sxrun: cannot write %s\n", file.string().c_str());
        return false;
    }

    // Runs the last program again on virtual time and writes what its RUN window showed as an
    // animation; what it asks of the user gets the same answers. Exit status 0 when written.
    int WriteAnimation(SX_AnimationFormat format, const fs::path& file) {
        if (!m_lastProgram) {
            std::fprintf(stderr, "sxrun: no program ran, so there is no drawing for %s\n",
                         file.string().c_str());
            return kExitCannotWrite;
        }
        SX_AnimationSettings settings = m_options.animation;
        settings.format = format;
        settings.wallSeconds = m_options.script.timeoutSeconds;
        settings.keysScripted = m_options.script.KeysScripted();
        settings.dialogsScripted = m_options.script.DialogsScripted();
        m_host.Rewind();
        SX_AnimationExport exporter(m_thread, settings);
        const SX_AnimationResult result =
            exporter.Export(*m_lastProgram, m_host, {m_options.width, m_options.height}, file);
        switch (result.outcome) {
        case SX_AnimationOutcome::Written:
            return kExitFinished;
        case SX_AnimationOutcome::NeedsInput:
            std::fprintf(stderr, "sxrun: cannot write %s: the program reads %s, which is not scripted\n",
                         file.string().c_str(), result.input.c_str());
            return kExitNeedsInput;
        default:
            std::fprintf(stderr, "sxrun: cannot write %s\n", file.string().c_str());
            return kExitCannotWrite;
        }
    }

    // Writes the drawing history of the last run to [file].
    bool WriteInk(const fs::path& file) {
        if (!m_ink) {
            std::fprintf(stderr, "sxrun: no program ran, so there is no drawing for %s\n",
                         file.string().c_str());
            return false;
        }
        const std::string json = m_ink->ToJson();
        std::FILE* out = std::fopen(file.string().c_str(), "wb");
        // If the file did not open, out is null and the && keeps fwrite from being called.
        const bool written = out && std::fwrite(json.data(), 1, json.size(), out) == json.size();
        // fclose comes before the test of written, so the file is closed after a short write too.
        // Its result counts because buffered bytes may reach the disk only then.
        if (out && std::fclose(out) == 0 && written) return true;
        std::fprintf(stderr, "sxrun: cannot write %s\n", file.string().c_str());
        return false;
    }

    // Posts [request] and waits for its end; --timeout stops it.
    void WaitForRun(SX_RunRequest& request) {
        m_thread.PostRun(request);
        StopTimer timer([this] { m_thread.StopRun(); }, m_options.script.timeoutSeconds);
        while (!request.done)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    int Evaluate(const std::string& expression) {
        // As the Expression Evaluator: an evaluation opened on the run thread, and done there.
        SX_EvalContext context(m_thread, nullptr, {}, &m_host);
        StopTimer timer([&context] { context.Stop(); }, m_options.script.timeoutSeconds);
        context.Start(expression);
        std::optional<SX_EvalDisplay> ended;
        while (!(ended = context.WaitFor(kEvalPollMs))) {
        }
        const SX_EvalDisplay& shown = *ended;
        if (!shown.parsed) {
            WriteLine("error: ", OneLine(shown.text));
            return kExitCompileError;
        }
        WriteLine("interpretation: ", shown.interpretation);
        WriteLine(shown.error ? "error: " : "value: ", shown.error ? OneLine(shown.text) : shown.text);
        return shown.error ? kExitRunError : kExitFinished;
    }

private:
    const Options& m_options;
    SX_Environment m_env{TheCmdTable()};
    SX_ScriptedHost m_host;                      // errors are reported from the result after each run
    std::unique_ptr<SX_HeadlessWindow> m_window; // of the last run
    std::unique_ptr<SX_Program> m_lastProgram;   // compiled, for --svg and --pdf
    std::unique_ptr<SX_InkRecord> m_ink;         // of the last run, for --ink and --describe
    std::unique_ptr<SX_Clock> m_clock;
    SX_RunThread m_thread;
    int m_fileFolder; // the sandbox's folder, or -1
    SX_MediaStores m_media{m_env};
    SX_DocReporter m_reporter;

    SX_DocContentsSink TakeMedia() {
        return [this](SX_DocContents& doc) { m_media.Take(doc); };
    }
};

} // namespace

int main(int argc, char** argv) {
    SetInternalErrorReporter([](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });
    SX_ToolArguments args;
    if (std::optional<int> status = ReadToolArguments(argc, argv, "sxrun", kUsage, kOptions, args))
        return *status;
    Options options;
    std::string error;
    if (!ParseArgs(args, &options, &error)) return ToolUsageError("sxrun", error);
    // Programs draw text, which needs a GUI application; sxrun never shows a window. Qt sees no
    // arguments of ours, and a runtime folder of its own when none is set (else it warns on the
    // output that callers read).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir = std::make_unique<QTemporaryDir>();
        if (runtimeDir->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
    }
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    // Runs change the current directory to the program's folder.
    std::error_code ec;
    for (std::string* file :
         {&options.png, &options.svg, &options.pdf, &options.ink, &options.gif, &options.webp})
        if (!file->empty()) *file = fs::absolute(*file, ec).string();
    int status = kExitFinished;
    std::unique_ptr<SandboxFolder> sandbox;
    if (options.sandbox) {
        sandbox = std::make_unique<SandboxFolder>();
        if (sandbox->fd() < 0) {
            std::fprintf(stderr, "sxrun: cannot make the sandbox's folder\n");
            return kExitCannotWrite;
        }
    }
    Runner runner(options, sandbox ? sandbox->fd() : -1);
    if (options.eval) {
        status = runner.Evaluate(*options.eval);
    } else {
        // A startup library beside an untrusted program is the program's own.
        if (!options.sandbox) runner.LoadStartupLibrary();
        for (const std::string& file : options.programs) {
            status = runner.RunFile(file);
            if (status == kExitUsage) break;
        }
        // The files show the last run; a last program that did not compile has none, and its
        // report and status stand.
        const bool ran = status != kExitUsage && status != kExitCompileError;
        if (!options.png.empty() && ran && !runner.WritePng(options.png)) status = kExitCannotWrite;
        if (!options.ink.empty() && ran && !runner.WriteInk(options.ink)) status = kExitCannotWrite;
        const std::pair<const std::string*, SX_DrawingFormat> drawings[] = {
            {&options.svg, SX_DrawingFormat::Svg}, {&options.pdf, SX_DrawingFormat::Pdf}};
        for (const auto& [file, format] : drawings)
            if (!file->empty() && ran && !runner.WriteDrawing(format, *file)) status = kExitCannotWrite;
        const std::pair<const std::string*, SX_AnimationFormat> animations[] = {
            {&options.gif, SX_AnimationFormat::Gif}, {&options.webp, SX_AnimationFormat::WebP}};
        for (const auto& [file, format] : animations)
            if (!file->empty() && ran)
                if (const int written = runner.WriteAnimation(format, *file); written != kExitFinished)
                    status = written;
    }
    std::fflush(stdout);
    return status;
}
