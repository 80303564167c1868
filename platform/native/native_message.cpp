#include "platform/native/native_message.h"

#include <any>
#include <utility>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace platform {

namespace {
constexpr std::string_view kNoReceiver = "Native message {0} for missing object {1} dropped";
}  // namespace

void SendNativeMessage(engine::World& world, std::string objectName, std::string method, std::string argument) {
    world.mainThreadQueue().Post([&world, objectName = std::move(objectName), method = std::move(method),
                                  argument = std::move(argument)] {
        engine::GameObject* const receiver = world.Find(objectName);
        if (!receiver) {
            engine::Log::Warning(engine::FormatText(kNoReceiver, {method, objectName}));
            return;
        }
        receiver->SendMessage(method, std::any(argument));
    });
}

}  // namespace platform
