#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/events/callback.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/subscription.h"
#include "screens/ingame/gui_in_game.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

// The single-player part of the in-run screens: the start boost with its distance gauge, the
// pause button (also the world's pause-button service for gameplay), the back key and app
// pause rules and the loss.
class GUIInGameOffline : public GUIInGame {
    ENGINE_COMPONENT(GUIInGameOffline)
public:
    static void Describe(engine::TypeBuilder<GUIInGameOffline>& type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCancel() override;
    void OnApplicationPause(bool paused) override;

    void StartListeners() override;
    void RemoveListeners() override;

    virtual void InitTutotial() = 0;
    // Time scale 0 and GamePaused; the subclasses then push their pause screen.
    virtual void PauseButtonOnClick();
    virtual void OnGameLose();
    void StartBoostButtonOnClick();

    engine::GameObject* pauseButton() const { return m_PauseButton.Get(); }
    void SetPauseButtonVisible(bool visible) const;
    bool isLose() const { return m_isLose; }
    float startBoostMaxDistance() const { return m_startBoostMaxDistance; }

protected:
    // Switches input off and, after the delay (1 s after a front crash), opens the revive
    // container on `page`.
    void OpenRevive(float delay, int page);

    bool m_isLose = false;

private:
    void OnDistanceUpdated(float distance);
    void HideStartBoost() const;
    bool pauseButtonActive() const;

    engine::Ref<engine::GameObject> m_startBoostButton;
    engine::Ref<engine::GameObject> m_PauseButton;
    engine::Ref<engine::GameObject> m_jetpackPrefab;
    float m_startBoostMaxDistance = 100.0f;
    engine::Ref<engine::ui::Image> m_imageCounter;

    Subscription<> m_lose{TovoEvent::GameStateEvents::Lose, Callback<>::Bind<&GUIInGameOffline::OnGameLose>(this)};
    Subscription<float> m_distance{TovoEvent::CharacterEvents::DistanceUpdated,
                                   Callback<float>::Bind<&GUIInGameOffline::OnDistanceUpdated>(this)};
};
