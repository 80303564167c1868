/*
 * Checks DAO::Asset, which holds a resource path, loads the content on first request, keeps it,
 * and hands it out as the type the caller names. Content can live in three places: the data file,
 * the world's resources and the asset itself. The tests change one or more of these to show which
 * one a read relies on. AData::Load does the same typed read from a bare path, with no asset to
 * keep the result.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"
#include "foundation/data/a_data.h"
#include "foundation/data/asset.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

class Wheel : public engine::Component {
    ENGINE_COMPONENT(Wheel)
};
class Sail : public engine::Component {
    ENGINE_COMPONENT(Sail)
};

class AssetTest : public ::testing::Test {
protected:
    AssetTest() {
        // The Cart template names Wheel by string, so the type is registered before anything
        // loads. Sail is registered too but sits on no template, which gives the mismatch tests a
        // component that is absent.
        engine::RegisterComponent<Wheel>();
        engine::RegisterComponent<Sail>();
        data.Write("Sounds/Hum.json", R"({"length": 3})");
        data.Write("Prefabs/Cart.json", R"({"name": "Cart", "components": [{"type": "Wheel"}]})");
    }

    test::DataFolder data;
    engine::World world;
};

TEST_F(AssetTest, LoadsOnFirstUseAndKeepsTheContent) {
    DAO::Asset asset("Sounds/Hum");
    EXPECT_EQ(asset.loadedContent(), nullptr);
    engine::AudioClip* clip = asset.GetAsset<engine::AudioClip>();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(asset.loadedContent(), clip);

    // With the file gone it cannot be read again, so getting the same clip shows that the content
    // was kept.
    std::filesystem::remove(data.path() / "Sounds/Hum.json");
    EXPECT_EQ(asset.GetAsset<engine::AudioClip>(), clip);
}

TEST_F(AssetTest, UnloadForgetsTheContentAndTheNextReadLoadsAgain) {
    DAO::Asset asset("Sounds/Hum");
    const engine::AudioClip* first = asset.GetAsset<engine::AudioClip>();
    ASSERT_NE(first, nullptr);
    asset.Unload();
    EXPECT_EQ(asset.loadedContent(), nullptr);
    // The asset's Unload only forgets its own hold; the world's resources must drop the clip too
    // before the changed file is read. From here on the test no longer uses the first pointer, and
    // a length of 7 instead of 3 proves the new read.
    world.resources().Unload("Sounds/Hum");
    data.Write("Sounds/Hum.json", R"({"length": 7})");
    const engine::AudioClip* second = asset.GetAsset<engine::AudioClip>();
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->length(), 7.0f);
}

TEST_F(AssetTest, APathThatNamesNothingIsNoneAndIsTriedAgain) {
    DAO::Asset asset("Sounds/Later");
    const test::LogCapture log;
    EXPECT_EQ(asset.GetAsset<engine::AudioClip>(), nullptr);
    EXPECT_EQ(DAO::Asset().GetAsset<engine::AudioClip>(), nullptr);
    // The earlier failure was not kept, so the same asset finds the file once it exists.
    data.Write("Sounds/Later.json", R"({"length": 1})");
    EXPECT_NE(asset.GetAsset<engine::AudioClip>(), nullptr);
}

TEST_F(AssetTest, TemplatesReadAsTheObjectOrAComponentOfItsRoot) {
    DAO::Asset asset("Prefabs/Cart");
    engine::GameObject* cart = asset.GetAsset<engine::GameObject>();
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->name(), "Cart");
    // A component request gives the component on the template's own root, not a copy, hence the
    // equal pointers.
    EXPECT_EQ(asset.GetAsset<Wheel>(), cart->GetComponent<Wheel>());
    EXPECT_NE(asset.GetAsset<Wheel>(), nullptr);
}

TEST_F(AssetTest, ContentOfAnotherTypeIsLoggedAndNone) {
    DAO::Asset clip("Sounds/Hum");
    // Both assets are first loaded as their right type and before the log capture starts, so the
    // wrong requests below meet content already held.
    ASSERT_NE(clip.GetAsset<engine::AudioClip>(), nullptr);
    DAO::Asset cart("Prefabs/Cart");
    ASSERT_NE(cart.GetAsset<engine::GameObject>(), nullptr);

    const test::LogCapture log;
    EXPECT_EQ(clip.GetAsset<engine::TextAsset>(), nullptr);
    EXPECT_EQ(clip.GetAsset<Wheel>(), nullptr);
    EXPECT_EQ(cart.GetAsset<Sail>(), nullptr);
    EXPECT_EQ(cart.GetAsset<engine::AudioClip>(), nullptr);
    EXPECT_TRUE(log.Contains("Asset: the content at \"Prefabs/Cart\" is not a Sail"));
    EXPECT_TRUE(log.Contains("Asset: the content at \"Sounds/Hum\" is not a Wheel"));
    EXPECT_TRUE(log.Contains("is not a engine::TextAsset"));
    // One line for each of the four wrong requests.
    EXPECT_EQ(log.lines().size(), 4u);
    // The kept content is still there for its own type.
    EXPECT_NE(clip.GetAsset<engine::AudioClip>(), nullptr);
}

TEST_F(AssetTest, RecordLoadReadsWithoutKeeping) {
    EXPECT_NE(DAO::AData::Load<engine::AudioClip>("Sounds/Hum"), nullptr);
    EXPECT_NE(DAO::AData::Load<Wheel>("Prefabs/Cart"), nullptr);
    EXPECT_EQ(DAO::AData::Load<Sail>("Prefabs/Cart"), nullptr);
}

}  // namespace
