#pragma once

#include <any>
#include <span>
#include <string>

#include "engine/core/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine::ui {

enum class CallArgument { Event = 0, Int = 1, Float = 2, String = 3, Bool = 4, Object = 5 };

// One editor-wired call of an event list: a registered method of a component on the target
// object, with a constant argument or with the event's own arguments. In template JSON:
//   {"target": {"ref": "Path/To/Object"}, "component": "Type", "method": "Name", "int": 3}
// "component" is optional (the first component that has the method); at most one of "int",
// "float", "string", "bool" or "object" gives the constant. Without one the method gets the
// event's arguments when it takes that many, else none.
struct PersistentCall {
    Ref<GameObject> target{};
    std::string component{};
    std::string method{};
    CallArgument argument = CallArgument::Event;
    int intArgument = 0;
    float floatArgument = 0.0f;
    std::string stringArgument{};
    bool boolArgument = false;
    Ref<GameObject> objectArgument{};

    // Calls it through the type registry. A destroyed target is skipped; a missing target,
    // component or method, or arguments the method does not take, are logged and skipped.
    void Invoke(std::span<const std::any> eventArguments) const;
};

}  // namespace engine::ui

namespace engine {

template <>
struct FieldCodec<ui::PersistentCall> {
    static std::string TypeName() { return "call"; }
    static bool Read(ui::PersistentCall& out, const Json& json, TreeBuilder& builder, std::string& error);
    static void Remap(ui::PersistentCall& call, const CloneMap& clones);
};

}  // namespace engine
