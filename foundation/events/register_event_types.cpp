#include "foundation/events/register_event_types.h"

#include "engine/core/type_registry.h"
#include "foundation/events/message_subscriber.h"

void RegisterEventTypes() { engine::RegisterComponent<MessageSubscriber>(); }
