/*
 * Lays a blob shadow on the ground below a pivot by casting a ray down from it. Awake finds the
 * renderer and its colour, Start detaches the object, and LateUpdate then places, scales and fades
 * it until the pivot is gone.
 */
#include "character/shadow/character_shadow.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"

namespace ZK {

void CharacterShadow::Describe(engine::TypeBuilder<CharacterShadow>& type) {
    type.Field("m_pivot", &CharacterShadow::m_pivot)
        .Field("m_maxHeight", &CharacterShadow::m_maxHeight)
        .Field("m_groundMask", &CharacterShadow::m_groundMask)
        .Field("m_alphaFactor", &CharacterShadow::m_alphaFactor)
        .Field("m_scaleFactor", &CharacterShadow::m_scaleFactor)
        .Field("m_originalAlpha", &CharacterShadow::m_originalAlpha)
        .Field("m_originalScale", &CharacterShadow::m_originalScale);
}

void CharacterShadow::Awake() {
    m_material = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    // Keeps the red, green and blue, as SetAlpha writes the whole colour back.
    if (const engine::MeshRenderer* const renderer = m_material.Get()) m_color = renderer->color;
}

void CharacterShadow::Start() { transform().SetParent(nullptr, true); }

void CharacterShadow::LateUpdate() {
    const engine::GameObject* const pivot = m_pivot.Get();
    if (!pivot) {
        gameObject().world().Destroy(&gameObject());
        return;
    }
    m_lastUpdateTime = engine::Time::time();
    engine::RaycastHit hit;
    // With no ground within m_maxHeight the shadow keeps its last place, size and alpha.
    if (!gameObject().world().physics().Raycast(pivot->transform().position(), engine::Vec3::down, hit, m_maxHeight,
                                                 m_groundMask)) {
        return;
    }
    // Share of the maximum height, 0 to 1. With the default values, ground 2.5 below gives 0.5, so
    // the scale grows to 1.05 times and the alpha falls from 0.2 to 0.19.
    const float height = hit.distance / m_maxHeight;
    // Turns the quad's forward axis into the ground, so it follows slopes too.
    transform().SetPositionAndRotation(hit.point, engine::Quat::LookRotation(-hit.normal));
    transform().SetLocalScale(m_originalScale * (height * m_scaleFactor + 1.0f));
    SetAlpha(m_originalAlpha * (1.0f - height * m_alphaFactor));
}

// Every user of the blob's material sees its alpha, so it is put back.
void CharacterShadow::OnDestroy() { SetAlpha(m_originalAlpha); }

void CharacterShadow::SetAlpha(const float alpha) {
    engine::MeshRenderer* const renderer = m_material.Get();
    if (!renderer) return;
    m_color.a = alpha;
    renderer->color = m_color;
}

}  // namespace ZK
