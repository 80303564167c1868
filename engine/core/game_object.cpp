/*
 * Implements the parts of a game object that involve its world: creation, layer and activation
 * changes, attaching components, and finding or messaging them by name. State is changed on the
 * object first and the world or physics is told afterwards. Both ways of adding a component end in
 * AttachComponent, and both SendMessage forms end in SendMessageWith.
 */
#include "engine/core/game_object.h"

#include "engine/core/call_by_name.h"
#include "engine/core/component.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace engine {

namespace {
constexpr std::string_view kMismatchedMessage = "SendMessage {0}: the handler of {1} does not take the argument";
}  // namespace

GameObject* GameObject::Create(std::string_view name) { return World::Current().CreateGameObject(name); }

GameObject::GameObject(World& world) : m_world(&world) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer == m_layer) return;
    m_layer = layer;
    // The physics files its colliders by layer.
    if (Physics* physics = m_world->existingPhysics()) physics->OnLayerChanged(*this);
}

void GameObject::SetActive(bool active) {
    // Compares the object's own flag, not its state in the hierarchy, so a change under an
    // inactive parent is still recorded.
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    m_world->RefreshActivation(*this);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // The reference outlives the move below, which hands over the pointer and leaves the component
    // where it is.
    Component& attached = *component;
    attached.typeInfo();
    attached.m_lineage = attached.DeclaredLineage();
    m_components.push_back(std::move(component));
    return m_world->OnComponentAttached(*this, attached);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) return nullptr;
    return AttachComponent(type.create());
}

// The first match in attachment order wins, by exact name or by a registered base type. A name the
// registry does not know can still match exactly.
Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* wanted = TypeRegistry::Instance().Find(typeName);
    for (const auto& component : m_components) {
        if (component->TypeName() == typeName) return component.get();
        const TypeInfo* type = component->typeInfo();
        if (wanted && type && type->IsA(*wanted)) return component.get();
    }
    return nullptr;
}

void GameObject::SendMessage(std::string_view method) const { SendMessageWith(method, {}); }

void GameObject::SendMessage(std::string_view method, const std::any& argument) const {
    SendMessageWith(method, std::span<const std::any>(&argument, 1));
}

void GameObject::SendMessageWith(const std::string_view method, const std::span<const std::any> arguments) const {
    // Copy: a handler may add or remove components.
    std::vector<Ref<Component>> targets;
    for (const auto& component : m_components) targets.emplace_back(component.get());
    for (const Ref<Component>& target : targets) {
        // Null when an earlier handler destroyed this component. Components added by a handler are
        // not in the copy and miss this message.
        Component* component = target.Get();
        if (!component) continue;
        // The argument count, zero or one, takes part in choosing the handler.
        const MethodInfo* handler = FindMethodByName(*component, method, arguments.size());
        if (handler && !handler->call(*component, arguments)) {
            Log::Warning(FormatText(kMismatchedMessage, {method, component->TypeName()}));
        }
    }
}

}  // namespace engine
