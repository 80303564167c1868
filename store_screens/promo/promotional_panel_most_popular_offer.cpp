/*
 * Connects the pack named by remote config to its label and its button. Start reads the product id
 * once and derives the label's text id from it; a click then searches the listed buttons for that
 * same id. A config value that changes after Start is not picked up.
 */
#include "store_screens/promo/promotional_panel_most_popular_offer.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "gui/language/components/string_tm_settings.h"
#include "services/remote_config/kx_remote_config.h"
#include "store_screens/premium_coins_pack_button.h"
#include "store_screens/store_screens_texts.h"

namespace {

namespace T = StoreScreensTexts;
constexpr std::string_view kNoPackButton = "PromotionalPanelMostPopularOffer: no pack button for ";

std::string LabelId(const std::string& productId) {
    std::string id(T::kPackLabelPrefix);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(productId.begin(), productId.end(), std::back_inserter(id),
                   [](const unsigned char c) { return static_cast<char>(std::tolower(c)); });
    id += T::kPackLabelSuffix;
    return id;
}

}  // namespace

void PromotionalPanelMostPopularOffer::Describe(engine::TypeBuilder<PromotionalPanelMostPopularOffer>& type) {
    type.Field("mostPopularProducts", &PromotionalPanelMostPopularOffer::mostPopularProducts)
        .Field("productName", &PromotionalPanelMostPopularOffer::productName)
        .Method("OnGetButtonClick", &PromotionalPanelMostPopularOffer::OnGetButtonClick);
}

void PromotionalPanelMostPopularOffer::Start() {
    // Stored even without a label, since OnGetButtonClick searches by it.
    productId = KxRemoteConfig::GetStringProperty(T::kRemotePremiumMostPopular);
    if (StringTMSettings* const label = productName.Get()) label->SetIdString(LabelId(productId));
}

void PromotionalPanelMostPopularOffer::OnGetButtonClick() {
    for (const engine::Ref<PremiumCoinsPackButton>& ref : mostPopularProducts) {
        PremiumCoinsPackButton* const button = ref.Get();
        // Compares the id in its original case; only the text id is lower-cased.
        if (!button || button->storeId() != productId) continue;
        button->ButtonOnClick();
        return;
    }
    engine::Log::Warning(std::string(kNoPackButton) + productId);
}
