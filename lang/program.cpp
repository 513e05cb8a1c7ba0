// The program driver: programs and their statement lists, the function and library tables,
// libraries, RunFrom, DisplayErr and exec().

#include "lang/program.h"

#include "core/messages.h"
#include "core/wholefile.h"
#include "lang/eval.h"
#include "lang/flow.h"
#include "lang/interp.h"

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

// ExecText passes no name, and EndWithError takes a missing name as the sign to hand an error to
// the caller instead of showing it.
SX_Program::SX_Program(std::optional<std::string> name) : sourceName(std::move(name)) {}

// Takes ownership and appends. The index is read before the push, so it equals the statement's
// position. The links hold positions and would be wrong after a move, so they and the handler are
// cleared; linking has to come after the last Add.
void SX_Program::Add(std::unique_ptr<SX_Statement> statement) {
    statement->owner = this;
    statement->index = Count();
    statement->bodyEnd = statement->chainEnd = statement->next = -1;
    statement->execute = nullptr;
    statements.push_back(std::move(statement));
}

SX_Statement* SX_Program::ErrorStatement() {
    if (errorIndex < 0 || errorIndex >= Count()) return nullptr;
    return statements[size_t(errorIndex)].get();
}

// Survivors move to a second list first, because Add appends to [statements] itself. With the
// middle one of three gone, the third gets index 1.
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

// The default reader for readProgramFile. On failure [read] is left untouched.
bool ReadPlainFile(const fs::path& path, SX_ProgramText* read) {
    std::string bytes;
    if (!ReadRegularFile(path.string(), kMaxProgramFileBytes, bytes).ok) return false;
    SX_OutsideText outside = TextFromOutside(bytes);
    read->text = std::move(outside.text);
    read->unmapped = std::move(outside.unmapped);
    return true;
}

} // namespace

SX_Environment::SX_Environment(const CmdTable& table) : commands(table), readProgramFile(ReadPlainFile) {}

// The cast is unchecked, so every value put into [functions] must hold an SX_Program.
SX_Program* SX_Environment::FindFunction(std::string_view name) {
    SX_Var* v = functions.Find(name);
    return v ? static_cast<SX_Program*>(v->internal()) : nullptr;
}

// The result is never null; a compile error shows only in its status, which callers have to check.
std::unique_ptr<SX_Program> MakeProgram(SX_Environment& env, std::optional<std::string> sourceName,
                                        std::string_view text, bool definitions,
                                        std::span<const SX_UnmappedCharacter> unmapped) {
    auto program = std::make_unique<SX_Program>(std::move(sourceName));
    CompileText(env, *program, text, definitions, unmapped);
    return program;
}

std::unique_ptr<SX_Program> MakeProgram(SX_Environment& env, std::optional<std::string> sourceName,
                                        const SX_ProgramText& read, bool definitions) {
    return MakeProgram(env, std::move(sourceName), read.text, definitions, read.unmapped);
}

std::string UnmappedCharacterText(char32_t character) {
    char code[16];
    // At least four hex digits, more when needed. Eight digits, "U+" and the terminator take 11 of
    // the 16 bytes.
    std::snprintf(code, sizeof code, "U+%04X", unsigned(character));
    return SX_Format("the character %s cannot be part of a program: programs hold only the characters of "
                     "the Western code page, so it reads as \"?\" here",
                     {std::string_view(code)});
}

fs::path SourceFolder(const std::optional<std::string>& sourceName) {
    if (!sourceName || sourceName->empty() || (*sourceName)[0] == '>') return {};
    size_t slash = sourceName->find_last_of("/\\");
    if (slash == std::string::npos) return {};
    // A slash at position 0 is kept, so "/a.sx" gives "/" and not an empty path, which would mean
    // no folder.
    return fs::path(sourceName->substr(0, slash == 0 ? 1 : slash));
}

// LoadLibraryFile recognizes a chain that went too deep by comparing with this text, so the
// Library statement's error must be exactly this.
std::string LibraryTooDeepText() {
    return SX_Format("Libraries load other libraries too deeply -- %d levels is the limit.",
                     {kLibraryDepthLimit});
}

LibraryStatus LoadLibraryFile(SX_Environment& env, std::string_view name, const fs::path& folder) {
    std::string fileName(name);
    auto endsWithSx = [&] {
        // At least one character must precede the extension: "lib.sx" stays as it is, while "lib"
        // and ".sx" both get ".SX" added.
        if (fileName.size() < 4) return false;
        std::string_view tail = std::string_view(fileName).substr(fileName.size() - 3);
        return tail[0] == '.' && (tail[1] == 'S' || tail[1] == 's') && (tail[2] == 'X' || tail[2] == 'x');
    };
    if (!endsWithSx()) fileName += ".SX";
    fs::path path = folder.empty() ? fs::path(fileName) : folder / fileName;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return LibraryStatus::Missing;
    // The normalized absolute path is the key, so "a/../lib.SX" and "lib.SX" count as one library.
    fs::path full = fs::absolute(path, ec).lexically_normal();
    auto stamp = int64_t(fs::last_write_time(path, ec).time_since_epoch().count());
    std::string key = full.string();
    // The time is stored before the file is read, so a library that includes itself loads once.
    SX_Var* known = env.libraries.Find(key);
    if (known && known->libraryTime() == stamp) return LibraryStatus::Loaded;
    // Checked after the lookup, so a library already loaded is accepted at any depth, and before
    // the time is stored, so a refused one is not recorded as loaded.
    if (env.libraryDepth >= kLibraryDepthLimit) return LibraryStatus::TooDeep;
    env.libraries.PutOwned(key, SX_Var::MakeLibraryTime(stamp));
    SX_ProgramText read;
    if (!env.readProgramFile(full, &read)) return LibraryStatus::Unreadable;
    ++env.libraryDepth;
    auto library = MakeProgram(env, key, read, true);
    --env.libraryDepth;
    if (library->status == ProgramStatus::CompileError) {
        // A chain that went too deep says so at every level, up to the program that began it.
        const SX_Statement* failed = library->ErrorStatement();
        return failed && failed->errorText == LibraryTooDeepText() ? LibraryStatus::TooDeep
                                                                   : LibraryStatus::HasErrors;
    }
    // Compiling with definitions moved the functions out and removed Library statements; whatever
    // remains is code that would run.
    if (library->Count() > 0) return LibraryStatus::NotOnlyFunctions;
    return LibraryStatus::Loaded;
}

// Compile errors come from the program, run-time errors from the run state. A stopped run and a
// Halt without a message show nothing.
void DisplayErr(SX_Interp& in, SX_Program& program) {
    if (program.status == ProgramStatus::CompileError) {
        SX_Statement* s = program.ErrorStatement();
        in.ShowCompileError(s ? s->errorText : std::string(), s ? SourceRangeOf(*s) : SX_SourceRange{});
        return;
    }
    if (in.errorKind == RunErrorKind::Stopped) return;
    if (in.errorKind == RunErrorKind::Halt && in.haltMessage.empty()) return;
    const SX_Statement* s = in.errorStatement;
    const std::string& text = in.errorKind == RunErrorKind::Halt ? in.haltMessage : in.errorMessage;
    in.ShowRunError(in.errorKind, text, s ? SourceRangeOf(*s) : SX_SourceRange{});
}

// Ends a failed run at one program level. A named program shows the error once, and levels further
// out then return at the first check. A nameless one, from exec(), shows nothing and leaves the
// error for its caller.
RunEnd EndWithError(SX_Interp& in, SX_Program& program, SX_Statement& at) {
    if (in.errorDisplayed) return RunEnd::Failed;
    if (program.sourceName) {
        if (!in.errorStatement) in.errorStatement = &at;
        SX_Statement& named = *in.errorStatement;
        named.errorText = in.errorMessage;
        program.status = ProgramStatus::RunErrorShown;
        // The failing statement may belong to another program, where its index would mean nothing
        // in this list.
        if (named.owner == &program) program.errorIndex = named.index;
        DisplayErr(in, program);
        in.errorDisplayed = true;
        return RunEnd::Failed;
    }
    // The flag keeps nested exec() calls from wrapping the message more than once.
    if (in.errorKind == RunErrorKind::RunTime && !in.execErrorRewrapped) {
        in.errorMessage = RunText(RunErr::InExec, {in.errorMessage});
        in.execErrorRewrapped = true;
    }
    // The exec() program is about to be destroyed. With the pointer cleared, the named caller
    // falls back to its own statement [at].
    if (in.errorStatement && in.errorStatement->owner == &program) in.errorStatement = nullptr;
    return RunEnd::Failed;
}

RunEnd RunFrom(SX_Interp& in, SX_Program& program, int index) {
    return RunStatements(in, program, index);
}

// A compile error is returned as a value and raises nothing; a run-time error stays in [in]. The
// early exits return empty text because the run state already carries the error.
std::string ExecText(SX_Interp& in, std::string_view text) {
    if (in.Raised()) return {};
    if (!StackAvailable(in)) return {};
    SX_Level level(in.nesting);
    // Compiling charges the budget as it goes; a refused charge has raised the error.
    auto program = MakeProgram(in.env, std::nullopt, text, true);
    if (in.Raised()) return {};
    if (program->status == ProgramStatus::CompileError) {
        SX_Statement* s = program->ErrorStatement();
        if (s && !s->errorText.empty()) return s->errorText;
        // Empty text would mean success, so a failure without a message needs some text.
        return "error, but could not figure out what it was";
    }
    // Running the text can move currentStatement into the temporary program, so the caller's is
    // saved and put back.
    const SX_Statement* caller = in.currentStatement;
    // A Return in the text ends the text only; its value is not kept.
    if (RunFrom(in, *program, 0) == RunEnd::Returned) in.returned.Clear();
    in.currentStatement = caller;
    // Nothing may keep pointing into the program that dies here.
    if (in.errorStatement && in.errorStatement->owner == program.get()) in.errorStatement = nullptr;
    in.ForgetStatementsOf(*program);
    return {};
}
