/*
 * Feeds NaN, infinite, zero, negative and out-of-range values to colliders, queries, bodies and
 * the layer table, and checks that the engine refuses or replaces them and goes on working. The
 * log capture is a fixture member, so it gathers lines for the whole of a test; the tests count
 * those lines or search them for a message. Each scene also holds a good value or an ordinary
 * query to show that bad input did not disturb the rest.
 */
#include <cmath>
#include <limits>

#include "physics_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::Vector3;
using test::PhysicsTest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class PhysicsBadInput : public PhysicsTest {
protected:
    test::LogCapture log;
};

TEST_F(PhysicsBadInput, ColliderAtANonFinitePoseIsLoggedOnceAndStaysPut) {
    engine::BoxCollider* box = Box("box", {0, 0, 5}, {2, 2, 2});
    // The pose stays NaN through the three steps below, so the single logged error also proves
    // that the message is not repeated on each step.
    box->transform().SetPosition({kNaN, 0, 0});
    engine::RaycastHit hit;
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "still where it was";
    Steps(3);
    int errors = 0;
    for (const auto& line : log.lines()) errors += line.text.find("non-finite pose") != std::string::npos ? 1 : 0;
    EXPECT_EQ(errors, 1);
    box->transform().SetPosition({0, 0, 8});
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // A box of depth 2 centred at z 8 has its near face at z 7.
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f) << "back in the world once finite";
}

TEST_F(PhysicsBadInput, BadSizesAreClampedAndLogged) {
    // Objects stay inactive while their colliders are added and sized, so every collider enters
    // the world with its bad size already set.
    const auto inactive = [&](const char* name, float z) {
        engine::GameObject* object = Make(name, {0, 0, z});
        object->SetActive(false);
        return object;
    };
    engine::GameObject* flat = inactive("flat", 5);
    flat->AddComponent<engine::BoxCollider>()->SetSize({2, 0, 2});
    engine::GameObject* negative = inactive("negative", 10);
    negative->AddComponent<engine::SphereCollider>()->SetRadius(-1.0f);
    engine::GameObject* nan = inactive("nan", 15);
    nan->AddComponent<engine::CapsuleCollider>()->SetHeight(kNaN);
    engine::GameObject* axis = inactive("axis", 20);
    axis->AddComponent<engine::CapsuleCollider>()->SetDirection(7);
    for (engine::GameObject* object : {flat, negative, nan, axis}) object->SetActive(true);
    std::vector<engine::RaycastHit> hits;
    EXPECT_EQ(physics.RaycastAll({0, 0, 0}, {0, 0, 1}, hits), 4);
    // The ray drops at z 5, where only the flat box lies. It starts at y 5 and must travel almost
    // exactly 5, so the clamped height has to stay tiny.
    EXPECT_EQ(physics.RaycastAll({0, 5, 5}, {0, -1, 0}, hits), 1) << "the flattened box is still a floor";
    EXPECT_NEAR(hits[0].distance, 5.0f, 1e-3f);
    for (const char* name : {"'flat'", "'negative'", "'nan'", "'axis'"}) {
        EXPECT_TRUE(log.Contains(std::string(name) + " has bad sizes")) << name;
    }
    Steps(2);
}

TEST_F(PhysicsBadInput, QueriesRefuseNonFiniteAndDegenerateInput) {
    Box("box", {0, 0, 5}, {2, 2, 2});
    engine::RaycastHit hit;
    std::vector<engine::Collider*> found;
    EXPECT_FALSE(physics.Raycast({kNaN, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, kNaN));
    EXPECT_FALSE(physics.SphereCast({0, 0, 0}, -1.0f, {0, 0, 1}, hit));
    EXPECT_FALSE(physics.SphereCast({0, 0, 0}, kInf, {0, 0, 1}, hit));
    EXPECT_FALSE(physics.BoxCast({0, 0, 0}, {kNaN, 1, 1}, {0, 0, 1}, hit));
    EXPECT_EQ(physics.OverlapSphere({0, 0, 5}, kNaN, found), 0);
    // One line for each of the seven refused queries above.
    EXPECT_EQ(log.lines().size(), 7u);
    log.Clear();
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, -2.0f));
    EXPECT_TRUE(log.lines().empty()) << "a negative reach is no error";
}

TEST_F(PhysicsBadInput, BodiesRefuseNonFiniteMotionAndKeepAPositiveMass) {
    engine::Rigidbody* body = Body(*Sphere("ball", {0, 0, 0}, 0.5f));
    // A good velocity comes first, so that the refused ones have something to leave unchanged.
    body->SetVelocity({1, 0, 0});
    body->SetVelocity({kNaN, 0, 0});
    body->SetAngularVelocity({0, kInf, 0});
    body->AddForce({kNaN, 0, 0});
    body->MovePosition({0, kInf, 0});
    body->SetMass(0.0f);
    EXPECT_GT(body->mass(), 0.0f);
    physics.SetGravity({0, kNaN, 0});
    EXPECT_EQ(physics.gravity(), Vector3(0, -9.81f, 0));
    Steps(2);
    EXPECT_EQ(body->velocity(), Vector3(1, 0, 0));
    // Two steps at speed 1 give exactly this distance; an accepted force or move would spoil it.
    EXPECT_NEAR(body->transform().position().x, 2.0f * step(), 1e-6f);
    EXPECT_GE(log.lines().size(), 6u);
}

TEST_F(PhysicsBadInput, LayerNumbersOutsideTheTableAreRefused) {
    physics.IgnoreLayerCollision(40, 1);
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(40, 1));
    EXPECT_TRUE(log.Contains("IgnoreLayerCollision needs layers 0..31"));
}

}  // namespace
