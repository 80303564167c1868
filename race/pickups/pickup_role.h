#pragma once

#include "net/transport/unetwork.h"

// What this peer is in the race, for the pickups' branches. Without a transport the peer plays
// every part itself, as a phone host does.
struct PickupRole {
    bool host = true;
    bool phoneHost = true;

    bool client() const { return !host; }
    // A race server: it decides the hits but shows nothing.
    bool dedicated() const { return host && !phoneHost; }
    // A peer that shows the effects: a client or a phone host.
    bool shows() const { return !dedicated(); }

    static PickupRole Current() {
        const UNetwork* const transport = UNetwork::current();
        if (!transport) return {};
        return {transport->isHost(), transport->isHost() && transport->isHostLocal()};
    }
};
