#pragma once

#include <span>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/mesh_renderer.h"

namespace engine {

// A mesh renderer whose mesh follows a list of bones (the mesh's bone order) below a root bone.
// The window draws its mesh unskinned at its own object; headless the bones are only data.
class SkinnedMeshRenderer : public MeshRenderer {
    ENGINE_COMPONENT(SkinnedMeshRenderer)
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    // Null when unset or destroyed.
    Transform* rootBone() const;
    void SetRootBone(Transform* bone);
    // One entry per mesh bone; an entry is null when unset or destroyed.
    std::vector<Transform*> bones() const;
    int boneCount() const { return static_cast<int>(m_bones.size()); }
    void SetBones(std::span<Transform* const> bones);

private:
    Ref<GameObject> m_rootBone;
    std::vector<Ref<GameObject>> m_bones;
};

}  // namespace engine
