// The interpreter in the browser: the exports that web/core/sxcore-api.js wraps (its comment is
// the API). A run goes on the page's own thread. Every few milliseconds of work, and at every
// wait, it gives the page its turn (Asyncify unwinds the run to the event loop and rewinds it),
// so the page stays responsive, and Stop, Pause and Step from its buttons reach the run at the
// next statement, as the run thread's requests reach it on the desktop: no worker, no shared
// memory, no special headers.

#include "builtins/commands.h"
#include "core/budget.h"
#include "docs/docfile.h"
#include "docs/fileio.h"
#include "docs/mediastores.h"
#include "docs/programfile.h"
#include "engine/canvas.h"
#include "engine/evaluation.h"
#include "engine/inkrecord.h"
#include "engine/inspect.h"
#include "engine/report.h"
#include "engine/run.h"
#include "engine/runstate.h"
#include "engine/scriptedhost.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "platform/event.h"
#include "platform/sharedimage.h"

#include <emscripten.h>
#include <emscripten/stack.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Gives the page its turn for [ms] milliseconds, 0 for what is queued now (platform/browser/turns.js).
extern "C" void sx_js_turn(int32_t ms);

// Shows the RUN window's image (ARGB words, [width] x [height]) on the page's canvas.
// clang-format off
EM_JS(void, sx_js_show, (const uint32_t* words, int width, int height), {
  // A page with a canvas of its own (the IDE) takes the words itself.
  if (Module.sxShow) return Module.sxShow(HEAPU32.subarray(words >> 2, (words >> 2) + width * height), width, height);
  const canvas = document.getElementById('canvas');
  if (!canvas) return;
  const context = canvas.getContext('2d');
  const image = context.createImageData(width, height);
  const data = image.data;
  for (let i = 0; i < width * height; ++i) {
    const w = HEAPU32[(words >> 2) + i];
    data[i * 4] = (w >> 16) & 255;
    data[i * 4 + 1] = (w >> 8) & 255;
    data[i * 4 + 2] = w & 255;
    data[i * 4 + 3] = 255;
  }
  context.putImageData(image, 0, 0);
});
// Plays [wave] (a WAV file's bytes) with Web Audio, once or over and over, in place of what
// played before; sx_js_stop_sound ends it, sx_js_sound_audible tells whether it is heard.
EM_JS(void, sx_js_play_sound, (const uint8_t* wave, int length, int forever), {
  const audio = Module.sxAudio || (Module.sxAudio = new AudioContext());
  if (Module.sxSound) Module.sxSound.stop();
  const source = audio.createBufferSource();
  Module.sxSound = {stop: () => { source.onended = null; try { source.stop(); } catch (e) {} Module.sxSound = null; }};
  const bytes = HEAPU8.slice(wave, wave + length);
  audio.decodeAudioData(bytes.buffer).then((buffer) => {
    if (!Module.sxSound) return;
    source.buffer = buffer;
    source.loop = !!forever;
    source.connect(audio.destination);
    source.onended = () => { Module.sxSound = null; };
    source.start();
  }, () => { Module.sxSound = null; });
});

// Asks for Stop after [ms] milliseconds of the page's time, as sxrun's --timeout does, unless
// sx_js_cancel_stop comes first.
EM_JS(void, sx_js_stop_after, (double ms), {
  Module.sxStopTimer = setTimeout(() => { Module.sxStopTimer = 0; Module._sx_stop(); }, ms);
});

EM_JS(void, sx_js_cancel_stop, (), {
  if (Module.sxStopTimer) clearTimeout(Module.sxStopTimer);
  Module.sxStopTimer = 0;
});

EM_JS(void, sx_js_stop_sound, (), {
  if (Module.sxSound) Module.sxSound.stop();
});

// The last character typed on the page since it was taken (0 for none): get_char() reads it.
EM_JS(int, sx_js_take_key, (), {
  if (!Module.sxKeys) {
    Module.sxKeys = [];
    document.addEventListener('keydown', (event) => {
      let key = 0;
      if (event.key.length === 1 && !event.ctrlKey && !event.metaKey) key = event.key.charCodeAt(0) & 255;
      else if (event.key === 'Enter') key = 13;
      if (!key) return;
      // During a run the key is stored where get_char() looks while it waits, as the RUN
      // window stores it on the desktop.
      if (Module.sxKeyTarget) HEAP32[Module.sxKeyTarget >> 2] = key;
      else Module.sxKey = key;
    });
  }
  const key = Module.sxKey || 0;
  Module.sxKey = 0;
  return key;
});

// The statement a slowed or paused run is at, as bytes [from, to) of the program's text.
EM_JS(void, sx_js_statement, (int from, int to), {
  if (Module.sxOnStatement) Module.sxOnStatement(from, to);
});

// The run has paused (before a statement, after a step): the page looks inside.
EM_JS(void, sx_js_paused, (), {
  if (Module.sxOnPaused) Module.sxOnPaused();
});

// The pointer over the RUN canvas in the drawing's pixels, and the buttons held down (1 left,
// 2 right), as the page last saw them; -1 for a pointer the page has not seen.
EM_JS(int, sx_js_pointer, (int which), {
  const p = Module.sxPointer;
  if (!p) return which === 2 ? 0 : -1;
  return which === 0 ? p.x : which === 1 ? p.y : p.buttons;
});

// Where the keys typed during a run go (the run's last key), or nowhere (0).
EM_JS(void, sx_js_key_target, (int* target), {
  Module.sxKeyTarget = target;
});

// A page that may not play yet (no click so far, where the browser asks for one) hears nothing.
EM_JS(int, sx_js_sound_audible, (), {
  return Module.sxSound && Module.sxAudio.state === 'running' ? 1 : 0;
});
// form() and getFileName() ask the page (its askForm and askFileName hooks, which answer a
// Promise); the run waits, taking turns, until sx_js_dialog_answer has the answer. [kind]: 0
// form, 1 open, 2 save; [text]: the title, then the labels or the kept files, a line each.
EM_JS(void, sx_js_ask, (int kind, const char* text, int length), {
  const parts = String.fromCharCode.apply(null, HEAPU8.subarray(text, text + length)).split('\n');
  const title = parts.shift();
  const dialog = Module.sxDialog = {answer: undefined};
  const hook = kind === 0 ? Module.sxAskForm : Module.sxAskFileName;
  if (!hook) { dialog.answer = null; return; }
  const asked = kind === 0 ? hook(title, parts) : hook(title, kind === 1 ? 'open' : 'save', parts);
  Promise.resolve(asked).then((answer) => {
    if (dialog.answer !== undefined) return;
    dialog.answer = answer == null ? null : Array.isArray(answer) ? answer.join('\n') : String(answer);
  }, () => { dialog.answer = null; });
});
// -1 while the page has not answered, -2 for Cancel, else the answer's length in bytes.
EM_JS(int, sx_js_dialog_answer, (), {
  const answer = Module.sxDialog ? Module.sxDialog.answer : null;
  return answer === undefined ? -1 : answer === null ? -2 : answer.length;
});
EM_JS(void, sx_js_dialog_take, (char* out), {
  const answer = Module.sxDialog.answer;
  for (let i = 0; i < answer.length; ++i) HEAPU8[out + i] = answer.charCodeAt(i) & 255;
  Module.sxDialog = null;
});
// Stop closes the dialog the run waits on as Cancel.
EM_JS(void, sx_js_close_dialog, (), {
  if (!Module.sxDialog || Module.sxDialog.answer !== undefined) return;
  Module.sxDialog.answer = null;
  if (Module.sxCloseDialogs) Module.sxCloseDialogs();
});
// clang-format on

namespace {

// How long a run works before the page gets its turn: well inside one frame, so that typing
// and the buttons answer at once, and the cost of a turn (a few microseconds) is small.
constexpr double kWorkMs = 8;
// A paused run looks for Continue this often.
constexpr int32_t kPausedTurnMs = 10;
// What the run's calls keep free below the deepest one. The browser's own stack for
// WebAssembly's calls (about 1 MB in Chromium, which no page can change) is what a deep
// recursion uses up first; of the 1 MB stack that variables live on, a recursion gets about
// two thirds of what the browser's stack allows, so the language's "out of stack space" comes
// first.
constexpr uintptr_t kStackReserve = uintptr_t(384) << 10;
// The RUN window's client area, as sxrun's default.
constexpr SX_Size kClient{640, 480};

enum class RunControl : int32_t { Idle = 0, Running = 1, Paused = 2 };

// The program's name (this0(), and what the report compares a source with) unless the run
// gives one.
const std::string kSourceName = "program.SX";

// The name of the program run last: its statements, not a library's, are the editor's.
std::string g_programName = kSourceName;

// The run going on, if any.
SX_RunState* g_run = nullptr;

// The page's RUN window: the run draws on its image, which the page shows.
SX_SharedImage& Window() {
    static SX_SharedImage window(kClient);
    return window;
}

void ShowWindow() {
    SX_Image& pixels = Window().pixels();
    sx_js_show(pixels.bits(), pixels.width(), pixels.height());
}

// The page as the run's host: its turns, its pause, its dialogs, and the run's scripted answers
// (a run with scripted dialogs, as sxrun's, gets no dialog of the page).
class WebHost final : public SX_ScriptedHost {
public:
    using SX_ScriptedHost::SX_ScriptedHost;
    void TakeTurn(int32_t statements) override {
        statementsRun += statements;
        if (!evaluating && emscripten_get_now() - m_turnEnded >= kWorkMs) GiveTurn(0);
    }
    // The statement paused at is shown, as the desktop selects it: a step's pause comes
    // without a ShowSource.
    void OnPaused(SX_Event&) override {
        paused = true;
        if (g_run)
            if (const SX_Statement* at = g_run->pausedAt.load()) ShowStatement(SourceRangeOf(*at));
        ShowWindow();
        sx_js_paused();
    }
    void AwaitResume(SX_Event& resume) override {
        while (!resume.IsSet())
            GiveTurn(kPausedTurnMs);
    }
    void OnResumed() override { paused = false; }
    // A run on virtual time is heard nowhere, as sxrun's.
    void PlaySound(std::span<const uint8_t> wave, SoundRepeat repeat) override {
        if (!script().virtualTime)
            sx_js_play_sound(wave.data(), int(wave.size()), repeat == SoundRepeat::Forever ? 1 : 0);
    }
    void StopSound() override { sx_js_stop_sound(); }
    // get_char() finds the next scripted key, else the last key typed on the page.
    void BeforeKeyRead(SX_InputState& input) override {
        SX_ScriptedHost::BeforeKeyRead(input);
        if (input.lastKey == 0)
            if (const int key = sx_js_take_key()) input.lastKey = key;
    }
    bool SoundAudible() override { return !script().virtualTime && sx_js_sound_audible() != 0; }
    void ShowRunningStatement(const SX_SourceRange& where) override { ShowStatement(where); }
    void ShowSource(const SX_SourceRange& where) override { ShowStatement(where); }
    std::optional<SX_ClientPoint> PointerPosition() override {
        if (input) input->mouseButtons = sx_js_pointer(2);
        const int x = sx_js_pointer(0);
        if (x < 0) return std::nullopt;
        return SX_ClientPoint{x, sx_js_pointer(1)};
    }

    std::optional<std::vector<std::string>>
    AskForm(const std::string& header, const std::vector<std::string>& labels, SX_FormPlace& place) override {
        if (script().DialogsScripted()) return SX_ScriptedHost::AskForm(header, labels, place);
        std::optional<std::string> answer = Ask(0, header, labels);
        if (!answer) return std::nullopt;
        std::vector<std::string> texts = SplitLines(*answer);
        texts.resize(labels.size());
        return texts;
    }
    // The files a program chooses among are those the browser keeps, in the folder it runs in.
    std::optional<std::string> AskFileName(const std::string& title, FileDialogKind kind,
                                           const std::string& initialFolder) override {
        if (script().DialogsScripted()) return SX_ScriptedHost::AskFileName(title, kind, initialFolder);
        std::vector<std::string> files;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(kFilesFolder, error))
            if (entry.is_regular_file(error)) files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        std::optional<std::string> name = Ask(kind == FileDialogKind::Open ? 1 : 2, title, files);
        if (!name || name->empty()) return std::nullopt;
        return name->front() == '/' ? *name : std::string(kFilesFolder) + "/" + *name;
    }
    void CloseDialogs() override { sx_js_close_dialog(); }

    int64_t statementsRun = 0;
    SX_InputState* input = nullptr;
    bool paused = false;
    // An Evaluate of the page while the run is paused: it runs to its end within the page's turn.
    bool evaluating = false;

private:
    static constexpr const char* kFilesFolder = "/files";

    // Asks the page, one line a part (a line end in a part would split it), and waits.
    std::optional<std::string> Ask(int kind, const std::string& title,
                                   const std::vector<std::string>& parts) {
        std::string text = title;
        for (const std::string& part : parts)
            text += "\n" + part;
        // An evaluation runs inside the page's turn, which it cannot give away.
        if (evaluating) return std::nullopt;
        sx_js_ask(kind, text.data(), int(text.size()));
        int length;
        while ((length = sx_js_dialog_answer()) == -1)
            GiveTurn(kPausedTurnMs);
        if (length < 0) return std::nullopt;
        std::string answer(size_t(length), '\0');
        sx_js_dialog_take(answer.data());
        return answer;
    }
    static std::vector<std::string> SplitLines(const std::string& text) {
        std::vector<std::string> lines;
        size_t from = 0;
        for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
            lines.push_back(text.substr(from, at - from));
        lines.push_back(text.substr(from));
        return lines;
    }

    // Only the page's own program is in its editor, not a library it loads.
    static void ShowStatement(const SX_SourceRange& where) {
        if (where.sourceName == g_programName) sx_js_statement(where.from, where.to);
    }
    void GiveTurn(int32_t ms) {
        if (Window().TakeDirty()) ShowWindow();
        sx_js_turn(ms);
        m_turnEnded = emscripten_get_now();
    }

    double m_turnEnded = emscripten_get_now();
};

// A program compiled in an environment of its own, as each sxrun starts with one. Programs
// and libraries are documents: their pictures and sounds go into the stores.
struct Compiled {
    SX_Environment env{TheCmdTable()};
    SX_MediaStores media{env};
    SX_DocReporter reporter;
    std::unique_ptr<SX_Program> program;
    std::string programText;

    SX_DocContentsSink Sink() {
        return [this](SX_DocContents& doc) { media.Take(doc); };
    }
};

// What the last run drew, primitive by primitive, for "which statement drew this"; the program's
// text is kept for the statements' texts.
std::string g_inkProgram;
// A quarter of the desktop's ceiling: the page's memory is the tab's.
constexpr size_t kInkCeiling = SX_InkRecord::kCeiling / 4;
SX_InkRecord& Ink() {
    static SX_InkRecord record(
        [](const std::string& name) -> std::optional<std::string> {
            if (name == g_programName) return g_inkProgram;
            return std::nullopt;
        },
        kInkCeiling);
    return record;
}
// The bytes of the program's text where the statement of the last report's error is; -1 when
// it has none (or it is in a library).
int32_t g_errorFrom = -1;
int32_t g_errorTo = -1;

void SetErrorStatement(const SX_Statement* s, const std::string& programName) {
    g_errorFrom = g_errorTo = -1;
    if (!s) return;
    const SX_SourceRange where = SourceRangeOf(*s);
    if (where.sourceName != programName) return;
    g_errorFrom = where.from;
    g_errorTo = where.to;
}
WebHost* g_host = nullptr;
std::string g_report;
RunPace g_pace = RunPace::Full;

// Compiles [text] as the page's program; on a compile error, its report is in g_report.
std::unique_ptr<Compiled> Compile(const char* text, int32_t length, const std::string& name) {
    auto compiled = std::make_unique<Compiled>();
    Compiled& c = *compiled;
    c.media.SetMemoryLimit(SX_Preferences{}.MemoryLimitBytes());
    c.env.readProgramFile = [&c](const std::filesystem::path& path, SX_ProgramText* read) {
        return ReadProgramDocument(path, read, c.reporter, c.Sink(), c.media.LoadOptions());
    };
    SX_ProgramText read;
    ReadProgramBytes(std::string_view(text, size_t(length)), &read, c.reporter, c.Sink(),
                     c.media.LoadOptions());
    c.programText = read.text;
    compiled->program = MakeProgram(c.env, name, read, true);
    SX_Program& program = *compiled->program;
    g_report =
        program.status == ProgramStatus::CompileError ? CompileErrorReport(program, name) : std::string();
    SetErrorStatement(program.status == ProgramStatus::CompileError ? program.ErrorStatement() : nullptr,
                      name);
    return compiled;
}

// Reads the run's options from [bytes]: pairs of a name and a value, each ended by a 0 byte.
// "path" names the program; the others are SX_AddScriptAnswer's.
void ReadRunOptions(std::string_view bytes, SX_RunScript& script, std::string& name) {
    while (!bytes.empty()) {
        const size_t end = bytes.find('\0'), valueEnd = bytes.find('\0', end + 1);
        if (end == std::string_view::npos || valueEnd == std::string_view::npos) return;
        const std::string_view option = bytes.substr(0, end);
        std::string value(bytes.substr(end + 1, valueEnd - end - 1));
        if (option == "path")
            name = std::move(value);
        else
            SX_AddScriptAnswer(script, option, std::move(value));
        bytes.remove_prefix(valueEnd + 1);
    }
}

} // namespace

extern "C" {

// The report of a compile error of [text] (outcome, message, line, hint), or empty text.
EMSCRIPTEN_KEEPALIVE const char* sx_compile(const char* text, int32_t length) {
    Compile(text, length, kSourceName);
    return g_report.c_str();
}

// Compiles and runs [text]; answers the report (sxrun's, with the variables when [vars]) once
// the run is over. With [virtualTime] timed waits take no time, as sxrun --virtual-time; after
// [timeoutSeconds] (0: never) the run is stopped, as with --timeout; [options] (ReadRunOptions)
// name the program and script what it asks of the user. The page gets its turns meanwhile.
EMSCRIPTEN_KEEPALIVE const char* sx_run(const char* text, int32_t length, int32_t vars, int32_t virtualTime,
                                        const char* options, int32_t optionsLength, double timeoutSeconds) {
    if (g_run) return "";
    SX_RunScript script;
    script.virtualTime = virtualTime != 0;
    script.timeoutSeconds = timeoutSeconds;
    std::string name = kSourceName;
    ReadRunOptions(std::string_view(options, size_t(optionsLength)), script, name);
    const auto compiled = Compile(text, length, name);
    g_programName = name;
    if (compiled->program->status == ProgramStatus::CompileError) return g_report.c_str();
    // As sxrun: the program's folder, where it is one of the page's, is the current one for
    // the run.
    std::error_code ec;
    const std::filesystem::path before = std::filesystem::current_path(ec);
    const std::filesystem::path folder = std::filesystem::path(name).parent_path();
    if (!folder.empty() && std::filesystem::is_directory(folder, ec))
        std::filesystem::current_path(folder, ec);
    Window().pixels().Fill(SX_Image::WordOf(kRgbWhite));
    ShowWindow();
    WebHost host(script);
    SX_RealClock realClock;
    SX_VirtualClock virtualClock;
    SX_Preferences prefs;
    SX_RunState run(compiled->env, host, virtualTime ? static_cast<SX_Clock&>(virtualClock) : realClock,
                    prefs);
    SX_InputState input;
    run.input = &input;
    host.input = &input;
    sx_js_take_key(); // a key typed before the run is not the run's
    static_assert(sizeof(input.lastKey) == sizeof(int) && std::atomic<int>::is_always_lock_free);
    sx_js_key_target(reinterpret_cast<int*>(&input.lastKey));
    g_inkProgram = compiled->programText;
    Ink().Clear(kClient);
    run.ink = &Ink();
    SX_CanvasSet set;
    SX_CanvasBinding binding;
    binding.canvasRect = {0, 0, kClient.width, kClient.height};
    binding.window = &Window();
    run.graphics = std::make_unique<SX_Graphics>(run, set, binding);
    run.stackLimit = emscripten_stack_get_end() + kStackReserve;
    run.SetPace(g_pace);
    run.Watch(SX_Interp::kWatchTurns, true);
    g_run = &run;
    g_host = &host;
    std::unique_ptr<SX_Program> startupCall;
    if (script.timeoutSeconds > 0) sx_js_stop_after(script.timeoutSeconds * 1000);
    RunProgramStatements(run, *compiled->program, startupCall);
    sx_js_cancel_stop();
    std::filesystem::current_path(before, ec);
    sx_js_key_target(nullptr);
    ShowWindow();
    sx_js_stop_sound();
    int status = 0;
    g_report =
        RunReport(CollectRunResult(run), name, vars ? ReportVariables::Yes : ReportVariables::No, &status);
    SetErrorStatement(run.Raised() ? run.errorStatement : nullptr, name);
    run.graphics.reset();
    g_run = nullptr;
    g_host = nullptr;
    return g_report.c_str();
}

// Shows what the run drew since the window was last shown; the page calls it at each of its
// frames, so that what a statement draws over time (a picture pen's motion) is seen as it goes.
EMSCRIPTEN_KEEPALIVE void sx_show_changes() {
    if (g_run && Window().TakeDirty()) ShowWindow();
}

// The length of the report sx_compile or sx_run answered last (a value may hold a 0 byte).
EMSCRIPTEN_KEEPALIVE int32_t sx_report_length() {
    return int32_t(g_report.size());
}

// The requests of the page's buttons, as the run thread posts them on the desktop.
EMSCRIPTEN_KEEPALIVE void sx_stop() {
    if (!g_run) return;
    (void)g_run->requests.PostOverStep({UiRequestKind::Stop, nullptr});
    g_host->CloseDialogs();
    if (std::shared_ptr<SX_Event> event = g_run->pauseEvent.Forget()) event->Set();
}

EMSCRIPTEN_KEEPALIVE void sx_pause() {
    if (!g_run || g_host->paused) return;
    std::shared_ptr<SX_Event> event = g_run->pauseEvent.CreateIfNone();
    if (event && !g_run->requests.Post({UiRequestKind::Pause, event})) g_run->pauseEvent.ForgetIf(event);
}

EMSCRIPTEN_KEEPALIVE void sx_continue() {
    if (!g_run) return;
    if (std::shared_ptr<SX_Event> event = g_run->pauseEvent.Forget()) event->Set();
}

// Runs one statement of a paused run.
EMSCRIPTEN_KEEPALIVE void sx_step() {
    if (!g_run || !g_host->paused || !g_run->pauseEvent.Current()) return;
    auto next = std::make_shared<SX_Event>();
    if (!g_run->requests.Post({UiRequestKind::Pause, next, true, {}, SX_StepKind::Into})) return;
    if (std::shared_ptr<SX_Event> current = g_run->pauseEvent.Replace(next)) current->Set();
}

// The speed control: 0 full, 1 fast, 2 slow, 3 step by step, as the RUN window's.
EMSCRIPTEN_KEEPALIVE void sx_set_pace(int32_t pace) {
    g_pace = pace >= 0 && pace <= 3 ? RunPace(pace) : RunPace::Full;
    if (g_run) g_run->SetPace(g_pace);
}

// The statements the run has begun so far (0 when none runs).
EMSCRIPTEN_KEEPALIVE double sx_statements() {
    return g_host ? double(g_host->statementsRun + g_run->StatementsSinceTurn()) : 0;
}

// 0 idle, 1 running, 2 paused.
EMSCRIPTEN_KEEPALIVE int32_t sx_state() {
    if (!g_run) return int32_t(RunControl::Idle);
    return int32_t(g_host->paused ? RunControl::Paused : RunControl::Running);
}

// Where the statement of the last report's error is in the program's text: [from, to) as
// sx_error_at(0) and sx_error_at(1), -1 for none.
EMSCRIPTEN_KEEPALIVE int32_t sx_error_at(int32_t which) {
    return which == 0 ? g_errorFrom : g_errorTo;
}

} // extern "C"

// ---- documents: a .SX file read into its text and the rest (pictures, sounds, windows, the
// attached data), kept here under a number until the page writes it back.

namespace {

std::map<int32_t, SX_DocContents> g_documents;
int32_t g_nextDocument = 1;
std::string g_docMessages;
std::string g_written;

class StringSink final : public SX_ByteSink {
public:
    explicit StringSink(std::string& out) : m_out(out) {}
    bool Write(std::string_view bytes) override {
        m_out.append(bytes);
        return true;
    }

private:
    std::string& m_out;
};

SX_DocContents* Document(int32_t id) {
    const auto found = g_documents.find(id);
    return found == g_documents.end() ? nullptr : &found->second;
}

} // namespace

extern "C" {

// Reads the bytes of a .SX file; answers its number, 0 when it cannot be read. What loading
// tells the user is in sx_doc_messages, one message a line.
EMSCRIPTEN_KEEPALIVE int32_t sx_doc_read(const char* bytes, int32_t length) {
    g_docMessages.clear();
    SX_DocReporter reporter;
    const auto note = [](const std::string& text) { g_docMessages += text + "\n"; };
    reporter.message = [note](WindowsMsg, const std::string& text) { note(text); };
    reporter.notice = note;
    SX_LoadResult loaded = LoadDocument(std::string_view(bytes, size_t(length)), reporter);
    if (loaded.status == SX_LoadStatus::Unreadable) {
        note(loaded.error);
        return 0;
    }
    const int32_t id = g_nextDocument++;
    g_documents[id] = std::move(loaded.doc);
    return id;
}

EMSCRIPTEN_KEEPALIVE const char* sx_doc_messages() {
    return g_docMessages.c_str();
}

// The program text of document [id] and its length.
EMSCRIPTEN_KEEPALIVE const char* sx_doc_text(int32_t id) {
    const SX_DocContents* doc = Document(id);
    return doc ? doc->text.data() : "";
}

EMSCRIPTEN_KEEPALIVE int32_t sx_doc_text_length(int32_t id) {
    const SX_DocContents* doc = Document(id);
    return doc ? int32_t(doc->text.size()) : 0;
}

// Whether document [id] carries pictures or sounds.
EMSCRIPTEN_KEEPALIVE int32_t sx_doc_has_media(int32_t id) {
    const SX_DocContents* doc = Document(id);
    return doc && (!doc->pictures.empty() || !doc->sounds.empty()) ? 1 : 0;
}

// Writes document [id] (0 for one with nothing but its text) with [text] as its program, as
// the desktop saves it; the file's bytes, sx_doc_written_length of them, or null on a failure
// (its text in sx_doc_messages).
EMSCRIPTEN_KEEPALIVE const char* sx_doc_write(int32_t id, const char* text, int32_t length) {
    g_docMessages.clear();
    SX_DocContents plain;
    SX_DocContents& doc = id && Document(id) ? *Document(id) : plain;
    doc.text.assign(text, size_t(length));
    doc.savedChecksum = 0;
    g_written.clear();
    StringSink sink(g_written);
    const SX_SaveResult saved = WriteDocument(doc, sink);
    if (saved.status == SX_SaveStatus::Saved) return g_written.data();
    g_docMessages = saved.detail;
    return nullptr;
}

EMSCRIPTEN_KEEPALIVE int32_t sx_doc_written_length() {
    return int32_t(g_written.size());
}

} // extern "C"

// ---- seeing inside a paused run: the Inspector's rows and the Evaluate box, as JSON whose
// strings hold the program's bytes (one character a byte).

namespace {

std::string g_inspection;

void JsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else
            out += c;
    }
    out += '"';
}

void JsonRows(std::string& out, const std::vector<SX_InspectRow>& rows) {
    out += '[';
    for (const SX_InspectRow& row : rows) {
        if (&row != rows.data()) out += ',';
        out += "{\"name\":";
        JsonString(out, row.name);
        out += ",\"value\":";
        JsonString(out, row.value);
        out += ",\"standsFor\":";
        JsonString(out, row.standsFor);
        out += ",\"size\":" + std::to_string(row.size) + ",\"children\":";
        JsonRows(out, row.children);
        out += '}';
    }
    out += ']';
}

} // namespace

extern "C" {

// What the paused run holds: {scopes: [{title, rows: [{name, value, standsFor, size,
// children}]}], calls: [{function, line}]}, the globals first and the calls innermost first;
// null when no run is paused.
EMSCRIPTEN_KEEPALIVE const char* sx_inspect() {
    if (!g_run || !g_host->paused) return nullptr;
    const SX_Inspection inspection = Inspect(*g_run);
    std::string& out = g_inspection;
    out = "{\"scopes\":[";
    for (const SX_InspectScope& scope : inspection.scopes) {
        if (&scope != inspection.scopes.data()) out += ',';
        out += "{\"title\":";
        JsonString(out, scope.title);
        out += ",\"rows\":";
        JsonRows(out, scope.rows);
        out += '}';
    }
    out += "],\"calls\":[";
    for (const SX_InspectCall& call : inspection.calls) {
        if (&call != inspection.calls.data()) out += ',';
        out += "{\"function\":";
        JsonString(out, call.function);
        out += ",\"line\":" + std::to_string(call.caller.sourceName == g_programName ? call.caller.line : 0) +
               '}';
    }
    out += "]}";
    return out.c_str();
}

// Evaluates the expression [text] in the paused run, as the Expression Evaluator does:
// {parsed, interpretation, text, error}; null when no run is paused.
EMSCRIPTEN_KEEPALIVE const char* sx_evaluate(const char* text, int32_t length) {
    if (!g_run || !g_host->paused || g_host->evaluating) return nullptr;
    g_host->evaluating = true;
    const SX_EvalDisplay shown = EvaluateForDisplay(*g_run, std::string(text, size_t(length)));
    g_host->evaluating = false;
    std::string& out = g_inspection;
    out = std::string("{\"parsed\":") + (shown.parsed ? "true" : "false") +
          ",\"error\":" + (shown.error ? "true" : "false") + ",\"interpretation\":";
    JsonString(out, shown.interpretation);
    out += ",\"text\":";
    JsonString(out, shown.text);
    out += '}';
    return out.c_str();
}

} // extern "C"

extern "C" {

// Which statement drew pixel ([x], [y]) of the last run's drawing: {found, from, to, text}, the
// statement's bytes in the program's text (-1 when in a library) and what the desktop's status
// bar says of it (the statement, its loop passes and the calls that reached it); null while a
// run goes on.
EMSCRIPTEN_KEEPALIVE const char* sx_ink_at(int32_t x, int32_t y) {
    if (g_run) return nullptr;
    const SX_InkRecord& ink = Ink();
    const std::optional<size_t> hit = ink.HitTest({x, y});
    int from = -1;
    int to = -1;
    std::string text;
    if (!hit)
        text = ink.CoarseAt({x, y}) ? "One of the first " + std::to_string(ink.coarse()) +
                                          " steps drew this; they are no longer kept"
                                    : "Nothing was drawn there";
    else {
        text = ink.Describe(*hit);
        const std::vector<std::uint32_t> chain = ink.Chain(*hit);
        // The record marks "no statement" as it marks "no context".
        const std::uint32_t statement =
            chain.empty() ? SX_InkRecord::kNoContext : ink.context(chain.front()).statement;
        if (statement != SX_InkRecord::kNoContext) {
            const SX_InkStatement& s = ink.statement(statement);
            if (s.sourceName == g_programName) {
                from = s.from;
                to = s.to;
            }
        }
    }
    std::string& out = g_inspection;
    out = std::string("{\"found\":") + (hit ? "true" : "false") + ",\"from\":" + std::to_string(from) +
          ",\"to\":" + std::to_string(to) + ",\"text\":";
    JsonString(out, text);
    out += '}';
    return out.c_str();
}

} // extern "C"
