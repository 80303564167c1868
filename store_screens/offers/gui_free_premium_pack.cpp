/*
 * The static check both answers whether the page is due and hands out the gift, so the coins are
 * granted before the page shows them. The page itself only displays the amount and reports its
 * first showing. Two saved flags keep these apart, one for the grant and one for the report.
 */
#include "store_screens/offers/gui_free_premium_pack.h"

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/remote_factor.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/gui_manager.h"
#include "platform/remote_config/remote_config_reads.h"
#include "store_screens/offers/offer_gates.h"
#include "store_screens/offers/offer_texts.h"
#include "store_screens/store_button_actions.h"

namespace {
namespace T = OfferTexts;
using ZK::Store::TovoInventory;
}  // namespace

void GUIFreePremiumPack::Describe(engine::TypeBuilder<GUIFreePremiumPack>& type) {
    type.Base<UI::GUIBase>().Field("m_GemsText", &GUIFreePremiumPack::m_GemsText).Method("OnCancel", &GUIFreePremiumPack::OnCancel);
}

bool GUIFreePremiumPack::CheckIsActiveFreePremiumPack() {
    TovoInventory* const inventory = TovoInventory::Instance();
    if (!inventory) return false;
    const KxLib::IAP::IAPProduct* const booster = inventory->FindProductIAP(T::kPremiumBooster);
    // Tested before the switch and the granted flag, so the page stays due while the booster runs
    // even though the gift was already given.
    if (booster && booster->isAvailable()) return true;
    if (!platform::RemoteConfigReads::GetValueBool(T::kRemoteFreePremiumActivated) ||
        FilePlayerPrefs::GetBool(T::kGiftGrantedKey, false)) {
        return false;
    }
    if (!PassesProgressGate()) return false;
    // From here on the call changes the save, so asking is not free of effects. The flag is set
    // along with the gift and both stores are saved, which keeps a later call from granting again.
    inventory->GiveCurrency(CurrencyType::premiumCoin, static_cast<float>(GiftAmount()));
    inventory->GiveEnhancePremiumIAP(T::kPremiumBooster);
    FilePlayerPrefs::SetBool(T::kGiftGrantedKey, true);
    inventory->Save();
    FilePlayerPrefs::Save();
    return true;
}

int GUIFreePremiumPack::GiftAmount() {
    // With halves going to even, a factor of 1.5 turns 25 into 37.5 and then 38, while 0.5 gives
    // 12.5 and then 12.
    return static_cast<int>(ZK::Store::ScaleByRemote(static_cast<float>(premiumCoinToGive), T::kRemoteIapMultiplier));
}

bool GUIFreePremiumPack::PassesProgressGate() {
    // One condition is enough. With levelToActive at 3 the star is looked for on level 2, the one
    // before it.
    return OfferGates::LevelHasStar(levelToActive - 1) || Configuration::playEndlessCount() >= endlessNumberToActive ||
           Configuration::playMultiplayerCount() >= multiplayerNumberToActive;
}

void GUIFreePremiumPack::Start() {
    GUIBase::Start();
    if (!FilePlayerPrefs::GetBool(T::kGiftReportedKey, false)) {
        StoreButtonActions::LogEvent(T::kGiftShownEvent);
        FilePlayerPrefs::SetBool(T::kGiftReportedKey, true);
    }
    if (StringTMSettings* const gems = m_GemsText.Get()) gems->SetAttribute({GiftAmount()});
}

void GUIFreePremiumPack::Focus() {
    GUIBase::Focus();
    StoreButtonActions::PlayAnimation(gameObject(), T::kFreePremiumIdle);
}

void GUIFreePremiumPack::OnCancel() {
    GUIBase::OnCancel();
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->BackUI();
}
