#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

namespace ZK::Attachment {

// Blends one animator layer's weight to a target over game time; added for one blend and, when
// asked, removed again when it ends.
class AnimatorLayerWeightChanger : public engine::Component {
    ENGINE_COMPONENT_NAMED(AnimatorLayerWeightChanger, "ZK.Attachment.AnimatorLayerWeightChanger")
public:
    // Stops this changer's blend in progress and starts a new one; a duration not above 0 sets
    // the weight at once.
    void ChangeWeightOverTime(engine::Animator& animator, int layerIndex, float weight, float duration, bool destroyOnFinish);
    // The blend: from the layer's present weight to `weight`, each frame by the frame's share of
    // `duration`; the target exactly at the end, then `callback`.
    engine::Routine ChangeWeightAsync(engine::Animator& animator, int layerIndex, float weight, float duration,
                                      std::function<void()> callback);

private:
    engine::Coroutine m_weightChangeRoutine;
};

}  // namespace ZK::Attachment
