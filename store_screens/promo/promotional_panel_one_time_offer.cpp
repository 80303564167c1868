/*
 * Shows the time left as the difference between an end date, read once in Start, and the current
 * clock, both in ticks. A later change of the stored date does not reach a started panel.
 */
#include "store_screens/promo/promotional_panel_one_time_offer.h"

#include "engine/time/clock.h"
#include "engine/ui/mesh_text.h"
#include "store_screens/iap_timer_text.h"
#include "store_screens/offers/gui_one_time_offer_pack.h"

void PromotionalPanelOneTimeOffer::Describe(engine::TypeBuilder<PromotionalPanelOneTimeOffer>& type) {
    type.Field("m_timeText", &PromotionalPanelOneTimeOffer::m_timeText);
}

void PromotionalPanelOneTimeOffer::Start() { m_DateToFinishOffer = GUI_OneTimeOfferPack::GetDateToFinish(); }

void PromotionalPanelOneTimeOffer::Update() {
    if (engine::ui::MeshText* const label = m_timeText.Get()) {
        // Format receives the label's own string to fill.
        IAPTimerText::Format(m_DateToFinishOffer - engine::Clock::NowTicks(), label->text);
    }
}
