/*
 * A floating text is built as a template, copied, and given its text, times and rise by ShowText,
 * then stepped through its delay, its fade and its end. The time scale is halved so that the two
 * clocks in use can be told apart: the delay counts real time and the movement counts game time.
 */
#include "minigame/items/text_fade_effect.h"

#include <gtest/gtest.h>

#include "engine/rendering/mesh_renderer.h"
#include "minigame/effects/set_render_queue.h"
#include "minigame/support/minigame_world.h"
#include "support/component_fields.h"

namespace {

using Zorvik::MiniGame::TextFadeEffect;

// The floating text template: the effect, a rising child with a 3D text and a mesh.
class FloatingText : public test::MiniGameWorld {
protected:
    FloatingText() {
        source = world.CreateTemplateObject("Text");
        engine::GameObject* const rise = world.CreateTemplateObject("Rise");
        rise->transform().SetParent(&source->transform(), false);
        auto* const label = rise->AddComponent<engine::TextMesh>();
        label->color = {1.0f, 0.8f, 0.1f, 1.0f};
        rise->AddComponent<engine::MeshRenderer>();
        auto* const effect = source->AddComponent<TextFadeEffect>();
        // The fields are filled by name before the copy is made, with references to the template's
        // own child.
        test::SetField(*effect, "textMeshes", std::vector<engine::Ref<engine::TextMesh>>{label});
        test::SetField(*effect, "textTransform", engine::Ref<engine::GameObject>(rise));
        live = world.Instantiate(*source);
        // The text is looked up in the copy, since label belongs to the template and does not
        // change when the copy is shown.
        text = live->transform().Find("Rise")->gameObject().GetComponent<engine::TextMesh>();
    }
    engine::GameObject* source = nullptr;
    engine::GameObject* live = nullptr;
    engine::TextMesh* text = nullptr;
};

TEST_F(FloatingText, WaitsItsDelayInRealTimeThenRisesAndFadesInGameTime) {
    ASSERT_NE(text, nullptr);
    auto* const effect = live->GetComponent<TextFadeEffect>();
    const engine::Ref<engine::GameObject> object = live;
    engine::Time::SetTimeScale(0.5f);
    // A delay of 1 s, then 2 s in which the text rises by 2 units. The last argument puts it in
    // the high render queue checked next.
    effect->ShowText("$1", 1.0f, 2.0f, {0.0f, 2.0f, 0.0f}, true);
    EXPECT_EQ(text->gameObject().GetComponent<engine::MeshRenderer>()->renderQueue(), 3025) << "drawn over all";
    // 58 frames are 0.97 s of real time, so the text is still empty. With the 3 below, 61 frames
    // pass the full second.
    Steps(58);
    EXPECT_TRUE(text->text.empty()) << "a full second of real time even at half speed";
    Steps(3);
    EXPECT_EQ(text->text, "$1");
    Steps(120);  // 1 s of game time: halfway
    // Halfway through the 2 s, the text has risen 1 of its 2 units and its alpha has gone from 1
    // to 0.5.
    EXPECT_NEAR(text->transform().localPosition().y, 1.0f, 0.02f);
    EXPECT_NEAR(text->color.a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(text->color.r, 1.0f);
    // 242 frames at half speed are about 2.02 s of game time, just beyond the end.
    Steps(122);
    EXPECT_EQ(object.Get(), nullptr);
}

}  // namespace
