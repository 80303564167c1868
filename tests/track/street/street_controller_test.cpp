/*
 * Checks a single street and the helpers that act on it: the values it starts with, what it fills
 * in when data is missing, how it places an obstacle module, a trigger that swaps its curve, and a
 * delayed append to the path. The fixture class listens for the ObstacleSpawned broadcast, so a
 * test can see both the placed module and its state at that moment. Frames and physics advance
 * only when a test steps the world, which makes the waits and contacts countable.
 */
#include <vector>

#include "engine/core/object_api.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "track/obstacles/obstacle_module.h"
#include "track/street/street_add_to_path.h"
#include "track/street/street_curve_changer.h"
#include "track/track_fixture.h"

namespace {

// Settles on its street by becoming its child, and remembers which street that was.
class ParkedModule : public ObstacleModule {
    ENGINE_COMPONENT(ParkedModule)
public:
    StreetController* street = nullptr;
    void Initialize(StreetController& onStreet) override {
        street = &onStreet;
        transform().SetParent(&onStreet.transform(), false);
    }
};

class Streets : public test::TrackTest {
protected:
    // Collects every ObstacleSpawned broadcast while the test runs.
    Streets() {
        Messenger::AddListener(TovoEvent::SpawnerEvents::ObstacleSpawned, Listener());
    }
    ~Streets() override { Messenger::RemoveListener(TovoEvent::SpawnerEvents::ObstacleSpawned, Listener()); }

    // Built anew for adding and for removing. Two lambdas cannot be compared, so the removal
    // relies on the bound object, this, to match the listener.
    Callback<ObstacleModule*> Listener() {
        return Callback<ObstacleModule*>::Bind(this, [this](ObstacleModule* module) { spawned.push_back(module); });
    }

    std::vector<ObstacleModule*> spawned;
};

TEST_F(Streets, FreshStreetHasTheDefaults) {
    auto* street = world.CreateGameObject("fresh")->AddComponent<StreetController>();
    EXPECT_FLOAT_EQ(street->laneDistance(), 3.0f);
    EXPECT_FLOAT_EQ(street->spawnDistance(), 100.0f);
    EXPECT_EQ(street->minLane(), -1);
    EXPECT_EQ(street->maxLane(), 1);
    EXPECT_FLOAT_EQ(street->streetLength(), 0.0f);
    EXPECT_EQ(street->jetpackInteraction(), JetpackInteraction::Normal);
    EXPECT_EQ(street->enviromentType(), EnviromentType());
}

TEST_F(Streets, LoadedStreetGetsACurveAndAnIdWhenItsDataLacksThem) {
    engine::GameObject* bare = world.CreateGameObject("bare");
    auto* added = bare->AddComponent<StreetController>();
    // Adding the component to an active object completes the street at once, so curve and id are
    // there without a world step.
    ASSERT_NE(added->pathCurve(), nullptr) << "a new curve on the street itself";
    EXPECT_EQ(&added->pathCurve()->gameObject(), bare);
    EXPECT_EQ(added->streetId(), std::to_string(added->GetInstanceID()));

    engine::GameObject* root = world.CreateGameObject("with curve below");
    // Inactive while it is put together, so the street looks for a curve and an id only at
    // SetActive(true), when both are there to be found.
    root->SetActive(false);
    engine::GameObject* child = world.CreateGameObject("line");
    child->transform().SetParent(&root->transform(), false);
    auto* curve = child->AddComponent<engine::BezierSplineComponent>();
    auto* found = root->AddComponent<StreetController>();
    found->SetStreetId("S-12");
    root->SetActive(true);
    EXPECT_EQ(found->pathCurve(), curve);
    EXPECT_EQ(found->streetId(), "S-12");
}

TEST_F(Streets, ResetClearsTheTypesAndKeepsAGivenId) {
    StreetController* street = Street(50);
    EnviromentType type;
    type.Add(EnviromentCity::Generic, EnviromentStyleGeneric::City, EnviromentLaneWidth::Three);
    street->SetEnviromentType(type);
    street->SetAllowedNextEnviromentTypes(type);
    street->SetStreetId("kept");
    engine::BezierSplineComponent* curve = street->pathCurve();
    // The types are emptied, but a given id survives, and the curve is looked up again on the
    // street's own object.
    street->Reset();
    EXPECT_EQ(street->enviromentType(), EnviromentType());
    EXPECT_EQ(street->allowedNextEnviromentTypes(), EnviromentType());
    EXPECT_EQ(street->streetId(), "kept");
    EXPECT_EQ(street->pathCurve(), curve) << "found again on the street";
}

TEST_F(Streets, SpawnObstaclesPlacesACopyAndAnnouncesIt) {
    engine::RegisterComponent<ParkedModule>();
    StreetController* street = Street(50);
    engine::GameObject* moduleTemplate = world.CreateTemplateObject("Barriers");
    auto* templateModule = moduleTemplate->AddComponent<ParkedModule>();
    street->SpawnObstacles(templateModule);
    ASSERT_EQ(spawned.size(), 1u);
    auto* module = dynamic_cast<ParkedModule*>(spawned[0]);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(module, templateModule);
    EXPECT_EQ(module->gameObject().name(), "Barriers(Clone)");
    EXPECT_EQ(module->street, street) << "initialised with the street before the broadcast";
    EXPECT_EQ(module->transform().parent(), &street->transform());
    // The template must stay as it was, or later copies would start out already tied to this
    // street.
    EXPECT_EQ(templateModule->street, nullptr);
}

TEST_F(Streets, SpawnObstaclesWithoutATemplateDoesNothing) {
    StreetController* street = Street(50);
    const int children = street->transform().childCount();
    street->SpawnObstacles(nullptr);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(street->transform().childCount(), children);
}

TEST_F(Streets, TemplateFieldsLoadAndTheCurveFollowsTheCopy) {
    engine::GameObject* source = world.CreateTemplateObject("Street");
    auto* curve = source->AddComponent<engine::BezierSplineComponent>();
    auto* street = source->AddComponent<StreetController>();
    // Points at a component of the same object. A copy that still pointed here would follow the
    // template's curve instead of its own.
    street->SetPathCurve(curve);
    street->SetLaneDistance(2.5f);
    StreetController* copy = engine::Instantiate(*source)->GetComponent<StreetController>();
    EXPECT_FLOAT_EQ(copy->laneDistance(), 2.5f);
    ASSERT_NE(copy->pathCurve(), nullptr);
    EXPECT_EQ(&copy->pathCurve()->gameObject(), &copy->gameObject()) << "the copy's own curve";
}

TEST_F(Streets, CurveChangerSwapsTheCentreLineOnEveryContact) {
    StreetController* street = Street(50);
    engine::BezierSplineComponent* original = street->pathCurve();
    engine::GameObject* fork = world.CreateGameObject("fork");
    fork->transform().SetParent(&street->transform(), false);
    auto* branch = fork->AddComponent<engine::BezierSplineComponent>();
    auto* gate = fork->AddComponent<engine::BoxCollider>();
    gate->SetIsTrigger(true);
    // The box spans z 9.5 to 10.5 and y 0 to 2, so the runner's sphere of radius 0.5 touches it at
    // z = 10 and is clear of it at 5 and 15.
    gate->SetCenter({0, 1, 10});
    gate->SetSize({6, 2, 1});
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Get<StreetCurveChanger>();
    auto* changer = static_cast<StreetCurveChanger*>(fork->AddComponent(*type));
    // The fields are set through the type registry. std::any gives back just the exact type put
    // in, so the value is wrapped as a Ref and not passed as a raw pointer.
    type->FindField("m_curveToSet")->set(*changer, std::any(engine::Ref<engine::BezierSplineComponent>(branch)));
    type->FindField("m_streetController")->set(*changer, std::any(engine::Ref<StreetController>(street)));
    const float lengthBefore = street->streetLength();

    engine::GameObject* runner = world.CreateGameObject("runner");
    runner->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* body = runner->AddComponent<engine::Rigidbody>();
    // Kinematic, so the body goes where MovePosition puts it and gravity does not pull it out of
    // line with the gate.
    body->SetIsKinematic(true);
    const auto passThrough = [&] {
        for (float z : {5.0f, 10.0f, 15.0f}) {
            body->MovePosition({0, 1, z});
            world.Step(world.time().fixedDeltaTime);
        }
    };
    passThrough();
    EXPECT_EQ(street->pathCurve(), branch);
    // The swap changes the curve alone; the length is not measured again from the new one.
    EXPECT_FLOAT_EQ(street->streetLength(), lengthBefore);
    // Put back so that a second swap can be seen. The first pass ended at z = 15, clear of the
    // gate, so the next one makes a new contact.
    street->SetPathCurve(original);
    passThrough();
    EXPECT_EQ(street->pathCurve(), branch) << "every contact, not just the first";
}

TEST_F(Streets, AddToPathWaitsTheGivenNumberOfFrames) {
    StreetController* first = Street(50, "now");
    auto* now = first->gameObject().AddComponent<StreetAddToPath>();
    // Set after AddComponent but before the first step, in which the component starts and its wait
    // begins.
    now->frame = 0;
    StreetController* second = Street(80, "later");
    second->gameObject().AddComponent<StreetAddToPath>()->frame = 2;
    world.Step();  // both start: "now" goes at once
    EXPECT_EQ(path->GetStreetIndex(first), 0);
    EXPECT_EQ(path->GetStreetIndex(second), -1);
    world.Step();
    EXPECT_EQ(path->GetStreetIndex(second), -1);
    world.Step();
    // A wait of 2 frames means the third step: the one that starts the component, then two more.
    // The path then ends at 50 + 80 = 130.
    EXPECT_EQ(path->GetStreetIndex(second), 1);
    EXPECT_FLOAT_EQ(path->maxLength(), 130.0f);
}

}  // namespace
