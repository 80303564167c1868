/*
 * Checks how the rules of a run are set going. A GameStarter initialises the rules on its own
 * object and takes them through the start and in-game events within one world step, while
 * SetCurrentGameRules makes its object's rules current and leaves them uninitialised.
 * StartJournalRules writes down which hooks ran, and the tests compare that journal after stepping
 * the world. Rules that were initialised are stopped at the end of their test.
 */
#include "run/rules/game_starter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/config/game_mode.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/register_types.h"
#include "run/rules/game_rules.h"
#include "run/rules/set_current_game_rules.h"
#include "run/support/run_services.h"
#include "support/log_capture.h"

namespace test {
namespace {

// Rules that note their initialisation and the run-start handlers they hear.
class StartJournalRules : public GameRules {
    ENGINE_COMPONENT(StartJournalRules)
public:
    std::vector<std::string> journal;
    void Initialize() override {
        journal.emplace_back("Initialize");
        GameRules::Initialize();
    }
    void OnGameStart() override {
        journal.emplace_back("GameStart");
        GameRules::OnGameStart();
    }
    void OnIngame() override {
        journal.emplace_back("InGame");
        GameRules::OnIngame();
    }
};

class StartingRules : public ::testing::Test {
protected:
    StartingRules() { RegisterRunTypes(); }

    // The rules go on first, so a starter or setter added after them finds them on the same
    // object.
    StartJournalRules& RulesWith(const std::string& name, bool starter, bool setCurrent) {
        engine::GameObject* object = world.CreateGameObject(name);
        auto* rules = object->AddComponent<StartJournalRules>();
        if (starter) object->AddComponent<ZK::GameStarter>();
        if (setCurrent) object->AddComponent<SetCurrentGameRules>();
        return *rules;
    }

    engine::World world;
    engine::World::Scope scope{world};
    RunServices services{world};
    LogCapture log;
};

TEST_F(StartingRules, TheStarterInitialisesItsOwnRulesThenStartsTheRun) {
    StartJournalRules& other = RulesWith("Other", false, false);
    StartJournalRules& own = RulesWith("Game", true, false);
    world.Step();
    // Comparing the whole journal pins the order as well as the count: a second Initialize or an
    // early GameStart would fail it.
    EXPECT_EQ(own.journal, (std::vector<std::string>{"Initialize", "GameStart", "InGame"}));
    EXPECT_TRUE(other.journal.empty());
    EXPECT_EQ(GameRules::current(), &own);
    own.Stop();
}

TEST_F(StartingRules, AStarterWithoutRulesOnItsObjectLogsAndStartsNothing) {
    world.CreateGameObject("Lonely")->AddComponent<ZK::GameStarter>();
    StartJournalRules& elsewhere = RulesWith("Elsewhere", false, false);
    // Initialised rules hear a broadcast GameStart, so a journal that stays empty after the step
    // shows the lonely starter broadcast nothing either. Clearing it first removes the entry made
    // by this call.
    elsewhere.Initialize();
    elsewhere.journal.clear();
    world.Step();
    EXPECT_TRUE(log.Contains("no GameRules on 'Lonely'"));
    EXPECT_TRUE(elsewhere.journal.empty());
    elsewhere.Stop();
}

TEST_F(StartingRules, SetCurrentGameRulesRegistersWithoutInitialisingAndMarksTheTestMode) {
    // A mode other than Test is set first, so that finding Test later proves the setter changed
    // it.
    Configuration::SetCurrentGameMode(GameMode::Endless);
    RulesWith("First", false, false);
    StartJournalRules& own = RulesWith("Test", false, true);
    // Current before a frame has run: registration happens while the component is added, whereas
    // started() turns true with the step.
    EXPECT_EQ(GameRules::current(), &own);
    const auto* setter = own.gameObject().GetComponent<SetCurrentGameRules>();
    EXPECT_FALSE(setter->started());
    world.Step();
    EXPECT_TRUE(setter->started());
    EXPECT_EQ(Configuration::currentGameMode(), GameMode::Test);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameStart);
    EXPECT_TRUE(own.journal.empty()) << "not initialised, so not subscribed";
}

}  // namespace
}  // namespace test
