/*
 * Plain value arithmetic for positions, offsets and tints, all inline and free of shared state.
 * The operators return new values, and only Vec3 can also be changed in place with += and -=. A
 * Vec2 converts to Vec3 by itself, so the Vec3 forms of Lerp and Distance take 2D points as well,
 * and xy() drops z on the way back.
 */
#pragma once
// Small value types shared by every engine module. World units throughout; angles in degrees.
#include <algorithm>
#include <cmath>

namespace dh {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Compares exactly, with no tolerance: results of different calculations may differ in the last
  // bit, and a NaN part makes a value unequal even to itself.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: a 2D point lies in the z = 0 plane
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  // Multiplies part by part, so (2, 3, 1) with (4, 5, 6) gives (8, 15, 6).
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

// The upper limit is applied first, so lo wins when the limits are crossed: Clamp(5, 3, 1) takes
// 1, then returns 3.
inline float Clamp(float v, float lo, float hi) {
  return std::max(lo, std::min(v, hi));
}
// t is not limited to 0..1 and values outside it extrapolate: Lerp(10, 20, 1.5) gives 25.
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
inline float Distance(Vec3 a, Vec3 b) {
  return (a - b).Length();
}
inline float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

/// Rotates a 2D offset by an angle in degrees (counter-clockwise, about the view axis).
inline Vec2 Rotate(Vec2 v, float degrees) {
  // Hands back the exact input for the unrotated case and skips the trigonometry.
  if (degrees == 0) return v;
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace dh
