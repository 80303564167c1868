#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class GameObject;
class Scene;
}

namespace KxDebug {

// The runtime object inspector of the debug menu: the loaded scenes with their object trees
// (active objects and their component types) in a scroll view on the right of the screen.
class RuntimeInspector : public engine::Component {
    ENGINE_COMPONENT_NAMED(RuntimeInspector, "KxDebug.RuntimeInspector")
public:
    static constexpr int kMaxDepth = 6;
    static constexpr int kMaxLines = 400;

    static void Describe(engine::TypeBuilder<RuntimeInspector>&) {}

    void OnDebugGui(engine::DebugGui& gui) override;

private:
    void DrawScene(engine::DebugGui& gui, const engine::Scene& scene);
    void DrawObject(engine::DebugGui& gui, const engine::GameObject& object, int depth);

    std::string m_line;
    int m_lines = 0;
};

}  // namespace KxDebug
