/*
 * Compares the transform's composed and cached world matrices with a plain reference computed from
 * the local parts on every call. The first test covers the composition of single poses, the second
 * the refresh of cached matrices after each kind of change, and the third a copy made from an
 * object that was already read. The reference reads only local values and parent links, so a stale
 * cached matrix can't hide in both sides.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"

namespace {

using engine::GameObject;

// The world matrix as the three products of its parts, walked up the hierarchy.
glm::mat4 ProductMatrix(const engine::Transform& transform) {
    // Translation times rotation times scale: a point is scaled first, then turned, then moved.
    // Another order would let the scale stretch the translation or shear the rotation.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), transform.localPosition()) *
                            glm::mat4_cast(transform.localRotation()) * glm::scale(glm::mat4(1.0f), transform.localScale());
    // The parent's matrix goes on the left, since the local one maps into the parent's space. A
    // root ends the recursion with its local matrix.
    return transform.parent() ? ProductMatrix(*transform.parent()) * local : local;
}

// Compares for exact equality, without tolerance, so a faster composition must round just as the
// products do. The label tells which case failed.
void ExpectSameMatrix(const glm::mat4& actual, const glm::mat4& expected, const std::string& label) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // glm indexes the column first, so the translation is found at [3][0] to [3][2].
            EXPECT_EQ(actual[column][row], expected[column][row]) << label << " [" << column << "][" << row << "]";
        }
    }
}

TEST(TransformMatrix, TheComposedLocalMatrixHasTheValuesOfTheProducts) {
    engine::World world;
    GameObject* const object = world.CreateGameObject("o");
    // Beyond the identity, the poses mix large and small magnitudes, negative scales that mirror
    // an axis, and a scale close to zero, where a shortcut in the composition would show as a
    // rounding or sign difference.
    const struct {
        glm::vec3 position;
        glm::vec3 euler;
        glm::vec3 scale;
    } poses[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
        {{1.5f, -2.25f, 1e6f}, {30.0f, 45.0f, 60.0f}, {2.0f, 0.5f, 3.0f}},
        {{-0.1f, 0.2f, -0.3f}, {-170.0f, 10.0f, 95.0f}, {-1.0f, 1.0f, -2.5f}},
        {{7.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, {0.0f, 1e-7f, 4.0f}},
    };
    for (const auto& pose : poses) {
        object->transform().SetLocalPosition(pose.position);
        object->transform().SetLocalEulerAngles(pose.euler);
        object->transform().SetLocalScale(pose.scale);
        ExpectSameMatrix(object->transform().localToWorldMatrix(), ProductMatrix(object->transform()),
                         "scale x " + std::to_string(pose.scale.x));
    }
}

// A three-level chain whose matrices are read (and so cached) before each change: every change
// that can move the leaf must show in its next reading.
TEST(TransformMatrix, CachedWorldMatricesFollowEveryChangeOfPoseOrHierarchy) {
    engine::World world;
    GameObject* const root = world.CreateGameObject("root");
    GameObject* const middle = world.CreateGameObject("middle");
    GameObject* const leaf = world.CreateGameObject("leaf");
    GameObject* const other = world.CreateGameObject("other");
    // Placed far from the root, so that moving the middle under it visibly changes the leaf's
    // matrix.
    other->transform().SetPosition({0.0f, 100.0f, 0.0f});
    // Passing false keeps the local values as they are instead of the world pose.
    middle->transform().SetParent(&root->transform(), false);
    leaf->transform().SetParent(&middle->transform(), false);
    middle->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    leaf->transform().SetLocalPosition({0.0f, 0.0f, 2.0f});

    // The changes add up: each starts from the state the previous one left, so their order is part
    // of the test. The first moves the leaf from (1, 0, 2) to (6, 0, 2), though nothing on the
    // leaf itself was touched.
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"root moved", [&] { root->transform().SetPosition({5.0f, 0.0f, 0.0f}); }},
        {"root turned", [&] { root->transform().SetLocalRotation(engine::Quat::Euler({0.0f, 90.0f, 0.0f})); }},
        {"root scaled", [&] { root->transform().SetLocalScale({2.0f, 2.0f, 2.0f}); }},
        {"middle translated", [&] { middle->transform().Translate({0.0f, 1.0f, 0.0f}); }},
        {"middle turned about a point", [&] { middle->transform().RotateAround({0, 0, 0}, {0, 1, 0}, 30.0f); }},
        {"middle moved to another parent keeping locals", [&] { middle->transform().SetParent(&other->transform(), false); }},
        {"middle back under root keeping its pose", [&] { middle->transform().SetParent(&root->transform()); }},
        {"middle made a root", [&] { middle->transform().SetParent(nullptr, false); }},
        {"leaf looked at a point", [&] { leaf->transform().LookAt({3.0f, 4.0f, 5.0f}); }},
    };
    for (const auto& change : changes) {
        (void)leaf->transform().position();
        // Runs right after a read of the leaf, so its chain has had the chance to be cached and
        // the change must invalidate it.
        change.apply();
        ExpectSameMatrix(leaf->transform().localToWorldMatrix(), ProductMatrix(leaf->transform()), change.change);
        // The middle is checked as well, since a change two levels up has to reach each level and
        // not just the one that is read most.
        ExpectSameMatrix(middle->transform().localToWorldMatrix(), ProductMatrix(middle->transform()), change.change);
    }
}

TEST(TransformMatrix, AnInstantiatedCopyOfACachedObjectStandsWhereItsParentPutsIt) {
    engine::World world;
    GameObject* const source = world.CreateGameObject("source");
    source->transform().SetPosition({1.0f, 2.0f, 3.0f});
    GameObject* const holder = world.CreateGameObject("holder");
    holder->transform().SetPosition({10.0f, 0.0f, 0.0f});
    (void)source->transform().localToWorldMatrix();
    (void)holder->transform().localToWorldMatrix();
    GameObject* const copy = world.Instantiate(*source, &holder->transform());
    // The copy keeps the source's local position (1, 2, 3) under the holder at (10, 0, 0), giving
    // (11, 2, 3). A cached matrix taken over from the source would still say (1, 2, 3).
    EXPECT_EQ(copy->transform().position(), glm::vec3(11.0f, 2.0f, 3.0f));
    ExpectSameMatrix(copy->transform().localToWorldMatrix(), ProductMatrix(copy->transform()), "copy");
}

}  // namespace
