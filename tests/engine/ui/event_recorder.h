/*
 * Records the UI events that reach an object, so that tests can compare their order with an
 * expected list. The component implements one handler interface per event, and each handler passes
 * a short name to Note, which adds the entry. Recorders on different objects can share one
 * journal, which then shows the order across objects. The click count and move direction don't fit
 * in an entry and are kept in public fields.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/events/axis_event_data.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/events/pointer_event_data.h"

namespace uitest {

// Notes "<object>.<event>" in a shared journal for every UI event it receives.
class EventRecorder : public engine::Component,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IPointerClickHandler,
                      public engine::ui::IInitializePotentialDragHandler,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler,
                      public engine::ui::IDropHandler,
                      public engine::ui::IScrollHandler,
                      public engine::ui::IMoveHandler,
                      public engine::ui::ISubmitHandler,
                      public engine::ui::ICancelHandler,
                      public engine::ui::ISelectHandler {
    ENGINE_COMPONENT(EventRecorder)
public:
    // Not owned, so it must outlive the events sent here. While it is null, entries are dropped
    // but lastClickCount and lastMove still update.
    std::vector<std::string>* journal = nullptr;
    // Taken from the latest click, and 0 before the first one.
    int lastClickCount = 0;
    // Direction of the latest move; the journal entry is the same for each direction.
    engine::ui::MoveDirection lastMove = engine::ui::MoveDirection::None;

    void OnPointerEnter(engine::ui::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(engine::ui::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(engine::ui::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(engine::ui::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(engine::ui::PointerEventData& data) override {
        lastClickCount = data.clickCount;
        Note("Click");
    }
    // The entry is shortened to InitDrag, so tests look for that and not for the method name.
    void OnInitializePotentialDrag(engine::ui::PointerEventData&) override { Note("InitDrag"); }
    void OnBeginDrag(engine::ui::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(engine::ui::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(engine::ui::PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(engine::ui::PointerEventData&) override { Note("Drop"); }
    void OnScroll(engine::ui::PointerEventData&) override { Note("Scroll"); }
    void OnMove(engine::ui::AxisEventData& data) override {
        lastMove = data.moveDir;
        Note("Move");
    }
    void OnSubmit(engine::ui::BaseEventData&) override { Note("Submit"); }
    void OnCancel(engine::ui::BaseEventData&) override { Note("Cancel"); }
    void OnSelect(engine::ui::BaseEventData&) override { Note("Select"); }

private:
    // BeginDrag on an object named Source gives Source.BeginDrag. Objects that share a name can't
    // be told apart in the journal.
    void Note(const char* event) {
        if (journal) journal->push_back(gameObject().name() + "." + event);
    }
};

}  // namespace uitest
