#pragma once
// SX_InkRecord: the drawing history of one run. Every primitive that reaches the window image
// (line, arc, fill, text, Clear, the pixels a picture leaves) is kept in drawing order with the
// statement that drew it and the chain of calls it was inside, so a point of the drawing can be
// traced to its statement and the drawing can be played back.
//
// A primitive is one fixed record of 28 bytes: its geometry, and indices into tables that are
// shared by many primitives: the drawing state of the target (pens, brush, font, colours), the
// call context (statement and calling statements, interned as a tree) and, for the few kinds
// that need more (polygons, text, arcs, pixels), a payload.
//
// A run that never ends must not grow the record for ever: past its ceiling of bytes the record
// folds its oldest steps into its start picture (they become coarse) and keeps the recent ones.
// The picture comes from a mark: once the record holds half its ceiling, the window is copied as
// it is at that step (or at the next one, while a picture moves); at the ceiling the steps before
// the mark are forgotten and the mark is the new start. So about the last half ceiling of steps
// stays, and a record that never reaches its ceiling is the whole run.
//
// The passes of the loops each primitive was drawn in are kept beside (SX_InkPasses), found from
// the primitive's position.
//
// The run thread writes the record; others read it only once the run has ended.

#include "engine/inkpasses.h"
#include "platform/drawtarget.h"
#include "platform/drawtypes.h"
#include "platform/fonts.h"

#include <QImage>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class SX_RunState;
class SX_Statement;
class SX_Surface;

// What a primitive is, as users name it.
enum class SX_InkKind : std::uint8_t { Line, Arc, Fill, Text, Clear, Picture };

// The name of [kind] in files and messages: "line", "arc", "fill", "text", "clear", "picture".
const char* InkKindName(SX_InkKind kind);

// The drawing state of the target when a primitive was drawn.
struct SX_InkState {
    SX_LinePen line;
    SX_DrawTarget::BrushKind brushKind = SX_DrawTarget::BrushKind::None;
    SX_Rgb brushColour;
    SX_Pattern brushPattern;
    SX_FontSpec font;
    SX_Rgb textColour;
    SX_Rgb backgroundColour;
    SX_BackgroundMode backgroundMode = SX_BackgroundMode::Opaque;
    friend bool operator==(const SX_InkState&, const SX_InkState&) = default;
};

// A statement as the record keeps it once its program may be gone.
struct SX_InkStatement {
    std::string sourceName; // the program's source name (a path, ">" and a title)
    int line = 0;           // its first line, from 1
    int from = 0;           // its characters, indentation left out
    int to = 0;
    std::string text; // its source text, when the source could be read
};

// One node of the call-context tree: a statement, inside [function] (empty in the main program),
// reached from the context [caller] (kNoContext at the outermost level).
struct SX_InkContext {
    std::uint32_t statement = 0;
    std::uint32_t caller = 0;
    std::string function;
};

struct SX_InkPrimitive {
    std::int32_t ax, ay, bx, by; // Line: the ends; Arc: start and end; Text: corner and size;
                                 // Fill, Clear, Picture: the bounds
    std::uint32_t context;
    std::uint32_t stateAndKind; // the state index times 8, plus the op
    std::uint32_t payload;      // index into the payload of its op
    SX_InkOp op() const { return SX_InkOp(stateAndKind & 7); }
    std::uint32_t state() const { return stateAndKind >> 3; }
};

class SX_InkRecord final : public SX_InkTap {
public:
    static constexpr std::uint32_t kNoContext = 0xFFFFFFFFu;
    // Over two million lines, more than any drawing a learner looks at step by step.
    static constexpr size_t kCeiling = size_t(64) << 20;

    // [readSource] gives a source's text by its name for the statement texts (may be empty);
    // [ceiling] is the most bytes() may reach before older steps are folded.
    explicit SX_InkRecord(std::function<std::optional<std::string>(const std::string&)> readSource = {},
                          size_t ceiling = kCeiling);
    ~SX_InkRecord() override;
    SX_InkRecord(const SX_InkRecord&) = delete;
    SX_InkRecord& operator=(const SX_InkRecord&) = delete;

    // ---- recording (the run thread)
    // Forgets what was recorded: a run of [size] that has drawn nothing.
    void Clear(SX_Size size);
    // Starts recording what [window] of [run] draws, from its pixels as they are.
    void Begin(SX_RunState& run, SX_Surface& window);
    // Stops watching; the record stays readable.
    void End();
    void OnInk(const SX_InkEvent& event) override;
    // Changes the ceiling for the runs to come.
    void setCeiling(size_t bytes) { m_ceiling = bytes; }
    size_t ceiling() const { return m_ceiling; }

    // ---- reading (after the run)
    // Primitives drawn in the whole run, the coarse ones included.
    size_t total() const { return m_coarse + m_prims.size(); }
    // Primitives folded into the start picture: positions below this show that picture only.
    size_t coarse() const { return m_coarse; }
    // The kept primitive at position [i] (coarse() <= i < total()).
    const SX_InkPrimitive& at(size_t i) const { return m_prims[i - m_coarse]; }
    SX_InkKind kind(size_t i) const;
    // The pixels a primitive may touch (for outlines and the file).
    SX_Rect bounds(size_t i) const;
    // The colour it drew in; none for pictures.
    std::optional<SX_Rgb> colour(size_t i) const;
    const SX_InkState& state(size_t i) const { return m_states[at(i).state()]; }
    const SX_InkContext& context(std::uint32_t id) const { return m_contexts[id]; }
    const SX_InkStatement& statement(std::uint32_t id) const { return m_statements[id]; }
    // The statement of primitive [i] and the calling statements, innermost first.
    std::vector<std::uint32_t> Chain(size_t i) const;
    // "line 4: Forward size — pass 3 of Repeat on line 2, in square, called from line 9", in
    // program text (the dash is the Western code page's): each call's passes follow it,
    // innermost first.
    std::string Describe(size_t i) const;
    // The passes primitive [i] was drawn in, innermost first.
    std::vector<SX_InkPassOf> Passes(size_t i) const { return m_passes.PassesOf(i); }
    const SX_InkLoop& loop(std::uint32_t id) const { return m_passes.loop(id); }
    // The values of the Repeat variables in those passes, outermost first: "i = 3, angle = 45";
    // empty when none.
    std::string LoopValues(size_t i) const;
    // The topmost kept primitive under pixel [p] within [slack] pixels of a line; none when the
    // pixel shows no primitive.
    std::optional<size_t> HitTest(SX_Point p, int slack = 2) const;
    // Whether a coarse step drew at pixel [p] or within [slack] of it: the start picture differs
    // there from the window the run began with.
    bool CoarseAt(SX_Point p, int slack = 2) const;
    // Every kept primitive drawn by a statement of [sourceName] with characters in [from, to]
    // (the caret's line), in drawing order.
    std::vector<size_t> DrawnBy(const std::string& sourceName, int from, int to) const;
    SX_Size canvasSize() const { return m_size; }
    // The window's picture the kept primitives start from (null: white).
    const QImage& startImage() const { return m_start; }
    // What a primitive needs to be drawn again.
    std::span<const SX_Point> polygon(size_t i) const;
    std::string_view text(size_t i) const;
    SX_Rect arcBox(size_t i) const;
    SX_Rgb rectColour(size_t i) const;
    const QImage& pixels(size_t i) const;
    // Bytes the record takes: its tables and payloads, not the start picture and the mark
    // (a window picture each).
    size_t bytes() const { return m_bytes + m_passes.bytes(); }
    // The entries of the pass table (tests).
    size_t passRuns() const { return m_passes.runs(); }

    // Writes the record as JSON (the format of sxrun --ink).
    std::string ToJson() const;

private:
    std::uint32_t CurrentContext();
    std::uint32_t InternStatement(const SX_Statement& s);
    std::uint32_t InternContext(std::uint32_t statement, std::uint32_t caller, const std::string* function);
    std::uint32_t CurrentState();
    std::uint32_t InternState(SX_InkState&& state);
    void Push(SX_InkPrimitive prim);
    // Folds the steps before the mark (or all, when there is none) into the start picture.
    void Fold();
    // Copies the window as the next start, at the step it shows.
    void Mark();
    // Keep of the states, and of the contexts and their statements, only what the kept steps
    // and the calls in progress use.
    void CompactStates();
    void CompactContexts();
    // Forgets the oldest kept primitive and its payload.
    void PopOldest();
    size_t CountBytes() const;
    // Folds past the ceiling, and marks at half of it.
    void CheckCeiling();
    // The geometry of primitive [i] as JSON members: the ends (and box) of lines and arcs with
    // the pen's width, a fill's polygon as x, y pairs, a text's characters.
    void AppendGeometry(std::string& out, size_t i) const;

    std::function<std::optional<std::string>(const std::string&)> m_readSource;
    std::unordered_map<std::string, std::optional<std::string>> m_sources;
    SX_RunState* m_run = nullptr;
    SX_Surface* m_window = nullptr;
    SX_Size m_size{};
    QImage m_origin; // the window as the run began; null: white
    QImage m_start;  // null: white
    size_t m_coarse = 0;
    size_t m_ceiling;
    QImage m_mark;       // the window after the first m_markAt primitives
    size_t m_markAt = 0; // 0: no mark
    // bytes(), kept up as the record grows and counted again when it folds.
    size_t m_bytes = 0;

    // A deque gives back the front of a long record and grows without copying it.
    std::deque<SX_InkPrimitive> m_prims;
    std::vector<SX_InkState> m_states;
    std::unordered_multimap<size_t, std::uint32_t> m_stateIds; // by HashOf()
    std::uint32_t m_stateVersion = 0xFFFFFFFFu;
    std::uint32_t m_currentState = 0;
    std::vector<SX_InkStatement> m_statements;
    std::unordered_map<const SX_Statement*, std::uint32_t> m_statementIds;
    std::vector<SX_InkContext> m_contexts;
    std::unordered_map<std::uint64_t, std::uint32_t> m_contextIds;
    // The contexts of the active calls as last seen, and the last primitive's context.
    std::vector<std::pair<const SX_Statement*, std::uint32_t>> m_callCache;
    const SX_Statement* m_lastStatement = nullptr;
    std::uint32_t m_lastCaller = kNoContext;
    std::uint32_t m_lastContext = kNoContext;

    // The payloads, in drawing order. A primitive's payload index counts from the first payload
    // of its kind in the run (modulo 2^32); m_first... is the index of the first one kept.
    std::deque<std::vector<SX_Point>> m_polygons;
    std::deque<std::string> m_texts; // texts
    std::deque<SX_Rect> m_boxes;     // arcs' boxes
    std::deque<SX_Rgb> m_colours;    // colours of RectColour
    std::deque<QImage> m_images;     // pixels
    std::uint32_t m_firstPolygon = 0, m_firstText = 0, m_firstBox = 0, m_firstColour = 0, m_firstImage = 0;
    // A picture moving: its frames merge into one primitive whose pixels are kept as they are
    // left, over the union of the frames.
    bool m_pixelsOpen = false;
    SX_Rect m_pixelsBox{};

    SX_InkPasses m_passes;
};
