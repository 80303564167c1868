#include "run/register_types.h"

#include "character/register_types.h"
#include "engine/core/type_registry.h"
#include "run/analytics/analytics_listener.h"
#include "run/pickups/attachable_collectable.h"
#include "run/pickups/boots.h"
#include "run/pickups/boots_handler.h"
#include "run/pickups/coin.h"
#include "run/pickups/coin_handler.h"
#include "run/pickups/coin_magnet.h"
#include "run/pickups/coin_magnet_boots.h"
#include "run/pickups/coin_multiplier.h"
#include "run/pickups/coin_multiplier_handler.h"
#include "run/pickups/collectable.h"
#include "run/pickups/distance_multiplier.h"
#include "run/pickups/distance_multiplier_handler.h"
#include "run/pickups/jetpack_handler.h"
#include "run/pickups/magnet_handler.h"
#include "run/pickups/non_attachable_collectable.h"
#include "run/pickups/power_up.h"
#include "run/pickups/spring.h"
#include "run/pickups/spring_handler.h"
#include "run/pickups/spring_vapor.h"
#include "run/rules/game_rules.h"
#include "run/runner/character_accelerometer_input.h"
#include "run/runner/character_keyboard_input.h"
#include "run/runner/distance_counter.h"
#include "run/runner/distance_speed_multiplier.h"
#include "run/runner/input_listener.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/read_controls.h"
#include "run/runner/zorvik_character.h"
#include "run/sound/register_sound_types.h"

void RegisterRunTypes() {
    // The runner template holds the rig.
    RegisterCharacterTypes();
    RegisterRunSoundTypes();
    engine::RegisterComponent<AnalyticsListener>();
    engine::RegisterComponent<KinematicRigidbodyCharacterMotor>();
    engine::RegisterComponent<ZorvikCharacter>();
    engine::RegisterComponent<GameRules>();
    engine::RegisterComponent<InputListener>();
    engine::RegisterComponent<ReadControls>();
    engine::RegisterComponent<DistanceCounter>();
    engine::RegisterComponent<DistanceSpeedMultiplier>();
    engine::RegisterComponent<CharacterAccelerometerInput>();
    engine::RegisterComponent<CharacterKeyboardInput>();
    engine::RegisterComponent<PowerUp>();
    engine::RegisterComponent<Collectable>();
    engine::RegisterComponent<AttachableCollectable>();
    engine::RegisterComponent<NonAttachableCollectable>();
    engine::RegisterComponent<Coin>();
    engine::RegisterComponent<CoinMultiplier>();
    engine::RegisterComponent<DistanceMultiplier>();
    engine::RegisterComponent<Spring>();
    engine::RegisterComponent<SpringVapor>();
    engine::RegisterComponent<Boots>();
    engine::RegisterComponent<CoinHandler>();
    engine::RegisterComponent<BootsHandler>();
    engine::RegisterComponent<MagnetHandler>();
    engine::RegisterComponent<CoinMultiplierHandler>();
    engine::RegisterComponent<DistanceMultiplierHandler>();
    engine::RegisterComponent<SpringHandler>();
    engine::RegisterComponent<CoinMagnet>();
    engine::RegisterComponent<CoinMagnetBoots>();
    engine::RegisterComponent<JetpackHandler>();
}
