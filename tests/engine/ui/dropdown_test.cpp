/*
 * Drives a dropdown by taps and by SetValue and checks that its value, caption text and change
 * event agree. The taps pass through the scene's input, so the widget sits on an image that the
 * pointer can hit.
 */
#include "engine/ui/widgets/dropdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/rect_transform.h"
#include "ui_scene.h"

namespace {

TEST(DropdownWidget, ATapStepsToTheNextOptionAndWrapsWithTheCaptionFollowing) {
    uitest::UiScene scene;
    engine::ui::Image& image = scene.ImageElement("Corner", scene.root(), glm::vec2(0.0f), glm::vec2(100.0f));
    auto* const element = image.gameObject().GetComponent<engine::ui::RectTransform>();
    auto* const caption = scene.Element("Caption", *element).gameObject().AddComponent<engine::ui::MeshText>();
    auto* const dropdown = image.gameObject().AddComponent<engine::ui::Dropdown>();
    dropdown->options = {"top right", "top left", "bottom right"};
    dropdown->captionText = caption;
    std::vector<int> changes;
    dropdown->onValueChanged.AddListener([&changes](const int value) { changes.push_back(value); });
    // Starts at option 1 and updates the caption without calling the listener, so the first entry
    // in changes comes from a tap.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->text, "top left");

    const glm::vec2 point = uitest::UiScene::CenterOf(*dropdown);
    scene.input.Tap(point);
    scene.input.Tap(point);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text, "top right");
    // From 1 the first tap goes to 2, the last index, and the second wraps to 0.
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));

    // Out of range values are clamped; a value that does not change raises nothing.
    dropdown->SetValue(9);
    dropdown->SetValue(-3);
    dropdown->SetValue(0);
    // 9 became 2 and -3 became 0, adding two entries; the final 0 equals the value already held.
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 2, 0}));
    dropdown->interactable = false;
    scene.input.Tap(point);
    EXPECT_EQ(dropdown->value(), 0);
}

TEST(DropdownWidget, WithoutOptionsItStaysAtZero) {
    uitest::UiScene scene;
    auto* const dropdown = scene.ImageElement("Empty", scene.root(), glm::vec2(0.0f), glm::vec2(100.0f))
                               .gameObject()
                               .AddComponent<engine::ui::Dropdown>();
    // With no options there is no index to clamp or step to, so the value has to stay at 0.
    dropdown->SetValue(3);
    EXPECT_EQ(dropdown->value(), 0);
    scene.input.Tap(uitest::UiScene::CenterOf(*dropdown));
    EXPECT_EQ(dropdown->value(), 0);
}

}  // namespace
