#include "core/var.h"

#include "core/aarray.h"
#include "core/budget.h"
#include "core/list.h"
#include "core/messages.h"

#include <utility>

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define SX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SX_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef SX_ADDRESS_SANITIZER
// Under AddressSanitizer freed values go back at once, so every use after free is seen.
constexpr int kSpareVars = 0;
#else
// Lists of strings are made and dropped whole: a megabyte of spare values (and no more) lets
// the next list of some thousand elements take them back without the general allocator.
constexpr int kSpareVars = 16384;
#endif

// The current thread's freed value blocks, linked through their first bytes. Its end is marked
// in a flag without a destructor, so a value another thread-local object frees later still
// finds its way back to the allocator.
thread_local bool t_spareVarsGone = false;
struct SpareVars {
    void* head = nullptr;
    int count = 0;
    ~SpareVars() {
        t_spareVarsGone = true;
        while (head) {
            void* block = head;
            head = *static_cast<void**>(block);
            ::operator delete(block);
        }
        count = 0;
    }
};
thread_local SpareVars t_spareVars;

} // namespace

void* SX_Var::operator new(size_t size) {
    SpareVars& spare = t_spareVars;
    if (size == sizeof(SX_Var) && !t_spareVarsGone && spare.head) {
        void* block = spare.head;
        spare.head = *static_cast<void**>(block);
        --spare.count;
        return block;
    }
    return ::operator new(size);
}

void SX_Var::operator delete(void* block, size_t size) noexcept {
    SpareVars& spare = t_spareVars;
    if (size == sizeof(SX_Var) && !t_spareVarsGone && spare.count < kSpareVars) {
        *static_cast<void**>(block) = spare.head;
        spare.head = block;
        ++spare.count;
        return;
    }
    // The plain form: the sized one is not declared by every compiler without a flag, and
    // malloc finds the block's size itself.
    ::operator delete(block);
}

SX_Var::SX_Var() = default;
SX_Var::~SX_Var() = default;

void DestroyVar(SX_Var* value) {
    if (!value) return;
    if (value->m_pins > 0) {
        value->m_orphaned = true;
        return;
    }
    delete value;
}

void SX_Var::FreeOrphan() {
    delete this;
}

SX_VarPtr SX_Var::MakeNumber(double number) {
    SX_VarPtr v(new SX_Var);
    v->m_tag = VarTag::Number;
    v->m_payload.emplace<double>(number);
    return v;
}

SX_VarPtr SX_Var::MakeString(std::string text) {
    SX_VarPtr v(new SX_Var);
    v->SetString(std::move(text));
    return v;
}

SX_VarPtr SX_Var::MakeList(std::unique_ptr<SX_List> list) {
    SX_VarPtr v(new SX_Var);
    v->SetList(std::move(list));
    return v;
}

SX_VarPtr SX_Var::MakeAArray(std::unique_ptr<SX_AArray> table) {
    SX_VarPtr v(new SX_Var);
    v->SetAArray(std::move(table));
    return v;
}

SX_VarPtr SX_Var::MakeLibraryTime(int64_t stamp) {
    SX_VarPtr v(new SX_Var);
    v->m_tag = VarTag::LibraryTime;
    v->m_payload = stamp;
    return v;
}

SX_VarPtr SX_Var::MakeInternal(VarTag tag, std::unique_ptr<SX_InternalPayload> payload) {
    SX_VarPtr v(new SX_Var);
    v->m_tag = tag;
    v->m_payload = std::move(payload);
    return v;
}

// Each setter moves the old payload out first, so destroying it (which may reach values
// that alias this one) happens after this value is consistent again.
void SX_Var::ReplaceWithNumber(double number) {
    Payload old = std::exchange(m_payload, number);
    m_tag = VarTag::Number;
}

void SX_Var::SetString(std::string text) {
    // A text over a text has nothing to destroy that could reach other values.
    if (std::string* held = std::get_if<std::string>(&m_payload)) {
        *held = std::move(text);
        m_tag = VarTag::String;
        return;
    }
    Payload old = std::exchange(m_payload, std::move(text));
    m_tag = VarTag::String;
}

void SX_Var::SetList(std::unique_ptr<SX_List> list) {
    Payload old = std::exchange(m_payload, std::move(list));
    m_tag = VarTag::List;
}

void SX_Var::SetAArray(std::unique_ptr<SX_AArray> table) {
    Payload old = std::exchange(m_payload, std::move(table));
    m_tag = VarTag::AArray;
}

void SX_Var::TakePayload(SX_Var& other) {
    Payload old = std::exchange(m_payload, std::exchange(other.m_payload, std::monostate{}));
    m_tag = std::exchange(other.m_tag, VarTag::None);
}

SX_VarPtr SX_Var::Copy() const {
    switch (m_tag) {
    case VarTag::Number:
        return MakeNumber(number());
    case VarTag::String:
        // Refused by the budget, the copy stays empty: the run is ending with that error.
        return MakeString(ChargeGrowth(text().size()) ? text() : std::string());
    case VarTag::AArray:
        return MakeAArray(aarray()->Copy());
    case VarTag::List:
        return MakeList(list()->Copy());
    default:
        ShowInternalError("*SX_Var::Copy(): Type=0x%08lX", {int(m_tag)});
    }
}
