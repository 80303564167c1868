/*
 * Checks two small UI helpers: the tracker that marks which parts of a rectangle another object
 * drives, and the renderer that holds a mesh with its material and texture.
 */
#include "engine/ui/driven_rect_transform_tracker.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_renderer.h"
#include "ui_scene.h"

namespace {

using engine::ui::DrivenTransformProperties;

TEST(DrivenRectTransformTracker, MarksTheDrivenPartsUntilCleared) {
    uitest::UiScene scene;
    engine::ui::RectTransform& first = scene.Element("First");
    engine::ui::RectTransform& second = scene.Element("Second");
    engine::ui::DrivenRectTransformTracker tracker;
    tracker.Add(scene.canvas, first, DrivenTransformProperties::AnchoredPosition);
    tracker.Add(scene.canvas, first, DrivenTransformProperties::SizeDeltaX);
    tracker.Add(scene.canvas, second, DrivenTransformProperties::Anchors);
    // Three Add calls give a count of two, as both calls for the first rectangle share one entry
    // and their flags are combined.
    EXPECT_EQ(tracker.count(), 2);
    EXPECT_EQ(first.drivenByObject(), scene.canvas);
    EXPECT_EQ(first.drivenProperties(),
              DrivenTransformProperties::AnchoredPosition | DrivenTransformProperties::SizeDeltaX);

    // The tracker still lists the second rectangle here, so Clear has to cope with an entry whose
    // object is gone and still reset the first.
    scene.world.DestroyImmediate(&second.gameObject());
    tracker.Clear();  // a destroyed rectangle is skipped
    EXPECT_EQ(tracker.count(), 0);
    EXPECT_EQ(first.drivenByObject(), nullptr);
    EXPECT_EQ(first.drivenProperties(), DrivenTransformProperties::None);
}

TEST(CanvasRenderer, KeepsWhatItDrawsUntilCleared) {
    uitest::UiScene scene;
    auto* renderer = scene.Element("Mesh").gameObject().AddComponent<engine::ui::CanvasRenderer>();
    EXPECT_EQ(renderer->materialCount(), 0);
    renderer->SetMaterial("Materials/Glow", "Textures/Dots");
    renderer->SetMesh("Meshes/Cube");
    EXPECT_EQ(renderer->materialCount(), 1);
    EXPECT_EQ(renderer->material(), "Materials/Glow");
    EXPECT_EQ(renderer->texture(), "Textures/Dots");
    EXPECT_EQ(renderer->mesh(), "Meshes/Cube");
    renderer->Clear();
    // Clear drops the material as well as the mesh, so the count returns to the 0 it had before
    // SetMaterial.
    EXPECT_EQ(renderer->materialCount(), 0);
    EXPECT_EQ(renderer->mesh(), "");
}

}  // namespace
