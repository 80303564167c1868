#pragma once

#include "engine/core/type_registry.h"
#include "gui/screens/gui_transition_base.h"

namespace UI {

// The instant transition a screen adds to itself when its object has none: the callback runs
// before BeginTransition returns; no TransitionStart or TransitionFinish.
class GUITransitionDefault : public GUITransitionBase {
    ENGINE_COMPONENT_NAMED(GUITransitionDefault, "UI.GUITransitionDefault")
public:
    static void Describe(engine::TypeBuilder<GUITransitionDefault>& type) { type.Base<GUITransitionBase>(); }

    bool isTransition() const override { return false; }
    engine::Coroutine BeginTransition(bool activeState, Action callback) override;
    engine::Coroutine GetTransition() const override { return {}; }
    engine::Coroutine RevertTransition() override { return {}; }
};

}  // namespace UI
