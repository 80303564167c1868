/*
 * Reports shop, gift, screen, advert, notification and connection events. Start fetches the
 * sender, attaches the handlers through Subscribe and reports the loading screen; after that the
 * messenger drives the handlers, and OnDestroy detaches them with the same list. Reports leave by
 * two paths: typed calls on the sender kept in m_sender, and named events through SendEvent, which
 * looks the sender up for each event. Some handlers use both paths, so one game event can give two
 * reports. The handlers for runs and races share this class and its m_sender.
 */
#include "run/analytics/analytics_listener.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_board_product.h"
#include "economy/products/tovo_character_customization_part_product.h"
#include "economy/products/tovo_character_product.h"
#include "economy/products/tovo_consumable_product.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "economy/products/tovo_premium_product.h"
#include "economy/products/tovo_upgrade_product.h"
#include "economy/store/currency.h"
#include "economy/store/iap_product.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/gui_manager.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/remote_config/remote_config_reads.h"
#include "run/achievements/achievement.h"
#include "run/analytics/analytics_listener_texts.h"
#include "run/analytics/analytics_screen_name.h"
#include "services/analytics/analytics_event_sender.h"

namespace {

namespace Texts = AnalyticsListenerTexts;
using Names = platform::RecordingAnalyticsService;
using Inventory = TovoEvent::InventoryEvents;
using platform::AnalyticsParameter;
using ZK::Store::TovoProduct;
using ZK::Store::TovoPriceDefinition;

// Slot numbers for SaveCustomDimension. The run reports use slot 1 for the unlocked level, so a
// new dimension needs a number different from these three, or its value would land in a slot
// already in use.
constexpr int kExperimentDimension = 3;
constexpr int kDailyGiftDimension = 4;

// The float's shortest text that reads back the same: a whole quantity has no fraction.
std::string QuantityText(const float quantity) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is cut at the returned end pointer. 3.0f
    // gives 3 and 2.5f gives 2.5; 32 characters are enough for the shortest text of a float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, quantity);
    return std::string(buffer, result.ptr);
}

// Cuts toward zero: 2.9 gives 2 and -2.9 gives -2. The value must fit an int, since the cast is
// undefined beyond that range.
int Truncated(const float value) { return static_cast<int>(std::trunc(value)); }

// Service events go to the sender of the moment.
void SendEvent(const std::string_view name, const std::initializer_list<AnalyticsParameter> parameters) {
    if (AnalyticsEventSender* sender = AnalyticsEventSender::Instance()) {
        // The span only points at the caller's temporary list, which lives until the calling
        // statement ends. That covers this call, but the span must not be kept for later use.
        sender->LogEvent(name, std::span<const AnalyticsParameter>(parameters.begin(), parameters.size()));
    }
}

void SelectContent(const std::string_view contentType, std::string itemId) {
    SendEvent(Names::kEventSelectContent, {{std::string(Names::kParameterContentType), std::string(contentType)},
                                           {std::string(Names::kParameterItemId), std::move(itemId)}});
}

// Only the two main currencies are reported.
std::optional<std::string_view> CurrencyName(const CurrencyType type) {
    if (type == CurrencyType::virtualCoin) return Texts::kVirtualCoin;
    if (type == CurrencyType::premiumCoin) return Texts::kPremiumCoin;
    return std::nullopt;
}

// Sends the spend event whole or not at all: an empty name, a null price or a currency without a
// reported name drops it. PriceAt returns null for an index out of range, so its result can be
// passed in unchecked.
void SpendVirtualCurrency(const std::string& itemName, const TovoPriceDefinition* price) {
    if (itemName.empty() || !price) return;
    const std::optional<std::string_view> currency = CurrencyName(price->currencyType());
    if (!currency) return;
    SendEvent(Names::kEventSpendVirtualCurrency,
              {{std::string(Names::kParameterItemName), itemName},
               {std::string(Names::kParameterVirtualCurrencyName), std::string(*currency)},
               {std::string(Names::kParameterValue), static_cast<double>(price->price())}});
}

const TovoPriceDefinition* PriceAt(const TovoProduct& product, const int index) {
    const auto& definitions = product.priceDefinitions();
    // The sign is tested before the cast, because -1 as size_t would become a huge index. An
    // upgrade at level 0 asks for index -1 and gets null.
    if (index < 0 || static_cast<std::size_t>(index) >= definitions.size()) return nullptr;
    return &definitions[static_cast<std::size_t>(index)];
}

// Characters, boards, customisation parts and consumables: bought with coins in the game.
bool IsItem(const KxLib::Store::Product& product) {
    return dynamic_cast<const ZK::Store::TovoCharacterProduct*>(&product) ||
           dynamic_cast<const ZK::Store::TovoBoardProduct*>(&product) ||
           dynamic_cast<const ZK::Store::TovoCharacterCustomizationPartProduct*>(&product) ||
           dynamic_cast<const ZK::Store::TovoConsumableProduct*>(&product);
}

// The reward a rewarded video stands for, by the kind of screen that showed it (the screen's
// class or a base of it, tested in this order); none for any other screen.
std::optional<std::string_view> RewardOfScreen(const UI::GUIBase& screen) {
    struct Row {
        std::string_view screenType;
        std::string_view reward;
    };
    static constexpr Row kRows[] = {
        {"GUIIAPStore", "Store_Coins"},
        {"GUINoCoins", "More_Coins"},
        {"AGUIRevive", "Continue"},
        {"GUIGameOverEndless", "Duplicate_Coins"},
    };
    const engine::TypeRegistry& types = engine::TypeRegistry::Instance();
    const engine::TypeInfo* const own = types.Find(screen.TypeName());
    // A screen whose class is not in the type registry cannot be compared with the table and gives
    // no reward.
    if (!own) return std::nullopt;
    for (const Row& row : kRows) {
        // Table names are resolved at run time, so each must match the registered class name
        // exactly; one that is not registered is skipped without notice. A screen derived from
        // AGUIRevive gives Continue.
        const engine::TypeInfo* const kind = types.Find(row.screenType);
        if (kind && own->IsA(*kind)) return row.reward;
    }
    return std::nullopt;
}

}  // namespace

void AnalyticsListener::Start() {
    // The handlers that call m_sender depend on this one lookup. If it finds nothing they stay
    // silent, while SendEvent can still reach a sender that appears later.
    m_sender = AnalyticsEventSender::Instance();
    Subscribe(true);
    if (AnalyticsEventSender* sender = m_sender.Get()) {
        sender->SendScreenChange(Texts::kLoadingScreen);
        // The experiment id is read from the remote configuration once, at this point; a value
        // that changes later is not saved again.
        sender->SaveCustomDimension(kExperimentDimension,
                                    platform::RemoteConfigReads::GetValueString(Texts::kExperimentId));
    }
}

// The callbacks hold this object's address, so they have to be detached before the component goes
// away, or a later event would call into a dead object.
void AnalyticsListener::OnDestroy() { Subscribe(false); }

// The back key arrives as Escape and is polled here, as it has no messenger event in the list of
// Subscribe.
void AnalyticsListener::Update() {
    if (!engine::Input::Current().GetKeyDown(engine::KeyCode::Escape)) return;
    if (AnalyticsEventSender* sender = m_sender.Get()) sender->BackButtonPress();
}

// One list serves both attaching and detaching, so a handler added here is also removed in
// OnDestroy. The callbacks are built anew on both passes from the same method and object. The type
// arguments of Callback are the event's own argument types, and the handlers take them by const
// reference: an event with Product* calls a handler with Product* const&.
void AnalyticsListener::Subscribe(const bool subscribe) {
    const auto apply = [subscribe](const ID id, const auto& handler) {
        Messenger::SetListening(subscribe, id, handler);
    };
    using Self = AnalyticsListener;
    using KxLib::Store::Product;
    using GameState = TovoEvent::GameStateEvents;
    using Mission = TovoEvent::MissionModeEvents;
    apply(GameState::GameStart, Callback<>::Bind<&Self::OnGameStart>(this));
    apply(GameState::GameOver, Callback<>::Bind<&Self::OnGameOver>(this));
    apply(GameState::GameAborted, Callback<>::Bind<&Self::OnGameAborted>(this));
    apply(GameState::Revive, Callback<ReviveType>::Bind<&Self::OnRevive>(this));
    apply(Mission::MissionCompleted, Callback<Level*>::Bind<&Self::OnMissionCompleted>(this));
    apply(Mission::MissionUnlocked, Callback<Level*>::Bind<&Self::OnMissionUnlocked>(this));
    apply(TovoEvent::GUIManagerEvents::FocusUI, Callback<UI::GUIBase*>::Bind<&Self::OnFocusUI>(this));
    apply(Inventory::IapTryBuyProduct, Callback<Product*>::Bind<&Self::OnIapTryBuyProduct>(this));
    apply(Inventory::ProductPurchased, Callback<Product*>::Bind<&Self::OnProductPurchased>(this));
    apply(Inventory::ProductGifted, Callback<Product*, float>::Bind<&Self::OnProductGifted>(this));
    apply(Inventory::CurrencyGifted, Callback<KxLib::Store::Currency*, float>::Bind<&Self::OnCurrencyGifted>(this));
    apply(Inventory::ConsumableUsed,
          Callback<ZK::Store::TovoConsumableProduct*>::Bind<&Self::OnConsumableUsed>(this));
    apply(Inventory::MultiplayerConsumableUsed,
          Callback<MultiplayerConsumableType>::Bind<&Self::OnMultiplayerConsumableUsed>(this));
    apply(TovoEvent::NotificationEvents::AccessByNotification,
          Callback<std::string>::Bind<&Self::OnAccessByNotification>(this));
    apply(TovoEvent::DailyGifts::DailyGiftClaimed, Callback<int>::Bind<&Self::OnDailyGiftClaimed>(this));
    apply(MultiplayerEvents::GameRulesEvents::PlayerDisconnected,
          Callback<std::string>::Bind<&Self::OnPlayerDisconnected>(this));
    apply(TovoEvent::SocialEvents::achievementUnlock,
          Callback<Tovo::Achievement::Achievement*>::Bind<&Self::OnAchievementUnlock>(this));
    apply(TovoEvent::AdsEvents::RewardedAd, Callback<std::string, UI::GUIBase*>::Bind<&Self::OnRewardedAd>(this));
}

// The status is not looked at: a failed video is reported too.
void AnalyticsListener::OnRewardedAd(const std::string& /*status*/, UI::GUIBase* const& screen) {
    if (!screen) return;
    // A screen that matches no row sends nothing, so a new kind of rewarded video needs its own
    // row in RewardOfScreen.
    if (const std::optional<std::string_view> reward = RewardOfScreen(*screen)) {
        SendEvent(Texts::kRewardedView, {{std::string(Texts::kReward), std::string(*reward)}});
    }
}

void AnalyticsListener::OnFocusUI(UI::GUIBase* const& screen) {
    AnalyticsEventSender* const sender = m_sender.Get();
    if (!screen || !sender) return;
    const UI::GUIManager* const manager = UI::GUIManager::instance();
    // The name lookup takes the presence of the pickup box as a second input besides the object's
    // name. Without a manager the box counts as absent.
    const bool buyPickupsExists = manager && manager->Contains(UI::ConstGUI::buyPickupBox);
    const std::optional<std::string_view> name = AnalyticsScreenName::Of(screen->gameObject().name(), buyPickupsExists);
    // No name means that the screen is not reported; the sender then keeps the last one it was
    // given.
    if (name) sender->SendScreenChange(*name);
}

void AnalyticsListener::OnIapTryBuyProduct(KxLib::Store::Product* const& product) {
    // The cast gives null both for a null product and for one that is not sold for real money, so
    // one test covers both cases.
    const auto* real = dynamic_cast<const KxLib::IAP::IAPProduct*>(product);
    AnalyticsEventSender* const sender = m_sender.Get();
    if (real && sender) sender->InAppItemTryBuy(real->id(), 1, real->price());
}

// The kinds are tested in a fixed order and each match ends the handler, so a purchase is reported
// by one branch only. Real-money products go to the sender alone, upgrades and items give an item
// purchase plus a spend event, and premium products give the spend event alone. Other kinds are
// passed over.
void AnalyticsListener::OnProductPurchased(KxLib::Store::Product* const& product) {
    if (!product) return;
    AnalyticsEventSender* const sender = m_sender.Get();
    if (const auto* real = dynamic_cast<const KxLib::IAP::IAPProduct*>(product)) {
        if (sender) sender->InAppItemBuy(real->id(), 1, real->price());
        return;
    }
    if (const auto* upgrade = dynamic_cast<const ZK::Store::TovoUpgradeProduct*>(product)) {
        if (sender) sender->ItemBuy(upgrade->id(), 1, upgrade->GetPrice(CurrencyType::virtualCoin));
        // The level just reached, and its price.
        const int level = upgrade->currentLevel();
        // Levels count from 1 and price definitions from 0: at level 3 the item name is the id
        // followed by 3, and the price is the definition at index 2.
        SpendVirtualCurrency(upgrade->id() + std::to_string(level), PriceAt(*upgrade, level - 1));
        return;
    }
    if (IsItem(*product)) {
        // IsItem has just matched one of four product classes, which makes this unchecked cast
        // valid. A class added to IsItem must therefore also derive from TovoProduct.
        const auto& item = static_cast<const TovoProduct&>(*product);
        if (sender) sender->ItemBuy(item.id(), 1, item.GetPrice(CurrencyType::virtualCoin));
        SpendVirtualCurrency(item.id(), PriceAt(item, 0));
        return;
    }
    if (const auto* premium = dynamic_cast<const ZK::Store::TovoPremiumProduct*>(product)) {
        SpendVirtualCurrency(premium->id(), PriceAt(*premium, 0));
    }
}

// Splits gifts into those counted by quantity, the two consumable kinds, and those given as such:
// characters, boards, parts and upgrades. A product in neither group, such as a premium one, is
// not reported.
void AnalyticsListener::OnProductGifted(KxLib::Store::Product* const& product, const float& quantity) {
    if (!product) return;
    const bool withQuantity = dynamic_cast<const ZK::Store::TovoConsumableProduct*>(product) ||
                              dynamic_cast<const ZK::Store::TovoMultiplayerConsumableProduct*>(product);
    // IsItem is true for ordinary consumables as well, so withQuantity has to be excluded here to
    // keep the two groups apart.
    const bool plain = !withQuantity && (IsItem(*product) || dynamic_cast<const ZK::Store::TovoUpgradeProduct*>(product));
    if (!withQuantity && !plain) return;
    // The sender gets a whole count while the item id below keeps the fraction: a quantity of 2.5
    // is won as 2 and named with 2.5.
    if (AnalyticsEventSender* sender = m_sender.Get()) sender->ItemWin(product->id(), Truncated(quantity));
    SelectContent(Texts::kGifts,
                  withQuantity ? product->id() + std::string(Texts::kGiftSeparator) + QuantityText(quantity)
                               : product->id());
}

// Unlike spending, gifts are not filtered by CurrencyName, so currencies other than the two main
// ones are reported too. The quantity is part of the item id, not a separate parameter.
void AnalyticsListener::OnCurrencyGifted(KxLib::Store::Currency* const& currency, const float& quantity) {
    if (!currency) return;
    SelectContent(Texts::kGifts, currency->id() + std::string(Texts::kGiftSeparator) + QuantityText(quantity));
}

void AnalyticsListener::OnConsumableUsed(ZK::Store::TovoConsumableProduct* const& consumable) {
    AnalyticsEventSender* const sender = m_sender.Get();
    if (consumable && sender) sender->ItemSpend(consumable->id(), 1);
}

void AnalyticsListener::OnMultiplayerConsumableUsed(const MultiplayerConsumableType& type) {
    // The event carries only the kind, so the inventory is asked for the product whose id is
    // reported. With no inventory or no matching product the use goes unreported.
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const auto* const product = inventory ? inventory->GetMultiplayerConsumableProduct(type) : nullptr;
    AnalyticsEventSender* const sender = m_sender.Get();
    if (product && sender) sender->ItemSpend(product->id(), 1);
}

void AnalyticsListener::OnAccessByNotification(const std::string& notificationId) {
    // Only the latest id is remembered. The same id twice in a row counts once, but the ids A, B,
    // A give three events.
    if (notificationId.empty() || notificationId == LastNotificationID) return;
    SendEvent(Texts::kNotificationOpened, {});
    // Stored whether or not a sender took the event, so an id that met no sender is not tried
    // again when it repeats.
    LastNotificationID = notificationId;
}

void AnalyticsListener::OnDailyGiftClaimed(const int& day) {
    // The day is saved as decimal text in a dimension; claiming a gift sends no event of its own
    // from here.
    if (AnalyticsEventSender* sender = m_sender.Get()) sender->SaveCustomDimension(kDailyGiftDimension, std::to_string(day));
}

void AnalyticsListener::OnPlayerDisconnected(const std::string& error) {
    // The error text is reported twice: as the parameter of a named event and, below, as the label
    // of a category event with value 1. Each path has its own sender test, so one can go out
    // without the other.
    SendEvent(Texts::kDisconnected, {{std::string(Texts::kError), error}});
    if (AnalyticsEventSender* sender = m_sender.Get()) {
        sender->SaveEvent(Texts::kMultiplayerCategory, Texts::kDisconnectedAction, error, 1);
    }
}

void AnalyticsListener::OnAchievementUnlock(Tovo::Achievement::Achievement* const& achievement) {
    if (!achievement) return;
    SendEvent(Names::kEventUnlockAchievement,
              {{std::string(Names::kParameterAchievementId), achievement->achievementID()}});
}
