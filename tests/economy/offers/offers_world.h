#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "../inventory/inventory_world.h"
#include "economy/offers/offer_manager.h"
#include "economy/offers/offer_tovo_manager.h"
#include "engine/time/clock.h"
#include "engine/time/clock_scope.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"

namespace test {

// The text payloads of one event, in order, while it lives.
class EventJournal {
public:
    explicit EventJournal(const std::uint32_t eventId) : m_eventId(eventId) { Messenger::AddListener(m_eventId, m_handler); }
    ~EventJournal() { Messenger::RemoveListener(m_eventId, m_handler); }
    EventJournal(const EventJournal&) = delete;
    EventJournal& operator=(const EventJournal&) = delete;

    std::vector<std::string> ids;

private:
    std::uint32_t m_eventId;
    Callback<std::string> m_handler = Callback<std::string>::Bind(this, [this](const std::string& id) { ids.push_back(id); });
};

// An inventory world whose wall clock the test sets (local time = UTC), with helpers to make the
// offer managers and to run scaled game time.
class OffersWorld : public InventoryWorld {
protected:
    using Clock = engine::Clock;

    OffersWorld() {
        Clock::SetLocalOffsetTicks(0);
        SetNow(At({2026, 3, 2, 10, 0, 0}));  // a Monday
    }

    static std::int64_t At(const engine::CivilDateTime& date) { return Clock::TicksFromDateTime(date).value(); }
    static void SetNow(const std::int64_t ticks) { Clock::SetUtcNowForTests(ticks); }
    static void Advance(const std::int64_t ticks) { SetNow(Clock::UtcNowTicks() + ticks); }

    template <class T>
    T& AddManager() {
        engine::GameObject* const object = world->CreateGameObject("Offers");
        return *object->AddComponent<T>();
    }

    // Frames of a quarter second until `seconds` of game time have passed.
    void RunSeconds(const double seconds) {
        for (int frame = 0; frame < static_cast<int>(std::ceil(seconds * 4.0)); ++frame) world->Step(0.25);
    }

    engine::ClockScope clock;
};

}  // namespace test
