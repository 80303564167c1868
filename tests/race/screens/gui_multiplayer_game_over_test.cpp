/*
 * Checks the results screen after a race: the prize paid for the local player's place, the panels
 * that reveal it, the names and flags that fill in as runners finish, and the ways out. The place
 * is written to the local record before the screen opens, because the payment is made from it
 * during the first frames. Tests that alter the prize table therefore step frame by frame and
 * change it between the creation of the screen and the payment. Inventory totals are read
 * beforehand and compared as differences.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "engine/animation/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "race_hud_fixture.h"
#include "screens/loading/gui_loading_ingame.h"

namespace {

using test::RaceHudTest;

class GUIMultiplayerGameOverTest : public RaceHudTest {
protected:
    // Paths are relative to the Panel child. The result is null without a results screen, and the
    // helpers below use it unchecked, so they need an open one.
    engine::GameObject* Child(const std::string& path) const {
        engine::Transform* const found = Screen() ? Screen()->transform().Find("Panel/" + path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    // The results screen as soon as the manager has made it.
    Results* Screen() const { return world->FindObjectOfType<Results>(); }
    // Opens the results with every place paying `prize` instead of the template's table.
    void OpenWithPrize(const int place, const RandomPickupsGameOver::Prize& prize) {
        session->localPlayerInfo()->SetPlayerPosition(static_cast<std::uint8_t>(place));
        manager->ReplaceUI(kResults);
        // Stepping single frames stops at the first one that has the screen, which leaves time to
        // swap the table before the prizes are paid.
        for (int frame = 0; frame < 10 && !Screen(); ++frame) Frames(1);
        ASSERT_NE(Screen(), nullptr);
        // If the prizes were already paid, changing the table would have no effect on this race. A
        // failed assertion returns only from this helper, not from the calling test.
        ASSERT_FALSE(Screen()->prizesGiven());
        auto* const table = Screen()->gameObject().GetComponent<RandomPickupsGameOver>();
        ASSERT_NE(table, nullptr);
        // Every row gets the same prize, so the amount paid does not depend on the place.
        for (auto& entry : table->prizes()) entry = prize;
        for (int frame = 0; frame < 60 && !Screen()->prizesGiven(); ++frame) Frames(1);
    }
    std::string Name(const int place) const {
        return Child("Place" + std::to_string(place) + "/Name")->GetComponent<engine::ui::MeshText>()->text;
    }
    bool FlagShown(const int place) const { return Child("Place" + std::to_string(place) + "/Flag")->activeSelf(); }
    std::string Quantity(const std::string& panel) const {
        return Child("Prizes/" + panel + "/Quantity")->GetComponent<engine::ui::MeshText>()->text;
    }
    bool PanelShown(const std::string& panel) const { return Child("Prizes/" + panel)->activeSelf(); }
    float Coins() const { return inventory->GetCurrencyStock(CurrencyType::virtualCoin); }
    float Boxes() const { return Box()->stock(); }
    // The local player finished at `place`; the results open as the rules open them.
    Results* OpenResults(const int place) {
        session->localPlayerInfo()->SetPlayerPosition(static_cast<std::uint8_t>(place));
        manager->ReplaceUI(kResults);
        // Thirty frames cover both the opening and the payment, so callers can compare the totals
        // right away.
        Frames(30);
        return TopScreen<Results>();
    }
};

TEST_F(GUIMultiplayerGameOverTest, OpeningCountsTheRaceShowsThePodiumAndPaysThePlacePrizeOnce) {
    // Totals are taken before the screen opens, since opening it already pays: 300 coins and 1 box
    // for place 0.
    const float coins = Coins();
    const float boxes = Boxes();
    const int ended = Configuration::multiplayerEndCount();
    Results* const results = OpenResults(0);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(Configuration::multiplayerEndCount(), ended + 1);
    ASSERT_NE(results->podiumInstance(), nullptr);
    EXPECT_EQ(results->podiumInstance()->transform().position(), glm::vec3(0.0f, 1000.0f, 0.0f));
    EXPECT_TRUE(results->prizesGiven());
    EXPECT_FLOAT_EQ(Coins(), coins + 300.0f);
    EXPECT_FLOAT_EQ(Boxes(), boxes + 1.0f);
    // Coins and boxes: both panels and the joint reveal.
    EXPECT_TRUE(PanelShown("CoinsPrize"));
    EXPECT_TRUE(PanelShown("BoxPrize"));
    EXPECT_EQ(Quantity("CoinsPrize"), "300");
    EXPECT_EQ(Quantity("BoxPrize"), "1");
    // Both steps of the opening are run again by hand; the totals must stay at one payment.
    results->OpenGUI();
    results->InitGivePrizes();
    EXPECT_FLOAT_EQ(Coins(), coins + 300.0f) << "paid once";
    EXPECT_FLOAT_EQ(Boxes(), boxes + 1.0f);
}

TEST_F(GUIMultiplayerGameOverTest, RevealShowsThePanelsOfWhatWasWon) {
    // One amount above zero shows its own panel alone. Two amounts, or none at all, show both
    // panels with the joint animation.
    const struct {
        float coins;
        float boxes;
        bool coinPanel;
        bool boxPanel;
        bool joint;
    } cases[] = {
        {150.0f, 0.0f, true, false, false},
        {0.0f, 2.0f, false, true, false},
        {0.0f, 0.0f, true, true, true},
        {40.9f, 1.0f, true, true, true},
    };
    for (const auto& c : cases) {
        // The previous case's screen has to be gone first, because Screen finds a results object
        // anywhere in the world and would return the old one with its prizes already paid.
        manager->DestroyAllGUIs();
        Frames(2);
        const float coins = Coins();
        OpenWithPrize(1, {c.coins, c.boxes});
        ASSERT_NE(TopScreen<Results>(), nullptr);
        EXPECT_EQ(PanelShown("CoinsPrize"), c.coinPanel) << c.coins << " " << c.boxes;
        EXPECT_EQ(PanelShown("BoxPrize"), c.boxPanel) << c.coins << " " << c.boxes;
        auto* const joint = Child("Prizes")->GetComponent<engine::Animation>();
        EXPECT_EQ(joint->IsPlaying("ShowAllPrizes"), c.joint);
        // The label drops the fraction while the payment keeps it: 40.9 coins read as 40 but add
        // 40.9 to the stock.
        EXPECT_EQ(Quantity("CoinsPrize"), std::to_string(static_cast<int>(c.coins)));
        EXPECT_EQ(Quantity("BoxPrize"), std::to_string(static_cast<int>(c.boxes)));
        EXPECT_FLOAT_EQ(Coins(), coins + c.coins);
    }
}

TEST_F(GUIMultiplayerGameOverTest, NamesAndFlagsFillInByPlaceAsEachRunnerFinishes) {
    Record(0)->SetStatus(NetworkPlayerStatus::Playing);
    Record(1)->SetStatus(NetworkPlayerStatus::Playing);
    Record(2)->SetStatus(NetworkPlayerStatus::Playing);
    // Places are crossed on purpose: record 2 is second and record 1 is third, so a screen that
    // filled its slots by record number would fail.
    Record(2)->SetPlayerPosition(1);
    Record(1)->SetPlayerPosition(2);
    ASSERT_NE(OpenResults(0), nullptr);
    for (int place = 0; place < 3; ++place) {
        EXPECT_EQ(Name(place), "") << place;
        EXPECT_FALSE(FlagShown(place)) << place;
    }
    // The bot in third place finishes first: its name goes to the third slot in that frame.
    Record(1)->SetStatus(NetworkPlayerStatus::GameOver);
    Frames(1);
    EXPECT_EQ(Name(2), Record(1)->playerName());
    EXPECT_TRUE(FlagShown(2));
    // The flag list holds every bot country: the bot's own flag.
    EXPECT_EQ(Child("Place2/Flag")->GetComponent<engine::ui::Image>()->sprite, "UI/Race/Flags/" + Record(1)->country());
    // The two better places stay blank, since their runners are still playing; a slot waits for
    // its own runner and not for those before it.
    EXPECT_EQ(Name(0), "");
    EXPECT_EQ(Name(1), "");
    Record(0)->SetStatus(NetworkPlayerStatus::GameOver);
    Record(2)->SetStatus(NetworkPlayerStatus::GameOver);
    Frames(1);
    EXPECT_EQ(Name(0), Record(0)->playerName());
    EXPECT_EQ(Name(1), Record(2)->playerName());
    EXPECT_TRUE(FlagShown(0));
    EXPECT_TRUE(FlagShown(1));
}

TEST_F(GUIMultiplayerGameOverTest, BadPlacesAreBoundedByThePlacesAndEachTable) {
    for (const auto& record : session->playerList()) record->SetStatus(NetworkPlayerStatus::Playing);
    // A place far beyond the three slots; the name has to end up in the last one, Place2.
    Record(1)->SetPlayerPosition(200);
    const float coins = Coins();
    // Place 7 is bounded in the same way and pays what index 2 pays, 50 coins.
    ASSERT_NE(OpenResults(7), nullptr);
    EXPECT_FLOAT_EQ(Coins(), coins + 50.0f) << "the third place's prize";
    Record(1)->SetStatus(NetworkPlayerStatus::GameOver);
    Frames(1);
    EXPECT_EQ(Name(2), Record(1)->playerName());
    EXPECT_TRUE(FlagShown(2));

    // A prize table shorter than the places: its last entry.
    manager->DestroyAllGUIs();
    Frames(2);
    const float before = Coins();
    session->localPlayerInfo()->SetPlayerPosition(2);
    manager->ReplaceUI(kResults);
    for (int frame = 0; frame < 10 && !Screen(); ++frame) Frames(1);
    ASSERT_NE(Screen(), nullptr);
    // The table is cut after the screen exists and before it pays. Place 2 is a valid place but
    // now lies beyond the single entry, so entry 0 with its 300 coins is used.
    Screen()->gameObject().GetComponent<RandomPickupsGameOver>()->prizes().resize(1);
    Frames(30);
    EXPECT_FLOAT_EQ(Coins(), before + 300.0f) << "the first and only entry";
}

// Play and Exit close the session and open the loading screen for `gui` and the "Home"
// scene; the results go once it is shown (the scene load itself is not run).
class GUIMultiplayerGameOverLeaveTest : public GUIMultiplayerGameOverTest {
protected:
    // The button is passed as a member pointer, so the same checks serve Play, Exit and the back
    // key.
    void Leaves(void (Results::*press)(), const int gui) {
        Results* const results = OpenResults(1);
        ASSERT_NE(results, nullptr);
        (results->*press)();
        // Checked before a frame is stepped: the session is closed within the press itself.
        EXPECT_EQ(MultiplayerSessionManager::currentSession(), nullptr);
        Frames(1);
        const auto* const loading = world->FindObjectOfType<ZK::UI::GUILoadingIngame>();
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->guiId(), gui);
        EXPECT_EQ(loading->sceneName(), "Home");
        EXPECT_EQ(world->FindObjectOfType<Results>(), nullptr) << "the results go once the loading screen is shown";
    }
};

TEST_F(GUIMultiplayerGameOverLeaveTest, PlayGoesToTheRaceHome) { Leaves(&Results::Play, UI::ConstGUI::multiplayerHome); }

// The back key has the same target as Play, the race home, and not the main menu that Exit leads
// to.
TEST_F(GUIMultiplayerGameOverLeaveTest, BackKeyPlaysAgain) { Leaves(&Results::OnCancel, UI::ConstGUI::multiplayerHome); }

TEST_F(GUIMultiplayerGameOverLeaveTest, ExitGoesToTheMainMenu) { Leaves(&Results::Exit, UI::ConstGUI::mainMenu); }

TEST_F(GUIMultiplayerGameOverTest, PlayAndExitDoNothingWhileInputIsOff) {
    Results* const results = OpenResults(1);
    ASSERT_NE(results, nullptr);
    // With input off, the three ways out are pressed in turn, and the session has to survive them
    // all.
    results->SetInputActive(false);
    results->Play();
    results->Exit();
    results->OnCancel();
    // A few frames pass so that a loading screen opened with a delay would still be caught.
    Frames(5);
    EXPECT_NE(MultiplayerSessionManager::currentSession(), nullptr);
    EXPECT_FALSE(manager->Contains(UI::ConstGUI::loadingIngame));
}

}  // namespace
