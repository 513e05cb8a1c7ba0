/*
 * Grades a drawing against a target: it reads the run report and the ink record of a submission,
 * compares them with a stored target and writes the result as text or JSON. Both readers turn
 * their JSON into the same strokes, and lines and arcs become point paths, so one set of geometry
 * serves both sides. Lines and arcs are compared by how much of their length the other drawing
 * covers, fills by overlapping area and texts by content and place. Compare expects the run's
 * outcome to be in the result already; it appends problems, sets the score from the strokes, and
 * reports the pixel likeness beside it without letting it affect the score.
 */
#include "tools/grading.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <sstream>

namespace {

// TargetToJson writes this mark and ReadTarget refuses a file without it, so changing it makes the
// stored targets unreadable.
constexpr const char* kTargetFormat = "scribbix-target";
constexpr const char* kPicturePrefix = "data:image/png;base64,";
// A stroke is drawn when this share of it lies within the tolerance of the other drawing's.
constexpr double kCovered = 0.9;
// Fills are the same region when they overlap by this share of their union.
constexpr double kSameRegion = 0.8;
// Colours within this much in each channel are the same.
constexpr int kColourSlack = 24;
// Points along a path, this far apart at most.
constexpr double kSampleStep = 2;

using Kind = SX_GradeStroke::Kind;

// These words go into messages and into the target file's "kind". ReadTarget looks for "arc",
// "fill" and "text" and takes anything else as a line, so a name changed here alone would come
// back as a line.
const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Line:
        return "line";
    case Kind::Arc:
        return "arc";
    case Kind::Fill:
        return "fill";
    case Kind::Text:
        return "text";
    }
    return "line";
}

// The channels are judged one by one, not by a summed distance: 0x808080 and 0x989898 differ by 24
// in each and are the same, while 0x808080 and 0x808099 differ by 25 in one and are not. Bits
// above the lowest 24 are ignored, so pixels with an alpha byte can be passed as they are.
bool SameColour(unsigned a, unsigned b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > kColourSlack) return false;
    return true;
}

std::string ColourText(unsigned c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%06x", c & 0xFFFFFF);
    return buffer;
}

// A missing or malformed colour gives 0, which is black, and is not reported as an error.
unsigned ParseColour(const QJsonValue& v) {
    const QString s = v.toString();
    bool ok = false;
    const unsigned c = s.startsWith('#') ? s.mid(1).toUInt(&ok, 16) : 0;
    return ok ? c : 0;
}

// On a wrong count [out] is left untouched. The callers here ignore the answer, so a stroke
// without the array keeps the values it had.
bool ReadFour(const QJsonValue& v, int out[4]) {
    const QJsonArray a = v.toArray();
    if (a.size() != 4) return false;
    for (int i = 0; i < 4; ++i)
        out[i] = a[i].toInt();
    return true;
}

QJsonArray Four(const int v[4]) {
    return {v[0], v[1], v[2], v[3]};
}

// The path an arc draws: counterclockwise on the screen from its start to its end, round the
// whole ellipse when they meet.
std::vector<SX_GradePoint> ArcPath(const int ends[4], const int box[4]) {
    const double cx = (box[0] + box[2]) / 2.0, cy = (box[1] + box[3]) / 2.0;
    // The radii are at least half a pixel, because a flat box would otherwise make the angles
    // below divide by zero.
    const double rx = std::max(0.5, (box[2] - box[0]) / 2.0), ry = std::max(0.5, (box[3] - box[1]) / 2.0);
    // The y term is negated because y grows downwards on the screen while angles grow
    // counterclockwise. Dividing by the radii gives the ellipse's own parameter, which the cos and
    // sin below turn back into points even when the two radii differ.
    auto angle = [&](int x, int y) { return std::atan2(-(y - cy) / ry, (x - cx) / rx); };
    const double from = angle(ends[0], ends[1]);
    double sweep = angle(ends[2], ends[3]) - from;
    // Brings the sweep above zero, since the end's angle may be smaller than the start's. Equal
    // ends give 0 and become a full turn; the small margin keeps rounding from turning such a
    // closed arc into an empty one.
    while (sweep <= 1e-9)
        sweep += 2 * std::numbers::pi;
    // In the box (0, 0)-(100, 100), the arc from (100, 50) to (50, 0) sweeps a quarter turn, about
    // 1.57, so 1.57 * 50 / 2 gives 39 steps and 40 points. Tiny arcs still get 8 steps to keep
    // their shape.
    const int steps = std::max(8, int(sweep * std::max(rx, ry) / kSampleStep));
    std::vector<SX_GradePoint> path;
    for (int i = 0; i <= steps; ++i) {
        const double a = from + sweep * i / steps;
        path.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
    }
    return path;
}

// Fills in the path or polygon of [s] from what was read.
void MakePath(SX_GradeStroke& s) {
    // Needs the kind, ends and box to be set first. A fill keeps the polygon its reader stored,
    // and a text stays without points.
    if (s.kind == Kind::Line)
        s.points = {{double(s.ends[0]), double(s.ends[1])}, {double(s.ends[2]), double(s.ends[3])}};
    if (s.kind == Kind::Arc) s.points = ArcPath(s.ends, s.box);
}

// Points along [path], kSampleStep apart at most, the ends included.
std::vector<SX_GradePoint> Samples(const std::vector<SX_GradePoint>& path) {
    std::vector<SX_GradePoint> out;
    if (path.empty()) return out;
    out.push_back(path[0]);
    for (size_t i = 1; i < path.size(); ++i) {
        const SX_GradePoint a = path[i - 1], b = path[i];
        // Each segment is cut into equal pieces: a length of 5 gives ceil(2.5) = 3 pieces of about
        // 1.67. A segment of no length still adds one point, so a dot is sampled too.
        const int n = std::max(1, int(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / kSampleStep)));
        for (int k = 1; k <= n; ++k)
            out.push_back({a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n});
    }
    return out;
}

// Upright bounds used as a cheap test before the exact geometry. The slack widens the box on all
// four sides.
struct Box {
    double left, top, right, bottom;
    bool Near(SX_GradePoint p, double slack) const {
        return p.x >= left - slack && p.x <= right + slack && p.y >= top - slack && p.y <= bottom + slack;
    }
};

Box BoxOf(const std::vector<SX_GradePoint>& points) {
    // Starts inside out so that the first point sets all four sides. With no points it stays that
    // way and Near refuses ordinary points, which lets texts keep a place in the box lists without
    // ever matching.
    Box b{1e18, 1e18, -1e18, -1e18};
    for (const SX_GradePoint& p : points)
        b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
    return b;
}

bool IsPath(const SX_GradeStroke& s) {
    return s.kind == Kind::Line || s.kind == Kind::Arc;
}

// Of the strokes in [others] that are paths: which one lies nearest to [p] within [tolerance]
// (with half its pen), or -1.
int Covering(SX_GradePoint p, const std::vector<SX_GradeStroke>& others, const std::vector<Box>& boxes,
             double tolerance) {
    // The answer is an index into [others], and [boxes] must run parallel to it.
    int best = -1;
    double bestDistance = 1e18;
    for (size_t i = 0; i < others.size(); ++i) {
        const SX_GradeStroke& o = others[i];
        if (!IsPath(o)) continue;
        // Half the pen is added because the stored path is the middle of the stroke: with a
        // tolerance of 3 and a pen 5 wide, points up to 3 + 2 = 5 away count as covered.
        const double slack = tolerance + (o.width - 1) / 2.0;
        if (!boxes[i].Near(p, slack)) continue;
        // The second condition lets a path of a single point through once, as a segment of no
        // length. Writing k + 1 < size rather than k < size - 1 keeps an empty path from wrapping
        // the unsigned size.
        for (size_t k = 0; k + 1 < o.points.size() || (k == 0 && o.points.size() == 1); ++k) {
            const SX_GradePoint b = k + 1 < o.points.size() ? o.points[k + 1] : o.points[k];
            const double d = SegmentDistance(p, o.points[k], b);
            // The comparison is strict, so of two equally near strokes the earlier one is
            // answered.
            if (d <= slack && d < bestDistance) {
                bestDistance = d;
                best = int(i);
            }
        }
    }
    return best;
}

// What CoverageOf finds for one stroke. The colour fields mean something once part of the stroke
// is covered; otherwise they stay 0.
struct Coverage {
    double share = 0;      // of the points within the tolerance of a stroke of the other drawing
    double sameColour = 0; // of those, the share whose nearest stroke has the same colour
    unsigned otherColour = 0;
};

// Samples one stroke and asks for the nearest stroke of the other drawing at each point. Different
// points may be covered by different strokes, so a line drawn in several pieces counts like a line
// drawn at once. The relation has a direction: a short stroke can be fully covered by a long one
// that is itself covered only in part.
Coverage CoverageOf(const SX_GradeStroke& s, const std::vector<SX_GradeStroke>& others,
                    const std::vector<Box>& boxes, double tolerance) {
    const std::vector<SX_GradePoint> samples = Samples(s.points);
    Coverage c;
    if (samples.empty()) return c;
    int covered = 0, same = 0;
    std::map<unsigned, int> colours;
    for (const SX_GradePoint& p : samples) {
        const int by = Covering(p, others, boxes, tolerance);
        if (by < 0) continue;
        ++covered;
        if (SameColour(others[size_t(by)].colour, s.colour))
            ++same;
        else
            ++colours[others[size_t(by)].colour];
    }
    c.share = double(covered) / double(samples.size());
    c.sameColour = covered ? double(same) / covered : 0;
    // Picks the commonest of the differing colours. The count test comes first so that the lookup
    // after it never inserts a key into the map being walked.
    for (const auto& [colour, n] : colours)
        if (colours.count(c.otherColour) == 0 || n > colours[c.otherColour]) c.otherColour = colour;
    return c;
}

// Even-odd: whether [p] lies inside [polygon].
bool Inside(SX_GradePoint p, const std::vector<SX_GradePoint>& polygon) {
    bool in = false;
    // Counts how often a ray to the right of [p] crosses an edge, j being the corner before i. The
    // first test is true only for edges whose ends lie on different sides of p.y, so the division
    // never meets b.y == a.y. An empty polygon skips the loop, which makes the wrapped start of j
    // harmless.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const SX_GradePoint a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// How much two fills' regions overlap: their intersection over their union, on a grid.
double Overlap(const SX_GradeStroke& a, const SX_GradeStroke& b) {
    // Fewer than three corners enclose no area, and regions whose bounds are apart cannot overlap,
    // so both are settled before the grid is walked.
    if (a.points.size() < 3 || b.points.size() < 3) return 0;
    const Box ba = BoxOf(a.points), bb = BoxOf(b.points);
    if (ba.right < bb.left || bb.right < ba.left || ba.bottom < bb.top || bb.bottom < ba.top) return 0;
    const Box u{std::min(ba.left, bb.left), std::min(ba.top, bb.top), std::max(ba.right, bb.right),
                std::max(ba.bottom, bb.bottom)};
    // The longer side gets about 100 cells, but a cell is never smaller than one unit. That bounds
    // the work at roughly 10,000 cells however large the fills are.
    const double step = std::max(1.0, std::max(u.right - u.left, u.bottom - u.top) / 100);
    int both = 0, either = 0;
    // Cells are tested at their centres. Two squares of side 100, one moved by 10, share about
    // 9000 of 11000 units, or 0.82, and pass kSameRegion; moved by 20 they share 8000 of 12000, or
    // 0.67, and do not.
    for (double y = u.top + step / 2; y < u.bottom; y += step)
        for (double x = u.left + step / 2; x < u.right; x += step) {
            const bool inA = ba.Near({x, y}, 0) && Inside({x, y}, a.points);
            const bool inB = bb.Near({x, y}, 0) && Inside({x, y}, b.points);
            both += inA && inB;
            either += inA || inB;
        }
    // Regions so thin that no cell centre falls inside give 0 instead of a division by zero.
    return either ? double(both) / either : 0;
}

// Gives a stroke's place in words for the problem texts. An arc is named by the centre of its box
// and its two ends, a fill by its bounds and a text by the first corner of its box.
std::string Where(const SX_GradeStroke& s) {
    char buffer[160];
    switch (s.kind) {
    case Kind::Line:
        std::snprintf(buffer, sizeof buffer, "from (%d, %d) to (%d, %d)", s.ends[0], s.ends[1], s.ends[2],
                      s.ends[3]);
        break;
    case Kind::Arc:
        std::snprintf(buffer, sizeof buffer, "round (%d, %d) from (%d, %d) to (%d, %d)",
                      (s.box[0] + s.box[2]) / 2, (s.box[1] + s.box[3]) / 2, s.ends[0], s.ends[1], s.ends[2],
                      s.ends[3]);
        break;
    case Kind::Fill: {
        const Box b = BoxOf(s.points);
        std::snprintf(buffer, sizeof buffer, "over (%d, %d)-(%d, %d)", int(b.left), int(b.top), int(b.right),
                      int(b.bottom));
        break;
    }
    case Kind::Text:
        std::snprintf(buffer, sizeof buffer, "at (%d, %d)", s.box[0], s.box[1]);
        break;
    }
    return buffer;
}

std::string Named(const SX_GradeStroke& s) {
    std::string name = KindName(s.kind);
    if (s.kind == Kind::Text) name += " \"" + s.text + "\"";
    if (s.kind == Kind::Fill) name += " " + ColourText(s.colour);
    return name;
}

// The four numbers depend on the kind: the bounds of a fill, the box of a text, the two ends of a
// line or arc. A reader of [where] has to look at [what] to interpret them.
void SetWhere(SX_GradeProblem& p, const SX_GradeStroke& s) {
    if (s.kind == Kind::Fill) {
        const Box b = BoxOf(s.points);
        const int where[4] = {int(b.left), int(b.top), int(b.right), int(b.bottom)};
        std::copy(where, where + 4, p.where);
    } else {
        std::copy(s.kind == Kind::Text ? s.box : s.ends, (s.kind == Kind::Text ? s.box : s.ends) + 4,
                  p.where);
    }
}

// Builds one entry of the report. [stroke] is an index into the target's strokes for a "missing"
// problem and into the submission's for the other kinds. The chain comes from [s], so passing a
// submission's stroke is what puts its statement into the text.
SX_GradeProblem Problem(std::string kind, const SX_GradeStroke& s, std::string text, int stroke) {
    SX_GradeProblem p;
    p.stroke = stroke;
    p.kind = std::move(kind);
    p.what = KindName(s.kind);
    SetWhere(p, s);
    p.chain = s.chain;
    p.text = std::move(text);
    if (!s.chain.empty()) p.text += ": " + DescribeChain(s.chain);
    return p;
}

// The comparison of the strokes, fills and texts: adds the problems, answers the score's share.
double CompareStrokes(const SX_GradeTarget& target, const SX_GradeDrawing& drawing, SX_GradeResult* result) {
    const std::vector<SX_GradeStroke>& want = target.drawing.strokes;
    const std::vector<SX_GradeStroke>& got = drawing.strokes;
    // The boxes are made once and share the strokes' indexes, which Covering relies on.
    std::vector<Box> wantBoxes, gotBoxes;
    for (const SX_GradeStroke& s : want)
        wantBoxes.push_back(BoxOf(s.points));
    for (const SX_GradeStroke& s : got)
        gotBoxes.push_back(BoxOf(s.points));
    const double tolerance = target.tolerance;
    double earned = 0;
    int items = 0;
    std::vector<SX_GradeProblem> missing, wrong, extra;
    // Marks the fills and texts that have answered for something in the target, so that they are
    // not reported again as extra. Lines and arcs are not marked, since several may draw one
    // target stroke; they are checked by coverage in the other direction.
    std::vector<bool> gotUsed(got.size(), false);
    // The target's strokes, each drawn by any strokes of the submission.
    for (size_t wi = 0; wi < want.size(); ++wi) {
        const SX_GradeStroke& s = want[wi];
        ++items;
        if (IsPath(s)) {
            const Coverage c = CoverageOf(s, got, gotBoxes, tolerance);
            if (c.share < kCovered) {
                missing.push_back(Problem("missing", s, "missing " + Named(s) + " " + Where(s), int(wi)));
            } else if (c.sameColour < 0.5) {
                // The right shape in the wrong colour earns half. That is judged by the majority:
                // fewer than half of the covered points have the target's colour.
                earned += 0.5;
                SX_GradeProblem p =
                    Problem("wrong-colour", s,
                            "wrong colour: " + Named(s) + " " + Where(s) + " is " +
                                ColourText(c.otherColour) + ", the target's " + ColourText(s.colour),
                            -1);
                // Which statement drew it: the nearest stroke at its middle.
                const std::vector<SX_GradePoint> samples = Samples(s.points);
                // The middle point can itself be uncovered, because a tenth of the stroke may be.
                // Then the answer is -1, and the problem names no stroke or statement of the
                // submission.
                const int by = Covering(samples[samples.size() / 2], got, gotBoxes, tolerance);
                p.stroke = by;
                if (by >= 0 && !got[size_t(by)].chain.empty()) {
                    p.chain = got[size_t(by)].chain;
                    p.text += ": " + DescribeChain(p.chain);
                }
                wrong.push_back(std::move(p));
            } else {
                earned += 1;
                ++result->matched;
            }
        } else if (s.kind == Kind::Fill) {
            // Colour plays no part in finding the best fill; it is looked at once the region has
            // matched, so a recoloured fill is reported as such and not as missing.
            int best = -1;
            double bestOverlap = 0;
            for (size_t i = 0; i < got.size(); ++i)
                if (got[i].kind == Kind::Fill)
                    if (const double o = Overlap(s, got[i]); o > bestOverlap) {
                        bestOverlap = o;
                        best = int(i);
                    }
            if (best < 0 || bestOverlap < kSameRegion) {
                missing.push_back(Problem("missing", s, "missing " + Named(s) + " " + Where(s), int(wi)));
            } else if (!SameColour(got[size_t(best)].colour, s.colour)) {
                earned += 0.5;
                gotUsed[size_t(best)] = true;
                // Made from the submission's fill, so the chain names the statement that drew it,
                // while the text gives the place from the target.
                wrong.push_back(Problem("wrong-colour", got[size_t(best)],
                                        "wrong colour: fill " + Where(s) + " is " +
                                            ColourText(got[size_t(best)].colour) + ", the target's " +
                                            ColourText(s.colour),
                                        best));
            } else {
                earned += 1;
                ++result->matched;
                gotUsed[size_t(best)] = true;
            }
        } else {
            // Texts: the same characters where the target has them.
            int same = -1, moved = -1, elsewhere = -1;
            double movedBy = 1e18;
            for (size_t i = 0; i < got.size(); ++i) {
                const SX_GradeStroke& g = got[i];
                if (g.kind != Kind::Text) continue;
                const double d = std::hypot(g.box[0] - s.box[0], g.box[1] - s.box[1]);
                if (g.text == s.text && d <= tolerance) same = int(i);
                if (g.text == s.text && d < movedBy) {
                    movedBy = d;
                    moved = int(i);
                }
                if (g.text != s.text && d <= tolerance) elsewhere = int(i);
            }
            if (same >= 0) {
                earned += 1;
                ++result->matched;
                gotUsed[size_t(same)] = true;
            } else if (moved >= 0 || elsewhere >= 0) {
                earned += 0.5;
                // A text with the right characters is preferred to a different one standing in the
                // right place, so the report says "moved" before it says "wrong text". Either way
                // it earns half.
                const int drawn = moved >= 0 ? moved : elsewhere;
                const SX_GradeStroke& g = got[size_t(drawn)];
                gotUsed[size_t(drawn)] = true;
                wrong.push_back(
                    moved >= 0
                        ? Problem("moved", g,
                                  "moved: " + Named(g) + " " + Where(g) + ", the target's " + Where(s), drawn)
                        : Problem("wrong-text", g,
                                  "wrong text: " + Named(g) + " " + Where(g) + ", the target's \"" + s.text +
                                      "\"",
                                  drawn));
            } else {
                missing.push_back(Problem("missing", s, "missing " + Named(s) + " " + Where(s), int(wi)));
            }
        }
    }
    // The submission's strokes that the target does not have, one problem for each statement.
    std::map<std::string, size_t> byStatement;
    for (size_t i = 0; i < got.size(); ++i) {
        const SX_GradeStroke& g = got[i];
        bool isExtra = false;
        if (IsPath(g)) {
            isExtra = CoverageOf(g, want, wantBoxes, tolerance).share < kCovered;
        } else if (g.kind == Kind::Fill && !gotUsed[i]) {
            // A second fill over a region the target also fills is not extra, even though another
            // fill was taken as the match.
            isExtra = std::none_of(want.begin(), want.end(), [&](const SX_GradeStroke& w) {
                return w.kind == Kind::Fill && Overlap(w, g) >= kSameRegion;
            });
        } else if (g.kind == Kind::Text) {
            isExtra = !gotUsed[i];
        }
        if (!isExtra) continue;
        // Each extra stroke is listed here, while the problem list below gets a single entry for
        // all that one statement drew.
        result->extraStrokes.push_back(int(i));
        // The key joins the kind and the whole call chain, so a function called from two places
        // gives two entries, and a loop drawing many lines from one statement gives one. The entry
        // describes the first such stroke.
        const std::string key = std::string(KindName(g.kind)) + DescribeChain(g.chain);
        if (const auto it = byStatement.find(key); it != byStatement.end()) continue;
        byStatement[key] = extra.size();
        extra.push_back(Problem("extra", g, "extra " + Named(g) + " " + Where(g), int(i)));
    }
    // Extra statements lower the score by enlarging the divisor, each like one more target stroke
    // that earned nothing.
    items += int(extra.size());
    result->expected = int(want.size());
    // Fixes the order of the report: missing, then wrong, then extra.
    for (auto* list : {&missing, &wrong, &extra})
        for (SX_GradeProblem& p : *list)
            result->problems.push_back(std::move(p));
    // Four target strokes, three matched and one in the wrong colour, with one extra statement,
    // give 3.5 / 5 = 0.7. With nothing wanted and nothing extra the share is full.
    return items ? earned / items : 1;
}

// The share of pixels alike, and the difference picture: what the target has and the
// submission lacks in red, what differs otherwise in blue, the rest faded.
double ComparePixels(const QImage& want, const QImage& got, QImage* difference) {
    // Without a target picture the answer is 0 and [difference] is left as it was.
    if (want.isNull()) return 0;
    const QImage a = want.convertToFormat(QImage::Format_RGB32);
    QImage b =
        got.isNull() ? QImage(a.size(), QImage::Format_RGB32) : got.convertToFormat(QImage::Format_RGB32);
    // A submission without a picture is compared as a blank white sheet, so the difference picture
    // still shows what was wanted.
    if (got.isNull()) b.fill(Qt::white);
    // Both pictures must have the same size, because the loop below walks their rows in step using
    // the target's width and height.
    if (b.size() != a.size()) b = b.scaled(a.size());
    // The target's background: its most common colour.
    std::map<QRgb, int> counts;
    // Every fourth pixel of every fourth row is enough to find the commonest colour and saves most
    // of the counting.
    for (int y = 0; y < a.height(); y += 4)
        for (int x = 0; x < a.width(); x += 4)
            ++counts[a.pixel(x, y) & 0xFFFFFF];
    QRgb background = 0xFFFFFF;
    int most = 0;
    for (const auto& [c, n] : counts)
        if (n > most) {
            most = n;
            background = c;
        }
    *difference = QImage(a.size(), QImage::Format_RGB32);
    long alike = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        QRgb* pd = reinterpret_cast<QRgb*>(difference->scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (SameColour(pa[x], pb[x])) {
                ++alike;
                const QRgb c = pa[x];
                // Each channel moves three quarters of the way to white: black, 0, becomes 255 -
                // 63 = 192. Matching parts stay visible as a pale backdrop to the red and blue.
                pd[x] =
                    qRgb(255 - (255 - qRed(c)) / 4, 255 - (255 - qGreen(c)) / 4, 255 - (255 - qBlue(c)) / 4);
            } else {
                // A differing pixel where the submission shows the target's background means
                // something was not drawn there, hence red. Any other differing pixel is blue,
                // including ink on what should be background.
                pd[x] = SameColour(pb[x], background) ? qRgb(230, 0, 0) : qRgb(0, 60, 230);
            }
        }
    }
    return 100.0 * double(alike) / double(long(a.width()) * a.height());
}

double Round1(double v) {
    return std::round(v * 10) / 10;
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

QJsonArray ChainToJson(const std::vector<SX_GradePlace>& chain) {
    QJsonArray a;
    for (const SX_GradePlace& p : chain)
        a.append(
            QJsonObject{{"line", p.line}, {"statement", Text(p.statement)}, {"function", Text(p.function)}});
    return a;
}

} // namespace

// Projects [p] onto the line through [a] and [b] and clamps the foot to the segment; [len] is the
// squared length. For the segment (0, 0)-(10, 0), the point (5, 3) is 3 away, and (13, 4) is
// measured from the end at 5. When both ends meet, the distance is to that point.
double SegmentDistance(SX_GradePoint p, SX_GradePoint a, SX_GradePoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    const double t = len == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Reads "label: value" lines and skips labels it does not know. The first message and the first
// line number win, whereas a later outcome replaces an earlier one.
void ReadRunReport(const std::string& report, SX_GradeRun* run) {
    std::istringstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        const size_t colon = line.find(": ");
        const std::string label = colon == std::string::npos ? line : line.substr(0, colon);
        const std::string value = colon == std::string::npos ? "" : line.substr(colon + 2);
        // The second spelling catches an outcome without a value: "outcome:" has no ": " to split
        // at, so the whole line becomes the label.
        if (label == "outcome" || label == "outcome:") run->outcome = value;
        if (label == "message" && run->message.empty()) run->message = value;
        if (label == "line" && run->line == 0) run->line = std::atoi(value.c_str());
    }
}

// An outcome that is none of the named ones, including an empty one from a run that reported
// nothing, is worded as a crash.
std::string RunOutcomeText(const SX_GradeRun& run) {
    const std::string at = run.line > 0 ? " at line " + std::to_string(run.line) : "";
    if (run.outcome == "finished") return "finished";
    if (run.outcome == "halted") return "halted" + at + (run.message.empty() ? "" : ": " + run.message);
    if (run.outcome == "stopped") return "stopped by the time limit";
    if (run.outcome == "error") return "error" + at + ": " + run.message;
    if (run.outcome == "compile-error") return "compile error" + at + ": " + run.message;
    return "crashed" + (run.message.empty() ? "" : ": " + run.message);
}

std::string DescribeChain(const std::vector<SX_GradePlace>& chain) {
    std::string out;
    for (size_t k = 0; k < chain.size(); ++k) {
        const SX_GradePlace& p = chain[k];
        if (k == 0) {
            out += "line " + std::to_string(p.line);
            if (!p.statement.empty()) out += ": " + p.statement;
            if (!p.function.empty()) out += " \u2014 in " + p.function;
        } else {
            out += ", called from line " + std::to_string(p.line);
            if (!p.function.empty()) out += " in " + p.function;
        }
    }
    return out;
}

// Fills [drawing] from the JSON of a run. Strokes are appended, so the caller should pass an empty
// drawing. False means unreadable JSON or a size that is not positive, and in the second case the
// strokes have already been added.
bool ReadInkRecord(const QByteArray& json, SX_GradeDrawing* drawing) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
    const QJsonObject root = doc.object();
    drawing->width = root["width"].toInt();
    drawing->height = root["height"].toInt();
    const QJsonArray primitives = root["primitives"].toArray();
    for (qsizetype at = 0; at < primitives.size(); ++at) {
        const QJsonObject o = primitives[at].toObject();
        const QString kind = o["kind"].toString();
        SX_GradeStroke s;
        if (kind == "line") {
            s.kind = Kind::Line;
        } else if (kind == "arc") {
            s.kind = Kind::Arc;
            ReadFour(o["box"], s.box);
        } else if (kind == "fill") {
            s.kind = Kind::Fill;
            const QJsonArray points = o["points"].toArray();
            // Coordinates come as one flat list, x and y in turn; an odd number left at the end is
            // dropped.
            for (qsizetype i = 0; i + 1 < points.size(); i += 2)
                s.points.push_back({points[i].toDouble(), points[i + 1].toDouble()});
        } else if (kind == "text") {
            s.kind = Kind::Text;
            s.text = o["text"].toString().toStdString();
            ReadFour(o["bounds"], s.box);
        } else {
            continue; // clears and pictures show in the pixels alone
        }
        ReadFour(o["ends"], s.ends);
        s.width = std::max(1, o["width"].toInt(1));
        s.colour = ParseColour(o["colour"]);
        // Must come after the ends and box have been read, since the path is computed from them.
        MakePath(s);
        // [at] counts the skipped primitives too, so the number follows the position in the record
        // and not the position among the kept strokes.
        s.primitive = root["coarse"].toInteger() + at;
        // The statement that drew the stroke goes first and its callers follow, the order that
        // DescribeChain and ResultToJson count on.
        s.chain.push_back({o["line"].toInt(), o["statement"].toString().toStdString(),
                           o["function"].toString().toStdString()});
        for (const QJsonValue& c : o["calls"].toArray())
            s.chain.push_back({c["line"].toInt(), c["statement"].toString().toStdString(),
                               c["function"].toString().toStdString()});
        drawing->strokes.push_back(std::move(s));
    }
    return drawing->width > 0 && drawing->height > 0;
}

// Keeps the first of equal strokes, with its own chain and primitive number, and preserves the
// order. The pen width and the chain are not compared, so the same line drawn again by another
// statement also counts as repeated. Each stroke is checked against all those kept, so the time
// grows with the square of their number.
void DropRepeatedStrokes(SX_GradeDrawing* drawing) {
    std::vector<SX_GradeStroke> kept;
    for (SX_GradeStroke& s : drawing->strokes) {
        const bool again = std::any_of(kept.begin(), kept.end(), [&s](const SX_GradeStroke& k) {
            return k.kind == s.kind && std::equal(k.ends, k.ends + 4, s.ends) &&
                   std::equal(k.box, k.box + 4, s.box) && k.colour == s.colour && k.text == s.text &&
                   k.points.size() == s.points.size() &&
                   std::equal(k.points.begin(), k.points.end(), s.points.begin(),
                              [](SX_GradePoint a, SX_GradePoint b) { return a.x == b.x && a.y == b.y; });
        });
        if (!again) kept.push_back(std::move(s));
    }
    drawing->strokes = std::move(kept);
}

// Writes what ReadTarget needs to rebuild the strokes. Paths are stored by their ends and box, not
// by their points, which MakePath computes again on reading. Chains are not stored, so problems
// about missing strokes name no statement.
std::string TargetToJson(const SX_GradeTarget& target) {
    QJsonArray strokes;
    for (const SX_GradeStroke& s : target.drawing.strokes) {
        QJsonObject o{{"kind", KindName(s.kind)}, {"colour", Text(ColourText(s.colour))}};
        if (IsPath(s)) {
            o["ends"] = Four(s.ends);
            o["width"] = s.width;
        }
        if (s.kind == Kind::Arc) o["box"] = Four(s.box);
        if (s.kind == Kind::Fill) {
            QJsonArray points;
            // Corners are written as whole numbers, cutting off any fraction, in the flat x, y
            // order that ReadTarget reads.
            for (const SX_GradePoint& p : s.points) {
                points.append(int(p.x));
                points.append(int(p.y));
            }
            o["points"] = points;
        }
        if (s.kind == Kind::Text) {
            o["text"] = Text(s.text);
            o["box"] = Four(s.box);
        }
        strokes.append(o);
    }
    QByteArray png;
    // The picture is encoded in memory and embedded as base64 text, which keeps a target in a
    // single file.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    target.drawing.picture.save(&buffer, "PNG");
    const QJsonObject root{{"format", kTargetFormat},
                           {"version", kTargetVersion},
                           {"width", target.drawing.width},
                           {"height", target.drawing.height},
                           {"tolerance", target.tolerance},
                           {"threshold", target.threshold},
                           {"strokes", strokes},
                           {"picture", QString(kPicturePrefix) + QString::fromLatin1(png.toBase64())}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

// On false, [error] holds a message for the user and [target] may be partly filled. Strokes are
// appended, so it should be given a fresh target.
bool ReadTarget(const QByteArray& json, SX_GradeTarget* target, std::string* error) {
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = "not a target file, or cut short (" + parse.errorString().toStdString() + ")";
        return false;
    }
    const QJsonObject root = doc.object();
    if (root["format"].toString() != kTargetFormat) {
        *error = "not a target file";
        return false;
    }
    // A missing version reads as 0 and is refused, as is one newer than this program knows; older
    // ones from 1 on are accepted.
    const int version = root["version"].toInt(0);
    if (version < 1 || version > kTargetVersion) {
        *error = "a target of version " + std::to_string(version) + ", and this sxgrade reads version " +
                 std::to_string(kTargetVersion);
        return false;
    }
    SX_GradeDrawing& d = target->drawing;
    d.width = root["width"].toInt();
    d.height = root["height"].toInt();
    // Targets that lack these two fields get a tolerance of 3 and the default threshold.
    target->tolerance = root["tolerance"].toDouble(3);
    target->threshold = root["threshold"].toDouble(kDefaultThreshold);
    const QString picture = root["picture"].toString();
    // The size limits are tested before the picture is decoded, and the prefix before it is cut
    // off, so the order of these conditions matters.
    if (d.width < 1 || d.height < 1 || d.width > 16384 || d.height > 16384 ||
        !picture.startsWith(kPicturePrefix) ||
        !d.picture.loadFromData(QByteArray::fromBase64(picture.mid(int(qstrlen(kPicturePrefix))).toLatin1()),
                                "PNG")) {
        *error = "the target's size or picture is missing";
        return false;
    }
    for (const QJsonValue& v : root["strokes"].toArray()) {
        const QJsonObject o = v.toObject();
        SX_GradeStroke s;
        const QString kind = o["kind"].toString();
        s.kind = kind == "arc"    ? Kind::Arc
                 : kind == "fill" ? Kind::Fill
                 : kind == "text" ? Kind::Text
                                  : Kind::Line;
        ReadFour(o["ends"], s.ends);
        ReadFour(o["box"], s.box);
        s.width = std::max(1, o["width"].toInt(1));
        s.colour = ParseColour(o["colour"]);
        s.text = o["text"].toString().toStdString();
        const QJsonArray points = o["points"].toArray();
        for (qsizetype i = 0; i + 1 < points.size(); i += 2)
            s.points.push_back({points[i].toDouble(), points[i + 1].toDouble()});
        MakePath(s);
        d.strokes.push_back(std::move(s));
    }
    return true;
}

// The run in [result] must be filled in beforehand, because the outcome decides whether the
// drawing can pass. [drawing] may be null when the run left none.
void Compare(const SX_GradeTarget& target, const SX_GradeDrawing* drawing, double threshold,
             SX_GradeResult* result) {
    result->threshold = threshold;
    const SX_GradeRun& run = result->run;
    const bool ranToItsEnd = run.outcome == "finished" || run.outcome == "halted";
    // A run that did not reach its end cannot pass, but it is still compared, so the report shows
    // how far the drawing got. Its problem is added first and therefore heads the list.
    if (!ranToItsEnd) {
        SX_GradeProblem p;
        p.kind = "run";
        p.text = "run " + RunOutcomeText(run);
        if (run.line > 0) p.chain.push_back({run.line, {}, {}});
        result->problems.push_back(p);
    }
    double structure = 0;
    if (drawing) {
        structure = CompareStrokes(target, *drawing, result);
        result->picture = drawing->picture;
    } else {
        // An empty drawing of the target's size takes the same path as a real one, so each stroke
        // of the target is reported as missing.
        SX_GradeDrawing none{target.drawing.width, target.drawing.height, {}, {}};
        structure = CompareStrokes(target, none, result);
    }
    result->pixels = Round1(
        ComparePixels(target.drawing.picture, drawing ? drawing->picture : QImage(), &result->difference));
    result->score = Round1(100 * structure);
    // The rounded score is compared, so the verdict agrees with the printed number: a share of
    // 0.6996 becomes 70.0 and passes a threshold of 70.
    result->pass = ranToItsEnd && result->score >= threshold;
}

std::string ResultToText(const SX_GradeResult& r) {
    char buffer[160];
    std::string out = "run: " + RunOutcomeText(r.run) + "\n";
    std::snprintf(buffer, sizeof buffer, "score: %.1f %% (%s at %.0f %%)\n", r.score,
                  r.pass ? "pass" : "fail", r.threshold);
    out += buffer;
    std::snprintf(buffer, sizeof buffer, "strokes: %d of %d as in the target\npixels: %.1f %% alike\n",
                  r.matched, r.expected, r.pixels);
    out += buffer;
    for (const SX_GradeProblem& p : r.problems)
        out += "problem: " + p.text + "\n";
    return out;
}

// Carries the same findings as ResultToText, with places and chains as separate fields for a
// program to read.
std::string ResultToJson(const SX_GradeResult& r) {
    QJsonArray problems;
    for (const SX_GradeProblem& p : r.problems) {
        QJsonObject o{{"kind", Text(p.kind)}, {"text", Text(p.text)}};
        // A problem with the run itself belongs to no stroke, so it has no kind of shape and no
        // place.
        if (p.kind != "run") {
            o["what"] = Text(p.what);
            o["where"] = Four(p.where);
        }
        // The drawing statement is put directly into the problem, and the rest of the chain
        // becomes "calls". The check for an empty chain is needed before its first element is read
        // and the range after it is taken.
        if (!p.chain.empty()) {
            o["line"] = p.chain[0].line;
            o["statement"] = Text(p.chain[0].statement);
            o["calls"] = ChainToJson({p.chain.begin() + 1, p.chain.end()});
        }
        problems.append(o);
    }
    QJsonObject run{{"outcome", Text(r.run.outcome)}, {"text", Text(RunOutcomeText(r.run))}};
    if (!r.run.message.empty()) run["message"] = Text(r.run.message);
    if (r.run.line > 0) run["line"] = r.run.line;
    const QJsonObject root{{"score", r.score},   {"threshold", r.threshold}, {"pass", r.pass},
                           {"pixels", r.pixels}, {"matched", r.matched},     {"expected", r.expected},
                           {"run", run},         {"problems", problems}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}
