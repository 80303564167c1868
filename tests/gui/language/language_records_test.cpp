/*
 * Checks the per-language records that copy a style or layout from a UI element and write it back.
 * In each record type, Setting reads an element into the record, SetObject writes the record to an
 * element and Equals compares two records. The round trips join these: capture, write to an
 * element, capture again and compare. The last test works one level up, on a component that keeps
 * a default record and a list of records by language.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gui/language/components/rect_transform_language_settings.h"
#include "gui/language/components/text_language_settings.h"
#include "gui/language/components/tm_settings.h"

namespace {

using Language::SystemLanguage;

// Sets the style fields explicitly, so that the round trip has more to carry than the values of a
// fresh Text.
engine::ui::Text& StyledText(engine::World& world) {
    auto* text = world.CreateGameObject("Text")->AddComponent<engine::ui::Text>();
    text->font = "Fonts/Sans";
    text->fontSize = 33;
    text->fontStyle = engine::ui::FontStyle::Bold;
    text->bestFit = true;
    text->minSize = 8;
    text->maxSize = 50;
    text->richText = false;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
    text->verticalOverflow = engine::ui::VerticalWrapMode::Overflow;
    text->lineSpacing = 1.5f;
    text->color = {0.1f, 0.2f, 0.3f, 0.4f};
    text->raycastTarget = false;
    text->material = "Outline";
    return *text;
}

// The style goes from the source to a record, then to the target, then to a second record, and the
// two records are compared.
TEST(TextLanguageSetting, CapturesAndWritesBackTheStyle) {
    engine::World world;
    engine::ui::Text& source = StyledText(world);
    TextLanguageSetting setting;
    setting.Setting(source);
    auto* target = world.CreateGameObject("Target")->AddComponent<engine::ui::Text>();
    setting.SetObject(*target);
    TextLanguageSetting copied;
    copied.Setting(*target);
    EXPECT_TRUE(copied.Equals(setting));
    // Material is checked on the element itself because Equals skips it when either record has
    // none, so a lost material would not show in the comparison above.
    EXPECT_EQ(target->material, "Outline");
    EXPECT_EQ(target->alignment, engine::ui::TextAnchor::MiddleCenter);
}

// An empty material and the one named "Default UI Material" both count as no material. Capturing
// either leaves the record's earlier value, here "Kept", in place.
TEST(TextLanguageSetting, NeverKeepsTheDefaultUiMaterial) {
    engine::World world;
    engine::ui::Text& text = StyledText(world);
    TextLanguageSetting setting;
    setting.material = "Kept";
    for (const char* material : {"", "Default UI Material"}) {
        text.material = material;
        setting.Setting(text);
        EXPECT_EQ(setting.material, "Kept") << material;
    }
    // A record without material leaves the element's alone.
    TextLanguageSetting none;
    text.material = "Outline";
    none.SetObject(text);
    EXPECT_EQ(text.material, "Outline");
}

TEST(TextLanguageSetting, ComparesColoursWithinATinyDistanceAndMaterialsOnlyWhenBothHaveOne) {
    TextLanguageSetting a;
    a.color = {0.5f, 0.5f, 0.5f, 1.0f};
    TextLanguageSetting b = a;
    // Near 0.5 a float can change in steps of about 6e-8, so adding 1e-6 really alters the colour
    // and the records are equal by tolerance. The further 1e-4 goes beyond that tolerance.
    b.color.r += 1e-6f;
    EXPECT_TRUE(a.Equals(b));
    b.color.r += 1e-4f;
    EXPECT_FALSE(a.Equals(b));

    TextLanguageSetting withMaterial = a;
    withMaterial.material = "Outline";
    // One record has no material, so materials are not compared. Two differing materials, as in
    // the next check, do make the records unequal.
    EXPECT_TRUE(a.Equals(withMaterial));
    TextLanguageSetting otherMaterial = a;
    otherMaterial.material = "Shadow";
    EXPECT_FALSE(withMaterial.Equals(otherMaterial));
    // The leniency covers the material alone: another font size still makes the records differ.
    withMaterial.fontSize = 1;
    EXPECT_FALSE(a.Equals(withMaterial));
}

// Unlike TextLanguageSetting, this record overwrites the material fields even when it has nothing
// to put there. Both "Own" and "Before" must be gone afterwards.
TEST(TMSetting, WritesTheSharedMaterialAndClearsTheElementsOwn) {
    engine::World world;
    auto* text = world.CreateGameObject("Mesh")->AddComponent<engine::ui::MeshText>();
    text->material = "Own";
    text->fontSharedMaterial = "Before";
    TMSetting setting;
    setting.font = "Fonts/Title SDF";
    setting.margin = {1.0f, 2.0f, 3.0f, 4.0f};
    setting.colorGradient.bottomRight = engine::Color::black();
    setting.overflowMode = engine::ui::TextOverflowMode::Ellipsis;
    setting.SetObject(*text);
    EXPECT_EQ(text->material, "");
    // No shared material in the record: the font asset's own.
    EXPECT_EQ(text->fontSharedMaterial, "");
    EXPECT_EQ(text->font, "Fonts/Title SDF");
    EXPECT_EQ(text->overflowMode, engine::ui::TextOverflowMode::Ellipsis);

    TMSetting captured;
    captured.Setting(*text);
    EXPECT_TRUE(captured.Equals(setting));
    // Changes one channel of one corner, from 0 in black to 0.01, to show that the gradient
    // corners take part in the comparison.
    captured.colorGradient.bottomRight.g = 0.01f;
    EXPECT_FALSE(captured.Equals(setting));
    captured = setting;
    captured.fontSizeMax = setting.fontSizeMax + 1.0f;
    EXPECT_FALSE(captured.Equals(setting));
}

TEST(RectTransformSettings, CapturesTheLayoutWithEulerAnglesFrom0To360) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Rect");
    auto* rect = object->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.25f});
    rect->SetAnchorMax({1.0f, 0.75f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetSizeDelta({-20.0f, 40.0f});
    rect->SetAnchoredPosition({5.0f, -6.0f});
    // The angle is set as -90 degrees and read back as 270, which is -90 + 360. Code that reads
    // localRotation must expect that range.
    object->transform().SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, -90.0f));
    object->transform().SetLocalScale({2.0f, 2.0f, 1.0f});

    RectTransformSettings setting;
    setting.Setting(*rect);
    // The angle has gone through a quaternion, so it is compared with a margin and not exactly.
    EXPECT_NEAR(setting.localRotation.z, 270.0f, 1e-3f);
    EXPECT_EQ(setting.anchoredPosition, glm::vec2(5.0f, -6.0f));

    engine::GameObject* other = world.CreateGameObject("Other");
    auto* target = other->AddComponent<engine::ui::RectTransform>();
    setting.SetObject(*target);
    RectTransformSettings copied;
    copied.Setting(*target);
    EXPECT_TRUE(copied.Equals(setting));
    // A change of 0.001 in the scale is already large enough to count as a difference.
    copied.localScale.x += 1e-3f;
    EXPECT_FALSE(copied.Equals(setting));
}

TEST(AComponentsLanguageSettings, CapturesRecordsForTheEditingTool) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Rect");
    auto* rect = object->AddComponent<engine::ui::RectTransform>();
    auto* settings = object->AddComponent<RectTransformLanguageSettings>();
    EXPECT_TRUE(settings->DefaultSettingIsNull());
    // With no record for the language there is nothing to match, so the answer is false.
    EXPECT_FALSE(settings->CompareCurrentSetting(SystemLanguage::Spanish));

    // Captures the layout as it is now, at 100 by 100. It has to come before the resize below,
    // because the English check at the end expects this size.
    settings->SetDefaultSetting();
    EXPECT_FALSE(settings->DefaultSettingIsNull());

    rect->SetSizeDelta({300.0f, 50.0f});
    settings->Setting(SystemLanguage::Spanish);
    ASSERT_EQ(settings->listSettingComponent().size(), 1u);
    EXPECT_EQ(settings->listSettingComponent()[0].GetLanguage(), SystemLanguage::Spanish);
    EXPECT_TRUE(settings->CompareCurrentSetting(SystemLanguage::Spanish));

    rect->SetSizeDelta({320.0f, 50.0f});
    EXPECT_FALSE(settings->CompareCurrentSetting(SystemLanguage::Spanish));
    // Capturing a language again replaces its record instead of adding one: the list stays at one
    // entry and the width goes from 300 to 320.
    settings->Setting(SystemLanguage::Spanish);
    EXPECT_EQ(settings->listSettingComponent().size(), 1u);
    EXPECT_EQ(settings->listSettingComponent()[0].sizeDelta, glm::vec2(320.0f, 50.0f));

    // English has no record, so the default is applied. Spanish then brings back its own 320 by
    // 50.
    settings->SetObject(SystemLanguage::English);
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(100.0f, 100.0f));
    settings->SetObject(SystemLanguage::Spanish);
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(320.0f, 50.0f));
}

}  // namespace
