/*
 * Holds the identity, load flag and root list of one scene, which World and Transform reach
 * directly as friends.
 */
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A loaded scene: a name and its root objects in creation order.
class Scene {
public:
    Scene(int handle, std::string name) : m_handle(handle), m_name(std::move(name)) {}

    int handle() const { return m_handle; }
    const std::string& name() const { return m_name; }
    bool isLoaded() const { return m_loaded; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return m_roots; }
    int rootCount() const { return static_cast<int>(m_roots.size()); }

private:
    friend class World;
    friend class Transform;
    int m_handle;
    std::string m_name;
    bool m_loaded = false;
    // Not owned: destroying a Scene deletes none of these objects. Their order is the sibling
    // order that Transform reads and rearranges.
    std::vector<GameObject*> m_roots;
};

}  // namespace engine
