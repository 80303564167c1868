#pragma once

#include <string>
#include <vector>

#include "../race_fixture.h"
#include "engine/core/routine.h"
#include "engine/resources/resources.h"
#include "foundation/events/multiplayer_events.h"
#include "race/pickups/banana.h"
#include "race/pickups/multiplayer_pickup.h"
#include "race/pickups/pickup_handler.h"
#include "race/runner/multiplayer_speed_multiplier.h"

namespace test {

// The race pickup templates the game authors, by kind.
inline std::vector<engine::Ref<engine::GameObject>> RacePickupTemplates(engine::World& world) {
    std::vector<engine::Ref<engine::GameObject>> pickups;
    for (const char* const name : {"Mine", "Bubble", "Rocket", "SpeedBoost", "UltimateOrb"}) {
        pickups.emplace_back(world.resources().LoadTemplate(std::string("Prefabs/Race/Pickups/") + name));
    }
    return pickups;
}

using Loadout = NetworkPlayerInfo::Pickups;

// The local race with the game's race pickups in the registry. A test gives every runner its
// loadout with Begin (the handlers start with it) and sets the places it needs; the race is not
// ranked, so the places stay as set.
class PickupRaceTest : public RaceTest {
protected:
    using Kind = MultiplayerConsumableType;

    void SetUp() override {
        RaceTest::SetUp();
        SetField(*registry, "m_serializedMultiplayerPickups", RacePickupTemplates(world));
    }

    void Begin(const Loadout& loadout) {
        for (const auto& record : session->playerList()) record->SetEquippedPickups(loadout);
        Steps(1);
    }
    // Runner i carries loadouts[i].
    void BeginEach(const std::array<Loadout, 3>& loadouts) {
        for (int index = 0; index < 3; ++index) Record(index)->SetEquippedPickups(loadouts[static_cast<std::size_t>(index)]);
        Steps(1);
    }
    // The runner draws (its loadout's only kind) and uses it.
    void GrabAndUse(const int index) {
        Messenger::Broadcast<std::string>(MultiplayerEvents::PickupEvents::PickupGrabbed, Id(index));
        Use(index);
    }
    std::string Id(const int index) const { return Record(index)->id(); }
    PickupHandler& Handler(const int index) const { return *Runner(index)->GetComponent<PickupHandler>(); }
    void Place(const int index, const int place) const { Record(index)->SetPlayerPosition(static_cast<std::uint8_t>(place)); }

    // The runner grabs from an item box put where it stands, then uses what it drew.
    void GrabFromBox(const int index) {
        engine::GameObject* const source = world.resources().LoadTemplate("Prefabs/Race/Pickups/ItemBox");
        world.Instantiate(*source, Runner(index)->transform().position(), engine::Quat::identity);
        Steps(2);
    }
    void Use(const int index) const {
        Messenger::Broadcast<std::string>(MultiplayerEvents::PickupEvents::PickupUsed, Id(index));
    }

    // The live pickups of a kind in the world.
    template <class T>
    std::vector<T*> Live() const {
        std::vector<T*> found;
        world.FindObjectsOfType(found);
        return found;
    }
    MultiplayerSpeedMultiplier* Multiplier(const int index, const std::string& prefix) const {
        return MultiplayerSpeedMultiplier::FindSpeedMultiplier(Runner(index)->gameObject(), prefix + Id(index));
    }
    // Runs `seconds` of frames.
    void Run(const float seconds) { Steps(static_cast<int>(seconds / kFrame + 0.5f)); }
};

}  // namespace test
