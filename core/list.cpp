#include "core/list.h"

#include "core/budget.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {

// What a slot costs the run's budget: the slot and the value it will hold.
constexpr size_t kSlotCharge = sizeof(SX_Var*) + sizeof(SX_Var);
// A compact slot is the value itself.
constexpr size_t kNumberCharge = sizeof(double);

int32_t GrownCapacity(int32_t i) {
    return i < 300 ? i + 100 : int32_t(double(i) * 1.3);
}

} // namespace

void SX_List::FreeNumbers::operator()(double* numbers) const {
    std::free(numbers);
}

SX_List::~SX_List() {
    if (m_compact) return;
    for (int32_t i = 0; i < m_length; ++i)
        DestroyVar(Slot(i));
}

void SX_List::Materialize() const {
    if (!m_compact) return;
    std::unique_ptr<SX_Var*[]> slots;
    if (m_capacity > 0) {
        (void)ChargeGrowth(size_t(m_capacity) * kSlotCharge);
        slots = std::make_unique<SX_Var*[]>(size_t(m_capacity)); // zeroed: nothing outside the elements
        const size_t start = size_t(m_start);
        try {
            for (size_t n = start; n < start + size_t(m_length); ++n)
                slots[n] = SX_Var::MakeNumber(m_numbers[n]).release();
        } catch (...) {
            // Still compact and whole: the values made so far go.
            for (size_t n = start; n < start + size_t(m_length); ++n)
                DestroyVar(slots[n]);
            throw;
        }
    }
    m_slots = std::move(slots);
    m_numbers.reset();
    m_compact = false;
}

SX_Var* SX_List::Get(int32_t i) {
    if (i < 0 || i >= m_length) return nullptr;
    Materialize();
    SX_Var*& slot = Slot(i);
    if (!slot) slot = SX_Var::MakeString({}).release();
    return slot;
}

SX_Var* SX_List::Peek(int32_t i) const {
    if (i < 0 || i >= m_length) return nullptr;
    Materialize();
    return m_slots[size_t(m_start + i)];
}

void SX_List::MakeRoom(int32_t i) {
    if (m_start + i < m_capacity) {
        if (!m_compact) {
            for (int32_t p = m_start + m_length; p < m_start + i; ++p)
                m_slots[size_t(p)] = nullptr;
        }
        return;
    }
    if (i < m_capacity) {
        if (m_compact) {
            std::memmove(m_numbers.get(), m_numbers.get() + m_start, size_t(m_length) * sizeof(double));
        } else {
            for (int32_t n = 0; n < m_length; ++n)
                m_slots[size_t(n)] = m_slots[size_t(m_start + n)];
            for (int32_t p = m_length; p < m_capacity; ++p)
                m_slots[size_t(p)] = nullptr;
        }
        m_start = 0;
        return;
    }
    int32_t capacity = GrownCapacity(i);
    // The slots are made even when the budget refuses them: the caller counts on the value
    // being stored, and the refusal ends the run at once. A growth is 30 % of a list at most.
    (void)ChargeGrowth(size_t(capacity - m_capacity) * (m_compact ? kNumberCharge : kSlotCharge));
    if (m_compact) {
        // In place when the elements start the block: a large one is remapped, not copied.
        double* old = m_start == 0 ? m_numbers.get() : nullptr;
        auto grow = [&] {
            return static_cast<double*>(std::realloc(old, size_t(capacity) * sizeof(double)));
        };
        double* numbers = grow();
        if (!numbers) {
            GrowthFailed(size_t(capacity) * sizeof(double));
            capacity = i + 1;
            numbers = grow();
            if (!numbers) throw std::bad_alloc();
        }
        if (old) {
            (void)m_numbers.release(); // realloc took it over
        } else if (m_length > 0) {
            std::memcpy(numbers, m_numbers.get() + m_start, size_t(m_length) * sizeof(double));
        }
        m_numbers.reset(numbers);
    } else {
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
    }
    m_capacity = capacity;
    m_start = 0;
}

void SX_List::Set(int32_t i, SX_VarPtr value) {
    if (m_compact) {
        // A number that leaves no hole keeps the list compact; its value object goes.
        if (value && value->IsNumber() && i <= m_length) {
            SetNumber(i, value->number());
            return;
        }
        Materialize();
    }
    if (i < m_length) {
        SX_Var* old = std::exchange(Slot(i), value.release());
        DestroyVar(old);
        return;
    }
    MakeRoom(i);
    Slot(i) = value.release();
    m_length = i + 1;
}

void SX_List::SetNumber(int32_t i, double number) {
    if (m_compact) {
        if (i < m_length) {
            m_numbers[size_t(m_start + i)] = number;
            return;
        }
        if (i == m_length) {
            MakeRoom(i);
            m_numbers[size_t(m_start + i)] = number;
            m_length = i + 1;
            return;
        }
        Materialize(); // a gap of holes
    }
    if (i < m_length) {
        if (SX_Var* v = Slot(i)) {
            v->SetNumber(number);
            return;
        }
    }
    Set(i, SX_Var::MakeNumber(number));
}

void SX_List::PushNumbers(std::span<const double> numbers) {
    if (numbers.empty()) return;
    const int32_t base = m_length;
    const int32_t last = base + int32_t(numbers.size()) - 1;
    if (m_compact) {
        MakeRoom(last);
        std::memcpy(m_numbers.get() + m_start + base, numbers.data(), numbers.size() * sizeof(double));
        m_length = last + 1;
        return;
    }
    // From the end, so the list grows once.
    for (int32_t n = last; n >= base; --n)
        Set(n, SX_Var::MakeNumber(numbers[size_t(n - base)]));
}

SX_VarPtr SX_List::Take(int32_t i) {
    if (!Get(i)) return nullptr;
    return SX_VarPtr(std::exchange(Slot(i), nullptr));
}

SX_VarPtr SX_List::Pop() {
    if (m_length == 0) return nullptr;
    if (m_compact) {
        SX_VarPtr last = SX_Var::MakeNumber(m_numbers[size_t(m_start + m_length - 1)]);
        --m_length;
        return last;
    }
    Get(m_length - 1);
    SX_VarPtr last(std::exchange(Slot(m_length - 1), nullptr));
    --m_length;
    return last;
}

SX_VarPtr SX_List::Shift() {
    if (m_length == 0) return nullptr;
    if (m_compact) {
        SX_VarPtr first = SX_Var::MakeNumber(m_numbers[size_t(m_start)]);
        --m_length;
        ++m_start;
        return first;
    }
    Get(0);
    SX_VarPtr first(std::exchange(Slot(0), nullptr));
    --m_length;
    ++m_start;
    return first;
}

std::unique_ptr<SX_List> SX_List::Copy() const {
    auto copy = std::make_unique<SX_List>();
    // A copy the budget refuses stops where it is: the run is ending with that error.
    if (m_length == 0 || GrowthRefused()) return copy;
    if (m_compact) {
        copy->PushNumbers(Numbers());
        return copy;
    }
    // A general list that holds numbers only gives a compact copy.
    const SX_Var* const* slots = m_slots.get() + m_start;
    bool numbers = true;
    for (int32_t i = 0; i < m_length && numbers; ++i)
        numbers = slots[i] && slots[i]->IsNumber();
    if (numbers) {
        copy->MakeRoom(m_length - 1);
        for (int32_t i = 0; i < m_length; ++i)
            copy->m_numbers[size_t(i)] = slots[i]->number();
        copy->m_length = m_length;
        return copy;
    }
    for (int32_t i = m_length - 1; i >= 0 && !GrowthRefused(); --i) {
        const SX_Var* v = slots[i];
        // A trailing hole is set as a hole, so the copy keeps the length.
        if (v || i == m_length - 1) copy->Set(i, v ? v->Copy() : nullptr);
    }
    return copy;
}
