#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace Zorvik::MiniGame {

// The tutorial's pause overlay: stops time while shown and gives back the time scale it found.
class TutorialPause : public engine::Component {
    ENGINE_COMPONENT_NAMED(TutorialPause, "Zorvik.MiniGame.TutorialPause")
public:
    static constexpr float kNothingSaved = -1.0f;

    static void Describe(engine::TypeBuilder<TutorialPause>& type);

    void BtnHideOnClick();
    float savedTimeScale() const { return timeScale; }

    void OnEnable() override;
    void OnDisable() override;

private:
    float timeScale = kNothingSaved;
};

}  // namespace Zorvik::MiniGame
