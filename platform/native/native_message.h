#pragma once

#include <string>

namespace engine {
class World;
}

namespace platform {

// How the native layer answers: the text `argument` to the method `method` of every component of
// the active scene object named `objectName` in `world`, on its main thread at the start of a
// later frame. Any thread. A missing object is logged as a warning and the message dropped; a
// missing method is no error.
void SendNativeMessage(engine::World& world, std::string objectName, std::string method, std::string argument);
// The same for a message without text, to a method that takes none.
void SendNativeSignal(engine::World& world, std::string objectName, std::string method);

}  // namespace platform
