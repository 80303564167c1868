#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "foundation/events/callback.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/gui_base.h"
#include "run/rules/subscription.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine
class Level;
class ProgressController;
class StringTMSettings;

// Screen 17, the results of a mission level: the stars of the run with a sound for none or all
// three, the level's title and objective, and the ways out (continue or home on a win, home or
// restart otherwise).
class GUIGameOverMissions : public UI::GUIBase {
    ENGINE_COMPONENT(GUIGameOverMissions)
public:
    static void Describe(engine::TypeBuilder<GUIGameOverMissions>& type);

    void Awake() override;
    void Start() override;
    // The rate popup when it is due.
    void OpenGUI() override;
    void OnDestroy() override;
    void OnCancel() override { HomeButtonOnClick(); }

    void HomeButtonOnClick();
    void ContinueButtonOnClick();
    void RestartButtonOnClick();
    void PlayButtonOnClick();
    void ShareButtonOnClick();
    void ShareScreenOnClick();
    void ShowGUIShareFacebookSuccess() const;
    void ShowGUIShareFacebookFailed() const;

    bool win() const { return m_win; }

private:
    void ShowButtons(float progress);
    void ShowTexts(Level& level) const;
    engine::Routine MoveStarsNextFrame(float progress);
    void PlayStarsSound(float progress) const;
    // Input off and the button sound, then the ad hook of a win or a loss.
    bool TakeExit(const std::function<void()>& closed);
    void OnShare(bool shared);

    engine::Ref<ProgressController> m_progressController;
    engine::Ref<engine::GameObject> m_buttonContinue;
    engine::Ref<engine::GameObject> m_buttonHome;
    engine::Ref<engine::AudioClip> m_audioMissionComplete;
    engine::Ref<engine::AudioClip> m_audioMissionIncomplete;
    engine::Ref<engine::GameObject> m_shareButton;
    engine::Ref<engine::GameObject> m_shareScreenBtn;
    bool m_win = false;
    engine::Ref<Level> m_level;
    engine::Ref<StringTMSettings> m_titleString;
    engine::Ref<StringTMSettings> m_descriptionString;

    Subscription<bool> m_share{TovoEvent::FacebookEvents::Share, Callback<bool>::Bind<&GUIGameOverMissions::OnShare>(this)};
};
