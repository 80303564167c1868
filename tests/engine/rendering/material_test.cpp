/*
 * Checks how materials are parsed from JSON text, what their properties read as when absent, and
 * who shares a change. Parsing gives either a complete material or null. Clones and a renderer's
 * own material are separate copies, so the tests change one side and then read the other.
 */
#include "engine/rendering/material.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/rendering/mesh_renderer.h"

namespace {

using engine::Material;

TEST(Material, ReadsItsColourNamedPropertiesAndQueue) {
    const std::unique_ptr<Material> material = Material::FromText(
        "m", R"({"color": [1, 0.5, 0.5], "colors": {"_TintColor": [1, 1, 1, 0.5]}, "floats": {"_GrayscaleAmount": 0.25},
                 "renderQueue": 3000})");
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(material->HasProperty("_TintColor"));
    EXPECT_FLOAT_EQ(material->GetColor("_TintColor").a, 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_GrayscaleAmount"), 0.25f);
    EXPECT_TRUE(material->transparent());
    // The colour gives three numbers and so has alpha 1, which the tint's 0.5 halves. Green is 0.5
    // from the colour times 1 from the tint.
    EXPECT_FLOAT_EQ(material->drawnColor().a, 0.5f) << "the tint multiplies the colour";
    EXPECT_FLOAT_EQ(material->drawnColor().g, 0.5f);
}

// Each text is valid JSON with one thing wrong: a list at the root, an unknown key, too few
// components, a value of the wrong type, a fractional queue or a list in place of named entries.
TEST(Material, RefusesMalformedText) {
    for (const char* text : {R"([1, 2])", R"({"colour": [1, 1, 1]})", R"({"color": [1, 1]})",
                             R"({"colors": {"_TintColor": "red"}})", R"({"floats": {"_X": "one"}})",
                             R"({"renderQueue": 2.5})", R"({"colors": [1, 1, 1]})"}) {
        EXPECT_EQ(Material::FromText("m", text), nullptr) << text;
    }
}

TEST(Material, UnknownPropertiesReadAsWhiteAndZero) {
    const Material material;
    EXPECT_FALSE(material.HasProperty("_TintColor"));
    // White leaves a colour unchanged when multiplied, so a missing tint has no effect.
    EXPECT_EQ(material.GetColor("_TintColor"), engine::Color::white());
    EXPECT_FLOAT_EQ(material.GetFloat("_X"), 0.0f);
    EXPECT_FALSE(material.transparent());
}

TEST(Material, ACloneChangesAlone) {
    Material original;
    original.SetColor(Material::kTintColor, {1, 1, 1, 0.5f});
    original.renderQueue = 3100;
    const std::unique_ptr<Material> copy = original.Clone();
    // Changed after cloning, so a property store shared by both would show up in the original.
    copy->SetColor(Material::kTintColor, {1, 1, 1, 0.1f});
    EXPECT_FLOAT_EQ(original.GetColor(Material::kTintColor).a, 0.5f);
    EXPECT_FLOAT_EQ(copy->GetColor(Material::kTintColor).a, 0.1f);
    EXPECT_EQ(copy->renderQueue, 3100);
}

TEST(MeshRenderer, MaterialIsThisRenderersOwnCopyOfItsFirstSlot) {
    engine::World world;
    Material shared;
    shared.SetColor(Material::kTintColor, {1, 1, 1, 0.5f});
    auto* a = world.CreateGameObject("a")->AddComponent<engine::MeshRenderer>();
    auto* b = world.CreateGameObject("b")->AddComponent<engine::MeshRenderer>();
    a->sharedMaterials = {&shared};
    b->sharedMaterials = {&shared};
    // The first call makes the copy and puts it in slot 0 in place of the shared material. Later
    // calls return that same object, so the reference keeps pointing at what is drawn.
    Material& own = a->material();
    EXPECT_EQ(&a->material(), &own) << "made once";
    EXPECT_EQ(a->sharedMaterials[0].Get(), &own);
    own.SetColor(Material::kTintColor, {1, 1, 1, 0.2f});
    // The renderer draws with its copy, so a change made through the reference shows without
    // assigning the material again.
    EXPECT_FLOAT_EQ(a->drawnColor().a, 0.2f);
    EXPECT_FLOAT_EQ(b->drawnColor().a, 0.5f) << "the other renderer keeps the shared material";
    EXPECT_FLOAT_EQ(shared.GetColor(Material::kTintColor).a, 0.5f);

    // This renderer has no material in its slots, so there is nothing to copy.
    auto* plain = world.CreateGameObject("c")->AddComponent<engine::MeshRenderer>();
    plain->color = {0.0f, 1.0f, 0.0f, 1.0f};
    EXPECT_EQ(plain->material().color, plain->color) << "without a material the copy starts from the colour";
}

}  // namespace

namespace {

TEST(Material, TexturePropertiesAreReadSetAndCopied) {
    // A texture is stored as its path, and reading the material does not need the image itself.
    const std::unique_ptr<Material> material = Material::FromText("m", R"({"textures": {"_FrontTex": "Sky/Front"}})");
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(material->HasProperty("_FrontTex"));
    EXPECT_EQ(material->GetTexture("_FrontTex"), "Sky/Front");
    EXPECT_EQ(material->GetTexture("_BackTex"), "") << "unknown textures read as no path";
    const std::unique_ptr<Material> copy = material->Clone();
    copy->SetTexture("_FrontTex", "Sky/Other");
    EXPECT_EQ(material->GetTexture("_FrontTex"), "Sky/Front");
    EXPECT_EQ(copy->GetTexture("_FrontTex"), "Sky/Other");
    // Textures follow the same rule as colours and floats: a list, or an entry that is not a
    // string, refuses the whole material.
    for (const char* text : {R"({"textures": ["a"]})", R"({"textures": {"_FrontTex": 3}})"}) {
        EXPECT_EQ(Material::FromText("m", text), nullptr) << text;
    }
}

}  // namespace
