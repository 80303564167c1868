/*
 * Checks how Singleton finds, creates and gives up its one instance per world. Instance() returns
 * the registered instance if there is one, else adopts an active one from the scene, else creates
 * a persistent object. Once the registered instance has been destroyed, access in that world
 * yields null. The captured log tells these paths apart, so several tests clear it or count its
 * lines.
 */
#include "foundation/util/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "support/data_folder.h"
#include "support/log_capture.h"
#include "util_world.h"

namespace {

class Service : public Singleton<Service> {
    ENGINE_COMPONENT_NAMED(Service, "Tests.Service")
};

// Asks for its own instance while it is being created.
class EagerService : public Singleton<EagerService> {
    ENGINE_COMPONENT_NAMED(EagerService, "Tests.EagerService")
public:
    EagerService* seenInAwake = nullptr;
    // Runs before the outer Instance() call has returned, so the new component must already be
    // known by then; otherwise this would create a second one or wait on itself.
    void Awake() override { seenInAwake = Instance(); }
};

class Singletons : public util_test::UtilWorld {
protected:
    // Adds the component directly, without Instance(), so it is present in the scene but not yet
    // registered.
    Service* PlaceService(const std::string& name) { return world.CreateGameObject(name)->AddComponent<Service>(); }

    test::LogCapture log;
};

TEST_F(Singletons, FirstAccessCreatesAPersistentObjectAndLaterAccessesReuseIt) {
    Service* service = Service::Instance();
    ASSERT_NE(service, nullptr);
    const engine::GameObject& object = service->gameObject();
    EXPECT_EQ(object.name(), "(singleton) Tests.Service");
    EXPECT_EQ(object.scene()->name(), "DontDestroyOnLoad");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.lines()[0].text,
              "[Singleton] An instance of Tests.Service is needed in the scene, so '(singleton) Tests.Service "
              "(GameObject)' was created with DontDestroyOnLoad.");

    log.Clear();
    EXPECT_EQ(Service::Instance(), service);
    // A repeated access is silent, since messages belong to finding or creating the instance.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Singletons, AnActiveSceneInstanceIsUsedAndKeptAcrossSceneLoads) {
    const test::DataFolder data;
    data.Write("Scenes/Next.json", R"({"objects": []})");
    Service* placed = PlaceService("Manager");

    EXPECT_EQ(Service::Instance(), placed);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "[Singleton] Using instance already created: Manager");
    EXPECT_EQ(log.lines()[1].text, "[Singleton] Setting DontDestroyOnLoad");

    world.LoadScene("Next");
    world.Step();
    // Confirms that the new scene really arrived; without this, the survival checked next would
    // prove nothing.
    ASSERT_NE(world.GetSceneByName("Next"), nullptr);
    EXPECT_TRUE(placed->IsAlive());
    EXPECT_EQ(Service::Instance(), placed);
}

TEST_F(Singletons, AnInactiveInstanceIsNotFound) {
    Service* inactive = PlaceService("Off");
    // Switched off before the first access, so the search passes over it and a new object is
    // created beside it.
    inactive->gameObject().SetActive(false);
    Service* instance = Service::Instance();
    EXPECT_NE(instance, inactive);
    EXPECT_EQ(instance->gameObject().name(), "(singleton) Tests.Service");
}

TEST_F(Singletons, TwoInstancesLogTheErrorAndOneIsReturned) {
    Service* first = PlaceService("First");
    PlaceService("Second");
    // The error does not stop the access: the instance placed first is still returned.
    EXPECT_EQ(Service::Instance(), first);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text,
              "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
              "the scene might fix it.");
}

TEST_F(Singletons, DestroyingTheInstanceRefusesFurtherAccessEvenWithAnotherAround) {
    Service* first = Service::Instance();
    // The spare is active and would be adopted on a first access, so the null below shows that the
    // refusal comes before the search.
    PlaceService("Spare");
    world.Destroy(&first->gameObject());
    // Destroy is carried out by the step, and the log is cleared afterwards so that only the
    // refusal's warning is counted.
    world.Step();
    log.Clear();

    EXPECT_EQ(Service::Instance(), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text,
              "[Singleton] Instance 'Tests.Service' already destroyed on application quit. Won't create again - "
              "returning null.");
}

TEST_F(Singletons, DestroyingAnotherInstanceLeavesTheRegisteredOneInPlace) {
    Service* registered = PlaceService("Main");
    Service* duplicate = PlaceService("Duplicate");
    EXPECT_EQ(Service::Instance(), registered);
    world.Destroy(&duplicate->gameObject());
    world.Step();
    // Only the loss of the registered instance blocks access; a duplicate's end must not trigger
    // the same refusal.
    EXPECT_EQ(Service::Instance(), registered);
}

TEST_F(Singletons, ANewWorldStartsAfresh) {
    {
        // This world ends with the block. Unlike a Destroy within one world, that must not leave
        // later access refused, so the next call gets an instance in the fixture's world.
        engine::World earlier;
        ASSERT_NE(Service::Instance(), nullptr);
    }
    Service* fresh = Service::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->gameObject().world(), &world);
}

TEST_F(Singletons, CreationSurvivesAnInstanceRequestFromAwake) {
    EagerService* service = EagerService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->seenInAwake, service);
    std::vector<EagerService*> all;
    world.FindObjectsOfType(all);
    // Matching pointers alone would not reveal an extra object left behind by the nested request.
    EXPECT_EQ(all.size(), 1u);
}

TEST_F(Singletons, SimultaneousFirstAccessesMakeOneInstance) {
    // Sized before the threads start, so each writes its own slot without a lock and nothing
    // reallocates. The results are read only after the joins.
    std::vector<Service*> seen(4, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = Service::Instance(); });
    }
    for (std::thread& thread : threads) thread.join();
    for (Service* service : seen) EXPECT_EQ(service, seen[0]);
    std::vector<Service*> all;
    world.FindObjectsOfType(all);
    // A thread that lost the race must not leave a second instance in the world, even if all four
    // got the same pointer.
    EXPECT_EQ(all.size(), 1u);
}

}  // namespace
