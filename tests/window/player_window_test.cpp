// The game as a person plays it in the window: from the launch through the loader to the main
// menu, then every road by mouse clicks and key presses fed to SDL.
#include <SDL.h>

#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/store/storage_player_prefs.h"
#include "engine/core/time.h"
#include "engine/ui/mesh_text.h"
#include "foundation/keys/currency_type.h"
#include "minigame/minigame_texts.h"
#include "minigame/state/game.h"
#include "minigame/state/game_state_manager.h"
#include "engine/core/world.h"
#include "engine/rendering/camera.h"
#include "gui/language/language_settings.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "screens/loading/gui_loading_ingame.h"
#include "screens/scratch/ui_brush.h"
#include "screens/station/gui_ticket_prize_random.h"
#include "game_window.h"
#include "prize_ticket_colours.h"

namespace {

using UI::ConstGUI;
using windowtest::GameWindowTest;

// The tests that walk through screens share one pattern: click a button by its object name, wait
// until TopScreen() gives the expected id, then let some frames pass before a picture. The waits
// are ASSERTs because the next click would otherwise go to the wrong screen, and the streamed
// TopScreen() tells where the game really was.
class PlayerWindow : public GameWindowTest {
protected:
    // The runner's middle on screen, in window pixels from the top left.
    static glm::ivec2 RunnerOnScreen(const ZorvikCharacter& runner) {
        // Without a main camera the result is (-1,-1). Two such readings cannot pass for a move,
        // as -1 is not greater than -1 + 20. The 0.8 lifts the point from the feet to the body.
        const engine::Camera* const camera = engine::Camera::main();
        if (!camera) return {-1, -1};
        return Project(*camera, runner.transform().position() + glm::vec3(0.0f, 0.8f, 0.0f));
    }
};

TEST_F(PlayerWindow, PlayRunsEndlessWithItsHudALaneChangeTheReviveOfferAndTheResults) {
    ASSERT_TRUE(UntilMainMenu());
    Shot("player_main_menu");
    ASSERT_TRUE(Click("BtnModeEndless"));
    ASSERT_TRUE(UntilRun(ConstGUI::ingameEndless)) << TopScreen();
    Frames(90);
    ZorvikCharacter* const runner = Runner();
    ASSERT_NE(runner, nullptr);
    Shot("player_endless_hud");
    // Lane and screen position are both read before the key, as the checks below compare against
    // them. The lane shows that the game took the key, the projected point that the move can be
    // seen.
    const float lane = runner->currentLane();
    const glm::ivec2 before = RunnerOnScreen(*runner);
    Key(SDLK_RIGHT);
    Frames(30);
    EXPECT_FLOAT_EQ(runner->currentLane(), lane + 1.0f);
    const glm::ivec2 after = RunnerOnScreen(*runner);
    EXPECT_GT(after.x, before.x + 20) << "the runner moved right on screen";
    Shot("player_endless_lane_change");

    // Nothing steers the runner after the lane change, so the run is left to end by itself. The
    // limit keeps the test from waiting forever if it does not.
    ASSERT_TRUE(StepsUntil([this] { return TopScreen() == ConstGUI::revive; }, 120.0)) << TopScreen();
    Frames(10);
    Shot("player_endless_revive");
    // Declined: the offer's timer runs out; a first run is a new best, shown before the results.
    ASSERT_TRUE(StepsUntil([this] { return TopScreen() == ConstGUI::highScore; }, 30.0)) << TopScreen();
    Frames(60);
    Shot("player_endless_high_score");
    ASSERT_TRUE(ClickInto("Continue", ConstGUI::gameoverEndless, 30.0)) << TopScreen();
    // The results give the day's gift first, once a run was started: accepted as a player would.
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::dailyGift; }, 5.0)) << TopScreen();
    Frames(60);
    Shot("player_endless_daily_gift");
    ASSERT_TRUE(Click("AcceptButton"));
    // The gift lay over the results, so they become the top screen again once it closes. Without
    // this wait the click on Home could come while the gift is still open.
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::gameoverEndless; }, 10.0)) << TopScreen();
    Frames(30);
    Shot("player_endless_results");
    ASSERT_TRUE(Click("Home"));
    ASSERT_TRUE(UntilMainMenu()) << TopScreen();
    Shot("player_endless_back_home");
}

// The high score and the results show the run's character on their stand beside the panel.
TEST_F(PlayerWindow, TheHighScoreAndTheResultsShowTheRunnersCharacterOnTheirStand) {
    ASSERT_TRUE(UntilMainMenu());
    ASSERT_TRUE(Click("BtnModeEndless"));
    ASSERT_TRUE(UntilRun(ConstGUI::ingameEndless)) << TopScreen();
    // One wait spans the rest of the run and the unanswered revive offer. Its limit of 150 is the
    // sum of the 120 and 30 that the test above allows for the two parts.
    ASSERT_TRUE(StepsUntil([this] { return TopScreen() == ConstGUI::highScore; }, 150.0)) << TopScreen();
    // The shirt's blue in the stand's picture.
    const auto shirtOnTheStand = [this](const std::string& shot) {
        // The same check serves both screens, so the stand is looked up afresh under the current
        // one. A screen without a stand gives -1, which fails the caller's minimum of 300 instead
        // of dereferencing null.
        Frames(30);
        const engine::Transform* const stand = Manager()->currentGUI()->transform().Find("Stand");
        if (!stand) return -1;
        const engine::RgbaImage frame = backend->Capture();
        Shot(shot);
        // Blue must be strong and well above red: (40,90,200) counts, while a pale sky tone such
        // as (180,190,230) does not, since 230 is below 180 + 90.
        const auto shirt = [](glm::ivec3 p) { return p.b > 140 && p.b > p.r + 90; };
        return CountNear(frame, WindowPointOf(stand->gameObject()), 120, shirt);
    };
    EXPECT_GT(shirtOnTheStand("player_high_score_stand"), 300) << "the character on the high score's stand";
    ASSERT_TRUE(ClickInto("Continue", ConstGUI::gameoverEndless, 30.0)) << TopScreen();
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::dailyGift; }, 5.0)) << TopScreen();
    Frames(30);
    ASSERT_TRUE(Click("AcceptButton"));
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::gameoverEndless; }, 10.0)) << TopScreen();
    EXPECT_GT(shirtOnTheStand("player_results_stand"), 300) << "the character on the results' stand";
}

TEST_F(PlayerWindow, APausedRunResumesAfterItsCountdownAndItsHomeButtonLeavesToTheMenu) {
    ASSERT_TRUE(UntilMainMenu());
    ASSERT_TRUE(Click("BtnModeEndless"));
    ASSERT_TRUE(UntilRun(ConstGUI::ingameEndless)) << TopScreen();
    Frames(60);
    ASSERT_TRUE(ClickInto("PauseButton", ConstGUI::pauseEndless)) << TopScreen();
    Frames(30);
    Shot("player_run_paused");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // The run goes along z, so this one coordinate tells whether the runner advances. It is read
    // after the popup has had its frames, and serves both as the value to hold while paused and as
    // the one to pass after resuming.
    const float paused = Runner()->transform().position().z;
    Frames(30);
    EXPECT_FLOAT_EQ(Runner()->transform().position().z, paused) << "the runner stands while paused";

    // Resume does not lead straight back to the run: the countdown screen comes first and gives
    // way to the run by itself, hence two waits for one click.
    ASSERT_TRUE(ClickInto("Resume", ConstGUI::counterDown)) << TopScreen();
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::ingameEndless; }, 5.0)) << TopScreen();
    Frames(30);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_GT(Runner()->transform().position().z, paused) << "the run goes on";
    Shot("player_run_resumed");

    // Paused a second time because Home is clicked on the pause screen, which the resumed run has
    // closed.
    ASSERT_TRUE(ClickInto("PauseButton", ConstGUI::pauseEndless)) << TopScreen();
    Frames(30);
    ASSERT_TRUE(Click("Home"));
    ASSERT_TRUE(UntilMainMenu()) << TopScreen();
    Shot("player_run_quit_home");
}

TEST_F(PlayerWindow, MissionsOpensTheMapWhoseFirstLevelPlaysThroughToItsResultsAndBackToTheMap) {
    ASSERT_TRUE(UntilMainMenu());
    ASSERT_TRUE(ClickInto("BtnModeLevels", ConstGUI::levelsMenu)) << TopScreen();
    Frames(60);
    Shot("player_missions_map");
    ASSERT_TRUE(ClickInto("Level1", ConstGUI::selectLevel)) << TopScreen();
    Frames(30);
    Shot("player_missions_level_popup");
    ASSERT_TRUE(Click("Play"));
    ASSERT_TRUE(UntilRun(ConstGUI::ingameMissions)) << TopScreen();
    Frames(60);
    Shot("player_missions_run");
    // The level may end with or without a revive offer, so either screen ends this wait. The next
    // one passes at once if the results are already up, and otherwise lets the offer run out.
    ASSERT_TRUE(StepsUntil([this] { return TopScreen() == ConstGUI::revive || TopScreen() == ConstGUI::gameoverMissions; },
                           180.0)) << TopScreen();
    ASSERT_TRUE(StepsUntil([this] { return TopScreen() == ConstGUI::gameoverMissions; }, 30.0)) << TopScreen();
    Frames(60);
    Shot("player_missions_results");
    // A failed level offers home and restart; home leads back to the map.
    ASSERT_TRUE(Click("Home"));
    // The map can be the top screen while the loading screen is still active, so both conditions
    // are needed before the picture is taken.
    ASSERT_TRUE(StepsUntil([this] { return TopScreen() == ConstGUI::levelsMenu && !ZK::UI::GUILoadingIngame::LoadingActive(); },
                           30.0)) << TopScreen();
    Frames(30);
    Shot("player_missions_back_to_map");
}

TEST_F(PlayerWindow, TheStoresAndTheSettingsOpenAndCloseByClickAndAnUpgradeBoughtWithCoinsIsSaved) {
    ASSERT_TRUE(UntilMainMenu());
    // One row per store or settings screen: the menu button that opens it, the screen id to expect
    // and the button that closes it, whose name differs between screens.
    struct Case {
        const char* open;
        int screen;
        const char* close;
    };
    for (const Case& c : {Case{"BtnShop", ConstGUI::inapStore, "CloseButton"},
                          Case{"BtnConsumables", ConstGUI::consumableShop, "BackButton"},
                          Case{"BtnCustom", ConstGUI::customizerStore, "BackButton"},
                          Case{"BtnConfig", ConstGUI::config, "CloseButton"}}) {
        // Adds the menu button's name to any failure in this pass of the loop, since the
        // assertions are the same for each row.
        SCOPED_TRACE(c.open);
        ASSERT_TRUE(ClickInto(c.open, c.screen)) << TopScreen();
        Frames(40);
        if (TopScreen() == ConstGUI::push) {
            // The store offers its starter pack over itself; the player closes the offer.
            Shot(std::string("player_offer_over_") + c.open);
            // Both the offer and the store below may own a CloseButton, so the click is narrowed
            // to the offer by its object name. Then the store must be on top again before its own
            // button is used.
            const std::string offer = Manager()->currentGUI()->gameObject().name();
            ASSERT_TRUE(Click("CloseButton", offer));
            ASSERT_TRUE(FramesUntil([this, &c] { return TopScreen() == c.screen; }, 5.0)) << TopScreen();
            Frames(20);
        }
        Shot(std::string("player_open_") + c.open);
        ASSERT_TRUE(ClickInto(c.close, ConstGUI::mainMenu)) << TopScreen();
        Frames(60);  // the menu's fade in
    }
    // Coins the player has earned buy the magnet's next level in the upgrades store.
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    ASSERT_NE(inventory, nullptr);
    inventory->AddCurrencyStock(CurrencyType::virtualCoin, 100000.0f);
    // Read after the coins are added, so that the comparison below measures the purchase alone.
    const float coins = inventory->GetCurrencyStock(CurrencyType::virtualCoin);
    ASSERT_TRUE(ClickInto("BtnConsumables", ConstGUI::consumableShop)) << TopScreen();
    Frames(40);
    // Several cards have a BuyButton; the second name picks the magnet's.
    ASSERT_TRUE(Click("BuyButton", "Magnet"));
    Frames(40);
    Shot("player_upgrade_bought");
    const float left = inventory->GetCurrencyStock(CurrencyType::virtualCoin);
    // Compared with less-than because the price comes from the game's data. The exact remainder is
    // checked against the save below.
    EXPECT_LT(left, coins);
    const auto* const storage = world->FindObjectOfType<KxLib::Store::StoragePlayerPrefs>();
    ASSERT_NE(storage, nullptr);
    // The storage builds the key itself, so the test does not repeat its format. The file prefs
    // are reset before the read so that the value is not simply the one held in memory.
    const std::string key = storage->BuildCurrencyKey("virtualCoin", "Stock");
    FilePlayerPrefs::ResetFilePrefs();
    // The default "-1" is a number, so a missing key shows up as a failed comparison and not as an
    // exception from std::stof.
    EXPECT_FLOAT_EQ(std::stof(FilePlayerPrefs::GetString(key, "-1")), left) << "the purchase is in the save file";
}

TEST_F(PlayerWindow, APrizeTicketBoughtInTheUpgradesStoreIsScratchedWithTheMouse) {
    ASSERT_TRUE(UntilMainMenu());
    ZK::Store::TovoInventory::Instance()->AddCurrencyStock(CurrencyType::virtualCoin, 100000.0f);
    ASSERT_TRUE(ClickInto("BtnConsumables", ConstGUI::consumableShop)) << TopScreen();
    // The first visit slides the lists past their cards; a tap ends that, then the cards answer.
    Frames(40);  // the fade in
    ASSERT_NE(FindButton("ConsumableShowcase"), nullptr);
    ASSERT_TRUE(Click("ConsumableShowcase"));
    // The showcase has to be gone before the ticket is bought, because while it is up a tap ends
    // the slide and does not reach a card.
    ASSERT_TRUE(FramesUntil([this] { return FindButton("ConsumableShowcase") == nullptr; }, 2.0));
    Frames(40);
    ASSERT_TRUE(Click("BuyButton", "PrizeTicket"));
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::ticketRandom; }, 5.0)) << TopScreen();
    Frames(60);
    const engine::Transform* const surface = Manager()->currentGUI()->transform().Find("Ticket/Scratch");
    ASSERT_NE(surface, nullptr);
    const UIBrush* const brush = surface->gameObject().GetComponent<UIBrush>();
    ASSERT_NE(brush, nullptr);
    // The cast gives null if the top screen is of another type, which the next line catches. From
    // here ticketSelected() tells whether the ticket is still to be scratched: true now, false
    // once the prize is given.
    auto* const ticket = dynamic_cast<ZK::UI::GUITicketPrizeRandom*>(Manager()->currentGUI());
    ASSERT_NE(ticket, nullptr);
    ASSERT_TRUE(ticket->ticketSelected());
    // The left button held down while the mouse sweeps the surface row by row, until the cover
    // has given way.
    std::array<glm::vec3, 4> corners{};
    // Corner 0 is the bottom left and corner 2 the top right, with y growing upwards, while mouse
    // and picture coordinates grow downwards. In a window 1000 high, an upper edge at 700 becomes
    // 1000 - 700 + 8 = 308. The 8 pixels keep the strokes and the counted areas inside the
    // surface's border.
    surface->gameObject().GetComponent<engine::ui::RectTransform>()->GetWorldCorners(corners);
    const int left = static_cast<int>(corners[0].x) + 8;
    const int right = static_cast<int>(corners[2].x) - 8;
    const int top = windowtest::kHeight - static_cast<int>(corners[2].y) + 8;
    const int bottom = windowtest::kHeight - static_cast<int>(corners[0].y) - 8;
    const int middle = (top + bottom) / 2;
    // After the first row of strokes: short of the share that completes the ticket.
    const int split = top + (bottom - top) / 8;
    using Colours = windowtest::PrizeTicketColours;
    // With top 300 and bottom 700, split is 350 and middle 500: the strip from 300 to 350 is
    // checked for the prize and the half from 500 to 700 for the cover.
    const glm::ivec2 topLeft{left, top};
    const glm::ivec2 bottomRight{right, bottom};
    const int area = (right - left) * (bottom - top);
    engine::RgbaImage frame = backend->Capture();
    Shot("player_ticket_covered");
    EXPECT_GT(Count(frame, topLeft, bottomRight, Colours::Foil), area * 9 / 10) << "the cover over the prize";
    // The pointer is moved to the first corner before the press, so the stroke begins there and
    // not where the last click left it. The frame after the press lets the game take it before the
    // sweep.
    PushMouse(SDL_MOUSEMOTION, left, top);
    PushMouse(SDL_MOUSEBUTTONDOWN, left, top);
    Frames(1);
    bool partSeen = false;
    // The condition is tested between rows, so a row during which the ticket completes is still
    // swept to its end.
    for (int y = top; y <= bottom && ticket->ticketSelected(); y += 12) {
        // True on the second pass, when one row at the top has been swept. If that row alone
        // completed the ticket, the loop ends before this point and partSeen stays false, which is
        // reported after the sweep.
        if (!partSeen && y > top) {
            // The upper rows scraped: the prize camera's picture there, the cover below.
            partSeen = true;
            Frames(1);
            frame = backend->Capture();
            Shot("player_ticket_part_scratched");
            EXPECT_GT(Count(frame, topLeft, {right, split}, Colours::RigBackground), (right - left) * (split - top) / 2)
                << "the prize's picture, not the store behind the popup";
            EXPECT_GT(Count(frame, {left, middle}, bottomRight, Colours::Foil), (right - left) * (bottom - middle) * 8 / 10)
                << "the cover on the lower rows";
        }
        for (int x = left; x <= right; x += 12) {
            // Strokes lie 12 pixels apart in both directions. A frame after each motion lets the
            // game handle the points one by one.
            PushMouse(SDL_MOUSEMOTION, x, y);
            Frames(1);
        }
    }
    PushMouse(SDL_MOUSEBUTTONUP, right, bottom);
    Frames(1);
    EXPECT_TRUE(partSeen) << "the ticket completed before the upper rows were gone";
    EXPECT_GT(brush->GetScrapingPercentage(), 0.3f) << "the sweep scraped the cover";
    EXPECT_FALSE(ticket->ticketSelected()) << "the scratched ticket gave its prize";
    EXPECT_FALSE(brush->enabled()) << "and takes no more strokes";
    ASSERT_NE(ticket->prizePicture(), nullptr);
    // Time for the prize to appear after the completion, before the last picture.
    Frames(120);
    frame = backend->Capture();
    Shot("player_ticket_prize");
    // The rest of the cover has gone with the completion: the prize fills the window.
    EXPECT_GT(Count(frame, topLeft, bottomRight, Colours::RigBackground), area / 2) << "the prize camera's picture";
    // Leftover cover would also count as not being background. As the cover must stay under the
    // same twentieth in the next check, the two together prove that something else is drawn there.
    EXPECT_GT(Count(frame, topLeft, bottomRight, [](glm::ivec3 c) { return !Colours::RigBackground(c); }), area / 20)
        << "and the prize on it";
    EXPECT_LT(Count(frame, topLeft, bottomRight, Colours::Foil), area / 20) << "no cover left";
}

TEST_F(PlayerWindow, ALanguageChosenInTheSettingsChangesTheMenusLabels) {
    ASSERT_TRUE(UntilMainMenu());
    // Every worded button of the menu: the modes, the bottom bar and the side offers.
    const std::vector<std::string> buttons = {"BtnModeEndless", "BtnModeLevels", "BtnModeMultiplayer", "BtnMiniGameSnake",
                                              "BtnShop",        "BtnConsumables", "BtnCustom",        "BtnConfig",
                                              "BtnStarterPack", "BtnGems"};
    // A missing button or label gives a marker text instead of a crash. If it is missing in both
    // readings, the markers are equal and the final comparison fails with that text.
    const auto labelOf = [this](const std::string& name) -> std::string {
        const engine::ui::Button* const button = FindButton(name);
        if (!button) return "<no button " + name + ">";
        const engine::ui::MeshText* const label = button->gameObject().GetComponentInChildren<engine::ui::MeshText>();
        return label ? label->text : "<no label>";
    };
    // Read before the settings open, in the order of the button list, since the last loop pairs
    // the two by index.
    std::vector<std::string> before;
    for (const std::string& name : buttons) before.push_back(labelOf(name));
    ASSERT_TRUE(ClickInto("BtnConfig", ConstGUI::config));
    Frames(30);
    ASSERT_TRUE(ClickInto("LanguageButton", ConstGUI::languageSelect)) << TopScreen();
    Frames(90);
    const Language::SystemLanguage first = Language::LanguageSettings::currentLanguage();
    // The choice always differs from the current language: Spanish switches to French, anything
    // else to Spanish. Choosing the language already set would change no label.
    const Language::SystemLanguage wanted =
        first == Language::SystemLanguage::Spanish ? Language::SystemLanguage::French : Language::SystemLanguage::Spanish;
    ASSERT_TRUE(Click(std::string("Language") + std::string(Language::LanguageName(wanted))));
    Frames(20);
    Shot("player_language_chosen");
    EXPECT_EQ(Language::LanguageSettings::currentLanguage(), wanted);
    // The open screens' close buttons read the chosen language's word at once.
    const std::string close = Language::LanguageSettings::GetString("global_close_lbl");
    // Guards the comparisons below: if the lookup still gave the English word, labels left
    // untranslated would match it.
    EXPECT_NE(close, "CLOSE");
    std::vector<engine::ui::Button*> shown;
    world->FindObjectsOfType(shown);
    int closes = 0;
    for (const engine::ui::Button* const button : shown) {
        // Hidden screens may hold close buttons too; they are passed over because the check is
        // about what the player sees now.
        if (button->gameObject().name() != "CloseButton" || !button->gameObject().activeInHierarchy()) continue;
        ++closes;
        const engine::ui::MeshText* const label = button->gameObject().GetComponentInChildren<engine::ui::MeshText>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, close);
    }
    // Without this count the loop would pass with no close button found at all.
    EXPECT_GE(closes, 1) << "the language list's close button";
    // Two steps lead back to the menu: accepting returns to the settings, and closing those shows
    // the menu whose labels are read again.
    ASSERT_TRUE(ClickInto("AcceptButton", ConstGUI::config)) << TopScreen();
    Frames(20);
    ASSERT_TRUE(ClickInto("CloseButton", ConstGUI::mainMenu)) << TopScreen();
    Frames(30);
    Shot("player_language_menu");
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_NE(labelOf(buttons[i]), before[i]) << buttons[i] << " still reads " << before[i];
    }
}

TEST_F(PlayerWindow, SnakeTurnsIntoTheMinigameWhoseGameOverPanelLeavesToTheMenu) {
    using Zorvik::MiniGame::GameState;
    using Zorvik::MiniGame::GameStateManager;
    FilePlayerPrefs::SetInt(MiniGameTexts::kTutorialCompletedKey, 1);  // a normal run, which can end
    ASSERT_TRUE(UntilMainMenu());
    ASSERT_TRUE(Click("BtnMiniGameSnake"));
    // The wait looks at the minigame's own state and not at a screen id, as does the one for the
    // game over.
    ASSERT_TRUE(FramesUntil([] { return GameStateManager::state() == GameState::InGame; }, 20.0)) << TopScreen();
    Frames(120);
    Shot("player_minigame");
    // The snake walks on until it hits the board's edge.
    ASSERT_TRUE(StepsUntil([] { return GameStateManager::state() == GameState::GameOver; }, 120.0));
    Frames(30);
    Shot("player_minigame_game_over");
    ASSERT_TRUE(Click("Leave", "GameOver"));
    Frames(120);
    Shot("player_minigame_turn_prompt");
    // The prompt shows the device to turn and says what to do.
    ASSERT_EQ(TopScreen(), ConstGUI::changeOrientation);
    // Hint is a child of PortraitIcon, so its parent is the icon whose active flag is checked
    // next.
    const engine::Transform* const hint = Manager()->currentGUI()->transform().Find("PortraitIcon/Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->parent()->gameObject().activeSelf());
    EXPECT_EQ(hint->gameObject().GetComponent<engine::ui::MeshText>()->text, "Turn your device back to return to the menu");
    // The prompt asks for the device turned to portrait: R turns it, as a desktop player does.
    Key(SDLK_r);
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::mainMenu; }, 20.0)) << TopScreen();
    Frames(30);
    Shot("player_minigame_left");
}

TEST_F(PlayerWindow, EscapeOnTheMainMenuEndsTheGameAtOnce) {
    ASSERT_TRUE(UntilMainMenu());
    // Kept so that the frames spent in Run can be counted, as the world has already run many on
    // the way to the menu.
    const long long frame = world->time().frameCount;
    // Press and release are both queued before Run starts, so Run itself has to take them from the
    // queue.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        PushKey(type, SDLK_ESCAPE);
    }
    // Run as the runner's main does, until the game ends; a second at most.
    EXPECT_EQ(backend->Run(60), 0);
    // Run could also have stopped at its limit of 60 frames. The quitting flag and a count below
    // 60 show that the key ended it.
    EXPECT_TRUE(world->quitting());
    EXPECT_LT(world->time().frameCount - frame, 60);
}

}  // namespace
