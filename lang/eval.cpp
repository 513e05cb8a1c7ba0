// Expression evaluation, element access and function calls.

#include "lang/eval.h"

#include "core/budget.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "engine/runstate.h"
#include "lang/cmdtable.h"
#include "lang/fastcall.h"
#include "lang/operators.h"
#include "lang/parser.h"
#include "lang/program.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Names quoted inside a call's error message are cut to this many bytes, so a message stays
// within the 300 characters the dialogs expect.
constexpr size_t kMaxNameInMessage = 96;

// The first error of a run wins: once something has been raised, later codes are dropped. A
// failure deep in an expression can therefore pass through several levels that record codes of
// their own, and the innermost message survives.
void RecordCode(SX_RunState& run, int code, std::string_view text) {
    if (!run.Raised()) doEvalErr(run, code, run.currentStatement, text);
}

// Keeps a value alive while an alias or a running call refers to it.
class PinGuard {
public:
    // A null pointer is accepted and makes the guard do nothing, in step with the same test in the
    // destructor.
    explicit PinGuard(SX_Var* v) : m_var(v) {
        if (m_var) m_var->Pin();
    }
    ~PinGuard() {
        if (m_var) m_var->Unpin();
    }
    // A copied guard would unpin the same value a second time, so copying is ruled out.
    PinGuard(const PinGuard&) = delete;
    PinGuard& operator=(const PinGuard&) = delete;

private:
    SX_Var* m_var;
};

// Lends the variable's content instead of copying it. For everything but a number, [out] points
// into [v], so the result holds only while the variable is neither changed nor destroyed. A caller
// that runs user code before using it must first turn it into an owned value with MakeOwned.
int CodeOfVar(const SX_Var& v, SX_Value& out, const char* where) {
    switch (v.tag()) {
    case VarTag::Number:
        out.number = v.number();
        return kEvNumber;
    case VarTag::String:
        out.text = &v.text();
        return kEvStringBorrowed;
    case VarTag::List:
        out.list = v.list();
        return kEvListBorrowed;
    case VarTag::AArray:
        out.aarray = v.aarray();
        return kEvAArrayBorrowed;
    // No value is returned on this path, so it depends on ShowInternalError not coming back. The
    // other switches over kinds and tags in this file end the same way.
    default:
        ShowInternalError(where, {int(v.tag())});
    }
}

// ---------------------------------------------------------------- element access

// The index of a list element: a number (or a string read as one) from 0 to 16777216,
// rounded half away from zero after the range test.
bool EvalListIndex(SX_RunState& run, const SX_ObjNode& indexNode, std::string_view containerName,
                   int32_t* index) {
    SX_Value v;
    int code = EvalExpr(run, indexNode, v);
    double number;
    if (code == kEvNumber) {
        number = v.number;
    } else if (IsString(code)) {
        // A string index goes through the same range test as a number: "7" selects element 7.
        number = TextToNumber(*v.text);
    } else if (IsList(code)) {
        RecordCode(run, kEvListListIndex, containerName);
        return false;
    } else if (IsAArray(code)) {
        RecordCode(run, kEvListAArrayIndex, containerName);
        return false;
    } else {
        // The evaluation itself failed, so there is no value to convert and nothing to add to the
        // error.
        return false;
    }
    // The condition is written as a negated "inside the range" so that a NaN, for which both
    // comparisons are false, is refused too. As the test comes before the rounding, -0.4 is
    // refused although it would round to 0, and 16777216.4 is refused although it would round to
    // the highest index.
    if (!(number >= 0 && number <= double(SX_List::kMaxIndex))) {
        RecordCode(run, kEvIndexRange, containerName);
        return false;
    }
    *index = RoundHalfAway(number);
    return true;
}

// Keys short enough to live inside the string object itself: making one charges nothing, so
// the quick path below and the general one charge the budget alike.
constexpr size_t kQuickKeyBytes = 15;

// The text of a literal or variable inside a quick key: a string as it is, a number as "."
// writes it ([concat]) or as a key of its own.
bool QuickKeyPiece(SX_RunState& run, const SX_ObjNode& node, bool concat, std::string* out) {
    double number;
    if (node.kind == NodeKind::String) {
        // The length is tested before the copy, so a long string is never duplicated only to be
        // rejected.
        if (node.text.size() > kQuickKeyBytes) return false;
        *out = node.text;
        return true;
    }
    if (node.kind == NodeKind::Number) {
        number = node.number;
    } else if (node.kind == NodeKind::Name) {
        SX_AArray::Entry* entry = run.scope->FindEntry(node.text, node.hash, node.found);
        // An unbound name is not reported here. The general path looks it up again and raises the
        // error with the right text.
        if (!entry || !entry->value) return false;
        const SX_Var& v = *entry->value;
        if (v.IsString()) {
            if (v.text().size() > kQuickKeyBytes) return false;
            *out = v.text();
            return true;
        }
        // Lists and associative arrays have no key text; the general path turns them into the
        // matching error.
        if (!v.IsNumber()) return false;
        number = v.number();
    } else {
        return false;
    }
    *out = concat ? ShortNumberText(number) : std::to_string(RoundHalfAway(number));
    // The two number forms differ: as a key of its own 2.5 is rounded to "3", while next to "." it
    // keeps the text ShortNumberText gives it. Either text may still be too long, hence the test
    // after the conversion.
    return out->size() <= kQuickKeyBytes;
}

// The key of a literal, a variable, or "." over two of them, as EvalAArrayKey would make it,
// without side effects; false sends the caller down the general path.
bool QuickKey(SX_RunState& run, const SX_ObjNode& node, std::string* key) {
    // A node with a call could have side effects, and the general path would then run them again
    // after a refusal here. Once the run has raised an error or the budget has refused growth, the
    // quick path must not hand out a key that the general path would have denied.
    if (node.hasCall || run.Raised() || GrowthRefused()) return false;
    if (node.kind != NodeKind::Concat) return QuickKeyPiece(run, node, false, key);
    std::string right;
    // The two pieces must fit together, not only one by one: 10 and 5 bytes make a quick key, 10
    // and 6 do not. When this fails, [key] may already hold the left piece, which does no harm
    // because EvalAArrayKey assigns the whole key again.
    if (!node.left || !node.right || !QuickKeyPiece(run, *node.left, true, key) ||
        !QuickKeyPiece(run, *node.right, true, &right) || key->size() + right.size() > kQuickKeyBytes)
        return false;
    *key += right;
    return true;
}

bool EvalAArrayKey(SX_RunState& run, const SX_ObjNode& keyNode, std::string_view containerName,
                   std::string* key) {
    // Trying the quick form first is possible only because a refusal leaves no trace: no error, no
    // call made, nothing created.
    if (QuickKey(run, keyNode, key)) return true;
    SX_Value v;
    int code = EvalExpr(run, keyNode, v);
    // Keys are stored as text, so a number is rounded to a whole number and written out. The keys
    // 2, 1.6 and "2" all name the same entry.
    if (code == kEvNumber) {
        *key = std::to_string(RoundHalfAway(v.number));
    } else if (code == kEvStringOwned) {
        *key = std::move(v.ownedText);
    } else if (IsString(code)) {
        *key = *v.text;
    } else if (IsList(code)) {
        RecordCode(run, kEvAArrayListKey, containerName);
        return false;
    } else if (IsAArray(code)) {
        RecordCode(run, kEvAArrayAArrayKey, containerName);
        return false;
    } else {
        // The key expression failed by itself; its own code path has dealt with the error.
        return false;
    }
    return true;
}

// Declared ahead because the functions are mutually recursive: ResolveContainer asks
// findElementVar for an inner element, which asks ResolveElementSlot for its place, which comes
// back to ResolveContainer one level further in.
bool findElementVar(SX_RunState& run, const SX_ObjNode& element, bool create, SX_Var** value,
                    const char* who);

// Resolves the container of [element] to a value of the right kind, creating it when absent
// or of another kind. [name] receives the name messages use.
bool ResolveContainer(SX_RunState& run, const SX_ObjNode& element, const char* who, SX_Var** container,
                      std::string* name) {
    // The kind of the element decides what its container has to be, whatever the variable holds at
    // the moment.
    bool wantList = element.kind == NodeKind::ListElement;
    const SX_ObjNode& c = *element.left;
    SX_Var* v = nullptr;
    if (c.kind == NodeKind::Name) {
        *name = c.text;
        SX_AArray::Entry* entry = run.scope->FindEntry(c.text, c.hash, c.found);
        v = entry ? entry->value : nullptr;
        // Creation happens for reads as well as writes, since EvalExpr resolves its elements
        // through here: reading an element of x while x holds a number leaves x an empty
        // container. peekElement is the way to look without that effect.
        if (!v || (wantList ? !v->IsList() : !v->IsAArray())) {
            SX_VarPtr fresh = wantList ? SX_Var::MakeList(std::make_unique<SX_List>())
                                       : SX_Var::MakeAArray(std::make_unique<SX_AArray>());
            // The raw pointer is taken before the release below hands the object to the scope;
            // afterwards the scope owns it and [v] only refers to it.
            v = fresh.get();
            // A bound alias is replaced, not changed: the caller's variable keeps its value.
            run.scope->Put(c.text, c.hash, fresh.release(), Ownership::Owned, Replace::Destroy);
        }
    } else if (c.kind == NodeKind::ListElement || c.kind == NodeKind::AArrayElement) {
        *name = wantList ? "(list)" : "(array)";
        // For a[1][2] the element in hand is [2] and its container is a[1], so this call first
        // resolves a, then finds or creates element 1. Nested elements are thus worked out from
        // the variable outwards.
        if (!findElementVar(run, c, true, &v, who)) return false;
        // The element exists now (create): turn it into the container in place.
        if (wantList && !v->IsList()) v->SetList(std::make_unique<SX_List>());
        // The inner element is changed in place rather than replaced, so the pointer found above
        // stays the one its own container holds.
        if (!wantList && !v->IsAArray()) v->SetAArray(std::make_unique<SX_AArray>());
    } else {
        ShowInternalError("%s: illegal type 0x%08lX", {who, int(c.kind)});
    }
    *container = v;
    return true;
}

} // namespace

// An element's place: its container and its index or key. The index or key is evaluated
// before the container when it calls a function, so the call cannot pull the container away
// from under us; otherwise after, as the language orders it.
bool ResolveElementSlot(SX_RunState& run, const SX_ObjNode& element, SX_ElementSlot* slot, const char* who) {
    // The kind is set before the selector runs, because the lambda below uses it to choose between
    // the index and the key.
    slot->list = element.kind == NodeKind::ListElement;
    auto evalSelector = [&](std::string_view name) {
        return slot->list ? EvalListIndex(run, *element.right, name, &slot->index)
                          : EvalAArrayKey(run, *element.right, name, &slot->key);
    };
    // In a[f()] the function might assign to a or destroy it. Were the container resolved first,
    // [slot] would hold a pointer to a value that may be gone by the time f returns.
    bool early = element.right->hasCall;
    if (early) {
        // ResolveContainer has not run yet in this branch, so the name for messages is taken from
        // the tree, by the same rule it follows.
        std::string name =
            element.left->kind == NodeKind::Name ? element.left->text : (slot->list ? "(list)" : "(array)");
        if (!evalSelector(name)) return false;
    }
    std::string name;
    if (!ResolveContainer(run, element, who, &slot->container, &name)) return false;
    // The selector must be evaluated exactly once: if it was done early it is not repeated,
    // otherwise it is done now that the container is known. The finished slot holds a plain
    // pointer to the container, so it should be used before any further code of the run is
    // executed.
    return early || evalSelector(name);
}

// Answers null for an absent element. Asking a compact list for a value object makes it general,
// which is why callers that only want a number try NumberAt first.
SX_Var* SX_ElementSlot::Find() const {
    return list ? container->list()->Get(index) : container->aarray()->Find(key);
}

// Takes the value over and answers the object that now represents the element. The address is
// noted before the move, because [value] is empty afterwards.
SX_Var* SX_ElementSlot::Store(SX_VarPtr value) const {
    SX_Var* raw = value.get();
    if (!list) {
        container->aarray()->PutOwned(key, std::move(value));
        return raw;
    }
    SX_List& elements = *container->list();
    elements.Set(index, std::move(value));
    // A compact list kept the number and let its value object go: the caller gets the one
    // the element has once the list turns general.
    return raw && elements.IsCompact() ? elements.Get(index) : raw;
}

namespace {

// An existing value changes in place (its aliases see it); the key is hashed once.
void StoreNumberUnderKey(SX_AArray& table, const std::string& key, double number) {
    // The hash is needed for the lookup and again for an insertion, so it is worked out here and
    // handed to both. Three cases follow: no entry yet, an entry with a value that is changed in
    // place, and an entry whose value is null and gets a new object.
    const uint32_t hash = SX_AArray::Hash(key);
    SX_AArray::Entry* e = table.FindEntry(key, hash);
    if (!e)
        table.PutNew(key, hash, SX_Var::MakeNumber(number).release(), Ownership::Owned);
    else if (e->value)
        e->value->SetNumber(number);
    else
        table.Put(key, hash, SX_Var::MakeNumber(number).release(), Ownership::Owned, Replace::Destroy);
}

} // namespace

// Going straight to the list's SetNumber avoids making a value object, so storing a number need
// not go through Store and its extra lookup.
void SX_ElementSlot::StoreNumber(double number) const {
    if (list)
        container->list()->SetNumber(index, number);
    else
        StoreNumberUnderKey(*container->aarray(), key, number);
}

namespace {

// A missing element is not a failure: without [create] the answer is true and [value] is null.
// False means that the place itself could not be worked out, for instance because of a bad index.
bool findElementVar(SX_RunState& run, const SX_ObjNode& element, bool create, SX_Var** value,
                    const char* who) {
    SX_ElementSlot slot;
    if (!ResolveElementSlot(run, element, &slot, who)) return false;
    SX_Var* v = slot.Find();
    // A placeholder that the caller at once turns into a container.
    if (!v && create) v = slot.Store(SX_Var::MakeNumber(0));
    *value = v;
    return true;
}

// [value] is taken over in every case; when the place cannot be resolved it is destroyed on return
// and nothing is stored. [stored] may be null if the caller has no use for the resulting object.
bool setElementVar(SX_RunState& run, const SX_ObjNode& element, SX_VarPtr value, SX_Var** stored,
                   const char* who) {
    SX_ElementSlot slot;
    if (!ResolveElementSlot(run, element, &slot, who)) return false;
    SX_Var* raw = slot.Store(std::move(value));
    if (stored) *stored = raw;
    return true;
}

// ---------------------------------------------------------------- operators

int ListConcat(SX_RunState&, int leftCode, SX_Value& left, int rightCode, SX_Value& right, SX_Value& out) {
    // An owned left list is a temporary and can be extended directly. A borrowed one belongs to a
    // variable or a tree, so it is copied; otherwise a . b would change a.
    std::unique_ptr<SX_List> result =
        leftCode == kEvListOwned ? std::move(left.ownedList) : left.list->Copy();
    // The old length is the offset of every right element: joining two elements with one puts
    // right element 0 at index 2. It has to be read before anything is appended.
    int32_t base = result->Length();
    SX_List& source = *right.list;
    bool move = rightCode == kEvListOwned;
    // Two lists of plain numbers are joined in one step, with no value object per element.
    if (result->IsCompact() && source.IsCompact()) {
        result->PushNumbers(source.Numbers());
    } else {
        // Going down from the last element means the highest index is set first, and the rest then
        // fill in below it. An empty right list skips the loop and leaves the result as it was.
        for (int32_t n = source.Length() - 1; n >= 0; --n) {
            // Holes arrive as empty strings; an owned right list gives its elements away.
            double number;
            if (source.NumberAt(n, &number))
                result->Set(base + n, SX_Var::MakeNumber(number));
            else
                result->Set(base + n, move ? source.Take(n) : source.Get(n)->Copy());
        }
    }
    // Both fields are set: ownedList keeps the list alive and list points at it. Readers can then
    // use list for owned and borrowed results alike.
    out.ownedList = std::move(result);
    out.list = out.ownedList.get();
    return kEvListOwned;
}

// The code must stand for a number or a string; any other code would read a text pointer that was
// never set.
double ScalarNumber(int code, const SX_Value& v) {
    return code == kEvNumber ? v.number : TextToNumber(*v.text);
}

// Expects operands already checked by EvalOperator: two scalars, or for a unary operator a scalar
// on the right and a left code of 0, in which case [left] is not read.
int ApplyScalar(SX_RunState& run, NodeKind op, int leftCode, const SX_Value& left, int rightCode,
                const SX_Value& right, SX_Value& out) {
    switch (op) {
    case NodeKind::Concat: {
        std::string leftNumber, rightNumber;
        if (leftCode == kEvNumber) leftNumber = ShortNumberText(left.number);
        if (rightCode == kEvNumber) rightNumber = ShortNumberText(right.number);
        // Only numbers get a temporary text; strings are used where they lie, without a copy.
        const std::string& l = leftCode == kEvNumber ? leftNumber : *left.text;
        const std::string& r = rightCode == kEvNumber ? rightNumber : *right.text;
        std::string text;
        // The whole length is asked of the budget before a byte is appended, so a refusal costs
        // nothing and leaves no half-built text.
        if (!ReserveText(text, l.size() + r.size())) return kEvFailed; // over the budget
        text += l;
        text += r;
        out.SetOwnedText(std::move(text));
        return kEvStringOwned;
    }
    // A unary operator keeps its operand on the right side of the node.
    case NodeKind::Not:
    case NodeKind::Negate:
        out.number = ApplyUnaryOperator(op, ScalarNumber(rightCode, right));
        return kEvNumber;
    case NodeKind::Equal:
    case NodeKind::NotEqual:
    case NodeKind::Less:
    case NodeKind::LessEqual:
    case NodeKind::Greater:
    case NodeKind::GreaterEqual:
        // Text comparison needs strings on both sides. With a number on either side the comparison
        // is numeric, so "5" == 5 compares 5 with 5 and gives 1.
        if (IsString(leftCode) && IsString(rightCode)) {
            int c = CompareText(*left.text, *right.text);
            bool r = op == NodeKind::Equal       ? c == 0
                     : op == NodeKind::NotEqual  ? c != 0
                     : op == NodeKind::Less      ? c < 0
                     : op == NodeKind::LessEqual ? c <= 0
                     : op == NodeKind::Greater   ? c > 0
                                                 : c >= 0;
            out.number = r ? 1 : 0;
            return kEvNumber;
        }
        // A comparison with at least one number goes on to the number operators below, where a
        // string operand is converted first.
        [[fallthrough]];
    default: {
        ArithStatus status = ApplyNumberOperator(op, ScalarNumber(leftCode, left),
                                                 ScalarNumber(rightCode, right), &out.number);
        // The code is returned as well as recorded, so the callers further up see a failure and do
        // not use [out].
        if (status == ArithStatus::DivisionByZero) {
            RecordCode(run, kEvDivisionByZero, {});
            return kEvDivisionByZero;
        }
        if (status == ArithStatus::NotArithmetic)
            ShowInternalError("SX_ObjNode::EvalExpr: Type=0x%08lX", {int(op)});
        return kEvNumber;
    }
    }
}

// A variable's number, or false when the name is unbound or holds anything else.
inline bool NumberOfName(SX_RunState& run, const SX_ObjNode& node, double* out) {
    // The node carries the position where its name was last found, which FindEntry can use to
    // shorten the lookup.
    SX_AArray::Entry* entry = run.scope->FindEntry(node.text, node.hash, node.found);
    if (!entry || !entry->value || !entry->value->IsNumber()) return false;
    *out = entry->value->number();
    return true;
}

// QuickOperand and QuickTree call each other, and the element readers in between need it too.
bool QuickOperand(SX_RunState& run, const SX_ObjNode& node, double* out);

// A number element of a list variable at a number index in range; holes, other kinds and errors
// take the general path. Kept out of QuickTree, whose operators are the hot part.
[[gnu::noinline]] bool QuickListElement(SX_RunState& run, const SX_ObjNode& node, double* out) {
    double index;
    // The range test is that of EvalListIndex, but without a message: a bad index only sends the
    // caller to the general path, which reports it. A nested container such as a[1][2] is refused
    // here because its left side is not a name.
    if (node.left->kind != NodeKind::Name || !QuickOperand(run, *node.right, &index) ||
        !(index >= 0 && index <= double(SX_List::kMaxIndex)))
        return false;
    SX_AArray::Entry* entry = run.scope->FindEntry(node.left->text, node.left->hash, node.left->found);
    if (!entry || !entry->value || !entry->value->IsList()) return false;
    // NumberAt answers false for a hole or an element that is no number, and does not turn a
    // compact list into a general one.
    return entry->value->list()->NumberAt(RoundHalfAway(index), out);
}

// A number element of an associative-array variable under a quick key; anything else (a
// missing key, another kind, an error) takes the general path.
[[gnu::noinline]] bool QuickAArrayElement(SX_RunState& run, const SX_ObjNode& node, double* out) {
    std::string key;
    // The order of key and container is of no importance here, because a quick key runs no code
    // and cannot change a variable.
    if (node.left->kind != NodeKind::Name || !QuickKey(run, *node.right, &key)) return false;
    SX_AArray::Entry* entry = run.scope->FindEntry(node.left->text, node.left->hash, node.left->found);
    if (!entry || !entry->value || !entry->value->IsAArray()) return false;
    const SX_Var* element = entry->value->aarray()->Find(key);
    if (!element || !element->IsNumber()) return false;
    *out = element->number();
    return true;
}

// The value of a purely numeric subtree (number literals, variables holding numbers and the
// numeric operators over them), computed without side effects; false sends the caller down the
// general path, which gives the same value or reports what is wrong.
bool QuickTree(SX_RunState& run, const SX_ObjNode& node, double* out) {
    if (node.hasCall) return false; // a call may do anything; the general path runs it
    switch (node.kind) {
    case NodeKind::Number:
        *out = node.number;
        return true;
    case NodeKind::Name:
        return NumberOfName(run, node, out);
    case NodeKind::ListElement:
        return QuickListElement(run, node, out);
    case NodeKind::AArrayElement:
        return QuickAArrayElement(run, node, out);
    case NodeKind::Negate:
    case NodeKind::Not: {
        double operand;
        // A unary node has no left side; a tree of any other shape is left to the general path.
        if (node.left || !node.right || !QuickOperand(run, *node.right, &operand)) return false;
        *out = ApplyUnaryOperator(node.kind, operand);
        return true;
    }
    // Joining gives a string and a comma list is an error, so neither can have a number as its
    // quick result.
    case NodeKind::Concat:
    case NodeKind::CommaList:
        return false;
    default: {
        double l, r;
        // One operand that is no plain number refuses the whole tree. With x holding the string
        // "4", x + 2 * 3 fails here; EvalOperator then converts x, and the part 2 * 3 still gets
        // its quick answer when it is evaluated on its own.
        if (!IsBinaryOperator(node.kind) || !node.left || !node.right || !QuickOperand(run, *node.left, &l) ||
            !QuickOperand(run, *node.right, &r))
            return false;
        // A division by zero also answers false. The operands are then evaluated again on the
        // general path, which raises the error; that is possible because nothing here has side
        // effects.
        return ApplyNumberOperator(node.kind, l, r, out) == ArithStatus::Ok;
    }
    }
}

// Operands are mostly literals and names: those are read here, without another call.
inline bool QuickOperand(SX_RunState& run, const SX_ObjNode& node, double* out) {
    if (node.kind == NodeKind::Number) {
        *out = node.number;
        return true;
    }
    if (node.kind == NodeKind::Name) return NumberOfName(run, node, out);
    return QuickTree(run, node, out);
}

} // namespace

// False only means "not quickly" and leaves no error behind. The function does not look at
// run.Raised(), so a caller that may be entered after an error has to test that first, as
// EvalNumber and EvalToVar do.
bool QuickNumber(SX_RunState& run, const SX_ObjNode& node, double* out) {
    return QuickOperand(run, node, out);
}

namespace {

int EvalOperator(SX_RunState& run, const SX_ObjNode& node, SX_Value& out) {
    if (!node.hasCall && QuickNumber(run, node, &out.number)) return kEvNumber;
    SX_Value left, right;
    int leftCode = 0;
    if (node.left) {
        // The code describes what [left] holds and has to be kept beside it from here on, since
        // the value alone does not tell its kind.
        leftCode = EvalExpr(run, *node.left, left);
        // The right side may run user code that changes what the left side borrowed.
        if (node.right && node.right->hasCall && IsSuccess(leftCode)) leftCode = left.MakeOwned(leftCode);
    }
    // The right side is skipped only when the left one raised an error; there is no short-circuit
    // for any operator. A right code of 0 then means "not evaluated".
    int rightCode = 0;
    if (!run.Raised() && node.right) rightCode = EvalExpr(run, *node.right, right);
    bool unary = !node.left;
    // This comes after both sides have been evaluated, so calls inside them have already run. If
    // one of them raised an error, that error stays.
    if (node.kind == NodeKind::CommaList) {
        RecordCode(run, kEvComma, {});
        return kEvComma;
    }
    // Two lists can be joined; a list with anything else falls through to the errors below.
    if (node.kind == NodeKind::Concat && IsList(leftCode) && IsList(rightCode))
        return ListConcat(run, leftCode, left, rightCode, right, out);
    if ((unary || IsScalar(leftCode)) && IsScalar(rightCode))
        return ApplyScalar(run, node.kind, leftCode, left, rightCode, right, out);
    // Anything else fails; the owned operands die with left and right.
    if (IsList(leftCode) || IsList(rightCode)) {
        RecordCode(run, kEvListInExpression, {});
        return kEvListInExpression;
    }
    if (!IsAArray(leftCode) && !IsAArray(rightCode)) {
        // Passes on the code of the operand that failed, the left one first. A 0, left by an
        // operand that was not evaluated, must not be taken for a result and becomes kEvFailed.
        int failed = (!unary && !IsSuccess(leftCode)) ? leftCode : rightCode;
        return failed ? failed : kEvFailed;
    }
    RecordCode(run, kEvAArrayInExpression, {});
    return kEvAArrayInExpression;
}

int EvalListLiteral(SX_RunState& run, const SX_ObjNode& node, SX_Value& out) {
    auto list = std::make_unique<SX_List>();
    // Items are evaluated from the last; the numbers at the end are kept aside (last first)
    // until the first other item, so a list of numbers only is made compact in one go.
    std::vector<double> numbers;
    auto storeNumbers = [&] {
        // The first number kept belongs to the last item: with four items, numbers[0] goes to
        // index 3 and numbers[1] to index 2.
        for (size_t k = 0; k < numbers.size(); ++k)
            list->Set(int32_t(node.items.size() - 1 - k), SX_Var::MakeNumber(numbers[k]));
        numbers.clear();
    };
    for (int i = int(node.items.size()) - 1; i >= 0; --i) {
        SX_Value v;
        int code = EvalExpr(run, *node.items[size_t(i)], v);
        // An empty list shows that nothing but numbers has been met so far. Once another item is
        // stored, later numbers are set directly, as keeping them aside would gain nothing.
        if (code == kEvNumber && list->Length() == 0) {
            numbers.push_back(v.number);
            continue;
        }
        // For the items "a", 1, 2 the loop first keeps 2 and 1. On reaching "a" it stores 2 at
        // index 2 and 1 at index 1, and "a" then goes to index 0.
        if (!numbers.empty() && IsSuccess(code)) storeNumbers();
        SX_VarPtr element = VarFromValue(code, v);
        if (!element) {
            // The comparison holds back the codes below the first error that has a text; doEvalErr
            // treats a code it has no message for as an internal error.
            if (code >= kEvUndefinedVariable) RecordCode(run, code, {});
            return code;
        }
        list->Set(i, std::move(element));
    }
    // Numbers are left over only if no other item was stored, so the list is still empty and they
    // can be appended in one step. They are turned round first: 3, 2, 1 becomes 1, 2, 3. An empty
    // literal skips this and gives an empty list.
    if (!numbers.empty()) {
        std::reverse(numbers.begin(), numbers.end());
        list->PushNumbers(numbers);
    }
    out.ownedList = std::move(list);
    out.list = out.ownedList.get();
    return kEvListOwned;
}

} // namespace

namespace {

int CallUserFunction(SX_RunState& run, const SX_ObjNode& call, SX_Value& out);

// The counterpart of RecordCode for messages that are already made up; here too the first error is
// kept.
void FailCall(SX_RunState& run, std::string message) {
    if (!run.Raised()) RaiseRunError(run, std::move(message), run.currentStatement);
}

// A built-in's result node, or null on failure.
NodePtr CallBuiltIn(SX_RunState& run, const SX_ObjNode& node) {
    const SX_BuiltIn& builtIn = *node.builtin;
    // A name may be known to the parser and still have no handler, so this is an error of the
    // running program and not an internal one.
    if (!builtIn.handler) {
        FailCall(run,
                 SX_Format("the built-in function %s() is not available in this version", {builtIn.name}));
        return nullptr;
    }
    // The arguments are passed as nodes, not as values: the handler decides which of them to
    // evaluate and in what order.
    NodePtr result = builtIn.handler(run, builtIn, node.items);
    // A handler may raise an error and still return a node; that node is then dropped, so a result
    // never accompanies an error.
    if (run.Raised()) return nullptr;
    return result;
}

// Moves a result node's value into [out]; answers its code.
int ValueOfNode(SX_ObjNode& result, SX_Value& out) {
    switch (result.kind) {
    case NodeKind::Number:
        out.number = result.number;
        return kEvNumber;
    case NodeKind::String:
        out.SetOwnedText(std::move(result.text));
        return kEvStringOwned;
    case NodeKind::ListValue:
        out.ownedList = std::move(result.list);
        out.list = out.ownedList.get();
        return kEvListOwned;
    case NodeKind::AArrayValue:
        out.ownedAArray = std::move(result.aarray);
        out.aarray = out.ownedAArray.get();
        return kEvAArrayOwned;
    default:
        ShowInternalError("SX_ObjNode::EvalExpr: ReturnedValue->Type=0x%08lX", {int(result.kind)});
    }
}

} // namespace

// A copy of a borrowed text, as the budget allows: refused, it stays empty (the run is ending
// with that error).
std::string CopyText(const std::string& text) {
    return ChargeGrowth(text.size()) ? text : std::string();
}

// Makes a result independent of the variable or node it was borrowed from and answers the new
// code, which the caller must use in place of the old one. Numbers, owned values and failures come
// back unchanged, so it may be called with any code.
int SX_Value::MakeOwned(int code) {
    switch (code) {
    case kEvStringBorrowed:
        SetOwnedText(CopyText(*text));
        return kEvStringOwned;
    case kEvListBorrowed:
        // The copy is made through list before list is pointed at it, so this order matters.
        ownedList = list->Copy();
        list = ownedList.get();
        return kEvListOwned;
    case kEvAArrayBorrowed:
        ownedAArray = aarray->Copy();
        aarray = ownedAArray.get();
        return kEvAArrayOwned;
    default:
        return code;
    }
}

int EvalExpr(SX_RunState& run, const SX_ObjNode& node, SX_Value& out) {
    // After an error nothing more is evaluated, so the remaining parts of an expression cause no
    // further effects while the run winds down.
    if (run.Raised()) return kEvFailed;
    switch (node.kind) {
    case NodeKind::Number:
        out.number = node.number;
        return kEvNumber;
    case NodeKind::String:
        // Points into the tree, so a literal costs no copy; the text lasts as long as the node
        // does.
        out.text = &node.text;
        return kEvStringBorrowed;
    case NodeKind::Name: {
        SX_AArray::Entry* entry = run.scope->FindEntry(node.text, node.hash, node.found);
        // An entry may exist without a value, and counts as an undefined variable just as a
        // missing one does.
        if (!entry || !entry->value) {
            RecordCode(run, kEvUndefinedVariable, node.text);
            return kEvUndefinedVariable;
        }
        return CodeOfVar(*entry->value, out, "SX_ObjNode::EvalExpr: Var->Type=%ld");
    }
    case NodeKind::Indirect:
        RecordCode(run, kEvIndirectName, node.text);
        return kEvIndirectName;
    case NodeKind::UserCall:
        // A false answer from the fast form leads to the full call with its bindings and statement
        // loop.
        if (TryFastCall(run, node, &out.number)) return kEvNumber;
        return CallUserFunction(run, node, out);
    case NodeKind::BuiltInCall: {
        NodePtr result = CallBuiltIn(run, node);
        // A null result means that CallBuiltIn or the handler failed.
        return result ? ValueOfNode(*result, out) : kEvFailed;
    }
    case NodeKind::ListElement:
    case NodeKind::AArrayElement: {
        bool list = node.kind == NodeKind::ListElement;
        SX_ElementSlot slot;
        if (!ResolveElementSlot(run, node, &slot, list ? "findListElement" : "findAArrayElement"))
            return kEvFailed;
        // A number element is read as it is stored, so a compact list stays compact.
        if (list && slot.container->list()->NumberAt(slot.index, &out.number)) return kEvNumber;
        // Reached for elements that are no numbers and for missing ones; the two are told apart by
        // the null test.
        SX_Var* v = slot.Find();
        if (!v) {
            int code = list ? kEvUndefinedElement : kEvUndefinedKey;
            RecordCode(run, code, {});
            return code;
        }
        return CodeOfVar(*v, out, "SX_ObjNode::EvalExpr: Var->Type=0x%08lX");
    }
    case NodeKind::ListLiteral:
        return EvalListLiteral(run, node, out);
    case NodeKind::ListValue: // only met when a tree holds a value (the Expression Evaluator)
        // The value belongs to the tree, so it is lent like a variable's and the tree must outlive
        // its use.
        out.list = node.list.get();
        return kEvListBorrowed;
    case NodeKind::AArrayValue:
        out.aarray = node.aarray.get();
        return kEvAArrayBorrowed;
    case NodeKind::CommaList:
    case NodeKind::Not:
    case NodeKind::Negate:
        return EvalOperator(run, node, out);
    default:
        if (IsBinaryOperator(node.kind)) return EvalOperator(run, node, out);
        ShowInternalError("SX_ObjNode::EvalExpr: Type=0x%08lX", {int(node.kind)});
    }
}

bool EvalNumber(SX_RunState& run, const SX_ObjNode& node, double* out) {
    // The test for an earlier error comes first because the quick path would give a number even in
    // a run that is ending.
    if (!run.Raised() && QuickNumber(run, node, out)) return true;
    SX_Value v;
    int code = EvalExpr(run, node, v);
    if (code == kEvNumber) {
        *out = v.number;
        return true;
    }
    if (IsString(code)) {
        *out = TextToNumber(*v.text);
        return true;
    }
    // Lists and arrays evaluate without complaint, so it is up to this function to raise the
    // error; a failed evaluation falls through to the plain false.
    if (IsList(code))
        RaiseRunError(run, RunText(RunErr::ListInExpression), run.currentStatement);
    else if (IsAArray(code))
        RaiseRunError(run, RunText(RunErr::AArrayInExpression), run.currentStatement);
    return false;
}

// [out] ends up pointing either at a borrowed text or at [owned]. The caller must keep [owned]
// alive as long as it reads through [out], and must not run code that could change the variable in
// the meantime.
bool EvalText(SX_RunState& run, const SX_ObjNode& node, const std::string** out, std::string* owned) {
    SX_Value v;
    int code = EvalExpr(run, node, v);
    switch (code) {
    // A number has no text to lend, so one is made in [owned]. It comes from GeneralNumberText,
    // not from the ShortNumberText that "." uses.
    case kEvNumber:
        *owned = GeneralNumberText(v.number);
        *out = owned;
        return true;
    case kEvStringBorrowed:
        *out = v.text;
        return true;
    // The text lives in the local [v], which dies on return, so it is moved out to the caller's
    // string first.
    case kEvStringOwned:
        *owned = std::move(v.ownedText);
        *out = owned;
        return true;
    default:
        if (IsList(code))
            RaiseRunError(run, RunText(RunErr::ListInExpression), run.currentStatement);
        else if (IsAArray(code))
            RaiseRunError(run, RunText(RunErr::AArrayInExpression), run.currentStatement);
        return false;
    }
}

bool EvalString(SX_RunState& run, const SX_ObjNode& node, std::string* out) {
    // After EvalText this pointer tells where the text is: at the local string it can be moved,
    // anywhere else it belongs to a variable or node and has to be copied against the budget.
    const std::string* text = nullptr;
    std::string owned;
    if (!EvalText(run, node, &text, &owned)) return false;
    *out = text == &owned ? std::move(owned) : CopyText(*text);
    return true;
}

// On success exactly one of the two outputs is set, and the other is left untouched; callers
// should start with both empty to tell them apart.
bool EvalList(SX_RunState& run, const SX_ObjNode& node, SX_List** borrowed, std::unique_ptr<SX_List>* owned) {
    SX_Value v;
    int code = EvalExpr(run, node, v);
    if (code == kEvListBorrowed) {
        *borrowed = v.list;
        return true;
    }
    if (code == kEvListOwned) {
        *owned = std::move(v.ownedList);
        return true;
    }
    // A value of another kind gives false without an error of its own, so the caller has to report
    // that case.
    return false;
}

// Borrowed content is copied and owned content moved, so the new variable shares nothing with its
// source. After an owned code, [v] is used up. A failure code gives null, which callers rely on as
// their test.
SX_VarPtr VarFromValue(int code, SX_Value& v) {
    switch (code) {
    case kEvNumber:
        return SX_Var::MakeNumber(v.number);
    case kEvStringBorrowed:
        return SX_Var::MakeString(CopyText(*v.text));
    case kEvStringOwned:
        return SX_Var::MakeString(std::move(v.ownedText));
    case kEvListBorrowed:
        return SX_Var::MakeList(v.list->Copy());
    case kEvListOwned:
        return SX_Var::MakeList(std::move(v.ownedList));
    case kEvAArrayBorrowed:
        return SX_Var::MakeAArray(v.aarray->Copy());
    case kEvAArrayOwned:
        return SX_Var::MakeAArray(std::move(v.ownedAArray));
    default:
        return nullptr;
    }
}

void AssignNumberTo(SX_RunState& run, const SX_ObjNode& name, double value) {
    // An existing value object is changed, not replaced, so an indirect parameter writes through
    // to the caller's variable.
    SX_AArray::Entry* e = run.scope->FindEntry(name.text, name.hash, name.found);
    if (!e)
        run.scope->PutNew(name.text, name.hash, SX_Var::MakeNumber(value).release(), Ownership::Owned);
    else if (e->value)
        e->value->SetNumber(value);
    else
        run.scope->Put(name.text, name.hash, SX_Var::MakeNumber(value).release(), Ownership::Owned,
                       Replace::Destroy);
}

// The variable object stays the same and only its content changes, so whatever else refers to it
// sees the new value.
void AssignInPlace(SX_Var& target, int code, SX_Value& v) {
    switch (code) {
    case kEvNumber:
        target.SetNumber(v.number);
        break;
    case kEvStringBorrowed:
        // The copy is complete before the target gives up its old content. That keeps x = x sound,
        // where the borrowed text is the target's own.
        target.SetString(CopyText(*v.text));
        break;
    case kEvStringOwned:
        target.SetString(std::move(v.ownedText));
        break;
    case kEvListBorrowed:
        // The same order matters for a list taken from inside the target, as in x = x[1]: it is
        // copied before the outer list is let go.
        target.SetList(v.list->Copy());
        break;
    case kEvListOwned:
        target.SetList(std::move(v.ownedList));
        break;
    case kEvAArrayBorrowed:
        target.SetAArray(v.aarray->Copy());
        break;
    case kEvAArrayOwned:
        target.SetAArray(std::move(v.ownedAArray));
        break;
    // A failure code leaves the target with its old value.
    default:
        break;
    }
}

namespace {

// Emptied binding lists of the current thread, for calls.
thread_local std::vector<std::unique_ptr<std::vector<SX_SavedBinding>>> t_spareBindings;

} // namespace

// Gives a fresh variable that the caller owns, or null when the evaluation failed.
SX_VarPtr EvalToVar(SX_RunState& run, const SX_ObjNode& node) {
    double number;
    if (!run.Raised() && QuickNumber(run, node, &number)) return SX_Var::MakeNumber(number);
    SX_Value v;
    int code = EvalExpr(run, node, v);
    return VarFromValue(code, v);
}

void doEvalErr(SX_RunState& run, int code, const SX_Statement* statement, std::string_view text) {
    static constexpr struct {
        int code;
        RunErr message;
    } kMessages[] = {{kEvUndefinedVariable, RunErr::UndefinedVariable},
                     {kEvNotAnAArray, RunErr::NotAnAArray},
                     {kEvUndefinedKey, RunErr::UndefinedAArrayElement},
                     {kEvAArrayInExpression, RunErr::AArrayInExpression},
                     {kEvDivisionByZero, RunErr::DivisionByZero},
                     {kEvCallFailed, RunErr::CallFailed},
                     {kEvIndirectName, RunErr::IndirectOutsideFunction},
                     {kEvComma, RunErr::IllegalComma},
                     {kEvNotAList, RunErr::NotAList},
                     {kEvListInExpression, RunErr::ListInExpression},
                     {kEvUndefinedElement, RunErr::UndefinedListElement},
                     {kEvAArrayListKey, RunErr::AArrayListIndex},
                     {kEvListListIndex, RunErr::ListListIndex},
                     {kEvIndexRange, RunErr::ListIndexRange},
                     {kEvAArrayAArrayKey, RunErr::AArrayAArrayIndex},
                     {kEvListAArrayIndex, RunErr::ListAArrayIndex}};
    for (const auto& m : kMessages) {
        if (m.code != code) continue;
        // The text is cut before it goes into the message, since variable names and keys can be of
        // any length.
        RaiseRunError(run, RunText(m.message, {CutText(text, kMaxNameInMessage)}), statement);
        return;
    }
    // Only codes from the table may be passed in; kEvFailed, for one, is not among them.
    ShowInternalError("doEvalErr err stat=%ld", {code});
}

bool findListElement(SX_RunState& run, const SX_ObjNode& element, bool create, SX_Var** value) {
    return findElementVar(run, element, create, value, "findListElement");
}

bool findAArrayElement(SX_RunState& run, const SX_ObjNode& element, bool create, SX_Var** value) {
    return findElementVar(run, element, create, value, "findAArrayElement");
}

bool setListElement(SX_RunState& run, const SX_ObjNode& element, SX_VarPtr value) {
    return setElementVar(run, element, std::move(value), nullptr, "setListElement");
}

bool setAArrayElement(SX_RunState& run, const SX_ObjNode& element, SX_VarPtr value) {
    return setElementVar(run, element, std::move(value), nullptr, "setAArrayElement");
}

// Looks an element up without creating or converting anything. True with a null [value] means that
// some step was missing or of another kind; false means that an index or key could not be
// evaluated.
bool peekElement(SX_RunState& run, const SX_ObjNode& element, SX_Var** value) {
    // The chain from the outermost element down to the variable at its root.
    std::vector<const SX_ObjNode*> chain;
    // For a[1][2] the chain becomes [2], [1] and the root is a. Both loops below run through it
    // backwards, from the variable outwards.
    const SX_ObjNode* root = &element;
    while (root->kind == NodeKind::ListElement || root->kind == NodeKind::AArrayElement) {
        chain.push_back(root);
        root = root->left.get();
    }
    if (root->kind != NodeKind::Name)
        ShowInternalError("findListElement: illegal type 0x%08lX", {int(root->kind)});
    // Every index and key first, innermost first, so no container is held while they run code.
    std::vector<SX_ElementSlot> steps(chain.size());
    for (size_t k = chain.size(); k-- > 0;) {
        const SX_ObjNode& e = *chain[k];
        SX_ElementSlot& step = steps[k];
        step.list = e.kind == NodeKind::ListElement;
        // The step next to the root is named after the variable in messages; those further out
        // have no name and are shown by kind.
        std::string name = k + 1 == chain.size() ? root->text : (step.list ? "(list)" : "(array)");
        if (step.list ? !EvalListIndex(run, *e.right, name, &step.index)
                      : !EvalAArrayKey(run, *e.right, name, &step.key))
            return false;
    }
    // The variable is looked up only now, because a call inside an index or key may have assigned
    // to it or replaced it.
    SX_AArray::Entry* entry = run.scope->FindEntry(root->text, root->hash, root->found);
    SX_Var* v = entry ? entry->value : nullptr;
    // A null value ends the walk at once, so the rest of the chain is never looked up in a
    // container that does not exist.
    for (size_t k = chain.size(); k-- > 0 && v;) {
        SX_ElementSlot& step = steps[k];
        // Where ResolveContainer would put a new container, this only answers "not there".
        if (step.list ? !v->IsList() : !v->IsAArray()) {
            v = nullptr;
            break;
        }
        step.container = v;
        v = step.Find();
    }
    *value = v;
    return true;
}

// ---------------------------------------------------------------- calls

bool StackAvailable(SX_RunState& run) {
    // The stack is taken to grow downwards, so the address of this frame falls towards the limit
    // as calls nest. A limit of 0 switches the test off.
    auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    if (run.stackLimit == 0 || here >= run.stackLimit) return true;
    if (!run.Raised()) RaiseRunError(run, RunText(RunErr::OutOfStack, {run.callDepth}), run.currentStatement);
    return false;
}

namespace {

// A declared parameter or local: a name, "*name", or "name = default".
struct Declaration {
    // Both pointers lead into the declaration's tree and are not owned. ReadDeclaration sets the
    // name in every case; the default stays null when there is none.
    const SX_ObjNode* nameNode = nullptr;
    const SX_ObjNode* defaultExpr = nullptr;
    bool indirect = false;
};

Declaration ReadDeclaration(const SX_ObjNode& item) {
    Declaration d;
    // A default is parsed as a comparison, so "n = 5" arrives as an Equal node with the name on
    // its left and the expression on its right.
    if (item.kind == NodeKind::Equal && item.left && item.left->kind == NodeKind::Name) {
        d.nameNode = item.left.get();
        d.defaultExpr = item.right.get();
    } else {
        d.nameNode = &item;
        d.indirect = item.kind == NodeKind::Indirect;
    }
    return d;
}

// Binds every record in order, remembering what each displaced. Record from + k was made from
// declarations[k], whose name node remembers where its name was found last time.
void Bind(SX_RunState& run, std::vector<SX_SavedBinding>& records, size_t from,
          const std::vector<NodePtr>& declarations) {
    for (size_t i = from; i < records.size(); ++i) {
        SX_SavedBinding& r = records[i];
        // An alias entry must not destroy its value, because that belongs to the caller's variable
        // or element.
        Ownership owned = r.indirect ? Ownership::Alias : Ownership::Owned;
        const SX_ObjNode& declared = *ReadDeclaration(*declarations[i - from]).nameNode;
        SX_AArray::Entry* e = run.scope->FindEntry(r.name, r.hash, declared.found);
        // Should one name occur twice in the list, the second record displaces the value of the
        // first; Unwind then takes them off in the opposite order and ends at the value from
        // before the call.
        if (e) {
            r.previous = e->value;
            r.previousWasAlias = e->owned == Ownership::Alias;
            // Rebound in place: the displaced value stays alive in the record.
            e->value = r.newValue;
            e->owned = owned;
        } else {
            // The name was not there, so the record's previous value stays null. Unwind takes that
            // as the sign to remove the entry again.
            e = run.scope->Put(r.name, r.hash, r.newValue, owned, Replace::Keep);
        }
        // Remembers the entry just bound, so that Unwind can find it again without a full search.
        r.bound = {run.scope->Epoch(), e};
    }
}

// Puts back what the records displaced, newest first.
void Unwind(SX_RunState& run, std::vector<SX_SavedBinding>& records) {
    // The order matters when a name was bound more than once: only from the newest back does each
    // record put back what it found.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        SX_SavedBinding& r = *it;
        SX_AArray::Entry* e = run.scope->FindEntry(r.name, r.hash, r.bound);
        if (r.previous) {
            // What is there now need not be the value that was bound: the body may have replaced
            // it or removed the entry. So the entry is examined afresh, and its present owner flag
            // decides what is destroyed.
            SX_Var* current = e ? e->value : nullptr;
            bool currentOwned = e && e->owned == Ownership::Owned;
            Ownership owned = r.previousWasAlias ? Ownership::Alias : Ownership::Owned;
            if (e) {
                e->value = r.previous;
                e->owned = owned;
            } else {
                run.scope->Put(r.name, r.hash, r.previous, owned, Replace::Keep);
            }
            // Done after the entry has been given its old value, so it never points at a destroyed
            // one. An alias is left alone, since someone else owns it.
            if (currentOwned && current != r.previous) DestroyVar(current);
        } else if (e) {
            run.scope->Remove(r.name);
        }
        // Matches the Pin made when the argument was resolved in CallUserFunction; without it the
        // caller's value would stay pinned.
        if (r.indirect) r.newValue->Unpin();
    }
    records.clear();
}

// Drops records that were never bound.
void DropUnbound(std::vector<SX_SavedBinding>& records, size_t from) {
    // The records own what Bind would have taken over, so it is given up here: aliases are
    // unpinned, other values destroyed.
    for (size_t i = from; i < records.size(); ++i) {
        if (records[i].indirect)
            records[i].newValue->Unpin();
        else
            DestroyVar(records[i].newValue);
    }
    // Records before [from] are already bound and stay for Unwind. DeclareLocals depends on this
    // to keep the parameters of the running call.
    records.resize(from);
}

SX_SavedBinding MakeRecord(const SX_ObjNode& nameNode, SX_Var* value, bool indirect) {
    SX_SavedBinding r;
    r.name = nameNode.text;
    // Only a Name node carries a ready hash, so for an indirect declaration it is worked out from
    // the text.
    r.hash = nameNode.kind == NodeKind::Name ? nameNode.hash : SX_AArray::Hash(nameNode.text);
    r.newValue = value;
    r.indirect = indirect;
    return r;
}

// The value object an indirect parameter aliases: the variable or element itself.
SX_Var* IndirectTarget(SX_RunState& run, const SX_ObjNode& arg) {
    if (arg.kind == NodeKind::Name) {
        SX_AArray::Entry* e = run.scope->FindEntry(arg.text, arg.hash, arg.found);
        // The object itself is returned, not a copy, so that assignments in the function reach the
        // caller's variable.
        if (e && e->value) return e->value;
        // An unbound variable may be passed indirectly; it is created as the empty string so that
        // there is something to alias.
        return run.scope
            ->Put(arg.text, arg.hash, SX_Var::MakeString({}).release(), Ownership::Owned, Replace::Destroy)
            ->value;
    }
    bool list = arg.kind == NodeKind::ListElement;
    const char* who = list ? "findListElement" : "findAArrayElement";
    SX_Var* v = nullptr;
    // The lookup does not create, because findElementVar would put the number 0 there, while a new
    // indirect target has to start as the empty string.
    if (!findElementVar(run, arg, false, &v, who)) return nullptr;
    if (v) return v;
    if (!setElementVar(run, arg, SX_Var::MakeString({}), &v, list ? "setListElement" : "setAArrayElement"))
        return nullptr;
    return v;
}

// A call's binding records, in a list taken from the thread's spares and given back empty.
class BindingList {
public:
    BindingList() {
        // Taking a used list saves allocating one per call. Nested and recursive calls each take
        // their own, so no two running calls share records.
        if (t_spareBindings.empty()) {
            m_list = std::make_unique<std::vector<SX_SavedBinding>>();
        } else {
            m_list = std::move(t_spareBindings.back());
            t_spareBindings.pop_back();
        }
    }
    ~BindingList() {
        // The records hold plain pointers and clearing them frees no values. Unwind or DropUnbound
        // must have dealt with them before this point.
        m_list->clear();
        t_spareBindings.push_back(std::move(m_list));
    }
    BindingList(const BindingList&) = delete;
    BindingList& operator=(const BindingList&) = delete;
    std::vector<SX_SavedBinding>& records() { return *m_list; }

private:
    std::unique_ptr<std::vector<SX_SavedBinding>> m_list;
};

int CallUserFunction(SX_RunState& run, const SX_ObjNode& call, SX_Value& out) {
    const std::string& name = call.text;
    SX_AArray::Entry* fnEntry = run.env.functions.FindEntry(name, call.hash, call.found);
    SX_Var* fnVar = fnEntry ? fnEntry->value : nullptr;
    if (!fnVar) {
        FailCall(run, CompileText(CompileErr::UndefinedFunction, {CutText(name, kMaxNameInMessage)}));
        return kEvFailed;
    }
    // The depth counts the calls already running: with a limit of 100, a hundred can be nested and
    // the next one is refused.
    if (run.prefs.callNestingLimitOn && run.callDepth >= run.prefs.callNestingLimit) {
        FailCall(run, RunText(RunErr::CallNestingLimit, {run.callDepth, CutText(name, kMaxNameInMessage)}));
        return kEvFailed;
    }
    if (!StackAvailable(run)) return kEvFailed;
    // A redefinition during the call (exec) must not free the statements being run.
    PinGuard keepFunction(fnVar);
    // Statement 0 of a function's program is its declaration, whose items are the parameters; the
    // body starts at statement 1.
    auto& program = *static_cast<SX_Program*>(fnVar->internal());
    const SX_ObjNode& declaration = *program.At(0).args[0];
    const auto& params = declaration.items;
    // Only a surplus is an error here. Missing arguments are settled one by one below, by a
    // default or the empty string.
    if (call.items.size() > params.size()) {
        FailCall(run, RunText(RunErr::TooManyParameters, {CutText(name, kMaxNameInMessage)}));
        return kEvFailed;
    }

    BindingList bindingList;
    std::vector<SX_SavedBinding>& records = bindingList.records();
    // All values are worked out before any is bound, so every argument sees the caller's
    // variables. For a function with parameters a and b, the call f(b, a) exchanges the two
    // values; binding one at a time would overwrite a before it was read.
    for (size_t i = 0; i < params.size(); ++i) {
        Declaration d = ReadDeclaration(*params[i]);
        const SX_ObjNode* arg = i < call.items.size() ? call.items[i].get() : nullptr;
        SX_Var* value = nullptr;
        if (d.indirect) {
            std::string param = CutText(d.nameNode->text, kMaxNameInMessage);
            if (!arg) {
                FailCall(run, RunText(RunErr::IndirectMissing, {param, CutText(name, kMaxNameInMessage)}));
            } else if (arg->kind != NodeKind::Name && arg->kind != NodeKind::ListElement &&
                       arg->kind != NodeKind::AArrayElement) {
                FailCall(run, RunText(RunErr::IndirectUnbound, {param}));
            } else if ((value = IndirectTarget(run, *arg))) {
                // The function may reassign or drop the variable behind the alias; the pin keeps
                // the value alive until Unwind releases it.
                value->Pin();
            }
        } else if (arg || d.defaultExpr) {
            // A default is evaluated anew in each call that needs it, and before the parameters
            // are bound, so it cannot refer to the other parameters' values of this call.
            value = EvalToVar(run, arg ? *arg : *d.defaultExpr).release();
        } else {
            value = SX_Var::MakeString({}).release();
        }
        // An error may have been raised even though a value came back, so both are tested. The
        // value in hand has no record yet and must be disposed of apart from those that have.
        if (!value || run.Raised()) {
            if (value) {
                if (d.indirect)
                    value->Unpin();
                else
                    DestroyVar(value);
            }
            DropUnbound(records, 0);
            return kEvFailed;
        }
        records.push_back(MakeRecord(*d.nameNode, value, d.indirect));
    }

    Bind(run, records, 0, params);
    // Lets DeclareLocals add its records to this same list, so the locals go away together with
    // the parameters.
    std::vector<SX_SavedBinding>* callerBindings = std::exchange(run.currentBindings, &records);
    // The body starts outside any loop. Without this a break in the function could act on the loop
    // that the call stands in.
    bool inLoop = std::exchange(run.inLoop, false);
    bool breakRequested = std::exchange(run.breakRequested, false);
    const SX_Statement* caller = run.currentStatement;
    // The entry points at the name and records of this call, so it must be popped before they go
    // away.
    run.calls.push_back({&name, caller, &records});
    ++run.callDepth;
    RunEnd end = RunFrom(run, program, 1);
    --run.callDepth;
    run.calls.pop_back();
    // Later errors of the calling expression belong to the calling statement.
    run.currentStatement = caller;
    run.inLoop = inLoop;
    run.breakRequested = breakRequested;
    // Runs before the test for an error, so the caller's variables come back after a failed call
    // as well.
    Unwind(run, records);
    run.currentBindings = callerBindings;
    if (run.Raised()) return kEvFailed;
    if (end != RunEnd::Returned) { // ran off its end: the empty string
        out.SetOwnedText({});
        return kEvStringOwned;
    }
    // A null node means the result is a plain number, which is passed without making a node for
    // it.
    if (!run.returnedValue) {
        out.number = run.returnedNumber;
        return kEvNumber;
    }
    // Taken out of the run, so that it does not linger as the result of a later call.
    NodePtr result = std::move(run.returnedValue);
    return ValueOfNode(*result, out);
}

void DeclareLocals(SX_RunState& run, const SX_ObjNode& node) {
    // Without a running call there would be no list to record the displaced values in, and nothing
    // to restore them later.
    if (run.callDepth < 1 || !run.currentBindings) {
        FailCall(run, RunText(RunErr::LocalOutsideFunction));
        return;
    }
    std::vector<SX_SavedBinding>& records = *run.currentBindings;
    // Marks where this statement's records begin: those before it are bound already, and only the
    // new ones may be dropped on failure.
    size_t first = records.size();
    for (const NodePtr& item : node.items) {
        Declaration d = ReadDeclaration(*item);
        // As with arguments, all values come before any binding: in a declaration a = 1, b = a,
        // the second reads the a that was visible before it.
        SX_Var* value =
            d.defaultExpr ? EvalToVar(run, *d.defaultExpr).release() : SX_Var::MakeString({}).release();
        if (!value || run.Raised()) {
            DestroyVar(value);
            DropUnbound(records, first);
            return;
        }
        // Locals are never aliases, so each record owns its value.
        records.push_back(MakeRecord(*d.nameNode, value, false));
    }
    // The start is passed along because declaration k belongs to record first + k, not to record
    // k.
    Bind(run, records, first, node.items);
}

} // namespace

void doFCallLocal(SX_RunState& run, const SX_ObjNode& node) {
    if (run.Raised()) return;
    switch (node.kind) {
    case NodeKind::BuiltInCall:
        (void)CallBuiltIn(run, node);
        return;
    case NodeKind::UserCall: {
        // A call used as a statement may still return a value; it is taken here and dropped on
        // leaving the block.
        SX_Value unused;
        (void)CallUserFunction(run, node, unused);
        return;
    }
    case NodeKind::LocalDecl:
        DeclareLocals(run, node);
        return;
    default:
        ShowInternalError("ParseTreeNode::doFCallLocal: Type=0x%08lX", {int(node.kind)});
    }
}

// ---------------------------------------------------------------- display

std::string ValueDisplayText(const SX_Var& value) {
    std::string out;
    switch (value.tag()) {
    case VarTag::Number:
        out += ShortNumberText(value.number());
        break;
    case VarTag::String:
        RenderQuoted(out, value.text(), BarRule::Keep);
        break;
    case VarTag::List:
        RenderListValue(out, *value.list(), AArrayRule::Plain);
        break;
    case VarTag::AArray:
        // An associative array is summed up by its number of elements, whereas a list is written
        // out.
        out += SX_Format(MiscText(MiscMsg::AArrayElements), {value.aarray()->Count()});
        break;
    default:
        // An unknown tag gives a marker text instead of an internal error, so the rest of a
        // display can still be shown.
        out += "?internal_err?";
        break;
    }
    return out;
}
