/*
 * Loads mission-map stations by id, picks the prize each one shows, gives that prize out and keeps
 * the station's state saved. Insantiate and Load both go through LoadTemplate, which refuses
 * unsuitable ids, and then read the saved state again. The prize choice starts from the saved
 * index and moves on past prizes that can no longer be given; Claim gives exactly the prize that
 * choice returned. Unlock, Activate and MarkClaimed change the state in memory and save at once,
 * while a newly drawn prize index waits for the next save.
 */
#include "run/missions/tovo_station.h"

#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_currency.h"
#include "economy/products/tovo_product.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "foundation/data/data_relative_path.h"
#include "run/missions/missions_texts.h"

namespace {

using ZK::Store::TovoInventory;

// The cast gives null both for an id without a currency and for a currency of another class, so
// callers need just one check.
ZK::Store::TovoCurrency* FindPrizeCurrency(const TovoInventory& inventory, const std::string_view id) {
    return dynamic_cast<ZK::Store::TovoCurrency*>(inventory.FindCurrency(id));
}

// Where the search of a saved index begins: a failed draw at the first prize, an index past
// the end of a shorter list wrapped into it.
int StartIndex(const int savedIndex, const int count) { return savedIndex < 0 ? 0 : savedIndex % count; }

}  // namespace

void TovoStation::Describe(engine::TypeBuilder<TovoStation>& type) {
    type.Field("m_tovoStationNumber", &TovoStation::m_tovoStationNumber)
        .Field("m_tovoStationName", &TovoStation::m_tovoStationName)
        .Field("m_tovoStationId", &TovoStation::m_tovoStationId)
        .Field("m_prizes", &TovoStation::m_prizes)
        .Field("m_setPartPrize", &TovoStation::m_setPartPrize)
        .Method("Unlock", &TovoStation::Unlock)
        .Method("Activate", &TovoStation::Activate);
}

// Returns null before touching the resources when no world exists, which is why Insantiate may use
// World::Current() once it has a template.
engine::GameObject* TovoStation::LoadTemplate(const std::string_view tovoStationId) {
    engine::World* const world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    // The id comes from the map's data: the path it makes must stay inside the data folder.
    if (!IsDataRelativePath(tovoStationId)) {
        engine::Log::Error(engine::FormatText(MissionsTexts::kRefusedStationIdLog, {tovoStationId}));
        return nullptr;
    }
    return world->resources().LoadTemplate(std::string(MissionsTexts::kStationsFolder) + std::string(tovoStationId));
}

TovoStation* TovoStation::Insantiate(const std::string_view tovoStationId) {
    const engine::GameObject* const source = LoadTemplate(tovoStationId);
    // The component is looked for on the template first, so a template that is no station is never
    // copied into the world.
    if (!source || !source->GetComponent<TovoStation>()) return nullptr;
    engine::GameObject* const live = engine::World::Current().Instantiate(*source);
    TovoStation* const station = live ? live->GetComponent<TovoStation>() : nullptr;
    // Awake may already have created the state; this read brings it in line with the store either
    // way.
    if (station) station->ReloadData();
    return station;
}

TovoStation* TovoStation::Load(const std::string_view tovoStationId) {
    const engine::GameObject* const source = LoadTemplate(tovoStationId);
    TovoStation* const station = source ? source->GetComponent<TovoStation>() : nullptr;
    if (!station) return nullptr;
    // A template gets no creation hook; its part prize still answers for this station.
    station->m_setPartPrize.SetTovoStationId(station->m_tovoStationId);
    station->ReloadData();
    return station;
}

// The entry keys are built from the station id at the first call and stay as they are, so the id
// must be in place before anything asks for the state.
TovoStationData& TovoStation::tovoStationData() {
    if (!m_tovoStationData) m_tovoStationData = std::make_unique<TovoStationData>(m_tovoStationId, true);
    return *m_tovoStationData;
}

bool TovoStation::claimed() {
    TovoStationData& data = tovoStationData();
    // Just this entry is read again: a full reload would also replace a drawn prize index that has
    // not been saved yet.
    data.LoadClaimed();
    return data.claimed();
}

void TovoStation::Unlock() {
    // SaveData covers all changed entries, so a prize index drawn earlier is written along with
    // the unlock.
    tovoStationData().SetUnlocked(true);
    SaveData();
}

void TovoStation::Activate() {
    tovoStationData().SetActivated(true);
    SaveData();
}

// The index must lie within the list; prize() ensures this by wrapping with the element count.
TovoPrize* TovoStation::PrizeAt(const int index) const {
    const engine::GameObject* const display = m_prizes.GetElement(index);
    return display ? display->GetComponent<TovoPrize>() : nullptr;
}

// With three prizes and a saved index of 2 the search tries 2, 0, 1. If prize 2 is at its maximum
// stock and prize 0 is not, index 0 is stored and prize 0 is returned. A changed index reaches the
// store at the next SaveData.
TovoPrize* TovoStation::prize() {
    // An earlier choice is not checked again, so this instance goes on showing the same prize
    // after its claim has filled the stock. The search runs again when the referenced prize is
    // gone.
    if (TovoPrize* const chosen = m_prize.Get()) return chosen;
    const int count = static_cast<int>(m_prizes.elements().size());
    if (count == 0) return nullptr;
    // The weighted draw runs only while no index is saved; afterwards the saved index decides
    // where the search starts.
    if (prizeIndex() < 0) SetPrizeIndex(StartIndex(m_prizes.GetElementIndex(), count));
    const int start = StartIndex(prizeIndex(), count);
    // One pass in list order from the saved prize: the first that can still be given stays.
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        TovoPrize* const candidate = PrizeAt(index);
        // An element without a prize component is passed over like a prize that cannot be given.
        if (!candidate || !CheckPrize(candidate->storeId())) continue;
        SetPrizeIndex(index);
        m_prize = candidate;
        return candidate;
    }
    // Nothing can be given any more: the saved prize is shown and its index kept.
    m_prize = PrizeAt(start);
    return m_prize.Get();
}

// A product with a maximum stock of 1 passes at stock 0 and fails at stock 1. A currency passes
// whatever its balance, and without an inventory every id fails.
bool TovoStation::CheckPrize(const std::string_view id) {
    const TovoInventory* const inventory = TovoInventory::Instance();
    if (!inventory) return false;
    if (const KxLib::Store::Product* const product = inventory->FindProduct(id)) {
        return product->stock() < static_cast<float>(ZK::Store::TovoProduct::MaxStockOf(*product));
    }
    return FindPrizeCurrency(*inventory, id) != nullptr;
}

// True means that a give was started or a currency was added; for a product the outcome arrives in
// the callback. The claim flag is not tested here, so a caller that must not give twice has to ask
// claimed() first.
bool TovoStation::Claim() {
    const TovoPrize* const chosen = prize();
    TovoInventory* const inventory = TovoInventory::Instance();
    if (!chosen || !inventory) return false;
    const auto quantity = static_cast<float>(chosen->quantity());
    if (KxLib::Store::Product* const product = inventory->FindProduct(chosen->storeId())) {
        // The station counts as claimed whatever the give answers: the map and the station
        // screen go by the flag.
        const engine::Ref<TovoStation> self(this);
        // Copied because the callback uses the id for its log, and the prize object need not exist
        // any more by then.
        const std::string storeId = chosen->storeId();
        // The third argument is true for a product of which just one can be held.
        inventory->GiveProduct(product, quantity, ZK::Store::TovoProduct::MaxStockOf(*product) == 1,
                               [self, storeId](const KxLib::Store::TransactionVirtual&, const bool success) {
                                   // The reference is null once the station is destroyed, so a
                                   // late answer touches nothing.
                                   TovoStation* const station = self.Get();
                                   if (!station) return;
                                   if (!success) {
                                       engine::Log::Warning(engine::FormatText(
                                           MissionsTexts::kFailedGiveLog, {station->m_tovoStationId, storeId}));
                                   }
                                   station->MarkClaimed();
                               });
        return true;
    }
    ZK::Store::TovoCurrency* const currency = FindPrizeCurrency(*inventory, chosen->storeId());
    if (!currency) return false;
    // This give takes no callback, so the claim is marked straight after it.
    inventory->GiveCurrency(currency, quantity);
    MarkClaimed();
    return true;
}

void TovoStation::MarkClaimed() {
    tovoStationData().SetClaimed(true);
    SaveData();
}

SetPartPrize* TovoStation::setPartPrize() { return ConstainSetPartPrize() ? &m_setPartPrize : nullptr; }

void TovoStation::Awake() {
    m_setPartPrize.SetTovoStationId(m_tovoStationId);
    // unlocked() creates and reads the state if needed. Activating again on a later Awake leaves
    // the entry unchanged, so it causes no further write.
    if (unlocked()) Activate();
}

void TovoStation::OnDestroy() {
    // A station whose state was never read has nothing to save.
    if (m_tovoStationData) SaveData();
}
