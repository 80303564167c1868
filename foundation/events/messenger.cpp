/*
 * Keeps the type-independent half of the event table: slot storage, chain lifetime, clash errors
 * and the listing. The templates in the header find an entry, check its handler type and come here
 * to insert, erase or retire. Insert and Erase move entries between slots, so an Entry pointer or
 * reference must not be used after either; the chains are separate heap objects and stay where
 * they are, which lets a running broadcast keep its reference.
 */
#include "foundation/events/messenger.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "foundation/events/id.h"
#include "foundation/events/id_extensions.h"
#include "foundation/events/tovo_event.h"

namespace {

constexpr std::string_view kAddClashText =
    "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have type {1} "
    "and listener being added has type {2}.";
constexpr std::string_view kRemoveClashText =
    "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners have type {1} "
    "and listener being removed has type {2}";
constexpr std::string_view kBroadcastClashText =
    "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.";
constexpr std::string_view kTableHeader = "\t\t\t=== MESSENGER PrintEventTable ===";

// The event named in a listener clash: its dotted name in the game registry, empty when it has none.
std::string ClashEventName(const std::uint32_t eventId) {
    // A clash on id 0 is reported with the kZeroError text instead of the clash text, still as a
    // ListenerException.
    const std::optional<ID> id = ID::From(eventId);
    if (!id) throw Messenger::ListenerException(std::string(ID::kZeroError));
    return IDExtensions::ToString<TovoEvent>(*id).value_or("");
}

}  // namespace

void Messenger::Free(ChainBase& retired) { delete &retired; }

// The mask alone can't tell: it is 1 for the borrowed slots too, which would count as 2.
std::size_t Messenger::SlotCount() { return s_table.owned ? s_table.mask + 1 : 0; }

void Messenger::Insert(Entry entry) {
    // Keeping half the slots free guarantees that every probe meets a free one and ends. With 16
    // slots the ninth entry gives 18 > 16, so the table grows to 32 and the shift goes from 28 to
    // 27.
    if ((s_table.count + 1) * 2 > SlotCount()) {
        constexpr std::size_t kFirstSlotCount = 16;
        const std::size_t oldCount = SlotCount();
        const std::size_t slotCount = std::max(kFirstSlotCount, oldCount * 2);
        std::unique_ptr<Entry[]> old = std::exchange(s_table.owned, std::make_unique<Entry[]>(slotCount));
        const std::span<Entry> oldSlots(old.get(), oldCount);
        s_table.slots = s_table.owned.get();
        s_table.mask = slotCount - 1;
        s_table.shift = static_cast<unsigned>(32 - std::countr_zero(slotCount));
        // Reinserting counts each entry again. These nested calls never grow the table, as the old
        // entries fill at most a quarter of the new slots.
        s_table.count = 0;
        for (Entry& moved : oldSlots) {
            if (moved.chain) Insert(std::move(moved));
        }
    }
    std::size_t slot = HomeSlot(entry.eventId, s_table.shift);
    while (s_table.slots[slot].chain) slot = (slot + 1) & s_table.mask;
    s_table.slots[slot] = std::move(entry);
    ++s_table.count;
}

// Moving the chain out is what frees the slot, since a null chain marks it free.
std::unique_ptr<Messenger::ChainBase> Messenger::Erase(Entry& entry) {
    std::unique_ptr<ChainBase> chain = std::move(entry.chain);
    --s_table.count;
    // Backward shift: later entries of the probe run move into the hole they would pass.
    const std::size_t mask = s_table.mask;
    std::size_t hole = static_cast<std::size_t>(&entry - s_table.slots);
    for (std::size_t next = (hole + 1) & mask; s_table.slots[next].chain; next = (next + 1) & mask) {
        // With 16 slots, hole 14 and next 1, an entry whose home is 15 stays, while one with home
        // 14 moves back, because a probe from 14 would stop at the hole.
        const std::size_t home = HomeSlot(s_table.slots[next].eventId, s_table.shift);
        // The entry stays when its home lies cyclically in (hole, next].
        const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (stays) continue;
        s_table.slots[hole] = std::move(s_table.slots[next]);
        hole = next;
    }
    return chain;
}

// An unpinned chain dies with the parameter on return. A pinned one is released here and deleted
// through Free by the last Pin to go.
void Messenger::Retire(std::unique_ptr<ChainBase> chain) {
    if (!chain || chain->pins == 0) return;
    chain->retired = true;
    static_cast<void>(chain.release());
}

void Messenger::ThrowAddClash(const std::uint32_t eventId, const Entry& current, const std::string& offered) {
    throw ListenerException(engine::FormatText(kAddClashText, {ClashEventName(eventId), current.typeName(), offered}));
}

void Messenger::ThrowRemoveClash(const std::uint32_t eventId, const Entry& current, const std::string& offered) {
    throw ListenerException(engine::FormatText(kRemoveClashText, {ClashEventName(eventId), current.typeName(), offered}));
}

void Messenger::ThrowBroadcastClash(const std::uint32_t eventId) {
    throw BroadcastException(engine::FormatText(kBroadcastClashText, {std::to_string(eventId)}));
}

void Messenger::PrintEventTable() {
    engine::Log::Info(kTableHeader);
    // Sorted by id, so that the listing is the same from run to run.
    std::vector<std::pair<std::uint32_t, const Entry*>> entries;
    entries.reserve(s_table.count);
    for (const Entry& entry : std::span(s_table.slots, SlotCount())) {
        if (entry.chain) entries.emplace_back(entry.eventId, &entry);
    }
    std::ranges::sort(entries, {}, &std::pair<std::uint32_t, const Entry*>::first);
    for (const auto& [eventId, entry] : entries) {
        engine::Log::Info("\t\t\t" + std::to_string(eventId) + "\t\t" + entry->typeName());
    }
    engine::Log::Info("\n");
}
