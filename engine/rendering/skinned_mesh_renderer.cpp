/*
 * Stores bones as handles to their game objects and converts to and from transforms in the
 * accessors, so callers deal only in transforms.
 */
#include "engine/rendering/skinned_mesh_renderer.h"

#include "engine/core/ref_codec.h"

namespace engine {

namespace {
GameObject* ObjectOf(Transform* bone) { return bone ? &bone->gameObject() : nullptr; }
// The handle is resolved on each call, so a bone destroyed since it was set comes back as null.
Transform* TransformOf(const Ref<GameObject>& bone) {
    GameObject* const object = bone.Get();
    return object ? &object->transform() : nullptr;
}
}  // namespace

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>().Field("rootBone", &SkinnedMeshRenderer::m_rootBone).Field("bones", &SkinnedMeshRenderer::m_bones);
}

Transform* SkinnedMeshRenderer::rootBone() const { return TransformOf(m_rootBone); }

void SkinnedMeshRenderer::SetRootBone(Transform* bone) { m_rootBone = ObjectOf(bone); }

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> out;
    out.reserve(m_bones.size());
    // Null entries are kept, not skipped: dropping one would shift later bones off their mesh
    // index.
    for (const Ref<GameObject>& bone : m_bones) out.push_back(TransformOf(bone));
    return out;
}

void SkinnedMeshRenderer::SetBones(const std::span<Transform* const> bones) {
    m_bones.clear();
    m_bones.reserve(bones.size());
    for (Transform* const bone : bones) m_bones.emplace_back(ObjectOf(bone));
}

}  // namespace engine
