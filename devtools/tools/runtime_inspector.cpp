/*
 * Walks the world's scenes on each GUI draw and prints one indented line per active object, depth
 * first. The walk holds nothing between draws except a reused text buffer and a line counter,
 * which all scenes share.
 */
#include "devtools/tools/runtime_inspector.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/debug_gui/debug_gui.h"

namespace KxDebug {

namespace {
constexpr float kInspectorWidth = 360.0f;
constexpr float kInspectorMargin = 8.0f;
}  // namespace

void RuntimeInspector::OnDebugGui(engine::DebugGui& gui) {
    // Without this reset the count would carry over from the previous draw, and the list would run
    // dry once kMaxLines was reached.
    m_lines = 0;
    const float height = gui.screenHeight() - 2.0f * kInspectorMargin;
    gui.BeginWindow("Inspector", {gui.screenWidth() - kInspectorWidth - kInspectorMargin, kInspectorMargin, kInspectorWidth, height});
    gui.BeginScrollView();
    const engine::World& world = gameObject().world();
    for (int i = 0; i < world.sceneCount(); ++i) {
        if (const engine::Scene* scene = world.GetSceneAt(i)) DrawScene(gui, *scene);
    }
    // The objects kept across scene loads, this one among them.
    if (const engine::Scene* kept = gameObject().scene()) {
        // The object's own scene is compared by pointer with the scenes already drawn, so it is
        // not printed twice when the world lists it too.
        bool listed = false;
        for (int i = 0; i < world.sceneCount(); ++i) listed = listed || world.GetSceneAt(i) == kept;
        if (!listed) DrawScene(gui, *kept);
    }
    gui.EndScrollView();
    gui.EndWindow();
}

void RuntimeInspector::DrawScene(engine::DebugGui& gui, const engine::Scene& scene) {
    m_line.assign("Scene ").append(scene.name());
    gui.Label(m_line);
    for (const engine::GameObject* root : scene.GetRootGameObjects()) DrawObject(gui, *root, 1);
}

void RuntimeInspector::DrawObject(engine::DebugGui& gui, const engine::GameObject& object, const int depth) {
    // An inactive object hides its whole subtree, since the return comes before the children are
    // visited. Roots start at depth 1, so six levels are shown. Scene headings do not count
    // towards the line limit.
    if (!object.activeSelf() || depth > kMaxDepth || m_lines >= kMaxLines) return;
    ++m_lines;
    m_line.assign(static_cast<std::size_t>(depth) * 2, ' ').append(object.name());
    for (const auto& component : object.components()) {
        m_line.append(" [").append(component->TypeName()).append("]");
    }
    // The label must be issued before the recursion, because the children overwrite m_line.
    gui.Label(m_line);
    for (const engine::Transform* child : object.transform().children()) DrawObject(gui, child->gameObject(), depth + 1);
}

}  // namespace KxDebug
