#pragma once
// SX_List: a 0-based list with holes, growing on demand.
//
// Element i lives at position start + i of the slot array; a null slot is a hole. Shift only
// advances start; elements move to the front only when a Set beyond the end finds no room
// behind them. Positions outside start..start+length-1 hold nothing (null).
//
// A list of numbers only (no holes) keeps them as plain doubles, with no value object each
// ("compact"). It turns general, with one value object per element, once it would hold
// anything else or once a caller asks for an element as a value object (Get, Peek, Take): such
// a pointer must stay valid, since an alias may keep it. The switch is one-way. Both forms
// share the start, the capacity and the growth rule.

#include "core/var.h"

#include <cstdint>
#include <memory>
#include <span>

class SX_List {
public:
    // Indices at or above this are refused by the element operations.
    static constexpr int32_t kMaxIndex = 16777216;

    SX_List() = default;
    ~SX_List();
    SX_List(const SX_List&) = delete;
    SX_List& operator=(const SX_List&) = delete;

    int32_t Length() const { return m_length; }
    int32_t Capacity() const { return m_capacity; }
    int32_t Start() const { return m_start; }
    bool IsCompact() const { return m_compact; }
    // The elements of a compact list (empty for a general one).
    std::span<const double> Numbers() const {
        if (!m_compact || m_length == 0) return {};
        return {m_numbers.get() + m_start, size_t(m_length)};
    }

    // Element i, or null outside the list; a hole is first filled with an empty string.
    SX_Var* Get(int32_t i);
    // Element i without filling holes: null for a hole or outside the list.
    SX_Var* Peek(int32_t i) const;
    // True with the value when element i is a number; never turns the list general.
    bool NumberAt(int32_t i, double* out) const {
        if (i < 0 || i >= m_length) return false;
        if (m_compact) {
            *out = m_numbers[size_t(m_start + i)];
            return true;
        }
        const SX_Var* v = m_slots[size_t(m_start + i)];
        if (!v || !v->IsNumber()) return false;
        *out = v->number();
        return true;
    }
    // Stores [value] at i (i >= 0), destroying what the slot held.
    void Set(int32_t i, SX_VarPtr value);
    void Push(SX_VarPtr value) { Set(m_length, std::move(value)); }
    // Element i (i >= 0) becomes the number [number]; an element that is a value object already
    // changes in place, so its aliases see the new number.
    void SetNumber(int32_t i, double number);
    void PushNumber(double number) { SetNumber(m_length, number); }
    // Appends [numbers], growing at most once; they must not live in this list.
    void PushNumbers(std::span<const double> numbers);
    // Takes element i out (a hole comes back as an empty string) and leaves a hole.
    SX_VarPtr Take(int32_t i);
    // Removes and returns the last element (a hole comes back as an empty string).
    SX_VarPtr Pop();
    // Removes and returns element 0.
    SX_VarPtr Shift();

    std::unique_ptr<SX_List> Copy() const;

private:
    SX_Var*& Slot(int32_t i) { return m_slots[size_t(m_start + i)]; }
    // Makes position start + i exist for an index i at or beyond the length, as the growth
    // rule says; positions between the elements and i are holes.
    void MakeRoom(int32_t i);
    // Gives every element its value object (the general form).
    void Materialize() const;

    // A list is compact or general for good once general; the representation may change
    // under a const reader (Peek), which never changes what the list holds.
    struct FreeNumbers {
        void operator()(double* numbers) const;
    };
    // Compact: from malloc, so a growth can extend the block in place (realloc).
    mutable std::unique_ptr<double[], FreeNumbers> m_numbers;
    mutable std::unique_ptr<SX_Var*[]> m_slots; // general
    mutable bool m_compact = true;
    int32_t m_length = 0;
    int32_t m_capacity = 0;
    int32_t m_start = 0;
};
