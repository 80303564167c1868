#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "screens/ingame/gui_in_game_offline.h"

namespace engine {
class Animation;
namespace ui {
class Text;
}
}  // namespace engine

// The endless run's in-run screen (21): the stored high score, its beaten animation once a
// run, the revive container's endless page on a loss and the endless pause screen.
class GUIInGameEndless : public GUIInGameOffline {
    ENGINE_COMPONENT(GUIInGameEndless)
public:
    static void Describe(engine::TypeBuilder<GUIInGameEndless>& type);

    void Start() override;
    void StartListeners() override;
    void RemoveListeners() override;
    void InitTutotial() override;
    void PauseButtonOnClick() override;
    void OnGameLose() override;

    bool isHighScore() const { return m_isHighScore; }

private:
    void OnHighScoreUpdated(float distance);

    float m_delayShowGameOver = 1.0f;
    engine::Ref<engine::ui::Text> m_lastHighScoreText;
    engine::Ref<engine::Animation> m_distancePanelAnimation;
    bool m_isHighScore = false;

    Subscription<float> m_highScore{TovoEvent::EndlessGameModeEvents::HighScoreUpdated,
                                    Callback<float>::Bind<&GUIInGameEndless::OnHighScoreUpdated>(this)};
};
