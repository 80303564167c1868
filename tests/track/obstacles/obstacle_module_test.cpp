/*
 * Builds modules with hand-set obstacles, hands them to a street through Initialize and checks
 * where the obstacles end up. An obstacle is authored by a module position: x is the side, y the
 * height and z the distance along the street, which divided by the street's length gives its time.
 * The module decides once whether it is mirrored, and its obstacles then turn about the street's
 * middle x unless their own flags say otherwise. Because Initialize does the placing, flags,
 * scale, rotation and random state have to be set before it.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/quaternion.h"
#include "support/log_capture.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/obstacle_module.h"
#include "track/registry_fixture.h"
#include "track/track_fixture.h"

namespace {

using engine::Vector3;

// Compares component by component with a tolerance of 1e-4, since the placed positions come from
// float curve arithmetic. The index in the message tells which axis is off.
void ExpectModuleNear(const Vector3& actual, const Vector3& expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " [" << i << "]";
}

// The defaults describe an ordinary obstacle: it mirrors with its module, keeps its scale and is
// placed on the street. Tests override a single flag with a designated initializer.
struct Flags {
    bool ignoreFlip = false;
    bool flipScale = false;
    bool adjustPosition = true;
};

class ObstacleModules : public test::TrackTest {
protected:
    ObstacleModule* Module(float flipChance) {
        auto* module = world.CreateGameObject("module")->AddComponent<ObstacleModule>();
        module->SetFlipChance(flipChance);
        return module;
    }

    // Parents the obstacle to the module and gives the transform and the module position the same
    // starting value. A test can therefore tell a mirrored or placed obstacle from an untouched
    // one. The flags have no setter in use here and are written by field name, so renaming such a
    // field also means changing the string.
    ObstacleController* Obstacle(ObstacleModule& module, const std::string& name, const Vector3& modulePosition,
                                 const Flags& flags = {}) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetParent(&module.transform(), false);
        object->transform().SetLocalPosition(modulePosition);
        auto* obstacle = object->AddComponent<ObstacleController>();
        obstacle->SetModulePosition(modulePosition);
        test::SetField(*obstacle, "m_ignoreFlip", flags.ignoreFlip);
        test::SetField(*obstacle, "m_flipScale", flags.flipScale);
        test::SetField(*obstacle, "m_adjustPosition", flags.adjustPosition);
        return obstacle;
    }
};

// With the middle at x 0, mirroring turns 3 into -3 and leaves 0 alone. The obstacle that ignores
// the flip keeps 3 although its module is mirrored. Time is z over length, here 20 / 50 = 0.4.
TEST_F(ObstacleModules, AMirroredModuleTurnsItsObstaclesAcrossTheCentreExceptThoseThatIgnoreFlip) {
    StreetController* street = Street(50);
    ObstacleModule* module = Module(1.0f);
    ObstacleController* right = Obstacle(*module, "right", {3, 0, 20});
    ObstacleController* centre = Obstacle(*module, "centre", {0, 0, 30});
    ObstacleController* fixed = Obstacle(*module, "fixed", {3, 0, 40}, {.ignoreFlip = true});
    module->Initialize(*street);

    EXPECT_FLOAT_EQ(right->modulePosition().x, -3.0f);
    ExpectModuleNear(right->transform().position(), {-3, 0, 20}, "right");
    EXPECT_FLOAT_EQ(centre->modulePosition().x, 0.0f);
    ExpectModuleNear(centre->transform().position(), {0, 0, 30}, "centre");
    EXPECT_FLOAT_EQ(fixed->modulePosition().x, 3.0f);
    ExpectModuleNear(fixed->transform().position(), {3, 0, 40}, "fixed keeps its side");
    EXPECT_FLOAT_EQ(right->time(), 0.4f);
}

TEST_F(ObstacleModules, FlipChanceOneAlwaysMirrorsAndANegativeOneNever) {
    const struct {
        float chance;
        float expectedX;
    } cases[] = {{1.0f, -3.0f}, {-0.5f, 3.0f}};
    StreetController* street = Street(50);
    for (const auto& c : cases) {
        // Twenty seeds per chance show that the result does not hang on one lucky draw. The
        // modules pile up on the same street, but the check reads only the obstacle made in this
        // round.
        for (int seed = 0; seed < 20; ++seed) {
            world.random().InitState(seed);
            ObstacleModule* module = Module(c.chance);
            ObstacleController* obstacle = Obstacle(*module, "o", {3, 0, 10});
            module->Initialize(*street);
            EXPECT_FLOAT_EQ(obstacle->modulePosition().x, c.expectedX) << c.chance << " seed " << seed;
        }
    }
}

// Mirroring computes 2 x middle - x. With the middle at 1.5 that gives 3 - 3 = 0, 3 - (-1) = 4 and
// 3 - 4 = -1 for the three obstacles. A middle other than 0 tells this apart from merely negating
// x.
TEST_F(ObstacleModules, MirroringIsAboutTheStreetsMiddleXAndFlipsScaleAndUnadjustedPositionsToo) {
    StreetController* street = Street(50);
    test::SetField(*street, "m_middleX", 1.5f);
    ObstacleModule* module = Module(1.0f);
    ObstacleController* scaled = Obstacle(*module, "scaled", {3, 0, 10}, {.flipScale = true});
    scaled->transform().SetLocalScale({2, 1, 1});
    ObstacleController* plain = Obstacle(*module, "plain", {-1, 0, 10});
    // Without position adjustment the obstacle is not put on the curve, yet its local x is still
    // mirrored and its time is still 25 / 50.
    ObstacleController* unadjusted = Obstacle(*module, "unadjusted", {4, 1, 25}, {.adjustPosition = false});
    module->Initialize(*street);

    EXPECT_FLOAT_EQ(scaled->modulePosition().x, 0.0f) << "2 x 1.5 - 3";
    EXPECT_FLOAT_EQ(scaled->transform().localScale().x, -2.0f);
    EXPECT_FLOAT_EQ(plain->modulePosition().x, 4.0f);
    EXPECT_FLOAT_EQ(plain->transform().localScale().x, 1.0f);
    ExpectModuleNear(unadjusted->transform().localPosition(), {-1, 1, 25}, "mirrored local position, not placed");
    EXPECT_FLOAT_EQ(unadjusted->time(), 0.5f) << "time comes from module z all the same";
}

TEST_F(ObstacleModules, ObstaclesFollowTheCurveFrameOfABend) {
    engine::GameObject* object = world.CreateGameObject("bend");
    auto* curve = object->AddComponent<engine::BezierSplineComponent>();
    // The control points approximate a quarter circle of radius 20 around (20, 0, 0), turning from
    // +z to +x. Its length is about 31.42, the value given to the street below.
    curve->SetSpline(*engine::BezierSpline::Create({{0, 0, 0}, {0, 0, 11.0457f}, {8.9543f, 0, 20}, {20, 0, 20}}));
    auto* street = object->AddComponent<StreetController>();
    street->SetPathCurve(curve);
    SetLength(*street, 31.4203f);
    object->transform().SetPosition({5, 0, 100});

    ObstacleModule* module = Module(-1.0f);
    // Half the length gives time 0.5. The bend is symmetric, so this is also the curve's midpoint,
    // which the expected values are read from.
    ObstacleController* obstacle = Obstacle(*module, "o", {2, 1, 31.4203f / 2});
    obstacle->SetModuleRotation({0, 30, 0});
    module->Initialize(*street);

    Vector3 point;
    Vector3 direction;
    curve->GetPointAndDirection(0.5f, point, direction);
    // Up cross direction points to the runner's right: for direction +z it gives +x. Module x 2 is
    // measured along this axis and module y 1 along up.
    const Vector3 right = engine::Cross(engine::Vec3::up, direction);
    ExpectModuleNear(obstacle->transform().position(), point + right * 2.0f + engine::Vec3::up, "position");
    // The order of the product matters: the curve's rotation comes first, so the 30 degrees of
    // module rotation turn the obstacle within the curve's frame and not about the world axes.
    const engine::Quaternion expected =
        engine::Quat::LookRotation(direction, engine::Vec3::up) * engine::Quat::Euler(Vector3(0, 30, 0));
    EXPECT_LT(engine::Quat::Angle(obstacle->transform().rotation(), expected), 0.01f);
}

TEST_F(ObstacleModules, InitializeParentsTheModuleWithAnIdentityPoseAndLeavesOtherChildren) {
    StreetController* street = Street(50);
    street->transform().SetPosition({0, 0, 200});
    ObstacleModule* module = Module(-1.0f);
    // A pose that differs from identity in both position and rotation, so the checks below fail if
    // Initialize keeps either of them.
    module->transform().SetPosition({7, 7, 7});
    module->transform().SetEulerAngles({0, 90, 0});
    engine::GameObject* decoration = world.CreateGameObject("decoration");
    decoration->transform().SetParent(&module->transform(), false);
    decoration->transform().SetLocalPosition({1, 2, 3});
    ObstacleController* obstacle = Obstacle(*module, "o", {0, 0, 10});
    module->Initialize(*street);

    EXPECT_EQ(module->transform().parent(), &street->transform());
    ExpectModuleNear(module->transform().localPosition(), {0, 0, 0}, "module");
    EXPECT_LT(engine::Quat::Angle(module->transform().localRotation(), engine::Quat::identity), 1e-3f);
    ExpectModuleNear(decoration->transform().localPosition(), {1, 2, 3}, "no ObstacleController: template placement");
    // The street starts at z 200 and the obstacle lies 10 along it, hence 210. The module's former
    // offset of 7 must not show up here.
    ExpectModuleNear(obstacle->transform().position(), {0, 0, 210}, "obstacle");
}

TEST_F(ObstacleModules, OneRandomDrawServesTheWholeModule) {
    StreetController* street = Street(50);
    ObstacleModule* module = Module(0.5f);
    for (int i = 0; i < 4; ++i) Obstacle(*module, "o" + std::to_string(i), {3, 0, 10.0f * i});
    // Seeded only after the obstacles exist, so draws made while creating them cannot disturb the
    // comparison.
    world.random().InitState(21);
    engine::RandomGenerator mirror(21);
    // The second generator has the same seed and spends exactly one value. If Initialize drew once
    // per obstacle, four draws would be used and the next numbers would differ.
    mirror.value();
    module->Initialize(*street);
    EXPECT_EQ(world.random().NextUInt(), mirror.NextUInt());
}

// Time would be 10 / 0 here. Initialize reports the length and uses time 0 instead, so the
// position stays a number, and the module height of 1 is still applied.
TEST_F(ObstacleModules, OnAStreetWithoutLengthObstaclesGoToItsStartWithAnError) {
    StreetController* street = Street(0);
    ObstacleModule* module = Module(-1.0f);
    ObstacleController* obstacle = Obstacle(*module, "o", {3, 1, 10});
    test::LogCapture log;
    module->Initialize(*street);
    EXPECT_TRUE(log.Contains("has length 0"));
    EXPECT_FLOAT_EQ(obstacle->time(), 0.0f);
    const Vector3 position = obstacle->transform().position();
    EXPECT_FALSE(std::isnan(position.x) || std::isnan(position.y) || std::isnan(position.z));
    EXPECT_FLOAT_EQ(position.y, 1.0f);
}

TEST_F(ObstacleModules, SpawnedFromATemplateTheCopyIsPlacedOnTheStreet) {
    StreetController* street = Street(80);
    engine::GameObject* source = world.CreateTemplateObject("Barriers");
    source->AddComponent<ObstacleModule>()->SetFlipChance(-1.0f);
    engine::GameObject* barrier = world.CreateTemplateObject("Barrier");
    barrier->transform().SetParent(&source->transform(), false);
    // Only the module position is set and the transform stays at the origin, so the copy's
    // position on the street can come from nowhere but the placement.
    barrier->AddComponent<ObstacleController>()->SetModulePosition({-3, 0, 60});
    street->SpawnObstacles(source->GetComponent<ObstacleModule>());

    ASSERT_EQ(street->transform().childCount(), 2) << "floor and module";
    engine::Transform* module = street->transform().GetChild(1);
    ASSERT_EQ(module->childCount(), 1);
    ExpectModuleNear(module->GetChild(0)->position(), {-3, 0, 60}, "copy");
    ExpectModuleNear(barrier->transform().position(), {0, 0, 0}, "the template stays as it was");
}

// Reset clears the type and returns the chance to 0.5, but fills in the id only if it is empty. An
// id already set, such as "barriers", survives the second Reset.
TEST_F(ObstacleModules, ResetGivesAnEmptyTypeHalfFlipChanceAndAnIdWhenThereIsNone) {
    ObstacleModule* module = Module(0.9f);
    module->SetEnviromentType(test::Generic(EnviromentStyleGeneric::City));
    module->Reset();
    EXPECT_EQ(module->enviromentType(), EnviromentType());
    EXPECT_FLOAT_EQ(module->flipChance(), 0.5f);
    EXPECT_EQ(module->obstacleModuleId(), std::to_string(module->GetInstanceID()));
    module->SetObstacleModuleId("barriers");
    module->Reset();
    EXPECT_EQ(module->obstacleModuleId(), "barriers");
}

}  // namespace
