// Screen widgets placed in the real scenes and templates: the kept screen-memory control, the
// levels map's part icons, the pack store's counters and booster badge, the balance indicator
// of the balance input and the colour pulse of the endless high-score panel.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/config/configuration.h"
#include "foundation/data/ui_data_base.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/keys/currency_type.h"
#include "gui/screens/memory/gui_memory_control.h"
#include "gui/widgets/progress/canvas_group_graphics.h"
#include "run/missions/tovo_station.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/character_balance_input.h"
#include "screens/counters/panel_currency_animated.h"
#include "screens/menu/gui_main_menu.h"
#include "screens/support/game_start_world.h"
#include "store_screens/gui_iap_store.h"

namespace {

class ScreenWidgetsPlaced : public test::GameStartWorld {
protected:
    // The configuration and the file prefs are static state that outlives this test's world.
    // ToMenu saves a finished tutorial into the configuration, and without the reset the next test
    // would start from it.
    ~ScreenWidgetsPlaced() override {
        Configuration::Reset();
        FilePlayerPrefs::ResetFilePrefs();
    }
    // A returning player: the basic tutorial no longer takes every mode's button.
    void ToMenu() {
        Configuration::Reset();
        // The phase is set and saved before the start-up, so it is already in place when the menu
        // decides which buttons the tutorial takes over.
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        Configuration::SaveValues();
        StartToMain();
        // A failed fatal assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(UntilMenu(30.0).has_value());
        Steps(2);
    }
    // Null without a manager, and also when the screen on top is not the main menu, because the
    // cast then fails.
    ZK::UI::GUIMainMenu* Menu() const {
        return Manager() ? dynamic_cast<ZK::UI::GUIMainMenu*>(Manager()->currentGUI()) : nullptr;
    }
    // The ids are the numbers TopScreen() answers with: kInGameEndless serves both as a top screen
    // and as a record id in the first test. Null when the database does not load or has no such
    // id.
    Tovo::DAO::UIData* Record(const int id) {
        auto* const database = m_world.resources().Load<Tovo::DAO::UIDataBase>("DAO/UIDataBase");
        return database ? database->GetDataById(id) : nullptr;
    }
    // Only looks at the content already held; it does not load it, as ui() does. An unknown id
    // also reads as not loaded, so a test that expects false must first check that the record
    // exists.
    bool Loaded(const int id) {
        const Tovo::DAO::UIData* const record = Record(id);
        return record && record->uiAsset().loadedContent() != nullptr;
    }
    // The object at `path` under the screen on top, or under the open pack store.
    engine::GameObject* OnTop(const std::string& path) const {
        // An open pack store is found by its type and wins over the manager's current screen.
        // Paths are relative to that screen's own transform, so "CoinsPanel" means a child of the
        // store while the store is open.
        const UI::GUIBase* store = m_world.FindObjectOfType<GUIIAPStore>();
        const UI::GUIBase* const screen = store ? store : Manager() ? Manager()->currentGUI() : nullptr;
        engine::Transform* const found = screen ? screen->transform().Find(path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    std::string TextOnTop(const std::string& path) const {
        const engine::GameObject* const object = OnTop(path);
        const auto* const text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
};

// The store's template is loaded first so that there is something to drop. Record 2 then has to go
// from loaded to not loaded across the scene change, while the run's own screens have to be loaded
// after it.
TEST_F(ScreenWidgetsPlaced, TheKeptMemoryControlDropsTheStoreTemplateAndPreloadsTheRunScreensWhenARunLoads) {
    ToMenu();
    ASSERT_NE(m_world.FindObjectOfType<GUIMemoryControl>(), nullptr) << "Main places it, kept across loads";
    ASSERT_NE(Record(2), nullptr);
    // Called for its side effect: asking for the template makes the record hold its content, and
    // the next line confirms that.
    Record(2)->ui<engine::GameObject>();  // the pack store was visited
    ASSERT_TRUE(Loaded(2));
    ASSERT_NE(Menu(), nullptr);
    Menu()->ButtonInfinity();
    ASSERT_TRUE(StepUntil([this] { return TopScreen() == kInGameEndless; }, 60.0));
    EXPECT_EQ(m_world.activeScene().name(), "Endless");
    EXPECT_FALSE(Loaded(2)) << "a run does not need the pack store";
    EXPECT_TRUE(Loaded(kInGameEndless));
    EXPECT_TRUE(Loaded(12)) << "the pause screen of an endless run is preloaded";
    EXPECT_TRUE(Loaded(15)) << "and the revive container";
}

// Reads the scene's data and does not run it, so an id that no screen record answers to is caught
// even if no run would ever load that screen.
TEST_F(ScreenWidgetsPlaced, EveryScreenTheMemoryControlListsIsInTheScreenDatabase) {
    const std::optional<engine::Json> scene = m_world.resources().ReadJson("Scenes/Main");
    ASSERT_TRUE(scene);
    // Counts the entries of both lists. If the component or its fields were renamed the loops
    // would find nothing and pass without a check, so the final expectation asks for at least one
    // entry.
    int lists = 0;
    for (const engine::Json& object : (*scene)["objects"]) {
        // An object without components gives an empty array here and is passed over.
        for (const engine::Json& component : object.value("components", engine::Json::array())) {
            if (component.value("type", "") != "GUIMemoryControl") continue;
            for (const char* const list : {"m_forceLoadInterfaces", "m_ignoreUnloadInterfaces"}) {
                for (const engine::Json& entry : component["fields"][list]) {
                    ++lists;
                    for (const engine::Json& id : entry["uiIds"]) {
                        EXPECT_NE(Record(id.get<int>()), nullptr) << list << " " << entry["sceneName"] << " " << id;
                    }
                }
            }
        }
    }
    EXPECT_GT(lists, 0);
}

// The expected colour is not written down here. It is followed from the data: station id, its set
// part prize, that prize's product id, then the icon template of that id, whose image colour the
// map's icon must show.
TEST_F(ScreenWidgetsPlaced, TheLevelsMapShowsEachStationsSetPartPrizeIconFromItsIconLists) {
    ToMenu();
    Menu()->ButtonLevelsMenu();
    ASSERT_TRUE(StepUntil([this] { return TopScreen() == 6; }, 10.0));
    Steps(2);
    struct Case {
        const char* station;
        bool prize;
    };
    // T001 covers a station without a prize; T002 and T003 cover two stations with one.
    for (const Case& c : {Case{"T001", false}, Case{"T002", true}, Case{"T003", true}}) {
        const std::string part = std::string("Scroll/Viewport/Content/Buttons/Station") + c.station + "/SetPart/PartIcon";
        const engine::GameObject* const icon = OnTop(part);
        if (!c.prize) {
            // Either form of "no icon" will do: the object may be absent, or present but inactive
            // somewhere up its hierarchy.
            EXPECT_TRUE(icon == nullptr || !icon->activeInHierarchy()) << c.station << " has no set part prize";
            continue;
        }
        ASSERT_NE(icon, nullptr) << c.station;
        TovoStation* const station = TovoStation::Insantiate(c.station);
        ASSERT_NE(station, nullptr);
        // A station without a set part prize gives null here, which the assertion below reports
        // with the station's name.
        const auto* const product = station->setPartPrize() ? station->setPartPrize()->product() : nullptr;
        ASSERT_NE(product, nullptr) << c.station;
        const engine::GameObject* const source = m_world.resources().LoadTemplate("Prefabs/GUI/Icons/Parts/" + product->id());
        ASSERT_NE(source, nullptr) << product->id();
        const engine::Color expected = source->GetComponent<engine::ui::Image>()->color;
        const engine::Color shown = icon->GetComponent<engine::ui::Image>()->color;
        EXPECT_TRUE(icon->activeInHierarchy()) << c.station;
        EXPECT_EQ(shown, expected) << c.station << " shows the icon of " << product->id();
    }
}

// The steps build on each other: the amounts are read before currency is given, and each wait is
// measured against the length of the count or the slide.
TEST_F(ScreenWidgetsPlaced, ThePackStoreCountsPremiumCoinsSlidesTheCoinPanelInAndShowsTheBoosterOnceBought) {
    ToMenu();
    Menu()->ButtonShopOnClick();
    ASSERT_TRUE(StepUntil([this] { return m_world.FindObjectOfType<GUIIAPStore>() != nullptr; }, 10.0));
    Steps(2);
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    ASSERT_NE(inventory, nullptr);
    // The stock is a float while the label shows a whole number, so it is cut to an int. Reading
    // it first lets the test work with any starting amount.
    const int premium = static_cast<int>(inventory->GetCurrencyStock(CurrencyType::premiumCoin));
    EXPECT_EQ(TextOnTop("PremiumBar/Premium"), std::to_string(premium));
    ASSERT_NE(OnTop("PremiumBar/Booster/Off"), nullptr);
    EXPECT_TRUE(OnTop("PremiumBar/Booster/Off")->activeSelf());
    EXPECT_FALSE(OnTop("PremiumBar/Booster/On")->activeSelf());

    inventory->GiveCurrency(CurrencyType::premiumCoin, 100.0f);
    Steps(30);  // half of the one-second count
    // Halfway through, the label must lie strictly between the old and the new amount. A label
    // that jumped to the end or had not begun would fail one of the two checks.
    const int halfway = std::stoi(TextOnTop("PremiumBar/Premium"));
    EXPECT_GT(halfway, premium);
    EXPECT_LT(halfway, premium + 100);
    // With the 30 frames before, this makes 70, past the 60 that a one-second count takes.
    Steps(40);
    EXPECT_EQ(TextOnTop("PremiumBar/Premium"), std::to_string(premium + 100));

    const auto* const panel = OnTop("CoinsPanel")->GetComponent<PanelCurrencyAnimated>();
    ASSERT_NE(panel, nullptr);
    // The panel hides by a vertical scale of 0 and is fully out at 1, so the scale tells how far
    // it has slid.
    EXPECT_FLOAT_EQ(OnTop("CoinsPanel")->transform().localScale().y, 0.0f) << "hidden until the coins change";
    const float coins = inventory->GetCurrencyStock(CurrencyType::virtualCoin);
    inventory->GiveCurrency(CurrencyType::virtualCoin, 250.0f);
    // One frame is enough for the panel to notice the change and report itself as showing; the
    // slide itself takes longer.
    Steps(1);
    EXPECT_TRUE(panel->isShowing());
    Steps(60);
    EXPECT_FLOAT_EQ(OnTop("CoinsPanel")->transform().localScale().y, 1.0f) << "shown while it counts";
    EXPECT_EQ(TextOnTop("CoinsPanel/Coins"), std::to_string(static_cast<int>(coins + 250.0f)));
    ASSERT_TRUE(StepUntil([panel] { return !panel->isShowing(); }, 5.0));
    EXPECT_FLOAT_EQ(OnTop("CoinsPanel")->transform().localScale().y, 0.0f) << "and slides out again";

    // Only the effect on the badge is checked: On and Off swap their active state, so exactly one
    // of them is visible before and after.
    inventory->GiveEnhancePremiumIAP("premiumCoinMultiplier");
    Steps(1);
    EXPECT_TRUE(OnTop("PremiumBar/Booster/On")->activeSelf());
    EXPECT_FALSE(OnTop("PremiumBar/Booster/Off")->activeSelf());
}

TEST_F(ScreenWidgetsPlaced, TheBalanceInputShowsItsIndicatorTurnsItsHandleAndDropsItAtTheEnd) {
    const engine::GameObject* const source = m_world.resources().LoadTemplate("Prefabs/Runner/BalanceInput");
    ASSERT_NE(source, nullptr);
    engine::GameObject* const input = m_world.Instantiate(*source);
    // The new object gets one frame before its parts are looked up.
    m_world.Step(kFrame);
    auto* const balance = input->GetComponent<CharacterBalanceInput>();
    ASSERT_NE(balance, nullptr);
    engine::Transform* const indicator = input->transform().Find("BalanceIndicator");
    ASSERT_NE(indicator, nullptr);
    EXPECT_NE(indicator->gameObject().GetComponent<UI::GUIBase>(), nullptr);
    engine::Transform* const handle = input->transform().Find("BalanceIndicator/Handle");
    ASSERT_NE(handle, nullptr);
    balance->ShowBalanceIndicator();
    balance->UpdateIndicator(0.5f);
    // Angles may read back as 0 to 360. The remainder brings them to the range -180 to 180, so a
    // handle at 338.5 degrees compares as -21.5.
    EXPECT_NEAR(std::remainder(handle->localEulerAngles().z, 360.0f), -21.5f, 0.01f);
    balance->EndBalance();
    // The removal is checked after a frame has passed. The indicator and handle pointers are not
    // used again from here on, and the lookup is made afresh.
    m_world.Step(kFrame);
    EXPECT_EQ(input->transform().Find("BalanceIndicator"), nullptr);
}

TEST_F(ScreenWidgetsPlaced, TheHighScorePulseTurnsTheEndlessScoreGoldThroughItsGraphicsGroup) {
    // The template itself: the clip and the group act without a run.
    engine::GameObject* const screen = m_world.resources().LoadTemplate("Prefabs/GUI/GUI_IngameEndless");
    // The clip animates the panel, and the group carries the result on to the score text. Both are
    // driven by hand, as no world steps the template.
    const auto* const clip = m_world.resources().Load<engine::AnimationClip>("Prefabs/GUI/Ingame/Clips/HighScorePulse");
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(clip, nullptr);
    engine::GameObject& panel = screen->transform().Find("HighScorePanel")->gameObject();
    auto* const group = panel.GetComponent<CanvasGroupGraphics>();
    ASSERT_NE(group, nullptr);
    const auto* const score = panel.transform().Find("LastHighScore")->gameObject().GetComponent<engine::ui::Text>();
    clip->SampleAnimation(panel, 0.3f);
    // The sample alone is not enough: the group hands the colour on in its LateUpdate, so the call
    // must follow each sample.
    group->LateUpdate();
    EXPECT_FLOAT_EQ(score->color.r, 1.0f);
    EXPECT_FLOAT_EQ(score->color.g, 0.85f);
    EXPECT_FLOAT_EQ(score->color.b, 0.2f);
    // Sampling at exactly the clip's length gives its last pose. Blue is the telling channel, as
    // it goes from 0.2 back to 1.
    clip->SampleAnimation(panel, clip->length());
    group->LateUpdate();
    EXPECT_FLOAT_EQ(score->color.b, 1.0f) << "white again at the end of the pulse";
}

}  // namespace
