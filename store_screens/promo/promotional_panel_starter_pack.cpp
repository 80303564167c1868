/*
 * Polls in a coroutine until the offer manager reports the offer as initialized, then starts a
 * count-down that writes to the label. The handle stays in m_countdown so that OnDestroy can stop
 * it.
 */
#include "store_screens/promo/promotional_panel_starter_pack.h"

#include "economy/offers/offer_manager.h"
#include "engine/ui/mesh_text.h"
#include "store_screens/iap_timer_text.h"
#include "store_screens/offers/offer_texts.h"
#include "store_screens/store_button_actions.h"

void PromotionalPanelStarterPack::Describe(engine::TypeBuilder<PromotionalPanelStarterPack>& type) {
    type.Field("m_starterPackId", &PromotionalPanelStarterPack::m_starterPackId)
        .Field("m_timeText", &PromotionalPanelStarterPack::m_timeText);
}

void PromotionalPanelStarterPack::Start() { StartCoroutine(WaitForOfferStart()); }

void PromotionalPanelStarterPack::OnDestroy() { StoreButtonActions::StopOfferCountdown(m_countdown); }

engine::Routine PromotionalPanelStarterPack::WaitForOfferStart() {
    while (true) {
        // Fetched anew on each poll, so a manager that appears late only delays the start.
        const OfferManager* const offers = OfferManager::Instance();
        if (offers && offers->IsInitialized(m_starterPackId)) break;
        co_await engine::WaitForSeconds(OfferTexts::kOfferPollSeconds);
    }
    // The callback captures this copy and not the panel, and checks it at each call, so a label
    // that is gone is skipped.
    const engine::Ref<engine::ui::MeshText> label = m_timeText;
    m_countdown = StoreButtonActions::StartOfferCountdown(m_starterPackId, [label](const std::int64_t span) {
        if (engine::ui::MeshText* const text = label.Get()) IAPTimerText::Format(span, text->text);
    });
}
