/*
 * Checks that the debug extension's ForcePush() opens the push pop-up when the main menu is the
 * current screen and does nothing over another one. The fixture writes its own screen table,
 * starts the screens and adds the push manager and the extension; the tests then switch screens by
 * id and let frames pass before looking.
 */
#include <gtest/gtest.h>

#include "devtools/debug_menu/ui_debug_extension.h"
#include "devtools/register_types.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "services/push/push_manager.h"
#include "services/support/offers_screens_world.h"

namespace {

using KxDebug::ZK2::UIDebugExtension;

// The offers' screens with a plain main menu (1) beside the pack store (2) and the push pop-up.
class ForcePushTest : public test::OffersScreensWorld {
protected:
    ForcePushTest() {
        // Ids 1 and 2 share one screen template, so the id alone tells the main menu from the
        // store here.
        RegisterDevtoolsTypes();
        data.Write("DAO/UIDataBase.json", R"({"m_data": [{"id": 1, "m_ui": "Screens/GUIIAPStore"},
            {"id": 2, "m_ui": "Screens/GUIIAPStore"}, {"id": 31, "m_ui": "Screens/GUI_Push"}]})");
        StartEconomyAndScreens();
        AddComponent<PushManager>("Push");
        extension = AddComponent<UIDebugExtension>("Extension");
        world.Step();
    }

    UIDebugExtension* extension = nullptr;
};

TEST_F(ForcePushTest, ShowsTheNextPopUpOnlyOverTheMainMenu) {
    guiManager->ReplaceUI(2);
    world.StepFrames(2);
    extension->ForcePush();
    world.StepFrames(2);
    EXPECT_EQ(guiManager->currentGUIId(), 2);

    guiManager->ReplaceUI(1);
    world.StepFrames(2);
    ASSERT_EQ(guiManager->currentGUIId(), 1);
    extension->ForcePush();
    world.StepFrames(2);
    EXPECT_EQ(guiManager->currentGUIId(), 31);
}

}  // namespace
