#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/events/callback.h"
#include "foundation/events/handler_chain.h"

// The game's publish-and-subscribe hub: one static table from event id to a chain of handlers,
// called synchronously in subscription order; a broadcast runs the chain it started with. The first handler of an id fixes its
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

    // AddListener when listen is true, else RemoveListener: for code that turns a set of
    // subscriptions on and off together.
    template <class... Args>
    static void SetListening(bool listen, std::uint32_t eventId, const Callback<Args...>& handler) {
        if (listen) {
            AddListener(eventId, handler);
        } else {
            RemoveListener(eventId, handler);
        }
    }

    // Calls the chain stored when the broadcast begins; the type arguments fix the handler type.
    template <class... Args>
    static void Broadcast(std::uint32_t eventId, const std::type_identity_t<Args>&... args);

    static void PrintEventTable();

private:
    // The handlers of one id. A broadcast pins the chain it runs; a change while the chain is
    // pinned goes to a copy that takes its place, and the last broadcast out frees the old one.
    struct ChainBase {
        virtual ~ChainBase() = default;
        int pins = 0;
        bool retired = false;
    };
    template <class... Args>
    struct Chain final : ChainBase {
        HandlerChain<Args...> handlers;
    };
    struct Entry {
        std::uint32_t eventId = 0;
        const void* typeKey = nullptr;
        std::string (*typeName)() = nullptr;
        std::unique_ptr<ChainBase> chain;  // null: a free slot
    };
    // Open addressing with linear probing over a power-of-two slot count, at most half full. An
    // empty table reads two free slots of its own, so a lookup needs no test for emptiness.
    struct Table {
        static constexpr unsigned kEmptyShift = 31;
        std::unique_ptr<Entry[]> owned;
        Entry* slots = s_noSlots;
        std::size_t mask = 1;
        unsigned shift = kEmptyShift;  // 32 minus the bits of a slot index
        std::size_t count = 0;
    };
    // Keeps a chain pinned for the length of a broadcast, also when a handler throws.
    class Pin {
    public:
        explicit Pin(ChainBase& chain) : m_chain(chain) { ++m_chain.pins; }
        ~Pin() {
            if (--m_chain.pins == 0 && m_chain.retired) Free(m_chain);
        }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;

    private:
        ChainBase& m_chain;
    };

    static Entry s_noSlots[2];
    static Table s_table;

    // Fibonacci hashing takes the product's high bits: the ids' low bits are often all zero
    // (categories of 256 events), and masking them would send a category to one slot.
    static std::size_t HomeSlot(std::uint32_t eventId, unsigned shift) {
        const std::uint32_t product = eventId * 2654435769U;
        return product >> shift;
    }
    // The entry of the id, or null: one probe in the common case.
    static Entry* Find(std::uint32_t eventId) {
        Entry* const slots = s_table.slots;
        for (std::size_t slot = HomeSlot(eventId, s_table.shift);; slot = (slot + 1) & s_table.mask) {
            Entry& entry = slots[slot];
            if (!entry.chain) return nullptr;
            if (entry.eventId == eventId) return &entry;
        }
    }
    // Slots that the table owns: 0 while it borrows the two empty ones.
    static std::size_t SlotCount();
    static void Insert(Entry entry);
    // Takes the entry out of the table and hands back its chain.
    static std::unique_ptr<ChainBase> Erase(Entry& entry);
    // The chain of the entry to change: the entry's own, or a copy in its place while pinned.
    template <class... Args>
    static Chain<Args...>& Writable(Entry& entry);
    // Frees the chain now, or leaves it to the last broadcast that still runs it.
    static void Retire(std::unique_ptr<ChainBase> chain);
    static void Free(ChainBase& retired);

    [[noreturn]] static void ThrowAddClash(std::uint32_t eventId, const Entry& current, const std::string& offered);
    [[noreturn]] static void ThrowRemoveClash(std::uint32_t eventId, const Entry& current,
                                              const std::string& offered);
    [[noreturn]] static void ThrowBroadcastClash(std::uint32_t eventId);

    template <class... Args>
    static bool Holds(const Entry& entry) {
        return entry.typeKey == &Callback<Args...>::kTypeKey;
    }
    template <class... Args>
    static Chain<Args...>& ChainOf(const Entry& entry) {
        return static_cast<Chain<Args...>&>(*entry.chain);
    }
};

constinit inline Messenger::Entry Messenger::s_noSlots[2]{};
constinit inline Messenger::Table Messenger::s_table{};

template <class... Args>
Messenger::Chain<Args...>& Messenger::Writable(Entry& entry) {
    Chain<Args...>& current = ChainOf<Args...>(entry);
    if (current.pins == 0) return current;
    auto copy = std::make_unique<Chain<Args...>>();
    copy->handlers = current.handlers;
    Chain<Args...>& next = *copy;
    Retire(std::exchange(entry.chain, std::move(copy)));
    return next;
}

template <class... Args>
void Messenger::AddListener(const std::uint32_t eventId, const Callback<Args...>& handler) {
    Entry* const entry = Find(eventId);
    if (!entry) {
        auto chain = std::make_unique<Chain<Args...>>();
        chain->handlers.Add(handler);
        Insert(Entry{eventId, &Callback<Args...>::kTypeKey, &Callback<Args...>::TypeName, std::move(chain)});
        return;
    }
    if (!Holds<Args...>(*entry)) ThrowAddClash(eventId, *entry, Callback<Args...>::TypeName());
    Writable<Args...>(*entry).handlers.Add(handler);
}

template <class... Args>
void Messenger::RemoveListener(const std::uint32_t eventId, const Callback<Args...>& handler) {
    Entry* const entry = Find(eventId);
    if (!entry) return;
    if (!Holds<Args...>(*entry)) ThrowRemoveClash(eventId, *entry, Callback<Args...>::TypeName());
    const HandlerChain<Args...>& current = ChainOf<Args...>(*entry).handlers;
    const std::optional<std::size_t> index = current.FindLast(handler);
    if (!index) return;
    if (current.size() == 1) {
        Retire(Erase(*entry));
        return;
    }
    // Held until the chain is consistent again: releasing a handler may run code that uses the
    // messenger.
    const Callback<Args...> removed = Writable<Args...>(*entry).handlers.RemoveAt(*index);
}

template <class... Args>
void Messenger::ReplaceListener(const std::uint32_t eventId, const Callback<Args...>& handlerToRemove,
                                const Callback<Args...>& handlerToAdd) {
    const Entry* const entry = Find(eventId);
    if (!entry || !Holds<Args...>(*entry)) return;
    if (!ChainOf<Args...>(*entry).handlers.Contains(handlerToRemove)) return;
    RemoveListener(eventId, handlerToRemove);
    AddListener(eventId, handlerToAdd);
}

template <class... Args>
void Messenger::Broadcast(const std::uint32_t eventId, const std::type_identity_t<Args>&... args) {
    const Entry* const entry = Find(eventId);
    if (!entry) return;
    if (!Holds<Args...>(*entry)) ThrowBroadcastClash(eventId);
    // Handlers that subscribe or unsubscribe change the stored chain for later broadcasts only.
    Chain<Args...>& chain = ChainOf<Args...>(*entry);
    const Pin pin(chain);
    chain.handlers.Invoke(args...);
}
