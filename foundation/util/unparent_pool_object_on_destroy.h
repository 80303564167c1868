#pragma once

#include "engine/core/component.h"

// Placed on objects that carry pooled instances (street segments): when the carrier is
// destroyed, every pooled instance below it, switched-off ones included, goes back under its
// pool's holder and is given back, instead of being destroyed with the carrier.
class UnparentPoolObjectOnDestroy : public engine::Component {
    ENGINE_COMPONENT(UnparentPoolObjectOnDestroy)
public:
    // The engine destroys children before their parent's OnDestroy runs, so the hand-back
    // happens where the destruction starts: in OnDisable, while the whole tree still exists.
    void OnDisable() override;
};
