#pragma once
// SX_ObjNode: one node of an expression tree, and the node kinds.
//
// Operator kinds are grouped by sixteen: an operator's precedence level is its kind / 16,
// and a higher level binds tighter. A node owns its children, its items and its payload;
// the built-in record of a call is borrowed from the command table.
//
// A tree is also the code that computes it: linking (lang/link.cpp) gives every node the
// entries that evaluate it, chosen once for its kind and what is known of its operands, and
// the symbol of every name. A node has two entries: one for a value of any kind and one for
// a number, so a numeric expression is computed without making a value at any step.

#include "core/aarray.h"
#include "core/list.h"
#include "lang/symbols.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SX_BuiltIn;

// The numbers order the precedence levels and are never renumbered.
enum class NodeKind : int32_t {
    Or = 16,
    And = 32,
    Equal = 48,
    NotEqual = 64,
    Less = 65,
    LessEqual = 66,
    Greater = 67,
    GreaterEqual = 68,
    Concat = 80,
    Remainder = 96,
    Plus = 112,
    Minus = 113,
    Times = 128,
    Divide = 129,
    Power = 144,
    Not = 160,
    Negate = 161,
    Indirect = 162,
    UserCall = 176,
    BuiltInCall = 177,
    OpenParen = 192,
    CloseParen = 193,
    OpenBracket = 194,
    CloseBracket = 195,
    OpenBrace = 196,
    CloseBrace = 197,
    ParenGroup = 198,
    BracketGroup = 199,
    BraceGroup = 200,
    Comma = 201,
    CommaList = 202,
    DotDot = 203,
    Number = 208,
    String = 209,
    Name = 210,
    AArrayValue = 211,
    AArrayElement = 212,
    ListLiteral = 213,
    ListValue = 214,
    ListElement = 215,
    LocalDecl = 216,
    End = 240,
    Error = 241,
    Emptied = 242,
    Fresh = 243,
};

constexpr int Level(NodeKind kind) {
    return int(kind) / 16;
}

struct SX_ObjNode;
using NodePtr = std::unique_ptr<SX_ObjNode>;
class SX_Interp;
class SX_Value;

// How an evaluation ended. A number entry answers IsList or IsAArray, with nothing recorded,
// for a value of that kind: the operator it feeds reports it once both operands are known.
enum class Outcome : uint8_t { Ok, Failed, IsList, IsAArray };
using ValueEntry = Outcome (*)(SX_Interp& in, const SX_ObjNode& node, SX_Value& out);
using NumberEntry = Outcome (*)(SX_Interp& in, const SX_ObjNode& node, double* out);

// The entries of a node no link has reached: an internal error.
Outcome EvalUnlinked(SX_Interp& in, const SX_ObjNode& node, SX_Value& out);
Outcome EvalNumberUnlinked(SX_Interp& in, const SX_ObjNode& node, double* out);

struct SX_ObjNode {
    ValueEntry eval = &EvalUnlinked;
    NumberEntry evalNumber = &EvalNumberUnlinked;
    NodeKind kind = NodeKind::Fresh;
    // Linking decided that the node always gives a number when it succeeds.
    bool numeric = false;
    SymbolId symbol = kNoSymbol; // a name, an indirect name or a declared name
    NodePtr left;                // first operand; container of an element
    NodePtr right;               // second or only operand; index or key of an element
    double number = 0;
    std::string text;                    // name or string literal
    uint32_t hash = 0;                   // SX_AArray::Hash of a name, for the function table
    mutable SX_AArray::EntryCache found; // a called function's entry, as last looked up
    // What a user call found last time, valid while the environment's functions are as they were.
    mutable uint64_t calledVersion = 0;
    mutable SX_Var* called = nullptr;
    const SX_BuiltIn* builtin = nullptr; // built-in call
    std::vector<NodePtr> items;          // call arguments, list literal elements, comma parts
    std::unique_ptr<SX_List> list;       // list value
    std::unique_ptr<SX_AArray> aarray;   // associative-array value
    // The subtree calls a function: evaluating it may run user code that changes variables,
    // so a borrowed value must not be held across it.
    bool hasCall = false;

    // An operand is a value-producing token: kind above 162, or anything with a child.
    bool IsOperand() const { return int(kind) > int(NodeKind::Indirect) || left || right; }
    bool IsCall() const { return kind == NodeKind::UserCall || kind == NodeKind::BuiltInCall; }

    static NodePtr MakeNumber(double number);
    static NodePtr MakeString(std::string text);
    static NodePtr MakeName(std::string name);
    static NodePtr MakeList(std::unique_ptr<SX_List> list);
    static NodePtr MakeAArray(std::unique_ptr<SX_AArray> table);
};

// A declared parameter or local: a name, "*name" (indirect: it aliases the caller's variable or
// element), or "name = default".
struct SX_Param {
    const SX_ObjNode* name = nullptr;
    const SX_ObjNode* defaultExpr = nullptr;
    SymbolId symbol = kNoSymbol;
    bool indirect = false;
};
// The declaration [item] of a Function or Local statement, once it is linked.
inline SX_Param ReadParam(const SX_ObjNode& item) {
    if (item.kind == NodeKind::Equal && item.left && item.left->kind == NodeKind::Name)
        return {item.left.get(), item.right.get(), item.left->symbol, false};
    return {&item, nullptr, item.symbol, item.kind == NodeKind::Indirect};
}
