/*
 * Places a 2D shape in the world through its object's transform, and adds it to Physics2D on
 * enable and removes it on disable.
 */
#include "engine/physics/collider_2d.h"

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_2d.h"

namespace engine {

Collider2D::~Collider2D() = default;

int Collider2D::layer() const { return gameObject().layer(); }

Vector2 Collider2D::worldCenter() const { return Vector2(transform().TransformPoint(Vector3(m_offset, 0.0f))); }

// Magnitudes keep a mirrored object's shape from getting a negative size: scale -2 counts as 2.
Vector2 Collider2D::worldScale() const { return glm::abs(Vector2(transform().lossyScale())); }

void Collider2D::Describe(TypeBuilder<Collider2D>& type) { type.Field("offset", &Collider2D::m_offset); }

void Collider2D::OnEnable() { Physics2D::Add(*this); }

void Collider2D::OnDisable() { Physics2D::Remove(*this); }

}  // namespace engine
