/*
 * The base calls only pass themselves on along the chain by recursion, so a chain has to end in a
 * null next effect.
 */
#include "character/effects/effect.h"

namespace ZK {

void Effect::Describe(engine::TypeBuilder<Effect>& type) { type.Field("nextEffect", &Effect::m_nextEffect); }

void Effect::Execute(ZorvikCharacter& character) {
    if (Effect* const next = nextEffect()) next->Execute(character);
}

void Effect::Stop() {
    if (Effect* const next = nextEffect()) next->Stop();
}

void Effect::Destroy() {
    if (Effect* const next = nextEffect()) next->Destroy();
}

}  // namespace ZK
