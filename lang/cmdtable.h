#pragma once
// CmdTable: the vocabulary of the language. Statement keywords with opcodes, syntax lines,
// compound flags, allowed argument counts and executors; built-in functions with arity and
// handler.
//
// One registration list feeds both the table and the help menus: it calls a
// SX_CommandRegistrar for each statement and built-in, in the order of the menus. Each row
// carries its code, so a statement or built-in is one row. The language only knows the shape
// of the list: the layers that own the code supply it (engine/statements.cpp registers the
// statements with their executors, builtins/handlers.cpp the built-ins with their handlers),
// and whoever makes an environment (SX_Environment) hands it the table made from that list.
// So nothing in lang/ names an executor or a handler.

#include "lang/interp.h"
#include "lang/node.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SX_Statement;

// Statement opcodes; fixed numbers, never renumbered.
enum class Opcode : int32_t {
#define SX_OPCODE(name, number) name = number,
#include "lang/opcodes.def"
#undef SX_OPCODE
};

namespace opcode_detail {
inline constexpr int32_t kNumbers[] = {
#define SX_OPCODE(name, number) number,
#include "lang/opcodes.def"
#undef SX_OPCODE
};
constexpr int32_t Largest() {
    int32_t largest = 0;
    for (const int32_t n : kNumbers)
        largest = n > largest ? n : largest;
    return largest;
}
constexpr bool AllDistinctAndPositive() {
    for (size_t i = 0; i < std::size(kNumbers); ++i) {
        if (kNumbers[i] < 1) return false;
        for (size_t j = i + 1; j < std::size(kNumbers); ++j)
            if (kNumbers[i] == kNumbers[j]) return false;
    }
    return true;
}
} // namespace opcode_detail

static_assert(opcode_detail::AllDistinctAndPositive(), "opcodes.def: every opcode needs a number of its own");
// One past the largest opcode: the size of the tables indexed by opcode.
inline constexpr int kOpcodeCount = opcode_detail::Largest() + 1;

// The twelve help menus, in menu order.
enum class HelpGroup : int32_t {
    BasicDrawing,
    AdvancedDrawing,
    ProgramControl,
    MiscStatements,
    InputOutput,
    Math,
    Strings,
    State,
    Variables,
    Lists,
    MiscFunctions,
    PenFunctions,
};
inline constexpr int kHelpGroupCount = 12;

// A statement's executor: runs [statement] (and the body of a block) and answers how the
// statements around it go on; Flow::Stop once the error record is raised.
using StatementExecutor = Flow (*)(SX_Interp& in, SX_Statement& statement);

// A built-in's handler: unevaluated argument nodes in; the result (number, string, list or
// associative array) written into [result], which the caller provides. Answers false after
// recording a run-time error.
using BuiltInHandler = bool (*)(SX_Interp& in, const SX_BuiltIn& self, std::span<const NodePtr> args,
                                SX_Value& result);

// Arity of format() and sprintf(): any count of at least one.
inline constexpr int kVariadicArity = -1;

struct SX_BuiltIn {
    std::string name;
    int arity; // kVariadicArity for format and sprintf
    BuiltInHandler handler;
    HelpGroup group;
};

// Receives the registration list; the command table and the help menus implement it.
class SX_CommandRegistrar {
public:
    virtual ~SX_CommandRegistrar() = default;
    virtual void AddStatement(Opcode opcode, std::string_view syntax, bool compound, std::string_view keyword,
                              HelpGroup menu, std::initializer_list<int> allowedCounts,
                              StatementExecutor executor) = 0;
    virtual void AddBuiltIn(std::string_view name, BuiltInHandler handler, int arity, HelpGroup menu) = 0;
};

// A registration list: calls the registrar once for each statement and built-in.
using SX_CommandList = void (*)(SX_CommandRegistrar& registrar);

struct SX_StatementEntry {
    std::string keyword; // capital first letter, the rest lower case
    Opcode opcode;
    bool compound;
    uint32_t allowedCounts; // bit n: n arguments allowed
};

struct SX_KeywordLookup {
    enum class Status { Found = 0, Ambiguous = 1, NotFound = 2 };
    Status status = Status::NotFound;
    const SX_StatementEntry* entry = nullptr; // when found
    std::string first, second;                // candidates: the keyword found, or the two matches
    Opcode opcode() const { return entry ? entry->opcode : Opcode::Unset; }
    // Whether the entry found allows [count] arguments; false without an entry.
    bool ArgCountAllowed(int count) const;
};

struct SX_StatementInfo {
    std::string_view keyword; // "???" for an opcode without a statement
    bool compound;
    std::string_view syntax;
};

class CmdTable final : public SX_CommandRegistrar {
public:
    // Words this long or longer are never keywords.
    static constexpr size_t kMaxKeywordWord = 20;

    explicit CmdTable(SX_CommandList list);

    SX_KeywordLookup FindKeyword(std::string_view word) const;
    // The keyword [word] was most likely meant as: the one keyword nearest to it (letter case
    // aside) within two edits, fewer for short words. Empty when none or several are that near.
    std::string SuggestKeyword(std::string_view word) const;
    SX_StatementInfo StatementInfo(Opcode opcode) const;
    // The built-in with exactly this name (case matters), or null.
    const SX_BuiltIn* FindBuiltIn(std::string_view name) const;
    // The executor registered for [opcode]; null for the statements without a keyword.
    StatementExecutor Executor(Opcode opcode) const {
        size_t op = size_t(opcode);
        return op < size_t(kOpcodeCount) ? m_executorByOpcode[op] : nullptr;
    }

    const std::vector<const SX_BuiltIn*>& BuiltInsInOrder() const { return m_builtInOrder; }

private:
    void AddStatement(Opcode opcode, std::string_view syntax, bool compound, std::string_view keyword,
                      HelpGroup menu, std::initializer_list<int> allowedCounts,
                      StatementExecutor executor) override;
    void AddBuiltIn(std::string_view name, BuiltInHandler handler, int arity, HelpGroup menu) override;

    // Per first letter, newest registration first: ambiguity reports the two last in order.
    std::array<std::vector<SX_StatementEntry>, 26> m_letterChains;
    std::array<std::string, kOpcodeCount> m_keywordByOpcode;
    std::array<std::string, kOpcodeCount> m_syntaxByOpcode;
    std::array<bool, kOpcodeCount> m_compoundByOpcode{};
    std::array<StatementExecutor, kOpcodeCount> m_executorByOpcode{};
    std::unordered_map<std::string, SX_BuiltIn> m_builtIns;
    std::vector<const SX_BuiltIn*> m_builtInOrder;
};
