/*
 * Holds what the offline run screens share: the start boost button, pausing, and the move to the
 * revive screen after a loss. The boost is on offer until the runner passes a set distance, and a
 * gauge shows how much of that distance is left. The back key and an application pause both end in
 * the virtual pause handler, where a subclass adds its own screen. A loss sets a flag that keeps a
 * later application pause from reaching that handler.
 */
#include "screens/ingame/gui_in_game_offline.h"

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_consumable_product.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_service.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/screens_texts.h"
#include "run/pickups/collectable.h"
#include "run/rules/game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "screens/ingame/in_game_pause_button.h"
#include "screens/ingame/ingame_texts.h"

namespace {

ZorvikCharacter* Runner() {
    const GameRules* const rules = GameRules::current();
    return rules ? rules->character() : nullptr;
}

ZK::Store::TovoConsumableProduct* StartBoost() {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    return inventory ? inventory->GetConsumableProduct(ConsumableType::StartBoost) : nullptr;
}

}  // namespace

// The click handlers are registered as member pointers; a call through one to a virtual method
// still reaches the subclass override.
void GUIInGameOffline::Describe(engine::TypeBuilder<GUIInGameOffline>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_startBoostButton", &GUIInGameOffline::m_startBoostButton)
        .Field("m_PauseButton", &GUIInGameOffline::m_PauseButton)
        .Field("m_jetpackPrefab", &GUIInGameOffline::m_jetpackPrefab)
        .Field("m_startBoostMaxDistance", &GUIInGameOffline::m_startBoostMaxDistance)
        .Field("m_imageCounter", &GUIInGameOffline::m_imageCounter)
        .Method("PauseButtonOnClick", &GUIInGameOffline::PauseButtonOnClick)
        .Method("StartBoostButtonOnClick", &GUIInGameOffline::StartBoostButtonOnClick);
}

void GUIInGameOffline::Awake() {
    GUIInGame::Awake();
    engine::World& world = gameObject().world();
    // Paired with the Unregister in OnDestroy, so the service does not keep a destroyed screen.
    engine::SceneService<GUIInGameOffline>::Register(*this);
    world.services().Get<InGamePauseButton>().InstallIn(world);
}

void GUIInGameOffline::Start() {
    GUIInGame::Start();
    const ZK::Store::TovoConsumableProduct* const boost = StartBoost();
    const ZorvikCharacter* const runner = Runner();
    // A missing product counts as no stock, while a missing runner does not count as too far.
    const bool noStock = !boost || static_cast<int>(boost->stock()) <= 0;
    const bool tooFar = runner && runner->currentDistance() > m_startBoostMaxDistance;
    if (noStock || tooFar) HideStartBoost();
    // Up to and including the Board phase the tutorial is opened, and the boost is hidden even
    // when in stock.
    if (Configuration::lastCompletedBasicTutorialPhase() <= static_cast<int>(TutorialPhase::Board)) {
        InitTutotial();
        HideStartBoost();
    }
}

void GUIInGameOffline::OnDestroy() {
    GUIInGame::OnDestroy();
    engine::SceneService<GUIInGameOffline>::Unregister(*this);
}

void GUIInGameOffline::StartListeners() {
    m_lose.Add();
    m_distance.Add();
}

void GUIInGameOffline::RemoveListeners() {
    m_lose.Remove();
    m_distance.Remove();
}

void GUIInGameOffline::OnDistanceUpdated(const float distance) {
    if (distance > m_startBoostMaxDistance) {
        HideStartBoost();
        // The button is gone for good past the limit, so further distance updates have nothing to
        // do here.
        m_distance.Remove();
        return;
    }
    if (engine::ui::Image* const gauge = m_imageCounter.Get()) {
        // With a limit of 200, a distance of 50 fills 0.75 of the gauge and 200 empties it.
        gauge->SetFillAmount(1.0f - distance / m_startBoostMaxDistance);
    }
}

void GUIInGameOffline::StartBoostButtonOnClick() {
    ZK::Store::TovoConsumableProduct* const boost = StartBoost();
    ZorvikCharacter* const runner = Runner();
    const engine::GameObject* const source = m_jetpackPrefab.Get();
    // Consume comes last in the chain, so a unit is spent only when there is a runner and a prefab
    // to use it with.
    if (boost && runner && source && boost->Consume(1)) {
        engine::GameObject* const pickup = gameObject().world().Instantiate(*source);
        pickup->transform().SetPosition(runner->transform().position() + glm::vec3(0.0f, IngameTexts::kJetpackHeight, 0.0f));
        Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Jetpack, pickup->GetComponent<Collectable>());
    }
    // Hidden whatever the outcome, also when nothing could be consumed.
    HideStartBoost();
}

void GUIInGameOffline::PauseButtonOnClick() {
    engine::Time::SetTimeScale(0.0f);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GamePaused);
}

void GUIInGameOffline::OnGameLose() { m_isLose = true; }

void GUIInGameOffline::OpenRevive(float delay, const int page) {
    // The flag holds back OnApplicationPause and the disabled input holds back OnCancel while the
    // revive screen is pending.
    m_isLose = true;
    SetInputActive(false);
    const ZorvikCharacter* const runner = Runner();
    ZK::CharacterArmature* const rig = runner ? runner->armature() : nullptr;
    const engine::Animator* const animator = rig ? rig->animator() : nullptr;
    // A value below the threshold replaces the caller's delay; without a runner, rig or animator
    // the caller's delay stands.
    if (animator && animator->GetFloat(IngameTexts::kForwardCrashParameter) < IngameTexts::kFrontCrashBelow) {
        delay = IngameTexts::kFrontCrashDelay;
    }
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) {
        manager->ReplaceUI(UI::ConstGUI::revive, delay, {std::string(ScreensTexts::kIndexKey), page});
    }
}

void GUIInGameOffline::OnCancel() {
    if (!inputActive() || UI::GUIManager::LoadingActive()) return;
    if (pauseButtonActive()) PauseButtonOnClick();
}

// Unlike the back key, this looks at the loss flag and not at the input state.
void GUIInGameOffline::OnApplicationPause(const bool paused) {
    if (!paused || m_isLose || UI::GUIManager::LoadingActive()) return;
    if (pauseButtonActive()) PauseButtonOnClick();
}

void GUIInGameOffline::SetPauseButtonVisible(const bool visible) const {
    if (engine::GameObject* const button = m_PauseButton.Get()) button->SetActive(visible);
}

bool GUIInGameOffline::pauseButtonActive() const {
    const engine::GameObject* const button = m_PauseButton.Get();
    // A button under an inactive parent counts as inactive too.
    return button && button->activeInHierarchy();
}

void GUIInGameOffline::HideStartBoost() const {
    if (engine::GameObject* const button = m_startBoostButton.Get()) button->SetActive(false);
}
