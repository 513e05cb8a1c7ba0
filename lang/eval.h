#pragma once
// Expression evaluation and function calls.
//
// EvalExpr gives a node its value and a result code that says who owns it: a borrowed
// string, list or associative array belongs to a variable, an element or the tree and must
// be copied before it is kept, or held only while no user code can run (see hasCall).
// Variables live in one scope per run; a user function rebinds names in it for the length of
// the call and puts the displaced bindings back when it returns (dynamic scoping).

#include "core/aarray.h"
#include "core/list.h"
#include "lang/node.h"

#include <memory>
#include <string>
#include <string_view>

class SX_RunState;
class SX_Statement;

// Result codes of EvalExpr; fixed numbers.
enum EvalCode : int {
    kEvNumber = 1,
    kEvStringBorrowed = 2,
    kEvStringOwned = 3,
    kEvListBorrowed = 5,
    kEvListOwned = 6,
    kEvAArrayBorrowed = 7,
    kEvAArrayOwned = 8,
    kEvFailed = 10,
    // 11 to 26: failures with the message of doEvalErr
    kEvUndefinedVariable = 11,
    kEvNotAnAArray = 12,
    kEvUndefinedKey = 13,
    kEvAArrayInExpression = 14,
    kEvDivisionByZero = 15,
    kEvCallFailed = 16,
    kEvIndirectName = 17,
    kEvComma = 18,
    kEvNotAList = 19,
    kEvListInExpression = 20,
    kEvUndefinedElement = 21,
    kEvAArrayListKey = 22,
    kEvListListIndex = 23,
    kEvIndexRange = 24,
    kEvAArrayAArrayKey = 25,
    kEvListAArrayIndex = 26,
};

inline bool IsSuccess(int code) {
    return code >= 1 && code <= 8 && code != 4;
}
inline bool IsString(int code) {
    return code == kEvStringBorrowed || code == kEvStringOwned;
}
inline bool IsList(int code) {
    return code == kEvListBorrowed || code == kEvListOwned;
}
inline bool IsAArray(int code) {
    return code == kEvAArrayBorrowed || code == kEvAArrayOwned;
}
inline bool IsScalar(int code) {
    return code >= kEvNumber && code <= kEvStringOwned;
}

// The out-places of EvalExpr: [text], [list] and [aarray] point at the value whatever its
// ownership; the owned* members hold it when the caller owns it.
struct SX_Value {
    double number = 0;
    const std::string* text = nullptr;
    std::string ownedText;
    SX_List* list = nullptr;
    std::unique_ptr<SX_List> ownedList;
    SX_AArray* aarray = nullptr;
    std::unique_ptr<SX_AArray> ownedAArray;

    void SetOwnedText(std::string s) {
        ownedText = std::move(s);
        text = &ownedText;
    }
    // Turns a borrowed result into an owned one; answers the new code.
    int MakeOwned(int code);
};

int EvalExpr(SX_RunState& run, const SX_ObjNode& node, SX_Value& out);

// The number of a purely numeric expression (literals, variables and elements holding numbers,
// the numeric operators), computed without side effects and without any message; false when
// the expression needs the general path (EvalExpr), which then gives its value or its error.
[[nodiscard]] bool QuickNumber(SX_RunState& run, const SX_ObjNode& node, double* out);

// A number; a string is read as a number. Lists (Run Time Errors 70) and associative arrays
// (74) fail.
[[nodiscard]] bool EvalNumber(SX_RunState& run, const SX_ObjNode& node, double* out);
// A string owned by the caller; a number becomes its general text.
[[nodiscard]] bool EvalString(SX_RunState& run, const SX_ObjNode& node, std::string* out);
// A text that may be borrowed: [out] points at it; [owned] keeps it when the caller owns it.
[[nodiscard]] bool EvalText(SX_RunState& run, const SX_ObjNode& node, const std::string** out,
                            std::string* owned);
// A list, borrowed or owned; any other kind fails without a message (the caller reports).
[[nodiscard]] bool EvalList(SX_RunState& run, const SX_ObjNode& node, SX_List** borrowed,
                            std::unique_ptr<SX_List>* owned);
// A value of any kind as a new value owned by the caller (borrowed values are copied); null
// on failure.
SX_VarPtr EvalToVar(SX_RunState& run, const SX_ObjNode& node);

// Records the message of a failure code with [text] in its "%s".
void doEvalErr(SX_RunState& run, int code, const SX_Statement* statement, std::string_view text);

// False, with the "out of stack space" error raised unless one is, when the current thread's
// calls have reached the run's stack limit; every way into deeper recursion checks it.
[[nodiscard]] bool StackAvailable(SX_RunState& run);

// A call statement (user or built-in), its result dropped, or a Local declaration node, which
// binds the names in the running function. A failure is recorded in the run state.
void doFCallLocal(SX_RunState& run, const SX_ObjNode& node);

// The four element operations. The find operations answer false after recording an error;
// [value] may be null for a missing element. With [create], missing containers and a missing
// element are made on the way.
[[nodiscard]] bool findListElement(SX_RunState& run, const SX_ObjNode& element, bool create, SX_Var** value);
[[nodiscard]] bool findAArrayElement(SX_RunState& run, const SX_ObjNode& element, bool create,
                                     SX_Var** value);
[[nodiscard]] bool setListElement(SX_RunState& run, const SX_ObjNode& element, SX_VarPtr value);
[[nodiscard]] bool setAArrayElement(SX_RunState& run, const SX_ObjNode& element, SX_VarPtr value);
// The value of an element without creating or replacing any container on the way (type()):
// null when a container is absent or of another kind. False after an index or key error.
[[nodiscard]] bool peekElement(SX_RunState& run, const SX_ObjNode& element, SX_Var** value);

// The place of an element, resolved once: assignments find and store through it without
// evaluating the index twice.
struct SX_ElementSlot {
    SX_Var* container = nullptr;
    bool list = true;
    int32_t index = 0;
    std::string key;
    SX_Var* Find() const;                 // the element, or null (a hole reads as an empty string)
    SX_Var* Store(SX_VarPtr value) const; // stores and answers the stored value
    // Assigns a number: an existing element changes in place (its aliases see it), and a
    // compact list makes no value object for it.
    void StoreNumber(double number) const;
};
[[nodiscard]] bool ResolveElementSlot(SX_RunState& run, const SX_ObjNode& element, SX_ElementSlot* slot,
                                      const char* who);

// A copy of [text] for a value of the program, charged to the run's memory budget; empty
// when the budget refuses it (the run then ends with that error).
std::string CopyText(const std::string& text);
// Gives [target] the value of an evaluation result in place (aliases see it); borrowed
// values are copied first, so a value may be assigned from a part of itself.
void AssignInPlace(SX_Var& target, int code, SX_Value& value);
// Gives the plain variable [name] the number [value], as an assignment would: an existing value
// changes in place (aliases see it), an unbound name gets a new one.
void AssignNumberTo(SX_RunState& run, const SX_ObjNode& name, double value);
// A new value from an evaluation result (borrowed values copied); null for a failure code.
SX_VarPtr VarFromValue(int code, SX_Value& value);

// Text of a value for the Expression Evaluator and sxrun --vars: numbers short, strings
// quoted with escapes, lists in list notation, associative arrays as their element count.
std::string ValueDisplayText(const SX_Var& value);
