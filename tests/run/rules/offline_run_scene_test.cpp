// A headless endless-like run under the single-player rules: the runner meets a crate, side
// scrapes, a deadly floor, a board, a balance section and a bonus section, and the recorder
// checks the game-state events and which collision handlers listen in each state.
#include <functional>

#include "economy/products/tovo_consumable_product.h"
#include "engine/physics/capsule_collider.h"
#include "gui/widgets/gui_gradient.h"
#include "run/runner/balance_start.h"
#include "track/bonus/a_bonus_rules.h"
#include "track/bonus/a_bonus_setting.h"
#include "offline_rules_fixture.h"

namespace test {
namespace {

using GameState = TovoEvent::GameStateEvents;

class OfflineRunScene : public OfflineRulesTest {
protected:
    OfflineRunScene() {
        for (const auto& [id, name] :
             {std::pair{TovoEvent::BalanceSectionEvents::BalanceStart, "BalanceStart"},
              {TovoEvent::BalanceSectionEvents::BalanceEnd, "BalanceEnd"},
              {TovoEvent::PowerUpEvents::BoardEquipped, "BoardEquipped"},
              {TovoEvent::PowerUpEvents::BoardOver, "BoardOver"}}) {
            events.Watch(id, name);
        }
    }
    // Notes the state's name and the handlers listening in it.
    void Snapshot(const std::string& state) {
        std::string line = state + ":";
        for (const std::string& handler : HandlersPresent()) line += " " + handler;
        states.push_back(line);
    }
    bool StepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }
    void Revive() { Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::RewardedAd); }

    std::vector<std::string> states;
};

TEST_F(OfflineRunScene, PlaysThroughCrashesBoardsAndSections) {
    MakeRules();
    Steps(5);
    events.Clear();
    Snapshot("running");

    // A crate in the runner's lane: the physics contact is a front collision that loses.
    const engine::Ref<ObstacleController> crate = Obstacle("Crate", runner->transform().position() + engine::Vector3{0, 0, 8});
    ASSERT_TRUE(StepUntil([this] { return runner->isDead(); }));
    Snapshot("lost");
    Revive();
    Steps(1);
    EXPECT_EQ(crate.Get(), nullptr) << "the revive clears the crate";
    EXPECT_FALSE(runner->isDead());

    // Two side scrapes a second apart.
    ObstacleController* car = Obstacle("Car", runner->transform().position() + engine::Vector3{3, 0, 0});
    Side(car->gameObject(), 1.0f);
    Seconds(1.0f);
    Side(car->gameObject(), 1.0f);
    EXPECT_TRUE(runner->isDead());
    world.DestroyImmediate(&car->gameObject());
    Revive();
    Seconds(2.5f);

    // Landing on a deadly floor.
    ObstacleController* pit = Obstacle("Pit", runner->transform().position() + engine::Vector3{0, -3, 5});
    pit->SetKillOnWalkOver(true);
    Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::Grounded, &pit->gameObject());
    world.DestroyImmediate(&pit->gameObject());
    Revive();

    // A board put on with a double tap and worn until its time is up.
    inventory->GetConsumableProduct(ConsumableType::Board)->SetStock(1.0f);
    Messenger::Broadcast<>(TovoEvent::InputEvents::UseBoard);
    Snapshot("board");
    const auto boardOver = [this] {
        return std::find(events.heard().begin(), events.heard().end(), "BoardOver") != events.heard().end();
    };
    ASSERT_TRUE(StepUntil(boardOver, 700));
    Snapshot("board over");

    // A balance section entered and left.
    engine::GameObject* motorObject = world.CreateGameObject("Motor");
    motorObject->SetTag("Player");
    motorObject->transform().SetParent(&runner->transform(), false);
    auto* capsule = motorObject->AddComponent<engine::CapsuleCollider>();
    capsule->SetIsTrigger(true);
    BalanceStart* section = world.CreateGameObject("Balance")->AddComponent<BalanceStart>();
    section->OnTriggerEnter(*capsule);
    Snapshot("balance");
    section->OnTriggerExit(*capsule);
    Snapshot("balance over");

    // A bonus section in and out.
    auto* bonusSpawner = world.CreateGameObject("BonusSpawnerTemplate")->AddComponent<TestSpawner>();
    bonusSpawner->street = street;
    auto* setting = world.CreateGameObject("Setting")->AddComponent<ABonusSetting>();
    setting->SetSpawner(bonusSpawner);
    setting->SetBonusRules(world.CreateGameObject("BonusRulesTemplate")->AddComponent<ABonusRules>());
    setting->Initialize();
    ASSERT_TRUE(rules->IsBonus());
    ASSERT_TRUE(StepUntil([this] { return !GUIGradient::instanceGradient(); }, 400));
    rules->DisableBonus(std::nullopt);
    ASSERT_TRUE(StepUntil([this] { return !rules->IsBonus(); }, 400));
    Snapshot("bonus over");

    EXPECT_EQ(events.heard(), (std::vector<std::string>{"Lose", "InGame", "Lose", "InGame", "Lose", "InGame",
                                                        "BoardEquipped", "BoardOver", "BalanceStart", "BalanceEnd",
                                                        "PrepareEnter", "PrepareExit"}));
    EXPECT_EQ(states, (std::vector<std::string>{"running: Front Side Grounded", "lost: Front Side Grounded",
                                                "board:", "board over: Front Side Grounded",
                                                "balance: Front Grounded", "balance over: Front Side Grounded",
                                                "bonus over: Front Side Grounded"}));
}

}  // namespace
}  // namespace test
