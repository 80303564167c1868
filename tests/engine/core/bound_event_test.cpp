/*
 * Exercises an event whose calls name a target object, a component type and a method. A small door
 * component writes what runs into a journal owned by the fixture, so the tests compare journal
 * contents for order, skipped targets and failed lookups. The last test wires an event in prefab
 * JSON and follows it into the instance.
 */
#include "engine/core/bound_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

class Door : public engine::Component {
    ENGINE_COMPONENT_NAMED(Door, "BoundEventDoor")
public:
    // Null until set, and Open and Lock dereference it unchecked, so a door needs a journal before
    // either runs.
    std::vector<std::string>* journal = nullptr;
    engine::BoundEvent onOpen;
    // Events find methods by these registered names, and a template fills onOpen through its
    // registered field name.
    static void Describe(engine::TypeBuilder<Door>& type) {
        type.Field("onOpen", &Door::onOpen).Method("Open", &Door::Open).Method("Lock", &Door::Lock);
    }
    void Open() { journal->push_back(gameObject().name() + ".Open"); }
    void Lock() { journal->push_back(gameObject().name() + ".Lock"); }
};

class BoundEvents : public ::testing::Test {
protected:
    BoundEvents() { engine::RegisterComponent<Door>(); }

    Door* MakeDoor(const std::string& name) {
        auto* door = world.CreateGameObject(name)->AddComponent<Door>();
        door->journal = &journal;
        return door;
    }

    // Declared before the world so that it is destroyed after it; the doors hold a raw pointer to
    // it.
    std::vector<std::string> journal;
    engine::World world;
};

TEST_F(BoundEvents, CallsRunInOrderAndSkipGoneTargets) {
    Door* front = MakeDoor("Front");
    Door* back = MakeDoor("Back");
    engine::BoundEvent event;
    event.calls = {{&back->gameObject(), "BoundEventDoor", "Lock"},
                   {&front->gameObject(), "BoundEventDoor", "Open"},
                   {&back->gameObject(), "BoundEventDoor", "Open"}};
    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"Back.Lock", "Front.Open", "Back.Open"}));

    journal.clear();
    // Two of the three calls lose their target here, which leaves just the middle one to run.
    world.DestroyImmediate(&back->gameObject());
    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"Front.Open"}));
}

TEST_F(BoundEvents, AMissingComponentOrMethodIsLoggedAndSkipped) {
    Door* door = MakeDoor("Door");
    const test::LogCapture log;
    engine::BoundEvent event;
    event.calls = {{&door->gameObject(), "NoSuchType", "Open"},
                   {&door->gameObject(), "BoundEventDoor", "Slam"},
                   {&door->gameObject(), "BoundEventDoor", "Open"}};
    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"Door.Open"}));
    // One line for the unknown type and one for the unknown method; neither stops the third call.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains("BoundEventDoor.Slam not found on 'Door'"));
}

TEST_F(BoundEvents, TemplatesWireCallsThatFollowTheCopy) {
    const test::DataFolder data;
    // The target is a reference by name, and Gate comes later in the list than the Hall that
    // refers to it.
    data.Write("Prefabs/House.json", R"({"name": "House", "children": [
        {"name": "Hall", "components": [{"type": "BoundEventDoor", "fields": {"onOpen": {"calls": [
            {"target": {"ref": "Gate"}, "component": "BoundEventDoor", "method": "Open"}]}}}]},
        {"name": "Gate", "components": [{"type": "BoundEventDoor"}]}]})");
    engine::GameObject* house = world.Instantiate(*world.resources().LoadTemplate("Prefabs/House"));
    ASSERT_NE(house, nullptr);
    Door* hall = house->transform().Find("Hall")->gameObject().GetComponent<Door>();
    Door* gate = house->transform().Find("Gate")->gameObject().GetComponent<Door>();
    // Doors made from a template start with a null journal; just Gate's Open runs, so Hall can do
    // without.
    gate->journal = &journal;
    ASSERT_EQ(hall->onOpen.calls.size(), 1u);
    // The reference has to lead to the Gate of this instance, not to the one in the template.
    EXPECT_EQ(hall->onOpen.calls[0].target.Get(), &gate->gameObject());
    hall->onOpen.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"Gate.Open"}));
}

}  // namespace
