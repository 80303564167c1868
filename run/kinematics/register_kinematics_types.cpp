/*
 * Makes the manager, monkey and follower components known to the engine; a new component of this
 * folder needs its own line here.
 */
#include "run/kinematics/register_kinematics_types.h"

#include "engine/core/type_registry.h"
#include "run/kinematics/enemy_follower_ai.h"
#include "run/kinematics/kinematics_manager.h"
#include "run/kinematics/monkey_controller.h"

void RegisterRunKinematicsTypes() {
    engine::RegisterComponent<KinematicsManager>();
    engine::RegisterComponent<MonkeyController>();
    engine::RegisterComponent<EnemyFollowerAI>();
}
