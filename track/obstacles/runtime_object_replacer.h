#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "track/obstacles/replace_callback.h"

// Swaps a placeholder object of a template for a randomly chosen template when the
// placeholder comes to life: one of the templates given, or one named in the current rules'
// track registry. With the defaults the placeholder is this component's own object and is
// destroyed by the first replacement.
class RuntimeObjectReplacer : public engine::Component {
    ENGINE_COMPONENT(RuntimeObjectReplacer)
public:
    engine::GameObject* randomObjectInstance() const { return m_RandomObjectInstance.Get(); }

    // Destroys the earlier replacement, draws a candidate uniformly among the templates and
    // the names, and puts an instance in the placeholder's place (its pose, layer, tag and,
    // when asked, local scale). An empty candidate list or a name the registry does not know
    // leaves the placeholder.
    void ReplaceObject();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<RuntimeObjectReplacer>& type);

private:
    void ReplaceWhen(ReplaceCallback moment);
    // The template at k of the templates followed by the names; none for an unknown name.
    const engine::GameObject* Candidate(int k);

    engine::Ref<engine::GameObject> m_ParentToReplace;
    engine::Ref<engine::GameObject> m_GoToReplace;
    bool m_DestroyGo = true;
    ReplaceCallback m_replaceOn = ReplaceCallback::WhenCreated;
    std::vector<engine::Ref<engine::GameObject>> m_prefabs;
    std::vector<std::string> m_prefabNames;
    bool m_keepScale = true;
    engine::Ref<engine::GameObject> m_RandomObjectInstance;
};
