#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Collider;
}
class ZorvikCharacter;

// A zone near the park's end: the runner that enters it loses its swipes and steers to the
// centre lane for the finish.
class SkateparkBlockControls : public engine::Component {
    ENGINE_COMPONENT(SkateparkBlockControls)
public:
    ZorvikCharacter* character() const { return m_character.Get(); }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<ZorvikCharacter> m_character;
};
