/*
 * Tests the achievements and their manager against a local games service, from the game event that
 * triggers a report to the unlock broadcast. A test adds achievements to objects of their own,
 * hands the list to a manager and steps the world once so that it initialises them. It then plays
 * a level, broadcasts a purchase or fills the inventory, and compares the service's progress with
 * the unlocks recorded by UnlockLog. Whether the service is signed in when the manager starts
 * decides if an achievement begins to watch at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "platform/games/local_games_service.h"
#include "run/achievements/achievement_manager.h"
#include "run/achievements/buy_any_product_no_iap_achievement.h"
#include "run/achievements/level_complete_achievement.h"
#include "run/achievements/set_complete_achievement.h"
#include "run/achievements/sets_obtained_achievement.h"
#include "services/log/log_manager.h"
#include "support/component_fields.h"
#include "support/game_inventory.h"
#include "../rules/levels/level_fixture.h"

namespace {

using Tovo::Achievement::Achievement;
using Tovo::Achievement::AchievementManager;

// The achievements the unlock broadcast named, in order.
class UnlockLog {
public:
    // Adding and removing use the same m_handler, so the removal matches what was added. The
    // handler is bound to this object, which is why the class cannot be copied.
    UnlockLog() { Messenger::AddListener(TovoEvent::SocialEvents::achievementUnlock, m_handler); }
    ~UnlockLog() { Messenger::RemoveListener(TovoEvent::SocialEvents::achievementUnlock, m_handler); }
    UnlockLog(const UnlockLog&) = delete;
    UnlockLog& operator=(const UnlockLog&) = delete;

    std::vector<std::string> ids;

private:
    Callback<Achievement*> m_handler =
        Callback<Achievement*>::Bind(this, [this](Achievement* achievement) { ids.push_back(achievement->achievementID()); });
};

// Notes the order in which the manager initialises it.
class InitProbe : public Achievement {
    ENGINE_COMPONENT(InitProbe)
public:
    static void Describe(engine::TypeBuilder<InitProbe>& type) { type.Base<Achievement>(); }
    // Notes the id before calling the base, so the order is recorded even when the base declines
    // to initialise because nobody is signed in.
    void Init(AchievementManager* manager) override {
        order->push_back(achievementID());
        Achievement::Init(manager);
    }
    // Borrowed from the test and used by Init without a null check, so it has to be set before the
    // manager starts.
    std::vector<std::string>* order = nullptr;
};

class AchievementsTest : public test::LevelTest {
protected:
    // The service is signed in before any manager exists. Tests of the signed-out state call
    // SignOut themselves before they start one.
    AchievementsTest() {
        RegisterEconomyTypes();
        m_games.SignIn(false, {});
        // The "Game Center" lines go through the tagged log, written only in debug.
        world.CreateGameObject("Log")->AddComponent<LogManager>()->SetDebug(true);
    }

    // An achievement of kind T on an object of its own, known to the service as `id`.
    template <class T>
    T& Add(const std::string& id, const bool incremental = false, const int serviceSteps = 0, const int currentSteps = 0) {
        T* const achievement = world.CreateGameObject(id)->template AddComponent<T>();
        test::SetField(*achievement, "m_achievementId", id);
        // The three platform ids differ by prefix; the tests look up the "svc-" one, which is also
        // the id defined in the service below.
        test::SetField(*achievement, "_platformId", Achievement::PlatformId{"editor-" + id, "svc-" + id, "ios-" + id});
        test::SetField(*achievement, "m_isIncremental", incremental);
        // The steps give the service's starting progress: 2 of 10 reads as 20 percent. Repeated
        // rounds in a test add the same id again and so define it again.
        m_games.DefineAchievement("svc-" + id, serviceSteps, currentSteps);
        m_achievements.emplace_back(achievement);
        return *achievement;
    }

    // The manager holding the achievements added so far, started by one frame.
    AchievementManager& StartManager() {
        auto* const manager = world.CreateGameObject("Achievements")->AddComponent<AchievementManager>();
        // The list is filled in before the step, because the manager reads it when that step
        // starts it.
        test::SetField(*manager, "m_achievements", m_achievements);
        world.Step();
        return *manager;
    }

    // A mission level with the given number whose first star needs 10 metres.
    Level* LevelNumber(const int number) {
        // The star distances are set before the level is created: one star from 10 metres, two
        // from 20, three from 40. The level may be null, so callers assert on it before they run a
        // distance.
        SetRemote({{"level_stars_A001", "10;20;40"}});
        Level* const level = LiveLevel("City1/Level1");
        if (level) level->SetLevelNumber(number);
        return level;
    }

    // The id must have been added before, as the service's answer is dereferenced without a check.
    double Percent(const std::string& id) const { return m_games.achievement("svc-" + id)->percentCompleted; }

    platform::LocalGamesService m_games;
    // Declared after m_games, so the service is taken out of the world's registry before it is
    // destroyed.
    engine::ServiceRegistry::Scope<platform::GamesService> m_gamesScope =
        world.services().Install<platform::GamesService>(m_games);
    std::vector<engine::Ref<Achievement>> m_achievements;
    UnlockLog m_unlocks;
};

TEST_F(AchievementsTest, ManagerInitialisesFromTheLastAchievementToTheFirstOnlyWhenSignedIn) {
    engine::RegisterComponent<InitProbe>();
    for (const bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn);
        if (!signedIn) m_games.SignOut();
        // Each round starts with an empty list, or the manager would also be given the destroyed
        // achievements of the round before.
        m_achievements.clear();
        std::vector<std::string> order;
        auto& first = Add<InitProbe>("first");
        auto& second = Add<InitProbe>("second");
        // Both probes get their list before StartManager, whose step calls Init on them.
        first.order = second.order = &order;
        AchievementManager& manager = StartManager();
        EXPECT_EQ(AchievementManager::instance(), &manager);
        // The order is the same in both rounds: a signed-out manager still calls Init, but the
        // achievements stay uninitialised.
        EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
        EXPECT_EQ(first.isInitialized(), signedIn);
        EXPECT_EQ(second.isInitialized(), signedIn);
        // Destroyed at once, so that the manager of the next round becomes the instance and does
        // not give way to this one.
        world.DestroyImmediate(&manager.gameObject());
        world.DestroyImmediate(&first.gameObject());
        world.DestroyImmediate(&second.gameObject());
    }
}

TEST_F(AchievementsTest, ASecondManagerDestroysItself) {
    AchievementManager& first = StartManager();
    // Giving way happens during the step, and the first manager must remain both the instance and
    // the only one found in the world.
    world.CreateGameObject("Again")->AddComponent<AchievementManager>();
    world.Step();
    EXPECT_EQ(AchievementManager::instance(), &first);
    std::vector<AchievementManager*> managers;
    world.FindObjectsOfType(managers);
    EXPECT_EQ(managers.size(), 1u);
}

// A later scene's copy of the achievements: its manager goes without initialising its own.
TEST_F(AchievementsTest, ASecondManagerInitialisesNothingOfItsOwn) {
    engine::RegisterComponent<InitProbe>();
    std::vector<std::string> order;
    Add<InitProbe>("kept").order = &order;
    StartManager();
    // The second manager is handed the copy alone. Had it initialised its list before giving way,
    // "copy" would follow "kept" in the order.
    m_achievements.clear();
    auto& copy = Add<InitProbe>("copy");
    copy.order = &order;
    StartManager();
    EXPECT_EQ(order, std::vector<std::string>{"kept"});
    EXPECT_FALSE(copy.isInitialized());
}

// The first start signs in after the manager's scene started: the sign-in initialises it then.
TEST_F(AchievementsTest, ASignedOutLevelAchievementStartsWatchingAtTheNextSignIn) {
    // Signing out before the manager starts makes its Init calls leave the achievement idle, so it
    // has to be woken by a later event.
    m_games.SignOut();
    auto& achievement = Add<Tovo::Achievement::LevelCompleteAchievement>("levels", true, 10);
    test::SetField(achievement, "m_level", 10);
    StartManager();
    EXPECT_FALSE(achievement.isInitialized());
    Messenger::Broadcast<>(TovoEvent::SocialEvents::logged);
    EXPECT_FALSE(achievement.isInitialized()) << "a sign-in event while the service is still signed out";
    m_games.SignIn(false, {});
    Messenger::Broadcast<>(TovoEvent::SocialEvents::logged);
    // The event is sent twice while signed in. A second initialisation would add the listeners
    // again, which the count of log lines at the end would show.
    Messenger::Broadcast<>(TovoEvent::SocialEvents::logged);
    EXPECT_TRUE(achievement.isInitialized());
    ASSERT_NE(LevelNumber(1), nullptr);
    Distance(15);
    // Level 1 with one star adds the first of ten steps, which proves that the late initialisation
    // really began to watch.
    EXPECT_DOUBLE_EQ(Percent("levels"), 10.0);
    const auto added = std::ranges::count_if(log.lines(), [](const test::LogCapture::Line& line) {
        return line.text.find("LevelCompleteAchievement -> AddListeners") != std::string::npos;
    });
    EXPECT_EQ(added, 1) << "initialised once";
}

// One row of the table below: the progress the service starts with, the level played, and what the
// service and the unlock log should show afterwards.
struct IncrementCase {
    const char* name;
    int serviceSteps;  // of 10
    int level;
    double percentAfter;
    bool unlocked;
};

class IncrementalLevelTest : public AchievementsTest, public ::testing::WithParamInterface<IncrementCase> {};

// A level adds its step when the count stands just below its number. With 2 steps, level 3 makes
// it 30 percent, while level 5 leaves it at 20 because 3 and 4 are still to come. With 4 steps,
// level 3 has been counted already. Level 11 lies above the achievement's last level, 10, and adds
// nothing to 9 steps.
TEST_P(IncrementalLevelTest, AddsAStepOnlyWhenEveryLowerLevelHasAddedItsOwn) {
    const IncrementCase& c = GetParam();
    auto& achievement = Add<Tovo::Achievement::LevelCompleteAchievement>("levels", true, 10, c.serviceSteps);
    test::SetField(achievement, "m_level", 10);
    StartManager();
    ASSERT_NE(LevelNumber(c.level), nullptr);
    Distance(15);  // one star
    Distance(25);  // two stars: the same run adds nothing more
    // Three stars. All three distances belong to one run, so together they may add one step at
    // most.
    Distance(45);
    EXPECT_DOUBLE_EQ(Percent("levels"), c.percentAfter);
    EXPECT_EQ(m_unlocks.ids, c.unlocked ? std::vector<std::string>{"levels"} : std::vector<std::string>{});
}

// The last argument names each test after its row, so a failure shows the case and not an index.
INSTANTIATE_TEST_SUITE_P(Cases, IncrementalLevelTest,
                         ::testing::Values(IncrementCase{"FirstLevelFromNothing", 0, 1, 10.0, false},
                                           IncrementCase{"NextLevelInLine", 2, 3, 30.0, false},
                                           IncrementCase{"LevelAheadOfTheCount", 2, 5, 20.0, false},
                                           IncrementCase{"LevelBehindTheCount", 4, 3, 40.0, false},
                                           IncrementCase{"LastStepCompletes", 9, 10, 100.0, true},
                                           IncrementCase{"AboveTheLastLevel", 9, 11, 90.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AchievementsTest, IncrementalLevelNeedsAStar) {
    auto& achievement = Add<Tovo::Achievement::LevelCompleteAchievement>("levels", true, 10, 2);
    test::SetField(achievement, "m_level", 10);
    StartManager();
    ASSERT_NE(LevelNumber(3), nullptr);
    // Five metres fall short of the first star at 10. Level 3 is next in line after 2 steps, so
    // the missing star is the one thing that holds the step back.
    Distance(5);
    EXPECT_DOUBLE_EQ(Percent("levels"), 20.0);
}

// Without steps the achievement asks for its exact level: 9 and 11 leave it locked, 10 unlocks it.
TEST_F(AchievementsTest, StandardLevelAchievementReportsOnItsOwnLevelOnlyAndOnce) {
    struct Case {
        int level;
        bool unlocked;
    };
    // The unlocking level has to come last: the log is kept for the whole test, so its unlock line
    // would still be found in a later round that expects none.
    for (const Case& c : {Case{9, false}, Case{11, false}, Case{10, true}}) {
        SCOPED_TRACE(c.level);
        m_achievements.clear();
        m_unlocks.ids.clear();
        auto& achievement = Add<Tovo::Achievement::LevelCompleteAchievement>("ten");
        test::SetField(achievement, "m_level", 10);
        AchievementManager& manager = StartManager();
        Level* const level = LevelNumber(c.level);
        ASSERT_NE(level, nullptr);
        Distance(15);
        // The run goes from one star to three, and the single unlock expected below shows that the
        // later stars do not report again.
        Distance(45);
        EXPECT_EQ(m_games.achievement("svc-ten")->completed, c.unlocked);
        EXPECT_EQ(m_unlocks.ids.size(), c.unlocked ? 1u : 0u);
        EXPECT_EQ(log.Contains("Game Center - Achievement Unlocked"), c.unlocked);
        // Manager, achievement and level are all removed, so that the next round's run is not
        // watched by an achievement left from this one.
        world.DestroyImmediate(&manager.gameObject());
        world.DestroyImmediate(&achievement.gameObject());
        world.DestroyImmediate(&level->gameObject());
    }
}

TEST_F(AchievementsTest, AReportForACompletedAchievementIsSkipped) {
    auto& achievement = Add<Tovo::Achievement::BuyAnyProductNoIAPAchievement>("buy");
    // Completes the achievement in the service directly, before the manager starts. The request
    // count is taken after this call, so it is not counted below.
    m_games.ReportProgress("svc-buy", 100.0, {});
    const int before = m_games.achievementRequests();
    StartManager();
    // Left empty until the callback runs, which tells a callback that never came from one that
    // reported failure.
    std::optional<bool> answer;
    achievement.ReportProgress(100.0F, [&answer](bool success) { answer = success; });
    // The caller is told of success although no request goes out: the count stays where it was.
    EXPECT_EQ(answer, true);
    EXPECT_EQ(m_games.achievementRequests(), before);
}

TEST_F(AchievementsTest, BuyingWithCoinsUnlocksButRealMoneyAndPremiumProductsDoNot) {
    // The product table below is looked up in this inventory, so it has to be there first.
    ZK::Store::TovoInventory* const inventory = test::StartGameInventory(world);
    ASSERT_NE(inventory, nullptr);
    struct Case {
        const char* id;
        KxLib::Store::Product* product;
        bool unlocks;
    };
    // The first two rows are bought with real money and the third is a premium product, so none of
    // them may unlock. A board and a character part do, and so does a purchase event that carries
    // no product at all.
    const Case cases[] = {{"coin pack", inventory->FindProductIAP("coinspack2"), false},
                          {"remove ads", inventory->FindProductIAP("removeads"), false},
                          {"premium bundle", inventory->FindProduct("coinsPack1Premium"), false},
                          {"board", inventory->FindProduct("boardSkate00"), true},
                          {"part", inventory->FindProduct("H001"), true},
                          {"none", nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A product that was not found is null as well, and would pass for the last row. It fails
        // the test here, so null is accepted from "none" alone.
        if (c.product == nullptr && std::string(c.id) != "none") FAIL() << "missing product";
        m_achievements.clear();
        m_unlocks.ids.clear();
        auto& achievement = Add<Tovo::Achievement::BuyAnyProductNoIAPAchievement>("buy");
        AchievementManager& manager = StartManager();
        Messenger::Broadcast<KxLib::Store::Product*>(TovoEvent::InventoryEvents::ProductPurchased, c.product);
        // The second purchase must not unlock again, as the achievement stops watching after its
        // first report.
        Messenger::Broadcast<KxLib::Store::Product*>(TovoEvent::InventoryEvents::ProductPurchased, c.product);
        EXPECT_EQ(m_unlocks.ids.size(), c.unlocks ? 1u : 0u) << "once, then it stops watching";
        EXPECT_EQ(m_games.achievement("svc-buy")->completed, c.unlocks);
        world.DestroyImmediate(&manager.gameObject());
        world.DestroyImmediate(&achievement.gameObject());
        // Defines the achievement afresh, so completion in one case does not carry into the next.
        m_games.DefineAchievement("svc-buy");
    }
}

class SetAchievementsTest : public AchievementsTest {
protected:
    // The tests check the pointer themselves, as an ASSERT cannot be used in a constructor.
    SetAchievementsTest() { m_inventory = test::StartGameInventory(world); }

    // Buys every part of the set, one stock change each.
    void CompleteSet(const CharacterCustomizationSet set) {
        const auto parts = m_inventory->GetSetParts(set);
        // With more than three parts a set passes through several incomplete states, each
        // announced by a stock change, before it is complete. A failure here leaves this helper
        // but not the calling test.
        ASSERT_GT(parts.size(), 3u);
        // The parts are stocked one after the other, so the last one is what completes the set.
        for (auto* const part : parts) part->SetStock(1.0F);
    }

    ZK::Store::TovoInventory* m_inventory = nullptr;
};

TEST_F(SetAchievementsTest, SetCompleteReportsOnceTheSetIsCompleteAndKeepsWatching) {
    ASSERT_NE(m_inventory, nullptr);
    auto& achievement = Add<Tovo::Achievement::SetCompleteAchievement>("ninja");
    test::SetField(achievement, "m_setChecked", CharacterCustomizationSet::Ninja);
    StartManager();
    // Another set is completed first and must not unlock anything, as the achievement watches the
    // Ninja set alone.
    CompleteSet(CharacterCustomizationSet::Disco);
    EXPECT_TRUE(m_unlocks.ids.empty());
    CompleteSet(CharacterCustomizationSet::Ninja);
    EXPECT_TRUE(m_games.achievement("svc-ninja")->completed);
    ASSERT_FALSE(m_unlocks.ids.empty());
    // The test takes the count as it stands and checks the growth from there, without fixing how
    // many unlocks completing the set brings.
    const std::size_t unlocks = m_unlocks.ids.size();
    // Raising a part from 1 to 2 leaves the set complete, yet the stock change makes the
    // achievement check and report once more.
    m_inventory->GetSetParts(CharacterCustomizationSet::Ninja).front()->SetStock(2.0F);
    EXPECT_EQ(m_unlocks.ids.size(), unlocks + 1);
}

TEST_F(SetAchievementsTest, SetsObtainedWaitsForEverySet) {
    ASSERT_NE(m_inventory, nullptr);
    auto& achievement = Add<Tovo::Achievement::SetsObtainedAchievement>("sets");
    test::SetField(achievement, "m_sets",
                   std::vector<CharacterCustomizationSet>{CharacterCustomizationSet::Ninja, CharacterCustomizationSet::Disco});
    StartManager();
    // One set of the two is not enough: neither the unlock broadcast nor the service may show
    // anything until the second is complete.
    CompleteSet(CharacterCustomizationSet::Ninja);
    EXPECT_TRUE(m_unlocks.ids.empty());
    EXPECT_FALSE(m_games.achievement("svc-sets")->completed);
    CompleteSet(CharacterCustomizationSet::Disco);
    // One entry and not several: the achievement reports a single time even though the last set
    // arrives as a series of stock changes.
    EXPECT_EQ(m_unlocks.ids, std::vector<std::string>{"sets"});
    EXPECT_TRUE(m_games.achievement("svc-sets")->completed);
}

TEST_F(SetAchievementsTest, SignedOutSetAchievementsStayIdle) {
    ASSERT_NE(m_inventory, nullptr);
    m_games.SignOut();
    auto& achievement = Add<Tovo::Achievement::SetCompleteAchievement>("ninja");
    test::SetField(achievement, "m_setChecked", CharacterCustomizationSet::Ninja);
    StartManager();
    // Signing in here sends no login event through Messenger, and the manager has already run, so
    // the achievement remains uninitialised and the completed set makes no request.
    m_games.SignIn(false, {});
    CompleteSet(CharacterCustomizationSet::Ninja);
    EXPECT_TRUE(m_unlocks.ids.empty());
    EXPECT_EQ(m_games.achievementRequests(), 0);
}

}  // namespace
