/*
 * Turns an object or transform pointer into log text, testing for null before any name is read.
 */
#include "foundation/util/object_description.h"

namespace ObjectDescription {

std::string Of(const engine::GameObject* object) { return object ? object->name() + " (GameObject)" : "null"; }

std::string Of(const engine::Transform* transform) {
    return transform ? transform->gameObject().name() + " (Transform)" : "null";
}

}  // namespace ObjectDescription
