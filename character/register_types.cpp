/*
 * Brings together the registration of the character's types in a single call, the engine's
 * animation and rendering types first. The armature, head look, shadow and customization
 * components are registered directly, while behaviours, effects, attachments, sets and effect
 * helpers each go through a function of their own.
 */
#include "character/register_types.h"

#include "character/armature/character_armature.h"
#include "character/attachment/register_attachment_types.h"
#include "character/behaviours/register_behaviours_types.h"
#include "character/customization/character_customization.h"
#include "character/customization/customization_test.h"
#include "character/effects/register_effects_types.h"
#include "character/helpers/register_effect_helper_types.h"
#include "character/ik/character_ik_head_look.h"
#include "character/sets/register_sets_types.h"
#include "character/shadow/character_shadow.h"
#include "engine/animation/register_animation_types.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/register_rendering_types.h"

void RegisterCharacterTypes() {
    engine::RegisterAnimationTypes();
    engine::RegisterRenderingTypes();
    engine::RegisterComponent<ZK::CharacterArmature>();
    engine::RegisterComponent<ZK::CharacterIKHeadLook>();
    engine::RegisterComponent<ZK::CharacterShadow>();
    // A new component of one of these groups belongs in the group's own function, which keeps this
    // list unchanged.
    RegisterCharacterBehavioursTypes();
    RegisterCharacterEffectsTypes();
    RegisterCharacterAttachmentTypes();
    engine::RegisterComponent<ZK::CharacterCustomization>();
    engine::RegisterComponent<ZK::CustomizationTest>();
    RegisterCharacterSetsTypes();
    RegisterEffectHelperTypes();
}
