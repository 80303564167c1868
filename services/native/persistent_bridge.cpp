/*
 * Starts a Java-backed bridge object and gives its callers checked access to the class it bound.
 * StartPersistentBridge returns the class, which the bridge holds as an optional, and BoundClass
 * later opens that optional.
 */
#include "services/native/persistent_bridge.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/native/app_activity.h"
#include "services/native/native_bridge_texts.h"

namespace NativeBridges {

namespace T = NativeBridgeTexts;

platform::NativeClass StartPersistentBridge(engine::GameObject& object, const std::string_view className) {
    // Detached first, so the object marked to survive is a root object.
    object.transform().SetParent(nullptr);
    object.world().DontDestroyOnLoad(object);
    const platform::NativeClass bound{std::string(className)};
    platform::AppActivity& activity = platform::AppActivity::Current();
    bound.CallStatic(NativeBridgeTexts::kInitialize, {activity.handle()});
    // The launch intent is read as the layer expects; nothing here uses it.
    [[maybe_unused]] const platform::LaunchIntent& intent = activity.getIntent();
    return bound;
}

const platform::NativeClass& BoundClass(const std::optional<platform::NativeClass>& bound,
                                        const std::string_view bridge) {
    if (!bound) throw platform::NativeBridgeError(std::string(bridge).append(T::kNotBound));
    // The reference points into the caller's optional and lasts only as long as its value.
    return *bound;
}

}  // namespace NativeBridges
