/*
 * Checks the table that maps layer numbers 0 to 31 to names, the bit masks built from those names
 * and the version counter that follows changes to them.
 */
#include <gtest/gtest.h>

#include "engine/physics/layers.h"
#include "support/log_capture.h"

namespace {

using engine::Layers;

class LayersTable : public ::testing::Test {
protected:
    // The table is static and outlives a test, so the names are put back here; otherwise a renamed
    // layer would show up in the tests that follow.
    ~LayersTable() override { Layers::ResetToDefaults(); }
};

TEST_F(LayersTable, NamesTheProjectLayers) {
    struct Case {
        const char* name;
        int layer;
    };
    for (const Case& c : {Case{"Default", 0}, Case{"UI", 5}, Case{"Floor", 8}, Case{"Obstacle", 10},
                          Case{"Character", 11}, Case{"UI3D", 12}}) {
        EXPECT_EQ(Layers::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(Layers::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(Layers::NameToLayer("Water"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
    EXPECT_EQ(Layers::LayerToName(13), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    EXPECT_EQ(Layers::LayerToName(-1), "");
}

TEST_F(LayersTable, MasksCombineNamedLayersAndSkipUnknownOnes) {
    test::LogCapture log;
    EXPECT_EQ(Layers::GetMask("Floor"), 1 << 8);
    EXPECT_EQ(Layers::GetMask("Floor", "Obstacle"), (1 << 8) | (1 << 10));
    // An unknown name adds no bit and is logged, while the known ones still count.
    EXPECT_EQ(Layers::GetMask("Floor", "Nowhere"), 1 << 8);
    EXPECT_TRUE(log.Contains("no layer named 'Nowhere'"));
}

TEST_F(LayersTable, NamesCanBeSetAndCleared) {
    EXPECT_TRUE(Layers::SetLayerName(13, "Magnet"));
    EXPECT_EQ(Layers::NameToLayer("Magnet"), 13);
    EXPECT_EQ(Layers::GetMask("Magnet"), 1 << 13);
    EXPECT_TRUE(Layers::SetLayerName(31, "Top"));
    // Layer 31 lands on the sign bit of the int, so this mask is negative; testing a mask with > 0
    // would miss it.
    EXPECT_EQ(Layers::GetMask("Top"), static_cast<int>(1u << 31));
    EXPECT_TRUE(Layers::SetLayerName(13, ""));
    EXPECT_EQ(Layers::NameToLayer("Magnet"), -1);
    EXPECT_FALSE(Layers::SetLayerName(32, "Beyond"));
}

TEST_F(LayersTable, EveryChangeOfTheNamesCountsInTheVersion) {
    // Earlier tests may have raised the counter, so only differences from this value are compared.
    const unsigned start = Layers::Version();
    EXPECT_TRUE(Layers::SetLayerName(13, "Magnet"));
    EXPECT_EQ(Layers::Version(), start + 1);
    EXPECT_FALSE(Layers::SetLayerName(32, "Beyond"));
    EXPECT_EQ(Layers::Version(), start + 1) << "a refused change counts nothing";
    Layers::ResetToDefaults();
    EXPECT_EQ(Layers::Version(), start + 2);
    EXPECT_EQ(Layers::NameToLayer("Magnet"), -1);
}

}  // namespace
