#include "run/register_types.h"

#include "engine/core/type_registry.h"
#include "run/character_seams/recording_character_armature.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"

void RegisterRunTypes() {
    engine::RegisterComponent<KinematicRigidbodyCharacterMotor>();
    engine::RegisterComponent<ZorvikCharacter>();
    engine::RegisterComponent<RecordingCharacterArmature>();
}
