// sxgrade: compares what a program draws with a target drawn by a model program, stroke by
// stroke, and tells which statement drew what the target lacks. Every program runs in its own
// sxrun process, a submission in its sandbox, so an endless loop, a memory bomb or a crash
// ends only that process.

#include "core/sanitized.h"
#include "tools/grading.h"
#include "tools/htmltext.h"
#include "tools/toolargs.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// These three are the whole set of exit statuses; main maps the argument reader's own failures
// onto kExitBad.
constexpr int kExitPass = 0;
constexpr int kExitFail = 1;
constexpr int kExitBad = 2;
// The address space of a run beyond its memory limit, in megabytes.
constexpr rlim_t kAddressSpaceRoomMB = 2048;

constexpr const char* kUsage =
    "usage: sxgrade target MODEL.SX -o FILE.target   run a model program and write its drawing\n"
    "                                                as a target\n"
    "       sxgrade check FILE.target PROGRAM.SX     run a program in the sandbox and compare its\n"
    "                                                drawing with the target\n"
    "       sxgrade class FILE.target FOLDER|LIST    grade every .SX of a folder (or the files a\n"
    "                                                list names, one a line)\n"
    "       sxgrade --help | --version\n"
    "\n"
    "  -o, --output FILE   target: the target file to write\n"
    "  --size WxH          target: the RUN window's client size; default 640x480\n"
    "  --tolerance PX      target: how far a stroke may lie from the target's, in pixels,\n"
    "                      0 to 100; default 3\n"
    "  --threshold P       the score in percent that passes, 0 to 100; default the target's\n"
    "                      (100: all right, unless made with another)\n"
    "  --timeout SEC       what each run may take, in seconds; default 10\n"
    "  --memory-limit MB   what each run's values may grow by, in megabytes; default 256\n"
    "  --json              check: the report as JSON\n"
    "  --diff FILE         check: write the difference picture as a PNG (missing red, extra\n"
    "                      blue, the rest faded)\n"
    "  --report FILE       class: write the contact sheet as HTML, with its pictures in a\n"
    "                      folder beside it; default class.html\n"
    "  --csv FILE          class: write the scores as CSV; default beside the report\n"
    "  --jobs N            class: submissions graded at once; default one for each core\n"
    "\n"
    "Exit status: 0 pass, 1 fail, 2 bad usage or a target that cannot be read.\n";

// The flag says whether the option takes a value; --json is the only one without. A new option
// needs an entry here and a branch in ParseArgs.
constexpr SX_ToolOption kOptions[] = {
    {"output", true, 'o'}, {"size", true},  {"tolerance", true},    {"threshold", true},
    {"timeout", true},     {"json", false}, {"diff", true},         {"report", true},
    {"csv", true},         {"jobs", true},  {"memory-limit", true},
};

// Filled once by ParseArgs and then shared read-only; GradeProgram takes a copy because it changes
// the size.
struct Options {
    std::string command;
    std::vector<std::string> operands;
    std::string output, diff, report, csv;
    // Used as given only for a target; check and class run at the size stored in the target.
    int width = 640, height = 480;
    double tolerance = 3;
    // Empty when not given, which lets the target's own threshold count. A plain number could not
    // tell "100 was asked for" from "nothing was asked for".
    std::optional<double> threshold;
    double timeoutSeconds = 10;
    int memoryMB = 256;
    bool json = false;
    // 0 stands for not given, since --jobs accepts no less than 1; GradeClass then goes by the
    // number of cores.
    int jobs = 0;
};

// Takes the whole text or nothing: "10px" stops at "p" and is refused, as is an empty text. Both
// ends of the range are allowed.
template <typename T> std::optional<T> Number(std::string_view text, T low, T high) {
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The range test is written as a negated "inside" because from_chars reads "nan" as a double:
    // every comparison with it is false, so it is refused here, while "v < low || v > high" would
    // let it through.
    if (ec != std::errc() || end != text.data() + text.size() || !(v >= low && v <= high))
        return std::nullopt;
    return v;
}

// Reads the options first, then checks the command and its number of operands. False leaves the
// reason in [error]; [o] may then be half filled and must not be used.
bool ParseArgs(const SX_ToolArguments& args, Options* o, std::string* error) {
    for (const auto& [name, v] : args.options) {
        // Gives false so that a branch can set the message and leave in one return.
        auto refuse = [&](std::string_view wants) {
            *error = name + " " + v + ": " + std::string(wants);
            return false;
        };
        if (name == "--output") {
            o->output = v;
        } else if (name == "--diff") {
            o->diff = v;
        } else if (name == "--report") {
            o->report = v;
        } else if (name == "--csv") {
            o->csv = v;
        } else if (name == "--json") {
            o->json = true;
        } else if (name == "--size") {
            // "640x480" splits at position 3 into 640 and 480. Without an "x" the whole text is
            // read as the width and the height stays empty, so "640" is refused.
            const size_t x = v.find('x');
            std::optional<int> w = Number<int>(std::string_view(v).substr(0, x), 1, 16384);
            std::optional<int> h = x == std::string::npos
                                       ? std::nullopt
                                       : Number<int>(std::string_view(v).substr(x + 1), 1, 16384);
            if (!w || !h) return refuse("give WxH, each side from 1 to 16384 pixels");
            o->width = *w;
            o->height = *h;
        } else if (name == "--tolerance") {
            std::optional<double> t = Number<double>(v, 0, 100);
            if (!t) return refuse("give pixels from 0 to 100");
            o->tolerance = *t;
        } else if (name == "--threshold") {
            // A refused number leaves the optional empty, which elsewhere means "not given", so
            // the test must follow at once.
            o->threshold = Number<double>(v, 0, 100);
            if (!o->threshold) return refuse("give a percentage from 0 to 100");
        } else if (name == "--timeout") {
            std::optional<double> t = Number<double>(v, 0.01, 3600);
            if (!t) return refuse("give seconds from 0.01 to 3600");
            o->timeoutSeconds = *t;
        } else if (name == "--memory-limit") {
            std::optional<int> mb = Number<int>(v, 1, 8192);
            if (!mb) return refuse("give megabytes from 1 to 8192");
            o->memoryMB = *mb;
        } else if (name == "--jobs") {
            std::optional<int> jobs = Number<int>(v, 1, 1024);
            if (!jobs) return refuse("give a number from 1 to 1024");
            o->jobs = *jobs;
        }
    }
    if (args.operands.empty()) {
        *error = "give a command: target, check or class";
        return false;
    }
    o->command = args.operands[0];
    // What follows the command word; the counts below do not include the command itself.
    o->operands.assign(args.operands.begin() + 1, args.operands.end());
    if (o->command == "target") {
        // The output has no default, so a target without -o is refused before the model is run.
        if (o->operands.size() != 1 || o->output.empty()) {
            *error = "target takes one model program and -o FILE.target";
            return false;
        }
    } else if (o->command == "check" || o->command == "class") {
        if (o->operands.size() != 2) {
            *error = o->command + " takes a target and " +
                     (o->command == "check" ? "one program" : "a folder or a list of programs");
            return false;
        }
    } else {
        *error = "unknown command '" + o->command + "': give target, check or class";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- running sxrun

// sxrun beside this program, as installed and as built.
std::string SxrunPath() {
    std::error_code ec;
    // The link leads to the running binary itself, whatever name or folder sxgrade was started
    // from.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = self.parent_path() / "sxrun";
        if (fs::exists(beside, ec)) return beside.string();
    }
    // Without a neighbour the bare name is left to the exec calls in RunInChild.
    return "sxrun";
}

// Runs [program] in an sxrun process of its own, writing its drawing record and picture into
// [work]; the process is killed when it outlives its own time limit by far.
SX_GradeRun RunInChild(const std::string& program, bool sandbox, const Options& o, const fs::path& work) {
    // Starts with the outcome "crashed", so a child that dies without a report needs no case of
    // its own.
    SX_GradeRun run;
    // Both files lie in the caller's work folder. Runs going on at the same time need separate
    // folders, or they would overwrite each other's drawing.
    run.ink = (work / "ink.json").string();
    run.png = (work / "picture.png").string();
    std::vector<std::string> words = {SxrunPath(),
                                      "--size",
                                      std::to_string(o.width) + "x" + std::to_string(o.height),
                                      "--timeout",
                                      std::to_string(o.timeoutSeconds),
                                      "--memory-limit",
                                      std::to_string(o.memoryMB),
                                      "--ink",
                                      run.ink,
                                      "--png",
                                      run.png};
    if (sandbox) words.push_back("--sandbox");
    // Ends the options, so a program whose name begins with a dash is still taken as a file.
    words.push_back("--");
    words.push_back(program);
    // Holds pointers into the strings of words, which must not change or move until the exec. It
    // is built before the fork because class forks from several threads: the child must not
    // allocate, as another thread may have held the heap's lock at that moment.
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    // Close-on-exec keeps these ends out of sxrun processes started by other workers. One that
    // inherited the write end would hold this pipe open and delay its end of file. The copy dup2
    // makes on standard output does not carry the flag and survives the exec.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        run.outcome = "crashed";
        run.message = "cannot start sxrun";
        return run;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        ::dup2(pipeFds[1], STDOUT_FILENO);
        // What sxrun says on standard error is dropped; the report is read from its standard
        // output only.
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, STDERR_FILENO);
        // A run that ignores its Stop still ends: its processor time is bounded too.
        const rlim_t cpu = rlim_t(o.timeoutSeconds * 2 + 30);
        // With the default 10 seconds this is 10 * 2 + 30 = 50 seconds of processor time, then 5
        // more between the soft limit's signal and the hard limit's kill.
        const rlimit limit{cpu, cpu + 5};
        ::setrlimit(RLIMIT_CPU, &limit);
#ifndef SX_SANITIZED_BUILD
        // What the memory budget does not count (pictures, the window's images) meets the
        // address space: the run's limit twice over, and room for the program and its stack.
        const rlim_t bytes = (rlim_t(o.memoryMB) * 2 + kAddressSpaceRoomMB) << 20;
        // With the default 256 MB this is 256 * 2 + 2048 = 2560 MB, shifted by 20 into bytes.
        // Address sanitizers reserve far more address space than that at the start, so a sanitized
        // build runs without this limit.
        const rlimit space{bytes, bytes};
        ::setrlimit(RLIMIT_AS, &space);
#endif
        ::execv(argv[0], argv.data());
        ::execvp("sxrun", argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // Tested after the parent has closed its write end, so only the read end is left to close
    // here.
    if (pid < 0) {
        ::close(pipeFds[0]);
        run.outcome = "crashed";
        run.message = "cannot start sxrun";
        return run;
    }
    // The same 50 seconds for the default, but on the clock: a child that sleeps uses no processor
    // time and would never meet the limit set above. The clock is the steady one, so a change of
    // the system time does not move it.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(o.timeoutSeconds * 2 + 30);
    std::string out;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The negative number addresses the process group the child made with setpgid, so
        // processes it started go with it. The status read below then shows the signal, and the
        // run ends as "crashed".
        if (left.count() <= 0) {
            ::kill(-pid, SIGKILL);
            break;
        }
        pollfd p{pipeFds[0], POLLIN, 0};
        // Waits a second at most, then the loop looks at the deadline again; the cap also keeps
        // the value within an int.
        const int ready = ::poll(&p, 1, int(std::min<long long>(left.count(), 1000)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // End of file, which can come only because the parent has closed its own write end: as
        // long as any writer is open, read would wait.
        if (n <= 0) break;
        // Output beyond about a megabyte is read and thrown away. Reading must go on, or a child
        // that prints a lot would block on a full pipe.
        if (out.size() < (1 << 20)) out.append(buffer, size_t(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    // Also reaps the child; without it each run of a class would leave a zombie process. A wait
    // broken off by a signal is taken up again.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ReadRunReport(out, &run);
    // Overrides whatever the report said, since a process can print its report and still crash.
    // 127 is what the child exits with when neither exec worked.
    if (WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 127)) {
        run.outcome = "crashed";
        run.message = WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                          : "sxrun could not be run";
        // A line from the report would belong to the message just replaced.
        run.line = 0;
    }
    return run;
}

// A private working folder that goes with what it holds.
class WorkFolder {
public:
    WorkFolder() {
        // mkdtemp replaces the six X in place, which needs a writable string, and makes the folder
        // for this user alone. On failure the path stays empty, and ok() tells.
        std::string pattern = (fs::temp_directory_path() / "sxgrade-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~WorkFolder() {
        // Errors are swallowed because a destructor must not throw; an empty path is never handed
        // to remove_all.
        std::error_code ec;
        if (!m_path.empty()) fs::remove_all(m_path, ec);
    }
    // A copy would remove the folder while the other object still used it.
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    bool ok() const { return !m_path.empty(); }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

bool ReadWhole(const std::string& path, QByteArray* bytes) {
    // An empty file counts as read; only one that cannot be opened gives false.
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    *bytes = file.readAll();
    return true;
}

bool WriteWhole(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushed before the result is taken, so a full disk shows here and not unseen in the
    // destructor. A file that never opened fails here as well.
    return bool(out.flush());
}

// ---------------------------------------------------------------- the commands

int MakeTarget(const Options& o) {
    // Every return below removes the folder with the record and the picture, so both have to be
    // loaded before the function ends.
    WorkFolder work;
    if (!work.ok()) return kExitBad;
    const SX_GradeRun run = RunInChild(o.operands[0], false, o, work.path());
    // A run that was stopped or failed has drawn only a part, which as a target would pass
    // submissions that lack the rest.
    if (run.outcome != "finished" && run.outcome != "halted") {
        std::fprintf(stderr, "sxgrade: the model did not run to its end: %s\n", RunOutcomeText(run).c_str());
        return kExitFail;
    }
    SX_GradeDrawing drawing;
    QByteArray ink;
    // The picture is required here, unlike in GradeProgram, because the target stores it for later
    // comparisons.
    if (!ReadWhole(run.ink, &ink) || !ReadInkRecord(ink, &drawing) ||
        !drawing.picture.load(QString::fromStdString(run.png), "PNG")) {
        std::fprintf(stderr, "sxgrade: the model's drawing could not be read\n");
        return kExitFail;
    }
    // Done before the target is written; otherwise each repeat would be one more stroke to expect
    // from a submission.
    DropRepeatedStrokes(&drawing);
    SX_GradeTarget target;
    target.drawing = std::move(drawing);
    target.tolerance = o.tolerance;
    // Always stored as a number, so a check without --threshold has one to use.
    target.threshold = o.threshold.value_or(kDefaultThreshold);
    if (!WriteWhole(o.output, TargetToJson(target))) {
        std::fprintf(stderr, "sxgrade: cannot write %s\n", o.output.c_str());
        return kExitBad;
    }
    return kExitPass;
}

// Reads the target named on the command line; reports why it cannot.
std::optional<SX_GradeTarget> LoadTarget(const std::string& path) {
    QByteArray bytes;
    if (!ReadWhole(path, &bytes)) {
        std::fprintf(stderr, "sxgrade: cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    SX_GradeTarget target;
    std::string error;
    if (!ReadTarget(bytes, &target, &error)) {
        std::fprintf(stderr, "sxgrade: %s: %s\n", path.c_str(), error.c_str());
        return std::nullopt;
    }
    return target;
}

// Runs [program] sandboxed and grades it against [target].
SX_GradeResult GradeProgram(const SX_GradeTarget& target, const std::string& program, Options o) {
    // Strokes are compared by their position in pixels, so the program has to run in a window of
    // the target's size. Options is taken by value for this: the workers of a class share one
    // original.
    o.width = target.drawing.width;
    o.height = target.drawing.height;
    SX_GradeResult result;
    WorkFolder work;
    if (!work.ok()) {
        // The rest of the result keeps its defaults, a score of 0 and no pass.
        result.run.outcome = "crashed";
        result.run.message = "no working folder";
        return result;
    }
    result.run = RunInChild(program, true, o, work.path());
    SX_GradeDrawing drawing{target.drawing.width, target.drawing.height, {}, {}};
    QByteArray ink;
    // The outcome is not asked: a run that was stopped or failed is still graded on what it
    // managed to record.
    const bool drew = ReadWhole(result.run.ink, &ink) && ReadInkRecord(ink, &drawing);
    if (!drawing.picture.load(QString::fromStdString(result.run.png), "PNG")) drawing.picture = QImage();
    // A threshold from the command line wins over the target's: with --threshold 80 and a target
    // of 100, 80 counts. Without a readable record the comparison gets null rather than an empty
    // drawing.
    Compare(target, drew ? &drawing : nullptr, o.threshold.value_or(target.threshold), &result);
    return result;
}

int Check(const Options& o) {
    std::optional<SX_GradeTarget> target = LoadTarget(o.operands[0]);
    if (!target) return kExitBad;
    std::error_code ec;
    // A mistyped path ends here with status 2 and does not show up as a program that failed the
    // grading.
    if (!fs::is_regular_file(o.operands[1], ec)) {
        std::fprintf(stderr, "sxgrade: cannot read %s\n", o.operands[1].c_str());
        return kExitBad;
    }
    const SX_GradeResult result = GradeProgram(*target, o.operands[1], o);
    const std::string report = o.json ? ResultToJson(result) : ResultToText(result);
    std::fwrite(report.data(), 1, report.size(), stdout);
    // Written after the report, so a picture that cannot be saved costs the exit status but not
    // the text already printed.
    if (!o.diff.empty() && !result.difference.save(QString::fromStdString(o.diff), "PNG")) {
        std::fprintf(stderr, "sxgrade: cannot write %s\n", o.diff.c_str());
        return kExitBad;
    }
    return result.pass ? kExitPass : kExitFail;
}

// ---------------------------------------------------------------- a class

// The programs of a class: the .SX files of a folder, or those a list names one a line.
std::optional<std::vector<std::string>> ClassPrograms(const std::string& where) {
    std::error_code ec;
    std::vector<std::string> programs;
    if (fs::is_directory(where, ec)) {
        for (const auto& e : fs::directory_iterator(where, ec)) {
            std::string ext = e.path().extension().string();
            // Makes "a.sx" and "a.Sx" count too. The lambda takes an unsigned char because toupper
            // is undefined for negative values, which bytes of a UTF-8 name can be as plain char.
            std::transform(ext.begin(), ext.end(), ext.begin(),
                           [](unsigned char c) { return std::toupper(c); });
            if (ext == ".SX" && e.is_regular_file(ec)) programs.push_back(e.path().string());
        }
    } else {
        std::ifstream list(where);
        if (!list) return std::nullopt;
        // Blank lines and lines that begin with "#" are passed over. A program listed twice is
        // graded twice, as each line gets its own place.
        for (std::string line; std::getline(list, line);)
            if (!line.empty() && line[0] != '#') programs.push_back(line);
    }
    // A folder is read in no certain order. Sorting gives the same rows and the same numbers in
    // the picture names on every run.
    std::sort(programs.begin(), programs.end());
    return programs;
}

// Quotes the field and doubles the quotes inside: say "hi" becomes "say ""hi""". A line break
// turns into a space, so every program stays on one line of the file.
std::string Csv(const std::string& text) {
    std::string out = "\"";
    for (char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c == '\n' ? ' ' : c);
    return out + "\"";
}

// Joined by line breaks with none at the end; the sheet's "problems" cells keep them, so each text
// gets a line of its own.
std::string FirstProblems(const SX_GradeResult& r, size_t most) {
    std::string out;
    for (size_t i = 0; i < r.problems.size() && i < most; ++i)
        out += (i ? "\n" : "") + r.problems[i].text;
    return out;
}

// sortBy compares the data-key of the cells, not their visible text, so "85.0 %" sorts by 85.0. A
// second click on the same column turns the order round. Only columns whose cells carry a data-key
// may have the click handler, and the column numbers in GradeClass must follow the order of the
// cells.
constexpr const char* kSheetHead = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Class results</title>
<style>
body { font-family: sans-serif; margin: 1em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #ccc; padding: 4px 8px; vertical-align: top; }
th { cursor: pointer; background: #eee; }
td.pass { color: #070; } td.fail { color: #a00; }
td.problems { white-space: pre-wrap; font-size: 90%; max-width: 40em; }
</style>
<script>
function sortBy(col, numeric) {
  const body = document.querySelector('tbody');
  const rows = Array.from(body.rows);
  const dir = body.dataset.col == col && body.dataset.dir == 'up' ? 'down' : 'up';
  rows.sort((a, b) => {
    const x = a.cells[col].dataset.key, y = b.cells[col].dataset.key;
    const c = numeric ? parseFloat(x) - parseFloat(y) : x.localeCompare(y);
    return dir == 'up' ? c : -c;
  });
  rows.forEach(r => body.appendChild(r));
  body.dataset.col = col; body.dataset.dir = dir;
}
</script></head><body>
)";

int GradeClass(const Options& o) {
    std::optional<SX_GradeTarget> target = LoadTarget(o.operands[0]);
    if (!target) return kExitBad;
    std::optional<std::vector<std::string>> programs = ClassPrograms(o.operands[1]);
    if (!programs) {
        std::fprintf(stderr, "sxgrade: cannot read %s\n", o.operands[1].c_str());
        return kExitBad;
    }
    const fs::path report = o.report.empty() ? fs::path("class.html") : fs::path(o.report);
    // From "out/week.html" come "out/week.csv" and, below, the folder "out/week_files".
    const fs::path csvPath = o.csv.empty() ? fs::path(report).replace_extension(".csv") : fs::path(o.csv);
    const fs::path pictures = report.parent_path() / (report.stem().string() + "_files");
    std::error_code ec;
    // Makes the report's own folder on the way, as the pictures' folder lies inside it, and is
    // content with folders that exist. Done before any program runs, so an unwritable place is
    // found early.
    fs::create_directories(pictures, ec);
    if (ec) {
        std::fprintf(stderr, "sxgrade: cannot write %s\n", pictures.string().c_str());
        return kExitBad;
    }
    // One sxrun process for each submission, as many at once as there are cores.
    const size_t jobs = o.jobs > 0 ? size_t(o.jobs) : std::max(1u, std::thread::hardware_concurrency());
    // Has its full size before the threads start and never grows. Each worker writes only the
    // entry of the index it drew, so no lock is needed.
    std::vector<SX_GradeResult> results(programs->size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // fetch_add hands out every index once. A worker that finishes early simply takes the next
        // program, so a slow one holds up only its own thread.
        for (size_t i; (i = next.fetch_add(1)) < programs->size();) {
            SX_GradeResult r = GradeProgram(*target, (*programs)[i], o);
            // The index in front keeps programs of the same name apart, such as a/house.SX and
            // b/house.SX from a list.
            const std::string stem = std::to_string(i) + "-" + fs::path((*programs)[i]).stem().string();
            const QImage thumb =
                r.picture.isNull() ? QImage() : r.picture.scaledToWidth(160, Qt::SmoothTransformation);
            if (!thumb.isNull())
                thumb.save(QString::fromStdString((pictures / (stem + ".png")).string()), "PNG");
            if (!r.difference.isNull())
                r.difference.scaledToWidth(160, Qt::SmoothTransformation)
                    .save(QString::fromStdString((pictures / (stem + "-diff.png")).string()), "PNG");
            // Frees the full-size images once the thumbnails are written; kept, they would add up
            // over the whole class.
            r.picture = r.difference = QImage();
            results[i] = std::move(r);
        }
    };
    std::vector<std::thread> workers;
    // No more threads than programs. For an empty class that is none, and the sheet comes out with
    // an empty table. jobs is at least 1, even where the number of cores is reported as 0.
    for (size_t k = 0; k < std::min(jobs, programs->size()); ++k)
        workers.emplace_back(work);
    for (std::thread& t : workers)
        t.join();

    std::string csv = "program,score,pass,run,pixels,strokes_matched,strokes_expected,first_problem\n";
    // The folder's name without its path, so the links in the sheet are relative and still work
    // when the sheet and the folder are moved together.
    const std::string folder = pictures.filename().string();
    std::string html = kSheetHead;
    html += "<h1>" + EscapeHtml(fs::path(o.operands[0]).filename().string()) + ": " +
            std::to_string(programs->size()) +
            " programs</h1>\n<table>\n<thead><tr>"
            "<th onclick=\"sortBy(0, false)\">Program</th><th>Picture</th>"
            "<th onclick=\"sortBy(2, true)\">Score</th><th onclick=\"sortBy(3, false)\">Result</th>"
            "<th>Difference</th><th onclick=\"sortBy(5, false)\">Run</th><th>First problems</th>"
            "</tr></thead>\n<tbody>\n";
    int passed = 0;
    // Runs after all workers are joined and in the order of the programs, so neither file depends
    // on which run ended first.
    for (size_t i = 0; i < programs->size(); ++i) {
        const SX_GradeResult& r = results[i];
        const std::string name = fs::path((*programs)[i]).filename().string();
        // Must be built exactly as in the worker, or the pictures will not be found.
        const std::string stem = std::to_string(i) + "-" + fs::path((*programs)[i]).stem().string();
        char score[32], pixels[32];
        std::snprintf(score, sizeof score, "%.1f", r.score);
        std::snprintf(pixels, sizeof pixels, "%.1f", r.pixels);
        passed += r.pass;
        // The path and the texts go through Csv because they may hold commas or quotes; the other
        // fields are numbers or fixed words.
        csv += Csv((*programs)[i]) + "," + score + "," + (r.pass ? "pass" : "fail") + "," +
               Csv(RunOutcomeText(r.run)) + "," + pixels + "," + std::to_string(r.matched) + "," +
               std::to_string(r.expected) + "," + Csv(r.problems.empty() ? "" : r.problems[0].text) + "\n";
        // The image was dropped from the result, so the file tells whether there is one; a program
        // without a picture gets an empty cell instead of a broken image.
        const std::string picture =
            fs::exists(pictures / (stem + ".png"), ec)
                ? "<img src=\"" + EscapeHtml(folder + "/" + stem + ".png") + "\" alt=\"\">"
                : "";
        const std::string diff =
            fs::exists(pictures / (stem + "-diff.png"), ec)
                ? "<img src=\"" + EscapeHtml(folder + "/" + stem + "-diff.png") + "\" alt=\"\">"
                : "";
        // Names and messages come from the submissions, so everything that is not a number or a
        // fixed word is escaped, inside the attributes too.
        html += "<tr><td data-key=\"" + EscapeHtml(name) + "\">" + EscapeHtml(name) + "</td><td>" + picture +
                "</td><td data-key=\"" + score + "\">" + score + " %</td><td data-key=\"" +
                (r.pass ? "pass" : "fail") + "\" class=\"" + (r.pass ? "pass" : "fail") + "\">" +
                (r.pass ? "pass" : "fail") + "</td><td>" + diff + "</td><td data-key=\"" +
                EscapeHtml(r.run.outcome) + "\">" + EscapeHtml(RunOutcomeText(r.run)) +
                "</td><td class=\"problems\">" + EscapeHtml(FirstProblems(r, 3)) + "</td></tr>\n";
    }
    html += "</tbody>\n</table>\n</body></html>\n";
    if (!WriteWhole(report.string(), html) || !WriteWhole(csvPath.string(), csv)) {
        std::fprintf(stderr, "sxgrade: cannot write %s\n", report.string().c_str());
        return kExitBad;
    }
    std::printf("graded: %zu\npassed: %d\nfailed: %zu\nreport: %s\nscores: %s\n", programs->size(), passed,
                programs->size() - size_t(passed), report.string().c_str(), csvPath.string().c_str());
    // Says that the class was graded, not that everyone passed; the counts above tell that.
    return kExitPass;
}

} // namespace

int main(int argc, char** argv) {
    SX_ToolArguments args;
    if (std::optional<int> status = ReadToolArguments(argc, argv, "sxgrade", kUsage, kOptions, args))
        return *status == 0 ? 0 : kExitBad;
    Options options;
    std::string error;
    if (!ParseArgs(args, &options, &error)) {
        // Called for its message only; the status it returns is not used, for the same reason.
        ToolUsageError("sxgrade", error);
        return kExitBad;
    }
    if (options.command == "target") return MakeTarget(options);
    if (options.command == "check") return Check(options);
    // ParseArgs lets only the three commands through, so what is left is class.
    return GradeClass(options);
}
