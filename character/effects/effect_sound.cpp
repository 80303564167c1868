/*
 * Looks up the effect's clip by id in the runner's sound database and plays it through the sound
 * manager. A missing database or manager skips just the clip, and the chain goes on.
 */
#include "character/effects/effect_sound.h"

#include "character/armature/character_armature.h"
#include "engine/animation/animator.h"
#include "foundation/data/sound_data_base.h"
#include "foundation/sound/sound_manager.h"
#include "run/runner/zorvik_character.h"
#include "run/sound/sound_character.h"

namespace ZK {
namespace {

float BoardLayerWeight(const ZorvikCharacter& character) {
    CharacterArmature* const rig = character.armature();
    const engine::Animator* const animator = rig ? rig->animator() : nullptr;
    const int layer = animator ? animator->GetLayerIndex(EffectSound::kBoardLayer) : -1;
    // A layer of 0 or more also proves that the animator exists, since a null one gives -1. Any
    // missing link counts as weight 0, that is, not on a board.
    return layer >= 0 ? animator->GetLayerWeight(layer) : 0.0f;
}

}  // namespace

void EffectSound::Describe(engine::TypeBuilder<EffectSound>& type) {
    type.Base<Effect>().Field("soundId", &EffectSound::m_soundId).Field("playOnBoard", &EffectSound::m_playOnBoard);
}

void EffectSound::Execute(ZorvikCharacter& character) {
    // Needs exactly full weight: halfway through a blend, at 0.9, the sound still plays.
    if (BoardLayerWeight(character) == 1.0f && !m_playOnBoard) return;
    const ZK2::Sound::SoundCharacter* const sounds = character.soundCharacter();
    Tovo::DAO::SoundDataBase* const database = sounds ? sounds->soundDatabase() : nullptr;
    SoundManager* const manager = SoundManager::Instance();
    if (database && manager) manager->PlayOneShotSfx(database->GetAudioClipById(m_soundId));
    Effect::Execute(character);
}

}  // namespace ZK
