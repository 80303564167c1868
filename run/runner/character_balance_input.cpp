/*
 * Runs the balance game on two values: balanceTilt, which taps and noise change at once, and the
 * shown tilt, which sweeps walk toward it frame by frame. MoveLeft and MoveRight set the first,
 * turn the collider and start a sweep. StepSweep shows each value on the rig and the indicator and
 * decides the fall there, so a fall comes when the picture reaches it, not when the tap lands.
 * StartBalance resets all of this, both at the start and on a revive.
 */
#include "run/runner/character_balance_input.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "character/armature/character_armature.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/math/quaternion.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/gui_base.h"
#include "run/rules/game_rules.h"
#include "run/rules/rules_texts.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"

namespace {

// The shortest text that reads back as the value, as the game's logs print floats.
std::string FloatText(const float value) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // to_chars writes no terminator, so the text is cut at the returned end; a failed conversion
    // gives an empty text.
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

// Built the same way for adding and removing, since a listener is matched by its object and
// method.
Callback<ReviveType> ReviveHandler(CharacterBalanceInput* input) {
    return Callback<ReviveType>::Bind<&CharacterBalanceInput::OnRevive>(input);
}

}  // namespace

void CharacterBalanceInput::Describe(engine::TypeBuilder<CharacterBalanceInput>& type) {
    type.Field("balanceTiltStep", &CharacterBalanceInput::balanceTiltStep)
        .Field("maxBalanceNoise", &CharacterBalanceInput::maxBalanceNoise)
        .Field("balanceNoiseConstant", &CharacterBalanceInput::balanceNoiseConstant)
        .Field("allowTouchTime", &CharacterBalanceInput::allowTouchTime)
        .Field("indicator", &CharacterBalanceInput::indicator);
}

void CharacterBalanceInput::SetArmature(ZK::CharacterArmature* rig) { armature = rig; }
void CharacterBalanceInput::SetMotor(KinematicRigidbodyCharacterMotor* runnerMotor) { motor = runnerMotor; }
void CharacterBalanceInput::SetMotorObject(engine::GameObject* object) { motorGO = object; }

void CharacterBalanceInput::Awake() {
    m_sweeps.reserve(16);
    Messenger::AddListener(TovoEvent::GameStateEvents::Revive, ReviveHandler(this));
}

void CharacterBalanceInput::OnDestroy() { Messenger::RemoveListener(TovoEvent::GameStateEvents::Revive, ReviveHandler(this)); }

void CharacterBalanceInput::Start() {
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHalf = screenWidth / 2.0f;
    originalTimeScale = engine::Time::timeScale();
    incrementBalanceTiltStep = balanceTiltStep;
    StartBalance();
}

void CharacterBalanceInput::Update() {
    // Sweeps started before this frame take their step after the input, as a frame routine would.
    for (Sweep& sweep : m_sweeps) sweep.fresh = false;
    // While the pause after a tap runs, neither touches nor noise are read, but the sweeps below
    // still advance.
    if (m_allowClick > 0.0f) {
        m_allowClick -= engine::Time::deltaTime();
    } else if (gameObject().world().input().touchCount() > 0) {
        ReadTouches();
    } else if (!animating()) {
        // Noise waits for the running sweep, so a small noise step, which needs one more frame to
        // end its sweep, is drawn about every second frame.
        BalanceNoise();
    }
    // The predicate does the work: it steps each older sweep once and drops those that ended.
    // Fresh ones already took their first step in StartSweep and would otherwise move twice in
    // this frame.
    std::erase_if(m_sweeps, [this](Sweep& sweep) { return !sweep.fresh && !StepSweep(sweep); });
}

bool CharacterBalanceInput::StepSweep(Sweep& sweep) {
    // A sweep ends only once it is past its target, so one whose start equals its target is still
    // shown once. From 0.1 to -0.15 it shows 0.1, 0.09 and so on for about 26 steps.
    if (sweep.direction < 0.0f ? sweep.value < sweep.target : sweep.value > sweep.target) {
        m_routineRunning = false;
        return false;
    }
    // After a fall the remaining sweeps still run to their end, but no longer touch the rig or the
    // indicator.
    if (!fall) {
        UpdateIndicator(sweep.value);
        // The direction makes the test one-sided: a sweep going right falls at 1 and one going
        // left at -1, while one coming back from 1.05 toward 0.8 gives a negative product and does
        // not fall.
        if (sweep.direction * sweep.value >= kFallTilt) FallBalance();
        if (ZK::CharacterArmature* rig = armature.Get()) rig->Balance(sweep.value);
    }
    sweep.value += sweep.direction * kAnimationStep;
    return true;
}

void CharacterBalanceInput::ReadTouches() {
    const engine::Input& input = gameObject().world().input();
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        if (touch.phase == engine::TouchPhase::Began) {
            // Set by each new touch, it blocks input from the next frame on; other touches that
            // began in this same frame still count.
            m_allowClick = allowTouchTime;
            if (touch.position.x < screenHalf) {
                MoveLeft(balanceTiltStep);
            } else {
                MoveRight(balanceTiltStep);
            }
        } else if (!animating()) {
            BalanceNoise();
        }
    }
}

// Old sweeps go first, or they would keep showing values of the previous attempt. The collider and
// the rig start upright, and the start tilt set last reaches them only with the first move.
void CharacterBalanceInput::StartBalance() {
    m_sweeps.clear();
    m_routineRunning = false;
    fall = false;
    balanceTilt = 0.0f;
    RotateCollider(0.0f);
    if (ZK::CharacterArmature* rig = armature.Get()) rig->Balance(0.0f);
    ShowBalanceIndicator();
    StartBalanceNoise();
}

void CharacterBalanceInput::EndBalance() {
    RotateCollider(0.0f);
    if (ZK::CharacterArmature* rig = armature.Get()) rig->ResetBalanceState();
    HideBalanceIndicator();
}

void CharacterBalanceInput::StartBalanceNoise() {
    // The start must not be 0: noise is scaled by the current tilt, so an exactly upright runner
    // would never begin to lean.
    balanceTilt = engine::Random::Range(0, 2) == 0 ? kStartTilt : -kStartTilt;
}

void CharacterBalanceInput::ShowBalanceIndicator() {
    const UI::GUIBase* shown = indicator.Get();
    engine::Transform* handle = shown ? shown->transform().Find(RulesTexts::kIndicatorHandle) : nullptr;
    // Without an indicator or its handle this stays null, and UpdateIndicator then does nothing.
    indicatorHandle = handle ? &handle->gameObject() : nullptr;
}

void CharacterBalanceInput::HideBalanceIndicator() {
    if (UI::GUIBase* shown = indicator.Get()) gameObject().world().Destroy(&shown->gameObject());
}

void CharacterBalanceInput::MoveLeft(const float step) {
    const float old = balanceTilt;
    // The limit of 1.1 lies beyond the fall tilt of 1, so a sweep toward the limit does cross the
    // fall. From -0.9 a step of 0.25 gives -1.1 instead of -1.15.
    balanceTilt = std::max(balanceTilt - step, -kMaxTilt);
    RotateCollider(balanceTilt);
    // The sweep starts at the old tilt, not at the value now shown, so quick taps leave several
    // overlapping sweeps.
    StartSweep(old, balanceTilt);
}

void CharacterBalanceInput::MoveRight(const float step) {
    const float old = balanceTilt;
    balanceTilt = std::min(balanceTilt + step, kMaxTilt);
    RotateCollider(balanceTilt);
    StartSweep(old, balanceTilt);
}

// The push grows with the lean and goes the way the runner already leans. At a tilt of 0.1, a draw
// of 0.2 and a frame of 0.02 s, it is 0.2 * 0.02 * 15 * 0.1 = 0.006.
void CharacterBalanceInput::BalanceNoise() {
    const float r = engine::Random::Range(0.0f, maxBalanceNoise) * engine::Time::deltaTime() * balanceNoiseConstant *
                    std::abs(balanceTilt);
    if (balanceTilt >= 0.0f) {
        MoveRight(r);
    } else {
        MoveLeft(r);
    }
}

void CharacterBalanceInput::StartSweep(const float from, const float to) {
    m_routineRunning = true;
    Sweep sweep{from, to, to < from ? -1.0f : 1.0f, true};
    // The first step is taken at once, so the old tilt is shown in the frame of the tap.
    if (StepSweep(sweep)) m_sweeps.push_back(sweep);
}

void CharacterBalanceInput::FallBalance() {
    const GameRules* rules = GameRules::current();
    const ZorvikCharacter* runner = rules ? rules->character() : nullptr;
    // A dead runner must not lose again; without rules or a runner the fall goes ahead.
    if (runner && runner->isDead()) return;
    engine::Log::Info(std::string(RulesTexts::kBalanceFallLog) + FloatText(balanceTilt));
    // Set before the broadcast, so Lose listeners already see fallen(), and a StartBalance called
    // by one of them is not undone here.
    fall = true;
    HideBalanceIndicator();
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::Lose);
}

void CharacterBalanceInput::RotateCollider(const float tilt) const {
    if (engine::GameObject* object = motorGO.Get()) {
        // A tilt of 0.25 turns the collider by -10 degrees around its local forward axis.
        object->transform().SetLocalRotation(engine::Quat::AngleAxis(tilt * kColliderDegrees, engine::Vec3::forward));
    }
}

void CharacterBalanceInput::UpdateIndicator(const float value) const {
    if (engine::GameObject* handle = indicatorHandle.Get()) {
        handle->transform().SetRotation(engine::Quat::Euler({0.0f, 0.0f, value * kIndicatorDegrees}));
    }
}

void CharacterBalanceInput::OnRevive(const ReviveType /*reviveType*/) { StartBalance(); }

// With a step of 0.25, asking for right, right and then left after a left side gives 0.25, 0.4 and
// 0.25.
float CharacterBalanceInput::GetBalanceTiltStep(const bool right) {
    if (right != tendency) {
        tendency = right;
        incrementBalanceTiltStep = balanceTiltStep;
    } else {
        incrementBalanceTiltStep += kRepeatedStepGrowth;
    }
    return incrementBalanceTiltStep;
}
