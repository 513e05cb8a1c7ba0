/*
 * Carries evaluated results to their receivers. TakeVar and MoveInto choose by kind and lean on
 * TakeText, TakeList and TakeAArray, which copy or hand over the payload and leave the value
 * empty. m_kind and m_owned together decide which payload is read and who frees it.
 */
#include "lang/value.h"

#include "core/budget.h"
#include "core/messages.h"
#include "core/numtext.h"

std::string CopyText(const std::string& text) {
    return ChargeGrowth(text.size()) ? text : std::string();
}

double SX_Value::ScalarNumber() const {
    return m_kind == ValueKind::Number ? m_number : TextToNumber(text());
}

void SX_Value::ReleaseOwned() {
    switch (m_kind) {
    case ValueKind::List:
        delete m_list;
        break;
    case ValueKind::AArray:
        delete m_aarray;
        break;
    default:
        break;
    }
    // The kind is left as it was, naming a payload that is gone, so Clear and SetNumber set it
    // right after this call.
    m_ownedText.clear();
    m_owned = false;
}

void SX_Value::MoveFrom(SX_Value& other) noexcept {
    m_kind = other.m_kind;
    m_owned = other.m_owned;
    m_number = other.m_number; // the widest member carries whichever the union holds
    static_assert(sizeof(m_number) >= sizeof(m_text) && sizeof(m_number) >= sizeof(m_list));
    // An owned text lives outside the union and has to move separately; for a borrowed one the
    // pointer carried above is enough.
    if (m_owned && m_kind == ValueKind::Text) m_ownedText = std::move(other.m_ownedText);
    // Without this both values would delete the same list or table.
    other.m_owned = false;
    other.m_kind = ValueKind::Empty;
}

void SX_Value::BorrowVar(const SX_Var& v, const char* where) {
    switch (v.tag()) {
    case VarTag::Number:
        SetNumber(v.number());
        return;
    case VarTag::String:
        BorrowText(v.text());
        return;
    case VarTag::List:
        BorrowList(v.list());
        return;
    case VarTag::AArray:
        BorrowAArray(v.aarray());
        return;
    default:
        ShowInternalError(where, {int(v.tag())});
    }
}

void SX_Value::CopyBorrowed() {
    switch (m_kind) {
    case ValueKind::Text:
        m_ownedText = CopyText(*m_text);
        m_owned = true;
        return;
    case ValueKind::List:
        m_list = m_list->Copy().release();
        m_owned = true;
        return;
    case ValueKind::AArray:
        m_aarray = m_aarray->Copy().release();
        m_owned = true;
        return;
    default:
        return;
    }
}

std::string SX_Value::TakeText() {
    std::string text = m_owned ? std::move(m_ownedText) : CopyText(*m_text);
    Clear();
    return text;
}

std::unique_ptr<SX_List> SX_Value::TakeList() {
    std::unique_ptr<SX_List> list(m_owned ? m_list : m_list->Copy().release());
    // The returned pointer now owns the list, so the flag is dropped by hand; Clear would delete
    // what was just handed over.
    m_owned = false;
    m_kind = ValueKind::Empty;
    return list;
}

std::unique_ptr<SX_AArray> SX_Value::TakeAArray() {
    std::unique_ptr<SX_AArray> table(m_owned ? m_aarray : m_aarray->Copy().release());
    m_owned = false;
    m_kind = ValueKind::Empty;
    return table;
}

SX_VarPtr SX_Value::TakeVar() {
    switch (m_kind) {
    case ValueKind::Number:
        // A number is copied out and stays in this value as well.
        return SX_Var::MakeNumber(m_number);
    case ValueKind::Text:
        return SX_Var::MakeString(TakeText());
    case ValueKind::List:
        return SX_Var::MakeList(TakeList());
    case ValueKind::AArray:
        return SX_Var::MakeAArray(TakeAArray());
    default:
        return nullptr;
    }
}

void SX_Value::MoveInto(SX_Var& target) {
    switch (m_kind) {
    case ValueKind::Number:
        target.SetNumber(m_number);
        return;
    case ValueKind::Text:
        // A borrowed text is copied straight into a text the target has, in the room it has.
        if (!m_owned && target.IsString() && m_text != &target.text()) {
            std::string& held = target.text();
            if (ReserveText(held, m_text->size())) held.assign(*m_text);
            Clear();
            return;
        }
        // A text borrowed from the target itself also comes here: TakeText copies it before the
        // target changes.
        target.SetString(TakeText());
        return;
    case ValueKind::List:
        // TakeList finishes before SetList starts, so a list borrowed from the target is copied
        // while it still exists.
        target.SetList(TakeList());
        return;
    case ValueKind::AArray:
        target.SetAArray(TakeAArray());
        return;
    default:
        return;
    }
}
