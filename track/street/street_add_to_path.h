#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// Beside a street placed by hand in a scene: appends it to the scene's path `frame` frames
// after it starts (0: at once, inside its start).
class StreetAddToPath : public engine::Component {
    ENGINE_COMPONENT(StreetAddToPath)
public:
    int frame = 0;

    void Start() override;

    static void Describe(engine::TypeBuilder<StreetAddToPath>& type);

private:
    engine::Routine AddAfterFrames();
};
