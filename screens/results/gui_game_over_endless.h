#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "foundation/events/callback.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/gui_base.h"
#include "run/rules/subscription.h"
#include "screens/results/results_character.h"

namespace engine {
class Animation;
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

// Screen 16, the results of an endless run: the run's coins, an offer to double them with a
// rewarded video, the character on its stand, share, home and restart.
class GUIGameOverEndless : public UI::GUIBase {
    ENGINE_COMPONENT(GUIGameOverEndless)
public:
    static void Describe(engine::TypeBuilder<GUIGameOverEndless>& type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OpenGUI() override;
    void CloseGUI() override;
    void Focus() override;
    void LostFocus() override;
    void OnCancel() override { HomeButtonOnClick(); }

    void HomeButtonOnClick();
    void RestartButtonOnClick();
    void DoubleCoinsButtonOnClick();
    void ShareButtonOnClick();
    void ShareScreenshotOnClick();
    void ShowGUIShareFacebookSuccess() const;
    void ShowGUIShareFacebookFailed() const;
    void CallBackReward(bool result);

    bool isHighScore() const { return m_isHighScore; }
    ZorvikCharacter* previewCharacter() const { return m_character.character(); }

private:
    int RunCoins() const;
    // A video is available, the run made coins and the remote switch allows the offer.
    bool DoubleCoinsAvailable() const;
    void HideDoubleCoins(const std::string& clip) const;
    void CreateCharacter();
    void OnShare(bool shared);
    engine::Routine SumDoubleCoins(int coins);

    engine::Ref<engine::GameObject> m_pivotCharacter;
    engine::Ref<engine::ui::Text> m_textQuantityCoins;
    engine::Ref<engine::Animation> m_animationContentDoubleCoins;
    std::string nameAnimationDisable;
    std::string nameAnimationDisableInstant;
    float m_timeSumDoubleCoins = 1.0f;
    engine::Ref<engine::GameObject> m_shareButton;
    ResultsCharacter m_character;
    bool m_isHighScore = false;
    bool m_isFirstFacebookLogin = false;

    Subscription<bool> m_share{TovoEvent::FacebookEvents::Share, Callback<bool>::Bind<&GUIGameOverEndless::OnShare>(this)};
};
