#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// Strips its object and all its children (inactive ones included) of every script component
// except its own kind, at once.
class DoTheThing : public engine::Component {
    ENGINE_COMPONENT(DoTheThing)
public:
    static void Describe(engine::TypeBuilder<DoTheThing>& type) {
        type.Method("DestroyAllScripts", &DoTheThing::DestroyAllScripts).Method("TheThing", &DoTheThing::TheThing);
    }

    void DestroyAllScripts();
    void TheThing() {}
};
