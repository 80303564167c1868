/*
 * Queues text messages and signals for scene objects on the world's main-thread queue, so the
 * calling thread does not touch the scene itself. Both entry points share one posting helper,
 * which looks the receiver up only when the queued task runs.
 */
#include "platform/native/native_message.h"

#include <any>
#include <optional>
#include <utility>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace platform {

namespace {
constexpr std::string_view kNoReceiver = "Native message {0} for missing object {1} dropped";

// Posts the delivery to `objectName`, or a warning when no such object exists by then.
void Post(engine::World& world, std::string objectName, std::string method, std::optional<std::string> argument) {
    // The task owns its strings but only refers to the world, which must outlive the tasks still
    // waiting in the queue.
    world.mainThreadQueue().Post([&world, objectName = std::move(objectName), method = std::move(method),
                                  argument = std::move(argument)] {
        engine::GameObject* const receiver = world.Find(objectName);
        if (!receiver) {
            engine::Log::Warning(engine::FormatText(kNoReceiver, {method, objectName}));
            return;
        }
        // An empty text is still an argument; only nullopt selects the call without one.
        if (argument) {
            receiver->SendMessage(method, std::any(*argument));
        } else {
            receiver->SendMessage(method);
        }
    });
}

}  // namespace

void SendNativeMessage(engine::World& world, std::string objectName, std::string method, std::string argument) {
    Post(world, std::move(objectName), std::move(method), std::move(argument));
}

void SendNativeSignal(engine::World& world, std::string objectName, std::string method) {
    Post(world, std::move(objectName), std::move(method), std::nullopt);
}

}  // namespace platform
