#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/object.h"

namespace KxMultiplayer {

class INetworkEntity;

// The entities registered with a transport, in registration order. A walk visits the entries
// present when it began that are still registered and still alive, so an entity may register
// or unregister (or be destroyed) while it is being called: removals during a walk leave a
// hole that is closed when the outermost walk ends. Entities that are engine objects are
// watched through their liveness token.
class ListenerList {
public:
    // False when the entity is already registered.
    bool Add(INetworkEntity& entity);
    // False when it was not registered.
    bool Remove(const INetworkEntity& entity);
    void Clear();
    bool Contains(const INetworkEntity& entity) const;
    std::vector<INetworkEntity*> Live() const;

    template <class Call>
    void ForEach(Call call) {
        const std::size_t count = m_entries.size();
        ++m_walks;
        for (std::size_t i = 0; i < count && i < m_entries.size(); ++i) {
            if (INetworkEntity* const entity = LiveAt(i)) call(*entity);
        }
        if (--m_walks == 0) Compact();
    }

private:
    struct Entry {
        INetworkEntity* entity = nullptr;
        engine::LifeToken life;
        bool watched = false;
    };

    INetworkEntity* LiveAt(std::size_t index) const;
    std::ptrdiff_t Find(const INetworkEntity& entity) const;
    void Drop(std::size_t index);
    void Compact();

    std::vector<Entry> m_entries;
    int m_walks = 0;
};

}  // namespace KxMultiplayer
