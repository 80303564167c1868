#pragma once

namespace engine {
class GameObject;
}

namespace engine::ui {

class BaseInputModule;
class EventSystem;

// What every UI event carries: its event system and whether a handler used it up.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : m_eventSystem(eventSystem) {}
    virtual ~BaseEventData() = default;

    bool used() const { return m_used; }
    void Use() { m_used = true; }
    virtual void Reset() { m_used = false; }

    EventSystem* eventSystem() const { return m_eventSystem; }
    BaseInputModule* currentInputModule() const;
    // The event system's selected object.
    GameObject* selectedObject() const;
    void SetSelectedObject(GameObject* object);

private:
    EventSystem* m_eventSystem;
    bool m_used = false;
};

}  // namespace engine::ui
