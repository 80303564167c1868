#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"

class StringTMSettings;

// Page 4 of the offer container: announces the free gift of premium coins and the timed premium
// booster, which the availability check grants once per save when the remote switch is on and
// the player got far enough.
class GUIFreePremiumPack : public UI::GUIBase {
    ENGINE_COMPONENT(GUIFreePremiumPack)
public:
    static inline int premiumCoinToGive = 25;
    static inline int levelToActive = 3;
    static inline int endlessNumberToActive = 4;
    static inline int multiplayerNumberToActive = 3;

    static void Describe(engine::TypeBuilder<GUIFreePremiumPack>& type);

    // True while the booster runs; otherwise grants the gift (coins, booster, saved flag) when
    // the switch is on, it was never granted and a progress gate holds, and answers whether it did.
    static bool CheckIsActiveFreePremiumPack();
    // The gift's premium coins: premiumCoinToGive x "iaps_products_multiplier", halves to even.
    static int GiftAmount();

    void Start() override;
    void Focus() override;
    void OnCancel() override;

private:
    static bool PassesProgressGate();

    engine::Ref<StringTMSettings> m_GemsText;
};
