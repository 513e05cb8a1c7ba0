#pragma once
// SX_List: a 0-based list with holes, growing on demand.
//
// Element i lives at position start + i of the slot array; a null slot is a hole. Shift only
// advances start; elements move to the front only when a Set beyond the end finds no room
// behind them. Positions outside start..start+length-1 hold nothing (null).

#include "core/var.h"

#include <cstdint>
#include <memory>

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

    // Element i, or null outside the list; a hole is first filled with an empty string.
    SX_Var* Get(int32_t i);
    // Element i without filling holes: null for a hole or outside the list.
    SX_Var* Peek(int32_t i) const;
    // Stores [value] at i (i >= 0), destroying what the slot held.
    void Set(int32_t i, SX_VarPtr value);
    void Push(SX_VarPtr value) { Set(m_length, std::move(value)); }
    // Takes element i out (a hole comes back as an empty string) and leaves a hole.
    SX_VarPtr Take(int32_t i);
    // Removes and returns the last element (a hole comes back as an empty string).
    SX_VarPtr Pop();
    // Removes and returns element 0.
    SX_VarPtr Shift();

    std::unique_ptr<SX_List> Copy() const;

private:
    SX_Var*& Slot(int32_t i) { return m_slots[size_t(m_start + i)]; }

    std::unique_ptr<SX_Var*[]> m_slots;
    int32_t m_length = 0;
    int32_t m_capacity = 0;
    int32_t m_start = 0;
};
