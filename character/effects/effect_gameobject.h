#pragma once

#include "character/effects/effect_placement.h"

namespace ZK {

// Shows an object on one of the runner's bones; Stop takes it away (the next run of the effect
// makes it again).
class EffectGameobject : public PlacedEffect {
    ENGINE_COMPONENT(EffectGameobject)
public:
    static void Describe(engine::TypeBuilder<EffectGameobject>& type);

    void Execute(ZorvikCharacter& character) override;
    void Stop() override;

private:
    engine::HumanBodyBones m_bone = engine::HumanBodyBones::Hips;
};

}  // namespace ZK
