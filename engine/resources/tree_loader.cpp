/*
 * Builds object trees from JSON in two phases: BuildRoot creates objects and components and reads
 * their fields, then Finish binds the references deferred along the way. BuildRoot may run several
 * times before Finish, with roots and pending references accumulating in the loader. Malformed
 * structure and unreadable values go through Fail, which condemns the tree being built, while
 * unknown component types and field names are only logged and skipped. A template instance is a
 * clone of a root obtained from Resources, and the node's own fields, overrides, components and
 * children are applied to it in that order.
 */
#include "engine/resources/tree_loader.h"

#include <optional>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"

namespace engine {

TreeLoader::TreeLoader(World& world, Resources& resources, std::string sourcePath)
    : m_world(world), m_resources(resources), m_sourcePath(std::move(sourcePath)) {}

// Besides logging, sets the flag that stops the child loops at each level and tells BuildRoot to
// discard the tree. Errors that should not cost the whole tree are logged directly instead.
void TreeLoader::Fail(const std::string& where, const std::string& message) {
    Log::Error(m_sourcePath + ": " + where + ": " + message);
    m_failed = true;
}

GameObject* TreeLoader::BuildRoot(const Json& node) {
    m_failed = false;
    // Marks where this tree's references start, so a failure drops only those and keeps the ones
    // recorded for earlier roots.
    const std::size_t pendingBefore = m_pending.size();
    GameObject* root = BuildNode(node, nullptr, "root");
    if (m_failed) {
        // The references recorded for the failed tree would bind into destroyed components.
        m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(pendingBefore), m_pending.end());
        // BuildNode hands back a partly built root on most failures, so that it can be destroyed
        // here. It is null when the root node itself was no object or its template was not found.
        if (root) m_world.DestroyImmediate(root);
        return nullptr;
    }
    m_roots.push_back(root);
    return root;
}

// Builds one node and, by recursion, its children. After an error it returns the object as far as
// it got; success is judged by m_failed, not by the returned pointer. `where` grows by child index
// for the log: the third child of the root's first child is "root/0/2".
GameObject* TreeLoader::BuildNode(const Json& node, Transform* parent, const std::string& where) {
    if (!node.is_object()) {
        Fail(where, "expected an object node");
        return nullptr;
    }
    GameObject* object = nullptr;
    if (const auto templatePath = node.find("template"); templatePath != node.end()) {
        // A "template" value that is not a string is reported the same way as one that cannot be
        // loaded.
        GameObject* source = templatePath->is_string() ? m_resources.LoadTemplate(templatePath->get<std::string>()) : nullptr;
        if (!source) {
            Fail(where, "template not found: " + templatePath->dump());
            return nullptr;
        }
        object = m_world.CloneTree(*source);
    } else {
        // This name stays when the node has no "name", since ApplyObjectFields starts from the
        // object's current values.
        object = m_world.CreateTemplateObject("GameObject");
    }
    // Attached before anything else can fail, so that a half-built child hangs under the root that
    // BuildRoot destroys.
    if (parent) object->transform().SetParent(parent, false);
    if (!ApplyObjectFields(*object, node, where)) return object;
    // Overrides run before the node's own components and children are added, so they can reach
    // only what the template supplied.
    if (const auto overrides = node.find("overrides"); overrides != node.end()) {
        if (!node.contains("template")) {
            Fail(where, "\"overrides\" belong to an instance of a template");
            return object;
        }
        if (!ApplyOverrides(*object, *overrides, where)) return object;
    }
    if (const auto components = node.find("components"); components != node.end()) {
        if (!AddComponents(*object, *components, where)) return object;
    }
    if (const auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) {
            Fail(where, "\"children\" must be a list");
            return object;
        }
        // The m_failed test ends the loop after a child fails, so its later siblings are not
        // built.
        for (std::size_t i = 0; i < children->size() && !m_failed; ++i) {
            BuildNode((*children)[i], &object->transform(), where + "/" + std::to_string(i));
        }
    }
    return object;
}

// Starts from the object's current values, so a key missing from the node keeps what the object
// has; for an instance that is the template's value. Everything is read and checked before the
// first setter runs, so a bad value leaves the object unchanged.
bool TreeLoader::ApplyObjectFields(GameObject& object, const Json& node, const std::string& where) {
    std::string error;
    const auto read = [&](const char* key, auto& value) {
        const auto it = node.find(key);
        if (it == node.end()) return true;
        if (ReadField(value, *it, *this, error)) return true;
        Fail(where, std::string(key) + ": " + error);
        return false;
    };
    std::string name = object.name();
    std::string tag = object.tag();
    int layer = object.layer();
    bool active = object.activeSelf();
    glm::vec3 position = object.transform().localPosition();
    glm::quat rotation = object.transform().localRotation();
    glm::vec3 scale = object.transform().localScale();
    // Reading stops at the first bad value, so one node logs at most one of these errors.
    if (!read("name", name) || !read("tag", tag) || !read("layer", layer) || !read("active", active) ||
        !read("position", position) || !read("rotation", rotation) || !read("scale", scale)) {
        return false;
    }
    if (layer < 0 || layer > 31) {
        Fail(where, "layer must be 0..31");
        return false;
    }
    object.SetName(name);
    object.SetTag(tag);
    object.SetLayer(layer);
    object.SetActive(active);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalRotation(rotation);
    object.transform().SetLocalScale(scale);
    return true;
}

std::optional<std::string> TreeLoader::EntryType(const Json& entry) {
    // A non-object entry is mapped to end(), so the next test covers it together with a missing
    // "type".
    const auto type = entry.is_object() ? entry.find("type") : entry.end();
    if (type == entry.end() || !type->is_string()) return std::nullopt;
    return type->get<std::string>();
}

// Adds the listed components in order. An unknown type is skipped and loading goes on, but an
// entry without a type or with an unreadable field value fails the tree.
bool TreeLoader::AddComponents(GameObject& object, const Json& components, const std::string& where) {
    if (!components.is_array()) {
        Fail(where, "\"components\" must be a list");
        return false;
    }
    for (const Json& entry : components) {
        const std::optional<std::string> type = EntryType(entry);
        if (!type) {
            Fail(where, "a component needs a \"type\"");
            return false;
        }
        const std::string& typeName = *type;
        const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
        // A registered type without a create function cannot be added, so it is treated like an
        // unknown one.
        if (!info || !info->create) {
            Log::Error(m_sourcePath + ": " + where + ": unknown component type '" + typeName + "' skipped");
            continue;
        }
        Component* component = object.AddComponent(*info);
        if (const auto enabled = entry.find("enabled"); enabled != entry.end() && enabled->is_boolean()) {
            component->SetEnabled(enabled->get<bool>());
        }
        if (!ReadFields(*component, *info, entry, where)) return false;
    }
    return true;
}

// Shared by new components and overrides. Only the named fields are written; the others keep their
// values, which for an override are those cloned from the template. An entry without "fields"
// succeeds and changes nothing.
bool TreeLoader::ReadFields(Component& component, const TypeInfo& type, const Json& entry, const std::string& where) {
    const auto fields = entry.find("fields");
    if (fields == entry.end()) return true;
    if (!fields->is_object()) {
        Fail(where, type.name + ": \"fields\" must be an object");
        return false;
    }
    for (const auto& [fieldName, value] : fields->items()) {
        const FieldInfo* field = type.FindField(fieldName);
        if (!field) {
            // Logged as an error with its file; the rest of the template still loads.
            Log::Error(m_sourcePath + ": " + where + ": " + type.name + " has no field '" + fieldName + "' skipped");
            continue;
        }
        std::string error;
        // The loader is passed along so that a reader can defer an object reference until Finish
        // or reach the resources.
        if (!field->read(component, value, *this, error)) {
            Fail(where, type.name + "." + fieldName + ": " + error);
            return false;
        }
    }
    return true;
}

bool TreeLoader::ApplyOverrides(GameObject& instance, const Json& overrides, const std::string& where) {
    if (!overrides.is_array()) {
        Fail(where, "\"overrides\" must be a list");
        return false;
    }
    for (const Json& entry : overrides) {
        const std::optional<std::string> type = EntryType(entry);
        if (!type) {
            Fail(where, "an override needs a component \"type\"");
            return false;
        }
        const auto path = entry.find("path");
        // A missing or non-string path becomes empty and selects the instance itself.
        const std::string objectPath = path != entry.end() && path->is_string() ? path->get<std::string>() : std::string();
        Transform* const target = objectPath.empty() ? &instance.transform() : instance.transform().Find(objectPath);
        if (!target) {
            Fail(where, "no object at override path '" + objectPath + "'");
            return false;
        }
        const std::string& typeName = *type;
        Component* const component = target->gameObject().GetComponent(typeName);
        // Fields are looked up in the type info of the component found, and a component that has
        // none is reported like a missing one.
        const TypeInfo* const info = component ? component->typeInfo() : nullptr;
        if (!info) {
            Fail(where, "no " + typeName + " at override path '" + objectPath + "'");
            return false;
        }
        if (!ReadFields(*component, *info, entry, where)) return false;
    }
    return true;
}

// Only records the reference: its target may be a node that is not built yet. `bind` runs in
// Finish.
void TreeLoader::DeferReference(std::string path, std::function<void(GameObject*)> bind) {
    m_pending.push_back({std::move(path), std::move(bind)});
}

// The meaning of a path depends on the number of roots. With one root, "x/y" starts below it and
// an empty path is the root itself. With several, the first part names the root: "B/x/y" looks for
// "x/y" under a root named "B".
GameObject* TreeLoader::Resolve(const std::string& path) const {
    if (m_roots.empty()) return nullptr;
    if (m_roots.size() == 1) {
        if (path.empty()) return m_roots.front();
        Transform* found = m_roots.front()->transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    const std::size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    // Root names may repeat: a root with the right name but without the rest of the path is passed
    // over, and the next match is tried.
    for (GameObject* root : m_roots) {
        if (root->name() != head) continue;
        if (slash == std::string::npos) return root;
        if (Transform* found = root->transform().Find(std::string_view(path).substr(slash + 1))) return &found->gameObject();
    }
    return nullptr;
}

bool TreeLoader::Finish() {
    bool resolved = true;
    // The loop goes on after a miss, so one call logs each unresolved path; `bind` then receives
    // null.
    for (const PendingReference& reference : m_pending) {
        GameObject* target = Resolve(reference.path);
        if (!target) {
            Log::Error(m_sourcePath + ": no object at reference path '" + reference.path + "'");
            resolved = false;
        }
        reference.bind(target);
    }
    m_pending.clear();
    // Destruction waits until the binds have run, because they write into components of these
    // trees. It takes all roots held by the loader, not only those with a missing target.
    if (!resolved) DestroyAll();
    return resolved;
}

void TreeLoader::DestroyAll() {
    for (GameObject* root : m_roots) m_world.DestroyImmediate(root);
    // Cleared so that roots() does not hand out destroyed objects.
    m_roots.clear();
}

}  // namespace engine
