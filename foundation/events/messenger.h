#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/events/callback.h"

// The game's publish-and-subscribe hub: one static table from event id to an immutable chain of
// handlers, called synchronously in subscription order. The first handler of an id fixes its
// handler type; operations of another type are refused with an exception. Main thread only.
class Messenger {
public:
    Messenger() = delete;

    class ListenerException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    class BroadcastException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Appends the handler; the same handler may be added twice and is then called twice.
    template <class... Args>
    static void AddListener(std::uint32_t eventId, const Callback<Args...>& handler);

    // Takes out the last subscription equal to the handler; an emptied id loses its entry, so a
    // later handler of another type may subscribe to it.
    template <class... Args>
    static void RemoveListener(std::uint32_t eventId, const Callback<Args...>& handler);

    // Only when handlerToRemove is subscribed: removes it and appends handlerToAdd at the end.
    template <class... Args>
    static void ReplaceListener(std::uint32_t eventId, const Callback<Args...>& handlerToRemove,
                                const Callback<Args...>& handlerToAdd);

    // Calls the chain stored when the broadcast begins; the type arguments fix the handler type.
    template <class... Args>
    static void Broadcast(std::uint32_t eventId, const std::type_identity_t<Args>&... args);

    static void PrintEventTable();

private:
    struct Entry {
        const void* typeKey;
        std::string (*typeName)();
        std::shared_ptr<const void> chain;  // a const Chain<Args...> of the entry's type
    };
    template <class... Args>
    using Chain = std::vector<Callback<Args...>>;
    using Table = std::unordered_map<std::uint32_t, Entry>;

    static Table& EventTable();
    [[noreturn]] static void ThrowAddClash(std::uint32_t eventId, const Entry& current, const std::string& offered);
    [[noreturn]] static void ThrowRemoveClash(std::uint32_t eventId, const Entry& current,
                                              const std::string& offered);
    [[noreturn]] static void ThrowBroadcastClash(std::uint32_t eventId);

    template <class... Args>
    static bool Holds(const Entry& entry) {
        return entry.typeKey == &Callback<Args...>::kTypeKey;
    }
    template <class... Args>
    static const Chain<Args...>& ChainOf(const Entry& entry) {
        return *static_cast<const Chain<Args...>*>(entry.chain.get());
    }
};

template <class... Args>
void Messenger::AddListener(const std::uint32_t eventId, const Callback<Args...>& handler) {
    Table& table = EventTable();
    const auto found = table.find(eventId);
    if (found == table.end()) {
        table.emplace(eventId, Entry{&Callback<Args...>::kTypeKey, &Callback<Args...>::TypeName,
                                     std::make_shared<const Chain<Args...>>(1, handler)});
        return;
    }
    Entry& entry = found->second;
    if (!Holds<Args...>(entry)) ThrowAddClash(eventId, entry, Callback<Args...>::TypeName());
    const Chain<Args...>& current = ChainOf<Args...>(entry);
    auto next = std::make_shared<Chain<Args...>>();
    next->reserve(current.size() + 1);
    next->assign(current.begin(), current.end());
    next->push_back(handler);
    // The old chain dies only after the table is consistent again: releasing its handlers may
    // run code that uses the messenger.
    const auto previous = std::exchange(entry.chain, std::move(next));
}

template <class... Args>
void Messenger::RemoveListener(const std::uint32_t eventId, const Callback<Args...>& handler) {
    Table& table = EventTable();
    const auto found = table.find(eventId);
    if (found == table.end()) return;
    Entry& entry = found->second;
    if (!Holds<Args...>(entry)) ThrowRemoveClash(eventId, entry, Callback<Args...>::TypeName());
    const Chain<Args...>& current = ChainOf<Args...>(entry);
    const auto last = std::find(current.rbegin(), current.rend(), handler);
    if (last == current.rend()) return;
    if (current.size() == 1) {
        const auto previous = std::move(entry.chain);
        table.erase(found);
        return;
    }
    const auto removed = std::prev(last.base());
    auto next = std::make_shared<Chain<Args...>>();
    next->reserve(current.size() - 1);
    next->insert(next->end(), current.begin(), removed);
    next->insert(next->end(), std::next(removed), current.end());
    const auto previous = std::exchange(entry.chain, std::move(next));
}

template <class... Args>
void Messenger::ReplaceListener(const std::uint32_t eventId, const Callback<Args...>& handlerToRemove,
                                const Callback<Args...>& handlerToAdd) {
    const Table& table = EventTable();
    const auto found = table.find(eventId);
    if (found == table.end() || !Holds<Args...>(found->second)) return;
    const Chain<Args...>& current = ChainOf<Args...>(found->second);
    if (std::find(current.begin(), current.end(), handlerToRemove) == current.end()) return;
    RemoveListener(eventId, handlerToRemove);
    AddListener(eventId, handlerToAdd);
}

template <class... Args>
void Messenger::Broadcast(const std::uint32_t eventId, const std::type_identity_t<Args>&... args) {
    const Table& table = EventTable();
    const auto found = table.find(eventId);
    if (found == table.end()) return;
    if (!Holds<Args...>(found->second)) ThrowBroadcastClash(eventId);
    // Handlers that subscribe or unsubscribe change the stored chain for later broadcasts only.
    const auto chain = std::static_pointer_cast<const Chain<Args...>>(found->second.chain);
    for (const Callback<Args...>& handler : *chain) handler(args...);
}
