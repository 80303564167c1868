#pragma once

#include <unordered_map>

namespace engine {

class Object;

// Object identities of a clone: source object -> its copy.
struct CloneMap {
    std::unordered_map<const Object*, Object*> copies;
    Object* Find(const Object* source) const {
        const auto it = copies.find(source);
        return it == copies.end() ? nullptr : it->second;
    }
};

}  // namespace engine
