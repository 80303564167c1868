#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class GameObjectWithTransformGetter;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Compares three ways of reaching another object's transform: through the object, through a
// direct reference and through a getter's cached one, timing `times` position reads each frame.
class TransformGetRefTest : public engine::Component {
    ENGINE_COMPONENT(TransformGetRefTest)
public:
    static void Describe(engine::TypeBuilder<TransformGetRefTest>& type);

    void Update() override;

    int iterations() const { return m_iterations; }

    engine::Ref<engine::GameObject> otherGO;
    // The other object whose transform is held directly.
    engine::Ref<engine::GameObject> otherGOTransform;
    engine::Ref<GameObjectWithTransformGetter> otherGOGetter;
    bool testGOdotTransform = false;
    bool testDirectTransformRef = false;
    bool testTransformGetter = false;
    int times = 10000;

private:
    // Times `times` reads through `lookup` (skipped when it finds no transform) and logs them.
    void Measure(const std::function<const engine::Transform*()>& lookup);

    int m_iterations = 0;
    double m_sum = 0.0;
};
