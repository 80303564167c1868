#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/async_operation.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/ui/widgets/slider.h"
#include "gui/screens/gui_base.h"

class DoubleView;

namespace ZK::UI {

// The only screen of scene "Main", placed in the scene: readies the session, loads scene "Home"
// additively behind a progress bar for at least a minimum time, may show the two-game splash
// and wait for an interstitial, then removes itself and "Main", opens the main menu and signs in
// to the games service. The back key does nothing here.
class GUIMainLoad : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIMainLoad, "ZK.UI.GUIMainLoad")
public:
    static constexpr float kDefaultMinTimeToLoad = 6.0f;
    static constexpr float kBarMaximum = 2.0f;

    static void Describe(engine::TypeBuilder<GUIMainLoad>& type);

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnCancel() override {}

    float minTimeToLoad() const { return m_minTimeToLoad; }
    bool isLoadCompleted() const { return m_IsLoadCompleted; }
    bool isShowHome() const { return m_isShowHome; }
    DoubleView* splash() const;

private:
    engine::Routine WaitLoginGPGS();
    engine::Routine LoadGameScene(std::string sceneName);
    engine::Routine ShowOnLoadAd();
    void ShowPromotion();
    void ClosePromotion();
    void ContinueLoad();
    void OnLoaded(const ::UI::Action& action);
    void OnLoadedCallback();
    void ShowHome();
    // The splash loses its close action and goes; bar and notice go; the interstitial is awaited.
    void AwaitInterstitial();
    void HideBarAndNotice() const;
    void FollowProgress(float progress);
    bool NoticeWanted() const;
    static void LogFirstSession(std::string_view event);
    ::UI::Action Callback(void (GUIMainLoad::*method)());

    engine::Ref<engine::ui::Slider> m_progressBar;
    std::shared_ptr<engine::AsyncOperation> m_loadScene;
    float m_minTimeToLoad = kDefaultMinTimeToLoad;
    engine::Ref<engine::GameObject> m_progressBarGo;
    engine::Ref<engine::GameObject> m_removeAdsGo;
    engine::Ref<engine::GameObject> m_analyticsObject;
    engine::Scene* m_nextScene = nullptr;
    bool m_isShowHome = false;
    bool m_isCallKxAds = false;
    bool m_loginFinished = false;
    engine::Ref<DoubleView> m_DoubleCrosspromotionInstance;
    glm::vec3 m_LastProgressBarPosition{0.0f};
    glm::vec3 m_LastRemoveAdsGoPosition{0.0f};
    bool m_IngoreAutoActive = false;
    bool m_IsLoadCompleted = false;
    float m_lastProgress = 0.0f;
};

}  // namespace ZK::UI
