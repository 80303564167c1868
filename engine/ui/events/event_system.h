#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/events/base_event_data.h"
#include "engine/ui/events/raycast_result.h"

namespace engine::ui {

class BaseInputModule;
class PointerEventData;

// The hub of UI input in a scene: it holds the selected object, runs one input module of its
// object per frame (the first that wants to be active, else the one already running, else the
// first supported one) and gathers pointer hits from every raycaster.
class EventSystem : public Component {
    ENGINE_COMPONENT(EventSystem)
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    // The first enabled event system of the current world, or null.
    static EventSystem* current();

    void OnEnable() override;
    void OnDisable() override;
    // Ticks the modules, picks the active one and lets it process this frame's input.
    void Update() override;

    GameObject* currentSelectedGameObject() const { return m_currentSelected.Get(); }
    // Deselects the old object and selects the new one (null for none), with `eventData` or a
    // plain event. Selecting from inside a select or deselect handler is refused with an error.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* eventData = nullptr);
    bool alreadySelecting() const { return m_selecting; }

    BaseInputModule* currentInputModule() const { return m_currentModule.Get(); }
    // Whether the pointer (the left mouse button by default) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Every object under the pointer, top first: by raycaster priorities, sorting order, draw
    // order within a canvas, distance, then the raycaster's own order.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    Ref<GameObject> firstSelectedGameObject;
    bool sendNavigationEvents = true;
    // How far, in screen pixels, a pointer travels before a press becomes a drag.
    int pixelDragThreshold = 10;

private:
    void UpdateModules();

    Ref<GameObject> m_currentSelected;
    Ref<BaseInputModule> m_currentModule;
    std::vector<BaseInputModule*> m_modules;
    BaseEventData m_plainEvent{this};
    bool m_selecting = false;
};

}  // namespace engine::ui
