#pragma once

#include "engine/core/service_registry.h"

// What the main menu asks of screens and games that live elsewhere, installed in the world's
// services by them; without an installation the offer pages answer the offer checks
// (OfferChecks) and the menu starts no minigame.
class MainMenuOffers {
public:
    virtual ~MainMenuOffers() = default;
    // May grant "premiumCoinMultiplier"; true when the free premium pack is on.
    virtual bool CheckIsActiveFreePremiumPack() = 0;
    virtual bool CheckIsActiveOneTimeOfferPack() = 0;
    virtual bool IsSubscriptionAvailable() = 0;
};

class OfferChecks;

template <>
struct engine::ServiceDefault<MainMenuOffers> {
    using type = OfferChecks;
};

class MiniGameEntry {
public:
    virtual ~MiniGameEntry() = default;
    // Off: the minigame's scene does not start the game by itself.
    virtual void SetAutoInit(bool autoInit) = 0;
    virtual void StartGame() = 0;
};

// Per world: no main menu has been focused yet in this run of the app.
struct MainMenuSession {
    bool isFirstShowMainMenu = true;
};

template <>
struct engine::ServiceDefault<MainMenuSession> {
    using type = MainMenuSession;
};
