#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/ui/persistent_call.h"

namespace engine::ui {

// An event with editor-wired calls and run-time listeners (a button's click, a slider's change).
// Invoke runs the persistent calls in order, then the listeners in the order they were added.
// A listener added during an invoke first runs on the next one; one removed during an invoke
// does not run after its removal. Copies take only the persistent calls: run-time listeners
// belong to the object that added them, as they are not part of a template.
//
// In template JSON: [call, ...] or {"calls": [call, ...]} (see PersistentCall).
template <class... Args>
class EventList {
public:
    using Listener = std::function<void(Args...)>;

    EventList() = default;
    EventList(const EventList& other) : m_calls(other.m_calls) {}
    EventList& operator=(const EventList& other) {
        m_calls = other.m_calls;
        return *this;
    }

    // Returns an id for RemoveListener (never 0).
    int AddListener(Listener listener) {
        m_listeners.push_back(std::make_unique<Entry>(Entry{m_nextId, std::move(listener), false}));
        return m_nextId++;
    }
    void RemoveListener(int id) {
        for (auto& entry : m_listeners) {
            if (entry->id == id) entry->removed = true;
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& entry : m_listeners) entry->removed = true;
        Compact();
    }
    int listenerCount() const {
        int count = 0;
        for (const auto& entry : m_listeners) count += entry->removed ? 0 : 1;
        return count;
    }

    std::vector<PersistentCall>& persistentCalls() { return m_calls; }
    const std::vector<PersistentCall>& persistentCalls() const { return m_calls; }

    void Invoke(Args... args) {
        // A call may destroy the owner of this list at once; nothing is touched after that.
        const std::weak_ptr<const int> alive = m_alive;
        const std::array<std::any, sizeof...(Args)> arguments{std::any(std::decay_t<Args>(args))...};
        for (std::size_t i = 0; i < m_calls.size(); ++i) {
            m_calls[i].Invoke(arguments);
            if (alive.expired()) return;
        }
        ++m_invoking;
        const std::size_t count = m_listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *m_listeners[i];
            if (entry.removed) continue;
            entry.listener(args...);
            if (alive.expired()) return;
        }
        --m_invoking;
        Compact();
    }

private:
    struct Entry {
        int id;
        Listener listener;
        bool removed;
    };

    // Removed entries go once no invoke is running over them.
    void Compact() {
        if (m_invoking == 0) std::erase_if(m_listeners, [](const auto& entry) { return entry->removed; });
    }

    std::vector<PersistentCall> m_calls;
    std::vector<std::unique_ptr<Entry>> m_listeners;
    int m_nextId = 1;
    int m_invoking = 0;
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};

}  // namespace engine::ui

namespace engine {

template <class... Args>
struct FieldCodec<ui::EventList<Args...>> {
    static std::string TypeName() { return "event"; }
    static bool Read(ui::EventList<Args...>& out, const Json& json, TreeBuilder& builder, std::string& error) {
        const Json* calls = &json;
        if (json.is_object()) {
            const auto found = json.find("calls");
            if (found == json.end()) return (error = "expected {\"calls\": [...]}"), false;
            calls = &*found;
        }
        return FieldCodec<std::vector<ui::PersistentCall>>::Read(out.persistentCalls(), *calls, builder, error);
    }
    static void Remap(ui::EventList<Args...>& event, const CloneMap& clones) {
        for (ui::PersistentCall& call : event.persistentCalls()) FieldCodec<ui::PersistentCall>::Remap(call, clones);
    }
};

}  // namespace engine
