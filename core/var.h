#pragma once
// SX_Var: the one object that holds a value, and the rules of who owns it.
//
// A value is a heap object. A table entry or list slot owns the value it points to, except an
// entry marked as an alias (only while a user function with an indirect parameter runs).
// Replacing a payload keeps the value object, so every alias sees the change.
//
// Values are destroyed through DestroyVar, never by delete: a value that an alias is pinned
// to survives its container until the last pin goes, so an alias can never dangle.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

class SX_List;
class SX_AArray;

// The tag numbers are part of the value model and never change.
enum class VarTag : int32_t {
    None = 0,
    Number = 1,
    String = 2,
    Pattern = 3,
    LibraryTime = 4,
    Sound = 5,
    Picture = 7,
    Function = 8,
    BuiltIn = 9,
    Pen = 10,
    AArray = 11,
    List = 12,
};

// Payload of the internal tags (pattern, sound, picture, function, built-in, pen); the module
// that owns the table derives its record from it.
class SX_InternalPayload {
public:
    virtual ~SX_InternalPayload() = default;
};

class SX_Var;
void DestroyVar(SX_Var* value);

struct SX_VarDeleter {
    void operator()(SX_Var* value) const { DestroyVar(value); }
};
using SX_VarPtr = std::unique_ptr<SX_Var, SX_VarDeleter>;

class SX_Var {
public:
    SX_Var();
    ~SX_Var();
    SX_Var(const SX_Var&) = delete;
    SX_Var& operator=(const SX_Var&) = delete;
    // Values come and go with every call and every element: each thread keeps a few freed
    // blocks for the next value instead of going back to the general allocator.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size) noexcept;

    static SX_VarPtr MakeNumber(double number);
    static SX_VarPtr MakeString(std::string text);
    static SX_VarPtr MakeList(std::unique_ptr<SX_List> list);
    static SX_VarPtr MakeAArray(std::unique_ptr<SX_AArray> table);
    static SX_VarPtr MakeLibraryTime(int64_t stamp);
    static SX_VarPtr MakeInternal(VarTag tag, std::unique_ptr<SX_InternalPayload> payload);

    VarTag tag() const { return m_tag; }
    bool IsNumber() const { return m_tag == VarTag::Number; }
    bool IsString() const { return m_tag == VarTag::String; }
    bool IsList() const { return m_tag == VarTag::List; }
    bool IsAArray() const { return m_tag == VarTag::AArray; }

    // Payload accessors; each requires the matching tag.
    double number() const { return *std::get_if<double>(&m_payload); }
    const std::string& text() const { return *std::get_if<std::string>(&m_payload); }
    std::string& text() { return *std::get_if<std::string>(&m_payload); }
    SX_List* list() const { return std::get_if<std::unique_ptr<SX_List>>(&m_payload)->get(); }
    SX_AArray* aarray() const { return std::get_if<std::unique_ptr<SX_AArray>>(&m_payload)->get(); }
    int64_t libraryTime() const { return *std::get_if<int64_t>(&m_payload); }
    SX_InternalPayload* internal() const {
        return std::get_if<std::unique_ptr<SX_InternalPayload>>(&m_payload)->get();
    }

    // Replace the payload in place (the old one is destroyed).
    void SetNumber(double number) {
        // A number over a number has nothing to destroy: the hot path of counters and sums.
        if (double* d = std::get_if<double>(&m_payload)) {
            *d = number;
            m_tag = VarTag::Number;
            return;
        }
        ReplaceWithNumber(number);
    }
    void SetString(std::string text);
    void SetList(std::unique_ptr<SX_List> list);
    void SetAArray(std::unique_ptr<SX_AArray> table);
    // Takes over the payload of [other], which is left empty; aliases of this value see it.
    void TakePayload(SX_Var& other);

    // A new independent value equal to this one; internal tags are an internal error.
    SX_VarPtr Copy() const;

    // Pins keep a value alive while an alias refers to it (see the top of this file).
    void Pin() { ++m_pins; }
    void Unpin() {
        if (--m_pins == 0 && m_orphaned) [[unlikely]]
            FreeOrphan();
    }

private:
    friend void DestroyVar(SX_Var* value);
    void ReplaceWithNumber(double number);
    void FreeOrphan();

    using Payload = std::variant<std::monostate, double, std::string, std::unique_ptr<SX_List>,
                                 std::unique_ptr<SX_AArray>, int64_t, std::unique_ptr<SX_InternalPayload>>;
    VarTag m_tag = VarTag::None;
    int32_t m_pins = 0;
    bool m_orphaned = false; // its owner let go while pinned; freed at the last Unpin
    Payload m_payload;
};
