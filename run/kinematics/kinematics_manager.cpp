/*
 * Plays a random crash cut-scene on a collision and, on a revive, stops it and sends the monkey
 * after the runner. A collision goes through PlayRandom to PlayCollision, which binds each output
 * track by stream name before starting the director. That director is kept in m_PlayableDirector
 * so that OnRevive can stop and rewind it. Cut-scenes and chases share one monkey instance, made
 * in Start, which may have been deactivated at the end of its last chase and is therefore
 * activated before use.
 */
#include "run/kinematics/kinematics_manager.h"

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/animation/playable_director.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref_codec.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/camera/camera_controller.h"
#include "run/kinematics/monkey_controller.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"

void KinematicsManager::Describe(engine::TypeBuilder<KinematicsManager>& type) {
    type.Field("m_FrontColDirector", &KinematicsManager::m_FrontColDirector)
        .Field("m_SideColDirector", &KinematicsManager::m_SideColDirector)
        .Field("m_MonkeyGo", &KinematicsManager::m_MonkeyGo);
}

KinematicsManager* KinematicsManager::Instance() { return engine::SceneService<KinematicsManager>::Current(); }

void KinematicsManager::Start() {
    engine::SceneService<KinematicsManager>::Register(*this);
    Messenger::AddListener(TovoEvent::GameStateEvents::Revive,
                           Callback<ReviveType>::Bind<&KinematicsManager::OnRevive>(this));
    m_GameRules = GameRules::current();
    if (const MonkeyController* source = m_MonkeyGo.Get()) {
        // The template is used just as the source of this copy. Everything later works on
        // m_MonkeyInstance, and without a template the monkey steps are skipped while cut-scenes
        // still play.
        engine::GameObject* monkey =
            gameObject().world().Instantiate(source->gameObject(), engine::Vec3::zero, engine::Quat::identity);
        m_MonkeyInstance = monkey->GetComponent<MonkeyController>();
    } else {
        engine::Log::Warning("KinematicsManager on '" + gameObject().name() + "' has no monkey template");
    }
}

void KinematicsManager::OnDestroy() {
    Messenger::RemoveListener(TovoEvent::GameStateEvents::Revive,
                              Callback<ReviveType>::Bind<&KinematicsManager::OnRevive>(this));
    engine::SceneService<KinematicsManager>::Unregister(*this);
}

void KinematicsManager::PlayFrontCollision(const engine::Collision& /*collision*/) {
    PlayRandom(m_FrontColDirector, "front");
}

void KinematicsManager::PlaySideCollision(const engine::Collision& /*collision*/) {
    PlayRandom(m_SideColDirector, "side");
}

void KinematicsManager::PlayRandom(const std::vector<engine::Ref<engine::PlayableDirector>>& directors,
                                   const char* kind) {
    if (directors.empty()) {
        engine::Log::Warning("KinematicsManager on '" + gameObject().name() + "' has no " + kind + " cut-scene");
        return;
    }
    // The index is used without a further check, so this relies on Range leaving out its upper
    // bound: three directors must give 0, 1 or 2.
    const int index = gameObject().world().random().Range(0, static_cast<int>(directors.size()));
    engine::PlayableDirector* director = directors[static_cast<std::size_t>(index)].Get();
    // An entry in the list can be empty. The pick is not repeated then, so this collision plays no
    // cut-scene.
    if (!director) {
        engine::Log::Warning("KinematicsManager on '" + gameObject().name() + "': " + kind + " cut-scene " +
                             std::to_string(index) + " is missing");
        return;
    }
    PlayCollision(*director);
}

void KinematicsManager::PlayCollision(engine::PlayableDirector& director) {
    m_PlayableDirector = &director;
    // Tracks are bound before Play so that the timeline has its animators from the first frame.
    for (const engine::TimelineTrack& output : director.outputs()) Bind(director, output.stream);
    MonkeyController* monkey = m_MonkeyInstance.Get();
    if (monkey) monkey->gameObject().SetActive(true);
    director.Play();
}

// Connects one track to its animator in the scene. A stream with another name is left as it is,
// and a missing runner, monkey or camera rig leaves its own track unbound without stopping the
// rest of the cut-scene.
void KinematicsManager::Bind(engine::PlayableDirector& director, std::string_view name) {
    if (name == kRunnerStream) {
        // The rules cached in Start may be empty, so the current ones are looked up as a fallback.
        GameRules* rules = m_GameRules ? m_GameRules.Get() : GameRules::current();
        const ZorvikCharacter* runner = rules ? rules->character() : nullptr;
        ZK::CharacterArmature* rig = runner ? runner->armature() : nullptr;
        if (!rig) {
            engine::Log::Warning("KinematicsManager: no runner rig to bind to " + std::string(name));
            return;
        }
        director.SetGenericBinding(name, rig->animator());
    } else if (name == kMonkeyStream) {
        MonkeyController* monkey = m_MonkeyInstance.Get();
        if (!monkey) return;
        monkey->gameObject().SetActive(true);
        // This ends any movement of the monkey's motor and drops its queued copies, so the
        // cut-scene starts with the monkey at the runner's position and rotation.
        monkey->ForceTargetPosition();
        director.SetGenericBinding(name, monkey->animator());
    } else if (name == kCameraStream) {
        const CameraController* rig = engine::SceneService<CameraController>::Find(gameObject().world());
        if (rig) director.SetGenericBinding(name, rig->gameObject().GetComponent<engine::Animator>());
    }
}

void KinematicsManager::PlayFallowPlayer() {
    MonkeyController* monkey = m_MonkeyInstance.Get();
    if (!monkey) return;
    monkey->gameObject().SetActive(true);
    monkey->FallowTarget();
    // The handler takes itself off in OnFallowCompleted, so handlers don't pile up from one chase
    // to the next.
    monkey->AddOnFallowCompleted(Callback<>::Bind<&KinematicsManager::OnFallowCompleted>(this));
}

void KinematicsManager::OnFallowCompleted() {
    if (MonkeyController* monkey = m_MonkeyInstance.Get()) {
        monkey->RemoveOnFallowCompleted(Callback<>::Bind<&KinematicsManager::OnFallowCompleted>(this));
    }
}

void KinematicsManager::OnRevive(ReviveType /*reviveType*/) {
    // The chase starts even when no cut-scene was played, so it comes before the check for a
    // director.
    PlayFallowPlayer();
    engine::PlayableDirector* director = m_PlayableDirector.Get();
    if (!director) return;
    director->Stop();
    // Rewinding makes the next Play of this director start from the beginning.
    director->SetTime(0.0);
    m_PlayableDirector = nullptr;
}
