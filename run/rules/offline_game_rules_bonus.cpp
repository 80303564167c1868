// The bonus sections of the single-player rules: in and out behind a fade, with the section's own
// spawner, rules and speed curve.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/layers.h"
#include "gui/widgets/gui_gradient.h"
#include "run/boards/common_board_handler.h"
#include "run/rules/offline_game_rules.h"
#include "run/rules/rules_texts.h"
#include "run/runner/distance_speed_multiplier.h"
#include "run/runner/zorvik_character.h"
#include "track/bonus/a_bonus_rules.h"
#include "track/bonus/a_bonus_setting.h"
#include "track/path/path_controller.h"
#include "track/spawners/spawner.h"
#include "track/street/street_controller.h"

namespace ZK {
namespace {

// The fades in and out of a section: seconds to black, held black and back.
struct Fade {
    float appear;
    float solid;
    float disappear;
};
constexpr Fade kEnterFade{1.0f, 0.5f, 1.0f};
constexpr Fade kExitFade{2.0f, 0.5f, 1.0f};
// The runner is put this far ahead of and above a street's start.
constexpr float kStreetStartOffset = 2.0f;
// The radius cleared around the runner back on the street.
constexpr float kExitClearRadius = 60.0f;

void ShowFade(const Fade& fade, UI::Action finished, UI::Action showComplete) {
    GUIGradient::ShowGradient(fade.appear, fade.solid, fade.disappear, false, false, std::move(finished),
                              std::move(showComplete));
}

// The section's speed curve moved so that its distance 0 is the start of the new spawner's last
// street.
engine::AnimationCurve ShiftedCurve(const engine::AnimationCurve& curve, const float shift) {
    std::vector<engine::Keyframe> keys;
    keys.reserve(curve.keys().size());
    for (const engine::Keyframe& key : curve.keys()) {
        keys.emplace_back(key.time + shift, key.value, key.inTangent, key.outTangent);
    }
    return engine::AnimationCurve(std::move(keys));
}

// The street's direct children on the obstacle layer, destroyed from the last to the first.
void DestroyStreetObstacles(StreetController& street) {
    const int layer = engine::Layers::NameToLayer(RulesTexts::kObstacleLayer);
    std::vector<engine::GameObject*> obstacles;
    for (engine::Transform* child : street.transform().children()) {
        if (child->gameObject().layer() == layer) obstacles.push_back(&child->gameObject());
    }
    engine::World& world = street.gameObject().world();
    for (auto it = obstacles.rbegin(); it != obstacles.rend(); ++it) world.Destroy(*it);
}

template <class T>
T* InstantiateCopy(const T& source, engine::Transform* parent) {
    return source.gameObject().world().Instantiate(source.gameObject(), parent)->template GetComponent<T>();
}

}  // namespace

void OfflineGameRules::ActiveBonus(ABonusSetting* bonusSetting) {
    if (!bonusSetting || !bonusSetting->bonusRules() || !bonusSetting->spawner()) {
        engine::Log::Warning("OfflineGameRules.ActiveBonus: a setting without its rules or spawner");
        return;
    }
    // A second section would lose the paused run spawner.
    if (IsBonus()) {
        engine::Log::Warning("OfflineGameRules.ActiveBonus: a bonus section is already running");
        return;
    }
    const engine::Ref<OfflineGameRules> self(this);
    ShowFade(
        kEnterFade,
        [self] {
            if (OfflineGameRules* rules = self.Get(); rules && rules->m_BonusRules) rules->m_BonusRules->OnStartBonus();
        },
        [self] {
            if (OfflineGameRules* rules = self.Get()) rules->OnBonusEntered();
        });
    m_LastSpawnerInstance = spawnerInstance();
    if (Spawner* last = m_LastSpawnerInstance.Get()) last->Pause();
    m_BonusRules = InstantiateCopy(*bonusSetting->bonusRules(), nullptr);
    Spawner* spawner = InstantiateCopy(*bonusSetting->spawner(), &transform());
    SetSpawnerInstance(spawner);
    spawner->Initialize(prefabList(), m_character.Get());
    m_BonusRules->Initialize(this, bonusSetting);
    const PathController* path = PathController::Instance();
    const StreetController* street = spawner->lastStreet();
    const float shift = (path ? path->maxLength() : 0.0f) - (street ? street->streetLength() : 0.0f);
    if (DistanceSpeedMultiplier* speed = m_speedMultiplier.Get()) speed->Initialize(ShiftedCurve(bonusSetting->speedCurve(), shift));
}

// At full black on the way in.
void OfflineGameRules::OnBonusEntered() {
    const Spawner* last = m_LastSpawnerInstance.Get();
    if (StreetController* street = last ? last->lastStreet() : nullptr) DestroyStreetObstacles(*street);
    if (ABonusRules* bonus = m_BonusRules.Get()) bonus->OnPrepareEnter();
    PositionCharacterLastStreet();
}

ABonusRules* OfflineGameRules::DisableBonus(std::optional<Callback<>> callback) {
    // Outside a section the current spawner is the run's own, which must stay.
    if (!IsBonus() || !m_LastSpawnerInstance) {
        engine::Log::Warning("OfflineGameRules.DisableBonus: no bonus section is running");
        return nullptr;
    }
    const engine::Ref<OfflineGameRules> self(this);
    ShowFade(
        kExitFade,
        [self, callback] {
            OfflineGameRules* rules = self.Get();
            if (!rules) return;
            rules->OnBonusExited();
            if (callback) (*callback)();
        },
        [self] {
            OfflineGameRules* rules = self.Get();
            if (!rules) return;
            rules->PositionCharacterLastStreet();
            if (ABonusRules* bonus = rules->m_BonusRules.Get()) bonus->OnPrepareExit();
            if (Spawner* spawner = rules->spawnerInstance()) spawner->DeleteObstacles(kExitClearRadius);
        });
    if (Spawner* bonusSpawner = spawnerInstance()) gameObject().world().Destroy(&bonusSpawner->gameObject());
    if (DistanceSpeedMultiplier* speed = m_speedMultiplier.Get()) speed->Initialize(m_characterSpeedCurve);
    SetSpawnerInstance(m_LastSpawnerInstance.Get());
    m_LastSpawnerInstance = nullptr;
    if (Spawner* spawner = spawnerInstance()) spawner->Continue();
    return m_BonusRules.Get();
}

// When the fade out of a section ends.
void OfflineGameRules::OnBonusExited() {
    ABonusRules* bonus = m_BonusRules.Get();
    if (!bonus) return;
    bonus->OnExitBonus();
    gameObject().world().Destroy(&bonus->gameObject());
    m_BonusRules = nullptr;
}

void OfflineGameRules::PositionCharacterLastStreet() {
    ZorvikCharacter* runner = m_character.Get();
    const Spawner* spawner = spawnerInstance();
    const StreetController* street = spawner ? spawner->lastStreet() : nullptr;
    const PathController* path = PathController::Instance();
    if (!runner || !runner->motor() || !street || !path) {
        engine::Log::Warning("OfflineGameRules.PositionCharacterLastStreet: no runner, last street or path");
        return;
    }
    KinematicRigidbodyCharacterMotor* motor = runner->motor();
    motor->SetVelocity(engine::Vec3::zero);
    const engine::Transform& start = street->transform();
    runner->transform().SetPosition(start.position() + kStreetStartOffset * start.forward() +
                                    kStreetStartOffset * engine::Vec3::up);
    motor->SetTargetLane(0.0f);
    // The street's start distance on the path, not a distance of its local position.
    runner->SetCurrentDistance(path->GetGlobalDistance(street, 0.0f) + kStreetStartOffset);
    runner->SetIsDead(false);
    runner->ResetCrashState();
    motor->SetCollisionsEnabled(true);
}

void OfflineGameRules::OnExitBonus() {
    if (ZorvikCharacter* runner = m_character.Get()) {
        AddCommonBoard(*runner, UpgradedBoardTime());
    }
}

}  // namespace ZK
