// The drawing history of a run: recording, lookup and the file of sxrun --ink.
//
// Recording costs one call per primitive. The context of the primitive is found from the run's
// current statement and its chain of calls; both change rarely between primitives, so the last
// answer and the callers' contexts are cached, and only a changed chain is interned again.
//
// Folding forgets a prefix of the primitives; their payloads are a prefix of each payload deque,
// so they go from the front too. The tables (states, contexts, statements) are then rebuilt with
// what is still used, as an endless run keeps adding to them.

#include "engine/inkrecord.h"

#include "core/codepage.h"
#include "core/numtext.h"
#include "engine/inkkeeping.h"
#include "engine/runstate.h"
#include "lang/statement.h"
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Stands for "no current statement" in a context. It also becomes the upper half of the context's
// key, so a real statement id must not reach this value.
constexpr std::uint32_t kNoStatement = 0xFFFFFFFFu;
// Marks an entry of a table that nothing kept refers to while the tables are compacted. Any other
// value there means kept.
constexpr std::uint32_t kUnused = 0xFFFFFFFFu;
// The payload at [index] of a deque whose first kept one has the index [first].
template <class T> const T& Nth(const std::deque<T>& payloads, std::uint32_t first, std::uint32_t index) {
    // The subtraction is done in 32 bits and wraps, so the place stays right even after the
    // running index has passed its top: first 0xFFFFFFFE and index 1 give place 3.
    return payloads[std::uint32_t(index - first)];
}
// Meant for use right after a push, as an empty deque would give first - 1. With first 5 and three
// payloads the answer is 7.
template <class T> std::uint32_t LastIndex(const std::deque<T>& payloads, std::uint32_t first) {
    return std::uint32_t(first + payloads.size() - 1);
}

// A hash of [st], for one entry of each drawing state however often a run comes back to it.
size_t HashOf(const SX_InkState& st) {
    // The hash only narrows the search: InternState() still compares whole states, so a collision
    // costs time and nothing else.
    size_t h = std::hash<std::string>()(st.font.face);
    auto mix = [&h](std::uint64_t v) {
        // The shifted copies of the old hash make the order of the values count, so two colours
        // swapped between fields give another hash.
        h ^= std::hash<std::uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    auto rgb = [](SX_Rgb c) { return std::uint64_t(c.r) << 16 | std::uint64_t(c.g) << 8 | c.b; };
    auto rows = [](const SX_Pattern& p) {
        std::uint64_t v = 0;
        // Packs the rows a byte each, the first one highest: 0x12 then 0x34 gives 0x1234.
        for (std::uint8_t row : p.rows)
            v = v << 8 | row;
        return v;
    };
    mix(std::uint64_t(std::uint32_t(st.line.width)) << 32 | rgb(st.line.colour));
    // A solid line mixes 0x100, so that it differs from a pattern whose rows are all zero.
    mix(st.line.pattern ? rows(*st.line.pattern) : 0x100);
    mix(std::uint64_t(st.brushKind) << 32 | rgb(st.brushColour));
    mix(rows(st.brushPattern));
    // Both go through uint32_t first: a negative escapement widened directly would fill the upper
    // half with ones and drown the font size.
    mix(std::uint64_t(std::uint32_t(st.font.tenthsOfPoints)) << 32 | std::uint32_t(st.font.escapement));
    mix(std::uint64_t(st.font.bold) | std::uint64_t(st.font.italic) << 1 |
        std::uint64_t(st.font.underline) << 2 | std::uint64_t(st.backgroundMode) << 3);
    mix(rgb(st.textColour) << 24 | rgb(st.backgroundColour));
    return h;
}

// The colour of [image] (null: white) at ([x], [y]), without alpha.
std::uint32_t PixelOf(const SX_Image& image, int x, int y) {
    // A null image stands for an all-white window, which lets Begin() keep no pixels for the usual
    // start.
    if (image.isNull()) return 0xFFFFFFu;
    return image.row(y)[x] & 0xFFFFFFu;
}

SX_Rect BoxOf(SX_Point a, SX_Point b, int margin) {
    // The points are pixels that belong to the box, while right and bottom lie just outside it,
    // hence the + 1. (10, 20) and (4, 25) with margin 2 give 2, 18, 13, 28.
    return {std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin, std::max(a.x, b.x) + 1 + margin,
            std::max(a.y, b.y) + 1 + margin};
}

SX_Rect Clipped(SX_Rect r, SX_Size size) {
    // A rectangle wholly outside comes back with right <= left or bottom <= top, so callers must
    // test for an empty result.
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, size.width),
            std::min(r.bottom, size.height)};
}

SX_Rect Union(SX_Rect a, SX_Rect b) {
    // An empty rectangle is not ignored but stretches the result to its corner. Callers therefore
    // start from a box of one real pixel.
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool Inside(SX_Rect r, SX_Point p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    // [t] is the place of the nearest point along the segment. From (0, 0) to (10, 0), the point
    // (13, 4) gives 1.3, clamped to 1, and so the distance 5. A segment of no length is treated as
    // its first point.
    double t = length2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The visual angle (counter-clockwise, y up) of [p] about ([cx], [cy]), in [0, 2 pi).
double AngleAbout(double cx, double cy, double px, double py) {
    // Device y grows downwards, so it is negated: a point straight above the centre gives pi / 2.
    double a = std::atan2(-(py - cy), px - cx);
    if (a < 0) a += 2 * std::numbers::pi;
    return a;
}

// The text's frame: its corner, its turn (tenths of a degree counter-clockwise) and size.
struct TextFrame {
    double x, y, cosA, sinA, width, height;
    // [p] in the text's own coordinates.
    std::pair<double, double> Local(double px, double py) const {
        // The inverse of Device(): it turns the offset back, so that a hit test on turned text
        // becomes a plain comparison with width and height.
        const double dx = px - x, dy = py - y;
        return {dx * cosA - dy * sinA, dx * sinA + dy * cosA};
    }
    std::pair<double, double> Device(double u, double v) const {
        // [u] runs along the line of text and [v] down its height. At 90 degrees (cosA 0, sinA 1)
        // the point (10, 0) lands at (x, y - 10), so the text runs upwards.
        return {x + u * cosA + v * sinA, y - u * sinA + v * cosA};
    }
};

// [text] (8-bit program text) as a JSON string in UTF-8.
void AppendJsonString(std::string& out, std::string_view text) {
    // The quotes are written here, so callers must not add their own; empty text gives a pair of
    // quotes.
    out += '"';
    for (char c : Utf8FromWestern(text)) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Without the cast, bytes from 0x80 on would be negative where char is signed, and
            // parts of UTF-8 characters would be escaped as control codes.
            if ((unsigned char)c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace

const char* InkKindName(SX_InkKind kind) {
    // The names must stand in the order of SX_InkKind. The assertion catches a missing name but
    // not two that are swapped.
    static constexpr const char* kNames[] = {"line", "arc", "fill", "text", "clear", "picture"};
    static_assert(std::size(kNames) == size_t(SX_InkKind::Picture) + 1);
    return kNames[size_t(kind)];
}

// [readSource] may be an empty function, in which case statements are kept without their text.
// [ceiling] is in bytes and is compared with bytes() after a primitive is added.
SX_InkRecord::SX_InkRecord(std::function<std::optional<std::string>(const std::string&)> readSource,
                           size_t ceiling)
    : m_readSource(std::move(readSource)), m_ceiling(ceiling) {}

SX_InkRecord::~SX_InkRecord() {
    // Takes the tap off the window, which would otherwise keep a pointer to a destroyed record.
    End();
}

// ---- recording

void SX_InkRecord::Clear(SX_Size size) {
    // Comes first, because it closes the passes with the old total(), which the lines below reset.
    End();
    m_size = size;
    m_origin = m_start = m_mark = SX_Image();
    m_coarse = m_markAt = 0;
    m_bytes = 0;
    m_prims.clear();
    m_states.clear();
    m_stateIds.clear();
    // Makes CurrentState() read the drawing state afresh. Should the window's version happen to
    // have this value, the empty m_states has the same effect.
    m_stateVersion = 0xFFFFFFFFu;
    m_currentState = 0;
    m_statements.clear();
    m_statementIds.clear();
    m_contexts.clear();
    m_contextIds.clear();
    // Holds statement addresses and context ids of the old run; kept, it could match a new
    // statement at the same address and hand out an id that no longer exists.
    m_callCache.clear();
    m_lastStatement = nullptr;
    m_lastCaller = m_lastContext = kNoContext;
    m_polygons.clear();
    m_texts.clear();
    m_boxes.clear();
    m_colours.clear();
    m_images.clear();
    m_firstPolygon = m_firstText = m_firstBox = m_firstColour = m_firstImage = 0;
    m_passes.Clear();
    // The program may have been edited since the last run.
    m_sources.clear();
}

void SX_InkRecord::Begin(SX_RunState& run, SX_Surface& window) {
    // Must come before the two pointers are set, as the End() inside it clears both.
    Clear(window.size());
    m_run = &run;
    m_window = &window;
    // A window that is not white at the start (it never is, today) is kept as the start.
    const SX_Image& image = window.image();
    bool white = true;
    for (int y = 0; y < image.height() && white; ++y) {
        const std::uint32_t* row = image.row(y);
        // The break leaves only this loop; the outer one stops through its own test of [white].
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0xFFFFFFu) != 0xFFFFFFu) {
                white = false;
                break;
            }
    }
    // Both begin as the same picture. A fold later replaces m_start alone, and CoarseAt() finds
    // the forgotten ink by comparing the two.
    m_origin = m_start = white ? SX_Image() : image;
    // Done last, when the record is ready to take events.
    window.SetInkTap(this);
}

void SX_InkRecord::End() {
    // End() is called from Clear() and the destructor as well, so it may run twice; the work
    // inside happens only while a window is attached.
    if (m_window) {
        m_window->SetInkTap(nullptr);
        m_passes.End(total());
        // The record stays as it is now: what the growth reserved goes back, and the mark.
        m_prims.shrink_to_fit();
        m_polygons.shrink_to_fit();
        m_images.shrink_to_fit();
        m_mark = SX_Image();
        m_markAt = 0;
    }
    m_window = nullptr;
    // With no run, OnInk() returns at once.
    m_run = nullptr;
    m_pixelsOpen = false;
}

// Returns the id of [s], found by its address and confirmed by its place in the source. An address
// that now holds another statement gets a new entry; the old one stays for the contexts that refer
// to it.
std::uint32_t SX_InkRecord::InternStatement(const SX_Statement& s) {
    const SX_SourceRange range = SourceRangeOf(s);
    auto found = m_statementIds.find(&s);
    // A statement of a program made and freed within the run (exec()) may share an address
    // with a later one.
    if (found != m_statementIds.end()) {
        const SX_InkStatement& known = m_statements[found->second];
        if (known.from == range.from && known.line == range.line && known.sourceName == range.sourceName)
            return found->second;
    }
    SX_InkStatement kept{range.sourceName, range.line, range.from, range.to, {}};
    if (m_readSource && !range.sourceName.empty()) {
        // Each source is read once per run. A failed read is cached too, as an empty optional, so
        // it is not tried again for every statement.
        auto source = m_sources.find(range.sourceName);
        if (source == m_sources.end())
            source = m_sources.emplace(range.sourceName, m_readSource(range.sourceName)).first;
        const std::optional<std::string>& text = source->second;
        // A range that does not lie within the text leaves the statement without text. A negative
        // start would become a huge size_t and make substr() throw. From 10 to 14 keeps the four
        // characters 10 to 13.
        if (text && range.from >= 0 && range.to <= int(text->size()) && range.from <= range.to)
            kept.text = text->substr(size_t(range.from), size_t(range.to - range.from));
    }
    const auto id = std::uint32_t(m_statements.size());
    // Counted before the move below, which takes the strings out of [kept].
    m_bytes += sizeof kept + InkHeapOf(kept.sourceName) + InkHeapOf(kept.text);
    m_statements.push_back(std::move(kept));
    // A reused address overwrites its map entry and adds none, so the entry's bytes are counted
    // only if the map grew.
    const size_t entries = m_statementIds.size();
    m_statementIds[&s] = id;
    m_bytes += (m_statementIds.size() - entries) * kInkMapEntryBytes;
    return id;
}

// A context is a statement plus the context it was called from, so contexts form trees that share
// their outer calls. [function] is not part of the key: the name given first stays.
std::uint32_t SX_InkRecord::InternContext(std::uint32_t statement, std::uint32_t caller,
                                          const std::string* function) {
    // Statement 5 called from context 2 has the key 0x0000000500000002. CompactContexts() must
    // build its keys in the same way.
    const std::uint64_t key = (std::uint64_t(statement) << 32) | caller;
    // The size before the push is the index the new context gets. If the key is known,
    // try_emplace() leaves its id alone.
    auto [it, added] = m_contextIds.try_emplace(key, std::uint32_t(m_contexts.size()));
    if (added) {
        m_contexts.push_back({statement, caller, function ? *function : std::string()});
        m_bytes += sizeof(SX_InkContext) + InkHeapOf(m_contexts.back().function) + kInkMapEntryBytes;
    }
    return it->second;
}

std::uint32_t SX_InkRecord::CurrentContext() {
    const SX_CallStack& calls = m_run->calls;
    size_t same = 0;
    // Calls are compared from the outermost inwards. With callers A, B, C cached and A, B, D now,
    // two entries stay and only D is interned.
    while (same < m_callCache.size() && same < calls.size() && m_callCache[same].first == calls[same].caller)
        ++same;
    m_callCache.resize(same);
    for (size_t i = same; i < calls.size(); ++i) {
        const std::uint32_t outer = i == 0 ? kNoContext : m_callCache[i - 1].second;
        // A call without a calling statement takes over the outer context and adds no level to the
        // chain.
        std::uint32_t id = outer;
        // The statement that makes call i stands in the function of call i - 1; that of the
        // outermost call stands in none, hence the null.
        if (calls[i].caller)
            id = InternContext(InternStatement(*calls[i].caller), outer,
                               i == 0 ? nullptr : calls[i - 1].function);
        // One entry per call, even for one without a statement, so that places in the cache and in
        // the call stack stay the same.
        m_callCache.emplace_back(calls[i].caller, id);
    }
    const std::uint32_t caller = calls.empty() ? kNoContext : m_callCache.back().second;
    const SX_Statement* s = m_run->currentStatement;
    // The test for kNoContext matters on the first call after Clear(): with no statement and no
    // calls everything else matches, yet a primitive needs a real context, as other methods index
    // with it unchecked.
    if (s == m_lastStatement && caller == m_lastCaller && m_lastContext != kNoContext) return m_lastContext;
    const std::uint32_t statement = s ? InternStatement(*s) : kNoStatement;
    m_lastStatement = s;
    m_lastCaller = caller;
    m_lastContext = InternContext(statement, caller, calls.empty() ? nullptr : calls.back().function);
    return m_lastContext;
}

std::uint32_t SX_InkRecord::CurrentState() {
    const SX_DrawTarget& t = *m_window;
    // As long as the window's version stays the same, its state is neither copied nor hashed.
    if (t.stateVersion() != m_stateVersion || m_states.empty()) {
        m_stateVersion = t.stateVersion();
        SX_InkState now{t.linePen(), t.brushKind(),  t.brushColour(),      t.brushPattern(),
                        t.font(),    t.textColour(), t.backgroundColour(), t.backgroundMode()};
        m_currentState = InternState(std::move(now));
    }
    return m_currentState;
}

std::uint32_t SX_InkRecord::InternState(SX_InkState&& state) {
    const size_t hash = HashOf(state);
    // Several states may share a hash, so each candidate is compared in full.
    for (auto [it, end] = m_stateIds.equal_range(hash); it != end; ++it)
        if (m_states[it->second] == state) return it->second;
    const auto id = std::uint32_t(m_states.size());
    m_bytes += sizeof state + InkHeapOf(state.font.face) + kInkMapEntryBytes;
    m_states.push_back(std::move(state));
    m_stateIds.emplace(hash, id);
    return id;
}

void SX_InkRecord::Mark() {
    // The window already shows the last primitive.
    m_mark = m_window->image();
    // The number of steps that the mark's picture shows, and so the step up to which Fold() may
    // forget. 0 means that there is no mark.
    m_markAt = total();
    // When a fold marks while a picture moves, its later frames go to a primitive of their own.
    m_pixelsOpen = false;
}

// Needs at least one primitive. The payload goes first, while the primitive can still tell its op,
// and the deque's first index rises with it, so indices in later primitives stay valid. m_bytes is
// left to Fold(), which counts anew.
void SX_InkRecord::PopOldest() {
    switch (m_prims.front().op()) {
    case SX_InkOp::Arc:
        m_boxes.pop_front();
        ++m_firstBox;
        break;
    case SX_InkOp::Polygon:
        m_polygons.pop_front();
        ++m_firstPolygon;
        break;
    case SX_InkOp::RectColour:
        m_colours.pop_front();
        ++m_firstColour;
        break;
    case SX_InkOp::Text:
        m_texts.pop_front();
        ++m_firstText;
        break;
    case SX_InkOp::Pixels:
        m_images.pop_front();
        ++m_firstImage;
        break;
    // These two have no payload: their four coordinates say it all.
    case SX_InkOp::Line:
    case SX_InkOp::Rect:
        break;
    }
    m_prims.pop_front();
    // Forgotten steps still count, so the numbers of the kept ones do not change.
    ++m_coarse;
}

// Marks the states in use, moves them together in their old order and then rewrites each
// reference. The array holds a mark at first and the new id afterwards.
void SX_InkRecord::CompactStates() {
    // Those of kept primitives, and the current one, which CurrentState() may answer again.
    std::vector<std::uint32_t> stateIds(m_states.size(), kUnused);
    for (const SX_InkPrimitive& p : m_prims)
        stateIds[p.state()] = 0;
    if (!m_states.empty()) stateIds[m_currentState] = 0;
    std::vector<SX_InkState> states;
    m_stateIds.clear();
    for (size_t i = 0; i < m_states.size(); ++i) {
        if (stateIds[i] == kUnused) continue;
        stateIds[i] = std::uint32_t(states.size());
        // The hash has to be taken before the next line moves the font's name away.
        m_stateIds.emplace(HashOf(m_states[i]), stateIds[i]);
        states.push_back(std::move(m_states[i]));
    }
    m_states.swap(states);
    if (!m_states.empty()) m_currentState = stateIds[m_currentState];
    // The low three bits hold the op and stay as they are; the bits above hold the state id. If
    // state 5 becomes 1, a value of 42 (op 2) becomes 10.
    for (SX_InkPrimitive& p : m_prims)
        p.stateAndKind = (stateIds[p.state()] << 3) | (p.stateAndKind & 7);
}

void SX_InkRecord::CompactContexts() {
    // Those of kept primitives and of the calls in progress, with their callers.
    std::vector<std::uint32_t> contextIds(m_contexts.size(), kUnused);
    auto keep = [&](std::uint32_t c) {
        // Stops at a context that is already marked, since its callers were marked along with it.
        // Long shared chains are thus walked only once.
        for (; c != kNoContext && contextIds[c] == kUnused; c = m_contexts[c].caller)
            contextIds[c] = 0;
    };
    for (const SX_InkPrimitive& p : m_prims)
        keep(p.context);
    // CurrentContext() can answer from the cache without interning, so cached ids must survive
    // even if no kept primitive uses them.
    for (const auto& call : m_callCache)
        keep(call.second);
    keep(m_lastContext);
    keep(m_lastCaller);
    // Statements: those of kept contexts.
    std::vector<std::uint32_t> statementIds(m_statements.size(), kUnused);
    for (size_t c = 0; c < m_contexts.size(); ++c)
        if (contextIds[c] != kUnused && m_contexts[c].statement != kNoStatement)
            statementIds[m_contexts[c].statement] = 0;
    // Has to come before the contexts are rewritten, as they take their new statement ids from
    // statementIds.
    KeepMarkedEntries(m_statements, statementIds, m_statementIds, kUnused);
    std::vector<SX_InkContext> contexts;
    for (size_t c = 0; c < m_contexts.size(); ++c) {
        if (contextIds[c] == kUnused) continue;
        contextIds[c] = std::uint32_t(contexts.size());
        contexts.push_back(std::move(m_contexts[c]));
    }
    // kNoContext is not an index and must pass through unchanged.
    auto newContext = [&](std::uint32_t c) { return c == kNoContext ? kNoContext : contextIds[c]; };
    m_contextIds.clear();
    for (size_t c = 0; c < contexts.size(); ++c) {
        SX_InkContext& context = contexts[c];
        if (context.statement != kNoStatement) context.statement = statementIds[context.statement];
        context.caller = newContext(context.caller);
        // The keys contain statement and caller ids, both of which have just changed, so the map
        // is built anew.
        m_contextIds.emplace((std::uint64_t(context.statement) << 32) | context.caller, std::uint32_t(c));
    }
    m_contexts.swap(contexts);
    for (auto& call : m_callCache)
        call.second = newContext(call.second);
    m_lastContext = newContext(m_lastContext);
    m_lastCaller = newContext(m_lastCaller);

    // No test for kNoContext is needed: CurrentContext() gives every primitive a real context.
    for (SX_InkPrimitive& p : m_prims)
        p.context = contextIds[p.context];
}

void SX_InkRecord::Fold() {
    // No mark yet (only pictures moved since half the ceiling): all steps fold.
    if (m_markAt == 0) Mark();
    // With 100 steps forgotten, the mark at 160 and 200 in total, this drops 60 primitives and
    // keeps 40.
    while (m_coarse < m_markAt)
        PopOldest();
    m_passes.Forget(m_coarse);
    // The window as it was after the last forgotten step, over which the kept primitives follow.
    m_start = std::move(m_mark);
    m_mark = SX_Image();
    m_markAt = 0;
    // Only after the popping, as what the remaining primitives use decides what stays.
    CompactStates();
    CompactContexts();
    m_bytes = CountBytes();
}

// With a ceiling of 1000 bytes a mark is set from 500 on, and a fold follows above 1000. A caller
// must not use references into the record afterwards, as a fold may have popped what they refer
// to.
void SX_InkRecord::CheckCeiling() {
    // A second fold, of all steps, when the ones after the mark are over the ceiling already.
    for (int folds = 0; folds < 2 && bytes() > m_ceiling && !m_prims.empty(); ++folds)
        Fold();
    // Not while a picture moves: its later frames are still to come into its primitive, and
    // the steps stay numbered as in a record without a ceiling.
    if (!m_pixelsOpen && m_markAt == 0 && bytes() >= m_ceiling / 2) Mark();
}

// The payload must already be in its deque and in m_bytes: the check at the end may fold at once
// and pop primitive and payload together.
void SX_InkRecord::Push(SX_InkPrimitive prim) {
    // Before the push, total() is the number the new primitive is about to get.
    m_passes.Sync(m_run->loops, m_run->calls, total());
    m_prims.push_back(prim);
    m_bytes += sizeof prim;
    CheckCeiling();
}

void SX_InkRecord::OnInk(const SX_InkEvent& e) {
    if (!m_run) return;
    const std::uint32_t context = CurrentContext();
    if (e.op == SX_InkOp::Pixels) {
        // Clipping keeps the copies below inside the window's picture. A picture wholly outside
        // leaves no primitive.
        const SX_Rect box = Clipped(e.box, m_size);
        if (box.empty()) return;
        // The frames of one moving picture become one primitive: the pixels it leaves.
        if (m_pixelsOpen && !m_prims.empty() && m_prims.back().context == context) {
            SX_InkPrimitive& last = m_prims.back();
            const SX_Rect was{last.ax, last.ay, last.bx, last.by};
            const SX_Rect grown = Union(was, box);
            SX_Image& kept = m_images[std::uint32_t(last.payload - m_firstImage)];
            // The new frame lies within the kept area, so only its own rows are written over. If
            // the area starts at x 10 and the frame at 14, writing starts at column 4.
            if (grown == was) {
                const SX_Image& from = m_window->image();
                for (int y = box.top; y < box.bottom; ++y)
                    std::copy_n(from.row(y) + box.left, box.width(),
                                kept.row(y - was.top) + (box.left - was.left));
            } else {
                // Nothing else drew since the first frame: the window holds the whole union.
                m_bytes -= size_t(kept.sizeInBytes());
                kept = m_window->image().Copy(grown);
                m_bytes += size_t(kept.sizeInBytes());
                // The corners must change with the image, as later frames compute their place in
                // it from them.
                last.ax = grown.left;
                last.ay = grown.top;
                last.bx = grown.right;
                last.by = grown.bottom;
                // Comes last, since a fold may pop the very primitive that [last] refers to.
                CheckCeiling();
            }
            return;
        }
        m_images.push_back(m_window->image().Copy(box));
        m_bytes += sizeof(SX_Image) + size_t(m_images.back().sizeInBytes());
        // Set before the push, so that CheckCeiling() puts off a new mark. A fold in there may
        // still clear it again.
        m_pixelsOpen = true;
        Push({box.left, box.top, box.right, box.bottom, context, (CurrentState() << 3) | std::uint32_t(e.op),
              LastIndex(m_images, m_firstImage)});
        return;
    }
    // Anything else drawn closes the picture; a later frame starts a new primitive, which keeps
    // the order of drawing.
    m_pixelsOpen = false;
    // State 5 with op 2 gives 42. The op must therefore stay below 8.
    const std::uint32_t stateAndKind = (CurrentState() << 3) | std::uint32_t(e.op);
    switch (e.op) {
    case SX_InkOp::Line:
        Push({e.a.x, e.a.y, e.b.x, e.b.y, context, stateAndKind, 0});
        break;
    case SX_InkOp::Arc:
        // The primitive's four coordinates are taken by the ends of the arc, so its box goes to a
        // deque of its own.
        m_boxes.push_back(e.box);
        m_bytes += sizeof e.box;
        Push({e.a.x, e.a.y, e.b.x, e.b.y, context, stateAndKind, LastIndex(m_boxes, m_firstBox)});
        break;
    case SX_InkOp::Polygon: {
        // Needs at least one point. The box starts as the first point's pixel because Union()
        // knows no empty box.
        SX_Rect box{e.points[0].x, e.points[0].y, e.points[0].x + 1, e.points[0].y + 1};
        for (SX_Point p : e.points)
            box = Union(box, {p.x, p.y, p.x + 1, p.y + 1});
        m_polygons.emplace_back(e.points.begin(), e.points.end());
        // Counts capacity and not size, as CountBytes() does; the two have to agree or the sum
        // would jump at a fold.
        m_bytes += sizeof(std::vector<SX_Point>) + m_polygons.back().capacity() * sizeof(SX_Point);
        Push({box.left, box.top, box.right, box.bottom, context, stateAndKind,
              LastIndex(m_polygons, m_firstPolygon)});
        break;
    }
    case SX_InkOp::Rect:
        Push({e.box.left, e.box.top, e.box.right, e.box.bottom, context, stateAndKind, 0});
        break;
    case SX_InkOp::RectColour:
        m_colours.push_back(e.colour);
        m_bytes += sizeof e.colour;
        Push({e.box.left, e.box.top, e.box.right, e.box.bottom, context, stateAndKind,
              LastIndex(m_colours, m_firstColour)});
        break;
    case SX_InkOp::Text:
        m_texts.emplace_back(e.text);
        m_bytes += sizeof(std::string) + InkHeapOf(m_texts.back());
        // For text, the second point holds its width and height, which FrameOfText() reads back.
        Push({e.a.x, e.a.y, e.b.x, e.b.y, context, stateAndKind, LastIndex(m_texts, m_firstText)});
        break;
    case SX_InkOp::Pixels:
        break;
    }
}

// ---- reading

SX_InkKind SX_InkRecord::kind(size_t i) const {
    switch (at(i).op()) {
    case SX_InkOp::Line:
        return SX_InkKind::Line;
    case SX_InkOp::Arc:
        return SX_InkKind::Arc;
    case SX_InkOp::Polygon:
        return SX_InkKind::Fill;
    case SX_InkOp::Rect:
    case SX_InkOp::RectColour:
        return SX_InkKind::Clear;
    case SX_InkOp::Text:
        return SX_InkKind::Text;
    case SX_InkOp::Pixels:
        return SX_InkKind::Picture;
    }
    return SX_InkKind::Line;
}

// Only for a step of op Polygon, as a payload index means nothing in another deque. The span
// points into the record and ends with the primitive, at a fold or Clear().
std::span<const SX_Point> SX_InkRecord::polygon(size_t i) const {
    const std::vector<SX_Point>& points = Nth(m_polygons, m_firstPolygon, at(i).payload);
    return {points.data(), points.size()};
}

// The view points into the record too and lasts as long as the primitive.
std::string_view SX_InkRecord::text(size_t i) const {
    return Nth(m_texts, m_firstText, at(i).payload);
}

SX_Rect SX_InkRecord::arcBox(size_t i) const {
    return Nth(m_boxes, m_firstBox, at(i).payload);
}

SX_Rgb SX_InkRecord::rectColour(size_t i) const {
    return Nth(m_colours, m_firstColour, at(i).payload);
}

const SX_Image& SX_InkRecord::pixels(size_t i) const {
    return Nth(m_images, m_firstImage, at(i).payload);
}

static TextFrame FrameOfText(const SX_InkPrimitive& p, const SX_InkState& st) {
    // Tenths of a degree to radians: 900 gives pi / 2.
    const double a = (st.font.escapement % 3600) * std::numbers::pi / 1800;
    return {double(p.ax), double(p.ay), std::cos(a), std::sin(a), double(p.bx), double(p.by)};
}

SX_Rect SX_InkRecord::bounds(size_t i) const {
    const SX_InkPrimitive& p = at(i);
    // Half the width rounded down, plus one to spare: width 5 gives 3, and width 0 counts as 1 and
    // gives 1.
    const int half = std::max(1, state(i).line.width) / 2 + 1;
    switch (p.op()) {
    case SX_InkOp::Line:
        return BoxOf({p.ax, p.ay}, {p.bx, p.by}, half);
    // Takes the box of the whole ellipse, even if only a short piece of it is drawn.
    case SX_InkOp::Arc: {
        const SX_Rect b = arcBox(i);
        return {b.left - half, b.top - half, b.right + half, b.bottom + half};
    }
    case SX_InkOp::Text: {
        const TextFrame f = FrameOfText(p, state(i));
        SX_Rect box{p.ax, p.ay, p.ax + 1, p.ay + 1};
        // The other three corners after the turn. Text of 20 by 8 at (50, 50), turned by 90
        // degrees, covers about (50, 30) to (59, 51).
        for (auto [u, v] : {std::pair{f.width, 0.0}, {0.0, f.height}, {f.width, f.height}}) {
            auto [x, y] = f.Device(u, v);
            box = Union(
                box, {int(std::floor(x)), int(std::floor(y)), int(std::ceil(x)) + 1, int(std::ceil(y)) + 1});
        }
        return box;
    }
    // The remaining ops store their box itself in the four coordinates.
    default:
        return {p.ax, p.ay, p.bx, p.by};
    }
}

std::optional<SX_Rgb> SX_InkRecord::colour(size_t i) const {
    const SX_InkState& st = state(i);
    switch (at(i).op()) {
    case SX_InkOp::Line:
    case SX_InkOp::Arc:
        // A patterned line is reported in the text colour, as is a fill whose brush is not solid.
        return st.line.pattern ? st.textColour : st.line.colour;
    case SX_InkOp::Polygon:
        return st.brushKind == SX_DrawTarget::BrushKind::Solid ? st.brushColour : st.textColour;
    case SX_InkOp::Rect:
        return st.textColour;
    case SX_InkOp::RectColour:
        return rectColour(i);
    case SX_InkOp::Text:
        return st.textColour;
    case SX_InkOp::Pixels:
        // A picture has no single colour; ToJson() writes null for it.
        return std::nullopt;
    }
    return std::nullopt;
}

// Goes from the newest step to the oldest, so the one on top wins. [slack] widens lines and arcs
// only; the other kinds must be hit exactly.
std::optional<size_t> SX_InkRecord::HitTest(SX_Point p, int slack) const {
    // The centre of the pixel, to match the ends of lines and arcs, which are moved by half a
    // pixel too.
    const double px = p.x + 0.5, py = p.y + 0.5;
    size_t i = total();
    for (auto it = m_prims.end(); it != m_prims.begin();) {
        const SX_InkPrimitive& prim = *--it;
        --i;
        switch (prim.op()) {
        case SX_InkOp::Line: {
            const double reach = std::max(1, m_states[prim.state()].line.width) / 2.0 + slack;
            // A cheap test by box, which spares most lines the square root. It is a little wider
            // than the reach, so no hit is lost.
            if (px < std::min(prim.ax, prim.bx) - reach || px > std::max(prim.ax, prim.bx) + 1 + reach ||
                py < std::min(prim.ay, prim.by) - reach || py > std::max(prim.ay, prim.by) + 1 + reach)
                continue;
            if (DistanceToSegment(px, py, prim.ax + 0.5, prim.ay + 0.5, prim.bx + 0.5, prim.by + 0.5) <=
                reach)
                return i;
            break;
        }
        case SX_InkOp::Arc: {
            const SX_Rect b = arcBox(i);
            const double reach = std::max(1, state(i).line.width) / 2.0 + slack;
            const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
            const double rx = b.width() / 2.0, ry = b.height() / 2.0;
            // A flat box would make the divisions below divide by zero.
            if (rx <= 0 || ry <= 0) continue;
            const double dx = px - cx, dy = py - cy;
            const double norm = std::hypot(dx / rx, dy / ry);
            // The distance to the ellipse along the ray from its centre. With radius 10 and a
            // point 20 away, norm is 2 and the result 10. At the centre itself the smaller radius
            // is used.
            const double radial = norm > 0 ? std::abs(1 - 1 / norm) * std::hypot(dx, dy) : std::min(rx, ry);
            if (radial > reach) continue;
            const double from = AngleAbout(cx, cy, prim.ax + 0.5, prim.ay + 0.5);
            double span = AngleAbout(cx, cy, prim.bx + 0.5, prim.by + 0.5) - from;
            // The arc runs counter-clockwise from the first point to the second: 350 to 10 degrees
            // gives -340, which becomes 20. Equal angles mean the whole ellipse.
            if (span <= 0) span += 2 * std::numbers::pi;
            double at = AngleAbout(cx, cy, px, py) - from;
            if (at < 0) at += 2 * std::numbers::pi;
            // Within a pixel's angle of either end counts, as the stroke reaches there.
            const double endSlack = (reach + 1) / std::max(1.0, std::min(rx, ry));
            // A point just before the start has an angle close to a full turn, hence the second
            // test.
            if (at <= span + endSlack || at >= 2 * std::numbers::pi - endSlack) return i;
            break;
        }
        case SX_InkOp::Polygon: {
            if (!Inside({prim.ax, prim.ay, prim.bx, prim.by}, p)) continue;
            const std::span<const SX_Point> poly = polygon(i);
            bool in = false;
            // [j] trails [k] by one and starts at the last point, so the closing edge is tested as
            // well.
            for (size_t k = 0, j = poly.size() - 1; k < poly.size(); j = k++) {
                const double xi = poly[k].x, yi = poly[k].y, xj = poly[j].x, yj = poly[j].y;
                // Counts the edges to the right of the point; an odd number means inside. In a
                // square from 0 to 10, the point (5, 5) has only the right edge there. A level
                // edge fails the first test, so the division never sees zero.
                if ((yi > p.y) != (yj > p.y) && p.x < (xj - xi) * (p.y - yi) / (yj - yi) + xi) in = !in;
            }
            if (in) return i;
            break;
        }
        case SX_InkOp::Text: {
            const TextFrame f = FrameOfText(prim, state(i));
            auto [u, v] = f.Local(px, py);
            if (u >= 0 && u < f.width && v >= 0 && v < f.height) return i;
            break;
        }
        case SX_InkOp::Rect:
        case SX_InkOp::RectColour:
        case SX_InkOp::Pixels:
            if (Inside({prim.ax, prim.ay, prim.bx, prim.by}, p)) return i;
            break;
        }
    }
    return std::nullopt;
}

// The primitive's own context comes first and the outermost call last.
std::vector<std::uint32_t> SX_InkRecord::Chain(size_t i) const {
    std::vector<std::uint32_t> chain;
    for (std::uint32_t c = at(i).context; c != kNoContext; c = m_contexts[c].caller)
        chain.push_back(c);
    return chain;
}

std::string SX_InkRecord::Describe(size_t i) const {
    std::string out;
    const std::vector<std::uint32_t> chain = Chain(i);
    const std::vector<SX_InkPassOf> passes = Passes(i);
    // The passes of the loops of the call at [k] of the chain, as "pass 3 of Repeat on line 2".
    auto passesOf = [&](size_t k) {
        std::vector<std::string> named;
        for (const SX_InkPassOf& p : passes) {
            // The chain runs inwards out and depth outwards in: in a chain of three, place 0 has
            // depth 2 and place 2 has depth 0.
            if (chain.size() != k + 1 + p.depth) continue;
            const SX_InkLoop& l = loop(p.loop);
            named.push_back("pass " + std::to_string(p.pass) +
                            (l.isWhile ? " of While on line " : " of Repeat on line ") +
                            std::to_string(l.line));
        }
        return named;
    };
    for (size_t k = 0; k < chain.size(); ++k) {
        const SX_InkContext& c = m_contexts[chain[k]];
        if (c.statement == kNoStatement) continue;
        const SX_InkStatement& s = m_statements[c.statement];
        std::vector<std::string> after = passesOf(k);
        if (k == 0) {
            out += "line " + std::to_string(s.line);
            if (!s.text.empty()) out += ": " + s.text;
            if (!c.function.empty()) after.push_back("in " + c.function);
            // 0x97 is the long dash of Windows-1252, so the result is 8-bit text and not UTF-8.
            // The dash comes once, before the first addition; commas separate the rest.
            for (size_t n = 0; n < after.size(); ++n)
                out += (n == 0 ? " \x97 " : ", ") + after[n];
        } else {
            out += ", called from line " + std::to_string(s.line);
            if (!c.function.empty()) out += " in " + c.function;
            for (const std::string& pass : after)
                out += ", " + pass;
        }
    }
    return out;
}

std::string SX_InkRecord::LoopValues(size_t i) const {
    std::string out;
    const std::vector<SX_InkPassOf> passes = Passes(i);
    // Takes the passes in reverse order and leaves out loops without a variable, giving text such
    // as "i = 3, j = 5".
    for (auto p = passes.rbegin(); p != passes.rend(); ++p) {
        const SX_InkLoop& l = loop(p->loop);
        if (l.variable.empty()) continue;
        out += (out.empty() ? "" : ", ") + l.variable + " = " + ShortNumberText(p->value);
    }
    return out;
}

// Looks only at the statement that drew, not at its callers. Each context is judged once, and each
// primitive then needs a single lookup.
std::vector<size_t> SX_InkRecord::DrawnBy(const std::string& sourceName, int from, int to) const {
    std::vector<bool> matches(m_contexts.size(), false);
    for (size_t c = 0; c < m_contexts.size(); ++c) {
        const std::uint32_t st = m_contexts[c].statement;
        if (st == kNoStatement) continue;
        const SX_InkStatement& s = m_statements[st];
        // Both ends count: for a statement from 10 to 20, an empty selection at 20 still matches.
        matches[c] = s.sourceName == sourceName && s.from <= to && from <= s.to;
    }
    std::vector<size_t> drawn;
    // Step numbers include the forgotten steps, so the first kept primitive has the number
    // m_coarse.
    size_t i = m_coarse;
    for (const SX_InkPrimitive& p : m_prims) {
        if (matches[p.context]) drawn.push_back(i);
        ++i;
    }
    return drawn;
}

// Tells whether forgotten steps changed a pixel near [p]. Ink in the colour that was there at the
// start goes unnoticed, as only the two pictures are compared.
bool SX_InkRecord::CoarseAt(SX_Point p, int slack) const {
    if (m_coarse == 0) return false;
    // The square around the point is cut to the window, as the pixels are read without a check.
    // With slack 2 and x 1, columns 0 to 3 are read.
    for (int y = std::max(0, p.y - slack); y <= std::min(m_size.height - 1, p.y + slack); ++y)
        for (int x = std::max(0, p.x - slack); x <= std::min(m_size.width - 1, p.x + slack); ++x)
            if (PixelOf(m_start, x, y) != PixelOf(m_origin, x, y)) return true;
    return false;
}

// Must count just what the recording methods add to m_bytes, with the same sizes, because Fold()
// replaces the running sum with this one.
size_t SX_InkRecord::CountBytes() const {
    size_t b = m_prims.size() * sizeof(SX_InkPrimitive) + m_states.size() * sizeof(SX_InkState) +
               m_contexts.size() * sizeof(SX_InkContext) + m_statements.size() * sizeof(SX_InkStatement) +
               m_polygons.size() * sizeof(std::vector<SX_Point>) + m_texts.size() * sizeof(std::string) +
               m_boxes.size() * sizeof(SX_Rect) + m_colours.size() * sizeof(SX_Rgb) +
               m_images.size() * sizeof(SX_Image) +
               (m_stateIds.size() + m_contextIds.size() + m_statementIds.size()) * kInkMapEntryBytes;
    for (const SX_InkState& st : m_states)
        b += InkHeapOf(st.font.face);
    for (const SX_InkContext& c : m_contexts)
        b += InkHeapOf(c.function);
    for (const SX_InkStatement& st : m_statements)
        b += InkHeapOf(st.sourceName) + InkHeapOf(st.text);
    for (const std::vector<SX_Point>& points : m_polygons)
        b += points.capacity() * sizeof(SX_Point);
    for (const std::string& t : m_texts)
        b += InkHeapOf(t);
    for (const SX_Image& image : m_images)
        b += size_t(image.sizeInBytes());
    return b;
}

void SX_InkRecord::AppendGeometry(std::string& out, size_t i) const {
    const SX_InkPrimitive& p = at(i);
    auto four = [&out](const char* name, int a, int b, int c, int d) {
        // Room enough: four numbers of 11 characters with a name of four letters take 62.
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, ", \"%s\": [%d, %d, %d, %d]", name, a, b, c, d);
        out += buffer;
    };
    switch (p.op()) {
    case SX_InkOp::Line:
    case SX_InkOp::Arc:
        four("ends", p.ax, p.ay, p.bx, p.by);
        if (p.op() == SX_InkOp::Arc) {
            const SX_Rect box = arcBox(i);
            four("box", box.left, box.top, box.right, box.bottom);
        }
        // A width of 0 is written as 1, the width that bounds() and HitTest() work with.
        out += ", \"width\": " + std::to_string(std::max(1, state(i).line.width));
        break;
    case SX_InkOp::Polygon: {
        out += ", \"points\": [";
        bool first = true;
        for (const SX_Point& point : polygon(i)) {
            out += (first ? "" : ", ") + std::to_string(point.x) + ", " + std::to_string(point.y);
            first = false;
        }
        out += "]";
        break;
    }
    case SX_InkOp::Text:
        out += ", \"text\": ";
        AppendJsonString(out, std::string(text(i)));
        break;
    // For the others the bounds written by ToJson() are already the whole geometry.
    default:
        break;
    }
}

std::string SX_InkRecord::ToJson() const {
    std::string out = "{\n  \"width\": " + std::to_string(m_size.width) +
                      ",\n  \"height\": " + std::to_string(m_size.height) +
                      ",\n  \"total\": " + std::to_string(total()) +
                      ",\n  \"coarse\": " + std::to_string(m_coarse) + ",\n  \"primitives\": [";
    char buffer[64];
    // Begins after the forgotten steps; "coarse" tells the reader how many are left out.
    for (size_t i = m_coarse; i < total(); ++i) {
        out += i == m_coarse ? "\n    {" : ",\n    {";
        out += "\"kind\": \"";
        out += InkKindName(kind(i));
        const SX_Rect b = bounds(i);
        std::snprintf(buffer, sizeof buffer, "\", \"bounds\": [%d, %d, %d, %d], \"colour\": ", b.left, b.top,
                      b.right, b.bottom);
        out += buffer;
        if (const std::optional<SX_Rgb> c = colour(i)) {
            std::snprintf(buffer, sizeof buffer, "\"#%02x%02x%02x\"", c->r, c->g, c->b);
            out += buffer;
        } else {
            out += "null";
        }
        AppendGeometry(out, i);
        const std::vector<std::uint32_t> chain = Chain(i);
        bool first = true;
        // The first context describes the primitive itself and opens "calls"; the ones after it
        // become the objects in that array.
        for (std::uint32_t id : chain) {
            const SX_InkContext& c = m_contexts[id];
            const SX_InkStatement* s = c.statement == kNoStatement ? nullptr : &m_statements[c.statement];
            std::string place = ", \"source\": ";
            AppendJsonString(place, s ? s->sourceName : std::string());
            place += ", \"line\": " + std::to_string(s ? s->line : 0) + ", \"statement\": ";
            AppendJsonString(place, s ? s->text : std::string());
            place += ", \"function\": ";
            AppendJsonString(place, c.function);
            if (first) {
                out += place + ", \"calls\": [";
            } else {
                // Ids do not repeat within a chain, so this is true only for the first caller,
                // which takes no comma.
                out += id == chain[1] ? "{" : ", {";
                // Drops the leading comma and space, which [place] has for its use after the
                // geometry.
                out += place.substr(2) + "}";
            }
            first = false;
        }
        // Opens the array even without a context, as the next line closes it in any case.
        if (chain.empty()) out += ", \"calls\": [";
        out += "]}";
    }
    out += "\n  ]\n}\n";
    return out;
}
