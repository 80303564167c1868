/*
 * Exercises the ExtensionMethods helpers on small object trees built afresh in each test: finding
 * or creating objects, relative positions, layers, collider bounds, debug text and single-axis
 * setters. The flag helpers work on plain values, so their tests need no world. Many cases run a
 * helper twice or include a switched-off branch, to pin down what is reused and what is skipped.
 */
#include "foundation/util/extension_methods.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/rendering/text_mesh.h"
#include "util_world.h"

namespace {

using engine::Vector3;

constexpr float kTolerance = 1e-4f;

// Compares axis by axis, so a failure names the coordinate that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

int CountNamed(engine::World& world, const std::string& name) {
    int count = 0;
    // The comparison binds tighter than +=, and += tighter than the comma: a match adds 1, and the
    // lambda returns true whether or not the name matched.
    world.ForEachLiveObject([&](engine::GameObject& object) { return count += object.name() == name, true; });
    return count;
}

class Extensions : public util_test::UtilWorld {
protected:
    engine::GameObject* Make(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = world.CreateGameObject(name);
        if (parent) object->transform().SetParent(&parent->transform());
        return object;
    }
};

TEST_F(Extensions, ResetTransformationClearsTheLocalPose) {
    engine::Transform& t = Make("T")->transform();
    // Each part of the pose starts away from its default, so a part the reset missed would show.
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalEulerAngles({10, 20, 30});
    t.SetLocalScale({2, 2, 2});
    ExtensionMethods::ResetTransformation(t);
    EXPECT_EQ(t.localPosition(), Vector3(0.0f));
    EXPECT_EQ(t.localRotation(), engine::Quat::identity);
    EXPECT_EQ(t.localScale(), Vector3(1.0f));
}

TEST_F(Extensions, FindOrCreateGameObjectFindsOnlyActiveObjects) {
    engine::GameObject* active = Make("Holder");
    EXPECT_EQ(ExtensionMethods::FindOrCreateGameObject("Holder"), active);
    // Once switched off, the holder is no longer found, so the next call makes a second object of
    // the same name.
    active->SetActive(false);
    engine::GameObject* created = ExtensionMethods::FindOrCreateGameObject("Holder");
    EXPECT_NE(created, active);
    EXPECT_EQ(created->name(), "Holder");
}

TEST_F(Extensions, FindOrCreateChildFindsOrMakesAResetChild) {
    engine::GameObject* parent = Make("Parent");
    parent->transform().SetPosition({5, 0, 0});
    EXPECT_EQ(ExtensionMethods::FindOrCreateChild(parent->transform(), ""), nullptr);
    engine::Transform* child = ExtensionMethods::FindOrCreateChild(parent->transform(), "Child");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), &parent->transform());
    EXPECT_EQ(child->localPosition(), Vector3(0.0f));
    // The parent stands at x = 5, so a child with a zero local position appears there. One that
    // had kept the world origin would have a local x of -5.
    ExpectNear(child->position(), {5, 0, 0});
    EXPECT_EQ(ExtensionMethods::FindOrCreateChild(parent->transform(), "Child"), child);
}

TEST_F(Extensions, FindOrCreateHierarchyMakesEachSegmentOnce) {
    engine::Transform* first = ExtensionMethods::FindOrCreateHierarchy("World/Props/Lamp");
    engine::Transform* second = ExtensionMethods::FindOrCreateHierarchy("World/Props/Lamp");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->gameObject().name(), "Lamp");
    EXPECT_EQ(world.Find("World/Props/Lamp"), &first->gameObject());
    // Comparing the two results covers only the last segment; counting the names also catches a
    // duplicated World or Props.
    for (const char* name : {"World", "Props", "Lamp"}) EXPECT_EQ(CountNamed(world, name), 1) << name;

    EXPECT_EQ(ExtensionMethods::FindOrCreateHierarchy(""), nullptr);
    // The double slash leaves a nameless segment between World and Lamp, and such a path yields
    // null rather than a shortened hierarchy.
    EXPECT_EQ(ExtensionMethods::FindOrCreateHierarchy("World//Lamp"), nullptr);
}

TEST_F(Extensions, GetOrAddComponentAddsOnlyWhenMissing) {
    engine::GameObject* object = Make("Text");
    engine::TextMesh* added = ExtensionMethods::GetOrAddComponent<engine::TextMesh>(*object);
    EXPECT_EQ(ExtensionMethods::GetOrAddComponent<engine::TextMesh>(*object), added);
    // A second component would make this 2. The transform is not part of the list.
    EXPECT_EQ(object->components().size(), 1u);
}

TEST_F(Extensions, RelativePositionUsesTheOriginsAxes) {
    engine::Transform& origin = Make("Origin")->transform();
    origin.SetPosition({1, 0, 0});
    origin.SetRotation(engine::Quat::Euler(0, 90, 0));  // forward turns to world right
    // The offset is (4,2,0) - (1,0,0) = (3,2,0). The 3 along world x lies on the turned forward
    // axis and becomes z, the height stays 2, and nothing falls on the right axis.
    ExpectNear(ExtensionMethods::GetRelativePosition(origin, {4, 2, 0}), {0, 2, 3});
}

TEST_F(Extensions, RelativePositionNormalisesAxesAndDropsTinyOnes) {
    struct Case {
        Vector3 right, up, forward, expected;
    };
    // The offset is {2,3,4} - {1,1,1} = {1,2,3} in each case. Axes of length 2, 3 and 4 still give
    // 1, 2 and 3, because they are normalised first. A right axis of length 1e-6 counts as zero
    // and yields 0, while one of 2e-5 is long enough to be normalised and yields 1.
    const Case cases[] = {
        {{2, 0, 0}, {0, 3, 0}, {0, 0, 4}, {1, 2, 3}},
        {{1e-6f, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 2, 3}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{2e-5f, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        ExpectNear(ExtensionMethods::GetRelativePosition({1, 1, 1}, c.right, c.up, c.forward, {2, 3, 4}), c.expected);
    }
}

TEST_F(Extensions, SetLayerRecursiveSkipsSwitchedOffBranches) {
    engine::GameObject* root = Make("Root");
    engine::GameObject* on = Make("On", root);
    engine::GameObject* off = Make("Off", root);
    engine::GameObject* below = Make("Below", off);
    // Only this object is switched off. The one below it keeps its own switch on, yet is skipped
    // too, because the walk does not go past an inactive parent.
    off->SetActive(false);
    ExtensionMethods::SetLayerRecursive(*root, 9);
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(on->layer(), 9);
    EXPECT_EQ(off->layer(), 0);
    EXPECT_EQ(below->layer(), 0);
}

TEST_F(Extensions, SetLayerRecursiveByNameUsesTheLayerTable) {
    engine::GameObject* root = Make("Root");
    engine::GameObject* child = Make("Child", root);
    ExtensionMethods::SetLayerRecursive(*root, "Obstacle");
    EXPECT_EQ(child->layer(), engine::Layers::NameToLayer("Obstacle"));
    // An unknown layer name leaves the tree as it was, so the child keeps the layer from the call
    // before.
    ExtensionMethods::SetLayerRecursive(*root, "No such layer");
    EXPECT_EQ(child->layer(), engine::Layers::NameToLayer("Obstacle"));
}

TEST_F(Extensions, ColliderBoundsJoinTheActiveTree) {
    engine::GameObject* root = Make("Root");
    // With no collider in the tree the result is a zero box, so callers get a value they can read
    // without a check.
    EXPECT_EQ(ExtensionMethods::GetAllColliderBounds(*root).center, Vector3(0.0f));
    EXPECT_EQ(ExtensionMethods::GetAllColliderBounds(*root).extents, Vector3(0.0f));

    root->transform().SetPosition({10, 0, 0});
    root->AddComponent<engine::BoxCollider>();
    engine::GameObject* child = Make("Child", root);
    child->transform().SetLocalPosition({0, 0, 4});
    child->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    engine::GameObject* off = Make("Off", root);
    // At y = 50 this box would lift the upper bound far above 1 if inactive objects were counted.
    off->transform().SetLocalPosition({0, 50, 0});
    off->AddComponent<engine::BoxCollider>();
    off->SetActive(false);

    const engine::Bounds bounds = ExtensionMethods::GetAllColliderBounds(*root);
    // The root's unit box spans x 9.5 to 10.5 and z -0.5 to 0.5. The child's box of size 2,
    // centred at (10,0,4), spans x 9 to 11, y -1 to 1 and z 3 to 5. The joined box takes the
    // outermost value on each axis.
    ExpectNear(bounds.min(), {9.0f, -1.0f, -0.5f});
    ExpectNear(bounds.max(), {11.0f, 1.0f, 5.0f});
}

TEST_F(Extensions, SetDebugTextMakesOneCentredTextChild) {
    engine::GameObject* parent = Make("Runner");
    const engine::Color red{1, 0, 0, 1};
    engine::TextMesh* text =
        ExtensionMethods::SetDebugText(parent->transform(), {0, 2, 0}, {0, 180, 0}, "Label", "speed 12", red, 40);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->gameObject().name(), "Label");
    EXPECT_EQ(text->transform().parent(), &parent->transform());
    EXPECT_EQ(text->text, "speed 12");
    EXPECT_EQ(text->fontSize, 40);
    // Character size, alignment and anchor are not parameters; callers get these values whatever
    // else they pass.
    EXPECT_FLOAT_EQ(text->characterSize, 0.1f);
    EXPECT_EQ(text->alignment, engine::TextMesh::Alignment::Center);
    EXPECT_EQ(text->anchor, engine::TextMesh::Anchor::MiddleCenter);
    EXPECT_EQ(text->color, red);
    ExpectNear(text->transform().localPosition(), {0, 2, 0});
    ExpectNear(text->transform().localEulerAngles(), {0, 180, 0});

    // The label is looked up by name under the parent, so a repeated call updates the same text
    // and can be made every frame without piling up children.
    EXPECT_EQ(ExtensionMethods::SetDebugText(parent->transform(), {}, {}, "Label", "speed 13", red, 40), text);
    EXPECT_EQ(text->text, "speed 13");
}

TEST_F(Extensions, CoordinateSettersReplaceOneAxis) {
    engine::GameObject* parent = Make("Parent");
    parent->transform().SetPosition({10, 0, 0});
    engine::Transform& t = Make("Child", parent)->transform();
    // With the parent at x = 10, this gives a local position of (1,2,3). World and local x differ,
    // so a setter working in the wrong space would be caught.
    t.SetPosition({11, 2, 3});

    ExtensionMethods::SetPositionY(t, 7);
    ExpectNear(t.position(), {11, 7, 3});
    ExtensionMethods::SetLocalPositionX(t, 4);
    ExpectNear(t.localPosition(), {4, 7, 3});
    ExtensionMethods::SetPositionZ(t, -1);
    ExtensionMethods::SetLocalPositionZ(t, 6);
    ExtensionMethods::SetPositionX(t, 0);
    ExtensionMethods::SetLocalPositionY(t, 1);
    // The local position goes from (4,7,3) to (4,7,-1), (4,7,6), (-10,7,6) and finally (-10,1,6).
    // Adding the parent's x of 10 gives (0,1,6).
    ExpectNear(t.position(), {0, 1, 6});
}

TEST_F(Extensions, RotationSettersReplaceOneEulerAngle) {
    engine::GameObject* parent = Make("Parent");
    // The turned parent keeps world and local angles apart, as in the position test.
    parent->transform().SetRotation(engine::Quat::Euler(0, 90, 0));
    engine::Transform& t = Make("Child", parent)->transform();
    t.SetRotation(engine::Quat::Euler(10, 20, 30));

    ExtensionMethods::SetRotationY(t, 200);
    // The heading reads back as 200, not -160. Pitches in this test stay below 90 degrees, since
    // beyond that the same rotation can read back as a different set of angles.
    ExpectNear(t.eulerAngles(), {10, 200, 30});
    ExtensionMethods::SetRotationX(t, 45);
    ExtensionMethods::SetRotationZ(t, 5);
    ExpectNear(t.eulerAngles(), {45, 200, 5});

    t.SetLocalRotation(engine::Quat::Euler(0, 0, 0));
    ExtensionMethods::SetLocalRotationZ(t, 15);
    ExtensionMethods::SetLocalRotationX(t, 25);
    ExtensionMethods::SetLocalRotationY(t, 35);
    ExpectNear(t.localEulerAngles(), {25, 35, 15});
}

// The fixed underlying type lets the tests cast any 32-bit value to Power. None has no bit and
// Pair joins Boots and Jetpack (2 + 4), so neither is a single-bit member.
enum class Power : std::uint32_t { None = 0, Magnet = 1, Boots = 2, Jetpack = 4, Pair = 6, Spring = 8 };

TEST(ExtensionFlags, HasFlagIsTrueOnAnyCommonBit) {
    struct Case {
        std::uint32_t flags, value;
        bool expected;
    };
    // One shared bit is enough: 6 & 3 is 2, so the result is true although 6 lacks bit 1. 4 & 3 is
    // 0 and gives false, and asking for 0 is false as well. The fourth case reaches the top bit.
    const Case cases[] = {{6, 3, true}, {4, 3, false}, {0, 0, false}, {0xFFFFFFFF, 0x80000000, true}, {1, 7, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(ExtensionMethods::HasFlag(static_cast<Power>(c.flags), static_cast<Power>(c.value)), c.expected)
            << c.flags << " " << c.value;
    }
}

TEST(ExtensionFlags, CountFlagsCountsSetBits) {
    EXPECT_EQ(ExtensionMethods::CountFlags(0xFFFFFFFFu), 32);
    EXPECT_EQ(ExtensionMethods::CountFlags(0u), 0);
    EXPECT_EQ(ExtensionMethods::CountFlags(0x80000001u), 2);
}

TEST(ExtensionFlags, UniqueFlagsAreTheContainedSingleBitMembersInValueOrder) {
    // Listed out of order on purpose, so that the ascending result has to come from sorting by
    // value.
    constexpr std::array members{Power::Spring, Power::Pair, Power::None, Power::Jetpack, Power::Magnet, Power::Boots};
    // 0xF contains all bits of Pair, which is still left out because it has two of them.
    const std::vector<Power> unique =
        ExtensionMethods::GetUniqueFlags(static_cast<Power>(0xF), std::span<const Power>(members));
    EXPECT_EQ(unique, (std::vector<Power>{Power::Magnet, Power::Boots, Power::Jetpack, Power::Spring}));
    EXPECT_TRUE(ExtensionMethods::GetUniqueFlags(Power::None, std::span<const Power>(members)).empty());
}

}  // namespace
