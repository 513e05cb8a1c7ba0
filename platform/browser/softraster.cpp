#include "platform/browser/softtarget.h"

#include "platform/raster.h"
#include "platform/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace {

// A position of the line walk (ForEachLinePixel moves it by units and their negatives).
struct Walk {
    int x = 0, y = 0;
    Walk operator-() const { return {-x, -y}; }
    Walk& operator+=(Walk d) {
        x += d.x;
        y += d.y;
        return *this;
    }
};

} // namespace

void SX_SoftRaster::Plot(int x, int y, std::uint32_t word) {
    if (m_pixels) {
        if (x >= 0 && y >= 0 && x < m_pixels->width() && y < m_pixels->height())
            m_pixels->setPixel(x, y, word);
        return;
    }
    if (!m_box) {
        m_box = SX_InkBox{x, y, x, y};
        return;
    }
    m_box = SX_InkBox{std::min(m_box->left, x), std::min(m_box->top, y), std::max(m_box->right, x),
                      std::max(m_box->bottom, y)};
}

std::optional<std::uint32_t> SX_SoftRaster::PenAt(const SX_DrawTarget& state, int x, int y) const {
    const SX_LinePen& pen = state.linePen();
    if (!pen.pattern || pen.pattern->marked(x, y)) return SX_Image::WordOf(pen.colour);
    if (state.backgroundMode() == SX_BackgroundMode::Opaque)
        return SX_Image::WordOf(state.backgroundColour());
    return std::nullopt;
}

std::optional<std::uint32_t> SX_SoftRaster::BrushAt(const SX_DrawTarget& state, int x, int y) const {
    switch (state.brushKind()) {
    case SX_DrawTarget::BrushKind::None:
        return std::nullopt;
    case SX_DrawTarget::BrushKind::Solid:
        return SX_Image::WordOf(state.brushColour());
    case SX_DrawTarget::BrushKind::Pattern:
        if (state.brushPattern().marked(x, y)) return SX_Image::WordOf(state.textColour());
        if (state.backgroundMode() == SX_BackgroundMode::Opaque)
            return SX_Image::WordOf(state.backgroundColour());
        return std::nullopt;
    }
    return std::nullopt;
}

namespace {

using Vertex = std::array<double, 2>;

// How far a flattened curve's control points may stray from its chord, against the chord's
// length (the desktop's painter flattens its curves by this measure).
constexpr double kFlatness = 0.5;
// How far a quarter circle's control points lie along the tangents, against the radius.
constexpr double kKappa = 0.5522847498;

// Appends the cubic curve from [p0] (already in [out]) to [p3] as chords, halving it until its
// control points lie close enough to the chord.
void AppendCubic(std::vector<Vertex>& out, Vertex p0, Vertex p1, Vertex p2, Vertex p3, int depth = 9) {
    const double x4x1 = p3[0] - p0[0], y4y1 = p3[1] - p0[1];
    double l = std::abs(x4x1) + std::abs(y4y1), d;
    if (l > 1) {
        d = std::abs(x4x1 * (p0[1] - p1[1]) - y4y1 * (p0[0] - p1[0])) +
            std::abs(x4x1 * (p0[1] - p2[1]) - y4y1 * (p0[0] - p2[0]));
    } else {
        d = std::abs(p0[0] - p1[0]) + std::abs(p0[1] - p1[1]) + std::abs(p0[0] - p2[0]) +
            std::abs(p0[1] - p2[1]);
        l = 1;
    }
    if (d < kFlatness * l || depth == 0) {
        out.push_back(p3);
        return;
    }
    auto mid = [](Vertex a, Vertex b) { return Vertex{(a[0] + b[0]) / 2, (a[1] + b[1]) / 2}; };
    const Vertex a = mid(p0, p1), b = mid(p1, p2), c = mid(p2, p3), ab = mid(a, b), bc = mid(b, c),
                 m = mid(ab, bc);
    AppendCubic(out, p0, a, ab, m, depth - 1);
    AppendCubic(out, m, bc, c, p3, depth - 1);
}

// The quarter circle of [radius] about [c] from direction [a] to direction [b] (unit vectors at
// a right angle), as the cubic curve that stands for it.
void AppendQuarter(std::vector<Vertex>& out, Vertex c, Vertex a, Vertex b, double radius) {
    const double k = kKappa * radius;
    AppendCubic(out, {c[0] + radius * a[0], c[1] + radius * a[1]},
                {c[0] + radius * a[0] + k * b[0], c[1] + radius * a[1] + k * b[1]},
                {c[0] + radius * b[0] + k * a[0], c[1] + radius * b[1] + k * a[1]},
                {c[0] + radius * b[0], c[1] + radius * b[1]});
}

} // namespace

void SX_SoftRaster::FillOutline(const SX_DrawTarget& state) {
    // The desktop's painter fills with its points on a grid of 1/64 pixel.
    for (Vertex& v : m_outline)
        v = {std::round(v[0] * 64) / 64, std::round(v[1] * 64) / 64};
    FillShape(m_outline, [&](int x, int y) { return PenAt(state, x, y); });
}

void SX_SoftRaster::Capsule(const SX_DrawTarget& state, double x0, double y0, double x1, double y1,
                            double half) {
    // The rectangle half the width to either side of the segment and a round cap about each end,
    // each cap two quarter circles drawn as curves and flattened.
    const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    if (length == 0) return;
    const Vertex u{dx / length, dy / length}, n{-u[1], u[0]}, minusU{-u[0], -u[1]}, minusN{-n[0], -n[1]};
    m_outline.clear();
    m_outline.push_back({x1 + half * n[0], y1 + half * n[1]});
    AppendQuarter(m_outline, {x1, y1}, n, u, half);
    AppendQuarter(m_outline, {x1, y1}, u, minusN, half);
    m_outline.push_back({x0 + half * minusN[0], y0 + half * minusN[1]});
    AppendQuarter(m_outline, {x0, y0}, minusN, minusU, half);
    AppendQuarter(m_outline, {x0, y0}, minusU, n, half);
    FillOutline(state);
}

void SX_SoftRaster::Line(const SX_DrawTarget& state, SX_Point from, SX_Point to) {
    const int width = state.linePen().width;
    if (width <= 1) {
        ForEachLinePixel(from, to, Walk{from.x, from.y}, Walk{1, 0}, Walk{0, 1}, [&](Walk at) {
            if (const auto word = PenAt(state, at.x, at.y)) Plot(at.x, at.y, *word);
        });
        return;
    }
    // Through the pixels' centres; a line of no length draws nothing, as on the desktop.
    Capsule(state, from.x + 0.5, from.y + 0.5, to.x + 0.5, to.y + 0.5, width / 2.0);
}

namespace {

// An ellipse about [cx], [cy] with semi-axes [rx], [ry]; angles run counter-clockwise from 3
// o'clock on the circle before it is stretched, as the desktop's painter takes them.
struct Ellipse {
    double cx, cy, rx, ry;
    Vertex At(double a) const { return {cx + rx * std::cos(a), cy - ry * std::sin(a)}; }
    Vertex Tangent(double a) const { return {-rx * std::sin(a), -ry * std::cos(a)}; }
};

Vertex Lerp(Vertex a, Vertex b, double t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t};
}

// The part [t0, t1] of the cubic [p].
std::array<Vertex, 4> SubCubic(const std::array<Vertex, 4>& p, double t0, double t1) {
    auto split = [](const std::array<Vertex, 4>& q, double t, bool keepLeft) {
        const Vertex a = Lerp(q[0], q[1], t), b = Lerp(q[1], q[2], t), c = Lerp(q[2], q[3], t);
        const Vertex ab = Lerp(a, b, t), bc = Lerp(b, c, t), m = Lerp(ab, bc, t);
        return keepLeft ? std::array<Vertex, 4>{q[0], a, ab, m} : std::array<Vertex, 4>{m, bc, c, q[3]};
    };
    std::array<Vertex, 4> right = split(p, t0, false);
    if (t1 >= 1) return right;
    return split(right, (t1 - t0) / (1 - t0), true);
}

// Appends the arc of [e] from angle [a0] to [a1] (a0 < a1), its first point included, as the
// curves standing for each quarter of the ellipse, cut to the arc and flattened.
void AppendEllipseArc(std::vector<Vertex>& out, const Ellipse& e, double a0, double a1) {
    constexpr double kQuarter = std::numbers::pi / 2;
    out.push_back(e.At(a0));
    for (int q = int(std::floor(a0 / kQuarter)); q * kQuarter < a1 - 1e-12; ++q) {
        const double q0 = q * kQuarter, q1 = q0 + kQuarter;
        const Vertex p0 = e.At(q0), p3 = e.At(q1), t0 = e.Tangent(q0), t1 = e.Tangent(q1);
        const std::array<Vertex, 4> cubic{p0, Vertex{p0[0] + kKappa * t0[0], p0[1] + kKappa * t0[1]},
                                          Vertex{p3[0] - kKappa * t1[0], p3[1] - kKappa * t1[1]}, p3};
        // The curve's parameter at an angle of the quarter, found on the unit circle's curve.
        auto parameter = [&](double angle) {
            const double target = angle - q0;
            if (target <= 0) return 0.0;
            if (target >= kQuarter) return 1.0;
            double lo = 0, hi = 1;
            for (int i = 0; i < 40; ++i) {
                const double t = (lo + hi) / 2, u = 1 - t;
                const double x = u * u * u + 3 * u * u * t + 3 * u * t * t * kKappa;
                const double y = 3 * u * u * t * kKappa + 3 * u * t * t + t * t * t;
                (std::atan2(y, x) < target ? lo : hi) = t;
            }
            return (lo + hi) / 2;
        };
        const double s0 = std::max(a0, q0), s1 = std::min(a1, q1);
        const std::array<Vertex, 4> part = SubCubic(cubic, parameter(s0), parameter(s1));
        AppendCubic(out, part[0], part[1], part[2], part[3]);
    }
}

} // namespace

void SX_SoftRaster::Arc(const SX_DrawTarget& state, SX_Rect box, SX_Point start, SX_Point end) {
    if (box.empty()) return;
    // The ellipse and angles as the desktop's aliased painter takes them; its one-pixel outline
    // covers the columns box.left to box.right - 1 and the rows box.top to box.bottom - 1.
    const SX_ArcAngles arc = MapArc(box, start, end);
    const double rx = arc.width / 2, ry = arc.height / 2;
    const Ellipse middle{arc.left + rx, arc.top + ry, rx, ry};
    const double a0 = arc.startAngle16 / 16.0 * std::numbers::pi / 180;
    const double a1 = a0 + arc.spanAngle16 / 16.0 * std::numbers::pi / 180;
    const int width = state.linePen().width;
    if (width <= 1) {
        m_outline.clear();
        AppendEllipseArc(m_outline, middle, a0, a1);
        WalkChords(state);
        return;
    }
    // The band half the width to either side of the ellipse, and a round cap at each end.
    const double half = width / 2.0;
    m_outline.clear();
    AppendEllipseArc(m_outline, {middle.cx, middle.cy, rx + half, ry + half}, a0, a1);
    const size_t outer = m_outline.size();
    AppendEllipseArc(m_outline, {middle.cx, middle.cy, std::max(0.0, rx - half), std::max(0.0, ry - half)},
                     a0, a1);
    std::reverse(m_outline.begin() + std::ptrdiff_t(outer), m_outline.end());
    FillOutline(state);
    for (const double a : {a0, a1}) {
        const Vertex c = middle.At(a);
        m_outline.clear();
        m_outline.push_back({c[0] + half, c[1]});
        AppendQuarter(m_outline, c, {1, 0}, {0, -1}, half);
        AppendQuarter(m_outline, c, {0, -1}, {-1, 0}, half);
        AppendQuarter(m_outline, c, {-1, 0}, {0, 1}, half);
        AppendQuarter(m_outline, c, {0, 1}, {1, 0}, half);
        FillOutline(state);
    }
}

void SX_SoftRaster::WalkChords(const SX_DrawTarget& state) {
    // Each chord of the flattened curve takes, along its major axis, the pixel that holds the
    // chord's point at the middle of each row or column it crosses.
    for (size_t i = 0; i + 1 < m_outline.size(); ++i) {
        const Vertex p = m_outline[i], q = m_outline[i + 1];
        const double dx = q[0] - p[0], dy = q[1] - p[1];
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        const double from = xMajor ? p[0] : p[1], to = xMajor ? q[0] : q[1];
        const double lo = std::min(from, to), hi = std::max(from, to);
        const double slope = std::abs(xMajor ? dy / dx : dx / dy);
        const bool falling = (dx < 0) != (dy < 0) && dx != 0 && dy != 0;
        for (int k = int(std::ceil(lo - 0.5)); k + 0.5 < hi; ++k) {
            const double t = (k + 0.5 - from) / (to - from);
            // A falling chord takes the pixel its minor coordinate reaches at the row's or
            // column's near edge rather than at its middle, as the desktop's one-pixel pen does.
            const double m = xMajor ? p[1] + dy * t : p[0] + dx * t;
            const int minor = int(std::floor(falling ? m + slope / 2 : m));
            const int x = xMajor ? k : minor;
            const int y = xMajor ? minor : k;
            if (const auto word = PenAt(state, x, y)) Plot(x, y, *word);
        }
    }
}

void SX_SoftRaster::Span(const SX_DrawTarget& state, int y, int left, int right) {
    for (int x = left; x < right; ++x)
        if (const auto word = BrushAt(state, x, y)) Plot(x, y, *word);
}

template <typename Points, typename ColourAt>
void SX_SoftRaster::FillShape(const Points& points, ColourAt&& colourAt) {
    const size_t n = std::size(points);
    double top = points[0][1], bottom = points[0][1];
    for (size_t i = 0; i < n; ++i) {
        top = std::min(top, double(points[i][1]));
        bottom = std::max(bottom, double(points[i][1]));
    }
    int first = int(std::floor(top)), last = int(std::ceil(bottom));
    if (m_pixels) {
        first = std::max(first, 0);
        last = std::min(last, m_pixels->height());
    }
    // Even-odd, sampled at the pixels' centres; a centre on an edge belongs to the pixels on the
    // edge's right and lower side, as the desktop's aliased fills take it.
    std::vector<double> crossings;
    for (int y = first; y < last; ++y) {
        const double sy = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < n; ++i) {
            const double ax = points[i][0], ay = points[i][1];
            const double bx = points[(i + 1) % n][0], by = points[(i + 1) % n][1];
            if ((ay < sy) != (by < sy)) crossings.push_back(ax + (sy - ay) * (bx - ax) / (by - ay));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = int(std::floor(crossings[i] - 0.5)) + 1;
                 x <= int(std::floor(crossings[i + 1] - 0.5)); ++x)
                if (const auto word = colourAt(x, y)) Plot(x, y, *word);
    }
}

void SX_SoftRaster::Polygon(const SX_DrawTarget& state, std::span<const SX_Point> points) {
    if (points.size() < 3 || state.brushKind() == SX_DrawTarget::BrushKind::None) return;
    std::vector<std::array<int, 2>> corners;
    for (const SX_Point p : points)
        corners.push_back({p.x, p.y});
    FillShape(corners, [&](int x, int y) { return BrushAt(state, x, y); });
}

void SX_SoftRaster::Rect(const SX_DrawTarget& state, SX_Rect rect) {
    for (int y = rect.top; y < rect.bottom; ++y)
        Span(state, y, rect.left, rect.right);
}

void SX_SoftRaster::Fill(std::span<const SX_Point> corners, std::uint32_t word) {
    std::vector<std::array<int, 2>> points;
    for (const SX_Point p : corners)
        points.push_back({p.x, p.y});
    FillShape(points, [word](int, int) { return std::optional<std::uint32_t>(word); });
}

void SX_SoftRaster::Rect(SX_Rect rect, SX_Rgb colour) {
    const std::uint32_t word = SX_Image::WordOf(colour);
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            Plot(x, y, word);
}

void SX_SoftRaster::Stretch(SX_Rect dst, const SX_Image& src, SX_Rect srcRect) {
    if (dst.empty() || srcRect.empty()) return;
    for (int y = dst.top; y < dst.bottom; ++y) {
        const int sy = srcRect.top + int((int64_t(y - dst.top) * srcRect.height()) / dst.height());
        for (int x = dst.left; x < dst.right; ++x) {
            const int sx = srcRect.left + int((int64_t(x - dst.left) * srcRect.width()) / dst.width());
            if (src.contains({sx, sy})) Plot(x, y, src.pixel(sx, sy) | 0xFF000000u);
        }
    }
}

void SX_SoftRaster::Image(SX_Point dst, const SX_Image& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t word = image.pixel(x, y);
            const int alpha = image.hasAlpha() ? SX_Image::AlphaOf(word) : 255;
            if (alpha == 0) continue;
            const int px = dst.x + x, py = dst.y + y;
            if (alpha == 255 || !m_pixels || !m_pixels->contains({px, py})) {
                Plot(px, py, word | 0xFF000000u);
                continue;
            }
            // Premultiplied: the source's colour plus what its alpha leaves of the destination.
            const std::uint32_t under = m_pixels->pixel(px, py);
            auto channel = [&](int shift) {
                return std::uint32_t(std::min(255, int((word >> shift) & 0xFF) +
                                                       int((under >> shift) & 0xFF) * (255 - alpha) / 255))
                       << shift;
            };
            Plot(px, py, 0xFF000000u | channel(16) | channel(8) | channel(0));
        }
}
