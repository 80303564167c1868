#pragma once

#include <vector>

#include "engine/core/color_codec.h"
#include "engine/core/record_codec.h"
#include "engine/math/color.h"
#include "store_screens/a_pack_button.h"

// A premium-coin pack sold for real money: tests the connection before buying, highlights the
// most popular pack and shows the doubled quantity for VIP subscribers, switching to it when a
// subscription is bought while it is open.
class PremiumCoinsPackButton : public APackButton {
    ENGINE_COMPONENT(PremiumCoinsPackButton)
public:
    // The doubled look of the quantity label.
    struct IapMultiplierSetting {
        engine::Color lastIapx2TextColor = engine::Color::white();
        std::vector<engine::Ref<engine::GameObject>> iapx2Go;
        float quantityTextPositionX = 0.0F;

        // The label's colour and local x when the button started.
        engine::Color lastColor() const { return m_lastColor; }
        void SetLastColor(const engine::Color& color) { m_lastColor = color; }
        float quantityTextLastPositionX() const { return m_quantityTextLastPositionX; }
        void SetQuantityTextLastPositionX(const float x) { m_quantityTextLastPositionX = x; }

        static void DescribeRecord(engine::RecordBuilder<IapMultiplierSetting>& record) {
            record.Field("lastIapx2TextColor", &IapMultiplierSetting::lastIapx2TextColor)
                .Field("iapx2Go", &IapMultiplierSetting::iapx2Go)
                .Field("quantityTextPositionX", &IapMultiplierSetting::quantityTextPositionX);
        }

    private:
        engine::Color m_lastColor = engine::Color::white();
        float m_quantityTextLastPositionX = 0.0F;
    };

    static void Describe(engine::TypeBuilder<PremiumCoinsPackButton>& type);

    void Start() override;
    void Update() override;

    void EnableIapx2();
    void DisableIapx2();

protected:
    void ShowQuantity(const ZK::Store::TovoPackCoinsProduct& pack) override;
    bool CanBuy() override;
    void Buy(const std::string& id, const PurchaseCallback& callback) override;
    void OnOtherPurchase(KxLib::Store::Product& product) override;

    engine::Ref<engine::ui::MeshText> m_quantityText;
    engine::Ref<engine::ui::MeshText> m_quantityMultiplierText;
    engine::Ref<engine::GameObject> m_MostPopularPanel;
    engine::Ref<engine::GameObject> m_MostPopularGlow;
    IapMultiplierSetting m_IapMultiplierSetting;
    engine::Ref<engine::GameObject> glow;

private:
    // Every frame until the inventory has a current subscription, then the doubled look.
    engine::Routine WaitForSubscription();
    void SetQuantityLook(const engine::Color& color, bool doubled, float x);
};
