/*
 * Each effect is built on a template object, copied into the world with Instantiate, and then run
 * frame by frame with Steps while the copy's rate, colour and alpha are read back. Sixty frames
 * make about a second, so the frame counts stand for the effects' own times. The template is set
 * up in full before it is copied, because the checks are made on the copy and not on the source.
 */
#include <gtest/gtest.h>

#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/sprite_renderer.h"
#include "minigame/effects/fade_and_destroy_self.h"
#include "minigame/effects/lightning_fade_out.h"
#include "minigame/minigame_texts.h"
#include "minigame/support/minigame_world.h"
#include "support/component_fields.h"

namespace {

using Zorvik::MiniGame::FadeAndDestroySelf;
using Zorvik::MiniGame::LightningFadeOut;

class FadeEffects : public test::MiniGameWorld {};

TEST_F(FadeEffects, EmissionFadesThenTheSpriteFadesAndTheWholeEffectGoes) {
    engine::GameObject* const root = world.CreateGameObject("Effect");
    engine::GameObject* const source = world.CreateTemplateObject("Smoke");
    auto* const particles = source->AddComponent<engine::ParticleSystem>();
    particles->rateOverTime = 20.0f;
    auto* const sprite = source->AddComponent<engine::SpriteRenderer>();
    sprite->color = {1.0f, 0.5f, 0.5f, 0.8f};
    auto* const fade = source->AddComponent<FadeAndDestroySelf>();
    fade->fadeTime = 1.0f;
    fade->destroyTime = 1.0f;
    // The reference is to the template's own sprite. The checks on liveSprite rely on the copy
    // pointing at its own sprite after Instantiate.
    test::SetField(*fade, "spriteToFade", engine::Ref<engine::SpriteRenderer>(sprite));
    engine::GameObject* const live = world.Instantiate(*source, &root->transform());
    // The Ref reads as null once the object is destroyed, which a raw pointer could not show.
    const engine::Ref<engine::GameObject> whole = root;
    auto* const liveParticles = live->GetComponent<engine::ParticleSystem>();
    auto* const liveSprite = live->GetComponent<engine::SpriteRenderer>();
    const FadeAndDestroySelf* const liveFade = live->GetComponent<FadeAndDestroySelf>();
    Steps(31);  // about 0.5 s, updated every 0.1 s
    // Half of fadeTime has gone, so 20 has come down to about 10. The wide tolerance leaves room
    // for one 0.1 s step, worth 2.
    EXPECT_NEAR(liveParticles->rateOverTime, 10.0f, 2.5f);
    EXPECT_FLOAT_EQ(liveSprite->color.a, 0.8f) << "the sprite waits for the emission to end";
    int frames = 31;
    // The limit of 90 frames ends the loop even if the flag is not raised. The count it stops at
    // shows that the emission took at least its full second.
    for (; frames < 90 && !liveFade->destroying; ++frames) Steps(1);
    EXPECT_GE(frames, 60);
    EXPECT_FLOAT_EQ(liveParticles->rateOverTime, 0.0f);
    Steps(31);
    EXPECT_NEAR(liveSprite->color.a, 0.4f, 0.1f);
    EXPECT_FLOAT_EQ(liveSprite->color.r, 1.0f);
    // With the 31 frames before, 63 have passed since the flag went up, just over the 60 of
    // destroyTime.
    Steps(32);
    EXPECT_EQ(whole.Get(), nullptr) << "the topmost ancestor goes destroyTime after the fade";
}

TEST_F(FadeEffects, TheLightningTintFadesEveryTenthOfASecondFromFullOnEachEnable) {
    engine::GameObject* const source = world.CreateTemplateObject("Bolt");
    // The tint is set before the copy is made, so that the copy takes 0.9 as its initialAlpha.
    source->AddComponent<engine::MeshRenderer>()->material().SetColor(MiniGameTexts::kTintColor, {1.0f, 1.0f, 0.5f, 0.9f});
    source->AddComponent<LightningFadeOut>();
    engine::GameObject* const live = world.Instantiate(*source);
    auto* const bolt = live->GetComponent<LightningFadeOut>();
    const auto alpha = [bolt] { return bolt->lineRenderer()->material().GetColor(MiniGameTexts::kTintColor).a; };
    EXPECT_FLOAT_EQ(bolt->initialAlpha, 0.9f);
    EXPECT_FLOAT_EQ(alpha(), 0.9f);
    Steps(7);  // the first 0.1 s step
    EXPECT_NEAR(alpha(), 0.8f, 0.04f);
    Steps(30);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    // Alpha is at 0 here, so reading 0.9 after the toggle, with no frame in between, shows that
    // enabling itself restores it.
    live->SetActive(false);
    live->SetActive(true);
    EXPECT_FLOAT_EQ(alpha(), 0.9f);
    EXPECT_FLOAT_EQ(bolt->lineRenderer()->material().GetColor(MiniGameTexts::kTintColor).b, 0.5f);
}

}  // namespace
