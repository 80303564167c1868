/*
 * Tests component lookup by class across inheritance, interfaces, attach order and the object
 * hierarchy. A family of small vehicle classes supplies the hard cases: a subclass without its own
 * declaration, an interface placed before or after the component base, and a private base. The
 * first test holds the lookup against dynamic_cast; the later ones fix which match comes first and
 * how parents, children and inactive objects are searched.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

// Has no tie to engine::Component, so finding it means crossing from a component to another base
// of the same object.
class IHorn {
public:
    virtual ~IHorn() = default;
    virtual int Honk() const = 0;
};

class ILights {
public:
    virtual ~ILights() = default;
    virtual int Flash() const = 0;
};

class Vehicle : public engine::Component {
    ENGINE_COMPONENT(Vehicle)
};
class Car : public Vehicle {
    ENGINE_COMPONENT(Car)
};
class RaceCar : public Car {
    ENGINE_COMPONENT(RaceCar)
};
class Truck : public Vehicle {
    ENGINE_COMPONENT(Truck)
};
// Derived without a declaration of its own: it goes by its base's type name.
class Trailer : public Truck {};
// The component part comes first, so the IHorn part sits at another address and a lookup has to
// adjust the pointer, not just retype it.
class HornCar : public Car, public IHorn {
    ENGINE_COMPONENT(HornCar)
public:
    int Honk() const override { return 1; }
};
// The interface first, so the component part does not start the object.
class LightTruck : public ILights, public Truck {
    ENGINE_COMPONENT(LightTruck)
public:
    int Flash() const override { return 2; }
};
// A horn only for itself: no lookup may hand it out.
class QuietCar : public Car, private IHorn {
    ENGINE_COMPONENT(QuietCar)
    int Honk() const override { return 3; }
};

// What the lookup finds on an object holding just this component is what dynamic_cast says.
template <class Query>
void ExpectLookupMatchesDynamicCast(engine::Component& component) {
    const engine::GameObject& object = component.gameObject();
    // Gives null for a private base, so the lookup has to refuse QuietCar as an IHorn as well.
    Query* const expected = dynamic_cast<Query*>(&component);
    EXPECT_EQ(object.GetComponent<Query>(), expected) << typeid(Query).name() << " on " << typeid(component).name();
    // The parent search begins at the object itself, so on a lone object it must agree with the
    // plain lookup.
    EXPECT_EQ(object.GetComponentInParent<Query>(), expected) << typeid(Query).name() << " on " << typeid(component).name();
}

// The fold runs the check once per query type, and the failure text carries both class names.
template <class... Query>
void ExpectLookupsMatchDynamicCast(engine::Component& component) {
    (ExpectLookupMatchesDynamicCast<Query>(component), ...);
}

// A fresh object for each component keeps a neighbour from answering the query in its place.
template <class T>
engine::Component* AddAlone(engine::World& world) {
    return world.CreateGameObject("Alone")->AddComponent<T>();
}

TEST(ComponentLookup, FindsWhatDynamicCastFindsForEveryPairOfClasses) {
    engine::World world;
    const std::vector<engine::Component*> components = {
        AddAlone<Vehicle>(world), AddAlone<Car>(world),     AddAlone<RaceCar>(world),    AddAlone<Truck>(world),
        AddAlone<Trailer>(world), AddAlone<HornCar>(world), AddAlone<LightTruck>(world), AddAlone<QuietCar>(world)};
    for (engine::Component* component : components) {
        // Thirteen query types against eight components make 104 pairs. The const Car entry checks
        // that a const-qualified query finds the same component.
        ExpectLookupsMatchDynamicCast<engine::Object, engine::Component, Vehicle, Car, RaceCar, Truck, Trailer, HornCar,
                                      LightTruck, QuietCar, IHorn, ILights, const Car>(*component);
    }
}

TEST(ComponentLookup, ReachesInterfacesAtTheirOwnAddressAndOnlyThroughPublicBases) {
    engine::World world;
    const engine::GameObject& horn = AddAlone<HornCar>(world)->gameObject();
    const engine::GameObject& lights = AddAlone<LightTruck>(world)->gameObject();
    const engine::GameObject& quiet = AddAlone<QuietCar>(world)->gameObject();

    ASSERT_NE(horn.GetComponent<IHorn>(), nullptr);
    // A virtual call through a wrongly adjusted pointer would not reach Honk, so the 1 also
    // vouches for the address.
    EXPECT_EQ(horn.GetComponent<IHorn>()->Honk(), 1);
    ASSERT_NE(lights.GetComponent<ILights>(), nullptr);
    EXPECT_EQ(lights.GetComponent<ILights>()->Flash(), 2);
    // The Truck part does not start this object, yet both queries must lead to the same one.
    EXPECT_EQ(lights.GetComponent<Truck>(), lights.GetComponent<LightTruck>());
    EXPECT_EQ(quiet.GetComponent<IHorn>(), nullptr);
    // The private horn stays hidden while the public Car base can still be found.
    EXPECT_NE(quiet.GetComponent<Car>(), nullptr);
}

TEST(ComponentLookup, TakesComponentsInTheirOrderThroughTheirBases) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Garage");
    // The order of these five calls is what the expectations below rest on.
    Truck* truck = object->AddComponent<Truck>();
    RaceCar* race = object->AddComponent<RaceCar>();
    Car* car = object->AddComponent<Car>();
    HornCar* horn = object->AddComponent<HornCar>();
    Trailer* trailer = object->AddComponent<Trailer>();

    EXPECT_EQ(object->GetComponent<Vehicle>(), truck);
    // A derived class counts as a match, so race, attached earlier, wins over the exact Car.
    EXPECT_EQ(object->GetComponent<Car>(), race);
    EXPECT_EQ(object->GetComponent<IHorn>(), static_cast<IHorn*>(horn));
    // Trailer shares Truck's type name, yet the query must pass over the plain Truck attached
    // first.
    EXPECT_EQ(object->GetComponent<Trailer>(), trailer);
    EXPECT_EQ(object->GetComponent<LightTruck>(), nullptr);

    struct Case {
        const char* query;
        std::vector<engine::Component*> found;
        std::vector<engine::Component*> expected;
    };
    // Widens the typed results to Component pointers so that they fit one table. T appears in no
    // parameter, so callers have to spell out operator()<T>.
    const auto all = [&]<class T>() {
        std::vector<T*> typed;
        object->GetComponents(typed);
        return std::vector<engine::Component*>(typed.begin(), typed.end());
    };
    const Case cases[] = {
        {"Vehicle", all.operator()<Vehicle>(), {truck, race, car, horn, trailer}},
        {"Car", all.operator()<Car>(), {race, car, horn}},
        {"Truck", all.operator()<Truck>(), {truck, trailer}},
        {"RaceCar", all.operator()<RaceCar>(), {race}},
        {"LightTruck", all.operator()<LightTruck>(), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.query;
}

TEST(ComponentLookup, SearchesParentsFromTheObjectItselfUpward) {
    engine::World world;
    engine::GameObject* root = world.CreateGameObject("Root");
    engine::GameObject* middle = world.CreateGameObject("Middle");
    engine::GameObject* leaf = world.CreateGameObject("Leaf");
    middle->transform().SetParent(&root->transform(), false);
    leaf->transform().SetParent(&middle->transform(), false);
    RaceCar* race = root->AddComponent<RaceCar>();
    Trailer* trailer = middle->AddComponent<Trailer>();
    Car* car = leaf->AddComponent<Car>();

    // The search stops at the nearest match: car on the leaf itself, trailer one step up, race at
    // the root.
    EXPECT_EQ(leaf->GetComponentInParent<Vehicle>(), car);
    EXPECT_EQ(leaf->GetComponentInParent<Truck>(), trailer);
    EXPECT_EQ(leaf->GetComponentInParent<RaceCar>(), race);
    // Middle's trailer is not a Car and the leaf's car lies below, so the search climbs to race.
    EXPECT_EQ(middle->GetComponentInParent<Car>(), race);
    // Matching goes from derived to base, not back: car and race are Cars, but neither is a
    // HornCar.
    EXPECT_EQ(leaf->GetComponentInParent<HornCar>(), nullptr);
}

TEST(ComponentLookup, SearchesChildrenDepthFirstSkippingInactiveUnlessAsked) {
    engine::World world;
    engine::GameObject* root = world.CreateGameObject("Root");
    engine::GameObject* hidden = world.CreateGameObject("Hidden");
    engine::GameObject* shown = world.CreateGameObject("Shown");
    engine::GameObject* deep = world.CreateGameObject("Deep");
    hidden->transform().SetParent(&root->transform(), false);
    shown->transform().SetParent(&root->transform(), false);
    deep->transform().SetParent(&shown->transform(), false);
    Truck* truck = root->AddComponent<Truck>();
    RaceCar* race = hidden->AddComponent<RaceCar>();
    HornCar* horn = deep->AddComponent<HornCar>();
    // Hidden is root's first child, so its race precedes horn as soon as inactive objects are
    // included.
    hidden->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Vehicle>(), truck);
    EXPECT_EQ(root->GetComponentInChildren<Car>(), horn);
    EXPECT_EQ(root->GetComponentInChildren<Car>(true), race);
    EXPECT_EQ(root->GetComponentInChildren<IHorn>(), static_cast<IHorn*>(horn));
    // The starting object gets no exception: being inactive, it does not yield even its own
    // component without the flag.
    EXPECT_EQ(hidden->GetComponentInChildren<RaceCar>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<RaceCar>(true), race);

    std::vector<Vehicle*> active;
    root->GetComponentsInChildren(active);
    // Root's own component is part of the result and comes before those of its children.
    EXPECT_EQ(active, (std::vector<Vehicle*>{truck, horn}));
    std::vector<Car*> every;
    root->GetComponentsInChildren(every, true);
    EXPECT_EQ(every, (std::vector<Car*>{race, horn}));
}

}  // namespace
