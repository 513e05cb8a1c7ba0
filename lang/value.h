#pragma once
// SX_Value: what an evaluation hands back. A number lives in the value itself; a string, a list
// or an associative array is either borrowed (it belongs to a variable, an element or the tree,
// and must be copied before it is kept, or held only while no user code can run) or owned (the
// value frees it). Nothing is allocated for a number, and a short owned text stays inside.
//
// Taking a value over is one operation for every receiver (assignment, Return, list literals,
// arguments): TakeVar for a new value object, MoveInto for an existing one that aliases must
// see change. Both copy a borrowed value first, charged to the run's memory budget.

#include "core/aarray.h"
#include "core/list.h"

#include <cstdint>
#include <memory>
#include <string>

enum class ValueKind : uint8_t { Empty, Number, Text, List, AArray };

class SX_Value {
public:
    SX_Value() = default;
    ~SX_Value() {
        if (m_owned) ReleaseOwned();
    }
    SX_Value(const SX_Value&) = delete;
    SX_Value& operator=(const SX_Value&) = delete;
    SX_Value(SX_Value&& other) noexcept { MoveFrom(other); }
    SX_Value& operator=(SX_Value&& other) noexcept {
        if (this != &other) {
            Clear();
            MoveFrom(other);
        }
        return *this;
    }

    ValueKind kind() const { return m_kind; }
    bool owned() const { return m_owned; }
    bool IsNumber() const { return m_kind == ValueKind::Number; }
    bool IsText() const { return m_kind == ValueKind::Text; }
    bool IsList() const { return m_kind == ValueKind::List; }
    bool IsAArray() const { return m_kind == ValueKind::AArray; }
    // Number or text: what the scalar operators take.
    bool IsScalar() const { return m_kind == ValueKind::Number || m_kind == ValueKind::Text; }

    // Payload accessors; each requires the matching kind.
    double number() const { return m_number; }
    const std::string& text() const { return m_owned ? m_ownedText : *m_text; }
    SX_List* list() const { return m_list; }
    SX_AArray* aarray() const { return m_aarray; }

    // The value as a number: a text is read as one. Requires a scalar.
    double ScalarNumber() const;

    void Clear() {
        if (m_owned) ReleaseOwned();
        m_kind = ValueKind::Empty;
    }
    void SetNumber(double number) {
        if (m_owned) ReleaseOwned();
        m_kind = ValueKind::Number;
        m_number = number;
    }
    void BorrowText(const std::string& text) {
        Clear();
        m_kind = ValueKind::Text;
        m_text = &text;
    }
    void SetText(std::string text) {
        Clear();
        m_ownedText = std::move(text);
        m_kind = ValueKind::Text;
        m_owned = true;
    }
    void BorrowList(SX_List* list) {
        Clear();
        m_kind = ValueKind::List;
        m_list = list;
    }
    void SetList(std::unique_ptr<SX_List> list) {
        Clear();
        m_kind = ValueKind::List;
        m_list = list.release();
        m_owned = true;
    }
    void BorrowAArray(SX_AArray* table) {
        Clear();
        m_kind = ValueKind::AArray;
        m_aarray = table;
    }
    void SetAArray(std::unique_ptr<SX_AArray> table) {
        Clear();
        m_kind = ValueKind::AArray;
        m_aarray = table.release();
        m_owned = true;
    }
    // Borrows what [v] holds; an internal tag is the internal error [where].
    void BorrowVar(const SX_Var& v, const char* where);

    // Copies a borrowed string, list or associative array, so the value owns it. Refused by
    // the budget, a text stays empty (the run is ending with that error).
    void MakeOwned() {
        if (!m_owned && m_kind != ValueKind::Number && m_kind != ValueKind::Empty) CopyBorrowed();
    }

    // Taking over: a borrowed value is copied, an owned one moves out and leaves this empty.
    SX_VarPtr TakeVar();
    void MoveInto(SX_Var& target);
    std::string TakeText();
    std::unique_ptr<SX_List> TakeList();
    std::unique_ptr<SX_AArray> TakeAArray();

private:
    void CopyBorrowed();
    void ReleaseOwned();
    void MoveFrom(SX_Value& other) noexcept;

    ValueKind m_kind = ValueKind::Empty;
    bool m_owned = false; // an owned text is in m_ownedText; an owned list or table in the union
    union {
        double m_number = 0;
        const std::string* m_text;
        SX_List* m_list;
        SX_AArray* m_aarray;
    };
    std::string m_ownedText;
};

// A copy of [text] for a value of the program, charged to the run's memory budget; empty
// when the budget refuses it (the run then ends with that error).
std::string CopyText(const std::string& text);
