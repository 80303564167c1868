/*
 * Writes small JSON templates to a data folder, loads them through the world's resources, and
 * checks the text mesh fields that arrive, both in an instantiated copy and when a field is
 * malformed.
 */
#include "engine/rendering/text_mesh.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/rendering/register_rendering_types.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

class TextMeshes : public ::testing::Test {
protected:
    // Templates name their components by string, so the types must be registered before the first
    // load.
    TextMeshes() { engine::RegisterRenderingTypes(); }

    // Wraps the given JSON object as the fields of a single component. Each call overwrites the
    // same file.
    engine::GameObject* Load(const std::string& fields) {
        data.Write("Prefabs/Label.json",
                   R"({"name": "Label", "components": [{"type": "TextMesh", "fields": )" + fields + "}]}");
        return world.resources().LoadTemplate("Prefabs/Label");
    }

    engine::World world;
    test::DataFolder data;
};

TEST_F(TextMeshes, TemplatesSetEveryFieldAndCopiesKeepThem) {
    engine::GameObject* label = Load(
        R"({"text": "GO!", "fontSize": 32, "characterSize": 0.5, "anchor": 4, "alignment": 1, "color": [1, 0.5, 0]})");
    ASSERT_NE(label, nullptr);
    const engine::TextMesh& copy = *world.Instantiate(*label)->GetComponent<engine::TextMesh>();
    EXPECT_EQ(copy.text, "GO!");
    EXPECT_EQ(copy.fontSize, 32);
    EXPECT_FLOAT_EQ(copy.characterSize, 0.5f);
    EXPECT_EQ(copy.anchor, engine::TextMesh::Anchor::MiddleCenter);
    EXPECT_EQ(copy.alignment, engine::TextMesh::Alignment::Center);
    // Three numbers are enough for a colour; the alpha then becomes 1.
    EXPECT_EQ(copy.color, (engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
}

TEST_F(TextMeshes, AMalformedColourFailsTheTemplate) {
    const test::LogCapture log;
    // Too few numbers, or one that is a string, make the whole template load as null instead of
    // falling back to a default colour.
    EXPECT_EQ(Load(R"({"color": [1, 0]})"), nullptr);
    EXPECT_EQ(Load(R"({"color": [1, 0, "red"]})"), nullptr);
    EXPECT_TRUE(log.Contains("color"));
}

}  // namespace
