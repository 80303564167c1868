#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/tree_builder.h"

namespace engine {

class Component;
class GameObject;
class Resources;
class Transform;
struct TypeInfo;
class World;

// Builds object trees outside every scene (no hooks run) from JSON nodes:
//   {"name", "tag", "layer", "active", "position", "rotation" (Euler degrees), "scale",
//    "components": [{"type", "enabled", "fields": {...}}], "children": [...]}
// or {"template": "resource/path", ...overrides} for an instance of another template, whose
// "overrides": [{"path": "a/b" (empty: the instance), "type", "fields": {...}}] set fields of a
// component the template already has; "components" and "children" there are added.
// References {"ref": "a/b"} resolve once every node exists: from the template's root, or
// in a scene from a root object's name.
class TreeLoader final : public TreeBuilder {
public:
    TreeLoader(World& world, Resources& resources, std::string sourcePath);

    // Builds one root node; null (and nothing left behind) on error, which is logged.
    GameObject* BuildRoot(const Json& node);
    // Resolves the references of every built root. On failure the roots are destroyed.
    bool Finish();
    const std::vector<GameObject*>& roots() const { return m_roots; }

    void DeferReference(std::string path, std::function<void(GameObject*)> bind) override;
    Resources& resources() override { return m_resources; }

private:
    GameObject* BuildNode(const Json& node, Transform* parent, const std::string& where);
    bool ApplyObjectFields(GameObject& object, const Json& node, const std::string& where);
    bool AddComponents(GameObject& object, const Json& components, const std::string& where);
    // The "type" of a component or override entry; none when the entry names no type.
    static std::optional<std::string> EntryType(const Json& entry);
    bool ReadFields(Component& component, const TypeInfo& type, const Json& entry, const std::string& where);
    bool ApplyOverrides(GameObject& instance, const Json& overrides, const std::string& where);
    GameObject* Resolve(const std::string& path) const;
    void Fail(const std::string& where, const std::string& message);
    void DestroyAll();

    struct PendingReference {
        std::string path;
        std::function<void(GameObject*)> bind;
    };

    World& m_world;
    Resources& m_resources;
    std::string m_sourcePath;
    std::vector<GameObject*> m_roots;
    std::vector<PendingReference> m_pending;
    bool m_failed = false;
};

}  // namespace engine
