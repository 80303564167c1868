#pragma once

#include "engine/core/object.h"

namespace engine {
class GameObject;
}

// What the store buttons and offer pages share: the click sound, the connection test with its
// notice, the purchase result screen and the turning glow.
namespace StoreButtonActions {

// The generic button sound, when there is a sound manager.
void PlayClickSound();
// True when the device reaches the internet; otherwise the generic popup's page 0 opens with
// the "no_internet_connection" description and the caller buys nothing.
bool CheckInternet();
// Screen 11 as a popup: page 1 on success, page 0 on failure.
void ShowPurchaseResult(bool success);
// Turns the glow, when set, by the fixed step about its local z axis.
void RotateGlow(const engine::Ref<engine::GameObject>& glow);

}  // namespace StoreButtonActions
