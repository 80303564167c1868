#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

namespace ZK::GUI {

// Enlarges the items of a horizontal list by their distance from a centre point: the descendant
// `nameObject` of each child of m_content gets m_scaleCenter at the centre, m_scaleNormal at
// m_distanceStartScale or farther, and a linear blend in between. The entries are taken once
// (UpdateElements); an item without that descendant keeps an empty entry and is skipped.
class ScaleItemCenter : public engine::Component {
    ENGINE_COMPONENT_NAMED(ScaleItemCenter, "ZK.GUI.ScaleItemCenter")
public:
    static void Describe(engine::TypeBuilder<ScaleItemCenter>& type);

    void Awake() override;
    void Start() override;
    void Update() override;

    // Rebuilds the entries from the content's current children, in child order.
    void UpdateElements();
    // One pass over the entries.
    void Scale() const;
    // The blend weight of an item at world x: 1 at the centre c, 0 at distance d or more.
    static float Weight(float x, float c, float d);

    const std::vector<engine::Ref<engine::GameObject>>& objectsToScale() const { return m_objectsToScale; }
    void SetContent(engine::ui::RectTransform* content);
    void SetPivotCenter(engine::GameObject* pivot) { m_pivotCenter = pivot; }
    void SetNameObject(std::string name) { nameObject = std::move(name); }
    void SetScales(const glm::vec3& center, const glm::vec3& normal) {
        m_scaleCenter = center;
        m_scaleNormal = normal;
    }
    void SetDistanceStartScale(float distance) { m_distanceStartScale = distance; }

private:
    engine::Ref<engine::ui::RectTransform> m_content;
    engine::Ref<engine::GameObject> m_pivotCenter;
    std::string nameObject;
    float m_distanceStartScale = 10.0f;
    glm::vec3 m_scaleCenter{1.0f};
    glm::vec3 m_scaleNormal{1.0f};
    std::vector<engine::Ref<engine::GameObject>> m_objectsToScale;
};

}  // namespace ZK::GUI
