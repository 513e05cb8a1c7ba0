// Describe Drawing: pieces to shapes, shapes to groups, groups to phrases.
//
// A fill statement leaves three things in the record: the lines its body drew, the polygon, and
// the same lines drawn again over the polygon with the fill statement's context. Those after the
// polygon are its outline, and the body's copies of them go. Any other line drawn again exactly
// is the line drawn first, so that a closed outline stays closed. The polygon starts where the pen stood when
// the fill began, even when the body first moved the pen up: a first point the rest of the polygon does not
// come back to belongs to no edge.
//
// Sizes and places are in pixels of the window, which are the program's units, rounded to
// whole numbers; "the middle" is the window's centre, where the pen starts.

#include "engine/inkdescribe.h"

#include "engine/colournames.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>

namespace {

// ---- shapes

enum class Form {
    Dot,
    Line,
    Path,
    Arc,
    Circle,
    Ellipse,
    Triangle,
    Square,
    Rectangle,
    FourSided,
    Regular,
    Star,
    Polygon,
    Text,
    Picture
};

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    double cx() const { return (left + right) / 2; }
    double cy() const { return (top + bottom) / 2; }
    bool Contains(const Box& b, double slack) const {
        return b.left >= left - slack && b.right <= right + slack && b.top >= top - slack &&
               b.bottom <= bottom + slack;
    }
};

struct Shape {
    Form form = Form::Line;
    int sides = 0;    // Path, Regular, Star, Polygon
    double size = 0;  // side, radius or length
    double width = 0; // the forms measured as width by height
    double height = 0;
    bool filled = false;
    SX_Rgb colour{};          // the fill's, or the lines'
    std::vector<SX_Rgb> more; // the colours of further lines of an outline or path
    std::optional<SX_Rgb> outline;
    bool patterned = false;
    std::vector<SX_Point> vertices;
    Box box;
    std::string text;
};

// A shape closer than this to another counts as the same size.
constexpr double kSameSizePixels = 2;
constexpr double kSameSizeShare = 0.03;
// Turns smaller than this, in degrees, leave a line straight.
constexpr double kStraightDegrees = 4;
// Fewest corners of a polygon that may be a circle drawn by a fill.
constexpr size_t kCircleCorners = 12;
// A shape at least this share of the window's width (or height) runs across it.
constexpr double kAcross = 0.9;
// An offset from the middle this small, in pixels, is the rounding of odd sizes.
constexpr double kNoOffset = 2;
// Most phrases read out; the rest are counted.
constexpr size_t kMostPhrases = 20;
// Most shape pairs looked at for what a group stands on: the words come at once after a run.
constexpr size_t kMostComparisons = size_t(1) << 22;
// Most primitives described: the latest, which lie on top. A drawing of more is read out from
// these (a few hundred thousand lines say no more than a hundred thousand do).
constexpr size_t kMostPieces = 100000;

double Distance(SX_Point a, SX_Point b) {
    return std::hypot(double(a.x - b.x), double(a.y - b.y));
}

bool Near(SX_Point a, SX_Point b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

Box BoxOfPoints(std::span<const SX_Point> points) {
    Box b{double(points[0].x), double(points[0].y), double(points[0].x), double(points[0].y)};
    for (SX_Point p : points) {
        b.left = std::min(b.left, double(p.x));
        b.right = std::max(b.right, double(p.x));
        b.top = std::min(b.top, double(p.y));
        b.bottom = std::max(b.bottom, double(p.y));
    }
    return b;
}

Box BoxOfRect(SX_Rect r) {
    return {double(r.left), double(r.top), double(r.right), double(r.bottom)};
}

// The signed turn at [b] going from [a] to [c], in degrees.
double TurnAt(SX_Point a, SX_Point b, SX_Point c) {
    const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy) * 180 / std::numbers::pi;
}

// The corners of a closed outline: repeated points and straight-through corners dropped.
std::vector<SX_Point> Corners(std::vector<SX_Point> points) {
    std::vector<SX_Point> kept;
    for (SX_Point p : points)
        if (kept.empty() || !Near(kept.back(), p)) kept.push_back(p);
    while (kept.size() > 1 && Near(kept.front(), kept.back()))
        kept.pop_back();
    for (bool changed = true; changed && kept.size() > 2;) {
        changed = false;
        for (size_t i = 0; i < kept.size() && kept.size() > 2; ++i) {
            const size_t n = kept.size();
            if (std::abs(TurnAt(kept[(i + n - 1) % n], kept[i], kept[(i + 1) % n])) < kStraightDegrees) {
                kept.erase(kept.begin() + std::ptrdiff_t(i));
                changed = true;
            }
        }
    }
    return kept;
}

bool AllAlike(const std::vector<double>& values, double slackShare, double slackAbsolute) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return *high - *low <= std::max(slackAbsolute, slackShare * *high);
}

// Whether [points] lie on the ellipse of their extent, as a fill round a circle leaves them.
bool OnEllipse(std::span<const SX_Point> points, const Box& box) {
    const double a = box.width() / 2, b = box.height() / 2;
    if (a < 2 || b < 2) return false;
    return std::all_of(points.begin(), points.end(), [&](SX_Point p) {
        const double dx = (p.x - box.cx()) / a, dy = (p.y - box.cy()) / b;
        const double e = dx * dx + dy * dy;
        return e > 0.8 && e < 1.2;
    });
}

void SetRound(Shape& s, double width, double height) {
    if (std::abs(width - height) <= std::max(1.0, 0.05 * std::max(width, height))) {
        s.form = Form::Circle;
        s.size = (width + height) / 4;
    } else {
        s.form = Form::Ellipse;
        s.width = width;
        s.height = height;
    }
}

// The form and size of the closed outline through [points].
void Classify(std::vector<SX_Point> points, Shape& s) {
    s.box = BoxOfPoints(points);
    s.width = s.box.width();
    s.height = s.box.height();
    std::vector<SX_Point> deduped;
    for (SX_Point p : points)
        if (deduped.empty() || !Near(deduped.back(), p)) deduped.push_back(p);
    if (deduped.size() >= kCircleCorners && OnEllipse(deduped, s.box)) {
        SetRound(s, s.width, s.height);
        s.vertices = {SX_Point{int(std::lround(s.box.cx())), int(std::lround(s.box.cy()))}};
        return;
    }
    const std::vector<SX_Point> c = Corners(std::move(points));
    s.vertices = c;
    const size_t n = c.size();
    if (n < 3) {
        s.form = n == 2 ? Form::Line : Form::Dot;
        s.size = n == 2 ? Distance(c[0], c[1]) : 0;
        return;
    }
    std::vector<double> sides, turns;
    double total = 0;
    for (size_t i = 0; i < n; ++i) {
        sides.push_back(Distance(c[i], c[(i + 1) % n]));
        const double turn = TurnAt(c[(i + n - 1) % n], c[i], c[(i + 1) % n]);
        turns.push_back(std::abs(turn));
        total += turn;
    }
    double mean = 0;
    for (double side : sides)
        mean += side / double(n);
    const bool equalSides = AllAlike(sides, 0.04, 2);
    const bool equalTurns = AllAlike(turns, 0, kStraightDegrees);
    s.sides = int(n);
    s.size = mean;
    if (equalSides && equalTurns && std::abs(total) > 400) {
        s.form = Form::Star;
    } else if (n == 4 && std::all_of(turns.begin(), turns.end(),
                                     [](double t) { return std::abs(t - 90) < kStraightDegrees; })) {
        s.form = equalSides ? Form::Square : Form::Rectangle;
        // Upright, it is as wide as it stands; turned, its longer side comes first.
        if (!equalSides && c[0].x != c[1].x && c[0].y != c[1].y) {
            s.width = std::max(sides[0], sides[1]);
            s.height = std::min(sides[0], sides[1]);
        }
    } else if (equalSides && equalTurns) {
        s.form = Form::Regular;
    } else {
        s.form = n == 3 ? Form::Triangle : n == 4 ? Form::FourSided : Form::Polygon;
    }
}

// A fill's polygon without the point the pen stood at before the body moved it.
std::vector<SX_Point> FillOutline(std::vector<SX_Point> points) {
    std::vector<SX_Point> deduped;
    for (SX_Point p : points)
        if (deduped.empty() || !Near(deduped.back(), p)) deduped.push_back(p);
    if (deduped.size() > 3 && !Near(deduped.front(), deduped.back()) && Near(deduped[1], deduped.back()))
        deduped.erase(deduped.begin());
    return deduped;
}

// A line or arc drawn again exactly later is one thing.
using StrokeKey = std::tuple<int, int, int, int, int, int, int, int, int, int, int>;

StrokeKey KeyOf(const SX_InkPiece& p) {
    SX_Point a = p.points[0], b = p.points[1];
    if (p.kind == SX_InkKind::Line && std::tie(b.x, b.y) < std::tie(a.x, a.y)) std::swap(a, b);
    const int rgb = p.colour.r << 16 | p.colour.g << 8 | p.colour.b;
    const SX_Rect box = p.kind == SX_InkKind::Arc ? p.box : SX_Rect{};
    return {int(p.kind), a.x, a.y, b.x, b.y, box.left, box.top, box.right, box.bottom, rgb, p.width};
}

Shape ArcShape(const SX_InkPiece& p) {
    Shape s;
    s.colour = p.colour;
    // The box's right and bottom edges are just outside the ink.
    s.box = {double(p.box.left), double(p.box.top), double(p.box.right - 1), double(p.box.bottom - 1)};
    const double w = s.box.width(), h = s.box.height();
    if (Near(p.points[0], p.points[1])) {
        SetRound(s, w, h);
        s.width = w;
        s.height = h;
    } else {
        s.form = Form::Arc;
        s.size = (w + h) / 4;
    }
    s.vertices = {SX_Point{int(std::lround(s.box.cx())), int(std::lround(s.box.cy()))}};
    return s;
}

// Lines joined end to start in one colour and width.
struct Chain {
    std::vector<SX_Point> points;
    std::vector<SX_Rgb> colours; // of each line
    int width = 1;
};

Shape ChainShape(const Chain& chain) {
    Shape s;
    s.colour = chain.colours.front();
    for (SX_Rgb c : chain.colours)
        if (c != s.colour && (s.more.empty() || s.more.back() != c)) s.more.push_back(c);
    const size_t segments = chain.points.size() - 1;
    if (segments >= 3 && Near(chain.points.front(), chain.points.back())) {
        Classify(chain.points, s);
        return s;
    }
    // Open: straight runs of it count as one line.
    std::vector<SX_Point> corners{chain.points.front()};
    for (size_t i = 1; i + 1 < chain.points.size(); ++i)
        if (!Near(chain.points[i], corners.back()) &&
            std::abs(TurnAt(corners.back(), chain.points[i], chain.points[i + 1])) >= kStraightDegrees)
            corners.push_back(chain.points[i]);
    corners.push_back(chain.points.back());
    s.box = BoxOfPoints(chain.points);
    s.vertices = corners;
    if (corners.size() == 2) {
        s.size = Distance(corners[0], corners[1]);
        s.form = s.size < 1 ? Form::Dot : Form::Line;
    } else {
        s.form = Form::Path;
        s.sides = int(corners.size() - 1);
        s.width = s.box.width();
        s.height = s.box.height();
    }
    return s;
}

struct Scene {
    std::optional<SX_Rgb> background;
    std::vector<Shape> shapes;
};

Scene ShapesOf(std::span<const SX_InkPiece> pieces, SX_Size canvas) {
    Scene scene;
    const size_t n = pieces.size();
    std::vector<bool> used(n, false);
    auto stroke = [&pieces](size_t i) {
        return pieces[i].kind == SX_InkKind::Line || pieces[i].kind == SX_InkKind::Arc;
    };
    // 1. A fill's outline: the strokes after it with its context. The same strokes drawn by its
    // body before it are the outline too.
    std::vector<bool> outline(n, false);
    std::map<StrokeKey, size_t> last;
    for (size_t i = 0; i < n; ++i) {
        if (stroke(i)) last[KeyOf(pieces[i])] = i;
        if (pieces[i].kind != SX_InkKind::Fill) continue;
        for (size_t j = i + 1; j < n && pieces[j].context == pieces[i].context && stroke(j); ++j) {
            outline[j] = true;
            if (auto body = last.find(KeyOf(pieces[j])); body != last.end()) used[body->second] = true;
        }
    }
    // 2. Any other stroke drawn again exactly is the stroke drawn first.
    std::map<StrokeKey, size_t> first;
    for (size_t i = 0; i < n; ++i)
        if (stroke(i) && !outline[i] && !used[i] && !first.try_emplace(KeyOf(pieces[i]), i).second)
            used[i] = true;
    Chain chain;
    auto flush = [&] {
        if (chain.points.size() >= 2) scene.shapes.push_back(ChainShape(chain));
        chain.points.clear();
    };
    for (size_t i = 0; i < n; ++i) {
        if (used[i]) continue;
        const SX_InkPiece& p = pieces[i];
        if (p.kind == SX_InkKind::Line) {
            const bool joins =
                chain.points.size() >= 2 && Near(chain.points.back(), p.points[0]) && chain.width == p.width;
            if (!joins) {
                flush();
                chain = {{p.points[0]}, {}, p.width};
            }
            chain.points.push_back(p.points[1]);
            chain.colours.push_back(p.colour);
            // Back at its start: one closed shape, and the next lines start another.
            if (chain.points.size() >= 4 && Near(chain.points.front(), chain.points.back())) flush();
            continue;
        }
        flush();
        switch (p.kind) {
        case SX_InkKind::Clear: {
            const Box box = BoxOfRect(p.box);
            if (box.width() >= canvas.width && box.height() >= canvas.height) {
                // What was there is gone.
                scene.shapes.clear();
                scene.background = p.colour;
                break;
            }
            Shape s;
            s.filled = true;
            s.colour = p.colour;
            s.form = Form::Rectangle;
            s.box = box;
            s.width = box.width();
            s.height = box.height();
            scene.shapes.push_back(s);
            break;
        }
        case SX_InkKind::Fill: {
            Shape s;
            s.filled = true;
            s.colour = p.colour;
            s.patterned = p.patterned;
            Classify(FillOutline(p.points), s);
            // The outline its statement drew over it.
            for (size_t j = i + 1; j < n && outline[j]; ++j) {
                if (!s.outline) s.outline = pieces[j].colour;
                used[j] = true;
            }
            scene.shapes.push_back(s);
            break;
        }
        case SX_InkKind::Arc:
            scene.shapes.push_back(ArcShape(p));
            break;
        case SX_InkKind::Text: {
            Shape s;
            s.form = Form::Text;
            s.colour = p.colour;
            s.text = p.text;
            s.box = BoxOfRect(p.box);
            scene.shapes.push_back(s);
            break;
        }
        case SX_InkKind::Picture: {
            Shape s;
            s.form = Form::Picture;
            s.box = BoxOfRect(p.box);
            s.width = s.box.width();
            s.height = s.box.height();
            scene.shapes.push_back(s);
            break;
        }
        case SX_InkKind::Line:
            break;
        }
    }
    flush();
    return scene;
}

// ---- groups

bool SameSize(double a, double b) {
    return std::abs(a - b) <= std::max(kSameSizePixels, kSameSizeShare * std::max(a, b));
}

// The two sizes the words give of [s] (0 for none): side, radius or length; or width and height.
std::pair<double, double> Sizes(const Shape& s) {
    switch (s.form) {
    case Form::Line:
    case Form::Arc:
    case Form::Circle:
    case Form::Square:
    case Form::Regular:
    case Form::Star:
        return {s.size, 0};
    case Form::Dot:
    case Form::Text:
        return {0, 0};
    default:
        return {s.width, s.height};
    }
}

bool Alike(const Shape& a, const Shape& b) {
    if (a.form != b.form || a.sides != b.sides || a.filled != b.filled || a.patterned != b.patterned ||
        a.outline.has_value() != b.outline.has_value() || a.text != b.text)
        return false;
    // Only what the words say: a turned square is as wide as its box, not its side.
    const auto [a1, a2] = Sizes(a);
    const auto [b1, b2] = Sizes(b);
    return SameSize(a1, b1) && SameSize(a2, b2);
}

struct Group {
    std::vector<size_t> members; // indices of shapes, in drawing order
    Box box;
};

// A size's bin, as wide as the same-size tolerance there: steps of kSameSizePixels while that
// is the larger, then steps of kSameSizeShare. Alike sizes are in the same bin or the next one.
long SizeBin(double size) {
    constexpr double kShareFrom = kSameSizePixels / kSameSizeShare;
    if (size < kShareFrom) return std::lround(size / kSameSizePixels);
    return std::lround(kShareFrom / kSameSizePixels +
                       std::log(size / kShareFrom) / std::log1p(kSameSizeShare));
}

// Shapes alike in all but size, in the size bins of their first member.
using GroupKey = std::tuple<int, int, bool, bool, bool, std::string, long, long>;

GroupKey KeyOf(const Shape& s, long bin1, long bin2) {
    return {int(s.form), s.sides, s.filled, s.patterned, s.outline.has_value(), s.text, bin1, bin2};
}

std::vector<Group> GroupsOf(const std::vector<Shape>& shapes) {
    std::vector<Group> groups;
    // Looking a shape up in its bins and the next ones keeps the grouping near linear however
    // many shapes there are.
    std::map<GroupKey, size_t> byKey;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const auto [size1, size2] = Sizes(shapes[i]);
        const long bin1 = SizeBin(size1), bin2 = SizeBin(size2);
        std::optional<size_t> found;
        for (long d1 = -1; d1 <= 1 && !found; ++d1)
            for (long d2 = -1; d2 <= 1 && !found; ++d2) {
                auto it = byKey.find(KeyOf(shapes[i], bin1 + d1, bin2 + d2));
                if (it != byKey.end() && Alike(shapes[groups[it->second].members[0]], shapes[i]))
                    found = it->second;
            }
        if (!found) {
            byKey.try_emplace(KeyOf(shapes[i], bin1, bin2), groups.size());
            groups.push_back({{i}, shapes[i].box});
            continue;
        }
        Group& group = groups[*found];
        group.members.push_back(i);
        Box& b = group.box;
        b = {std::min(b.left, shapes[i].box.left), std::min(b.top, shapes[i].box.top),
             std::max(b.right, shapes[i].box.right), std::max(b.bottom, shapes[i].box.bottom)};
    }
    return groups;
}

// ---- words

std::string Number(double v) {
    return std::to_string(std::lround(v));
}

std::string Noun(const Shape& s, bool plural) {
    static constexpr const char* kPolygonNames[] = {"triangle", "square",  "pentagon", "hexagon",
                                                    "heptagon", "octagon", "nonagon",  "decagon"};
    std::string head, tail;
    switch (s.form) {
    case Form::Dot:
        head = "dot";
        break;
    case Form::Line:
        head = "line";
        break;
    case Form::Path:
        head = "path";
        tail = " of " + std::to_string(s.sides) + " lines";
        break;
    case Form::Arc:
        head = "arc";
        break;
    case Form::Circle:
        head = "circle";
        break;
    case Form::Ellipse:
        head = "ellipse";
        break;
    case Form::Triangle:
        head = "triangle";
        break;
    case Form::Square:
        head = "square";
        break;
    case Form::Rectangle:
        head = "rectangle";
        break;
    case Form::FourSided:
        head = "four-sided shape";
        break;
    case Form::Regular:
        if (s.sides >= 3 && s.sides < 3 + int(std::size(kPolygonNames))) {
            head = kPolygonNames[s.sides - 3];
        } else {
            head = "shape";
            tail = " of " + std::to_string(s.sides) + " equal sides";
        }
        break;
    case Form::Star:
        head = std::to_string(s.sides) + "-pointed star";
        break;
    case Form::Polygon:
        head = "shape";
        tail = " of " + std::to_string(s.sides) + " sides";
        break;
    case Form::Text:
        head = "text";
        break;
    case Form::Picture:
        head = "picture";
        break;
    }
    if (plural && s.form != Form::Text) head += head.back() == 's' ? "es" : "s";
    return head + tail;
}

std::string SizeWords(const Shape& s) {
    switch (s.form) {
    case Form::Line:
        return "length " + Number(s.size);
    case Form::Arc:
    case Form::Circle:
        return "radius " + Number(s.size);
    case Form::Square:
    case Form::Regular:
    case Form::Star:
        return "side " + Number(s.size);
    case Form::Dot:
    case Form::Text:
        return {};
    default:
        return Number(s.width) + " by " + Number(s.height);
    }
}

std::string Article(const std::string& next) {
    return next.find_first_of("aeiou") == 0 ? "an " : "a ";
}

// "a, b and c".
std::string Listed(const std::vector<std::string>& words) {
    std::string out;
    for (size_t i = 0; i < words.size(); ++i)
        out += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
    return out;
}

// The named colours of a group's members, each once, in drawing order.
std::vector<std::string> ColourNames(const std::vector<Shape>& shapes, const Group& g) {
    std::vector<std::string> names;
    auto add = [&names](SX_Rgb c) {
        const std::string name = ColourName(c);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (size_t m : g.members) {
        add(shapes[m].colour);
        for (SX_Rgb c : shapes[m].more)
            add(c);
    }
    return names;
}

const char* Fraction(double share) {
    static constexpr std::pair<double, const char*> kFractions[] = {{0.25, "quarter"},
                                                                    {1.0 / 3, "third"},
                                                                    {0.5, "half"},
                                                                    {2.0 / 3, "two thirds"},
                                                                    {0.75, "three quarters"}};
    const char* best = kFractions[0].second;
    double bestDistance = 2;
    for (const auto& [value, name] : kFractions)
        if (std::abs(share - value) < bestDistance) {
            bestDistance = std::abs(share - value);
            best = name;
        }
    return best;
}

// Where the point ([x], [y]) is, said from the middle: "the middle", "50 left of the middle",
// "30 right of and 20 above the middle", or for a point far out, its part of the window.
std::string PointWords(double x, double y, SX_Size canvas, bool centred) {
    const double dx = x - canvas.width / 2.0, dy = y - canvas.height / 2.0;
    const double farX = canvas.width / 6.0, farY = canvas.height / 6.0;
    if (std::abs(dx) <= farX && std::abs(dy) <= farY) {
        // Half pixels of odd sizes are no offset.
        auto offset = [](double d) { return std::abs(d) <= kNoOffset ? 0 : std::lround(std::abs(d)); };
        const long across = offset(dx), down = offset(dy);
        std::string out = centred ? "centred " : "";
        if (across == 0 && down == 0) return out + (centred ? "in the middle" : "the middle");
        if (across) out += std::to_string(across) + (dx < 0 ? " left of" : " right of");
        if (across && down) out += " and ";
        if (down) out += std::to_string(down) + (dy < 0 ? " above" : " below");
        return out + " the middle";
    }
    const char* row = dy < -farY ? "top" : dy > farY ? "bottom" : "";
    const char* column = dx < -farX ? "left" : dx > farX ? "right" : "";
    if (*row && *column) return std::string(centred ? "" : "the ") + row + " " + column;
    return std::string(centred ? "at the " : "the ") + row + column;
}

std::string PlaceWords(const Box& b, SX_Size canvas) {
    const bool wide = b.width() >= kAcross * canvas.width, tall = b.height() >= kAcross * canvas.height;
    if (wide && tall) return "filling the window";
    const double edgeX = 0.05 * canvas.width, edgeY = 0.05 * canvas.height;
    if (wide) {
        const char* fraction = Fraction(b.height() / canvas.height);
        if (b.top <= edgeY) return std::string("across the top ") + fraction;
        if (b.bottom >= canvas.height - edgeY) return std::string("across the bottom ") + fraction;
    }
    if (tall) {
        const char* fraction = Fraction(b.width() / canvas.width);
        if (b.left <= edgeX) return std::string("down the left ") + fraction;
        if (b.right >= canvas.width - edgeX) return std::string("down the right ") + fraction;
    }
    return PointWords(b.cx(), b.cy(), canvas, true);
}

// A point every member of [g] has among its corners (its centre, for a circle).
std::optional<SX_Point> SharedPoint(const std::vector<Shape>& shapes, const Group& g) {
    if (g.members.size() < 3) return std::nullopt;
    for (SX_Point p : shapes[g.members[0]].vertices) {
        const bool shared = std::all_of(g.members.begin(), g.members.end(), [&](size_t m) {
            const std::vector<SX_Point>& v = shapes[m].vertices;
            return std::any_of(v.begin(), v.end(), [&](SX_Point q) { return Distance(p, q) <= 2; });
        });
        if (shared) return p;
    }
    return std::nullopt;
}

// The words naming group [g] once it has been said: "the beige rectangle", "the squares".
std::string Reference(const std::vector<Shape>& shapes, const Group& g) {
    const Shape& s = shapes[g.members[0]];
    if (s.form == Form::Text) return "the text '" + s.text + "'";
    const std::vector<std::string> colours = ColourNames(shapes, g);
    return "the " + (colours.size() == 1 ? colours[0] + " " : std::string()) + Noun(s, g.members.size() > 1);
}

class Describer {
public:
    Describer(const Scene& scene, SX_Size canvas)
        : m_shapes(scene.shapes), m_groups(GroupsOf(scene.shapes)), m_canvas(canvas),
          m_groupOf(scene.shapes.size()) {
        for (size_t g = 0; g < m_groups.size(); ++g)
            for (size_t m : m_groups[g].members)
                m_groupOf[m] = g;
        for (size_t i = 0; i < m_shapes.size(); ++i)
            if (m_shapes[i].filled && !Ground(m_shapes[i])) m_holders.push_back(i);
    }

    size_t groups() const { return m_groups.size(); }

    // The phrases of the first [most] groups.
    std::vector<std::string> Phrases(size_t most) const {
        std::vector<std::string> phrases;
        for (size_t g = 0; g < m_groups.size() && g < most; ++g)
            phrases.push_back(Phrase(g));
        return phrases;
    }

private:
    // Spans the window enough to be a ground rather than a thing on it.
    bool Ground(const Shape& s) const {
        return s.box.width() >= kAcross * m_canvas.width || s.box.height() >= kAcross * m_canvas.height;
    }

    // The group of the smallest filled shape drawn before [m] that holds it.
    std::optional<size_t> Holder(size_t m) const {
        std::optional<size_t> best;
        for (size_t i : m_holders) {
            if (i >= m) break;
            const Shape& s = m_shapes[i];
            if (m_groupOf[i] == m_groupOf[m] || !s.box.Contains(m_shapes[m].box, 1)) continue;
            if (!best ||
                s.box.width() * s.box.height() < m_shapes[*best].box.width() * m_shapes[*best].box.height())
                best = i;
        }
        if (!best) return std::nullopt;
        return m_groupOf[*best];
    }

    // For a text: the group of the nearest shape straight above it (or else below it), the
    // largest of the nearest.
    std::optional<std::pair<size_t, bool>> Neighbour(size_t m) const {
        const Box& t = m_shapes[m].box;
        const double reach = m_canvas.height / 8.0;
        std::optional<size_t> best;
        bool above = true;
        double bestGap = reach + 1, bestArea = 0;
        for (size_t i = 0; i < m_shapes.size(); ++i) {
            const Shape& s = m_shapes[i];
            if (i == m || Ground(s) || s.box.right <= t.left || s.box.left >= t.right) continue;
            const bool isAbove = s.box.bottom <= t.top + 2;
            const double gap = isAbove ? t.top - s.box.bottom : s.box.top - t.bottom;
            if (!isAbove && s.box.top < t.bottom - 2) continue;
            if (gap > reach) continue;
            const double area = s.box.width() * s.box.height();
            // Above wins over below; then the nearer, then the larger.
            const bool better =
                !best || (isAbove && !above) ||
                (isAbove == above && (gap < bestGap - 5 || (gap <= bestGap + 5 && area > bestArea)));
            if (better) {
                best = i;
                above = isAbove;
                bestGap = gap;
                bestArea = area;
            }
        }
        if (!best) return std::nullopt;
        return std::pair{m_groupOf[*best], above};
    }

    std::string Relation(size_t g) const {
        const Group& group = m_groups[g];
        // Too many to compare, they stand on nothing in particular.
        if (group.members.size() * m_holders.size() > kMostComparisons) return {};
        constexpr size_t kNone = size_t(-1);
        const size_t holder = Holder(group.members[0]).value_or(kNone);
        const bool shared = std::all_of(group.members.begin(), group.members.end(),
                                        [&](size_t m) { return Holder(m).value_or(kNone) == holder; });
        if (holder != kNone && shared) return "on " + Reference(m_shapes, m_groups[holder]);
        if (m_shapes[group.members[0]].form != Form::Text || group.members.size() > 1) return {};
        if (auto neighbour = Neighbour(group.members[0]))
            return std::string(neighbour->second ? "under " : "above ") +
                   Reference(m_shapes, m_groups[neighbour->first]);
        return {};
    }

    std::string Place(size_t g) const {
        const Group& group = m_groups[g];
        if (std::optional<SX_Point> p = SharedPoint(m_shapes, group))
            return "forming a star around " + PointWords(p->x, p->y, m_canvas, false);
        std::string out;
        if (group.members.size() == 2) {
            const Box &a = m_shapes[group.members[0]].box, &b = m_shapes[group.members[1]].box;
            if (std::abs(a.cy() - b.cy()) <= 2 && std::abs(a.cx() - b.cx()) > 2) out = "side by side, ";
            if (std::abs(a.cx() - b.cx()) <= 2 && std::abs(a.cy() - b.cy()) > 2)
                out = "one above the other, ";
        }
        return out + PlaceWords(group.box, m_canvas);
    }

    std::string Phrase(size_t g) const {
        const Group& group = m_groups[g];
        const Shape& s = m_shapes[group.members[0]];
        const size_t count = group.members.size();
        const std::vector<std::string> colours = ColourNames(m_shapes, group);
        std::vector<std::string> parts;
        std::string head;
        if (s.form == Form::Text) {
            head =
                (count > 1 ? std::to_string(count) + " times " : std::string()) + "the text '" + s.text + "'";
            head += " in " + Listed(colours);
            parts.push_back(head);
        } else {
            std::string words = s.filled && s.form != Form::Picture ? "filled " : "";
            if (colours.size() == 1 && s.form != Form::Picture) words += colours[0] + " ";
            words += Noun(s, count > 1);
            head = count > 1 ? std::to_string(count) + " " + words : Article(words) + words;
            parts.push_back(head);
            if (std::string size = SizeWords(s); !size.empty()) parts.push_back(size);
            if (colours.size() > 1 && s.form != Form::Picture)
                parts.push_back(colours.size() <= 3
                                    ? Listed(colours)
                                    : "in " + std::to_string(colours.size()) + " colours from " +
                                          colours.front() + " to " + colours.back());
            if (s.patterned) parts.push_back("patterned");
            if (s.outline && ColourName(*s.outline) != ColourName(s.colour))
                parts.push_back(std::string("outlined in ") + ColourName(*s.outline));
        }
        if (std::string relation = Relation(g); !relation.empty()) parts.push_back(relation);
        parts.push_back(Place(g));
        std::string out;
        for (const std::string& part : parts)
            out += (out.empty() ? "" : ", ") + part;
        return out;
    }

    const std::vector<Shape>& m_shapes;
    std::vector<Group> m_groups;
    SX_Size m_canvas;
    std::vector<size_t> m_groupOf;
    std::vector<size_t> m_holders; // the filled shapes that are not grounds, in drawing order
};

} // namespace

std::vector<SX_InkPiece> InkPieces(const SX_InkRecord& record, size_t most) {
    std::vector<SX_InkPiece> pieces;
    const size_t first = std::max(record.coarse(), record.total() - std::min(record.total(), most));
    for (size_t i = first; i < record.total(); ++i) {
        const SX_InkPrimitive& prim = record.at(i);
        SX_InkPiece p;
        p.kind = record.kind(i);
        p.colour = record.colour(i).value_or(kRgbBlack);
        p.width = std::max(1, record.state(i).line.width);
        p.context = prim.context;
        p.box = record.bounds(i);
        switch (p.kind) {
        case SX_InkKind::Line:
            p.points = {{prim.ax, prim.ay}, {prim.bx, prim.by}};
            break;
        case SX_InkKind::Arc:
            p.points = {{prim.ax, prim.ay}, {prim.bx, prim.by}};
            p.box = record.arcBox(i);
            break;
        case SX_InkKind::Fill: {
            const std::span<const SX_Point> polygon = record.polygon(i);
            p.points.assign(polygon.begin(), polygon.end());
            p.patterned = record.state(i).brushKind == SX_DrawTarget::BrushKind::Pattern;
            break;
        }
        case SX_InkKind::Text:
            p.text = record.text(i);
            break;
        case SX_InkKind::Clear:
        case SX_InkKind::Picture:
            break;
        }
        pieces.push_back(std::move(p));
    }
    return pieces;
}

std::string DescribeDrawing(std::span<const SX_InkPiece> pieces, SX_Size canvas) {
    const Scene scene = ShapesOf(pieces, canvas);
    std::vector<std::string> phrases;
    const bool coloured = scene.background && ColourName(*scene.background) != std::string("white");
    if (coloured)
        phrases.push_back(Article(ColourName(*scene.background)) + ColourName(*scene.background) +
                          " background");
    const Describer describer(scene, canvas);
    for (std::string& phrase : describer.Phrases(kMostPhrases - phrases.size()))
        phrases.push_back(std::move(phrase));
    if (phrases.empty()) return "nothing is drawn";
    std::string out;
    for (const std::string& phrase : phrases)
        out += (out.empty() ? "" : "; ") + phrase;
    const size_t said = phrases.size() - (coloured ? 1 : 0);
    if (describer.groups() > said) out += "; and " + std::to_string(describer.groups() - said) + " more";
    return out;
}

std::string DescribeDrawing(const SX_InkRecord& record) {
    const std::vector<SX_InkPiece> pieces = InkPieces(record, kMostPieces);
    const std::string words = DescribeDrawing(pieces, record.canvasSize());
    if (pieces.size() == record.total()) return words;
    return "a drawing of " + std::to_string(record.total()) + " steps, of which the last " +
           std::to_string(pieces.size()) + " show: " + words;
}
