/*
 * Covers the daily gift screen from the stored claim time through the prizes shown to the claim
 * itself. Inputs go in before the screen opens, as FilePlayerPrefs keys, a settable clock and a
 * set of owned boards; results are read back from the screen's object tree and the same keys. The
 * day is stored zero-based, moves on with a claim and wraps after the fifth. A filled prize slot
 * shows a 3D display through a rig, its camera and a render texture, so slot, rig and image share
 * one index. A derived fixture adds a recording analytics service.
 */
#include "screens/daily_gift/gui_daily_gift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily_gift_fixture.h"
#include "engine/animation/animator.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/raw_image.h"
#include "platform/analytics/recording_analytics_service.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/register_types.h"

namespace {

using ZK::UI::GUIDailyGift;

constexpr int kUi3dLayer = 12;

class GUIDailyGiftTest : public test::DailyGiftTest {
protected:
    // With a play count of zero no gift is offered, so the fixture starts as if one run had been
    // played.
    GUIDailyGiftTest() { Configuration::SetPlayCount(1); }

    engine::Transform& Part(const std::string& path) const {
        engine::Transform* const found = Screen()->transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    std::string Label(const std::string& path) const {
        const auto* const text = Part(path).gameObject().GetComponent<engine::ui::MeshText>();
        // A missing text component becomes a marker string, so the comparison in the test fails
        // with a readable value.
        return text ? text->text : "<no text>";
    }
    std::string Quantity(int slot) const { return Label("Panel/Prizes/Prize" + std::to_string(slot) + "/Quantity/Text"); }
    engine::ui::RawImage* SlotImage(int slot) const {
        return Part("Panel/Prizes/Prize" + std::to_string(slot)).gameObject().GetComponent<engine::ui::RawImage>();
    }
    // Takes the zero-based day as stored, while the tiles are named from one: day 4 reads
    // Panel/Days/Day5/Icon. Prize slots are zero-based in their names too.
    engine::ui::Image* DayIcon(int day) const {
        return Part("Panel/Days/Day" + std::to_string(day + 1) + "/Icon").gameObject().GetComponent<engine::ui::Image>();
    }
    bool Ticked(int day) const { return Part("Panel/Days/Day" + std::to_string(day + 1) + "/Tick").gameObject().activeSelf(); }
    std::vector<std::string> Quantities() const {
        std::vector<std::string> texts;
        // Stops at numberPrizes(), so the length of the result also checks how many slots are
        // filled.
        for (int slot = 0; slot < Screen()->numberPrizes(); ++slot) texts.push_back(Quantity(slot));
        return texts;
    }
    // The display object each rig shows, by name.
    std::vector<std::string> Displays() const {
        std::vector<std::string> names;
        for (const engine::Ref<engine::GameObject>& rig : Screen()->instancesCamerasDailyGift()) {
            const engine::Transform* const pivot = rig->transform().Find("Pivot");
            // A rig without a display yields an empty name instead of being skipped, which keeps
            // entry i of the result in step with rig i.
            names.push_back(pivot && !pivot->children().empty() ? pivot->children()[0]->gameObject().name() : "");
        }
        return names;
    }
    std::string ShownState() const {
        return Screen()->gameObject().GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }
};

TEST_F(GUIDailyGiftTest, AvailableAfterAFirstRunAtOnceAndThenTwentyFourHoursAfterEachClaim) {
    Configuration::SetPlayCount(0);
    EXPECT_FALSE(GUIDailyGift::isDailyGiftAvailable()) << "no gift before the first run";
    Configuration::SetPlayCount(1);
    EXPECT_TRUE(GUIDailyGift::isDailyGiftAvailable()) << "never claimed";

    GUIDailyGift::SetNextDayDailyGift();
    // The key holds the moment of the claim, not the moment the next gift is due; the 24 hours
    // come in when availability is asked for.
    EXPECT_EQ(FilePlayerPrefs::GetString("next_daily_gift_datetime", ""), std::to_string(At(10, 10, 0)));
    struct Case {
        std::int64_t now;
        bool available;
    };
    // The claim was on day 10 at 10:00. At 09:59 the next day 23 h 59 min have passed and the gift
    // is refused; at 10:00 it is exactly 24 h, so the limit is inclusive. The last case puts the
    // clock eleven hours before the claim, which must not release a gift.
    const Case cases[] = {
        {At(10, 10, 0), false}, {At(11, 9, 59), false}, {At(11, 10, 0), true},
        {At(17, 10, 0), true},  {At(9, 23, 0), false},
    };
    for (const Case& c : cases) {
        // Packs day, hour and minute into one number for the failure message: day 11 at 09:59
        // gives 110959.
        SCOPED_TRACE(engine::Clock::DateTimeFromTicks(c.now).day * 10000 + engine::Clock::DateTimeFromTicks(c.now).hour * 100 +
                     engine::Clock::DateTimeFromTicks(c.now).minute);
        SetNow(c.now);
        EXPECT_EQ(GUIDailyGift::isDailyGiftAvailable(), c.available);
    }
}

TEST_F(GUIDailyGiftTest, TheClaimTimeIsLocalTime) {
    // Local time runs two hours ahead here, so a claim at 10:00 is stored as 12:00.
    engine::Clock::SetLocalOffsetTicks(2 * engine::Clock::kTicksPerHour);
    GUIDailyGift::SetNextDayDailyGift();
    EXPECT_EQ(FilePlayerPrefs::GetString("next_daily_gift_datetime", ""), std::to_string(At(10, 12, 0)));
}

TEST_F(GUIDailyGiftTest, AStoredClaimTimeThatIsNoNumberCountsAsNeverClaimedAndIsLogged) {
    // The last string is all digits but too large for a 64-bit integer, so overflow is handled
    // like text that does not parse.
    for (const char* stored : {"soon", "", "12:00", "99999999999999999999999"}) {
        SCOPED_TRACE(stored);
        log.Clear();
        FilePlayerPrefs::SetString("next_daily_gift_datetime", stored);
        EXPECT_TRUE(GUIDailyGift::isDailyGiftAvailable());
        EXPECT_TRUE(log.Contains("is not a number"));
    }
    // A negative number does parse, so it counts as never claimed without the log line.
    FilePlayerPrefs::SetString("next_daily_gift_datetime", "-1");
    log.Clear();
    EXPECT_TRUE(GUIDailyGift::isDailyGiftAvailable());
    EXPECT_FALSE(log.Contains("is not a number"));
}

TEST_F(GUIDailyGiftTest, TheFirstScreenShowsDayOneWithSevenHundredFiftyCoinsThroughARenderTexture) {
    const GUIDailyGift* const screen = Open();
    ASSERT_NE(screen, nullptr);
    for (const test::LogCapture::Line& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    for (int day = 0; day < 5; ++day) {
        EXPECT_EQ(Label("Panel/Days/Day" + std::to_string(day + 1) + "/Label"), "Day " + std::to_string(day + 1));
        EXPECT_FALSE(Ticked(day));
        EXPECT_EQ(DayIcon(day)->color.a, 1.0f);
    }
    EXPECT_EQ(Quantities(), (std::vector<std::string>{"750"}));
    EXPECT_EQ(ShownState(), "Show1Prize");
    ASSERT_EQ(screen->instancesCamerasDailyGift().size(), 1u);
    EXPECT_EQ(Displays(), (std::vector<std::string>{"Coins(Clone)"}));
    const engine::GameObject& rig = *screen->instancesCamerasDailyGift()[0];
    EXPECT_EQ(rig.transform().position(), glm::vec3(0.0f, 500.0f, 0.0f));
    // One texture object joins both ends: the rig's camera draws into it and the slot's image
    // shows it. That is why the pointers are compared below and not just the sizes.
    const engine::RenderTexture* const texture = SlotImage(0)->renderTexture.Get();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 512);
    EXPECT_EQ(texture->depth(), 16);
    EXPECT_EQ(texture->format(), engine::RenderTextureFormat::ARGB32);
    EXPECT_EQ(rig.GetComponentInChildren<engine::Camera>()->targetTexture.Get(), texture);
    EXPECT_EQ(SlotImage(1)->renderTexture.Get(), nullptr) << "only filled slots show a prize";
    const engine::GameObject& display = rig.transform().Find("Pivot")->children()[0]->gameObject();
    EXPECT_EQ(display.layer(), kUi3dLayer);
    EXPECT_EQ(display.transform().children()[0]->gameObject().layer(), kUi3dLayer);
}

TEST_F(GUIDailyGiftTest, TheThirdDayTicksThePastDaysAndShowsItsThreePrizesOnRigsSideBySide) {
    // Stored day 2 is the third tile, so tiles 0 and 1 count as past: ticked, with the icon at
    // half alpha.
    FilePlayerPrefs::SetInt("current_day_daily_gift", 2);
    const GUIDailyGift* const screen = Open();
    ASSERT_NE(screen, nullptr);
    for (int day = 0; day < 5; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(Ticked(day), day < 2);
        EXPECT_EQ(DayIcon(day)->color.a, day < 2 ? 0.5f : 1.0f);
    }
    EXPECT_EQ(Quantities(), (std::vector<std::string>{"1000", "5", "3"}));
    EXPECT_EQ(Displays(), (std::vector<std::string>{"Coins(Clone)", "HoverBoard(Clone)", "PrizeTicket(Clone)"}));
    EXPECT_EQ(ShownState(), "Show3Prize");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(screen->instancesCamerasDailyGift()[i]->transform().position(),
                  glm::vec3(200.0f * static_cast<float>(i), 500.0f, 0.0f));
        EXPECT_NE(SlotImage(static_cast<int>(i))->renderTexture.Get(), nullptr);
    }
    world->StepFrames(60);
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        const engine::Transform& shown = Part("Panel/Prizes/Prize" + std::to_string(slot));
        EXPECT_NEAR(shown.localScale().x, slot < 3 ? 1.0f : 0.0f, 1e-4f) << "the filled slots grow in, the others stay hidden";
        if (slot < 3) {
            // Three slots 200 apart are centred on the middle one, which puts x at -200, 0 and
            // 200.
            EXPECT_NEAR(shown.localPosition().x, 200.0f * static_cast<float>(slot - 1), 1e-3f) << "centred";
        }
    }
    const engine::Animator* const tile = Part("Panel/Days/Day3").gameObject().GetComponent<engine::Animator>();
    EXPECT_EQ(tile->GetCurrentAnimatorStateInfo(0).name, "ShowCurrentDay");
    EXPECT_EQ(Part("Panel/Days/Day2").gameObject().GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name,
              "Idle");
}

TEST_F(GUIDailyGiftTest, TheFifthDayWithEveryBoardOwnedShowsAndGivesTheAlternativeWithTheCoinDisplay) {
    // Ownership is set before Open because the fifth day's prize is already settled when the
    // screen shows: with no board left to give, it turns into coins.
    OwnBoardsExcept({});
    FilePlayerPrefs::SetInt("current_day_daily_gift", 4);
    GUIDailyGift* const screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(DayIcon(4)->sprite, "UI/DailyGift/DayIconCoins") << "the tile's alternative sprite";
    EXPECT_EQ(DayIcon(3)->sprite, "UI/DailyGift/DayIconGift");
    EXPECT_EQ(Quantities(), (std::vector<std::string>{"10", "5", "20000"}));
    EXPECT_EQ(Displays(), (std::vector<std::string>{"HoverBoard(Clone)", "StartBoost(Clone)", "Coins(Clone)"}));
    const float coins = Coins();
    screen->AcceptButtonOnClick();
    EXPECT_EQ(Coins(), coins + 20000.0f);
    // The cycle has five days, so a claim on stored day 4 wraps to 0 instead of storing 5.
    EXPECT_EQ(FilePlayerPrefs::GetInt("current_day_daily_gift", -1), 0);
    EXPECT_FALSE(FilePlayerPrefs::HasKey("prizes_saving_daily_gift"));
}

TEST_F(GUIDailyGiftTest, TheFifthDayWithOneUnownedBoardShowsThatBoardWithoutANumberAndGivesItOnce) {
    OwnBoardsExcept({"boardSoda"});
    FilePlayerPrefs::SetInt("current_day_daily_gift", 4);
    GUIDailyGift* const screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(DayIcon(4)->sprite, "UI/DailyGift/DayIconBoard");
    EXPECT_EQ(Displays(), (std::vector<std::string>{"HoverBoard(Clone)", "StartBoost(Clone)", "Board_boardSoda(Clone)"}));
    // The chosen board is already in the preferences while the gift is on show; the claim below
    // must remove the key.
    EXPECT_EQ(FilePlayerPrefs::GetString("boardid_dailygift", ""), "boardSoda");
    std::vector<engine::ui::Graphic*> hidden;
    Part("Panel/Prizes/Prize2/Quantity").gameObject().GetComponentsInChildren(hidden, true);
    ASSERT_FALSE(hidden.empty());
    // Hiding shows up as zero alpha on each graphic under Quantity, background and text alike. The
    // search includes inactive objects so that none is missed.
    for (const engine::ui::Graphic* graphic : hidden) EXPECT_EQ(graphic->color, (engine::Color{1.0f, 1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(Part("Panel/Prizes/Prize1/Quantity").gameObject().GetComponent<engine::ui::Image>()->color.a, 0.55f);
    screen->AcceptButtonOnClick();
    EXPECT_EQ(Stock("boardSoda"), 1.0f);
    EXPECT_FALSE(FilePlayerPrefs::HasKey("boardid_dailygift"));
    screen->AcceptButtonOnClick();
    EXPECT_EQ(Stock("boardSoda"), 1.0f);
}

TEST_F(GUIDailyGiftTest, AcceptOrBackClaimsOnceClosesAndRunsTheCallbackAfterTheScreenHasGone) {
    using Press = void (*)(GUIDailyGift&);
    const Press presses[] = {[](GUIDailyGift& s) { s.AcceptButtonOnClick(); }, [](GUIDailyGift& s) { s.OnCancel(); }};
    int day = 0;
    for (const Press press : presses) {
        SCOPED_TRACE(day);
        // The second pass runs 24 hours after the first claim, on day 11 with stored day 1, so a
        // gift is due in both. The variable day drives the clock and the expected values together.
        SetNow(At(10 + day, 10, 0));
        const test::ClaimEvents events;
        int calls = 0;
        GUIDailyGift* const screen = Open({"callback", UI::Action([&calls] { ++calls; })});
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->inputActive());
        // These references are kept past the closing to see the objects go: a Ref tests false once
        // its object is destroyed.
        const engine::Ref<engine::GameObject> rig = screen->instancesCamerasDailyGift()[0];
        const engine::Ref<ZK::UI::DailyGiftPrize> model = screen->instanceDailyGiftPrize();
        const float coins = Coins();
        press(*screen);
        EXPECT_EQ(events.notifications, 1);
        // The event carries the one-based day just claimed, the preference the zero-based index of
        // the next one, so after the first pass both are 1.
        EXPECT_EQ(events.claimedDays, (std::vector<int>{day + 1}));
        EXPECT_EQ(FilePlayerPrefs::GetInt("current_day_daily_gift", -1), day + 1);
        EXPECT_EQ(FilePlayerPrefs::GetString("next_daily_gift_datetime", ""), std::to_string(At(10 + day, 10, 0)));
        EXPECT_EQ(Coins(), coins + 750.0f);
        // A second press while the screen closes does nothing.
        screen->AcceptButtonOnClick();
        screen->OnCancel();
        EXPECT_EQ(events.notifications, 1);
        EXPECT_EQ(events.claimedDays.size(), 1u);
        EXPECT_EQ(Coins(), coins + 750.0f);
        // Closing takes some frames; thirty are enough for the screen, its rigs and its prize
        // model to go and for the callback to have run once.
        world->StepFrames(30);
        EXPECT_FALSE(manager->Contains(UI::ConstGUI::dailyGift));
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(rig) << "the rigs go with the screen";
        EXPECT_FALSE(model) << "and the prize model";
        ++day;
    }
}

TEST_F(GUIDailyGiftTest, AfterAWeekAwayTheNextDayOfTheCycleIsGivenNotTheFirst) {
    Open()->AcceptButtonOnClick();
    world->StepFrames(30);
    // More than seven days lie between the claim and the return, yet the index has moved by just
    // one, from 0 to 1. Missed days neither use up gifts nor reset the cycle.
    SetNow(At(17, 18, 30));
    ASSERT_TRUE(GUIDailyGift::isDailyGiftAvailable());
    const GUIDailyGift* const screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->instanceDailyGiftPrize()->currentDay(), 1);
    EXPECT_TRUE(Ticked(0));
    EXPECT_EQ(Quantities(), (std::vector<std::string>{"750", "2", "1"}));
}

TEST_F(GUIDailyGiftTest, SkipSpeedsThePrizesUp) {
    GUIDailyGift* const screen = Open();
    ASSERT_NE(screen, nullptr);
    const engine::Animator* const animator = screen->gameObject().GetComponent<engine::Animator>();
    EXPECT_EQ(animator->GetFloat("speed"), 1.0f);
    screen->SkipButtonOnClick();
    EXPECT_EQ(animator->GetFloat("speed"), 2.0f);
}

TEST_F(GUIDailyGiftTest, APrizeSitsUnderItsRigsPivotAsItsRecordSaysWithItsEffectsOff) {
    GUIDailyGift* const screen = Open();
    ASSERT_NE(screen, nullptr);
    engine::GameObject* const display = world->CreateTemplateObject("Sparkly");
    engine::GameObject* const sparks = world->CreateTemplateObject("Sparks");
    sparks->transform().SetParent(&display->transform(), false);
    sparks->AddComponent<engine::ParticleSystem>();
    engine::GameObject* const slot = world->CreateGameObject("Slot");
    auto* const image = slot->AddComponent<engine::ui::RawImage>();
    screen->InstantiateGift(image, *display, {0.0f, 0.5f, 0.0f}, {0.0f, 90.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    // Opening on day one already made rig 0 for the coins, so this prize gets rig 1, at x 200.
    ASSERT_EQ(screen->instancesCamerasDailyGift().size(), 2u);
    const engine::GameObject& rig = *screen->instancesCamerasDailyGift()[1];
    EXPECT_EQ(rig.transform().position(), glm::vec3(200.0f, 500.0f, 0.0f));
    const engine::Transform& made = *rig.transform().Find("Pivot")->children()[0];
    EXPECT_EQ(made.gameObject().name(), "Sparkly(Clone)");
    EXPECT_EQ(made.localPosition(), glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_NEAR(made.localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(made.localScale(), glm::vec3(2.0f));
    const engine::ParticleSystem* const effect = made.gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    ASSERT_NE(effect, nullptr);
    // The particle component is switched off, yet its object still moves to the display layer with
    // the rest of the prize.
    EXPECT_FALSE(effect->enabled());
    EXPECT_EQ(effect->gameObject().layer(), kUi3dLayer);
    EXPECT_NE(image->renderTexture.Get(), nullptr);
    EXPECT_EQ(rig.GetComponentInChildren<engine::Camera>()->targetTexture.Get(), image->renderTexture.Get());
}

class GUIDailyGiftAnalyticsTest : public GUIDailyGiftTest {
protected:
    // The service scope is a member, so the recorder is installed before this body runs and the
    // sender can find it. Types are registered before AddComponent asks for one. Stepping, waiting
    // and stepping again lets start-up work on worker threads finish before a test begins.
    GUIDailyGiftAnalyticsTest() {
        RegisterServicesTypes();
        SetRemote({{"firebase_analytics_enabled", "1"}});
        world->CreateGameObject("Analytics")->AddComponent<AnalyticsEventSender>();
        world->Step();
        m_analytics.WaitForWorkers();
        world->Step();
    }
    // Runs before the members are destroyed, so the workers are done with the recorder when it
    // goes.
    ~GUIDailyGiftAnalyticsTest() override { m_analytics.WaitForWorkers(); }

    // Declared before the scope: members are destroyed in reverse order, so the service is
    // uninstalled while the recorder still exists.
    platform::RecordingAnalyticsService m_analytics;
    engine::ServiceRegistry::Scope<platform::AnalyticsService> m_analyticsScope =
        world->services().Install<platform::AnalyticsService>(m_analytics);
};

TEST_F(GUIDailyGiftAnalyticsTest, TheScreenReportsTheDayItShows) {
    struct Case {
        int day;
        const char* name;
    };
    for (const Case c : {Case{0, "First_Day"}, Case{2, "Third_Day"}, Case{4, "Fifth_Day"}}) {
        SCOPED_TRACE(c.name);
        FilePlayerPrefs::SetInt("current_day_daily_gift", c.day);
        // Events pile up over the cases, so the search starts where this one began; otherwise the
        // record of First_Day would be compared with Third_Day.
        const std::size_t before = m_analytics.events().size();
        Open()->AcceptButtonOnClick();
        world->StepFrames(30);
        const std::vector<platform::RecordingAnalyticsService::Record> events = m_analytics.events();
        bool found = false;
        for (std::size_t i = before; i < events.size(); ++i) {
            if (events[i].name != "daily_gift") continue;
            found = true;
            ASSERT_EQ(events[i].parameters.size(), 1u);
            EXPECT_EQ(events[i].parameters[0].name, "day");
            EXPECT_EQ(events[i].parameters[0].value, platform::AnalyticsParameter::Value(std::string(c.name)));
        }
        EXPECT_TRUE(found);
    }
}

}  // namespace
