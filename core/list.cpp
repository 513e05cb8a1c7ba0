#include "core/list.h"

#include "core/budget.h"

#include <new>
#include <utility>

namespace {

// What a slot costs the run's budget: the slot and the value it will hold.
constexpr size_t kSlotCharge = sizeof(SX_Var*) + sizeof(SX_Var);

} // namespace

SX_List::~SX_List() {
    for (int32_t i = 0; i < m_length; ++i)
        DestroyVar(Slot(i));
}

SX_Var* SX_List::Get(int32_t i) {
    if (i < 0 || i >= m_length) return nullptr;
    SX_Var*& slot = Slot(i);
    if (!slot) slot = SX_Var::MakeString({}).release();
    return slot;
}

SX_Var* SX_List::Peek(int32_t i) const {
    if (i < 0 || i >= m_length) return nullptr;
    return m_slots[size_t(m_start + i)];
}

void SX_List::Set(int32_t i, SX_VarPtr value) {
    if (i < m_length) {
        SX_Var* old = std::exchange(Slot(i), value.release());
        DestroyVar(old);
        return;
    }
    if (m_start + i < m_capacity) {
        for (int32_t p = m_start + m_length; p < m_start + i; ++p)
            m_slots[size_t(p)] = nullptr;
    } else if (i < m_capacity) {
        for (int32_t n = 0; n < m_length; ++n)
            m_slots[size_t(n)] = m_slots[size_t(m_start + n)];
        for (int32_t p = m_length; p < m_capacity; ++p)
            m_slots[size_t(p)] = nullptr;
        m_start = 0;
    } else {
        int32_t capacity = i < 300 ? i + 100 : int32_t(double(i) * 1.3);
        // The slots are made even when the budget refuses them: the caller counts on the value
        // being stored, and the refusal ends the run at once. A growth is 30 % of a list at most.
        (void)ChargeGrowth(size_t(capacity - m_capacity) * kSlotCharge);
        std::unique_ptr<SX_Var*[]> slots;
        try {
            slots = std::make_unique<SX_Var*[]>(size_t(capacity)); // zeroed: all holes
        } catch (const std::bad_alloc&) {
            GrowthFailed(size_t(capacity) * sizeof(SX_Var*));
            capacity = i + 1;
            slots = std::make_unique<SX_Var*[]>(size_t(capacity));
        }
        for (int32_t n = 0; n < m_length; ++n)
            slots[size_t(n)] = m_slots[size_t(m_start + n)];
        m_slots = std::move(slots);
        m_capacity = capacity;
        m_start = 0;
    }
    Slot(i) = value.release();
    m_length = i + 1;
}

SX_VarPtr SX_List::Take(int32_t i) {
    if (!Get(i)) return nullptr;
    return SX_VarPtr(std::exchange(Slot(i), nullptr));
}

SX_VarPtr SX_List::Pop() {
    if (m_length == 0) return nullptr;
    Get(m_length - 1);
    SX_VarPtr last(std::exchange(Slot(m_length - 1), nullptr));
    --m_length;
    return last;
}

SX_VarPtr SX_List::Shift() {
    if (m_length == 0) return nullptr;
    Get(0);
    SX_VarPtr first(std::exchange(Slot(0), nullptr));
    --m_length;
    ++m_start;
    return first;
}

std::unique_ptr<SX_List> SX_List::Copy() const {
    auto copy = std::make_unique<SX_List>();
    // A copy the budget refuses stops where it is: the run is ending with that error.
    for (int32_t i = m_length - 1; i >= 0 && !GrowthRefused(); --i) {
        SX_Var* v = Peek(i);
        // A trailing hole is set as a hole, so the copy keeps the length.
        if (v || i == m_length - 1) copy->Set(i, v ? v->Copy() : nullptr);
    }
    return copy;
}
