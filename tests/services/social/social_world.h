/*
 * Supplies social tests with a log of the messages the games-service layer broadcasts and a
 * fixture whose world answers through a local games service. The log subscribes when it is
 * constructed and stays subscribed until the fixture goes, so a test acts through the manager or
 * the games service and then reads the recorded results. The screens' economy types are registered
 * before a test body runs, which lets the inventory be created later.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "platform/games/local_games_service.h"
#include "services/social/social_manager.h"
#include "support/game_inventory.h"
#include "../support/services_fixture.h"

namespace test {

// What the games-service layer broadcast.
class SocialEventLog {
public:
    SocialEventLog() { Listen(true); }
    ~SocialEventLog() { Listen(false); }
    // The subscriptions hold this object's address, so a copy would unsubscribe callbacks that
    // were never added for it.
    SocialEventLog(const SocialEventLog&) = delete;
    SocialEventLog& operator=(const SocialEventLog&) = delete;

    std::vector<bool> saves;
    std::vector<bool> loads;
    int initialized = 0;
    int logged = 0;
    int signedOut = 0;

private:
    void OnSave(bool success) { saves.push_back(success); }
    void OnLoad(bool success) { loads.push_back(success); }
    void OnInitialize() { ++initialized; }
    void OnLogged() { ++logged; }
    void OnSignout() { ++signedOut; }

    // Adding and removing share one list, so the destructor takes out exactly the five
    // subscriptions the constructor made.
    void Listen(const bool add) {
        using Events = TovoEvent::SocialEvents;
        Messenger::SetListening(add, TovoEvent::CloudEvents::SaveOnCloud, Callback<bool>::Bind<&SocialEventLog::OnSave>(this));
        Messenger::SetListening(add, TovoEvent::CloudEvents::LoadFromCloud, Callback<bool>::Bind<&SocialEventLog::OnLoad>(this));
        Messenger::SetListening(add, Events::initialize, Callback<>::Bind<&SocialEventLog::OnInitialize>(this));
        Messenger::SetListening(add, Events::logged, Callback<>::Bind<&SocialEventLog::OnLogged>(this));
        Messenger::SetListening(add, Events::signout, Callback<>::Bind<&SocialEventLog::OnSignout>(this));
    }
};

// The services world with the local games service installed, the game's inventory on demand
// and the social manager made on first use.
class SocialWorld : public ServicesFixture {
protected:
    using SocialManager = ZK::GPGS::SocialManager;

    SocialWorld() { RegisterEconomyTypes(); }

    SocialManager& Manager() { return *SocialManager::Instance(); }
    // The first call creates the inventory in the world and later calls return that same object.
    ZK::Store::TovoInventory& Inventory() {
        if (!m_inventory) m_inventory = StartGameInventory(m_world);
        return *m_inventory;
    }

    SocialEventLog m_events;
    platform::LocalGamesService m_games;

private:
    // Declared after m_games, so it is destroyed first and the registration ends while the service
    // still exists.
    engine::ServiceRegistry::Scope<platform::GamesService> m_gamesScope =
        m_world.services().Install<platform::GamesService>(m_games);
    ZK::Store::TovoInventory* m_inventory = nullptr;
};

}  // namespace test
