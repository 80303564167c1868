/*
 * Runs a bomb's countdown: floor markers fade in, the animation speeds up and timer lights blink
 * until the fuse ends. OnEnable resets the state and starts the coroutines, so the object can be
 * enabled again for another run. Update advances elapsedTime, which Fuse and LateUpdate read; Fuse
 * sets exploded, which also ends the blinking. The game state handler only pauses and resumes the
 * sound.
 */
#include "minigame/items/bomb_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/ref_codec.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "minigame/minigame_texts.h"

namespace Zorvik::MiniGame {

namespace {
using Handler = Callback<GameState, GameState, StateCallback>;

// The first descendant (itself included, inactive ones too) with that name.
engine::GameObject* FindDescendant(engine::GameObject& root, const std::string& name) {
    // The search is depth-first with parents before children, so among equal names the first in
    // that order wins.
    if (root.name() == name) return &root;
    for (engine::Transform* const child : root.transform().children()) {
        if (engine::GameObject* const found = FindDescendant(child->gameObject(), name)) return found;
    }
    return nullptr;
}
}  // namespace

void BombController::Describe(engine::TypeBuilder<BombController>& type) {
    type.Field("spriteTransforms", &BombController::spriteTransforms).Field("space", &BombController::space);
}

void BombController::Awake() {
    m_animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    m_audioSource = GetComponent<engine::AudioSource>();
    // Subscribed from Awake to OnDestroy, so state changes also arrive while the component is
    // disabled.
    GameStateManager::GameStateChanged().Add(Handler::Bind<&BombController::OnGameStateChanged>(this));
}

void BombController::OnDestroy() {
    GameStateManager::GameStateChanged().Remove(Handler::Bind<&BombController::OnGameStateChanged>(this));
}

void BombController::OnGameStateChanged(const GameState /*previous*/, const GameState next, const StateCallback& /*callback*/) {
    if (!m_audioSource) return;
    if (next == GameState::InGame) StartCoroutine(ResumeWhenRunning());
    if (next == GameState::Paused) m_audioSource->Pause();
}

// The InGame state can arrive while time is still stopped; the sound waits until the time scale
// leaves zero.
engine::Routine BombController::ResumeWhenRunning() {
    while (engine::Time::timeScale() == 0.0f) co_await engine::WaitForNextFrame();
    if (m_audioSource) m_audioSource->UnPause();
}

void BombController::OnEnable() {
    exploded = false;
    // Keeps one slot per marker, so indices match spriteTransforms; a missing marker leaves a null
    // that LateUpdate skips.
    m_spriteRenderers.assign(spriteTransforms.size(), nullptr);
    engine::Physics& physics = engine::Physics::Current();
    for (std::size_t i = 0; i < spriteTransforms.size(); ++i) {
        engine::GameObject* const marker = spriteTransforms[i].Get();
        if (!marker) continue;
        engine::RaycastHit hit;
        const engine::Vector3 from = marker->transform().position() + engine::Vector3(0.0f, kMarkerProbeHeight, 0.0f);
        // A marker shows only where a ray straight down from above it meets something in the floor
        // mask, which hides those beyond the floor's edge.
        marker->SetActive(physics.Raycast(from, {0.0f, -1.0f, 0.0f}, hit, kMarkerProbeLength, kFloorMask));
        m_spriteRenderers[i] = marker->GetComponent<engine::SpriteRenderer>();
    }
    if (m_animator) {
        m_animator->SetEnabled(true);
        m_animator->speed = kStartSpeed;
    }
    elapsedTime = 0.0f;
    StartCoroutine(Fuse());
    if (space) StartCoroutine(TimerLights());
}

void BombController::OnDisable() {
    // Ends the fuse and lights even in the middle of a wait, so enabling again does not leave two
    // sets running.
    StopAllCoroutines();
    if (m_animator) m_animator->SetEnabled(false);
}

void BombController::Update() { elapsedTime += engine::Time::deltaTime(); }

void BombController::LateUpdate() {
    // Grows from 0 to 1 over the first half of the fuse: with explosionTime 3, 0.75 seconds gives
    // 0.5 and 1.5 seconds gives 1. A zero time gives 1 and avoids the division.
    const float share = explosionTime > 0.0f ? engine::Mathf::Clamp01(2.0f * elapsedTime / explosionTime) : 1.0f;
    for (const engine::Ref<engine::SpriteRenderer>& sprite : m_spriteRenderers) {
        // Scales the alpha already there instead of setting it, so the result depends on what was
        // written to the color before this call.
        if (sprite) sprite->color.a *= share;
    }
}

void BombController::SetAnimationSpeed(const float speed) const {
    if (m_animator && m_animator->speed != speed) m_animator->speed = speed;
}

engine::Routine BombController::Fuse() {
    co_await engine::WaitForNextFrame();
    while (!exploded && isActiveAndEnabled()) {
        co_await engine::WaitForNextFrame();
        if (elapsedTime >= explosionTime) {
            // The loop condition sees the flag next and ends the coroutine.
            exploded = true;
            continue;
        }
        const float remaining = explosionTime - elapsedTime;
        // The shorter limit must be tested first. With explosionTime 3, the middle speed starts
        // just after 1 second and the last speed just after 2.
        if (remaining < 1.0f) {
            SetAnimationSpeed(kLastSpeed);
        } else if (remaining < 2.0f) {
            SetAnimationSpeed(kMiddleSpeed);
        }
    }
}

engine::Routine BombController::TimerLights() {
    std::array<engine::Ref<engine::GameObject>, kTimerLights> lights;
    for (int i = 0; i < kTimerLights; ++i) {
        // Object names count from 1 while the array counts from 0. A light not found stays null
        // and is skipped, but still takes its interval.
        lights[i] = FindDescendant(gameObject(), std::string(MiniGameTexts::kTimerLightPrefix) + std::to_string(i + 1));
    }
    for (const engine::Ref<engine::GameObject>& light : lights) {
        co_await engine::WaitForSeconds(kLightInterval);
        if (light) light->SetActive(true);
    }
    // Starts false because the lights have just been lit, so the first blink turns them off.
    bool toggle = false;
    while (!exploded && isActiveAndEnabled()) {
        co_await engine::WaitForSeconds(kBlinkInterval);
        for (const engine::Ref<engine::GameObject>& light : lights) {
            if (light) light->SetActive(toggle);
        }
        toggle = !toggle;
    }
}

}  // namespace Zorvik::MiniGame
