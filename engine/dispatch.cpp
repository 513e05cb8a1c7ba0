// The drawing statements and their executors. A drawing module adds its rows here; the core
// of execution (exec.cpp) never changes for them.

#include "engine/drawing.h"
#include "engine/exec.h"
#include "engine/sound.h"

#include <iterator>

namespace {

struct ExecutorRow {
    Opcode opcode;
    StatementExecutor executor;
};

constexpr ExecutorRow kExecutors[] = {
    {Opcode::Unset, nullptr}, // placeholder row: the drawing modules add theirs
    {Opcode::Forward, DoForward}, {Opcode::Backward, DoBackward},
    {Opcode::Left, DoLeft},       {Opcode::Right, DoRight},
    {Opcode::Circle, DoCircle},   {Opcode::Straight, DoStraight},
    {Opcode::Goto, DoGoto},       {Opcode::Up, DoUp},
    {Opcode::Down, DoDown},       {Opcode::Width, DoWidth},
    {Opcode::Color, DoColor},     {Opcode::Pen, DoPen},
    {Opcode::Fill, DoFill},       {Opcode::Pattern, DoPattern},
    {Opcode::Clear, DoClear},     {Opcode::Curve, DoCurve},
    {Opcode::Picture, DoPicture}, {Opcode::Print, DoPrint},
    {Opcode::Sound, DoSound},
};

} // namespace

StatementExecutor FindStatementExecutor(Opcode opcode) {
    for (const ExecutorRow& row : kExecutors)
        if (row.opcode == opcode) return row.executor;
    return nullptr;
}
