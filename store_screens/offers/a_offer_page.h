#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"

namespace engine::ui {
class Text;
}
namespace KxLib::IAP {
class IAPProduct;
}

// What the pack offer pages of the offer container share: the price and crossed-out old price
// labels, listening for a price the store has not announced yet, the count-down label, closing
// the container and one purchase per page (the answer closes the page, so clicks during the wait
// or after the answer buy nothing more).
class AOfferPage : public UI::GUIBase {
    ENGINE_COMPONENT(AOfferPage)
public:
    static void Describe(engine::TypeBuilder<AOfferPage>& type);

    void Awake() override;
    void OnDestroy() override;
    // Closes the container when the offer of ClosingOfferId ends.
    void OnOfferEnds(const std::string& offer);
    // Click sound, then the container closes and the opener's callback runs after the close.
    void OnCancel() override;

    // Only for the page's product: a price of 0 hides the old price and shows "-" (where the
    // page has that case), any other price shows both.
    virtual void PriceUpdatedCallback(KxLib::IAP::IAPProduct* product);
    // The count-down label, when set, shows the span (IAPTimerText).
    void UpdateTimer(std::int64_t remainingTicks);
    virtual void BuyButtonOnClick() = 0;

    bool purchasing() const { return m_purchasing; }
    bool isAddListener() const { return m_isAddListener; }

protected:
    // The product whose price the page shows.
    virtual std::string PricedId() const = 0;
    // The crossed-out price for `price`; none hides that label.
    virtual std::optional<float> OldPrice(float price) const = 0;
    // The purchase's answer; the page stays locked, as the answer closes it.
    virtual void OnPurchased(bool success) = 0;
    // The offer whose end closes the page; none by default.
    virtual std::string ClosingOfferId() const { return {}; }
    // False for a page that writes a zero price like any other.
    virtual bool HidesZeroPrice() const { return true; }

    // The opener's "callbackOnClose".
    void ReadCallbackOnClose();
    // While the product's price is 0 the page waits for the store's announcement; otherwise the
    // price is written now.
    void ListenForPrice(KxLib::IAP::IAPProduct* product);
    void WritePrices(const KxLib::IAP::IAPProduct& product);
    // The offer's count-down, stopped when the page goes.
    void StartOfferTimer(std::string_view offerId);
    // False (nothing to do) once the page began a purchase; else the page is locked from now on.
    bool BeginPurchase();
    // The answer handler of a purchase begun with BeginPurchase; harmless once the page is gone.
    std::function<void(bool)> PurchaseAnswer();
    // After the connection test, a 0.4 s wait (scaled time), then the starter-pack purchase of
    // the id.
    void BuyPackAfterWait(const std::string& id);
    // Closes the container; `after` runs once it is closed.
    static void CloseContainer(UI::Action after);
    static void SetLabel(const engine::Ref<engine::ui::Text>& label, std::string_view text);

    engine::Ref<engine::ui::Text> m_lastPriceText;
    engine::Ref<engine::ui::Text> m_priceText;
    engine::Ref<engine::ui::Text> m_timeText;
    UI::Action m_callbackOnClose;
    bool m_isAddListener = false;

private:
    engine::Routine BuyAfterWait(std::string id);

    engine::Coroutine m_timer;
    bool m_purchasing = false;
};
