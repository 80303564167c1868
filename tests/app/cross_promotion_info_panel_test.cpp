// The cross-promotion information panel over the main menu on the game's real road: the panel
// the first scene's manager makes speaks the device's language, and one back key closes it
// while the menu stays; the next back key is the menu's again.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/text.h"
#include "gui/language/device_language.h"
#include "screens/support/game_start_world.h"
#include "services/crosspromotion/cross_promotion_manager.h"

namespace {

class CrossPromotionInfoPanel : public test::GameStartWorld {
protected:
    ~CrossPromotionInfoPanel() override { Language::DeviceLanguage::Set(Language::SystemLanguage::Unknown); }
};

TEST_F(CrossPromotionInfoPanel, OverTheMainMenuItSpeaksTheDeviceLanguageAndOneBackKeyClosesOnlyThePanel) {
    Language::DeviceLanguage::Set(Language::SystemLanguage::German);
    SetRemote({});
    StartToMain();
    ASSERT_TRUE(UntilMenu(30.0).has_value());
    Steps(2);
    CrossPromotionManager* const manager = CrossPromotionManager::Instance();
    ASSERT_NE(manager, nullptr) << "the first scene's manager";
    manager->ShowInfoPanel();
    const engine::Ref<engine::GameObject> panel = manager->infoPanel();
    ASSERT_TRUE(panel);
    engine::ScriptedInput input(m_world);
    input.Step();
    const engine::Transform* const label = panel->transform().Find("Panel/Text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject().GetComponent<engine::ui::Text>()->text, "Diese Spiele stammen vom selben Studio wie dieses.");

    input.Back();
    input.Step(2);
    EXPECT_FALSE(panel);
    EXPECT_EQ(TopScreen(), kMainMenu);
    EXPECT_FALSE(m_world.quitting()) << "the menu let the panel have that back key";

    input.Back();
    input.Step(2);
    EXPECT_TRUE(m_world.quitting()) << "without the exit popup the next back key leaves the game";
}

}  // namespace
