/*
 * Reads event calls from JSON and runs them by name. Reading fills in the target, the names and at
 * most one constant, whose kind is kept in `argument`; Event there means that no constant was
 * given. Invoking walks the target's components, picks the first with a fitting method, and passes
 * it the constant, the event's arguments or nothing. Problems at invoke time are logged, while
 * problems in reading are returned through `error`.
 */
#include "engine/ui/persistent_call.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/call_by_name.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace engine::ui {

namespace {

struct ArgumentKey {
    std::string_view key;
    CallArgument kind;
};

// Maps a JSON key to the kind of constant it gives. Event has no key, as it is what remains when
// none of these appears.
constexpr std::array<ArgumentKey, 5> kArgumentKeys{{
    {"int", CallArgument::Int},
    {"float", CallArgument::Float},
    {"string", CallArgument::String},
    {"bool", CallArgument::Bool},
    {"object", CallArgument::Object},
}};

// Wraps the constant in the exact type of its field; an object argument becomes the pointer its
// reference yields at the time of the call. Event gives an empty value.
std::any ConstantOf(const PersistentCall& call) {
    switch (call.argument) {
        case CallArgument::Int:
            return call.intArgument;
        case CallArgument::Float:
            return call.floatArgument;
        case CallArgument::String:
            return call.stringArgument;
        case CallArgument::Bool:
            return call.boolArgument;
        case CallArgument::Object:
            return call.objectArgument.Get();
        case CallArgument::Event:
            break;
    }
    return {};
}

// The method to call on one component and the arguments it takes, or null.
const MethodInfo* ChooseMethod(const Component& component, const PersistentCall& call, std::span<const std::any> eventArguments,
                               bool& withEventArguments) {
    withEventArguments = false;
    // A constant is one argument, so only a method taking one will do.
    if (call.argument != CallArgument::Event) return FindMethodByName(component, call.method, 1);
    // For an event with two arguments, a method taking two is preferred and one taking none is the
    // fallback; a method taking one is not considered.
    if (!eventArguments.empty()) {
        if (const MethodInfo* method = FindMethodByName(component, call.method, eventArguments.size())) {
            withEventArguments = true;
            return method;
        }
    }
    return FindMethodByName(component, call.method, 0);
}

}  // namespace

void PersistentCall::Invoke(std::span<const std::any> eventArguments) const {
    GameObject* object = target.Get();
    if (!object) {
        // A target that was destroyed is an ordinary end and stays silent; one that was not set is
        // worth a warning.
        if (!target.IsDestroyed()) Log::Warning("EventList: call of '" + method + "' has no target");
        return;
    }
    for (const auto& owned : object->components()) {
        Component& candidate = *owned;
        // Names must match exactly, so naming a base type does not select a component of a derived
        // type.
        if (!component.empty() && candidate.TypeName() != component) continue;
        bool withEventArguments = false;
        const MethodInfo* info = ChooseMethod(candidate, *this, eventArguments, withEventArguments);
        if (!info) continue;
        // Kept in a local because the span below only points at it and must stay valid through the
        // call.
        const std::any constant = ConstantOf(*this);
        const std::span<const std::any> arguments =
            withEventArguments ? eventArguments
                               : (argument == CallArgument::Event ? std::span<const std::any>{} : std::span<const std::any>(&constant, 1));
        if (!info->invoke(candidate, arguments)) {
            Log::Warning("EventList: " + std::string(candidate.TypeName()) + "." + method + " on '" + object->name() +
                         "' does not take these arguments");
        }
        // The first component with a fitting method ends the search, even if it refused the
        // arguments, so one event runs at most one method per call.
        return;
    }
    Log::Warning("EventList: no method '" + method + "'" + (component.empty() ? "" : " on " + component) + " of '" +
                 object->name() + "'");
}

}  // namespace engine::ui

namespace engine {

// Expects a fresh `out`, whose argument kind is still Event. On failure it returns false with
// `error` set, and `out` may already be partly filled.
bool FieldCodec<ui::PersistentCall>::Read(ui::PersistentCall& out, const Json& json, TreeBuilder& builder, std::string& error) {
    if (!json.is_object()) return (error = "a call must be an object"), false;
    const auto method = json.find("method");
    if (method == json.end() || !method->is_string() || method->get<std::string>().empty()) {
        return (error = "a call needs a \"method\" name"), false;
    }
    out.method = method->get<std::string>();
    for (const auto& item : json.items()) {
        // Named, not bound: clang 14 cannot capture a structured binding in the lambda below.
        const std::string& key = item.key();
        const Json& value = item.value();
        if (key == "method") continue;
        if (key == "target") {
            if (!FieldCodec<Ref<GameObject>>::Read(out.target, value, builder, error)) return (error = "target: " + error), false;
            continue;
        }
        if (key == "component") {
            if (!value.is_string()) return (error = "component: expected a type name"), false;
            out.component = value.get<std::string>();
            continue;
        }
        const auto kind = std::find_if(ui::kArgumentKeys.begin(), ui::kArgumentKeys.end(),
                                       [&key](const ui::ArgumentKey& entry) { return entry.key == key; });
        if (kind == ui::kArgumentKeys.end()) return (error = "unknown key '" + key + "'"), false;
        // A kind other than Event shows that a constant was read before, so {"int": 3, "bool":
        // true} is refused at whichever key comes second.
        if (out.argument != ui::CallArgument::Event) return (error = "a call takes at most one constant argument"), false;
        out.argument = kind->kind;
        bool read = false;
        switch (kind->kind) {
            case ui::CallArgument::Int:
                read = FieldCodec<int>::Read(out.intArgument, value, builder, error);
                break;
            case ui::CallArgument::Float:
                read = FieldCodec<float>::Read(out.floatArgument, value, builder, error);
                break;
            case ui::CallArgument::String:
                read = FieldCodec<std::string>::Read(out.stringArgument, value, builder, error);
                break;
            case ui::CallArgument::Bool:
                read = FieldCodec<bool>::Read(out.boolArgument, value, builder, error);
                break;
            case ui::CallArgument::Object:
                read = FieldCodec<Ref<GameObject>>::Read(out.objectArgument, value, builder, error);
                break;
            case ui::CallArgument::Event:
                break;
        }
        // Prefixes the key, so the message tells which value was wrong.
        if (!read) return (error = key + ": " + error), false;
    }
    return true;
}

// Only these two fields refer to objects, so only they may need to be pointed at clones; the rest
// are plain values.
void FieldCodec<ui::PersistentCall>::Remap(ui::PersistentCall& call, const CloneMap& clones) {
    RemapField(call.target, clones);
    RemapField(call.objectArgument, clones);
}

}  // namespace engine
