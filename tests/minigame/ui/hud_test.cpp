/*
 * Checks the HUD and its small parts: the choice of control layout, pausing, the count-down, the
 * counters, the tutorial overlay, the message window, the custom button and the back key. Most
 * tests build their component by hand in the tutorial world, fill its private fields through
 * SetField and then drive it by an event, a key or a direct call. The world starts with the
 * tutorial not completed, so tests that need ordinary play go through NormalRun first. The time
 * scale and the prefs are shared by the whole process, and the base fixture resets them after each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigame/ui/button_custom.h"
#include "minigame/ui/cancel_action.h"
#include "minigame/ui/collectable_counter.h"
#include "minigame/ui/coin_counter.h"
#include "minigame/ui/tutorial_pause.h"
#include "minigame/ui/ui_ingame.h"
#include "minigame/support/tutorial_world.h"
#include "support/component_fields.h"

namespace {

using Zorvik::MiniGame::ButtonCustom;
using Zorvik::MiniGame::HUDController;

class MiniGameHud : public test::TutorialWorld {
protected:
    // HUD entries 0..4, all shown.
    void MakeHuds() {
        // The position in the list is the control type an entry stands for, so the order of
        // creation matters.
        for (int i = 0; i < 5; ++i) hud->HUDs().emplace_back(world.CreateGameObject(("HUD" + std::to_string(i)).c_str()));
    }
    // The HUD picks its entry when it is enabled, so a changed control type shows only after this
    // switch off and on.
    void ReEnableHud() {
        hud->gameObject().SetActive(false);
        hud->gameObject().SetActive(true);
    }
    // The second frame lets the release be seen, so that a later PressBack counts as a new press.
    void PressBack() {
        engine::Input::Current().SetKey(engine::KeyCode::Escape, true);
        Steps(1);
        engine::Input::Current().SetKey(engine::KeyCode::Escape, false);
        Steps(1);
    }
    // The flag has to be set before StartRun; the fixture has stored 0, which would make this a
    // guided run.
    void NormalRun() {
        FilePlayerPrefs::SetInt(MiniGameTexts::kTutorialCompletedKey, 1);
        StartRun();
    }
};

// Without a call to SetControl, entry 4 is the one shown. Type 7 lies outside 0 to 4 and matches
// nothing, so every entry is hidden.
TEST_F(MiniGameHud, OnlyTheHudOfTheControlTypeIsShown) {
    MakeHuds();
    ReEnableHud();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hud->HUDs()[i]->activeSelf(), i == 4) << i;
    prefsManager->SetControl(7);
    ReEnableHud();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(hud->HUDs()[i]->activeSelf()) << i;
}

// The hidden state blocks the button's handler itself, not just its picture, while the back key
// takes a way that does not ask for it.
TEST_F(MiniGameHud, TheBackKeyPausesANormalGameEvenWithThePauseButtonHidden) {
    NormalRun();
    engine::GameObject* const button = world.CreateGameObject("Pause");
    hud->SetButtonPause(button);
    hud->SetPauseEnabled(false);
    EXPECT_FALSE(button->activeSelf());
    hud->BtnPauseOnClick();
    EXPECT_EQ(states->state(), GameState::InGame) << "the hidden button does nothing";
    PressBack();
    EXPECT_EQ(states->state(), GameState::Paused);
}

TEST_F(MiniGameHud, NeitherThePauseButtonNorTheBackKeyPauseAGuidedRun) {
    StartRun();
    // Enabling the pause first rules out the hidden button as the reason, which leaves the guided
    // run itself as what blocks both ways.
    hud->SetPauseEnabled(true);
    hud->BtnPauseOnClick();
    PressBack();
    EXPECT_EQ(states->state(), GameState::InGame);
}

TEST_F(MiniGameHud, ThePauseButtonPausesOnlyFromInGame) {
    NormalRun();
    hud->BtnPauseOnClick();
    EXPECT_EQ(states->state(), GameState::Paused);
    // A second click must not act as a switch back to the game.
    hud->BtnPauseOnClick();
    EXPECT_EQ(states->state(), GameState::Paused);
}

// The local text is a plain UI text and hides the fixture's member of the same name.
TEST_F(MiniGameHud, TheCountDownShowsPicturesThenAnEmptyText) {
    engine::GameObject* const panel = world.CreateGameObject("InGame");
    engine::GameObject* const textObject = world.CreateGameObject("Count");
    auto* const text = textObject->AddComponent<engine::ui::Text>();
    engine::GameObject* const imageObject = world.CreateGameObject("Number");
    auto* const image = imageObject->AddComponent<engine::ui::Image>();
    // The panel is switched off before the component is added, so its fields are filled by the
    // time it is enabled and hides both parts.
    panel->SetActive(false);
    auto* const ui = panel->AddComponent<Zorvik::MiniGame::UIIngame>();
    test::SetField(*ui, "m_counterSprite", std::vector<std::string>{"one", "two", "three"});
    test::SetField(*ui, "m_countDownText", engine::Ref<engine::ui::Text>(text));
    test::SetField(*ui, "m_counterImage", engine::Ref<engine::ui::Image>(image));
    panel->SetActive(true);
    EXPECT_FALSE(textObject->activeSelf());
    EXPECT_FALSE(imageObject->activeSelf());
    // An old value is put in first; without it the empty text checked below could simply be the
    // text's initial state.
    text->text = "3";
    std::vector<std::string> pictures;
    // The picture for a value sits one place lower in the list: 3 takes index 2, "three", and 1
    // takes index 0, "one".
    for (const int value : {3, 2, 1}) {
        ui->UpdateCountdown(value);
        pictures.push_back(image->sprite);
        EXPECT_TRUE(imageObject->activeSelf());
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"three", "two", "one"}));
    ui->UpdateCountdown(0);
    EXPECT_FALSE(imageObject->activeSelf());
    EXPECT_TRUE(textObject->activeSelf());
    EXPECT_EQ(text->text, "");
    // Values below zero behave like zero: the empty text stays and no picture is looked up.
    ui->UpdateCountdown(-1);
    EXPECT_TRUE(textObject->activeSelf());
    EXPECT_EQ(text->text, "");
}

TEST_F(MiniGameHud, ACollectableCounterCountsOnlyItsKindAndAMissingKindShowsZero) {
    NormalRun();
    engine::GameObject* const object = world.CreateGameObject("Boards");
    auto* const text = object->AddComponent<engine::ui::Text>();
    auto* const counter = object->AddComponent<Zorvik::MiniGame::CollectableCounter>();
    test::SetField(*counter, "m_text", engine::Ref<engine::ui::Text>(text));
    // With no matching entry the counter must still write "0" instead of leaving its text blank.
    counter->SetCollectableType(CollectableType::max);  // no entry of this kind
    Steps(1);
    EXPECT_EQ(text->text, "0");
    counter->SetCollectableType(CollectableType::board);
    // The event is raised by hand with another kind first. A counter that ignored the kind would
    // show 4 here.
    Game::OnCollectableUpdated().Raise(CollectableType::premiumCoin, 4);
    EXPECT_EQ(text->text, "0");
    Game::OnCollectableUpdated().Raise(CollectableType::board, 2);
    EXPECT_EQ(text->text, "2");
    EXPECT_EQ(counter->quantity(), 2);
}

TEST_F(MiniGameHud, ACoinCounterFollowsTheRulesCoins) {
    NormalRun();
    engine::GameObject* const object = world.CreateGameObject("Coins");
    auto* const text = object->AddComponent<engine::ui::Text>();
    auto* const counter = object->AddComponent<Zorvik::MiniGame::CoinCounter>();
    test::SetField(*counter, "m_text", engine::Ref<engine::ui::Text>(text));
    game->SetCoins(30);
    EXPECT_EQ(text->text, "30");
    // Destroys the counter and steps a frame so the removal is carried out. The last SetCoins then
    // raises the change with the counter gone; a handler still registered would reach into a dead
    // component.
    world.Destroy(object);
    Steps(1);
    game->SetCoins(80);  // no handler left behind
}

// Adding the component enables it at once, which saves 0.5 and stops the time.
TEST_F(MiniGameHud, TheTutorialOverlayKeepsTheFirstSavedTimeScale) {
    engine::Time::SetTimeScale(0.5f);
    engine::GameObject* const object = world.CreateGameObject("Overlay");
    auto* const overlay = object->AddComponent<Zorvik::MiniGame::TutorialPause>();
    EXPECT_FLOAT_EQ(overlay->savedTimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // By now the time scale is 0. Saving again would replace 0.5 with 0, and disabling the overlay
    // would leave the game standing still.
    overlay->OnEnable();  // a second enabling saves nothing new
    EXPECT_FLOAT_EQ(overlay->savedTimeScale(), 0.5f);
    object->SetActive(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // The marker shows that the saved value was used up, so the next enabling can save afresh.
    EXPECT_FLOAT_EQ(overlay->savedTimeScale(), Zorvik::MiniGame::TutorialPause::kNothingSaved);
}

TEST_F(MiniGameHud, TheMessageWindowShowsTheKeyWithItsParameterAndRunsTheCallbackOnClose) {
    engine::GameObject* const area = world.CreateGameObject("Area");
    auto* const touch = area->AddComponent<engine::ui::Image>();
    // Replaces the fixture's parts, which have no tap area, so that the raycast flag can be
    // checked.
    message->SetParts(touch, text);
    int closed = 0;
    // The key is wrapped into the full string id, and the parameter "50" ends up in the shown
    // text. The callback is counted to prove that it runs once, on closing and not on showing.
    manager->ShowMessage("tutorialMessageGoal", [&closed] { ++closed; }, 0.0f, false, std::string("50"));
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(text->stringId(), "tutorial_snake_minigame_tutorialMessageGoal_lbl");
    EXPECT_NE(text->gameObject().GetComponent<engine::ui::MeshText>()->text.find("50"), std::string::npos);
    EXPECT_FALSE(touch->raycastTarget) << "a window without its collider cannot be tapped";
    EXPECT_EQ(closed, 0);
    manager->HideMessage();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(closed, 1);
    // Without the extra arguments the tap area is switched on again, so the earlier call leaves
    // nothing behind. A null callback is accepted.
    manager->ShowMessage("tutorialMessageIntro", nullptr);
    EXPECT_TRUE(touch->raycastTarget);
}

struct PointerCase {
    engine::ui::InputButton button;
    // True if the press should change the look and count as a click.
    bool reacts;
};

// The looks are two child objects, of which one is active at a time. Each case sends down, up and
// click in the order a real press does, and the button must be back to Normal before the next
// case.
TEST_F(MiniGameHud, ACustomButtonAnswersThePrimaryButtonOnly) {
    engine::GameObject* const object = world.CreateGameObject("Button");
    engine::GameObject* const normal = world.CreateGameObject("Normal");
    engine::GameObject* const pressed = world.CreateGameObject("Pressed");
    normal->transform().SetParent(&object->transform(), false);
    pressed->transform().SetParent(&object->transform(), false);
    auto* const button = object->AddComponent<ButtonCustom>();
    button->SetLooks(normal, pressed);
    // Brings the button to its Normal look, so the first case starts from a known state.
    button->InstantClearState();
    int clicks = 0;
    button->onClick().AddListener([&clicks] { ++clicks; });
    for (const PointerCase c : {PointerCase{engine::ui::InputButton::Right, false}, PointerCase{engine::ui::InputButton::Middle, false},
                                PointerCase{engine::ui::InputButton::Left, true}}) {
        engine::ui::PointerEventData pointer;
        pointer.button = c.button;
        button->OnPointerDown(pointer);
        EXPECT_EQ(button->currentSelectionState() == ButtonCustom::SelectionState::Pressed, c.reacts);
        EXPECT_EQ(pressed->activeSelf(), c.reacts);
        EXPECT_EQ(normal->activeSelf(), !c.reacts);
        button->OnPointerUp(pointer);
        button->OnPointerClick(pointer);
        EXPECT_EQ(button->currentSelectionState(), ButtonCustom::SelectionState::Normal);
        EXPECT_TRUE(normal->activeSelf());
    }
    // Three full clicks were sent, and the one from the left button is the one that counts.
    EXPECT_EQ(clicks, 1);
    object->SetActive(false);
    // Press is called directly, without a pointer, so the button itself has to check that it is
    // active.
    button->Press();
    EXPECT_EQ(clicks, 1) << "an inactive button does not click";
}

TEST_F(MiniGameHud, TheBackKeyActionRunsOnlyWhileShown) {
    engine::GameObject* const object = world.CreateGameObject("Back");
    auto* const action = object->AddComponent<Zorvik::MiniGame::CancelAction>();
    int runs = 0;
    action->callback().AddListener([&runs] { ++runs; });
    PressBack();
    // One press spans two frames, yet the action runs once.
    EXPECT_EQ(runs, 1);
    object->SetActive(false);
    // The callback is still registered here; being inactive is what keeps the count at 1.
    PressBack();
    EXPECT_EQ(runs, 1);
}

}  // namespace
