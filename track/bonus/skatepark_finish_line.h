#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "foundation/events/callback.h"
#include "run/runner/get_speed_multiplier_delegate.h"
#include "track/bonus/box_prizes.h"
#include "track/bonus/gui_prize_objects.h"
#include "track/bonus/prizes_chances.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
}  // namespace engine
class ZorvikCharacter;

// The finish line on the skate park's last street. The runner that crosses it is braked to a
// stop in one second, the run camera swings to its chest view, and then a prize box rises,
// opens and shows the prizes drawn for this park; some real seconds later the park's rules pay
// them and end the section.
class SkateparkFinishLine : public engine::Component {
    ENGINE_COMPONENT(SkateparkFinishLine)
public:
    static void Describe(engine::TypeBuilder<SkateparkFinishLine>& type);

    // Only colliders tagged "Player".
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The braking speed rewrite: at its first call in a frame it counts the frame time and sets
    // speed = start speed x (1 - clamp(time, 0, 1)); later calls in the frame change nothing.
    void GetSpeedMultiplier(float& speed);
    // Starts the box's rise (the camera calls it back once in its chest view).
    void StartBoxRise();
    // Draws a prize table, shows its prizes in the slots and keeps their payment as the save
    // callback; with no table drawn nothing is shown and the callback stays empty.
    void SetPrizes();
    // Pays the prizes from the last to the first into the inventory; nothing is saved.
    static void SavePrizeData(const std::vector<BoxPrizes>& prizes);

    // The rise, one physics step: below the target height it starts the fade-in once from the
    // fade height and moves up; above it, it opens the box. True once the box is open.
    bool RiseStep();

    void SetBonusBox(engine::GameObject* box) { m_bonusBox = box; }
    void SetPrizesData(std::vector<PrizesChances> tables) { m_prizesData = std::move(tables); }
    void SetObjectPrizes(std::vector<GUIPrizeObjects> slots) { m_objectPrizes = std::move(slots); }
    void SetAnimationStates(std::string openBox, std::string fadeIn);
    float offset() const { return m_offset; }
    float time() const { return m_time; }
    float currentSpeed() const { return m_currentSpeed; }
    bool isFadingIn() const { return m_isFadingIn; }
    bool hasSaveCallback() const { return m_saveCallback.has_value(); }
    ZorvikCharacter* character() const { return m_character.Get(); }

private:
    engine::Routine BrakeRoutine();
    engine::Routine RiseRoutine();
    // Plays a state on the box's animator, when there is one.
    void PlayBoxState(const std::string& state) const;
    void OnPrizesShown();

    engine::Ref<engine::GameObject> m_bonusBox;
    float m_moveBoxSpeed = 1.0f;
    float m_offset = 1.0f;
    float m_targetHeightBox = 13.0f;
    float m_beginFadeBg = 9.0f;
    std::vector<PrizesChances> m_prizesData;
    std::vector<GUIPrizeObjects> m_objectPrizes;
    float m_timeExitPrizes = 5.0f;
    std::string m_openBoxAnim;
    std::string m_fadeInAnim;
    engine::Ref<ZorvikCharacter> m_character;
    std::optional<Callback<>> m_saveCallback;
    float m_time = 0.0f;
    float m_currentSpeed = 0.0f;
    bool m_isFadingIn = false;
    engine::Ref<engine::Animator> m_boxAnimator;
    GetSpeedMultiplierDelegate m_lastSpeedMultiplier;
    long long m_frames = 0;
};
