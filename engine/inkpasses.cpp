// The passes of the loops a drawing was made in: kept as the primitives are drawn, and found
// again from a primitive's position.

#include "engine/inkpasses.h"

#include "engine/inkkeeping.h"
#include "lang/interp.h"
#include "lang/node.h"
#include "lang/statement.h"

#include <algorithm>

// Turns the running loops and the positions of primitives into runs, and reads the passes of a
// position back from them. Update brings the mirrors in m_open in line with the loops, closing
// those that ended and handing new passes to AddPass, which lengthens or starts runs. Close and
// Keep settle whether a candidate counts as a repeat or gets an entry of its own. PassesOf walks
// outwards from the last run that starts at or before a position, and Holds does the arithmetic.
// Positions must never go backwards, since the search needs m_runs sorted by start.
void SX_InkPasses::Clear() {
    m_runs.clear();
    m_starts.clear();
    m_pieces.clear();
    m_loops.clear();
    m_loopIds.clear();
    m_open.clear();
    m_version = ~std::uint64_t(0);
    m_bytes = 0;
}

// Loops are matched by serial from the outside in, so the same statement started afresh gets a new
// mirror. Ended loops are closed before passes are added, and passes are added outermost first, so
// a parent's run exists when AddPass looks for it.
void SX_InkPasses::Update(const SX_Loops& loops, const SX_CallStack& calls, std::uint64_t position) {
    m_version = loops.version();
    size_t same = 0;
    while (same < m_open.size() && same < loops.size() && m_open[same].serial == loops[same].serial)
        ++same;
    for (; m_open.size() > same; m_open.pop_back())
        Close(m_open.back(), position);
    for (size_t k = 0; k < loops.size(); ++k) {
        if (k == m_open.size()) m_open.push_back({loops[k].serial});
        if (m_open[k].pass != loops[k].pass) AddPass(k, loops[k], calls, position);
    }
}

// The address only leads to a likely entry, whose place and source must match too. If they differ,
// a new entry is added and the address points to that one, while runs already made keep the old
// index.
std::uint32_t SX_InkPasses::InternLoop(const SX_LoopPass& pass) {
    const SX_SourceRange range = SourceRangeOf(*pass.loop);
    // A statement of a program made and freed within the run (exec()) may share an address
    // with a later one.
    auto found = m_loopIds.find(pass.loop);
    if (found != m_loopIds.end()) {
        const SX_InkLoop& known = m_loops[found->second];
        if (known.from == range.from && known.line == range.line && known.sourceName == range.sourceName)
            return found->second;
    }
    SX_InkLoop kept{range.sourceName, range.line, range.from, pass.loop->opcode == Opcode::While,
                    pass.variable ? pass.variable->text : std::string()};
    const auto id = std::uint32_t(m_loops.size());
    m_bytes += sizeof kept + InkHeapOf(kept.sourceName) + InkHeapOf(kept.variable);
    m_loops.push_back(std::move(kept));
    const size_t entries = m_loopIds.size();
    m_loopIds[pass.loop] = id;
    m_bytes += (m_loopIds.size() - entries) * kInkMapEntryBytes;
    return id;
}

// Tries one more pass of the candidate, then one more pass of the current run, evenly placed or
// listed, and only then starts a new run, which may itself begin as a candidate.
void SX_InkPasses::AddPass(size_t k, const SX_LoopPass& pass, const SX_CallStack& calls,
                           std::uint64_t position) {
    Open& open = m_open[k];
    open.pass = pass.pass;
    // Still evaluating its limits: the loop has no pass to name yet.
    if (pass.pass == 0) return;
    if (open.repeating) {
        Run& candidate = open.candidate;
        const Run& model = m_runs[open.run];
        const std::uint32_t n = candidate.count;
        // Past the model's passes, as long as they step evenly: a repeat may have more.
        const bool within = n < model.count || (model.starts == kNone && model.count > 1 && n < 0xFFFFFFFFu);
        // A matching pass only raises the count, as the steps are read from the model. If the
        // model's passes 1, 2, 3 start at 0, 1, 2, the candidate's third (n = 2) must be pass 3,
        // two primitives after its start. Testing within first keeps StartOf inside a listed
        // model.
        if (within && pass.pass == candidate.firstPass + std::uint64_t(n) * model.passStep &&
            position == candidate.start + StartOf(model, n) &&
            model.firstValue + double(n) * model.valueStep == pass.value) {
            ++candidate.count;
            return;
        }
        // The candidate becomes a run of its own, which the code below then tries to lengthen with
        // this pass.
        Keep(open);
    }
    if (open.run != kNone) {
        Run& run = m_runs[open.run];
        const std::uint64_t passStep = pass.pass - run.firstPass;
        const std::uint64_t offset = position - run.start;
        const std::uint32_t n = run.count;
        bool fits, startFits;
        if (n == 1) {
            // The second pass sets the steps, if they fit in 32 bits. A While drawing one
            // primitive in each of passes 2, 4 and 6 gets firstPass 2, passStep 2 and startStep 1.
            fits = startFits = passStep <= 0xFFFFFFFFu && offset <= 0xFFFFFFFFu;
            if (fits) {
                run.passStep = std::uint32_t(passStep);
                run.startStep = std::uint32_t(offset);
                run.valueStep = pass.value - run.firstValue;
            }
        } else {
            fits = n < 0xFFFFFFFFu && pass.pass == run.firstPass + std::uint64_t(n) * run.passStep;
            startFits = run.starts == kNone && offset == std::uint64_t(n) * run.startStep;
        }
        // Only where the value found again from the run is the value itself.
        if (fits && run.firstValue + double(n) * run.valueStep == pass.value) {
            if (startFits) {
                ++run.count;
                return;
            }
            if (offset <= 0xFFFFFFFFu) {
                if (run.starts == kNone) {
                    // The even starts are written out before the uneven one joins them: 0 and 2
                    // followed by 5 become the list 0, 2, 5. From then on each start is listed.
                    std::vector<std::uint32_t> starts(n);
                    for (std::uint32_t k = 0; k < n; ++k)
                        starts[k] = k * run.startStep;
                    run.starts = std::uint32_t(m_starts.size());
                    m_starts.push_back(std::move(starts));
                    m_bytes += sizeof(std::vector<std::uint32_t>) + n * sizeof(std::uint32_t);
                }
                m_starts[run.starts].push_back(std::uint32_t(offset));
                m_bytes += sizeof(std::uint32_t);
                ++run.count;
                return;
            }
        }
        // The step may have been set above for a pass that was not taken in. Holds multiplies it
        // by 0 for a single pass, and 0 times an infinite step would not be a number.
        if (n == 1) run.valueStep = 0;
        run.length = position - run.start;
    }
    if (open.loop == kNone) open.loop = InternLoop(pass);
    std::uint32_t parent = kNone;
    for (size_t j = k; j-- > 0;)
        if (m_open[j].run != kNone) {
            // Something is drawn inside it: no run before it had anything inside.
            if (m_open[j].repeating) Keep(m_open[j]);
            parent = m_open[j].run;
            break;
        }
    std::uint32_t depth = 0;
    for (size_t c = 0; c < pass.calls && c < calls.size(); ++c)
        depth += calls[c].caller != nullptr;
    const Run run{position, kOpen, pass.pass, pass.value, 0,         1,     0,    0,
                  0,        1,     kNone,     parent,     open.loop, depth, kNone};
    // A candidate to repeat the last run, when that is of the same loop, ended and has
    // nothing inside it.
    if (!m_runs.empty() && open.run == kNone) {
        // Only the newest run can be a model: runs inside another come after it in m_runs, so the
        // newest has none. The distance must fit the 32 bits of a repeat step or a piece's offset.
        const size_t last = m_runs.size() - 1;
        const Run& model = m_runs[last];
        if (model.loop == run.loop && model.depth == run.depth && model.parent == run.parent &&
            model.length != kOpen && model.firstPass == run.firstPass && model.firstValue == run.firstValue &&
            position >= EndOf(model) && position - model.start <= 0xFFFFFFFFu &&
            model.repeats < 0xFFFFFFFFu) {
            open.run = std::uint32_t(last);
            open.repeating = true;
            open.candidate = run;
            return;
        }
    }
    m_runs.push_back(run);
    m_bytes += sizeof(Run);
    open.run = std::uint32_t(m_runs.size() - 1);
}

// While it followed the model, the candidate only counted its passes, so the steps and as many
// listed starts as it has passes are copied now. With one pass, the next one sets the steps, as
// for a new run.
void SX_InkPasses::Keep(Open& open) {
    Run kept = open.candidate;
    // Its passes so far followed the run it was to repeat.
    if (kept.count > 1) {
        const Run& model = m_runs[open.run];
        kept.passStep = model.passStep;
        kept.startStep = model.startStep;
        kept.valueStep = model.valueStep;
        if (model.starts != kNone) {
            const std::vector<std::uint32_t>& starts = m_starts[model.starts];
            kept.starts = std::uint32_t(m_starts.size());
            m_starts.emplace_back(starts.begin(), starts.begin() + kept.count);
            m_bytes += sizeof(std::vector<std::uint32_t>) + kept.count * sizeof(std::uint32_t);
        }
    }
    open.repeating = false;
    m_runs.push_back(kept);
    m_bytes += sizeof(Run);
    open.run = std::uint32_t(m_runs.size() - 1);
}

void SX_InkPasses::Close(Open& open, std::uint64_t position) {
    if (open.run == kNone) return;
    if (open.repeating) {
        Run& model = m_runs[open.run];
        const Run& candidate = open.candidate;
        const std::uint64_t length = position - candidate.start;
        const auto offset = std::uint32_t(candidate.start - model.start);
        // With repeats of 4 primitives on end, the second, at offset 4, sets repeatStep to 4, and
        // the third must then be at 2 * 4 = 8.
        if (model.pieces == kNone && candidate.count == model.count && length == model.length &&
            (model.repeats == 1 || offset == std::uint64_t(model.repeats) * model.repeatStep)) {
            if (model.repeats == 1) model.repeatStep = offset;
            ++model.repeats;
            return;
        }
        // A repeat with another number of passes is listed if its length follows from that number.
        // For a model of 2 passes of one primitive, 3 passes must take 2 - 1 + 2 = 3 primitives.
        // This needs an even step, so models with listed starts are left out.
        if (model.starts == kNone && length == RepeatLength(model, candidate.count)) {
            if (model.pieces == kNone) {
                // The repeats so far move to the list, the run itself first at offset 0, so that
                // Holds finds a piece for every offset.
                std::vector<Piece> pieces(model.repeats);
                for (std::uint32_t j = 0; j < model.repeats; ++j)
                    pieces[j] = {j * model.repeatStep, model.count};
                model.pieces = std::uint32_t(m_pieces.size());
                m_pieces.push_back(std::move(pieces));
                m_bytes += sizeof(std::vector<Piece>) + model.repeats * sizeof(Piece);
            }
            m_pieces[model.pieces].push_back({offset, candidate.count});
            m_bytes += sizeof(Piece);
            ++model.repeats;
            return;
        }
        Keep(open);
    }
    m_runs[open.run].length = position - m_runs[open.run].start;
}

void SX_InkPasses::End(std::uint64_t position) {
    for (; !m_open.empty(); m_open.pop_back())
        Close(m_open.back(), position);
    m_runs.shrink_to_fit();
    for (std::vector<std::uint32_t>& starts : m_starts)
        starts.shrink_to_fit();
    for (std::vector<Piece>& pieces : m_pieces)
        pieces.shrink_to_fit();
}

// An open run gives the largest 64-bit value, so Forget keeps it. Three repeats of length 4 at
// step 5 end 2 * 5 + 4 = 14 after the start.
std::uint64_t SX_InkPasses::EndOf(const Run& run) const {
    if (run.length == kOpen) return kOpen;
    if (run.pieces == kNone) return run.start + std::uint64_t(run.repeats - 1) * run.repeatStep + run.length;
    const Piece& last = m_pieces[run.pieces].back();
    return run.start + last.offset + RepeatLength(run, last.count);
}

// Picks the runs that stay, then renumbers each index to a run, list or loop. Positions keep their
// numbers, so a run that reaches past [position] stays whole.
void SX_InkPasses::Forget(std::uint64_t position) {
    // A run to be repeated may go.
    for (Open& open : m_open)
        if (open.repeating) Keep(open);
    std::vector<std::uint32_t> ids(m_runs.size(), kNone);
    std::vector<std::uint32_t> loopIds(m_loops.size(), kNone);
    std::vector<Run> kept;
    for (size_t r = 0; r < m_runs.size(); ++r) {
        const Run& run = m_runs[r];
        // A parent ends no sooner than the runs inside it, so the parent of a kept run is kept too
        // and its new id is valid.
        if (EndOf(run) <= position) continue;
        ids[r] = std::uint32_t(kept.size());
        // Any value but kNone marks the loop as used; KeepMarkedEntries puts the new index in its
        // place.
        loopIds[run.loop] = 0;
        kept.push_back(run);
    }
    std::vector<std::vector<std::uint32_t>> starts;
    std::vector<std::vector<Piece>> pieces;
    for (Run& run : kept) {
        if (run.parent != kNone) run.parent = ids[run.parent];
        if (run.starts != kNone) {
            starts.push_back(std::move(m_starts[run.starts]));
            run.starts = std::uint32_t(starts.size() - 1);
        }
        if (run.pieces != kNone) {
            pieces.push_back(std::move(m_pieces[run.pieces]));
            run.pieces = std::uint32_t(pieces.size() - 1);
        }
    }
    m_starts.swap(starts);
    m_pieces.swap(pieces);
    for (Open& open : m_open) {
        if (open.run != kNone) open.run = ids[open.run];
        if (open.loop != kNone) loopIds[open.loop] = 0;
    }
    KeepMarkedEntries(m_loops, loopIds, m_loopIds, kNone);
    for (Run& run : kept)
        run.loop = loopIds[run.loop];
    for (Open& open : m_open)
        if (open.loop != kNone) open.loop = loopIds[open.loop];
    m_runs.swap(kept);
    m_bytes = CountBytes();
}

// Reduces the position to an offset within one repeat, then finds the pass there. [found] is set
// only when the result is true; a gap between repeats gives false.
bool SX_InkPasses::Holds(const Run& run, std::uint64_t position, SX_InkPassOf* found) const {
    if (position < run.start) return false;
    std::uint64_t offset = position - run.start;
    std::uint32_t count = run.count;
    std::uint64_t length = run.length;
    if (run.pieces != kNone) {
        const std::vector<Piece>& pieces = m_pieces[run.pieces];
        const Piece& piece =
            *(std::upper_bound(pieces.begin(), pieces.end(), offset,
                               [](std::uint64_t o, const Piece& p) { return o < p.offset; }) -
              1);
        offset -= piece.offset;
        count = piece.count;
        length = RepeatLength(run, count);
    } else if (run.repeats > 1) {
        // The limit keeps out positions after the last repeat. With 3 repeats of length 4 at step
        // 5, offset 12 becomes 2 and is held, but 17 becomes 7 and is not.
        offset -= std::min<std::uint64_t>(offset / run.repeatStep, run.repeats - 1) * run.repeatStep;
    }
    if (offset >= length) return false;
    std::uint32_t k = 0;
    if (count > 1 && run.starts != kNone) {
        const std::vector<std::uint32_t>& starts = m_starts[run.starts];
        k = std::uint32_t(std::upper_bound(starts.begin(), starts.end(), offset,
                                           [](std::uint64_t o, std::uint32_t start) { return o < start; }) -
                          starts.begin() - 1);
    } else if (count > 1) {
        // The last pass may be longer than the step, so the quotient must not go past it.
        k = std::uint32_t(std::min<std::uint64_t>(offset / run.startStep, count - 1));
    }
    *found = {run.loop, run.firstPass + std::uint64_t(k) * run.passStep,
              run.firstValue + double(k) * run.valueStep, run.depth};
    return true;
}

// Take an inner loop of 2 primitives and one more after it, 3 times over. For position 5 the inner
// run (repeatStep 3, length 2) gives 5 - 3 = 2, which is outside. Its parent gives 5 / 3 = 1, the
// second pass.
std::vector<SX_InkPassOf> SX_InkPasses::PassesOf(std::uint64_t position) const {
    std::vector<SX_InkPassOf> passes;
    // An outer and an inner run can share a start. The search lands after both, so the walk begins
    // with the inner one, which was added later.
    auto after = std::upper_bound(m_runs.begin(), m_runs.end(), position,
                                  [](std::uint64_t p, const Run& run) { return p < run.start; });
    if (after == m_runs.begin()) return passes;
    // The runs holding the position are this one's ancestors (or itself), innermost first.
    for (std::uint32_t r = std::uint32_t(after - m_runs.begin() - 1); r != kNone; r = m_runs[r].parent) {
        SX_InkPassOf found;
        if (Holds(m_runs[r], position, &found)) passes.push_back(found);
    }
    return passes;
}

// Must count the same things as the sums kept in InternLoop, AddPass, Keep and Close, or m_bytes
// would jump after Forget.
size_t SX_InkPasses::CountBytes() const {
    size_t b = m_runs.size() * sizeof(Run) + m_loops.size() * sizeof(SX_InkLoop) +
               m_loopIds.size() * kInkMapEntryBytes;
    for (const SX_InkLoop& loop : m_loops)
        b += InkHeapOf(loop.sourceName) + InkHeapOf(loop.variable);
    for (const std::vector<std::uint32_t>& starts : m_starts)
        b += sizeof starts + starts.size() * sizeof(std::uint32_t);
    for (const std::vector<Piece>& pieces : m_pieces)
        b += sizeof pieces + pieces.size() * sizeof(Piece);
    return b;
}
