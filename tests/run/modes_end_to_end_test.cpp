// Headless runs of the endless and mission game scenes with their real spawner, rules, camera
// rig and level: the events of a run in order, the saved counters and the save file afterwards,
// and the analytics an endless run reports.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/store/storage_player_prefs.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/keys/currency_type.h"
#include "foundation/prefs/file_player_prefs.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/games/local_games_service.h"
#include "run/analytics/analytics_listener.h"
#include "run/pickups/boots_handler.h"
#include "run/pickups/coin_multiplier_handler.h"
#include "run/pickups/collectable.h"
#include "run/pickups/magnet_handler.h"
#include "run/register_types.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/highscore_checker.h"
#include "run/rules/levels/level.h"
#include "run/rules/mission_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/social/gpgs_ids.h"
#include "testing/register_testing_types.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "run/support/run_services.h"

namespace test {
namespace {

using GameState = TovoEvent::GameStateEvents;
using Record = platform::RecordingAnalyticsService::Record;

// The run's game-state events and runner changes, in order.
class RunJournal {
public:
    // Each handler is bound to a stable pointer: the entry's address for the plain events, this
    // journal for the two with an argument. The destructor builds its callbacks anew instead of
    // storing these, so both places must pass the same pointers for a removal to name the listener
    // added here.
    RunJournal() {
        for (const Entry& entry : kEntries) Messenger::AddListener(entry.id, Handler(entry));
        Messenger::AddListener(GameState::CharacterInstanceChanged, RunnerHandler());
        Messenger::AddListener(GameState::Revive, ReviveHandler());
    }
    ~RunJournal() {
        for (const Entry& entry : kEntries) Messenger::RemoveListener(entry.id, Handler(entry));
        Messenger::RemoveListener(GameState::CharacterInstanceChanged, RunnerHandler());
        Messenger::RemoveListener(GameState::Revive, ReviveHandler());
    }
    // The registered lambdas hold this object's address. A copy would have registered nothing
    // itself, yet its destructor would still ask for listeners to be removed.
    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;

    // Names in order of arrival. Tests compare the whole list, so an extra, repeated or missing
    // event fails them just as a wrong order does.
    std::vector<std::string> heard;

private:
    struct Entry {
        std::uint32_t id;
        const char* name;
    };
    // Events that carry no argument and so share one callback type. The runner change and the
    // revive carry a value and need handlers of their own. An event added here also shows up in
    // the sequences the tests expect. Static storage keeps the entry addresses valid for as long
    // as a listener may hold them.
    static constexpr Entry kEntries[] = {{GameState::GameStart, "GameStart"},   {GameState::InGame, "InGame"},
                                         {GameState::GamePaused, "GamePaused"}, {GameState::GameResumed, "GameResumed"},
                                         {GameState::Lose, "Lose"},             {GameState::GameOver, "GameOver"},
                                         {GameState::GameAborted, "GameAborted"}};

    Callback<> Handler(const Entry& entry) {
        return Callback<>::Bind(&entry, [this, &entry] { heard.emplace_back(entry.name); });
    }
    Callback<ZorvikCharacter*> RunnerHandler() {
        return Callback<ZorvikCharacter*>::Bind(this, [this](ZorvikCharacter*) { heard.emplace_back("CharacterInstanceChanged"); });
    }
    Callback<ReviveType> ReviveHandler() {
        return Callback<ReviveType>::Bind(this, [this](ReviveType) { heard.emplace_back("Revive"); });
    }
};

// A world with every type the game scenes name, a temporary save folder, a returning player
// (the basic and the skate-park tutorials done, so no tutorial park waits for a move) and the analytics sender and listener with the recording service.
class ModesEndToEnd : public ::testing::Test {
protected:
    // The members declared below are built before this body runs, so the world and its services
    // already exist here. The types have to be registered before Play loads a scene that names
    // them.
    ModesEndToEnd() {
        RegisterGameplayTypes();
        RegisterTestingTypes();
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Completed));
    }
    // The pause test sets the time scale to 0 through a static call, so it is put back to 1 here
    // and a frozen clock does not outlast a test. The body runs before the members are destroyed,
    // so the workers finish while the recording service still exists.
    ~ModesEndToEnd() override {
        engine::Time::SetTimeScale(1.0f);
        analytics.WaitForWorkers();
    }

    // Loads the game scene after the saved configuration is written, as the menus leave it.
    void Play(const char* scene, std::map<std::string, std::string> remote = {}) {
        // The remote values go in before the analytics components and the scene are created, so
        // both start with the switches and star limits that the test asked for.
        services.SetRemoteValues(std::move(remote));
        Configuration::SaveValues();
        engine::GameObject* analyticsObject = world.CreateGameObject("Analytics");
        // The analytics object is older than the scene and must outlive the load. Its components
        // are then in place before the rules send the first event of the run.
        world.DontDestroyOnLoad(*analyticsObject);
        analyticsObject->AddComponent<AnalyticsEventSender>();
        analyticsObject->AddComponent<AnalyticsListener>();
        world.LoadScene(scene);
        // The wait lets background analytics work finish after two frames, and the third step
        // gives the world a frame after that. When Play returns, the run is already three frames
        // old.
        Steps(2);
        analytics.WaitForWorkers();
        Steps(1);
    }
    // A fixed step of a sixtieth of a second keeps runs independent of the machine's speed: 120
    // steps are two seconds of game time.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0 / 60.0);
    }
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more at the end, so the last step counts too. It is evaluated repeatedly and should have no
    // side effects. A limit of 60 * 120 allows 7200 frames, two minutes of game time.
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Steps(1);
        return done();
    }
    // Null while no rules are current or they have not built a runner, so the tests assert on the
    // result before using it.
    ZorvikCharacter* Runner() const {
        const GameRules* rules = GameRules::current();
        return rules ? rules->character() : nullptr;
    }
    // The key comes from the scene's own storage component, so the test does not repeat its
    // format. The prefs are reset before the read, so the answer comes from the save file and not
    // from values still in memory; prefs read later in the same test profit from this as well.
    // Missing storage or a missing key gives a word instead of a number, which makes a failed
    // comparison readable.
    std::string SavedCoins() {
        const auto* storage = world.FindObjectOfType<KxLib::Store::StoragePlayerPrefs>();
        if (!storage) return "no storage";
        const std::string key = storage->BuildCurrencyKey("virtualCoin", "Stock");
        FilePlayerPrefs::ResetFilePrefs();
        return FilePlayerPrefs::GetString(key, "none");
    }
    // Used for failure messages, which then list what was really reported.
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> names;
        for (const Record& record : analytics.events()) names.push_back(record.name);
        return names;
    }

    // The order of these members matters. The world comes first, the scope and the services build
    // on it, and the recording service precedes the scope that installs it. Destruction runs
    // backwards, so the registration ends before the service it points to is gone, and the journal
    // stops listening first of all.
    engine::World world;
    engine::World::Scope scope{world};
    RunServices services{world};
    platform::RecordingAnalyticsService analytics;
    engine::ServiceRegistry::Scope<platform::AnalyticsService> analyticsScope =
        world.services().Install<platform::AnalyticsService>(analytics);
    // Built with the fixture, before Play, so it already listens when the scene sends GameStart.
    RunJournal journal;
};

TEST_F(ModesEndToEnd, AnEndlessRunPlaysThroughPauseLossReviveAndGameOver) {
    Play("Endless");
    ZK::EndlessGameRules* rules = ZK::EndlessGameRules::current();
    ASSERT_NE(rules, nullptr);
    ZorvikCharacter* runner = Runner();
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(rules->spawnerInstance(), nullptr);
    Steps(120);
    EXPECT_GT(rules->distanceValue(), 10.0f) << "the runner runs on the spawned streets";

    // The pause button freezes the world; the pause screen's resume lets it go on.
    engine::Time::SetTimeScale(0.0f);
    Messenger::Broadcast<>(GameState::GamePaused);
    // Taken after the broadcast and compared after thirty further frames. The world is still
    // stepped, so the test shows that the zero time scale holds the runner and not a lack of
    // updates.
    const float pausedAt = rules->distanceValue();
    Steps(30);
    EXPECT_FLOAT_EQ(rules->distanceValue(), pausedAt);
    engine::Time::SetTimeScale(1.0f);
    Messenger::Broadcast<>(GameState::GameResumed);

    // Running straight ahead ends in an obstacle of the generated track.
    ASSERT_TRUE(StepUntil([&] { return runner->isDead(); }, 60 * 120));
    // No step lies between the broadcast and the check, so the revive has to take effect inside
    // the broadcast itself.
    Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::Coins);
    EXPECT_FALSE(runner->isDead());
    ASSERT_TRUE(StepUntil([&] { return runner->isDead(); }, 60 * 120));
    Messenger::Broadcast<>(GameState::GameOver);
    // Distance and coins are read before the ten closing frames. The high score must equal this
    // distance, so nothing may be added to the run after GameOver.
    const float distance = rules->distanceValue();
    const float coins = rules->coinValue();
    Steps(10);

    // InGame appears three times: at the start, after the resume and after the revive. The test
    // itself sends GamePaused, GameResumed, Revive and GameOver; the other events, both losses
    // among them, come from the running game.
    EXPECT_EQ(journal.heard,
              (std::vector<std::string>{"GameStart", "CharacterInstanceChanged", "InGame", "GamePaused", "GameResumed",
                                        "InGame", "Lose", "Revive", "InGame", "Lose", "GameOver"}));
    // A revive continues the same run, so two deaths still count as one play.
    EXPECT_EQ(Configuration::playCount(), 1);
    EXPECT_EQ(Configuration::playEndlessCount(), 1);
    EXPECT_GT(Configuration::endlessSecondsCount(), 0);
    EXPECT_EQ(rules->deadCounter(), 2);
    EXPECT_EQ(rules->reviveCount(), 1);
    EXPECT_FLOAT_EQ(runner->gameObject().GetComponent<ZK::Endless::HighscoreChecker>()->highScore(), distance);

    // The run's coins are banked, beside any prize box of a skate park the run rode through.
    const int banked =
        static_cast<int>(ZK::Store::TovoInventory::Instance()->GetCurrencyStock(CurrencyType::virtualCoin));
    EXPECT_GE(banked, static_cast<int>(coins));

    // The save file after the next save (the app sent to the background), read back as a
    // restarted app would: the banked coins, the counters and the high score.
    world.SendApplicationPause(true);
    EXPECT_EQ(SavedCoins(), std::to_string(banked));
    // Loading replaces the counters in memory with the saved ones. Without it the next three
    // checks would only repeat those made before the save.
    Configuration::LoadValues();
    EXPECT_EQ(Configuration::playCount(), 1);
    EXPECT_EQ(Configuration::playEndlessCount(), 1);
    EXPECT_GT(Configuration::endlessSecondsCount(), 0);
    EXPECT_FLOAT_EQ(FilePlayerPrefs::GetFloat("HighScore", 0.0f), distance);
}

// Each timed handler the rules put on the scene's runner hears the pickups of its own kind, as
// a touched pickup broadcasts them.
TEST_F(ModesEndToEnd, TheEndlessRunnersTimedHandlersHearThePickupsOfTheirKind) {
    Play("Endless");
    ZorvikCharacter* runner = Runner();
    ASSERT_NE(runner, nullptr);
    engine::GameObject& object = runner->gameObject();
    struct Case {
        const char* name;
        ID event;
        const IPowerUp* handler;
    };
    // A handler the rules did not add comes back as null, which the loop reports under the case's
    // name.
    const Case cases[] = {
        {"magnet", TovoEvent::CollectableEvents::Magnet, object.GetComponent<MagnetHandler>()},
        {"boots", TovoEvent::CollectableEvents::Boots, object.GetComponent<BootsHandler>()},
        {"coin multiplier", TovoEvent::CollectableEvents::CoinMultiplier, object.GetComponent<CoinMultiplierHandler>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.handler, nullptr);
        // Checked before this case's own broadcast, so it also shows that the pickups of the
        // earlier cases did not start this handler. For the boots, the magnet pickup has already
        // been sent by then.
        EXPECT_FALSE(c.handler->isActive());
        engine::GameObject* pickup = world.CreateGameObject(c.name);
        Collectable* collectable = pickup->AddComponent<Collectable>();
        collectable->SetCollectableEventId(c.event);
        // The event is sent directly, without a collision, so the pickup needs neither a collider
        // nor a place on the track.
        Messenger::Broadcast<Collectable*>(c.event, collectable);
        EXPECT_TRUE(c.handler->isActive());
    }
}

// The game scenes start their touch reader after the rules have built the runner, so a swipe
// on the screen reaches the runner of the run.
class SwipeEndToEnd : public ModesEndToEnd, public ::testing::WithParamInterface<const char*> {};

TEST_P(SwipeEndToEnd, ASwipeChangesTheRunnersLane) {
    Configuration::SetLastSelectedMissionLevelId("City1/Level1");
    Play(GetParam());
    ZorvikCharacter* runner = Runner();
    ASSERT_NE(runner, nullptr);
    Steps(30);
    const float before = runner->currentLane();
    engine::Input& input = world.input();
    // The touch begins in one frame and moves and ends in the next, so the reader sees the start
    // point before the end point. The finger goes from x 640 to 840 at the same height: 200 to the
    // right and nothing up or down, which leaves no doubt about the direction.
    input.BeginTouch(0, {640.0f, 360.0f});
    Steps(1);
    input.MoveTouch(0, {840.0f, 360.0f});
    input.EndTouch(0);
    // Half a second for the swipe to be read and the lane change to finish before the lane is
    // compared.
    Steps(30);
    EXPECT_FLOAT_EQ(runner->currentLane(), before + 1.0f) << "a swipe to the right";
}

// The scene name becomes the suffix of the test's name, and googletest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Scenes, SwipeEndToEnd, ::testing::Values("Endless", "Mission"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(ModesEndToEnd, AMissionRunEndsWhenItsLevelIsCompleted) {
    Configuration::SetLastSelectedMissionLevelId("City1/Level1");
    Play("Mission", {{"level_stars_A001", "10;20;30"}});
    ZK::MissionGameRules* rules = ZK::MissionGameRules::current();
    ASSERT_NE(rules, nullptr);
    ASSERT_NE(rules->currentLevel(), nullptr);
    ZorvikCharacter* runner = Runner();
    ASSERT_NE(runner, nullptr);
    // The emptiness check must come first, because back() on an empty vector is undefined. The
    // limit is 1800 frames, thirty seconds of game time.
    ASSERT_TRUE(StepUntil([&] { return !journal.heard.empty() && journal.heard.back() == "GameOver"; }, 60 * 30));
    Steps(10);

    // There is no Lose in this list: completing the level leads straight to GameOver, although the
    // runner counts as dead afterwards.
    EXPECT_EQ(journal.heard, (std::vector<std::string>{"GameStart", "CharacterInstanceChanged", "InGame", "GameOver"}));
    EXPECT_GE(rules->currentLevel()->progress(), 3.0f);
    EXPECT_TRUE(runner->isDead());
    EXPECT_EQ(Configuration::playLevelCount(), 1);
    EXPECT_EQ(Configuration::playEndlessCount(), 0);
    // Unlike the endless test, this one sends no application pause, so the coins must already be
    // in the file ten frames after GameOver. SavedCoins has reset the prefs, so the progress below
    // is read from the file too. It must be exactly 3, while the live progress only has to reach
    // 3.
    EXPECT_EQ(SavedCoins(), std::to_string(static_cast<int>(rules->coinValue())));
    EXPECT_EQ(FilePlayerPrefs::GetFloat("LevelData_A001_Progress", 0.0f), 3.0f);
}

TEST_F(ModesEndToEnd, WithFirebaseAnalyticsOnAnEndlessRunReportsItsEndlessSequence) {
    Play("Endless", {{"firebase_analytics_enabled", "1"}});
    Steps(60);
    // The losses are broadcast and not played out, so the test does not depend on where an
    // obstacle stands. One revive of each kind gives each counter in the final event the value 1.
    for (const ReviveType kind : {ReviveType::Coins, ReviveType::RewardedAd}) {
        Messenger::Broadcast<>(GameState::Lose);
        Messenger::Broadcast<ReviveType>(GameState::Revive, kind);
        Steps(30);
    }
    Messenger::Broadcast<>(GameState::Lose);
    Messenger::Broadcast<>(GameState::GameOver);
    Steps(12);

    std::vector<Record> events = analytics.events();
    // The start of the app is reported beside the run's own events, so it is taken out before they
    // are counted.
    std::erase_if(events, [](const Record& record) { return record.name == "App_started"; });
    ASSERT_EQ(events.size(), 3u) << ::testing::PrintToString(AnalyticsEvents());
    EXPECT_EQ(events[0].name, "endless");
    EXPECT_EQ(events[0].parameters, (std::vector<platform::AnalyticsParameter>{{"action", std::string("initialized")}}));
    EXPECT_EQ(events[1].name, "endless_initialized");
    EXPECT_TRUE(events[1].parameters.empty());
    EXPECT_EQ(events[2].name, "endless");
    std::vector<std::string> names;
    for (const platform::AnalyticsParameter& parameter : events[2].parameters) names.push_back(parameter.name);
    // Names, spelling and order must match exactly. The checks below go by position: 0 is the
    // action, 5 the revive paid with currency and 6 the one for an advert.
    EXPECT_EQ(names, (std::vector<std::string>{"action", "score", "coins", "gems", "boads_used", "revive_virtualCurrency",
                                               "revive_rewardedAd", "time_played"}));
    EXPECT_EQ(events[2].parameters[0].value, platform::AnalyticsParameter::Value(std::string("finalized")));
    EXPECT_EQ(events[2].parameters[5].value, platform::AnalyticsParameter::Value(std::int64_t{1}));
    EXPECT_EQ(events[2].parameters[6].value, platform::AnalyticsParameter::Value(std::int64_t{1}));
}

// A mission run that ends before its three stars reports "level_passed" with at least one star
// and "level_lost" without one, after its "level_initialized".
struct EarlyMissionEnd {
    float starsBeforeTheEnd;
    float starsBelow;
    const char* result;
};

class MissionEndedEarly : public ModesEndToEnd, public ::testing::WithParamInterface<EarlyMissionEnd> {};

TEST_P(MissionEndedEarly, WithFirebaseAnalyticsOnReportsPassedOrLostByItsStars) {
    const EarlyMissionEnd& c = GetParam();
    Configuration::SetLastSelectedMissionLevelId("City1/Level1");
    Play("Mission", {{"firebase_analytics_enabled", "1"}, {"level_stars_A001", "10;20;30"}});
    const ZK::MissionGameRules* rules = ZK::MissionGameRules::current();
    ASSERT_NE(rules, nullptr);
    const Level* level = rules->currentLevel();
    ASSERT_NE(level, nullptr);
    // For the lost case the lower bound is 0, so a level without progress meets it without a
    // further step. For the passed case the run goes on until the first star.
    ASSERT_TRUE(StepUntil([&] { return level->progress() >= c.starsBeforeTheEnd; }, 60 * 30));
    // If progress had jumped past the window within one frame, the run would no longer fit its
    // case, so the test stops here instead of checking the wrong event.
    ASSERT_LT(level->progress(), c.starsBelow);
    Messenger::Broadcast<>(GameState::Lose);
    Messenger::Broadcast<>(GameState::GameOver);
    Steps(12);

    std::vector<Record> events = analytics.events();
    std::erase_if(events, [](const Record& record) { return record.name == "App_started"; });
    ASSERT_EQ(events.size(), 2u) << ::testing::PrintToString(AnalyticsEvents());
    EXPECT_EQ(events[0].name, "level_initialized");
    EXPECT_EQ(events[1].name, c.result);
    ASSERT_FALSE(events[1].parameters.empty());
    // Only the first and last parameters are pinned; those between them may change without failing
    // this test.
    EXPECT_EQ(events[1].parameters.front().name, "level_number");
    EXPECT_EQ(events[1].parameters.back().name, "time_played");
}

// Progress from 1 up to but not including 3 must report a pass, and progress from 0 up to but not
// including 1 a loss.
INSTANTIATE_TEST_SUITE_P(Stars, MissionEndedEarly,
                         ::testing::Values(EarlyMissionEnd{1.0f, 3.0f, "level_passed"},
                                           EarlyMissionEnd{0.0f, 1.0f, "level_lost"}));

TEST_F(ModesEndToEnd, WithTheDefaultSwitchesAnEndlessRunReportsNoEvent) {
    Play("Endless");
    Steps(30);
    Messenger::Broadcast<>(GameState::Lose);
    Messenger::Broadcast<>(GameState::GameOver);
    Steps(12);
    // The list is not filtered here, so even App_started must be absent while the switch is not
    // set.
    EXPECT_TRUE(analytics.events().empty()) << ::testing::PrintToString(AnalyticsEvents());
}


// The game scenes with the player signed in to the games service: the endless scene posts a new
// best to the top-runners board, the mission scene's achievements count a starred level.
class SignedInModesEndToEnd : public ModesEndToEnd {
protected:
    // Runs after the games service is installed in the world and before Play, so the scene finds
    // the player signed in from its first frame.
    SignedInModesEndToEnd() { games.SignIn(false, {}); }

    // Reads the ids from the world's resources, so the tests hold no copies of them.
    GPGSIds Ids() { return GPGSIds::Load(world.resources()); }

    platform::LocalGamesService games;
    engine::ServiceRegistry::Scope<platform::GamesService> gamesScope =
        world.services().Install<platform::GamesService>(games);
};

TEST_F(SignedInModesEndToEnd, AnEndlessRunThatBeatsTheBestPostsItOnceAtGameOver) {
    Play("Endless");
    const ZK::EndlessGameRules* rules = ZK::EndlessGameRules::current();
    ASSERT_NE(rules, nullptr);
    Steps(120);
    // Two seconds into the run nothing may be posted yet, even though no earlier best has been set
    // up to stand in the way.
    EXPECT_TRUE(games.postedScores().empty());
    Messenger::Broadcast<>(GameState::Lose);
    Messenger::Broadcast<>(GameState::GameOver);
    Steps(10);

    const float best = Runner()->gameObject().GetComponent<ZK::Endless::HighscoreChecker>()->highScore();
    ASSERT_GT(best, 1.0f);
    // The board takes whole numbers and the cast drops the fraction: a best of 37.8 is posted as
    // 37. Comparing the whole list also proves there was just one post.
    const std::vector<std::pair<std::string, std::int64_t>> posted{
        {Ids().leaderboard_top_runners, static_cast<std::int64_t>(best)}};
    EXPECT_EQ(games.postedScores(), posted);
}

TEST_F(SignedInModesEndToEnd, AMissionRunWithAStarAddsTheFirstLevelStepOfTheLevelAchievements) {
    // The second argument is the number of steps to completion. One completed level is one step,
    // which makes 1 of 10, or 10 percent, and 1 of 100, or 1 percent.
    games.DefineAchievement(Ids().achievement_completar_10_niveles, 10);
    games.DefineAchievement(Ids().achievement_completar_100_niveles_rio, 100);
    Configuration::SetLastSelectedMissionLevelId("City1/Level1");
    Play("Mission", {{"level_stars_A001", "10;20;30"}});
    ASSERT_TRUE(StepUntil([&] { return !journal.heard.empty() && journal.heard.back() == "GameOver"; }, 60 * 30));
    Steps(10);

    EXPECT_EQ(games.achievement(Ids().achievement_completar_10_niveles)->percentCompleted, 10.0);
    EXPECT_EQ(games.achievement(Ids().achievement_completar_100_niveles_rio)->percentCompleted, 1.0);
}

}  // namespace
}  // namespace test
