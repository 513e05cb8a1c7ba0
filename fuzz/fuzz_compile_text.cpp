// Any text compiles to a program or a compile error, never a crash. Definitions are
// processed too (Function bodies move into the table; Library names a file that is absent).

#include "builtins/commands.h"
#include "lang/program.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SX_Environment env{TheCmdTable()};
    env.readProgramFile = [](const std::filesystem::path&, SX_ProgramText*) { return false; };
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto program = MakeProgram(env, std::string(">fuzz"), text, true);
    if (program->status == ProgramStatus::CompileError && !program->ErrorStatement()) __builtin_trap();
    return 0;
}
