// Linking: what the compiler knows once a tree or a program is whole, decided once so that no
// evaluation looks for it again. Every name gets its symbol, every node the entries for its kind
// and operands (children first, since an operator looks at theirs), and every statement its
// executor, its block extents and the index that runs after it.

#include "lang/eval.h"
#include "lang/flow.h"
#include "lang/linking.h"
#include "lang/operators.h"
#include "lang/program.h"

#include "core/messages.h"

namespace {

void LinkNode(SX_Symbols& symbols, SX_ObjNode& node) {
    if (node.left) LinkNode(symbols, *node.left);
    if (node.right) LinkNode(symbols, *node.right);
    for (NodePtr& item : node.items)
        LinkNode(symbols, *item);
    switch (node.kind) {
    case NodeKind::Name:
    case NodeKind::Indirect:
        node.symbol = symbols.Intern(node.text);
        LinkLiteralOrName(node);
        return;
    case NodeKind::Number:
    case NodeKind::String:
    case NodeKind::ListValue:
    case NodeKind::AArrayValue:
        LinkLiteralOrName(node);
        return;
    case NodeKind::ListLiteral:
        LinkListLiteral(node);
        return;
    case NodeKind::ListElement:
    case NodeKind::AArrayElement:
        LinkElement(node);
        LinkDirectElement(node);
        return;
    case NodeKind::UserCall:
    case NodeKind::BuiltInCall:
    case NodeKind::LocalDecl:
        LinkCall(node);
        return;
    case NodeKind::Not:
    case NodeKind::Negate:
    case NodeKind::CommaList:
        LinkOperator(node);
        return;
    default:
        if (IsBinaryOperator(node.kind)) LinkOperator(node);
        // Any other kind keeps the unlinked entries: evaluating it is an internal error.
        return;
    }
}

bool IsChainLink(const SX_Statement& s) {
    return s.opcode == Opcode::Else || s.opcode == Opcode::ElsIf;
}

Flow DoIllegalOpcode(SX_Interp&, SX_Statement& s) {
    ShowInternalError("SX_Statement::DoOneLine: illegal op code %ld, srcLineNum=%ld",
                      {int(s.opcode), s.lineNumber});
}

StatementExecutor ExecutorOf(const CmdTable& commands, const SX_Statement& s) {
    switch (s.opcode) {
    case Opcode::Blank:
        return &DoBlank;
    case Opcode::Assign:
        if (s.args.size() != 2) return &DoAssign; // which reports it
        if (s.args[0]->kind != NodeKind::Name) return &DoAssignElement;
        return s.args[1]->numeric ? NumberAssignmentExecutor(*s.args[1]) : &DoAssignName;
    case Opcode::Call:
        return &DoCallStatement;
    default:
        if (StatementExecutor executor = commands.Executor(s.opcode)) return executor;
        return &DoIllegalOpcode;
    }
}

} // namespace

void LinkExpression(SX_Environment& env, SX_ObjNode& root) {
    LinkNode(env.symbols, root);
}

void LinkProgram(SX_Environment& env, SX_Program& program) {
    const int count = program.Count();
    for (int i = 0; i < count; ++i) {
        SX_Statement& s = program.At(i);
        for (NodePtr& arg : s.args)
            LinkNode(env.symbols, *arg);
        s.execute = ExecutorOf(env.commands, s);
        s.declared.clear();
        if (s.opcode == Opcode::Local) {
            for (const NodePtr& item : s.args[0]->items)
                s.declared.push_back(ReadParam(*item));
            if (s.declared.size() == 1 && s.declared[0].defaultExpr && s.declared[0].defaultExpr->numeric)
                s.execute = &DoLocalNumber;
        }
        int end = i + 1;
        while (end < count && program.At(end).indentation > s.indentation)
            ++end;
        s.bodyEnd = end;
    }
    if (count > 0 && program.At(0).opcode == Opcode::Function) {
        program.params.clear();
        for (const NodePtr& item : program.At(0).args[0]->items)
            program.params.push_back(ReadParam(*item));
    }
    // A chain's links come after the bodies, so the extents of every statement are known here.
    for (int i = 0; i < count; ++i) {
        SX_Statement& s = program.At(i);
        s.chainEnd = -1;
        if (s.opcode == Opcode::If || s.opcode == Opcode::ElsIf) {
            int index = s.bodyEnd;
            bool stepped = false;
            while (index < count && IsChainLink(program.At(index)) &&
                   program.At(index).indentation == s.indentation) {
                index = program.At(index).bodyEnd;
                stepped = true;
            }
            if (stepped) s.chainEnd = index;
        }
        s.next = s.chainEnd >= 0 ? s.chainEnd : s.IsCompound() ? s.bodyEnd : i + 1;
        s.following = s.next < count ? &program.At(s.next) : nullptr;
        s.first = s.args.size() > 0 ? s.args[0].get() : nullptr;
        s.second = s.args.size() > 1 ? s.args[1].get() : nullptr;
    }
}
