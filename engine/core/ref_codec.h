/*
 * Loads object references from JSON and repoints them when their holder is cloned. An asset path
 * is resolved on the spot through the builder's resources, while a path inside the tree goes to
 * the builder with a callback that fills the field later.
 */
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/core/tree_builder.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"

namespace engine {

template <class T>
T* PickFromObject(GameObject* object) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return object;
    } else {
        return object ? object->GetComponent<T>() : nullptr;
    }
}

// A reference is null, {"ref": "path/in/this/tree"} or {"asset": "resource/path"}.
template <class T>
struct FieldCodec<Ref<T>> {
    static std::string TypeName() { return "reference"; }

    static bool Read(Ref<T>& out, const Json& json, TreeBuilder& builder, std::string& error) {
        out = nullptr;
        if (json.is_null()) return true;
        if (!json.is_object()) return (error = "expected null, {\"ref\": path} or {\"asset\": path}"), false;
        if (const auto ref = json.find("ref"); ref != json.end() && ref->is_string()) {
            // The callback holds the field by reference, so the record must stay at the same
            // address until the builder calls it. Until then the field reads null.
            builder.DeferReference(ref->get<std::string>(), [&out](GameObject* object) { out = PickFromObject<T>(object); });
            return true;
        }
        if (const auto asset = json.find("asset"); asset != json.end() && asset->is_string()) {
            const std::string path = asset->get<std::string>();
            if constexpr (std::is_base_of_v<Asset, T>) {
                out = builder.resources().template Load<T>(path);
            } else {
                out = PickFromObject<T>(builder.resources().LoadTemplate(path));
            }
            return true;
        }
        return (error = "expected null, {\"ref\": path} or {\"asset\": path}"), false;
    }

    static void Remap(Ref<T>& value, const CloneMap& clones) {
        // A target without an entry in clones keeps its old value. A copy that is not a T turns
        // the reference into null.
        if (Object* copy = clones.Find(value.Address())) value = dynamic_cast<T*>(copy);
    }
};

}  // namespace engine
