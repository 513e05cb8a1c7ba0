// Pen and position queries: where the current pen is and where it heads, the size of the
// drawing area, the pen's line, colours and font, and the mouse.

#include "engine/pen.h"
#include "builtins/args.h"
#include "builtins/handlers.h"
#include "core/list.h"
#include "core/messages.h"
#include "engine/canvas.h"
#include "engine/runstate.h"
#include "platform/drawtarget.h"
#include "platform/fonts.h"

#include <cmath>
#include <memory>

namespace {

// 180 divided by pi; headings and atan2 results are in radians, while programs see degrees.
constexpr double kDegreesPerRadian = 57.29577951308232;
// 1/255, so a colour component of 255 is reported as 1 and one of 51 as about 0.2.
constexpr double kUnitPerComponent = 0.00392156862745098;
// Face names are reported up to this length.
constexpr size_t kMaxFaceName = 255;

// Looks up the current pen at each call, so a query made after the program switches pens reads the
// new one.
SX_Pen& Pen(SX_RunState& run) {
    return Graphics(run).currentPen();
}

// Pens store canvas positions; programs count from the centre of the drawing area, with x growing
// to the right.
double UserX(SX_RunState& run) {
    return Pen(run).x - Graphics(run).centre().x;
}

// The subtraction is the other way round from UserX because canvas y grows downwards and user y
// upwards: with the centre at 200, a pen at 150 has a user y of 50.
double UserY(SX_RunState& run) {
    return Graphics(run).centre().y - Pen(run).y;
}

// Degrees brought into 0 .. 360 by whole turns; exactly 360 stays.
double DegreesInRange(double degrees) {
    // The strict test is what lets exactly 360 stay; 450 becomes 90. Not-a-number fails both loop
    // tests and comes back unchanged.
    while (degrees > 360)
        degrees -= 360;
    // Does nothing after the first loop has subtracted, since that leaves a value above 0; -90
    // becomes 270.
    while (degrees < 0)
        degrees += 360;
    return degrees;
}

// The language has no truth type, so flags are answered as the numbers 1 and 0.
[[nodiscard]] bool ReturnFlag(SX_Value& out, bool v) {
    return ReturnNumber(out, v ? 1 : 0);
}

// Builds a new list for each call and hands it over to the result, so a program that changes the
// list does not touch the pen.
[[nodiscard]] bool ReturnNumberList(SX_Value& out, std::initializer_list<double> values) {
    auto list = std::make_unique<SX_List>();
    for (double v : values)
        list->Push(SX_Var::MakeNumber(v));
    return ReturnList(out, std::move(list));
}

// The components come in the order red, green, blue.
[[nodiscard]] bool ReturnColour(SX_Value& out, SX_Rgb c) {
    return ReturnNumberList(out, {c.r * kUnitPerComponent, c.g * kUnitPerComponent, c.b * kUnitPerComponent});
}

} // namespace

bool BI_x(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnNumber(out, UserX(run));
}

bool BI_y(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnNumber(out, UserY(run));
}

// The stored heading is in radians and may lie outside one turn; it is brought into range only for
// the answer and the pen keeps its own value.
bool BI_dir(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnNumber(out, DegreesInRange(Pen(run).heading * kDegreesPerRadian));
}

// The angle from the pen to a point, counterclockwise from the positive x axis. With the pen at
// (0, 0), the point (0, -10) gives -90 from atan2 and so 270; the pen's own position gives 0.
bool BI_dirTo(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    double point[2];
    // The arguments come before the pen is read, because evaluating them may run code that moves
    // it. The array holds two numbers, so the call must not bring more.
    if (!EvalNumberArgs(run, args, point)) return false;
    return ReturnNumber(
        out, DegreesInRange(std::atan2(point[1] - UserY(run), point[0] - UserX(run)) * kDegreesPerRadian));
}

bool BI_distanceTo(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    double point[2];
    if (!EvalNumberArgs(run, args, point)) return false;
    // Both points are in user coordinates here; a pen at (0, 0) and the point (3, 4) give 5.
    const double dy = point[1] - UserY(run), dx = point[0] - UserX(run);
    return ReturnNumber(out, std::sqrt(dy * dy + dx * dx));
}

bool BI_width(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnNumber(out, Graphics(run).width());
}

bool BI_height(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnNumber(out, Graphics(run).height());
}

bool BI_penName(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    const std::string& name = Pen(run).name;
    // A pen stored under the name ":" is reported with an empty name.
    return ReturnText(out, name == ":" ? std::string() : name);
}

bool BI_penUp(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    // The pen stores whether it is down, so the flag is inverted.
    return ReturnFlag(out, !Pen(run).down);
}

bool BI_penWidth(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnNumber(out, Pen(run).width);
}

bool BI_rgb(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnColour(out, Pen(run).colour);
}

bool BI_bg_rgb(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    // The background colour is a property of the current pen, so the answer can change when the
    // program switches pens.
    return ReturnColour(out, Pen(run).clearColour);
}

// The face of the font selected into the drawing surface, as text is really drawn with it.
bool BI_penFontname(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    std::string face = DrawnFace(Graphics(run).target().font().face);
    if (face.size() > kMaxFaceName) face.resize(kMaxFaceName);
    return ReturnText(out, std::move(face));
}

bool BI_penFontsize(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    // The size stored in the pen, unlike the face name above, which is taken from the drawing
    // surface.
    return ReturnNumber(out, Pen(run).fontSize);
}

bool BI_penBold(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnFlag(out, Pen(run).bold);
}

bool BI_penItalic(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnFlag(out, Pen(run).italic);
}

bool BI_penUnderline(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnFlag(out, Pen(run).underline);
}

// Answers either the text "auto" or a number, so a caller may have to check the type first. The
// direction is stored in tenths: 450 is reported as 45.
bool BI_penFontdir(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    const SX_Pen& pen = Pen(run);
    if (pen.fontDirectionAuto) return ReturnText(out, "auto");
    return ReturnNumber(out, pen.fontDirection * 0.1);
}

bool BI_penRadius(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnNumber(out, Pen(run).radius);
}

bool BI_penPicture(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnText(out, Pen(run).pictureName);
}

bool BI_penSpeed(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnNumber(out, Pen(run).speed);
}

bool BI_penDuration(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnNumber(out, Pen(run).duration);
}

bool BI_penAbove(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnFlag(out, Pen(run).above);
}

// The trail option as Pen trail= takes it, from the two flags it sets.
bool BI_penTrail(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    const SX_Pen& pen = Pen(run);
    // Erasing behind gives 1 with a trail line and 0 without one; neither flag gives 2.
    if (pen.eraseBehind) return ReturnNumber(out, pen.trailLine ? 1 : 0);
    // A trail line without erasing behind matches no trail option, so it counts as an internal
    // error.
    if (pen.trailLine) ShowInternalError("BI_penTrail: illegal combo");
    return ReturnNumber(out, 2);
}

// The end option as Pen end= takes it, from the stored end code.
bool BI_penEnd(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    // The code is checked before it is converted, so PenEndArgument sees only these three values.
    const PenEnd code = Pen(run).endCode;
    if (code != PenEnd::LeaveCopy && code != PenEnd::Leave && code != PenEnd::Erase)
        ShowInternalError("BI_penEnd: bad code %d", {static_cast<int>(code)});
    return ReturnNumber(out, PenEndArgument(code));
}

// The pointer in user coordinates and the buttons of the RUN window's last button message.
bool BI_mouse(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    SX_Graphics& g = Graphics(run);
    const SX_Point centre = g.centre();
    // When the host has no pointer position, the centre stands in for it and the program reads 0,
    // 0.
    const SX_ClientPoint pointer = run.host.PointerPosition().value_or(SX_ClientPoint{centre.x, centre.y});
    // A run may have no input object; then no buttons are reported.
    const int buttons = run.input ? run.input->mouseButtons.load() : 0;
    // Records that the program has asked for input, even when the position or the buttons were
    // fallbacks.
    run.usedInput = true;
    // The same flip of y as in UserY, but independent of the pen: with the centre at (300, 200), a
    // pointer at (350, 180) gives 50 and 20.
    return ReturnNumberList(out,
                            {double(pointer.x - centre.x), double(centre.y - pointer.y), double(buttons)});
}

namespace {

// ---- text metrics of the drawing surface's current font

} // namespace

bool BI_sWidth(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    SX_TextArg text;
    // The text is evaluated before the surface is asked, so a font change made by the argument
    // already counts in the measurement.
    if (!EvalTextArg(run, *args[0], {}, &text)) return false;
    return ReturnNumber(out, Graphics(run).target().TextExtent(text.text()).width);
}

// Depends on the surface's current font alone, not on a particular text; sDescent works the same
// way for the part below the baseline.
bool BI_sAscent(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnNumber(out, Graphics(run).target().TextMetrics().ascent);
}

bool BI_sDescent(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnNumber(out, Graphics(run).target().TextMetrics().descent);
}
