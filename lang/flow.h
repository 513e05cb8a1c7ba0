#pragma once
// Statement execution and control flow. DoOneLine runs one statement through the executor its
// link chose; a block statement runs its body through RunBlock, so a nested program runs as
// nested calls. Every executor answers a Flow: the next statement, a Break, a Return or the
// end of the run (the error record is raised). Errors are never thrown.

#include "lang/interp.h"
#include "lang/program.h"
#include "lang/statement.h"

class SX_Environment;

// Gives every statement of [program] its executor, its extents and its linked trees. Function
// and Library statements are the compiler's; a program links once they are gone.
void LinkProgram(SX_Environment& env, SX_Program& program);

// What runs after the executor: a Break that exec() left, or the error statement noted.
Flow AfterStatement(SX_Interp& in, SX_Statement& statement, Flow flow);

// Serves requests and the pace before [statement]; answers whether it may run.
bool BeforeStatement(SX_Interp& in, SX_Statement& statement);

// Runs one statement: requests and the pace are served before it, and an error raised while it
// runs ends the run.
inline Flow DoOneLine(SX_Interp& in, SX_Statement& statement) {
    in.currentStatement = &statement;
    if (in.NeedsAttention() | in.errorRaised) [[unlikely]]
        if ((!in.TurnNotDue() || in.errorRaised) && !BeforeStatement(in, statement)) return Flow::Stop;
    Flow flow = statement.execute(in, statement);
    if (in.errorRaised | in.pendingBreak) [[unlikely]]
        flow = AfterStatement(in, statement, flow);
    return flow;
}

// Counts the blocks and calls the running statement is inside, for Single Step.
class SX_BlockDepth : SX_Level {
public:
    explicit SX_BlockDepth(SX_Interp& in) : SX_Level(in.statementDepth) {}
};

// Runs [program] from [first] while the index stays below [end]; ends at the first flow other
// than Next and answers it.
Flow RunBlock(SX_Interp& in, SX_Program& program, int first, int end);
// The body of a block that a Break does not end (Picture, Fill): it runs on, and the Break
// ends the loop around the block once the body is done.
Flow RunBlockThroughBreak(SX_Interp& in, SX_Program& program, int first, int end);

// Records [statement] as the error statement unless one is recorded.
void NoteErrorStatement(SX_Interp& in, SX_Statement& statement);

// The executors of control flow and of the statements without a keyword.
Flow DoIf(SX_Interp& in, SX_Statement& s);
Flow DoElse(SX_Interp& in, SX_Statement& s); // Else or ElsIf outside an If chain
Flow DoWhile(SX_Interp& in, SX_Statement& s);
Flow DoRepeat(SX_Interp& in, SX_Statement& s);
Flow DoBreak(SX_Interp& in, SX_Statement& s);
Flow DoReturn(SX_Interp& in, SX_Statement& s);
Flow DoLocal(SX_Interp& in, SX_Statement& s);
// A Local of one name whose value is a number: nothing to wait for before it is bound.
Flow DoLocalNumber(SX_Interp& in, SX_Statement& s);
Flow DoBlank(SX_Interp& in, SX_Statement& s);
Flow DoAssign(SX_Interp& in, SX_Statement& s);
// The assignments linking tells apart: a number to a name, any value to a name, an element.
Flow DoAssignNumber(SX_Interp& in, SX_Statement& s);
// The executor of an assignment of the numeric [expr] to a plain variable: DoAssignNumber, or one
// that computes an operator on operands read at once without a call for the value.
StatementExecutor NumberAssignmentExecutor(const SX_ObjNode& expr);
Flow DoAssignName(SX_Interp& in, SX_Statement& s);
Flow DoAssignElement(SX_Interp& in, SX_Statement& s);
Flow DoCallStatement(SX_Interp& in, SX_Statement& s);
// Function and Library are declarations: the compiler takes them out of the program, so
// reaching one is an internal error.
Flow DoDeclaration(SX_Interp& in, SX_Statement& s);

// The run ended inside [program] at [at]: a program with a source shows its error once; for
// code made by exec() the error is shown at the statement that called exec().
RunEnd EndWithError(SX_Interp& in, SX_Program& program, SX_Statement& at);

// RunFrom's statements, inlined where a call runs a function's body.
[[gnu::always_inline]] inline RunEnd RunStatements(SX_Interp& in, SX_Program& program, int index) {
    if (in.Raised()) return RunEnd::Failed;
    program.status = ProgramStatus::Good;
    SX_BlockDepth depth(in);
    if (index >= program.Count()) return RunEnd::Finished;
    for (SX_Statement* next = &program.At(index); next;) {
        SX_Statement& s = *next;
        switch (DoOneLine(in, s)) {
        case Flow::Next:
            break;
        case Flow::Return:
            return RunEnd::Returned;
        case Flow::Break:
            // Only code made by exec() inside a loop gets here: the loop around the exec() call
            // ends once the call is done, and the code goes on meanwhile.
            in.pendingBreak = true;
            break;
        case Flow::Stop:
            return EndWithError(in, program, s);
        }
        next = s.following;
    }
    return in.Raised() ? RunEnd::Failed : RunEnd::Finished;
}
