#include "engine/ui/events/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/events/base_input_module.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/events/execute_events.h"

namespace engine::ui {

namespace {

std::vector<EventSystem*>& EnabledEventSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

bool ComesFirst(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module) {
        if (a.sortOrderPriority != b.sortOrderPriority) return a.sortOrderPriority > b.sortOrderPriority;
        if (a.renderOrderPriority != b.renderOrderPriority) return a.renderOrderPriority > b.renderOrderPriority;
    }
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

}  // namespace

// ---- Event data -----------------------------------------------------------------------------

BaseInputModule* BaseEventData::currentInputModule() const {
    return m_eventSystem ? m_eventSystem->currentInputModule() : nullptr;
}

GameObject* BaseEventData::selectedObject() const {
    return m_eventSystem ? m_eventSystem->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* object) {
    if (m_eventSystem) m_eventSystem->SetSelectedGameObject(object, this);
}

// ---- Event system ---------------------------------------------------------------------------

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

EventSystem* EventSystem::current() {
    const World* world = World::CurrentOrNull();
    for (EventSystem* system : EnabledEventSystems()) {
        if (&system->gameObject().world() == world) return system;
    }
    return nullptr;
}

void EventSystem::OnEnable() { EnabledEventSystems().push_back(this); }

void EventSystem::OnDisable() {
    auto& systems = EnabledEventSystems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    if (BaseInputModule* module = m_currentModule.Get()) module->DeactivateModule();
    m_currentModule = nullptr;
}

void EventSystem::UpdateModules() {
    m_modules.clear();
    for (const auto& component : gameObject().components()) {
        auto* module = dynamic_cast<BaseInputModule*>(component.get());
        if (module && module->isActiveAndEnabled()) m_modules.push_back(module);
    }
}

void EventSystem::Update() {
    if (current() != this) return;
    UpdateModules();
    for (BaseInputModule* module : m_modules) module->UpdateModule();

    BaseInputModule* running = m_currentModule.Get();
    if (running && std::find(m_modules.begin(), m_modules.end(), running) == m_modules.end()) {
        running->DeactivateModule();
        m_currentModule = running = nullptr;
    }
    BaseInputModule* next = running;
    const auto wanting = std::find_if(m_modules.begin(), m_modules.end(), [](const BaseInputModule* module) {
        return module->IsModuleSupported() && module->ShouldActivateModule();
    });
    if (wanting != m_modules.end()) {
        next = *wanting;
    } else if (!next) {
        const auto supported = std::find_if(m_modules.begin(), m_modules.end(),
                                            [](const BaseInputModule* module) { return module->IsModuleSupported(); });
        if (supported != m_modules.end()) next = *supported;
    }
    if (next != running) {
        if (running) running->DeactivateModule();
        m_currentModule = next;
        if (next) next->ActivateModule();
    }
    if (BaseInputModule* module = m_currentModule.Get()) module->Process();
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* eventData) {
    if (m_selecting) {
        Log::Error("EventSystem: cannot select '" + (selected ? selected->name() : std::string("nothing")) +
                   "' while a selection is under way");
        return;
    }
    if (selected == m_currentSelected.Get()) return;
    m_selecting = true;
    if (!eventData) m_plainEvent.Reset();
    BaseEventData& data = eventData ? *eventData : m_plainEvent;
    ExecuteEvents::Execute(m_currentSelected.Get(), data, &IDeselectHandler::OnDeselect);
    m_currentSelected = selected;
    ExecuteEvents::Execute(selected, data, &ISelectHandler::OnSelect);
    m_selecting = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const BaseInputModule* module = m_currentModule.Get();
    return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    const World& world = gameObject().world();
    for (BaseRaycaster* raycaster : BaseRaycaster::all()) {
        if (&raycaster->gameObject().world() == &world && raycaster->isActiveAndEnabled()) raycaster->Raycast(eventData, results);
    }
    // Every result has its own index, so this order is total.
    std::sort(results.begin(), results.end(), ComesFirst);
}

}  // namespace engine::ui
