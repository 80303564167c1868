/*
 * Passes the end of the intro state on to the armature; an animator whose object has no
 * CharacterArmature is left alone.
 */
#include "character/behaviours/intro_animation_armature_msg.h"

#include "character/armature/character_armature.h"

namespace ZK {

void IntroAnimationArmatureMsg::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (CharacterArmature* const armature = animator.GetComponent<CharacterArmature>()) armature->OnIntroAnimationEnded();
}

}  // namespace ZK
