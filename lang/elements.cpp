// Elements of lists and associative arrays: their places, the four element operations and the
// entries of element nodes.
//
// Finding an element makes its container on the way when the container is missing or of
// another kind, reading included. The index or key is evaluated before the container when it
// calls a function, so the call cannot pull the container away from under us; otherwise after.

#include "lang/eval.h"

#include "core/budget.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "lang/linking.h"

#include <vector>

namespace {

constexpr const char* kListName = "(list)";
constexpr const char* kAArrayName = "(array)";

// The index of a list element: a number (or a string read as one) from 0 to 16777216,
// rounded half away from zero after the range test.
bool EvalListIndex(SX_Interp& in, const SX_ObjNode& indexNode, std::string_view containerName,
                   int32_t* index) {
    double number;
    switch (indexNode.evalNumber(in, indexNode, &number)) {
    case Outcome::Ok:
        break;
    case Outcome::IsList:
        RecordEvalError(in, EvalError::ListListIndex, containerName);
        return false;
    case Outcome::IsAArray:
        RecordEvalError(in, EvalError::ListAArrayIndex, containerName);
        return false;
    case Outcome::Failed:
        return false;
    }
    if (!(number >= 0 && number <= double(SX_List::kMaxIndex))) [[unlikely]] {
        RecordEvalError(in, EvalError::IndexRange, containerName);
        return false;
    }
    *index = RoundHalfAway(number);
    return true;
}

// The key of an associative-array element: a string, or a number rounded to an integer.
bool EvalAArrayKey(SX_Interp& in, const SX_ObjNode& keyNode, std::string_view containerName,
                   std::string* key) {
    // A name that holds a text or a number, the common key, is read from its cell.
    if (keyNode.kind == NodeKind::Name) {
        const SX_Cell& cell = in.Cell(keyNode.symbol);
        if (cell.IsNumber()) {
            *key = std::to_string(RoundHalfAway(cell.number()));
            return true;
        }
        if (cell.HoldsVar() && cell.var()->IsString()) {
            // Refused by the budget, the key stays empty: the run is ending with that error.
            if (ChargeGrowth(cell.var()->text().size())) key->assign(cell.var()->text());
            return true;
        }
    }
    SX_Value v;
    if (!EvalExpr(in, keyNode, v)) return false;
    switch (v.kind()) {
    case ValueKind::Number:
        *key = std::to_string(RoundHalfAway(v.number()));
        return true;
    case ValueKind::Text:
        *key = v.TakeText();
        return true;
    case ValueKind::List:
        RecordEvalError(in, EvalError::AArrayListKey, containerName);
        return false;
    default:
        RecordEvalError(in, EvalError::AArrayAArrayKey, containerName);
        return false;
    }
}

bool FindElementVar(SX_Interp& in, const SX_ObjNode& element, bool create, SX_Var** value, const char* who);

// The container of [element] as a value of the right kind, made when absent or of another kind.
// [name] receives the name messages use.
bool ResolveContainer(SX_Interp& in, const SX_ObjNode& element, const char* who, SX_Var** container,
                      std::string_view* name) {
    const bool wantList = element.kind == NodeKind::ListElement;
    const SX_ObjNode& c = *element.left;
    SX_Var* v = nullptr;
    if (c.kind == NodeKind::Name) {
        *name = c.text;
        SX_Cell& cell = in.Cell(c.symbol);
        v = cell.HoldsVar() ? cell.var() : nullptr;
        if (!v || (wantList ? !v->IsList() : !v->IsAArray())) {
            SX_VarPtr fresh = wantList ? SX_Var::MakeList(std::make_unique<SX_List>())
                                       : SX_Var::MakeAArray(std::make_unique<SX_AArray>());
            v = fresh.get();
            // A bound alias is replaced, not changed: the caller's variable keeps its value.
            SX_Interp::Rebind(cell, SX_Cell::Owning(fresh.release()));
        }
    } else if (c.kind == NodeKind::ListElement || c.kind == NodeKind::AArrayElement) {
        *name = wantList ? kListName : kAArrayName;
        if (!FindElementVar(in, c, true, &v, who)) return false;
        // The element exists now (create): it turns into the container in place.
        if (wantList && !v->IsList()) v->SetList(std::make_unique<SX_List>());
        if (!wantList && !v->IsAArray()) v->SetAArray(std::make_unique<SX_AArray>());
    } else {
        ShowInternalError("%s: illegal type 0x%08lX", {who, int(c.kind)});
    }
    *container = v;
    return true;
}

std::string_view ContainerName(const SX_ObjNode& element, bool list) {
    if (element.left->kind == NodeKind::Name) return element.left->text;
    return list ? kListName : kAArrayName;
}

} // namespace

bool ResolveElementSlot(SX_Interp& in, const SX_ObjNode& element, SX_ElementSlot* slot, const char* who) {
    slot->list = element.kind == NodeKind::ListElement;
    auto evalSelector = [&](std::string_view name) {
        return slot->list ? EvalListIndex(in, *element.right, name, &slot->index)
                          : EvalAArrayKey(in, *element.right, name, &slot->key);
    };
    const bool early = element.right->hasCall;
    if (early && !evalSelector(ContainerName(element, slot->list))) return false;
    std::string_view name;
    if (!ResolveContainer(in, element, who, &slot->container, &name)) return false;
    return early || evalSelector(name);
}

SX_Var* SX_ElementSlot::Find() const {
    return list ? container->list()->Get(index) : container->aarray()->Find(key);
}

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

void SX_ElementSlot::StoreNumber(double number) const {
    if (list) {
        container->list()->SetNumber(index, number);
        return;
    }
    // An existing value object changes in place (its aliases see it).
    container->aarray()->SetNumber(key, SX_AArray::Hash(key), number);
}

namespace {

bool FindElementVar(SX_Interp& in, const SX_ObjNode& element, bool create, SX_Var** value, const char* who) {
    SX_ElementSlot slot;
    if (!ResolveElementSlot(in, element, &slot, who)) return false;
    SX_Var* v = slot.Find();
    // A placeholder that the caller at once turns into a container.
    if (!v && create) v = slot.Store(SX_Var::MakeNumber(0));
    *value = v;
    return true;
}

bool SetElementVar(SX_Interp& in, const SX_ObjNode& element, SX_VarPtr value, const char* who) {
    SX_ElementSlot slot;
    if (!ResolveElementSlot(in, element, &slot, who)) return false;
    slot.Store(std::move(value));
    return true;
}

// ---------------------------------------------------------------- entries

// A list element's place without a key: the container and the index, as ResolveElementSlot
// finds them.
bool ResolveListPlace(SX_Interp& in, const SX_ObjNode& element, SX_List** list, int32_t* index) {
    const bool early = element.right->hasCall;
    if (early && !EvalListIndex(in, *element.right, ContainerName(element, true), index)) return false;
    SX_Var* container;
    std::string_view name;
    if (!ResolveContainer(in, element, "findListElement", &container, &name)) return false;
    if (!early && !EvalListIndex(in, *element.right, name, index)) return false;
    *list = container->list();
    return true;
}

} // namespace

Outcome EvalListElement(SX_Interp& in, const SX_ObjNode& node, SX_Value& out) {
    SX_List* list;
    int32_t index;
    if (!ResolveListPlace(in, node, &list, &index)) return Outcome::Failed;
    // A number element is read as it is stored, so a compact list stays compact.
    double number;
    if (list->NumberAt(index, &number)) {
        out.SetNumber(number);
        return Outcome::Ok;
    }
    SX_Var* v = list->Get(index);
    if (!v) {
        RecordEvalError(in, EvalError::UndefinedElement);
        return Outcome::Failed;
    }
    out.BorrowVar(*v, "SX_ObjNode::EvalExpr: Var->Type=0x%08lX");
    return Outcome::Ok;
}

// What a number entry answers for an element's value.
Outcome NumberOfElementVar(const SX_Var& v, double* out) {
    return NumberOfVar(v, out, "SX_ObjNode::EvalExpr: Var->Type=0x%08lX");
}

Outcome NumberOfListElement(SX_Interp& in, const SX_ObjNode& node, double* out) {
    SX_List* list;
    int32_t index;
    if (!ResolveListPlace(in, node, &list, &index)) return Outcome::Failed;
    if (list->NumberAt(index, out)) [[likely]]
        return Outcome::Ok;
    SX_Var* v = list->Get(index);
    if (!v) {
        RecordEvalError(in, EvalError::UndefinedElement);
        return Outcome::Failed;
    }
    return NumberOfElementVar(*v, out);
}

namespace {

// The value of an associative-array element: a number is read as it is kept, so the table
// makes no value object for it. Null after an error, or with [number] set for a number.
SX_Var* FindAArrayElement(SX_Interp& in, const SX_ObjNode& node, double* number, bool* isNumber) {
    SX_ElementSlot slot;
    if (!ResolveElementSlot(in, node, &slot, "findAArrayElement")) return nullptr;
    SX_AArray& table = *slot.container->aarray();
    const uint32_t hash = SX_AArray::Hash(slot.key);
    if ((*isNumber = table.FindNumber(slot.key, hash, number))) return nullptr;
    SX_AArray::Entry* e = table.FindEntry(slot.key, hash);
    SX_Var* v = e ? e->Value() : nullptr;
    if (!v) RecordEvalError(in, EvalError::UndefinedKey);
    return v;
}

Outcome EvalAArrayElement(SX_Interp& in, const SX_ObjNode& node, SX_Value& out) {
    double number;
    bool isNumber;
    SX_Var* v = FindAArrayElement(in, node, &number, &isNumber);
    if (isNumber) {
        out.SetNumber(number);
        return Outcome::Ok;
    }
    if (!v) return Outcome::Failed;
    out.BorrowVar(*v, "SX_ObjNode::EvalExpr: Var->Type=0x%08lX");
    return Outcome::Ok;
}

Outcome NumberOfAArrayElement(SX_Interp& in, const SX_ObjNode& node, double* out) {
    bool isNumber;
    SX_Var* v = FindAArrayElement(in, node, out, &isNumber);
    if (isNumber) return Outcome::Ok;
    return v ? NumberOfElementVar(*v, out) : Outcome::Failed;
}

} // namespace

void LinkElement(SX_ObjNode& node) {
    if (node.kind == NodeKind::ListElement) {
        node.eval = &EvalListElement;
        node.evalNumber = &NumberOfListElement;
    } else {
        node.eval = &EvalAArrayElement;
        node.evalNumber = &NumberOfAArrayElement;
    }
}

bool findListElement(SX_Interp& in, const SX_ObjNode& element, bool create, SX_Var** value) {
    return FindElementVar(in, element, create, value, "findListElement");
}

bool findAArrayElement(SX_Interp& in, const SX_ObjNode& element, bool create, SX_Var** value) {
    return FindElementVar(in, element, create, value, "findAArrayElement");
}

bool setListElement(SX_Interp& in, const SX_ObjNode& element, SX_VarPtr value) {
    return SetElementVar(in, element, std::move(value), "setListElement");
}

bool setAArrayElement(SX_Interp& in, const SX_ObjNode& element, SX_VarPtr value) {
    return SetElementVar(in, element, std::move(value), "setAArrayElement");
}

bool peekElement(SX_Interp& in, const SX_ObjNode& element, SX_Var** value) {
    // The chain from the outermost element down to the variable at its root; a few levels are
    // the rule, so they stay on the stack.
    constexpr size_t kInlineLevels = 4;
    const SX_ObjNode* root = &element;
    size_t levels = 0;
    while (root->kind == NodeKind::ListElement || root->kind == NodeKind::AArrayElement) {
        ++levels;
        root = root->left.get();
    }
    if (root->kind != NodeKind::Name)
        ShowInternalError("findListElement: illegal type 0x%08lX", {int(root->kind)});
    const SX_ObjNode* inlineChain[kInlineLevels];
    SX_ElementSlot inlineSteps[kInlineLevels];
    std::vector<const SX_ObjNode*> moreChain;
    std::vector<SX_ElementSlot> moreSteps;
    const SX_ObjNode** chain = inlineChain;
    SX_ElementSlot* steps = inlineSteps;
    if (levels > kInlineLevels) {
        moreChain.resize(levels);
        moreSteps.resize(levels);
        chain = moreChain.data();
        steps = moreSteps.data();
    }
    size_t k = 0;
    for (const SX_ObjNode* e = &element; e != root; e = e->left.get())
        chain[k++] = e;
    // Every index and key first, innermost first, so no container is held while they run code.
    for (size_t k = levels; k-- > 0;) {
        const SX_ObjNode& e = *chain[k];
        SX_ElementSlot& step = steps[k];
        step.list = e.kind == NodeKind::ListElement;
        std::string_view name =
            k + 1 == levels ? std::string_view(root->text) : (step.list ? kListName : kAArrayName);
        if (step.list ? !EvalListIndex(in, *e.right, name, &step.index)
                      : !EvalAArrayKey(in, *e.right, name, &step.key))
            return false;
    }
    SX_Cell& rootCell = in.Cell(root->symbol);
    SX_Var* v = rootCell.HoldsVar() ? rootCell.var() : nullptr; // a kept value holds no elements
    for (size_t k = levels; k-- > 0 && v;) {
        SX_ElementSlot& step = steps[k];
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
