/*
 * Builds a small screen with one scratch surface for tests that drive a UIBrush by hand. The
 * constructor registers types, writes the two PNGs and lays out the canvas, but leaves the brush
 * out, so a test picks its cover and size through AddBrush. Drag then sends strokes straight to
 * that brush, and the tests read the result from it and from the shared image pointer.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/png_image.h"
#include "engine/register_engine_types.h"
#include "engine/rendering/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "screens/register_types.h"
#include "screens/scratch/ui_brush.h"
#include "support/data_folder.h"

namespace scratchtest {

// A PNG of one colour in a temporary data folder.
inline void WriteSolidPng(const test::DataFolder& data, const std::string& name, int width, int height, std::uint8_t alpha) {
    // Alpha 0 gives white pixels (255) and a non-zero alpha gives grey ones (200); the loop then
    // overwrites each fourth byte, starting at index 3, with the alpha.
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), alpha == 0 ? 255 : 200);
    std::vector<std::uint8_t> rgba = pixels;
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = alpha;
    ASSERT_TRUE(engine::WritePng(data.path() / name, width, height, rgba));
}

// A 20 x 10 scratch surface at (100, 100) of a screen-space canvas (one unit a pixel), with its
// pivot at the lower left, over an opaque 8 x 4 cover and under a clear 2 x 2 brush; the UI
// camera "GUI Camera"; frames of 0.1 s.
class UIBrushTest : public ::testing::Test {
protected:
    UIBrushTest() {
        engine::RegisterEngineTypes();
        RegisterGameTypes();
        WriteSolidPng(data, "Cover.png", 8, 4, 255);
        WriteSolidPng(data, "Brush.png", 2, 2, 0);
        world.SetFrameDelta(0.1);
        world.CreateGameObject("GUI Camera")->AddComponent<engine::Camera>();
        engine::GameObject* const canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        surface = world.CreateGameObject("Surface");
        surface->transform().SetParent(&canvas->transform(), false);
        auto* const rect = surface->AddComponent<engine::ui::RectTransform>();
        // With both anchors and the pivot at zero, the size delta is the size itself, so the
        // surface covers x 100 to 120 and y 100 to 110.
        rect->SetAnchorMin(glm::vec2(0.0f));
        rect->SetAnchorMax(glm::vec2(0.0f));
        rect->SetPivot(glm::vec2(0.0f));
        rect->SetSizeDelta({20.0f, 10.0f});
        rect->SetAnchoredPosition({100.0f, 100.0f});
        image = surface->AddComponent<engine::ui::RawImage>();
    }
    // Sets the fields before the step, so the component's first frame sees them. The default size
    // keeps the 2 x 2 brush as it is.
    UIBrush& AddBrush(const std::string& cover = "Cover.png", float brushSize = 1.0f) {
        brush = surface->AddComponent<UIBrush>();
        brush->m_texturePaint = cover;
        brush->m_textureBrush = "Brush.png";
        brush->m_brushSize = brushSize;
        brush->m_shaderBrush = "UI/ScratchMask";
        world.Step();
        return *brush;
    }
    // Calls the handler directly, without event routing; AddBrush must have run, since brush
    // starts null.
    void Drag(glm::vec2 screenPoint) {
        engine::ui::PointerEventData pointer;
        pointer.position = screenPoint;
        brush->OnDrag(pointer);
    }

    // Declared before the world, so the folder outlives it: members are destroyed in reverse
    // order.
    const test::DataFolder data;
    engine::World world;
    engine::World::Scope scope{world};
    engine::GameObject* surface = nullptr;
    engine::ui::RawImage* image = nullptr;
    UIBrush* brush = nullptr;
};

}  // namespace scratchtest
