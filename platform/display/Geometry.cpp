/*
 * Does the arithmetic behind bounds and coordinate conversion: it joins rectangles, builds, chains
 * and inverts affine matrices, and boxes transformed points. mapRect and pointBounds share one
 * helper, so both settle ties alike.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm {

Rect Rect::united(const Rect& o) const {
    // Tested before the edges are compared, or an empty box's position would stretch the result.
    // When both are empty, this one comes back unchanged.
    if (o.isEmpty()) return *this;
    if (isEmpty()) return o;
    const double l = std::min(x, o.x);
    const double t = std::min(y, o.y);
    const double r = std::max(right(), o.right());
    const double b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

Matrix Matrix::fromProps(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    Matrix m;
    // Without rotation b and c keep their exact zeros, and no trigonometry is run.
    if (rotationDeg == 0) {
        m.a = scaleX;
        m.d = scaleY;
    } else {
        const double rad = rotationDeg * std::numbers::pi / 180.0;
        const double cs = std::cos(rad);
        const double sn = std::sin(rad);
        // At 90 degrees with scales 2 and 3, b is 2 and c is -3: (1, 0) goes to about (0, 2),
        // downwards on screen.
        m.a = scaleX * cs;
        m.b = scaleX * sn;
        m.c = -scaleY * sn;
        m.d = scaleY * cs;
    }
    m.tx = x;
    m.ty = y;
    return m;
}

Matrix Matrix::operator*(const Matrix& n) const {
    Matrix r;
    r.a = a * n.a + c * n.b;
    r.b = b * n.a + d * n.b;
    r.c = a * n.c + c * n.d;
    r.d = b * n.c + d * n.d;
    r.tx = a * n.tx + c * n.ty + tx;
    r.ty = b * n.tx + d * n.ty + ty;
    return r;
}

bool Matrix::invertible() const {
    const double det = a * d - b * c;
    return std::isfinite(det) && det != 0;
}

Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    // Also catches NaN and infinite determinants, so the divisions below get a finite, nonzero
    // one.
    if (!std::isfinite(det) || det == 0) return Matrix{0, 0, 0, 0, 0, 0};
    Matrix r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Uses the inverse's own a to d, set just above: scale 2 with tx 10 gives a 0.5 and tx -5,
    // taking 10 back to 0.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

namespace {

// The box round points taken in order: the first starts it and each (the first again
// included) widens it, so ties between -0 and 0 fall the same way for every caller. Inline, so
// that a rectangle's four corners make no call.
inline Rect boundsOf(const Point* points, std::size_t n) {
    // Reads the first point before looking at n, so n must be at least 1.
    double l = points[0].x, t = points[0].y, r = points[0].x, b = points[0].y;
    for (std::size_t i = 0; i < n; ++i) {
        const Point& q = points[i];
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        r = std::max(r, q.x);
        b = std::max(b, q.y);
    }
    return {l, t, r - l, b - t};
}

}  // namespace

Rect Matrix::mapRect(const Rect& r) const {
    // Rotation or a negative scale can make any corner the outermost: x from 0 to 10 under scaleX
    // -1 becomes -10 to 0, with width still 10.
    const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                        apply({r.right(), r.bottom()})};
    return boundsOf(p, 4);
}

Rect pointBounds(std::span<const Point> points) {
    return boundsOf(points.data(), points.size());
}

}  // namespace qm
