/*
 * Plays a first visit to the consumables store through the real screens, from the main menu
 * through a purchase and a refused upgrade to a coin reward. The steps build on each other: the
 * coins left by one decide what the next can do, going from 600 to 300 and then to 550.
 */
#include "../store_pages_fixture.h"
#include "screens/menu/gui_main_menu.h"
#include "store_screens/consumables/button_store_consumables.h"
#include "store_screens/consumables/button_store_upgrade.h"
#include "store_screens/consumables/gui_consumable_store.h"
#include "store_screens/no_coins/gui_no_coins.h"

namespace storetest {
namespace {

class ConsumablesVisit : public StorePagesTest {
protected:
    // Finds a card by its path and gives null if the object or the component is missing.
    template <class T>
    T* Card(const std::string& path) const {
        engine::GameObject* const object = Under(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

// From the main menu into the store for the first time, a start boost bought, an upgrade refused
// for lack of coins and the coins page's video watched.
TEST_F(ConsumablesVisit, AFirstVisitBuysFailsAndEarnsCoinsWithAVideo) {
    Open(kMainMenu);
    auto* const menu = dynamic_cast<ZK::UI::GUIMainMenu*>(manager->currentGUI());
    ASSERT_NE(menu, nullptr);
    menu->ButtonConsumableShopOnClick();
    Step(90);
    ASSERT_EQ(manager->currentGUIId(), kConsumables);
    EXPECT_EQ(platform::FilePlatformPrefs::Default().GetInt("is_first_enter_consumable", 0), 1);
    EXPECT_TRUE(Shown("ConsumableShowcase"));

    SetCoins(600.0F);
    Card<ButtonStoreConsumables>("Consumables/Content/StartBoost")->ButtonBuyOnClick();
    Step();
    EXPECT_EQ(Text("Consumables/Content/StartBoost/Quantity"), "1");
    EXPECT_FLOAT_EQ(Coins(), 300.0F);

    // The 300 coins left do not cover this upgrade, so the no-coins page opens instead.
    Card<ButtonStoreUpgrade>("Upgrades/Content/Jetpack")->ButtonBuyOnClick();
    Step(3);
    ASSERT_EQ(Top(), std::make_pair(kNoCoins, 0));
    ASSERT_TRUE(Shown("NoAvailableCoins/Panel/FreeCoinsButton"));

    // Reports a watched video directly, without playing one. The reward of 250 brings 300 coins to
    // 550.
    TopPageAs<GUINoCoins>()->CallBackReward(true);
    Step(5);
    EXPECT_FLOAT_EQ(Coins(), 550.0F);
    EXPECT_EQ(Top(), std::make_pair(kTransaction, 2));
    EXPECT_EQ(Text("RewardedAds/Panel/CoinsNumber"), "250");
}

}  // namespace
}  // namespace storetest
