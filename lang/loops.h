#pragma once
// SX_Loops: the loops running, outermost first, and the pass each is in. The loops keep it up
// as they go; the drawing record reads it only when a primitive is drawn, so that a primitive
// can name the passes it was drawn in at no cost of its own.

#include <cstddef>
#include <cstdint>
#include <vector>

class SX_Statement;
struct SX_ObjNode;

struct SX_LoopPass {
    const SX_Statement* loop = nullptr;
    std::uint64_t serial = 0;             // tells two runs of one loop apart
    std::uint64_t pass = 0;               // from 1; 0 until the first begins
    const SX_ObjNode* variable = nullptr; // the Repeat's variable, or null
    double value = 0;                     // the variable's value in this pass
    std::uint32_t calls = 0;              // the calls active around the loop
};

class SX_Loops {
public:
    // Changes whenever a loop starts, begins a pass or ends.
    std::uint64_t version() const { return m_version; }
    size_t size() const { return m_loops.size(); }
    const SX_LoopPass& operator[](size_t k) const { return m_loops[k]; }

    void Enter(const SX_Statement& loop, std::uint32_t calls) {
        m_loops.push_back({&loop, ++m_serial, 0, nullptr, 0, calls});
        ++m_version;
    }
    // The innermost loop begins its next pass.
    void Pass(const SX_ObjNode* variable, double value) {
        SX_LoopPass& l = m_loops.back();
        ++l.pass;
        l.variable = variable;
        l.value = value;
        ++m_version;
    }
    void Leave() {
        m_loops.pop_back();
        ++m_version;
    }

private:
    std::vector<SX_LoopPass> m_loops;
    std::uint64_t m_serial = 0;
    std::uint64_t m_version = 0;
};
