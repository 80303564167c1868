/*
 * Replaces a placeholder with an instance of a randomly drawn template. The engine's life-cycle
 * hooks all pass their own moment to ReplaceWhen, which lets through the one that was configured.
 * ReplaceObject then settles the placeholder and its parent, removes the previous instance, asks
 * Candidate for a template and hands the placeholder's pose and marks to the new instance.
 */
#include "track/obstacles/runtime_object_replacer.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "run/rules/game_rules.h"
#include "track/registry/prefab_manager.h"

void RuntimeObjectReplacer::ReplaceObject() {
    if (!m_GoToReplace) m_GoToReplace = &gameObject();
    engine::GameObject& placeholder = *m_GoToReplace;
    if (!m_ParentToReplace) {
        engine::Transform* parent = placeholder.transform().parent();
        m_ParentToReplace = parent ? &parent->gameObject() : nullptr;
    }
    engine::World& world = gameObject().world();
    // Runs before the draw, so the previous instance is gone even when no candidate is found
    // below.
    if (engine::GameObject* earlier = m_RandomObjectInstance.Get()) world.Destroy(earlier);
    m_RandomObjectInstance = nullptr;

    const int count = static_cast<int>(m_prefabs.size() + m_prefabNames.size());
    if (count < 1) return;
    const engine::GameObject* candidate = Candidate(world.random().Range(0, count));
    if (!candidate) return;

    engine::Transform* parent = m_ParentToReplace ? &m_ParentToReplace->transform() : nullptr;
    engine::GameObject* instance =
        world.Instantiate(*candidate, placeholder.transform().position(), placeholder.transform().rotation(), parent);
    instance->SetLayer(placeholder.layer());
    instance->SetTag(placeholder.tag());
    if (m_keepScale) instance->transform().SetLocalScale(placeholder.transform().localScale());
    m_RandomObjectInstance = instance;
    if (&placeholder == &gameObject()) {
        // Iterates over a copy, because SetParent changes the child list being walked. The
        // children move to the instance before the placeholder is destroyed, so they are no longer
        // attached to it by then.
        const std::vector<engine::Transform*> children = placeholder.transform().children();
        for (engine::Transform* child : children) child->SetParent(&instance->transform());
    }
    if (m_DestroyGo) world.Destroy(&placeholder);
}

const engine::GameObject* RuntimeObjectReplacer::Candidate(const int k) {
    const int templates = static_cast<int>(m_prefabs.size());
    // One index covers both lists, and k must be below their combined size. With 2 templates and 3
    // names, k runs from 0 to 4: 1 is the second template and 3 is the name at index 1. Templates
    // work without any current rules, while names need the rules' registry.
    if (k < templates) return m_prefabs[static_cast<std::size_t>(k)].Get();
    const GameRules* rules = GameRules::current();
    PrefabManager* registry = rules ? rules->prefabList() : nullptr;
    return registry ? registry->GetPrefabByName(m_prefabNames[static_cast<std::size_t>(k - templates)]) : nullptr;
}

void RuntimeObjectReplacer::ReplaceWhen(const ReplaceCallback moment) {
    // WaitForCall is passed by none of the hooks, so that setting leaves the swap to a direct call
    // of ReplaceObject.
    if (m_replaceOn == moment) ReplaceObject();
}

void RuntimeObjectReplacer::Awake() { ReplaceWhen(ReplaceCallback::WhenCreated); }
void RuntimeObjectReplacer::Start() { ReplaceWhen(ReplaceCallback::WhenStarted); }
void RuntimeObjectReplacer::OnEnable() { ReplaceWhen(ReplaceCallback::WhenEnabled); }
void RuntimeObjectReplacer::Update() { ReplaceWhen(ReplaceCallback::FirstFrame); }
void RuntimeObjectReplacer::FixedUpdate() { ReplaceWhen(ReplaceCallback::FirstPhysicsStep); }

void RuntimeObjectReplacer::Describe(engine::TypeBuilder<RuntimeObjectReplacer>& type) {
    type.Field("m_ParentToReplace", &RuntimeObjectReplacer::m_ParentToReplace)
        .Field("m_GoToReplace", &RuntimeObjectReplacer::m_GoToReplace)
        .Field("m_DestroyGo", &RuntimeObjectReplacer::m_DestroyGo)
        .Field("m_replaceOn", &RuntimeObjectReplacer::m_replaceOn)
        .Field("m_prefabs", &RuntimeObjectReplacer::m_prefabs)
        .Field("m_prefabNames", &RuntimeObjectReplacer::m_prefabNames)
        .Field("m_keepScale", &RuntimeObjectReplacer::m_keepScale)
        .Field("m_RandomObjectInstance", &RuntimeObjectReplacer::m_RandomObjectInstance);
}
