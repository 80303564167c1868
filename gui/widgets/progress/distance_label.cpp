/*
 * Shows each distance broadcast by DistanceUpdated in a cached text component, subscribed from
 * OnEnable until OnDisable; an update that finds no text changes nothing.
 */
#include "gui/widgets/progress/distance_label.h"

#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/widgets/counter_text.h"

void DistanceLabel::Awake() { textField = GetComponent<engine::ui::Text>(); }

void DistanceLabel::OnEnable() { Listen(true); }

void DistanceLabel::OnDisable() { Listen(false); }

void DistanceLabel::OnDistanceUpdated(const float distance) const {
    if (engine::ui::Text* const text = textField.Get()) text->text = CounterText::Whole(distance);
}

void DistanceLabel::Listen(const bool listen) {
    // Built anew on each call from the same method and object, which ties the handler passed on
    // disable to the one passed on enable.
    const auto handler = Callback<float>::Bind<&DistanceLabel::OnDistanceUpdated>(this);
    Messenger::SetListening(listen, TovoEvent::CharacterEvents::DistanceUpdated, handler);
}
