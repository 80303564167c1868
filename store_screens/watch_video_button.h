#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

// Watch a rewarded video for free coins. Grey while no video can be shown, and tested again
// every second until one can; a watched video pays the configured coins, a refused one shows the
// cancel popup.
class WatchVideoButton : public engine::Component {
    ENGINE_COMPONENT(WatchVideoButton)
public:
    static void Describe(engine::TypeBuilder<WatchVideoButton>& type);

    void Start() override;
    void Update() override;

    // The remote switch, a ready video and no store around the button that hides it; each
    // partial answer is logged.
    bool IsRewardedStoreAvailable() const;
    void RewardButtonOnClick();
    void CallBackReward(bool result);

    bool rewardedAdAvailable() const { return m_RewardedAdAvailable; }

private:
    engine::Routine CheckRewardAdButton();
    void StartAvailabilityCheck();
    void SetMaterial(const std::string& material) const;

    engine::Ref<engine::GameObject> coins;
    engine::Ref<engine::GameObject> m_RewardAdButton;
    std::string m_GrayMaterial;
    engine::Ref<engine::GameObject> glow;
    bool m_RewardedAdAvailable = false;
    engine::Coroutine m_check;
};
