/*
 * Builds, inverts and applies 4x4 transforms through glm.
 */
#include "engine/math/matrix.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

namespace engine {

Matrix4x4 TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale) {
    // glm::translate and glm::scale multiply on the right of the matrix they are given, which
    // yields the order translation, rotation, scale.
    return glm::scale(glm::translate(Matrix4x4(1.0f), translation) * glm::mat4_cast(rotation), scale);
}

Matrix4x4 Inverse(const Matrix4x4& matrix) { return glm::inverse(matrix); }

Vector3 MultiplyPoint(const Matrix4x4& matrix, const Vector3& point) {
    const Vector4 result = matrix * Vector4(point, 1.0f);
    return Vector3(result) / result.w;
}

// The 3x3 part leaves out the translation column. Nothing is normalized, so scale changes the
// length.
Vector3 MultiplyVector(const Matrix4x4& matrix, const Vector3& vector) { return glm::mat3(matrix) * vector; }

}  // namespace engine
