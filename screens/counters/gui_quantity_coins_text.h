#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// Shows the coins a rewarded video gives, on the text of its own object.
class GUIQuantityCoinsText : public engine::Component {
    ENGINE_COMPONENT(GUIQuantityCoinsText)
public:
    static void Describe(engine::TypeBuilder<GUIQuantityCoinsText>&) {}

    void Awake() override;
};
