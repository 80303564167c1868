#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/rendering/mesh_renderer.h"

namespace ZK {

// A blob shadow: a flat quad laid on the ground under a pivot of the character, growing and
// fading with the pivot's height. It leaves its parent when it starts, so the character's
// movement does not carry it, and goes when the pivot goes.
class CharacterShadow : public engine::Component {
    ENGINE_COMPONENT(CharacterShadow)
public:
    static void Describe(engine::TypeBuilder<CharacterShadow>& type);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    engine::GameObject* pivot() const { return m_pivot.Get(); }
    void SetPivot(engine::GameObject* pivot) { m_pivot = pivot; }

    engine::Ref<engine::GameObject> m_pivot;
    float m_maxHeight = 5.0f;
    int m_groundMask = 0;
    float m_alphaFactor = 0.1f;
    float m_scaleFactor = 0.1f;
    float m_originalAlpha = 0.2f;
    engine::Vector3 m_originalScale{1.0f};

private:
    void SetAlpha(float alpha);

    engine::Ref<engine::MeshRenderer> m_material;  // the blob's renderer, whose colour is its material's
    engine::Color m_color = engine::Color::white();
    float m_lastUpdateTime = 0.0f;
};

}  // namespace ZK
