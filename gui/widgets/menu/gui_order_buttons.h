#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

// On the menu buttons' parent: one frame after it starts (every button has read its remote
// state by then) it orders the buttons by their remote positions, when every child has one.
class GUIOrderButtons : public engine::Component {
    ENGINE_COMPONENT(GUIOrderButtons)
public:
    static void Describe(engine::TypeBuilder<GUIOrderButtons>&) {}

    void Start() override;

    // Buttons with a position other than −1, sorted by it (stable), take their position as
    // child index, but only when they are as many as this object's children.
    void Order() const;

private:
    engine::Routine OrderNextFrame();
};
