#pragma once

#include <cstdint>

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

// A spring pickup's launch: the forward speed held during the jump (a negative one makes a
// plain jump), the jump power and whether crouching is barred in the air. Used once.
class Spring : public engine::Component {
    ENGINE_COMPONENT(Spring)
public:
    enum class SpringType : std::int32_t { normal = 0, jungle = 1, bonus = 2 };

    static void Describe(engine::TypeBuilder<Spring>& type);

    // Takes the legacy animation of its children.
    void Awake() override;

    bool used() const { return m_used; }
    // Marks it used and plays its animation when it has one.
    void Use();

    float forwardSpeed = 22.0f;
    float jumpPower = 30.0f;
    bool disableCrouch = false;
    SpringType springType = SpringType::normal;

private:
    bool m_used = false;
    engine::Ref<engine::Animation> m_animation;
};
