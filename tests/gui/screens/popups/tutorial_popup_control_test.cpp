/*
 * Checks that both tutorial popups lead on to their next screen, by button and by back key alike.
 * Each case opens a popup, confirms it, reads the extras given to the loading overlay and then
 * waits for the popup to go.
 */
#include "gui/screens/popups/tutorial_popup_control.h"

#include <gtest/gtest.h>

#include <string>

#include "popups_fixture.h"

namespace popuptest {
namespace {

// The stand-in overlay: what the popup handed to the loading overlay.
struct Handed {
    // These defaults differ from every expected value, so a missing overlay fails the checks.
    int gui = -1;
    std::string sceneName;
    bool replace = false;
};

class TutorialPopupTest : public PopupsTest {
protected:
    Handed OverlayExtras() const {
        // The overlay hangs directly under the manager, not under Content where the stacked
        // screens are.
        engine::GameObject* overlay = world.Find("GUI Manager/Loading(Clone)");
        if (!overlay) return {};
        const UI::GUIBase* screen = overlay->GetComponent<UI::GUIBase>();
        return {screen->GetIntExtra("gui", -1), screen->GetStringExtra("sceneName", ""),
                screen->GetBoolExtra("isReplaceBeforeChangeScene", false)};
    }
};

TEST_F(TutorialPopupTest, TheButtonOpensTheLoadingOverlayAndTheOverlayRemovesThePopup) {
    const struct {
        int popup;
        int next;
        bool useBackKey;
    } cases[] = {
        {UI::ConstGUI::tutorialPopUpLvls, UI::ConstGUI::levelsMenu, false},
        {UI::ConstGUI::tutorialPopUpMP, UI::ConstGUI::multiplayerHome, false},
        {UI::ConstGUI::tutorialPopUpLvls, UI::ConstGUI::levelsMenu, true},
        {UI::ConstGUI::tutorialPopUpMP, UI::ConstGUI::multiplayerHome, true},
    };
    for (const auto& c : cases) {
        manager->ShowPopup(c.popup);
        Step(3);
        ASSERT_TRUE(manager->Contains(c.popup));
        if (c.useBackKey) {
            input.Back();
        } else {
            auto* control = dynamic_cast<TutorialPopupControl*>(manager->currentGUI());
            ASSERT_NE(control, nullptr);
            control->transform().Find("Panel/AcceptButton")->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
        }
        // Read before any step, so the overlay must be created within the press itself.
        const Handed handed = OverlayExtras();
        EXPECT_EQ(handed.gui, c.next);
        EXPECT_EQ(handed.sceneName, "Home");
        EXPECT_TRUE(handed.replace);
        Step(3);
        EXPECT_FALSE(manager->Contains(c.popup)) << c.popup;
        EXPECT_EQ(manager->guiStack(), (std::vector<int>{kBaseScreen}));
        // The overlay outlives the popup and would be found again by the next case, which would
        // then read old extras.
        world.Destroy(world.Find("GUI Manager/Loading(Clone)"));
        Step();
    }
}

}  // namespace
}  // namespace popuptest
