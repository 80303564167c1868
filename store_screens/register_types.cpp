#include "store_screens/register_types.h"

#include "engine/core/type_registry.h"
#include "store_screens/coins_pack_button.h"
#include "store_screens/consumables/button_store_consumables.h"
#include "store_screens/consumables/button_store_facebook.h"
#include "store_screens/consumables/button_store_ticket.h"
#include "store_screens/consumables/button_store_upgrade.h"
#include "store_screens/consumables/gui_consumable_store.h"
#include "store_screens/coins_pack_button_for_premium.h"
#include "store_screens/custom/button_store_custom_go.h"
#include "store_screens/custom/button_store_custom_sets.h"
#include "store_screens/custom/button_store_custom_sprite.h"
#include "store_screens/custom/gui_board_selection.h"
#include "store_screens/custom/gui_boots_custom.h"
#include "store_screens/custom/gui_character_selection.h"
#include "store_screens/custom/gui_hat_custom.h"
#include "store_screens/custom/gui_pant_custom.h"
#include "store_screens/custom/gui_set_custom.h"
#include "store_screens/custom/gui_shirt_custom.h"
#include "store_screens/custom/gui_store_custom.h"
#include "store_screens/enhance_premium_button.h"
#include "store_screens/gui_iap_store.h"
#include "store_screens/main_menu_subscription_button.h"
#include "store_screens/main_menu_ticket_button.h"
#include "store_screens/no_coins/gui_no_coins.h"
#include "store_screens/no_coins/gui_no_premium_coins.h"
#include "store_screens/no_coins/no_coins_gui.h"
#include "store_screens/offers/gui_free_pelmin_set.h"
#include "store_screens/offers/gui_free_premium_pack.h"
#include "store_screens/offers/gui_one_time_offer_pack.h"
#include "store_screens/offers/gui_push.h"
#include "store_screens/offers/gui_push_coins_pack.h"
#include "store_screens/offers/gui_push_starter_pack.h"
#include "store_screens/offers/gui_subscription_popup.h"
#include "store_screens/offers/gui_weekend_offer_pack.h"
#include "store_screens/offers/gui_weekend_offer_rewards.h"
#include "store_screens/one_time_offer_button.h"
#include "store_screens/panels/currency_available_panel.h"
#include "store_screens/panels/currency_for_set_available_panel.h"
#include "store_screens/premium_coins_pack_button.h"
#include "store_screens/promo/promotional_panel_free_set.h"
#include "store_screens/promo/promotional_panel_most_popular_offer.h"
#include "store_screens/promo/promotional_panel_one_time_offer.h"
#include "store_screens/promo/promotional_panel_starter_pack.h"
#include "store_screens/promo/promotional_panels_logic.h"
#include "store_screens/preview/character_camera_look_over_time.h"
#include "store_screens/preview/scale_item_center.h"
#include "store_screens/preview/ui_object_rotator.h"
#include "store_screens/show_iap_store_button.h"
#include "store_screens/starter_pack_button.h"
#include "store_screens/subscription_button.h"
#include "store_screens/transaction/gui_purchase_result.h"
#include "store_screens/transaction/gui_purchase_starter_pack.h"
#include "store_screens/transaction/gui_rewarded_ads.h"
#include "store_screens/transaction/gui_transaction_info.h"
#include "store_screens/watch_video_button.h"
#include "store_screens/weekend_offer_button.h"

void RegisterStoreScreensTypes() {
    engine::RegisterComponent<GUIIAPStore>();
    engine::RegisterComponent<CoinsPackButton>();
    engine::RegisterComponent<PremiumCoinsPackButton>();
    engine::RegisterComponent<CoinsPackButtonForPremium>();
    engine::RegisterComponent<WatchVideoButton>();
    engine::RegisterComponent<ZK::UI::GUIStoreCustom>();
    engine::RegisterComponent<ZK::UI::GUIBootsCustom>();
    engine::RegisterComponent<ZK::UI::GUIHatCustom>();
    engine::RegisterComponent<ZK::UI::GUIShirtCustom>();
    engine::RegisterComponent<ZK::UI::GUIPantCustom>();
    engine::RegisterComponent<ZK::UI::GUICharacterSelection>();
    engine::RegisterComponent<ZK::UI::GUIBoardSelection>();
    engine::RegisterComponent<ZK::UI::GUISetCustom>();
    engine::RegisterComponent<ZK::UI::ButtonStoreCustomSets>();
    engine::RegisterComponent<ZK::UI::ButtonStoreCustomSprite>();
    engine::RegisterComponent<ZK::UI::ButtonStoreCustomGO>();
    engine::RegisterComponent<ZK::UI::UIObjectRotator>();
    engine::RegisterComponent<ZK::GUI::ScaleItemCenter>();
    engine::RegisterComponent<ZK::GUI::CharacterCameraLookOverTime>();
    engine::RegisterComponent<GUI_Push>();
    engine::RegisterComponent<GUI_PushStarterPack>();
    engine::RegisterComponent<GUI_PushCoinsPack>();
    engine::RegisterComponent<GUI_OneTimeOfferPack>();
    engine::RegisterComponent<GUIFreePremiumPack>();
    engine::RegisterComponent<GUISubscriptionPopup>();
    engine::RegisterComponent<GUI_WeekendOfferPack>();
    engine::RegisterComponent<GUI_FreePelminSet>();
    engine::RegisterComponent<GUIWeekendOfferRewards>();
    engine::RegisterComponent<OneTimeOfferButton>();
    engine::RegisterComponent<MainMenuSubscriptionButton>();
    engine::RegisterComponent<StarterPackButton>();
    engine::RegisterComponent<SubscriptionButton>();
    engine::RegisterComponent<WeekendOfferButton>();
    engine::RegisterComponent<EnhancePremiumButton>();
    engine::RegisterComponent<MainMenuTicketButton>();
    engine::RegisterComponent<ShowIAPStoreButton>();
    engine::RegisterComponent<PromotionalPanelsLogic>();
    engine::RegisterComponent<PromotionalPanelFreeSet>();
    engine::RegisterComponent<PromotionalPanelMostPopularOffer>();
    engine::RegisterComponent<PromotionalPanelOneTimeOffer>();
    engine::RegisterComponent<PromotionalPanelStarterPack>();
    engine::RegisterComponent<ZK::UI::GUIConsumableStore>();
    engine::RegisterComponent<ButtonStoreConsumables>();
    engine::RegisterComponent<ButtonStoreTicket>();
    engine::RegisterComponent<ButtonStoreUpgrade>();
    engine::RegisterComponent<ButtonStoreFacebook>();
    engine::RegisterComponent<CurrencyAvailablePanel>();
    engine::RegisterComponent<CurrencyForSetAvailablePanel>();
    engine::RegisterComponent<NoCoinsGUI>();
    engine::RegisterComponent<GUINoCoins>();
    engine::RegisterComponent<GUINoPremiumCoins>();
    engine::RegisterComponent<GUITransactionInfo>();
    engine::RegisterComponent<GUIPurchaseFailed>();
    engine::RegisterComponent<GUIPurchaseSuccess>();
    engine::RegisterComponent<GUIRewardedAds>();
    engine::RegisterComponent<GUIPurchaseStarterPack>();
}
