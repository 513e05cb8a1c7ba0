#pragma once
// SX_Program: a compiled statement list (a main program, a function body, a library while it
// loads, or code compiled by exec()), and the application-wide tables it registers into.

#include "core/aarray.h"
#include "core/codepage.h"
#include "lang/statement.h"
#include "lang/symbols.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SX_Interp;
class SX_PictureStore;
class SX_Settings;

enum class ProgramStatus { CompileError = 1, RunErrorShown = 2, Good = 3 };

class SX_Program final : public SX_InternalPayload {
public:
    explicit SX_Program(std::optional<std::string> sourceName = std::nullopt);

    ProgramStatus status = ProgramStatus::Good;
    std::vector<std::unique_ptr<SX_Statement>> statements;
    int errorIndex = -1;
    std::optional<std::string> sourceName; // a path, ">" and a window title, or none
    // A function's parameters, from its Function statement (the first), read when it is linked.
    std::vector<SX_Param> params;

    int Count() const { return int(statements.size()); }
    SX_Statement& At(int i) { return *statements[size_t(i)]; }
    void Add(std::unique_ptr<SX_Statement> statement);
    // The statement whose error is to be shown, or null.
    SX_Statement* ErrorStatement();
    // Closes the gaps left by statements moved out and renumbers the rest.
    void Compact();
};

// The largest program file (a plain text, or a document with its pictures and sounds) that is
// read: far beyond any program a learner writes, and it is held in memory whole.
inline constexpr uint64_t kMaxProgramFileBytes = uint64_t(1) << 30;

// A program file's text as read: 8-bit, and the characters of a UTF-8 file that the code page
// has no byte for (each stands as "?" in the text), which the compiler refuses in statements.
struct SX_ProgramText {
    std::string text;
    std::vector<SX_UnmappedCharacter> unmapped;
};

// Statuses of LoadLibraryFile.
enum class LibraryStatus {
    Loaded = 0,
    Missing = 1,
    Unreadable = 2,
    HasErrors = 4,
    NotOnlyFunctions = 5,
    TooDeep = 6, // it, or a library it loads, loads others past kLibraryDepthLimit
};

// How deep libraries may load one another. Each level takes some of the compiling thread's
// stack; no program a person writes comes near.
inline constexpr int kLibraryDepthLimit = 100;

// The compile error of a Library statement whose chain of libraries goes past the limit.
std::string LibraryTooDeepText();

// The tables that live as long as the application: functions and loaded libraries. Both
// threads read them; the user-interface thread writes them only while no program runs and
// the run thread only through exec().
class SX_Environment {
public:
    // [commands] is the language's vocabulary; it must outlive the environment.
    explicit SX_Environment(const CmdTable& commands);

    const CmdTable& commands;
    // Every name the programs of this environment use.
    SX_Symbols symbols;
    SX_AArray functions; // name -> tag-8 value holding an SX_Program
    // Changes whenever a function is defined, so a call that remembers what it called last
    // time knows when to look again.
    uint64_t functionsVersion = 1;
    SX_AArray libraries;  // resolved path -> tag-4 value holding the modification time
    int libraryDepth = 0; // libraries loading now, one inside another
    // The sound store: name -> tag-5 value holding an SX_SoundData (engine/sound.h). Documents
    // fill it while no program runs; programs only read it.
    SX_AArray sounds;
    // The picture store (engine/picture.h, PictureStore()): made on first use by either thread.
    std::shared_ptr<SX_PictureStore> pictureStore;
    std::once_flag pictureStoreMade;

    // The user's saved settings (last folders, form position); null keeps nothing.
    SX_Settings* settings = nullptr;

    // The random generator's state: it lives as long as the application, across runs.
    uint32_t randomState = 1;

    // Reads a program file's text (a plain text file, or a document whose header the
    // document layer strips and loads). False when the file cannot be read.
    std::function<bool(const std::filesystem::path&, SX_ProgramText* read)> readProgramFile;

    // The function program named [name], or null.
    SX_Program* FindFunction(std::string_view name);
    SX_Var* FindFunctionVar(std::string_view name) { return functions.Find(name); }
};

// Splits [text] into statements and compiles them into [program]; with [definitions] set,
// Function bodies move into the function table and Library statements are read and removed.
// Every statement that can run is linked (lang/flow.h). A statement holding one of the
// [unmapped] characters is a compile error that names it.
void CompileText(SX_Environment& env, SX_Program& program, std::string_view text, bool definitions,
                 std::span<const SX_UnmappedCharacter> unmapped = {});

// Makes and compiles a program from [text].
std::unique_ptr<SX_Program> MakeProgram(SX_Environment& env, std::optional<std::string> sourceName,
                                        std::string_view text, bool definitions,
                                        std::span<const SX_UnmappedCharacter> unmapped = {});
// The same for a program file's text as read.
std::unique_ptr<SX_Program> MakeProgram(SX_Environment& env, std::optional<std::string> sourceName,
                                        const SX_ProgramText& read, bool definitions);

// The compile error of a statement holding [character], which programs cannot hold.
std::string UnmappedCharacterText(char32_t character);

// Loads a library file: [name] is completed with ".SX" and resolved against [folder] (the
// current directory when empty).
LibraryStatus LoadLibraryFile(SX_Environment& env, std::string_view name,
                              const std::filesystem::path& folder);

// How RunFrom ended. After Returned the value waits in SX_Interp::returned for the caller to
// take.
enum class RunEnd { Failed, Finished, Returned };

// Runs [program] from [index].
RunEnd RunFrom(SX_Interp& in, SX_Program& program, int index);

// Shows the error of [program]'s error statement through the run's host.
void DisplayErr(SX_Interp& in, SX_Program& program);

// exec(): compiles and runs [text] in the running program's scope. Returns the empty text on
// success, the first compile error's message on a compile error, and the empty text after a
// run-time error (which is then recorded, rewrapped, in the run state).
std::string ExecText(SX_Interp& in, std::string_view text);

// The folder of a source name, or empty when it has none (">" names and no name).
std::filesystem::path SourceFolder(const std::optional<std::string>& sourceName);
