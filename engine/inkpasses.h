#pragma once
// SX_InkPasses: which pass of which loops each primitive of a drawing record was drawn in,
// at no cost per primitive. A primitive's passes are found from its position: each pass of a
// loop is an interval of positions, and intervals nest as the loops do.
//
// Only passes that draw are kept, and passes that follow a pattern share one entry (a run):
// pass numbers and the Repeat variable's values step evenly through it, and so do the first
// positions of its passes, or else they are listed (four bytes a pass). A loop run again and
// again in the same way (the inner loop of nested loops) is one run repeated: at an even step,
// or at listed places with the number of passes of each (eight bytes a time).
//
// Runs are kept in the order of their first position, each with a link to the run of the loop
// around it. The innermost run holding a position is an ancestor of the last run starting at
// or before it, so a lookup is a binary search and a walk outwards.

#include "lang/loops.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class SX_CallStack;

// A loop statement as the record keeps it once its program may be gone.
struct SX_InkLoop {
    std::string sourceName;
    int line = 0;
    int from = 0;
    bool isWhile = false;
    std::string variable; // the Repeat's variable, or empty
};

// One pass a primitive was drawn in.
struct SX_InkPassOf {
    std::uint32_t loop;  // index of its SX_InkLoop
    std::uint64_t pass;  // from 1
    double value;        // the variable's value in the pass, when the loop has one
    std::uint32_t depth; // the calls around the loop that have a calling statement
};

class SX_InkPasses {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    void Clear();
    // Brings the table up to date before the primitive at [position] is drawn, when [loops]
    // changed since it was last seen.
    void Sync(const SX_Loops& loops, const SX_CallStack& calls, std::uint64_t position) {
        if (loops.version() != m_version) Update(loops, calls, position);
    }
    // The loops still running when the record stops at [position] end there.
    void End(std::uint64_t position);
    // Forgets the passes wholly before [position].
    void Forget(std::uint64_t position);

    // The passes primitive [position] was drawn in, innermost first.
    std::vector<SX_InkPassOf> PassesOf(std::uint64_t position) const;
    const SX_InkLoop& loop(std::uint32_t id) const { return m_loops[id]; }
    size_t bytes() const { return m_bytes; }
    // Entries in the table (tests).
    size_t runs() const { return m_runs.size(); }

private:
    struct Run {
        std::uint64_t start;     // the first primitive of its first pass
        std::uint64_t length;    // primitives up to the end of its last pass; kOpen while it runs
        std::uint64_t firstPass; // the others: firstPass + k * passStep, k < count
        double firstValue;
        double valueStep;
        std::uint32_t count, passStep, startStep;
        // The whole run again this many primitives on, repeats times in all; or listed.
        std::uint32_t repeatStep, repeats, pieces;
        std::uint32_t parent; // the run of the loop around, or kNone
        std::uint32_t loop;
        std::uint32_t depth;
        std::uint32_t starts; // the first positions of its passes, from start, listed; or kNone
    };
    // The mirror of a running loop. A run of a loop that starts as the last run did (the same
    // loop, inside the same run) is a candidate to repeat it: it is kept here while its passes
    // follow that run's, and becomes a run of its own once they differ or something is drawn
    // in a loop inside it.
    struct Open {
        std::uint64_t serial;
        std::uint64_t pass = 0;    // the last pass seen
        std::uint32_t run = kNone; // its current run, or the one it may repeat
        std::uint32_t loop = kNone;
        bool repeating = false;
        Run candidate{};
    };
    static constexpr std::uint64_t kOpen = ~std::uint64_t(0);

    void Update(const SX_Loops& loops, const SX_CallStack& calls, std::uint64_t position);
    void AddPass(size_t k, const SX_LoopPass& pass, const SX_CallStack& calls, std::uint64_t position);
    // Ends the mirror's last run at [position]: a candidate that ran as the run it follows
    // repeats it.
    void Close(Open& open, std::uint64_t position);
    // Makes the mirror's candidate a run of its own.
    void Keep(Open& open);
    std::uint32_t InternLoop(const SX_LoopPass& pass);
    bool Holds(const Run& run, std::uint64_t position, SX_InkPassOf* found) const;
    // Where pass [k] of [run] starts, from the run's start.
    std::uint64_t StartOf(const Run& run, std::uint32_t k) const {
        return run.starts != kNone ? m_starts[run.starts][k] : std::uint64_t(k) * run.startStep;
    }
    // The primitives of a repeat of [run] with [count] passes (its last pass as long as the run's).
    static std::uint64_t RepeatLength(const Run& run, std::uint32_t count) {
        return run.length - std::uint64_t(run.count - 1) * run.startStep +
               std::uint64_t(count - 1) * run.startStep;
    }
    // The position after its last repeat; kOpen while it runs.
    std::uint64_t EndOf(const Run& run) const;
    size_t CountBytes() const;

    std::vector<Run> m_runs;
    std::vector<std::vector<std::uint32_t>> m_starts;
    // Repeats at listed places: where each starts, from the run's start, and its passes.
    struct Piece {
        std::uint32_t offset, count;
    };
    std::vector<std::vector<Piece>> m_pieces;
    std::vector<SX_InkLoop> m_loops;
    std::unordered_map<const void*, std::uint32_t> m_loopIds;
    std::vector<Open> m_open;
    std::uint64_t m_version = 0;
    size_t m_bytes = 0;
};
