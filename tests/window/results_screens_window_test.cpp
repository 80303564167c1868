// The pause screens, the endless and mission results, the high-score screen and the two tutorial
// overlays, drawn by the real screen manager over a dark run-like backdrop.
#include "engine/core/time.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/levels/level.h"
#include "run/rules/tutorial_phase.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "run_screens_window.h"

namespace {

// Adds the rules object and the real layouts that the results and tutorial screens need to the run
// fixture. The tests mainly leave screenshots to look at: Shot expects the file to be written but
// doesn't judge its pixels.
class ResultsScreensWindow : public windowtest::RunScreensWindow {
protected:
    void SetUp() override {
        windowtest::RunScreensWindow::SetUp();
        // Without a world the base stopped early and `screens` is empty, so it must not be
        // dereferenced.
        if (!world) return;
        world->CreateGameObject("Rules")->AddComponent<ZK::EndlessGameRules>()->SetCoinValue(1250.0f);
        screens->UseGameLayouts({UI::ConstGUI::pauseEndless, UI::ConstGUI::pauseMissions,
                                 UI::ConstGUI::basicTutorialIngame, UI::ConstGUI::gameoverEndless,
                                 UI::ConstGUI::gameoverMissions, UI::ConstGUI::highScore,
                                 UI::ConstGUI::skateParkTutorial});
        Frames(2);
    }
};

TEST_F(ResultsScreensWindow, ShowsThePauseScreensTheResultsAndTheHighScore) {
    Configuration::SetCurrentGameMode(GameMode::Endless);
    Open(UI::ConstGUI::pauseEndless);
    Shot("results_pause_endless");
    Open(UI::ConstGUI::gameoverEndless);
    // These come on top of the 12 frames in Open, so the picture is taken 32 frames after the
    // screen was replaced.
    Frames(20);
    Shot("results_game_over_endless");
    Open(UI::ConstGUI::highScore);
    Shot("results_high_score");

    Configuration::SetCurrentGameMode(GameMode::Mission);
    const Level* const source = Level::Load("City1/Level1");
    ASSERT_NE(source, nullptr);
    // The level gets one frame before the distance is broadcast, because a broadcast reaches only
    // listeners that are already registered.
    world->Instantiate(source->gameObject());
    Frames(1);
    Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, 1400.0f);
    Open(UI::ConstGUI::pauseMissions);
    Frames(90);
    Shot("results_pause_missions");
    // The results are to run at normal speed, whatever time scale the pause screen left.
    engine::Time::SetTimeScale(1.0f);
    Open(UI::ConstGUI::gameoverMissions);
    Frames(90);
    Shot("results_game_over_missions");
}

TEST_F(ResultsScreensWindow, ShowsTheBasicAndSkateParkTutorialOverlaysOverTheRun) {
    Configuration::SetCurrentGameMode(GameMode::Endless);
    // Takes back the finished tutorial stored by the base fixture. It has to happen before the
    // in-game screen opens and the Jump phase is announced.
    Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::Crouch));
    Open(UI::ConstGUI::ingameEndless);
    Messenger::Broadcast<TutorialPhase>(TovoEvent::TutorialEvents::BasicPhaseStarted, TutorialPhase::Jump);
    Frames(4);
    Shot("results_tutorial_basic");

    // Marks the basic tutorial as finished again before the screen is reopened, so the skate-park
    // overlay is shown without it.
    Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
    Open(UI::ConstGUI::ingameEndless);
    screens->manager().InsertIntoUI(UI::ConstGUI::skateParkTutorial);
    // Gives the inserted overlay time to come up before the phase it should show is broadcast.
    Frames(4);
    Messenger::Broadcast<SkateParkTutorialPhase>(TovoEvent::TutorialEvents::SkateParkPhaseStarted,
                                                 SkateParkTutorialPhase::MoveRightStep6);
    Frames(4);
    Shot("results_tutorial_skate_park");
}

}  // namespace
