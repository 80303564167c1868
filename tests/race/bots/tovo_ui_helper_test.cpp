#include "race/support/tovo_ui_helper.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../screens/race_screens_fixture.h"
#include "../../support/component_fields.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "race/screens/gui_error_host_disconnected.h"
#include "race/screens/race_screens_texts.h"

namespace {

using test::RaceScreensTest;

// Counts how often the error popup takes the focus.
struct ErrorFocusCounter {
    UI::GUIManager* manager = nullptr;
    int errors = 0;
    void OnFocus(UI::GUIBase* screen) {
        errors += manager && screen == manager->currentGUI() && manager->currentGUIId() == UI::ConstGUI::error ? 1 : 0;
    }
};

struct AutoPlayCase {
    const char* name;
    bool infinite;
    // Quick matches started once the home had the focus again, and once it was opened again.
    int afterRefocus;
    int afterReopen;
};

void PrintTo(const AutoPlayCase& c, std::ostream* out) { *out << c.name; }

class TovoUIHelperTest : public RaceScreensTest, public ::testing::WithParamInterface<AutoPlayCase> {
protected:
    // Ready for a quick match but offline, so that each quick match opens the connection
    // error page and the player stays home.
    void PrepareOfflineQuickMatch() {
        SetPickups({0, 3, 0, 0, 0});
        FilePlayerPrefs::SetInt(ZK::UI::RaceScreensTexts::kFirstEntryKey, 1);
        for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(inventory->EquipMultiplayerConsumable(slot, Kind::Bubble));
        platform::InternetReachability::Current().SetReachable(false);
    }
    // Opens the race home as the main menu does; the helper may cover it at once.
    void ShowHome() {
        manager->ReplaceUI(kHome);
        Frames();
    }
    void CloseErrorPage() {
        auto* const page = TopPage<ZK::UI::GUIErrorHostDisconnected>();
        ASSERT_NE(page, nullptr);
        page->OnCancel();
        Frames();
    }
};

TEST_P(TovoUIHelperTest, TheRaceHomeStartsOneQuickMatchUnlessInfinite) {
    const AutoPlayCase& c = GetParam();
    PrepareOfflineQuickMatch();
    auto* const helper = world->CreateGameObject("AutoPlay")->AddComponent<TovoUIHelper>();
    test::SetField(*helper, "m_infinite", c.infinite);
    Frames(1);
    ErrorFocusCounter counter{manager};
    const auto onFocus = Callback<UI::GUIBase*>::Bind<&ErrorFocusCounter::OnFocus>(&counter);
    Messenger::AddListener(TovoEvent::GUIManagerEvents::FocusUI, onFocus);

    ShowHome();
    EXPECT_EQ(counter.errors, 1) << "the first focus of the home starts a quick match";
    EXPECT_EQ(helper->numberMatch(), 1);
    CloseErrorPage();  // the home takes the focus again
    EXPECT_EQ(helper->numberMatch(), c.afterRefocus);
    EXPECT_EQ(Top(), c.infinite ? UI::ConstGUI::error : kHome);
    ShowHome();
    EXPECT_EQ(helper->numberMatch(), c.afterReopen);
    EXPECT_EQ(counter.errors, c.afterReopen) << "each match started opened the page once";
    Messenger::RemoveListener(TovoEvent::GUIManagerEvents::FocusUI, onFocus);
    EXPECT_EQ(helper->driver(), nullptr) << "no run screen showed";
}

INSTANTIATE_TEST_SUITE_P(Modes, TovoUIHelperTest,
                         ::testing::Values(AutoPlayCase{"Once", false, 1, 1}, AutoPlayCase{"Infinite", true, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
