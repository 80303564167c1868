/*
 * Taps interface elements in a test scene and checks what three small components make of it: one
 * passes a click on to an event list and a callback, one logs it, and one turns a plain object
 * into an interface element that draws a mesh. The click tests go through the scene's simulated
 * input, so the event system and the input module take part as well. The shared journal of the
 * scene shows the order of the calls.
 */
#include "gui/widgets/input/click_event_trigger.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_transform.h"
#include "gui/widgets/input/canvas_renderer_3d.h"
#include "gui/widgets/input/clickable_3d.h"
#include "input_scene.h"
#include "support/log_capture.h"

namespace {

// The two receivers get different things: the list gets the pointer data, with a click count of 1
// for a single tap, and the callback gets the clicked object.
TEST(ClickEventTrigger, ATapCallsTheEventListFirstThenTheCallbackWithItsObject) {
    test::InputScene s;
    engine::ui::Image& image = s.scene.ImageElement("Item", s.scene.root(), glm::vec2(0.0f), glm::vec2(100.0f));
    auto* trigger = image.gameObject().AddComponent<ClickEventTrigger>();
    trigger->triggerEvent.AddListener([&s](engine::ui::PointerEventData& data) {
        s.journal.push_back("event " + std::to_string(data.clickCount));
    });
    trigger->callback = Callback<engine::GameObject*>::Bind(&s, [&s](engine::GameObject* const& clicked) {
        s.journal.push_back("callback " + clicked->name());
    });
    s.scene.input.Tap(test::InputScene::CenterOf(image));
    EXPECT_EQ(s.journal, (std::vector<std::string>{"event 1", "callback Item"}));
}

TEST(ClickEventTrigger, EmptyListsAndAnObjectDestroyedByTheListAreFine) {
    test::InputScene s;
    engine::ui::Image& image = s.scene.ImageElement("Item", s.scene.root(), glm::vec2(0.0f), glm::vec2(100.0f));
    const glm::vec2 center = test::InputScene::CenterOf(image);
    auto* trigger = image.gameObject().AddComponent<ClickEventTrigger>();
    // There is nothing to compare here; the tap just has to pass with an empty list and no
    // callback.
    s.scene.input.Tap(center);  // neither is set

    int called = 0;
    trigger->callback = Callback<engine::GameObject*>::Bind(&s, [&called](engine::GameObject* const&) { ++called; });
    // DestroyImmediate takes effect inside the listener, so the trigger is itself gone when its
    // event list returns. It has to notice this before it turns to its callback.
    trigger->triggerEvent.AddListener(
        [&s, &image](engine::ui::PointerEventData&) { s.scene.world.DestroyImmediate(&image.gameObject()); });
    s.scene.input.Tap(center);
    EXPECT_EQ(called, 0) << "the clicked object is gone";
}

TEST(Clickable3D, LogsEveryClick) {
    test::InputScene s;
    engine::ui::Image& image = s.scene.ImageElement("Cube", s.scene.root(), glm::vec2(0.0f), glm::vec2(100.0f));
    image.gameObject().AddComponent<Clickable3D>();
    // Capturing starts after the component is added, so the line found below comes from the tap.
    test::LogCapture log;
    s.scene.input.Tap(test::InputScene::CenterOf(image));
    EXPECT_TRUE(log.Contains("Yeah!!!"));
}

// The object starts with a plain transform, and the component has to exchange it for a
// RectTransform without losing position, rotation or scale. Scale differs on each axis, so
// mixed-up axes would show.
TEST(CanvasRenderer3d, BecomesAUiElementWhereItWasAndDrawsItsMaterialAndMesh) {
    test::InputScene s;
    engine::GameObject* object = s.scene.world.CreateGameObject("Model");
    object->transform().SetParent(&s.scene.root().transform(), false);
    const glm::vec3 position(30.0f, -20.0f, 5.0f);
    const glm::quat rotation = glm::angleAxis(0.5f, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec3 scale(2.0f, 3.0f, 4.0f);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalRotation(rotation);
    object->transform().SetLocalScale(scale);
    auto* component = object->AddComponent<CanvasRenderer3d>();
    // Material and mesh are set after AddComponent, so the component cannot pass them to the
    // renderer before the step below.
    component->MyMaterial = "Materials/Model";
    component->pMesh = "Meshes/Model";
    s.scene.world.Step();

    ASSERT_NE(object->GetComponent<engine::ui::RectTransform>(), nullptr);
    EXPECT_EQ(object->transform().localPosition(), position);
    // For unit quaternions a dot product of 1 means the same rotation with the same sign. The
    // comparison allows for rounding.
    EXPECT_FLOAT_EQ(glm::dot(object->transform().localRotation(), rotation), 1.0f);
    EXPECT_EQ(object->transform().localScale(), scale);
    const auto* renderer = object->GetComponent<engine::ui::CanvasRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->material(), "Materials/Model");
    EXPECT_EQ(renderer->texture(), "");
    EXPECT_EQ(renderer->mesh(), "Meshes/Model");
}

}  // namespace
