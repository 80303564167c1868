#include "foundation/events/messenger.h"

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
    const std::optional<ID> id = ID::From(eventId);
    if (!id) throw Messenger::ListenerException(std::string(ID::kZeroError));
    return IDExtensions::ToString<TovoEvent>(*id).value_or("");
}

}  // namespace

Messenger::Table& Messenger::EventTable() {
    static Table table;
    return table;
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
    entries.reserve(EventTable().size());
    for (const auto& [eventId, entry] : EventTable()) entries.emplace_back(eventId, &entry);
    std::ranges::sort(entries, {}, &std::pair<std::uint32_t, const Entry*>::first);
    for (const auto& [eventId, entry] : entries) {
        engine::Log::Info("\t\t\t" + std::to_string(eventId) + "\t\t" + entry->typeName());
    }
    engine::Log::Info("\n");
}
