#pragma once

#include "engine/core/routine.h"
#include "engine/ui/raw_image.h"
#include "services/crosspromotion/acp_view.h"
#include "services/crosspromotion/cross_promotion_manager.h"

// A strip with one promoted game that changes every "cross_promotion_refresh_rate_banner"
// seconds of game time (-1: only after taps). A tap opens the store page one second of real
// time later. With "cross_promotion_auto_reset" on, the entries rotate again once all were shown;
// off, the banner closes itself then.
class BannerCPView : public ACPView {
    ENGINE_COMPONENT(BannerCPView)
public:
    static void Describe(engine::TypeBuilder<BannerCPView>& type);

    void Start() override;
    void OnDestroy() override;
    void DestroySelf() override;

    // Moves the banner to another picture and tap area, keeping what was shown.
    void SetCustom(engine::ui::RawImage* image, engine::ui::Button* button);
    void OnAdClicked();

    bool isActive() const { return m_IsActive; }
    int refreshRate() const { return m_RefreshRate; }
    bool autoReset() const { return m_AutoReset; }
    const CrossPromotionManager::AdPtr& crossPromotionAd() const { return m_CrossPromotionAd; }
    engine::ui::RawImage* image() const { return m_Image.Get(); }
    engine::ui::Button* button() const { return m_button.Get(); }

private:
    engine::Routine Begin();
    engine::Routine FirstEntry();
    engine::Routine RefreshLoop();
    engine::Routine DelayedClick();
    void StartRefreshLoop();
    void ReplaceAd();
    void ShowAd(const CrossPromotionManager::AdPtr& ad);
    void ListenToButton();
    void StopListening();

    engine::Ref<engine::ui::RawImage> m_Image;
    engine::Ref<engine::ui::Button> m_button;
    int m_RefreshRate = -1;
    bool m_AutoReset = true;
    bool m_IsActive = false;
    CrossPromotionManager::AdPtr m_CrossPromotionAd;
    engine::Coroutine m_refreshLoop;
    int m_clickListener = 0;  // the listener id on m_button, 0 when none
};
