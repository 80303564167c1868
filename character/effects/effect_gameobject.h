#pragma once

#include "character/effects/effect_placement.h"

namespace ZK {

// Shows an object on one of the runner's bones; Stop takes it away (the next run of the effect
// makes it again), and so does Destroy, so that a set taken off leaves nothing on the runner.
class EffectGameobject : public PlacedEffect {
    ENGINE_COMPONENT(EffectGameobject)
public:
    static void Describe(engine::TypeBuilder<EffectGameobject>& type);

    void Execute(ZorvikCharacter& character) override;
    void Stop() override;
    void Destroy() override;

private:
    engine::HumanBodyBones m_bone = engine::HumanBodyBones::Hips;
};

}  // namespace ZK
