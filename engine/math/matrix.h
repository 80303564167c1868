#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

// glm's column-major matrix; `m * Vector4(p, 1)` transforms a point.
using Matrix4x4 = glm::mat4;

// Translation * rotation * scale: scales first, then rotates, then moves.
Matrix4x4 TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale);
Matrix4x4 Inverse(const Matrix4x4& matrix);
// Transforms a point, dividing by w for projective matrices.
Vector3 MultiplyPoint(const Matrix4x4& matrix, const Vector3& point);
// Transforms a direction: rotation and scale, no translation.
Vector3 MultiplyVector(const Matrix4x4& matrix, const Vector3& vector);

}  // namespace engine
