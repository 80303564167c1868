/*
 * Keeps the registered entities in order while they are being called. Entries are found by address
 * and count as registered only while live: not emptied, and not expired if watched. While a walk
 * runs, removal empties a slot instead of erasing it, so the indexes the walk uses stay valid, and
 * Compact closes the gaps afterwards.
 */
#include "net/transport/listener_list.h"

#include "engine/core/object.h"
#include "net/entity/i_network_entity.h"

namespace KxMultiplayer {

bool ListenerList::Add(INetworkEntity& entity) {
    const std::ptrdiff_t found = Find(entity);
    if (found >= 0 && LiveAt(static_cast<std::size_t>(found)) != nullptr) return false;
    // A dead entry at the same address belonged to an entity that is gone.
    if (found >= 0) Drop(static_cast<std::size_t>(found));
    Entry entry{&entity, {}, false};
    // An entity that is not an engine object has no token; it counts as live until removed, so it
    // must unregister before it is destroyed.
    if (const auto* const object = dynamic_cast<const engine::Object*>(&entity)) {
        entry.life = object->Liveness();
        entry.watched = true;
    }
    m_entries.push_back(std::move(entry));
    return true;
}

// A dead entry is dropped too, but the answer is then false.
bool ListenerList::Remove(const INetworkEntity& entity) {
    const std::ptrdiff_t found = Find(entity);
    if (found < 0) return false;
    const bool wasLive = LiveAt(static_cast<std::size_t>(found)) != nullptr;
    Drop(static_cast<std::size_t>(found));
    return wasLive;
}

void ListenerList::Clear() {
    if (m_walks == 0) {
        m_entries.clear();
        return;
    }
    for (Entry& entry : m_entries) entry.entity = nullptr;
}

bool ListenerList::Contains(const INetworkEntity& entity) const {
    const std::ptrdiff_t found = Find(entity);
    return found >= 0 && LiveAt(static_cast<std::size_t>(found)) != nullptr;
}

std::vector<INetworkEntity*> ListenerList::Live() const {
    std::vector<INetworkEntity*> live;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (INetworkEntity* const entity = LiveAt(i)) live.push_back(entity);
    }
    return live;
}

INetworkEntity* ListenerList::LiveAt(const std::size_t index) const {
    const Entry& entry = m_entries[index];
    if (entry.entity == nullptr || (entry.watched && entry.life.expired())) return nullptr;
    return entry.entity;
}

std::ptrdiff_t ListenerList::Find(const INetworkEntity& entity) const {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].entity == &entity) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

// Example: with A, B, C registered, A's call removes B and adds D. Slot 1 is emptied, C is still
// visited at index 2, and D at index 3 waits for the next walk.
void ListenerList::Drop(const std::size_t index) {
    if (m_walks > 0) {
        m_entries[index].entity = nullptr;
    } else {
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void ListenerList::Compact() {
    std::erase_if(m_entries, [](const Entry& entry) {
        return entry.entity == nullptr || (entry.watched && entry.life.expired());
    });
}

}  // namespace KxMultiplayer
