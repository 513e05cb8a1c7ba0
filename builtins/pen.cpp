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

constexpr double kDegreesPerRadian = 57.29577951308232;
// This is 1/255, so a component of 255 becomes 1 and one of 51 becomes 0.2.
constexpr double kUnitPerComponent = 0.00392156862745098;
// Face names are reported up to this length.
constexpr size_t kMaxFaceName = 255;

// The current pen is looked up on each call, so a query follows a change of pen.
SX_Pen& Pen(SX_RunState& run) {
    return Graphics(run).currentPen();
}

// Programs count from the centre of the drawing area, while the pen is stored in the surface's
// coordinates. With the centre at x = 200, a pen stored at 250 is reported as 50.
double UserX(SX_RunState& run) {
    return Pen(run).x - Graphics(run).centre().x;
}

// The subtraction is the other way round than in UserX, because user y grows upwards and stored y
// downwards. With the centre at y = 150, a pen stored at 100 is reported as 50.
double UserY(SX_RunState& run) {
    return Graphics(run).centre().y - Pen(run).y;
}

// Degrees brought into 0 .. 360 by whole turns; exactly 360 stays.
double DegreesInRange(double degrees) {
    // The first loop stops above 0, so a value runs through one loop at most: 725 becomes 5 and
    // -90 becomes 270. Not-a-number fails both tests and is returned as it is.
    while (degrees > 360)
        degrees -= 360;
    while (degrees < 0)
        degrees += 360;
    return degrees;
}

NodePtr Number(double v) {
    return SX_ObjNode::MakeNumber(v);
}

NodePtr Flag(bool v) {
    return SX_ObjNode::MakeNumber(v ? 1 : 0);
}

NodePtr NumberList(std::initializer_list<double> values) {
    auto list = std::make_unique<SX_List>();
    for (double v : values)
        list->Push(SX_Var::MakeNumber(v));
    return SX_ObjNode::MakeList(std::move(list));
}

// The components go out as fractions in the order red, green, blue, which programs rely on when
// they index the list.
NodePtr ColourList(SX_Rgb c) {
    return NumberList({c.r * kUnitPerComponent, c.g * kUnitPerComponent, c.b * kUnitPerComponent});
}

} // namespace

NodePtr BI_x(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return Number(UserX(run));
}

NodePtr BI_y(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return Number(UserY(run));
}

NodePtr BI_dir(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    // The heading is stored in radians and may lie outside one turn, so it is converted first and
    // then brought into range.
    return Number(DegreesInRange(Pen(run).heading * kDegreesPerRadian));
}

// The angle runs from the pen to the given point in user coordinates, counted anticlockwise from
// the x axis. atan2 answers -180 to 180 degrees, so a point straight below the pen gives -90 and
// is reported as 270. A point equal to the pen's position gives 0.
NodePtr BI_dirTo(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args) {
    double point[2];
    if (!EvalNumberArgs(run, args, point)) return nullptr;
    return Number(
        DegreesInRange(std::atan2(point[1] - UserY(run), point[0] - UserX(run)) * kDegreesPerRadian));
}

NodePtr BI_distanceTo(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args) {
    double point[2];
    // On failure the error is already raised and point may be unfilled, so it must not be used.
    if (!EvalNumberArgs(run, args, point)) return nullptr;
    const double dy = point[1] - UserY(run), dx = point[0] - UserX(run);
    return Number(std::sqrt(dy * dy + dx * dx));
}

NodePtr BI_width(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return Number(Graphics(run).width());
}

NodePtr BI_height(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return Number(Graphics(run).height());
}

NodePtr BI_penName(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    const std::string& name = Pen(run).name;
    // A pen stored under the name ":" is reported to programs as an empty string.
    return SX_ObjNode::MakeString(name == ":" ? std::string() : name);
}

NodePtr BI_penUp(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return Flag(!Pen(run).down);
}

NodePtr BI_penWidth(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return Number(Pen(run).width);
}

NodePtr BI_rgb(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return ColourList(Pen(run).colour);
}

NodePtr BI_bg_rgb(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return ColourList(Pen(run).clearColour);
}

// The face of the font selected into the drawing surface, as text is really drawn with it.
NodePtr BI_penFontname(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    std::string face = DrawnFace(Graphics(run).target().font().face);
    if (face.size() > kMaxFaceName) face.resize(kMaxFaceName);
    return SX_ObjNode::MakeString(std::move(face));
}

NodePtr BI_penFontsize(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    // This is the size stored in the pen, whereas penFontname asks the drawing surface for its
    // font.
    return Number(Pen(run).fontSize);
}

NodePtr BI_penBold(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return Flag(Pen(run).bold);
}

NodePtr BI_penItalic(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return Flag(Pen(run).italic);
}

NodePtr BI_penUnderline(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return Flag(Pen(run).underline);
}

// The result has two kinds: the string "auto" while the direction is automatic, otherwise a
// number. The stored direction is in tenths, so 450 is reported as 45.
NodePtr BI_penFontdir(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    const SX_Pen& pen = Pen(run);
    if (pen.fontDirectionAuto) return SX_ObjNode::MakeString("auto");
    return Number(pen.fontDirection * 0.1);
}

NodePtr BI_penRadius(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return Number(Pen(run).radius);
}

NodePtr BI_penPicture(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return SX_ObjNode::MakeString(Pen(run).pictureName);
}

NodePtr BI_penSpeed(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return Number(Pen(run).speed);
}

NodePtr BI_penDuration(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return Number(Pen(run).duration);
}

NodePtr BI_penAbove(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return Flag(Pen(run).above);
}

// The trail option as Pen trail= takes it, from the two flags it sets.
NodePtr BI_penTrail(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    const SX_Pen& pen = Pen(run);
    // With eraseBehind set, trailLine decides between 1 and 0; with neither flag the answer is 2.
    // trailLine without eraseBehind matches no option and is reported as an internal error.
    if (pen.eraseBehind) return Number(pen.trailLine ? 1 : 0);
    if (pen.trailLine) ShowInternalError("BI_penTrail: illegal combo");
    return Number(2);
}

// The end option as Pen end= takes it, from the stored end code.
NodePtr BI_penEnd(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    const PenEnd code = Pen(run).endCode;
    // A new end code must be added to this test as well as to PenEndArgument, or querying it
    // reports an internal error.
    if (code != PenEnd::LeaveCopy && code != PenEnd::Leave && code != PenEnd::Erase)
        ShowInternalError("BI_penEnd: bad code %d", {static_cast<int>(code)});
    return Number(PenEndArgument(code));
}

// The pointer in user coordinates and the buttons of the RUN window's last button message.
NodePtr BI_mouse(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    SX_Graphics& g = Graphics(run);
    const SX_Point centre = g.centre();
    // Without a pointer position the centre stands in for it, so the program reads 0, 0.
    const SX_ClientPoint pointer = run.host.PointerPosition().value_or(SX_ClientPoint{centre.x, centre.y});
    // A run may have no input object; the buttons then read as 0.
    const int buttons = run.input ? run.input->mouseButtons.load() : 0;
    // The mark is set on each call, even when neither a pointer position nor an input object was
    // there.
    run.usedInput = true;
    // y is flipped as in UserY: with the centre at (200, 150), a pointer at (210, 130) gives 10
    // and 20.
    return NumberList({double(pointer.x - centre.x), double(centre.y - pointer.y), double(buttons)});
}

namespace {

// ---- text metrics of the drawing surface's current font

} // namespace

// The drawing surface measures the text with the font it has selected; the pen's own font fields
// are not consulted. A null result means that evaluating the argument raised an error.
NodePtr BI_sWidth(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args) {
    SX_TextArg text;
    if (!EvalTextArg(run, *args[0], {}, &text)) return nullptr;
    return Number(Graphics(run).target().TextExtent(text.text()).width);
}

// Ascent and descent belong to the surface's font as a whole, so neither query takes a text.
NodePtr BI_sAscent(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return Number(Graphics(run).target().TextMetrics().ascent);
}

NodePtr BI_sDescent(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>) {
    return Number(Graphics(run).target().TextMetrics().descent);
}
