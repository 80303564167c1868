#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collision.h"
#include "run/rules/revive_type.h"

namespace engine {
class PlayableDirector;
}
class GameRules;
class MonkeyController;

// The run scene's crash cut-scenes and its chasing monkey: the rules call it on collisions and
// revives. A cut-scene binds the runner's rig, the monkey and the camera rig by stream name.
class KinematicsManager : public engine::Component {
    ENGINE_COMPONENT(KinematicsManager)
public:
    static constexpr const char* kRunnerStream = "RuvAnimation";
    static constexpr const char* kMonkeyStream = "MonkeyAnimation";
    static constexpr const char* kCameraStream = "CameraEffect";

    static void Describe(engine::TypeBuilder<KinematicsManager>& type);
    // The manager of the current world; null when none has started.
    static KinematicsManager* Instance();

    // A random cut-scene of the kind; with none of that kind nothing plays (logged).
    void PlayFrontCollision(const engine::Collision& collision);
    void PlaySideCollision(const engine::Collision& collision);
    // Brings the monkey up behind the runner to chase it.
    void PlayFallowPlayer();
    void PlayInitialKinematics() {}

    MonkeyController* monkey() const { return m_MonkeyInstance.Get(); }
    engine::PlayableDirector* playing() const { return m_PlayableDirector.Get(); }

    void Start() override;
    void OnDestroy() override;

private:
    void PlayRandom(const std::vector<engine::Ref<engine::PlayableDirector>>& directors, const char* kind);
    void PlayCollision(engine::PlayableDirector& director);
    void Bind(engine::PlayableDirector& director, std::string_view stream);
    void OnRevive(ReviveType reviveType);
    void OnFallowCompleted();

    std::vector<engine::Ref<engine::PlayableDirector>> m_FrontColDirector;
    std::vector<engine::Ref<engine::PlayableDirector>> m_SideColDirector;
    engine::Ref<MonkeyController> m_MonkeyGo;
    engine::Ref<MonkeyController> m_MonkeyInstance;
    engine::Ref<engine::PlayableDirector> m_PlayableDirector;
    engine::Ref<GameRules> m_GameRules;
};
