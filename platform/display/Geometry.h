#pragma once
// Points, axis-aligned rectangles and the 2D affine transform of a display object.
// Coordinates are in pixels of the 1920 x 1080 stage; y grows downwards.

#include <span>

namespace qm {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Left and top edges inside, right and bottom edges outside, so that two boxes that
    // only touch neither overlap nor share a point.
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool intersects(const Rect& o) const {
        return !isEmpty() && !o.isEmpty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    // The smallest box holding both; an empty box adds nothing.
    Rect united(const Rect& o) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale, then rotate (degrees, clockwise on screen), then translate.
    static Matrix fromProps(double x, double y, double scaleX, double scaleY, double rotationDeg);
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after inner: (this * inner)(p) == this(inner(p)).
    Matrix operator*(const Matrix& inner) const;
    bool invertible() const;
    // The inverse; a matrix that squashes everything to a line or a point maps all to (0, 0).
    Matrix inverted() const;
    // The axis-aligned box around the four transformed corners of r.
    Rect mapRect(const Rect& r) const;
};

// The smallest upright box around the points (at least one).
Rect pointBounds(std::span<const Point> points);

}  // namespace qm
