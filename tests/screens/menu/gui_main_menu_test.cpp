// The main menu over scene "Home": what each button opens and how, the basic-tutorial rule, the
// one offer pushed per opening and the multiplayer-unlocked popup, the mode analytics, the back
// key and the minigame's extras.
#include "screens/menu/gui_main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/store/iap_product.h"
#include "engine/core/service_registry.h"
#include "engine/input/device_orientation.h"
#include "foundation/config/configuration.h"
#include "foundation/data/ui_data_base.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/prefs/file_platform_prefs.h"
#include "run/rules/tutorial_phase.h"
#include "screens/loading/gui_loading_ingame.h"
#include "screens/menu/main_menu_hooks.h"
#include "screens/menu/multiplayer_button_lock.h"
#include "services/analytics/analytics_event_sender.h"
#include "screens/support/fake_cross_promotion.h"
#include "screens/support/screens_world.h"

namespace {

using UI::ConstGUI;
using ZK::UI::GUIMainMenu;
using Record = platform::RecordingAnalyticsService::Record;

// Answers the menu's questions about offers from plain flags, all off by default. A test installs
// it itself and keeps the returned scope alive for as long as the menu should see it.
class FakeOffers final : public MainMenuOffers {
public:
    bool CheckIsActiveFreePremiumPack() override {
        // Kept apart from the answer below, so that a test can report an active pack which puts
        // nothing into the inventory.
        if (grantsPremiumPack) {
            auto* const inventory = ZK::Store::TovoInventory::Instance();
            inventory->GiveProduct(inventory->FindProduct("premiumCoinMultiplier"), 1.0f, false, nullptr);
        }
        return freePremiumPack;
    }
    bool CheckIsActiveOneTimeOfferPack() override { return oneTimeOffer; }
    bool IsSubscriptionAvailable() override { return subscription; }

    bool freePremiumPack = false;
    bool grantsPremiumPack = false;
    bool oneTimeOffer = false;
    bool subscription = false;
};

// Brings up scene "Home" with an inventory, an analytics sender and a recording analytics service,
// past the movement tutorial. The offers and the cross promotion are members but are not
// installed, so each test decides whether the menu sees them.
class GUIMainMenuTest : public test::ScreensWorld {
protected:
    GUIMainMenuTest() {
        // Points the shared preferences at a temporary folder before anything can read or write
        // them, so no value passes from one test to the next.
        platform::FilePlatformPrefs::Default().SetPath(m_platformPrefs.path() / "platform_prefs.json");
        // With this phase completed the mode buttons open their own screens. With a lower one they
        // would start the tutorial run, which MenuTutorial covers.
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        // The game manager of "Home" reloads the saved configuration.
        Configuration::SaveValues();
        world.Instantiate(*world.resources().LoadTemplate("Prefabs/Inventory/TovoInventory"));
        engine::GameObject* const analytics = world.CreateGameObject("Analytics");
        // Without this the sender would be destroyed with the old scene when "Home" loads below.
        world.DontDestroyOnLoad(*analytics);
        analytics->AddComponent<AnalyticsEventSender>();
        world.LoadScene("Home");
        Steps(3);
    }
    ~GUIMainMenuTest() override {
        // The recorder is a member and is about to be destroyed, so its workers have to finish
        // first.
        m_analytics.WaitForWorkers();
        // The preferences object outlives the test. Its path is cleared here, before the temporary
        // folder member is destroyed.
        platform::FilePlatformPrefs::Default().SetPath({});
    }

    // Opens the menu in place of the stacked screens and lets it show.
    GUIMainMenu* OpenMenu() {
        // Can be called again from another screen or over open popups, which is how tests produce
        // a second and third opening.
        manager->ReplaceUI(ConstGUI::mainMenu);
        // Waits at most 120 frames and ignores a time-out. A menu that never appears is then
        // returned as null, which callers can assert on.
        StepUntil([this] { return Menu() && Menu()->inputActive(); }, 120);
        Steps(2);
        return Menu();
    }
    GUIMainMenu* Menu() const { return world.FindObjectOfType<GUIMainMenu>(); }
    // Popups with several pages carry the page number in the extra "index". The result is -1 both
    // when nothing is open and when the screen has no such extra.
    int TopPage() const { return manager->currentGUI() ? manager->currentGUI()->GetIntExtra("index", -1) : -1; }
    // The extras of the top popup's current page.
    UI::Extras PageExtras() const {
        // The cast gives null for a screen without sub-pages, and the result is then null too.
        // Callers assert the extras before reading keys from them.
        auto* const popup = dynamic_cast<UI::GUISubGUIBase*>(manager->currentGUI());
        UI::GUIBase* const page = popup ? popup->currentGUI() : nullptr;
        return page ? page->datasExtra() : nullptr;
    }
    std::vector<std::string> Events() {
        // Events reach the recorder through workers, so reading without this wait could miss the
        // latest ones.
        m_analytics.WaitForWorkers();
        std::vector<std::string> names;
        for (const Record& record : m_analytics.events()) names.push_back(record.name);
        return names;
    }
    std::string ParameterOf(const std::string& event) {
        m_analytics.WaitForWorkers();
        for (const Record& record : m_analytics.events()) {
            if (record.name != event || record.parameters.empty()) continue;
            if (const auto* const text = std::get_if<std::string>(&record.parameters.front().value)) return *text;
        }
        return "<none>";
    }
    // The lock applies (until level 2) and is open: level 1 has a star.
    void UnlockedMultiplayer() {
        SetRemote({{"multiplayer_lock_condition", "true;2"}});
        FilePlayerPrefs::SetFloat("LevelData_A001_Progress", 1.0f);
    }
    bool LoadingOpened() const { return ZK::UI::GUILoadingIngame::LoadingActive(); }
    // Takes the race home's record out of the screen table: the table as it was before the
    // race screens shipped.
    static void WithoutRaceHome() {
        Tovo::DAO::UIDataBase* const screens = Tovo::DAO::UIDataBase::Instance();
        // In a helper this assertion leaves the helper alone, and the calling test goes on. Its
        // point here is to avoid the null access on the next line.
        ASSERT_NE(screens, nullptr);
        std::erase_if(screens->data(), [](const Tovo::DAO::UIData& record) { return record.id == ConstGUI::multiplayerHome; });
    }

    FakeOffers offers;
    test::FakeCrossPromotion promotion{world};

private:
    test::TempFolder m_platformPrefs;
    platform::RecordingAnalyticsService m_analytics;
    // Declared after the recorder, so it is withdrawn first. As a member it is also set up before
    // the constructor body runs, which means loading "Home" is already recorded.
    engine::ServiceRegistry::Scope<platform::AnalyticsService> m_analyticsScope =
        world.services().Install<platform::AnalyticsService>(m_analytics);
};

// One button and its result. The page is compared just for buttons that replace the menu, so the
// -1 of "Shop" is never looked at, while the -1 of "Levels" states that the screen has no page
// index.
struct ButtonCase {
    const char* name;
    void (GUIMainMenu::*press)();
    int screen;
    bool replaces;
    int page;
};

// Combines the menu fixture with the parameter, so each case starts from a freshly loaded "Home".
class MenuButtons : public GUIMainMenuTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MenuButtons, EachButtonOpensItsScreenAsAPopupOrInPlaceOfTheMenu) {
    const ButtonCase& c = GetParam();
    GUIMainMenu* const menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    (menu->*c.press)();
    // The reference to the case is captured because the wait runs in a lambda. On failure the
    // screen that was on top is printed.
    ASSERT_TRUE(StepUntil([this, &c] { return Top() == c.screen; }, 120)) << Top();
    // Gives the old screen time to leave and follow-up popups time to open before the stack is
    // read.
    Steps(40);
    // A popup may open popups of its own (the store its starter pack) above it.
    const std::vector<int>& stack = manager->guiStack();
    const std::vector<int> expected =
        c.replaces ? std::vector<int>{c.screen} : std::vector<int>{ConstGUI::mainMenu, c.screen};
    // Asserted before the next line, which builds a range of that length from the front of the
    // stack.
    ASSERT_GE(stack.size(), expected.size());
    // Compares the bottom of the stack and ignores what lies above. For "Shop" the expected part
    // is the main menu and then the store, and a starter pack on top of them still passes. For
    // "Levels" the first entry must be the levels menu itself.
    EXPECT_EQ(std::vector<int>(stack.begin(), stack.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
    if (c.replaces) {
        EXPECT_EQ(TopPage(), c.page);
    }
}

// The multiplayer case sets no lock condition, so its button leads straight to the race home.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuButtons,
    ::testing::Values(ButtonCase{"Shop", &GUIMainMenu::ButtonShopOnClick, ConstGUI::inapStore, false, -1},
                      ButtonCase{"Consumables", &GUIMainMenu::ButtonConsumableShopOnClick, ConstGUI::consumableShop, true, -1},
                      ButtonCase{"Customisation", &GUIMainMenu::ButtonShopCustomOnClick, ConstGUI::customizerStore, true,
                                 ConstGUI::CustomizerStore::characterSelection},
                      ButtonCase{"Levels", &GUIMainMenu::ButtonLevelsMenu, ConstGUI::levelsMenu, true, -1},
                      ButtonCase{"Multiplayer", &GUIMainMenu::ButtonMultiplayerMenu, ConstGUI::multiplayerHome, true, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GUIMainMenuTest, TheLevelsAndMultiplayerButtonsSetTheirMode) {
    OpenMenu()->ButtonLevelsMenu();
    ASSERT_TRUE(StepUntil([this] { return Top() == ConstGUI::levelsMenu; }, 120));
    // Lets the change of screen finish before the menu is opened a second time.
    Steps(40);
    EXPECT_EQ(Configuration::currentGameMode(), GameMode::Mission);
    OpenMenu()->ButtonMultiplayerMenu();
    // Checked without stepping a frame, so the mode has to be set during the press itself, before
    // the new screen opens.
    EXPECT_EQ(Configuration::currentGameMode(), GameMode::Multiplayer);
}

// One mode button and the mode it should leave in tutorialGameMode.
struct TutorialCase {
    const char* name;
    void (GUIMainMenu::*press)();
    GameMode tutorialMode;
};

class MenuTutorial : public GUIMainMenuTest, public ::testing::WithParamInterface<TutorialCase> {};

// The button pressed decides what is remembered in tutorialGameMode, but the run itself is Endless
// in all three cases. For "Levels" that means Mission is remembered while Endless is current.
TEST_P(MenuTutorial, BeforeTheMovementTutorialEveryModeButtonStartsTheEndlessTutorialRun) {
    // Overrides the completed movement tutorial set by the fixture. It is saved as well, so that a
    // reload of the configuration does not bring the later phase back.
    Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::Board));
    Configuration::SaveValues();
    (OpenMenu()->*GetParam().press)();
    EXPECT_TRUE(LoadingOpened());
    EXPECT_EQ(Configuration::tutorialGameMode, GetParam().tutorialMode);
    EXPECT_EQ(Configuration::currentGameMode(), GameMode::Endless);
    // The forced tutorial run is not counted as an endless play, not even when the endless button
    // started it. The next test shows the normal press, which counts one.
    EXPECT_EQ(FilePlayerPrefs::GetInt("EndlessPlaysCount", 0), 0);
    ASSERT_TRUE(StepUntil([this] { return Top() == ConstGUI::ingameEndless; }, 240));
    EXPECT_EQ(world.activeScene().name(), "Endless");
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuTutorial,
                         ::testing::Values(TutorialCase{"Levels", &GUIMainMenu::ButtonLevelsMenu, GameMode::Mission},
                                           TutorialCase{"Multiplayer", &GUIMainMenu::ButtonMultiplayerMenu, GameMode::Multiplayer},
                                           TutorialCase{"Endless", &GUIMainMenu::ButtonInfinity, GameMode::Endless}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GUIMainMenuTest, TheEndlessButtonCountsThePlayAndLoadsTheEndlessSceneForScreen21) {
    OpenMenu()->ButtonInfinity();
    // Read directly after the press, so the play is counted before the scene has loaded.
    EXPECT_EQ(FilePlayerPrefs::GetInt("EndlessPlaysCount", 0), 1);
    EXPECT_TRUE(LoadingOpened());
    ASSERT_TRUE(StepUntil([this] { return Top() == ConstGUI::ingameEndless; }, 240));
    EXPECT_EQ(world.activeScene().name(), "Endless");
    // The menu must be gone with its scene and not remain hidden behind the run.
    EXPECT_EQ(Menu(), nullptr);
}

TEST_F(GUIMainMenuTest, WithoutARaceHomeScreenTheMultiplayerButtonIsLockedWhateverItsLevelRule) {
    // Taken out before the menu opens, so the lock is worked out from the shortened screen table.
    WithoutRaceHome();
    // Satisfies the level rule on purpose. The missing screen is then the one reason left for the
    // lock to be closed.
    UnlockedMultiplayer();
    GUIMainMenu* const menu = OpenMenu();
    const auto* const lock = world.FindObjectOfType<MultiplayerButtonLock>();
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(lock->IsUnlock());
    menu->ButtonMultiplayerMenu();
    Steps(30);
    EXPECT_EQ(Top(), ConstGUI::popupGeneric) << "the locked popup, not a bare street";
    EXPECT_EQ(TopPage(), ConstGUI::PopupGeneric::acceptNoTitle);
    // A locked press must leave no trace: no selection event and, below, no change of mode.
    EXPECT_EQ(std::ranges::count(Events(), "multiplayer_selection"), 0);
    EXPECT_NE(Configuration::currentGameMode(), GameMode::Multiplayer);
}

TEST_F(GUIMainMenuTest, ALockedMultiplayerButtonOnlyShowsTheLockedPopup) {
    // The number is one higher than in UnlockedMultiplayer and no level progress is stored, so the
    // level rule keeps the button locked.
    SetRemote({{"multiplayer_lock_condition", "true;3"}});
    OpenMenu()->ButtonMultiplayerMenu();
    Steps(30);
    EXPECT_EQ(Top(), ConstGUI::popupGeneric);
    EXPECT_EQ(TopPage(), ConstGUI::PopupGeneric::acceptNoTitle);
    const UI::Extras extras = PageExtras();
    ASSERT_TRUE(extras);
    EXPECT_EQ(*extras->at("descriptionId").As<std::string>(), "btnmultiplayer_locked_lbl");
    const auto events = Events();
    EXPECT_EQ(std::ranges::count(events, "mode_selection"), 0);
    EXPECT_EQ(std::ranges::count(events, "multiplayer_selection"), 0);
}

// Opens the menu three times with the same offers active. The first opening pushes the pack, the
// second the one-time offer, and the third nothing, because each push leaves a stored mark that
// stops it from coming again.
TEST_F(GUIMainMenuTest, WhenTheFreePremiumPackAndTheOneTimeOfferApplyOnlyThePackIsPushedAndTheOfferNextTime) {
    offers.freePremiumPack = offers.grantsPremiumPack = offers.oneTimeOffer = true;
    // The scope has to live through all three openings. Once it ends, the menu no longer reaches
    // these offers.
    const auto scope = world.services().Install<MainMenuOffers>(offers);
    OpenMenu();
    EXPECT_EQ(Top(), ConstGUI::push);
    EXPECT_EQ(TopPage(), ConstGUI::Push::FreePremiumPack);
    EXPECT_TRUE(Menu()->isPushed());
    EXPECT_EQ(FilePlayerPrefs::GetInt("free_premium_pack_pushed", 0), 1);
    // The two marks are kept in different stores: the pack's in the player preferences, the
    // offer's in the platform preferences. The zero shows that the offer was held back and not
    // used up.
    EXPECT_EQ(platform::FilePlatformPrefs::Default().GetInt("one_time_offer_pushed", 0), 0);
    OpenMenu();
    EXPECT_EQ(Top(), ConstGUI::push);
    EXPECT_EQ(TopPage(), ConstGUI::Push::OneTimeOfferPack);
    EXPECT_EQ(platform::FilePlatformPrefs::Default().GetInt("one_time_offer_pushed", 0), 1);
    OpenMenu();
    EXPECT_EQ(Top(), ConstGUI::mainMenu);
}

// An active answer is not enough. The menu pushes the pack after the product has really arrived in
// the inventory, so a pack that gives nothing is not announced.
TEST_F(GUIMainMenuTest, AFreePremiumPackThatGrantsNothingIsNotPushed) {
    offers.freePremiumPack = true;
    const auto scope = world.services().Install<MainMenuOffers>(offers);
    OpenMenu();
    EXPECT_EQ(Top(), ConstGUI::mainMenu);
    EXPECT_FALSE(Menu()->isPushed());
}

// The subscription page is told through its extras that it was pushed, but the menu does not mark
// itself as pushed. That difference decides what happens when the page closes.
TEST_F(GUIMainMenuTest, TheSubscriptionPushCarriesIsPushedAndLeavesTheMenuUnpushed) {
    offers.subscription = true;
    const auto scope = world.services().Install<MainMenuOffers>(offers);
    UnlockedMultiplayer();
    GUIMainMenu* const menu = OpenMenu();
    EXPECT_EQ(Top(), ConstGUI::push);
    EXPECT_EQ(TopPage(), ConstGUI::Push::Subscription);
    EXPECT_FALSE(menu->isPushed());
    const UI::Extras extras = PageExtras();
    ASSERT_TRUE(extras);
    EXPECT_TRUE(*extras->at("is_pushed").As<bool>());
    manager->BackUI();
    Steps(60);
    EXPECT_EQ(Top(), ConstGUI::mainMenu);
    // Multiplayer is unlocked here, yet closing the subscription brings no unlocked popup and its
    // mark stays unset, so the popup can still come later.
    EXPECT_FALSE(FilePlayerPrefs::GetBool("multiplayer_unlock_pushed", false));
}

// The counterpart to the subscription test: a pack does mark the menu as pushed, and closing it
// leads on to the unlocked popup.
TEST_F(GUIMainMenuTest, AfterAPushedPackTheMultiplayerUnlockedPopupFollowsOnceWhenThePopupCloses) {
    offers.freePremiumPack = offers.grantsPremiumPack = true;
    const auto scope = world.services().Install<MainMenuOffers>(offers);
    UnlockedMultiplayer();
    OpenMenu();
    ASSERT_EQ(Top(), ConstGUI::push);
    manager->BackUI();
    // Leaves time for the pushed page to close and for the popup that follows it to open.
    Steps(60);
    EXPECT_EQ(Top(), ConstGUI::popupGeneric);
    const UI::Extras extras = PageExtras();
    ASSERT_TRUE(extras);
    EXPECT_EQ(*extras->at("descriptionId").As<std::string>(), "multiplayer_unlocked_lbl");
    // The stored mark is what keeps the popup from being shown again on later openings.
    EXPECT_TRUE(FilePlayerPrefs::GetBool("multiplayer_unlock_pushed", false));
    EXPECT_EQ(std::ranges::count(Events(), "multiplayer_unlocked"), 1);
}

TEST_F(GUIMainMenuTest, TheFirstSelectionsOfTheFirstSessionAndTheModeCategoryEvents) {
    // Set after the fixture has loaded "Home", since that load takes the counter from the saved
    // configuration and would overwrite it.
    Configuration::SetSessionCounter(1);
    FilePlayerPrefs::SetString("order_button_menu", "BtnModeLevels;BtnModeEndless;BtnModeMultiplayer");
    GUIMainMenu* const menu = OpenMenu();
    // Three equal presses separate one-time events from repeated ones: First_selection_mode and
    // Play_Again must end at 1, mode_selection and levels_selection at 3.
    menu->ButtonLevelsMenu();
    Steps(60);
    OpenMenu()->ButtonLevelsMenu();
    Steps(60);
    OpenMenu()->ButtonLevelsMenu();
    Steps(60);
    const std::vector<std::string> events = Events();
    EXPECT_EQ(std::ranges::count(events, "First_selection_mode"), 1);
    EXPECT_EQ(std::ranges::count(events, "Play_Again"), 1);
    EXPECT_EQ(std::ranges::count(events, "mode_selection"), 3);
    EXPECT_EQ(std::ranges::count(events, "levels_selection"), 3);
    EXPECT_EQ(ParameterOf("mode_selection"), "levels");
    EXPECT_EQ(FilePlayerPrefs::GetInt("first_button_pressed", 0), 1);
}

// Two openings in one session give main_menu twice, while the start-up and state events stay at
// one because their marks are stored.
TEST_F(GUIMainMenuTest, TheFirstOpeningRaisesTheOnceOnlyAnalyticsAndEveryFocusMainMenu) {
    Configuration::SetSessionCounter(1);
    OpenMenu();
    OpenMenu();
    const std::vector<std::string> events = Events();
    EXPECT_EQ(std::ranges::count(events, "main_menu"), 2);
    EXPECT_EQ(std::ranges::count(events, "First_main_menu"), 1);
    EXPECT_EQ(std::ranges::count(events, "App_loaded"), 1);
    EXPECT_EQ(std::ranges::count(events, "multiplayer_state"), 1);
    EXPECT_EQ(std::ranges::count(events, "snake_state"), 1);
    EXPECT_EQ(FilePlayerPrefs::GetInt("is_first_session", 0), 1);
    EXPECT_EQ(FilePlayerPrefs::GetInt("experiment_sent", 0), 1);
}

TEST_F(GUIMainMenuTest, TheBackKeyOnlyClosesAShownCrossPromotionView) {
    // Installed before the menu opens, because the menu has its view chosen on opening, which the
    // next check counts.
    const auto scope = world.services().Install<CrossPromotionManager>(promotion);
    GUIMainMenu* const menu = OpenMenu();
    EXPECT_EQ(promotion.chosenViews, 1);
    promotion.shown = true;
    menu->OnCancel();
    EXPECT_EQ(promotion.closed, 1);
    // The press is used up by the view, so it must neither quit the game nor put a popup over the
    // menu.
    EXPECT_FALSE(world.quitting());
    EXPECT_EQ(Top(), ConstGUI::mainMenu);
}

TEST_F(GUIMainMenuTest, AfterTheInfoPanelShowedTheNextBackKeyOnlyClosesTheView) {
    const auto scope = world.services().Install<CrossPromotionManager>(promotion);
    GUIMainMenu* const menu = OpenMenu();
    // Raises just the event and leaves the shown flag alone, so the menu has to remember by itself
    // that the panel appeared.
    promotion.onInfoPanelShowed.Raise(nullptr);
    menu->OnCancel();
    EXPECT_EQ(promotion.closed, 1);
    EXPECT_EQ(Top(), ConstGUI::mainMenu);
}

TEST_F(GUIMainMenuTest, WithTheExitPopupOnTheBackKeyAsksFirst) {
    SetRemote({{"exitpopup_enable", "true"}});
    OpenMenu()->OnCancel();
    Steps(30);
    EXPECT_EQ(Top(), ConstGUI::popupGeneric);
    EXPECT_EQ(TopPage(), ConstGUI::PopupGeneric::noYestWithoutTitle);
    const UI::Extras extras = PageExtras();
    ASSERT_TRUE(extras);
    EXPECT_EQ(*extras->at("descriptionId").As<std::string>(), "guigeneric_exitgamedescription_lbl");
    // The popup must not close itself on yes. The answer goes to the callback, which takes a bool
    // and is checked next.
    EXPECT_FALSE(*extras->at("closePressYes").As<bool>());
    EXPECT_NE(extras->at("callback").As<UI::BoolAction>(), nullptr);
}

TEST_F(GUIMainMenuTest, TheSnakeButtonOpensTheLoadingScreenWithTheOrientationPromptsExtras) {
    OpenMenu()->ButtonSnakeMiniGame();
    // A single frame creates the loading screen but leaves it in place, so what it was given can
    // still be read.
    Steps(1);
    const auto* const loading = world.FindObjectOfType<ZK::UI::GUILoadingIngame>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->sceneName(), "MiniGame");
    EXPECT_EQ(loading->guiId(), ConstGUI::changeOrientation);
    // The extras are nested: the loading screen carries a second set meant for the screen it opens
    // after the scene.
    const UI::Extras next = loading->GetObjectExtra<UI::Extras>("dataNewGui", nullptr);
    ASSERT_TRUE(next);
    // Both landscape directions are accepted as targets, so either way of turning the device will
    // do.
    EXPECT_EQ(*next->at("device_rotation_target").As<engine::DeviceOrientation>(), engine::DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(*next->at("2nd_device_rotation_target").As<engine::DeviceOrientation>(),
              engine::DeviceOrientation::LandscapeRight);
    EXPECT_EQ(*next->at("id_set_text").As<std::string>(), "guichangeorientation_description_lbl");
    // A value stored under another type would not come back as an action, so this checks the type
    // of both callbacks as well as their presence.
    EXPECT_NE(next->at("code_open_gui").As<UI::Action>(), nullptr);
    EXPECT_NE(next->at("change_rotation_complete").As<UI::Action>(), nullptr);
    EXPECT_EQ(FilePlayerPrefs::GetInt("is_sent_snake_state", 0), 1);
}

}  // namespace
