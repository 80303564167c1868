/*
 * Lets the player log in and removes the card once it has no more use. Start removes it at once
 * when its conditions are met, and a successful login removes it later. A failed login leaves the
 * card in place for another try.
 */
#include "store_screens/consumables/button_store_facebook.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/social/tovo_facebook_manager.h"
#include "store_screens/store_button_actions.h"

namespace {

using ZK::Facebook::TovoFacebookManager;

}  // namespace

void ButtonStoreFacebook::Describe(engine::TypeBuilder<ButtonStoreFacebook>& type) {
    type.Method("ConnectButtonOnClick", &ButtonStoreFacebook::ConnectButtonOnClick);
}

void ButtonStoreFacebook::Start() {
    if (TovoFacebookManager::LoginOnce() || !TovoFacebookManager::isFacebookActive) RemoveFromList();
}

void ButtonStoreFacebook::ConnectButtonOnClick() {
    StoreButtonActions::PlayClickSound();
    TovoFacebookManager* const facebook = TovoFacebookManager::Instance();
    if (!facebook) return;
    const engine::Ref<ButtonStoreFacebook> self(this);
    facebook->Login([self](const bool success) {
        if (ButtonStoreFacebook* const card = self.Get(); card && success) card->RemoveFromList();
    });
}

void ButtonStoreFacebook::RemoveFromList() {
    engine::GameObject* doomed = &gameObject();
    // The list's item may be the card itself or an object above it. With items A, B, C and the
    // card inside B, index 1 matches, and B is removed and destroyed together with the card.
    if (HorizontalScrollSnap* const list = gameObject().GetComponentInParent<HorizontalScrollSnap>()) {
        const std::vector<engine::GameObject*> items = list->ChildObjects();
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            engine::GameObject* const item = items[static_cast<std::size_t>(i)];
            if (item != &gameObject() && !transform().IsChildOf(item->transform())) continue;
            doomed = list->RemoveChild(i);
            // The removal changes the list, so the copied items and their indices are no longer
            // used.
            break;
        }
    }
    gameObject().world().Destroy(doomed);
}
