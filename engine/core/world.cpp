/*
 * Runs a world frame by frame and carries its objects from creation through activation to
 * destruction. Step advances the clocks, then drives starts, fixed steps, updates, routines,
 * systems and queued destruction in a fixed order. RefreshActivation works out whether an object
 * is active and passes changes on to its components, which move between a start list and an update
 * list. Hooks can change these lists while they are being walked, so removal leaves null gaps that
 * are swept later. Live worlds and scopes form two global linked lists, from which the current
 * world is found.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/core/component.h"
#include "engine/core/guarded_call.h"
#include "engine/core/log.h"
#include "engine/core/routine_list.h"
#include "engine/core/type_registry.h"
#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "engine/core/world_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera_render_system.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
// Head of the list of linked worlds, which runs through m_olderLive and m_newerLive. The scopes
// below form a stack through m_outer.
World* g_newestLive = nullptr;
World::Scope* g_innermostScope = nullptr;
// Absorbs rounding when fixed steps are summed: 0.1 added three times gives slightly more than
// 0.3, and without this margin the third step would slip to the next frame.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

// Builds a complete world without entering it in the list of live worlds. Physics is left out, as
// physics() makes it on first use.
World::World(Detached)
    : m_routines(MakeRoutineList()),
      m_resources(std::make_unique<Resources>(*this)),
      m_input(std::make_unique<Input>(*this)),
      m_audio(std::make_unique<AudioSystem>(*this)),
      m_rendering(std::make_unique<CameraRenderSystem>(*this)),
      m_random(std::make_unique<RandomGenerator>()) {
    m_activeScene = &CreateScene("Untitled");
    // Find and ForEachLiveObject skip scenes without this mark.
    m_activeScene->m_loaded = true;
}

// Linking comes after the delegated constructor has finished, so the world becomes the newest live
// one only when fully built.
World::World() : World(Detached{}) { Link(); }

World::~World() {
    // Makes this world the current one for the hooks run during teardown, even when a newer world
    // is live.
    const Scope scope(*this);
    m_quitting = true;
    // OnDestroy hooks may create objects; they are torn down in the same loop.
    for (bool any = true; any;) {
        // A hook may add a root to a scene this pass has already left, so passes repeat until one
        // finds every root list empty.
        any = false;
        for (std::size_t i = 0; i < m_scenes.size(); ++i) {
            while (!m_scenes[i]->m_roots.empty()) {
                any = true;
                DestroyObjectNow(*m_scenes[i]->m_roots.back());
            }
        }
    }
    // Objects still in m_objects now were in no scene's root list, as is the case for those from
    // CreateTemplateObject that were never spawned. The loop below destroys them.
    m_resources.reset();
    while (!m_objects.empty()) DestroyObjectNow(*m_objects.back());
    // Colliders of destroyed objects have left the physics; it goes last.
    m_physics.reset();
    Unlink();
}

void World::Link() {
    m_olderLive = g_newestLive;
    if (m_olderLive) m_olderLive->m_newerLive = this;
    g_newestLive = this;
    m_linked = true;
}

void World::Unlink() {
    // A detached world was never linked and has no neighbours to join up.
    if (!m_linked) return;
    // With A, B and C from oldest to newest, removing B joins A and C and leaves the head at C.
    // Removing C moves the head to B.
    if (m_olderLive) m_olderLive->m_newerLive = m_newerLive;
    if (m_newerLive) m_newerLive->m_olderLive = m_olderLive;
    if (g_newestLive == this) g_newestLive = m_olderLive;
    m_linked = false;
    for (Scope* scope = g_innermostScope; scope; scope = scope->m_outer) {
        // A scope can outlast its world. Clearing its pointer lets CurrentOrNull pass over it to
        // the next outer scope.
        if (scope->m_world == this) scope->m_world = nullptr;
    }
}

World* World::CurrentOrNull() {
    for (const Scope* scope = g_innermostScope; scope; scope = scope->m_outer) {
        if (scope->m_world) return scope->m_world;
    }
    // Without a scope that still has a world, the newest live world is the current one, or null
    // when there is none.
    return g_newestLive;
}

World& World::Current() {
    if (World* world = CurrentOrNull()) return *world;
    Log::Error("World::Current: no live world");
    assert(!"World::Current without a live world");
    // Reached when asserts are compiled out: callers still get a valid reference. This world is
    // detached, so CurrentOrNull goes on returning null.
    static World inert{Detached{}};
    return inert;
}

// Scopes must end in the reverse order of their creation, as local variables do, because the
// destructor puts back the scope that was innermost before it.
World::Scope::Scope(World& world) : m_world(&world), m_outer(g_innermostScope) { g_innermostScope = this; }
World::Scope::~Scope() { g_innermostScope = m_outer; }

Physics& World::physics() {
    if (!m_physics) m_physics = std::make_unique<Physics>(*this);
    return *m_physics;
}

// ---- Frame ----------------------------------------------------------------------------------

void World::Step() { Step(m_frameDelta); }

void World::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void World::Step(double realDelta) {
    const Scope scope(*this);
    TimeState& t = m_time;
    ++t.frameCount;
    t.unscaledDeltaTime = realDelta;
    t.unscaledTime += realDelta;
    t.realtimeSinceStartup += realDelta;
    // The cap applies before the scale: a real delta of 0.5 with a maximum of 0.1 and a scale of
    // 0.5 gives 0.05, while the unscaled clocks advance by 0.5. As fixed steps follow t.time, the
    // cap also limits how many of them one slow frame can cause.
    t.deltaTime = std::min(realDelta, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    m_mainThreadQueue.DrainAll();
    // Runs once per frame and before the updates, so Start precedes a component's first Update,
    // and a component first enabled later in the frame starts in the next one.
    RunPendingStarts();
    RunFixedSteps();
    ForEachUpdatable(&Component::Update, kHookUpdate);
    ResumeRoutines(kPhaseFrame);
    ForEachSystem([&t](WorldSystem& system) { system.Animate(t.deltaTime); });
    ForEachUpdatable(&Component::LateUpdate, kHookLateUpdate);
    ForEachSystem([](WorldSystem& system) { system.Render(); });
    ResumeRoutines(kPhaseEndOfFrame);
    // Queued destruction waits until after rendering, so its targets take part in the rest of the
    // frame in which they were queued.
    ProcessDestroys();
    ProcessScenes();
    // Comes last, when this frame's walks over the lists are over and entries can change their
    // index.
    CompactLists();
}

void World::RunPendingStarts() {
    // Starts may enable further components; they start in this same pass.
    for (std::size_t i = 0; i < m_startList.size(); ++i) {
        Component* component = m_startList[i];
        if (!component) continue;
        // The component leaves the start list before m_started is set. ListRemove picks the list
        // by that flag, so an old index would clear another component's slot in the update list if
        // Start disabled this one.
        m_startList[i] = nullptr;
        component->m_listIndex = -1;
        m_listsDirty = true;
        component->m_started = true;
        CallHook(*component, &Component::Start);
        // Start may have disabled the component, or disabled and enabled it again, in which case
        // EnableComponent has already listed it. Components without frame hooks stay unlisted.
        if (component->m_live && component->m_listIndex < 0 && component->m_frameHooks != 0) {
            ListAdd(m_updateList, *component);
        }
    }
    m_startList.clear();
}

void World::RunFixedSteps() {
    TimeState& t = m_time;
    const double frameTime = t.time;
    // Catches up with the frame's clock: from a fixedTime of 0.10 with steps of 0.02, a time of
    // 0.15 runs the steps 0.12 and 0.14 and leaves 0.16 for a later frame. fixedDeltaTime must be
    // above zero, or the loop would not end.
    while (t.fixedTime + t.fixedDeltaTime <= frameTime + kStepEpsilon) {
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedTimeStep = true;
        ForEachUpdatable(&Component::FixedUpdate, kHookFixedUpdate);
        ForEachSystem([&t](WorldSystem& system) { system.FixedStep(t.fixedDeltaTime); });
        ResumeRoutines(kPhaseFixed);
        t.inFixedTimeStep = false;
    }
}

void World::ForEachUpdatable(void (Component::*hook)(), const std::uint8_t hookBit) {
    // Entries appended during the pass (re-enabled components) are visited too.
    for (std::size_t i = 0; i < m_updateList.size(); ++i) {
        Component* component = m_updateList[i];
        // A null entry is a component removed since the last compaction.
        if (component && (component->m_frameHooks & hookBit) != 0) CallHook(*component, hook);
    }
}

void World::CallHook(Component& component, void (Component::*hook)()) {
    GuardedHook(component, [&] { (component.*hook)(); });
}

// ---- Update lists ---------------------------------------------------------------------------

void World::ListAdd(std::vector<Component*>& list, Component& component) {
    // One index serves both lists, so a component may be in only one of them at a time, and
    // m_started tells which.
    component.m_listIndex = static_cast<int>(list.size());
    list.push_back(&component);
}

void World::ListRemove(std::vector<Component*>& list, Component& component) {
    if (component.m_listIndex < 0) return;
    // Leaves a gap instead of erasing, so that running index loops skip nobody and the other
    // components' indexes stay right.
    list[static_cast<std::size_t>(component.m_listIndex)] = nullptr;
    component.m_listIndex = -1;
    m_listsDirty = true;
}

void World::CompactLists() {
    if (!m_listsDirty) return;
    for (auto* list : {&m_startList, &m_updateList}) {
        std::size_t kept = 0;
        for (Component* component : *list) {
            if (!component) continue;
            // Entries move down and learn their new place: in [A, null, C], C goes from index 2 to
            // 1 and the list shrinks to two.
            component->m_listIndex = static_cast<int>(kept);
            (*list)[kept++] = component;
        }
        list->resize(kept);
    }
    m_listsDirty = false;
}

// ---- Lifecycle ------------------------------------------------------------------------------

GameObject* World::CreateGameObject(std::string_view name) {
    GameObject* object = CreateTemplateObject(name);
    // With neither parent nor scene given, the object becomes a root of the active scene.
    Spawn(*object, nullptr);
    return object;
}

GameObject* World::CreateTemplateObject(std::string_view name) {
    auto object = std::make_unique<GameObject>(*this);
    object->SetName(name);
    // The object's index in m_objects, which lets ReleaseObject remove it without a search. Until
    // Spawn gives the object a scene, RefreshActivation counts it as inactive.
    object->m_worldSlot = m_objects.size();
    m_objects.push_back(std::move(object));
    return m_objects.back().get();
}

void World::Spawn(GameObject& root, Transform* parent, Scene* scene) {
    // Linking has to come first, since activation depends on the object's scene and on its
    // parent's state.
    Link(root, parent, scene);
    RefreshActivation(root);
}

void World::Link(GameObject& root, Transform* parent, Scene* scene) {
    Transform::PosesChanged();
    if (parent) {
        root.m_transform.m_parent = parent;
        parent->m_children.push_back(&root.m_transform);
        // Under a parent, the scene argument is not used: the whole subtree joins the parent's
        // scene.
        SetSceneRecursive(root, parent->gameObject().m_scene);
    } else {
        AttachToScene(root, scene ? *scene : activeScene());
    }
}

Component* World::OnComponentAttached(GameObject& object, Component& component) {
    component.m_gameObject = &object;
    // Asked once and kept, so the update passes test a bit instead of making a virtual call. On an
    // inactive object the component waits for RefreshActivation to wake it.
    component.m_frameHooks = component.FrameHooks();
    if (object.m_activeInHierarchy) ActivateComponent(component);
    return &component;
}

void World::RefreshActivation(GameObject& object) {
    const Transform* parent = object.m_transform.m_parent;
    const bool parentActive = parent ? parent->gameObject().m_activeInHierarchy : true;
    // An object under destruction counts as inactive, which is how DestroyObjectNow disables a
    // whole subtree through this method.
    const bool active = object.m_scene != nullptr && !object.m_destroyQueued && object.m_activeSelf && parentActive;
    if (active != object.m_activeInHierarchy) {
        object.m_activeInHierarchy = active;
        // Hooks may add components or change activation again: re-read sizes and state.
        for (std::size_t i = 0; i < object.m_components.size() && object.m_activeInHierarchy == active; ++i) {
            Component& component = *object.m_components[i];
            if (active) {
                ActivateComponent(component);
            } else {
                // Deactivating the object stops its components' routines. DisableComponent does
                // not do so itself, so disabling a single component leaves its routines alone.
                StopRoutinesOf(component);
                DisableComponent(component);
            }
        }
    }
    // Children are visited even if this object's state did not change, since a newly linked
    // subtree may still have to take over its parent's state.
    for (std::size_t i = 0; i < object.m_transform.m_children.size(); ++i) {
        RefreshActivation(object.m_transform.m_children[i]->gameObject());
    }
}

void World::ActivateComponent(Component& component) {
    if (!component.m_awoken) {
        // Set before the hook, so that a nested activation from within Awake does not call it
        // again. Awake runs even for a disabled component.
        component.m_awoken = true;
        CallHook(component, &Component::Awake);
    }
    // Read after Awake, which may have disabled the component or deactivated its object.
    if (component.m_enabled && component.gameObject().m_activeInHierarchy) EnableComponent(component);
}

void World::EnableComponent(Component& component) {
    if (component.m_live) return;
    component.m_live = true;
    CallHook(component, &Component::OnEnable);
    // OnEnable may have disabled the component again, or caused a nested enable that has already
    // listed it.
    if (!component.m_live || component.m_listIndex >= 0) return;
    // After Start, only components with frame or application hooks need a place in the list.
    if (component.m_started && component.m_frameHooks == 0) return;
    ListAdd(component.m_started ? m_updateList : m_startList, component);
}

void World::DisableComponent(Component& component) {
    if (!component.m_live) return;
    component.m_live = false;
    // Leaves the list before the hook runs: if OnDisable enables the component again, the new
    // entry must not be the one removed.
    ListRemove(component.m_started ? m_updateList : m_startList, component);
    CallHook(component, &Component::OnDisable);
}

void World::SetComponentEnabled(Component& component, bool enabled) {
    if (component.m_enabled == enabled) return;
    component.m_enabled = enabled;
    // Here only the flag is kept. ActivateComponent reads it once the object becomes active.
    if (!component.m_awoken || !component.gameObject().m_activeInHierarchy) return;
    if (enabled) {
        EnableComponent(component);
    } else {
        DisableComponent(component);
    }
}

// ---- Destruction ----------------------------------------------------------------------------

void World::Destroy(GameObject* object, double delay) {
    if (!object || !object->IsAlive()) return;
    // Delays count on the scaled clock, so they stand still while timeScale is 0. A zero or
    // negative delay means the next ProcessDestroys, not destruction on the spot.
    if (delay > 0.0) {
        m_timedDestroys.push_back({Ref<Object>(object), m_time.time + delay});
    } else {
        m_destroyQueue.emplace_back(object);
    }
}

void World::Destroy(Component* component, double delay) {
    if (!component || !component->IsAlive()) return;
    if (delay > 0.0) {
        m_timedDestroys.push_back({Ref<Object>(component), m_time.time + delay});
    } else {
        m_destroyQueue.emplace_back(component);
    }
}

void World::CancelDestroy(const GameObject* object) {
    // Drops timed entries only. An object already in m_destroyQueue is still destroyed.
    std::erase_if(m_timedDestroys, [object](const TimedDestroy& entry) { return entry.target.Address() == object; });
}

void World::DestroyImmediate(GameObject* object) {
    if (object && object->IsAlive()) DestroyObjectNow(*object);
}

void World::DestroyImmediate(Component* component) {
    if (component && component->IsAlive()) DestroyComponentNow(*component);
}

void World::ProcessDestroys() {
    for (std::size_t i = 0; i < m_timedDestroys.size();) {
        // An object destroyed at time 2.0 with a delay of 0.5 is due at 2.5 and goes in the first
        // frame whose time reaches that.
        if (m_timedDestroys[i].due <= m_time.time) {
            m_destroyQueue.push_back(m_timedDestroys[i].target);
            // The next entry moves into place i, so the index stays. Entries due in the same frame
            // keep the order in which they were requested.
            m_timedDestroys.erase(m_timedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy hooks may queue more destruction; it all happens in this pass.
    for (std::size_t i = 0; i < m_destroyQueue.size(); ++i) {
        Object* target = m_destroyQueue[i].Get();
        // Skips an entry whose Ref no longer leads to an object.
        if (!target) continue;
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            DestroyObjectNow(*object);
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            DestroyComponentNow(*component);
        }
    }
    m_destroyQueue.clear();
}

void World::DestroyObjectNow(GameObject& object) {
    if (object.m_destroyQueued) return;
    // Stops a hook from destroying the same object a second time, and makes the refresh below see
    // it as inactive.
    object.m_destroyQueued = true;
    RefreshActivation(object);  // OnDisable for the whole subtree
    // Children first, so a parent's OnDestroy still finds nothing half-gone below it.
    while (!object.m_transform.m_children.empty()) {
        DestroyObjectNow(object.m_transform.m_children.back()->gameObject());
    }
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component& component = *object.m_components[i];
        StopRoutinesOf(component);
        // A component that never had Awake gets no OnDestroy either.
        if (component.m_awoken) CallHook(component, &Component::OnDestroy);
    }
    // Detaching waits until the OnDestroy hooks have run, so they can still reach the parent and
    // the scene.
    DetachFromParentOrScene(object);
    ReleaseObject(object);
}

void World::DestroyComponentNow(Component& component) {
    GameObject& object = component.gameObject();
    StopRoutinesOf(component);
    DisableComponent(component);
    if (component.m_awoken) CallHook(component, &Component::OnDestroy);
    component.MarkDestroyed();
    // Erasing the owning pointer frees the component, so this has to be the last use of the
    // reference.
    std::erase_if(object.m_components, [&component](const auto& owned) { return owned.get() == &component; });
}

void World::ReleaseObject(GameObject& object) {
    for (auto& component : object.m_components) component->MarkDestroyed();
    object.MarkDestroyed();
    const std::size_t slot = object.m_worldSlot;
    CancelDestroy(&object);
    // Fills the hole with the last object: releasing slot 1 of four moves the object in slot 3 to
    // slot 1 and updates its m_worldSlot. The order of m_objects is therefore not the order of
    // creation.
    if (slot != m_objects.size() - 1) {
        std::swap(m_objects[slot], m_objects.back());
        m_objects[slot]->m_worldSlot = slot;
    }
    m_objects.pop_back();
}

// ---- Hierarchy ------------------------------------------------------------------------------

void World::AttachToScene(GameObject& root, Scene& scene) {
    Transform::PosesChanged();
    root.m_transform.m_parent = nullptr;
    // The object must already be out of its old root list or its parent's children, as nothing
    // here removes it.
    scene.m_roots.push_back(&root);
    SetSceneRecursive(root, &scene);
}

void World::DetachFromParentOrScene(GameObject& object) {
    if (Transform* parent = object.m_transform.m_parent) {
        std::erase(parent->m_children, &object.m_transform);
    } else if (object.m_scene) {
        // An object without a parent is one of its scene's roots. One with neither parent nor
        // scene is in no list.
        std::erase(object.m_scene->m_roots, &object);
    }
    object.m_transform.m_parent = nullptr;
    Transform::PosesChanged();
}

void World::SetSceneRecursive(GameObject& object, Scene* scene) {
    object.m_scene = scene;
    // Every object stores its own scene, so the descendants have to follow.
    for (Transform* child : object.m_transform.m_children) SetSceneRecursive(child->gameObject(), scene);
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (object.m_transform.m_parent) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object.name());
        return;
    }
    if (!object.m_scene || object.m_scene == m_dontDestroyScene) return;
    // The scene is made when the first object needs it and shared by the later ones.
    if (!m_dontDestroyScene) {
        m_dontDestroyScene = &CreateScene("DontDestroyOnLoad");
        m_dontDestroyScene->m_loaded = true;
    }
    std::erase(object.m_scene->m_roots, &object);
    // No refresh of activation is needed: it asks only whether there is a scene, not which one.
    AttachToScene(object, *m_dontDestroyScene);
}

// ---- Finding --------------------------------------------------------------------------------

namespace {
bool VisitLive(GameObject& object, const std::function<bool(GameObject&)>& visit) {
    // Descendants of an inactive object are inactive too, so the subtree is skipped. True lets the
    // walk go on, while false from the visitor ends it across all scenes.
    if (!object.activeInHierarchy()) return true;
    if (!visit(object)) return false;
    for (Transform* child : object.transform().children()) {
        if (!VisitLive(child->gameObject(), visit)) return false;
    }
    return true;
}
}  // namespace

void World::ForEachLiveObject(const std::function<bool(GameObject&)>& visit) const {
    for (const auto& scene : m_scenes) {
        if (!scene->m_loaded) continue;
        // The visitor must not add, remove or move objects, since the root and child lists are
        // iterated directly.
        for (GameObject* root : scene->m_roots) {
            if (!VisitLive(*root, visit)) return;
        }
    }
}

GameObject* World::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // "Ship/Engine/Light" is split into the root name "Ship" and the rest "Engine/Light" for
    // Transform::Find. Without a slash the whole path is the root name.
    const std::string_view head = path.substr(0, slash);
    GameObject* found = nullptr;
    for (const auto& scene : m_scenes) {
        if (!scene->m_loaded) continue;
        for (GameObject* root : scene->m_roots) {
            if (!root->activeInHierarchy() || root->name() != head) continue;
            if (slash == std::string_view::npos) return root;
            Transform* child = root->transform().Find(path.substr(slash + 1));
            // Transform::Find includes inactive objects, so activity is tested here. After a miss
            // the search goes on with further roots of the same name.
            if (child && child->gameObject().activeInHierarchy()) return &child->gameObject();
        }
    }
    return found;
}

// ---- Systems and application hooks ----------------------------------------------------------

void World::AddSystem(WorldSystem& system) {
    // Adding a system twice has no effect. The list holds plain pointers, so a system has to be
    // removed before it is destroyed.
    if (std::find(m_systems.begin(), m_systems.end(), &system) == m_systems.end()) m_systems.push_back(&system);
}

void World::RemoveSystem(WorldSystem& system) {
    std::replace(m_systems.begin(), m_systems.end(), &system, static_cast<WorldSystem*>(nullptr));
}

template <class F>
void World::ForEachSystem(F&& step) {
    // By index: a system may be added (or removed, leaving a gap) during another's step.
    for (std::size_t i = 0; i < m_systems.size(); ++i) {
        if (m_systems[i]) step(*m_systems[i]);
    }
    // Sweeps out the gaps RemoveSystem leaves, once no index of this pass depends on them.
    std::erase(m_systems, nullptr);
}

void World::DrawDebugGui(DebugGui& gui) {
    const Scope scope(*this);
    for (std::size_t i = 0; i < m_updateList.size(); ++i) {
        Component* component = m_updateList[i];
        if (component && (component->m_frameHooks & kHookDebugGui) != 0) {
            GuardedHook(*component, [&] { component->OnDebugGui(gui); });
        }
    }
}

void World::SendApplicationPause(bool paused) {
    const Scope scope(*this);
    // Walks a copy, unlike ForEachUpdatable, so a component listed during the pass is not called.
    // Components still waiting for Start are not in this list.
    for (Component* component : std::vector<Component*>(m_updateList)) {
        if (component && component->IsAlive()) GuardedHook(*component, [&] { component->OnApplicationPause(paused); });
    }
}

void World::SendApplicationFocus(bool focused) {
    const Scope scope(*this);
    for (Component* component : std::vector<Component*>(m_updateList)) {
        if (component && component->IsAlive()) GuardedHook(*component, [&] { component->OnApplicationFocus(focused); });
    }
}

void World::Quit() {
    const Scope scope(*this);
    for (Component* component : std::vector<Component*>(m_updateList)) {
        if (component && component->IsAlive()) CallHook(*component, &Component::OnApplicationQuit);
    }
    // Set after the OnApplicationQuit hooks, which thus run before the flag is raised and while
    // the scenes still hold their objects.
    m_quitting = true;
    for (const auto& scene : m_scenes) {
        while (!scene->m_roots.empty()) DestroyObjectNow(*scene->m_roots.back());
    }
    // Destroying the objects has left gaps in the lists, and no Step follows here to sweep them.
    CompactLists();
}

}  // namespace engine
