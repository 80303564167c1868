#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"

// A test button that hides itself as soon as it is created.
class ModeGameMultiplayerTest : public engine::Component {
    ENGINE_COMPONENT(ModeGameMultiplayerTest)
public:
    static void Describe(engine::TypeBuilder<ModeGameMultiplayerTest>&) {}

    void Awake() override { gameObject().SetActive(false); }
};
