/*
 * Gathers the runner folder's component classes into one function with one registration call per
 * class, so a caller needs just the small header and none of the component headers.
 */
#include "run/runner/register_runner_types.h"

#include "engine/core/type_registry.h"
#include "run/runner/balance_start.h"
#include "run/runner/character_accelerometer_input.h"
#include "run/runner/character_balance_input.h"
#include "run/runner/character_keyboard_input.h"
#include "run/runner/distance_counter.h"
#include "run/runner/distance_speed_multiplier.h"
#include "run/runner/gui_balance_indicator.h"
#include "run/runner/input_listener.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/read_controls.h"
#include "run/runner/zorvik_character.h"

// RegisterComponent takes the class as its template argument, so a further component needs its own
// include above as well as its own call here.
void RegisterRunRunnerTypes() {
    engine::RegisterComponent<KinematicRigidbodyCharacterMotor>();
    engine::RegisterComponent<ZorvikCharacter>();
    engine::RegisterComponent<InputListener>();
    engine::RegisterComponent<ReadControls>();
    engine::RegisterComponent<DistanceCounter>();
    engine::RegisterComponent<DistanceSpeedMultiplier>();
    engine::RegisterComponent<CharacterAccelerometerInput>();
    engine::RegisterComponent<CharacterBalanceInput>();
    engine::RegisterComponent<GUIBalanceIndicator>();
    engine::RegisterComponent<BalanceStart>();
    engine::RegisterComponent<CharacterKeyboardInput>();
}
