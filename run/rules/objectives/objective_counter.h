#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "foundation/events/callback.h"
// Complete, so that the reflected parameter type names match the subscriber payload names.
#include "run/pickups/collectable.h"

// The quantity a mission level measures during a run. Editor-placed subscribers and the
// counters' own handlers add to it or report running totals; the level is told after every
// change. Between EnterBonus and ExitBonus counting is frozen, and running totals reported
// afterwards lose what was earned inside the bonus section.
class ObjectiveCounter : public engine::Component {
    ENGINE_COMPONENT(ObjectiveCounter)
public:
    static void Describe(engine::TypeBuilder<ObjectiveCounter>& type);

    const std::string& description() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }
    float quantity() const { return m_currentQuantity; }
    bool frozen() const { return _DisableCounter; }
    const std::optional<Callback<>>& OnQuantityUpdated() const { return m_onQuantityUpdated; }
    void SetOnQuantityUpdated(Callback<> callback) { m_onQuantityUpdated = std::move(callback); }

    // Subscribes the bonus handlers.
    void Awake() override;
    // Removes them.
    void OnDestroy() override;

    virtual void OnEnterBonus();
    virtual void OnExitBonus();
    virtual void AddQuantity(float value);
    // `value` is a running total.
    virtual void SetQuantity(float value);
    virtual void AddQuantity(int value);
    virtual void SetQuantity(int value);
    virtual void AddOne();
    virtual void AddOne(Collectable* collectable);
    virtual void AddOne(const engine::Collision& collision);
    virtual void AddOne(engine::GameObject* object);
    // Sets the quantity even while frozen and drops the bonus correction.
    virtual void ForceQuantity(float value);

protected:
    // Registers the operations on a counter type, so that editor-placed subscribers find them
    // on the type itself.
    template <class T>
    static void DescribeOperations(engine::TypeBuilder<T>& type);
    void SubscribeBonus(bool add);
    void QuantityChanged() const;

    std::string m_description;
    float m_currentQuantity = 0.0f;
    std::optional<Callback<>> m_onQuantityUpdated;
    bool _DisableCounter = false;
    float m_QuantityWithoutOffset = 0.0f;
    float m_LastQuantityToCheckOffset = -1.0f;
    float m_QuantityOffset = 0.0f;
};

template <class T>
void ObjectiveCounter::DescribeOperations(engine::TypeBuilder<T>& type) {
    using Counter = ObjectiveCounter;
    type.Method("OnEnterBonus", static_cast<void (T::*)()>(&Counter::OnEnterBonus))
        .Method("OnExitBonus", static_cast<void (T::*)()>(&Counter::OnExitBonus))
        .Method("AddQuantity", static_cast<void (T::*)(float)>(static_cast<void (Counter::*)(float)>(&Counter::AddQuantity)))
        .Method("SetQuantity", static_cast<void (T::*)(float)>(static_cast<void (Counter::*)(float)>(&Counter::SetQuantity)))
        .Method("AddQuantity", static_cast<void (T::*)(int)>(static_cast<void (Counter::*)(int)>(&Counter::AddQuantity)))
        .Method("SetQuantity", static_cast<void (T::*)(int)>(static_cast<void (Counter::*)(int)>(&Counter::SetQuantity)))
        .Method("AddOne", static_cast<void (T::*)()>(static_cast<void (Counter::*)()>(&Counter::AddOne)))
        .Method("AddOne", static_cast<void (T::*)(Collectable*)>(
                              static_cast<void (Counter::*)(Collectable*)>(&Counter::AddOne)))
        .Method("AddOne", static_cast<void (T::*)(const engine::Collision&)>(
                              static_cast<void (Counter::*)(const engine::Collision&)>(&Counter::AddOne)))
        .Method("AddOne", static_cast<void (T::*)(engine::GameObject*)>(
                              static_cast<void (Counter::*)(engine::GameObject*)>(&Counter::AddOne)))
        .Method("ForceQuantity", static_cast<void (T::*)(float)>(&Counter::ForceQuantity));
}
