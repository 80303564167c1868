/*
 * Passes a user property on to the sender, looked up at each call so that one installed later is
 * used.
 */
#include "economy/inventory/user_properties.h"

#include "engine/core/world.h"

namespace ZK::Store::UserProperties {

void Set(const std::string_view name, const std::string_view property) {
    if (IUserProperties* const sender = engine::Services().Find<IUserProperties>()) {
        sender->SetUserProperty(name, property);
    }
}

}  // namespace ZK::Store::UserProperties
