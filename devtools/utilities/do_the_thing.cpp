#include "devtools/utilities/do_the_thing.h"

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"

namespace {

// Components of the engine (transforms, colliders, renderers, UI) are no scripts: their classes
// live in the engine's namespace, whose mangled names (Itanium ABI) start with this.
bool IsScript(const engine::Component& component) {
    constexpr std::string_view kEngineNamespace = "N6engine";
    return !std::string_view(typeid(component).name()).starts_with(kEngineNamespace);
}

}  // namespace

void DoTheThing::DestroyAllScripts() {
    std::vector<engine::Component*> components;
    gameObject().GetComponentsInChildren(components, true);
    for (engine::Component* const component : components) {
        if (component != this && IsScript(*component) && !engine::ComponentAs<DoTheThing>(*component)) {
            engine::DestroyImmediate(component);
        }
    }
}
