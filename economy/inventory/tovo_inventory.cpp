/*
 * Builds the live products and currencies from their definitions, fills them from storage and
 * keeps the player's selection and race-pickup slots in step with them. Start fixes the order:
 * claim the world's single inventory, create the items, load their saved state, then derive the
 * selection from it. The base class owns the items, while typed lists of raw pointers serve the
 * lookups. Saving happens on pause and on destruction, and only from the inventory that won the
 * claim.
 */
#include "economy/inventory/tovo_inventory.h"

#include <cstdint>
#include <memory>
#include <string>

#include "economy/inventory/inventory_texts.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"

namespace ZK::Store {

namespace {

using KxLib::Store::EntryMap;
using KxLib::Store::ReadResult;

// Builds the products of one family, in definition order, keeping typed pointers in `live`.
template <class P>
std::vector<std::unique_ptr<P>> Build(const std::vector<ProductDefinition>& definitions, std::vector<P*>& live) {
    // Ownership goes to the caller and `live` gets plain pointers. They stay valid when the
    // unique_ptrs are moved on, because the products themselves do not move; they dangle once the
    // owner destroys a product.
    std::vector<std::unique_ptr<P>> built;
    built.reserve(definitions.size());
    live.clear();
    live.reserve(definitions.size());
    for (const ProductDefinition& definition : definitions) {
        built.push_back(std::make_unique<P>(definition));
        live.push_back(built.back().get());
    }
    return built;
}

std::string SlotKey(const int slot) {
    return std::string(InventoryTexts::kEquippedConsumablePrefix) + std::to_string(slot);
}

// Only format errors are reported; any other result passes silently.
void LogRefused(const std::string& id, const ReadResult& result) {
    if (result.IsFormatError()) engine::Log::Warning(std::string(InventoryTexts::kUnreadableItem) + id + " " + result.error());
}

}  // namespace

void TovoInventory::Describe(engine::TypeBuilder<TovoInventory>& type) {
    // The field names differ from the members behind them: "m_currency", for instance, fills
    // m_currencyDefinitions, not the m_currency list of live pointers that AddProducts builds.
    type.Base<KxLib::Store::Inventory>()
        .Field("m_storage", &TovoInventory::m_storage)
        .Field("m_currency", &TovoInventory::m_currencyDefinitions)
        .Field("m_characters", &TovoInventory::m_characterDefinitions)
        .Field("m_charactersCustomizationHead", &TovoInventory::m_headDefinitions)
        .Field("m_charactersCustomizationChest", &TovoInventory::m_chestDefinitions)
        .Field("m_charactersCustomizationLegs", &TovoInventory::m_legsDefinitions)
        .Field("m_charactersCustomizationBoots", &TovoInventory::m_bootsDefinitions)
        .Field("m_boards", &TovoInventory::m_boardDefinitions)
        .Field("m_consumables", &TovoInventory::m_consumableDefinitions)
        .Field("m_multiplayerConsumables", &TovoInventory::m_multiplayerConsumableDefinitions)
        .Field("m_upgrades", &TovoInventory::m_upgradeDefinitions)
        .Field("m_premiumProducts", &TovoInventory::m_premiumProductDefinitions)
        .Field("m_packCoinsIAP", &TovoInventory::m_packCoinsDefinitions)
        .Field("m_starterPacksIAP", &TovoInventory::m_starterPackDefinitions)
        .Field("m_premiumCoinsIAP", &TovoInventory::m_premiumCoinsDefinitions)
        .Field("m_iapProducts", &TovoInventory::m_iapProductDefinitions)
        .Field("m_SubcriptionProducts", &TovoInventory::m_subscriptionDefinitions);
}

// Finds and claims an inventory on demand, so a caller that runs before its Start still gets one,
// though its products may not have been added yet. Null without a world or without an inventory in
// it.
TovoInventory* TovoInventory::Instance() {
    engine::World* const world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    if (TovoInventory* const current = engine::SceneService<TovoInventory>::Current(*world)) return current;
    GenerateSingletonInstance(world->FindObjectOfType<TovoInventory>());
    return engine::SceneService<TovoInventory>::Current(*world);
}

void TovoInventory::GenerateSingletonInstance(TovoInventory* const candidate) {
    // First wins: a later inventory of the same world is refused.
    if (!candidate || !engine::SceneService<TovoInventory>::Claim(*candidate)) return;
    // The pause and destroy handlers check this flag, so a refused duplicate never writes its own
    // state over the saved one.
    candidate->m_isSingleton = true;
    candidate->gameObject().world().DontDestroyOnLoad(candidate->gameObject());
}

void TovoInventory::Start() {
    GenerateSingletonInstance(this);
    // Instance() may have claimed this inventory before Start ran, so the test is who holds the
    // claim now, not whether the call above succeeded. A duplicate leaves before it builds or
    // loads anything.
    if (engine::SceneService<TovoInventory>::Current(gameObject().world()) != this) {
        gameObject().world().Destroy(&gameObject());
        return;
    }
    Inventory::Start();
    // The order matters: Load fills only items that already exist, the version changes must come
    // after it or the stored stocks would overwrite them, and the selection reads the equipped
    // flags that Load restored.
    AddProducts();
    Load();
    ManageVersionChanges();
    RefreshSelection();
    LoadRemoteConfiguration();
    // Once started: the subscriptions' saved states, then the store's prices.
    LoadSubscriptionStates();
    CheckVIPRunnerSubscription();
    RequestIAPPrices();
}

void TovoInventory::AddProducts() {
    for (const CurrencyDefinition& definition : m_currencyDefinitions) {
        auto currency = std::make_unique<TovoCurrency>(definition.m_type, definition.id, definition.stock, definition.name);
        // The raw pointer is taken before the move, which leaves `currency` empty.
        m_currency.push_back(currency.get());
        AddCurrency(std::move(currency));
    }
    const auto add = [this](auto built) {
        for (auto& product : built) AddProduct(std::move(product));
    };
    add(Build(m_boardDefinitions, m_boards));
    add(Build(m_characterDefinitions, m_characters));
    add(Build(m_headDefinitions, m_charactersCustomizationHead));
    add(Build(m_chestDefinitions, m_charactersCustomizationChest));
    add(Build(m_legsDefinitions, m_charactersCustomizationLegs));
    add(Build(m_bootsDefinitions, m_charactersCustomizationBoots));
    add(Build(m_upgradeDefinitions, m_upgrades));
    add(Build(m_consumableDefinitions, m_consumables));
    add(Build(m_multiplayerConsumableDefinitions, m_multiplayerConsumables));
    // The slots must be empty before Load equips them, since the stock check for one slot counts
    // what the others hold.
    m_equippedMultiplayerConsumables.fill(MultiplayerConsumableType::None);
    add(Build(m_premiumProductDefinitions, m_premiumProducts));

    // Real-money products are gathered across their families and handed over in one call. Each is
    // also entered in m_listProductIAP, the list FindProductIAP searches, before its ownership
    // moves on.
    KxLib::Store::Inventory::Products realMoney;
    const auto collect = [this, &realMoney](auto built) {
        for (auto& product : built) {
            m_listProductIAP.push_back(product.get());
            realMoney.push_back(std::move(product));
        }
    };
    collect(Build(m_packCoinsDefinitions, m_packCoinsIAP));
    collect(Build(m_starterPackDefinitions, m_starterPacksIAP));
    collect(Build(m_premiumCoinsDefinitions, m_premiumCoinsIAP));
    collect(Build(m_iapProductDefinitions, m_iapProducts));
    collect(Build(m_subscriptionDefinitions, m_SubcriptionProducts));
    AddProduct(std::move(realMoney));
}

void TovoInventory::OnApplicationPause(const bool paused) {
    if (paused && m_isSingleton && initialized()) Save();
}

void TovoInventory::OnDestroy() {
    Inventory::OnDestroy();
    if (m_isSingleton && initialized()) Save();
}

void TovoInventory::Load() {
    if (!m_storage) {
        engine::Log::Error(InventoryTexts::kNoStorage);
        return;
    }
    m_storage->Read();
    // An item for which storage returns nothing keeps the values of its definition; a refused one
    // is logged by id and the loop goes on.
    for (const auto& product : products()) {
        const std::optional<EntryMap> stored = m_storage->GetProduct(product->id(), product->Serialize());
        if (stored) LogRefused(product->id(), product->Deserialize(&*stored));
    }
    for (const auto& currency : currencies()) {
        const std::optional<EntryMap> stored = m_storage->GetCurrency(currency->id(), currency->Serialize());
        if (stored) LogRefused(currency->id(), currency->Deserialize(&*stored));
    }
    // Slots come after the products because equipping checks the loaded stock. If two slots were
    // saved with the same type and only one is in stock, slot 0 gets it and slot 1 stays None.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int stored = FilePlayerPrefs::GetInt(SlotKey(slot), 0);
        // The cast to eight bits keeps only the low byte of the saved number, so 257 reads as 1.
        EquipMultiplayerConsumable(slot, static_cast<MultiplayerConsumableType>(static_cast<std::uint8_t>(stored)));
    }
}

// Every entry goes to the preference store, which is then written once, so a purchase reaches
// the file together with the balance it was paid from.
void TovoInventory::Save() {
    if (!m_storage) {
        engine::Log::Error(InventoryTexts::kNoStorage);
        return;
    }
    for (const auto& currency : currencies()) m_storage->SetCurrency(currency->id(), currency->Serialize());
    for (const auto& product : products()) m_storage->SetProduct(product->id(), product->Serialize());
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Reads the array directly, without the stock check of the accessor; a slot that has lost
        // its stock is saved as it stands and checked again on the next load.
        FilePlayerPrefs::SetInt(SlotKey(slot), static_cast<int>(m_equippedMultiplayerConsumables[slot]));
    }
    m_storage->Save();
}

void TovoInventory::ManageVersionChanges() {
    // Runs at every start, not once per version: each character is set to a stock of one whatever
    // was loaded, and any remaining characterCoin balance is emptied.
    for (TovoCharacterProduct* const character : m_characters) character->SetStock(1.0F);
    TovoCurrency* const characterCoin = GetCurrency(CurrencyType::characterCoin);
    if (characterCoin && characterCoin->stock() > 0.0F) SetCurrencyStock(characterCoin, 0.0F);
}

void TovoInventory::RefreshSelection() {
    // The default holds when no board is flagged as equipped; with several flagged, the first in
    // definition order wins. Characters follow the same rule below.
    m_selectedBoard = BoardType::DefaultBoard;
    for (const TovoBoardProduct* const board : m_boards) {
        if (board->equipped()) {
            m_selectedBoard = board->type();
            break;
        }
    }
    m_selectedCharacter = CharacterType::Ruv;
    for (const TovoCharacterProduct* const character : m_characters) {
        if (character->equipped()) {
            m_selectedCharacter = character->type();
            break;
        }
    }
}

void TovoInventory::SetSelectedCharacter(const CharacterType character) {
    if (character == m_selectedCharacter) return;
    // The old product's flag is cleared before the new one is set, so the two do not stay equipped
    // together and RefreshSelection finds the right one after a reload. The broadcast comes last,
    // when listeners can already read the new state; choosing the current character again sends
    // nothing.
    if (TovoCharacterProduct* const old = GetCharacterProduct(m_selectedCharacter)) old->SetEquipped(false);
    m_selectedCharacter = character;
    if (TovoCharacterProduct* const selected = GetCharacterProduct(character)) selected->SetEquipped(true);
    Messenger::Broadcast<CharacterType>(TovoEvent::InventoryEvents::SelectedCharacterChanged, character);
}

void TovoInventory::SetSelectedBoard(const BoardType board) {
    if (board == m_selectedBoard) return;
    // Either product may be missing from the definitions; the selection still changes and is still
    // announced.
    if (TovoBoardProduct* const old = GetBoardProduct(m_selectedBoard)) old->SetEquipped(false);
    m_selectedBoard = board;
    if (TovoBoardProduct* const selected = GetBoardProduct(board)) selected->SetEquipped(true);
    Messenger::Broadcast<BoardType>(TovoEvent::InventoryEvents::SelectedBoardChanged, board);
}

const TovoInventory::Slots& TovoInventory::equippedMultiplayerConsumables() {
    // Stock can drop after a slot was filled, so every read checks again and clears what is no
    // longer covered, which is why this getter is not const. With one item in stock and the same
    // type in slots 0 and 1, slot 0 needs two and is cleared; slot 1 then needs one and stays.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!AcceptsInSlot(slot, m_equippedMultiplayerConsumables[slot])) {
            m_equippedMultiplayerConsumables[slot] = MultiplayerConsumableType::None;
        }
    }
    return m_equippedMultiplayerConsumables;
}

bool TovoInventory::EquipMultiplayerConsumable(const int slot, const MultiplayerConsumableType type) {
    // A refused request leaves the slot as it was. None passes for any valid slot, which is how a
    // slot is emptied.
    if (slot < 0 || slot >= kSlotCount || !AcceptsInSlot(slot, type)) return false;
    m_equippedMultiplayerConsumables[slot] = type;
    return true;
}

bool TovoInventory::AcceptsInSlot(const int slot, const MultiplayerConsumableType type) const {
    if (type == MultiplayerConsumableType::None) return true;
    const TovoMultiplayerConsumableProduct* const product = GetMultiplayerConsumableProduct(type);
    if (!product) return false;
    // One item for this slot plus one for each other slot holding the same type. The slot itself
    // is left out, so equipping what it already holds is not counted twice.
    int needed = 1;
    for (int other = 0; other < kSlotCount; ++other) {
        if (other != slot && m_equippedMultiplayerConsumables[other] == type) ++needed;
    }
    return product->stock() >= static_cast<float>(needed);
}

KxLib::IAP::IAPProduct* TovoInventory::FindProductIAP(const std::string_view id) const {
    // Searches real-money products only, in the order they were collected; an unknown id gives
    // null. The inventory keeps ownership of the result.
    for (KxLib::IAP::IAPProduct* const product : m_listProductIAP) {
        if (product->id() == id) return product;
    }
    return nullptr;
}

}  // namespace ZK::Store
