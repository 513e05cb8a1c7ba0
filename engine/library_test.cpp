// Libraries next to their programs, loaded once per modification, and the startup function.

#include "engine/test_support.h"

#include "core/messages.h"
#include "lang/program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Runs small programs that load libraries from a real directory and compares the whole report
// text: outcome, message, line and the variables left. Each test gets its own directory, named
// after the process and the test, so tests running side by side don't meet. Run gives the program
// the path of a main.SX there that is never written; the path only tells where its libraries are
// looked for. Libraries must therefore be written before Run is called.
class Libraries : public testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("sx_lib_test_" + std::to_string(::getpid()) + "_" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir / "sub");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // later Run reads it. Binary mode keeps the line ends as given on every platform.
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
    std::string Run(const std::string& text) { return m_session.Run(text, (m_dir / "main.SX").string()); }
    // lib1 loads lib2, and so on down to lib[levels], which defines deepest().
    void WriteChain(int levels) {
        // WriteChain(3) writes lib1 loading lib2, lib2 loading lib3, and lib3 with the function;
        // with one level the loop writes nothing.
        for (int level = 1; level < levels; ++level)
            Write("lib" + std::to_string(level) + ".SX",
                  "Library \"lib" + std::to_string(level + 1) + "\"\n");
        Write("lib" + std::to_string(levels) + ".SX", "Function deepest()\n  Return 7\n");
    }

    fs::path m_dir;
    SX_TestSession m_session;
};

std::string CompileError(CompileErr e, int line) {
    return "outcome: compile-error\nmessage: " + CompileErrorText(e) + "\nline: " + std::to_string(line) +
           "\n";
}

TEST_F(Libraries, FoundNextToTheProgram) {
    Write("lib1.SX", "Function twice(x)\n  Return 2 * x\n");
    EXPECT_EQ(Run("Library \"lib1\"\ny = twice(21)\n"), "outcome: finished\ny = 42\n");
}

TEST_F(Libraries, LoadedOncePerModification) {
    Write("lib1.SX", "Function f()\n  Return \"lib\"\n");
    // The second Library statement finds the library loaded: the program's own f stays.
    EXPECT_EQ(Run("Library \"lib1\"\nFunction f()\n  Return \"main\"\nLibrary \"lib1.SX\"\nx = f()\n"),
              "outcome: finished\nx = \"main\"\n");
}

TEST_F(Libraries, SelfIncludingLibraryLoadsOnce) {
    Write("lib1.SX", "Library \"lib1\"\nFunction g()\n  Return 1\n");
    EXPECT_EQ(Run("Library \"lib1\"\nx = g()\n"), "outcome: finished\nx = 1\n");
}

TEST_F(Libraries, LibrariesOfALibraryAreFoundNextToIt) {
    Write("sub/outer.SX", "Library \"inner\"\nFunction outer()\n  Return inner() + 1\n");
    Write("sub/inner.SX", "Function inner()\n  Return 10\n");
    // The inner library exists only in sub, so looking next to the main program alone would not
    // find it.
    EXPECT_EQ(Run("Library \"sub/outer\"\nx = outer()\n"), "outcome: finished\nx = 11\n");
}

TEST_F(Libraries, BadLibraries) {
    Write("code.SX", "Function f()\n  Return 1\nx = 1\n");
    Write("broken.SX", "Function f(\n  Return 1\n");
    EXPECT_EQ(Run("y = 0\nLibrary \"code\"\n"), CompileError(CompileErr::LibraryNotOnlyFunctions, 2));
    EXPECT_EQ(Run("Library \"broken\"\n"), CompileError(CompileErr::LibraryHasErrors, 1));
    EXPECT_EQ(Run("Library \"absent\"\n"), CompileError(CompileErr::LibraryMissing, 1));
}

TEST_F(Libraries, UnreadableLibraryIsACompileError) {
    Write("locked.SX", "Function f()\n  Return 1\n");
    // The file does exist on disk and only reading it fails, which tells this case from a missing
    // library.
    m_session.env.readProgramFile = [](const fs::path&, SX_ProgramText*) { return false; };
    std::string report = Run("Library \"locked\"\n");
    EXPECT_EQ(report.rfind("outcome: compile-error\nmessage: The Library file exists", 0), 0u) << report;
}

TEST_F(Libraries, ErrorInALibraryFunctionNamesItsFile) {
    Write("lib1.SX", "Function bad()\n  x = 1\n  Return u\n");
    std::string lib = (m_dir / "lib1.SX").lexically_normal().string();
    // Here the line counts within the library, since the error happens while its function runs.
    // The x set before the error is reported, but y is not, as its assignment never completes.
    EXPECT_EQ(Run("Library \"lib1\"\ny = bad()\n"),
              "outcome: error\nmessage: " + SX_Format(RunTimeErrorText(RunErr::UndefinedVariable), {"u"}) +
                  "\nline: 3\nsource: " + lib + "\nx = 1\n");
}

TEST_F(Libraries, AChainAsDeepAsTheLimitLoads) {
    WriteChain(kLibraryDepthLimit);
    EXPECT_EQ(Run("Library \"lib1\"\nx = deepest()\n"), "outcome: finished\nx = 7\n");
}

// Each level takes the compiling thread's stack: one level more is refused, and the program's
// own Library statement says why.
TEST_F(Libraries, AChainDeeperThanTheLimitIsACompileError) {
    // One level past the limit, the other side of the boundary from the test above.
    WriteChain(kLibraryDepthLimit + 1);
    EXPECT_EQ(Run("x = 1\nLibrary \"lib1\"\n"),
              "outcome: compile-error\nmessage: " + LibraryTooDeepText() + "\nline: 2\n");
}

TEST(StartupFunction, RunsBeforeEveryProgram) {
    SX_TestSession session;
    // The function is defined in this run only; the later runs of the same session still find
    // started set.
    session.Run("Function _SX_startup()\n  started = 1\n");
    EXPECT_EQ(session.Run("x = started\n"), "outcome: finished\nstarted = 1\nx = 1\n");
    EXPECT_EQ(session.Run("y = started + 1\n"), "outcome: finished\nstarted = 1\ny = 2\n");
}

} // namespace
