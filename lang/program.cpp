// The program driver: programs and their statement lists, the function and library tables,
// libraries, RunFrom, DisplayErr and exec().

#include "lang/program.h"

#include "core/budget.h"
#include "core/messages.h"
#include "engine/exec.h"
#include "engine/runstate.h"
#include "lang/eval.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// About what a byte of exec()'s text becomes once compiled: short statements take 50 to 80
// bytes of statements and trees for each byte of text.
constexpr size_t kCompiledBytesPerTextByte = 64;

} // namespace

SX_Program::SX_Program(std::optional<std::string> name) : sourceName(std::move(name)) {}

// Takes ownership of a statement, which must not be null. The index is read before the push, so
// the first statement gets 0. The cached jump targets are positions in a list, so they are cleared
// here and worked out again for the new place.
void SX_Program::Add(std::unique_ptr<SX_Statement> statement) {
    statement->owner = this;
    statement->index = Count();
    statement->bodyEnd = statement->chainEnd = -1;
    statement->chainKnown = false;
    statements.push_back(std::move(statement));
}

// An index of -1, or one past the end of the list, gives null, so callers must test the result.
SX_Statement* SX_Program::ErrorStatement() {
    if (errorIndex < 0 || errorIndex >= Count()) return nullptr;
    return statements[size_t(errorIndex)].get();
}

// Slots whose statement was moved out are null. The survivors go through Add again, which
// renumbers them and drops their cached jumps: A, null, B becomes A at 0 and B at 1. Until this
// has run, At() on an emptied slot would dereference null.
void SX_Program::Compact() {
    std::vector<std::unique_ptr<SX_Statement>> kept;
    kept.reserve(statements.size());
    for (auto& s : statements)
        if (s) kept.push_back(std::move(s));
    statements.clear();
    for (auto& s : kept)
        Add(std::move(s));
}

namespace {

// Binary mode keeps the line ends as they are in the file. [text] is written only on success.
bool ReadPlainFile(const fs::path& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file sets the fail bit of the buffer, not of the input stream, so it counts as read
    // and gives an empty text.
    if (in.bad()) return false;
    *text = std::move(buffer).str();
    return true;
}

} // namespace

SX_Environment::SX_Environment() : readProgramFile(ReadPlainFile) {}

SX_Program* SX_Environment::FindFunction(std::string_view name) {
    SX_Var* v = functions.Find(name);
    // The cast is unchecked: it relies on the function table holding nothing but SX_Program
    // payloads.
    return v ? static_cast<SX_Program*>(v->internal()) : nullptr;
}

// The result is never null. A compile error shows only in its status, which callers must check
// before running it.
std::unique_ptr<SX_Program> MakeProgram(SX_Environment& env, std::optional<std::string> sourceName,
                                        std::string_view text, bool definitions) {
    auto program = std::make_unique<SX_Program>(std::move(sourceName));
    CompileText(env, *program, text, definitions);
    return program;
}

fs::path SourceFolder(const std::optional<std::string>& sourceName) {
    if (!sourceName || sourceName->empty() || (*sourceName)[0] == '>') return {};
    size_t slash = sourceName->find_last_of("/\\");
    if (slash == std::string::npos) return {};
    // "lib/a.SX" gives "lib"; "/a.SX" has its slash at 0 and keeps that one character, since an
    // empty result would mean the current directory.
    return fs::path(sourceName->substr(0, slash == 0 ? 1 : slash));
}

LibraryStatus LoadLibraryFile(SX_Environment& env, std::string_view name, const fs::path& folder) {
    std::string fileName(name);
    auto endsWithSx = [&] {
        // At least one character must precede the extension: "draw.sx" stays as it is, "draw"
        // becomes "draw.SX", and a bare ".SX" becomes ".SX.SX".
        if (fileName.size() < 4) return false;
        std::string_view tail = std::string_view(fileName).substr(fileName.size() - 3);
        return tail[0] == '.' && (tail[1] == 'S' || tail[1] == 's') && (tail[2] == 'X' || tail[2] == 'x');
    };
    if (!endsWithSx()) fileName += ".SX";
    fs::path path = folder.empty() ? fs::path(fileName) : folder / fileName;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return LibraryStatus::Missing;
    // The key is absolute and normalised, so "lib.SX" and "sub/../lib.SX" share one entry in the
    // table.
    fs::path full = fs::absolute(path, ec).lexically_normal();
    auto stamp = int64_t(fs::last_write_time(path, ec).time_since_epoch().count());
    std::string key = full.string();
    // The time is stored before the file is read, so a library that includes itself loads once.
    SX_Var* known = env.libraries.Find(key);
    if (known && known->libraryTime() == stamp) return LibraryStatus::Loaded;
    env.libraries.PutOwned(key, SX_Var::MakeLibraryTime(stamp));
    std::string text;
    if (!env.readProgramFile(full, &text)) return LibraryStatus::Unreadable;
    auto library = MakeProgram(env, key, text, true);
    if (library->status == ProgramStatus::CompileError) return LibraryStatus::HasErrors;
    // Compiling with definitions moves the functions into the environment's table, so they outlive
    // this local program. Statements still left in it are something other than definitions.
    if (library->Count() > 0) return LibraryStatus::NotOnlyFunctions;
    return LibraryStatus::Loaded;
}

void DisplayErr(SX_RunState& run, SX_Program& program) {
    if (program.status == ProgramStatus::CompileError) {
        SX_Statement* s = program.ErrorStatement();
        run.host.ShowCompileError(s ? s->errorText : std::string(), s ? SourceRangeOf(*s) : SX_SourceRange{});
        return;
    }
    if (run.errorKind == RunErrorKind::Stopped) return;
    // A halt without a message ends the run silently, as a stop does.
    if (run.errorKind == RunErrorKind::Halt && run.haltMessage.empty()) return;
    const SX_Statement* s = run.errorStatement;
    const std::string& text = run.errorKind == RunErrorKind::Halt ? run.haltMessage : run.errorMessage;
    run.host.ShowRunError(run.errorKind, text, s ? SourceRangeOf(*s) : SX_SourceRange{});
}

// Each pass runs one statement, which yields the index of the next; a negative index or one past
// the end finishes the list. If an error is already raised on entry, nothing runs and the
// program's status stays untouched.
RunEnd RunFrom(SX_RunState& run, SX_Program& program, int index) {
    if (!run.Raised()) {
        program.status = ProgramStatus::Good;
        int i = index;
        while (i >= 0 && i < program.Count() && !run.Raised()) {
            int next = DoOneLine(run, program.At(i));
            if (next >= program.Count()) next = kStopList;
            if (run.Raised()) {
                // A nested run has already shown this error, so the outer levels only unwind.
                if (run.errorDisplayed) return RunEnd::Failed;
                if (program.sourceName) {
                    // A statement recorded deeper down is kept; the current one is only the
                    // fallback.
                    if (!run.errorStatement) run.errorStatement = &program.At(i);
                    SX_Statement& named = *run.errorStatement;
                    named.errorText = run.errorMessage;
                    program.status = ProgramStatus::RunErrorShown;
                    // An index has meaning only within its owner's list, and the failing statement
                    // may belong to another program.
                    if (named.owner == &program) program.errorIndex = named.index;
                    DisplayErr(run, program);
                    run.errorDisplayed = true;
                    return RunEnd::Failed;
                }
                // Code made by exec(): the error is shown at the statement that called exec().
                if (run.errorKind == RunErrorKind::RunTime && !run.execErrorRewrapped) {
                    run.errorMessage = RunText(RunErr::InExec, {run.errorMessage});
                    run.execErrorRewrapped = true;
                }
                // With the pointer cleared, the calling program's RunFrom fills in its own current
                // statement, the one that called exec().
                if (run.errorStatement && run.errorStatement->owner == &program) run.errorStatement = nullptr;
                return RunEnd::Failed;
            }
            if (run.returned) {
                // The flag is consumed here, so a Return ends this program and not its caller as
                // well.
                run.returned = false;
                return RunEnd::Returned;
            }
            i = next;
        }
    }
    return run.Raised() ? RunEnd::Failed : RunEnd::Finished;
}

std::string ExecText(SX_RunState& run, std::string_view text) {
    if (run.Raised()) return {};
    if (!StackAvailable(run)) return {};
    // Charged before compiling: the statements and trees of a text take several times its size.
    if (!ChargeGrowth(text.size() * kCompiledBytesPerTextByte)) return {};
    // Having no source name makes RunFrom leave the error to the caller instead of showing it.
    // Functions defined in the text stay in the environment after this program is gone.
    auto program = MakeProgram(run.env, std::nullopt, text, true);
    if (program->status == ProgramStatus::CompileError) {
        SX_Statement* s = program->ErrorStatement();
        if (s && !s->errorText.empty()) return s->errorText;
        return "error, but could not figure out what it was";
    }
    // Saved because running the text can leave the current statement pointing into a program that
    // is destroyed on return.
    const SX_Statement* caller = run.currentStatement;
    // A Return in the text ends the text only; its value is not kept.
    if (RunFrom(run, *program, 0) == RunEnd::Returned) run.returnedValue.reset();
    run.currentStatement = caller;
    // Nothing may keep pointing into the program that dies here.
    if (run.errorStatement && run.errorStatement->owner == program.get()) run.errorStatement = nullptr;
    if (const SX_Statement* at = run.pausedAt; at && at->owner == program.get()) run.pausedAt = nullptr;
    return {};
}
