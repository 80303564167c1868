#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/record_codec.h"
#include "services/crosspromotion/acp_view.h"
#include "services/crosspromotion/cross_promotion_manager.h"

// A full-screen panel for one promoted game, opened in place of an ad-network interstitial that
// was not shown. Its layout follows the remote size "cross_promo_interstial_mode" and the screen
// orientation; inside the layout, the child named after the picture's own orientation is shown.
// Install opens the store page and closes, close closes, info opens the manager's info panel.
class InterstitialCPView : public ACPView {
    ENGINE_COMPONENT(InterstitialCPView)
public:
    enum class Orientation { Vertical = 0, Horizontal = 1 };

    // One layout: the root shown for a size and screen orientation.
    struct ModeSetting {
        Orientation orientation = Orientation::Vertical;
        engine::Ref<engine::GameObject> uiGo;
        KxLib::CrossPromotion::InterstitialMode sizeType = KxLib::CrossPromotion::InterstitialMode::Small;

        static void DescribeRecord(engine::RecordBuilder<ModeSetting>& record);
    };

    static void Describe(engine::TypeBuilder<InterstitialCPView>& type);

    void Start() override;

    void OnAdClicked();
    void OnCloseClicked();
    void OnInfoClicked();

    static KxLib::CrossPromotion::InterstitialMode GetSizeType();
    static Orientation GetScreenOrientation();
    // Horizontal when the picture is at least as wide as high; Vertical without a picture.
    static Orientation GetImageOrientation(const engine::Sprite* sprite);

    const CrossPromotionManager::AdPtr& crossPromotionAd() const { return m_CrossPromotionAd; }
    KxLib::CrossPromotion::InterstitialMode sizeType() const { return m_SizeTypeDefault; }
    engine::ui::RawImage* icon() const { return m_Icon.Get(); }
    engine::ui::Button* installButton() const { return m_InstallButton.Get(); }
    engine::ui::Button* closeButton() const { return m_CloseButton.Get(); }
    engine::ui::Button* infoButton() const { return m_InfoButton.Get(); }

private:
    void OnCreateAd(const CrossPromotionManager::AdPtr& ad);
    void Setting(engine::GameObject& layout, const CrossPromotionManager::AdPtr& ad);

    bool m_AutoReset = true;
    KxLib::CrossPromotion::InterstitialMode m_SizeTypeDefault = KxLib::CrossPromotion::InterstitialMode::Small;
    std::vector<ModeSetting> m_InterstitialSetting;
    CrossPromotionManager::AdPtr m_CrossPromotionAd;
    engine::Ref<engine::ui::RawImage> m_Icon;
    engine::Ref<engine::ui::Button> m_InstallButton;
    engine::Ref<engine::ui::Button> m_CloseButton;
    engine::Ref<engine::ui::Button> m_InfoButton;
};
