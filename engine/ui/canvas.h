#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a tree of UI elements. A root canvas in a screen-space mode covers the screen: its
// rectangle is the screen size divided by the scale factor, placed so that the tree lays out in
// screen pixels. Headless there is no camera, so a camera-space canvas lays out and receives
// pointer events like an overlay one; a world-space canvas keeps its own placement and receives
// none. Canvases draw by sorting order (nested ones only when they override it), elements in
// hierarchy order.
class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    static void Describe(TypeBuilder<Canvas>& type);

    void Awake() override;
    void OnEnable() override;
    // Keeps the root rectangle on the screen and the tree's Transforms in step.
    void LateUpdate() override;

    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode);
    // The order this canvas draws at: its own when root or overriding, else its root's.
    int effectiveSortingOrder() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    const Canvas* rootCanvas() const;
    // The root canvas's CanvasScaler factor for the current screen, 1 without a scaler.
    float scaleFactor() const;
    // Screen-space modes (overlay, and camera while there is no camera).
    bool isScreenSpace() const { return m_renderMode != RenderMode::WorldSpace; }

    // Places the root rectangle on the current screen at once.
    void UpdateRootRect();

    int sortingOrder = 0;
    // A nested canvas draws at its own sorting order only when this is set.
    bool overrideSorting = false;

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
};

}  // namespace engine::ui
