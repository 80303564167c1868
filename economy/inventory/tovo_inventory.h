#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/keys/board_type.h"
#include "foundation/keys/character_customization_set.h"
#include "foundation/keys/character_type.h"
#include "foundation/keys/consumable_type.h"
#include "foundation/keys/currency_type.h"
#include "foundation/keys/multiplayer_consumable_type.h"
#include "foundation/keys/power_up_upgrade_type.h"
#include "economy/products/currency_definition.h"
#include "economy/products/product_definition.h"
#include "economy/products/tovo_board_product.h"
#include "economy/products/tovo_character_customization_part_product.h"
#include "economy/products/tovo_character_product.h"
#include "economy/products/tovo_consumable_product.h"
#include "economy/products/tovo_currency.h"
#include "economy/products/tovo_iap_product.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "economy/products/tovo_pack_coins_product.h"
#include "economy/products/tovo_premium_coins_pack_product.h"
#include "economy/products/tovo_premium_product.h"
#include "economy/products/tovo_starter_pack_product.h"
#include "economy/products/tovo_subscription_product.h"
#include "economy/products/tovo_upgrade_product.h"
#include "economy/store/inventory.h"
#include "economy/store/record_map.h"
#include "economy/store/storage_player_prefs.h"
#include "economy/store/transaction_virtual.h"
#include "engine/core/type_registry.h"
#include "platform/store/store_price_service.h"

namespace ZK::Store {

// The game's one inventory: every currency and product, defined as data with the component, the
// selected character and board, and three race-pickup slots. The first one started becomes the
// singleton and survives scene loads; later copies destroy themselves. It loads at start-up and
// saves when the app pauses and when the singleton is destroyed; other changes are saved by the
// operations that say so, or by their callers. Main thread only.
class TovoInventory : public KxLib::Store::Inventory {
    ENGINE_COMPONENT_NAMED(TovoInventory, "ZK.Store.TovoInventory")
public:
    static constexpr int kSlotCount = 3;
    using Slots = std::array<MultiplayerConsumableType, kSlotCount>;
    using Delegate = KxLib::Store::TransactionVirtual::ExcecuteDelegate;
    using PartList = std::vector<TovoCharacterCustomizationPartProduct*>;
    using SetParts = std::vector<std::pair<CharacterCustomizationSet, PartList>>;

    // The remote store configuration.
    struct StoreConfiguration {
        // "panels_feature_priority"; empty when the member is missing or not a text.
        std::string panelsFeaturePriority;

        // Nullopt unless the text is one JSON object.
        static std::optional<StoreConfiguration> FromJson(std::string_view text);
    };

    static void Describe(engine::TypeBuilder<TovoInventory>& type);

    // The singleton; when none is registered (or it was destroyed), the first inventory of the
    // loaded scenes becomes it. Null when there is none.
    static TovoInventory* Instance();

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Start-up, load and save.
    void Load();
    void Save();
    void ManageVersionChanges();

    // Selection: setting another value moves the equipped flag, raises the selection event and
    // saves nothing.
    CharacterType selectedCharacter() const { return m_selectedCharacter; }
    void SetSelectedCharacter(CharacterType character);
    BoardType selectedBoard() const { return m_selectedBoard; }
    void SetSelectedBoard(BoardType board);

    // The slots after re-checking each against the stock, in order; refused slots become None.
    const Slots& equippedMultiplayerConsumables();
    // None is always accepted; another type when its stock covers this slot and the other slots
    // holding it. False (slot unchanged) when refused or for a slot outside 0..2.
    bool EquipMultiplayerConsumable(int slot, MultiplayerConsumableType type);

    // Real-money products by id, among coin packs, starter packs, premium-coin packs, timed
    // products and subscriptions.
    KxLib::IAP::IAPProduct* FindProductIAP(std::string_view id) const;
    template <class T>
    T* FindProductIAP(std::string_view id) const {
        return dynamic_cast<T*>(FindProductIAP(id));
    }

    // Queries (no state changes, no events). Lists are new; ids compare exactly.
    TovoCharacterProduct* GetCharacterProduct(CharacterType type) const;
    TovoBoardProduct* GetBoardProduct(BoardType type) const;
    TovoConsumableProduct* GetConsumableProduct(ConsumableType type) const;
    TovoUpgradeProduct* GetUpgradeProduct(PowerUpUpgradeType type) const;
    TovoMultiplayerConsumableProduct* GetMultiplayerConsumableProduct(MultiplayerConsumableType type) const;
    TovoCharacterCustomizationPartProduct* GetCharacterCustomizationHeadProductById(std::string_view id) const;
    TovoCharacterCustomizationPartProduct* GetCharacterCustomizationChestProductById(std::string_view id) const;
    TovoCharacterCustomizationPartProduct* GetCharacterCustomizationLegsProductById(std::string_view id) const;
    TovoCharacterCustomizationPartProduct* GetCharacterCustomizationBootsProductById(std::string_view id) const;
    // By the id's first letter: H, C, L or B; null for any other or an empty id.
    TovoCharacterCustomizationPartProduct* GetCharacterCustomizationPartById(std::string_view id) const;
    TovoCurrency* GetCurrency(CurrencyType type) const;
    TovoCurrency* GetCurrency(std::string_view id) const;
    // 0 when the inventory has no currency of that type.
    float GetCurrencyStock(CurrencyType type) const;

    std::vector<TovoCharacterProduct*> GetCharacters() const { return m_characters; }
    std::vector<TovoBoardProduct*> GetBoards() const { return m_boards; }
    std::vector<TovoMultiplayerConsumableProduct*> GetMultiplayerConsumableProducts() const {
        return m_multiplayerConsumables;
    }
    // The parts whose mask holds every bit of the argument; gift parts of the social network are
    // left out while its login is not active.
    PartList GetCharacterCustomizationHeadProduct(CharacterType characterType) const;
    PartList GetCharacterCustomizationChestProduct(CharacterType characterType) const;
    PartList GetCharacterCustomizationLegsProduct(CharacterType characterType) const;
    PartList GetCharacterCustomizationBootsProduct(CharacterType characterType) const;
    // Boots, legs, chest and head parts flagged as gifts, each in array order.
    PartList GetFacebookGifts() const;
    std::vector<TovoProduct*> GetUnlockOnPurchaseProducts() const;
    // The sets (not None) of the parts the character may wear, in order of their first part,
    // each with its parts in product order.
    SetParts GetCharacterCustomizationSetProduct(CharacterType characterType) const;
    PartList GetCharacterCustomizationSetProducts(CharacterCustomizationSet set) const;
    PartList GetSetParts(CharacterCustomizationSet set) const { return GetCharacterCustomizationSetProducts(set); }
    // The set's parts with a stock of at least 1.
    PartList GetSetPartsBought(CharacterCustomizationSet set) const;
    // The first part of the set whose id contains the text, or null.
    TovoCharacterCustomizationPartProduct* GetCharacterCustomizationSetProduct(CharacterCustomizationSet set,
                                                                              std::string_view containInId) const;
    // The mask of the set's first head part; 0 when the set has none.
    CharacterType GetCharacterTypeOfSet(CharacterCustomizationSet set) const;
    // The sets still missing a part, in order of their first missing part.
    std::vector<CharacterCustomizationSet> GetNotPurchasedSets() const;
    // The premium-coin packs of the pack store (ids without "offer"), by quantityCoins, stable.
    std::vector<TovoPremiumCoinsPackProduct*> GetAllPremiumProducts() const;
    TovoPremiumProduct* GetPremiumProduct(std::string_view productId) const;

    // Currency balances; none of these saves.
    // False when the currency is missing or already holds that stock; else raises
    // CurrencyStockChanged.
    bool SetCurrencyStock(CurrencyType type, float stock);
    bool SetCurrencyStock(TovoCurrency* currency, float stock);
    // Nothing for 0 or a missing currency; negative amounts subtract without a floor.
    void AddCurrencyStock(CurrencyType type, float add);
    // Nothing for 0 or less; raises CurrencyGifted when the stock changed.
    void GiveCurrency(CurrencyType type, float add);
    void GiveCurrency(TovoCurrency* currency, float add);

    // Buying with game currency. The callback (may be empty) runs first, then
    // CurrencyStockChanged, then on success the bundle's contents, the save and ProductPurchased.
    // A product without a price in that currency is refused.
    void BuyPermanentProduct(TovoProduct* product, CurrencyType currencyType, float quantity, const Delegate& callback);
    void BuyConsumableProduct(TovoProduct* product, CurrencyType currencyType, float quantity, const Delegate& callback);
    void BuyPremiumProduct(TovoPremiumProduct* premiumProduct, CurrencyType currencyType, float quantity,
                           const Delegate& callback);
    void BuyPremiumProduct(std::string_view productId, CurrencyType currencyType, float quantity,
                           const Delegate& callback);
    void BuyProductNoIAP(std::string_view id, CurrencyType currencyType, const Delegate& callback);
    void BuyCharacter(CharacterType characterType, CurrencyType currencyType, const Delegate& callback);
    void BuyBoard(BoardType boardType, CurrencyType currencyType, const Delegate& callback);
    void BuyConsumable(ConsumableType consumableType, CurrencyType currencyType, const Delegate& callback);
    void BuyConsumable(MultiplayerConsumableType consumableType, CurrencyType currencyType, const Delegate& callback);
    void BuyUpgrade(PowerUpUpgradeType upgradeType, CurrencyType currencyType, const Delegate& callback);

    // A free transfer; saves and raises ProductGifted even when refused.
    void GiveProduct(KxLib::Store::Product* product, float quantity, bool onlyOnce, const Delegate& callback);
    // The bundle's currencies and products, then a save; nothing for other products.
    void GivePremiumProduct(std::string_view productId);
    void GivePremiumProduct(KxLib::Store::Product* product);

    // Real-money buys of quantity 1. The callback (may be empty) gets false for an unknown id or
    // an owned non-consumable, with nothing granted; true once the grant is done.
    using PurchaseCallback = std::function<void(bool)>;
    void BuyPackCoinsIAP(std::string_view productId, const PurchaseCallback& callback);
    void BuyPremiumCoinsIAP(std::string_view productId, const PurchaseCallback& callback);
    void BuyStarterPackPackIAP(std::string_view productId, const PurchaseCallback& callback);
    void BuyEnhancePremiumIAP(std::string_view productId, const PurchaseCallback& callback);
    void BuyVipRunnerSubcriptionIap(std::string_view productId, const PurchaseCallback& callback);

    // Grants, also without a purchase. The pack grants add one "removeads", switch ads off and
    // save; each does nothing for a product of another kind.
    void GivePackCoins(KxLib::Store::Product* product);
    void GivePremiumCoinsPack(KxLib::Store::Product* product);
    void GiveStarterPack(KxLib::Store::Product* product);
    // Looks the id up as a coin pack and hands it to GivePremiumCoinsPack: only a premium-coin
    // pack yields anything.
    void GivePackCoins(std::string_view productId);
    void GivePremiumCoinsPack(std::string_view productId);
    void GiveStarterPack(std::string_view productId);
    // Stock 1, running from local now for the product's hours, saved; ads untouched.
    void GiveEnhancePremiumIAP(std::string_view productId);
    void GiveSubscriptionProduct(std::string_view productId);
    // One of every unowned product flagged unlockOnPurchase.
    void UnlockOnPurchaseProducts();
    // Expires the timed products whose end has passed, then saves.
    void CheckTimeProduct();

    // Subscriptions. The active state of each is kept in the preference store, not in the
    // product map; a purchase makes it active, SetSubscriptionActive reports the store's answer.
    void CheckVIPRunnerSubscription();
    void CheckStateVIPRunnerSubscription(std::string_view productId);
    void SetSubscriptionActive(std::string_view productId, bool active);
    TovoSubscriptionProduct* GetCurrenctVIPRunnerSubscripted() const;
    bool CheckForSubscriptionActive(std::string_view productId) const;
    // Any subscription was bought at least once.
    bool WasVIPRunner() const;

    // Every real-money product has its price from the store.
    bool initializedIAPPrices() const { return m_initializedIAPPrices; }

    // The promotional panels' order: "panels_feature_priority" of the remote
    // "store_configuration", parsed at every read; empty when the member is missing or the text
    // is no JSON object.
    std::string storePanelsFeaturePriority() const;

    // The cloud snapshot: every product's map, then every currency's, in list order. Applying
    // one decodes it whole first: a snapshot that does not read applies nothing (false).
    // Unknown ids, and items whose values do not parse (logged), are skipped. Nothing is saved.
    std::vector<std::uint8_t> Serialize() const;
    bool Deserialize(std::span<const std::uint8_t> data);
    // The same as one JSON object: "productsDataStore", then "currencyDataStore".
    std::string SerializeToString() const;
    bool Deserialize(std::string_view text);

private:
    static void GenerateSingletonInstance(TovoInventory* candidate);
    void AddProducts();
    // The remote per-product overrides, applied once at the end of start-up; not saved.
    void LoadRemoteConfiguration();
    void RefreshSelection();
    // The stock covers this slot and the other slots holding the type.
    bool AcceptsInSlot(int slot, MultiplayerConsumableType type) const;
    // The head, chest, legs and boots arrays: the parts in product-list order.
    std::array<const PartList*, 4> PartArrays() const;
    PartList WearableParts(const PartList& parts, CharacterType characterType) const;
    void Purchase(TovoProduct* product, TovoPremiumProduct* bundle, CurrencyType currencyType, float price,
                  float quantity, bool buyOnce, const Delegate& callback);
    void OnPurchaseCompleted(TovoCurrency* currency, TovoPremiumProduct* bundle, KxLib::Store::Product* product,
                             bool success);
    // The common real-money buy path; true when bought.
    bool PurchaseIAP(KxLib::IAP::IAPProduct* product, const PurchaseCallback& callback);
    // One more "removeads", ads off, save: the tail of every purchase grant.
    void GiveRemoveAds();
    // Runs from local now for the product's hours.
    static void StartTimedPeriod(KxLib::IAP::IAPProduct& product);
    void SwitchOnSubscription(TovoSubscriptionProduct& subscription);
    void GiveDailyProducts(TovoSubscriptionProduct& subscription);
    void SwitchOffSubscription(TovoSubscriptionProduct& subscription);
    void ChangeSubscriptionUS(bool state);
    void LoadSubscriptionStates();
    // Asks the store for the real-money prices; the answer sets them.
    void RequestIAPPrices();
    void OnIAPPrices(std::span<const platform::StorePrice> prices);
    // Hands each record's map to the item of its id; the records are complete.
    void ApplySnapshot(const KxLib::Store::RecordMap& products, const KxLib::Store::RecordMap& currencies);

    engine::Ref<KxLib::Store::StoragePlayerPrefs> m_storage;
    // The catalogue as set with the component.
    std::vector<CurrencyDefinition> m_currencyDefinitions;
    std::vector<ProductDefinition> m_characterDefinitions;
    std::vector<ProductDefinition> m_headDefinitions;
    std::vector<ProductDefinition> m_chestDefinitions;
    std::vector<ProductDefinition> m_legsDefinitions;
    std::vector<ProductDefinition> m_bootsDefinitions;
    std::vector<ProductDefinition> m_boardDefinitions;
    std::vector<ProductDefinition> m_consumableDefinitions;
    std::vector<ProductDefinition> m_multiplayerConsumableDefinitions;
    std::vector<ProductDefinition> m_upgradeDefinitions;
    std::vector<ProductDefinition> m_premiumProductDefinitions;
    std::vector<ProductDefinition> m_packCoinsDefinitions;
    std::vector<ProductDefinition> m_starterPackDefinitions;
    std::vector<ProductDefinition> m_premiumCoinsDefinitions;
    std::vector<ProductDefinition> m_iapProductDefinitions;
    std::vector<ProductDefinition> m_subscriptionDefinitions;

    // The live items, owned by the store library's lists, from start-up on.
    std::vector<TovoCurrency*> m_currency;
    std::vector<TovoCharacterProduct*> m_characters;
    PartList m_charactersCustomizationHead;
    PartList m_charactersCustomizationChest;
    PartList m_charactersCustomizationLegs;
    PartList m_charactersCustomizationBoots;
    std::vector<TovoBoardProduct*> m_boards;
    std::vector<TovoConsumableProduct*> m_consumables;
    std::vector<TovoMultiplayerConsumableProduct*> m_multiplayerConsumables;
    std::vector<TovoUpgradeProduct*> m_upgrades;
    std::vector<TovoPremiumProduct*> m_premiumProducts;
    std::vector<TovoPackCoinsProduct*> m_packCoinsIAP;
    std::vector<TovoStarterPackProduct*> m_starterPacksIAP;
    std::vector<TovoPremiumCoinsPackProduct*> m_premiumCoinsIAP;
    std::vector<TovoIAPProduct*> m_iapProducts;
    std::vector<TovoSubscriptionProduct*> m_SubcriptionProducts;

    CharacterType m_selectedCharacter = CharacterType::Ruv;
    BoardType m_selectedBoard = BoardType::DefaultBoard;
    Slots m_equippedMultiplayerConsumables{};
    std::vector<KxLib::IAP::IAPProduct*> m_listProductIAP;
    // This component is the registered singleton of its world (kept apart from the world's
    // scene-service slot, which reads null while the object is being destroyed).
    bool m_isSingleton = false;
    bool m_initializedIAPPrices = false;
};

}  // namespace ZK::Store
