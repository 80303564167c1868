#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/sprite_renderer.h"
#include "minigame/state/game_state_manager.h"

namespace Zorvik::MiniGame {

// A bomb on the board: its fuse speeds up its animation as it runs out, its ground markers
// fade in, its optional timer lights come on one a second and then blink, and `exploded` tells
// the move loop to blow it up. Its sound pauses with the game.
class BombController : public engine::Component {
    ENGINE_COMPONENT_NAMED(BombController, "Zorvik.MiniGame.BombController")
public:
    static constexpr float kStartSpeed = 0.5f;
    static constexpr float kMiddleSpeed = 1.5f;
    static constexpr float kLastSpeed = 2.5f;
    static constexpr int kFloorMask = 1 << 8;
    static constexpr float kMarkerProbeHeight = 5.0f;
    static constexpr float kMarkerProbeLength = 6.0f;
    static constexpr int kTimerLights = 4;
    static constexpr double kLightInterval = 1.0;
    static constexpr double kBlinkInterval = 0.1;

    static void Describe(engine::TypeBuilder<BombController>& type);

    std::int32_t x = 0;
    std::int32_t y = 0;
    float elapsedTime = 0.0f;
    float explosionTime = 5.0f;
    bool exploded = false;
    // The ground markers and the timer-light variant (editor data).
    std::vector<engine::Ref<engine::GameObject>> spriteTransforms;
    bool space = false;

    engine::Animator* animator() const { return m_animator.Get(); }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& spriteRenderers() const { return m_spriteRenderers; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GameState previous, GameState next, const StateCallback& callback);
    engine::Routine Fuse();
    engine::Routine TimerLights();
    engine::Routine ResumeWhenRunning();
    void SetAnimationSpeed(float speed) const;

    engine::Ref<engine::Animator> m_animator;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_spriteRenderers;
    engine::Ref<engine::AudioSource> m_audioSource;
};

}  // namespace Zorvik::MiniGame
