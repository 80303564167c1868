// The starter-pack offer on the game's real road: the first pack-store visit after the menu opens
// pops the offer up and starts it, its countdown runs with the clock, and the next visit leaves
// it alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "economy/offers/offer_manager.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "screens/support/game_start_world.h"
#include "store_screens/offers/gui_push_starter_pack.h"

namespace {

// A fixed moment, 20,000 whole days after the Unix epoch and so midnight UTC. The countdown then
// depends on the test and not on the day it is run.
constexpr std::int64_t kStart = engine::Clock::kUnixEpochTicks + 20'000 * engine::Clock::kTicksPerDay;

// Holds the game's clock at a set time for the length of a test.
class StartUpOffers : public test::GameStartWorld {
protected:
    // The clock is set before the start-up runs, so nothing in it reads the real time. It is
    // released in the destructor, because the override is static and would otherwise stay for
    // later tests.
    StartUpOffers() { engine::Clock::SetUtcNowForTests(kStart); }
    ~StartUpOffers() override { engine::Clock::ClearUtcNowForTests(); }

    GUI_PushStarterPack* StarterPage() const { return m_world.FindObjectOfType<GUI_PushStarterPack>(); }
    // Reads the text from the page as the screen manager holds it, under the instantiated object's
    // "(Clone)" name.
    std::string Countdown() const {
        engine::GameObject* const page = m_world.Find("GUI Manager/Content/GUI_Push(Clone)");
        engine::Transform* const time = page ? page->transform().Find("StarterPack1/Time") : nullptr;
        const auto* const text = time ? time->gameObject().GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    void OpenStore() {
        // The wait lets the store open and gives it time to push the offer page on top of itself.
        Manager()->PushUI(UI::ConstGUI::inapStore);
        Steps(30);
    }
};

// Follows one offer through two store visits. What separates them is IsInitialized: false before
// the first visit, true from then on.
TEST_F(StartUpOffers, TheFirstStoreVisitStartsTheStarterPackOnceWithARunningCountdown) {
    StartToMain();
    ASSERT_TRUE(UntilMenu(30.0).has_value());
    Steps(30);
    OfferManager* const offers = OfferManager::Instance();
    ASSERT_NE(offers, nullptr);
    ASSERT_TRUE(offers->Contains("starterpack1")) << "the offer list of the remote configuration is read";
    EXPECT_FALSE(offers->IsInitialized("starterpack1"));

    OpenStore();
    ASSERT_EQ(TopScreen(), UI::ConstGUI::push) << "the starter pack pops up over the store";
    ASSERT_NE(StarterPage(), nullptr);
    EXPECT_TRUE(offers->IsInitialized("starterpack1"));
    const std::string first = Countdown();
    EXPECT_NE(first, "0m 0s");
    // The clock jumps two hours at once, and the frames after it give the page time to refresh its
    // text. The offer must still have time left.
    engine::Clock::SetUtcNowForTests(kStart + 2 * engine::Clock::kTicksPerHour);
    Steps(90);
    const std::string later = Countdown();
    EXPECT_NE(later, first) << "the countdown runs";
    EXPECT_NE(later, "0m 0s");
    EXPECT_EQ(TopScreen(), UI::ConstGUI::push) << "a running offer keeps its page open";

    // Closing the page uncovers the store beneath it. Going back from there to the menu makes the
    // next opening a visit of its own.
    StarterPage()->OnCancel();
    Steps(30);
    ASSERT_EQ(TopScreen(), UI::ConstGUI::inapStore);
    Manager()->BackUI();
    Steps(30);
    ASSERT_EQ(TopScreen(), kMainMenu);
    OpenStore();
    EXPECT_EQ(TopScreen(), UI::ConstGUI::inapStore) << "the started offer does not pop up again";
    // The top screen alone does not prove that the page is gone, so the world is searched for it
    // as well.
    EXPECT_EQ(StarterPage(), nullptr);
    EXPECT_TRUE(offers->IsInitialized("starterpack1"));
}

}  // namespace
