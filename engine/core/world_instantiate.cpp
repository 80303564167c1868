/*
 * Copies an object tree and puts the copy live in the world. CloneTree works in two passes:
 * CloneNode builds objects, components and field values from the root down while it fills the
 * clone map, then the fields are remapped through that map. Both Instantiate overloads take the
 * detached copy, rename its root, link it and activate it last.
 */
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {

GameObject* World::CloneTree(const GameObject& source) {
    CloneMap clones;
    std::vector<std::pair<const Component*, Component*>> components;
    GameObject* copy = CloneNode(source, nullptr, clones, components);
    // Remapping waits until the whole tree is copied, because a field may refer to an object or
    // component cloned later. The type lookup can't be null here, since CloneNode lists a
    // component only after finding its type.
    for (const auto& [original, cloned] : components) {
        const TypeInfo* type = TypeRegistry::Instance().Find(original->TypeName());
        for (const FieldInfo& field : type->fields) field.remap(*cloned, clones);
    }
    return copy;
}

GameObject* World::CloneNode(const GameObject& source, Transform* parent, CloneMap& clones,
                             std::vector<std::pair<const Component*, Component*>>& components) {
    GameObject* copy = CreateTemplateObject(source.name());
    copy->m_tag = source.m_tag;
    copy->m_layer = source.m_layer;
    copy->m_activeSelf = source.m_activeSelf;
    Transform& transform = copy->m_transform;
    transform.m_localPosition = source.m_transform.m_localPosition;
    transform.m_localRotation = source.m_transform.m_localRotation;
    transform.m_localScale = source.m_transform.m_localScale;
    Transform::PosesChanged();
    if (parent) {
        transform.m_parent = parent;
        parent->m_children.push_back(&transform);
    }
    clones.copies[&source] = copy;
    for (const auto& original : source.m_components) {
        const TypeInfo* type = TypeRegistry::Instance().Find(original->TypeName());
        // A skipped component gets no entry in the clone map or the remap list; the node's other
        // components and its children are still copied.
        if (!type || !type->create) {
            Log::Error("Instantiate: component type '" + std::string(original->TypeName()) + "' is not registered; skipped");
            continue;
        }
        std::unique_ptr<Component> cloned = type->create();
        for (const FieldInfo& field : type->fields) field.copy(*original, *cloned);
        cloned->m_enabled = original->m_enabled;
        clones.copies[original.get()] = cloned.get();
        components.emplace_back(original.get(), cloned.get());
        copy->AttachComponent(std::move(cloned));
    }
    for (const Transform* child : source.m_transform.m_children) {
        CloneNode(child->gameObject(), &transform, clones, components);
    }
    return copy;
}

GameObject* World::Instantiate(const GameObject& source, Transform* parent, bool worldPositionStays) {
    const glm::vec3 position = source.transform().position();
    const glm::quat rotation = source.transform().rotation();
    GameObject* copy = CloneTree(source);
    copy->SetName(source.name() + "(Clone)");
    Link(*copy, parent, nullptr);
    // The pose is set after Link so that it holds under the new parent, and before activation.
    // With unrotated, unscaled parents, a source at local x 1 under a parent at x 10 is copied to
    // a scene root at x 11 with the flag, at x 1 without it.
    if (worldPositionStays) copy->m_transform.SetPositionAndRotation(position, rotation);
    RefreshActivation(*copy);
    return copy;
}

GameObject* World::Instantiate(const GameObject& source, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
    GameObject* copy = CloneTree(source);
    copy->SetName(source.name() + "(Clone)");
    Link(*copy, parent, nullptr);
    copy->m_transform.SetPositionAndRotation(position, rotation);
    RefreshActivation(*copy);
    return copy;
}

}  // namespace engine
