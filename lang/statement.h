#pragma once
// SX_Statement: one compiled statement. It keeps no text of its own, only its place in the
// source, its opcode and its argument trees.

#include "lang/cmdtable.h"
#include "lang/node.h"
#include "lang/runerror.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SX_Program;
class SX_Environment;

// Compile results.
inline constexpr int kCompileOk = 3;
inline constexpr int kCompileFailed = 1;

class SX_Statement {
public:
    // Statements longer than this are refused.
    static constexpr size_t kMaxLength = 999;
    // Continuation marks in one statement (100 physical lines).
    static constexpr int kMaxContinuations = 99;

    SX_Program* owner = nullptr;
    int index = -1;
    int lineNumber = 0;   // line ends before the statement's last physical line
    int firstLine = 1;    // 1-based line of the statement's first physical line
    int sourceOffset = 0; // first character, indentation included
    int codeOffset = 0;   // first character after the indentation (0 until compiled)
    int sourceLength = 0; // without a trailing comment
    int indentation = -1;
    Opcode opcode = Opcode::Unset;
    std::vector<NodePtr> args;
    std::string errorText;
    std::string suggestion; // for an unknown word: the one keyword it was likely meant as, or empty
    // Set when the program is linked (LinkProgram): what runs the statement, the first index
    // after its body, for If and ElsIf the first index after the whole Else/ElsIf chain (-1
    // when none follows), and the index that runs after it.
    StatementExecutor execute = nullptr;
    // The first two argument trees, held here as well so that running the statement reaches
    // them in one step; null when absent.
    const SX_ObjNode* first = nullptr;
    const SX_ObjNode* second = nullptr;
    // The statement that runs after this one, when it is of the same list; null after the last.
    SX_Statement* following = nullptr;
    // Local: the names it declares, read once.
    std::vector<SX_Param> declared;
    int bodyEnd = -1;
    int chainEnd = -1;
    int next = -1;

    // Compiles the statement found at its source offset in [text] with the vocabulary
    // [commands]. [givenIndentation] replaces the counted one (statements after ";"). Returns
    // kCompileOk or kCompileFailed.
    int Compile(const CmdTable& commands, std::string_view text, std::optional<int> givenIndentation,
                bool afterSemicolon);

    // Whether the statement opens a block (its keyword says so).
    bool IsCompound() const { return compound; }
    bool compound = false;

private:
    // An assignment or a call statement from its parsed tree.
    int CompileExpression(NodePtr root);
};

// The source range a statement names, for dialogs and highlight requests: from its first
// character after the indentation to its end, and its first line.
SX_SourceRange SourceRangeOf(const SX_Statement& statement);
