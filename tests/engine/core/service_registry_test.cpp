/*
 * Checks a registry that maps an interface to an installed implementation and falls back to a
 * default when there is none. Install returns a scope object, and its destruction puts the
 * previous entry back, so installs nest like blocks. Find reports only installed services, whereas
 * Get also answers with the default.
 */
#include "engine/core/service_registry.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

class IGreeter {
public:
    virtual int Greeting() const = 0;

protected:
    // Protected and non-virtual: nobody can delete a greeter through the interface, so lifetime
    // stays with whoever made the object.
    ~IGreeter() = default;
};

struct Greeter final : IGreeter {
    explicit Greeter(int value) : value(value) {}
    int Greeting() const override { return value; }
    int value;
};

struct SilentGreeter final : IGreeter {
    int Greeting() const override { return 0; }
};

}  // namespace

// Must come before the first use of the registry with IGreeter, since a specialization declared
// after the template has been instantiated is ill-formed.
template <>
struct engine::ServiceDefault<IGreeter> {
    using type = SilentGreeter;
};

namespace {

TEST(ServiceRegistry, InstallScopesNestAndPutThePreviousServiceBack) {
    engine::ServiceRegistry registry;
    EXPECT_EQ(registry.Find<IGreeter>(), nullptr);
    EXPECT_EQ(registry.Get<IGreeter>().Greeting(), 0) << "the stand-in default answers";
    Greeter outer(1);
    Greeter inner(2);
    {
        // The scope must be kept in a named variable; a discarded temporary would undo the install
        // at once.
        const auto outerScope = registry.Install<IGreeter>(outer);
        EXPECT_EQ(registry.Get<IGreeter>().Greeting(), 1);
        {
            const auto innerScope = registry.Install<IGreeter>(inner);
            EXPECT_EQ(registry.Find<IGreeter>(), &inner);
        }
        EXPECT_EQ(registry.Find<IGreeter>(), &outer);
    }
    EXPECT_EQ(registry.Find<IGreeter>(), nullptr);
}

TEST(ServiceRegistry, EachWorldHasItsOwnServicesAndDefaults) {
    engine::World first;
    engine::World second;
    Greeter greeter(5);
    const auto installed = first.services().Install<IGreeter>(greeter);
    EXPECT_EQ(second.services().Find<IGreeter>(), nullptr);
    // Also calls Get on the second world, which has nothing installed, so its answer is a default
    // of its own.
    EXPECT_NE(&first.services().Get<IGreeter>(), &second.services().Get<IGreeter>());
    // The second world is the newer one, so without this scope the free function would not reach
    // the first world's greeter.
    const engine::World::Scope scope(first);
    EXPECT_EQ(engine::Services().Get<IGreeter>().Greeting(), 5);
}

}  // namespace
