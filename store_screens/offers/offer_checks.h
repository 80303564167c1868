#pragma once

#include "screens/menu/main_menu_hooks.h"

// The main menu's offer checks, answered by the offer pages' own availability checks.
class OfferChecks final : public MainMenuOffers {
public:
    bool CheckIsActiveFreePremiumPack() override;
    bool CheckIsActiveOneTimeOfferPack() override;
    bool IsSubscriptionAvailable() override;
};
