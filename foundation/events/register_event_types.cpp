/*
 * Registers the subscriber component with the engine, then ties each payload type to the full type
 * name that configured data can use for it.
 */
#include "foundation/events/register_event_types.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collision.h"
#include "foundation/events/message_subscriber.h"
#include "foundation/events/subscriber_payloads.h"

void RegisterEventTypes() {
    engine::RegisterComponent<MessageSubscriber>();
    // A repeated registration leaves the payload tables unchanged, since names already present are
    // kept.
    SubscriberPayloads::Register<float>("System.Single");
    SubscriberPayloads::Register<int>("System.Int32");
    SubscriberPayloads::Register<bool>("System.Boolean");
    SubscriberPayloads::Register<std::string>("System.String");
    SubscriberPayloads::Register<engine::GameObject*>("engine.GameObject");
    SubscriberPayloads::Register<engine::Collision>("engine.Collision");
}
