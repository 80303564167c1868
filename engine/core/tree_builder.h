#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Resources;

// What field readers need while a template or scene tree is being built from JSON.
class TreeBuilder {
public:
    virtual ~TreeBuilder() = default;
    // Calls `bind` with the object at `path` (from the tree's root; "" is the root itself) once
    // the whole tree exists, or with null when there is no such object.
    virtual void DeferReference(std::string path, std::function<void(GameObject*)> bind) = 0;
    virtual Resources& resources() = 0;
};

}  // namespace engine
