#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/record_codec.h"
#include "engine/core/string_hash.h"

namespace engine {

class Animator;
class TreeBuilder;
struct AnimatorStateInfo;

// Behaviour attached to an animator state in the controller's JSON:
//   "behaviours": [{"type": "SomeBehaviour", "fields": {...}}]
// Every animator that runs the controller gets its own instances. The animator calls OnStateEnter
// when the state is entered (a transition, Play, or the default state on the first step),
// OnStateUpdate on each step while the state runs, and OnStateExit when the state is left.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual std::string_view TypeName() const = 0;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
};

// Builds a behaviour from its "fields" object; null with `error` set when a field is malformed.
using StateMachineBehaviourFactory =
    std::function<std::unique_ptr<StateMachineBehaviour>(const Json& fields, TreeBuilder& builder, std::string& error)>;

// The behaviour types by type name, registered once each like component types.
class StateMachineBehaviourTypes {
public:
    static StateMachineBehaviourTypes& Instance();

    void Add(std::string_view name, StateMachineBehaviourFactory factory);
    const StateMachineBehaviourFactory* Find(std::string_view name) const;

private:
    StringMap<StateMachineBehaviourFactory> m_factories;
};

// T names itself with StaticTypeName() and its fields with DescribeRecord(RecordBuilder<T>&).
template <class T>
void RegisterStateMachineBehaviour() {
    StateMachineBehaviourTypes::Instance().Add(
        T::StaticTypeName(), [](const Json& fields, TreeBuilder& builder, std::string& error) {
            auto behaviour = std::make_unique<T>();
            if (!fields.is_null() && !FieldCodec<T>::Read(*behaviour, fields, builder, error)) return std::unique_ptr<T>();
            return behaviour;
        });
}

}  // namespace engine
