// Endless runs played in the window from the launch, through the main menu's PLAY, with SDL mouse
// and key events: a new player's first run opens with the basic tutorial's first message; a
// returning player's start boost flies the jetpack over its coin trail and a jump lands in dust.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "character/effects/land_dust.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/particle_system.h"
#include "engine/ui/text.h"
#include "foundation/keys/consumable_type.h"
#include "screens/tutorial/gui_tutorial_endless.h"
#include "track/coins/coin_spawner_jetpack.h"
#include "game_window.h"

namespace {

using UI::ConstGUI;
using windowtest::GameWindowTest;

class PlayedRunWindow : public GameWindowTest {
protected:
    // From the launch to the endless run by the menu's PLAY button.
    bool PlayEndless() {
        if (!UntilMainMenu() || !Click("BtnModeEndless")) return false;
        return UntilRun(ConstGUI::ingameEndless);
    }
    glm::ivec2 OnScreen(const glm::vec3& point) const { return Project(*engine::Camera::main(), point); }
};

class NewPlayerWindow : public PlayedRunWindow {
protected:
    NewPlayerWindow() { m_tutorialDone = false; }
};

// A new save's first run shows the overlay's first panel over the in-run screen.
TEST_F(NewPlayerWindow, TheFirstRunOpensWithTheBasicTutorialsFirstMessage) {
    ASSERT_TRUE(PlayEndless()) << TopScreen();
    engine::Ref<GUITutorialEndless> overlay;
    ASSERT_TRUE(FramesUntil([&] {
        overlay = world->FindObjectOfType<GUITutorialEndless>();
        return overlay && overlay->gameObject().activeInHierarchy();
    }, 10.0)) << "the in-run screen inserts the tutorial";
    ASSERT_NE(Manager()->currentGUI(), nullptr);
    EXPECT_EQ(overlay->transform().parent(), &Manager()->currentGUI()->transform()) << "a child of the in-run screen";
    // The crouch panel's text shown.
    const auto message = [&] {
        if (!overlay) return false;
        std::vector<engine::ui::Text*> texts;
        overlay->gameObject().GetComponentsInChildren(texts);
        for (const engine::ui::Text* text : texts) {
            if (text->text == "SWIPE DOWN TO ROLL") return true;
        }
        return false;
    };
    ASSERT_TRUE(FramesUntil(message, 20.0)) << "the crouch panel";
    Frames(20);
    const engine::RgbaImage frame = backend->Capture();
    Shot("tutorial_first_message");
    const auto white = [](glm::ivec3 p) { return p.r > 230 && p.g > 230 && p.b > 230; };
    EXPECT_GT(Count(frame, {0, 0}, {windowtest::kWidth, windowtest::kHeight}, white), 500) << "the message's letters";
}

// A new player learns each move as its panel asks, by mouse swipes and keys (and tries again when
// the runner bounces back); the closing panel follows the board and the finished tutorial is saved.
TEST_F(NewPlayerWindow, EachLessonIsLearntBySwipesAndKeysUntilTheTutorialIsSaved) {
    ASSERT_TRUE(PlayEndless()) << TopScreen();
    const glm::ivec2 middle{windowtest::kWidth / 2, windowtest::kHeight / 2 + 40};
    const auto swipe = [&](const glm::ivec2 by) {
        PushMouse(SDL_MOUSEMOTION, middle.x, middle.y);
        PushMouse(SDL_MOUSEBUTTONDOWN, middle.x, middle.y);
        Frames(1);
        for (int step = 1; step <= 4; ++step) {
            PushMouse(SDL_MOUSEMOTION, middle.x + by.x * step / 4, middle.y + by.y * step / 4);
            Frames(1);
        }
        PushMouse(SDL_MOUSEBUTTONUP, middle.x + by.x, middle.y + by.y);
        Frames(1);
    };
    // The taught move of each lesson's panel: roll, jump, left, right, then a double tap for the board.
    const std::function<void()> moves[] = {
        [&] { swipe({0, 150}); }, [&] { Key(SDLK_UP); }, [&] { swipe({-150, 0}); }, [&] { Key(SDLK_RIGHT); },
        [&] {
            ClickAt(middle);
            ClickAt(middle);
        }};
    const auto shownPanel = [&] {
        const GUITutorialEndless* const overlay = world->FindObjectOfType<GUITutorialEndless>();
        if (!overlay) return -1;
        const auto& panels = overlay->phasePanels();
        for (std::size_t i = 0; i < panels.size(); ++i) {
            if (panels[i] && panels[i]->activeSelf()) return static_cast<int>(i);
        }
        return -1;
    };
    std::vector<int> shown;
    const auto saved = [] {
        return Configuration::lastCompletedBasicTutorialPhase() == static_cast<int>(TutorialPhase::MovementTutorial);
    };
    for (int frame = 0; frame < 60 * 60 && !saved(); ++frame) {
        const int panel = shownPanel();
        const bool fresh = panel >= 0 && (shown.empty() || shown.back() != panel);
        if (fresh) shown.push_back(panel);
        if (fresh && panel == 2) Shot("tutorial_move_left_panel");
        // Again every two seconds while the lesson lasts: the runner bounced back from its obstacle.
        if (panel >= 0 && panel < 5 && (fresh || frame % 120 == 0)) moves[panel]();
        Frames(1);
        ASSERT_EQ(TopScreen(), ConstGUI::ingameEndless) << "no loss in the tutorial";
    }
    ASSERT_TRUE(saved()) << "the tutorial is finished and saved";
    ASSERT_TRUE(FramesUntil([&] { return shownPanel() == 5; }, 2.0) || (!shown.empty() && shown.back() == 5));
    if (shown.back() != 5) shown.push_back(5);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "each lesson's panel in order, then the closing one";
    Shot("tutorial_closing_panel");
    ASSERT_TRUE(FramesUntil([&] { return world->FindObjectOfType<GUITutorialEndless>() == nullptr; }, 10.0))
        << "the overlay removes itself";
    ASSERT_NE(Runner(), nullptr);
    EXPECT_FALSE(Runner()->isDead());
}

// The start-boost button puts the jetpack on; the flight lays its coins ahead, high in the air.
TEST_F(PlayedRunWindow, TheStartBoostsJetpackFliesOverItsCoinTrail) {
    ASSERT_TRUE(UntilMainMenu());
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    ASSERT_NE(inventory, nullptr);
    inventory->GetConsumableProduct(ConsumableType::StartBoost)->SetStock(1.0f);
    ASSERT_TRUE(Click("BtnModeEndless"));
    ASSERT_TRUE(UntilRun(ConstGUI::ingameEndless)) << TopScreen();
    Frames(20);
    ASSERT_TRUE(Click("StartBoostButton"));
    ZorvikCharacter* const runner = Runner();
    ASSERT_NE(runner, nullptr);
    const float ground = runner->transform().position().y;
    // Coins of the line less than 40 units ahead of the runner, above the street.
    const auto coinsInTheAir = [&] {
        const CoinSpawnerJetpack* const spawner = world->FindObjectOfType<CoinSpawnerJetpack>();
        if (!spawner) return 0;
        int count = 0;
        for (const engine::Transform* coin : spawner->transform().children()) {
            const glm::vec3 at = coin->position();
            const float ahead = at.z - runner->transform().position().z;
            count += coin->gameObject().activeInHierarchy() && at.y > ground + 3.0f && ahead > 0.0f && ahead < 40.0f ? 1 : 0;
        }
        return count;
    };
    ASSERT_TRUE(FramesUntil([&] { return runner->transform().position().y > ground + 4.0f && coinsInTheAir() >= 5; }, 15.0))
        << "flying up to the trail";
    const engine::RgbaImage frame = backend->Capture();
    Shot("jetpack_coin_trail");
    const auto gold = [](glm::ivec3 p) { return p.r > 200 && p.g > 150 && p.b < 90; };
    EXPECT_GT(Count(frame, {0, 200}, {windowtest::kWidth, windowtest::kHeight}, gold), 30) << "the coins in view";
    EXPECT_EQ(inventory->GetConsumableProduct(ConsumableType::StartBoost)->stock(), 0.0f) << "the boost is used";
}

// An up key jumps; the landing on an ordinary street raises the runner's dust.
TEST_F(PlayedRunWindow, AJumpLandsInTheRunnersDust) {
    ASSERT_TRUE(PlayEndless()) << TopScreen();
    ZorvikCharacter* const runner = Runner();
    ASSERT_NE(runner, nullptr);
    const LandDust* const dust = runner->gameObject().GetComponentInChildren<LandDust>(true);
    ASSERT_NE(dust, nullptr);
    const engine::ParticleSystem* const particles = dust->gameObject().GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return runner->motor()->isGrounded(); }, 5.0));
    const std::int64_t before = particles->emittedCount();
    Key(SDLK_UP);
    ASSERT_TRUE(FramesUntil([&] { return !runner->motor()->isGrounded(); }, 1.0)) << "the key jumps";
    ASSERT_TRUE(FramesUntil([&] { return runner->motor()->isGrounded(); }, 3.0)) << "the landing";
    EXPECT_GT(particles->emittedCount(), before) << "dust at the landing";
    Frames(4);
    const engine::RgbaImage frame = backend->Capture();
    Shot("played_landing_dust");
    const auto pale = [](glm::ivec3 p) { return p.r > 150 && p.g > 140 && p.r > p.b + 12 && p.r < p.b + 70; };
    EXPECT_GT(CountNear(frame, OnScreen(runner->transform().position()), 120, pale), 100) << "a pale cloud at the feet";
}

}  // namespace
